// Nothing is allocated while the model is solved: the whole example run, from
// the initial steady state to the end of the reports, with every global
// operator new and (outside sanitizer builds) every malloc of this test
// program counted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "runtime/channel_capture.h"
#include "support/file_run.h"

namespace {

bool g_counting = false;
long g_allocations = 0;

void note_allocation() {
  if (g_counting) ++g_allocations;
}

void* allocate(std::size_t n) {
  note_allocation();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void* allocate_aligned(std::size_t n, std::align_val_t al) {
  note_allocation();
  const std::size_t a = static_cast<std::size_t>(al);
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) {
  return allocate(n);
}
void* operator new[](std::size_t n) {
  return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  note_allocation();
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  note_allocation();
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new(std::size_t n, std::align_val_t al) {
  return allocate_aligned(n, al);
}
void* operator new[](std::size_t n, std::align_val_t al) {
  return allocate_aligned(n, al);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

// The C allocator too, through glibc's own entry points. A sanitizer runtime
// owns malloc itself; there only operator new is counted.
#if defined(__SANITIZE_ADDRESS__)
#define MORVA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVA_SANITIZED 1
#endif
#endif

#ifndef MORVA_SANITIZED
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t n) {
  note_allocation();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  note_allocation();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  note_allocation();
  return __libc_realloc(p, n);
}
}
#endif

namespace {

TEST(NoAllocation, WholeExampleRunFromTheInitialSteadyStateToTheLastReport) {
  const std::string src = MORVA_SOURCE_DIR;
  char dir[] = "/tmp/morva-alloc-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string report = std::string(dir) + "/morva.out";
  std::fclose(std::fopen(report.c_str(), "wb"));

  // The counter sees allocations: a vector would be one.
  g_counting = true;
  // A call of operator new itself, which no compiler may leave out as it may
  // a new-expression whose object is never used.
  void* volatile p = ::operator new(sizeof(int));
  ::operator delete(p);
  char* volatile c = static_cast<char*>(std::malloc(8));
  std::free(c);
  g_counting = false;
#ifdef MORVA_SANITIZED
  ASSERT_EQ(g_allocations, 1);
#else
  ASSERT_EQ(g_allocations, 3);  // operator new itself takes the memory by malloc
#endif
  g_allocations = 0;

  morva::test::set_up_from_file((src + "/examples/morva.inp").c_str(), report.c_str());
  g_counting = true;
  morva::solve_and_report();
  g_counting = false;
  morva::test::finish_run();

  EXPECT_EQ(g_allocations, 0);
  // The run is the real one: its reports are the reviewed golden file's.
  using morva::test::read_file;
  EXPECT_TRUE(read_file(report) == read_file(src + "/tests/e2e/fixtures/example.out"))
      << "the reports differ from tests/e2e/fixtures/example.out";
  EXPECT_NEAR(morva::WELF, 1.02902f, 5e-6f);

  std::remove(report.c_str());
  rmdir(dir);
}

}  // namespace
