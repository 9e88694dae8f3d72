// The title screen: its picture, its buttons and cursor, the routing of a
// decided row, and the menu background of the screens over the title.
#include "screens/title_screen.h"

#include <algorithm>
#include <array>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int kLogoPtn = 456;
constexpr int kCloudPtn = 461;
constexpr int kBackSlot = 2;    // background picture
constexpr int kBottomSlot = 3;  // image at the foot of the screen
constexpr int kCloudSlots = 10;
constexpr int32_t kSub = 65535;  // cloud x and speed are in 1/65535 pixel
constexpr int kSliceW = 10;      // the logo is revealed in slices this wide
constexpr int kSocialSlot = 10;  // the social-page icon

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kDecide = key_bit(10);
constexpr int64_t kCancel = key_bit(8);

// The menu rows: 0 New Game, 1 Continue, 2 Load Game, 3 Options, 4 Help,
// 5 Review; 6 the contact button and 7 the social-page icon take the pad
// cursor too.
constexpr int kRowContact = 6, kRowSocial = 7;

bool any_slot_saved(const GameLib& gl) {
  for (const auto& head : gl.sav_tmp_dat)
    if (head[0] != 0) return true;
  return false;
}

}  // namespace

bool TitleScreen::continue_save_exists() const { return g.device.quick_save_chk() != 0; }

void TitleScreen::cover_black(Render& r, int fade) {
  const uint32_t a = static_cast<uint32_t>(fade * 255 / 5) & 0xFFu;
  r.fillRectRGB(0, 0, 960, 640, a << 24, 0, 0);
}

void TitleScreen::free_pictures(GameLib& gl) {
  for (int slot : {1, 2, 9, 3, 10}) g.render.image_delete(gl, slot);
}

void TitleScreen::restore_cursor(GameLib& gl) {
  int32_t& shared = g.shared_data._selNum;
  if (shared == -1) shared = gl.selNum;
  gl.selNum = shared;
}

void TitleScreen::menu_cursor_back(GameLib& gl) {
  gl.selVec = 1;
  gl.selMax = 5;
  gl.selXlen = 1;
  gl.selLoopMode = 1;
  gl.selNum = gl.selSys < 5 ? gl.selSys : 0;
}

void TitleScreen::setup(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const auto& t = g.tables;
  if (gl.fs().map_op_del_flg) {
    // The points spent in the battle left for the title are stored first.
    if (gl.btl_shouhi_agp_num != 0) {
      g.core.sint_add(gl, gl.kakin_hensu, 0, gl.btl_shouhi_agp_num);
      d.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
      gl.btl_shouhi_agp_num = 0;
    }
    r.image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, SheetStore::kNoPalette);
    r.image_ptn_set_name_png(gl, "set", 44, t.sys01_ptn, 358, 5, SheetStore::kNoPalette);
    r.menu_bup_img_reset(gl);
    for (int i = 0; i <= 13; ++i) r.image_set_tbl(i);
    gl.fs().map_op_del_flg = 0;
  }

  gl.game_q_save_data = -1;
  // The point record is read back whole: its length is given in bytes.
  d.data_idx_load_short(gl.kakin_hensu, Device::kPointRecord, static_cast<int>(2 * gl.kakin_hensu.size()));
  g.shared_data.sys_window_flg = winf::kTitleMenu;
  gl.joy_wait = 6;
  gl.joyTrg = 0;
  gl.selOpt = 0;
  gl.selOptSta = 0;
  d.snd_stop(0);
  d.snd_stop(1);
  r.ctl_img_free(gl);
  r.map_chr_img_free(gl);
  g.render.game_btl_flg = false;
  gl.fs().fldNum = gl.fs().plaNum = -1;
  gl.ss().cur_col = 0;
  gl.clr_save_flg = 0;
  gl.startGameTime = gl.suspendTime = 0;
  if (d.icade_btn_data_init_chk()) d.icade_btn_data_init();
  d.icade_joy_data_work_set();
  gl.bs().keep_data_chk_start = 0;

  r.image_ptn_set_name_png(gl, "set", 1, t.title_new_ptn, 456, 0, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 2, {}, -1, 3, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 9, t.kumo03_ptn, 461, 7, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 3, {}, -1, 10, SheetStore::kNoPalette);
  r.image_ptn_set_name_png(gl, "set", 10, {}, -1, 8, SheetStore::kNoPalette);

  gl.title_bg_cnt = gl.title_bg_cnt2 = 0;
  gl.title_bg_add = 0x7FFF;
  gl.title_bg_add_hugo = 1;
  draw_title_init(gl);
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
  gl.fs().map_warp_fade_in_req = 0;
  gl.bs().tougijyou_next_flg = 0;
  gl.fs().zenmetu_bonus_item_cnt = 0;
  gl.auto_quest_eve_flg = 0;
  gl.auto_quest_lock_flg = 0;
  gl.trap_btl_set_flg = false;
  gl.mini_map_draw_wait = 0;
  gl.fs().auto_eve_chk_set_flg = 0;
  gl.fs().continue_pos_chk_flg = 0;
  d.CreateTarvoAds();
  gl.gamPha = pha::kTitleMenuSetup;  // on into the title menu set-up
}

void TitleScreen::enter(GameLib& gl) {
  Device& d = g.device;
  d.game_q_save_flg = 1;
  gl.game_q_save_data = -1;
  gl.ttlDsp = 0;
  gl.fs().worpWalk = 0;
  gl.fs().mini_map_wait = 0;
  gl.fs().mini_map_pos = 255;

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
  gl.bs().keep_data_chk_start = 0;
  g.shared_data.sys_window_flg = winf::kFieldKeys;
  g.shared_data.key_spr_not_draw = 1;
  gl.menu_act_time = 0;
  gl.review_flg = 0;
  g.core.movie_loop_cnt = static_cast<int32_t>(g.platform.realtime_since_startup());
  gl.mnuFlg = 0;
  gl.efe_end_next_pha = 0;

  // The menu's cursor and rows.
  d.save_item_make(gl);
  int cursor = 0;
  if (any_slot_saved(gl)) {
    gl.ttlDsp = 1;
    cursor = 2;
  }
  const bool cont = continue_save_exists();
  if (cont) cursor = 1;
  gl.selNum = cursor;
  gl.selMax = 5;
  gl.selVec = 1;
  gl.selXlen = 1;
  gl.selLoopMode = 0;

  // The rows in the drum-roll list: Continue only with a continue save.
  int n = 0;
  for (int e = 0; e <= 5; ++e)
    if (cont || e != 1) gl.have_item_list[static_cast<size_t>(n++)] = static_cast<int16_t>(e);
  gl.have_item_list_max = static_cast<int16_t>(n);
  gl.itemIdx = 0;
  g.menu.dram_roll_init(gl, 0, 1, 300, 262, gl.have_item_list.data(), static_cast<int>(gl.have_item_list.size()), 300,
                       60, n, 5, gl.selNum, 2);
}

void TitleScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const Core& c = g.core;
  r.setColor(12, 0, 55, 255);
  draw_title(gl);
  r.setColor(255, 255, 0, 255);

  if (gl.logo_cnt != -1) {
    // Still revealing: the whole screen is one button.
    d.sys_key_req(10, 0, 0, 960, 640, 0, 0);
    return;
  }
  const bool cont = continue_save_exists();
  const bool saved = gl.ttlDsp != 0;
  struct Btn {
    int x, y, key, entry;
    bool grey;
  };
  const std::array<Btn, 6> btns{{{32, 395, 26, 1, !cont},
                                 {347, 395, 14, 0, false},
                                 {662, 395, 16, 2, !saved},
                                 {32, 514, 15, 4, false},
                                 {347, 514, 17, 3, false},
                                 {662, 514, 19, 5, false}}};
  const auto& labels = g.japan ? g.tables.title_str_tbl : g.tables.e_title_str_tbl;
  for (const Btn& b : btns)
    g.menu.draw_ptn_key_sub(gl, labels[static_cast<size_t>(b.entry)], b.x, b.y, 266, 78, b.key, b.entry, gl.selNum,
                       b.grey ? 1 : 0);
  // The contact button and the social-page icon are left out while the
  // title ignores input after the contact form.
  if (c.otoiawase_wait != 0) return;
  const bool pad_csr = gl.sys_save[sys::kPadCursorShown] != 0;
  r.window_draw(gl, c.screen_ofx + 721, 2 - c.screen_ofy, 220, 40, (gl.selNum == kRowContact && pad_csr) ? 0x4010 : 0x10,
                0, 100);
  r.setColor(255, 255, 255, 255);
  r.setFont(0, 18);
  r.drawStringCenter(g.japan ? "攻略／お問い合わせ" : "Contact us", c.screen_ofx + 831, 2 - c.screen_ofy + 11);
  d.sys_key_req_num_tag(kRowContact, 1);
  d.sys_key_req(24, c.screen_ofx + 721, 2 - c.screen_ofy, 220, 40, 0, 0);
  draw_social_icon(gl, gl.selNum == kRowSocial && pad_csr);
  d.sys_key_req_num_tag(kRowSocial, 1);
  d.sys_key_req(25, 19 - c.screen_ofx, 2 - c.screen_ofy, 150, 50, 0, 0);
}

// The icon picture at the top left; selected with the pad cursor shown it
// is yellow and pulses (its opacity runs 60..100 % and back every 16 frames).
void TitleScreen::draw_social_icon(GameLib& gl, bool selected) {
  Render& r = g.render;
  const Core& c = g.core;
  const int x = 19 - c.screen_ofx, y = 2 - c.screen_ofy;
  const int tex = r.slot_tex(kSocialSlot);
  if (tex < 0) return;
  if (!selected) {
    r.java__drawImageNum(kSocialSlot, x, y);
    return;
  }
  const int w = r.tex_getWidth(tex), h = r.tex_getHeight(tex);
  if (w <= 0 || h <= 0) return;
  const int k = static_cast<int>(static_cast<uint32_t>(gl.sysTim) % 16u);
  const int alpha = 60 + 5 * (k < 8 ? k : 16 - k);
  r.SprReqSubRGB(tex, x, y, 0, 0, w, h, 0, 0, 1.0f, 1.0f, 0, 0, 0, alpha, 0xFFFF00);
}

void TitleScreen::frame(GameLib& gl) {
  Device& d = g.device;
  Core& c = g.core;
  if (gl.logo_cnt == -1) {
    if (gl.fade_cnt == 0) d.news_window_ctrl();
    if (c.otoiawase_wait != 0) {
      --c.otoiawase_wait;
      gl.joyTrg = 0;
    }
  } else if (gl.joyTrg & kDecide) {
    gl.logo_cnt = -1;  // the first tap only reveals the buttons
  }

  const bool cont = continue_save_exists();
  const bool saved = gl.ttlDsp != 0;
  const int64_t trg = gl.joyTrg;
  constexpr int64_t kTitleKeys =
      key_bit(14) | key_bit(15) | key_bit(16) | key_bit(17) | key_bit(18) | key_bit(19) | key_bit(20) | key_bit(26);
  bool handled = false;
  if (gl.menu_act_time == 0 &&
      (gl.endFlg != 0 || ((trg & kTitleKeys) && gl.logo_cnt == -1 && gl.fade_cnt == 0))) {
    int want = gl.selNum;
    bool valid = true;
    if (gl.endFlg == 0) {
      if (trg & key_bit(14))
        want = 0;
      else if (trg & key_bit(15))
        want = 4;
      else if (trg & key_bit(16)) {
        want = 2;
        valid = saved;
      } else if (trg & key_bit(17))
        want = 3;
      else if (trg & key_bit(19))
        want = 5;
      else if (trg & key_bit(26)) {
        want = 1;
        valid = cont;
      }
    }
    if (valid && want >= 0 && want <= 5) {
      handled = true;
      // With touch operation a key on another row decides it at once; with
      // keys only the first press just moves the cursor there.
      if (want != gl.selNum && d.touch_mode == 0) {
        gl.selNum = g.shared_data._selNum = want;
        d.snd_req_sub(22, 1);
      } else {
        gl.selNum = g.shared_data._selNum = want;
        d.news_window_release();
        gl.sftKeyChg = gl.sftKeyChg2 = -1;
        gl.continue_flg = 0;
        gl.fs().worpFlg = 0;
        gl.joy_wait = 2;
        gl.efe_draw_flg = 0;
        d.snd_req_sub(23, 1);
        changeNextPhasePhaTit(gl, want, 0);
      }
    }
  }
  if (!handled && gl.fade_cnt == 0 && gl.gamPha == pha::kTitleMenu && gl.logo_cnt == -1) {
    if ((trg & key_bit(24)) || ((trg & kDecide) && gl.selNum == kRowContact)) {
      d.snd_req_sub(23, 1);
      gl.gamPha = pha::kContact;
    } else if ((trg & key_bit(25)) || ((trg & kDecide) && gl.selNum == kRowSocial)) {
      d.snd_req_sub(23, 1);
      gl.gamPha = pha::kSocialPage;
    }
  }
}

void TitleScreen::menu_pass(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  if (gl.game_q_save_data == -1) gl.game_q_save_data = d.quick_save_chk() != 0 ? 1 : 0;
  d.snd_vol_chg();
  gl.ttl_btl_flg = 0;
  d.btl_jump = 0;
  gl.kakin_jump_flg = 0;
  d.bgm_req(0);
  restore_cursor(gl);
  draw(gl);
  frame(gl);
  if (gl.fade_cnt > 0) {
    cover_black(r, gl.fade_cnt);
    --gl.fade_cnt;
  }
  if (gl.menu_act_time != 0) title_menu_back(gl);
}

bool TitleScreen::new_game_choice(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  d.bgm_req(0);
  restore_cursor(gl);
  draw_title(gl);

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
  const bool start = gl.genFlg != 0;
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
      // With touch operation a key press on another entry selects it at
      // once; keys only would make the first press just move the cursor.
      if (want != gl.selNum && d.touch_mode == 0) {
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
  return start;
}

void TitleScreen::draw_title_init(GameLib& gl) {
  Core& c = g.core;
  gl.title_bg_cnt2 = 0;
  gl.title_bg_use.fill(0);

  // The layout differs from start to start, but the game's own sequence of
  // random lane 0 is the same as if the title had drawn nothing.
  const int64_t sx = gl.srnd_x[0], sy = gl.srnd_y[0], sz = gl.srnd_z[0], sw = gl.srnd_w[0];
  const int skip = g.platform.local_time().millisecond % 100;
  for (int i = 0; i < skip; ++i) c.srnd(gl);
  static constexpr std::array<int32_t, 4> kBase{200, 400, 600, 800};
  const auto& ys = g.tables.title_bg_y_tbl;
  const auto& spds = g.tables.title_bg_spd_tbl;
  for (size_t i = 0; i < 3; ++i) {
    gl.title_bg_use[i] = 1;
    const int32_t base = kBase[static_cast<size_t>(c.srnd(gl) % 4)];
    gl.title_bg_x[i] = (30 * static_cast<int32_t>(i) + base) * kSub;
    gl.title_bg_y[i] = ys[static_cast<size_t>(c.srnd(gl) % 4)];
    gl.title_bg_spd[i] = spds[static_cast<size_t>(c.srnd(gl) % 3)];
  }
  gl.srnd_x[0] = sx;
  gl.srnd_y[0] = sy;
  gl.srnd_z[0] = sz;
  gl.srnd_w[0] = sw;
}

void TitleScreen::draw_title(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;

  // Background, stretched over the widest screen; a picture that is not
  // loaded has no size to scale by and is not drawn.
  r.clip_enable_flg = false;
  const int bg = r.slot_tex(kBackSlot);
  if (bg >= 0) {
    const int w = r.tex_getWidth(bg), h = r.tex_getHeight(bg);
    if (w > 0 && h > 0)
      r.SprReqSubF(bg, -88, -40, -1, 0, w, h, 0, 0, 1136.0f / static_cast<float>(w), 720.0f / static_cast<float>(h),
                   0, 0, 0, 100, 100);
  }
  r.clip_enable_flg = true;

  // A new cloud at the right edge every 1000 frames, while a slot is free.
  // These draws advance random lane 0.
  const auto& ys = g.tables.title_bg_y_tbl;
  const auto& spds = g.tables.title_bg_spd_tbl;
  if (gl.title_bg_cnt2 % 1000 == 0) {
    for (size_t i = 0; i < kCloudSlots; ++i) {
      if (gl.title_bg_use[i] != 0) continue;
      gl.title_bg_use[i] = 1;
      gl.title_bg_x[i] = c.screen_width * kSub;
      gl.title_bg_y[i] = ys[static_cast<size_t>(c.srnd(gl) % 4)];
      gl.title_bg_spd[i] = spds[static_cast<size_t>(c.srnd(gl) % 3)];
      break;
    }
  }
  if (++gl.title_bg_cnt2 >= 30000) gl.title_bg_cnt2 = 0;

  MenuDraw::PtnSource cloud;
  const bool cloud_ok = g.menu.ptn_source(kCloudPtn, cloud);
  for (size_t i = 0; i < kCloudSlots; ++i) {
    if (gl.title_bg_use[i] == 0) continue;
    if (cloud_ok)
      r.SprReqSubRGB(cloud.tex, gl.title_bg_x[i] / kSub, gl.title_bg_y[i], cloud.x, cloud.y, cloud.w, cloud.h, 0, 0,
                     1.0f, 1.0f, 0, 0, 0, 100, 0xFFFFFF);
    gl.title_bg_x[i] -= gl.title_bg_spd[i];
    // Freed once wholly left of the visible area.
    if (gl.title_bg_x[i] / kSub < -(c.screen_ofx + cloud.w)) gl.title_bg_use[i] = 0;
  }

  // The logo, revealed slice by slice from the left.
  MenuDraw::PtnSource logo;
  const int top = 10 - c.screen_ofy;
  if (gl.logo_cnt == -1) {
    r.draw_ptn_sub(gl, kLogoPtn, 480 - r.get_ptn_width(gl, kLogoPtn) / 2, top, 100, 100, 0);
  } else if (g.menu.ptn_source(kLogoPtn, logo)) {
    const int cnt = ++gl.logo_cnt;
    const int left = 480 - logo.w / 2;
    const int slices = (logo.w + kSliceW - 1) / kSliceW;
    int done = 0;
    for (int i = 0; i < slices && i < cnt; ++i) {
      const int a = (cnt - i) * 2;
      const int sx = kSliceW * i;
      if (a > 100) {
        done = i + 1;
        if (sx + kSliceW >= logo.w) gl.logo_cnt = -1;
        continue;
      }
      const int w = std::min(sx + kSliceW, logo.w) - sx;
      r.SprReqSub(logo.tex, left + sx, top, logo.x + sx, logo.y, w, logo.h, 0, 0, 100, 100, 0, 0, 0, a, 100);
    }
    if (done >= 1)
      r.SprReqSub(logo.tex, left, top, logo.x, logo.y, std::min(kSliceW * done, logo.w), logo.h, 0, 0, 100, 100, 0,
                  0, 0, 100, 100);
  } else {
    // No logo picture: the counter still runs (a tap shows the menu).
    ++gl.logo_cnt;
  }

  const int bottom = r.slot_tex(kBottomSlot);
  if (bottom >= 0) r.java__drawImageNum(kBottomSlot, 480 - r.tex_getWidth(bottom) / 2, c.screen_ofy + 610);
}

void TitleScreen::title_menu_back(GameLib& gl) {
  if (gl.menu_act_time != 0 || gl.title_menu_end_flg == 0) g.menu.draw_menu_back(gl);
}

void TitleScreen::changeNextPhasePhaTit(GameLib& gl, int entry, int mode) {
  (void)mode;
  Device& d = g.device;
  switch (entry) {
    case 1:  // continue
      d.bgm_stop();
      d.snd_stop(0);
      free_pictures(gl);
      // A continue save that cannot be loaded (logged by the load) leaves the
      // title set up again, its pictures back and Continue no longer offered.
      if (d.game_load(gl, 3) == 0) gl.gamPha = pha::kTitleSetup;
      gl.not_flip_cnt = 2;
      break;
    case 2:  // load
      gl.gamPha = pha::kLoadSetup;
      gl.selMnu = 8;
      gl.title_jump = 1;
      gl.selGrp = 1;
      gl.selSys = 1;
      break;
    case 3:  // options
      gl.sftKeyChg = 0;
      gl.selOpt = 0;
      gl.selOptSta = 0;
      gl.gamPha = pha::kOptionsSetup;
      gl.selMnu = 8;
      gl.title_jump = 1;
      gl.selGrp = 4;
      gl.selSys = 4;
      break;
    case 4:  // help
      gl.help_idx = 0;
      gl.help_sub_idx = 0;
      gl.help_idx_sta = 0;
      gl.sftKeyChg = 0;
      gl.selMnu = 8;
      gl.gamPha = pha::kHelpSetup;
      gl.title_jump = 1;
      gl.selGrp = 3;
      gl.selSys = 3;
      break;
    case 5:  // review
      gl.gamPha = pha::kPointShopStart;
      gl.title_jump = 1;
      break;
    default:  // new game, and any row outside the menu
      gl.gamPha = pha::kNewGame;
      gl.sftKeyChg = 3;
      g.shared_data._selNum = -1;
      gl.selVec = 1;
      gl.selNum = 1;
      gl.selMax = 2;
      gl.selXlen = 1;
      gl.selLoopMode = 0;
      gl.genFlg = 0;
      break;
  }
}
