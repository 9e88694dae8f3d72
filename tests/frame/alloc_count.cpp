/*
 * Replaces the global operator new and delete, so that every allocation made through them raises a
 * counter belonging to the calling thread. The throwing forms go through one of two helpers, which
 * count first and then take memory from the C heap; the nothrow forms wrap the same helpers.
 * Direct calls to malloc are not counted. With tracing on, each counted allocation also writes its
 * call stack to standard error.
 */
#include "frame/alloc_count.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;
// Per thread like the counter, so set_trace affects only the thread that calls it.
thread_local bool tracing = false;
// Keeps an allocation made while a stack is being written from starting another trace without end.
// Such an allocation is still counted.
thread_local bool in_trace = false;

void counted() {
  ++allocations;
  if (!tracing || in_trace) return;
  in_trace = true;
  void* frames[32];
  const int n = backtrace(frames, 32);
  static const char kHead[] = "---- allocation\n";
  (void)!write(2, kHead, sizeof kHead - 1);
  // Writes straight to the descriptor; backtrace_symbols would allocate its result with malloc.
  backtrace_symbols_fd(frames, n, 2);
  in_trace = false;
}

void* allocate(std::size_t n) {
  counted();
  // malloc(0) may return null, but operator new must return a valid pointer for size 0, so one
  // byte is asked for.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* allocate_aligned(std::size_t n, std::align_val_t al) {
  counted();
  // For example, n = 20 with a = 16 asks for (20 + 15) / 16 * 16 = 32 bytes.
  const std::size_t a = static_cast<std::size_t>(al);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace alloc_count {
uint64_t count() { return allocations; }
void set_trace(bool on) { tracing = on; }
// Unset, empty or anything starting with 0 means off, so "01" is off too.
bool trace_requested() {
  const char* v = std::getenv("MH_ALLOC_TRACE");
  return v && *v && *v != '0';
}
}  // namespace alloc_count

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// The exception must be caught here, since one leaving a noexcept function ends the program. A
// failed attempt has already been counted.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return allocate_aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate_aligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocate_aligned(n, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocate_aligned(n, a);
  } catch (...) {
    return nullptr;
  }
}

// Memory from malloc and aligned_alloc is released by free alike, so all the forms ignore size and
// alignment. Releases do not lower the count.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
