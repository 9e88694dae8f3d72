// Splash, logo and title phases, and the new-game confirmation. The title
// screen itself (set-up, picture, buttons, cursor, routing, the difficulty
// choice) is screens/title_screen; its phases call it, with the game
// flow's own resets and the start of a new game.
#include <array>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "screens/screens.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kDecide = key_bit(10);


}  // namespace

// ---- phase 9: the start screen darkens over six passes
void Flow::phase_splash(GameLib& gl) {
  if (gl.fade_cnt == 0) {
    g.field.map_put_size_init(gl);
    g.render.char_font_set(gl, 0x80);
  }
  ++gl.fade_cnt;
  if (gl.fade_cnt >= 5) {
    gl.gamPha = pha::kVersion;
    return;
  }
  init_start_draw();
  if (gl.fade_cnt >= 1) TitleScreen::cover_black(g.render, gl.fade_cnt);
}

// ---- phase 2: version text, then into the logo load
void Flow::phase_version(GameLib& gl) {
  gl.game_q_save_data = -1;
  gl.sftKeyChg = -1;
  gl.logo_idx = 0;
  gl.fade_cnt = 0;
  g.device.ver_str = "Ver:" + g.device.binding.ver_str_get();
  init_start_end();
}

// ---- phase 3
void Flow::phase_logo_load(GameLib& gl) {
  g.render.image_ptn_set_name_png(gl, "set", 1, {}, -1, 1, SheetStore::kNoPalette);
  gl.fade_cnt = 5;
  gl.logo_cnt = g.tables.logo_cnt_tim[static_cast<size_t>(gl.logo_idx)];
  gl.gamPha = pha::kLogo;
}

// ---- phase 4: the logo fades in, holds and fades out
void Flow::phase_logo(GameLib& gl) {
  Render& r = g.render;
  const auto& t = g.tables;
  const size_t li = static_cast<size_t>(gl.logo_idx) < t.logo_cnt_tim.size() ? static_cast<size_t>(gl.logo_idx) : 0;
  r.fillRectRGB(0, 0, 960, 640, 0xFFFFFFFFu, 0, 0);
  const int w = r.tex_getWidth(1), h = r.tex_getHeight(1);
  if (w > 0 && h > 0) {
    const bool clip = r.clip_enable_flg;
    r.clip_enable_flg = false;
    r.SprReqSubF(1, -88, 0, -1, 0, w, h, 0, 0, 1136.0f / static_cast<float>(w), 640.0f / static_cast<float>(h), 0, 0, 0,
                 100, 100);
    r.clip_enable_flg = clip;
  }
  TitleScreen::cover_black(r, gl.fade_cnt);

  if (gl.logo_cnt != 0) {
    if (gl.logo_cnt == t.logo_cnt_tim[li]) {
      gl.bs().def_chr_obj_num = gl.sys_save[sys::kKeptPartyModels];
      for (int i = 0; i < gl.bs().def_chr_obj_num; ++i) {
        r.fbx_data_read(i, "cha/cha0" + std::to_string(i));
        if (!g.core.shadow_use_flg && r.cobj(i) != nullptr) {
          r.fbx_data_read(i + 52, "cha/S");
          r.obj_parent_set(i, i + 52, "shadow");
        }
      }
    }
    g.device.sys_key_req(14, 0, 0, 960, 640, 0, 0);
    if (gl.fade_cnt == 0 && (gl.joyTrg & (kDecide | key_bit(14)))) gl.logo_cnt = 5;
    const int old = gl.logo_cnt--;
    if (old >= 1 && old <= 5)
      ++gl.fade_cnt;
    else if (gl.fade_cnt != 0)
      --gl.fade_cnt;
  }
  if (gl.logo_cnt == 0) {
    gl.gamPha = t.logo_pha_chg[li];
    ++gl.logo_idx;
    if (gl.gamPha == pha::kTitleSetup) {
      r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
      gl.genCnt = 0;
    }
  }
}

// ---- phase 5: title set-up (also on every return to the title)
void Flow::phase_title_setup(GameLib& gl) {
  g.screens.title.setup(gl);
  g.script.bup_init(gl);
}

// ---- phase 6: title menu set-up, then into the menu
void Flow::phase_title_menu_setup(GameLib& gl) {
  gctrl_game_init(gl);
  g.screens.title.enter(gl);
}

// ---- phase 7: the title menu
void Flow::phase_title_menu(GameLib& gl) { g.screens.title.menu_pass(gl); }

// ---- phase 57: new game with its difficulty choice
void Flow::phase_new_game(GameLib& gl) {
  if (!g.screens.title.new_game_choice(gl)) return;
  Render& r = g.render;
  Device& d = g.device;

  // Start the game.
  d.snd_stop(0);
  g.screens.title.free_pictures(gl);
  r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
  game_data_init(gl);
  // Only Easy (0) and Tough (2) exist; any other cursor value counts as Easy.
  const int8_t diff = gl.selNum == 2 ? 2 : 0;
  gl.scr_flg[flg::kDifficulty] = diff;
  gl.sys_save[sys::kDifficultyCopy] = diff;
  d.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
  gl.fs().map_name_idx = gl.scr_hensu[hensu::kLogicalMap];
  gl.fs().map_name_cancel = 0;
  gl.bs().battle_flg = 0;
  gl.sftKeyChg = 0;
  gl.gamPha = pha::kGameStart;
  gl.genCnt = gl.genFlg = 0;
  gl.image_ptn[1] = static_cast<int16_t>(gl.scr_hensu[hensu::kPartyOrder] + 49);
  gl.startGameTime = static_cast<int64_t>(g.platform.realtime_since_startup() * 1000.0f);
  gl.suspendTime = 0;
  g.script.msg_rireki_init(gl);
}
