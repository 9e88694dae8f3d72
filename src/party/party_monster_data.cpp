// The monster data file: read whole at the game start, then read value by
// value (materials, crafting, the battles).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/party.h"
#include "platform/log.h"

namespace {

// Keeps the file as raw bytes in the battle state and decodes one little-endian 32-bit value per
// request. monster_data_all_read has to succeed first; until then monster_data_value returns
// false.
constexpr int kMonsterFile = 22;
constexpr int kMonsterFileRoom = 0x80000;
constexpr int kMonsterHeader = 4;

}  // namespace

void Party::monster_data_all_read(GameLib& gl) {
  // Cleared before the read, so a failed read leaves no data instead of the previous contents.
  gl.bs().monster_all_data.clear();
  char name[16];
  std::snprintf(name, sizeof name, "set1_%03d", kMonsterFile);
  const int len = g.device.file_read(name, gl.any_buff, 0, kMonsterFileRoom);
  if (len < kMonsterHeader) {
    // Without the header there is no record count to read records by.
    plat::log_once("monster-data", std::string("monster data \"") + name + "\" is missing or too short: no monster data");
    return;
  }
  const size_t n = std::min(static_cast<size_t>(len), gl.any_buff.size());
  gl.bs().monster_all_data.resize(n);
  std::memcpy(gl.bs().monster_all_data.data(), gl.any_buff.data(), n);
}

// out is written only on success, so callers supply their own fallback.
bool Party::monster_data_value(const GameLib& gl, int m, int k, int32_t& out) const {
  const auto& d = gl.bs().monster_all_data;
  if (d.size() < static_cast<size_t>(kMonsterHeader) || m < 0 || k < 0) return false;
  // Header bytes 2-3 give the values per record. Checking k against it keeps a request from
  // running into the next record.
  const int64_t per = static_cast<int64_t>(d[2]) | (static_cast<int64_t>(d[3]) << 8);
  if (k >= per) return false;
  int64_t rec = m;
  // On difficulty 2, monsters from 200 up use the record 100 further on: 205 reads record 305.
  if (m > 199 && gl.scr_flg[flg::kDifficulty] == 2) rec += 100;
  // With 20 values per record, monster 3 and value 7 give 4 + 4 * 67 = 272.
  const int64_t off = kMonsterHeader + 4 * (per * rec + k);
  if (off + 4 > static_cast<int64_t>(d.size())) return false;
  const auto at = static_cast<size_t>(off);
  out = static_cast<int32_t>(static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
                             (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24));
  return true;
}
