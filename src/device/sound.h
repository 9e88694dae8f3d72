#pragma once
// The sound driver: music, jingles and effects by sound id, volumes and vibration.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class SoundDriver {
 public:
  explicit SoundDriver(gameSystem& g) : g(g) {}
  void snd_init();
  void snd_table_set();
  void snd_table_trans();
  void snd_table_release(int mode);
  void snd_resume(int bgm, int steps);
  void se_stop(int ch);
  void bgm_stop();
  bool snd_initialised() const { return snd_init_flg; }
  int snd_last_bgm() const { return snd_last_bgm_no; }
  bool snd_pause_flg = false;
  bool snd_init_flg = false;
  int snd_last_bgm_no = -1;

 private:
  gameSystem& g;
};
