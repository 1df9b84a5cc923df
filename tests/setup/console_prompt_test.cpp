// The prompt and re-prompt loops of the console questions, on a pseudo-
// terminal that stands in for the user's terminal.
#include <gtest/gtest.h>

#include <string>

#include "setup/console_readers.h"
#include "setup/terminal.h"

namespace morva {
namespace {

const std::string kGammaPrompt = "Gamma:                        ";  // 30 characters

TEST(ConsolePrompts, NumberAskedAgainAfterAnIllegalCharacter) {
  Terminal term;
  term.type("-1\n1.5 5\n");
  EXPECT_EQ(RDNUM("Gamma:"), 1.55f);
  EXPECT_EQ(term.shown(), "\r\n" + kGammaPrompt +
                              "\r\nIllegal character, enter number again.\r\n\r\n" + kGammaPrompt);
}

TEST(ConsolePrompts, EmptyNumberAnswer) {
  Terminal term;
  term.type("\n");
  EXPECT_EQ(RDNUM("Rho:"), -1.0f);
  EXPECT_EQ(term.shown(), "\r\nRho:                          ");
}

TEST(ConsolePrompts, YesNoReadsAgainWithoutTheQuestion) {
  Terminal term;
  term.type("y\n\n Y\nNo\n");
  EXPECT_EQ(YESNO(" Enter data from file?(Y or N)"), 2);
  EXPECT_EQ(term.shown(),
            "\r\n Enter data from file?(Y or N)\r\nType Y or N\r\nType Y or N\r\nType Y or N");
}

TEST(ConsolePromptsDeath, EndOfTerminalInputIsAFatalStopOnUnit5) {
  // The message goes to the terminal itself, not to stderr: the death-test
  // child shares the terminal, from which the test reads it afterwards.
  Terminal term;
  EXPECT_EXIT(
      {
        term.type("\x04");  // end of input at the question
        YESNO("Are these data correct?");
      },
      testing::ExitedWithCode(4), "");
  const std::string shown = term.shown();
  EXPECT_NE(shown.find("Are these data correct?"), std::string::npos) << shown;
  EXPECT_NE(shown.find("unit 5"), std::string::npos) << shown;
  EXPECT_NE(shown.find("end of input on the terminal"), std::string::npos) << shown;
}

}  // namespace
}  // namespace morva
