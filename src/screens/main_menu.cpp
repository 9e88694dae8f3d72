// The field main menu: the twelve-icon grid that slides in and out, opens
// the chosen screen on the menu stack, hands the frame to the top screen and
// closes back to the field.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
constexpr int kDecideSe = 23;
constexpr int kEntries = 12;
constexpr int kGridOpen = mnuf::kMainMenu, kGridScreen = mnuf::kStackScreen, kItemUse = mnuf::kItemUse, kSkillUse = mnuf::kSkillUse,
              kWarpMap = mnuf::kTownList;
// Frames of head start per icon, row by row, while menu_act_time climbs from -10 to 0. An icon is
// in place once delay + time reaches 0, so a delay of 5 settles at -5 and a delay of 1 only at -1.
constexpr std::array<int32_t, 12> kOpenDelays{5, 3, 1, 1, 3, 5, 1, 3, 5, 5, 3, 1};
// For the closing slide, where the time falls from 10. An icon starts to move once delay - time +
// 5 is above 0: a delay of 7 is already moving at 10, a delay of 1 waits until 5.
constexpr std::array<int32_t, 12> kCloseDelays{1, 3, 5, 7, 5, 3, 5, 3, 1, 1, 3, 5};
// Entry locks: {variable, minimum}; -1 locks nothing.
constexpr std::array<std::array<int, 2>, 12> kEntryLocks{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                                                          {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
constexpr const char* kEntryNames[kEntries] = {"items",   "equipment", "status", "memo", "bestiary", "custom",
                                               "skill equipment", "strategy", "system", "help", "farm", "point shop"};

// Twelve entries at six to a row. menu_main_draw places the icons with e / 6 and e % 6, so the row
// length here must match it.
void grid_cursor(GameLib& gl, int sel) {
  gl.selVec = 2;
  gl.selMax = 12;
  gl.selXlen = 6;
  gl.selLoopMode = 1;
  gl.selNum = sel;
}

}  // namespace

// Starts the opening slide. The grid takes no input until menu_ctrl has counted menu_act_time from
// -10 up to 0.
void Menu::menu_open(GameLib& gl) {
  gl.mnuFlg = kGridOpen;
  gl.selMnu = 0;
  grid_cursor(gl, 0);
  gl.scr_hensu[hensu::kMessageStyle] = 1;
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  g.shared_data.key_spr_not_draw = 1;
  gl.menu_act_time = -10;
  std::copy(kOpenDelays.begin(), kOpenDelays.end(), gl.menu_move_time.begin());
  g.device.snd_req_sub(kDecideSe, 1);
}

// Returns 1 when the entry may be opened and 0 when it is locked or out of range. menu_ctrl uses
// it to refuse an entry and menu_main_draw to dim its icon, so both follow one rule. With every
// table row at -1, only entry 11 can be locked, by a nonzero kRetryState.
int Menu::main_menu_lock_chk(GameLib& gl, int menu_idx) {
  if (menu_idx < 0 || menu_idx >= kEntries) return 0;
  const auto& lk = kEntryLocks[static_cast<size_t>(menu_idx)];
  // The sign test comes first so that a -1 is never turned into an index.
  if (lk[0] >= 0 && gl.scr_hensu[static_cast<size_t>(lk[0])] < lk[1]) return 0;
  if (menu_idx == 11 && gl.scr_hensu[hensu::kRetryState] != 0) return 0;
  return 1;
}

void Menu::main_menu_cursor(GameLib& gl) { grid_cursor(gl, gl.selMnu < kEntries ? gl.selMnu : 0); }

// Drops image slot 4 at once and puts off the new load. The byte holds the member in its low four
// bits and a countdown of 10 in the high four, so member 2 gives 0xA2; menu_ctrl loads on its
// tenth call from then.
void Menu::menu_stat_img_set(GameLib& gl, int chr) {
  g.render.image_delete(gl, 4);
  menu_stat_img_set_flg = static_cast<int8_t>(chr | 0xa0);
}

// Opens the entry's screen and tells whether it worked. The init calls are not asked for a result:
// success is read from delegate_idx, which must have risen above its value before the call.
bool Menu::main_menu_entry_open(GameLib& gl, int e) {
  if (e < 0 || e >= kEntries) return false;
  const int depth = delegate_idx;
  switch (e) {
    case 0: menu_item_init(gl); break;
    case 1: menu_soubi_init(gl); break;
    case 2: menu_stat_init(gl); break;
    case 3: menu_memo_init(gl); break;
    case 4: menu_zukan_init(gl); break;
    case 5: menu_custom_init(gl); break;
    case 6: menu_skill_soubi_init(gl); break;
    case 7: menu_senryaku_init(gl); break;
    case 8: menu_sys_init(gl); break;
    case 9: menu_help_init(gl); break;
    case 10: menu_farm_init(gl); break;
    default: menu_kakin_init(gl); break;
  }
  if (delegate_idx > depth) return true;
  // A screen that could not open (its canvas not made, the stack full)
  // pushes nothing: the entry says so once and the grid stays.
  plat::log_once("main-menu-entry-" + std::to_string(e),
                 std::string("main menu: the ") + kEntryNames[e] + " screen did not open");
  return false;
}

// Runs once a frame. The soft keys and the delayed load come first, then exactly one branch: the
// slide, item use, skill use, the top screen or the grid. The slide is tested first, so no input
// reaches the others while it runs.
void Menu::menu_ctrl(GameLib& gl) {
  // 1. soft keys
  if ((gl.mnuFlg & kWarpMap) == 0 && (gl.kakin_shop_flg == 0 || gl.kakin_shop_flg == 2)) {
    gl.sftKeyChg = 3;
    if ((gl.selMnu == 8 && gl.efe_draw_flg != 0) || gl.menu_pos_spd_x != 0) gl.sftKeyChg = 0;
  }
  // 2. the delayed bust-up load
  if (menu_stat_img_set_flg != 0) {
    // The byte is signed and 0xA2 is negative in it, so it goes through uint8_t before the shift:
    // 162 gives countdown 10 and member 2.
    const int v = static_cast<uint8_t>(menu_stat_img_set_flg);
    const int h = v >> 4, c = v & 0xF;
    if (h != 1) {
      menu_stat_img_set_flg = static_cast<int8_t>((h - 1) * 16 + c);
    } else {
      if (c <= 4) menu_bup_load(gl, c);
      menu_stat_img_set_flg = 0;
    }
  }
  // 3. the slide
  if (gl.menu_act_time != 0) {
    gl.sftKeyChg = 0;
    if (gl.menu_act_time < 0) {
      // Negative time is the opening slide, and reaching 0 simply leaves the grid active. Positive
      // time is the closing slide, whose last step shuts the menu down.
      ++gl.menu_act_time;
    } else if (--gl.menu_act_time == 0) {
      gl.map_rewrite_flg = 1;
      gl.mnuFlg = 0;
      g.shared_data.key_spr_not_draw = 0;
      // mnuFlg has to be 0 as well, since the end of this function ORs it back into cptDrw.
      gl.cptDrw &= ~kGridOpen;
      gl.scr_hensu[hensu::kMessageStyle] = 0;
      // Clears the press that closed the menu, so code that reads joyTrg later in the frame does
      // not act on it again.
      gl.joyTrg &= ~K::_KEY_DIR_SOFT1;
      gl.sftKeyChg = 2;
      if (gl.gamPha == pha::kField) {
        kill_menu_ret_all(gl);
        // The right soft key reads "Map" on a field map (not the world map)
        // while the first world's ride flag is set.
        const int field = gl.scr_hensu[hensu::kFieldMap];
        const int world = WorldTables::world_of_field(field);
        gl.sftKeyChg2 = field >= 1 && WorldTables::world_flg_ride_map_get(0, world, gl.scr_flg) != 0 ? 5 : 0;
        gl.fs().ply_next_pos_wait = 5;
      }
    }
  } else if ((gl.mnuFlg & kItemUse) != 0) {
    item_use_ctrl(gl);
  } else if ((gl.mnuFlg & kSkillUse) != 0) {
    skill_use_ctrl(gl);
  } else if ((gl.mnuFlg & kGridScreen) != 0) {
    gl.cptDrw |= cpt::kBattlePanel;
    // Going back needs the soft key or a request flag, and waits while a page is sliding or the
    // screen vetoes it. A request that has to wait stays set and is honoured on a later frame.
    if (((gl.joyTrg & K::_KEY_DIR_SOFT1) != 0 || gl.menu_ret_req_flg != 0) && gl.menu_ret_cancel_flg == 0 &&
        gl.menu_pos_spd_x == 0) {
      gl.menu_ret_req_flg = 0;
      // This must run before the delegate_idx test: the return handler may take its screen off the
      // stack, and only a depth of 0 means that the grid is next.
      menu_exec(gl, kMenuRet);
      if (gl.menu_ret_snd_cancel_flg != 0)
        gl.menu_ret_snd_cancel_flg = 0;
      else
        g.device.snd_req_sub(kDecideSe, 1);
      if (delegate_idx == 0) {
        // These two flags close the whole menu at once, with no slide, and set up a two-entry,
        // one-column cursor from selEqu, selSubMnu and selUse.
        if (gl.kakin_jump_flg != 0 || gl.review_flg != 0) {
          gl.sftKeyChg2 = 0;
          gl.sftKeyChg = 3;
          gl.kakin_jump_flg = 0;
          gl.review_flg = 0;
          gl.map_rewrite_flg = 1;
          gl.mnuFlg = 0;
          gl.cptDrw &= ~kGridOpen;
          gl.scr_hensu[hensu::kMessageStyle] = 0;
          gl.selMax = 2;
          gl.selXlen = 1;
          gl.selSys = gl.selEqu;
          gl.selAsk = gl.selSubMnu;
          gl.selGrp = gl.selUse;
          gl.selNum = gl.selUse < 2 ? gl.selUse : 0;
          gl.selVec = 0;
          gl.selLoopMode = 0;
          gl.joyTrg &= ~K::_KEY_DIR_SOFT1;
        } else if (gl.scut_save_flg != 0 || gl.scut_kakin_flg != 0) {
          gl.scut_save_flg = gl.scut_kakin_flg = 0;
          // A time of 1 makes the next frame's countdown hit 0, which runs the normal closing step
          // without a visible slide.
          gl.menu_act_time = 1;
          gl.not_flip_cnt = 1;
        } else {
          gl.map_rewrite_flg = 1;
          gl.sftKeyChg2 = 0;
          gl.mnuFlg &= ~kGridScreen;
        }
      }
    } else {
      menu_exec(gl, kMenuCtrl);
    }
  } else {
    // 6. the grid
    const int64_t tap = gl.joyTrg & (g.tables.sc_key_tbl[0] * ((int64_t{1} << kEntries) - 1));
    if ((gl.joyTrg & K::_KEY_DIR_SOFT1) != 0) {
      g.device.snd_req_sub(kDecideSe, 1);
      gl.menu_act_time = 10;
      std::copy(kCloseDelays.begin(), kCloseDelays.end(), gl.menu_move_time.begin());
    } else if ((gl.joyTrg & K::_KEY_DIR_SELECT) != 0 || tap != 0) {
      // A tap first moves the cursor to the tapped icon, then falls into the same opening code as
      // the select key. A locked icon therefore takes the cursor but does not open.
      if (tap != 0) {
        const int e = g.device.get_sc_key_idx(tap);
        gl.selMnu = e;
        grid_cursor(gl, e);
        gl.top_change_menu_flg = 0;
      }
      const int e = gl.selMnu;
      if (gl.menu_act_time == 0 && e >= 0 && e < kEntries && main_menu_lock_chk(gl, e) != 0) {
        g.device.snd_req_sub(kDecideSe, 1);
        gl.mnuFlg |= kGridScreen;
        gl.cptDrw &= ~cpt::kMsgWindow;
        // The screens share these selection fields, so they are reset before the entry's init runs
        // and sets its own values.
        gl.itemIdx = gl.itemIdxSta = gl.selUse = gl.selSys = gl.selEqu = gl.selSubMnu = gl.selGrp = 0;
        gl.show_stat_sel = 0;
        gl.show_chr = 0;
        gl.selCurPos = -1;
        gl.selCurSubPos = -1;
        gl.use_item_num = gl.use_item_chr = -1;
        gl.item_use_mode = 0;
        gl.sftKeyChg2 = 0;
        if (!main_menu_entry_open(gl, e)) {
          // The failed init may have changed the cursor fields, so the grid's are set again along
          // with dropping the screen bit.
          gl.mnuFlg &= ~kGridScreen;
          grid_cursor(gl, e);
        }
      }
    } else {
      gl.selMnu = sel_ctrl(gl);
    }
  }
  // This only adds bits. Whoever clears a mnuFlg bit that must also vanish from cptDrw has to
  // clear it there too, as the closing paths do.
  gl.cptDrw |= gl.mnuFlg;
}

// Draws one icon and, if key_req is not 0, registers its touch area at the scaled pattern size,
// grown by ofw and ofh. A brightness of 101 or more becomes a full-brightness pass plus a second
// pass in mode 0x1000; its exact value then has no effect.
void Menu::draw_menu_icon_button(GameLib& gl, int ptn, int x, int y, int scale, int key_req, int alpha, int rgb_alpha,
                                 int ofx, int ofy, int ofw, int ofh) {
  Render& r = g.render;
  if (rgb_alpha >= 101) {
    r.draw_ptn_sub2(gl, ptn, x, y, scale, scale, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, ptn, x, y, scale, scale, 0x1000, 70, 70, 0, 0, 0, 0, 0, 0);
  } else {
    r.draw_ptn_sub2(gl, ptn, x, y, scale, scale, 0, alpha, rgb_alpha, 0, 0, 0, 0, 0, 0);
  }
  if (key_req != 0) {
    g.device.sys_key_req(key_req, x + ofx, y + ofy, ofw + scale * r.get_ptn_width(gl, ptn) / 100,
                         ofh + scale * r.get_ptn_height(gl, ptn) / 100, 1, 2);
  }
}

void Menu::menu_main_draw(GameLib& gl, int mode, int flg) {
  Render& r = g.render;
  const Core& c = g.core;
  draw_menu_back(gl);
  r.req_flush(1);
  r.g2d_req_init(1.0f);
  r.clip_enable_flg = false;

  const int t = gl.menu_act_time;
  int s = 0;
  if ((flg & (cpt::kStackTop | cpt::kSkillUse | cpt::kAskBox)) == 0) {
    // Distance from rest, squared into s for the panels below: 100 at time -10, 0 at rest, and 81
    // at time 1 on the way out.
    const int a = t < 1 ? t : (t <= 10 ? 10 - t : 0);
    s = a * a;
    static constexpr int kBob[8] = {0, -1, -2, -1, 0, 1, 2, 1};
    for (int e = 0; e < kEntries; ++e) {
      const int row = e / 6, col = e % 6;
      int x = 160 * col + 10 - c.screen_ofx;
      // Columns 1 and 4 sit 30 lower. Entry 7 is row 1, column 1, so it lands at 170, 299 before
      // the screen offset.
      int y = 176 * row + 93 - c.screen_ofy + (col == 1 || col == 4 ? 30 : 0);
      int alpha = 100, bright = 100;
      if (t != 0) {
        const int d = gl.menu_move_time[static_cast<size_t>(e)];
        // gm is 0 for an icon in place. Opening with delay 3 at time -5 gives -2 and a shift of
        // 16; closing with delay 3 at time 4 gives 4, a shift of 64 and alpha 30.
        const int gm = t < 0 ? std::min(d + t, 0) : std::max(d - t + 5, 0);
        const int shift = std::min(4 * gm * gm, 100);
        y += row == 0 ? -shift : shift;
        if (std::abs(gm) >= 3) alpha = std::max((5 - std::abs(gm)) * 30, 0);
      } else if (e == gl.selMnu && gl.sys_save[sys::kPadCursorShown] != 0) {
        bright = r.icade_col_par_get();
      }
      if (main_menu_lock_chk(gl, e) == 0) bright /= 2;
      // Touch keys 14 to 25 exist only at rest and with no dialog up, so a moving icon cannot be
      // tapped.
      const int key = gl.dialogFlg == 0 && t == 0 ? 14 + e : 0;
      draw_menu_icon_button(gl, g.tables.fld_menu_idx_tbl[static_cast<size_t>(e)], x, y, 100, key, alpha, bright, 0,
                            0, 0, 0);
      if (e == 10 && g.party.farm_syuukaku_chk(gl) != 0) {
        // Each step of the bob lasts 6 ticks of sysTim, so the whole cycle takes 48.
        const int b = kBob[(gl.sysTim / 6) % 8];
        r.draw_ptn_sub2(gl, 270, x + 71, y - 18 + b, 100, 100, 0, alpha, bright, 0, 0, 0, 0, 0, 0);
      }
    }
  }

  if (mode == 0 && gl.sub_cock_draw_cancel_flg == 0) {
    int m = -1, n = -1;
    if (gl.show_chr_sel != 0) {
      m = gl.show_chr;
      if (gl.selMnu == 6) {
        n = gl.show_chr;
        // On entry 6 the shown member is always passed as n, but as m only while selSys is 2 and
        // the pad cursor is visible.
        if (!(gl.selSys == 2 && gl.sys_save[sys::kPadCursorShown] != 0)) m = -1;
      }
    }
    // Entry 8 keeps the time and gold panel even under a stacked screen. At rest it sits at x 830,
    // and s of 51 or more parks it at 1112, beyond the 960-wide screen.
    if (((flg & cpt::kStackTop) == 0 && gl.show_chr_sel == 0) || gl.selMnu == 8)
      time_gold_draw(gl, (s < 51 ? 4 * s + 830 : 1112) - c.screen_ofx, 467 - c.screen_ofy, 1);
    if ((flg & cpt::kStackTop) == 0) {
      party_stat_draw(gl, m, n, 0, 0, s < 27 ? 4 * s : 106, 0);
    } else if ((gl.mnuFlg & (kItemUse | kSkillUse)) == 0) {
      party_stat_draw(gl, m, n, 0, gl.selMnu == 6 && gl.dialogFlg == 0 ? 2 : 0, 0, 0);
    }
  }
  r.req_flush(1);
  r.g2d_req_init(1.0f);
  r.clip_enable_flg = true;
  g.render.draw_2d_req_draw_sub(gl, 3);
}

// The member's bust-up sheet into image slot 4 with its pattern table.
void Menu::menu_bup_load(GameLib& gl, int chr) {
  static constexpr std::span<const int16_t> kTbl[5] = {SheetTables::bup00_ptn, SheetTables::bup01_ptn,
                                                       SheetTables::bup02_ptn, SheetTables::bup03_ptn,
                                                       SheetTables::bup04_ptn};
  // Both table lookups below use chr as an index and have five entries, so this check must stay
  // ahead of them.
  if (chr < 0 || chr > 4) return;
  g.render.image_ptn_set_name_png(gl, "set1", 4, kTbl[chr], SheetTables::bup_first_ptn[static_cast<size_t>(chr)], chr,
                                  SheetStore::kNoPalette);
}
