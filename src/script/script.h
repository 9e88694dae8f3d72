#pragma once
// Subsystem 7: event scripts and messages.
#include <cstdint>

class gameSystem;
struct GameLib;

class Script {
 public:
  explicit Script(gameSystem& g);
  // pending: the Shift-JIS decoding table
  void sjis_tbl_set();

 private:
  gameSystem& g;
};
