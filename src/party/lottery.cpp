// The Creation Pot: weapon and item draws with their rarities, options and
// payment, single plays and series of eleven, on random lane 1 whose state
// lives in the system record.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Draws weapons or items at random, takes the payment and stores the result in the party's stock
// and the save. A play first checks that its draws can succeed, then generates each one into the
// shared buffer gl.generate_data, from which it is added to the stock before the next draw
// overwrites it. Weapon and item draws lay that buffer out differently, and gl.kakin_gatya_mode
// selects which layout is in use. The draws take their random numbers from one lane, so the number
// and order of draws decide the results that follow.
constexpr int kTicket = 536;
constexpr int kSeries = 11;
constexpr int kLane = 1;
constexpr int kEffectBase = 5163;
constexpr int kKindQuarter = 22;  // an option kind whose level is a quarter
using FT = FeatureTables;

// The weapon and item candidate lists of a grade, empty when there are none.
const std::vector<int16_t>* weapon_list(int grade, int list, int rarity) {
  const auto& t = FT::gatya_item_tbl;
  if (grade < 0 || grade >= static_cast<int>(t.size())) return nullptr;
  const auto& lists = t[static_cast<size_t>(grade)];
  if (list < 0 || list >= static_cast<int>(lists.size())) return nullptr;
  const auto& rar = lists[static_cast<size_t>(list)];
  if (rarity < 0 || rarity >= static_cast<int>(rar.size())) return nullptr;
  return &rar[static_cast<size_t>(rarity)];
}
const std::vector<std::array<int16_t, 2>>* seed_list(int grade, int rarity) {
  const auto& t = FT::gatya_seed_item_tbl;
  if (grade < 0 || grade >= static_cast<int>(t.size())) return nullptr;
  const auto& rar = t[static_cast<size_t>(grade)];
  if (rarity < 0 || rarity >= static_cast<int>(rar.size())) return nullptr;
  return &rar[static_cast<size_t>(rarity)];
}
// The first index picks the use of the row: 0 weapon rarity, 1 option tier, 2 option level, 3 item
// rarity. The second is the grade.
const std::vector<int16_t>* rare_row(int kind, int grade) {
  const auto& t = FT::gatya_rare_tbl;
  if (kind < 0 || kind >= static_cast<int>(t.size())) return nullptr;
  const auto& rows = t[static_cast<size_t>(kind)];
  if (grade < 0 || grade >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(grade)];
}

}  // namespace

// The first element of the row that takes r (0-99) below 0.
static int percent_pick(Core& core, GameLib& gl, const std::vector<int16_t>* row) {
  // The number is drawn before the row is tested, so the lane moves on by one even when there is
  // no row. With a row of 70, 25, 5 and r = 80, the first step leaves 10 and the second -15, which
  // picks element 1. A row that adds up to less than r needs falls back to 0.
  int r = static_cast<int>(core.srnd_i(gl, kLane, 100));
  if (row == nullptr) return 0;
  for (size_t k = 0; k < row->size(); ++k) {
    r -= (*row)[k];
    if (r < 0) return static_cast<int>(k);
  }
  return 0;
}

// Whether every candidate list a draw of this pot and grade could reach has
// entries, so that no pick runs over an empty list.
static bool pot_has_candidates(bool item_pot, int grade, int list) {
  const int kind = item_pot ? 3 : 0;
  const auto* row = rare_row(kind, grade);
  if (row == nullptr) return false;
  for (size_t rarity = 0; rarity < row->size(); ++rarity) {
    // A share of 0 can never bring r below 0, so that rarity's list may be empty.
    if ((*row)[rarity] <= 0) continue;
    if (item_pot) {
      const auto* l = seed_list(grade, static_cast<int>(rarity));
      if (l == nullptr || l->empty()) return false;
    } else {
      const auto* l = weapon_list(grade, list, static_cast<int>(rarity));
      if (l == nullptr || l->empty()) return false;
    }
  }
  // An event draw is forced to rarity 0.
  if (item_pot) {
    const auto* l = seed_list(grade, 0);
    return l != nullptr && !l->empty();
  }
  // This also covers the fallback to 0 in percent_pick, which can occur even where rarity 0 has no
  // share.
  const auto* l = weapon_list(grade, list, 0);
  return l != nullptr && !l->empty();
}

// Fills wep_data with one draw and returns its rarity. An item draw writes the pair count 1, the
// candidate's index, the item and its count. A weapon draw writes weapon, level and option count,
// followed by nine pairs of kind and level. Nothing is paid or added to the stock here.
int Party::gatya_item_generate(GameLib& gl, int wep_type, int rank, std::span<int16_t> wep_data) {
  Core& core = g.core;
  const int g_ = rank;
  std::fill(wep_data.begin(), wep_data.end(), 0);
  const auto put = [&](size_t at, int v) {
    if (at < wep_data.size()) wep_data[at] = static_cast<int16_t>(v);
  };
  if (gl.kakin_gatya_mode != 0) {
    int rarity = percent_pick(core, gl, rare_row(3, g_));
    if (gl.ss().gatya_event_flg) rarity = 0;
    const auto* cands = seed_list(g_, rarity);
    const int n = cands == nullptr ? 0 : static_cast<int>(cands->size());
    if (n == 0) {
      plat::log_once("gatya-empty-items", "gatya_item_generate: no item candidates for grade " + std::to_string(g_));
      return rarity;
    }
    const int i = static_cast<int>(core.srnd_i(gl, kLane, n));
    // The index runs over the grade's lists laid end to end. With lists of 10 and 6 before it,
    // candidate 3 of rarity 2 becomes 19.
    int before = 0;
    for (int r = 0; r < rarity; ++r)
      if (const auto* l = seed_list(g_, r)) before += static_cast<int>(l->size());
    put(0, 1);
    put(1, before + i);
    put(2, (*cands)[static_cast<size_t>(i)][0]);
    put(3, (*cands)[static_cast<size_t>(i)][1]);
    return rarity;
  }

  int rarity = percent_pick(core, gl, rare_row(0, g_));
  if (gl.ss().gatya_event_flg) rarity = 0;
  const auto* cands = weapon_list(g_, wep_type, rarity);
  if (cands == nullptr || cands->empty()) {
    plat::log_once("gatya-empty-weapons", "gatya_item_generate: no weapon candidates for grade " + std::to_string(g_));
    for (size_t k = 3; k < wep_data.size(); ++k) wep_data[k] = -1;
    return rarity;
  }
  const int weapon = (*cands)[static_cast<size_t>(core.srnd_i(gl, kLane, static_cast<int64_t>(cands->size())))];
  const auto& atk = FT::gatya_atk_tbl[static_cast<size_t>(g_)];
  const auto& opn = FT::gatya_op_num_tbl[static_cast<size_t>(g_)];
  const int level = rarity < static_cast<int>(atk.size()) ? atk[static_cast<size_t>(rarity)] : 0;
  const int n = rarity < static_cast<int>(opn.size()) ? opn[static_cast<size_t>(rarity)] : 0;

  // A copy, because kinds are removed from it as they are drawn and the shared table must stay
  // whole for the next draw.
  std::vector<std::vector<int16_t>> tiers(FT::gatya_op_tbl[static_cast<size_t>(g_)].begin(),
                                          FT::gatya_op_tbl[static_cast<size_t>(g_)].end());
  std::vector<std::array<int, 2>> pairs;
  // Weapon numbers start at 100, so weapon 130 reads row 30. Its fixed effects are pushed first
  // and therefore come before the drawn options.
  const auto& fixed = g.tables.wep_fast_kouka_tbl[static_cast<size_t>(weapon - 100)];
  for (size_t k = 0; k + 1 < fixed.size(); k += 2)
    if (fixed[k] > 0) pairs.push_back({fixed[k], fixed[k + 1]});
  const auto& lv_tbl = FT::gatya_op_lv_tbl[static_cast<size_t>(g_)];
  for (int k = 0; k < n; ++k) {
    const int tier = percent_pick(core, gl, rare_row(1, g_));
    if (tier >= static_cast<int>(tiers.size()) || tiers[static_cast<size_t>(tier)].empty()) {
      plat::log_once("gatya-empty-tier", "gatya_item_generate: option tier " + std::to_string(tier) + " has no kinds left");
      // The option is dropped and not drawn again, so a weapon can end with fewer than n drawn
      // options.
      continue;
    }
    auto& list = tiers[static_cast<size_t>(tier)];
    const int kind = list[static_cast<size_t>(core.srnd_i(gl, kLane, static_cast<int64_t>(list.size())))];
    // Removed from every tier, since a kind may be listed in more than one and must not be drawn
    // twice for a weapon.
    for (auto& l : tiers) l.erase(std::remove(l.begin(), l.end(), kind), l.end());
    const int lt = percent_pick(core, gl, rare_row(2, g_));
    int olv = lt < static_cast<int>(lv_tbl.size()) ? lv_tbl[static_cast<size_t>(lt)] : 0;
    // Integer division would turn levels below 4 into 0, so 1 is the least: 10 gives 2 and 3 gives
    // 1.
    if (kind == kKindQuarter) olv = std::max(olv / 4, 1);
    pairs.push_back({kind, olv});
  }
  put(0, weapon);
  put(1, level);
  // The buffer has room for nine pairs. As fixed effects lead, drawn options are the first to be
  // cut.
  const int placed = static_cast<int>(std::min<size_t>(pairs.size(), 9));
  put(2, placed);
  for (int k = 0; k < 9; ++k) {
    const bool has = k < placed;
    put(3 + 2 * static_cast<size_t>(k), has ? pairs[static_cast<size_t>(k)][0] : -1);
    put(4 + 2 * static_cast<size_t>(k), has ? pairs[static_cast<size_t>(k)][1] : -1);
  }
  return rarity;
}

// A stock filled exactly to its limit is still accepted: with a limit of 100, 89 weapons leave
// room for a series of eleven and 90 do not.
int Party::gatya_wep_room_chk(GameLib& gl, int play_num) {
  return get_have_wep_num(gl) + play_num <= get_now_wep_have_max(gl) ? 1 : 0;
}

// Runs one play and returns the rarity of its first draw, or -1 when it is refused. Mode 1 pays
// with tickets and uses grade 0 and list 0; otherwise the grade and list come from the menu
// cursors. ret_wep_idx receives the place of the first weapon added, 0 for the item pot, and -1 on
// a refusal or a test.
int Party::gatya_play(GameLib& gl, int mode, int& ret_wep_idx, int test_flg) {
  auto& data = gl.generate_data;
  const bool item_pot = gl.kakin_gatya_mode != 0;
  const int grade = mode == 1 ? 0 : gl.selOpt + 1;
  const int list = mode == 1 ? 0 : gl.selOdr;

  // A test draw still fills the shared buffer and advances the random lane, but pays, adds and
  // saves nothing.
  if (test_flg != 0) {
    ret_wep_idx = -1;
    if (item_pot && mode == 1) return 0;
    return gatya_item_generate(gl, list, item_pot ? 1 : grade, data);
  }
  if (item_pot && mode == 1) {
    // The item pot takes no tickets: nothing is drawn, paid or added.
    ret_wep_idx = 0;
    return 0;
  }
  const bool series = gl.gatya_renzoku_flg != 0;
  const int draws = series ? kSeries : 1;
  // A single item play is always of grade 1; only a series follows the chosen grade.
  const int item_grade = series ? grade : 1;
  // Refused before anything is paid: a pot without candidates for a draw it
  // could make, or a weapon pot whose draws would not all fit the stock.
  if (!pot_has_candidates(item_pot, item_pot ? item_grade : grade, list)) {
    plat::log_once("gatya-refused-empty", "gatya_play: the chosen pot has no candidates; nothing drawn or paid");
    ret_wep_idx = -1;
    return -1;
  }
  if (!item_pot && gatya_wep_room_chk(gl, draws) == 0) {
    plat::log_once("gatya-refused-room", "gatya_play: the weapon stock has no room for every draw; nothing drawn or paid");
    ret_wep_idx = -1;
    return -1;
  }

  const auto add_weapon = [&]() {
    const int n = data[2];
    std::vector<int16_t> para;
    para.push_back(data[1]);
    // At most four pairs reach the stock, so a count of 6 passes the first four. A count of 0 also
    // passes four, which the generator has filled with -1.
    const int pairs = (n >= 1 && n <= 3) ? n : 4;
    for (int k = 0; k < pairs; ++k) {
      para.push_back(data[static_cast<size_t>(3 + 2 * k)]);
      para.push_back(data[static_cast<size_t>(4 + 2 * k)]);
    }
    return add_have_wep_item(gl, data[0], 2, para);
  };
  const auto add_items = [&](int draw) {
    const int pairs = data[0];
    for (int k = 0; k < pairs && 2 + 2 * k + 1 < static_cast<int>(data.size()); ++k) {
      const int item = data[static_cast<size_t>(2 + 2 * k)], cnt = data[static_cast<size_t>(3 + 2 * k)];
      // A draw of -1 marks a single play, which leaves the series' result lists untouched.
      if (draw >= 0 && k < 20) {
        gl.renzoku_item_no_save[static_cast<size_t>(draw)][static_cast<size_t>(k)] = static_cast<int16_t>(item);
        gl.renzoku_item_num_save[static_cast<size_t>(draw)][static_cast<size_t>(k)] = static_cast<int16_t>(cnt);
      }
      // The amount goes to item_chk through this shared field, which is put back to 1 afterwards
      // so that it does not carry over to a later call.
      gl.item_chk_cnt = cnt;
      item_chk(gl, item, 1);
      gl.item_chk_cnt = 1;
    }
    return pairs;
  };
  const auto pay_tickets = [&](int n) {
    gl.item_chk_cnt = n;
    item_chk(gl, kTicket, 0);
    gl.item_chk_cnt = 1;
  };

  int first = 0;
  if (series) {
    gl.gatya_renzoku_idx = 1;
    gl.gatya_rare_cnt = 0;
    g.render.draw_2d_req_init(gl);
    // Each result is added inside the loop because the next draw reuses the buffer. Payment
    // follows once for the whole series, which is why room and candidates had to be checked
    // beforehand.
    for (int i = 0; i < kSeries; ++i) {
      int rarity;
      if (item_pot) {
        rarity = gatya_item_generate(gl, 0, grade, data);
        gl.renzoku_wep_rare_save[static_cast<size_t>(i)] = static_cast<int16_t>(rarity);
        gl.renzoku_wep_idx_save[static_cast<size_t>(i)] = add_items(i);
      } else {
        rarity = gatya_item_generate(gl, list, grade, data);
        gl.renzoku_wep_rare_save[static_cast<size_t>(i)] = static_cast<int16_t>(rarity);
        const int place = add_weapon();
        gl.renzoku_wep_idx_save[static_cast<size_t>(i)] = place;
        if (i == 0) ret_wep_idx = place;
      }
      // Counts the draws of rarity 2 and above over the series, not just the first, whose rarity
      // is the one returned.
      if (rarity >= 2) ++gl.gatya_rare_cnt;
      if (i == 0) first = rarity;
    }
    if (item_pot) {
      kakin_point_add(gl, -FT::gatya_10_price_tbl[2], 0);
      ret_wep_idx = 0;
    } else if (mode == 1) {
      pay_tickets(FT::gatya_10_price_tbl[0]);
    } else {
      kakin_point_add(gl, -FT::gatya_10_price_tbl[1], 0);
    }
  } else {
    g.render.draw_2d_req_init(gl);
    if (item_pot) {
      first = gatya_item_generate(gl, 0, 1, data);
      // A single event draw costs no points.
      if (!gl.ss().gatya_event_flg) kakin_point_add(gl, -FT::gatya_price_tbl[3], 0);
      add_items(-1);
      ret_wep_idx = 0;
    } else {
      first = gatya_item_generate(gl, list, grade, data);
      if (mode == 1) pay_tickets(1);
      else if (!gl.ss().gatya_event_flg)
        kakin_point_add(gl, -FT::gatya_price_tbl[static_cast<size_t>(std::clamp(gl.selOpt, 0, 2))], 0);
      ret_wep_idx = add_weapon();
    }
  }

  // The effect number follows the first draw's rarity and moves up by one unless kakin_gatya_flg
  // is 1: rarity 2 gives 5165 with the flag at 1 and 5166 otherwise.
  g.render.draw_2d_req(gl, kEffectBase + first + (gl.kakin_gatya_flg != 1 ? 1 : 0), g.core.screen_ofx + 480,
                       g.core.screen_ofy + 320);
  // A single event draw ends here, before the saves.
  if (!series && gl.ss().gatya_event_flg) return first;
  const int64_t play = g.core.now_get_game_time(gl);
  int slot = gl.sys_save[sys::kLastSlot];
  // Slot numbers above 2 move up by one, so 3 becomes 4 and number 3 itself is never used for this
  // save.
  if (slot > 2) slot += 1;
  // Saving comes after both payment and stock have changed, so the saved game holds the two
  // together. The points also have a record of their own, written last.
  g.device.game_save(gl, play, slot);
  g.device.game_save(gl, play, GameSave::kContinueSave);
  g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
  return first;
}

// Tells whether play_num draws of a grade could push an item past 99. Returns 0 if none could,
// otherwise the first such item in the low 16 bits and the number of such items above them. Item
// 40 with two items over gives 131112.
int Party::get_have_seed_max(GameLib& gl, int mode, int play_num) {
  std::vector<std::array<int, 2>> items;  // item, largest count
  const auto* row = rare_row(3, mode);
  if (row != nullptr)
    for (size_t rarity = 0; rarity < row->size(); ++rarity) {
      if ((*row)[rarity] <= 0) continue;
      const auto* l = seed_list(mode, static_cast<int>(rarity));
      if (l == nullptr) continue;
      for (const auto& p : *l) {
        auto at = std::find_if(items.begin(), items.end(), [&](const auto& e) { return e[0] == p[0]; });
        // An item listed more than once keeps its largest count, since the test is for the worst
        // case.
        if (at != items.end()) at->at(1) = std::max<int>(at->at(1), p[1]);
        else if (items.size() < 50) items.push_back({p[0], p[1]});
      }
    }
  int first = 0, over = 0;
  for (const auto& [item, cnt] : items) {
    // Assumes that every draw gives this same item: 50 held and 11 draws of 5 make 105, which is
    // over the limit.
    const int n = get_have_item_num(gl, item, 1, 0) + play_num * cnt;
    if (n > 99) {
      if (over == 0) first = item;
      ++over;
    }
  }
  return over == 0 ? 0 : (first | (over << 16));
}
