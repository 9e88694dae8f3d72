// The Umbra Domain on the real renderer (offscreen, Mesa's software
// renderer), played with the decide key. A new game whose story stands
// where the chapter leaves it is carried from the start town into the
// domain, as the destination screen, the gate's glyph and the corridor's
// stairs carry it:
// - its three maps at their landmarks: the entrance's landing with its
//   first words ("The Domain's Entrance" ends there), the head of the
//   Corridor of Confusion in the depths with its glyph pads and crystals,
//   and the core of the deepest place with Varga before it; kept as
//   umbra_landing_*.png, umbra_corridor_*.png and umbra_core_*.png in the
//   test's working folder, in English and Japanese;
// - its three guardians: talked to with their steps under way, Hunter
//   Lysa at the gate, the giants who hold Lucia and Varga at the core start
//   the battles of the fixed formations 263, 260 and 265 (the battle's
//   enemies are Hunter Lysa, the Gigantes, and
//   Kaldor, Varga's true shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kEntrance = 22, kDepths = 23, kDeepest = 24;
constexpr int kStep121 = 521;

// The story as --story STEP leaves it: the steps before STEP done, STEP under way.
void story_at(GameLib& gl, int step) {
  for (int q = 39; q < step; ++q) gl.scr_flg[static_cast<size_t>(400 + q)] = 2;
  gl.scr_flg[static_cast<size_t>(400 + step)] = 1;
}

struct Seen {
  offscreen::Shot shot;
  bool kept = false;
  int step121 = -1, cx = -1, cy = -1;
};

enum class Place { Landing, Corridor, Core };

Seen look(const std::string& lang, Place place) {
  Seen seen;
  offscreen::NewGame ng;
  int wait = 0;
  bool sent = false;
  const int step = place == Place::Landing ? 121 : place == Place::Corridor ? 124 : 125;
  const int map = place == Place::Landing ? kEntrance : place == Place::Corridor ? kDepths : kDeepest;
  offscreen::GameRun run;
  run.name = std::string(place == Place::Landing ? "umbra_landing_" : place == Place::Corridor ? "umbra_corridor_" : "umbra_core_") + lang;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart) story_at(gl, step);
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) {
      wait = 0;
      return false;
    }
    const int here = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {
      if (here != 2 || wait < 10) return false;
      if (place == Place::Landing) offscreen::request_warp(gl, kEntrance, 24, 52, 1);
      else if (place == Place::Corridor) offscreen::request_warp(gl, kDepths, 35, 19, 3);
      else offscreen::request_warp(gl, kDeepest, 29, 13, 1);
      sent = true;
      wait = 0;
      return false;
    }
    if (here != map) return wait > 1500;
    const bool open = offscreen::message_open(gl);
    const auto p = static_cast<size_t>(gl.fs().plyIdx);
    if (place == Place::Landing) {
      if (!open || wait < 60) return wait > 1500;  // the first page, once it has been up a while
    } else {
      if (open) {  // the deepest place's first words: read them out
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 1500;
      }
      if (wait < 90) return false;
    }
    seen.step121 = gl.scr_flg[kStep121];
    seen.cx = gl.fs().gchr_x[p] / 60, seen.cy = gl.fs().gchr_y[p] / 60;
    offscreen::draw_this_frame(gsys);
    seen.kept = true;
    return true;
  };
  seen.shot = offscreen::take(run);
  return seen;
}

class UmbraShot : public ::testing::TestWithParam<const char*> {};

TEST_P(UmbraShot, TheEntrancesLandingWithItsFirstWords) {
  const Seen s = look(GetParam(), Place::Landing);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.step121, 2) << "the landing ends \"The Domain's Entrance\"";
  EXPECT_EQ(s.cx, 24);
  EXPECT_EQ(s.cy, 52);
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);  // the message window over the lower screen
}

// The dusk of the domain: violet stones (more blue and red than green)
// round the party, the dark beyond them.
void expect_umbra_dusk(const offscreen::Shot& shot) {
  const offscreen::Px floor = shot.at(480 + 90, 320 + 30);
  EXPECT_GT(floor.b, floor.g) << floor.r << "," << floor.g << "," << floor.b;
  EXPECT_GT(floor.r, floor.g);
  EXPECT_LT(shot.darkest(0, 0, 960, 460), 60);
}

TEST_P(UmbraShot, TheCorridorsHeadWithItsPadsAndCrystals) {
  const Seen s = look(GetParam(), Place::Corridor);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 35);
  EXPECT_EQ(s.cy, 19);
  expect_umbra_dusk(s.shot);
}

TEST_P(UmbraShot, TheCoreWithVargaBeforeIt) {
  const Seen s = look(GetParam(), Place::Core);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 29);
  EXPECT_EQ(s.cy, 13);
  expect_umbra_dusk(s.shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, UmbraShot, ::testing::Values("en", "ja"));

// A guardian talked to with its step under way: the monsters of the battle
// it starts.
struct Guardian {
  int map, step, chr, first_monster;
};

std::array<int, 4> fight(const std::string& lang, const Guardian& g) {
  std::array<int, 4> enemies{-1, -1, -1, -1};
  offscreen::NewGame ng;
  int wait = 0;
  bool sent = false, placed = false;
  offscreen::GameRun run;
  run.name = "umbra_guardian_" + std::to_string(g.map) + "_" + lang;
  run.lang = lang;
  run.max_frames = 4000;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart) story_at(gl, g.step);
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kBattle) {
      for (size_t k = 0; k < 4; ++k) enemies[k] = gl.bs().btl_emy_no[k];
      return enemies[0] >= 0 || enemies[1] >= 0;
    }
    if (!ng.on_field(gl)) return false;
    ++wait;
    const int here = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {
      if (here != 2 || wait < 10) return false;
      if (g.map == kEntrance) offscreen::request_warp(gl, g.map, 24, 9, 1);
      if (g.map == kDepths) offscreen::request_warp(gl, g.map, 9, 8, 1);
      if (g.map == kDeepest) offscreen::request_warp(gl, g.map, 27, 13, 1);
      sent = true;
      wait = 0;
      return false;
    }
    if (here != g.map) return wait > 1500;
    if (!placed) {
      if (wait < 20 || offscreen::message_open(gl)) {
        if (offscreen::message_open(gl) && wait % 40 == 20) offscreen::press_key(gsys);  // the map's first words
        return wait > 1500;
      }
      offscreen::stand_below(gl, g.chr);
      placed = true;
      wait = 0;
      return false;
    }
    if (wait >= 30 && wait % 40 == 20) offscreen::press_key(gsys);
    return wait > 2500;
  };
  offscreen::take(run);
  return enemies;
}

class UmbraGuardians : public ::testing::TestWithParam<const char*> {};

TEST_P(UmbraGuardians, LysaTheGiantsAndVargaStartTheirBattles) {
  // Lysa is character 4 of the entrance's list, Lucia 2 of the depths', Varga 2 of the core's.
  for (const Guardian& g : {Guardian{kEntrance, 122, 4, 215}, Guardian{kDepths, 123, 2, 216}, Guardian{kDeepest, 125, 2, 225}}) {
    SCOPED_TRACE(g.map);
    const auto e = fight(GetParam(), g);
    EXPECT_NE(std::find(e.begin(), e.end(), g.first_monster), e.end()) << e[0] << "," << e[1] << "," << e[2] << "," << e[3];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, UmbraGuardians, ::testing::Values("en", "ja"));

}  // namespace
