// The three magic plant pots: planting times in the saved variables, the
// growth clock on the UTC wall clock, the growth agent, the readiness badge
// and the two guards against a device clock that was set back.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_date.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/utc_clock.h"
#include "tables/tables.h"

namespace {

constexpr int kPots = 3;
constexpr int64_t kDay = 86400;

int16_t& pot_var(GameLib& gl, int base, int p) { return gl.scr_hensu[static_cast<size_t>(base + p)]; }

// The words of pot p's planting time: part k (0 year .. 5 second) at kPotTime + 3k + p.
saved_date::Places time_places(int p) {
  saved_date::Places at{};
  for (int k = 0; k < 6; ++k) at[static_cast<size_t>(k)] = hensu::kPotTime + 3 * k + p;
  return at;
}

bool pot_ok(int p) { return p >= 0 && p < kPots; }

plat::DateTime planting_time(GameLib& gl, int p) { return saved_date::read(gl.scr_hensu, time_places(p)); }

void store_planting_time(GameLib& gl, int p, const plat::DateTime& t) {
  saved_date::write(gl.scr_hensu, time_places(p), t);
}

// Growth hours of a seed item; a seed outside the table grows in no time.
int growth_hours(int seed) {
  const int i = seed - 17;
  if (i < 0 || i >= static_cast<int>(FeatureTables::ueki_syuukaku_time.size())) {
    plat::log_once("party-pot-seed", "plant pot: seed " + std::to_string(seed) + " has no growth time; taken as 0");
    return 0;
  }
  return FeatureTables::ueki_syuukaku_time[static_cast<size_t>(i)];
}

}  // namespace

void Party::set_ueki_time(GameLib& gl, int ueki_idx) {
  if (!pot_ok(ueki_idx)) return;
  store_planting_time(gl, ueki_idx, g.platform.utc_now());
}

void Party::use_seichouzai(GameLib& gl, int ueki_idx) {
  if (!pot_ok(ueki_idx)) return;
  store_planting_time(gl, ueki_idx, plat::utc_from_seconds(plat::utc_seconds(planting_time(gl, ueki_idx)) - kDay));
}

int Party::ueki_time_get(GameLib& gl, int ueki_idx, int mode) {
  if (!pot_ok(ueki_idx) || mode < 0 || mode > 2) return 0;
  const int64_t elapsed = plat::utc_seconds(g.platform.utc_now()) - plat::utc_seconds(planting_time(gl, ueki_idx));
  if (elapsed >= kDay) return 0;
  const int64_t h = growth_hours(pot_var(gl, hensu::kPotSeed, ueki_idx));
  const double e = static_cast<double>(elapsed);
  int64_t r = 0;
  if (mode == 0) r = static_cast<int64_t>(std::trunc(static_cast<double>(h) - e / 3600.0));
  if (mode == 1) r = static_cast<int64_t>(std::trunc(static_cast<double>(h * 60) - e / 60.0)) % 60;
  if (mode == 2) r = (h * 3600 - elapsed) % 60;
  return static_cast<int>(std::max<int64_t>(r, 0));
}

int Party::ueki_seichouzai_need(GameLib& gl, int ueki_idx) {
  const int h = ueki_time_get(gl, ueki_idx, 0);
  return h + (ueki_time_get(gl, ueki_idx, 1) != 0 || ueki_time_get(gl, ueki_idx, 2) != 0 ? 1 : 0);
}

void Party::ueki_time_reset_chk(GameLib& gl) {
  const int64_t now = plat::utc_seconds(g.platform.utc_now());
  for (int p = 0; p < kPots; ++p) {
    if (pot_var(gl, hensu::kPotSeed, p) <= 16) continue;
    if (now - plat::utc_seconds(planting_time(gl, p)) < 0) set_ueki_time(gl, p);
  }
}

int Party::farm_syuukaku_chk(GameLib& gl) {
  for (int p = 0; p < kPots; ++p) {
    if (gl.sys_save[static_cast<size_t>(sys::kPotLocked + p)] != 0 || pot_var(gl, hensu::kPotSeed, p) <= 16) continue;
    if (ueki_time_get(gl, p, 0) == 0 && ueki_time_get(gl, p, 1) == 0 && ueki_time_get(gl, p, 2) == 0) return 1;
  }
  return 0;
}

void Party::syuukaku_time_keep(GameLib& gl) {
  const plat::DateTime t = g.platform.utc_now();
  const int parts[5] = {t.year, t.month, t.day, t.hour, t.minute};
  for (int k = 0; k < 5; ++k) g.core.bdat_set(gl.sys_save, sys::kHarvestTime + 2 * k, parts[k], 2);
  g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
}

void Party::syuukaku_time_err_chk(GameLib& gl) {
  int parts[5];
  for (int k = 0; k < 5; ++k) parts[k] = g.core.bdat_get(gl.sys_save, sys::kHarvestTime + 2 * k, 2);
  if (parts[0] == 0) return;
  const plat::DateTime kept{parts[0], parts[1], parts[2], parts[3], parts[4], 0, 0};
  const int64_t elapsed = plat::utc_seconds(g.platform.utc_now()) - plat::utc_seconds(kept);
  // More than one hour before the kept time (elapsed hours below -1).
  if (static_cast<double>(elapsed) / 3600.0 < -1.0) syuukaku_time_keep(gl);
}
