// The battle log, the message timer and the battle notices.
#include "battle/msg_log.h"

#include <algorithm>
#include <string>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/quest_index.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int kAutoMessageFrames = 4;  // a message passes in about four frames in automatic battle
constexpr int kItemMessageFrames = 28;
constexpr int kHuntFirst = hunt::kBase + 1;
constexpr int kNoHistoryLine = 9999;  // the text drawing appends to no line of the message history  // an accepted request of 9001 + k is generated hunt k

int shown_time(int time) { return time > 0 ? time + 5 : time; }

}  // namespace

void BattleLog::btl_msg_log_set(GameLib& gl, std::string_view msg, std::string_view msg2, int time) {
  // Into the room the line has (the log keeps it between lines).
  gl.bs().btl_msg_log_tbl.assign(msg);
  gl.bs().btl_msg_log_tbl.append(msg2);
  gl.bs().btl_skl_msg_flg = false;
  gl.bs().btl_msg_log_time = static_cast<int16_t>(shown_time(time));
  gl.bs().moji_time = time + 5;
}

void BattleLog::btl_msg_log_set2(GameLib& gl, std::string_view msg, int time) {
  if (gl.bs().btl_auto_flg) {
    btl_msg_log_clear(gl);
    btl_msg_log_set(gl, msg, "", time);
    return;
  }
  gl.bs().btl_msg_log_tbl2.assign(msg);
  gl.bs().btl_msg_log_time2 = static_cast<int16_t>(shown_time(time));
  gl.bs().moji_time = time + 5;
}

void BattleLog::btl_msg_log_clear(GameLib& gl) {
  // Room for the longest line, made when a battle clears its log as it
  // begins: setting a line in a frame then allocates nothing.
  constexpr size_t kLineRoom = 256;
  if (gl.bs().btl_msg_log_tbl.capacity() < kLineRoom) gl.bs().btl_msg_log_tbl.reserve(kLineRoom);
  if (gl.bs().btl_msg_log_tbl2.capacity() < kLineRoom) gl.bs().btl_msg_log_tbl2.reserve(kLineRoom);
  gl.bs().btl_msg_log_tbl.clear();
  gl.bs().btl_msg_log_tbl2.clear();
  gl.bs().btl_msg_log_time = gl.bs().btl_msg_log_time2 = 0;
  gl.bs().btl_skl_msg_flg = false;
  gl.bs().btl_code_msg_draw_flg = false;
  gl.bs().auto_moji_non_kasoku_flg = false;
}

void BattleLog::btl_msg_log_ctrl(GameLib& gl) {
  if (gl.bs().btl_msg_log_time > 0 && --gl.bs().btl_msg_log_time == 0) {
    gl.bs().btl_msg_log_tbl.clear();
    gl.bs().btl_skl_msg_flg = false;
  }
  if (gl.bs().btl_msg_log_time2 > 0 && --gl.bs().btl_msg_log_time2 == 0) gl.bs().btl_msg_log_tbl2.clear();
}

void BattleLog::btl_msg_log_draw(GameLib& gl) {
  const bool one = gl.bs().btl_msg_log_time != 0, two = gl.bs().btl_msg_log_time2 != 0;
  if (!one && !two) return;
  Render& r = g.render;
  const int ofy = g.core.screen_ofy;
  const int h = one && two ? 52 : 26;
  const float keep[4] = {r.req_col2_r, r.req_col2_g, r.req_col2_b, r.req_col2_a};
  const int32_t keep_now = g.shared_data.now_col;
  r.fillRectGradationRGB(80, 158 - ofy, 80, h, 0, 0, 0, 75, 1);
  r.fillRectGradationRGB(160, 158 - ofy, 620, h, 0, 0, 75, 75, 1);
  r.fillRectGradationRGB(780, 158 - ofy, 80, h, 0, 0, 75, 0, 1);
  r.req_col2_r = keep[0], r.req_col2_g = keep[1], r.req_col2_b = keep[2], r.req_col2_a = keep[3];
  g.shared_data.now_col = keep_now;
  r.set_font_type2(23);
  // Lines carry names a player typed: they are drawn only, so no text code in
  // them can change the game.
  // The log is no message page: its lines stay out of the message history
  // (the history's line index is whatever the last page left, and with no
  // page drawn to reset its counters the log's line would be appended to
  // that history line again in every frame it shows).
  Script& s = g.script;
  const auto history_line = gl.ss().scr_keep_msg_idx2;
  gl.ss().scr_keep_msg_idx2 = kNoHistoryLine;
  if (one) s._code_drawString2(gl, gl.bs().btl_msg_log_tbl, 480, 159 - ofy, gl.bs().btl_skl_msg_flg ? 6 : 0, 1, 0, true);
  if (two) s._code_drawString2(gl, gl.bs().btl_msg_log_tbl2, 480, (one ? 181 : 159) - ofy, 0, 1, 0, true);
  gl.ss().scr_keep_msg_idx2 = history_line;
  r.set_font_type2(24);
}

void BattleLog::btl_moji_disp(GameLib& gl) {
  if (gl.bs().result_start_flg) return;
  Render& r = g.render;
  r.set_font_type2(24);
  btl_msg_log_draw(gl);
  btl_msg_log_ctrl(gl);
  if (gl.bs().moji_time == 0) return;
  r.set_font_type2(24);
  if ((gl.bs().btl_moji_flg & mojf::kTargetName) != 0 && (gl.bs().btl_moji_flg & mojf::kNoEscape) == 0) {
    int range = g.battle.skill_col(gl.bs().skillIdxSta, BattleDataTables::SKL_TARGET);
    const int actor = gl.bs().btl_act_que_tbl[0];
    if (gl.bs().btl_com_dat == bcom::kItem) {
      const int item = gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, 699))];
      const auto& t = ItemTables::item_effect_no_tbl;
      range = item >= 0 && item < static_cast<int>(t.size()) && t[static_cast<size_t>(item)].size() > 1
                  ? t[static_cast<size_t>(item)][1]
                  : 0;
    } else if (actor >= 0 && actor < kBattleSlots && (gl.bs().btl_chr_flg[static_cast<size_t>(actor)] & 0x200000) != 0 &&
               (gl.bs().btl_pha == bpha::kTargetAlly || gl.bs().btl_pha == bpha::kTargetEnemy)) {
      range = 0;
    }
    g.battle.skill_target_name_draw(gl, range);
  }
  if (--gl.bs().moji_time <= 0) {
    gl.bs().moji_time = 0;
    gl.bs().btl_moji_flg = 0;
  }
  if (gl.bs().btl_auto_flg && !gl.bs().kaiwa_flg && !gl.bs().auto_moji_non_kasoku_flg && gl.bs().moji_time >= 5)
    gl.bs().moji_time = kAutoMessageFrames;
}

void BattleLog::item_kouka_msg_set(GameLib& gl, int item_no, int mode) {
  const std::string text = std::string(ItemTables::item_name(item_no, g.japan)) + (g.japan ? "の効果発動！" : " effect launched!");
  if (mode != 0) btl_msg_log_set2(gl, text, kItemMessageFrames);
  else btl_msg_log_set(gl, text, "", kItemMessageFrames);
}

// The speech table holds one entry, the empty text: the box shows without words.
void BattleLog::btl_msg_set(GameLib& gl, int sp_idx, int time) {
  (void)sp_idx;
  btl_msg_log_set(gl, "", "", time);
}

void BattleLog::btl_quest_info_init(GameLib& gl) {
  (void)gl;
  btl_quest_info_wait = 4;
}

void BattleLog::btl_quest_info_chk(GameLib& gl) {
  if (!gl.bs().trap_btl_flg && !gl.bs().btl_esc_flg) {
    btl_quest_info_wait = 0;
    return;
  }
  if (btl_quest_info_wait <= 0) return;
  if (--btl_quest_info_wait != 0) return;
  auto& h = gl.scr_hensu;
  auto hv = [&h](int i) { return i >= 0 && i < static_cast<int>(h.size()) ? int{h[static_cast<size_t>(i)]} : 0; };
  const int here = WorldTables::map_land_chg(hv(hensu::kLogicalMap), 3);
  bool target = false;
  for (int s = gl.bs().btl_ply_max; s < std::min(gl.bs().btl_chr_max, kBattleSlots); ++s) {
    const int m = s - gl.bs().btl_ply_max;
    if (m < 0 || m >= kMonsterSlots) continue;
    const int N = gl.bs().btl_emy_no[static_cast<size_t>(m)];
    for (const auto& row : WorldTables::sub_quest_mon_cnt) {
      if (row[1] < 0 || row[1] >= static_cast<int>(gl.scr_flg.size()) || gl.scr_flg[static_cast<size_t>(row[1])] != 1) continue;
      if (row[4] != N || (row[7] != -1 && WorldTables::map_land_chg(row[7], 3) != here)) continue;
      if (row[5] != 0 && row[5] != 1) continue;
      const int count = row[6] == 1 ? (row[3] >= 0 && row[3] < static_cast<int>(gl.scr_flg.size()) ? gl.scr_flg[static_cast<size_t>(row[3])] : 0)
                                    : hv(row[3]);
      if (count < row[2]) target = true;
    }
    for (int q = 0; q < 6; ++q) {
      const int b = hv(hensu::kAcceptedQuests + q);
      if (b < kHuntFirst) continue;
      const int k = b - kHuntFirst;
      if (k < 0 || k >= hunt::kSlots) continue;
      h[static_cast<size_t>(hunt::kBig + k)] = static_cast<int16_t>(hv(hunt::kTitle + k) > 165 ? 1 : 0);
      if (WorldTables::map_land_chg(hv(hunt::kHabitat2 + k), 3) == here && hv(hunt::kMonster + k) == N &&
          hv(hunt::kKills + k) < hv(hunt::kCount + k))
        target = true;
    }
  }
  Device& d = g.device;
  if (gl.bs().trap_btl_flg)
    d.notify_req(g.japan ? "罠特性発動！" : "Special trap effect launched!",
                 g.japan ? "この戦闘では敵を倒すと自動的に捕獲も出来ます。"
                         : "In this battle, when an enemy is defeated it will be captured automatically.");
  if (target)
    d.notify_req(g.japan ? "クエスト情報" : "Quest details",
                 g.japan ? "クエスト対象のムロクが存在します。" : "Quest target Murok(es) present.");
}
