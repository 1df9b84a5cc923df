#include "setup/input_file.h"

#include <cstdio>

#include "core/fatal.h"

namespace morva {

namespace {
std::FILE* g_inp = nullptr;
}

void open_input_file(const char* path) {
  g_inp = std::fopen(path, "rb");
  if (g_inp == nullptr) fatal_io("the input file does not exist or cannot be opened", path, 10);
}

void close_input_file() {
  if (g_inp != nullptr) std::fclose(g_inp);
  g_inp = nullptr;
}

}  // namespace morva
