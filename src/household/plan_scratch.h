// Values of a household's planned ages that GETX1 forms and GETCTR needs
// again. GETCTR follows GETX1 for the same household with nothing in between
// but the store of the first-age consumption, so it takes them from here
// instead of forming them anew; it drops them when it is done.
#pragma once

#include <cstdint>

namespace morva {

struct PlanScratch {
  int32_t a0, y0;  // the household the values belong to; a0 = 0: none
  // by age: leisure per unit of consumption, the net effective wage over the
  // price of consumption, over ALPHA, to -RHOV
  float leisure_ratio[56];
  // the bequest's factors: ALT^(1/GAMMA), POPN1^20^(1 - 1/GAMMA) and the
  // price of consumption over the leisure price index of age 55 to -1/GAMMA
  float taste, growth, price;
};

extern PlanScratch plan_scratch;

}  // namespace morva
