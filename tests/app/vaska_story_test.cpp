// Vaska Island's chapter on the real renderer (offscreen, Mesa's software
// renderer), played with the decide key. A new game with "To Vaska Island"
// under way (Norn Island's report made) lands on the west jetty: the
// landing ends it and begins "The Sealed Shrine"; the shrine maiden ends
// that and begins "The Key to the Seal"; the village's elder ends it and
// begins "The Key in the Western Cave"; the altar at the back of the cave
// gives the key, ends that step and begins "The Depths of the Shrine"; the
// key opens the shrine's stone door, ends it and begins "The Chamber of the
// Seal"; facing Morgan in the chamber ends that, begins "Varga's Shadow"
// and starts the battle of the fixed formation 255. From the state the
// victory leaves ("The Broken Seal" under way), the maiden's words end it
// and begin Sheri's resolve; Sheri's words end that and begin "Report to
// the Guild", which Base Island's receptionist completes, beginning "To
// Tiol Island". Keeps vaska_morgan_*.png (the battle's loading screen) and
// vaska_sheri_*.png (Sheri's resolve in the shrine's hall) in the test's
// working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "island_visit.h"
#include "tables/feature_tables.h"

namespace {

constexpr int kBase = 1, kIsland = 14, kShrine = 15, kCave = 16;
constexpr int kMorgan = 208, kKey = 112, kDoor = 113, kGate = 152, kBeaten = 153;
// Places in the shrine's character list: the north gate's stone, Morgan and
// the floor switch raised and pressed.
constexpr int kGateStone = 5, kMorganChr = 7, kSwitchUp = 9, kSwitchDown = 10;

// One step of the chapter: carried to cell (x, y) of `field` (no warp when
// x < 0), then the words of character `who` (none when -1: words that open
// by themselves) read until flag `f` holds `v`.
struct Step {
  int field, x, y, who, f, v;
};

struct Outcome {
  offscreen::Shot shot;
  std::vector<int> flags;  // flags 487..497 at the end of the run
  bool morgan = false;
  size_t steps_done = 0;
  std::vector<bool> present;  // the shrine's characters 0..10 on the field at the end
};

// With press_on, the words go on being read after the last step (to the
// battle they start).
Outcome play(const std::string& name, const std::string& lang, const std::vector<int>& set_flags,
         const std::vector<Step>& steps, bool press_on = false) {
  Outcome out;
  offscreen::IslandVisit v;
  bool sent = false;
  size_t i = 0;
  offscreen::GameRun run;
  run.name = name + lang;
  run.lang = lang;
  run.max_frames = 12000;
  // Only before the first field: every map's start passes this phase again.
  v.once = true;
  v.set = [&set_flags](GameLib& gl) {
    for (int s = 439; s <= 486; ++s) gl.scr_flg[static_cast<size_t>(s)] = 2;  // the chapters before
    gl.scr_flg[487] = 1;
    for (size_t k = 0; k + 1 < set_flags.size(); k += 2) gl.scr_flg[static_cast<size_t>(set_flags[k])] = static_cast<int8_t>(set_flags[k + 1]);
  };
  v.battle = [&](GameLib& gl) {
    for (int k = 0; k < 4; ++k) out.morgan |= gl.bs().btl_emy_no[static_cast<size_t>(k)] == kMorgan;
    return out.morgan;
  };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    int& wait = v.wait;
    if (i >= steps.size()) {
      if (press_on && wait % 40 == 20) offscreen::press_key(gsys);
      return wait >= (press_on ? 1500 : 200);  // the last page written out, then kept
    }
    const Step& s = steps[i];
    if (!sent) {
      if (wait < 20 || offscreen::message_open(gl)) return false;
      if (s.x >= 0) offscreen::request_warp(gl, s.field, s.x, s.y, 1);
      sent = true, v.placed = false, wait = 0;
      return false;
    }
    if (map != s.field) return wait > 1500;
    if (s.who >= 0 && !v.facing(gl, s.who)) return false;
    if (s.who < 0 && wait < 30) return false;
    const bool last = i + 1 == steps.size();
    if (gl.scr_flg[static_cast<size_t>(s.f)] == s.v && (last || offscreen::event_over(gl))) {
      out.steps_done = ++i;
      sent = false, wait = 0;
      return false;
    }
    v.press_on(gsys);
    return wait > 2000;
  });
  run.at_end = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    for (int f = 487; f <= 497; ++f) out.flags.push_back(gl.scr_flg[static_cast<size_t>(f)]);
    out.flags.push_back(gl.scr_flg[kKey]);
    out.flags.push_back(gl.scr_flg[kDoor]);
    out.flags.push_back(gl.scr_flg[kGate]);
    out.flags.push_back(gl.scr_flg[kBeaten]);
    for (size_t c = 0; c <= kSwitchDown; ++c) out.present.push_back((gl.fs().gchr_flg[c] & 1) != 0);
  };
  out.shot = offscreen::take(run);
  return out;
}

int flag(const Outcome& r, int f) {
  if (f == kKey) return r.flags.at(11);
  if (f == kDoor) return r.flags.at(12);
  if (f == kGate) return r.flags.at(13);
  if (f == kBeaten) return r.flags.at(14);
  return r.flags.at(static_cast<size_t>(f - 487));
}

class VaskaStory : public ::testing::TestWithParam<const char*> {};

TEST_P(VaskaStory, TheShrineTheElderAndTheCaveLeadToMorgan) {
  const Outcome r = play("vaska_morgan_", GetParam(), {kGate, 1},  // the ice hall's switch pressed
                     {
                         {kIsland, 2, 40, -1, 488, 1},  // the landing on the west jetty
                         {kShrine, 24, 44, 2, 489, 1},  // the shrine maiden in the entrance hall
                         {kIsland, 35, 40, 2, 490, 1},  // the elder by the well
                         {kCave, 20, 6, 2, 491, 1},     // the altar at the back of the cave
                         {kShrine, 24, 36, 4, 492, 1},  // the seal's stone door
                         {kShrine, 24, 11, 7, 493, 1},  // Morgan before the seal
                     },
                     true);
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.flags.size(), 15u);
  EXPECT_GE(r.steps_done, 5u);
  EXPECT_EQ(flag(r, 487), 2) << "the landing ends the way there";
  EXPECT_EQ(flag(r, 488), 2) << "the maiden ends the sealed shrine's step";
  EXPECT_EQ(flag(r, 489), 2) << "the elder ends the key's step";
  EXPECT_EQ(flag(r, 490), 2) << "the altar ends the cave's step";
  EXPECT_EQ(flag(r, kKey), 1) << "and gives the key";
  EXPECT_EQ(flag(r, kDoor), 1) << "the key opens the stone door";
  EXPECT_EQ(flag(r, 491), 2);
  EXPECT_EQ(flag(r, 492), 2) << "facing Morgan ends the chamber's step";
  EXPECT_EQ(flag(r, 493), 1) << "and begins Varga's Shadow";
  EXPECT_TRUE(r.morgan) << "Morgan, the formation 255, is fought";
}

TEST_P(VaskaStory, TheMaidenAndSheriAfterTheVictoryAndTheReport) {
  std::vector<int> won{kKey, 1, kDoor, 1, kGate, 1, kBeaten, 1, 494, 1};
  for (int f = 487; f <= 493; ++f) won.insert(won.end(), {f, 2});
  const Outcome r = play("vaska_sheri_", GetParam(), won,
                     {
                         {kShrine, 24, 44, 2, 495, 1},  // the maiden on the broken seal
                         {kShrine, 24, 44, 3, 496, 1},  // Sheri's resolve
                     });
  ASSERT_EQ(r.flags.size(), 15u);
  EXPECT_EQ(flag(r, 494), 2) << "the maiden ends the broken seal's step";
  EXPECT_EQ(flag(r, 495), 2) << "Sheri ends her resolve's step";
  EXPECT_EQ(flag(r, 496), 1) << "and begins the report";
  won.insert(won.end(), {494, 2, 495, 2, 496, 1});
  const Outcome g = play("vaska_report_", GetParam(), won, {{kBase, 39, 40, 2, 497, 1}});
  ASSERT_EQ(g.flags.size(), 15u);
  EXPECT_EQ(flag(g, 496), 2) << "the receptionist takes the report";
  EXPECT_EQ(flag(g, 497), 1) << "and the way to Tiol Island begins";
}

// The battle's lesson charts mark flags as seen that a player has long set
// by the time of the shrine (the first battle of all shows one): the hall's
// gate and Morgan must wait for a player who has seen every chart. Records
// kept from when the switch and Morgan stood on chart flags 114 and 115 tell
// by step 93 (Morgan is met beyond the gate; his defeat ends it) that the
// gate is open and Morgan beaten: the entry keeps them so.
TEST_P(VaskaStory, TheGateAndMorganStandOnTheirOwnFlags) {
  std::vector<int> charts;
  for (const auto& row : FeatureTables::chart_chk_tbl) charts.insert(charts.end(), {row[0], 1});
  struct Case {
    const char* name;
    std::vector<int> flags;  // over the steps 487..491 done, 492 under way, the key held and the door open
    bool gate_open, beaten;
  };
  const std::vector<Case> cases{
      {"charts", charts, false, false},
      {"old_met", {114, 1, 493, 1, 492, 2}, true, false},
      {"old_met_charts", [&] { auto f = charts; f.insert(f.end(), {493, 1, 492, 2}); return f; }(), true, false},
      {"old_beaten", {114, 1, 115, 1, 492, 2, 493, 2, 494, 1}, true, true},
  };
  for (const Case& c : cases) {
    std::vector<int> set{kKey, 1, kDoor, 1, 492, 1};
    for (int f = 487; f <= 491; ++f) set.insert(set.end(), {f, 2});
    set.insert(set.end(), c.flags.begin(), c.flags.end());
    const Outcome r = play(std::string("vaska_flags_") + c.name + "_", GetParam(), set,
                           {{kShrine, 24, 32, -1, kDoor, 1}});  // carried to the hall of ice's landing
    ASSERT_EQ(r.present.size(), kSwitchDown + 1u) << c.name;
    EXPECT_EQ(flag(r, kGate), c.gate_open ? 1 : 0) << c.name;
    EXPECT_EQ(flag(r, kBeaten), c.beaten ? 1 : 0) << c.name;
    EXPECT_EQ(r.present[kGateStone], !c.gate_open) << c.name << ": the gate's stone";
    EXPECT_EQ(r.present[kSwitchUp], !c.gate_open) << c.name << ": the switch raised";
    EXPECT_EQ(r.present[kSwitchDown], c.gate_open) << c.name << ": the switch pressed";
    EXPECT_EQ(r.present[kMorganChr], !c.beaten) << c.name << ": Morgan";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, VaskaStory, ::testing::Values("en", "ja"));

}  // namespace
