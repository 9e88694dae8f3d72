/*
 * Builds model and picture names by zero-padding the model number to two digits, so model 5 gives
 * mon/mon05 and model 27 gives mon/boss01.
 */
#include "tables/monster_model_names.h"

#include <cstdio>

namespace {
std::string two(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}
}  // namespace

std::string MonsterModelNames::model(int img_no) {
  return img_no < kBossFirst ? "mon/mon" + two(img_no) : "mon/boss" + two(img_no - kBossFirst);
}

std::string MonsterModelNames::texture(int img_no, int col) {
  // Boss models keep the plain prefix here: model 26 in colour 0 gives mon/mon26p0.
  return "mon/mon" + two(img_no == 24 ? 23 : img_no) + "p" + std::to_string(col);
}

std::string MonsterModelNames::shadow(int img_no, bool special_battle) {
  if (!special_battle) return "cha/S";
  if (img_no == 26) return "mon/shadow0";
  if (img_no == 27) return "mon/shadow1";
  return {};
}
