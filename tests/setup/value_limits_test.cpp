/*
 * Drives the three value checks, which take no arguments and read the shared model state, and
 * looks at the Refusal each one returns. Each case first calls usable() to put the state back to
 * accepted values, then changes one limit through a captureless lambda, then runs the checks, so
 * the order reset, change, check matters. The first test settles which of the three checks refuses
 * a value; the second pins the exact boundary and the full message.
 */
#include "setup/value_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/model_state.h"

namespace morva {
namespace {

// A usable set of values: nothing is refused.
void usable() {
  // Runs before the assignments, so that whatever an earlier case left in the state is gone.
  clear_state();
  GAMMA = 0.25f;
  RHO = 0.8f;
  // The highest maxi-min year that is accepted; 151 is refused by the dialogue check.
  NMM = 150;
  ALT = 100.0f;
  DAMP = 1.0f;
  POPN = -0.5f;
  RS = 0.0f;
  for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 1.0f;  // not used in a closed economy
}

// One bad value laid over usable(), with the verdict expected from each check. A case with all
// three flags false, such as damping 1.2, asserts that the value is accepted everywhere, and its
// word is then never looked up.
struct LimitCase {
  const char* name;
  void (*spoil)();
  bool dialogue, file, settings;  // which checks refuse it
  const char* word;               // a word the message holds
};

const LimitCase kLimitCases[] = {
    {"gamma 0", [] { GAMMA = 0.0f; }, true, true, false, "gamma"},
    {"gamma 1", [] { GAMMA = 1.0f; }, true, true, false, "gamma"},
    {"rho 0", [] { RHO = 0.0f; }, true, true, false, "rho"},
    {"rho 1", [] { RHO = 1.0f; }, true, true, false, "rho"},
    {"maxi-min year 151", [] { NMM = 151; }, true, false, false, "maxi-min"},
    {"bequest motive infinite", [] { ALT = std::numeric_limits<float>::infinity(); }, true, false,
     false, "bequest"},
    {"damping 0", [] { DAMP = 0.0f; }, false, true, true, "damping"},
    // Over-relaxation is the user's choice.
    {"damping above 1", [] { DAMP = 1.2f; }, false, false, false, "damping"},
    {"damping negative", [] { DAMP = -0.3f; }, false, true, true, "damping"},
    {"population growth -1", [] { POPN = -1.0f; }, false, true, true, "population"},
    {"population growth below -1", [] { POPN = -2.0f; }, false, true, true, "population"},
    {"gross-up 1 in an open economy",
     [] {
       // A rate other than 0 brings the gross-up years into play. usable() leaves 1 in every year,
       // so all are first lowered to 0.25; only then is year 77 the one the message can name.
       RS = 0.03f;
       for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.25f;
       RSTAX(77) = 1.0f;
     },
     true, true, false, "year 77"},
};

TEST(ValueLimits, EachCheckRefusesItsOwnValues) {
  // The unspoiled values must pass all three checks, so that a refusal below can be put down to
  // the spoiled value.
  usable();
  EXPECT_FALSE(check_dialogue_values());
  EXPECT_FALSE(check_file_values());
  EXPECT_FALSE(check_settings_values());
  for (const LimitCase& c : kLimitCases) {
    // Without this reset the previous case's bad value would still be there and be refused again.
    usable();
    c.spoil();
    const Refusal d = check_dialogue_values();
    EXPECT_EQ(static_cast<bool>(d), c.dialogue) << c.name;
    const Refusal s = check_settings_values();
    EXPECT_EQ(static_cast<bool>(s), c.settings) << c.name;
    const Refusal f = check_file_values();
    EXPECT_EQ(static_cast<bool>(f), c.file) << c.name;
    // The wording is searched only when there is a refusal. Damping and population messages are
    // covered here, through the file check, since the text from the settings check is not
    // searched.
    if (f) {
      EXPECT_NE(std::string(f.text).find(c.word), std::string::npos) << c.name << ": " << f.text;
    }
    if (d) {
      EXPECT_NE(std::string(d.text).find(c.word), std::string::npos) << c.name << ": " << d.text;
    }
  }
}

// Each limit at its ends: the last usable value and the first refused one,
// and the refusal in its full wording. A limit moved by one (NMM >= 150, a
// gross-up year loop that starts at 1 or stops at 149, DAMP >= 0,
// POPN >= -1) or a message naming another value shows.
TEST(ValueLimits, EachLimitAtItsEndsAndItsWording) {
  struct Case {
    const char* name;
    void (*set)();
    Refusal (*check)();
    const char* message;  // nullptr when the value is usable
  };
  // Neighbouring floats mark the open ends: denorm_min is the smallest float above 0, and
  // nextafter(-1, 0) the closest one above -1. Both must pass, while 0 and -1 themselves are
  // refused.
  const Case cases[] = {
      {"maxi-min year 0", [] { NMM = 0; }, check_dialogue_values, nullptr},
      {"maxi-min year 150", [] { NMM = 150; }, check_dialogue_values, nullptr},
      {"maxi-min year 151", [] { NMM = 151; }, check_dialogue_values,
       "Nmm = 151 cannot be used: the maxi-min year is at most 150"},
      {"gamma 0", [] { GAMMA = 0.0f; }, check_dialogue_values,
       "gamma = 0 cannot be used: it must be neither 0 nor 1"},
      {"rho 1", [] { RHO = 1.0f; }, check_file_values,
       "rho = 1 cannot be used: it must be neither 0 nor 1"},
      {"bequest motive infinite", [] { ALT = std::numeric_limits<float>::infinity(); },
       check_dialogue_values,
       "the bequest motive = inf cannot be used: it must be a finite number"},
      {"damping weight just above 0", [] { DAMP = std::numeric_limits<float>::denorm_min(); },
       check_settings_values, nullptr},
      {"damping weight 0", [] { DAMP = 0.0f; }, check_settings_values,
       "the damping weight = 0 cannot be used: it must lie above 0"},
      {"population growth just above -1", [] { POPN = std::nextafter(-1.0f, 0.0f); },
       check_settings_values, nullptr},
      {"population growth -1", [] { POPN = -1.0f; }, check_settings_values,
       "the population growth rate = -1 cannot be used: it must lie above -1"},
      {"gross-up 1 in year 0",
       [] {
         RS = 0.03f;
         for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.25f;
         RSTAX(0) = 1.0f;
       },
       check_dialogue_values,
       "the world interest rate = 0.03 cannot be used: the gross-up rate RSTAX is 1 in year 0"},
      {"gross-up 1 in year 150",
       [] {
         RS = 0.03f;
         for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = 0.25f;
         RSTAX(150) = 1.0f;
       },
       check_file_values,
       "the world interest rate = 0.03 cannot be used: the gross-up rate RSTAX is 1 in year 150"},
      {"gross-up just below 1 in every year",
       [] {
         RS = 0.03f;
         // The largest float below 1, in all 151 years: a comparison with a tolerance around 1
         // would refuse it.
         for (int32_t t = 0; t <= 150; ++t) RSTAX(t) = std::nextafter(1.0f, 0.0f);
       },
       check_dialogue_values, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    usable();
    c.set();
    const Refusal r = c.check();
    if (c.message == nullptr) {
      EXPECT_FALSE(r) << r.text;
    } else {
      // An ASSERT leaves the whole test, so after a missing refusal neither its text nor the
      // remaining cases are checked.
      ASSERT_TRUE(r);
      EXPECT_STREQ(r.text, c.message);
    }
  }
}

}  // namespace
}  // namespace morva
