#pragma once
// Counts the heap allocations of the calling thread: this test program
// replaces the global operator new (every form) with one that counts, so a
// test can ask how many allocations a stretch of code made. C libraries that
// call malloc themselves (FreeType, libpng) are not counted; the game
// allocates through new alone.
#include <cstdint>

namespace alloc_count {

// Allocations made by this thread through operator new so far.
uint64_t count();
// While on, each counted allocation also prints its call stack to stderr
// (MH_ALLOC_TRACE=1 in the environment turns it on around the frames a test
// measures), to find where a frame allocates.
void set_trace(bool on);
bool trace_requested();

}  // namespace alloc_count
