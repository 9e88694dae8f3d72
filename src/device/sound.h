#pragma once
// Sound: the driver that plays music, jingles and effects by sound id on the
// platform's music and effect sources, and the game's own requests, which
// apply the player's settings from the system record before they reach it.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/def.h"
#include "platform/audio.h"
#include "tables/sound_tables.h"

class gameSystem;
struct GameLib;

// The sound driver. A sound id is a row of the sample table. Music loops on
// the music source and only its clip stays loaded; jingles and effects are
// loaded once and play as overlapping one-shots on the effect source. Music
// requests made while req_wait runs are deferred (the last one wins), effect
// requests then are dropped; while paused every request is ignored.
class SndDrv {
 public:
  explicit SndDrv(gameSystem& g) : g(g) {}

  // ---- state
  std::array<plat::ClipRef, Def::SeMax2> audio_data{};            // clip slots by sound id
  std::array<const AudioTable*, Def::SoundFileMax> audio_name{};  // registered rows by sound id
  std::array<int32_t, Def::ChMax> play_snd_no{-1, -1, -1, -1};    // only channel 0 is ever set
  int32_t init_flg = 0;
  float se_vol = 1.0f, bgm_vol = 1.0f, voice_vol = 1.0f;  // voice_vol has no effect
  float bgm_vol_bk = 0;                                   // music volume saved when a jingle silenced it; 0 none
  float jingle_time_start = 0;                            // seconds since start-up; 0 = no jingle pending
  float jingle_time_end = 0;                              // the silencing jingle's length in seconds
  int32_t req_wait = 0;
  int32_t pause_flg = 0;
  int32_t resume_no = -1;   // deferred music request
  int32_t old_bgm_no = -1;  // music last started; -1 after any stop
  plat::AudioSource* audio_se = nullptr;
  int32_t release_bgm_no = -1;  // music slot to reload with the effects after a release
  int32_t last_snd_no = -1;     // music last started by bgm_req
  int32_t req_now_bgm = -1;     // music now loaded and started
  // The field's music: it stays loaded while other music plays over the
  // field (a battle's, its victory's), so that the way back to the field
  // starts it again without reading and decoding its file. -1 none.
  int32_t field_bgm_no = -1;
  // The music last started other than the field's (a battle's): it stays
  // loaded after it stops, so that the next battle starts the same clip
  // without reading and decoding its file. The one it replaces is let go,
  // unless it plays or is the field's. One only: a decoded clip is the
  // largest thing the game holds. -1 none.
  int32_t kept_music = -1;

  // ---- operations
  void snd_init();
  // Registers rows st..ed-1 into name slots start.. below SeMax; st = ed = 0
  // means the whole table.
  void snd_table_set(std::span<const AudioTable> table, int start, int st, int ed);
  void snd_table_trans();
  void snd_table_release(int mode);
  void bgm_req(int no);
  // Names the field's music (kept loaded, as above); the one named before
  // is let go, unless it is playing.
  void keep_field_music(int no);
  void se_req(int no, int ch);
  // A negative ch means channel -ch-1 and skips the pause and wait checks.
  void se_stop(int ch);
  void vol_set(float bgm, float se, float voice);
  void snd_drv_ctrl();
  void snd_resume(int no, int wait);
  void jingle_play_chk();
  int get_now_bgm() const { return req_now_bgm; }
  void snd_drv_pause(int mode) { pause_flg = mode; }
  // Kept for completeness; nothing in the game calls these two.
  void snd_dat_release(int id);
  void voi_table_set(std::span<const AudioTable> table, int idx, int num);

  plat::AudioSource& audio_bgm();

 private:
  gameSystem& g;
  plat::ClipRef load_music(const AudioTable& row);
  void unload_slot(int id);
  bool music_kept(int no) const;  // the field's music, or kept_music
  void keep_music(int no);        // no becomes kept_music
};

// The game's sound operations (a part of the device services).
class SoundDriver {
 public:
  explicit SoundDriver(gameSystem& g) : snd_drv(g), g(g) {}

  SndDrv snd_drv;
  // The driver's pause flag and last started music, under the names the
  // frame driver uses around pause and focus.
  int32_t& snd_pause_flg = snd_drv.pause_flg;
  int32_t& snd_last_bgm_no = snd_drv.old_bgm_no;

  // ---- driver entry points used by the frame driver and the game step
  void snd_init() { snd_drv.snd_init(); }
  void snd_table_set();  // the whole sample table
  void snd_table_trans() { snd_drv.snd_table_trans(); }
  void snd_table_release(int mode) { snd_drv.snd_table_release(mode); }
  void snd_resume(int bgm, int steps) { snd_drv.snd_resume(bgm, steps); }
  void se_stop(int ch) { snd_drv.se_stop(ch); }
  void snd_drv_ctrl() { snd_drv.snd_drv_ctrl(); }
  bool snd_initialised() const { return snd_drv.init_flg != 0; }
  int snd_last_bgm() const { return snd_drv.old_bgm_no; }

  // ---- requests with the system record's settings
  void snd_req_sub(int no, int ch);
  void bgm_req(int no);
  void bgm_stop();
  // A script's or a scripted move's sound request: track 1 an effect on
  // channel 1, another non-zero track one on channel 3; track 0 the music
  // (98 brings back the music kept by 99, which stops it).
  void scr_snd_req(GameLib& gl, int track, int num);
  void snd_stop(int ch);
  void snd_vol_chg();
  void snd_vol_chg_idx(int idx, int vol);
  void jingle_play_chk();
  void map_bgm_req_set();
  void vib_time_set(int time);
  void play_movie(const std::string& fname);

  // ---- voices: the game plays none
  void snd_on_off_chk() {}
  void voice_req(int no) { (void)no; }
  void voice_req_trans(const std::string& name, int no) {
    (void)name;
    (void)no;
  }
  void voi_stop() {}
  void btl_voi_all_release() {}
  int boss_voi_tbl_idx_get(int boss_idx) const {
    (void)boss_idx;
    return -1;
  }

 private:
  gameSystem& g;
};
