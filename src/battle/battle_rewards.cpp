// Defeat rewards, drops, quest counts and the steal.
#include "battle/battle_rewards.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;

// Each constant is the start of a run of five values, one per hunt, indexed by quest number minus
// kFirstHunt. Quest 9003 gives index 2, so its target sits at kHunts + 12 and its count at kHunts
// + 82.
constexpr int kHuntKind = hensu::kHunts + 5, kHuntTarget = hensu::kHunts + 10, kHuntNeed = hensu::kHunts + 15;
constexpr int kHuntCount = hensu::kHunts + 80, kHuntDrawn = hensu::kHunts + 90, kHuntPlace = hensu::kHunts + 95;
constexpr int kFirstHunt = 9001;

// Replaces only the first "{0}"; a pattern without one comes back unchanged.
std::string fill(std::string_view pattern, std::string_view name) {
  std::string s(pattern);
  const auto p = s.find("{0}");
  if (p != std::string::npos) s.replace(p, 3, name);
  return s;
}

}  // namespace

// Percentage applied to experience and gold. A party average at or below the monster's level gives
// 100; above it, each level costs 10 points, down to a floor of 50. Difficulties 2 and 3 shift the
// gap, which can push the result over 100: average 50 against level 47 on difficulty 2 gives 100 +
// 40 = 140.
int BattleRewards::emy_level_factor(GameLib& gl, int lv) const {
  const int a = gl.bs().btl_chr_lv_ave;
  if (a <= lv) return 100;
  const int diff = gl.scr_flg[flg::kDifficulty];
  const int d = diff == 2 ? -7 : diff == 3 ? -14 : 0;
  return 100 + std::max(-10 * (a + d - lv), -50);
}

// The table is laid out as three item classes per rarity. Item 120 at rarity 2 is class 1, index 1
// + 3 * 2 = 7, so effect 402. The clamp keeps the index within the nine entries whatever rarity is
// passed.
int BattleRewards::drop_item_efe_no_get(int item, int rarity) const {
  static constexpr std::array<int, 9> kEffects{16, 400, 403, 17, 401, 404, 18, 402, 405};
  const int cls = item < 100 || item >= 465 ? 0 : item < 358 ? 1 : 2;
  return kEffects[static_cast<size_t>(cls + 3 * std::clamp(rarity, 0, 2))];
}

void BattleRewards::drop_effect(GameLib& gl, int i, int item, int rarity, int wait) {
  Battle& b = g.battle;
  b.efe_pos_set(gl, i, 0);
  const glm::vec3 p = b.tag_pos_vec_get(gl, i);
  const int e = b.effect_request_sub(gl, drop_item_efe_no_get(item, rarity), gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2],
                                     i + 1, wait, 1.f, 0, p, p);
  b.efe_count_to_second(gl, e);
}

// Appends to three parallel arrays that share get_item_cnt as the next free index. A full list
// returns early, so neither the record nor the effect appears. The slot i must already be known to
// hold a monster, since m indexes the level table directly.
void BattleRewards::drop_record(GameLib& gl, int i, int item, int rarity, bool shown, int wait) {
  const int n = gl.bs().get_item_cnt;
  if (n < 0 || n >= static_cast<int>(gl.bs().getItem.size())) return;
  const int m = i - gl.bs().btl_ply_max;
  at(gl.bs().getItemEmyLv, n) = at(gl.bs().btl_emy_lv, m);
  at(gl.bs().getItemRareLv, n) = static_cast<int16_t>(rarity);
  at(gl.bs().getItem, n) = static_cast<int16_t>(item);
  gl.bs().get_item_cnt = n + 1;
  if (shown) drop_effect(gl, i, item, rarity, wait);
}

// Adds one defeated monster to the battle's running totals, then rolls its drop. Slots count party
// members first, so m is the monster's own index; party slots and out-of-range slots are ignored.
// Mode 3 is a capture, as the quest notice texts show.
void BattleRewards::emy_death_reward(GameLib& gl, int i, int mode) {
  const int m = i - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots || i >= kBattleSlots) return;
  Core& core = g.core;
  const auto& row = at(gl.bs().monster_dat_tbl, m);
  const int y = at(gl.bs().over_kill_num, i);
  const int64_t u = emy_level_factor(gl, at(gl.bs().btl_emy_lv, m));
  // The multipliers below stack, so the sums are kept in 64 bits and narrowed only near the caps.
  int64_t e = row[14], gold = row[15];
  if ((row[21] & 0x800) != 0) e *= 10, gold *= 10;
  if (mode == 3) gold = gold * 130 / 100;
  if (gl.bs().btl_esc_flg && (at(gl.bs().btl_chr_flg2, i) & bcf2::kLarge) != 0) e *= 3, gold *= 3;
  // A monster without an image has no difficulty row: its rates are 100 %.
  const int image = row[0] < 0 ? -1 : row[0] & 0xFF;
  const auto& rates = MonsterTables::emy_nanido_per_tbl;
  const int d = std::clamp<int>(gl.scr_flg[flg::kDifficulty], 0, 3);
  // An image number past the end of the table also skips the scaling and keeps the full amounts.
  if (image >= 0 && image < static_cast<int>(rates.size())) {
    e = e * at(at(rates, image), d)[6] / 100;
    gold = gold * at(at(rates, image), d)[7] / 100;
  }
  if ((at(gl.bs().btl_chr_flg2, i) & 0x8000000) != 0) gold = gold * 4000 / 100, e *= 40;
  const int64_t eu = e * u;
  // Products from -99 to 99, zero included, become 1, so even a monster worth no experience yields
  // a point. Gold has no such minimum.
  const int64_t ge = eu >= -99 && eu <= 99 ? 1 : eu / 100;
  const int64_t gg = gold * u / 100;
  // Overkill bonus, for counts of 2 and up. Experience gains 5 % per count above one: count 4 with
  // 1000 points gives 15 * 1000 / 100 = 150. Gold gains 5 % at count 2, one more per two counts,
  // and stops at 10 % from count 12. Each bonus adds at least 1.
  if (y >= 2) {
    const int64_t bx = (5 * y - 5) * ge;
    gl.bs().btl_get_exp_bonus += bx > 99 ? static_cast<int32_t>(bx / 100) : 1;
    const int64_t k = std::min((y - 2) / 2 + 5, 10);
    const int64_t bg = k * gg;
    gl.bs().btl_get_gold_bonus += bg > 99 ? static_cast<int32_t>(bg / 100) : 1;
  }
  const int64_t emax = g.party.get_energy_max(gl);
  gl.bs().btl_get_exp = static_cast<int32_t>(std::min<int64_t>(gl.bs().btl_get_exp + ge, kExpCap + 1));
  if (gl.bs().btl_get_exp >= kExpCap + 1) gl.bs().btl_get_exp = kExpCap;
  gl.bs().btl_get_gold = static_cast<int32_t>(std::min<int64_t>(gl.bs().btl_get_gold + gg, emax));
  if (gl.bs().btl_get_exp_bonus >= kExpCap + 1) gl.bs().btl_get_exp_bonus = kExpCap;
  gl.bs().btl_get_gold_bonus = static_cast<int32_t>(std::min<int64_t>(gl.bs().btl_get_gold_bonus, emax));
  // This clears the totals gathered from the whole battle so far, not just this monster's share.
  if (gl.scr_flg[flg::kGameOverChoice] == 2) gl.bs().btl_get_exp = gl.bs().btl_get_gold = gl.bs().btl_get_exp_bonus = gl.bs().btl_get_gold_bonus = 0;
  gl.bs().btl_get_skill_point = std::min(gl.bs().btl_get_skill_point, 9'999);
  gl.bs().btl_get_skill_point_bonus = std::min(gl.bs().btl_get_skill_point_bonus, 9'999);

  // With game over choice 1 the whole block is skipped, so rare_percentage_up also keeps its value
  // for a later call.
  if (gl.bs().get_item_cnt <= 7 && gl.scr_flg[flg::kGameOverChoice] != 1) {
    const int normal = row[16], rare = row[17], very = row[18];
    const int before = gl.bs().get_item_cnt;
    // Stays true until something drops; the later rolls run only while it is, so one call makes at
    // most one drop before the duplication step.
    bool next = true;
    if (!gl.bs().btl_esc_flg) {
      int pick = -1, r = 0;
      if (gl.scr_flg[flg::kGameOverChoice] == 2) {
        // An even draw between the rare and the normal item. If the drawn one is missing (-1) the
        // other is used, and r follows the item really picked.
        const bool low = core.srnd(gl) % 100 < 50;
        if (low) pick = rare != -1 ? rare : normal, r = rare != -1 ? 1 : 0;
        else pick = normal != -1 ? normal : rare, r = normal != -1 ? 0 : 1;
      } else {
        pick = rare != -1 ? rare : normal, r = rare != -1 ? 1 : 0;
      }
      if (pick != -1) {
        drop_record(gl, i, pick, r, false, 0);  // the certain drop shows no effect
        next = false;
      }
    } else {
      // 20 % below two overkills, then y + 19: count 2 gives 21 %, count 11 gives 30 %. Holding
      // item 530 adds 50 points.
      int chance = y < 2 ? 20 : y + 19;
      if (g.party.get_have_item_num(gl, 530, 1, 0) >= 1) chance += 50;
      if (core.srnd(gl) % 100 < chance) {
        int pick = normal, r = 0;
        // Both rolls must succeed, so the rare item replaces the normal one in about 5 % of drops.
        // If the pick is -1, next stays true and the rolls below still get their chance.
        if (core.srnd(gl) % 100 < 50 && core.srnd(gl) % 100 < 10) pick = rare, r = 1;
        if (pick != -1) {
          drop_record(gl, i, pick, r, true, 0);
          next = false;
        }
      }
    }
    if (next && gl.bs().get_item_cnt <= 7) {
      const int chance = static_cast<int16_t>(soubi_kouka_chk(gl, -1, 92));
      if (core.srnd(gl) % 100 < chance) {
        // Draws 0 to 65 take the rare item and 66 to 99 the very rare one. There is no fallback
        // between them here; a missing item leaves next true.
        const bool very_rare = core.srnd(gl) % 100 >= 66;
        const int pick = very_rare ? very : rare;
        if (pick != -1) {
          drop_record(gl, i, pick, very_rare ? 2 : 1, true, 0);
          next = false;
        }
      }
    }
    if (next && gl.bs().get_item_cnt <= 7 && core.srnd(gl) % 100 < gl.bs().rare_percentage_up) {
      // 70 % normal, 25 % rare, 5 % very rare. A missing item falls through to the following tier:
      // draw 10 with no normal item gives the rare one, or the very rare one if that is missing
      // too.
      const int r2 = core.srnd(gl) % 100;
      if (r2 <= 69 && normal != -1) drop_record(gl, i, normal, 0, true, 0);
      else if (r2 <= 94 && rare != -1) drop_record(gl, i, rare, 1, true, 0);
      else if (very != -1) drop_record(gl, i, very, 2, true, 0);
    }
    const int a = gl.bs().btl_act_que_tbl[0];
    // Duplicates the drop just recorded when the acting combatant has equipment effect 68. It
    // needs a new record from this call and room for another; the range test on a must precede its
    // use as a combatant index.
    if (gl.bs().get_item_cnt > before && (gl.bs().other_flg & othf::kActorFell) == 0 && gl.bs().get_item_cnt <= 7 && a >= 0 && a < kBattleSlots &&
        soubi_kouka_chk(gl, a, 68) != 0) {
      const int n = gl.bs().get_item_cnt;
      at(gl.bs().getItem, n) = at(gl.bs().getItem, n - 1);
      at(gl.bs().getItemRareLv, n) = at(gl.bs().getItemRareLv, n - 1);
      at(gl.bs().getItemEmyLv, n) = at(gl.bs().getItemEmyLv, n - 1);
      // The wait of 10 sets the copy's effect apart from the first, which was requested with 0.
      drop_effect(gl, i, at(gl.bs().getItem, n), at(gl.bs().getItemRareLv, n), 10);
      gl.bs().get_item_cnt = n + 1;
    }
    // Reset once the drop block has run, whether or not anything dropped.
    gl.bs().rare_percentage_up = 0;
  }
  if (mode != 3) g.device.Update_Counter(1099, 1);
}

// Advances both the table-driven quests and the accepted hunts for one monster, then sends at most
// one notice however many counters moved.
void BattleRewards::emy_death_quest_count(GameLib& gl, int i, int mode) {
  const int m = i - gl.bs().btl_ply_max;
  if (m < 0 || m >= kMonsterSlots || i >= kBattleSlots) return;
  const int no = at(gl.bs().btl_emy_no, m);
  const int here = WorldTables::map_land_chg(gl.scr_hensu[hensu::kLogicalMap], 3);
  auto same_area = [&](int map) { return WorldTables::map_land_chg(map, 3) == here; };
  bool raised = false;
  // Counters stop at the needed number, and raised is set only on a real increase, so a quest
  // already complete causes no notice. The cast returns the sum to the counter's own type, as the
  // lambda serves different arrays.
  auto raise = [&](auto& counter, int need) {
    if (counter < need) {
      counter = static_cast<std::remove_reference_t<decltype(counter)>>(counter + 1);
      raised = true;
    }
  };
  for (const auto& row : WorldTables::sub_quest_mon_cnt) {
    // A row is live only while its flag equals 1; the range check also skips rows with a negative
    // flag index.
    if (row[1] < 0 || row[1] >= static_cast<int>(gl.scr_flg.size()) || gl.scr_flg[static_cast<size_t>(row[1])] != 1) continue;
    if (no != row[4] || (row[7] != -1 && !same_area(row[7]))) continue;
    // Kind 0 rows count everything except mode 3, kind 1 rows count modes 3 and 4. Mode 4, capture
    // by trap effect, therefore satisfies both.
    if (!((row[5] == 0 && mode != 3) || (row[5] == 1 && (mode == 3 || mode == 4)))) continue;
    // row[6] selects which array holds the counter: 0 means scr_hensu, anything else scr_flg.
    if (row[6] == 0) {
      if (row[3] >= 0 && row[3] < static_cast<int>(gl.scr_hensu.size())) raise(gl.scr_hensu[static_cast<size_t>(row[3])], row[2]);
    } else if (row[3] >= 0 && row[3] < static_cast<int>(gl.scr_flg.size())) {
      raise(gl.scr_flg[static_cast<size_t>(row[3])], row[2]);
    }
  }
  for (int s = 0; s < hensu::kPartyPlaces; ++s) {
    const int q = gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + s)];
    const int k = q - kFirstHunt;
    if (k < 0 || k > 4) continue;
    // Returns a reference, so the kind can be stored and raise can change the counter in place.
    auto v = [&](int base) -> int16_t& { return gl.scr_hensu[static_cast<size_t>(base + k)]; };
    // The kind is derived again from the drawn value on each call, before it is tested: above 165
    // the hunt asks for a capture, otherwise for a defeat.
    v(kHuntKind) = v(kHuntDrawn) > 165 ? 1 : 0;
    const bool place = same_area(v(kHuntPlace));
    const bool counts = v(kHuntKind) == 0 ? mode != 3 && place : (mode == 3 || mode == 4) && place;
    if (counts && no == v(kHuntTarget)) raise(v(kHuntCount), v(kHuntNeed));
  }
  if (!raised) return;
  const bool ja = g.japan;
  const char* text = mode == 4 ? (ja ? "クエスト対象のムロクを罠特性によって捕獲討伐しました。"
                                     : "Quest target Murok captured and suppressed by the special trap effect.")
                     : mode == 3 ? (ja ? "クエスト対象のムロクが捕獲されました。" : "Quest target Murok captured.")
                                 : (ja ? "クエスト対象のムロクを討伐しました。" : "Quest target Murok suppressed.");
  g.device.notify_req(ja ? "クエスト情報" : "Quest details", text);
}

// Runs one steal attempt, or three when p is 4. Each attempt picks one of the monster's three item
// slots, marks it as used and writes a message at steal_msg_idx.
void BattleRewards::skill_steal_set(GameLib& gl, int i, int mode) {
  (void)mode;
  if (i < 0 || i >= kBattleSlots) return;
  Core& core = g.core;
  const int s = gl.bs().skillIdxSta;
  const int p = skill_col(s, BattleDataTables::SKL_PARAM2);
  const int extra = skill_col(s, BattleDataTables::SKL_PARAM1), chance13 = skill_col(s, BattleDataTables::SKL_PARAM3);
  // Affects the wording only: the target drops the item instead of having it stolen.
  const bool drop = skill_col(s, BattleDataTables::SKL_EFFECT1) == 204;
  const bool ja = g.japan;
  const int m = i - gl.bs().btl_ply_max;
  const std::string name = m >= 0 && m < kMonsterSlots ? at(gl.bs().btl_mon_name, m) : std::string();
  // Advances the shared index, so the item number and weapon instance belonging to a message must
  // be stored before this is called. Once 16 messages exist, further text is discarded.
  auto message = [&](const std::string& text) {
    if (gl.bs().steal_msg_idx < 0 || gl.bs().steal_msg_idx > 15) return;
    at(gl.bs().steal_msg, gl.bs().steal_msg_idx) = text;
    ++gl.bs().steal_msg_idx;
  };
  auto nothing = [&] {
    message(fill(drop ? (ja ? "{0}は落とす物がない" : "{0}: nothing to drop.") : (ja ? "{0}は盗める物がない" : "{0}: nothing steal-able."), name));
  };
  auto failed = [&] {
    message(fill(drop ? (ja ? "{0}は落とさなかった" : "{0} didn't drop anything.") : (ja ? "{0}から盗めなかった" : "Couldn't steal from {0}."), name));
  };
  const int attempts = p == 4 ? 3 : 1;
  for (int j = 0; j < attempts; ++j) {
    const int w = 5 * j;
    if (gl.bs().steal_msg_idx > 15) continue;
    if (i < gl.bs().btl_ply_max || m >= kMonsterSlots) {
      message(ja ? "仲間から盗むなんてとんでもない！" : "What are you thinking, trying to steal from allies!");
      continue;
    }
    const auto& row = at(gl.bs().monster_dat_tbl, m);
    // A reference into the battle state, so slots emptied here stay empty for later steals from
    // the same monster.
    auto& done = at(gl.bs().steal_end_chk, m);
    const std::array<int, 3> items{row[16], row[17], row[18]};
    if (items[2] == -1) done[2] = false;
    if (done[0] && done[1] && done[2]) {
      nothing();
      continue;
    }
    const bool none = items[0] == -1 && items[1] == -1 && items[2] == -1;
    // An attempt normally fails 20 % of the time; p of 4 or a chance13 of 99 removes that failure.
    if (core.srnd(gl) % 100 >= (p == 4 || chance13 == 99 ? 100 : 80)) {
      if (none) {
        done = {true, true, true};
        nothing();
      } else {
        failed();
      }
      continue;
    }
    int h = core.srnd(gl) % 100;
    // b forces slot 1 and f forces slot 2, with f winning. When extra is 2, f comes up 15 % of the
    // time and b in 25 % of the rest, about 21 % overall.
    bool b = false, f = false;
    if (extra == 2) {
      if (core.srnd(gl) % 100 < 15) f = true;
      else b = core.srnd(gl) % 100 < 25;
    } else if (extra == 1) {
      b = core.srnd(gl) % 100 < 25;
    }
    if (p == 3) b = b || core.srnd(gl) % 100 < chance13;
    // Overrides the rolls so that the three attempts visit slots 0, 1 and 2 in turn.
    if (p == 4) {
      h = 0;
      b = j == 1;
      f = j == 2;
    }
    at(gl.bs().steal_item_no, gl.bs().steal_msg_idx) = -1;
    const int c = p == 2 ? 91 : 95;
    int slot = 1;
    // Without b or f, p of 0 always gives slot 0. For p of 1, h below 80 gives slot 0, 80 to 94
    // slot 1 and 95 up slot 2. For p of 2, slot 1 lasts up to 90, then slot 2. With p of 3, the
    // last branch yields -1, no item.
    if (!b && !f && ((h < 80 && (p < 2 || p == 4)) || (h >= 80 && p == 0))) slot = 0;
    else if (f || (h >= c && !b)) slot = p == 3 ? -1 : 2;
    int taken = -1;
    if (slot >= 0 && items[static_cast<size_t>(slot)] != -1 && !done[static_cast<size_t>(slot)]) {
      // Marked before the carrying checks below, so an item that does not fit is still used up.
      done[static_cast<size_t>(slot)] = true;
      taken = items[static_cast<size_t>(slot)];
      at(gl.bs().steal_item_no, gl.bs().steal_msg_idx) = static_cast<int16_t>(taken);
      drop_effect(gl, i, taken, slot, slot == 0 ? 0 : w);
    }
    if (taken != -1) {
      const std::string item = std::string(ItemTables::item_name(taken, ja));
      if (taken >= 100 && taken <= 259) {
        // The weapon limit is 100 plus 10 for each item 531 held, up to 150: three of them allow
        // 130.
        const int limit = std::min(100 + 10 * g.party.get_have_item_num(gl, 531, 0, 0), 150);
        if (g.party.get_have_wep_num(gl) < limit) {
          const int inst = g.battle.btl_wep_get(gl, taken, at(gl.bs().btl_emy_lv, m), slot);
          at(gl.bs().steal_wep_set_idx, gl.bs().steal_msg_idx) = static_cast<int16_t>(inst);
          // The name comes from the new weapon instance, while the branch for a full bag has only
          // the table name to show.
          message(fill(ja ? "{0}を盗んだ" : "{0} stolen.", g.party.get_have_wep_name_code(gl, inst, 0)));
          g.device.Update_Counter(1073, 1);
        } else {
          message(fill(ja ? "{0}を盗んだが持ちきれない" : "{0} stolen, but not carriable.", item));
        }
      } else if (g.party.get_have_item_num(gl, taken, 0, 0) <= 98) {
        g.party.item_chk(gl, taken, 1);
        message(fill(drop ? (ja ? "{0}を落とした" : "{0} dropped.") : (ja ? "{0}を盗んだ" : "{0} stolen."), item));
      } else {
        message(fill(drop ? (ja ? "{0}を落としたが持ちきれない" : "{0} dropped, but not carriable.")
                          : (ja ? "{0}を盗んだが持ちきれない" : "{0} stolen, but not carriable."),
                     item));
      }
    } else if (p == 4) {
      message(fill(ja ? "{0}はこれ以上盗める物がない" : "{0}: no more items to steal.", name));
    } else if (none) {
      nothing();
    } else {
      // Also reached when the chosen slot is empty or was already taken, even though the success
      // roll passed.
      failed();
    }
  }
}
