// Notices: the banner ring, the story notices that flag writes queue, and
// the system dialog. The bestiary's information levels and their notices
// are the party's (party/bestiary.cpp).
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_vm.h"
#include "tables/tables.h"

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
