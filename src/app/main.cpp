/*
 * Runs the whole program through MORVA and returns 0 once it returns.
 */
#include "core/morva.h"

int main() {
  morva::MORVA();
  return 0;
}
