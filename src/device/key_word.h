#pragma once
// The key word: one 64-bit word of key bits per frame, its edges and auto-repeat.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class KeyWord {
 public:
  explicit KeyWord(gameSystem& g) : g(g) {}
  std::array<std::array<int64_t, 6>, 8> spc_key_buff{};

 private:
  gameSystem& g;
};
