#include "setup/input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/model_state.h"
#include "setup/input_file.h"
#include "setup/value_limits.h"

namespace morva {
namespace {

// The source path must have a folder before tests/, because the search includes the leading slash.
std::string example_file() {
  std::string here = __FILE__;  // .../tests/setup/input_test.cpp
  return here.substr(0, here.rfind("/tests/")) + "/examples/morva.inp";
}

// Reads the settings and the regime from a file holding text, into a cleared
// state.
void read_file_data(const std::string& text) {
  const std::string path =
      testing::TempDir() + "morva_input_test_" + std::to_string(getpid()) + ".inp";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  clear_state();
  open_input_file(path.c_str());
  read_input_settings();
  read_input_regime();
  close_input_file();
}

// The example reads as a 15 percent income tax in the initial steady state,
// replaced from year 1 on by a consumption tax whose proportional term the
// budget sets, under a balanced budget.
TEST(InputFile, TheExampleFileWithDataFromFile) {
  clear_state();
  open_input_file(example_file().c_str());
  read_input_settings();
  read_input_regime();
  close_input_file();

  EXPECT_EQ(POPN, 0.01f);
  EXPECT_EQ(DELTA, 0.015f);
  EXPECT_EQ(SSRAT0, 0.0f);
  EXPECT_EQ(AIN, 1.0f);
  EXPECT_EQ(DAMP, 0.3f);
  EXPECT_EQ(GAMMA, 0.25f);
  EXPECT_EQ(RHO, 0.8f);
  EXPECT_EQ(ALPHA, 1.5f);
  EXPECT_EQ(SIGMA, 1.0f);
  EXPECT_EQ(RS, 0.0f);
  EXPECT_EQ(ALT, 0.0f);
  EXPECT_EQ(BEE, 0.0f);
  for (int32_t t = 0; t <= 150; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(REPRAT(t), 0.35f);
    EXPECT_EQ(RSTAX(t), 0.0f);
    EXPECT_EQ(DEFRAT(t), 0.0f);
    EXPECT_EQ(EXPRAT(t), 0.0f);
    EXPECT_EQ(REVSHR(1, t), t == 0 ? 0.0f : 1.0f);
    EXPECT_EQ(TAXPAR(1, t), t == 0 ? 0.0f : -1.0f);
    EXPECT_EQ(REVSHR(3, t), t == 0 ? -1.0f : 0.0f);
    EXPECT_EQ(TAXPAR(3, t), t == 0 ? 0.15f : 0.0f);
    for (int32_t j : {2, 4}) {
      EXPECT_EQ(REVSHR(j, t), 0.0f);
      EXPECT_EQ(TAXPAR(j, t), 0.0f);
    }
    for (int32_t j = 5; j <= 8; ++j) EXPECT_EQ(TAXPAR(j, t), 0.0f);
  }
  EXPECT_FALSE(check_file_values());
}

// Each block fills only its own target, in file order: the fourteen regime
// series carry distinct values.
TEST(InputFile, RegimeSeriesGoToTheirTargetsInTaxOrder) {
  std::string text = "0 150 1 1\n0 150 2 2\n0.1 0.2 0.3 0.4 0.5\n4 5 6 7 8 9 10 11\n";
  for (int32_t k = 1; k <= 14; ++k) {
    text += "0 150 " + std::to_string(100 + k) + " " + std::to_string(100 + k) + "\n";
  }
  read_file_data(text);
  EXPECT_EQ(REPRAT(7), 1.0f);
  EXPECT_EQ(RSTAX(7), 2.0f);
  EXPECT_EQ(POPN, 0.1f);
  EXPECT_EQ(DELTA, 0.2f);
  EXPECT_EQ(SSRAT0, 0.3f);
  EXPECT_EQ(AIN, 0.4f);
  EXPECT_EQ(DAMP, 0.5f);
  EXPECT_EQ(GAMMA, 4.0f);
  EXPECT_EQ(RHO, 5.0f);
  EXPECT_EQ(ALPHA, 6.0f);
  EXPECT_EQ(SIGMA, 7.0f);
  EXPECT_EQ(RS, 8.0f);
  EXPECT_EQ(ALT, 9.0f);
  EXPECT_EQ(BEE, 10.0f);
  EXPECT_EQ(DEFRAT(150), 101.0f);
  EXPECT_EQ(EXPRAT(150), 102.0f);
  for (int32_t j = 1; j <= 4; ++j) {
    float base = 100.0f + 3.0f * static_cast<float>(j - 1);
    EXPECT_EQ(REVSHR(j, 150), base + 3.0f) << "tax " << j;
    EXPECT_EQ(TAXPAR(j, 150), base + 4.0f) << "tax " << j;
    EXPECT_EQ(TAXPAR(j + 4, 150), base + 5.0f) << "tax " << j;
  }
}

// Every one of the fourteen regime series reaches its target in every year
// from 0 to 150: each holds one value in year 0, another in years 1..149 and
// a third in year 150, so a copy that starts at year 1 or stops at 149, or a
// year shifted by one, shows.
TEST(InputFile, RegimeSeriesAreCopiedInYears0To150) {
  std::string text = "0 150 1 1\n0 150 2 2\n0.1 0.2 0.3 0.4 0.5\n4 5 6 7 8 9 10 11\n";
  for (int32_t k = 1; k <= 14; ++k) {
    const std::string v = std::to_string(k);
    text +=
        "0 0 1" + v + " 1" + v + "\n1 149 2" + v + " 2" + v + "\n150 150 3" + v + " 3" + v + "\n";
  }
  read_file_data(text);
  // The targets in file order: the deficit ratio, the expensing rate, then
  // for each tax its revenue share, proportional and progressive term.
  for (const int32_t t : {0, 1, 149, 150}) {
    SCOPED_TRACE("year " + std::to_string(t));
    const float* got[14] = {&DEFRAT(t), &EXPRAT(t)};
    for (int32_t j = 1; j <= 4; ++j) {
      got[3 * j - 1] = &REVSHR(j, t);
      got[3 * j] = &TAXPAR(j, t);
      got[3 * j + 1] = &TAXPAR(j + 4, t);
    }
    // Series k holds 1k, 2k and 3k (digits side by side) in its three parts.
    const float level = t == 0 ? 10.0f : t == 150 ? 30.0f : 20.0f;
    for (int32_t k = 1; k <= 14; ++k) {
      const float want =
          k < 10 ? level + static_cast<float>(k) : 10.0f * level + static_cast<float>(k);
      EXPECT_EQ(*got[k - 1], want) << "series " << k;
    }
  }
}

}  // namespace
}  // namespace morva
