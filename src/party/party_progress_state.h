#pragma once
// Fields of the shared game state kept by the HP, skill-list, quest-board
// and lottery rules of the party.
#include <array>
#include <cstdint>

struct PartyProgressLib {
  // The shared energy pool shown for the party's combatants in battle.
  int32_t btl_energy_write = 0;
  // Element tabs offered above a skill list.
  int16_t use_zoku_max = 0;
  // Which list a battle menu shows: 2 magic, 3 battle skills.
  int32_t item_show_mode = 0;
  // Battle combo counter that skill list mode 15 resets.
  int32_t bcombo_save_max = 0;
  // Arena battles drawn so far in the current series.
  int32_t tougijyou_btl_cnt = 0;
  // Creation Pot selection and the last series.
  uint8_t kakin_gatya_mode = 0;
  int8_t gatya_renzoku_flg = 0;
  int8_t gatya_renzoku_idx = 0;
  uint8_t gatya_rare_cnt = 0;
};
