// Notices: the banner ring, the story notices that flag writes queue, the
// bestiary information levels with their notices, and the system dialog.
#include <algorithm>

#include "core/game_system.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_vm.h"
#include "core/core.h"
#include "device/device.h"
#include "menu/menu.h"
#include "tables/tables.h"

namespace {

constexpr int kMonsterAlwaysComplete = 226;  // a stored 1 reads as complete
constexpr int kModeQuiet = 999;

}  // namespace

void Script::notify_req(const std::string& title, const std::string& msg) { g.device.notify_req(title, msg); }

void Script::story_notify_req(GameLib& gl, const std::string& title, const std::string& msg) {
  (void)gl;
  if (!g.tables.story_notify_req(title, msg))
    plat::log_once("story-notice-full", "story notices: five are waiting; \"" + title + "\" is dropped",
                   plat::LogLevel::Info);
}

void Script::story_notify_init(GameLib& gl) {
  (void)gl;
  auto& t = g.tables;
  t.story_notify_cnt = 0;
  for (auto& s : t.story_notify_titile) s.clear();
  for (auto& s : t.story_notify_msg) s.clear();
}

void Script::story_notify_ctrl(GameLib& gl) {
  (void)gl;
  auto& t = g.tables;
  const int n = std::clamp(t.story_notify_cnt, 0, ItemTables::STORY_NOTIFY_MAX);
  for (int i = 0; i < n; ++i)
    notify_req(t.story_notify_titile[static_cast<size_t>(i)], t.story_notify_msg[static_cast<size_t>(i)]);
  t.story_notify_cnt = 0;
}

// ---- bestiary ---------------------------------------------------------------------

namespace {

void several_notice(Script& s, bool japan, bool several) {
  const std::string title = japan ? "図鑑情報更新" : "Catalog Data Updated";
  if (several)
    s.notify_req(title, japan ? "複数の図鑑にムロクの情報が一部追加されました。" : "New Murok data added to several Catalogs.");
  else
    s.notify_req(title, japan ? "図鑑にムロクの情報が一部追加されました。" : "New Murok data added to the Catalog.");
}

}  // namespace

void Script::monster_zukan_ctrl_init(GameLib& gl) {
  (void)gl;
  g.tables.monster_zukan_set_flg = 0;
}

void Script::monster_zukan_ctrl_all_init(GameLib& gl) {
  monster_zukan_ctrl_init(gl);
  g.tables.monster_info_req_work_cnt = 0;
  g.tables.monster_info_req_work.fill(0);
  g.tables.monster_info_req_dat.fill(0);
}

void Script::monster_zukan_ctrl(GameLib& gl) {
  (void)gl;
  auto& cnt = g.tables.monster_zukan_set_flg;
  if (cnt > 0) several_notice(*this, g.japan, cnt > 1);
  cnt = 0;
}

void Script::mon_zukan_set(GameLib& gl, int mon, int flg) {
  (void)flg;
  if (mon < 0) return;
  g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon, 1);
}

int Script::monster_zukan_info(GameLib& gl, int mon) {
  if (mon < 0 || hensu::kMonsterInfo + mon / 2 >= hensu::kCount) return 0;
  const auto w = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + mon / 2)]);
  const int level = mon % 2 == 0 ? (w & 0xFF) : (w >> 8);
  return mon == kMonsterAlwaysComplete && level == 1 ? 2 : level;
}

void Script::monster_zukan_info_set(GameLib& gl, int mon, int mode) {
  if (mon < 0 || hensu::kMonsterInfo + mon / 2 >= hensu::kCount) {
    plat::log_once("bestiary-monster", "bestiary: monster " + std::to_string(mon) + " has no information byte");
    return;
  }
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
      const std::string name(g.japan ? BattleDataTables::monster_name_tbl[static_cast<size_t>(mon)]
                                     : BattleDataTables::e_monster_name_tbl[static_cast<size_t>(mon)]);
      notify_req(g.japan ? "図鑑情報更新" : "Catalog Data Updated",
                 g.japan ? "[ " + name + " ]の情報が埋まりました。" : name + " data registered.");
      g.device.Update_Counter(hensu::kStatBestiary, 1);
    }
  }
  auto& word = gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + mon / 2)];
  const auto w = static_cast<uint16_t>(word);
  const uint16_t b = static_cast<uint16_t>(level & 0xFF);
  const uint16_t nw = mon % 2 == 0 ? static_cast<uint16_t>((w & 0xFF00) | b) : static_cast<uint16_t>((w & 0x00FF) | (b << 8));
  if (nw != w) {
    word = static_cast<int16_t>(nw);
    g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * mon + 1, 0);
  }
}

void Script::monster_zukan_info_set_ctrl(GameLib& gl) {
  auto& t = g.tables;
  const int n = std::clamp(t.monster_info_req_work_cnt, 0, ItemTables::MONSTER_INFO_REQ_MAX);
  int partial = 0;
  for (int i = 0; i < n; ++i) {
    t.monster_zukan_set_flg = 0;
    const int m = t.monster_info_req_work[static_cast<size_t>(i)];
    const int lv = t.monster_info_req_dat[static_cast<size_t>(i)];
    if (lv == 2) monster_zukan_info_set(gl, m, 2);
    else if (lv == 1) ++partial;
  }
  if (partial >= 1) several_notice(*this, g.japan, partial >= 2);
  t.monster_info_req_work_cnt = 0;
  t.monster_zukan_set_flg = 0;
}

// ---- the system dialog -----------------------------------------------------------------

void Script::sys_dialog_ctrl_init(GameLib& gl) {
  (void)gl;
  sys_dialog_titile.clear();
  sys_dialog_msg.clear();
}

// Nothing in the game queues a system dialog; the request stores nothing.
void Script::sys_dialog_req(const std::string& title, const std::string& msg) {
  (void)title;
  (void)msg;
}

void Script::sys_dialog_ctrl(GameLib& gl) {
  if (sys_dialog_titile.empty()) return;
  gl.diaStr = sys_dialog_titile;
  gl.diaSubStr = sys_dialog_msg;
  g.menu.dialog(gl, sys_dialog_titile);
  gl.joy_mem = gl.joy = gl.joyTrg = gl.joyCnt = 0;
  gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = 0;
  gl.joy_wait = gl.joyOld = 0;
  g.device.sys_key_init(-1, -1);
  sys_dialog_titile.clear();
}
