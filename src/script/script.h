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
  // Message display timing, stepped by the frame head of every pass.
  int32_t msg_show_flg = 0;
  int32_t msg_skip_wait = 0;

 private:
  gameSystem& g;
};
