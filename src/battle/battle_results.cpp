// How a battle leaves the phase machine: the victory message, the leaving
// fade, the defeat fade, the reward settlement and the result steps that
// count experience and skill points out to the party, show the learnt
// skills and the gained items, and hand over to the battle exit.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/banner_flags.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kDecide = int64_t{1} << 10;
constexpr int64_t kTap14 = int64_t{1} << 14;
constexpr int64_t kTap15 = int64_t{1} << 15;
constexpr int64_t kFullScreenTap = 0x20000000;
constexpr int64_t kRight = 0x40, kLeft = 0x80, kBack = 0x100;
constexpr int kCarriedEntry = 9000;
constexpr int kArenaBattle = 2;  // the battle rule of an arena fight
constexpr int kSkillPointCap = 9'999;
constexpr int kPointItem = 98;
constexpr int kTicketItem = 536;
constexpr int kExpAmulet = 527;
constexpr int kGoldAmulet = 528;
constexpr int kPointCap = 99'999;

bool transition_done(const GameLib& gl) { return (gl.efe_draw_flg & Transitions::kEnded) != 0; }

// How many of an item the party holds (0 for an item without a count).
int held(const GameLib& gl, int item) {
  const int i = ItemTables::item_count_index(item);
  return i < 0 ? 0 : gl.scr_flg[static_cast<size_t>(i)];
}

}  // namespace

// Carries a fighter's lasting status from the battle over to the character's own words. A status
// outside the four in the mask ends with the battle, and a member cured in battle gets 0 written
// over the old status.
void Battle::btl_stat_write_back(GameLib& gl, int i) {
  if (i < 0 || i >= kMonsterSlots) return;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
  if (c < 0 || c >= 8) return;
  const int stat = gl.bs().btl_chr_stat[static_cast<size_t>(i)] & (bst::kPoison | bst::kParalysis | bst::kFloating | bst::kSilence);
  auto& v = gl.scr_hensu;
  const auto& cnt = gl.bs().btl_chr_stat_counter[static_cast<size_t>(i)];
  v[static_cast<size_t>(hensu::kStatus + c)] = static_cast<int16_t>(stat);
  // A count is written only while its bit is set; otherwise the old count word is left as it was.
  // A stat of 0x0600 writes the poison and the paralysis count.
  if ((stat & 0x0200) != 0) v[static_cast<size_t>(hensu::kPoisonCount + c)] = cnt[1];
  if ((stat & 0x0400) != 0) v[static_cast<size_t>(hensu::kParalysisCount + c)] = cnt[2];
  if ((stat & 0x4000) != 0) v[static_cast<size_t>(hensu::kFloatCount + c)] = cnt[31];
  if ((stat & 0x8000) != 0) v[static_cast<size_t>(hensu::kStatusCount1021 + c)] = cnt[38];
}

// The results are skipped after an escape, the training battle, a forced
// end and a special-rule battle.
static bool results_skipped(const GameLib& gl) {
  // The first entry of the action queue names the actor; an entry below 0 or past the twelve slots
  // counts as no escape.
  const int a = gl.bs().btl_act_que_tbl[0];
  const bool escaped = a >= 0 && a < kBattleSlots && (gl.bs().btl_chr_flg[static_cast<size_t>(a)] & bcf::kEscaped) != 0;
  return escaped || gl.bs().ply_escape_flg || training_no(gl.scr_hensu[hensu::kBattleGroup]) ||
         gl.bs().battle_kyousei_end_flg || gl.scr_flg[flg::kGameOverChoice] == 1;
}

// Each call does one step of the current phase. Victory goes over leaving and the fade either into
// the result setup and the results or, when results_skipped holds, straight to the battle exit;
// defeat has its own fade and chooses its exit at the end.
void Battle::btl_battle_end_pha(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  switch (gl.bs().btl_pha) {
    case bpha::kVictory: {
      // The training battle and a battle a script ended show no victory text.
      const bool quiet = training_no(gl.scr_hensu[hensu::kBattleGroup]) || gl.bs().battle_kyousei_end_flg;
      if (quiet && gl.efe_draw_flg != 0 && !transition_done(gl)) {
        r.disp_efe_ctrl(gl);
        return;
      }
      --gl.bs().btlaniTime;
      // Without btl_end_flg there is no waiting at all. The nested call runs the leaving phase
      // within this same call, so no frame passes between the two.
      if (gl.bs().btl_end_flg == 0 || gl.bs().btlaniTime <= 0) {
        gl.bs().btlaniTime = 0;
        gl.bs().btl_pha = bpha::kLeave;
        btl_battle_end_pha(gl);
        return;
      }
      gl.bs().btl_moji_flg = mojf::kResult;
      btl_msg_log_clear(gl);
      if (!quiet) {
        if (gl.bs().btl_short_cut_num > 15)
          btl_msg_log_set(gl, "", ja ? "敵を圧倒し、勝利しました！！" : "Enemy overwhelmed! Victorious!", 1);
        else
          btl_msg_log_set(gl, "", ja ? "戦いに勝利しました！" : "Victorious in battle!", 1);
      }
      // A press counts only once the counter is down to 89. It sets 1, not 0, so the next call's
      // decrement gives 0 and takes the normal way out above.
      if ((gl.joyTrg & (kDecide | kFullScreenTap)) != 0 && gl.bs().btlaniTime <= 89) {
        gl.bs().btlaniTime = 1;
        gl.bs().moji_time = 1;
      }
      g.device.sys_key_req(29, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
      return;
    }
    case bpha::kLeave:
      gl.bs().battle_flg = false;
      if (results_skipped(gl)) r.efe_set(gl, 14, 5, 0, 0, 0);
      gl.bs().btl_pha = bpha::kFade;
      [[fallthrough]];
    case bpha::kFade: {
      if (gl.efe_draw_flg != 0 && gl.bs().btl_msg_log_time == 0) r.disp_efe_ctrl(gl);
      r.efe_all_reset(0, 0);
      if (results_skipped(gl)) {
        if (gl.efe_draw_flg != 0 && !transition_done(gl)) return;
        // The result setup, which writes the statuses back otherwise, is not reached on this path,
        // so it is done here; of the second flag word only the floating bit survives.
        for (int i = 0; i < gl.player_max && i < kBattleSlots; ++i) {
          gl.bs().btl_chr_flg2[static_cast<size_t>(i)] &= bcf2::kFloating;
          if (i < gl.bs().btl_ply_max) btl_stat_write_back(gl, i);
        }
        gl.efe_draw_flg = 0;
        gl.scr_flg[flg::kScreenFill] = 0;
        gl.gamPha = pha::kBattleEndSetup;
        btl_end_fbx_mov(gl);
        gl.bs().result_start_flg = true;
        gl.bs().btl_pha = 0;
        const int a = gl.bs().btl_act_que_tbl[0];
        // The mark is dropped last because results_skipped reads it on each call of the fade;
        // cleared earlier, an escape could slip into the result setup.
        if (a >= 0 && a < kBattleSlots) gl.bs().btl_chr_flg[static_cast<size_t>(a)] &= ~bcf::kEscaped;
        return;
      }
      gl.bs().btl_pha = bpha::kResultSetup;
      gl.scr_flg[flg::kScreenFill] = 0;
      gl.bs().result_start_flg = true;
      gl.efe_draw_flg = 0;
      return;
    }
    case bpha::kResultSetup:
      // Runs once, as the setup itself moves btl_pha on to kResult; the first result step follows
      // in the same call.
      btl_pha_result_ini_set(gl);
      [[fallthrough]];
    case bpha::kResult:
      btl_result_step(gl);
      return;
    case bpha::kDefeat:
      if (gl.efe_draw_flg == 0) {
        ++gl.bs().btlaniTime;
        // From the eleventh call on the decide key starts the fade; without a key it starts by
        // itself once the counter passes 120.
        if (gl.bs().btlaniTime >= 11 && ((gl.joyTrg & kDecide) != 0 || gl.bs().btlaniTime > 120)) r.efe_set(gl, 6, 15, 2, 0, 0);
        return;
      }
      r.disp_efe_ctrl(gl);
      if (!transition_done(gl)) return;
      gl.not_flip_cnt = 2;
      if (gl.bs().btl_esc_flg) {
        gl.gamPha = pha::kGameOverSetup;
      } else {
        const int mg = gl.scr_hensu[hensu::kMessageGameState], kind = gl.scr_hensu[hensu::kMessageGameKind];
        gl.gamPha = (mg == 0 || kind == 2) ? pha::kBattleEndSetup : pha::kGameOverSetup;
      }
      btl_end_fbx_mov(gl);
      gl.scr_flg[flg::kScreenFill] = 0;
      gl.efe_draw_flg = 0;
      return;
    default:
      return;
  }
}

// result_phase drives the steps: 0 and 1 count the points out, 4 shows learnt skills, 2 the items,
// 8 waits for the end, 0x100 is the overflow dialog for captures and 0x20 the closing fade. The
// view fallback runs before them, so a screen that was not drawn cannot hold a step up.
void Battle::btl_result_step(GameLib& gl) {
  Render& r = g.render;
  if (gl.bs().result_phase != 0x100) gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.cptDrw |= cpt::kBattleResult;
  btl_result_view_fallback(gl);
  if ((gl.bs().result_phase & 0x20) != 0) {
    // Paid once: the amount is zeroed because this branch runs again on each call of the closing
    // fade.
    if (gl.bs().btl_get_hunter_exp != 0) {
      g.party.quest_exp_add(gl, -1, gl.bs().btl_get_hunter_exp);
      gl.bs().btl_get_hunter_exp = 0;
    }
    if (gl.efe_draw_flg != 0) r.disp_efe_ctrl(gl);
    if (gl.bs().btlaniTime2 > 0) {
      --gl.bs().btlaniTime2;
      return;
    }
    if (gl.efe_draw_flg == 0) {
      r.efe_set(gl, 14, 5, 0, 0, 0);
      return;
    }
    if (!transition_done(gl)) return;
    gl.bs().result_phase = 0;
    gl.gamPha = pha::kBattleEndSetup;
    btl_end_fbx_mov(gl);
    r.efe_all_reset(0, 0);
    gl.scr_flg[flg::kScreenFill] = 0;
    return;
  }
  // Counting: a five-frame pause, then the decide key gives all at once.
  const int e0 = gl.bs().btl_get_exp, b0 = gl.bs().btl_get_exp_bonus, s0 = gl.bs().btl_get_skill_point, t0 = gl.bs().btl_get_skill_point_bonus;
  // Five calls raise result_wait to 5, where it stays until a key makes it 6. The next call
  // empties the experience. After that the level-up banners have to finish before phase 1 is set,
  // and the call after that empties the skill points.
  if (e0 > 0 || s0 >= 1) {
    if (gl.bs().result_wait < 5) {
      ++gl.bs().result_wait;
    } else if (gl.bs().result_wait == 5) {
      if ((gl.joyTrg & (kDecide | kTap14)) != 0) gl.bs().result_wait = 6;
    } else if (e0 >= 1) {
      gl.bs().btl_get_exp_bonus = gl.bs().btl_get_exp = 0;
    } else if ((gl.bs().result_phase & 0x1) != 0) {
      gl.bs().btl_get_skill_point = gl.bs().btl_get_skill_point_bonus = 0;
    } else if (party_lvup_ani_end_chk(gl, -1) == 0) {
      gl.bs().result_phase = 1;
    }
    // What is handed out is the difference between the amounts before and after this call: 500
    // falling to 0 passes 500 to exp_dat_set for each member, not a share of it.
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
      if (b0 != gl.bs().btl_get_exp_bonus) exp_dat_set(gl, i, b0 - gl.bs().btl_get_exp_bonus);
      if (e0 != gl.bs().btl_get_exp) exp_dat_set(gl, i, e0 - gl.bs().btl_get_exp);
      if (t0 != gl.bs().btl_get_skill_point_bonus) skl_point_dat_set(gl, i, t0 - gl.bs().btl_get_skill_point_bonus);
      if (s0 != gl.bs().btl_get_skill_point) skl_point_dat_set(gl, i, s0 - gl.bs().btl_get_skill_point);
    }
  }
  const bool counted = gl.bs().btl_get_exp <= 0 && gl.bs().btl_get_skill_point <= 0;
  switch (gl.bs().result_phase) {
    case 0x2:
      // The result screen opens the item window (btlaniTime up to 4), then
      // the end step waits.
      if (gl.bs().btlaniTime < 4) return;
      btl_result_end_step(gl);
      return;
    case 0x100:
      btl_result_swap_step(gl);
      return;
    case 0x4:
      if ((gl.joyTrg & (kDecide | kTap14)) == 0) return;
      // The key takes away a banner in state 8 and moves that member's skill index on, at most to
      // now_get_skill_max, so that the next skill can be raised.
      if (party_skill_get_chk(gl, 0) != 0 && party_lvup_ani_end_chk(gl, 8) != 0) {
        for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
          if (gl.bs().lvup_ani[0][static_cast<size_t>(i)] != 8) continue;
          gl.bs().get_skill_tbl_idx[static_cast<size_t>(i)] = static_cast<int8_t>(
              std::min<int>(gl.bs().get_skill_tbl_idx[static_cast<size_t>(i)] + 1, now_get_skill_max(gl, i)));
          gl.bs().lvup_ani[0][static_cast<size_t>(i)] = 0;
        }
      }
      if (party_skill_get_chk(gl, 1) != gl.bs().btl_ply_max) return;
      // Learnt skills go on to the items when there are some, else to the
      // end step, so waiting captures and the arena question still come.
      gl.not_flip_cnt = 0;
      gl.bs().btlaniTime = 0;
      // btl_result_end_step counts these six calls down before it listens to keys, so the press
      // taken here does not also close what comes next.
      gl.bs().get_item_wait = 6;
      gl.bs().result_phase = gl.bs().get_item_cnt > 0 ? 0x2 : 0x8;
      return;
    case 0x8:
      btl_result_end_step(gl);
      return;
    default:
      if (!counted || party_lvup_ani_end_chk(gl, -1) != 0) return;
      for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
        const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
        if (c < 0) continue;
        if (g.core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c) >= 1 &&
            (gl.bs().btl_chr_flg[static_cast<size_t>(i)] & bcf::kNoFallenPose) == 0)
          bskill_master_chk(gl, i, 0);
      }
      if (party_skill_get_chk(gl, 0) != 0) {
        gl.bs().result_phase = 4;
      } else {
        gl.bs().btlaniTime = 0;
        gl.bs().get_item_wait = 6;
        gl.bs().result_phase = gl.bs().get_item_cnt > 0 ? 0x2 : 0x8;
      }
      return;
  }
}

// The result screen applies the counted levels as its banners land, raises
// the learnt-skill banners and opens the item window while it is drawn.
// Where a frame passed and it moved neither (the screen was not drawn), the
// levels are applied and the window opened here, so the results always end.
void Battle::btl_result_view_fallback(GameLib& gl) {
  const bool moved = gl.bs().result_view_seen_ani != gl.bs().lvup_ani[0] || gl.bs().result_view_seen_time != gl.bs().btlaniTime;
  // The result setup disarms this, so the first step only takes a snapshot; there is nothing to
  // compare with yet.
  if (gl.bs().result_view_armed && !moved) {
    for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i)
      while (gl.bs().lvup_cnt[0][static_cast<size_t>(i)] > 0) btl_lvup_apply(gl, i);
    if (gl.bs().result_phase == 0x2 && gl.bs().btlaniTime < 4) gl.bs().btlaniTime = 4;
    if (gl.bs().result_phase == 0x4)
      for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i)
        if (gl.bs().get_skill_tbl_idx[static_cast<size_t>(i)] < now_get_skill_max(gl, i)) gl.bs().lvup_ani[0][static_cast<size_t>(i)] = 8;
  }
  // Taken after the changes above, so that what this function did itself is not mistaken for
  // movement by the screen next time.
  gl.bs().result_view_armed = true;
  gl.bs().result_view_seen_ani = gl.bs().lvup_ani[0];
  gl.bs().result_view_seen_time = gl.bs().btlaniTime;
}

// The order of the tests is the order in which things are offered: waiting captures first, then
// the arena question, and only then the closing phase.
void Battle::btl_result_end_step(GameLib& gl) {
  Device& d = g.device;
  if (gl.bs().get_item_wait > 0) {
    --gl.bs().get_item_wait;
    return;
  }
  if ((gl.joyTrg & (kDecide | kTap14 | kTap15)) == 0) {
    // The arena's question: left or right moves between its answers.
    if (gl.bs().tougijyou_next_flg == 1 && (gl.joyCnt & (kLeft | kRight)) != 0) {
      gl.selAsk ^= 1;
      d.snd_req_sub(22, 1);
    }
    return;
  }
  if (gl.bs().tougijyou_next_flg != 1) d.snd_req_sub(23, 1);
  if (gl.bs().btl_mst_hokaku_tbl[0] != -1) {
    gl.bs().btlaniTime = 0;
    gl.selAsk = gl.selUse = gl.selEqu = 0;
    gl.bs().have_hokaku_tbl_idx = -1;
    // The home holds 100 materials; selEqu 1 remembers that it is full, and state 2 of the dialog
    // then adds nothing.
    if (g.party.get_have_sozai_num(gl, 1, -1) >= 100) gl.selEqu = 1;
    gl.bs().result_phase = 0x100;
    return;
  }
  if (gl.scr_flg[flg::kBattleRule] == kArenaBattle && gl.bs().tougijyou_next_flg == 0) {
    const int course = std::clamp<int>(gl.scr_hensu[hensu::kArenaCourse], 0,
                                       static_cast<int>(FeatureTables::tougijyou_btl_cnt_tbl.size()) - 1);
    if (gl.tougijyou_btl_cnt >= FeatureTables::tougijyou_btl_cnt_tbl[static_cast<size_t>(course)]) {
      // The last fight of the course: the series ends and is counted.
      gl.bs().result_phase = 0x20;
      d.Update_Counter(hensu::kStatResultCount, 1);
    } else if (gl.scr_flg[flg::kArenaContinue] != 0) {
      // With kArenaContinue set nothing is asked: the flag goes to 2 and the results close.
      // Otherwise it becomes 1, which opens the question, and the next key is its answer.
      gl.bs().result_phase = 0x20;
      gl.bs().tougijyou_next_flg = 2;
      gl.selAsk = 1;
    } else {
      gl.bs().tougijyou_next_flg = 1;
      gl.selAsk = 0;
    }
    return;
  }
  if (gl.bs().tougijyou_next_flg == 1) {
    d.snd_req_sub(23, 1);
    gl.bs().result_phase = 0x20;
    // Decide takes the marked answer and the buttons their own: key 14 is 0, and what is left can
    // only be key 15, since a call without a key has returned above.
    const int answer = (gl.joyTrg & kDecide) != 0 ? gl.selAsk : (gl.joyTrg & kTap14) != 0 ? 0 : 1;
    if (answer == 0) gl.scr_flg[flg::kNextArenaFight] = 1;
    return;
  }
  // The interstitial advert's occasion is counted; when adverts are on, the
  // count is kept in the system record.
  if (gl.bs().btl_esc_flg && d.BattleResultRequestShowTarvoAds() == 1) d.data_idx_save(gl.sys_save, 0, 0, 256);
  gl.bs().result_phase = 0x20;
}

// The Murok list of the overflow dialog: every carried (9000 + slot) and
// home material, with its name.
void Battle::btl_result_swap_list(GameLib& gl) {
  gl.have_item_list_max = 0;
  const auto add = [&](int entry, int word) {
    const auto k = static_cast<size_t>(gl.have_item_list_max++);
    gl.have_item_list[k] = static_cast<int16_t>(entry);
    gl.shop_price_list[k] = 1;
    gl.menu_one_page_data[k].assign(BattleDataTables::monster_name(word & 0x1FF, g.japan));
  };
  // Carried materials come first in the list, and a word of 0 is an empty slot. Carried slot 3 is
  // listed as 9003, home slot 3 as plain 3.
  for (int j = 0; j < 6; ++j)
    if (const int w = gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)]; w != 0) add(kCarriedEntry + j, w);
  for (int j = 0; j < 100; ++j)
    if (const int w = gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)]; w != 0) add(j, w);
  gl.bs().btlaniTime = 4;
  gl.sftKeyChg = 3;
  gl.itemIdx = gl.itemIdxSta = 0;
  g.menu.drag_button_init(0, 1, 373, 61, gl.have_item_list_max, 6, 1, gl.itemIdxSta);
  // The first row's Murok is shown as the list opens.
  gl.genFlg = 5;
}

// btlaniTime is the dialog's state: 0 asks the first question, 1 and 5 confirm, 2 and 6 carry the
// choice out, 4 is the list and 99 goes on to the next capture. States 1 and 2 deal with the new
// monster alone, 4 to 6 exchange a held one for it.
void Battle::btl_result_swap_step(GameLib& gl) {
  Device& d = g.device;
  Party& p = g.party;
  const int idx = gl.bs().btl_mst_hokaku_tbl[0];
  const int m = idx - gl.bs().btl_ply_max;
  const bool monster = m >= 0 && m < kMonsterSlots;
  // The list closes up from the front: 5, 6, -1 becomes 6, -1, -1. Without this the same capture
  // would be offered again.
  const auto move_up = [&] {
    for (size_t k = 0; k + 1 < gl.bs().btl_mst_hokaku_tbl.size(); ++k) gl.bs().btl_mst_hokaku_tbl[k] = gl.bs().btl_mst_hokaku_tbl[k + 1];
    gl.bs().btl_mst_hokaku_tbl.back() = -1;
    gl.bs().btlaniTime = 99;
  };
  // The tapped answer button (keys 14 and 15), -1 for none.
  const int tapped = (gl.joyTrg & kTap14) != 0 ? 0 : (gl.joyTrg & kTap15) != 0 ? 1 : -1;
  const bool decide = (gl.joyTrg & kDecide) != 0;
  switch (gl.bs().btlaniTime) {
    case 0: {
      if ((gl.joyTrg & (kLeft | kRight)) != 0) {
        gl.selUse ^= 1;
        d.snd_req_sub(22, 1);
      }
      if (!decide && tapped < 0) return;
      d.snd_req_sub(23, 1);
      gl.selAsk = 0;
      const int answer = decide ? gl.selUse : tapped;
      if (answer == 0) gl.bs().btlaniTime = 1;
      else btl_result_swap_list(gl);
      return;
    }
    // Both confirmations share this code: answer 1 goes one state on (1 to 2, 5 to 6), answer 0
    // goes back to where the player came from, the first question (0) or the list (4).
    case 1:
    case 5: {
      if ((gl.joyTrg & (kLeft | kRight)) != 0) {
        gl.selAsk ^= 1;
        d.snd_req_sub(22, 1);
      }
      if (!decide && tapped < 0) return;
      d.snd_req_sub(23, 1);
      const int answer = decide ? gl.selAsk : tapped;
      if (answer == 1) {
        gl.bs().btlaniTime = gl.bs().btlaniTime == 1 ? 2 : 6;
      } else if (gl.bs().btlaniTime == 1) {
        gl.bs().btlaniTime = 0;
      } else {
        gl.bs().btlaniTime = 4;
        gl.sftKeyChg = 3;
        gl.bs().have_hokaku_tbl_idx = -1;
        gl.genFlg = 5;
      }
      return;
    }
    case 2:
      if ((gl.joyTrg & (kDecide | kTap14)) == 0) return;
      // With room at home the monster goes there; with the home full it is set free.
      if (monster && gl.selEqu == 0)
        p.have_sozai_add(gl, gl.bs().btl_emy_no[static_cast<size_t>(m)], gl.bs().btl_emy_lv[static_cast<size_t>(m)],
                         gl.bs().btl_mst_zoku[static_cast<size_t>(m)], 1, -1);
      move_up();
      return;
    case 4: {
      if ((gl.joyTrg & kBack) != 0) {
        d.snd_req_sub(23, 1);
        gl.bs().btlaniTime = 0;
        gl.sftKeyChg = 0;
        gl.genFlg = 0;
        overflow_preview_delete(gl);
        return;
      }
      const int n = gl.have_item_list_max;
      const int before = gl.itemIdx;
      gl.itemIdx = g.menu.item_list_ctrl(gl, gl.itemIdx, gl.itemIdxSta, 0, 0, 0);
      if ((gl.joyTrg & kDecide) == 0) {
        if (g.menu.drag_button_stat_chk(0) == 0) {
          g.menu.item_csr_ctrl(gl, 6, n, 1);
          g.menu.drag_button_idx_chk(0, gl.itemIdxSta);
        }
        gl.itemIdx = std::clamp(gl.itemIdx, 0, std::max(n - 1, 0));
        if (gl.itemIdx != before) {
          // Moving the cursor drops the old preview and starts genFlg at 5 again; it goes down
          // once per call, so a preview is loaded only after the cursor has rested for five calls.
          overflow_preview_delete(gl);
          gl.genFlg = 5;
        } else if (gl.genFlg > 0 && --gl.genFlg == 0) {
          overflow_preview_load(gl);
        }
        return;
      }
      if (gl.itemIdx < 0 || gl.itemIdx >= n || (gl.have_item_list[static_cast<size_t>(gl.itemIdx)] & 0x8000) != 0) return;
      d.snd_req_sub(23, 1);
      gl.sftKeyChg = 0;
      gl.bs().btlaniTime = 5;
      gl.selAsk = 0;
      gl.bs().have_hokaku_tbl_idx = static_cast<int16_t>(gl.itemIdx);
      gl.genFlg = 0;
      overflow_preview_delete(gl);
      return;
    }
    case 6: {
      if ((gl.joyTrg & (kDecide | kTap14)) == 0) return;
      const int k = gl.bs().have_hokaku_tbl_idx;
      if (k >= 0 && k < gl.have_item_list_max) {
        const int entry = gl.have_item_list[static_cast<size_t>(k)];
        if (entry >= kCarriedEntry) {
          gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + std::clamp(entry - kCarriedEntry, 0, 5))] = 0;
          p.sozai_all_pack(gl);
        } else {
          p.have_sozai_del(gl, entry, 1, 0);
        }
      }
      gl.bs().have_hokaku_tbl_idx = -1;
      // Comes after the removal above, so that the old material's place is free for the new
      // monster.
      if (monster)
        p.have_sozai_add_first(gl, gl.bs().btl_emy_no[static_cast<size_t>(m)], gl.bs().btl_emy_lv[static_cast<size_t>(m)],
                               gl.bs().btl_mst_zoku[static_cast<size_t>(m)]);
      move_up();
      return;
    }
    case 99:
      // The next waiting capture is offered, or the results end.
      btl_result_end_step(gl);
      return;
    default:
      gl.bs().btlaniTime = 0;
      return;
  }
}

// ---- the reward settlement ---------------------------------------------------------------

void Battle::btl_pha_result_ini_set(GameLib& gl) {
  // Each reward has two parts, the base (E, G, S) and the bonus (XB, GB, SB). The base is settled
  // first and the percentages are taken from it, so they add up instead of compounding; the
  // amulets come last because they multiply the bonus too.
  Party& p = g.party;
  Core& core = g.core;
  gl.bs().btl_pha = bpha::kResult;
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  btl_eve_work_init(gl);
  const int64_t cap = p.get_energy_max(gl);
  // The two rates are added less 1, so 1 and 1 leave the amount alone, while 2 and 3 give four
  // times as much: 300 becomes 1200. The widening to 64 bits comes before the product, which could
  // pass 32 bits before the cap cuts it.
  int64_t E = std::min<int64_t>(int64_t{gl.bs().btl_get_exp} * (gl.bs().get_exp_late + gl.bs().get_exp_late2 - 1), kExpCap);
  int64_t G = std::min<int64_t>(int64_t{gl.bs().btl_get_gold} * (gl.bs().get_gold_late + gl.bs().get_gold_late2 - 1), cap);
  const int64_t S = std::min<int64_t>(gl.bs().btl_get_skill_point, kSkillPointCap);
  int64_t XB = gl.bs().btl_get_exp_bonus, GB = gl.bs().btl_get_gold_bonus, SB = gl.bs().btl_get_skill_point_bonus;
  auto clip = [&] {
    G = std::min(G, cap);
    XB = std::min<int64_t>(XB, kExpCap);
    if (GB >= 10'000'000) GB = cap;
  };
  for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
    if (gl.bs().btl_chr_hp[static_cast<size_t>(i)] < 1) continue;
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    if (c < 0) continue;
    const int w = p.wep_worn_instance(gl, c);
    // Parameters 9, 10 and 11 are percentages for experience, skill points and gold: with E 1000 a
    // value of 15 adds 150. Fallen members were passed over above, so their weapons add nothing.
    const int k9 = p.get_wep_param_chk(gl, w, 9), k10 = p.get_wep_param_chk(gl, w, 10), k11 = p.get_wep_param_chk(gl, w, 11);
    if (k9 > 0) XB += E * k9 / 100;
    if (k10 > 0) SB += S * k10 / 100;
    if (k11 > 0) GB += G * k11 / 100;
  }
  clip();
  SB = std::min<int64_t>(SB, kSkillPointCap);
  if (const int v = soubi_kouka_chk(gl, -1, 42); v != 0) XB += E * v / 100;
  if (const int v = soubi_kouka_chk(gl, -1, 44); v != -1) SB += S * v / 100;
  if (const int v = soubi_kouka_chk(gl, -1, 43); v != -1) GB += G * v / 100;
  clip();
  const int n = held(gl, kExpAmulet);
  const int m = held(gl, kGoldAmulet);
  // Brings base and bonus together to n + 1 times their sum while the base stays as it is: E 100,
  // XB 20 and two amulets give 20 * 3 + 200 = 260, and 360 in all is three times 120.
  if (n >= 1) XB = XB * (n + 1) + E * n;
  if (m >= 1) GB = GB * (m + 1) + G * m;
  clip();
  gl.bs().btl_get_exp = static_cast<int32_t>(E);
  gl.bs().btl_get_exp_bonus = static_cast<int32_t>(XB);
  gl.bs().btl_get_gold = static_cast<int32_t>(G);
  gl.bs().btl_get_gold_bonus = static_cast<int32_t>(GB);
  gl.bs().btl_get_skill_point = static_cast<int32_t>(S);
  gl.bs().btl_get_skill_point_bonus = static_cast<int32_t>(std::min<int64_t>(SB, kSkillPointCap));
  // btl_result_step empties these amounts as it hands them out, so the totals are copied here
  // first.
  gl.bs().result_exp_shown = gl.bs().btl_get_exp;
  gl.bs().result_exp_bonus_shown = gl.bs().btl_get_exp_bonus;
  gl.bs().result_hunter_exp_shown = gl.bs().btl_get_hunter_exp;
  for (int j = 0; j < 6; ++j) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + j)];
    if (c < 0 || c >= 8) continue;
    if (j < gl.bs().btl_ply_max) btl_stat_write_back(gl, j);
    if (core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c) > 0 &&
        core.sint_get(gl, gl.scr_hensu, hensu::kExpToNext + 2 * c) < 0)
      core.sint_set(gl, gl.scr_hensu, hensu::kExpToNext + 2 * c, 0);
  }
  const int wep_room = std::min(100 + 10 * held(gl, 531), 150);
  for (int k = 0; k < gl.bs().get_item_cnt && k < static_cast<int>(gl.bs().getItem.size()); ++k) {
    const int item = gl.bs().getItem[static_cast<size_t>(k)];
    if (item < 0) continue;
    // This is the range btl_wep_get accepts. The number of held weapons is asked for anew on each
    // pass, so weapons added in this loop use up the room; without room the entry gets -1.
    if (item >= 100 && item <= 259) {
      gl.bs().getWepSetIdx[static_cast<size_t>(k)] = static_cast<int16_t>(
          p.get_have_wep_num(gl) < wep_room
              ? btl_wep_get(gl, item, gl.bs().getItemEmyLv[static_cast<size_t>(k)], gl.bs().getItemRareLv[static_cast<size_t>(k)])
              : -1);
      core.sint_add(gl, gl.scr_hensu, hensu::kStatSteals, 1);
    } else if (held(gl, item) <= 98) {
      gl.item_chk_cnt = 1;
      p.item_chk(gl, item, 1);
    }
  }
  p.hen_gold_add(gl, static_cast<int>(G));
  p.hen_gold_add(gl, static_cast<int>(GB));
  gl.genCnt = 0;
  gl.bs().result_phase = 0;
  gl.bs().result_wait = 0;
  gl.bs().btl_result_flg = 1;
  gl.bs().btlaniTime2 = 0;
  gl.bs().result_view_armed = false;
  if (gl.bs().btl_short_cut_num <= 15 && gl.scr_flg[flg::kGameOverChoice] != 2) {
    // Only puts an entry into the list of gained items; the item itself is given separately. It
    // has to run after the loop above, which would otherwise hand the item out as well. A full
    // list takes no further entry.
    auto append = [&](int item) {
      if (gl.bs().get_item_cnt >= static_cast<int>(gl.bs().getItem.size())) return;
      const auto k = static_cast<size_t>(gl.bs().get_item_cnt++);
      gl.bs().getItem[k] = static_cast<int16_t>(item);
      gl.bs().getItemRareLv[k] = 0;
      gl.bs().getItemEmyLv[k] = 0;
      gl.bs().getWepSetIdx[k] = -1;
    };
    // Counts 1, 2, and at 3 goes back to 0 and gives a point, so a point comes with every third
    // battle counted here, and the new total is stored right away.
    if (++gl.sys_save[sys::kBattlesForPoint] >= 3) {
      gl.sys_save[sys::kBattlesForPoint] = 0;
      core.sint_set(gl, gl.kakin_hensu, 0, std::min(core.sint_get(gl, gl.kakin_hensu, 0) + 1, kPointCap));
      g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
      append(kPointItem);
    }
    if (++gl.sys_save[sys::kBattlesForBonus] >= 6) {
      gl.sys_save[sys::kBattlesForBonus] = 0;
      if (held(gl, kTicketItem) <= 98) {
        gl.item_chk_cnt = 1;
        p.item_chk(gl, kTicketItem, 1);
      }
      append(kTicketItem);
    }
  }
}

// ---- a dropped weapon ---------------------------------------------------------------------

int Battle::btl_wep_get(GameLib& gl, int item, int lv, int rarity) {
  if (item < 100 || item > 259) return -1;
  Core& core = g.core;
  const auto draw = [&](int n) { return n > 0 ? static_cast<int>(core.srnd(gl) % n) : 0; };
  gl.slot_param_mode.fill(0);
  gl.slot_param_lv.fill(0);
  // Half the level, held between 1 and 100: level 50 gives 25, level 201 and above give 100.
  const int a = lv <= 1 ? 1 : lv <= 201 ? lv / 2 : 100;
  int bonus = 0;
  if (draw(100) <= 19) {
    int d = 1;
    // A value d is kept with a chance of one in d and otherwise drawn again: 1 always stays, 4
    // only once in four, so small bonuses are the common ones.
    do d = draw(a) + 1;
    while (draw(d) != 0);
    bonus = d;
  }
  auto& rnd = g.tables.slot_param_mode_rnd_tbl;
  // The table is shared and outlives this call. Its odd entries mark the kinds already used, so
  // the marks of the previous weapon are wiped first.
  for (size_t k = 1; k < rnd.size(); k += 2) rnd[k] = 0;
  int n = 0;
  const auto& fixed = ItemTables::wep_fast_kouka_tbl[static_cast<size_t>(item - 100)];
  for (size_t k = 0; k + 1 < fixed.size() && n < 4; k += 2) {
    if (fixed[k] == 0) continue;
    gl.slot_param_mode[static_cast<size_t>(n)] = fixed[k];
    gl.slot_param_lv[static_cast<size_t>(n)] = fixed[k + 1];
    ++n;
  }
  // One drawn slot follows the fixed ones: two fixed effects make three slots, and with four fixed
  // nothing is drawn.
  const int slots = n < 4 ? n + 1 : n;
  for (int j = n; j < slots; ++j) {
    int kind = 0;
    for (;;) {
      const int r = draw(110);
      kind = 0;
      for (int k = 1; k <= 41; ++k) {
        const int th = rnd[static_cast<size_t>(2 * (k - 1))];
        // Kind k has its threshold at 2 * (k - 1) and its mark right behind it. The first
        // threshold above the draw wins and -1 is passed over: with 10, -1, 25 a draw of 12 gives
        // kind 3.
        if (th != -1 && th > r) {
          kind = k;
          break;
        }
      }
      if (kind == 0 || rnd[static_cast<size_t>(2 * (kind - 1) + 1)] == 0) break;
    }
    if (kind == 0) continue;  // no kind answered: the slot stays empty
    int v = 11;
    // Rarity 2 and a draw of 5 give 24, which is kept with a chance of one in 14, so higher values
    // are rarer. At rarity 0 the lowest value is 11, and that one is always kept.
    do v = 4 * rarity + draw(a) + 11;
    while (draw(v - 10) != 0);
    gl.slot_param_mode[static_cast<size_t>(j)] = static_cast<int16_t>(kind);
    gl.slot_param_lv[static_cast<size_t>(j)] = static_cast<int16_t>(std::min(v, 100));
    rnd[static_cast<size_t>(2 * (kind - 1) + 1)] = 1;
  }
  std::array<int16_t, 8> pairs{};
  for (size_t k = 0; k < 4; ++k) pairs[2 * k] = gl.slot_param_mode[k], pairs[2 * k + 1] = gl.slot_param_lv[k];
  // The pairs are read back after this call, so whatever it changes in them is what the weapon
  // gets.
  g.party.wep_yusen_option_set(gl, item, pairs, 0);
  std::array<int16_t, 9> list{};
  list[0] = static_cast<int16_t>(5 * rarity + bonus);
  for (int k = 0; k < slots; ++k) {
    gl.slot_param_mode[static_cast<size_t>(k)] = pairs[static_cast<size_t>(2 * k)];
    gl.slot_param_lv[static_cast<size_t>(k)] = pairs[static_cast<size_t>(2 * k + 1)];
    list[static_cast<size_t>(1 + 2 * k)] = pairs[static_cast<size_t>(2 * k)];
    list[static_cast<size_t>(2 + 2 * k)] = pairs[static_cast<size_t>(2 * k + 1)];
  }
  // The row is one leading number plus a kind and a level per slot, so three slots pass 7 of the 9
  // values. The result becomes the drop's getWepSetIdx entry.
  return g.party.add_have_wep_item(gl, item, 2, std::span<const int16_t>(list.data(), static_cast<size_t>(1 + 2 * slots)));
}
