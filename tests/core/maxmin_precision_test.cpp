// One maxi-min call to the bit, against the steps worked one by one in the
// precisions they are kept in: single-precision transfers, factors and
// powers, double-precision sums of single-precision summands, the held
// cohorts' power rounded to single precision before it is multiplied, the
// power of the sharing cohorts' utilities kept in double, UMAX stored in
// single precision. With a first year NMM well above 1 the held cohorts'
// sum SHELD is not 0, so keeping its power in double (a plausible slip that
// moves UMAX by a rounding) changes the transfers of the sharing cohorts;
// the later the first year, the larger SHELD and the surer the change.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/maxmin.h"
#include "core/maxmin_fixture.h"
#include "model/int_power.h"
#include "model/model_state.h"

namespace morva {
namespace {

// The maxi-min path with resources that differ by cohort.
void path() {
  test::set_maxmin_path();
  for (int32_t s = 2; s <= 205; ++s)
    PVGEN(s) = 20.0f + 0.1f * s + 0.37f * static_cast<float>(s % 7);
}

// The transfers after one call, from the state before it (`was`) and the
// utilities the call leaves (UTIL after GETOLD, UCOH).
struct Expected {
  float trold[56];
  float tr0;
  float trnew[151];
};

Expected work_the_steps(const ModelState& was) {
  Expected x{};
  const float expw = 1.0f / (1.0f - GAMMA);
  x.tr0 = 0.0f;
  for (int32_t a = 2; a <= 55; ++a) {
    const float f = std::pow((UTIL0 - UTIL(a)) / UTIL(a + 55), expw);
    x.trold[a] = was.TRANSFERS.TROLD(a) + (f - 1.0f) * PVGEN(a);
    x.tr0 = x.tr0 + ipow(1.0f + POPN, 1 - a) * x.trold[a];
  }
  float pvfac[151];
  pvfac[150] = 1.0f / (RATE(150) - POPN);
  pvfac[149] = 1.0f / POPN1;
  for (int32_t t = 148; t >= 1; --t) pvfac[t] = (1.0f + RATE(t + 1)) * pvfac[t + 1] / POPN1;

  double sres = 0.0, seq = 0.0, sheld = 0.0, strn = 0.0;
  const double e = static_cast<double>(1.0f / (GAMMA - 1.0f));
  for (int32_t t = 1; t <= 150; ++t) {
    strn += static_cast<double>(pvfac[t] * was.TRANSFERS.TRNEW(t));
    sres += static_cast<double>(PVGEN(t + 55) * pvfac[t]);
    if (t < NMM) {
      const float held = std::pow(UTIL0 / UCOH(t), expw);  // rounded to single
      sheld += static_cast<double>(PVGEN(t + 55) * pvfac[t] * held);
    } else {
      const double u = static_cast<double>(UCOH(t));
      seq += static_cast<double>(PVGEN(t + 55) * pvfac[t]) *
             std::copysign(std::pow(std::fabs(u), e), u);
    }
  }
  const double base = -(static_cast<double>(pvfac[1] * x.tr0) - sres + strn + sheld) / seq;
  const float umax = static_cast<float>(std::pow(base, static_cast<double>(1.0f - GAMMA)));
  for (int32_t t = 1; t <= 150; ++t) {
    const float target = t < NMM ? UTIL0 : umax;
    x.trnew[t] = was.TRANSFERS.TRNEW(t) + PVGEN(t + 55) * (std::pow(target / UCOH(t), expw) - 1.0f);
  }
  return x;
}

uint32_t bits(float v) {
  return std::bit_cast<uint32_t>(v);
}

TEST(MaxminPrecision, OneCallAgreesToTheBitWithItsStepsInTheirPrecisions) {
  for (const int32_t nmm : {1, 2, 40, 75, 97, 110, 120, 130, 140, 150}) {
    SCOPED_TRACE(nmm);
    path();
    NMM = nmm;
    // The first call starts from no transfers, the second from the first's.
    for (int32_t call = 1; call <= 2; ++call) {
      SCOPED_TRACE(call);
      const auto was = std::make_unique<ModelState>(M);
      MAXMIN();
      const Expected x = work_the_steps(*was);
      for (int32_t a = 2; a <= 55; ++a) ASSERT_EQ(bits(TROLD(a)), bits(x.trold[a])) << "age " << a;
      ASSERT_EQ(bits(TR0), bits(x.tr0));
      for (int32_t t = 1; t <= 150; ++t) {
        ASSERT_EQ(bits(TRNEW(t)), bits(x.trnew[t]))
            << "born " << t << ": " << TRNEW(t) << " against " << x.trnew[t];
      }
      EXPECT_EQ(TROLD(1), 0.0f);
      EXPECT_EQ(TRNEW(0), 0.0f);
    }
  }
}

}  // namespace
}  // namespace morva
