#include "reports/series_report.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "model/model_state.h"
#include "runtime/fatal.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

// A fixed array of n record values, to be filled in place (no allocation).
template <size_t... I>
std::array<Item, sizeof...(I)> make_items(std::index_sequence<I...>) {
  return {{(static_cast<void>(I), Item(0.0f))...}};
}

void need_finite(const float* v, size_t n, const char* where) {
  for (size_t i = 0; i < n; ++i)
    finite_or_stop(v[i], where, "a value of the series is not a finite number");
}

// (UTIL0 / u)^EXPO; utilities are positive, so anything else is a fault.
float wealth_equivalent(float u, float EXPO) {
  if (u == 0.0f) fatal_stop("PUTUTL", "zero lifetime utility of a generation");
  const float ratio = UTIL0 / u;
  if (!(ratio > 0.0f)) fatal_stop("PUTUTL", "a utility ratio is not positive");
  return std::pow(ratio, EXPO);
}

}  // namespace

void PUTSER() {
  // Income ratio and saving rate of years 0..21, as the year reports left them.
  auto rows = make_items(std::make_index_sequence<66>{});
  for (int32_t t = 0; t <= 21; ++t) {
    finite_or_stop(YRATIO(t), "PUTSER", "an income ratio is not a finite number");
    finite_or_stop(SAVRAT(t), "PUTSER", "a saving rate is not a finite number");
    rows[3 * t] = Item(t);
    rows[3 * t + 1] = Item(YRATIO(t));
    rows[3 * t + 2] = Item(SAVRAT(t));
  }
  need_finite(&KSTOCK(1), 150, "PUTSER");

  write_record(
      Channel::Report,
      R"((5X, "year", 5X, "income ratio", 5X, "saving rate", /, 22(5X, I4, 5X, F12.4, 4X, F12.4, /)))",
      rows.data(), rows.size());
  write_reals(Channel::Report, R"((1X, "CAPITAL SERIES", /, 30(5F12.5, /)))", &KSTOCK(1), 150);
}

void PUTUTL() {
  // The factor on consumption and leisure at every age that gives a
  // household of the initial steady state the generation's utility.
  if (GAMMA == 1.0f) fatal_stop("PUTUTL", "wealth equivalents are undefined for gamma = 1");
  const float EXPO = 1.0f / (GAMMA - 1.0f);

  // Generations born in years -54..0, then the cohorts born in years 1..150.
  for (int32_t k = 1; k <= 55; ++k) WEQ(k) = wealth_equivalent(UOLD(k), EXPO);
  for (int32_t t = 1; t <= 150; ++t) WEQ(t + 55) = wealth_equivalent(UCOH(t), EXPO);
  need_finite(&WEQ(1), 205, "PUTUTL");

  write_reals(Channel::Report, R"L((1X, "UTILITY SERIES (WEALTH EQUIVALENTS)", /, 41(5F12.5, /)))L",
              &WEQ(1), 205);
}

}  // namespace morva
