// The battle chain, game over, world map, staff roll, clear notice,
// introduction and pad set-up. Each battle phase runs its battle operation,
// which sets the next phase itself.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "platform/effect_template.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Bit 10 of the key words, value 1024. It is tested against held keys in the staff roll and
// against fresh presses in the clear notice.
constexpr int64_t kDecide = int64_t{1} << 10;

// The staff-roll rows {colour number, line} of the language shown.
std::span<const std::array<std::string_view, 2>> staff_rows(bool japan) {
  // The span only refers to the static table, so nothing is copied or owned by the caller.
  if (japan) return FeatureTables::prologue2_str;
  return FeatureTables::e_prologue2_str;
}

}  // namespace

// ---- battle entry ------------------------------------------------------------------

void Flow::phase_battle_entry(GameLib& gl) {
  // The sign is drawn after the battle operation in this and the following set-up phases, so its
  // black fill covers anything the operation has drawn.
  g.field.route_ctrl_init(gl, 1);
  gl.zoom_tx = gl.zoom_ty = -1;
  g.field.ply_next_pos_init(gl);
  g.battle.pha_btl_ini(gl);
  battle_loading_sign(gl);
}
void Flow::phase_battle_snapshot(GameLib& gl) {
  g.battle.pha_btl_retry_ini(gl);
  battle_loading_sign(gl);
}
void Flow::phase_battle_map_setup(GameLib& gl) {
  g.battle.pha_btl_ini_map(gl);
  battle_loading_sign(gl);
}
void Flow::phase_battle_stage_setup(GameLib& gl) {
  g.battle.pha_btl_ini_map2(gl);
  battle_loading_sign(gl);
}

void Flow::battle_loading_sign(GameLib& gl) {
  g.render.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  draw_now_loading(gl, gl.sysTim, g.render.icade_col_par_get_sub(1, gl.sysTim));
}

// ---- phase 75: six passes of the now-loading sign, one party model each
void Flow::phase_battle_loading(GameLib& gl) {
  g.render.game_btl_flg = true;
  // The effects the battle may show, with their pictures and sounds, are
  // read now (once: they stay kept), not when the first one plays.
  if (gl.bs().ply_fbx_load_idx == 0) g.render.efe_preload("efe");
  {
    // The party position being loaded: its model is read unless it stays
    // loaded between screens (or the place is empty).
    g.shared_data.cut_cen_idx = 0;
    // Raised only around this model read and lowered right after it.
    gl.cut_cen_data_flg = true;
    // The clamp keeps the index within the six party places.
    const int idx = std::min<int>(gl.bs().ply_fbx_load_idx, 5);
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
    // Mode 1 stands for an empty place or a character below the kept count, mode 2 for the rest.
    // With a kept count of 2, character 1 gives mode 1 and character 4 gives mode 2.
    const int read_mode = (c == -1 || c < gl.sys_save[sys::kKeptPartyModels]) ? 1 : 2;
    g.battle.btl_chr_fbx_road_idx(gl, 0, idx, read_mode);
    gl.cut_cen_data_flg = false;
  }
  battle_loading_sign(gl);
  // The index is advanced here, but the second call below still works on the place of this pass,
  // now with mode 0.
  const int before = gl.bs().ply_fbx_load_idx++;
  g.battle.btl_chr_fbx_road_idx(gl, 0, before, 0);
  // Place 5 is the sixth and last. Resetting the index lets the next battle begin at place 0
  // again.
  if (before >= 5) {
    gl.gamPha = pha::kBattleCombatants;
    gl.bs().ply_fbx_load_idx = 0;
  }
}
void Flow::phase_battle_combatants(GameLib& gl) {
  g.battle.pha_btl_ini2(gl);
  battle_loading_sign(gl);
}
void Flow::phase_battle_start(GameLib& gl) {
  g.battle.pha_btl_ini3(gl);
  battle_loading_sign(gl);
}
void Flow::phase_battle(GameLib& gl) { g.battle.pha_btl(gl); }

// ---- battle exit and game over ---------------------------------------------------------

void Flow::phase_battle_end_setup(GameLib& gl) {
  g.battle.pha_btl_end_ini(gl);
  // No black fill here, unlike battle_loading_sign(): the sign goes on top of what is already
  // drawn.
  draw_now_loading(gl, gl.sysTim, g.render.icade_col_par_get_sub(1, gl.sysTim));
}
void Flow::phase_battle_exit(GameLib& gl) {
  g.battle.pha_btl_end(gl);
  battle_loading_sign(gl);
}

// Clears the counter and key-related state once, so that the game-over phase does not start with
// values from the battle.
void Flow::phase_game_over_setup(GameLib& gl) {
  gl.genCnt = 0;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
  gl.q_active = 0;
  gl.q_active2 = 0;
  gl.gamPha = pha::kGameOver;
}
void Flow::phase_game_over(GameLib& gl) { g.battle.pha_btl_game_over(gl); }

// ---- screens nothing enters ---------------------------------------------------------------

// Nothing sets phases 40, 50 or 78 (41 and 79 follow only from them): these do nothing.
void Flow::phase_world_map_setup(GameLib& gl) { (void)gl; }
void Flow::phase_world_map(GameLib& gl) { (void)gl; }
void Flow::phase_clear_notice_start(GameLib& gl) { (void)gl; }
void Flow::phase_intro_start(GameLib& gl) { (void)gl; }
void Flow::phase_intro(GameLib& gl) { (void)gl; }

void Flow::phase_pad_setup_start(GameLib& gl) {
  g.menu.icade_config_init(gl);
  gl.gamPha = pha::kPadSetup;
}
void Flow::phase_pad_setup(GameLib& gl) {
  // Held at 0 only while this screen runs and then put back, so the other screens find their own
  // value.
  const int keep = g.core.draw_pos_bai_flg;
  g.core.draw_pos_bai_flg = 0;
  g.menu.icade_config_ctrl(gl);
  g.core.draw_pos_bai_flg = keep;
}

// ---- staff roll -----------------------------------------------------------------------

void Flow::phase_staff_roll_setup(GameLib& gl) {
  gl.gamPha = pha::kStaffRoll;
  gl.proPha = 1;
}

// Runs one step of the roll per pass: 5 waits for the opening effect, 6 scrolls the rows, 7 waits
// for the closing effect and picks the next phase. Do not return early from it: draw_pos_bai_flg
// is restored at the very end.
void Flow::phase_staff_roll(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const int keep = g.core.draw_pos_bai_flg;
  g.core.draw_pos_bai_flg = 0;
  r.fillRectRGB(0, 0, 960, 640, 0xFF000000u | (12u << 16) | (6u << 8) | 58u, 0, 0);
  d.sys_key_req(10, 0, 0, 960, 640, 0, 0);
  // Sixteen times faster while decide is held, on the keys or on the pad.
  const bool fast = ((gl.joy | gl.joyPad) & kDecide) != 0;
  gl.genCnt += fast ? 16 : 1;

  const auto rows = staff_rows(g.japan);
  const int n = static_cast<int>(rows.size());
  auto background = [&] {
    const int w = r.ptn_getWidth(1), h = r.ptn_getHeight(1);
    // The factors scale the picture to 1136 by 768 in percent: a width of 568 gives 113600 / 568 =
    // 200. With the offsets -88 and -64 it overlaps the 960 by 640 screen equally on both sides.
    // The size test avoids dividing by zero when the picture has no size.
    if (w > 0 && h > 0) r._drawImage(1, -88, -64, 113600 / w, 76800 / h);
  };
  // The screen is blacked out before picture 1 is freed, and no step draws the picture after this.
  auto leave = [&] {
    r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    r.Iimage_free(1);
  };
  auto finish = [&] {
    gl.efe_draw_flg = 0;
    d.snd_stop(0);
    gl.sftKeyChg = 0;
  };

  if (gl.proPha == 0) {
    d.bgm_req(8);
    gl.proPha = 5;
    gl.pro_fill_ht = 40;
    r.efe_set(gl, 13, 10, 0, 0, 0);
  }
  switch (gl.proPha) {
    case 5:
      background();
      // A true result means the effect has run out; until then it is drawn over the background.
      if (!r.disp_efe_ctrl(gl)) {
        r.efe_draw(gl);
      } else {
        // The counter has been running during the effect, so it is reset for the scroll to begin
        // at its first row.
        gl.genCnt = 0;
        // Nine rows are on screen, so a top row of -9 puts the whole list below the window.
        gl.pro_str_idx = -9;
        gl.proPha = 6;
      }
      break;
    case 6:
      background();
      r.setClipPush();
      r.setClip(0, 115, 960, 429);
      // A row is 52 pixels high and moves 2 per count, so the top row advances every 26 counts:
      // from -9 to -8 at count -234 + 260 = 26. One step per pass is enough because the count
      // grows by 16 at most.
      if (gl.genCnt >= gl.pro_str_idx * 26 + 260) ++gl.pro_str_idx;
      for (int i = 0; i < 9; ++i) {
        const int m = gl.pro_str_idx + i;
        // Rows before the start or past the end of the list stay blank.
        if (m < 0 || m >= n) continue;
        const int c = FeatureTables::staff_roll_colour(rows[static_cast<size_t>(m)][0]);
        // A colour number outside the table falls back to white.
        const uint32_t col = (c >= 0 && c < static_cast<int>(g.tables.col_tbl.size()))
                                 ? static_cast<uint32_t>(g.tables.col_tbl[static_cast<size_t>(c)])
                                 : 0xFFFFFFu;
        r.setColor((col >> 16) & 0xFF, (col >> 8) & 0xFF, col & 0xFF, 255);
        // At count 26 the first text row sits in slot 8 at 128 + 416 = 544, exactly the lower edge
        // of the clip area, and slides in from there. The modulo falls back to 0 just as the top
        // row advances, so the motion has no jump.
        r.drawStringCenter(rows[static_cast<size_t>(m)][1], 480, 128 + 52 * i - (gl.genCnt % 26) * 2);
      }
      r.setClipPop();
      // The last row leaves the list at n * 26 + 234, so the end comes shortly after the window is
      // empty. With 100 rows that is 2834, and the step ends at 2839 or later.
      if (gl.genCnt > n * 26 + 238) {
        gl.proPha = 7;
        r.efe_set(gl, 14, 10, 0, 0, 0);
      }
      break;
    case 7:
      background();
      if (!r.disp_efe_ctrl(gl)) {
        r.efe_draw(gl);
        break;
      }
      leave();
      // A non-zero clear count leads to the title. Otherwise a pending staff-roll request leads to
      // the clear notice, and without one the game resumes with the request set to 1.
      if (gl.scr_hensu[hensu::kClearCount] != 0) {
        gl.gamPha = pha::kTitleSetup;
      } else if (gl.scr_hensu[hensu::kStaffRollRequest] != 0) {
        gl.credit_idx = 0;
        gl.sftKeyChg2 = 0;
        gl.gamPha = pha::kClearNotice;
        // The clear notice counts this down before it accepts a key.
        gl.genCnt = 30;
      } else {
        gl.gamPha = pha::kGameStart;
        gl.scr_flg[flg::kNoOpeningEffect] = 1;
        gl.scr_hensu[hensu::kMusicRequest] = 99;
        gl.scr_hensu[hensu::kStaffRollRequest] = 1;
      }
      finish();
      break;
    case 8:
      leave();
      gl.gamPha = pha::kGameStart;
      finish();
      break;
    default:
      break;
  }
  g.core.draw_pos_bai_flg = keep;
}

// ---- phase 44: the clear notice ----------------------------------------------------------

void Flow::phase_clear_notice(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  r.msg_window_draw2(gl, 0, 0, 0, 640);
  r.setFont(0, 24);
  if (gl.credit_idx == 0) {
    struct Line {
      int y;
      uint8_t cr, cg, cb;
      const char* en;
      const char* ja;
    };
    // Both languages share the height and colour of a row, so a change to either affects both
    // texts.
    static constexpr std::array<Line, 7> lines{{
        {160, 255, 255, 255, "When you save completed game data, a \u25c6 mark will be shown next to the data.",
         "クリアデータをセーブすると「◆」マークがつきます。"},
        {220, 0, 255, 255, "Loading saved data with a \u25c6 mark:", "「◆」マークのついたセーブデータをロードすると、"},
        {280, 255, 255, 255, "If you load saved data with a \u25c6 mark, you can start from", "ギルドからスタートします。"},
        {310, 255, 255, 255, "the Guild and continue to enjoy the game, filling the Catalog",
         "図鑑やレシピを集めたり、さらなる強さを求めたりと"},
        {340, 255, 255, 255, "and collecting recipes, aiming for ever greater strength.",
         "引き続き、ゲームをお楽しみください。"},
        {400, 255, 0, 0, "\u203b Caution: saved data with a \u25c6 mark is data from after the battle with Shadow Zadiv.",
         "※注意！　「◆」マークのセーブデータは、rur影との戦闘後データになりますので、"},
        {430, 255, 0, 0, "Please be careful when saving data.", "保存先には、十分ご注意ください。"},
    }};
    for (const Line& l : lines) {
      r.setColor(l.cr, l.cg, l.cb, 255);
      r.drawStringCenter(g.japan ? l.ja : l.en, 480, l.y);
    }
  }
  // The marker moves down one pixel every 4 ticks through offsets 0 to 4 and starts over after 20:
  // at tick 18 the offset is 4.
  r.draw_ptn_sub(gl, 204, g.core.screen_ofx + 894, 572 + g.core.screen_ofy + (gl.sysTim / 4) % 5, 100, 100, 0);
  d.sys_key_req(10, 0, 0, 960, 640, 0, 0);

  // Until the count reaches 0 a press is ignored, so one made as the screen appears does not
  // dismiss it.
  if (gl.genCnt > 0) {
    --gl.genCnt;
    return;
  }
  if ((gl.joyTrg & kDecide) == 0) return;
  d.snd_req_sub(23, 1);
  // The old value is tested, so only the first press starts the save; credit_idx is 1 afterwards
  // and the text is no longer drawn.
  if (gl.credit_idx++ != 0) return;
  gl.clr_save_flg = 1;
  gl.gamPha = pha::kSaveSetup;
  gl.title_jump = 1;
  g.menu.clear_save_make(gl);
  // Set before setRecord(), so the cleared mark is part of what is written.
  gl.sys_save[sys::kGameCleared] = 1;
  d.setRecord(0, gl.sys_save, 256);
  gl.sftKeyChg = 9;
}
