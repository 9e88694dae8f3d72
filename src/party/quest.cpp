// The quest ledger: taking quests on and giving them up, the six accepted
// slots, hunter experience and rank, the two-bit quest records and the
// quest lists of the menus.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "party/quest_index.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Records which quests are taken, and the rank earned from them, in the shared words and flags. An
// accepted slot holds the quest number plus 1, with 0 for free. Table quests keep their state in
// the flag array, while hunts, numbered from hunt::kBase, have their own words. Accepting fills a
// slot, sets the state and applies the quest's change words; cancelling applies the opposite set
// and closes the gap. The two list searches near the end read have_item_list, so set_quest_list
// has to fill it first.
int16_t& slot(GameLib& gl, int s) { return gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + s)]; }
int slot_value(const GameLib& gl, int s) { return gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + s)]; }
int hv(const GameLib& gl, int idx) { return gl.scr_hensu[static_cast<size_t>(idx)]; }

bool is_hunt(int q) { return q >= hunt::kBase && q < hunt::kBase + hunt::kSlots; }
bool is_quest(int q) { return q >= 0 && q < WorldTables::QUEST_MAX; }

// The state of quest q in a flag array (0 outside it).
int state_of(std::span<const int8_t> flg, int q) {
  // The size test matters because callers may pass a flag array of their own that is shorter than
  // the quest range.
  const int i = flg::kQuestState + q;
  if (q < 0 || q >= WorldTables::QUEST_MAX || i >= static_cast<int>(flg.size())) return 0;
  return flg[static_cast<size_t>(i)];
}

// Keeps the taken quests at the front in the order they were accepted; the last slot is freed.
void close_gap(GameLib& gl, int s) {
  for (int k = s; k + 1 < quest::kSlots; ++k) slot(gl, k) = slot(gl, k + 1);
  slot(gl, quest::kSlots - 1) = 0;
}

}  // namespace

// Returns an index into scr_hensu, not a slot number, or -1 if the quest is not accepted.
int Party::quest_hen_idx_get(const GameLib& gl, int q) const {
  for (int s = 0; s < quest::kSlots; ++s)
    if (slot_value(gl, s) == q + 1) return hensu::kAcceptedQuests + s;
  return -1;
}

int Party::get_accept_quest(const GameLib& gl) const {
  int n = 0;
  for (int s = 0; s < quest::kSlots; ++s) n += slot_value(gl, s) != 0 ? 1 : 0;
  return n;
}

void Party::chk_get_quest_monster(GameLib& gl, int q) {
  if (is_hunt(q)) {
    const int j = q - hunt::kBase;
    // A hunt with no monsters to count adds nothing to the bestiary.
    if (hv(gl, hunt::kCount + j) > 0) monster_zukan_info_set(gl, hv(gl, hunt::kMonster + j), 1);
    return;
  }
  for (const auto& row : WorldTables::sub_quest_mon_cnt)
    if (row[0] == q && row[4] >= 0) monster_zukan_info_set(gl, row[4], 1);
}

void Party::quest_accept(GameLib& gl, int q) {
  if (!is_hunt(q) && !is_quest(q)) {
    plat::log_once("quest-accept-range", "quest_accept: quest " + std::to_string(q) + " does not exist; ignored");
    return;
  }
  if (!quest_place_built(q)) {
    plat::log_warn("quest " + std::to_string(q) + " not taken on: its place has no map in the data set");
    return;
  }
  chk_get_quest_monster(gl, q);
  int s = 0;
  while (s < quest::kSlots && slot_value(gl, s) != 0) ++s;
  // With no free slot the function leaves before any quest state, board word or change word is
  // written.
  if (s == quest::kSlots) return;
  // The plus 1 lets quest 0 be told from a free slot.
  slot(gl, s) = static_cast<int16_t>(q + 1);
  if (is_hunt(q)) {
    const int j = q - hunt::kBase;
    // State 2 marks a taken hunt, which is what set_quest_list looks for; cancelling puts it back
    // to 1. Kills start again from 0 in both cases.
    gl.scr_hensu[static_cast<size_t>(hunt::kState + j)] = 2;
    gl.scr_hensu[static_cast<size_t>(hunt::kKills + j)] = 0;
    return;
  }
  gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)] = quest::kTaken;
  // The board word of an accepted quest reads 2 (a plain write: the board
  // words are always writable, and a 2 records no quest).
  gl.scr_hensu[static_cast<size_t>(hensu::kQuestBoard + q)] = 2;
  gl.scr_flg[flg::kQuestAccepted] = 1;
  // Read back through quest_record_chk with kRecordLastAccepted.
  g.tables.last_accept_quest_no = q;
  if (q < WorldTables::QUEST_GUILD_MAX)
    for (int32_t w : WorldTables::quest_chg_set[static_cast<size_t>(q)][0])
      WorldTables::quest_word_apply(w, true, gl.scr_hensu, gl.scr_flg);
}

bool Party::quest_place_built(int q) {
  // Numbers from QUEST_GUILD_MAX up have no map row to look up here, so they count as reachable.
  if (q < 0 || q >= WorldTables::QUEST_GUILD_MAX) return true;  // hunts are made for open places only
  return g.device.destination_built(WorldTables::quest_map_data_tbl[static_cast<size_t>(q)][0]);
}

void Party::quest_cancel(GameLib& gl, int q) {
  int s = 0;
  while (s < quest::kSlots && slot_value(gl, s) != q + 1) ++s;
  // A quest that holds no slot is left untouched, so its state cannot be reset by mistake.
  if (s == quest::kSlots) return;
  slot(gl, s) = 0;
  if (is_hunt(q)) {
    const int j = q - hunt::kBase;
    gl.scr_hensu[static_cast<size_t>(hunt::kState + j)] = 1;
    gl.scr_hensu[static_cast<size_t>(hunt::kKills + j)] = 0;
  } else if (is_quest(q)) {
    gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)] = quest::kNotTaken;
    // Set 1 holds the words for giving up and set 0 those for accepting; quests from
    // QUEST_GUILD_MAX up skip both.
    if (q < WorldTables::QUEST_GUILD_MAX)
      for (int32_t w : WorldTables::quest_chg_set[static_cast<size_t>(q)][1])
        WorldTables::quest_word_apply(w, false, gl.scr_hensu, gl.scr_flg);
  }
  close_gap(gl, s);
}

int Party::quest_exp_get_sub(const GameLib& gl, int q) const {
  if (is_hunt(q)) return hv(gl, hunt::kExp + q - hunt::kBase);
  return WorldTables::quest_table_exp(q);
}

int Party::quest_exp_get(const GameLib& gl, int q) const {
  // Hunts take their experience from their own words, so the check for a missing table row applies
  // to the other quests only.
  if (!is_hunt(q) && (q < 0 || q >= static_cast<int>(WorldTables::quest_data_tbl.size()) ||
                      WorldTables::quest_data_tbl[static_cast<size_t>(q)].empty()))
    return 0;
  return quest_exp_get_sub(gl, q);
}

void Party::quest_exp_add(GameLib& gl, int q, int exp) {
  // An amount of 0 means the quest's own reward is looked up. With q at -1 the amount is used as
  // given.
  if (q != -1 && exp == 0) exp = quest_exp_get(gl, q);
  auto& rank = gl.scr_hensu[hensu::kHunterRank];
  if (rank > quest::kTopRank) return;
  // Experience never falls below 0, so a negative addition cannot leave a
  // value that reads back as a large one.
  const int64_t had = gl.scr_hensu[hensu::kHunterExp] & 0x7FFF;
  // The sum is done in 64 bits, so a very large addition is clamped instead of overflowing.
  const int64_t now = std::clamp<int64_t>(had + exp, 0, quest::kExpCap);
  gl.scr_hensu[hensu::kHunterExp] = static_cast<int16_t>(now);
  const auto& up = ItemTables::quest_up_tbl;
  // Counts the thresholds reached, and 99999 ends the table. With thresholds 0, 100 and 300,
  // experience 150 passes two, so the rank is 1.
  int i = 0;
  while (i <= quest::kTopRank && up[static_cast<size_t>(i)] != 99999 && up[static_cast<size_t>(i)] <= now) ++i;
  const int new_rank = i == 0 ? 0 : i - 1;
  if (new_rank == rank) return;
  rank = static_cast<int16_t>(new_rank);
  const std::string r(ItemTables::hunter_rank_str[static_cast<size_t>(new_rank)]);
  if (g.japan)
    g.device.notify_req("ハンターランクＵＰ", "ハンターランクが「" + r + "」に成りました。");
  else
    g.device.notify_req("Hunter rank up!", "Hunter rank changed to " + r + ".");
  // Rank 3 sets trophies 8, 9 and 10. Starting from 8 each time covers ranks skipped by one large
  // gain; rank 0 sets none.
  for (int n = 8; n <= 8 + new_rank - 1; ++n) g.device.trophy_set(0, n);
}

// Two special numbers are queries that also write kLastAccepted: one gives the last accepted
// quest, the other looks for the lowest record from 0 to 13 whose value is 1.
int Party::quest_record_chk(GameLib& gl, int record) {
  if (record == quest::kRecordLastAccepted) {
    gl.scr_hensu[hensu::kLastAccepted] = static_cast<int16_t>(g.tables.last_accept_quest_no);
    return g.tables.last_accept_quest_no;
  }
  if (record == quest::kRecordFindOffered) {
    for (int r = 0; r <= 13; ++r)
      if (quest_record_chk(gl, r) == 1) {
        gl.scr_hensu[hensu::kLastAccepted] = static_cast<int16_t>(r);
        return 1;
      }
    return 0;
  }
  if (record < 0 || record / 8 >= quest::kRecordWords) return 0;
  const auto w = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kQuestRecords + record / 8)]);
  // Eight records share a word, two bits to a record. Record 11 is in word 1 at shift 6.
  return (w >> (2 * (record % 8))) & 3;
}

void Party::quest_record_set(GameLib& gl, int record, int value) {
  if (record == quest::kRecordLastAccepted || record == quest::kRecordFindOffered) return;
  if (record < 0 || record / 8 >= quest::kRecordWords) {
    plat::log_once("quest-record-range", "quest_record_set: record " + std::to_string(record) + " does not exist; ignored");
    return;
  }
  auto& w = gl.scr_hensu[static_cast<size_t>(hensu::kQuestRecords + record / 8)];
  const int shift = 2 * (record % 8);
  // Clears the record's two bits before setting them, so its seven neighbours keep their values.
  // Only the low two bits of value are stored: 5 becomes 1.
  w = static_cast<int16_t>((static_cast<uint16_t>(w) & ~(3u << shift)) | ((static_cast<unsigned>(value) & 3u) << shift));
}

int Party::get_quest_type(int q) {
  if (WorldTables::quest_narabi_pos(1, q) >= 0) return 1;
  return 0;
}

int Party::get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode) {
  (void)gl;
  if (mode < 0 || mode > 1) return -1;
  // The first taken quest in display order wins, which need not be the one accepted first.
  for (int q : WorldTables::quest_narabi_tbl[static_cast<size_t>(mode)])
    if (state_of(flg, q) == quest::kTaken) return q;
  return -1;
}

int Party::get_quest_num(const GameLib& gl, int which, int order) const {
  if (order < 0 || order > 1) return 0;
  int n = 0;
  for (int q : WorldTables::quest_narabi_tbl[static_cast<size_t>(order)]) {
    const int st = state_of(gl.scr_flg, q);
    // A nonzero which counts quests in any state but 0; otherwise only finished ones count.
    n += (which != 0 ? st != 0 : st == quest::kDone) ? 1 : 0;
  }
  return n;
}

void Party::set_quest_list(GameLib& gl, int order) {
  gl.have_item_list_max = 0;
  if (order < 0 || order > 1) return;
  const auto list = WorldTables::quest_narabi_tbl[static_cast<size_t>(order)];
  int last = 0;
  for (size_t k = 0; k < list.size(); ++k) {
    const int st = state_of(gl.scr_flg, list[k]);
    // Remembers the last position worth listing, and the loop below stops there. If none is found
    // it stays 0, and the first entry is still tested.
    if (order == 0 ? st != 0 : st >= 1) last = static_cast<int>(k);
  }
  const auto push = [&](int v) {
    if (gl.have_item_list_max < static_cast<int>(gl.have_item_list.size()))
      gl.have_item_list[static_cast<size_t>(gl.have_item_list_max++)] = static_cast<int16_t>(v);
  };
  for (int k = 0; k <= last && k < static_cast<int>(list.size()); ++k)
    if (state_of(gl.scr_flg, list[static_cast<size_t>(k)]) != 0) push(list[static_cast<size_t>(k)]);
  // Hunts appear only in order 1, after the table quests.
  if (order != 1) return;
  std::array<int, hunt::kSlots> hunts{};
  int n = 0;
  for (int j = 0; j < hunt::kSlots; ++j)
    if (hv(gl, hunt::kState + j) == 2) hunts[static_cast<size_t>(n++)] = hunt::kBase + j;
  const auto title = [&](int e) { return hv(gl, hunt::kTitle + e - hunt::kBase); };
  // Sorts the taken hunts by their title word, ascending.
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (title(hunts[static_cast<size_t>(a)]) > title(hunts[static_cast<size_t>(b)]))
        std::swap(hunts[static_cast<size_t>(a)], hunts[static_cast<size_t>(b)]);
  for (int a = 0; a < n; ++a) push(hunts[static_cast<size_t>(a)]);
}

int Party::get_quest_no_end_num(const GameLib& gl, int flag, int pos, int forward) const {
  (void)flag;
  const int n = std::min<int>(gl.have_item_list_max, static_cast<int>(gl.have_item_list.size()));
  if (n <= 0) return -1;
  for (int k = 1; k <= n; ++k) {
    // The second modulo handles negative steps: from position 0 backward in a list of 5, -1
    // becomes 4. The last step returns to pos itself, so a lone match is found again.
    const int p = forward != 0 ? ((pos + k) % n + n) % n : ((pos - k) % n + n) % n;
    const int e = gl.have_item_list[static_cast<size_t>(p)];
    if (e >= hunt::kBase || state_of(gl.scr_flg, e) == quest::kTaken) return p;
  }
  return -1;
}

// Returns a list position, not a quest number, looking for taken, then reopened, then finished
// quests. A hunt matches on the first pass, so it comes before any reopened or finished quest.
int Party::get_top_quest_no(const GameLib& gl) const {
  const int n = std::min<int>(gl.have_item_list_max, static_cast<int>(gl.have_item_list.size()));
  for (int want : {quest::kTaken, quest::kReopened, quest::kDone})
    for (int p = 0; p < n; ++p) {
      const int e = gl.have_item_list[static_cast<size_t>(p)];
      if (e >= hunt::kBase || state_of(gl.scr_flg, e) == want) return p;
    }
  return -1;
}

int Party::chk_without_monster(const GameLib& gl, int monster) const {
  for (const auto& row : ItemTables::change_ms_tbl) {
    if (row[0] != monster) continue;
    // Compares lands, not map numbers, so another map of the same land counts as the same place.
    const int here = WorldTables::map_land_chg(hv(gl, hensu::kLogicalMap), 1);
    const int there = WorldTables::map_land_chg(row[4], 1);
    const bool var_ok = row[1] >= 0 && row[1] < static_cast<int>(gl.scr_hensu.size());
    if (here != there && var_ok && hv(gl, row[1]) < row[2]) return row[3];
    // The first row for the monster decides; later rows with the same number are not read.
    return -1;
  }
  return -1;
}

int Party::housyu_chg(int item, int exp) { return WorldTables::housyu_chg(item, exp); }
