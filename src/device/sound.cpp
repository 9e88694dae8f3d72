/*
 * Plays music, jingles and effects by sound id, in two layers. The game's requests in SoundDriver
 * check the volume and sound-off settings of the system record, then pass to SndDrv, which owns
 * the clip slots and the sources' state. Rows are registered first, snd_table_trans then loads the
 * effects, and music is loaded when it is asked for. While req_wait runs, a music request waits in
 * resume_no until snd_drv_ctrl, called step by step, counts the wait down and starts it. The
 * field's music and one other stay loaded after a stop, so bgm_req can start them again without a
 * load.
 */
#include "device/sound.h"

#include <algorithm>
#include <filesystem>

#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "tables/tables.h"

namespace {
bool valid_id(int id) { return id >= 0 && id < Def::SeMax2; }
}  // namespace

// ---- the driver ---------------------------------------------------------------------

plat::AudioSource& SndDrv::audio_bgm() { return g.platform.audio().music(); }

// Runs once: a later call returns at init_flg and leaves the clips and counters alone. Until it
// has run audio_se is null, which is why se_req, se_stop and vol_set test it.
void SndDrv::snd_init() {
  if (init_flg) return;
  init_flg = 1;
  play_snd_no.fill(-1);
  for (auto& c : audio_data) c.reset();
  audio_name.fill(nullptr);
  // Music asked for now is held back: the fifth unpaused snd_drv_ctrl brings the count from 5 to 0
  // and starts the last id asked for.
  req_wait = 5;
  audio_se = &g.platform.audio().effects();
  bgm_vol_bk = 0;
  jingle_time_start = 0;
  jingle_time_end = 0;
}

// The slots keep pointers into the table, so it must outlive them. With start 10, st 2 and ed 5,
// rows 2, 3 and 4 go to slots 10, 11 and 12; an ed past the table's end is cut to it.
void SndDrv::snd_table_set(std::span<const AudioTable> table, int start, int st, int ed) {
  if (st == 0 && ed == 0) ed = static_cast<int>(table.size());
  if (st < 0 || start < 0) return;
  for (int r = st, slot = start; r < ed && r < static_cast<int>(table.size()) && slot < Def::SeMax; ++r, ++slot)
    audio_name[static_cast<size_t>(slot)] = &table[static_cast<size_t>(r)];
}

void SndDrv::snd_table_trans() {
  plat::Audio& audio = g.platform.audio();
  std::string missing;
  for (int i = 0; i < Def::SeMax; ++i) {
    const AudioTable* row = audio_name[static_cast<size_t>(i)];
    if (!row || row->flg == AudioTable::AFLG_NULL) continue;
    // Music is not loaded with the effects, except the one id that snd_table_release(1) noted. The
    // note is cleared here, so that a later call does not load it again.
    if (row->flg != AudioTable::AFLG_SE) {
      if (i != release_bgm_no) continue;
      release_bgm_no = -1;
    }
    auto& slot = audio_data[static_cast<size_t>(i)];
    if (slot && !slot->unloaded) continue;  // already loaded: a load of a loaded asset gives the same clip
    try {
      slot = audio.load_resource_clip(g.platform.resources(), std::string(row->name()));
    } catch (const std::exception&) {
      // A clip that throws leaves its slot empty and the loop goes on; se_req later ignores an id
      // with an empty slot.
      slot.reset();
    }
    if (!slot) missing += (missing.empty() ? "" : " ") + std::string(row->name());
  }
  if (!missing.empty()) plat::log_once("sound-clips-missing", "sound clips missing or unreadable: " + missing);
}

// Mode 1 unloads nothing and just notes the music to reload; it must run before the music is
// stopped, since se_stop clears req_now_bgm. With 5 as the field's music and 7 kept and playing,
// both are loaded but only 7 is noted. Mode 0 then unloads the filled slots.
void SndDrv::snd_table_release(int mode) {
  for (int i = 0; i < Def::SeMax; ++i) {
    auto& slot = audio_data[static_cast<size_t>(i)];
    if (!slot) continue;
    if (mode == 1) {
      const AudioTable* row = audio_name[static_cast<size_t>(i)];
      // The music to bring back is the one playing, not one kept beside it.
      if (row && row->flg == AudioTable::AFLG_BGM && (!music_kept(i) || i == req_now_bgm)) release_bgm_no = i;
    } else if (mode == 0) {
      g.platform.audio().unload_clip(slot);
    }
  }
  if (mode == 0) g.platform.unload_unused_resources();
}

// Does not check the id, so callers must pass a valid one.
void SndDrv::unload_slot(int id) {
  g.platform.audio().unload_clip(audio_data[static_cast<size_t>(id)]);
  g.platform.unload_unused_resources();
}

plat::ClipRef SndDrv::load_music(const AudioTable& row) {
  plat::Audio& audio = g.platform.audio();
  std::string name(row.name());
  // Without a storage folder there is no packed file (its name would be relative).
  const std::string& dir = g.device.storage_mode == 1 ? g.device.sdcard_path : g.device.mem_path;
  std::string packed = dir.empty() ? std::string() : g.device.get_bgm_bundle_name();
  std::error_code ec;
  if (!dir.empty() && std::filesystem::is_regular_file(packed, ec)) {
    // The packed music file takes the place of the resource folder's music.
    plat::PackedFile file;
    plat::ClipRef clip;
    if (file.open(packed)) {
      if (auto bytes = file.read(name)) clip = audio.load_clip(name, *bytes);
      file.close();
    } else {
      plat::log_once("packed-music-bad", "the packed music file cannot be read: " + packed);
    }
    if (!clip)
      plat::log_once("music-missing:" + name, "music \"" + name + "\" is missing from or unplayable in " + packed);
    // Returned even when empty: once a packed file exists, the resource folder is not tried for a
    // name it lacks.
    return clip;
  }
  plat::ClipRef clip = audio.load_resource_clip(g.platform.resources(), name);
  if (!clip) plat::log_once("music-missing:" + name, "music clip missing or unreadable: " + name);
  return clip;
}

void SndDrv::bgm_req(int no) {
  if (pause_flg) return;
  // The id is stored unchecked; the range test below meets it when snd_drv_ctrl repeats the
  // request.
  if (req_wait >= 1) {
    resume_no = no;
    return;
  }
  if (!valid_id(no)) {
    plat::log_once("bgm-id:" + std::to_string(no), "music request for sound id " + std::to_string(no) + " ignored");
    return;
  }
  plat::AudioSource& src = audio_bgm();
  auto& slot = audio_data[static_cast<size_t>(no)];
  // The source must hold a clip for this to count: an empty source would equal an empty slot, and
  // the music would never be loaded.
  if (src.clip() && src.clip() == slot) return;  // the same music goes on unchanged

  last_snd_no = no;
  // Must come before the new id is stored: se_stop reads the old id from play_snd_no to decide
  // what to unload, and resets old_bgm_no and req_now_bgm, which are set again below.
  se_stop(AudioTable::CH_BGM);
  play_snd_no[AudioTable::CH_BGM] = no;
  old_bgm_no = no;
  const bool kept = music_kept(no) && slot && !slot->unloaded;
  if (!kept) {
    // The old clip goes before the new one is read, so that two decoded copies are not held at
    // once.
    if (slot) {
      unload_slot(no);
      g.platform.collect_garbage();
    }
    if (const AudioTable* row = audio_name[static_cast<size_t>(no)]) {
      try {
        slot = load_music(*row);
      } catch (const std::exception&) {
        slot.reset();
      }
    }
  }
  src.set_clip(slot);
  // Set anew for each start, because a jingle may have left the source at volume 0.
  src.set_volume(bgm_vol);
  src.set_loop(true);
  src.play();
  req_now_bgm = no;
  if (no != field_bgm_no) keep_music(no);
}

bool SndDrv::music_kept(int no) const { return no == field_bgm_no || no == kept_music; }

// With 5 as the field's music and 7 kept, a request for 9 stops the playing music but leaves 7
// loaded; this call then makes 9 the kept one and unloads 7.
void SndDrv::keep_music(int no) {
  if (no == kept_music) return;
  const int out = kept_music;
  kept_music = no;
  if (out >= 0 && out != field_bgm_no && out != play_snd_no[AudioTable::CH_BGM]) unload_slot(out);
}

void SndDrv::keep_field_music(int no) {
  if (no == field_bgm_no) return;
  const int old = field_bgm_no;
  // Changed before the test below, so that music_kept(old) no longer counts old as the field's. If
  // old is still playing it stays loaded here, and se_stop unloads it later unless it is also
  // kept_music.
  field_bgm_no = valid_id(no) ? no : -1;
  if (old >= 0 && old != play_snd_no[AudioTable::CH_BGM] && !music_kept(old)) unload_slot(old);
}

void SndDrv::se_req(int no, int ch) {
  if (pause_flg || req_wait > 0) return;
  if (!valid_id(no) || !audio_data[static_cast<size_t>(no)] || !audio_se) return;
  const plat::ClipRef& clip = audio_data[static_cast<size_t>(no)];
  // Channel 3 is the jingle's: it silences playing music for the clip's length. With no music
  // playing both times stay 0 and jingle_play_chk has nothing to raise.
  if (ch == 3) {
    jingle_time_start = 0;
    jingle_time_end = 0;
    plat::AudioSource& bgm = audio_bgm();
    if (bgm.is_playing()) {
      jingle_time_start = g.platform.realtime_since_startup();
      jingle_time_end = clip->length;
      // Taken from the setting, not from the source, which may be at 0 or halfway up when a second
      // jingle starts.
      bgm_vol_bk = bgm_vol;
      bgm.set_volume(0);
    }
  }
  audio_se->set_volume(se_vol);
  audio_se->play_one_shot(clip);
}

// Raises the music again after a jingle. With a start at 12.0 s, a length of 3.5 s and a saved
// volume of 0.6, the rise begins at 15.5 s and adds 0.02 a call, so its speed follows the calls
// and not the clock.
void SndDrv::jingle_play_chk() {
  if (jingle_time_start == 0) return;
  if (g.platform.realtime_since_startup() - jingle_time_start < jingle_time_end) return;
  plat::AudioSource& bgm = audio_bgm();
  const float step = bgm_vol_bk / 30.0f;
  bgm.set_volume(bgm.volume() + step);
  // Thirty float thirtieths can sum to a hair under the whole; half a step
  // of slack keeps the rise to thirty checks.
  if (bgm.volume() >= bgm_vol_bk - step / 2) {
    // Ends on bgm_vol rather than the saved volume, so a setting changed during the jingle takes
    // effect.
    bgm.set_volume(bgm_vol);
    bgm_vol_bk = 0;
    jingle_time_start = 0;
    jingle_time_end = 0;
  }
}

void SndDrv::se_stop(int ch) {
  const bool forced = ch < 0;  // the focus loss's stop, before every clip is let go
  if (forced) {
    // -1 becomes channel 0 and -2 channel 1.
    ch = -ch - 1;
  } else {
    if (pause_flg) return;
    if (req_wait >= 1) {
      // Stopping music that is still deferred cancels it; a stop for another channel does nothing
      // during the wait.
      if (ch == AudioTable::CH_BGM) resume_no = -1;
      return;
    }
  }
  if (ch >= Def::ChMax) return;
  int id = play_snd_no[static_cast<size_t>(ch)];
  if (id != -1) {
    play_snd_no[static_cast<size_t>(ch)] = -1;
    old_bgm_no = -1;
    req_now_bgm = -1;
    plat::AudioSource& bgm = audio_bgm();
    if (bgm.is_playing()) {
      bgm.pause();
      bgm.stop();
    }
    // Waits at most 10 times 20 ms for the source to fall silent. Its clip is then taken off
    // before unload_slot lets the clip go.
    for (int i = 0; i < 10 && bgm.is_playing(); ++i) g.platform.sleep_ms(20);
    bgm.set_clip(nullptr);
    if (valid_id(id)) {
      const AudioTable* row = audio_name[static_cast<size_t>(id)];
      // A forced stop also unloads kept_music but not the field's. kept_music still names the id
      // afterwards, so bgm_req looks at the slot as well before it reuses a clip.
      if ((!row || row->flg != AudioTable::AFLG_SE) && id != field_bgm_no && (forced || !music_kept(id)))
        unload_slot(id);
    }
  }
  if (ch != AudioTable::CH_BGM) {
    // Ends the jingle's wait at once: the start time stays, so the next jingle_play_chk begins to
    // raise the music.
    jingle_time_end = 0;
    if (audio_se) audio_se->stop();
  }
}

// A negative value leaves that volume as it is; snd_vol_chg_idx passes -1 for the ones it does not
// change.
void SndDrv::vol_set(float bgm, float se, float voice) {
  (void)voice;
  if (bgm >= 0) {
    bgm_vol = bgm;
    audio_bgm().set_volume(bgm);
  }
  if (se >= 0) {
    se_vol = se;
    if (audio_se) audio_se->set_volume(se);
  }
}

void SndDrv::snd_drv_ctrl() {
  if (pause_flg) return;
  if (req_wait > 0) --req_wait;
  if (req_wait == 0 && resume_no != -1) {
    // Called with req_wait at 0, or bgm_req would only defer the request again.
    bgm_req(resume_no);
    resume_no = -1;
  }
}

// Replaces a music request already waiting, and a no of -1 cancels it. With a wait of 0 the music
// starts at the next unpaused snd_drv_ctrl.
void SndDrv::snd_resume(int no, int wait) {
  req_wait = wait;
  resume_no = no;
}

// Drops the driver's reference and the row without calling unload_clip.
void SndDrv::snd_dat_release(int id) {
  if (!valid_id(id)) return;
  auto i = static_cast<size_t>(id);
  if (audio_data[i] || audio_name[i]) {
    audio_data[i].reset();
    audio_name[i] = nullptr;
  }
}

// Row r goes to slot r. A negative idx shortens the run: idx -2 with num 5 registers rows 0, 1 and
// 2.
void SndDrv::voi_table_set(std::span<const AudioTable> table, int idx, int num) {
  for (int r = std::max(idx, 0); r < idx + num && r < static_cast<int>(table.size()) && r < Def::SoundFileMax; ++r)
    audio_name[static_cast<size_t>(r)] = &table[static_cast<size_t>(r)];
}

// ---- the game's requests ----------------------------------------------------------------

namespace {
// System record bytes read by the sound requests.
}  // namespace

void SoundDriver::snd_table_set() { snd_drv.snd_table_set(g.tables.sample_table, 0, 0, 0); }

void SoundDriver::snd_req_sub(int no, int ch) {
  const auto& s = g.gameLibWork.sys_save;
  int8_t vol = ch == AudioTable::CH_BGM ? s[sys::kMusicVolume] : s[sys::kEffectVolume];
  if (vol != 0 && s[sys::kSoundOff] == 0) snd_drv.se_req(no, ch);
}

void SoundDriver::bgm_req(int no) {
  const auto& s = g.gameLibWork.sys_save;
  g.shared_data.bgm_no = no;  // the wanted music, played or not
  if (s[sys::kMusicVolume] != 0 && s[sys::kSoundOff] == 0) snd_drv.bgm_req(no);
}

void SoundDriver::scr_snd_req(GameLib& gl, int track, int num) {
  constexpr int kMusicRestore = 98, kMusicStop = 99;
  constexpr int kTitlePhase = 10;
  if (track == 1) {
    snd_req_sub(num, 1);
  } else if (track != 0) {
    snd_req_sub(num, 3);
  } else if (num == kMusicRestore) {
    bgm_req(gl.bk_bgm);
  } else if (num == kMusicStop) {
    // Saved before bgm_stop, which sets bgm_no to -1.
    gl.bk_bgm = g.shared_data.bgm_no;
    bgm_stop();
  } else {
    bgm_req(num);
    if (gl.gamPha == kTitlePhase) gl.scr_hensu[hensu::kMapMusicHold] = 99;
  }
}

void SoundDriver::bgm_stop() {
  snd_drv.se_stop(AudioTable::CH_BGM);
  g.shared_data.bgm_no = -1;
}

void SoundDriver::snd_stop(int ch) { snd_drv.se_stop(ch); }

// The record holds percentages: 80 becomes 0.8.
void SoundDriver::snd_vol_chg() {
  const auto& s = g.gameLibWork.sys_save;
  float music = s[sys::kMusicVolume] / 100.0f;
  g.shared_data.sound_main_vol = music;
  snd_drv.vol_set(music, s[sys::kEffectVolume] / 100.0f, s[sys::kVoiceVolume] / 100.0f);
}

void SoundDriver::snd_vol_chg_idx(int idx, int vol) {
  float v = static_cast<float>(vol) / 100.0f;
  switch (idx) {
    case 0:
      snd_drv.vol_set(v, -1, -1);
      if (vol == 0) snd_drv.se_stop(AudioTable::CH_BGM);  // bgm_no stays for a later restart
      break;
    case 1:
      snd_drv.vol_set(-1, v, -1);
      break;
    case 2:
      snd_drv.vol_set(-1, -1, v);
      break;
    default:
      break;
  }
}

void SoundDriver::jingle_play_chk() {
  const auto& s = g.gameLibWork.sys_save;
  if (s[sys::kEffectVolume] != 0 && s[sys::kSoundOff] == 0) snd_drv.jingle_play_chk();
}

// A script's request comes first and is used up by setting it to -1; then the title flag, then the
// field map's own music.
void SoundDriver::map_bgm_req_set() {
  GameLib& gl = g.gameLibWork;
  int r = gl.scr_hensu[hensu::kMusicRequest];
  if (r >= 0) {
    if (r == 99)
      bgm_stop();
    else
      bgm_req(r);
    gl.scr_hensu[hensu::kMusicRequest] = -1;
    return;
  }
  if (gl.scr_flg[flg::kTitleMusic] != 0) {
    bgm_req(1);
    return;
  }
  int m = gl.scr_hensu[hensu::kFieldMap];
  if (m <= 0) {
    snd_drv.keep_field_music(5);
    bgm_req(5);
    return;
  }
  if (m > static_cast<int>(g.tables.map_bgm_tbl.size())) {
    plat::log_once("map-bgm:" + std::to_string(m), "map " + std::to_string(m) + " has no music entry");
    return;
  }
  auto set = [&gl](int flag) { return gl.scr_flg[static_cast<size_t>(flag)] >= 1; };
  // Maps count from 1 and rows from 0, so map 1 reads row 0. The flags below may replace the
  // result: on map 12, flag 122 is tested before 104, so with both set the music is 1.
  int music = g.tables.map_bgm_tbl[static_cast<size_t>(m - 1)];
  switch (m) {
    case 2:
      if (set(122)) music = 1;
      break;
    case 5:
      if (set(120)) music = 1;
      break;
    case 12:
      if (set(122))
        music = 1;
      else if (set(104))
        music = 4;
      break;
    case 27:
    case 28:
      if (set(105)) music = 4;
      break;
    default:
      break;
  }
  // Named before the request, so that bgm_req sees it as the field's and does not put it in
  // kept_music, where it would push out the battle's clip.
  snd_drv.keep_field_music(music);
  bgm_req(music);
}

void SoundDriver::vib_time_set(int time) {
  // The time is only compared with 99; other values all set the same count of 1.
  if (time != 99 && g.gameLibWork.sys_save[sys::kVibration] != 0) g.gameLibWork.vib_cnt = 1;
}

void SoundDriver::play_movie(const std::string& fname) {
  g.gsys.Wk.mv_req_flg = 1;
  plat::log_once("movie:" + fname, "full-screen movies are not played on this platform: " + fname);
}
