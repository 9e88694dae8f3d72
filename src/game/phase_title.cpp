// Splash, logo and title phases, and the new-game confirmation. The title
// screen itself (picture, buttons, cursor, routing) is menu/screens/title_screen.
#include <array>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kDecide = key_bit(10);
constexpr int64_t kCancel = key_bit(8);

// Black over the whole screen with alpha fade * 255 / 5.
void cover_black(Render& r, int fade) {
  const uint32_t a = static_cast<uint32_t>(fade * 255 / 5) & 0xFFu;
  r.fillRectRGB(0, 0, 960, 640, a << 24, 0, 0);
}

// With touch operation a key press on another entry selects it at once;
// keys only (touch_mode 0) would make the first press just move the cursor.
bool touch_mode(const gameSystem& g) { return g.device.touch_mode != 0; }

// The title cursor is remembered across screens in the shared _selNum.
void restore_cursor(gameSystem& g, GameLib& gl) {
  int32_t& shared = g.shared_data._selNum;
  if (shared == -1) shared = gl.selNum;
  gl.selNum = shared;
}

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
  if (gl.fade_cnt >= 1) cover_black(g.render, gl.fade_cnt);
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
  cover_black(r, gl.fade_cnt);

  if (gl.logo_cnt != 0) {
    if (gl.logo_cnt == t.logo_cnt_tim[li]) {
      gl.def_chr_obj_num = gl.sys_save[sys::kKeptPartyModels];
      for (int i = 0; i < gl.def_chr_obj_num; ++i) {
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
  Render& r = g.render;
  Device& d = g.device;
  const auto& t = g.tables;
  if (gl.map_op_del_flg) {
    // pending: the spent-points settlement of the battle code
    // (btl_shouhi_agp_num and record 6).
    r.image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, SheetStore::kNoPalette);
    r.image_ptn_set_name_png(gl, "set", 44, t.sys01_ptn, 358, 5, SheetStore::kNoPalette);
    r.menu_bup_img_reset(gl);
    for (int i = 0; i <= 13; ++i) r.image_set_tbl(i);
    gl.map_op_del_flg = 0;
  }

  gl.game_q_save_data = -1;
  // The point record is read back whole: its length is given in bytes.
  d.data_idx_load_short(gl.kakin_hensu, Device::kPointRecord, static_cast<int>(2 * gl.kakin_hensu.size()));
  g.shared_data.sys_window_flg = 4;
  gl.joy_wait = 6;
  gl.joyTrg = 0;
  gl.selOpt = 0;
  gl.selOptSta = 0;
  d.snd_stop(0);
  d.snd_stop(1);
  g.script.bup_init(gl);
  r.ctl_img_free(gl);
  r.map_chr_img_free(gl);
  g.render.game_btl_flg = false;
  gl.fldNum = gl.plaNum = -1;
  gl.cur_col = 0;
  gl.clr_save_flg = 0;
  gl.startGameTime = gl.suspendTime = 0;
  if (d.icade_btn_data_init_chk()) d.icade_btn_data_init();
  d.icade_joy_data_work_set();
  gl.keep_data_chk_start = 0;

  r.image_ptn_set_name_png(gl, "set", 1, t.title_new_ptn, 456, 0, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 2, {}, -1, 3, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 9, t.kumo03_ptn, 461, 7, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 3, {}, -1, 10, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 10, {}, -1, 8, SheetStore::kNoPalette);

  gl.title_bg_cnt = gl.title_bg_cnt2 = 0;
  gl.title_bg_add = 0x7FFF;
  gl.title_bg_add_hugo = 1;
  g.menu.title.draw_title_init(gl);
  gl.logo_cnt = 0;
  gl.fade_cnt = 5;
  for (int i = 1; i <= 7; ++i) r.layer_zoom[static_cast<size_t>(i)] = 1.0f;
  gl.bk_layer_zoom = 0;
  gl.game_load_flg = 0;
  gl.review_flg = 0;
  gl.kakin_shop_flg = 0;
  gl.kakin_jump_flg = 0;
  gl.menu_ret_cancel_flg = 0;
  r.chr_draw_scale_half_flg = 0;
  d.back_enable_flg = 1;
  g.menu.cock_half_wait_init(gl);
  gl.soft_key_ret_hide = 0;
  gl.zukan_jump_flg = 0;
  gl.kakin_gatya_flg = 0;
  gl.now_loading_type = 0;
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = 0;
  g.menu.menu_work_init(gl);
  gl.map_warp_fade_in_req = 0;
  gl.tougijyou_next_flg = 0;
  gl.zenmetu_bonus_item_cnt = 0;
  gl.auto_quest_eve_flg = 0;
  gl.auto_quest_lock_flg = 0;
  gl.trap_btl_set_flg = false;
  gl.mini_map_draw_wait = 0;
  gl.auto_eve_chk_set_flg = 0;
  gl.continue_pos_chk_flg = 0;
  d.CreateTarvoAds();
  gl.gamPha = pha::kTitleMenuSetup;  // on into the title menu set-up
}

// ---- phase 6: title menu set-up, then into the menu
void Flow::phase_title_menu_setup(GameLib& gl) {
  Device& d = g.device;
  d.game_q_save_flg = 1;
  gl.game_q_save_data = -1;
  gl.ttlDsp = 0;
  gl.worpWalk = 0;
  gl.mini_map_wait = 0;
  gl.mini_map_pos = 255;

  if (gl.sys_save[sys::kPadInUse] != 0) d.icade_btn_on_cnt = 99999;
  g.shared_data._selNum = -1;
  gl.efe_wait_worp_x = -1;
  gl.endFlg = 0;
  gl.genFlg = 0;
  gl.genCnt = 0;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
  gl.taiken_save_flg = 0;
  gl.efe_wait_pha = 0;
  gl.debComIdx = 0;
  gl.bk_gamPha = pha::kTitleMenuSetup;
  gl.bk_bgm = 0;  // the screens over the title come back to its music
  gl.gamPha = pha::kTitleMenu;
  gl.keep_data_chk_start = 0;
  g.shared_data.sys_window_flg = 0x10;
  g.shared_data.key_spr_not_draw = 1;
  gl.menu_act_time = 0;
  gctrl_game_init(gl);
  gl.review_flg = 0;
  g.core.movie_loop_cnt = static_cast<int32_t>(g.platform.realtime_since_startup());
  gl.mnuFlg = 0;
  gl.efe_end_next_pha = 0;
  // The menu's cursor and rows.
  g.menu.title.init(gl);
}

// ---- phase 7: the title menu
void Flow::phase_title_menu(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  if (gl.game_q_save_data == -1) gl.game_q_save_data = d.quick_save_chk() != 0 ? 1 : 0;
  d.snd_vol_chg();
  gl.ttl_btl_flg = 0;
  d.btl_jump = 0;
  gl.kakin_jump_flg = 0;
  d.bgm_req(0);
  restore_cursor(g, gl);
  TitleScreen& title = g.menu.title;
  title.draw(gl);
  title.ctrl(gl);
  if (gl.fade_cnt > 0) {
    cover_black(r, gl.fade_cnt);
    --gl.fade_cnt;
  }
  if (gl.menu_act_time != 0) title.title_menu_back(gl);
}

// ---- phase 57: new game with its difficulty choice
void Flow::phase_new_game(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  d.bgm_req(0);
  restore_cursor(g, gl);
  g.menu.title.draw_title(gl);

  const bool ja = g.japan;
  g.menu.draw_ptn_key_sub(gl, ja ? "さくさく" : "Easy", 142, 385, 202, 72, 14, 0, gl.selNum, 0);
  g.menu.draw_ptn_key_sub(gl, ja ? "じっくり" : "Tough", 592, 385, 202, 72, 16, 2, gl.selNum, 0);
  r.fillRectRGB(0, g.core.screen_ofy + 480, 960, 160, 0xCC000000u, 0, 0);
  r.setColor(255, 255, 160, 255);
  r.drawStringCenter(ja ? "ゲームモードを選択してください。" : "Please select the game mode.", 480, g.core.screen_ofy + 490);
  r.setColor(255, 255, 255, 255);
  r.drawStringCenter(ja ? "さくさく: 敵の難易度は低めなので、ＲＰＧ初心者におすすめ！"
                        : "Easy: enemies are fairly easy to defeat. Great for RPG beginners!",
                     480, g.core.screen_ofy + 535);
  r.setColor(255, 160, 160, 255);
  r.drawStringCenter(ja ? "じっくり: 敵は強くヒトクセ有り！　戦闘をジックリ、プレイ！"
                        : "Tough: enemies are strong and challenging! Plan battles carefully!",
                     480, g.core.screen_ofy + 580);

  const int64_t trg = gl.joyTrg;
  constexpr int64_t kChoiceKeys = key_bit(14) | key_bit(15) | key_bit(16) | key_bit(17);
  bool start = gl.genFlg != 0;
  if (!start) {
    if (!(trg & kChoiceKeys)) {
      if (trg & kCancel) {
        d.snd_req_sub(23, 1);
        gl.gamPha = pha::kTitleMenuSetup;
        gl.sftKeyChg = 0;
      }
    } else {
      int want = gl.selNum;
      if ((trg & key_bit(14)) && gl.selNum != 0)
        want = 0;
      else if ((trg & key_bit(16)) && gl.selNum != 2)
        want = 2;
      if (want != gl.selNum && !touch_mode(g)) {
        gl.selNum = g.shared_data._selNum = want;
        d.snd_req_sub(22, 1);
      } else {
        gl.selNum = g.shared_data._selNum = want;
        d.snd_req_sub(23, 1);
        gl.genFlg = 1;
        gl.sftKeyChg = 0;
      }
    }
  }
  g.menu.cock_waku_draw(gl, 0);
  if (!start) return;

  // Start the game.
  d.snd_stop(0);
  for (int s : {1, 2, 9, 3, 10}) r.image_delete(gl, s);
  r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
  game_data_init(gl);
  // Only Easy (0) and Tough (2) exist; any other cursor value counts as Easy.
  const int8_t diff = gl.selNum == 2 ? 2 : 0;
  gl.scr_flg[flg::kDifficulty] = diff;
  gl.sys_save[sys::kDifficultyCopy] = diff;
  d.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
  gl.map_name_idx = gl.scr_hensu[hensu::kLogicalMap];
  gl.map_name_cancel = 0;
  gl.battle_flg = 0;
  gl.sftKeyChg = 0;
  gl.gamPha = pha::kGameStart;
  gl.genCnt = gl.genFlg = 0;
  gl.image_ptn[1] = static_cast<int16_t>(gl.scr_hensu[hensu::kPartyOrder] + 49);
  gl.startGameTime = static_cast<int64_t>(g.platform.realtime_since_startup() * 1000.0f);
  gl.suspendTime = 0;
  g.script.msg_rireki_init(gl);
}
