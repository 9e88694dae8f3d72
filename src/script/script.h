#pragma once
// Subsystem 7: event scripts and messages.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Script object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// script_state.h. The folder holds this subsystem's files and nothing else.
#include <cstdint>

class gameSystem;
struct GameLib;

class Script {
 public:
  explicit Script(gameSystem& g);
  // pending: the Shift-JIS decoding table
  void sjis_tbl_set();
  // pending: storing the special characters' positions before a save, and
  // the story notices reset that a save load runs
  void sp_chr_save(GameLib& gl, int map, int pla);
  void story_notify_init(GameLib& gl);
  // pending: the message history reset of a new game
  void msg_rireki_init(GameLib& gl);
  // Message display timing, stepped by the frame head of every pass.
  int32_t msg_show_flg = 0;
  int32_t msg_skip_wait = 0;

  // pending: the bestiary-update notice and the story notices of the field
  void monster_zukan_ctrl_init(GameLib& gl);
  void monster_zukan_ctrl(GameLib& gl);
  void story_notify_ctrl(GameLib& gl);

 private:
  gameSystem& g;
};
