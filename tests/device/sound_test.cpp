#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/device.h"
#include "platform/audio.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

// A clip of the given length at a low rate (only the length matters here).
std::vector<uint8_t> clip_bytes(double seconds) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 8000));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(3000 * std::sin(i * 0.1));
  return plat::encode_wav(s, 8000, 1);
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Music 2 s, jingles 1 s, effects 0.2 s; every clip of the sample table but
// the voices.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 10; ++i) write_file(asset("bgm_%02d", i), clip_bytes(2.0));
    for (int i = 1; i <= 4; ++i) write_file(asset("jin_%02d", i), clip_bytes(1.0));
    for (int i = 1; i <= 28; ++i) write_file(asset("se_%02d", i), clip_bytes(0.2));
    t.platform.resources().set_root(assets.str());
    t.start();
    t.platform.advance_ms(1000);  // the clock's 0 means "no jingle" to the driver
    sys()[2] = 40;                // music on
    sys()[3] = 1;                 // vibration on
    sys()[20] = 0;                // sound not off
    sys()[26] = 60;               // effects on
  }
  std::string asset(const char* fmt, int n) {
    char name[32];
    std::snprintf(name, sizeof name, fmt, n);
    return assets.str() + name + ".wav";
  }
  plat::HeadlessAudio& audio() { return t.platform.audio(); }
  SndDrv& drv() { return t.g().device.snd_drv; }
  SoundDriver& snd() { return t.g().device; }
  std::array<int8_t, 256>& sys() { return t.gl().sys_save; }
  // Ends the start-up wait of the driver.
  void end_wait() {
    for (int i = 0; i < 5; ++i) drv().snd_drv_ctrl();
    ASSERT_EQ(drv().req_wait, 0);
  }
  std::string music_clip() {
    auto c = audio().music().clip();
    return c ? c->name : "";
  }
  size_t plays(const std::string& source) { return audio().calls_of(source, "play").size(); }
  size_t shots() { return audio().calls_of("effects", "one_shot").size(); }

  TempDir assets;
  TestGame t;
};

TEST_F(SoundTest, SampleTableRowsAndWhatStartUpLoads) {
  const auto& tbl = t.g().tables.sample_table;
  struct Row {
    int id;
    const char* name;
    int32_t flg;
  };
  for (Row r : {Row{0, "bgm_01", AudioTable::AFLG_BGM}, Row{9, "bgm_10", AudioTable::AFLG_BGM},
                Row{10, "jin_01", AudioTable::AFLG_SE}, Row{13, "jin_04", AudioTable::AFLG_SE},
                Row{14, "se_01", AudioTable::AFLG_SE}, Row{41, "se_28", AudioTable::AFLG_SE},
                Row{42, "voi_000", AudioTable::AFLG_VOI}, Row{140, "voi_098", AudioTable::AFLG_VOI}}) {
    EXPECT_EQ(tbl[r.id].name(), r.name) << r.id;
    EXPECT_EQ(tbl[r.id].flg, r.flg) << r.id;
  }
  EXPECT_EQ(tbl.size(), 141u);
  // Only rows 0..40 are registered; only the jingles and effects among them
  // are loaded at start-up.
  EXPECT_NE(drv().audio_name[40], nullptr);
  EXPECT_EQ(drv().audio_name[41], nullptr);
  auto loads = audio().calls_of("", "load");
  ASSERT_EQ(loads.size(), 31u);
  EXPECT_EQ(loads.front().clip, "jin_01");
  EXPECT_EQ(loads.back().clip, "se_27");
  EXPECT_FALSE(drv().audio_data[0]);
  EXPECT_TRUE(drv().audio_data[40]);
  EXPECT_FALSE(drv().audio_data[41]);
}

TEST_F(SoundTest, MusicWaitsFiveDriverStepsAndTheLastRequestWins) {
  snd().bgm_req(2);
  snd().bgm_req(3);
  snd().snd_req_sub(23, 1);  // effects during the wait are dropped, not deferred
  for (int i = 0; i < 4; ++i) drv().snd_drv_ctrl();
  EXPECT_EQ(plays("music"), 0u);
  drv().snd_drv_ctrl();
  EXPECT_EQ(plays("music"), 1u);
  EXPECT_EQ(music_clip(), "bgm_04");
  EXPECT_TRUE(audio().music().loop());
  EXPECT_EQ(drv().get_now_bgm(), 3);
  EXPECT_EQ(drv().last_snd_no, 3);
  EXPECT_EQ(shots(), 0u);

  // A resume after focus returns waits the same way; a music stop during
  // the wait cancels it.
  drv().snd_resume(6, 3);
  drv().snd_drv_ctrl();
  drv().snd_drv_ctrl();
  EXPECT_EQ(music_clip(), "bgm_04");
  drv().snd_drv_ctrl();
  EXPECT_EQ(music_clip(), "bgm_07");
  drv().snd_resume(1, 2);
  snd().bgm_stop();
  drv().snd_drv_ctrl();
  drv().snd_drv_ctrl();
  EXPECT_EQ(music_clip(), "bgm_07");
}

// The music last started other than the field's (a battle's) stays loaded
// after it stops, so that the next battle plays the same clip without a
// read; another music started lets it go.
TEST_F(SoundTest, SameMusicIsNotRestartedAndTheLastOneStaysLoaded) {
  end_wait();
  const int base = audio().live_clips();
  const auto loads = [&] { return audio().calls_of("", "load").size(); };
  const size_t before = loads();
  snd().bgm_req(3);
  drv().vol_set(0.3f, -1, -1);
  snd().bgm_req(3);
  EXPECT_EQ(plays("music"), 1u);
  EXPECT_FLOAT_EQ(audio().music().volume(), 0.3f);
  EXPECT_EQ(audio().live_clips(), base + 1);

  snd().bgm_req(5);
  EXPECT_EQ(plays("music"), 2u);
  EXPECT_EQ(music_clip(), "bgm_06");
  EXPECT_FLOAT_EQ(audio().music().volume(), 0.3f);
  EXPECT_EQ(audio().live_clips(), base + 1) << "only the music last started stays loaded";
  EXPECT_FALSE(drv().audio_data[3]);
  const plat::ClipRef last = drv().audio_data[5];

  snd().bgm_stop();
  EXPECT_FALSE(audio().music().is_playing());
  EXPECT_EQ(drv().old_bgm_no, -1);
  EXPECT_EQ(drv().get_now_bgm(), -1);
  EXPECT_EQ(t.g().shared_data.bgm_no, -1);
  EXPECT_EQ(audio().live_clips(), base + 1) << "stopped, it waits loaded";
  snd().bgm_req(5);
  EXPECT_EQ(audio().music().clip(), last) << "the same clip plays again";
  EXPECT_TRUE(audio().music().is_playing());
  EXPECT_EQ(loads(), before + 2);

  // Every clip let go (the game's release of its sounds): it is read again.
  drv().snd_table_release(0);
  EXPECT_EQ(audio().live_clips(), 0);
  snd().bgm_req(5);
  EXPECT_EQ(music_clip(), "bgm_06");
  EXPECT_TRUE(audio().music().is_playing());
  EXPECT_EQ(loads(), before + 3);
}

TEST_F(SoundTest, EffectsOverlapAndAnyEffectChannelStopsThemAll) {
  end_wait();
  drv().se_req(22, 1);
  drv().se_req(23, 2);
  drv().se_req(11, 1);  // a jingle on an effect channel
  EXPECT_EQ(audio().effects().one_shots_sounding(), (std::vector<std::string>{"se_09", "se_10", "jin_02"}));
  t.platform.advance_ms(300);
  EXPECT_EQ(audio().effects().one_shots_sounding(), (std::vector<std::string>{"jin_02"}));
  drv().se_req(22, 1);
  drv().se_stop(3);
  EXPECT_FALSE(audio().effects().is_playing());

  // Id 41 is a row of the table but never registered: silence.
  size_t before = shots();
  drv().se_req(41, 1);
  drv().se_req(140, 1);
  EXPECT_EQ(shots(), before);
}

TEST_F(SoundTest, AJingleSilencesTheMusicAndRaisesItOverThirtyChecks) {
  end_wait();
  drv().vol_set(0.4f, 0.6f, -1);
  snd().bgm_req(1);
  drv().se_req(12, 3);
  EXPECT_FLOAT_EQ(audio().music().volume(), 0.0f);
  EXPECT_FLOAT_EQ(drv().bgm_vol_bk, 0.4f);
  EXPECT_FLOAT_EQ(audio().effects().volume(), 0.6f);

  t.platform.advance_ms(900);  // the jingle (1 s) still sounds
  drv().jingle_play_chk();
  EXPECT_FLOAT_EQ(audio().music().volume(), 0.0f);
  t.platform.advance_ms(200);
  std::vector<float> rise;
  for (int i = 0; i < 30; ++i) {
    drv().jingle_play_chk();
    rise.push_back(audio().music().volume());
  }
  EXPECT_NEAR(rise[0], 0.4f / 30, 1e-6);
  EXPECT_NEAR(rise[28], 0.4f * 29 / 30, 1e-5);
  EXPECT_FLOAT_EQ(rise[29], 0.4f);
  EXPECT_EQ(drv().jingle_time_start, 0.0f);
  EXPECT_EQ(drv().bgm_vol_bk, 0.0f);
  EXPECT_TRUE(audio().music().is_playing());
}

TEST_F(SoundTest, WhenAJingleSilencesTheMusic) {
  struct Case {
    const char* what;
    bool music;
    int ch;
    bool silenced;
  };
  for (Case c : {Case{"jingle channel over music", true, 3, true}, Case{"effect channel 1", true, 1, false},
                 Case{"effect channel 2", true, 2, false}, Case{"no music playing", false, 3, false}}) {
    SCOPED_TRACE(c.what);
    drv().req_wait = 0;
    snd().bgm_stop();
    drv().jingle_time_start = drv().jingle_time_end = drv().bgm_vol_bk = 0;
    drv().vol_set(1.0f, 1.0f, -1);
    if (c.music) snd().bgm_req(0);
    drv().se_req(10, c.ch);
    EXPECT_EQ(audio().music().volume() == 0.0f, c.silenced);
    EXPECT_EQ(drv().jingle_time_start != 0.0f, c.silenced);
    drv().se_stop(1);
    drv().jingle_play_chk();
    drv().jingle_play_chk();
  }
}

TEST_F(SoundTest, StoppingAnEffectChannelLetsSilencedMusicRiseAtOnce) {
  end_wait();
  snd().bgm_req(0);
  drv().se_req(10, 3);
  drv().se_stop(1);
  EXPECT_FALSE(audio().effects().is_playing());
  drv().jingle_play_chk();  // the jingle's length no longer counts
  EXPECT_NEAR(audio().music().volume(), 1.0f / 30, 1e-6);

  // With the music at volume 0 the check restores at once.
  drv().vol_set(0, -1, -1);
  snd().bgm_req(2);
  drv().se_req(10, 3);
  t.platform.advance_ms(1100);
  drv().jingle_play_chk();
  EXPECT_EQ(drv().jingle_time_start, 0.0f);
}

TEST_F(SoundTest, PausedDriverIgnoresRequestsButTheForcedStopStillStops) {
  end_wait();
  snd().bgm_req(4);
  drv().snd_drv_pause(1);
  snd().bgm_req(6);
  drv().se_req(23, 1);
  drv().se_stop(0);
  drv().snd_drv_ctrl();
  EXPECT_EQ(music_clip(), "bgm_05");
  EXPECT_TRUE(audio().music().is_playing());
  EXPECT_EQ(shots(), 0u);
  drv().se_stop(-1);
  EXPECT_FALSE(audio().music().is_playing());
  EXPECT_EQ(music_clip(), "");
  EXPECT_FALSE(drv().audio_data[4]);
}

TEST_F(SoundTest, MissingMusicPlaysNothing) {
  std::filesystem::remove(asset("bgm_%02d", 8));
  end_wait();
  snd().bgm_req(7);
  EXPECT_EQ(music_clip(), "");
  EXPECT_FALSE(audio().music().is_playing());
  EXPECT_EQ(drv().get_now_bgm(), 7);
}

TEST_F(SoundTest, ThePackedMusicFileTakesThePlaceOfTheResourceMusic) {
  ASSERT_FALSE(t.g().device.mem_path.empty());
  std::string packed = t.g().device.get_bgm_bundle_name();
  ASSERT_TRUE(plat::PackedFile::write(packed, {{"bgm_02", clip_bytes(3.5)}, {"bgm_03", {'n', 'o'}}}));
  end_wait();
  snd().bgm_req(1);
  ASSERT_EQ(music_clip(), "bgm_02");
  EXPECT_NEAR(audio().music().clip()->length, 3.5f, 1e-3);
  snd().bgm_req(2);  // in the file, but not a clip
  EXPECT_EQ(music_clip(), "");
  snd().bgm_req(3);  // not in the file: the resource folder is not asked
  EXPECT_EQ(music_clip(), "");

  write_file(packed, {'M', 'H', 'P', 'K', 9});  // unreadable: nothing plays, nothing breaks
  snd().bgm_req(1);
  EXPECT_EQ(music_clip(), "");
}

// ---- the game's requests ---------------------------------------------------------

TEST_F(SoundTest, SystemRecordGatesTheRequests) {
  end_wait();
  struct Case {
    int8_t music, effects, off;
    bool music_plays, effect_plays, jingle_checked;
  };
  for (Case c : {Case{40, 60, 0, true, true, true}, Case{0, 60, 0, false, true, true},
                 Case{40, 0, 0, true, false, false}, Case{40, 60, 1, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "music " << int(c.music) << " effects " << int(c.effects) << " off "
                                    << int(c.off));
    drv().se_stop(-1);
    drv().se_stop(1);
    sys()[2] = 40;
    sys()[20] = 0;
    snd().bgm_req(0);
    drv().se_req(10, 3);  // silences the music
    t.platform.advance_ms(1100);
    sys()[2] = c.music;
    sys()[26] = c.effects;
    sys()[20] = c.off;
    snd().jingle_play_chk();
    EXPECT_EQ(audio().music().volume() > 0.0f, c.jingle_checked);
    size_t music = plays("music"), fx = shots();
    snd().bgm_req(9);
    EXPECT_EQ(t.g().shared_data.bgm_no, 9) << "the wanted music is kept";
    snd().snd_req_sub(23, 1);
    EXPECT_EQ(plays("music") > music, c.music_plays);
    EXPECT_EQ(shots() > fx, c.effect_plays);
  }
  // The music channel of snd_req_sub is gated by the music byte.
  sys()[2] = 0;
  sys()[26] = 60;
  sys()[20] = 0;
  size_t fx = shots();
  snd().snd_req_sub(22, 0);
  EXPECT_EQ(shots(), fx);
}

TEST_F(SoundTest, VolumesFromTheSystemRecord) {
  end_wait();
  sys()[2] = 40;
  sys()[26] = 60;
  sys()[27] = 80;
  snd().snd_vol_chg();
  EXPECT_FLOAT_EQ(drv().bgm_vol, 0.4f);
  EXPECT_FLOAT_EQ(drv().se_vol, 0.6f);
  EXPECT_FLOAT_EQ(t.g().shared_data.sound_main_vol, 0.4f);
  EXPECT_FLOAT_EQ(audio().music().volume(), 0.4f);

  snd().bgm_req(2);
  snd().snd_vol_chg_idx(1, 25);
  EXPECT_FLOAT_EQ(drv().se_vol, 0.25f);
  EXPECT_FLOAT_EQ(drv().bgm_vol, 0.4f);
  snd().snd_vol_chg_idx(2, 10);  // voices: nothing
  EXPECT_FLOAT_EQ(drv().se_vol, 0.25f);
  snd().snd_vol_chg_idx(0, 0);  // music slider to 0 stops the music, keeps the wish
  EXPECT_FALSE(audio().music().is_playing());
  EXPECT_EQ(t.g().shared_data.bgm_no, 2);
}

TEST_F(SoundTest, MapMusic) {
  GameLib& gl = t.gl();
  struct Case {
    const char* what;
    int request, map;
    std::vector<std::pair<int, int8_t>> flags;
    int music;  // -1: stopped, -2: nothing requested
  };
  const std::vector<Case> cases = {
      {"script request", 8, 3, {}, 8},
      {"script stop", 99, 3, {}, -1},
      {"flag 103, any value", -1, 3, {{103, -5}}, 1},
      {"world map", -1, 0, {}, 5},
      {"map 1", -1, 1, {}, 4},
      {"map 24", -1, 24, {}, 7},
      {"map 53", -1, 53, {}, 4},
      {"map 2 with flag 122", -1, 2, {{122, 1}}, 1},
      {"map 2 without", -1, 2, {}, 6},
      {"map 5, negative flag 120 is unset", -1, 5, {{120, -1}}, 6},
      {"map 5 with flag 120", -1, 5, {{120, 3}}, 1},
      {"map 12 with 122 and 104", -1, 12, {{122, 1}, {104, 1}}, 1},
      {"map 12 with 104", -1, 12, {{104, 1}}, 4},
      {"map 28 with 105", -1, 28, {{105, 1}}, 4},
      {"map 27 without", -1, 27, {}, 6},
      {"map past the table", -1, 54, {}, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gl.scr_flg.fill(0);
    for (auto [f, v] : c.flags) gl.scr_flg[f] = v;
    gl.scr_hensu[88] = static_cast<int16_t>(c.request);
    gl.scr_hensu[299] = static_cast<int16_t>(c.map);
    t.g().shared_data.bgm_no = -2;
    snd().map_bgm_req_set();
    EXPECT_EQ(t.g().shared_data.bgm_no, c.music);
    EXPECT_EQ(gl.scr_hensu[88], -1);
  }
  // After a script stop the next call picks the map's music again.
  gl.scr_flg.fill(0);
  gl.scr_hensu[299] = 3;
  snd().map_bgm_req_set();
  EXPECT_EQ(t.g().shared_data.bgm_no, 7);  // the ruins play the dungeon track
}

// The field's music stays loaded under a battle's and the music after it,
// so the way back starts it without reading its file; a map with other
// music lets it go. The last of the others waits loaded beside it.
TEST_F(SoundTest, TheFieldsMusicStaysLoadedUnderOtherMusicUntilAnotherMapsMusicComes) {
  GameLib& gl = t.gl();
  end_wait();
  const int base = audio().live_clips();
  const auto loads = [&] { return audio().calls_of("", "load").size(); };
  gl.scr_flg.fill(0);
  gl.scr_hensu[88] = -1;
  gl.scr_hensu[299] = 3;  // the ruins: the dungeon track, 7
  snd().map_bgm_req_set();
  ASSERT_EQ(t.g().shared_data.bgm_no, 7);
  const plat::ClipRef field = drv().audio_data[7];
  ASSERT_TRUE(field);
  const size_t before = loads();
  snd().bgm_req(8);  // a battle
  snd().bgm_req(3);  // its victory
  EXPECT_EQ(audio().live_clips(), base + 2) << "the field's music beside the one playing";
  EXPECT_FALSE(drv().audio_data[8]) << "the music after the battle's took its place";
  snd().map_bgm_req_set();
  EXPECT_EQ(drv().audio_data[7], field) << "the same clip plays again";
  EXPECT_EQ(audio().music().clip(), field);
  EXPECT_TRUE(audio().music().is_playing());
  EXPECT_EQ(loads(), before + 2) << "only the battle's and the victory's music were read";
  EXPECT_EQ(audio().live_clips(), base + 2) << "the victory's waits beside the field's";

  snd().bgm_req(8);
  gl.scr_hensu[299] = 1;  // map 1: music 4
  snd().map_bgm_req_set();
  EXPECT_FALSE(drv().audio_data[7]) << "another map's music lets the old field's go";
  EXPECT_EQ(audio().live_clips(), base + 2);
  const plat::ClipRef battle = drv().audio_data[8];
  snd().bgm_stop();
  EXPECT_EQ(audio().live_clips(), base + 2) << "stopped, the field's music and the battle's wait loaded";
  snd().map_bgm_req_set();
  snd().bgm_req(8);  // the next battle
  EXPECT_EQ(audio().music().clip(), battle);
  EXPECT_EQ(loads(), before + 4);
}

TEST_F(SoundTest, VibrationRequests) {
  GameLib& gl = t.gl();
  sys()[3] = 1;
  gl.vib_cnt = 0;
  snd().vib_time_set(99);
  EXPECT_EQ(gl.vib_cnt, 0);
  snd().vib_time_set(300);
  snd().vib_time_set(20);
  EXPECT_EQ(gl.vib_cnt, 1) << "one pulse; requests within a frame merge";
  gl.vib_cnt = 0;
  sys()[3] = 0;
  snd().vib_time_set(300);
  EXPECT_EQ(gl.vib_cnt, 0);
}

// ---- around focus loss (the frame driver's sequence) ------------------------------

TEST_F(SoundTest, FocusLossReleasesEveryClipAndTheReturnRestoresTheMusic) {
  // Frames without the game step: the driver is stepped by hand, as the game
  // step does once per pass.
  t.gsys->Wk.GameMode = En::GameModeInitStart;
  end_wait();
  snd().bgm_req(3);
  ASSERT_EQ(music_clip(), "bgm_04");
  t.gsys->on_focus(false);
  EXPECT_EQ(t.gsys->back_bgm, 3);
  EXPECT_NE(drv().pause_flg, 0);
  EXPECT_FALSE(audio().music().is_playing());
  EXPECT_EQ(audio().live_clips(), 0) << "music and effect clips unloaded";
  EXPECT_EQ(drv().release_bgm_no, 3);
  drv().se_req(23, 1);
  EXPECT_FALSE(audio().effects().is_playing());

  t.gsys->on_focus(true);
  int restore = -1;
  for (int i = 0; i < 12 && restore < 0; ++i) {
    t.frame();
    if (t.gsys->last_frame == GSYS::FrameKind::Restore) restore = i;
  }
  ASSERT_EQ(restore, 5);
  EXPECT_EQ(drv().pause_flg, 0);
  EXPECT_EQ(audio().live_clips(), 32) << "effects and the remembered music slot reloaded";
  EXPECT_EQ(drv().release_bgm_no, -1);

  t.frame();  // asks for the saved music five driver steps on
  for (int i = 0; i < 4; ++i) drv().snd_drv_ctrl();
  EXPECT_FALSE(audio().music().is_playing());
  drv().snd_drv_ctrl();
  EXPECT_EQ(music_clip(), "bgm_04");
  EXPECT_TRUE(audio().music().is_playing());
  EXPECT_EQ(audio().live_clips(), 32);
}

}  // namespace
