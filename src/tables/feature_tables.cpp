/*
 * Stateless helpers that test an event number, limit a variable's value and fill names into text,
 * using the class's tables or a caller's callback.
 */
#include "tables/feature_tables.h"

#include <algorithm>

bool FeatureTables::flg_eve_sys_set_chk(int e) {
  // This runs first, so the table's 200 and -1 never decide a result; 147 passes here and is
  // refused below.
  if (e < 0 || e > 169) return false;
  return std::find(flg_eve_sys_set_cancel_tbl.begin(), flg_eve_sys_set_cancel_tbl.end(), e) ==
         flg_eve_sys_set_cancel_tbl.end();
}

int FeatureTables::hensu_min_max_chk(int var, int value) {
  // Steps by whole triples: variable 40 with value 130 matches at i = 3 and gives 100.
  for (size_t i = 0; i + 2 < hensu_min_max_chk_tbl.size(); i += 3) {
    if (hensu_min_max_chk_tbl[i] != var) continue;
    return std::clamp(value, static_cast<int>(hensu_min_max_chk_tbl[i + 1]),
                      static_cast<int>(hensu_min_max_chk_tbl[i + 2]));
  }
  return value;
}

std::string FeatureTables::expand_name_marks(std::string_view text,
                                             const std::function<std::optional<std::string>(char, int)>& name) {
  std::string out;
  for (size_t p = 0; p < text.size();) {
    if (text[p] == '%' && p + 2 < text.size() && (text[p + 1] == 'P' || text[p + 1] == 'I') && text[p + 2] >= '0' &&
        text[p + 2] <= '9') {
      // The inserted name is not scanned again; on nullopt only the '%' is copied and scanning
      // resumes at the next byte.
      if (auto n = name(text[p + 1], text[p + 2] - '0')) {
        out += *n;
        p += 3;
        continue;
      }
    }
    out += text[p++];
  }
  return out;
}
