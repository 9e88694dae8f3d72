/*
 * Turns play statistics into achievements and shows a banner for each new one. Update_Counter
 * changes a counter, and trophy_data_chk then derives a level from it and sets the achievement
 * bits for that level and the levels below. A newly set bit queues a banner and writes the 16-byte
 * record through the device. game_center_ctrl and notify_ctrl are small state machines that
 * advance one step per call, the first for the hand-over and the second for the banner. Both init
 * functions restart this state, and game_center_ctrl_init also loads the bits that later checks
 * compare against.
 */
#include "device/achievements.h"

#include <algorithm>
#include <span>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/battle_data_tables.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kCap32 = 99'999'999;
constexpr int32_t kDamageCap = 999'999;
// Loading and saving both use this record name, so a new name would leave existing achievements
// unread.
constexpr const char* kGcSave = "gc_save";

// One row per counter that earns levels: its level flag in scr_flg, the
// thresholds of levels 1.. (0 = no such level) and the bit of level 1.
struct LevelRow {
  int counter;
  int flag;
  // Thresholds must rise from left to right, because the level is the number of thresholds
  // reached.
  std::array<int32_t, 4> need;
  int first_bit;
};
// The rows own separate bit ranges: captures 0 to 3, refines 4 to 7, bestiary 15 to 17, quests 18
// to 20 and harvests 21 to 22. A new row must not overlap these and must stay below 30, the limit
// in trophy_set_sub.
constexpr std::array<LevelRow, 5> kLevelRows{{
    {hensu::kStatRefines, flg::kRefineLevel, {1, 10, 60, 100}, 4},
    {hensu::kStatQuests, flg::kQuestLevel, {5, 30, 100, 0}, 18},
    {hensu::kStatHarvests, flg::kHarvestLevel, {1, 20, 0, 0}, 21},
    {hensu::kStatBestiary, flg::kBestiaryLevel, {20, 50, 100, 0}, 15},
    {hensu::kStatCaptures, flg::kCaptureLevel, {1, 30, 100, 300}, 0},
}};

const LevelRow* level_row(int counter) {
  for (const auto& r : kLevelRows)
    if (r.counter == counter) return &r;
  // Counters without levels end here, which lets callers pass any index and stop on null.
  return nullptr;
}

// The order in which the full check walks the counters.
constexpr std::array<int, 17> kCheckAll{
    hensu::kStatPaces,
    hensu::kStatDefeated,
    hensu::kStatItems,
    hensu::kStatBattleValue,
    hensu::kStatHits,
    hensu::kStatOverkills,
    hensu::kStatSkills,
    hensu::kStatTopDamage,
    hensu::kStatBigDamage,
    hensu::kStatBoxes,
    hensu::kBestTotalDamage,
    hensu::kStatEnergySpent,
    hensu::kStatRefines,
    hensu::kStatQuests,
    hensu::kStatHarvests,
    hensu::kStatBestiary,
    hensu::kStatCaptures};

// Size of the bestiary: the entries of the listing order of the current
// language less its heading markers (-3 and below).
int bestiary_size(gameSystem& g) {
  const auto count = [](const auto& order) {
    return static_cast<int>(std::count_if(order.begin(), order.end(), [](int16_t m) { return m > -3; }));
  };
  return g.japan ? count(BattleDataTables::mon_zukan_narabi_tbl) : count(BattleDataTables::e_mon_zukan_narabi_tbl);
}

}  // namespace

// ---------------------------------------------------------------------------
// statistics counters

void Achievements::Update_Counter(int idx, int32_t data) {
  GameLib& gl = g.gameLibWork;
  auto& sh = gl.scr_hensu;
  const std::span<int16_t> words(sh);
  const auto add16 = [&](int limit) {
    // With a limit of 9999, a stored 9998 plus 5 gives 10003 and is kept as 9999.
    int32_t v = static_cast<int16_t>(sh[idx] + data);  // kept: the sum is taken as a 16-bit value
    sh[idx] = static_cast<int16_t>(std::min(v, limit));
  };
  // Keeps the best value instead of a sum: 55 replaces a stored 40, while 30 leaves it as it is.
  const auto max16 = [&](int limit) {
    int32_t v = std::max<int32_t>(sh[idx], data);
    sh[idx] = static_cast<int16_t>(std::min(v, limit));
  };
  // Totals up to 99,999,999 do not fit one 16-bit element, so they are read and written through
  // the core's sint functions and cut back after the change.
  const auto cap32 = [&] {
    if (g.core.sint_get(gl, words, idx) >= kCap32) g.core.sint_set(gl, words, idx, kCap32);
  };
  switch (idx) {
    case hensu::kStatBattleValue:
      // This counter is replaced by the new value, not added to.
      g.core.sint_set(gl, words, idx, data);
      cap32();
      break;
    case hensu::kStatUnused1007:
    case hensu::kStatSteals:
    case hensu::kStatUnused1075:
    case hensu::kStatSkills:
    case hensu::kStatPaces:
    case hensu::kStatDefeated:
    case hensu::kStatItems:
      g.core.sint_add(gl, words, idx, data);
      cap32();
      break;
    case hensu::kStatBigDamage:
    case hensu::kStatTopDamage: {
      const int32_t amount = std::min(data, kDamageCap);
      const int32_t old = g.core.sint_get(gl, words, idx);
      // The outer limit also pulls down a stored value that is already above 999,999.
      g.core.sint_set(gl, words, idx, std::min(std::max(old, amount), kDamageCap));
      break;
    }
    case hensu::kStatOverkills:
    case hensu::kStatHits:
      max16(9999);
      break;
    case hensu::kStatHarvests:
    case hensu::kStatRefines:
    case hensu::kStatResultCount:
    case hensu::kStatQuests:
    case hensu::kStatBoxes:
    case hensu::kStatBestiary:
    case hensu::kStatCaptures:
      add16(9999);
      break;
    case hensu::kStatUnused3228:
      add16(999);
      break;
    default:
      break;
  }
  // Runs for every index, even one the switch ignores; an index without a level row has no effect
  // there.
  trophy_data_chk(idx);
}

int32_t Achievements::counter_value(int idx) {
  const GameLib& gl = g.gameLibWork;
  if (idx < 0 || idx >= static_cast<int>(gl.scr_hensu.size())) return 0;
  if (idx == hensu::kStatBestiary) {
    // The bestiary is measured in percent so that its thresholds hold for either language's list.
    // Multiplying before dividing keeps the precision, and the result rounds down: 29 of 150 gives
    // 19, still short of the first level at 20.
    const int size = bestiary_size(g);
    return size <= 0 ? 0 : gl.scr_hensu[idx] * 100 / size;
  }
  return gl.scr_hensu[idx];
}

void Achievements::tropy_data_analytics_achivement_init() {
  // A negative hidx tells tropy_data_achivement_exec that there is nothing to do.
  trppy_data_ana_ach_hidx = -1;
  trppy_data_ana_ach_fidx = -1;
  trppy_data_ana_ach_fmem = -1;
}

void Achievements::tropy_data_analytics_achivement_req(int idx) {
  const LevelRow* row = level_row(idx);
  if (!row) return;
  GameLib& gl = g.gameLibWork;
  trppy_data_ana_ach_hidx = idx;
  trppy_data_ana_ach_fidx = row->flag;
  // The old level must be remembered before the flag is overwritten below, since the exec step
  // compares the two to see whether the level changed.
  trppy_data_ana_ach_fmem = gl.scr_flg[row->flag];
  const int32_t v = counter_value(idx);
  int level = 0;
  // Counts the thresholds reached, skipping the zero entries. A capture count of 120 passes 1, 30
  // and 100 but not 300, so the level is 3.
  for (int32_t need : row->need)
    if (need > 0 && v >= need) ++level;
  if (level >= 1) gl.scr_flg[row->flag] = static_cast<int8_t>(level);  // below level 1 the flag is left alone
}

void Achievements::trophy_data_chk(int idx) {
  const auto one = [&](int i, int mode) {
    // Cleared before each counter because the request returns early for one without a level row.
    // Otherwise the exec step would act again on the counter handled before it.
    trppy_data_ana_ach_hidx = -1;
    trppy_data_ana_ach_fmem = -1;
    tropy_data_analytics_achivement_req(i);
    tropy_data_achivement_exec(mode);
  };
  if (idx == -1) {
    // Mode 0 skips counters whose level did not change; the single check below uses mode 1, which
    // can still set a missing bit at an unchanged level.
    for (int i : kCheckAll) one(i, 0);
  } else {
    one(idx, 1);
  }
}

void Achievements::tropy_data_achivement_exec(int mode) {
  if (trppy_data_ana_ach_hidx < 0) return;
  const LevelRow* row = level_row(trppy_data_ana_ach_hidx);
  if (!row) return;
  const int level = g.gameLibWork.scr_flg[row->flag];
  if (level <= 0) return;
  // Level 1 maps to first_bit itself, so quests at level 2 use bit 18 + 2 - 1 = 19.
  const int b = row->first_bit + level - 1;
  const int8_t* earned = game_center_save.data();
  const int8_t* handed = game_center_save_trans.data();
  if (level == trppy_data_ana_ach_fmem) {
    if (mode == 0) return;
    if (bit_data_get(earned, b, 64) && bit_data_get(handed, b, 64)) return;
  }
  // Only bits not yet earned are set again. With no game service
  // nothing is ever handed over, so re-setting earned bits would rewrite the
  // record on every later step of the counter.
  for (int j = 1; j < level; ++j) {
    const int bit = row->first_bit + j - 1;
    if (!bit_data_get(game_center_save.data(), bit, 64)) trophy_set(0, bit);
  }
  if (!bit_data_get(game_center_save.data(), b, 64)) trophy_set(0, b);
}

// ---------------------------------------------------------------------------
// achievement bits

int Achievements::bit_data_get(const int8_t* bytes, int num, int len) {
  // Numbers outside the range read as clear, and bit_data_set ignores them.
  if (num < 0 || num >= len) return 0;
  // Bits are numbered from the lowest bit of the first byte: bit 18 is bit 2 of byte 2.
  return (static_cast<uint8_t>(bytes[num / 8]) >> (num % 8)) & 1;
}

void Achievements::bit_data_set(int8_t* bytes, int num, int len, bool set) {
  if (num < 0 || num >= len) return;
  const uint8_t m = static_cast<uint8_t>(1u << (num % 8));
  uint8_t b = static_cast<uint8_t>(bytes[num / 8]);
  b = set ? (b | m) : (b & ~m);
  bytes[num / 8] = static_cast<int8_t>(b);
}

int Achievements::bit_data_cnt_get(const int8_t* bytes, int chk, int len) {
  // A nonzero chk counts the set bits, zero counts the clear ones.
  int n = 0;
  for (int i = 0; i < len; ++i)
    if ((bit_data_get(bytes, i, len) != 0) == (chk != 0)) ++n;
  return n;
}

int Achievements::trophy_tbl_idx_get(int id, int num) const {
  const auto& tbl = g.tables.trophy_tbl;
  for (int i = 0; i < static_cast<int>(tbl.size()); ++i) {
    // An id of -1 ends the table early. The row returned here also indexes the notice texts and
    // the identifier table, so all of them must keep the same row order.
    if (tbl[i][0] == -1) return -1;
    if (tbl[i][0] == id && tbl[i][1] == num) return i;
  }
  return -1;
}

void Achievements::notify_achievement_msg_get(int id, int num, std::array<std::string, 1>& title,
                                              std::array<std::string, 1>& message) const {
  const int row = trophy_tbl_idx_get(id, num);
  if (row < 0) {
    title[0] = std::string(g.tables.ns_msg_null);
    message[0] = std::string(g.tables.ns_msg_null);
    return;
  }
  const auto& tbl = g.japan ? g.tables.notify_achievement_tbl : g.tables.e_notify_achievement_tbl;
  title[0] = std::string(tbl[row][0]);
  message[0] = std::string(tbl[row][1]);
}

int Achievements::trophy_set_sub(int mode, int num, int reset) {
  if (mode != 0) return 0;
  // Only numbers below 30 that have a table row with id 0 are accepted; trophy_trans_chk scans the
  // same 30.
  if (num < 0 || num >= 30 || trophy_tbl_idx_get(0, num) < 0) return 0;
  int8_t* bits = game_center_save.data();
  if (reset == 0) {
    // The banner is queued only on the change from clear to set, but the record is written on
    // every call, which is why callers test the bit first.
    if (!bit_data_get(bits, num, 64)) {
      std::array<std::string, 1> tit, mes;
      notify_achievement_msg_get(0, num, tit, mes);
      notify_req(tit[0], mes[0]);
    }
    bit_data_set(bits, num, 64, true);
    game_center_data_save();
    return 1;
  }
  // A reset returns 1 only if the bit was set, and it leaves the handed-over set unchanged.
  if (!bit_data_get(bits, num, 64)) return 0;
  bit_data_set(bits, num, 64, false);
  game_center_data_save();
  return 1;
}

int Achievements::trophy_trans_chk() const {
  for (int n = 0; n < 30; ++n)
    if (bit_data_get(game_center_save.data(), n, 64) && !bit_data_get(game_center_save_trans.data(), n, 64)) return 1;
  return 0;
}

void Achievements::trophy_set(int mode, int num) {
  trophy_set_sub(mode, num, 0);
  // Without a game service there is nothing to hand over, so the game is
  // not held for the hand-over's five hidden frames.
  if (gc_isGameCenterAvailable() && trophy_trans_chk()) game_center_access = 1;
}

std::string Achievements::trophy_id_chk_trans(std::array<int8_t, 8>& buff, std::array<int8_t, 8>* buff_trans, int id,
                                              int num, int mode) {
  const int row = trophy_tbl_idx_get(id, num);
  if (row < 0) return {};
  // The mark comes before the mode tests, so mode 1 records the hand-over and returns no
  // identifier.
  if (buff_trans) bit_data_set(buff_trans->data(), num, 64, true);
  if (mode == 1) return {};
  // Modes 0 and 3 return the identifier whether or not the bit is earned; other modes need it set
  // in buff.
  if (mode != 0 && mode != 3 && !bit_data_get(buff.data(), num, 64)) return {};
  return std::string(g.tables.achievement_id_tbl[row]);
}

// ---------------------------------------------------------------------------
// the achievement record and the hand-over

int Achievements::game_center_data_load() {
  std::array<int8_t, kGcSaveSize> buf{};
  const int n = g.device.getRecordName(kGcSave, buf, kGcSaveSize);
  if (n < 0) return -1;
  // Bytes 0 to 7 hold the earned bits and 8 to 15 the handed-over bits. game_center_data_save must
  // write the same layout.
  std::copy_n(buf.begin(), 8, game_center_save.begin());
  std::copy_n(buf.begin() + 8, 8, game_center_save_trans.begin());
  return std::min(n, kGcSaveSize);
}

int Achievements::game_center_data_save() {
  std::array<int8_t, kGcSaveSize> buf{};
  std::copy(game_center_save.begin(), game_center_save.end(), buf.begin());
  std::copy(game_center_save_trans.begin(), game_center_save_trans.end(), buf.begin() + 8);
  return g.device.setRecordName(kGcSave, buf, kGcSaveSize);
}

void Achievements::game_center_ctrl_init() {
  game_center_access = 0;
  game_center_chk_timer = 0;
  gc_authenticateLocalPlayer_result = 0;
  code_trophy_num = 0;
  tropy_data_analytics_achivement_init();
  // A missing, short or unreadable record leaves both sets clear.
  if (game_center_data_load() < 1) {
    game_center_save.fill(0);
    game_center_save_trans.fill(0);
  }
  // Copies of both sets as they stood after loading.
  game_center_save_back = game_center_save;
  game_center_save_back_trans = game_center_save_trans;
}

int Achievements::game_center_ctrl() {
  if (game_center_access == 0) return 0;
  g.gameLibWork.not_flip_cnt = 2;
  // The states do not run in numeric order: 1, 2, 6, 7, 5, then 0. A hand-over started at 1
  // therefore returns 1 for five calls, including the one that sets 0, and the sixth call returns
  // 0.
  switch (game_center_access) {
    case 1:
      game_center_chk_timer = 0;
      game_center_access = 2;
      break;
    case 2:
      // No service to sign in to: the hand-over gives up at once.
      game_center_access = 6;
      break;
    case 6:
      game_center_access = 7;
      break;
    case 7:
      game_center_access = 5;
      break;
    case 5:
      game_center_access = 0;
      break;
    default:
      // The states of a real hand-over are never entered here.
      game_center_access = 6;
      break;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// the notice banner

void Achievements::notify_ctrl_init() {
  // Room for a long notice in every line the banner keeps, so that a notice
  // queued and shown in the field allocates nothing.
  constexpr size_t kRoom = 256;
  for (auto& s : notify_tit) s.clear(), s.reserve(kRoom);
  for (auto& s : notify_mes) s.clear(), s.reserve(kRoom);
  notify_draw_tit.reserve(kRoom);
  notify_draw_mes.reserve(kRoom);
  // The queue is a ring: notify_req_idx is the next slot to write, notify_draw_idx the next to
  // show, and notify_req_cnt the number not yet finished.
  notify_req_idx = 0;
  notify_req_cnt = 0;
  notify_draw_idx = 0;
  notify_pha = 0;
  notify_draw_tit.clear();
  notify_draw_mes.clear();
  notify_x = notify_y = notify_w = 0;
  // The height must equal the title band plus the message band, 46 + 34.
  notify_h = 80;
  notify_th = 46;
  notify_mh = 34;
  notify_dy = 100;
  notify_spd = 20;
  notify_wait = 50;
  n_icon_x = n_icon_w = 0;
}

void Achievements::notify_req(std::string_view title, std::string_view message) {
  // With ten notices waiting the newest is dropped: an eleventh would
  // overwrite the oldest unshown one while the count promised a banner for each.
  if (notify_req_cnt >= kNotifyQueue) {
    plat::log_warn("notice banner: ten notices are already waiting; \"" + std::string(title) + "\" is dropped");
    return;
  }
  notify_tit[notify_req_idx].assign(title);
  notify_mes[notify_req_idx].assign(message);
  notify_req_idx = (notify_req_idx + 1) % kNotifyQueue;
  // The count drops only when a banner's wait ends, so the one on show still takes one of the ten
  // places.
  ++notify_req_cnt;
}

void Achievements::notify_take_next() {
  auto& r = g.render;
  notify_draw_tit = notify_tit[notify_draw_idx];
  notify_draw_mes = notify_mes[notify_draw_idx];
  notify_draw_idx = (notify_draw_idx + 1) % kNotifyQueue;
  // Widths are measured at the sizes notify_draw uses, 28 and 24, and the font then goes back to
  // 32.
  r.font_size = 28;
  const int tw = r.text_width(notify_draw_tit);
  r.font_size = 24;
  const int mw = r.text_width(notify_draw_mes);
  r.font_size = 32;
  const int wider = std::max(tw, mw);
  notify_w = wider + 32;
  // Centres the box on a width of 960, with its 32 of padding already taken off. A text width of
  // 300 gives a box of 332 at x 314, leaving 314 on the right.
  notify_x = (928 - wider) / 2;
  notify_y = -60;
  notify_wait = 50;
  notify_pha = 2;
}

void Achievements::notify_draw() {
  auto& r = g.render;
  r.fillRectRGB(notify_x, notify_y, notify_w, notify_th, 0xFFC0C0C0u, 0, 0);
  r.fillRectRGB(notify_x, notify_y + notify_th, notify_w, notify_mh, 0xFFF0F0F0u, 0, 0);
  // The outline comes after both bands so that they do not paint over it.
  r.drawRect(static_cast<float>(notify_x), static_cast<float>(notify_y), static_cast<float>(notify_w),
             static_cast<float>(notify_h), r.rgb_col(0x606060, 1.f));
  r.setColor(0x000000, 255);
  const int cx = notify_x + notify_w / 2;
  r.font_size = 28;
  r.drawStringCenter(notify_draw_tit, cx, notify_y + (notify_th - 32) / 2);
  r.font_size = 24;
  r.drawStringCenter(notify_draw_mes, cx, notify_y + notify_th + (notify_mh - 24) / 2);
  r.font_size = 32;
}

void Achievements::notify_ctrl() {
  switch (notify_pha) {
    case 0:
      // Phase 0 is idle; with a notice waiting it falls through and takes it in the same call.
      if (notify_req_cnt <= 0) return;
      [[fallthrough]];
    case 1:
      notify_take_next();
      break;
    case 2:
      // From -60 in steps of 20 the banner reaches 100 on the eighth call; the limit stops it
      // overshooting if the speed does not divide the distance.
      notify_y = std::min(notify_y + notify_spd, notify_dy);
      if (notify_y >= notify_dy) notify_pha = 3;
      break;
    case 3:
      if (--notify_wait <= 0) {
        --notify_req_cnt;
        // A waiting notice replaces the current one at once and slides in from the top; the slide
        // out happens only when the queue is empty.
        if (notify_req_cnt > 0)
          notify_take_next();
        else
          notify_pha = 4;
      }
      break;
    case 4:
      notify_y -= notify_spd;
      // Fully above the top edge, so this call ends without drawing. A notice queued during the
      // slide out is picked up by the next call, in phase 0.
      if (notify_y <= -notify_h) {
        notify_pha = 0;
        return;
      }
      break;
    default:
      notify_pha = 0;
      return;
  }
  notify_draw();
}

void Achievements::setPosNotifyCtrl() {
  // Prepares a slide stepped by isNotifyCtrlIn and isNotifyCtrlOut, which share notify_y with
  // notify_ctrl but leave its phase alone.
  notify_y = -notify_h;
  // Box and icon are centred as one piece: a box of 332 with an icon of 40 starts at 294, and the
  // icon at 626.
  notify_x = (960 - notify_w - n_icon_w) / 2;
  n_icon_x = notify_x + notify_w;
  notify_dy = 100;
  notify_spd = 20;
}

int Achievements::isNotifyCtrlIn() {
  // Returns 1 once the banner is in place, on the ninth call after setPosNotifyCtrl with a height
  // of 80.
  notify_y = std::min(notify_y + notify_spd, notify_dy);
  return notify_y >= notify_dy ? 1 : 0;
}

int Achievements::isNotifyCtrlOut() {
  // Unlike the slide in, the position is not limited here, so further calls keep moving it up.
  notify_y -= notify_spd;
  return notify_y <= -notify_h ? 1 : 0;
}
