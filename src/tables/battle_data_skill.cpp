// Skill records, groups, icons and the skill texts.
#include "tables/battle_data_tables.h"
#include "tables/content/skill_texts.h"

// Reads skill records and texts, and sorts skill ids into groups, icons and elements. The groups
// cut party skills 0 to 150 into nine adjoining ranges, and the element is derived from the group.
// Names cover all 259 skills, descriptions only the party's 151.
const std::array<std::string_view, 259> BattleDataTables::skill_name_tbl = skill_texts::skill_name_tbl;
const std::array<std::string_view, 259> BattleDataTables::e_skill_name_tbl = skill_texts::e_skill_name_tbl;
const std::array<std::string_view, 302> BattleDataTables::skill_setumei_tbl = skill_texts::skill_setumei_tbl;
const std::array<std::string_view, 302> BattleDataTables::e_skill_setumei_tbl = skill_texts::e_skill_setumei_tbl;

namespace {
constexpr std::array<int16_t, 259> make_motion_types() {
  std::array<int16_t, 259> t{};
  // The braces on t have already zeroed the array, so only the magic ids need a write.
  for (int i = 0; i < BattleDataTables::MAGIC_END; ++i) t[i] = 1;
  return t;
}
}  // namespace

const std::array<int16_t, 259> BattleDataTables::skl_hatudou_motion_type = make_motion_types();

const std::array<std::array<int16_t, 8>, 16> BattleDataTables::hokaku_skill_data_tbl{{
    {2, 2, 2, 2, 1, 0, -1, -1},
    {2, 2, 1, 1, 0, 0, -1, -1},
    {1, 1, 1, 1, 1, 0, -1, 0},
    {1, 1, 1, 1, 0, 0, -1, 0},
    {1, 2, 2, 1, 3, 0, -1, -1},
    {0, 2, 2, 0, 3, 0, -1, -1},
    {0, 2, 2, 0, 1, 0, -1, 1},
    {0, 1, 1, 0, 1, 0, -1, 0},
    {2, 1, 1, 2, 2, 0, -1, 1},
    {2, 0, 0, 2, 2, 0, -1, -1},
    {2, 0, 0, 2, 2, 0, -1, -1},
    {1, 0, 0, 1, 1, 0, -1, 0},
    {1, 1, 1, 1, 1, 0, -1, 1},
    {1, 1, 1, 1, 1, 0, -1, 1},
    {1, 1, 1, 1, 1, 0, -1, 1},
    {0, 0, 0, 0, 0, 0, -1, -1}
}};

int BattleDataTables::skill_data(int skill, int col, int fallback) {
  // A bad id and a bad column look the same to the caller, who can tell them from real data only
  // by passing a fallback that no record holds.
  if (skill < 0 || skill >= SKILL_MAX || col < 0 || col >= 14) return fallback;
  return skill_data_tbl[skill][col];
}

int32_t BattleDataTables::skill_icon(int skill) {
  // The end id is exclusive: skill 16 fails the first range and gets 70 from the second.
  for (const auto& r : skill_icon_idx_tbl)
    if (skill >= r[1] && skill < r[2]) return r[0];
  return -1;
}

int BattleDataTables::skill_group(int skill) {
  // Start plus length is the first id past the group: group 2 covers 32 to 51, so skill 52 falls
  // in group 3.
  for (int g = 0; g < 9; ++g)
    if (skill >= skl_start_tbl[g] && skill < skl_start_tbl[g] + skl_max_tbl[g]) return g;
  return -1;
}

int BattleDataTables::skill_zoku_get(int skill) {
  const int g = skill_group(skill);
  // Groups 5 to 8 and the -1 of an unknown id collapse to 0 along with group 0, so 0 does not
  // prove the id is valid.
  return g >= 1 && g <= 4 ? g : 0;
}

std::string_view BattleDataTables::skill_name(int skill, bool japan) {
  if (skill < 0 || skill >= SKILL_MAX) return {};
  return japan ? skill_name_tbl[skill] : e_skill_name_tbl[skill];
}

std::string_view BattleDataTables::skill_setumei(int skill, int line, bool japan) {
  if (skill < 0 || skill >= PARTY_SKILL_MAX || line < 0 || line > 1) return {};
  return japan ? skill_setumei_tbl[2 * skill + line] : e_skill_setumei_tbl[2 * skill + line];
}
