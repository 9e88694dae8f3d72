// The party's shared energy pool (money and skill fuel at once), its cap by
// hunter rank, the lifetime totals, and the point balance of its own record.
#include <algorithm>
#include <array>

#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "core/core.h"
#include "device/device.h"

namespace {
constexpr int64_t kTotalCap = 99'999'999;
constexpr int32_t kPointCap = 99'999;
constexpr int32_t kUnlimitedCap = 999'999;
constexpr int kCapItem = 537;
// Half of each rank's cap: get_energy_max doubles the entry, so rank 0 allows 1,000.
constexpr std::array<int32_t, 8> kRankCap{500, 1000, 3000, 6000, 15000, 40000, 60000, 100000};
}  // namespace

int Party::get_chr_sp(GameLib& gl, int chr) {
  (void)chr;
  // The pool belongs to the whole party, so the character number makes no difference to the
  // result.
  return g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool);
}

int Party::get_energy_max(GameLib& gl) {
  if (get_have_item_num(gl, kCapItem, 0, 0) >= 1) return kUnlimitedCap;
  int r = gl.scr_hensu[static_cast<size_t>(hensu::kHunterRank)];
  if (r < 0) {
    plat::log_once("party-hunter-rank", "hunter rank " + std::to_string(r) + " is negative; rank 0 used");
    r = 0;
  }
  // Ranks past the table use its last entry: rank 9 reads 100,000 and gives 200,000.
  return 2 * kRankCap[static_cast<size_t>(std::min<int>(r, kRankCap.size() - 1))];
}

namespace {
// Adds to a lifetime total kept in the two words lo and hi. The sum is made in 64 bits and stops
// at kTotalCap before it is narrowed.
void book(Core& core, GameLib& gl, int lo, int hi, int64_t amount) {
  const int64_t t = std::min<int64_t>(int64_t{core.sint_get2(gl, gl.scr_hensu, lo, hi)} + amount, kTotalCap);
  core.sint_set2(gl, gl.scr_hensu, lo, hi, static_cast<int32_t>(t));
}
}  // namespace

// Books the change that took effect, not the one asked for. With 900 in the pool and a cap of
// 1,000, adding 300 stores 1,000 and books 100 as gained; with 50 in the pool, adding -80 stores 0
// and books 50 as spent.
void Party::add_chr_sp(GameLib& gl, int chr, int add) {
  (void)chr;
  const int64_t e = get_chr_sp(gl, 0), m = get_energy_max(gl);
  const int64_t s = e + add;
  int64_t pool = s, d = add;
  if (s > m) {
    pool = m;
    d = m - e;
  } else if (s < 0) {
    pool = 0;
    d = -e;
  }
  g.core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, static_cast<int32_t>(pool));
  if (d >= 1) book(g.core, gl, hensu::kStatEnergyGained, hensu::kStatEnergyGained + 1, d);
  if (d <= -1) book(g.core, gl, hensu::kStatEnergySpent, hensu::kStatEnergySpent + 1, -d);
}

void Party::hen_gold_add(GameLib& gl, int gold) {
  const int64_t e = get_chr_sp(gl, 0), cap = get_energy_max(gl);
  int64_t s = e + gold;
  const bool capped = s >= cap;
  if (capped) s = cap;
  if (gold < 0) {
    int64_t amount = -int64_t{gold};
    // A payment larger than the pool books only what was there: 30 in the pool and gold -50 books
    // 30.
    if (s <= 0) {
      s = 0;
      amount = e;
    }
    book(g.core, gl, hensu::kStatEnergySpent, hensu::kStatEnergySpent + 1, amount);
    // Called after the booking, so the spent total is already up to date.
    g.device.trophy_data_chk(hensu::kStatEnergySpent);
  } else if (gold > 0) {
    // kept: a pool above a lowered cap books the cut as a negative earning
    book(g.core, gl, hensu::kStatEnergyGained, hensu::kStatEnergyGained + 1, capped ? cap - e : gold);
  }
  // Reached for gold 0 too, which books nothing but still cuts the pool to the cap.
  g.core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, static_cast<int32_t>(s));
}

void Party::kakin_point_add(GameLib& gl, int addPoint, int req) {
  (void)req;
  const int64_t b = int64_t{g.core.sint_get(gl, gl.kakin_hensu, 0)} + addPoint;
  // The balance stays within 0..99,999 whatever the caller passes.
  g.core.sint_set(gl, gl.kakin_hensu, 0, static_cast<int32_t>(std::clamp<int64_t>(b, 0, kPointCap)));
  // The new balance must be stored first, because the whole record is handed over here.
  g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
}
