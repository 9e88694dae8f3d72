// The guild's quest board: which quests it offers, the picked board
// positions, the generated hunts (made, found done and completed) and the
// arena's enemy groups.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "device/device.h"
#include "field/field_state.h"
#include "party/party.h"
#include "party/party_index.h"
#include "party/quest_index.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kBoardPositions = 30;
constexpr int kBoardPicks = 5;
constexpr int kAttempts = 40;
constexpr int kFirstOpenMap = 2, kLastOpenMap = 50;
constexpr int kTitleTopNormal = 165;
constexpr int kArenaTierSize = 100;

int hv(const GameLib& gl, int idx) { return gl.scr_hensu[static_cast<size_t>(idx)]; }
int16_t& hr(GameLib& gl, int idx) { return gl.scr_hensu[static_cast<size_t>(idx)]; }
// A quest number outside the table reads as 0, the same value as kNotTaken.
int state_of(const GameLib& gl, int q) {
  if (q < 0 || q >= WorldTables::QUEST_MAX) return 0;
  return gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)];
}
// Rounds x, taken as 0 or more, up to a multiple of 30: 31 gives 60 / 30 * 30 = 60, while 30 gives
// 59 / 30 * 30 = 30.
int up30(int x) { return (x + 29) / 30 * 30; }
bool in_21_24(int q) { return q >= 21 && q <= 24; }

// The habitat the field's scan found for a monster; 0xFFFF none (also
// before the scan has run).
constexpr uint16_t kNoHabitat = 0xFFFF;
// The cast turns a stored -1 into 0xFFFF, so such an entry counts as no habitat too.
uint16_t life_of(const GameLib& gl, int monster) {
  if (!gl.fs().monster_life_made || monster < 0 || monster >= static_cast<int>(gl.fs().monster_life_tbl.size())) return kNoHabitat;
  return static_cast<uint16_t>(gl.fs().monster_life_tbl[static_cast<size_t>(monster)]);
}

}  // namespace

// Returns the number of quests on offer; with a null list it only counts. Counting goes on past
// what fits, so the result can exceed the number of entries written.
int Party::quest_list_make(GameLib& gl, int16_t* list) {
  int n = 0;
  // The limit is the size of have_item_list, so a list passed in needs at least that much room.
  const auto put = [&](int v) {
    if (list != nullptr && n < static_cast<int>(gl.have_item_list.size())) list[n] = static_cast<int16_t>(v);
    ++n;
  };
  // Becomes non-zero once an untaken quest numbered up to 16, or 21 to 24, has been listed. From
  // then on 21 to 24 appear only when taken: after an untaken 5, an untaken 22 is left out but a
  // taken 22 is listed.
  int a = 0;
  for (const auto& order : WorldTables::quest_narabi_tbl) {
    for (int q : order) {
      if (q == 9999 || q >= WorldTables::QUEST_GUILD_MAX || q < 0) continue;
      const int st = state_of(gl, q);
      if (st == quest::kDone) continue;
      if (!WorldTables::quest_conditions_hold(q, gl.scr_hensu, gl.scr_flg)) continue;
      // Asked for untaken quests only, so this test cannot hide a quest that was already accepted.
      if (st == quest::kNotTaken && !quest_place_built(q)) continue;
      if (a == 0) {
        put(q);
        if (q <= 16 && st == quest::kNotTaken) a = 1;
        else if (in_21_24(q) && st == quest::kNotTaken) a = 2;
      } else if (!in_21_24(q) || st == quest::kTaken) {
        put(q);
      }
    }
  }
  // Hunts follow the ordinary quests, in any non-zero state, under their quest number 9000 + j.
  for (int j = 0; j < hunt::kSlots; ++j)
    if (hv(gl, hunt::kState + j) != 0) put(hunt::kBase + j);
  return n;
}

// Draws new board positions only while the refresh counter is 0, which is one call in ten as it
// runs from 0 to 9 and wraps. The generated hunts are remade on each call, unless auto_quest_make
// returns early.
void Party::random_quest_set(GameLib& gl) {
  if (hv(gl, hensu::kBoardRefresh) == 0) {
    for (int w = 0; w < 3; ++w) hr(gl, hensu::kBoardBits + w) = 0;
    std::array<bool, kBoardPositions> marked{};
    // Accepted quests keep their positions and use up picks. Six slots can bring n below zero,
    // which the n > 0 loop below takes as nothing left to draw.
    int n = kBoardPicks;
    for (int s = 0; s < quest::kSlots; ++s) {
      const int v = hv(gl, hensu::kAcceptedQuests + s);
      // A slot holds the quest number plus one, so 0 means empty, and values above 9000 are hunts,
      // which get no position here.
      if (v <= 0 || v > hunt::kBase) continue;
      const int p = WorldTables::quest_narabi_pos(1, v - 1);
      if (p < 0) continue;
      g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kBoardBits, 3, p + 1, 1);
      marked[static_cast<size_t>(p)] = true;
      --n;
    }
    while (n > 0) {
      // Redraws until a free position comes up. This ends because at most six of the 30 positions
      // are ever marked.
      int p;
      do p = g.core.srnd(gl) % kBoardPositions;
      while (marked[static_cast<size_t>(p)]);
      g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kBoardBits, 3, p + 1, 1);
      marked[static_cast<size_t>(p)] = true;
      --n;
    }
  }
  int c = hv(gl, hensu::kBoardRefresh) + 1;
  if (c > 9) c = 0;
  hr(gl, hensu::kBoardRefresh) = static_cast<int16_t>(c);
  auto_quest_make(gl);
}

int Party::auto_quest_map_open_chk(GameLib& gl, int map) {
  if (!g.device.destination_built(map)) return 0;  // no hunt where no map is
  return g.core.sint_bit_get(gl, gl.scr_hensu, hensu::kVisitedBits, 3, map) != 0 ? 1 : 0;
}

// Tells whether one of the first count maps lies in the same LAND_MAP group as the habitat. A
// habitat without a group (-1) fails at once, so that two maps without a group do not count as a
// match.
int Party::map_life_area_chk(int habitat, std::span<const int> maps, int count) const {
  const int grp = WorldTables::map_land_chg(habitat, WorldTables::LAND_MAP);
  if (grp != -1)
    for (int k = 0; k < count && k < static_cast<int>(maps.size()); ++k)
      if (WorldTables::map_land_chg(maps[static_cast<size_t>(k)], WorldTables::LAND_MAP) == grp) return 1;
  plat::log_info("map_life_area_chk =" + std::to_string(habitat));
  return 0;
}

// Refills the free hunt slots in up to 40 attempts. hunt_auto_make leaves its draft in the
// hunt_ev_ fields of g.tables; the draft then needs a habitat, a fitting title and no clash before
// it is copied to the event variables. With no open map it returns before clearing anything, so
// the old hunts stay.
void Party::auto_quest_make(GameLib& gl) {
  if (gl.auto_quest_lock_flg) return;
  std::vector<int> open;
  for (int m = kFirstOpenMap; m <= kLastOpenMap; ++m)
    if (auto_quest_map_open_chk(gl, m)) open.push_back(m);
  const int n = static_cast<int>(open.size());
  if (n == 0) return;
  // Hunts the player has taken on (2) survive; offers nobody took are dropped to make room.
  for (int j = 0; j < hunt::kSlots; ++j)
    if (hv(gl, hunt::kState + j) != 2) hr(gl, hunt::kState + j) = 0;
  auto& t = g.tables;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int idx;
    // Leans towards the higher map numbers, since open is in ascending order. With ten open maps,
    // a draw of 0 to 49 picks index 5 to 9, and 50 to 99 picks any of the ten.
    if (n >= 2 && g.core.srnd(gl) % 100 <= 49) idx = std::min(g.core.srnd(gl) % (n / 2) + n / 2, n - 1);
    else idx = g.core.srnd(gl) % n;
    if (hunt_auto_make(gl, open[static_cast<size_t>(idx)]) == 0) continue;
    int j = 0;
    while (j < hunt::kSlots && hv(gl, hunt::kState + j) >= 2) ++j;
    if (j == hunt::kSlots) continue;
    int h = life_of(gl, t.hunt_ev_monster);
    // Without a scanned habitat only a mode 1 hunt can go on. Its habitat is read from
    // zukan_monster_dat_tbl, so monster_set has to be called for this monster first.
    if (h == kNoHabitat) {
      if (t.hunt_ev_mode != 1) continue;
      g.hooks.battle->monster_set(gl, t.hunt_ev_monster | 0x8000, 0);
      h = gl.zukan_monster_dat_tbl[5];
    }
    if (h == -1 || h == kNoHabitat) continue;
    if (h < 0 || h >= static_cast<int>(WorldTables::auto_quest_use_map.size())) {
      plat::log_once("hunt-habitat-range", "auto_quest_make: habitat " + std::to_string(h) + " has no hunt titles");
      continue;
    }
    const auto titles = WorldTables::auto_quest_use_map[static_cast<size_t>(h)];
    std::vector<int> copy(titles.begin(), titles.end());
    int title = -1, prev = -1;
    // Titles up to 165 go with mode 0 and higher ones with the other modes. A title of the wrong
    // kind is erased from the copy, so the loop ends even if none fits, and title then stays -1.
    while (!copy.empty()) {
      int d = g.core.srnd(gl) % static_cast<int>(copy.size());
      if (d == prev) d = g.core.srnd(gl) % static_cast<int>(copy.size());
      prev = d;
      const int tt = copy[static_cast<size_t>(d)];
      if ((tt <= kTitleTopNormal) == (t.hunt_ev_mode == 0)) {
        title = tt;
        break;
      }
      copy.erase(copy.begin() + d);
    }
    if (title < 0) continue;
    bool clash = false;
    for (int s = 0; s < quest::kSlots; ++s) {
      const int v = hv(gl, hensu::kAcceptedQuests + s);
      // Turns the slot value back into a hunt index: 9003 - 9000 - 1 is hunt 2.
      if (v >= hunt::kBase + 1 && v <= hunt::kBase + hunt::kSlots && hv(gl, hunt::kTitle + v - hunt::kBase - 1) == title)
        clash = true;
    }
    if (clash || chk_without_monster(gl, t.hunt_ev_monster) != -1) continue;
    // Hunts made earlier in this run are not in the accepted slots yet, so their titles are
    // compared separately.
    for (int k = 0; k < hunt::kSlots; ++k)
      if (hv(gl, hunt::kState + k) == 3 && hv(gl, hunt::kTitle + k) == title) clash = true;
    if (clash || map_life_area_chk(h, open, n) == 0) continue;
    if (title > kTitleTopNormal) {
      t.hunt_ev_mode = 1;
      // Adds a fifth and rounds up to 30 again: 330 becomes 396, then 420.
      t.hunt_ev_exp = up30(t.hunt_ev_exp * 120 / 100);
    } else {
      t.hunt_ev_mode = 0;
    }
    // State 3 holds the slot until the attempts are over. With 1 here, the search for a state
    // below 2 would give the same slot to the next hunt.
    hr(gl, hunt::kState + j) = 3;
    hr(gl, hunt::kTitle + j) = static_cast<int16_t>(title);
    hr(gl, hunt::kHabitat + j) = static_cast<int16_t>(h);
    hr(gl, hunt::kHabitat2 + j) = static_cast<int16_t>(h);
    hr(gl, hunt::kBig + j) = static_cast<int16_t>(t.hunt_ev_mode);
    hr(gl, hunt::kMonster + j) = static_cast<int16_t>(t.hunt_ev_monster);
    hr(gl, hunt::kCount + j) = static_cast<int16_t>(t.hunt_ev_monster_cnt);
    hr(gl, hunt::kExp + j) = static_cast<int16_t>(t.hunt_ev_exp);
    hr(gl, hunt::kItemCount + j) = static_cast<int16_t>(t.hunt_ev_item_cnt);
    // Places beyond the item count are zeroed so that no reward of an earlier hunt in this slot
    // remains.
    for (int k = 0; k < hunt::kItemsPerHunt; ++k)
      hr(gl, hunt::kItems + hunt::kItemsPerHunt * j + k) =
          static_cast<int16_t>(k < t.hunt_ev_item_cnt ? t.hunt_ev_item[static_cast<size_t>(k)] : 0);
  }
  for (int j = 0; j < hunt::kSlots; ++j)
    if (hv(gl, hunt::kState + j) == 3) hr(gl, hunt::kState + j) = 1;
}

// Makes up to five tries. A draft worth 99 or less is drawn once more, and the second draft is
// taken whatever it is worth; if that draw fails, the next try starts afresh.
int Party::hunt_auto_make(GameLib& gl, int map) {
  if (static_cast<uint16_t>(hv(gl, hensu::kHunterExp)) == 0) return 0;
  for (int k = 0; k < 5; ++k) {
    if (hunt_auto_make_sub(gl, map) == 1) {
      if (g.tables.hunt_ev_exp > 99) return 1;
      if (hunt_auto_make_sub(gl, map) == 1) return 1;
    }
  }
  return 0;
}

// Walks the hunt table and returns 1 at the first row that passes its draws and yields a reward.
// The fields in g.tables are overwritten along the way, so they form a usable hunt only after a
// return of 1.
int Party::hunt_auto_make_sub(GameLib& gl, int map) {
  auto& t = g.tables;
  auto& core = g.core;
  t.hunt_ev_monster = 0;
  t.hunt_ev_monster_cnt = 0;
  t.hunt_ev_item_cnt = 0;
  const int map_grp3 = WorldTables::map_land_chg(map, WorldTables::LAND_HOKAKU);
  const int map_grp2 = WorldTables::map_land_chg(map, WorldTables::LAND_MAP);
  for (const auto& row : WorldTables::hunt_auto_tbl) {
    t.hunt_ev_monster_cnt = 0;
    t.hunt_ev_item_cnt = 0;
    if (WorldTables::map_land_chg(row[0], WorldTables::LAND_HOKAKU) != map_grp3) continue;
    if (auto_quest_map_open_chk(gl, WorldTables::map_land_chg(row[0], WorldTables::LAND_QUEST)) == 0) continue;
    t.hunt_ev_mode = row[1];
    if (core.srnd(gl) % 100 >= row[2]) continue;
    const int range = row[3];
    const int entries = row[4];
    if (entries <= 0) continue;
    // Picks one of the row's triples, which start at index 5. With a = 57 and four entries, e is 1
    // and at is 8: row[8] is the monster, row[9] an addition to the base value and row[10] the
    // percent chance.
    const int a = core.srnd(gl), b = core.srnd(gl);
    const int e = (a % 100) % entries;
    const size_t at = 5 + 3 * static_cast<size_t>(e);
    if (at + 2 >= row.size()) continue;
    if (b % 100 >= row[at + 2]) continue;
    bool scan_hit = false;
    // In 45 of 100 cases, looks for scanned monsters living on this map or in its group. Each gets
    // a chance of 30, 20 or 10 percent, falling as its count passes 10 and 20. A hit leaves row[at
    // + 1] out of the base value.
    if (core.srnd(gl) % 100 >= 55) {
      for (int k = 0; k < MonsterTables::MONSTER_MAX && !scan_hit; ++k) {
        const uint16_t life = life_of(gl, k);
        if (life == kNoHabitat) continue;
        const int grp = WorldTables::map_land_chg(life, WorldTables::LAND_MAP);
        if (life != map && (grp == -1 || grp != map_grp2)) continue;
        const int v = gl.fs().monster_life_cnt_tbl[static_cast<size_t>(k)];
        if (v < 1) continue;
        const int chance = v <= 10 ? 30 : v <= 20 ? 20 : 10;
        if (core.srnd(gl) % 100 < chance) scan_hit = true;
      }
    }
    t.hunt_ev_monster = row[at];
    g.hooks.battle->monster_set(gl, t.hunt_ev_monster | 0x8000, 0);
    const int base = gl.zukan_monster_dat_tbl[14] * 5 / 100 + 1 + (scan_hit ? 0 : row[at + 1]);
    // Draws the number to defeat, capped at 6, again while the hunt would be worth more than 1500;
    // the third draw stands. With cnt 3 and base 10, (30 + 19) / 20 is 2, x is 5200 and the
    // experience 52, later rounded up to 60.
    for (int tr = 0; tr < 3; ++tr) {
      int cnt = (range > 0 ? (core.srnd(gl) % 100) % range : 0) + (tr < 2 ? 2 : 1);
      cnt = std::min(cnt, 6);
      t.hunt_ev_monster_cnt = cnt;
      const int64_t x = (int64_t{cnt} * base + 19) / 20 * 2600;
      t.hunt_ev_exp = static_cast<int32_t>(x / 100);
      if (tr < 2 && x > 150099) continue;
      break;
    }
    t.hunt_ev_exp = up30(t.hunt_ev_exp);
    // A hunt worth less than a tenth of the hunter's experience is dropped half the time: at 6000,
    // that is one below 600.
    if (t.hunt_ev_exp < static_cast<uint16_t>(hv(gl, hensu::kHunterExp)) / 10 && core.srnd(gl) % 100 < 50) continue;
    const size_t vat = at + 3;
    const int rewards = vat < row.size() ? row[vat] : 0;
    for (int k = 0; k < rewards && vat + 2 + 2 * static_cast<size_t>(k) < row.size(); ++k) {
      if (t.hunt_ev_item_cnt >= 10) break;
      const size_t pat = vat + 1 + 2 * static_cast<size_t>(k);
      if (core.srnd(gl) % 100 < row[pat + 1])
        t.hunt_ev_item[static_cast<size_t>(t.hunt_ev_item_cnt++)] = housyu_chg(row[pat], t.hunt_ev_exp);
    }
    if (t.hunt_ev_item_cnt >= 1) return 1;
  }
  return 0;
}

int Party::hunt_auto_make_test(GameLib& gl) {
  for (int m = 0; m < 3; ++m) hunt_auto_make(gl, m);
  return 0;
}

// Returns the accepted slot of the first finished hunt, or -1. This is not the hunt index
// auto_quest_eve_set takes; the caller gets that from the slot's value. The player must be in the
// habitat's LAND_HOKAKU group.
int Party::auto_quest_end_chk(GameLib& gl) {
  const int here = WorldTables::map_land_chg(hv(gl, hensu::kLogicalMap), WorldTables::LAND_HOKAKU);
  for (int s = 0; s < quest::kSlots; ++s) {
    const int v = hv(gl, hensu::kAcceptedQuests + s);
    if (v <= hunt::kBase || v > hunt::kBase + hunt::kSlots) continue;
    const int j = v - hunt::kBase - 1;
    if (WorldTables::map_land_chg(hv(gl, hunt::kHabitat2 + j), WorldTables::LAND_HOKAKU) != here) continue;
    if (hv(gl, hunt::kKills + j) >= hv(gl, hunt::kCount + j)) return s;
  }
  return -1;
}

// Pays out hunt j, empties its accepted slot and deletes it. The deletion has to come last,
// because it zeroes the item list and experience read here.
void Party::auto_quest_eve_set(GameLib& gl, int j) {
  if (j < 0 || j >= hunt::kSlots) {
    plat::log_once("hunt-complete-range", "auto_quest_eve_set: hunt " + std::to_string(j) + " does not exist; ignored");
    return;
  }
  gl.auto_quest_eve_flg = 1;
  hr(gl, hensu::kLastHuntBig) = static_cast<int16_t>(hv(gl, hunt::kBig + j));
  // The clamp keeps a stored count outside 0 to 10 from reading into the next hunt's rewards.
  const int items = std::clamp(hv(gl, hunt::kItemCount + j), 0, hunt::kItemsPerHunt);
  for (int k = 0; k < items; ++k) {
    gl.item_chk_cnt = 1;
    item_chk(gl, hv(gl, hunt::kItems + hunt::kItemsPerHunt * j + k), 1);
    gl.item_chk_cnt = 1;
  }
  const int title = hv(gl, hunt::kTitle + j);
  gl.code_put_work_str[0] = g.render.get_pname_chg(gl, WorldTables::quest_name(title, g.japan));
  quest_exp_add(gl, hunt::kBase + j, hv(gl, hunt::kExp + j));
  for (int s = 0; s < quest::kSlots; ++s)
    if (hv(gl, hensu::kAcceptedQuests + s) == hunt::kBase + 1 + j) {
      hr(gl, hensu::kAcceptedQuests + s) = 0;
      break;
    }
  auto_quest_del(gl, j);
}

// Acts only on a hunt in state 2; clearing the state makes the slot free for auto_quest_make.
void Party::auto_quest_del(GameLib& gl, int j) {
  if (j < 0 || j >= hunt::kSlots || hv(gl, hunt::kState + j) != 2) return;
  for (int base : {hunt::kState, hunt::kBig, hunt::kMonster, hunt::kCount, hunt::kExp, hunt::kItemCount, hunt::kHabitat,
                   hunt::kHabitat2})
    hr(gl, base + j) = 0;
  for (int k = 0; k < hunt::kItemsPerHunt; ++k) hr(gl, hunt::kItems + hunt::kItemsPerHunt * j + k) = 0;
}

// Loads the candidates for difficulty d, using the shop lists as work space: shop_price_list[i]
// holds how many are left in tier i, and shop_buy_num_list holds them from 100 * i. Nothing else
// may write these lists until the last get_toubijyou_group call.
void Party::tougijyou_group_init(GameLib& gl, int d) {
  gl.tougijyou_btl_cnt = 0;
  if (d < 0 || d >= static_cast<int>(FeatureTables::btl_guild_tbl.size())) {
    plat::log_once("arena-difficulty", "tougijyou_group_init: difficulty " + std::to_string(d) + " does not exist");
    return;
  }
  const auto& tiers = FeatureTables::btl_guild_tbl[static_cast<size_t>(d)];
  for (size_t i = 0; i < tiers.size() && i < gl.shop_price_list.size() / kArenaTierSize; ++i) {
    const size_t k_max = std::min<size_t>(tiers[i].size(), kArenaTierSize);
    gl.shop_price_list[i] = static_cast<int32_t>(k_max);
    for (size_t k = 0; k < k_max; ++k) gl.shop_buy_num_list[kArenaTierSize * i + k] = tiers[i][k];
  }
}

// Draws the next enemy group without repeats, or returns 0 when there is none. The battle counter
// goes up even then, and it decides the tier through tougijyou_stage.
int Party::get_toubijyou_group(GameLib& gl, int d) {
  const int c = gl.tougijyou_btl_cnt;
  gl.tougijyou_btl_cnt = c + 1;
  if (d < 0 || d >= static_cast<int>(FeatureTables::btl_guild_tbl.size()) || c < 0) return 0;
  const size_t i = static_cast<size_t>(FeatureTables::tougijyou_stage(d, c));
  // A battle past the last tier finds no candidates.
  if (i >= FeatureTables::btl_guild_tbl[static_cast<size_t>(d)].size()) return 0;
  int& count = gl.shop_price_list[i];
  if (count <= 0) return 0;
  const int r = g.core.srnd(gl) % count;
  int16_t* tier = &gl.shop_buy_num_list[kArenaTierSize * i];
  const int result = tier[r];
  // Closes the gap left by the drawn group: with four left and r = 1, entries 2 and 3 move to 1
  // and 2, and the count becomes 3.
  for (int k = r; k + 1 < count; ++k) tier[k] = tier[k + 1];
  --count;
  return result;
}
