// The input file morva.inp, unit 10, as a stream of characters: opened by
// the driver before the set-up, read by the set-up's record reader, closed
// after the welfare line. A CR LF pair, and a CR at the very end of the
// file, read as one '\n'; a lone LF is a line end too.
#pragma once

#include <cstdint>

namespace morva {

// Opens morva.inp in the current directory; a file that is missing, cannot
// be opened or is a directory is a fatal stop naming it, the reason and
// unit 10. Reading starts at the first line.
void open_input_file(const char* path = "morva.inp");
void close_input_file();
bool input_file_is_open();

// The descriptor of the open input file, -1 when it is not open: the report
// file must not be the same file.
int input_file_descriptor();

// The next character, EOF at the end of the file; a failed read is a fatal
// stop naming its reason.
int input_get();
// Gives back the character just read (EOF stays the end): the next
// input_get() returns it again.
void input_unget(int c);

// The line of the next character (1-based). Counted in 64 bits: no file has
// lines enough to overflow it.
uint64_t input_line();
// Sets the line of the next character: lets a test take the counter past
// 2^32 without reading so many lines.
void set_input_line(uint64_t line);

// The record being read begins on the line of the next character; for
// messages about its values, record_line() gives that line back.
void mark_record_start();
uint64_t record_line();

// Stops the run with a message about the input file (unit 10).
[[noreturn]] void input_file_error(const char* what);

}  // namespace morva
