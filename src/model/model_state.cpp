#include "model/model_state.h"

#include <cstring>

namespace morva {

ModelState M;

namespace {

// Persistent private values of routines, registered at static
// initialisation. The registry is fixed in size so nothing is allocated.
struct Block {
  void* p;
  unsigned long size;
};
Block g_blocks[64];
int g_nblocks = 0;

}  // namespace

PrivateBlock::PrivateBlock(void* p, unsigned long size) {
  if (g_nblocks < 64) g_blocks[g_nblocks++] = Block{p, size};
}

void clear_state() {
  std::memset(static_cast<void*>(&M), 0, sizeof M);
  for (int i = 0; i < g_nblocks; ++i) std::memset(g_blocks[i].p, 0, g_blocks[i].size);
}

}  // namespace morva
