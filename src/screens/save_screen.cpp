// The save screen: slot list, confirmation, the save itself and its result
// message, the callers that save for a purpose of their own (the point shop,
// the Creation Pot, the save after the ending) and the return to them.
#include <array>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "screens/save_load_screen.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Runs saving as phases held in gl.sys_menu_pha: the slot list, the question about the chosen
// slot, and the result page. frame moves between them, save_now does the writing, and close_result
// goes back to the list or, for the point shop, review and Creation Pot callers, on through leave
// to close the screen. genCnt marks a second question, about returning to the title, which lies
// over the list and takes its input. draw picks its windows from the same fields.
constexpr int64_t kBack = 0x100, kSelect = 0x400, kLeftRight = 0xC0, kDirDecide = 0x4C9;
constexpr int64_t kResultKeys = 0x4500;  // back, decide and the full-screen key 14
constexpr int64_t kAskKeys = (int64_t{1} << 18) | (int64_t{1} << 19);
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kShopBelow = 0x4000000;  // the point shop stays drawn beneath
constexpr int kGridOpen = mnuf::kMainMenu, kGridScreen = mnuf::kStackScreen;
constexpr int kClearMonster = 226;
constexpr int kCellPixels = 60;

// Only the first {0} is replaced, and a text without it comes back unchanged: "Saved to data slot
// {0}." with n = "3" gives "Saved to data slot 3."
std::string fill(std::string s, const std::string& n) {
  const size_t at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, n);
  return s;
}

}  // namespace

bool SaveScreen::shop_asked(const GameLib& gl) { return gl.kakin_jump_flg != 0 || gl.review_flg != 0; }

void SaveScreen::enter(GameLib& gl) {
  open_common(gl, pha::kSave);
  // With clr_save_flg set the list runs with sftKeyChg at 9. Opening a question lowers it to 3, so
  // the ways back to the list set 9 again.
  if (gl.clr_save_flg != 0) {
    gl.sftKeyChg = 9;
    gl.sftKeyChg2 = 0;
  }
  // A nonzero value left here would make frame answer the title question instead of stepping the
  // list.
  gl.genCnt = 0;
  open_list(gl, 0, kSaveList);
}

void SaveScreen::frame(GameLib& gl) {
  Device& d = g.device;
  switch (gl.sys_menu_pha) {
    case kSaveList: {
      if (gl.menu_act_time != 0 || gl.title_menu_end_flg != 0) return;
      if (gl.genCnt != 0) {
        title_question(gl);
        return;
      }
      // A negative result means no slot was chosen in this frame. The slot itself is read later
      // from gl.menu_sel.
      const int s = list_step(gl);
      if (s >= 0) {
        ask_cursor(gl);
        gl.sftKeyChg2 = 0;
        gl.sys_menu_pha = kSaveAsk;
        gl.sftKeyChg = 3;
        gl.joy_wait = 3;
        return;
      }
      if (gl.title_jump != 0 && (gl.joyTrg & kBack) != 0 && gl.menu_pos_spd_x == 0) title_back(gl);
      return;
    }
    case kSaveAsk: {
      // A tap outranks the keys: when ask_step reports one, back is not looked at and the answer
      // in selAsk is carried out at once.
      const bool tapped = ask_step(gl, gl.selAsk, true);
      if (!tapped && (gl.joyTrg & kBack) != 0) {
        d.snd_req_sub(kSndDecide, 1);
        gl.sys_menu_pha = kSaveList;
        gl.sftKeyChg2 = 0;
        if (gl.clr_save_flg != 0) gl.sftKeyChg = 9;
        return;
      }
      if (!tapped && (gl.joyTrg & kSelect) == 0) return;
      d.snd_req_sub(kSndDecide, 1);
      if (gl.selAsk == 1) {
        gl.sys_menu_pha = kSaveList;
        gl.joy_wait = 3;
        if (gl.clr_save_flg != 0) gl.sftKeyChg = 9;
        return;
      }
      save_now(gl);
      return;
    }
    case kSaved:
    case kSaveFailed:
      // These keys are the only way off the result page, because leave returns early in both
      // phases without closing the menu.
      if ((gl.joyTrg & kResultKeys) != 0) close_result(gl);
      return;
    default:
      return;
  }
}

// Writes the chosen slot and then the continue copy, using one play time read beforehand so that
// both get the same value. Only the slot's return code picks the result page; 0 and negative codes
// mean failure.
void SaveScreen::save_now(GameLib& gl) {
  Device& d = g.device;
  const int64_t play = g.core.now_get_game_time(gl);
  const bool asked = shop_asked(gl);
  // The message fields hold 1, 0, 0 during the writes and are refilled from keep_msg_game
  // afterwards. Refilling them between the two game_save calls would run the second with other
  // values than the first.
  if (asked && gl.kakin_shop_flg == 0) {
    gl.scr_hensu[hensu::kMessageStyle] = 1;
    gl.scr_hensu[hensu::kMessageGameState] = 0;
    gl.scr_hensu[hensu::kMessageGameKind] = 0;
  }
  const int rc = d.game_save(gl, play, GameSave::save_no_of_slot(gl.menu_sel));
  // The continue copy is written whatever became of the slot.
  d.game_save(gl, play, GameSave::kContinueSave);
  d.save_item_make(gl);
  if (rc < 1) {
    gl.sys_menu_pha = kSaveFailed;
  } else {
    gl.sys_menu_pha = kSaved;
    if (gl.kakin_shop_flg == 0 && d.SaveRequestShowTarvoAds() != 0) d.setRecord(0, gl.sys_save, 256);
  }
  gl.menu_ret_cancel_flg = 1;
  if (asked) {
    // 3 marks that save_now has run, whatever its result. close_result turns it into 2 after a
    // failure and into 1 after a success. Being nonzero, it also skips the restore below.
    if (gl.kakin_shop_flg != 0) gl.kakin_shop_flg = 3;
    if (gl.kakin_shop_flg == 0) {
      gl.scr_hensu[hensu::kMessageGameState] = gl.ss().keep_msg_game[0];
      gl.scr_hensu[hensu::kMessageGameKind] = gl.ss().keep_msg_game[1];
      gl.scr_hensu[hensu::kMessageStyle] = gl.ss().keep_msg_game[2];
    }
  }
}

// After a failure the list stays open so another slot can be tried. After a success the screen
// closes if the shop, the review or the pot asked for the save; a plain save stays on the list.
void SaveScreen::close_result(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.genCnt = 0;
  gl.sftKeyChg2 = 0;
  // Read before the phase is reset, since the result is lost afterwards. The reset in turn must
  // precede leave, which closes the menu only from kSaveList.
  const bool failed = gl.sys_menu_pha == kSaveFailed;
  gl.sys_menu_pha = kSaveList;
  gl.joy_wait = 3;
  gl.sftKeyChg = gl.clr_save_flg != 0 ? 9 : 3;
  gl.menu_ret_cancel_flg = 0;
  if (failed) {
    if (shop_asked(gl) && gl.kakin_shop_flg != 0) gl.kakin_shop_flg = 2;
    return;
  }
  if (shop_asked(gl)) {
    const bool review = gl.review_flg != 0;
    leave(gl);
    gl.selSys = 0;
    gl.selGrp = 0;
    gl.kakin_jump_flg = 0;
    if (gl.kakin_shop_flg != 0) {
      gl.kakin_shop_flg = 1;
    } else {
      gl.mnuFlg = 0;
      gl.cptDrw &= ~kGridOpen;
      gl.scr_hensu[hensu::kMessageStyle] = 0;
    }
    gl.sftKeyChg = 3;
    gl.sftKeyChg2 = 0;
    if (review) g.device.review_jump_set();
    gl.selVec = 0;
    gl.selMax = 2;
    gl.selXlen = 1;
    gl.selNum = 0;
    gl.selLoopMode = 0;
  } else if (gl.kakin_gatya_flg != 0) {
    // leave reads selOpt: at 0 it would take the pot's slot choice as abandoned and clear
    // kakin_gatya_flg. The 1 is needed only for that call.
    gl.selOpt = 1;  // the pot keeps its slot as saved
    leave(gl);
    gl.selOpt = 0;
    gl.sftKeyChg2 = 0;
    gl.sftKeyChg = 3;
    g.menu.menu_flick_init(gl);
    g.menu.page_window_touch_init();
  }
}

// Goes one step back, depending on the phase. The question returns to the list; the result pages
// stay; the list restores the cursor fields that suit whoever opened the screen and then ends the
// menu with kill_menu.
void SaveScreen::leave(GameLib& gl) {
  if (gl.kakin_shop_flg == 2 || gl.kakin_shop_flg == 3 || gl.kakin_gatya_flg != 0) gl.cptDrw |= kShopBelow;
  if (gl.sys_menu_pha == kSaveAsk) {
    gl.sys_menu_pha = kSaveList;
    if (gl.clr_save_flg != 0) gl.sftKeyChg = 9;
    gl.sftKeyChg2 = 0;
    return;
  }
  if (gl.sys_menu_pha != kSaveList) return;
  const int shop = gl.kakin_shop_flg;
  system_menu_cursor(gl);
  gl.sub_cock_draw_cancel_flg = 0;
  if (shop == 2) {
    gl.kakin_shop_flg = 1;
    gl.sftKeyChg = 3;
    gl.sftKeyChg2 = 0;
    gl.review_flg = 0;
    gl.kakin_jump_flg = 0;
    gl.map_rewrite_flg = 1;
    gl.selSys = gl.selOpt;
    gl.selGrp = gl.selUse;
    gl.selAsk = gl.selSubMnu;
    gl.selVec = 0;
    gl.selMax = 2;
    gl.selXlen = 1;
    // selNum must fit the two entries set by selMax: selUse 1 stays 1, while 3 falls back to 0.
    gl.selNum = gl.selUse < 2 ? gl.selUse : 0;
    gl.selLoopMode = 0;
  } else if (gl.review_flg != 0) {
    // the review page follows; nothing more here
  } else if (gl.kakin_gatya_flg != 0) {
    gl.selSys = gl.selOpt;
    gl.selGrp = gl.selUse;
    if (gl.selOpt == 0) gl.kakin_gatya_flg = 0;  // the pot's slot choice was abandoned
    gl.selVec = 0;
    gl.selMax = 2;
    gl.selXlen = 1;
    gl.selNum = gl.selUse < 2 ? gl.selUse : 0;
    gl.selLoopMode = 0;
  } else {
    gl.selMnu = shop == 3 ? 11 : 8;
    if (shop != 3) gl.menu_title = g.japan ? "SYSTEM" : "System";
  }
  g.menu.kill_menu();
}

void SaveScreen::title_back(GameLib& gl) {
  Device& d = g.device;
  d.snd_req_sub(kSndDecide, 1);
  if (gl.clr_save_flg != 0) {
    gl.genCnt = 1;
    gl.genFlg = 1;  // "No" first
    gl.sftKeyChg = 3;
    gl.sftKeyChg2 = 0;
    return;
  }
  restore_cursor(gl);
  gl.gamPha = gl.bk_gamPha;
  d.bgm_req(gl.bk_bgm);
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 20;
  gl.sync_time = 55;
  gl.mnuFlg &= ~(kGridOpen | kGridScreen);
  gl.map_rewrite_flg = 1;
  gl.scr_hensu[hensu::kMessageStyle] = 0;
  system_menu_cursor(gl);
  gl.title_jump = 0;
}

// genFlg is the answer, 0 for the title and 1 for "No". Touch keys are tried first, then back and
// decide, then left and right, so one frame acts on one kind of input.
void SaveScreen::title_question(GameLib& gl) {
  Device& d = g.device;
  bool decide = false;
  if ((gl.joyCnt & kDirDecide) == 0 && (gl.joyTrg & kAskKeys) != 0) {
    const int k = d.get_sc_key_idx(gl.joyTrg & kAskKeys) - 4;
    // Without touch mode, a tap on the other answer only moves the focus and a second tap decides.
    // In touch mode a single tap does both.
    if (k == gl.genFlg || d.touch_mode != 0) {
      decide = true;
    } else {
      d.snd_req_sub(kSndCursor, 1);
    }
    gl.genFlg = static_cast<int8_t>(k);
  } else if ((gl.joyTrg & (kBack | kSelect)) != 0) {
    if ((gl.joyTrg & kBack) != 0) gl.genFlg = 1;  // back always answers "No"
    decide = true;
  } else if ((gl.joyCnt & kLeftRight) != 0) {
    gl.genFlg = static_cast<int8_t>(gl.genFlg == 0 ? 1 : 0);
    d.snd_req_sub(kSndCursor, 1);
  }
  if (!decide) return;
  d.snd_req_sub(kSndDecide, 1);
  if (gl.genFlg == 0) {
    gl.gamPha = pha::kTitleSetup;
    d.TitleRequestShowTarvoAds();
    return;
  }
  gl.sftKeyChg = gl.clr_save_flg != 0 ? 9 : 3;
  gl.sftKeyChg2 = 0;
  gl.genCnt = 0;
}

void SaveScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  const bool ja = g.japan;
  draw_common(gl);
  const std::string n = r.get_str_large_num(gl, gl.menu_sel + 1, 1);
  const int sel = std::clamp(gl.menu_sel, 0, kSlots - 1);
  switch (gl.sys_menu_pha) {
    case kSaveList:
      if (gl.genCnt != 0) {
        dim(gl);
        const std::array<std::string_view, 2> lines{ja ? "タイトルに戻りますか？" : "Do you want to return to the title?",
                                                    ""};
        const auto& ans = ja ? MenuTextTables::ask_str : MenuTextTables::e_ask_str;
        const std::array<std::string_view, 2> buttons{ans[0], ans[1]};
        ask_window(gl, lines, buttons, 1 - gl.genFlg);
      }
      break;
    case kSaveAsk: {
      dim(gl);
      const std::string line =
          slot_used(gl, sel) ? fill(ja ? "データ．{0}を上書きしてセーブしますか？" : "Overwrite slot {0} data?", n)
                             : fill(ja ? "データ．{0}にセーブしますか？" : "Save to data slot {0}?", n);
      // These are views into line, so line has to stay alive until ask_window has returned.
      const std::array<std::string_view, 2> lines{line, ""};
      const auto& ans = (ja ? MenuTextTables::menu_sel_ans_str_tbl : MenuTextTables::e_menu_sel_ans_str_tbl)[6];
      const std::array<std::string_view, 2> buttons{ans[0], ans[1]};
      ask_window(gl, lines, buttons, 1 - gl.selAsk);
      if (gl.kakin_gatya_flg != 0) {
        r.__setColor(gl, 0xFFFF00);
        r.drawString_sub(gl, ja ? "（挑戦１回ごとに、このデータに自動でセーブされます）" : "The data will be saved here each challenge.",
                         480, 257, 9);
      }
      break;
    }
    case kSaved:
    case kSaveFailed: {
      dim(gl);
      const bool ok = gl.sys_menu_pha == kSaved;
      r.window_draw(gl, 8, 205, 944, 230, ok ? 1 : 16, 5, 100);
      r.__setColor(gl, 0xFFFFFF);
      if (ok) {
        const bool pot = gl.kakin_gatya_flg != 0;
        shown_ = {fill(ja ? "データ．{0}にセーブしました｡" : "Saved to data slot {0}.", n), ""};
        // The pot's warning takes y 307 and 337, so its first line moves up by 30 to 277.
        r.drawString_sub(gl, shown_[0], 480, pot ? 277 : 307, 9);
        if (pot) {
          r.__setColor(gl, 0xFF7676);
          r.drawString_sub(gl,
                           ja ? "（生成釜に１回挑戦するたびにセーブが行われます。データ破損を防ぐため、"
                              : "Each time you try a Creation Pot, the data will be saved. To avoid data corruption,",
                           480, 307, 9);
          r.drawString_sub(gl,
                           ja ? "生成釜に挑戦中は電源を切ったりしないようお願いします）"
                              : "please do not turn off your device's power, etc., while trying Creation Pots.",
                           480, 337, 9);
        }
      } else {
        shown_ = {fill(ja ? "データ．{0}にセーブできませんでした｡" : "Couldn't save to data slot {0}.", n),
                  ja ? "空き容量や設定等をご確認ください。" : "Please check your free storage and your settings, etc."};
        r.drawString_sub(gl, shown_[0], 480, 294, 9);
        r.drawString_sub(gl, shown_[1], 480, 320, 9);
      }
      // Cycles through pictures 355 to 359, four counts of sysTim each: at 18, 18 / 4 = 4 gives
      // 359, and at 20 it wraps to 355.
      r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
      // Turns the whole screen into key 14, the 0x4000 bit of kResultKeys, so a tap anywhere
      // closes the message.
      g.device.sys_key_req(14, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
      break;
    }
    default:
      break;
  }
}

void SaveScreen::clear_save_make(GameLib& gl) {
  Party& p = g.party;
  auto& f = gl.scr_flg;
  auto& v = gl.scr_hensu;
  // The state of the last save or load comes back first.
  f = gl.mem_flg;
  // Both copies must precede the assignments below, or they would overwrite them.
  v = gl.mem_hensu;
  // Then the state of a game continued after the ending.
  f[flg::kTint] = 0;
  p.mon_zukan_set(gl, kClearMonster, 1);
  p.monster_zukan_info_set(gl, kClearMonster, 2);
  v[hensu::kStatBestiary] = static_cast<int16_t>(v[hensu::kStatBestiary] + 1);
  f[flg::kNoOpeningEffect] = 1;
  v[hensu::kMusicRequest] = 4;
  // The game goes on at the guild's counter on Base Island, where the
  // destination screen's "Go to the Guild" lands the party.
  const auto& guild = WorldTables::home_map_data_tbl[0];
  // The table counts in cells and the position in pixels: cell 10 becomes 600. Cells up to 546
  // (32760) fit the 16 bits.
  v[hensu::kContinueX] = static_cast<int16_t>(guild[1] * kCellPixels);
  v[hensu::kContinueY] = static_cast<int16_t>(guild[2] * kCellPixels);
  v[hensu::kContinueFacing] = guild[3];
  v[hensu::kFieldMap] = guild[0];
  v[hensu::kFieldPlace] = 0;
  v[hensu::kLogicalMap] = 37;
  f[flg::kStoryFlag178] = 0;
  v[hensu::kStoryWord56] = 1;
  f[flg::kStoryFlag83] = 1;
  f[flg::kQuestState + 16] = 2;
  f[flg::kQuestState + 138] = 2;
  f[flg::kQuestState + 139] = 1;
  v[hensu::kQuestBoard + 16] = 15;
  v[hensu::kStoryWord21] = 65;
  v[hensu::kClearCount] = 1;  // the card's mark
}
