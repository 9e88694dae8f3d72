// The way out of a battle: the escape, the exit that writes the outcome
// back into the party and returns to the field, and the game-over screen
// with its menu (revive for points, retry from the start, or the title).
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int64_t kUp = 0x1, kDown = 0x8, kDecide = 0x400;
constexpr int64_t kTapRows = 0x1C000;  // tap keys 14, 15, 16: the menu rows
// Tap keys 14 and 15, the two answers of the confirmation. They are the same keys as the first two
// menu rows, so a tap has to be used up before the other screen reads it.
constexpr int64_t kTapAnswers = 0xC000;
constexpr int kReviveCost = 50;
// The value of flg::kGameOverChoice that marks an arena fight.
constexpr int kArenaBattle = 2;

}  // namespace

// ---- escape -------------------------------------------------------------------------------

void Battle::btl_escape_set(GameLib& gl, int mode) {
  // Meant to be called again on later frames: the first call decides the outcome and sets a flag
  // on the actor, the following ones find the flag and count btlaniTime down. Mode 1 leaves
  // without message, run or wait.
  const int a = gl.bs().btl_act_que_tbl[0];
  if (a < 0 || a >= kBattleSlots) return;
  int32_t& f = gl.bs().btl_chr_flg[static_cast<size_t>(a)];
  if ((f & (bcf::kEscaped | bcf::kEscapeFailed)) != 0) {
    --gl.bs().btlaniTime;
    if (gl.bs().btlaniTime <= 0) {
      gl.bs().btlaniTime = 0;
      // Leaving is the default end of the wait. A failed attempt replaces it with the normal end
      // of an action and drops its flags, so that the actor's next attempt is decided anew.
      gl.bs().btl_pha = bpha::kLeave;
      if ((f & bcf::kEscapeFailed) != 0) {
        gl.bs().btl_pha = bpha::kActionEnd;
        f &= ~(bcf::kEscapeFailed | bcf::kSkillPending);
      }
    }
    if (mode == 0 && (f & bcf::kEscaped) != 0) {
      // The fade takes the first half of the 24 frames: at 23 the alpha is about 0.92, at 18 it is
      // 0.5, and from 12 down it stays 0.
      const float alpha = std::max(0.f, static_cast<float>(gl.bs().btlaniTime) / 12.f - 1.f);
      for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
        const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
        const auto& col = gl.bs().btl_chr_col[static_cast<size_t>(i)];
        (void)c;
        g3d_col_set_chr(gl, i, col[0], col[1], col[2], alpha, 0);
      }
    }
    gl.bs().moji_time = gl.bs().btlaniTime;
    return;
  }
  const bool ja = g.japan;
  if (mode == 1 || gl.bs().btl_esc_flg || gl.scr_flg[flg::kGameOverChoice] == kArenaBattle) {
    // Leaving forfeits the experience, gold, items and bonuses gathered so far.
    gl.bs().btl_get_exp = gl.bs().btl_get_exp_bonus = gl.bs().btl_get_gold = gl.bs().btl_get_gold_bonus = 0;
    gl.bs().btl_get_skill_point_bonus = gl.bs().btl_get_hunter_exp = 0;
    gl.bs().btl_mst_max = 0;
    gl.bs().get_item_cnt = 0;
    for (int i = 0; i < gl.bs().btl_chr_max && i < kBattleSlots; ++i) {
      const int q = gl.bs().btl_act_que_tbl[static_cast<size_t>(i)];
      if (q < 0 || q >= kBattleSlots) continue;
      gl.bs().btl_chr_flg[static_cast<size_t>(q)] = 0;
      gl.bs().btl_chr_flg2[static_cast<size_t>(q)] &= 0x0D400404;
    }
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
      // Done for fallen members too, before the phase changes, because pha_btl_end works on the
      // party's stored values and not on the battle's.
      btl_stat_write_back(gl, i);
      const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
      plat::SceneObject* o = c >= 0 ? g.render.cobj(c) : nullptr;
      if (mode == 0 && o != nullptr && gl.bs().btl_chr_hp[static_cast<size_t>(i)] >= 1) {
        // A member with direction 0 is turned by mirroring the x scale. The direction is set to 1
        // with it, so the two stay in step.
        if (gl.bs().btl_chr_vector[static_cast<size_t>(i)] == 0) {
          gl.bs().btl_chr_vector[static_cast<size_t>(i)] = 1;
          const auto& s = gl.bs().btl_chr_scale[static_cast<size_t>(i)];
          o->transform.scale = {-s[0], s[1], s[2]};
        }
        const glm::vec3 p = o->transform.position;
        // The reverse of the run-in: 5 units to the left of where the member stands now.
        btl_chr_trans_req_set(gl, c, p.x - 5.f, p.y, p.z, 20.f, 10, 0);
      }
      if (plat::SceneObject* e = gl.bs().limit_efe_obj_id[static_cast<size_t>(i)]) g.render.g3d_del_req(e);
    }
    // Has to follow the loop above, which zeroes the flags of the queued combatants, the actor
    // included. Set earlier, the mark would be lost and the next call would start the escape
    // again.
    gl.bs().btl_chr_flg[static_cast<size_t>(a)] |= bcf::kEscaped;
    if (mode == 0) {
      // The actor's slot can lie past the party's six places, so it is limited to the last one
      // before the name is looked up.
      const std::string name = g.menu.get_chr_name(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::min(a, 5))]);
      std::string line;
      if (ja) line = name + (gl.bs().btl_ply_max == 1 ? "は" : "たちは") + "逃げ出した";
      else line = name + (gl.bs().btl_ply_max == 1 ? "" : " and others") + " retreated!";
      btl_msg_log_set(gl, line, "", 30);
    }
    g.render.efe_all_reset(0, 0);
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    gl.bs().battle_flg = false;
    gl.bs().ply_escape_flg = true;
    if (gl.scr_flg[flg::kGameOverChoice] == kArenaBattle) gl.scr_flg[flg::kNextArenaFight] = 1;
    // Mode 1 goes to the leave phase at once; mode 0 gives the run and the fade their 24 frames
    // first.
    if (mode == 1) gl.bs().btl_pha = bpha::kLeave;
    else gl.bs().btlaniTime = 24;
  } else {
    gl.bs().btlaniTime = 0;
    f |= bcf::kEscapeFailed;
    btl_msg_log_set(gl, "", ja ? "まわりこまれた！" : " surrounded!", 30);
    // The wait follows the message's own time, so the turn goes on about when the text ends.
    gl.bs().btlaniTime = static_cast<int8_t>(gl.bs().btl_msg_log_time - 1);
  }
  gl.bs().moji_time = gl.bs().btlaniTime;
}

// ---- phase 47 and 37: the exit ------------------------------------------------------------------

void Battle::pha_btl_end_ini(GameLib& gl) {
  gl.gamPha = pha::kBattleExit;
  g.render.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  g.render.game_btl_flg = false;
}

// Books the points spent in battle. The pending number is negative after a revival: a balance of
// 120 with -50 pending becomes 70 and is saved. Setting it to 0 makes a second call do nothing, so
// the cost is not taken twice.
void Battle::btl_points_settle(GameLib& gl) {
  if (gl.btl_shouhi_agp_num == 0) return;
  g.core.sint_add(gl, gl.kakin_hensu, 0, gl.btl_shouhi_agp_num);
  g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
  gl.btl_shouhi_agp_num = 0;
}

void Battle::pha_btl_end(GameLib& gl) {
  Core& core = g.core;
  Party& p = g.party;
  gl.sync_time = 55;
  g.device.snd_stop(1);
  gl.bs().result_start_flg = false;
  gl.bs().snow_btl_map_flg = false;
  // The next arena fight follows only if one is flagged and the answer in selAsk is not 0;
  // otherwise the battle is left for good.
  const bool arena_next = gl.bs().tougijyou_next_flg != 0 && gl.selAsk != 0;
  if (gl.scr_hensu[hensu::kMessageGameState] != 0) {
    // A battle started by a message ends its message game: the message goes on.
    if (!arena_next) {
      gl.scr_hensu[hensu::kMessageGameState] = 1;
      g.device.bgm_stop();
    }
  } else {
    // Without a message the party goes back to walking the field, so its keys and its music are
    // requested here.
    gl.sftKeyChg = 2;
    gl.sftKeyChg2 = g.field.world_flg_ride_map_get(gl, 0) != 0 ? 5 : 0;
    g.field.map_bgm_req_set(gl);
    gl.joy_wait = 6;
  }
  for (int m = 0; m < kMonsterSlots; ++m) {
    auto& e = gl.bs().btl_efe_obj_id_emy[static_cast<size_t>(m)];
    if (e != nullptr) g.render.efe_obj_destroy(e);
    // Cleared after the destruction, so that no later pass over the table destroys the same object
    // twice.
    e = nullptr;
  }
  for (int i = 0; i < gl.bs().btl_ply_max && i < kMonsterSlots; ++i) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    if (c >= 0 && c < 8) {
      const int hp_max = p.chr_para_get(gl, c, 8);
      int hp = p.chr_para_get(gl, c, 6);
      if (hp > hp_max) hp = hp_max;
      auto& en = gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)];
      // The energy limit is the sum of three stored parts. Energy above it, for example after a
      // part has shrunk, is cut down, and the clamp keeps the result within 16 bits.
      const int en_max = gl.scr_hensu[static_cast<size_t>(hensu::kEnLevel + c)] +
                         gl.scr_hensu[static_cast<size_t>(hensu::kEnPerm + c)] +
                         gl.scr_hensu[static_cast<size_t>(hensu::kEnEquip + c)];
      if (en > en_max) en = static_cast<int16_t>(std::clamp(en_max, -32768, 32767));
      // A fallen member comes back with 1 HP. Being the first branch, this also keeps the member
      // out of the recovery below.
      if (hp <= 0) {
        hp = 1;
      } else if (const int e = soubi_kouka_chk(gl, i, 54); e > 0) {
        // The after-battle recovery never lowers what the member has.
        hp = std::max<int>(hp, static_cast<int>(int64_t{hp_max} * e / 100));
        en = static_cast<int16_t>(std::clamp<int>(std::max<int>(en, en_max * e / 100), -32768, 32767));
      }
      // HP is stored split over a low and a high variable, so it is written through sint_set2 and
      // not assigned directly.
      core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, hp);
    }
    // The order from before the battle returns place by place. It must come after this place's
    // member has been read and settled, since c is taken from the same entry.
    gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = gl.bs().keep_chr_narabi[static_cast<size_t>(i)];
  }
  g.gsys.res_unload_req_flg = 1;
  if (arena_next) {
    gl.gamPha = pha::kBattleSnapshot;
    // The new group is set before the snapshot, as the snapshot copies the script variables. A
    // retry then begins with this fight, and with the HP just stored, not with the previous one.
    gl.scr_hensu[hensu::kBattleGroup] = static_cast<int16_t>(p.get_toubijyou_group(gl, gl.scr_hensu[hensu::kArenaCourse]));
    btl_retry_data_init(gl);
  } else {
    btl_chr_img_init(gl);
    g.render.image_delete(gl, kChartSlot);  // a chart read for the battle and not shown
    gl.gamPha = pha::kMapChangeAfterBattle;
    gl.genCnt = 5;
    if (gl.scr_hensu[hensu::kBattleGroup] == 250) {
      gl.scr_flg[flg::kAfterBattle250] = 1;
      gl.chrMakChk = true;
    }
    gl.scr_flg[flg::kArenaContinue] = 0;
  }
  g.render.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  g.tables.btl_end_key_wait = 3;
}

// ---- phase 39: game over --------------------------------------------------------------------

bool Battle::btl_revive_affordable(GameLib& gl) {
  // Pending points count at once: 80 saved with -50 pending leaves 30, which is too little for the
  // cost of 50. Once llboss_death_flg is set, no balance is enough.
  return g.core.sint_get(gl, gl.kakin_hensu, 0) + gl.btl_shouhi_agp_num >= kReviveCost && !gl.bs().llboss_death_flg;
}

void Battle::q_select(GameLib& gl) {
  Device& d = g.device;
  Render& r = g.render;
  const bool ja = g.japan;
  const bool arena = gl.scr_flg[flg::kGameOverChoice] == kArenaBattle;
  // Keys are read only while no transition runs, so the choice cannot change once it has been
  // confirmed.
  if (gl.efe_draw_flg == 0) {
    int confirm = -1;
    // Taps count only while none of the keys in the mask is held, so one frame cannot act on both.
    if ((gl.joyCnt & 0x4C9) == 0 && (gl.joyTrg & kTapRows) != 0) {
      const int row = d.get_sc_key_idx(gl.joyTrg & kTapRows);
      if (row >= 0 && row <= 2) {
        // A tap on the row under the cursor confirms it, and with touch_mode set a tap on any row
        // does. Otherwise the first tap only moves the cursor.
        if (row == gl.selAsk || d.touch_mode != 0) confirm = row;
        else d.snd_req_sub(22, 1);
        gl.selAsk = row;
      }
    } else if ((gl.joyTrg & kDecide) != 0) {
      confirm = gl.selAsk;
    } else if ((gl.joyCnt & kUp) != 0) {
      d.snd_req_sub(22, 1);
      gl.selAsk = gl.selAsk == 0 ? 2 : gl.selAsk - 1;
    } else if ((gl.joyCnt & kDown) != 0) {
      d.snd_req_sub(22, 1);
      gl.selAsk = gl.selAsk == 2 ? 0 : gl.selAsk + 1;
    }
    if (confirm == 0 && !btl_revive_affordable(gl)) confirm = -1;
    if (confirm >= 0) {
      d.snd_req_sub(23, 1);
      // Stored as row + 1, because 0 means that nothing is chosen. From then on pha_btl_game_over
      // shows the confirmation instead of the menu.
      gl.q_active2 = static_cast<int16_t>(confirm + 1);
      gl.bs().q_selAsk = 1;
      gl.not_flip_cnt = 2;
      // The confirmation listens to the same keys, so they are cleared to keep this press from
      // being taken as its answer.
      gl.joyTrg &= ~(kDecide | kTapAnswers);
    }
  }
  // The choice is carried out only here, after the answer Yes has started the transition and it
  // has run to its end.
  if ((gl.efe_draw_flg & Transitions::kEnded) != 0) {
    const int row = gl.q_active2 - 1;
    if (row == 0) {
      if (btl_revive_affordable(gl)) {
        gl.gamPha = pha::kBattle;
        // The battle goes on from the end of the action that defeated the party; nothing is set up
        // again. The flag set on each place below marks the members as revived.
        gl.bs().btl_pha = bpha::kActionEnd;
        btl_end_fbx_mov_reset(gl);
        for (int i = 0; i < gl.bs().btl_ply_max; ++i) gl.bs().btl_chr_flg3[static_cast<size_t>(i)] |= bcf3::kRevivedRestored;
        gl.bs().zenmetu_flg = false;
        gl.bs().battle_flg = true;
        gl.bs().battle_end_flg = false;
        gl.scr_flg[flg::kNextArenaFight] = 0;
        btl_msg_log_set(gl, ja ? "全回復で復活！！" : "Completely restored and revived!", "", 30);
        gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = false;
        // The cost is only noted here. btl_points_settle books and saves it later, and until then
        // the balance shown includes it.
        gl.btl_shouhi_agp_num -= kReviveCost;
        d.bgm_stop();
        d.bgm_req(gl.bs().keep_bgm_no);
      }
    } else if (row == 1 || row == 2) {
      if (row == 1) {
        btl_end_fbx_mov_reset(gl);
        // The points are not part of the retry snapshot, so those spent on a revival stay spent
        // when the battle starts over.
        btl_points_settle(gl);
        d.bgm_stop();
        btl_retry(gl);
      } else if (arena) {
        gl.gamPha = pha::kBattleEndSetup;
      } else {
        gl.gamPha = pha::kTitleSetup;
        gl.fade_cnt = 5;
        if (gl.fs().map_op_del_flg) {
          // The title's own sheets come back over what the battle freed.
          r.image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, SheetStore::kNoPalette);
          r.image_ptn_set_name_png(gl, "set", 44, SheetTables::sys01_ptn, 358, 5, SheetStore::kNoPalette);
          for (int i = 0; i <= 13; ++i) r.image_set_tbl(i);
          // Cleared once the sheets are back, so they are not read a second time.
          gl.fs().map_op_del_flg = false;
        }
        btl_points_settle(gl);
        d.TitleRequestShowTarvoAds();
      }
      gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;
      gl.bs().btl_get_skill_point_bonus = 0;
      gl.bs().get_item_cnt = 0;
      gl.bs().btl_get_exp = gl.bs().btl_get_gold = gl.bs().btl_get_exp_bonus = gl.bs().btl_get_gold_bonus = 0;
      for (auto& e : gl.bs().btl_efe_obj_id_emy) {
        if (e != nullptr) r.efe_obj_destroy(e);
        e = nullptr;
      }
      r.efe_all_reset(0, 0);
    }
    // Reached for each row, even when the revival could not be paid, in which case the menu simply
    // appears again.
    gl.efe_draw_flg = 0;
    gl.q_active2 = 0;
    return;
  }
  // While the transition runs after a Yes, the rows are neither drawn nor offered for tapping.
  if (gl.q_active2 != 0) return;
  static constexpr std::array<const char*, 3> kJa{"５０ＭＲＰで全員復活させる！", "この戦闘の始めから再挑戦", "タイトルへ戻る"};
  static constexpr std::array<const char*, 3> kEn{"Complete restore with 50 MRP!", "Retry this battle from the beginning",
                                                  "Return to the title"};
  r.set_font_type2(26);
  for (int i = 0; i < 3; ++i) {
    // The rows are 82 apart, so their windows start at y 243, 325 and 407.
    const int y = 82 * i;
    const bool cur = i == gl.selAsk;
    const bool grey = i == 0 && !btl_revive_affordable(gl);
    if (grey) r.setColor(128, 128, 128, 255);
    else if (cur) r.setColor(255, 255, 0, 255);
    else r.setColor(255, 255, 255, 255);
    r.window_draw(gl, 80, 243 + y, 800, 45, cur ? 0x4008 : 8, cur ? 4 : 0, 100);
    gl.sys_key_req_hosei_flg = 0;
    // Row i answers to tap key 14 + i, which must stay in step with kTapRows and with the row
    // numbers read above.
    d.sys_key_req(14 + i, 80, 241 + y, 800, 49, 1, 2);
    gl.sys_key_req_hosei_flg = 1;
    if (grey) r.setColor(128, 128, 128, 255);
    else if (cur) r.setColor(255, 255, 0, 255);
    else r.setColor(255, 255, 255, 255);
    const char* text = (i == 2 && arena) ? (ja ? "戦闘を終了する" : "Quit the battle") : (ja ? kJa : kEn)[static_cast<size_t>(i)];
    r.drawStringCenter(text, 480, 252 + y);
  }
  r.set_font_type2(24);
}

void Battle::pha_btl_game_over(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const bool ja = g.japan;
  g.shared_data.sys_window_flg = winf::kFieldKeys;
  ++gl.genCnt;
  // The menu opens once the counter reaches 6. q_active then keeps this block from running again
  // and moving the cursor back to the first row.
  if (gl.genCnt >= 6 && gl.q_active == 0) {
    gl.selAsk = 0;
    gl.q_active = 1;
    gl.bs().q_selAsk = 1;
  }
  r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  r.setColor(255, 255, 255, 255);
  r.set_font_type2(32);
  // Hidden once a row is chosen, since the question is drawn at the same height of 188.
  if (gl.q_active2 == 0) r.drawStringCenter(ja ? "ゲームオーバー" : "Game over", 480, 188);
  r.set_font_type2(24);
  const int balance = g.core.sint_get(gl, gl.kakin_hensu, 0) + gl.btl_shouhi_agp_num;
  r.drawStringCenter(std::string(ja ? "現在の所持ＭＲＰ：" : "Current MRP: ") + std::to_string(balance), 480, 468);
  if (gl.q_active == 1) {
    // q_select is also called during the transition, although a row is chosen, because it is the
    // one that notices the end and acts on it.
    if (gl.q_active2 == 0 || gl.efe_draw_flg != 0) {
      q_select(gl);
    } else {
      // The confirmation of the chosen row, preset to its second answer.
      static constexpr std::array<const char*, 3> kAskJa{"５０ＭＲＰで全回復し、途中から戦闘を再開します。",
                                                         "この戦闘の始めから再挑戦します。", "タイトルへ戻ります。"};
      static constexpr std::array<const char*, 3> kAskEn{"Use 50 MRP to revive members, and continue the battle.",
                                                         "Retry this battle from the beginning.", "Return to the title."};
      const int row = std::clamp<int>(gl.q_active2 - 1, 0, 2);
      const char* ask = (row == 2 && gl.scr_flg[flg::kGameOverChoice] == kArenaBattle)
                            ? (ja ? "戦闘を終了します。" : "Quit the battle.")
                            : (ja ? kAskJa : kAskEn)[static_cast<size_t>(row)];
      r.set_font_type2(30);
      r.setColor(255, 255, 255, 255);
      r.drawStringCenter(ask, 480, 188);
      r.drawStringCenter(ja ? "よろしいですか？" : "Okay?", 480, 250);
      static constexpr std::array<const char*, 2> kYesNoJa{"はい", "いいえ"};
      static constexpr std::array<const char*, 2> kYesNoEn{"Yes", "No"};
      for (int k = 0; k < 2; ++k) {
        const int y = k == 0 ? 322 : 404;
        const bool cur = k == gl.bs().q_selAsk;
        r.window_draw(gl, 80, y - 7, 800, 46, cur ? 0x4008 : 8, cur ? 4 : 0, 100);
        gl.sys_key_req_hosei_flg = 0;
        // Yes is key 14 and No is key 15, matching kTapAnswers.
        d.sys_key_req(14 + k, 80, y - 7, 800, 46, 1, 2);
        gl.sys_key_req_hosei_flg = 1;
        if (cur) r.setColor(255, 255, 0, 255);
        else r.setColor(255, 255, 255, 255);
        r.drawStringCenter((ja ? kYesNoJa : kYesNoEn)[static_cast<size_t>(k)], 480, y);
      }
      r.set_font_type2(24);
      bool confirm = false;
      if ((gl.joyCnt & 0x4C9) == 0 && (gl.joyTrg & kTapAnswers) != 0) {
        const int k = d.get_sc_key_idx(gl.joyTrg & kTapAnswers);
        // Unlike in the menu, touch_mode makes no difference here: the answer has to be under the
        // cursor before a tap confirms it. As No is preset, Yes takes two taps.
        if (k == gl.bs().q_selAsk) confirm = true;
        else if (k == 0 || k == 1) {
          d.snd_req_sub(22, 1);
          gl.bs().q_selAsk = static_cast<int8_t>(k);
        }
      } else if ((gl.joyTrg & kDecide) != 0) {
        confirm = true;
      } else if ((gl.joyCnt & (kUp | kDown)) != 0) {
        d.snd_req_sub(22, 1);
        // With two answers, up and down do the same: 1 - 0 is 1 and 1 - 1 is 0.
        gl.bs().q_selAsk = static_cast<int8_t>(1 - gl.bs().q_selAsk);
      }
      if (confirm) {
        d.snd_req_sub(23, 1);
        if (gl.bs().q_selAsk == 1) {
          // No returns to the menu, and the cursor stays on the row that was asked about.
          gl.q_active2 = 0;
        } else {
          // Yes only starts the transition; q_active2 keeps the row until q_select carries it out.
          r.efe_set(gl, 14, 5, 0, 0, 0);  // ten frames
        }
      }
    }
  }
  g.menu.cock_waku_draw(gl, 1);
  if (gl.efe_draw_flg != 0) {
    // A true result from disp_efe_ctrl covers the frame in black; otherwise the running effect is
    // drawn over the screen.
    if (r.disp_efe_ctrl(gl)) r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    else r.efe_draw(gl);
  } else if (gl.gamPha != pha::kGameOver) {
    r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    gl.scr_flg[flg::kScreenFill] = 0;
  }
}
