#pragma once
// The monster grid (nine areas 5..13 in three lines of three), the area
// queries, the recount after knock-outs, the target list of an action with
// the replacement of a target that cannot be hit, the capture gauge and the
// combatant counts, and the first target a command offers.
#include <utility>

#include "battle/battle_part.h"

class BattleTargets : public virtual BattlePart {
 public:
  explicit BattleTargets(gameSystem& game) : BattlePart(game) {}

  // ---- grid
  void area_emy_idx_set(GameLib& gl, int area, int idx, int size);
  int area_free_chk(GameLib& gl, int size, int cnt);
  int area_chr_chk(GameLib& gl, int area, int mode);
  void area_data_del(GameLib& gl, int idx);
  int area_emy_idx_get(GameLib& gl, int area);
  int area_chr_idx_get(GameLib& gl, int area);
  // ---- recount and tests
  int emy_zenmetu_chk(GameLib& gl);
  int btl_atk_chk(GameLib& gl, int tag);
  // ---- target list
  void btl_target_reset(GameLib& gl);
  int target_reset(GameLib& gl, int idx, int mode);
  int btl_target_set(GameLib& gl, int idx);
  // Appends idx (or, for a reflected spell, the actor) to the target list.
  int btl_target_set_sub(GameLib& gl, int idx, int mode);
  // The targets of the range code tag for the chosen combatant idx.
  // mode 0, 1 append (1 also shows a reflection); 2 and above write the
  // enemy's preview counts instead.
  void skl_target_set_sub(GameLib& gl, int idx, int tag, int mode);
  void skl_target_set(GameLib& gl, int idx, int tag);
  // 1 when combatant idx may be a target of the current action.
  int zen_tag_chk(GameLib& gl, int idx);
  // The target a confused actor idx really takes when it meant tag.
  int konran_skl_tag_chk(GameLib& gl, int idx, int tag, int skl_idx);
  // 1 when the current action may be turned to another target by confusion.
  int tag_emy_chr_chg_chk(GameLib& gl);
  // The hit stagger of the target list on tag's side, 6 frames per area.
  void tag_req_wait_set(GameLib& gl, int tag);
  int tag_sel_chk(GameLib& gl, int tag);
  int get_chk_think_target_cnt(GameLib& gl, int emy_idx, int ply_idx);
  int chr_grp_chk(GameLib& gl, int idx, int idx2);
  void btl_emy_pos_chg_chk(GameLib& gl);
  // A keyboard cursor step over the grid (mode 0 lanes, 1 ranks, else party ranks).
  int emy_pos_sel_get(GameLib& gl, int mode, int add);
  // The first monster in area order that fits, -1 for mode 0, btl_ply_max when none.
  int fast_area_tag_get(GameLib& gl, int mode, int hp_chk_mode, int forward_chk_flg);
  // 0 when party member idx's normal attack is not widened by equipment;
  // mode 0 tests effect 5 (1), 1 effect 4 (2), 2 effect 6 (3), -1 all three.
  int atk_hani_chg_soubi_chk(GameLib& gl, int idx, int mode);
  // ---- the first target of a command
  void fast_tag_set(GameLib& gl, int mode);
  void fast_tag_set_sub(GameLib& gl, int mode, int sel_mode, int target);
  // ---- capture gauge and counts
  int hokaku_emy_chk(GameLib& gl, int mon_idx);
  int get_hokaku_gage_num(GameLib& gl, int idx);
  int living_chr_get(GameLib& gl, int mode);
  // The slots of one side: [first, end).
  std::pair<int, int> side_slots(const GameLib& gl, bool monsters) const;
  int jyogai_chk(GameLib& gl, int mode);
  int target_set_chk(GameLib& gl, int idx);
  int exp_up_item_use_chk(GameLib& gl, int item);

  static constexpr int kFirstMonsterArea = 5;

  // The item in use (have_item_list[itemIdx]).
  int current_item_no(GameLib& gl) const;

  static constexpr int kGridCells = 9;
  static constexpr int kTargetList = 4000;
};
