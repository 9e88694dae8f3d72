// The one order of every weapon list: weapons grouped by weapon number in
// the equipment display order; the instances of one weapon by option count,
// then level, both ascending.
#include <algorithm>
#include <vector>

#include "core/game_system.h"
#include "party/party.h"

void Party::wep_sort_list(GameLib& gl, std::span<int16_t> list, int start_idx, int sort_max) {
  start_idx = std::max(start_idx, 0);
  sort_max = std::min(sort_max, static_cast<int>(list.size()));
  if (start_idx >= sort_max) return;

  struct Entry {
    int16_t place;
    int weapon, options, level;
  };
  const auto keys = [&](int16_t place) {
    const int e = wep_stock_entry(gl, place);
    const int n = (e >> 8) & 0xFF;
    return Entry{place, (e & 0xFF) + 100, get_wep_slot_num(gl, n), get_wep_param(gl, n, 1)};
  };

  std::vector<int> weapons;
  for (int i = start_idx; i < sort_max; ++i) {
    const int w = keys(list[static_cast<size_t>(i)]).weapon;
    if (std::find(weapons.begin(), weapons.end(), w) == weapons.end()) weapons.push_back(w);
  }
  for (size_t i = 0; i + 1 < weapons.size(); ++i)
    for (size_t m = i + 1; m < weapons.size(); ++m)
      if (get_soubi_item_narabi_idx(weapons[i]) > get_soubi_item_narabi_idx(weapons[m])) std::swap(weapons[i], weapons[m]);

  // Entries of one weapon stay together; an entry equal to those already
  // placed goes in front of them, so equal entries come out reversed.
  std::vector<Entry> work;
  for (int i = start_idx; i < sort_max; ++i) {
    const Entry e = keys(list[static_cast<size_t>(i)]);
    int first = -1, last = -1;
    for (int k = 0; k < static_cast<int>(work.size()); ++k)
      if (work[static_cast<size_t>(k)].weapon == e.weapon) {
        if (first < 0) first = k;
        last = k;
      }
    if (first < 0) {
      work.push_back(e);
      continue;
    }
    int at = first;
    for (int k = last; k >= first; --k) {
      const Entry& o = work[static_cast<size_t>(k)];
      if (e.options > o.options || (e.options == o.options && e.level > o.level)) {
        at = k + 1;
        break;
      }
    }
    work.insert(work.begin() + at, e);
  }

  int out = start_idx;
  for (int w : weapons)
    for (const Entry& e : work)
      if (e.weapon == w) list[static_cast<size_t>(out++)] = e.place;
}
