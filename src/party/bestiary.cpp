// The bestiary's information levels: what the player has learnt of each
// monster (saved two to a variable), the "new" marks, and the notices that
// tell of an update.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/party.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Keeps a level for each monster, 0 for nothing, 1 for partial and 2 for complete, and tells the
// player when it rises. Levels sit two to a 16-bit script variable and are read and written
// through one getter and one setter. Partial updates are only counted, so that one notice can
// stand for several, while a completed entry gets a notice with its name. The battle queue is
// emptied by the last function, which passes completed entries to the setter and sums up the
// partial ones.
constexpr int kMonsterAlwaysComplete = 226;  // a stored 1 reads as complete
constexpr int kModeQuiet = 999;

}  // namespace

namespace {

// The notice of a completed entry is made in this line, its room made at
// start-up: the notice after a battle allocates nothing.
std::string notice_line = [] {
  std::string s;
  s.reserve(256);
  return s;
}();

void several_notice(Device& d, bool japan, bool several) {
  const char* const title = japan ? "図鑑情報更新" : "Catalog Data Updated";
  if (several)
    d.notify_req(title, japan ? "複数の図鑑にムロクの情報が一部追加されました。" : "New Murok data added to several Catalogs.");
  else
    d.notify_req(title, japan ? "図鑑にムロクの情報が一部追加されました。" : "New Murok data added to the Catalog.");
}

}  // namespace

void Party::monster_zukan_ctrl_init(GameLib& gl) {
  (void)gl;
  g.tables.monster_zukan_set_flg = 0;
}

void Party::monster_zukan_ctrl_all_init(GameLib& gl) {
  monster_zukan_ctrl_init(gl);
  g.tables.monster_info_req_work_cnt = 0;
  g.tables.monster_info_req_work.fill(0);
  g.tables.monster_info_req_dat.fill(0);
}

// Closes a span opened by monster_zukan_ctrl_init: the level 1 updates counted between the two
// calls give one notice, worded for one or for several. The count is then cleared, so a second
// call says nothing.
void Party::monster_zukan_ctrl(GameLib& gl) {
  (void)gl;
  auto& cnt = g.tables.monster_zukan_set_flg;
  if (cnt > 0) several_notice(g.device, g.japan, cnt > 1);
  cnt = 0;
}

void Party::mon_zukan_set(GameLib& gl, int mon, int flg) {
  (void)flg;
  if (!bestiary_monster(mon)) return;
  // Each monster has two neighbouring bits, 2 * mon set here and 2 * mon + 1 cleared when its
  // level changes. Monster 5 uses bits 10 and 11.
  g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon, 1);
}

int Party::monster_zukan_info(GameLib& gl, int mon) {
  if (!bestiary_monster(mon)) return 0;
  // The unsigned cast keeps a negative stored value from spreading its sign into the high byte's
  // level. With 0x0201 stored, the even monster reads 1 and the odd one 2.
  const auto w = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + mon / 2)]);
  const int level = mon % 2 == 0 ? (w & 0xFF) : (w >> 8);
  return mon == kMonsterAlwaysComplete && level == 1 ? 2 : level;
}

void Party::monster_zukan_info_set(GameLib& gl, int mon, int mode) {
  if (!bestiary_monster(mon)) {
    plat::log_once("bestiary-monster", "bestiary: monster " + std::to_string(mon) + " has no information byte");
    return;
  }
  // Levels only go up, and a repeated level ends here without a notice or a count. The quiet
  // mode's 999 is above what a byte can hold, so it passes and is stored as 2.
  if (monster_zukan_info(gl, mon) >= mode) return;
  int level = mode;
  if (mode == kModeQuiet) {
    g.device.Update_Counter(hensu::kStatBestiary, 1);
    level = 2;
  } else if (mode == 1) {
    ++g.tables.monster_zukan_set_flg;
  } else {
    // The name tables hold 402 entries; a number beyond them gets no notice.
    const bool named = mon < static_cast<int>(BattleDataTables::monster_name_tbl.size());
    if (named && BattleDataTables::mon_zukan_narabi_tbl_chk(mon, g.japan) != 0 && mon != kMonsterAlwaysComplete) {
      const std::string_view name = g.japan ? BattleDataTables::monster_name_tbl[static_cast<size_t>(mon)]
                                            : BattleDataTables::e_monster_name_tbl[static_cast<size_t>(mon)];
      std::string& text = notice_line;
      if (g.japan)
        text.assign("[ ").append(name).append(" ]の情報が埋まりました。");
      else
        text.assign(name).append(" data registered.");
      g.device.notify_req(g.japan ? "図鑑情報更新" : "Catalog Data Updated", text);
      g.device.Update_Counter(hensu::kStatBestiary, 1);
    }
  }
  auto& word = gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + mon / 2)];
  const auto w = static_cast<uint16_t>(word);
  const uint16_t b = static_cast<uint16_t>(level & 0xFF);
  // Only this monster's half changes and its neighbour's is kept: level 2 for monster 7 turns
  // 0x0101 into 0x0201.
  const uint16_t nw = mon % 2 == 0 ? static_cast<uint16_t>((w & 0xFF00) | b) : static_cast<uint16_t>((w & 0x00FF) | (b << 8));
  if (nw != w) {
    word = static_cast<int16_t>(nw);
    g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon + 1, 0);
  }
}

void Party::monster_zukan_info_set_ctrl(GameLib& gl) {
  auto& t = g.tables;
  // The clamp keeps a bad count from reading past the queue's arrays.
  const int n = std::clamp(t.monster_info_req_work_cnt, 0, ItemTables::MONSTER_INFO_REQ_MAX);
  int partial = 0;
  for (int i = 0; i < n; ++i) {
    t.monster_zukan_set_flg = 0;
    const int m = t.monster_info_req_work[static_cast<size_t>(i)];
    const int lv = t.monster_info_req_dat[static_cast<size_t>(i)];
    // Completed entries are announced one by one by the setter. Partial ones are tallied for a
    // single notice after the loop, so three of them show one message in the plural wording.
    if (lv == 2) monster_zukan_info_set(gl, m, 2);
    else if (lv == 1) ++partial;
  }
  if (partial >= 1) several_notice(g.device, g.japan, partial >= 2);
  t.monster_info_req_work_cnt = 0;
  t.monster_zukan_set_flg = 0;
}
