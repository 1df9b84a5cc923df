// The solver's household solve: its retirement age, the start of its update
// and its shadow wages come from the consumption and leisure of the path it
// has just stored, also when a warning sends the solve through the walk that
// locates the stops. Leisure left by the solve before (above the endowment
// where the new path is not) must not decide the retirement age.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/steady_state_steps.h"
#include "household/household_fixture.h"
#include "household/lifetime_resources.h"
#include "model/model_state.h"
#include "runtime/channel_capture.h"
#include "runtime/text_record.h"

namespace morva {
namespace {

using test::capture_stdout;

struct SolveCase {
  const char* what;
  float payroll_tax;    // SSTAX(0); a high one makes the resources negative
  bool warns;           // a negative present value and negative consumption
  int32_t old_retired;  // the first age whose old leisure exceeds the endowment
};

// The initial steady-state household with wages that fall late in life, old
// leisure 0.2 before `old_retired` and 1.2 from it on, shadow wages that
// differ by age, and its update so far starting at 55.
void household(const SolveCase& c) {
  test::set_up_state();
  GETWAG(0);
  // wages that fall late in life, so that the new path retires
  for (int32_t a = 45; a <= 55; ++a) WAGE(a, 0) = 0.3f * WAGE(a, 0);
  SSTAX(0) = c.payroll_tax;
  for (int32_t a = 1; a <= 55; ++a) {
    LEIS(a, 0) = a >= c.old_retired ? 1.2f : 0.2f;
    SHADW(a, 0) = 0.01f * static_cast<float>(a % 7);
  }
  KSTART(55) = 55;
  IRESET = 0;
}

TEST(HouseholdSolve, RetirementAndShadowWagesFollowThePathJustStored) {
  const SolveCase cases[] = {
      {"positive resources", 0.0f, false, 20},
      {"negative resources: every age warns", 6.0f, true, 40},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.what);
    household(c);
    float old_shadw[56];
    for (int32_t a = 1; a <= 55; ++a) old_shadw[a] = SHADW(a, 0);
    // the present value as the solve forms it, from the old leisure
    float pv = 0.0f;
    capture_stdout([&] { pv = GETPV1(1, 0); });
    const std::string out = capture_stdout([] { ss_solve_household(0); });

    // the retirement age, the start and the update worked from the path the
    // solve has stored
    int32_t r = 55;
    for (int32_t a = 55; a >= 1; --a) {
      if (LEIS(a, 0) > HTIME) r = a;
    }
    ASSERT_NE(r, c.old_retired) << "the old leisure would give the same retirement age";
    const int32_t kstart = r < 55 ? r : 55;
    EXPECT_EQ(KSTART(55), kstart);
    const int32_t retage = LEIS(55, 0) < HTIME - 0.0002f ? 56 : r;
    EXPECT_EQ(RETAGE(55), retage);
    for (int32_t a = 1; a <= 55; ++a) {
      const float cons = CONS(a, 0);
      float expected = old_shadw[a];
      if (a >= kstart && cons > 0.0f) {
        const double target = ALPHA * FCM(a, 0) / (FYM(a, 0) + FWM(a, 0) - 1.0f) *
                                  std::pow(HTIME / cons, -1.0 / RHOV) -
                              WAGE(a, 0);
        expected = static_cast<float>(std::fmax(0.6 * target + 0.4 * old_shadw[a], 0.0));
      }
      EXPECT_NEAR(SHADW(a, 0), expected, 1e-5f) << "age " << a;
    }

    // the warnings: the present value, then the consumption of each age of
    // the update, in age order
    EXPECT_EQ(CONS(1, 0) < 0.0f, c.warns);
    const std::string warnings = capture_stdout([&] {
      if (pv < 0.0f) write_free(Channel::Stdout, {pv});
      for (int32_t a = kstart; a <= 55; ++a) {
        if (CONS(a, 0) < 0.0f) write_free(Channel::Stdout, {a, CONS(a, 0)});
      }
    });
    EXPECT_EQ(out, warnings);
    EXPECT_EQ(out.empty(), !c.warns);
    if (!c.warns) {
      EXPECT_LT(r, 55) << "the path retires before 55";
    }
  }
}

}  // namespace
}  // namespace morva
