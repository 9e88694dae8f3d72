#pragma once
// The monsters of a battle: the draw of the line-up, the monster work rows
// from the monster data file scaled by level, the level correction against
// a stronger party, names and skill lists, and the row of a summoned monster.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "battle/battle_part.h"

class BattleMonsters : public virtual BattlePart {
 public:
  explicit BattleMonsters(gameSystem& game) : BattlePart(game) { map_to_scr_init(); }

  // tbl_idx: a battle number (the four monsters of now_monster_group_tbl
  // into monster_dat_tbl), 0x8000 + a monster number (that monster, base
  // level, into zukan_monster_dat_tbl), -1 or -2 (zukan_monster_group_tbl[0]
  // with the level correction; -2 leaves btl_emy_lv alone). spc non-zero
  // only learns the element (column 13).
  void monster_set(GameLib& gl, int tbl_idx, int spc);
  // The mean of (stored level + 1) over the members of the six party places, 0 for none.
  int party_level_mean(const GameLib& gl) const;
  // The level lv raised by 0..4 in escapable battles (one random draw).
  int monster_lv_hosei(GameLib& gl, int lv);
  void now_monster_set(GameLib& gl, int btl_no);
  // The draw of a random group row (8 words) into now_monster_group_tbl;
  // single >= 0 draws that one species with the row's count instead.
  void now_monster_draw(GameLib& gl, std::span<const int16_t> row, int single);
  void btl_mon_name_get(GameLib& gl);
  void one_btl_mon_name_get(GameLib& gl, int mon_no, std::string& out);
  void monster_skill_tbl_set(GameLib& gl, int m, int tbl, int cnt);
  void shoukan_mon_set(GameLib& gl, int mon_no);
  void monster_data_copy(GameLib& gl, int m, int src, int mode);
  void map_to_scr_init();
  int map_to_scr(int map_no);

  // The data file's row of monster n at the current difficulty (n + 100 for
  // 200 and above on difficulty 2), or -1 when the loaded file holds no
  // whole row for it or the monster tables have no such row.
  int monster_file_row(const GameLib& gl, int mon_no) const;

  static constexpr int kDrawLimit = 201;  // draws before a line-up gives up
  static constexpr int kFallbackMonster = 30;

 private:
  std::array<int32_t, 100> cash_map_to_scr{};
  // Columns 0..4 and the level-scaled file columns of monster n (file row r)
  // into row; the level of each scaled column comes from level_of().
  template <class LevelOf>
  void monster_row_fill(GameLib& gl, int r, std::span<int32_t, 22> row, LevelOf level_of);
};
