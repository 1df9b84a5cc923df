// Records walked from layouts, on the file form (morva.out: whole lines and
// CR LF) and on the terminal form (line control by the first character).

#include "runtime/text_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/channel_capture.h"

namespace morva {
namespace {

using test::capture_report_console;
using test::capture_report_file;
using test::capture_stdout;

std::string sp(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

// One layout with its values and the bytes expected from both forms of the report channel.
struct RecordCase {
  const char* name;
  const char* layout;
  std::vector<Item> values;
  std::string file;     // bytes of morva.out
  std::string console;  // bytes on the terminal, the close's CR LF included
};

// In the file column the first character of a line is ordinary text; on the terminal it is removed
// and turned into cursor movement. That is why sp(10) becomes sp(9), and why "CONVERGENCE" loses
// its C. A digit from 2 to 9 moves down one line more than its value: the 3 of 323456.70000 gives
// a CR and four LFs. In the reversion case, values 1 and 2 take the I2 fields and 3 to 5 the I1
// fields; 6 to 8 then repeat only the last group on a new line, and 9 starts a third.
std::vector<RecordCase> record_cases() {
  return {
      {"welfare line",
       R"((10X, " WELFARE GAIN IS ", F12.5))",
       {1.0f},
       sp(10) + " WELFARE GAIN IS      1.00000\r\n",
       "\r\n" + sp(9) + " WELFARE GAIN IS      1.00000\r\n"},
      {"title after blank columns",
       R"((15X, "INITIAL STEADY STATE"))",
       {},
       sp(15) + "INITIAL STEADY STATE\r\n",
       "\r\n" + sp(14) + "INITIAL STEADY STATE\r\n"},
      {"first text character is the line control",
       R"(("CONVERGENCE NOT REACHED", I6))",
       {int32_t{7}},
       "CONVERGENCE NOT REACHED     7\r\n",
       "\r\nONVERGENCE NOT REACHED     7\r\n"},
      {"empty line first",
       R"((/, "*", 8X, "REV=", F9.4, "      L=", F9.4))",
       {1.5f, -2.25f},
       "\r\n*        REV=   1.5000      L=  -2.2500\r\n",
       "\r\n\r\n        REV=   1.5000      L=  -2.2500\r\n"},
      {"layout ending with a slash leaves an empty line",
       R"((1X, "Illegal character, enter number again.", /))",
       {},
       " Illegal character, enter number again.\r\n\r\n",
       "\r\nIllegal character, enter number again.\r\n\r\n"},
      {"two empty lines", "(/)", {}, "\r\n\r\n", "\r\n\r\n\r\n"},
      {"blank columns at the end write nothing", R"((1X, "A", 5X))", {}, " A\r\n", "\r\nA\r\n"},
      {"doubled and single quotes",
       R"((1X, "the ""debt"" ratio", '"', 'it''s'))",
       {},
       " the \"debt\" ratio\"it's\r\n",
       "\r\nthe \"debt\" ratio\"it's\r\n"},
      {"text fields pad on the left or cut on the right",
       R"((14X, A4, 1X, A4, 1X, A4))",
       {"AB", "YEAR", "ABCDEF"},
       sp(14) + "  AB YEAR ABCD\r\n",
       "\r\n" + sp(13) + "  AB YEAR ABCD\r\n"},
      {"values used up: texts run on to the next data item",
       R"((1X, "A=", F5.1, " B=", F5.1, " END"))",
       {1.0f},
       " A=  1.0 B=\r\n",
       "\r\nA=  1.0 B=\r\n"},
      {"a second line of 8 fields given 7 values holds 7",
       "(I4, 5F10.4, /, 5X, 8F10.4)",
       {int32_t{3}, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f},
       "   3    1.0000    2.0000    3.0000    4.0000    5.0000\r\n" + sp(5) +
           "    1.0000    2.0000    3.0000    4.0000    5.0000    6.0000    7.0000\r\n",
       "\r\n  3    1.0000    2.0000    3.0000    4.0000    5.0000\r\n" + sp(4) +
           "    1.0000    2.0000    3.0000    4.0000    5.0000    6.0000    7.0000\r\n"},
      {"reversion without a group resumes at the start",
       "(1X, F4.1)",
       {1.0f, 2.0f, 3.0f},
       "  1.0\r\n  2.0\r\n  3.0\r\n",
       "\r\n 1.0\r\n 2.0\r\n 3.0\r\n"},
      {"reversion resumes at the last outermost group, its count anew",
       R"(("X", 2(I2), 3(I1, "y")))",
       {int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}, int32_t{5}, int32_t{6}, int32_t{7},
        int32_t{8}, int32_t{9}},
       "X 1 23y4y5y\r\n6y7y8y\r\n9y\r\n",
       // On the terminal the digits 6 and 9 in column 1 ask for empty lines.
       "\r\n 1 23y4y5y\r" + std::string(7, '\n') + "y7y8y\r" + std::string(10, '\n') + "y\r\n"},
      {"nested groups",
       R"((1X, 2("<", 2(I1), ">")))",
       {int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}},
       " <12><34>\r\n",
       "\r\n<12><34>\r\n"},
      {"six integer digits at the start of a line steer the line",
       "(F12.5)",
       {323456.7f},
       "323456.70000\r\n",
       "\r\n\n\n\n23456.70000\r\n"},
      {"a value too wide is asterisks and the run goes on",
       "(1X, I2, F5.2)",
       {int32_t{123}, 123.0f},
       " *******\r\n",
       "\r\n*******\r\n"},
  };
}

TEST(TextRecord, FileAndTerminalForms) {
  for (const RecordCase& c : record_cases()) {
    // Each capture opens and closes the channel itself, so no line state carries over from one
    // case to the next.
    const std::string file = capture_report_file(
        [&] { write_record(Channel::Report, c.layout, c.values.data(), c.values.size()); });
    EXPECT_EQ(file, c.file) << c.name;
    const std::string console = capture_report_console(
        [&] { write_record(Channel::Report, c.layout, c.values.data(), c.values.size()); });
    EXPECT_EQ(console, c.console) << c.name;
  }
}

TEST(TextRecord, LineControlCharacters) {
  struct Case {
    const char* first;
    std::string movement;
  };
  // "+" returns to column 1 without moving down, so the text overprints the line; "&" does not
  // move at all; an unlisted character such as "X" acts like a blank.
  const Case cases[] = {
      {" ", "\r\n"},
      {"0", "\r\n\n"},
      {"1", "\r\n\f"},
      {"+", "\r"},
      {"&", ""},
      {"2", "\r\n\n\n"},
      {"9", "\r" + std::string(10, '\n')},
      {"X", "\r\n"},
  };
  for (const Case& c : cases) {
    // Two records show that the movement comes before each text and that the last line end comes
    // from the close. For "&" the terminal receives "textmore" and then CR LF.
    const std::string out = capture_report_console([&] {
      write_record(Channel::Report, "(A1, \"text\")", {c.first});
      write_record(Channel::Report, "(A1, \"more\")", {c.first});
    });
    EXPECT_EQ(out, c.movement + "text" + c.movement + "more\r\n") << "'" << c.first << "'";
    const std::string file =
        capture_report_file([&] { write_record(Channel::Report, "(A1, \"text\")", {c.first}); });
    // The file keeps the control character as plain text and gets no movement from it.
    EXPECT_EQ(file, std::string(c.first) + "text\r\n");
  }
}

TEST(TextRecord, SeriesTableOfOneHundredFiftyValues) {
  std::vector<float> k(150);
  // Values such as 0.5 and 149.5 are exact in single precision, so no rounding blurs the
  // comparison.
  for (size_t t = 0; t < k.size(); ++t) k[t] = 0.5f + static_cast<float>(t);
  std::string expect = " CAPITAL SERIES\r\n";
  for (size_t row = 0; row < 30; ++row) {
    for (size_t j = 0; j < 5; ++j) {
      char buf[16];
      edit_f(buf, k[row * 5 + j], 12, 5);
      // The field is appended by its width of 12, as the buffer is not relied on to end in a null.
      expect.append(buf, 12);
    }
    expect += "\r\n";
  }
  // The slash closing the 30th row has already started another line, and the end of the record
  // writes it out empty. The 150 values fill 30 rows of 5 exactly, so the layout is never resumed.
  expect += "\r\n";  // the layout ends with a slash
  const std::string file = capture_report_file([&] {
    write_reals(Channel::Report, R"((1X, "CAPITAL SERIES", /, 30(5F12.5, /)))", k.data(), k.size());
  });
  EXPECT_EQ(file, expect);
}

// The line is 1 + 300 * 12 = 3601 characters long, and it must come out unbroken on both forms.
TEST(TextRecord, VeryLongLinesAreWrittenWhole) {
  std::vector<float> v(300, 1.25f);
  const std::string file = capture_report_file(
      [&] { write_reals(Channel::Report, "(1X, 300F12.5)", v.data(), v.size()); });
  std::string expect = " ";
  for (int j = 0; j < 300; ++j) expect += "     1.25000";
  EXPECT_EQ(file, expect + "\r\n");
  const std::string console = capture_report_console(
      [&] { write_reals(Channel::Report, "(1X, 300F12.5)", v.data(), v.size()); });
  // Dropping the first character of expect removes the blank that the terminal takes as line
  // control.
  EXPECT_EQ(console, "\r\n" + expect.substr(1) + "\r\n");
}

// Free format sends its first blank to the terminal as text instead of using it up as line
// control, so the fields are identical on both forms. The line is 12 + 15 + 15 = 42 columns wide.
TEST(FreeFormat, SameLineOnTerminalAndFile) {
  const auto line = [] { write_free(Channel::Report, {int32_t{5}, -2.5f, 0.05f}); };
  const std::string fields = "           5   -2.50000       0.500000E-01";
  EXPECT_EQ(capture_report_file(line), fields + "\r\n");
  EXPECT_EQ(capture_report_console(line), "\r\n" + fields + "\r\n");
}

TEST(FreeFormat, FieldPastColumnEightyStartsANewLine) {
  // Five reals fill 75 columns; the sixth would end at column 90.
  const auto line = [] {
    write_free(Channel::Report, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, int32_t{7}});
  };
  // The sixth real opens the second line, and the integer follows it there, ending at column 15 +
  // 12 = 27. No field is split across the lines.
  std::string l1, l2;
  for (int j = 1; j <= 5; ++j) l1 += "    " + std::to_string(j) + ".00000    ";
  l2 = "    6.00000               7";
  EXPECT_EQ(capture_report_file(line), l1 + "\r\n" + l2 + "\r\n");
  EXPECT_EQ(capture_report_console(line), "\r\n" + l1 + "\r\n" + l2 + "\r\n");
}

// Standard output behaves like the terminal form even when it is redirected into a file: 10X
// leaves nine blanks after the line control. The single CR LF between the two lines belongs to the
// second record, and the close writes the last one.
TEST(StandardOutput, HasLineControlAndItsOwnLineState) {
  const std::string out = capture_stdout([] {
    write_free(Channel::Stdout, {int32_t{5}, -2.5f});
    write_record(Channel::Stdout, R"((10X, " WELFARE GAIN IS ", F12.5))", {1.1f});
  });
  EXPECT_EQ(out,
            "\r\n           5   -2.50000    \r\n" + sp(9) + " WELFARE GAIN IS      1.10000\r\n");
}

TEST(StandardOutput, IsNotTheReportChannel) {
  std::string file;
  const std::string out = capture_stdout([&] {
    // The report capture runs inside the standard output capture, so both channels are in use
    // together. Its close_all_channels() also ends the open line on standard output, and the outer
    // close then adds no second CR LF.
    file = capture_report_file([] {
      write_record(Channel::Report, R"((1X, "report"))");
      write_record(Channel::Stdout, R"((1X, "stdout"))");
    });
  });
  EXPECT_EQ(file, " report\r\n");
  EXPECT_EQ(out, "\r\nstdout\r\n");
}

// Each call runs in a child process, because a layout error ends the program with exit code 4.
// Columns count from 1: the Q of "(1X, Q3)" is the sixth character, while an unclosed text is
// reported one past the end, at 12 for an 11-character layout.
TEST(TextRecordDeath, MalformedLayoutOrMismatchedValueIsAFatalStop) {
  EXPECT_EXIT(write_record(Channel::Stdout, "(1X, Q3)"), testing::ExitedWithCode(4),
              "write_record: unknown item at column 6");
  EXPECT_EXIT(write_record(Channel::Stdout, "(1X, \"open)"), testing::ExitedWithCode(4),
              "write_record: a text is not closed at column 12");
  EXPECT_EXIT(write_record(Channel::Stdout, "(F5.1)", {int32_t{1}}), testing::ExitedWithCode(4),
              "write_record: value F-field mismatch");
  EXPECT_EXIT(write_record(Channel::Stdout, "(I5)", {1.0f}), testing::ExitedWithCode(4),
              "write_record: value I-field mismatch");
}

}  // namespace
}  // namespace morva
