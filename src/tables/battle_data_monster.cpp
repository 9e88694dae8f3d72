// Monster names and the bestiary's ecology notes.
#include "tables/battle_data_tables.h"
#include "tables/content/monster_names.h"
#include "tables/content/monster_notes.h"
#include "tables/content/monster_file_rows.h"

// Gives monster names and the bestiary's two ecology texts in either language. get_mon_setume
// looks for the monster's own row through note_row, then falls back to shared rows with negative
// keys, chosen by the monster's flag word. It reads the content rows directly, not the MON_MSG
// tables built from them here.
const std::array<std::string_view, 402> BattleDataTables::monster_name_tbl = monster_texts::monster_name_tbl;
const std::array<std::string_view, 402> BattleDataTables::e_monster_name_tbl = monster_texts::e_monster_name_tbl;

namespace {
std::array<MON_MSG, 77> make_notes(const std::array<monster_texts::NoteRow, 77>& rows) {
  std::array<MON_MSG, 77> t;
  for (size_t i = 0; i < rows.size(); ++i)
    t[i] = MON_MSG(rows[i].mon_no, std::string(rows[i].like_msg), std::string(rows[i].place_msg));
  return t;
}

// The row index of key m, or -1.
int note_row(int m) {
  // Only the Japanese keys are searched, yet the index is also used on the English rows, so both
  // tables must keep the same keys in the same order.
  const auto& rows = monster_texts::mon_msg_rows;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].mon_no == m) return static_cast<int>(i);
  return -1;
}

constexpr int32_t kDragon = 0x400, kNature = 0x8000, kBeast = 0x10000, kBird = 0x20000;
}  // namespace

const std::array<MON_MSG, 77> BattleDataTables::mon_msg_tbl = make_notes(monster_texts::mon_msg_rows);
const std::array<MON_MSG, 77> BattleDataTables::e_mon_msg_tbl = make_notes(monster_texts::e_mon_msg_rows);

std::string_view BattleDataTables::monster_name(int id, bool japan) {
  if (id < 0 || id >= MONSTER_NAME_MAX) return {};
  return japan ? monster_name_tbl[id] : e_monster_name_tbl[id];
}

int BattleDataTables::get_mon_setume(int m, bool japan, const std::function<int32_t(int)>& flag_word, std::string& like,
                                     std::string& place) {
  const auto& rows = japan ? monster_texts::mon_msg_rows : monster_texts::e_mon_msg_rows;
  const int r = note_row(m);
  if (r >= 0) {
    like = std::string(rows[r].like_msg);
    place = std::string(rows[r].place_msg);
    return 1;
  }
  // Stops with like and place untouched. Going on would make m % 3 negative and break the key
  // arithmetic below.
  if (m < 0) return 0;
  const int32_t bits = flag_word ? flag_word(m) : 0;
  int a = 1;
  // The first matching bit wins, so a word with both kDragon and kBird gives 30. No class gives 1,
  // the same as kNature.
  if (bits & kDragon) a = 30;
  else if (bits & kNature) a = 1;
  else if (bits & kBeast) a = 20;
  else if (bits & kBird) a = 10;
  // Monster 100 with only kBird set has a = 10 and k = 1, so it takes rows -11 and -41.
  const int k = m % 3;
  const int r1 = note_row(-(a + k));
  const int r2 = note_row(-(40 + k));
  if (r1 < 0 || r2 < 0) {
    // Unlike the negative case above, this failure does overwrite both texts.
    like = place = japan ? "無し" : "Nothing";
    return 0;
  }
  like = std::string(rows[r1].like_msg);
  place = std::string(rows[r2].like_msg);
  return 1;
}

int32_t BattleDataTables::authored_flag_word(int m) {
  if (m < 0 || m >= static_cast<int>(monster_rows::monster_file_rows.size())) return 0;
  return monster_rows::monster_file_rows[m][15];
}
