// Monsters at sea: a new game is carried onto the world map (field 33) with
// the ship at the quay, boards it with the ride button and sails the open
// sea east of Base Island back and forth until the encounter countdown
// runs out; the battle that follows draws a group of the sea's area (the
// near sea until the voyages' progress passes 84, the far sea from then
// on) and is fought on the sea's battle ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/battle_data_tables.h"
#include "tables/world_tables.h"

namespace {

constexpr int kWorld = WorldTables::kWorldField;
constexpr int kSeaGround = 9;  // the battle ground of a battle at sea

struct Voyage {
  int aboard = -1;     // the ride kind once the ride button was pressed at the quay
  int group = -1;      // the battle number the encounter picked
  int ground = -1;     // the battle's ground
  int cells = 0;       // cells sailed before the encounter
  bool battle = false; // the battle phase was reached
};

// Sails until a battle starts; `progress` is the voyages' progress (variable 23).
Voyage sail(const std::string& name, int progress) {
  Voyage v;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = name;
  run.lang = "en";
  run.max_frames = 6000;
  int stage = 0, settle = 0, last_cx = -1;
  std::string dir;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int p = gl.fs().plyIdx;
    const int cx = gl.fs().gchr_x[p] / 60, cy = gl.fs().gchr_y[p] / 60;
    switch (stage) {
      case 0:  // onto the world map, two cells west of the ship at the quay's end
        if (fr.wait < 20) return false;
        gl.scr_flg[flg::kShipState] = 1;
        gl.scr_hensu[hensu::kSeaProgress] = static_cast<int16_t>(progress);
        offscreen::request_warp(gl, kWorld, 11, 14, 0);
        stage = 1;
        return false;
      case 1:
        if (gl.scr_hensu[hensu::kFieldMap] != kWorld || cx != 11 || cy != 14) return fr.wait > 900;
        if (++settle < 40) return false;
        offscreen::press_next(gsys, "key down right");
        stage = 2;
        return false;
      case 2:  // to the quay's end, facing the ship
        if (gl.fs().gchr_x[p] % 60 != 0 || cx != 13) return false;
        offscreen::press_next(gsys, "key up right");
        settle = 0;
        stage = 3;
        return false;
      case 3:  // the ride button; aboard: east and west along row 14 of the open sea
        if (++settle == 10) offscreen::press_key(gsys);
        if (settle < 30) return false;
        v.aboard = gl.scr_flg[flg::kVehicle];
        if (v.aboard != 1) return true;
        dir = "right";
        offscreen::press_next(gsys, "key down " + dir);
        stage = 4;
        return false;
      case 4:
        if (gl.fs().map_effect_mode == 1 || gl.gamPha != pha::kField) {
          offscreen::press_next(gsys, "key up " + dir);
          v.group = gl.scr_hensu[hensu::kBattleGroup];
          stage = 5;
          return false;
        }
        if (gl.fs().gchr_x[p] % 60 != 0) return false;
        if (cx != last_cx) ++v.cells;
        last_cx = cx;
        if ((dir == "right" && cx >= 40) || (dir == "left" && cx <= 16)) {
          offscreen::press_next(gsys, "key up " + dir);
          dir = dir == "right" ? "left" : "right";
          offscreen::press_next(gsys, "key down " + dir);
        }
        return v.cells > 400;
      case 5:  // on to the battle (below)
        return false;
    }
    return true;
  });
  // The field's steps stop while the field is held: the battle is looked at
  // from every update.
  auto field_steps = run.after_update;
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (stage == 5 && gl.gamPha == pha::kBattle) {
      v.battle = true;
      v.ground = gl.bs().keep_btl_field;  // the ground the battle's set-up chose
      return true;
    }
    return field_steps(gsys);
  };
  offscreen::take(run);
  return v;
}

bool in_area(int group, int area) {
  const std::span<const int16_t> list = BattleDataTables::map_monster_group_tbl[static_cast<size_t>(area)];
  return std::find(list.begin(), list.end(), group) != list.end();
}

TEST(SeaVoyage, TheShipMeetsTheSeasMonstersOnTheSeasGround) {
  struct Case {
    const char* name;
    int progress, area;
  } cases[] = {{"sea_voyage_near", 0, 44}, {"sea_voyage_far", 85, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Voyage v = sail(c.name, c.progress);
    ASSERT_EQ(v.aboard, 1) << "boarded at the quay";
    ASSERT_GE(v.group, 0) << "an encounter after " << v.cells << " cells";
    EXPECT_TRUE(in_area(v.group, c.area)) << "group " << v.group;
    // The countdown rolled on the way onto the map (on foot) fires within
    // 40 cells; one rolled at sea within 70.
    EXPECT_LE(v.cells, 72);
    ASSERT_TRUE(v.battle);
    EXPECT_EQ(v.ground, kSeaGround);
  }
}

}  // namespace
