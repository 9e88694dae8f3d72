// Selim Island's story, played on the real renderer (offscreen, Mesa's
// software renderer) from the states the voyage and each part leave:
// - the ship's landing at the village's pier ("To Selim Island" under way)
//   ends the voyage's step and begins "The Survey Team's Trail";
// - the researcher at the survey camp ends the trail and hands over the
//   notes ("The Gate of the Ruins" begins); walking into the gate before
//   they are read leads nowhere, with them the crest opens it and the gate
//   leads into the ruins, whose first steps begin "The Ancient Mechanism";
//   the east floor plate sleeps until the west one is down, the west one
//   alone leaves the stone door shut, and then the east one sinks it (the
//   mechanism's step ends, "The Guardian of the Ruins" begins);
// - the guardian in the hall beyond starts the battle of formation 256,
//   the Mirage that keeps the ruins;
// - after the victory the scout at the passage's end ends "The Underground
//   Passage" and begins "The Eastern Settlement", the stairs lead up into
//   the island's east, whose chief ends it and begins "Dolf's Favour";
//   Dolf ends it and begins "Parts for the Airship".
// Keeps selim_village_*.png (the landing's words), selim_ruins_*.png (the
// door's fall) and selim_east_*.png (Dolf's words) in the test's working
// folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "island_visit.h"
#include "script/script_state.h"

namespace {

constexpr int kSelim = 9, kRuins = 10;
constexpr int kResearcher = 7, kSlab = 8, kEastChief = 10, kDolf = 11;  // Selim Island's list
constexpr int kGuardian = 10, kScout = 12;                              // the ruins' list
constexpr int kGuardianMonster = 209;  // the ruins' guardian, the Mirage
constexpr int kWestPlate = 205, kEastPlate = 206;
constexpr int Q(int step) { return flg::kQuestState + step; }

using offscreen::cell_x;
using offscreen::cell_y;
using offscreen::event_over;
using offscreen::message_open;

// A run from a new game in the start town: `set` writes the story's state
// once the town is free, then `step` plays on, one field frame at a time,
// until it returns true (or the run gives up).
struct Play {
  std::string name, lang;
  std::function<void(GameLib&)> set;
  std::function<bool(GSYS&, GameLib&, int& stage, int& wait)> step;
  bool battle = false, guardian = false;
  int stage = 0;
  std::string note;  // where the run stood last, for a failure's message
  std::string trace, last;

  offscreen::Shot run(long frames = 6000) {
    offscreen::IslandVisit v;
    int town = 0;
    bool sent = false;
    offscreen::GameRun r;
    r.name = name;
    r.lang = lang;
    r.max_frames = frames;
    v.battle = [&](GameLib& gl) {
      battle = true;
      for (int k = 0; k < 4; ++k) guardian |= gl.bs().btl_emy_no[static_cast<size_t>(k)] == kGuardianMonster;
      return true;
    };
    v.attach(r, [&](GSYS& gsys, GameLib& gl) {
      int& wait = v.wait;
      if (!sent) {  // the story's state is written once the start town is free
        wait = 0;
        if (gl.scr_hensu[hensu::kFieldMap] != 2 || ++town < 10) return false;
        set(gl);
        sent = true;
        return false;
      }
      {
        const std::string now = std::to_string(gl.scr_flg[205]) + std::to_string(gl.scr_flg[206]) + "/" +
                                std::to_string(gl.scr_hensu[10]) + "/" + std::to_string(gl.scr_hensu[hensu::kEventKind]) +
                                "@" + std::to_string(cell_x(gl)) + "," + std::to_string(cell_y(gl));
        if (now != last) trace += now + " ", last = now;
      }
      note = "map " + std::to_string(gl.scr_hensu[hensu::kFieldMap]) + " cell " + std::to_string(cell_x(gl)) + "," +
             std::to_string(cell_y(gl)) + " stage " + std::to_string(stage) + " wait " + std::to_string(wait) +
             " plates " + std::to_string(gl.scr_flg[205]) + std::to_string(gl.scr_flg[206]) + " steps 70-76 " +
             std::to_string(gl.scr_flg[470]) + std::to_string(gl.scr_flg[471]) + std::to_string(gl.scr_flg[472]) +
             std::to_string(gl.scr_flg[473]) + std::to_string(gl.scr_flg[474]) + std::to_string(gl.scr_flg[475]) +
             std::to_string(gl.scr_flg[476]) + " ev " + std::to_string(gl.scr_hensu[hensu::kEventKind]) + " v100-102 " +
             std::to_string(gl.scr_hensu[100]) + std::to_string(gl.scr_hensu[101]) + std::to_string(gl.scr_hensu[102]);
      return step(gsys, gl, stage, wait);
    });
    return offscreen::take(r);
  }
};

// Reads a message out with the decide key; true once it is over.
bool read_out(GSYS& gsys, const GameLib& gl, int& wait) {
  if (wait < 20) return false;
  if (event_over(gl)) return true;
  if (wait % 30 == 0) offscreen::press_key(gsys);
  return false;
}

// Goes to (cx, cy) facing up, then walks up until something is said (a
// plate pressed on the way) or a while has passed; true once the key is let go.
bool walk_up_from(GSYS& gsys, GameLib& gl, int map, int cx, int cy, int& wait) {
  if (wait == 1) offscreen::request_warp(gl, map, cx, cy, 1);
  if (wait < 100) return false;
  if (wait == 100) offscreen::press_next(gsys, "key down up");
  if (!message_open(gl) && wait < 300) return false;
  offscreen::press_next(gsys, "key up up");
  return true;
}

class SelimStory : public ::testing::TestWithParam<const char*> {};

TEST_P(SelimStory, TheShipLandsAtTheVillageAndTheTrailBegins) {
  int voyage = -1, trail = -1;
  Play p;
  p.name = "selim_village_" + std::string(GetParam());
  p.lang = GetParam();
  p.set = [](GameLib& gl) {
    gl.scr_flg[static_cast<size_t>(Q(68))] = 1;
    offscreen::request_warp(gl, kSelim, 7, 58, 0);  // off the gangway at the pier
  };
  p.step = [&](GSYS& gsys, GameLib& gl, int& stage, int& wait) {
    if (gl.scr_hensu[hensu::kFieldMap] != kSelim) {
      wait = 0;
      return false;
    }
    if (stage == 0) {  // the landing's words: kept on screen with their last page
      if (gl.scr_flg[static_cast<size_t>(Q(69))] == 1 && gl.ss().scr_msg_wait == 0) {
        voyage = gl.scr_flg[static_cast<size_t>(Q(68))];
        trail = gl.scr_flg[static_cast<size_t>(Q(69))];
        stage = 1, wait = 0;
      } else if (wait % 40 == 20) {
        offscreen::press_key(gsys);
      }
      return wait > 1200;
    }
    return wait >= 30;
  };
  ASSERT_TRUE(p.run().img);
  EXPECT_EQ(voyage, 2) << "landing ends the voyage";
  EXPECT_EQ(trail, 1) << "and begins the survey team's trail";
}

TEST_P(SelimStory, TheNotesOpenTheGateAndBothPlatesSinkTheDoor) {
  struct {
    int trail = -1, gate_step = -1, gate_open = -1, mechanism = -1, one_plate_door = -1, guardian = -1;
    bool shut_gate_held = false, in_ruins = false, east_asleep = false;
  } s;
  bool walked = false;
  Play p;
  p.name = "selim_ruins_" + std::string(GetParam());
  p.lang = GetParam();
  p.set = [](GameLib& gl) {
    gl.scr_flg[static_cast<size_t>(Q(68))] = 2;
    gl.scr_flg[static_cast<size_t>(Q(69))] = 1;
    offscreen::request_warp(gl, kSelim, 28, 18, 1);  // on the road below the gate
  };
  p.step = [&](GSYS& gsys, GameLib& gl, int& stage, int& wait) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    switch (stage) {
      case 0:  // the gate is shut: walking up stays on the island
        if (map != kSelim) {
          wait = 0;
          return false;
        }
        if (wait == 90) offscreen::press_next(gsys, "key down up");
        if (wait == 150) {
          offscreen::press_next(gsys, "key up up");
          s.shut_gate_held = map == kSelim && cell_y(gl) == 17;
        }
        if (wait == 160) {
          offscreen::stand_below(gl, kResearcher);
          offscreen::press_key(gsys);
          stage = 1, wait = 0;
        }
        return false;
      case 1:  // the researcher's words
        if (!read_out(gsys, gl, wait)) return wait > 1500;
        s.trail = flag(Q(69));
        stage = 2, wait = 0;
        return false;
      case 2:  // the crest, by the notes
        if (wait == 1) offscreen::stand_below(gl, kSlab);
        if (wait == 20) offscreen::press_key(gsys);
        if (wait < 40 || !read_out(gsys, gl, wait)) return wait > 1500;
        s.gate_step = flag(Q(70));
        stage = 3, wait = 0;
        return false;
      case 3:  // up through the gate into the ruins
        if (map == kRuins) {
          offscreen::press_next(gsys, "key up up");
          s.in_ruins = true;
          stage = 4, wait = 0;
          return false;
        }
        if (wait == 10) offscreen::press_next(gsys, "key down up");
        return wait > 600;
      case 4:  // the ruins' first words
        if (map != kRuins || !read_out(gsys, gl, wait)) return wait > 1500;
        s.mechanism = flag(Q(71));
        stage = 8, wait = 0;
        return false;
      case 8:  // onto the east plate first: it sleeps
        if (!walk_up_from(gsys, gl, kRuins, 38, 23, wait)) return false;
        s.east_asleep = flag(kEastPlate) == 0 && event_over(gl) && cell_y(gl) <= 22;
        stage = 5, wait = 0;
        return false;
      case 5:  // onto the west plate
        if (!walked) {
          walked = walk_up_from(gsys, gl, kRuins, 6, 23, wait);
          if (walked) wait = 0;
          return false;
        }
        if (!read_out(gsys, gl, wait)) return wait > 1500;
        walked = false;
        s.one_plate_door = flag(kWestPlate) == 1 && flag(kEastPlate) == 0 ? flag(Q(71)) : -1;
        stage = 6, wait = 0;
        return false;
      case 6:  // onto the east plate: the door's fall, kept on screen
        if (!walked) {
          walked = walk_up_from(gsys, gl, kRuins, 38, 23, wait);
          if (walked) wait = 0;
          return false;
        }
        if (flag(Q(72)) == 1) {
          s.gate_open = flag(Q(70));
          s.guardian = flag(Q(72));
          s.mechanism = flag(Q(71));
          stage = 7, wait = 0;
        } else if (wait % 40 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      default:
        return wait >= 30;
    }
  };
  ASSERT_TRUE(p.run(8000).img);
  ASSERT_EQ(p.stage, 7) << "the door's fall was reached; " << p.note << "\n" << p.trace;
  EXPECT_TRUE(s.shut_gate_held) << "before the notes the gate leads nowhere";
  EXPECT_EQ(s.trail, 2) << "the researcher ends the trail";
  EXPECT_EQ(s.gate_step, 2) << "the crest opens the gate";
  EXPECT_TRUE(s.in_ruins) << "the open gate leads into the ruins";
  EXPECT_TRUE(s.east_asleep) << "the east plate sleeps before the west one is down";
  EXPECT_EQ(s.one_plate_door, 1) << "one plate alone leaves the mechanism unsolved";
  EXPECT_EQ(s.mechanism, 2) << "both plates sink the door";
  EXPECT_EQ(s.guardian, 1) << "and wake the guardian";
}

TEST_P(SelimStory, ThePassageLeadsEastWhereDolfAsksForParts) {
  struct {
    int passage = -1, settlement = -1, favour = -1, parts = -1;
    bool came_up_east = false;
  } s;
  Play p;
  p.name = "selim_east_" + std::string(GetParam());
  p.lang = GetParam();
  p.set = [](GameLib& gl) {
    for (int q = 68; q <= 72; ++q) gl.scr_flg[static_cast<size_t>(Q(q))] = 2;
    gl.scr_flg[static_cast<size_t>(Q(73))] = 1;
    offscreen::request_warp(gl, kRuins, 41, 5, 1);  // below the scout in the passage
  };
  p.step = [&](GSYS& gsys, GameLib& gl, int& stage, int& wait) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    switch (stage) {
      case 0:  // the scout's words
        if (map != kRuins) {
          wait = 0;
          return false;
        }
        if (wait == 90) offscreen::stand_below(gl, kScout);
        if (wait < 100) return false;
        if (flag(Q(73)) != 2 || !event_over(gl)) {
          if (wait % 40 == 20) offscreen::press_key(gsys);
          return wait > 1500;
        }
        s.passage = flag(Q(73));
        stage = 1, wait = 0;
        return false;
      case 1:  // up the stairs he kept
        if (map == kSelim) {
          offscreen::press_next(gsys, "key up up");
          s.came_up_east = cell_x(gl) == 72 && cell_y(gl) == 38;
          stage = 2, wait = 0;
          return false;
        }
        if (wait == 10) offscreen::request_warp(gl, kRuins, 41, 2, 1);
        if (wait == 110) offscreen::press_next(gsys, "key down up");
        return wait > 600;
      case 2:  // the east's chief
        if (wait == 90) offscreen::stand_below(gl, kEastChief);
        if (wait < 100) return false;
        if (flag(Q(74)) != 2 || !event_over(gl)) {
          if (wait % 40 == 20) offscreen::press_key(gsys);
          return wait > 1500;
        }
        s.settlement = flag(Q(74));
        stage = 3, wait = 0;
        return false;
      case 3:  // Dolf's words, kept on screen with their last page
        if (wait == 1) offscreen::stand_below(gl, kDolf);
        if (wait == 10) offscreen::press_key(gsys);
        if (wait < 30) return false;
        if (flag(Q(76)) == 1 && gl.ss().scr_msg_wait == 0) {
          s.favour = flag(Q(75));
          s.parts = flag(Q(76));
          stage = 4, wait = 0;
        } else if (wait % 40 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      default:
        return wait >= 30;
    }
  };
  ASSERT_TRUE(p.run(8000).img);
  ASSERT_EQ(p.stage, 4) << "Dolf's words were reached; " << p.note << "\n" << p.trace;
  EXPECT_EQ(s.passage, 2) << "the scout ends the passage";
  EXPECT_TRUE(s.came_up_east) << "the stairs come up through the eastern ridge's door";
  EXPECT_EQ(s.settlement, 2) << "the east's chief ends the settlement's step";
  EXPECT_EQ(s.favour, 2) << "Dolf is heard out";
  EXPECT_EQ(s.parts, 1) << "and asks for the airship's parts";
}

INSTANTIATE_TEST_SUITE_P(Languages, SelimStory, ::testing::Values("en", "ja"));

TEST(SelimStoryBoss, TheGuardianOfTheRuinsIsTheMirage) {
  Play p;
  p.name = "selim_guardian_en";
  p.lang = "en";
  p.set = [](GameLib& gl) {
    for (int q = 68; q <= 71; ++q) gl.scr_flg[static_cast<size_t>(Q(q))] = 2;
    gl.scr_flg[static_cast<size_t>(Q(72))] = 1;
    offscreen::request_warp(gl, kRuins, 21, 20, 1);  // in the guardian's hall
  };
  p.step = [](GSYS& gsys, GameLib& gl, int& stage, int& wait) {
    if (gl.scr_hensu[hensu::kFieldMap] != kRuins) {
      wait = 0;
      return false;
    }
    if (wait < 30) return false;
    if (stage == 0) {
      offscreen::stand_below(gl, kGuardian);
      stage = 1, wait = 0;
      return false;
    }
    if (wait == 20) offscreen::press_key(gsys);
    if (wait > 20 && wait % 30 == 0) offscreen::press_key(gsys);  // its words read on into the battle
    return wait > 1500;
  };
  ASSERT_TRUE(p.run().img);
  EXPECT_TRUE(p.battle) << "touching the guardian starts a battle";
  EXPECT_TRUE(p.guardian) << "against the Mirage";
}

}  // namespace
