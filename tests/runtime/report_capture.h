// Sends the report channel to a fresh file and reads back what was written,
// so a test can compare the report byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/channels.h"

namespace morva::test {

class ReportCapture {
 public:
  ReportCapture() {
    static int serial = 0;
    path_ = ::testing::TempDir() + "morva_report_" + std::to_string(::getpid()) + "_" +
            std::to_string(serial++) + ".out";
    std::FILE* f = std::fopen(path_.c_str(), "w");  // the file must already exist
    if (f) std::fclose(f);
    reopen_report_file(path_.c_str());
  }
  ~ReportCapture() { std::remove(path_.c_str()); }

  // Closes the channel and returns the file's bytes.
  std::string bytes() {
    close_all_channels();
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The file's lines without their CR LF ends; a line end other than CR LF
  // fails the test.
  std::vector<std::string> lines() {
    const std::string b = bytes();
    std::vector<std::string> out;
    size_t start = 0;
    while (start < b.size()) {
      const size_t lf = b.find('\n', start);
      if (lf == std::string::npos) {
        ADD_FAILURE() << "last line has no line end: " << b.substr(start);
        out.push_back(b.substr(start));
        break;
      }
      EXPECT_TRUE(lf > start && b[lf - 1] == '\r')
          << "line " << out.size() + 1 << " not ended by CR LF";
      const size_t end = (lf > start && b[lf - 1] == '\r') ? lf - 1 : lf;
      out.push_back(b.substr(start, end - start));
      start = lf + 1;
    }
    return out;
  }

 private:
  std::string path_;
};

// Compares line by line so a failure names the first line that differs.
inline void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& want,
                         size_t first = 0) {
  ASSERT_GE(got.size(), first);
  EXPECT_EQ(got.size() - first, want.size()) << "number of lines";
  for (size_t i = 0; i < want.size() && first + i < got.size(); ++i)
    EXPECT_EQ(got[first + i], want[i]) << "line " << first + i + 1;
}

}  // namespace morva::test
