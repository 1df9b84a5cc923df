// The console questions: a number and a yes-or-no answer. Both write their
// prompt (30 characters, padded on the right with blanks) on the report
// channel and read the answer from the terminal, asking again until the
// answer can be used.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morva {

// A non-negative number, or -1 for an empty answer.
float RDNUM(const char* text);
// 1 for Y, 2 for N.
int32_t YESNO(const char* text);

// The answer to a number question, read from the first 14 characters of the
// line typed (a shorter line counts as padded with blanks): digits and
// points, blanks carrying no value. Fourteen blanks give -1. False when any
// other character stands there.
bool number_answer(const char* line, size_t len, float& value);

// A whole-number answer to a number question: truncated toward zero, a number
// beyond the integer range the largest integer; the empty answer (-1) gives
// `empty`.
int32_t whole_answer(float x, int32_t empty);

// 1 when the line begins with "Y", 2 with "N", 0 otherwise.
int32_t yes_no_answer(const char* line, size_t len);

}  // namespace morva
