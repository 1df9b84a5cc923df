/*
 * Turns typed lines into numbers and yes-or-no codes. RDNUM and YESNO handle the console and loop
 * until number_answer or yes_no_answer, which only parse, accepts the line. An empty number
 * travels as -1, so whole_answer and other callers supply their own default.
 */
#include "setup/console_readers.h"

#include <cstring>
#include <string_view>

#include "runtime/channels.h"
#include "runtime/text_record.h"

namespace morva {

namespace {

constexpr size_t kAnswerWidth = 14;
constexpr size_t kPromptWidth = 30;

// The buffer holds no NUL, so its length is passed explicitly; longer text is cut at 30.
void write_prompt(const char* text) {
  char p[kPromptWidth];
  std::memset(p, ' ', sizeof p);
  size_t n = std::strlen(text);
  std::memcpy(p, text, n < sizeof p ? n : sizeof p);
  write_record(Channel::Report, R"((1X, A30))", {std::string_view(p, sizeof p)});
}

}  // namespace

bool number_answer(const char* line, size_t len, float& value) {
  char a[kAnswerWidth];
  std::memset(a, ' ', sizeof a);
  std::memcpy(a, line, len < sizeof a ? len : sizeof a);

  bool any = false;
  for (char c : a) any = any || c != ' ';
  if (!any) {
    value = -1.0f;
    return true;
  }

  float run = 0.0f;    // the running value, rounded to single after each digit
  float whole = 0.0f;  // the integer part saved at the last point
  bool point = false;
  int32_t n = 0;  // digits since the last point
  // "12.5" saves 12 in whole at the point and ends with run 5 and n 1, giving 5 / 10 + 12. A lone
  // "." is 0, not empty.
  for (char c : a) {
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      run = run * 10.0f + static_cast<float>(c - '0');
      ++n;
    } else if (c == '.') {
      whole = run;
      run = 0.0f;
      point = true;
      n = 0;
    } else {
      return false;
    }
  }
  if (!point) {
    value = run;
    return true;
  }
  // The fraction and the integer part are joined exactly and rounded once.
  double scale = 1.0;
  for (int32_t k = 0; k < n; ++k) scale *= 10.0;
  value = static_cast<float>(static_cast<double>(run) / scale + static_cast<double>(whole));
  return true;
}

int32_t whole_answer(float x, int32_t empty) {
  if (x < 0.0f) return empty;
  // 2^31 is the first float past the range; casting it would be undefined.
  if (x >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(x);
}

int32_t yes_no_answer(const char* line, size_t len) {
  // Only the first column counts: "y" or " Y" gives 0, and YESNO reads again.
  char c = len > 0 ? line[0] : ' ';
  if (c == 'Y') return 1;
  if (c == 'N') return 2;
  return 0;
}

float RDNUM(const char* text) {
  char line[128];
  for (;;) {
    write_prompt(text);
    size_t len = read_console_line(line, sizeof line);
    float value;
    if (number_answer(line, len, value)) return value;
    write_record(Channel::Report, R"((1X, "Illegal character, enter number again.", /))");
  }
}

int32_t YESNO(const char* text) {
  char line[128];
  // Stands outside the loop, so a bad line brings only the reminder.
  write_prompt(text);
  for (;;) {
    size_t len = read_console_line(line, sizeof line);
    int32_t answer = yes_no_answer(line, len);
    if (answer != 0) return answer;
    write_record(Channel::Report, R"((1X, "Type Y or N"))");
  }
}

}  // namespace morva
