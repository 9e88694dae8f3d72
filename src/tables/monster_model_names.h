#pragma once
// The resource names of a monster's model, colour picture and blob shadow,
// by model number (the low byte of a monster's image word) and colour
// variant: the battle, the bestiary and the crafting preview load these,
// and the data set's generator writes them.
#include <string>

struct MonsterModelNames {
  static constexpr int kBossFirst = 26;  // models from here on are boss models
  // "mon/mon" + two digits below 26; "mon/boss" + (n - 26) in two digits from 26.
  static std::string model(int img_no);
  // "mon/mon" + two digits + "p" + colour; model 24 wears model 23's picture.
  static std::string texture(int img_no, int col);
  // "cha/S"; in the special battle "mon/shadow0" for model 26, "mon/shadow1"
  // for 27, none ("") for the others.
  static std::string shadow(int img_no, bool special_battle);
};
