// Random battles on the field: the encounter countdown and its trigger, the
// step check that counts them down, the pick of a monster group, the
// encounter-off countdown with its notice, and the area queries.
#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }
// One pass of encounter_chk takes this much off the trigger and the countdown on plain ground.
// encounter_init scales both by cel_move_cnt * 8, so cel_move_cnt plain passes use up one unit of
// the drawn values.
constexpr int kStepCost = 8;
constexpr int kEncounterEffect = 22, kEncounterSound = 29;
constexpr int kAlwaysEncounter = 76;  // equipment effect: every counted step meets monsters
constexpr int kGridMax = 256;

// The sea area of each world (the world's own field number 0..3; the
// walkable world map, field 33, is the first world's).
constexpr std::array<int8_t, 4> kSeaArea{45, 45, 45, 45};
// Past the progress limit sea_monster_group_get answers this area as it stands, while entries of
// kSeaArea are lowered by one first: 45 here, 44 from the table.
constexpr int kFarSeaArea = 45, kSeaProgressLimit = 84;

// {count, second value} per area: how many crates (or rocks) an area places
// at most, and the value that goes to the placement work.
constexpr std::array<std::array<int8_t, 2>, 50> kAreaPlacement = [] {
  std::array<std::array<int8_t, 2>, 50> t{};
  constexpr std::array<int8_t, 50> counts{
      -1, -1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5,   // areas 0..19
      -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,   // areas 20..39
      4, 5, 5, 5,                                                      // areas 40..43
      2, 3,                                                            // areas 44, 45
      -1, -1, -1, -1};                                                 // areas 46..49
  for (size_t i = 0; i < t.size(); ++i) t[i] = {counts[i], 1};
  return t;
}();

bool at_sea(const GameLib& gl) { return gl.scr_flg[flg::kVehicle] == 1; }
// On the world: field 0 behind the destination screen, or the walkable
// world map that the vehicles cross.
bool on_world(const GameLib& gl) { return WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap]); }

}  // namespace

// ---- area queries ----------------------------------------------------------------------

int Field::monster_group_get(GameLib& gl, int cx, int cy) const {
  // Off the grid the answer is -1, which the callers here take as no area.
  if (cx < 0 || cy < 0 || cx >= kGridMax || cy >= kGridMax) return -1;
  return gl.fs().map_emy_data[at(cx)][at(cy)];
}

int Field::sea_monster_group_get(GameLib& gl) const {
  // This test comes before the field is looked at, so past the limit the far sea area is the
  // answer on any field.
  if (gl.scr_hensu[hensu::kSeaProgress] > kSeaProgressLimit) return kFarSeaArea;
  int f = gl.scr_hensu[hensu::kFieldMap];
  if (f == WorldTables::kWorldField) f = WorldTables::world_of_field(f);
  if (f < 0 || f >= static_cast<int>(kSeaArea.size())) return -1;  // no sea outside the world's fields
  return kSeaArea[at(f)] - 1;
}

namespace {
// The area under the player: the sea area at sea, else the map's area grid.
int player_area(const Field& f, GameLib& gl) {
  if (at_sea(gl)) return f.sea_monster_group_get(gl);
  const int p = gl.fs().plyIdx;
  // The cell size is a divisor below, so a map without one has no area instead of a division by
  // zero.
  if (p < 0 || p >= 200 || gl.fs().map_cel_size <= 0) return -1;
  return f.monster_group_get(gl, gl.fs().gchr_x[at(p)] / gl.fs().map_cel_size, gl.fs().gchr_y[at(p)] / gl.fs().map_cel_size);
}

// The party's average level over the filled party-order slots, 0 when none.
int party_average(const GameLib& gl) {
  int sum = 0, n = 0;
  for (int s = 0; s < 6; ++s) {
    const int c = gl.scr_hensu[at(hensu::kPartyOrder + s)];
    // A slot holds a character number from 0 to 7; anything else counts as empty and does not
    // lower the average.
    if (c < 0 || c >= 8) continue;
    // Levels are stored one lower than they count. Stored 9 and 12 give 10 + 13 = 23, and 23 / 2
    // makes an average of 11.
    sum += gl.scr_hensu[at(hensu::kLevel + c)] + 1;
    ++n;
  }
  return n == 0 ? 0 : sum / n;
}

// The area's level scaled by the difficulty, or -1 when the area is outside the table.
int area_level(const GameLib& gl, int area) {
  const auto& lv = MonsterTables::map_monster_lv_tbl;
  if (area < 0 || area >= static_cast<int>(lv.size())) return -1;
  // The difficulty picks a percentage from slv_late, so it is held to 0..3 before it becomes an
  // index.
  const int d = std::clamp<int>(gl.scr_flg[flg::kDifficulty], 0, 3);
  return lv[at(area)] * BattleDataTables::slv_late[at(d)] / 100;
}

// At sea on the world the caller's area is replaced by the sea area, so that both level checks
// measure against the monsters really drawn there.
int margin_area(const Field& f, GameLib& gl, int area) {
  if (at_sea(gl) && on_world(gl)) return f.sea_monster_group_get(gl);
  return area;
}
}  // namespace

// Twice the party's lead over the area's level, negative when the party is weaker. An average of
// 15 against level 12 gives 6. An unknown area gives 0, which leaves the countdown in
// encounter_init unscaled.
int Field::monster_lv_chk_sub(GameLib& gl, int area) const {
  area = margin_area(*this, gl, area);
  const int lv = area_level(gl, area);
  if (lv < 0) return 0;
  return 2 * (party_average(gl) - lv);
}

// Answers 1 when the party is below the area's level and also when the area is unknown; an equal
// level answers 0.
int Field::monster_lv_chk(GameLib& gl, int area) const {
  area = margin_area(*this, gl, area);
  const int lv = area_level(gl, area);
  if (lv < 0) return 1;
  return party_average(gl) < lv ? 1 : 0;
}

int Field::encount_off_chk(GameLib& gl) const {
  const auto& f = gl.scr_flg;
  if (f[flg::kNoEncounters] == 1) return 1;
  const int field = gl.scr_hensu[hensu::kFieldMap];
  if ((field == 27 || field == 28) && f[flg::kStoryFlag104 + 1] >= 1) return 1;
  if (field == 12 && f[flg::kStoryFlag104] >= 1) return 1;
  return 0;
}

namespace {
// Shared by crates and rocks; the two differ only in where the row's second value goes. That value
// is written as soon as the area is known, even if nothing is placed, and keeps its old content
// when the area is outside the data.
int placement(Field& f, gameSystem& g, GameLib& gl, int32_t& out) {
  const int area = player_area(f, gl);
  if (area < 0 && !at_sea(gl)) return -1;
  if (area < 0 || area >= static_cast<int>(kAreaPlacement.size())) return -1;  // outside the data
  const auto& row = kAreaPlacement[at(area)];
  out = row[1];
  int n = row[0];
  // Rows of 0 and -1 are handed back unchanged, without using up a random number.
  if (n < 1) return n;
  while (n > 0) {
    // A draw below 75 settles the count, any other lowers it by one and draws again. From 3, the
    // draws 80, 90 and 10 end at 1; the count can fall to 0.
    if (g.core.srnd(gl) % 100 < 75) break;
    --n;
  }
  return n;
}
}  // namespace

int Field::haichi_kibako_idx(GameLib& gl) { return placement(*this, g, gl, gl.fs().emy_takara_num); }
int Field::haichi_iwa_idx(GameLib& gl) { return placement(*this, g, gl, gl.fs().emy_iwa_num); }

// ---- pending field notices --------------------------------------------------------------

void Field::set_eat_data(GameLib& gl, int kind, int index) {
  const int n = gl.fs().eat_keep_max;
  // eat_keep_max is both the number of notices and the next free row. When the list is full, a new
  // notice is dropped and the waiting ones stay.
  if (n < 0 || n >= static_cast<int>(gl.eat_keep_data.size())) return;
  gl.eat_keep_data[at(n)] = {kind, index};
  gl.fs().eat_keep_max = n + 1;
}

void Field::eat_data_init(GameLib& gl) {
  for (auto& row : gl.eat_keep_data) row = {-1, -1};
  gl.fs().eat_keep_max = 0;
}

// ---- the countdown ------------------------------------------------------------------------

void Field::encounter_init(GameLib& gl) {
  gl.fs().encounter_init_flg = 0;
  if (gl.fs().enco_chk_flg == 1) gl.fs().enco_chk_flg = 0;
  // Without a known area the lead is 0, so the values below stay as drawn.
  const int d = monster_lv_chk_sub(gl, player_area(*this, gl));
  const int field = gl.scr_hensu[hensu::kFieldMap];
  const bool world = on_world(gl);
  int base, range, minimum;
  if (!world) {
    const auto& t = MapAreaTables::encount_hosuu_tbl;
    // Fields beyond the end of the table share its last row.
    const auto& row = t[at(std::min<int>(field, static_cast<int>(t.size()) - 1))];
    base = row[0];
    range = 19;
    minimum = row[1];
  } else if (at_sea(gl)) {
    base = 50, range = 21, minimum = 20;
  } else {
    base = 25, range = 15, minimum = 19;
  }
  // Each point of the lead adds 10 percent, up to double at 10, which is five levels above the
  // area. On foot on the world a lead of 4 turns 25, 15 and 19 into 35, 21 and 26, so a strong
  // party meets monsters less often.
  if (d >= 1) {
    const int s = 100 + 10 * std::min(d, 10);
    base = base * s / 100;
    range = range * s / 100;
    minimum = minimum * s / 100;
  }
  int countdown = base + g.core.srnd(gl) % std::max(range, 1);
  if ((!world || at_sea(gl)) && countdown == 0) countdown = 1;
  // A countdown at or below the minimum leaves no room to draw the trigger
  // in: it then fires at the minimum.
  const int room = countdown - minimum;
  // With room left, the trigger lies from the minimum to one below the countdown, so it comes due
  // before the countdown runs out. A countdown of 30 with a minimum of 19 gives 19 to 29.
  const int trigger = minimum + (room > 0 ? g.core.srnd(gl) % room : 0);
  // Turns drawn units into step costs. With a cel_move_cnt of 6 a unit is 48, which six passes at
  // cost 8 use up.
  const int unit = g.tables.cel_move_cnt * 8;
  gl.scr_hensu[hensu::kEncounterTrigger] = static_cast<int16_t>(trigger * unit);
  gl.scr_hensu[hensu::kEncounterCountdown] = static_cast<int16_t>(countdown * unit);
  gl.scr_hensu[hensu::kGraceSteps] = 0;
}

// ---- the step check -----------------------------------------------------------------------

void Field::encounter_chk(GameLib& gl) {
  auto& v = gl.scr_hensu;
  // During an event nothing moves at all: neither the countdown, nor the pace counter, nor the
  // encounter-off hold.
  if (v[hensu::kEventKind] != 0) return;
  const int p = gl.fs().plyIdx;
  if (p < 0 || p >= 200) return;
  const size_t pk = at(p);

  int c = kStepCost;
  if (on_world(gl) && gl.fs().map_cel_size > 0) {
    const int cx = gl.fs().gchr_x[pk] / 60, cy = gl.fs().gchr_y[pk] / 60;
    if (cx >= 0 && cy >= 0 && cx < kGridMax && cy < kGridMax) {
      // Taken as unsigned so that a code with its top bit set compares as a large number with the
      // ranges of the table.
      const auto code = static_cast<uint16_t>(gl.fs().map_data_put[at(cx)][at(cy)]);
      for (const auto& row : MapAreaTables::world_ptn_enc_tbl)
        if (row[0] <= code && code <= row[1]) {
          // The first matching range decides. Its third value is an extra cost, so a row with 4
          // makes a pass cost 12 and brings the battle sooner.
          c = row[2] + kStepCost;
          break;
        }
    }
  }
  // Setting 3 doubles the cost and 1 halves it, so 8 becomes 16 or 4; other settings leave it
  // alone. The halved cost stays at 1 or more, or the countdown would stand still.
  const int rate = gl.sys_save[sys::kEncounterAdjust];
  if (rate == 3) c *= 2;
  else if (rate == 1) c = c < 2 ? 1 : c / 2;

  // The steps credited to the pace counter and taken from the hold at the end. It stays 1 when the
  // encounter part below is skipped.
  int count = 1;
  bool battle = false;
  const int ride = gl.scr_flg[flg::kVehicle];
  const bool off = encount_off_chk(gl) == 1 || gl.ss().scr_msg_wait != 0 || gl.fs().chr_mov_flg != 0 || gl.fs().map_emy_flg == 0 ||
                   ride == 2 || ride == 5;
  if (!off) {
    gl.fs().enco_chk_flg = 1;
    const int dx = gl.fs().gchr_x[pk] - gl.fs().ply_old_x, dy = gl.fs().gchr_y[pk] - gl.fs().ply_old_y;
    const bool diagonal = dx != 0 && dy != 0;
    // When the search finds a character at the player's place, the countdown rests for this call.
    if (gctrl_chr_idx_search_sub(gl, p, gl.fs().gchr_x[pk], gl.fs().gchr_y[pk], 4, 0) < 0) {
      int steps = 1;
      if (diagonal) {
        // The length of one grid step in pixels. With a cel_move_cnt of 6 it is 10, so a diagonal
        // move of 10 by 10 counts as two steps, one for each axis.
        const int u = 60 / std::max<int>(g.tables.cel_move_cnt, 1);
        const int kx = std::abs(dx / u), ky = std::abs(dy / u);
        steps = (kx == 0 ? 1 : kx) + (ky == 0 ? 1 : ky);
      }
      const int area = player_area(*this, gl);
      // Ground without an area freezes the countdown. The entry mark grows there until it passes
      // 15 and goes back to 0 on the first step that has an area.
      if (area < 0 && !at_sea(gl)) {
        count = steps;
        if (gl.scr_flg[flg::kFieldEntryMark] <= 15)
          gl.scr_flg[flg::kFieldEntryMark] = static_cast<int8_t>(gl.scr_flg[flg::kFieldEntryMark] + count);
      } else {
        gl.scr_flg[flg::kFieldEntryMark] = 0;
        // Clearing all three values makes the first pass below find the trigger at 0 and fire.
        if (g.party.soubi_kouka_chk(gl, -1, kAlwaysEncounter) != 0)
          v[hensu::kGraceSteps] = v[hensu::kEncounterTrigger] = v[hensu::kEncounterCountdown] = 0;
        bool fired = false;
        if (v[hensu::kGraceSteps] >= 1) {
          // A diagonal step uses two grace steps, but only one when one is left, so the value
          // never drops below 0. The countdown is not touched meanwhile.
          const int drop = (diagonal && v[hensu::kGraceSteps] != 1) ? 2 : 1;
          v[hensu::kGraceSteps] = static_cast<int16_t>(v[hensu::kGraceSteps] - drop);
          count = 1;
        } else {
          int passes = 0;
          while (passes < steps) {
            ++passes;
            const int t = v[hensu::kEncounterTrigger];
            // The trigger stops at exactly 0 whatever the cost, and the pass after that fires.
            // From 8 at cost 8, the first pass reaches 0 and the second fires. The -1 then keeps
            // it from firing again until encounter_init draws a new one.
            if (t == 0) {
              fired = true;
              v[hensu::kEncounterTrigger] = -1;
            } else if (t > 0) {
              v[hensu::kEncounterTrigger] = static_cast<int16_t>(std::max(0, t - c));
            }
            v[hensu::kEncounterCountdown] = static_cast<int16_t>(v[hensu::kEncounterCountdown] - c);
            // A spent countdown is drawn anew, and the loop ends so that the second half of a
            // diagonal step does not eat into it. The local `fired` survives the redraw, so a
            // battle due in this pass is not lost.
            if (v[hensu::kEncounterCountdown] <= 0) {
              encounter_init(gl);
              break;
            }
          }
          count = passes;
        }
        if (fired) battle = encounter_pick(gl, area);
      }
    }
  }

  // These two states also stop the pace counter and the hold. The other reasons for `off`, such as
  // the vehicle, let both go on.
  if (gl.ss().scr_msg_wait != 0 || gl.fs().chr_mov_flg != 0) return;
  g.device.Update_Counter(hensu::kStatPaces, count);
  if (!battle && v[hensu::kEncounterHold] > 0) {
    v[hensu::kEncounterHold] = static_cast<int16_t>(v[hensu::kEncounterHold] - count);
    if (v[hensu::kEncounterHold] <= 0) {
      // The mode chooses the notice, so it has to be read before it is cleared below.
      if (gl.fs().encount_off_mode != 0) set_eat_data(gl, 1, 27);
      else set_eat_data(gl, 0, 44);
      // A diagonal step can take the hold from 1 to -1. encounter_pick refuses battles for any
      // value but 0, so a negative rest would keep them off.
      v[hensu::kEncounterHold] = 0;
      gl.fs().encount_off_mode = 0;
      // The trigger may have fired or run low during the hold; a fresh draw gives the player a
      // full distance again.
      encounter_init(gl);
    }
  }
}

bool Field::encounter_pick(GameLib& gl, int area) {
  auto& v = gl.scr_hensu;
  // Starts from no group, so an area without a list ends in no battle.
  v[hensu::kBattleGroup] = -1;
  const auto& groups = BattleDataTables::map_monster_group_tbl;
  auto list_of = [&](int a) -> std::span<const int16_t> {
    if (a < 0 || a >= static_cast<int>(groups.size())) return {};
    return groups[at(a)];
  };
  if (at_sea(gl)) {
    const auto list = list_of(sea_monster_group_get(gl));
    if (!list.empty()) {
      v[hensu::kGroupPicked] = 0;
      v[hensu::kBattleGroup] = list[at(g.core.srnd(gl) % static_cast<int>(list.size()))];
    }
  } else if (area >= 0) {
    const auto list = list_of(area);
    if (!list.empty()) {
      v[hensu::kGroupPicked] = 0;
      const int n = static_cast<int>(list.size());
      int j = g.core.srnd(gl) % n;
      // The remembered value is a position in the list, not a group. In a list of four with even
      // draws, the same position comes up again about once in 16 instead of once in 4.
      if (j == g.tables.last_encount_idx) j = g.core.srnd(gl) % n;  // one redraw; the second stands
      g.tables.last_encount_idx = j;
      v[hensu::kBattleGroup] = list[at(j)];
    }
  }
  // While the hold runs, the draw still takes place but its result is thrown away.
  if (v[hensu::kEncounterHold] != 0) v[hensu::kBattleGroup] = -1;
  if (v[hensu::kBattleGroup] < 0) return false;

  // efe_set counts its time in half passes: 12 gives the 24-pass wipe.
  g.render.efe_set(gl, kEncounterEffect, 12, 0, 0, 0);
  gl.fs().map_effect_mode = 1;
  g.device.snd_req_sub(kEncounterSound, 1);
  // Drops the tap target, so that the player does not keep walking toward it.
  ply_next_pos_init(gl);
  return true;
}

// ---- habitat scan ------------------------------------------------------------------------

namespace {

// The scenarios whose monsters keep their own map as their habitat.
constexpr std::array<int, 15> kFixedHabitats{2, 5, 6, 9, 12, 14, 17, 20, 22, 41, 42, 46, 45, 44, 43};
// Added to a habitat that must not be replaced later in the scan, and taken off again at the end.
// It works as long as plain habitat numbers stay below 1000.
constexpr int kFixedMark = 1000;
constexpr int kNoArea = 255;

// Calls met(G) for every monster G of every group of every area cell of the
// encounter layer of map file `no` (nothing when the layer is absent or
// shorter than a cell).
template <class Met>
void habitat_layer_scan(Field& f, GameLib& gl, int no, Met&& met) {
  const int len = f.map_data_read(gl, MapFiles::kEmy, no);
  if (len < 5) return;  // no layer, or too short to hold a cell
  // Unsigned, so that an empty cell equals kNoArea and the size bytes join without a sign.
  const auto byte = [&](int i) { return static_cast<uint8_t>(gl.any_buff[static_cast<size_t>(i)]); };
  // Width and height stand low byte first, and the cells follow. Bytes 20, 0, 15, 0 mean 20 by 15,
  // with cells at offsets 4 to 303; the end is also held to the length read.
  const int w = byte(0) | byte(1) << 8, h = byte(2) | byte(3) << 8;
  const int end = std::min(len, 4 + w * h);
  for (int i = 4; i < end; ++i) {
    const int a = byte(i);
    if (a == kNoArea || a >= static_cast<int>(BattleDataTables::map_monster_group_tbl.size())) continue;
    for (const int16_t grp : BattleDataTables::map_monster_group_tbl[at(a)]) {
      if (grp == -1 || grp < 0 || grp >= static_cast<int>(BattleDataTables::monster_group_tbl.size())) continue;
      const auto row = BattleDataTables::monster_group_tbl[at(grp)];
      for (size_t k = 0; k < std::min<size_t>(4, row.size()); ++k) {
        // The same monster is reported again for each cell and group that holds it, so `met` has
        // to drop repeats or count them.
        const int G = row[k];
        if (G != -1 && G >= 0 && G < MonsterTables::MONSTER_MAX) met(G);
      }
    }
  }
}

}  // namespace

void Field::btl_monster_map_chk(GameLib& gl, int mode) {
  g.tables.map_to_scr_init();
  const auto home_of = [](int G) { return static_cast<int>(MonsterTables::monster_dat_tbl2[at(G)][5]); };
  if (mode >= 2) {
    // The monsters of map `mode`, each once, and those that live there.
    gl.fs().map_set_monster_tbl_cnt = 0;
    gl.fs().map_not_set_monster_tbl_cnt = 0;
    habitat_layer_scan(*this, gl, map_idx_get(mode, 0), [&](int G) {
      const auto n = static_cast<size_t>(gl.fs().map_set_monster_tbl_cnt);
      const auto first = gl.fs().map_set_monster_tbl.begin();
      // The list filled so far is searched first, which keeps it free of repeats and no longer
      // than the number of monsters.
      if (std::find(first, first + static_cast<std::ptrdiff_t>(n), G) != first + static_cast<std::ptrdiff_t>(n)) return;
      gl.fs().map_set_monster_tbl[n] = static_cast<int16_t>(G);
      ++gl.fs().map_set_monster_tbl_cnt;
      if (home_of(G) == mode)
        gl.fs().map_not_set_monster_tbl[at(gl.fs().map_not_set_monster_tbl_cnt++)] = static_cast<int16_t>(G);
    });
    return;
  }
  // The habitat table is built by mode -2 alone and only once; the flag is set before the scan,
  // and later calls stop here.
  if (mode != -2 || gl.fs().monster_life_made) return;
  gl.fs().monster_life_made = true;
  gl.fs().monster_life_tbl.fill(-1);
  gl.fs().monster_life_cnt_tbl.fill(0);
  gl.fs().monster_life_all_cnt = 0;
  gl.fs().map_set_monster_tbl_cnt = 0;
  const auto& chg = WorldTables::scr_map_chg_tbl;
  const int maps = static_cast<int>(WorldTables::map_ptn_file_tbl.size());
  for (int m = 2; m < maps; ++m) {
    const int no = map_idx_get(m, 0);
    gl.fs().map_not_set_monster_tbl_cnt = 0;
    habitat_layer_scan(*this, gl, no, [&](int G) {
      ++gl.fs().monster_life_all_cnt;
      ++gl.fs().monster_life_cnt_tbl[at(G)];
      auto& life = gl.fs().monster_life_tbl[at(G)];
      const int home = home_of(G);
      // The first meeting sets the habitat: the marked home map for the fixed homes, else the
      // scenario of the map being scanned.
      if (life == -1) {
        const bool fixed = std::find(kFixedHabitats.begin(), kFixedHabitats.end(), home) != kFixedHabitats.end();
        life = static_cast<int16_t>(fixed ? map_idx_get(home, 0) + kFixedMark : g.tables.map_to_scr(no));
        return;
      }
      const int hi = map_idx_get(home, 0);
      // A later meeting moves the habitat here only if this is the map file that the home's entry
      // names. The home thus wins over whichever map came first, and marked entries, being above
      // 999, stay.
      if (hi >= 0 && hi < static_cast<int>(chg.size()) && chg[at(hi)] == no && life <= 999)
        life = static_cast<int16_t>(g.tables.map_to_scr(no));
    });
  }
  if (gl.fs().monster_life_all_cnt >= 1) {
    for (auto& n : gl.fs().monster_life_cnt_tbl) {
      // Turns the meetings into a grade by hundreds, rounded up: 1 to 900 give 10, 901 to 2900
      // give 20, and more give 30, as does a monster never met. The unsigned cast keeps counts
      // above 32767 positive.
      const int k = (static_cast<uint16_t>(n) + 99) / 100;
      n = static_cast<int16_t>(k == 0 ? 30 : k < 10 ? 10 : k < 30 ? 20 : 30);
    }
  }
  for (auto& life : gl.fs().monster_life_tbl)
    if (life >= kFixedMark) life = static_cast<int16_t>(life - kFixedMark);
}
