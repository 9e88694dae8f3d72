/*
 * Keeps battle layout data and answers point lookups on it: where background pieces, actors and
 * monsters stand, which battle field applies, and how long a damage number waits. The tables are
 * constant; some are written out or computed here and others are copied from the content headers.
 * The lookups are stateless: the caller passes the row, time or hit number, and gets a neutral
 * value such as 0, false or -1 when the index is outside the table. Several tables pack records of
 * varying length into flat rows, so the lookups also define how those rows are read.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tables/content/battle_anim_rows.h"
#include "tables/content/battle_stage_kousei.h"
#include "tables/feature_tables.h"

// The Aether Domain (field 30) fights in the sky above its cape: its stop
// areas 1-3 are the floating landing, the terrace and the heart.
const std::vector<std::vector<int8_t>> FeatureTables::btl_btbg_chg_tbl{{-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {6, 3, -1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {6, 1, 6, 2, 6, 3, -1},
                                                                       {-1},
                                                                       {6, 2, 6, 3, -1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {6, 0, -1},
                                                                       {-1},
                                                                       {-1},
                                                                       {18, 1, 2, 3, -1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1},
                                                                       {-1}};
// Across the rows the numbers 0 to 36 appear once each in ascending order, so inserting one shifts
// all later entries.
const std::vector<std::vector<int8_t>> FeatureTables::bt_map_kousei_dat_sub{
    {0, 1}, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12}, {13, 14}, {15, 16, 17}, {18, 19}, {20, 21},    {22, 23, 24},
    {25},   {26, 27},  {28},      {29},       {30},     {31},     {32},         {33},     {34, 35, 36}};

const std::vector<std::vector<int16_t>> FeatureTables::bt_map_kousei_dat = battle_stage_content::bt_map_kousei_dat;
const std::vector<std::vector<int32_t>> FeatureTables::anime_link_tbl = battle_anim_content::anime_link_tbl;
const std::vector<std::vector<int16_t>> FeatureTables::ran_dam_draw_wait = battle_anim_content::ran_dam_draw_wait;

// Entry n holds n + 1 positions, so it is picked by the number of actors minus one: three actors
// use entry 2.
const std::array<std::vector<std::array<float, 6>>, 5> FeatureTables::btl_chr_pos_dat_sub{{
    {{{-7.55f, -0.18f, 0.0f, 0.0f, 0.0f, 0.0f}}},
    {{{-7.57f, 0.3f, -2.5f, 0.0f, 0.0f, 0.0f}, {-7.92f, -0.9f, 2.5f, 0.0f, 0.0f, 0.0f}}},
    {{{-7.35f, 0.6f, -5.0f, 0.0f, 0.0f, 0.0f},
      {-7.65f, -0.42f, 0.0f, 0.0f, 0.0f, 0.0f},
      {-8.05f, -1.4f, 5.0f, 0.0f, 0.0f, 0.0f}}},
    {{{-7.22f, 0.7f, -11.5f, 0.0f, 0.0f, 0.0f},
      {-7.57f, 0.1f, -2.5f, 0.0f, 0.0f, 0.0f},
      {-7.92f, -0.8f, 2.5f, 0.0f, 0.0f, 0.0f},
      {-8.27f, -1.6f, 11.5f, 0.0f, 0.0f, 0.0f}}},
    {{{-7.0f, 1.0f, -11.5f, 0.0f, 0.0f, 0.0f},
      {-7.35f, 0.3f, -2.5f, 0.0f, 0.0f, 0.0f},
      {-7.7f, -0.4f, 2.5f, 0.0f, 0.0f, 0.0f},
      {-8.05f, -1.1f, 11.5f, 0.0f, 0.0f, 0.0f},
      {-8.4f, -1.8f, 20.5f, 0.0f, 0.0f, 0.0f}}},
}};

// Initial anchors before the first presentation frame places the actors:
// the party in a column at the right, the monsters in their 3x3 grid
// (place p = row - 5 within a block: depth p / 3, lane p % 3), larger
// size classes standing a little higher.
const std::array<std::array<int16_t, 2>, 69> FeatureTables::btl_chr_cen_pos_tbl = [] {
  // Zero-filled first, because the loops below skip rows 32-40 and 50-68, which stay {0, 0}.
  std::array<std::array<int16_t, 2>, 69> t{};
  for (int m = 0; m < 5; ++m)
    t[static_cast<size_t>(m)] = {static_cast<int16_t>(760 + 20 * m), static_cast<int16_t>(220 + 70 * m)};
  // Each pair is {first row, lift in y}. Row 19 is p = 5 of the block at 14, so depth 1 and lane 2
  // give x = 150 + 130 = 280 and y = 240 + 180 - 20 = 400.
  const int blocks[][2] = {{5, 0}, {14, 20}, {23, 40}, {41, 70}};
  for (const auto& b : blocks)
    for (int p = 0; p < 9; ++p)
      t[static_cast<size_t>(b[0] + p)] = {static_cast<int16_t>(150 + 130 * (p / 3)),
                                          static_cast<int16_t>(240 + 90 * (p % 3) - b[1])};
  return t;
}();

// A row is a declared piece count followed by ten values per piece. A row of 25 values that
// declares 3 pieces holds only two whole ones, since 24 / 10 = 2, and gives 2.
int FeatureTables::bt_map_piece_count(int row) {
  if (row < 0 || row >= static_cast<int>(bt_map_kousei_dat.size())) return 0;
  const auto& r = bt_map_kousei_dat[static_cast<size_t>(row)];
  // Must come before the subtraction below, which would wrap round on an unsigned size of 0.
  if (r.empty()) return 0;
  // Never more than the pieces present.
  return std::min<int>(r[0], static_cast<int>((r.size() - 1) / 10));
}

// Places one background piece at time t. The ten values are the signed period, base pattern, start
// x and y, end x and y, repeat, frame count and time per frame; the tenth is not read here. A
// negative period marks a front piece. On false, out is left untouched.
bool FeatureTables::bt_map_piece_at(int row, int piece, int t, BgPiece& out) {
  if (row < 0 || row >= static_cast<int>(bt_map_kousei_dat.size())) return false;
  const auto& r = bt_map_kousei_dat[static_cast<size_t>(row)];
  // For a negative piece this wraps round, but the test below rejects it before base is used.
  const size_t base = 1 + 10 * static_cast<size_t>(piece);
  if (piece < 0 || base + 10 > r.size()) return false;
  const int16_t* v = &r[base];
  const int period = std::abs(static_cast<int>(v[0]));
  out.period = period;
  out.front = v[0] < 0;
  out.repeat = v[6];
  // The end point is reached at t = period - 1, not at period. Moving from 0 to 100 with period
  // 10, t = 8 gives 80 and t = 9 gives 100. The test also keeps a period of 0 away from the
  // division.
  if (period <= 1 || t >= period - 1) {
    out.x = v[4];
    out.y = v[5];
  } else {
    const float f = static_cast<float>(t) / static_cast<float>(period);
    out.x = static_cast<int>(static_cast<float>(v[2]) + static_cast<float>(v[4] - v[2]) * f);
    out.y = static_cast<int>(static_cast<float>(v[3]) + static_cast<float>(v[5] - v[3]) * f);
  }
  const int frames = v[7], per = v[8];
  out.pattern = v[1];
  // With 4 ticks per frame and 3 frames, t = 13 is step 3 and wraps to the base pattern. A frame
  // count of 0 lets the pattern climb without wrapping, and a per of 0 keeps it still.
  if (per != 0) out.pattern += frames != 0 ? (t / per) % frames : t / per;
  return true;
}

// The ranges include both ends and the first match wins, so order matters if ranges overlap. Tiles
// in no range get field 1.
int FeatureTables::world_tile_btl_field(int tile) {
  for (const auto& r : world_ptn_btl_btbg_tbl)
    if (r[0] <= tile && tile <= r[1]) return r[2];
  return 1;
}

// A row is a list of groups, each a field, its areas and a closing -1. In {18, 1, 2, 3, -1}, area
// 2 gives 18 and area 4 gives -1, meaning no override.
int FeatureTables::btl_btbg_override(int map_row, int area) {
  if (map_row < 0 || map_row >= static_cast<int>(btl_btbg_chg_tbl.size())) return -1;
  const auto& r = btl_btbg_chg_tbl[static_cast<size_t>(map_row)];
  size_t i = 0;
  // A -1 where a field is expected ends the row, so {-1} has no groups. The size tests also stop a
  // row that lacks its end mark.
  while (i < r.size() && r[i] != -1) {
    const int field = r[i++];
    for (; i < r.size() && r[i] != -1; ++i)
      if (r[i] == area) return field;
    ++i;  // past the group's -1
  }
  return -1;
}

// Places 0-8 are relative to the block of the size class, while a higher place is already a row of
// btl_mon_pos_dat.
float FeatureTables::emy_pos_value(int place, int size_class, int model, int v) {
  if (v < 0 || v > 5) return 0.0f;
  const int row = place + (place > 8 ? 0 : btl_mon_pos_block(size_class));
  if (row < 0 || row >= static_cast<int>(btl_mon_pos_dat.size())) return 0.0f;
  float value = btl_mon_pos_dat[static_cast<size_t>(row)][static_cast<size_t>(v)];
  // Only the first three values take the model's correction; a model outside the table leaves them
  // as they are.
  if (v < 3 && model >= 0 && model < static_cast<int>(monster_pos_hosei.size()))
    value += monster_pos_hosei[static_cast<size_t>(model)][static_cast<size_t>(v)];
  return value;
}

// The first row for the skill decides. It either lists one wait per hit from r[1] on, or has -1
// there followed by a start and a step: {skill, -1, 10, 4} gives 10 + 3 * 4 = 22 for hit 3. Hits
// past the end of a list wait 0.
int FeatureTables::ran_dam_wait(int skill, int hit) {
  if (hit < 0) return 0;
  for (const auto& r : ran_dam_draw_wait) {
    if (r.empty() || r[0] != skill) continue;
    if (r.size() >= 4 && r[1] == -1) return r[2] + hit * r[3];
    return static_cast<size_t>(hit) + 1 < r.size() ? r[static_cast<size_t>(hit) + 1] : 0;
  }
  return 0;
}
