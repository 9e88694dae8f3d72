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
