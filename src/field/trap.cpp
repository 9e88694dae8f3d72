// Monster traps: the six saved slots, where a trap may be set, what it
// catches, the real-time wait, the notices and the field pictures.
#include "field/trap.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_date.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/utc_clock.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Keeps six monster traps as words in the script variables and takes each from setting to
// scrapping. trap_data_set fills a slot and rolls the catch at once through
// trap_monster_group_get, so the wait decides only when the result is known, not what it is.
// trap_stat_get compares the stored set time with the clock: sys_trap_ctrl uses it for the
// notices, trap_step_chk for the event under the player and trap_chr_draw for the picture. A map
// word of -1 marks a slot empty.
constexpr int kCell = 60;
constexpr int kItemCap = 99;
constexpr int kTrapEvent = 45;
constexpr int kNoticeWait = 10;
// Marks a result as one monster, numbered by the low ten bits; without it the result is a group.
// 0x4005 is monster 5, 5 is group 5.
constexpr int kSingleMonster = 0x4000;
constexpr int kNoQuestMonster = 232;

// The words of slot k (TrapSlots names where each lies; see trap.h).
int16_t& hv(GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(i)]; }
int16_t& map_of(GameLib& gl, int k) { return hv(gl, TrapSlots::map_word(k)); }
int16_t& x_of(GameLib& gl, int k) { return hv(gl, TrapSlots::x_word(k)); }
int16_t& y_of(GameLib& gl, int k) { return hv(gl, TrapSlots::y_word(k)); }
int16_t& device_of(GameLib& gl, int k) { return hv(gl, TrapSlots::device_word(k)); }
int16_t& time_of(GameLib& gl, int k, int part) { return hv(gl, TrapSlots::time_word(k, part)); }
int16_t& catch_of(GameLib& gl, int k) { return hv(gl, TrapSlots::catch_word(k)); }
int16_t& bait_of(GameLib& gl, int k) { return hv(gl, TrapSlots::bait_word(k)); }
int16_t& place_of(GameLib& gl, int k) { return hv(gl, TrapSlots::place_word(k)); }

bool slot_ok(int k) { return TrapSlots::slot_ok(k); }

// Bait codes {c, b}: honey, fruit, dried fish, raw meat.
constexpr int kBaitCodes[4][2] = {{1, 1}, {1, 3}, {2, 3}, {2, 0}};

// The size class a device is matched against: 0 small, 1 medium, 2 large.
int monster_size_class(int m) { return MonsterTables::capture_size(MonsterTables::monster_dat(m, 1, 0)); }
// The type (0..4) a monster's type flags give: the first of 0x400, 0x8000,
// 0x10000, 0x20000, 0x40000 that is set; a monster with none is type 1.
int type_of_flags(int32_t flags) {
  if ((flags & 0x400) != 0) return 0;
  if ((flags & 0x8000) != 0) return 1;
  if ((flags & 0x10000) != 0) return 2;
  if ((flags & 0x20000) != 0) return 3;
  if ((flags & 0x40000) != 0) return 4;
  return 1;
}

// The percentage points that a fitting device and bait add to a monster row's roll, 0..30. For a
// type 1 monster of medium size, a medium device with honey {1, 1} gives 30, with fruit {1, 3} 20
// and with raw meat {2, 0} 10.
int bonus_of(int result, int a, int c, int b, int type) {
  // The sign test is needed because -1 has every bit set, 0x4000 included, and would otherwise
  // pass as monster 0x3FF.
  if ((result & kSingleMonster) == 0 || result < 0) return 0;
  const int m = result & 0x3FF;
  int n = 0;
  if (monster_size_class(m) == a) n += 10;
  if ((type == 1 && c == 1) || (type == 2 && c == 2) || (type == 4 && c == 4)) n += 10;
  if ((type == 0 && b == 0) || (type == 1 && b == 1) || (type == 3 && b == 3) || (type == 4 && b == 4)) n += 10;
  return n;
}

}  // namespace

// The monster's type from the type flags of its data row (column 21), as
// the monster's record is loaded for the bestiary.
int FieldTrap::monster_type(GameLib& gl, int m) {
  if (g.hooks.battle == nullptr || gl.bs().monster_all_data.empty()) return 1;
  g.hooks.battle->monster_set(gl, 0x8000 + m, 0);
  return type_of_flags(gl.zukan_monster_dat_tbl[21]);
}

// ---------------------------------------------------------------- records

void FieldTrap::trap_data_init(GameLib& gl) {
  for (int k = 0; k < kTrapSlots; ++k) {
    map_of(gl, k) = -1;
    x_of(gl, k) = y_of(gl, k) = 0;
    device_of(gl, k) = bait_of(gl, k) = 0;
    time_of(gl, k, 6) = 0;
    for (int p = 0; p < 3; ++p) time_of(gl, k, p) = 0;
  }
}

void FieldTrap::trap_data_del(GameLib& gl, int slot, int mode) {
  if (!slot_ok(slot)) {
    plat::log_once("trap-del-slot", "trap slot " + std::to_string(slot) + " is outside 0..5: nothing cleared");
    return;
  }
  // The refund comes first because it reads the words cleared below. A value outside the device
  // and bait ranges gives nothing back, and an item already owned 99 times is lost with the slot.
  if (mode != 0) {
    Party& party = g.party;
    for (const int item : {static_cast<int>(device_of(gl, slot)), static_cast<int>(bait_of(gl, slot))}) {
      const bool known = (item >= kDeviceFirst && item <= kDeviceLast) || (item >= kBaitFirst && item <= kBaitLast);
      if (known && party.get_have_item_num(gl, item, 0, 0) < kItemCap) {
        gl.item_chk_cnt = 1;
        party.item_chk(gl, item, 1);
      }
    }
  }
  map_of(gl, slot) = -1;
  x_of(gl, slot) = y_of(gl, slot) = 0;
  device_of(gl, slot) = bait_of(gl, slot) = 0;
  catch_of(gl, slot) = 0;
  for (int p = 0; p <= 6; ++p) time_of(gl, slot, p) = 0;
}

// The encounter area of a map cell, -1 none (255 in the map file).
int FieldTrap::trap_cell_area(const GameLib& gl, int mx, int my) const {
  if (gl.fs().map_emy_flg == 0 || mx < 0 || my < 0 || mx >= 256 || my >= 256) return -1;
  if (mx >= gl.fs().map_size_x || my >= gl.fs().map_size_y) return -1;
  return gl.fs().map_emy_data[static_cast<size_t>(mx)][static_cast<size_t>(my)];
}

// The warp strictly holding the point, from the last warp down; -1 none.
int FieldTrap::trap_warp_at(const GameLib& gl, int x, int y) const {
  for (int w = static_cast<int>(gl.fs().worp_flg.size()) - 1; w >= 0; --w) {
    const auto u = static_cast<size_t>(w);
    if (gl.fs().worp_flg[u] == 0) continue;
    if (gl.fs().worp_x[u] < x && x < gl.fs().worp_x[u] + gl.fs().worp_atr_size_x[u] && gl.fs().worp_y[u] < y &&
        y < gl.fs().worp_y[u] + gl.fs().worp_atr_size_y[u])
      return w;
  }
  return -1;
}

// The area is tested first, so a map without encounters answers 2 even where the spot is also
// blocked. Another trap, a character, a warp or unwalkable ground then each answer 0.
int FieldTrap::trap_data_set_chk(GameLib& gl, int map, int x, int y) {
  Field& f = g.field;
  if (trap_cell_area(gl, x / kCell, y / kCell) < 0) return 2;
  for (int k = 0; k < kTrapSlots; ++k)
    if (map_of(gl, k) == map && x_of(gl, k) == x && y_of(gl, k) == y) return 0;
  if (f.chr_hit_chk2(gl, gl.fs().plyIdx, x, y) != -1) return 0;
  // The cell's centre is tested, because the warp test is strict and a corner lying exactly on a
  // warp's edge would count as outside.
  if (trap_warp_at(gl, x + kCell / 2, y + kCell / 2) != -1) return 0;
  return f.map_hit_get(gl, gl.fs().plyIdx, x / kCell, y / kCell, 0) < gl.fs().atrWlk[1] ? -1 : 0;
}

void FieldTrap::trap_data_set(GameLib& gl, int slot, int map, int x, int y, int device, int bait) {
  if (!slot_ok(slot)) {
    plat::log_once("trap-set-slot", "trap slot " + std::to_string(slot) + " is outside 0..5: no trap set");
    return;
  }
  map_of(gl, slot) = static_cast<int16_t>(map);
  x_of(gl, slot) = static_cast<int16_t>(x);
  y_of(gl, slot) = static_cast<int16_t>(y);
  device_of(gl, slot) = static_cast<int16_t>(device);
  bait_of(gl, slot) = static_cast<int16_t>(bait);
  time_of(gl, slot, 6) = 0;
  place_of(gl, slot) = gl.scr_hensu[hensu::kLogicalMap];
  // The catch is fixed here from the quests and variables as they stand now. kNoCatch is stored
  // for -1, since the word keeps only 15 bits of the result and leaves 0x8000 clear for the notice
  // mark.
  const int c = trap_monster_group_get(gl, map, x, y, device, bait);
  catch_of(gl, slot) = static_cast<int16_t>(c == -1 ? kNoCatch : c & 0x7FFF);
  saved_date::write(gl.scr_hensu, TrapSlots::set_time_of(slot), g.platform.utc_now());
  // Makes the new trap count as already stepped on, so trap_step_chk does not start its event
  // while the player still stands there.
  gl.scr_hensu[hensu::kTrapCurrent] = static_cast<int16_t>(slot);
}

// ---------------------------------------------------------------- the catch

int FieldTrap::chk_quest_monster(GameLib& gl) {
  // Three passes look for one subquest monster (s) and one hunt monster (h) of this place; each
  // candidate wins half of the draws, and a side that has one stops looking. With evenly spread
  // draws a lone candidate is found in 1 - 0.5^3 = 87.5 % of calls, and the two 90 % gates after
  // the loop leave about 71 %.
  Core& core = g.core;
  auto& v = gl.scr_hensu;
  const int here = v[hensu::kLogicalMap];
  int s = -1, h = -1;
  for (int pass = 0; pass < 3; ++pass) {
    if (s == -1) {
      for (const auto& row : WorldTables::sub_quest_mon_cnt) {
        const int f = row[1];
        if (f < 0 || f >= static_cast<int>(gl.scr_flg.size()) || gl.scr_flg[static_cast<size_t>(f)] != 1) continue;
        if (row[7] != here || row[4] == kNoQuestMonster) continue;
        if (core.srnd(gl) % 100 <= 49) {
          s = row[4];
          break;
        }
      }
    }
    if (h == -1) {
      for (int q = hensu::kAcceptedQuests; q <= hensu::kAcceptedQuestsLast; ++q) {
        const int e = v[static_cast<size_t>(q)];
        const int j = e - 9001;  // a generated hunt: 9001 + its slot
        if (j < 0 || j >= 5) continue;
        if (v[static_cast<size_t>(hensu::kHunts + 95 + j)] != here) continue;
        const int m = v[static_cast<size_t>(hensu::kHunts + 10 + j)];
        if (m == kNoQuestMonster) continue;
        if (core.srnd(gl) % 100 <= 49) {
          h = m;
          break;
        }
      }
    }
  }
  if (core.srnd(gl) % 100 > 89) return -1;
  // With both kinds found, the subquest monster takes nine draws in ten and the hunt monster one.
  if (s != -1 && h != -1) return core.srnd(gl) % 100 > 89 ? h : s;
  const int one = s != -1 ? s : h;
  if (one == -1) return -1;
  return core.srnd(gl) % 100 <= 89 ? one : -1;
}

int FieldTrap::trap_monster_group_get(GameLib& gl, int map, int x, int y, int device, int bait) {
  Core& core = g.core;
  Field& f = g.field;
  const int a = device >= kDeviceFirst && device <= kDeviceLast ? device - kDeviceFirst : -1;
  const int bi = bait - kBaitFirst;
  const int c = bi >= 0 && bi < 4 ? kBaitCodes[bi][0] : -1;
  const int b = bi >= 0 && bi < 4 ? kBaitCodes[bi][1] : -1;
  const int q = chk_quest_monster(gl);
  auto roll = [&](int limit) { return core.srnd(gl) % 100 < limit; };

  struct Fallback {
    int result, chance;
  };
  std::vector<Fallback> fallbacks;
  // A tile search around (x, y) within (rx, ry) cells; the first cell whose
  // tile of some layer lies in the row's range and wins its roll fires.
  auto tile_search = [&](std::span<const int16_t> row, int n, int rx, int ry) {
    if (row.size() < 12) return false;
    // Rows of 15 or more columns also depend on a script variable. A want of 0 or more must equal
    // it; a negative one must differ, so -3 refuses the row while the variable is 3.
    if (row.size() >= 15) {
      const int var = row[13], want = row[14];
      if (var < 0 || var >= static_cast<int>(gl.scr_hensu.size())) return false;
      const int have = gl.scr_hensu[static_cast<size_t>(var)];
      if (want >= 0 ? have != want : have == -want) return false;
    }
    // Spans 2 * rx + 1 by 2 * ry + 1 cells, so radius 0 is the trap's own cell. Each matching
    // layer of each cell rolls anew until one wins, so more fitting ground raises the chance.
    for (int px = x - kCell * rx; px <= x + kCell * rx; px += kCell)
      for (int py = y - kCell * ry; py <= y + kCell * ry; py += kCell)
        for (int layer = 0; layer < 3 && row[11] >= 1; ++layer) {
          const int t = f.map_ptn_no_get(gl, px, py, layer);
          if (t < 0 || t < row[9] || t > row[10]) continue;
          if (roll(n + row[11])) return true;
        }
    return false;
  };

  // -2 means that no row fired. It is kept apart from -1, which a row can hold as its result to
  // ask for a group of the area.
  int chosen = -2;
  // Rows are tried in table order and the first to fire ends the search, so moving a row changes
  // the odds.
  for (const auto row : WorldTables::trap_monster_tbl) {
    if (row.size() < 9) continue;
    const int r = row[0];
    const bool needs_ok = (row[6] == -1 || row[6] == device) && (row[7] == -1 || row[7] == bait);
    const int chance = row[8];
    const int n = (r & kSingleMonster) != 0 && r >= 0 ? bonus_of(r, a, c, b, monster_type(gl, r & 0x3FF)) : 0;
    // A row with neither map nor rectangle catches nothing by itself. It is set aside with its
    // chance for the group drawn at the end, and its device and bait columns are not consulted.
    if (row[1] == -1 && row[2] == 0 && row[3] == 0 && row[4] == 0 && row[5] == 0) {
      if (fallbacks.size() < 100) fallbacks.push_back({r, chance});
      continue;
    }
    if (r == -1) {
      if (needs_ok && chance >= 1 && roll(n + chance)) {
        chosen = r;
        break;
      }
      continue;
    }
    if (row[1] != -1 && row[1] != map) continue;
    // Both ends of the rectangle count: row[2] = 10 with row[4] = 2 runs from x 600 to 720, which
    // takes in cells 10, 11 and 12 for positions in multiples of 60.
    const bool anywhere = (row[4] == 0 && row[5] == 0) || row[2] == -1;
    const bool inside = anywhere || (kCell * row[2] <= x && x <= kCell * (row[2] + row[4]) && kCell * row[3] <= y &&
                                     y <= kCell * (row[3] + row[5]));
    if (!inside || !needs_ok) continue;
    bool fired;
    // A row with a chance of its own rolls that first, then tries the tiles of the trap's cell.
    // Without one, columns 2 and 3 serve as the search radius in cells.
    if (chance >= 1) fired = roll(n + chance) || tile_search(row, n, 0, 0);
    else fired = tile_search(row, n, row[2], row[3]);
    if (fired) {
      chosen = r;
      break;
    }
  }
  if (chosen == -2) return -1;
  // A quest monster can only replace a catch that some row has already won. A large device fitting
  // in size and bait gives 30 + 30 + 20 + 30 = 110 and cannot fail; a small one fitting in neither
  // gives 30.
  if (q != -1) {
    const int d = monster_size_class(q), e = monster_type(gl, q);
    if (roll(30 * (a == d) + 30 * (b == e || c == e) + 10 * a + 30)) return q | kSingleMonster;
  }
  g.hooks.battle->monster_set(gl, 0x8000 + g.tables.hunt_ev_monster, 0);
  if (chosen != -1) return chosen;
  const int cel = gl.fs().map_cel_size > 0 ? gl.fs().map_cel_size : kCell;
  const int area = trap_cell_area(gl, x / cel, y / cel);
  if (area < 0 || area >= static_cast<int>(BattleDataTables::map_monster_group_tbl.size())) return -1;
  const auto list = BattleDataTables::map_monster_group_tbl[static_cast<size_t>(area)];
  if (list.empty()) return -1;
  const int grp = list[static_cast<size_t>(core.srnd(gl) % static_cast<int>(list.size()))];
  if (grp >= 0 && grp < static_cast<int>(BattleDataTables::monster_group_tbl.size())) {
    const auto members = BattleDataTables::monster_group_tbl[static_cast<size_t>(grp)];
    // The rows set aside act here: the first that names one of the group's first four members and
    // wins its roll replaces the whole group with its own result.
    for (size_t i = 0; i < std::min<size_t>(4, members.size()); ++i) {
      if (members[i] < 0) continue;
      for (const Fallback& fb : fallbacks)
        if ((fb.result & 0x3FF) == members[i] && roll(fb.chance)) return fb.result;
    }
  }
  return grp;
}

// ---------------------------------------------------------------- timing

int FieldTrap::trap_remaining_seconds(GameLib& gl, int slot) {
  return TrapSlots::remaining_seconds(gl.scr_hensu, slot, g.platform.utc_now());
}

int FieldTrap::trap_time_get(GameLib& gl, int slot, int part) {
  return TrapSlots::time_part(gl.scr_hensu, slot, part, g.platform.utc_now());
}

int FieldTrap::trap_stat_get(GameLib& gl, int slot) {
  return TrapSlots::ready(gl.scr_hensu, slot, g.platform.utc_now());
}

// ---------------------------------------------------------------- contact and notices

int FieldTrap::trap_chr_hit_chk(GameLib& gl, int map, int x, int y) {
  // The player's centre must lie inside the cell, so a trap at x 600 answers for player x 571 to
  // 629. Exactly halfway between two neighbouring traps neither answers.
  const int px = x + kCell / 2, py = y + kCell / 2;
  for (int k = 0; k < kTrapSlots; ++k) {
    if (map_of(gl, k) == -1 || map_of(gl, k) != map) continue;
    const int tx = x_of(gl, k), ty = y_of(gl, k);
    if (tx < px && px < tx + kCell && ty < py && py < ty + kCell) return k;
  }
  return -1;
}

void FieldTrap::trap_step_chk(GameLib& gl) {
  if (g.core.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0 || gl.fs().map_trap_menu_flg != 0) return;
  const size_t p = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, 1));
  auto& v = gl.scr_hensu;
  const int k = trap_chr_hit_chk(gl, v[hensu::kLogicalMap], gl.fs().gchr_x[p], gl.fs().gchr_y[p]);
  // kTrapCurrent works as a latch: the event starts only for a trap other than the one remembered,
  // and stepping off resets it, so coming back starts the event again.
  if (k == -1) {
    v[hensu::kTrapCurrent] = -1;
    return;
  }
  if (k == v[hensu::kTrapCurrent]) return;
  v[hensu::kEventKind] = kTrapEvent;
  v[hensu::kScriptState] = 1;
  v[hensu::kTrapCurrent] = static_cast<int16_t>(k);
  int state = 0;
  // State 0 is still waiting, 1 has a catch, 2 is over with nothing caught. The mask drops the
  // notice bit, which may already be set.
  if (trap_stat_get(gl, k) == 1) state = (catch_of(gl, k) & 0x7FFF) != kNoCatch ? 1 : 2;
  v[hensu::kTrapState] = static_cast<int16_t>(state);
  // What the event tells of a trap still waiting: its wait left, as whole
  // minutes and the seconds after them.
  const int left = state == 0 ? trap_remaining_seconds(gl, k) : 0;
  v[hensu::kTrapTimeLeft] = static_cast<int16_t>(left / 60);
  v[hensu::kTrapTimeLeft + 1] = static_cast<int16_t>(left % 60);
  gl.fs().dmg_yuka_chk = 0;
}

void FieldTrap::sys_trap_ctrl(GameLib& gl, int mode) {
  // The counter starts at 0, so the first frame checks at once; each check sets it to 10, which
  // puts the next one ten calls later. Mode 1 skips the countdown and restarts it.
  if (mode == 0) {
    if (sys_tarp_cnt_wait > 0) --sys_tarp_cnt_wait;
    if (sys_tarp_cnt_wait > 0) return;
  }
  sys_tarp_cnt_wait = kNoticeWait;
  if (++sys_tarp_cnt > 9) sys_tarp_cnt = 0;
  int caught = 0, worn = 0;
  for (int k = 0; k < kTrapSlots; ++k) {
    if (map_of(gl, k) == -1 || (catch_of(gl, k) & kNoticeGiven) != 0 || trap_stat_get(gl, k) != 1) continue;
    // The mark goes into the saved word, so a slot is counted only once. With it, kNoCatch becomes
    // 0xFFFF, which is -1 as int16_t, and the mask below recovers 0x7FFF.
    catch_of(gl, k) = static_cast<int16_t>(catch_of(gl, k) | kNoticeGiven);
    if ((catch_of(gl, k) & 0x7FFF) != kNoCatch) ++caught;
    else ++worn;
  }
  const bool ja = g.japan;
  const std::string title = ja ? "TRAP情報" : "Trap info";
  if (caught > 0)
    g.device.notify_req(title, caught == 1 ? (ja ? "罠にムロクが捕獲されました" : "Murok(es) caught in a trap.")
                                           : (ja ? "複数の罠にムロクが捕獲されました" : "Murok(es) caught in several traps."));
  if (worn > 0)
    g.device.notify_req(title, worn == 1 ? (ja ? "罠の効力が切れましたので回収ください。"
                                               : "The effect of a trap has worn off. Please scrap it.")
                                         : (ja ? "複数の罠の効力が切れましたので回収ください。"
                                               : "The effect of several traps have worn off. Please scrap them."));
}

// ---------------------------------------------------------------- drawing

void FieldTrap::trap_chr_draw(GameLib& gl, int map) {
  Core& core = g.core;
  for (int k = 0; k < kTrapSlots; ++k) {
    if (map_of(gl, k) == -1 || map_of(gl, k) != map) continue;
    const int d = device_of(gl, k) - kDeviceFirst;
    if (d < 0 || d > 2) continue;
    // Each device has a waiting and a ready picture: the first uses 216 and 217, the third 220 and
    // 221.
    const int pat = 216 + 2 * d + trap_stat_get(gl, k);
    const int x = x_of(gl, k) + gl.fs().map_write_ofx + gl.fs().map_stop_err_ofx - gl.fs().scr_x - core.screen_ofx;
    const int y = y_of(gl, k) + gl.fs().map_write_ofy - gl.fs().scr_y - core.screen_ofy;
    g.field.gchr_draw_chr(gl, kTrapSheet, x, y, pat, 100, 100, false, 0);
  }
}
