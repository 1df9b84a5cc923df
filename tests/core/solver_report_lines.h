// Reading the lines the solvers write on the report channel: a value edited
// as the reports edit it, the progress lines of the initial steady state and
// the number under each year report's heading.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/text_record.h"

namespace morva::test {

// x in an F field of width w with d decimals.
inline std::string f_field(float x, int32_t w, int32_t d) {
  std::string s(static_cast<size_t>(w), ' ');
  edit_f(s.data(), x, w, d);
  return s;
}

// The first `count` lines are the progress lines of passes 1..count: the
// pass number, the capital stock and the labour supply as three free-format
// reals.
inline void expect_progress_lines(const std::vector<std::string>& lines, int32_t count) {
  ASSERT_GE(lines.size(), static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    float n = 0.0f, k = 0.0f, l = 0.0f;
    ASSERT_EQ(std::sscanf(line.c_str(), "%f %f %f", &n, &k, &l), 3)
        << "line " << i + 1 << ": " << line;
    ASSERT_EQ(n, static_cast<float>(i + 1)) << "line " << i + 1;
    ASSERT_EQ(line.size(), 45u) << "line " << i + 1;
  }
}

// The number on the line under each year report's heading: the passes of a
// steady state's report, the year of a transition year's.
inline std::vector<int32_t> reported_numbers(const std::vector<std::string>& lines) {
  std::vector<int32_t> n;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("CAPITAL       LABOR CONSUMPTION") != std::string::npos) {
      n.push_back(std::stoi(lines[i + 1].substr(6, 12)));
    }
  }
  return n;
}

}  // namespace morva::test
