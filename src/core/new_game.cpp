// New-game set-up: the opening state of the saved flags and variables.
#include <array>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
// The variable bases of the nine equipment places (eight wide, one word per
// character).
constexpr std::array<int, 9> kEquipPlaceBase{514, 522, 3192, 530, 466, 594, 1219, 1227, 1235};
// The initial equipment columns of a start record and the places they go to.
constexpr std::array<std::array<int, 2>, 4> kInitialEquip{{{4, 0}, {5, 1}, {6, 3}, {7, 4}}};
constexpr int kSysDifficultyByte = 25;
constexpr int kSysKeyItemByte = 147;  // the key item mark shared by every save slot
constexpr int kKeyItem = 537;
}  // namespace

void Core::game_data_init(GameLib& gl) {
  auto& v = gl.scr_hensu;
  auto& f = gl.scr_flg;
  const auto& tbl = g.tables;

  g.menu.monster_zukan_ctrl_all_init(gl);
  exp_event_req_flg = 0;
  gl.plyIdx = 0;

  // The last-save copies (mem_flg, mem_hensu) stay as they are.
  f.fill(0);
  v.fill(0);

  sint_set(gl, v, 308, 300);  // the energy pool
  g.party.wep_work_init(gl);

  for (int c = 0; c < 8; ++c) {
    const auto& row = tbl.ini_ply_data[static_cast<size_t>(c)];
    v[738 + c] = row[0];
    for (int base : kEquipPlaceBase) v[base + c] = -1;
    v[864 + 4 * c] = row[1];
    v[865 + 4 * c] = row[2];
    v[866 + 4 * c] = row[3];
    v[867 + 4 * c] = -1;
    v[538 + c] = 0;
    v[984 + c] = 0;
    v[992 + c] = 0;

    g.party.lvup_dat_set(gl, c, 2);
    v[792 + c] = 100;
    v[800 + c] = 100;

    for (const auto& [col, place] : kInitialEquip) {
      const int code = row[static_cast<size_t>(col)];
      if (code >= 0) g.party.item_soubi_sub(gl, place, -1, c, code, 0, 0, false);
    }
    for (int k = 8; k <= 16; ++k) {
      const int skill = row[static_cast<size_t>(k)];
      if (skill >= 0) sint_bit_set(gl, v, 602 + 15 * c, 15, skill + 1, 1);
    }
    g.party.ace_skill_reset(gl, c);

    sint_set2(gl, v, 394 + c, 1115 + c, g.party.chr_para_get(gl, c, 8));
    v[410 + c] = static_cast<int16_t>(v[418 + c] + v[554 + c] + v[730 + c]);

    for (int j = 0; j < 5; ++j) {
      v[896 + 8 * j + c] = tbl.ini_zoku_data[static_cast<size_t>(c)][static_cast<size_t>(j)];
      v[426 + 8 * j + c] = 0;
    }
    if (c <= 3) {
      gl.ply_name_tbl[static_cast<size_t>(c)] = tbl.chr_name(c, g.japan);
      g.menu.name_data_set(gl, gl.ply_name_tbl[static_cast<size_t>(c)], c);
    }
    v[1013 + c] = 2;
    v[776 + c] = 3;
    v[784 + c] = 0;
    v[768 + c] = 0;
  }

  v[275] = 9999;
  v[293] = 9999;
  v[299] = 2;

  f[140] = 0;  // difficulty: the caller stores the player's choice
  gl.sys_save[kSysDifficultyByte] = f[140];
  g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));

  v[260] = 2;  // the logical map to start on
  v[1114] = 2;
  v[312] = static_cast<int16_t>(v[312] | 1);
  g.field.map_new_set(gl, 1, 2);

  for (int i = 269; i <= 274; ++i) v[i] = -1;
  v[269] = 0;  // party place 1: character 0

  gl.encounter_init_flg = 1;
  v[88] = 0;
  v[258] = -1;
  v[98] = -1;
  v[393] = 0;
  v[762] = 111;
  v[1000] = 0;

  g.party.have_item_list_init(gl);
  g.render.efe_all_reset();

  f[60] = 1;
  f[101] = 0;
  gl.ship_chk_cancel = 0;
  gl.keep_data_chk_start = 1;
  gl.gchr_talk_id = -1;

  g.field.trap_data_init(gl);

  if (gl.sys_save[kSysKeyItemByte] != 0 && g.party.get_have_item_num(gl, kKeyItem, 0, 0) == 0) {
    g.party.item_chk(gl, kKeyItem, 1);
  }

  v[59] = 0;
  f[137] = 1;
  f[177] = 1;
}
