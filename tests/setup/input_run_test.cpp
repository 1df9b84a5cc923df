// INPUT with the data from the file, answered on a pseudo-terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "model/model_state.h"
#include "runtime/channels.h"
#include "runtime/text_record.h"
#include "setup/input.h"
#include "setup/input_file.h"
#include "setup/terminal.h"

namespace morva {
namespace {

// A complete input file whose taste record switches the maxi-min transfers
// on (its last item 0.5) and gives an adjustment-cost constant of 2.
const char* kFile =
    "0 150 0.35 0.35\n0 150 0 0\n0.01 0.015 0 1 0.3\n0.25 0.8 1.5 1 0 0 2 0.5\n"
    "0 150 0 0\n0 150 0 0\n"
    "1 150 1 1\n1 150 -1 -1\n0 150 0 0\n"
    "0 150 0 0\n0 150 0 0\n0 150 0 0\n"
    "0 0 -1 -1\n1 150 0 0\n0 0 0.15 0.15\n1 150 0 0\n0 150 0 0\n"
    "0 150 0 0\n0 150 0 0\n0 150 0 0\n";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs in a fresh folder holding morva.inp (and morva.out when asked).
class InputRun : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/morva_input_run_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_EQ(getcwd(old_, sizeof old_), old_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    std::ofstream(dir_ + "/morva.inp", std::ios::binary) << kFile;
    clear_state();
  }
  void TearDown() override {
    close_input_file();
    close_all_channels();
    ASSERT_EQ(chdir(old_), 0);
    std::remove((dir_ + "/morva.inp").c_str());
    std::remove((dir_ + "/morva.out").c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
  char old_[4096];
};

TEST_F(InputRun, DataFromFileToTheTerminal) {
  Terminal term;
  open_input_file();
  term.type("Y\nN\n");
  INPUT();
  EXPECT_EQ(term.shown(), "\r\n Enter data from file?(Y or N)\r\n Output to morva.out? (Y or N)");
  EXPECT_TRUE(report_is_console());
  EXPECT_EQ(JUMP, 30);
  EXPECT_EQ(NMM, 1);  // the file's maxi-min value is above 0
  EXPECT_EQ(BEE, 2.0f);
  EXPECT_EQ(GAMMA, 0.25f);
  EXPECT_EQ(TAXPAR(3, 0), 0.15f);
  EXPECT_EQ(TAXPAR(1, 150), -1.0f);
}

TEST_F(InputRun, ReportsToMorvaOutWithCrLfLineEnds) {
  std::ofstream(dir_ + "/morva.out", std::ios::binary) << "old content of the file\n";
  Terminal term;
  open_input_file();
  term.type("Y\nY\n");
  INPUT();
  EXPECT_FALSE(report_is_console());
  write_record(Channel::Report, R"((15X, "INITIAL STEADY STATE"))");
  close_all_channels();
  EXPECT_EQ(slurp(dir_ + "/morva.out"), std::string(15, ' ') + "INITIAL STEADY STATE\r\n");
  // The terminal saw the two questions and no line after the last answer.
  EXPECT_EQ(term.shown(), "\r\n Enter data from file?(Y or N)\r\n Output to morva.out? (Y or N)");
}

// The fatal message goes to the terminal, which the death-test child shares:
// the test reads it there afterwards.
TEST_F(InputRun, MissingMorvaOutIsAFatalStop) {
  Terminal term;
  EXPECT_EXIT(
      {
        open_input_file();
        term.type("Y\nY\n");
        INPUT();
      },
      testing::ExitedWithCode(4), "");
  const std::string shown = term.shown();
  EXPECT_NE(shown.find("unit 5, file morva.out"), std::string::npos) << shown;
}

TEST_F(InputRun, AValueTheModelCannotUseIsAFatalStop) {
  // The complete file with gamma 1.
  std::string text = kFile;
  const size_t gamma = text.find("0.25 0.8");
  ASSERT_NE(gamma, std::string::npos);
  // Spliced, not replaced in place: g++ 12 at -O3 warns falsely (-Wrestrict)
  // on std::string::replace with a shorter text.
  text = text.substr(0, gamma) + "1" + text.substr(gamma + 4);
  std::ofstream(dir_ + "/morva.inp", std::ios::binary) << text;
  Terminal term;
  EXPECT_EXIT(
      {
        open_input_file();
        term.type("Y\n");
        INPUT();
      },
      testing::ExitedWithCode(4), "");
  const std::string shown = term.shown();
  EXPECT_NE(shown.find("unit 10, file morva.inp: gamma = 1 cannot be used"), std::string::npos)
      << shown;
}

// The dialogue's maxi-min year is kept to the end of INPUT, whatever it is;
// only the input file's maxi-min value is turned into the switch 1. A switch
// formed from the file's value on every path, or an NMM above 0 taken as 1,
// would lose the year.
TEST_F(InputRun, MaxiMinYearOfTheDialogueIsKept) {
  // No introduction, the nine questions with only Nmm answered, then a
  // regime that ends the dialogue at once and the reports on the terminal.
  const std::string regime = "\n0\nN\nY\n0.2\n0\nN\nN\nY\n0\n0\nN\nN\nY\n\n0\n1\nN\n\n";
  for (const char* nmm : {"0", "1", "30", "150", ""}) {
    SCOPED_TRACE(testing::Message() << "Nmm answer '" << nmm << "'");
    clear_state();
    Terminal term;
    open_input_file();
    term.type("N\nN\nY\n\n\n\n\n" + std::string(nmm) + "\n\n\n\n\nY\n" + regime + "N\n");
    INPUT();
    EXPECT_EQ(NMM, nmm[0] ? std::stoi(nmm) : 0);
    EXPECT_EQ(JUMP, 30);
    close_all_channels();
  }
}

// The file's maxi-min value: the switch is 1 for any value above 0, however
// small or large (not the year the value names), and off for 0 and below.
TEST_F(InputRun, MaxiMinSwitchOfTheFileAboveZero) {
  struct Case {
    const char* value;
    int32_t nmm;
  };
  const Case cases[] = {{"30", 1}, {"1E-30", 1}, {"0", 0}, {"-1E-30", 0}, {"-1", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string text = kFile;
    text.replace(text.find("2 0.5"), 5, std::string("2 ") + c.value);
    std::ofstream(dir_ + "/morva.inp", std::ios::binary) << text;
    clear_state();
    Terminal term;
    open_input_file();
    term.type("Y\nN\n");
    INPUT();
    EXPECT_EQ(NMM, c.nmm);
    close_input_file();
    close_all_channels();
  }
}

}  // namespace
}  // namespace morva
