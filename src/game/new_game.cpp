// New-game set-up: the opening state of the saved flags and variables.
#include <array>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
// The variable bases of the nine equipment places (eight wide, one word per
// character).
constexpr std::array<int, 9> kEquipPlaceBase{hensu::kEquipPlace0, hensu::kEquipPlace1, hensu::kEquipPlace2,
                                              hensu::kEquipPlace3, hensu::kEquipPlace4, hensu::kEquipPlace5,
                                              hensu::kEquipPlace6, hensu::kEquipPlace7, hensu::kEquipPlace8};
// The initial equipment columns of a start record and the places they go to.
constexpr std::array<std::array<int, 2>, 4> kInitialEquip{{{4, 0}, {5, 1}, {6, 3}, {7, 4}}};
// Carried into a new game through the system record: see the kItemMark test at the end of
// game_data_init().
constexpr int kKeyItem = 537;
}  // namespace

// Clears the flags and variables, builds the eight characters from the start tables, then sets
// map, party, items and story values. The order counts: the clearing must come first, since
// everything after it writes into the same two arrays.
void Flow::game_data_init(GameLib& gl) {
  auto& v = gl.scr_hensu;
  auto& f = gl.scr_flg;
  const auto& tbl = g.tables;

  g.party.monster_zukan_ctrl_all_init(gl);
  g.core.exp_event_req_flg = 0;
  gl.fs().plyIdx = 0;

  // The last-save copies (mem_flg, mem_hensu) stay as they are.
  f.fill(0);
  v.fill(0);

  g.core.sint_set(gl, v, hensu::kEnergyPool, 300);
  g.party.wep_work_init(gl);

  for (int c = 0; c < 8; ++c) {
    // Columns of a start record: 0 is the level, 1 to 3 the element slots, 4 to 7 the equipment
    // and 8 to 16 the skills.
    const auto& row = tbl.ini_ply_data[static_cast<size_t>(c)];
    v[hensu::kLevel + c] = row[0];
    // All nine places are emptied with -1, because 0 is a valid item code. Only places 0, 1, 3 and
    // 4 can be filled from the start record below.
    for (int base : kEquipPlaceBase) v[base + c] = -1;
    // Four consecutive words belong to one character here, so character 2 has offsets 8 to 11; the
    // fourth slot starts empty. Most other words are laid out as base + character.
    v[hensu::kElementSlots + 4 * c] = row[1];
    v[hensu::kElementSlots + 4 * c + 1] = row[2];
    v[hensu::kElementSlots + 4 * c + 2] = row[3];
    v[hensu::kElementSlots + 4 * c + 3] = -1;
    v[hensu::kBattleRow + c] = 0;
    v[hensu::kSemiAutoAction + c] = 0;
    v[hensu::kSemiAutoData + c] = 0;

    g.party.lvup_dat_set(gl, c, 2);
    v[hensu::kSkillGaugeMax + c] = 100;
    v[hensu::kSkillGauge + c] = 100;

    for (const auto& [col, place] : kInitialEquip) {
      const int code = row[static_cast<size_t>(col)];
      if (code >= 0) g.party.item_soubi_sub(gl, place, -1, c, code, 0, 0, false);
    }
    for (int k = 8; k <= 16; ++k) {
      const int skill = row[static_cast<size_t>(k)];
      // Skill numbers start at 0 but are passed on as skill + 1, so skill 0 is marked as number 1.
      // A negative column means no skill.
      if (skill >= 0) g.core.sint_bit_set(gl, v, hensu::kSkillBits + 15 * c, 15, skill + 1, 1);
    }
    g.party.ace_skill_reset(gl, c);

    // Taken after the level data, equipment and skills are in place, so the starting HP is asked
    // for the finished character.
    g.core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, g.party.chr_para_get(gl, c, 8));
    // The current energy starts as the sum of its three parts, added as int and then narrowed to
    // the 16-bit word.
    v[hensu::kEnergy + c] = static_cast<int16_t>(v[hensu::kEnLevel + c] + v[hensu::kEnPerm + c] + v[hensu::kEnEquip + c]);

    for (int j = 0; j < 5; ++j) {
      // Here the index runs by element first: element 3 of character 2 is at offset 8 * 3 + 2 =
      // 26.
      v[hensu::kElementWords + 8 * j + c] = tbl.ini_zoku_data[static_cast<size_t>(c)][static_cast<size_t>(j)];
      v[hensu::kResist + 8 * j + c] = 0;
    }
    // Only characters 0 to 3 have an entry set in the name table.
    if (c <= 3) {
      gl.ply_name_tbl[static_cast<size_t>(c)] = tbl.chr_name(c, g.japan);
      g.menu.name_data_set(gl, gl.ply_name_tbl[static_cast<size_t>(c)], c);
    }
    v[hensu::kTactic + c] = 2;
    v[hensu::kCharWord776 + c] = 3;
    v[hensu::kMagicCursor + c] = 0;
    v[hensu::kSkillCursor + c] = 0;
  }

  v[hensu::kMapEvent] = 9999;
  v[hensu::kJumpLabel] = 9999;
  v[hensu::kFieldMap] = 2;

  f[flg::kDifficulty] = 0;  // difficulty: the caller stores the player's choice
  gl.sys_save[sys::kDifficultyCopy] = f[flg::kDifficulty];
  // sys_save is not cleared by a new game; just the difficulty copy changes, and the whole record
  // is written back.
  g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));

  v[hensu::kLogicalMap] = 2;
  v[hensu::kLogicalMapMark] = 2;
  v[hensu::kVisitedBits] = static_cast<int16_t>(v[hensu::kVisitedBits] | 1);
  g.field.map_new_set(gl, 1, 2);

  // -1 marks an empty party place; phase_battle_loading() tests for it when it picks how to read a
  // model.
  for (int i = 0; i < 6; ++i) v[hensu::kPartyOrder + i] = -1;
  v[hensu::kPartyOrder] = 0;  // party place 1: character 0

  gl.fs().encounter_init_flg = 1;
  v[hensu::kMusicRequest] = 0;
  v[hensu::kWorldDestination] = -1;
  v[hensu::kNewGameWord98] = -1;
  v[hensu::kChartCount] = 0;
  v[hensu::kChartGoal] = 111;
  v[hensu::kFormationWord] = 0;

  g.party.have_item_list_init(gl);
  g.render.efe_all_reset();

  f[flg::kNoOpeningEffect] = 1;
  f[flg::kLoadScreen] = 0;
  gl.fs().ship_chk_cancel = 0;
  gl.bs().keep_data_chk_start = 1;
  gl.fs().gchr_talk_id = -1;

  g.field.trap_data_init(gl);

  // Must follow have_item_list_init(), so that both the count and the added item refer to the new
  // list. The count test avoids giving a second one.
  if (gl.sys_save[sys::kItemMark] != 0 && g.party.get_have_item_num(gl, kKeyItem, 0, 0) == 0) {
    g.party.item_chk(gl, kKeyItem, 1);
  }

  v[hensu::kLoadCleared] = 0;
  f[flg::kNoSkip] = 1;
  f[flg::kHistoryFlag] = 1;
}
