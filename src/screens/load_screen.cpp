// The load screen: slot list, confirmation and the load, stacked or over
// the title.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/game_system.h"
#include "core/phases.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/save_load_screen.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kBack = 0x100, kSelect = 0x400;
constexpr int kSndDecide = 23;

std::string fill(std::string s, const std::string& n) {
  const size_t at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, n);
  return s;
}

}  // namespace

void LoadScreen::enter(GameLib& gl) {
  open_common(gl, pha::kLoad);
  gl.loadAsk = 0;
  open_list(gl, 1, kLoadList);
}

void LoadScreen::frame(GameLib& gl) {
  Device& d = g.device;
  if (gl.sys_menu_pha == kLoadList) {
    if (gl.title_menu_end_flg != 0) {
      if (gl.menu_act_time == 0) title_end(gl);
      return;
    }
    if (gl.menu_act_time != 0) return;
    const int s = list_step(gl);
    // An empty or unreadable slot cannot be loaded; the choosing key's sound has played.
    if (s >= 0 && slot_used(gl, s)) {
      ask_cursor(gl);
      gl.sftKeyChg2 = 0;
      gl.sys_menu_pha = kLoadAsk;
      return;
    }
    if (s < 0 && gl.title_jump != 0 && gl.genCnt == 0 && (gl.joyTrg & kBack) != 0 && gl.menu_pos_spd_x == 0) {
      d.snd_req_sub(kSndDecide, 1);
      gl.title_menu_end_flg = 1;
      gl.sftKeyChg = 0;
    }
    return;
  }
  if (gl.sys_menu_pha != kLoadAsk) return;
  const bool tapped = ask_step(gl, gl.selAsk, true);
  if (!tapped && (gl.joyTrg & kBack) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    gl.sys_menu_pha = kLoadList;
    gl.sftKeyChg2 = 0;
    return;
  }
  if (!tapped && (gl.joyTrg & kSelect) == 0) return;
  d.snd_req_sub(kSndDecide, 1);
  if (gl.selAsk == 1) {
    gl.sys_menu_pha = kLoadList;
    gl.sftKeyChg2 = 0;
    return;
  }
  load_now(gl);
}

void LoadScreen::load_now(GameLib& gl) {
  Device& d = g.device;
  gl.sync_time = 55;
  d.snd_stop(0);
  for (int slot : {1, 2, 9, 3, 10}) g.render.image_delete(gl, slot);
  const bool over_title = gl.title_jump != 0;
  if (d.game_load(gl, GameSave::save_no_of_slot(gl.menu_sel)) == 0) {
    // Refused (the load has said why): nothing of the game is lost. Over the
    // title its pictures are gone, so the title is set up again; in the game
    // the list comes back with the slot as the record now stands.
    if (over_title) {
      gl.title_jump = 0;
      gl.gamPha = pha::kTitleSetup;
    } else {
      gl.sys_menu_pha = kLoadList;
      d.save_item_make(gl);
    }
    return;
  }
  gl.not_flip_cnt = 1;
  if (!over_title) {
    Menu& m = g.menu;
    while (m.delegate_idx > 0) m.kill_menu();
  }
}

void LoadScreen::title_end(GameLib& gl) {
  restore_cursor(gl);
  gl.gamPha = gl.bk_gamPha;
  g.device.bgm_req(gl.bk_bgm);
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 7;
  gl.map_rewrite_flg = 1;
  system_menu_cursor(gl);
  gl.title_jump = 0;
  gl.title_menu_end_flg = 0;
}

void LoadScreen::leave(GameLib& gl) {
  if (gl.sys_menu_pha == kLoadAsk) {
    gl.sys_menu_pha = kLoadList;
    return;
  }
  if (gl.sys_menu_pha != kLoadList) return;
  system_menu_cursor(gl);
  gl.title_jump = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.selMnu = 8;
  gl.menu_title = g.japan ? "SYSTEM" : "System";
  g.menu.kill_menu();
}

void LoadScreen::draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  draw_common(gl);
  if (gl.sys_menu_pha != kLoadAsk) return;
  dim(gl);
  const std::string n = r.get_str_large_num(gl, gl.menu_sel + 1, 1);
  const std::string line = fill(ja ? "データ．{0}をロードしますか？" : "Load from data slot {0}?", n);
  // Over the title there is no game in play to lose.
  const std::string_view warn = gl.title_jump != 0 ? std::string_view{}
                                : ja ? std::string_view{"注意：現在のプレイ状況は失われます！"}
                                     : std::string_view{"Warning: the current state of play will be lost!"};
  const std::array<std::string_view, 2> lines{line, warn};
  const auto& ans = (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[7];
  const std::array<std::string_view, 2> buttons{ans[0], ans[1]};
  ask_window(gl, lines, buttons, 1 - gl.selAsk);
}
