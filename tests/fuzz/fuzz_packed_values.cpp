// Packed values and bit strings: a program of operations, each with indexes,
// lengths and bit numbers taken from the input over the whole int range, on
// arrays of a size the input chooses.
#include <cstdint>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "fuzz_support.h"

// The operations' results are discarded, so a run fails only by crashing, hanging or tripping a
// sanitizer. The game is static: whatever an operation changes in gl carries over to the next
// input, while the three arrays are built afresh.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ResourceGame game;
  Core& c = game.t.g().core;
  GameLib& gl = game.t.gl();
  FuzzedDataProvider in(data, size);
  // May be empty, so operations also meet an array with no valid index. Once the input runs out,
  // the provider returns the low end of the range asked for: size 0 here, -32768 for an element.
  std::vector<int16_t> words(in.ConsumeIntegralInRange<size_t>(0, 64));
  for (int16_t& w : words) w = in.ConsumeIntegral<int16_t>();
  std::vector<int8_t> bytes(in.ConsumeIntegralInRange<size_t>(0, 64));
  for (int8_t& b : bytes) b = in.ConsumeIntegral<int8_t>();
  std::vector<int16_t> para(in.ConsumeIntegralInRange<size_t>(0, 6));
  for (int16_t& p : para) p = in.ConsumeIntegral<int16_t>();

  // Small indexes most of the time, any int now and then.
  auto idx = [&] { return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 70) : in.ConsumeIntegral<int>(); };
  // The cap bounds the time one input can take. An input that ends inside a step still completes
  // it: the indexes left become INT_MIN and the operation becomes case 0.
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    // Separate declarators are evaluated left to right, so the same bytes always give the same i,
    // j, k and l.
    const int i = idx(), j = idx(), k = idx(), l = idx();
    const int64_t v = in.ConsumeIntegral<int64_t>();
    // Keeps the low 32 bits: 0x100000002 becomes 2.
    const int32_t v32 = static_cast<int32_t>(v);
    switch (in.ConsumeIntegralInRange<int>(0, 22)) {
      case 0: (void)c.sint_get(gl, words, i); break;
      case 1: c.sint_set(gl, words, i, v32); break;
      case 2: c.sint_add(gl, words, i, v32); break;
      case 3: (void)c.sint_cmp(gl, words, i, v32); break;
      case 4: (void)c.sint_get2(gl, words, i, j); break;
      case 5: (void)c.sint_get2(gl, words, i, j, k); break;
      case 6: (void)c.sint_get2(gl, words, i, j, k, l); break;
      case 7: c.sint_set2(gl, words, i, j, v32); break;
      case 8: c.sint_set2(gl, words, i, j, k, v); break;
      case 9: c.sint_set2(gl, words, i, j, k, l, v); break;
      case 10: c.sint_add2(gl, words, i, j, v32); break;
      case 11: c.sint_add2(gl, words, i, j, k, v32); break;
      case 12: c.sint_add2(gl, words, i, j, k, l, v32); break;
      case 13: (void)c.sint_cmp2(gl, words, i, j, v32); break;
      case 14: (void)c.sint_cmp2(gl, words, i, j, k, v); break;
      case 15: (void)c.sint_cmp2(gl, words, i, j, k, l, v); break;
      case 16: (void)c.slong_get(gl, words, i); c.slong_set(gl, words, j, v); c.slong_add(gl, words, k, v32); break;
      // The read uses the indexes just written.
      case 17: c.byte_bit_set(gl, bytes, i, j, k, l); (void)c.byte_bit_get(gl, bytes, i, j, k); break;
      case 18: c.sint_bit_set(gl, words, i, j, k, l); (void)c.sint_bit_get(gl, words, i, j, k); break;
      case 19: c.sint_bit_set2(gl, words, para, i, j); (void)c.sint_bit_get2(gl, words, para, i); break;
      case 20: c.bflg_set(gl, i, j, k); (void)c.bflg_chk(gl, i, j); break;
      // Here the read takes its own indexes, k and l, so it need not touch what was set.
      case 21: c.bdat_set(bytes, i, v32, j); (void)c.bdat_get(bytes, k, l); break;
      default: (void)c.get_game_time(gl); (void)c.now_get_game_time(gl); break;
    }
  }
  return 0;
}
