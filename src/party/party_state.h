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
};
