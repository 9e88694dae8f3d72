#include "device/game_save.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "render/render.h"

namespace {

constexpr int kMarkedItem = 537;  // the item whose ownership sys::kItemMark remembers
constexpr int kPartyPlaces = 6;
constexpr int kMaxMember = 5;         // member numbers 0..5; anything else is an empty place
constexpr int kNameGlyphs = 10;
constexpr int kCellPixels = 60;

// The 32-bit value whose low word is v[lo] and high word v[hi].
int32_t word_pair(std::span<const int16_t> v, int lo, int hi) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(v[lo])) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(v[hi])) << 16));
}

int16_t low_word(int32_t x) { return static_cast<int16_t>(static_cast<uint32_t>(x) & 0xFFFF); }
int16_t high_word(int32_t x) { return static_cast<int16_t>(static_cast<uint32_t>(x) >> 16); }

// Unpacks a game record into flags and variables.
void unpack_record(std::span<const int8_t> rec, std::span<int8_t> f, std::span<int16_t> v) {
  std::copy_n(rec.begin(), GameSave::kFlagBytes, f.begin());
  for (int k = 0; k < GameSave::kVarWords; ++k) {
    const int b = GameSave::kFlagBytes + 2 * k;
    v[k] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(rec[b])) |
                                (static_cast<uint16_t>(static_cast<uint8_t>(rec[b + 1])) << 8));
  }
}

// What a load checks before it takes a record: the values the game start
// reads as a map, a place, a facing or an index into a fixed table. The
// record format has no checksum, so a damaged file of the right length is
// caught here (with the party and the cell, below).
struct SavedRange {
  int idx;
  int count;
  int lo, hi;
};
constexpr SavedRange kVarRanges[] = {
    {hensu::kFieldMap, 1, 0, 63},       // a warp names its field in six bits
    {hensu::kFieldPlace, 1, 0, 3},      // and the place in two
    {hensu::kLogicalMap, 1, 0, 255},    // a warp names it in a byte
    {hensu::kContinueFacing, 1, 0, 3},
    {hensu::kViewCount, 1, 0, 1},
    {hensu::kViewChars, 2, 0, 199},     // field characters
    {hensu::kSpecialCount, 1, 0, 20},
};
constexpr SavedRange kFlagRanges[] = {
    {flg::kDifficulty, 1, 0, 2},
};

const char* var_name(int idx) {
  for (const saved_index::Entry& e : saved_index::kHensu)
    if (idx >= e.first && idx < e.first + e.count) return e.name;
  return "?";
}
const char* flag_name(int idx) {
  for (const saved_index::Entry& e : saved_index::kFlg)
    if (idx >= e.first && idx < e.first + e.count) return e.name;
  return "?";
}

std::string out_of_range(const char* what, const char* name, int idx, int value) {
  return std::string(what) + " " + std::to_string(idx) + " (" + name + ") holds " + std::to_string(value);
}

}  // namespace

std::string GameSave::record_problem(GameLib& gl, std::span<const int8_t> f, std::span<const int16_t> v) {
  for (const SavedRange& r : kVarRanges)
    for (int k = r.idx; k < r.idx + r.count; ++k)
      if (v[k] < r.lo || v[k] > r.hi) return out_of_range("variable", var_name(k), k, v[k]);
  for (const SavedRange& r : kFlagRanges)
    for (int k = r.idx; k < r.idx + r.count; ++k)
      if (f[k] < r.lo || f[k] > r.hi) return out_of_range("flag", flag_name(k), k, f[k]);
  // The party: a leader, then members up to the first empty (negative)
  // place, each member once (an all-zero record would make six of member 0).
  for (int i = 0; i < kPartyPlaces; ++i) {
    const int c = v[hensu::kPartyOrder + i];
    if (c < 0 && i > 0) break;
    if (c < 0 || c > kMaxMember) return out_of_range("variable", "kPartyOrder", hensu::kPartyOrder + i, c);
    for (int j = 0; j < i; ++j)
      if (v[hensu::kPartyOrder + j] == c)
        return out_of_range("variable", "kPartyOrder", hensu::kPartyOrder + i, c) + ", as place " +
               std::to_string(j) + " does";
  }
  // The cell the party stands on lies inside its map.
  const int map = v[hensu::kFieldMap], place = v[hensu::kFieldPlace];
  int w = 0, h = 0;
  if (!hooks().map_cells(gl, map, place, w, h))
    return "field " + std::to_string(map) + " place " + std::to_string(place) + " has no map";
  const int x = v[hensu::kContinueX], y = v[hensu::kContinueY];
  if (x < 0 || y < 0 || x / kCellPixels >= w || y / kCellPixels >= h)
    return "the position " + std::to_string(x) + "," + std::to_string(y) + " lies outside field " +
           std::to_string(map) + " (" + std::to_string(w) + " x " + std::to_string(h) + " cells)";
  return {};
}

int GameSave::save_no_of_slot(int sel) {
  if (sel < 0 || sel >= kSlotCount) return -1;
  return sel > 2 ? sel + 1 : sel;
}

int GameSave::record_of_save(int save_no) {
  if (save_no < 0 || save_no > 5) return -1;
  return save_no <= 3 ? save_no + 2 : save_no + 3;  // record 6 is the point record
}

int GameSave::slot_of_save(int save_no) {
  if (save_no < 0 || save_no > 5 || save_no == kContinueSave) return -1;
  return save_no > 2 ? save_no - 1 : save_no;
}

void GameSave::write_system_record(GameLib& gl) {
  g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
}

void GameSave::q_save(GameLib& gl, int x, int y, int muki) {
  gl.mem_flg_q = gl.scr_flg;
  gl.mem_hensu_q = gl.scr_hensu;
  gl.mem_hensu_q[hensu::kContinueX] = static_cast<int16_t>(x);
  gl.mem_hensu_q[hensu::kContinueY] = static_cast<int16_t>(y);
  gl.mem_hensu_q[hensu::kContinueFacing] = static_cast<int16_t>(muki);
}

void GameSave::continue_written(GameLib& gl, SaveWrite how) {
  continue_refused = false;  // a fresh continue save replaced the damaged one
  gl.sys_save[sys::kContinueSaved] = 1;
  // A queued continue save handed its system record over with it.
  if (how == SaveWrite::Now) write_system_record(gl);
}

int GameSave::game_save(GameLib& gl, int64_t timew, int save_no, SaveWrite how) {
  const int r = record_of_save(save_no);
  if (r < 0) {
    plat::log_once("save-bad-number:" + std::to_string(save_no),
                   "save number " + std::to_string(save_no) + " does not exist; nothing saved");
    return -1;
  }
  auto& v = gl.scr_hensu;
  gl.startGameTime = g.core.currentTimeMillis();

  // Play time: 64-bit in 280..283 (280 lowest), whole hours, seconds within the hour.
  const uint64_t t = static_cast<uint64_t>(timew);
  for (int k = 0; k < 4; ++k) v[hensu::kPlayTime + k] = static_cast<int16_t>((t >> (16 * k)) & 0xFFFF);
  v[hensu::kPlayHours] = static_cast<int16_t>(timew / 3600000);
  v[hensu::kPlaySeconds] = static_cast<int16_t>((timew / 1000) % 3600);

  hooks().sp_chr_save(gl, v[hensu::kFieldMap], v[hensu::kFieldPlace]);
  if (gl.fs().yuka_dam_ptn != -1) {
    v[hensu::kFloorDamageX] = gl.fs().yuka_dam_posx;
    v[hensu::kFloorDamageY] = gl.fs().yuka_dam_posy;
    v[hensu::kFloorDamagePattern] = gl.fs().yuka_dam_ptn;
  }
  if (save_no != kContinueSave) v[hensu::kCurrentQuest] = static_cast<int16_t>(hooks().get_now_quest(gl, gl.scr_flg, 0));

  gl.mem_flg = gl.scr_flg;
  gl.mem_hensu = gl.scr_hensu;

  if (save_no == kContinueSave) {
    if (gl.clr_save_flg == 0) {
      const int p = gl.fs().plyIdx;
      if (p >= 0 && p < static_cast<int>(gl.fs().gchr_object_x.size())) {
        v[hensu::kContinueX] = gl.mem_hensu[hensu::kContinueX] = gl.fs().gchr_object_x[p];
        v[hensu::kContinueY] = gl.mem_hensu[hensu::kContinueY] = gl.fs().gchr_object_y[p];
        v[hensu::kContinueFacing] = gl.mem_hensu[hensu::kContinueFacing] = gl.fs().gchr_muki[p];
      } else {
        // No player character to take the position from: keep the last one.
        plat::log_once("save-no-player", "continue save: player index out of range; position kept");
      }
    }
  } else {
    q_save(gl, v[hensu::kContinueX], v[hensu::kContinueY], v[hensu::kContinueFacing]);
  }

  auto& buf = gl.any_buff;
  std::copy(gl.scr_flg.begin(), gl.scr_flg.end(), buf.begin());
  for (int k = 0; k < kVarWords; ++k) {
    const uint16_t w = static_cast<uint16_t>(v[k]);
    buf[kFlagBytes + 2 * k] = static_cast<int8_t>(w & 0xFF);
    buf[kFlagBytes + 2 * k + 1] = static_cast<int8_t>(w >> 8);
  }
  if (save_no == kContinueSave && how == SaveWrite::Queued) {
    if (g.device.queue_record(r, buf, kGameRecordSize, Device::kAfterContinueSave) < 0) return -1;
    // The system record as this save leaves it on the disk, written only if
    // the continue save lands.
    static_assert(std::tuple_size_v<decltype(gl.sys_save)> == kSystemRecordBytes);
    std::copy(gl.sys_save.begin(), gl.sys_save.end(), system_after_continue_.begin());
    system_after_continue_[sys::kContinueSaved] = 1;
    g.device.queue_record(0, system_after_continue_, kSystemRecordBytes, Device::kAfterNothing, true);
    return 0;
  }
  const int rc = g.device.setRecord(r, buf, kGameRecordSize);

  if (save_no == kContinueSave) {
    if (rc >= 1) continue_written(gl, SaveWrite::Now);
  } else {
    if (gl.sys_save[sys::kItemMark] == 0 && hooks().get_have_item_num(gl, kMarkedItem, 0, 0) != 0)
      gl.sys_save[sys::kItemMark] = 1;
    gl.sys_save[sys::kLastSlot] = static_cast<int8_t>(slot_of_save(save_no));
    // The system and point records are written whatever became of the slot.
    write_system_record(gl);
    g.device.data_idx_save_short(gl.kakin_hensu, 6, 0, static_cast<int>(gl.kakin_hensu.size()));
  }
  return rc < 0 ? -1 : rc;
}

int GameSave::game_load(GameLib& gl, int load_no) {
  const int r = record_of_save(load_no);
  if (r < 0) {
    plat::log_once("load-bad-number:" + std::to_string(load_no),
                   "save number " + std::to_string(load_no) + " does not exist; nothing loaded");
    return 0;
  }
  // The record is read and checked in a scratch buffer first: a missing,
  // damaged or short record must not wipe the running game and start it
  // afresh as if a save had been loaded.
  std::vector<int8_t> rec(kGameRecordSize, 0);
  const int got = g.device.getRecord(r, rec, kGameRecordSize);
  const std::string file = g.device.mem_path + "savedata" + std::to_string(r);
  if (got != kGameRecordSize) {
    plat::log_once("load-failed:" + std::to_string(r),
                   "saved game " + plat::quoted(file) + " could not be read whole (" + std::to_string(got) +
                       " bytes); nothing loaded");
    return 0;
  }
  {
    auto f = std::make_unique<std::array<int8_t, kFlagBytes>>();
    auto v = std::make_unique<std::array<int16_t, kVarWords>>();
    unpack_record(rec, *f, *v);
    const std::string why = record_problem(gl, *f, *v);
    if (!why.empty()) {
      // The file is left as it is; only this run stops offering it.
      plat::log_warn("saved game " + plat::quoted(file) + " is damaged (" + why + "); it is not loaded");
      if (load_no == kContinueSave) continue_refused = true;
      return 0;
    }
  }

  gl.mem_flg.fill(0);
  gl.mem_hensu.fill(0);
  std::copy(rec.begin(), rec.end(), gl.any_buff.begin());
  unpack_record(rec, gl.scr_flg, gl.scr_hensu);
  auto& v = gl.scr_hensu;

  // The item 537 mark is shared by all slots.
  const bool owns_mark_item = hooks().get_have_item_num(gl, kMarkedItem, 0, 0) != 0;
  if (gl.sys_save[sys::kItemMark] != 0) {
    if (!owns_mark_item) hooks().item_chk(gl, kMarkedItem, 1);
  } else if (owns_mark_item) {
    gl.sys_save[sys::kItemMark] = 1;
    write_system_record(gl);
  }
  if (v[hensu::kMaterialsPacked] == 0) {
    hooks().sozai_all_pack(gl);
    v[hensu::kMaterialsPacked] = 1;
  }
  v[hensu::kLoadCleared] = 0;
  load_set(gl, load_no == kContinueSave ? 1 : 0);

  game_q_save_flg = 1;  // the first frame at rest in the field writes a continue save
  gl.bk_layer_zoom = 0;
  gl.game_load_flg = 1;
  g.device.trophy_data_chk(-1);  // re-evaluates every achievement counter
  hooks().monster_zukan_ctrl_all_init(gl);
  hooks().story_notify_init(gl);
  g.core.exp_event_req_flg = 0;
  return 1;
}

void GameSave::load_set(GameLib& gl, int qflg) {
  for (int c = 0; c < 4; ++c) hooks().name_str_set(gl, c);
  hooks().load_reset(gl);
  gl.continue_flg = 1;
  gl.gamPha = pha::kGameStart;
  gl.mem_flg = gl.scr_flg;
  gl.mem_hensu = gl.scr_hensu;
  gl.sftKeyChg = 0;
  btl_jump = 0;
  // The leader's picture; a leader number outside the party's range (a
  // damaged save) shows member 0 rather than some unrelated picture.
  int leader = gl.scr_hensu[hensu::kPartyOrder];
  if (leader < 0 || leader > kMaxMember) leader = 0;
  gl.image_ptn[1] = static_cast<int16_t>(leader + 49);
  gl.suspendTime = 0;
  gl.startGameTime = g.core.currentTimeMillis();
  if (qflg == 0) {
    if (gl.menu_sel >= 0 && gl.menu_sel <= 4) {
      gl.sys_save[sys::kLastSlot] = static_cast<int8_t>(gl.menu_sel);
      write_system_record(gl);
    }
    if (gl.bk_gamPha == pha::kBattle) gl.bk_gamPha = pha::kLoad;
  }
  gl.sys_save[sys::kDifficultyCopy] = gl.scr_flg[flg::kDifficulty];
  gl.debComIdx = 0;
  hooks().msg_rireki_init(gl);
}

int GameSave::quick_save_chk() {
  const std::string& dir = g.device.mem_path;
  g.device.settle_records();  // a continue save still being written counts once it has landed
  if (dir.empty() || continue_refused) return 0;
  if (dir != q_save_dir_ || q_save_file_.empty()) {
    q_save_dir_ = dir;
    q_save_file_ = dir + "savedata" + std::to_string(record_of_save(kContinueSave));
  }
  struct stat st {};
  return ::stat(q_save_file_.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

void GameSave::fill_slot_header(GameLib& gl, int s, const std::array<int8_t, kFlagBytes>& f,
                                const std::array<int16_t, kVarWords>& v) {
  auto& h = gl.sav_tmp_dat[s];
  h[0] = static_cast<int16_t>(1 + 2 * (v[hensu::kClearCount] & 3));
  h[1] = static_cast<int8_t>(v[hensu::kLogicalMap] & 0xFF);
  h[2] = v[hensu::kPlayHours];
  const int sec = v[hensu::kPlaySeconds];
  h[3] = static_cast<int16_t>(((sec / 60) << 8) | ((sec % 60) & 0xFF));
  h[4] = v[hensu::kCurrentQuest];
  h[5] = 0;
  h[6] = v[hensu::kEnergyPool];
  h[7] = v[hensu::kEnergyPool + 1];
  h[64] = f[flg::kDifficulty];
  const auto& glyphs = hooks().name_str_tbl();
  for (int i = 0; i < kPartyPlaces; ++i) {
    const int c = v[hensu::kPartyOrder + i];
    if (party_place_empty(static_cast<int16_t>(c))) {
      h[8 + i] = -1;  // the card shows no panel there
      gl.sav_tmp_dat_name[s][i].clear();
      continue;
    }
    h[8 + i] = static_cast<int16_t>(c);
    h[16 + i] = v[hensu::kLevel + c];
    const int32_t hp = word_pair(v, hensu::kHpLow + c, hensu::kHpHigh + c);
    h[24 + i] = low_word(hp);
    h[89 + i] = high_word(hp);
    h[32 + i] = v[hensu::kEnergy + c];
    h[40 + i] = v[hensu::kStatus + c];
    const uint32_t sum = static_cast<uint32_t>(word_pair(v, hensu::kHpLevelLow + c, hensu::kHpLevelHigh + c)) +
                         static_cast<uint32_t>(word_pair(v, hensu::kHpPermLow + c, hensu::kHpPermHigh + c)) +
                         static_cast<uint32_t>(word_pair(v, hensu::kHpEquipLow + c, hensu::kHpEquipHigh + c));
    h[48 + i] = low_word(static_cast<int32_t>(sum));
    h[97 + i] = high_word(static_cast<int32_t>(sum));
    h[56 + i] = static_cast<int16_t>(v[hensu::kEnLevel + c] + v[hensu::kEnPerm + c] + v[hensu::kEnEquip + c]);
    h[65 + i] = c != 0 ? v[hensu::kFaceExpression + c] : 0;
    h[105 + i] = v[hensu::kSkillGauge + c];
    h[113 + i] = v[hensu::kSkillGaugeMax + c];

    std::string name;
    for (int k = 0; k < kNameGlyphs; ++k) {
      const int b = flg::kNameGlyphs + 20 * c + 2 * k;
      const int idx = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(f[b])) |
                                           (static_cast<uint16_t>(static_cast<uint8_t>(f[b + 1])) << 8));
      if (idx == -1) continue;
      // A glyph number outside the table (a damaged save) adds nothing.
      if (idx < 0 || idx >= static_cast<int>(glyphs.size())) continue;
      name += glyphs[static_cast<size_t>(idx)];
    }
    gl.sav_tmp_dat_name[s][i] = name;
  }
}

void GameSave::save_item_make(GameLib& gl) {
  std::array<int8_t, kFlagBytes> f{};
  std::array<int16_t, kVarWords> v{};
  for (int s = 0; s < kSlotCount; ++s) {
    gl.menu_one_page_data[s] =
        (g.japan ? std::string("データ．") : std::string("Data slot ")) + g.render.get_str_large_num(gl, s + 1, 1);
    const int r = record_of_save(save_no_of_slot(s));
    const int got = g.device.getRecord(r, gl.any_buff, kGameRecordSize);
    bool readable = got >= kGameRecordSize;
    if (readable) {
      unpack_record(std::span<const int8_t>(gl.any_buff.data(), kGameRecordSize), f, v);
      // The checks of a load: a slot that would be refused is not offered.
      const std::string why = record_problem(gl, f, v);
      if (!why.empty()) {
        plat::log_once("slot-damaged:" + std::to_string(r) + ":" + why,
                       "saved game " + plat::quoted(g.device.mem_path + "savedata" + std::to_string(r)) +
                           " is damaged (" + why + "); its slot is shown empty");
        readable = false;
      }
    }
    if (!readable) {
      // Unreadable, damaged or short: an empty slot the load screen never offers.
      auto& h = gl.sav_tmp_dat[s];
      h[0] = 0;
      h[1] = 47;
      h[64] = 1;
      continue;
    }
    fill_slot_header(gl, s, f, v);
  }
}

int GameSave::sp_chr_save_chk(GameLib& gl) {
  const auto& v = gl.scr_hensu;
  return hooks().sp_chr_save_chk(gl, v[hensu::kFieldMap], v[hensu::kFieldPlace]);
}
