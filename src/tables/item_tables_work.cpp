// Hunter-rank thresholds and the shared work values: the story notice queue
// and the bestiary update queue.
#include "tables/item_tables.h"

void ItemTables::hunter_rank_of(int32_t exp, int& rank, int32_t& next) {
  // Just the low 16 bits count: 65536 becomes 0 and takes the branch below, and 65537 counts as 1.
  const int32_t e = static_cast<uint16_t>(exp);
  if (e == 0) {
    rank = 0;
    next = quest_up_tbl[1] - e;
    return;
  }
  for (int i = 0; i <= 7; ++i) {
    if (quest_up_tbl[static_cast<size_t>(i)] > e) {
      // The first threshold above e belongs to the next rank, so the current rank is one less, but
      // not below 0.
      rank = i > 0 ? i - 1 : 0;
      // A threshold of 99999 marks the end of the ranks; next is then -1 instead of a distance.
      next = quest_up_tbl[static_cast<size_t>(i)] == 99999 ? -1 : quest_up_tbl[static_cast<size_t>(i)] - e;
      return;
    }
  }
  rank = 7;
  next = -1;
}

int ItemTables::hunter_rank_after(int32_t exp) {
  for (int i = 0; i <= 7; ++i) {
    const int32_t t = quest_up_tbl[static_cast<size_t>(i)];
    // Here exp is compared at full width. Testing for 99999 separately stops the search at the end
    // mark even when exp has passed it.
    if (t == 99999 || t > exp) return i > 0 ? i - 1 : 0;
  }
  return 7;
}

bool ItemTables::story_notify_req(std::string_view title, std::string_view msg) {
  if (story_notify_cnt < 0) story_notify_cnt = 0;
  // A full queue refuses the notice and leaves the waiting ones untouched.
  if (story_notify_cnt >= STORY_NOTIFY_MAX) return false;
  story_notify_titile[static_cast<size_t>(story_notify_cnt)] = title;
  story_notify_msg[static_cast<size_t>(story_notify_cnt)] = msg;
  ++story_notify_cnt;
  return true;
}

bool ItemTables::monster_info_req_push(int32_t monster, int32_t level, void (*flush)(ItemTables& t, void* ctx),
                                       void* ctx) {
  // A count equal to the maximum is valid and means full; a count outside the range empties the
  // queue.
  if (monster_info_req_work_cnt < 0 || monster_info_req_work_cnt > MONSTER_INFO_REQ_MAX) monster_info_req_work_cnt = 0;
  for (int k = 0; k < monster_info_req_work_cnt; ++k) {
    if (monster_info_req_work[static_cast<size_t>(k)] == monster) {
      // A monster keeps one entry with its highest level: pushing 2 after 3 leaves 3.
      if (level >= monster_info_req_dat[static_cast<size_t>(k)]) monster_info_req_dat[static_cast<size_t>(k)] = level;
      return true;
    }
  }
  if (monster_info_req_work_cnt >= MONSTER_INFO_REQ_MAX) {
    // Full: the waiting entries are applied now rather than lost, then the
    // new one starts the queue again.
    if (!flush) return false;
    // The callback runs before the count is cleared, so it can still read the waiting entries.
    flush(*this, ctx);
    monster_info_req_work_cnt = 0;
  }
  monster_info_req_work[static_cast<size_t>(monster_info_req_work_cnt)] = monster;
  monster_info_req_dat[static_cast<size_t>(monster_info_req_work_cnt)] = level;
  ++monster_info_req_work_cnt;
  return true;
}
