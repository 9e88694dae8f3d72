#pragma once
// Fields of the shared game state owned by this subsystem. GameLib inherits
// every such group, so each field keeps its plain name (gl.scr_flg).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"
#include "party/craft_state.h"
#include "party/party_progress_state.h"

// Party, equipment, crafting, strengthening, quests and lottery.
struct PartyLib : CraftLib, PartyProgressLib {
  // Stock place + 1 of the last weapon an item add created (0 none).
  int16_t tbox_wep_idx = 0;
  // Item number of the last worn item whose effect matched an effect sum.
  int16_t kouka_hatudou_soubi = 0;
  // First shown entry of the item menu's list.
  int32_t itemIdxSta = 0;
  std::array<int16_t, 5> custom_idx_list{};
  std::array<int16_t, 5> bcombo_skl_keep_tbl{};
  std::array<int16_t, 4> slot_param_mode{};
  std::array<int16_t, 4> slot_param_lv{};
  std::array<int32_t, 150> custom_exp_list{};
  std::array<int16_t, 10> tbox_wep_param{};
  std::array<int16_t, 2> skill_gousei{};
  std::array<int16_t, 21> generate_data{};
  std::array<int16_t, 11> renzoku_wep_rare_save{};
  std::array<int32_t, 11> renzoku_wep_idx_save{};
  std::array<std::string, 6> bcombo_name_tbl{};
  std::array<int32_t, 9> bcombo_work_bk{};
  std::array<int16_t, 3> gousei_sozai{};
  std::array<int16_t, 30> gousei_atama_tbl{};
  std::array<std::array<int32_t, 2>, 6> eat_keep_data{};
  std::array<std::array<int16_t, 20>, 11> renzoku_item_no_save{};
  std::array<std::array<int16_t, 20>, 11> renzoku_item_num_save{};
  std::array<std::array<int16_t, 2>, 4> gousei_wep_op{};
  std::array<std::array<int16_t, 4>, 50> recipe_disp_data{};

  // ---- the lists the party's list makers fill (items, skills, shops,
  // recipes, the bestiary's groups) and the cursor words they set with them
  std::array<int16_t, 700> have_item_list{};
  int16_t have_item_list_max = 0;
  int32_t itemIdx = 0;
  std::array<std::string, 700> menu_one_page_data{};
  int32_t selGrp = 0;
  int32_t selLoopMode = 0;
  int32_t selMax = 0;
  int32_t selVec = 0;
  int32_t selXlen = 0;
  std::array<int16_t, 700> shop_buy_num_list{};
  std::array<int16_t, 700> shop_item_list{};
  std::array<int32_t, 700> shop_price_list{};
  std::array<int32_t, 22> zukan_monster_dat_tbl{};
  std::array<int16_t, 1> zukan_monster_group_tbl{};
  int32_t item_chk_cnt = 0;
  std::array<int16_t, 6> use_zoku_tbl{};
  std::array<std::string, 10> code_put_work_str{};  // the texts a message's codes put in
  // Set by every item add or remove (and the event opcodes): the map's
  // character list runs again.
  bool chrMakChk = false;
};
