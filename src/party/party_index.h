#pragma once
// Where the party keeps its state in the saved arrays, and guarded access to
// them. Every index the party code uses is named here; a per-character value
// adds the character number (0-7) to its base.
#include <cstdint>

struct GameLib;

namespace hensu {
// Party order: six places of character numbers; the first negative ends it.
inline constexpr int PARTY_ORDER = 269;
inline constexpr int PARTY_PLACES = 6;
// Hunter rank 0-7.
inline constexpr int HUNTER_RANK = 26;
// Last item handled: (class << 8) | offset within the class.
inline constexpr int LAST_ITEM_CODE = 288;
// Item number an add of item 0 takes.
inline constexpr int PENDING_ITEM = 302;

// Statistics: level, permanent and equipment words; HP is 32-bit with its
// high word apart.
inline constexpr int HP_LV = 402, HP_LV_HI = 1123;
inline constexpr int HP_PERM = 546, HP_PERM_HI = 1131;
inline constexpr int HP_EQ = 722, HP_EQ_HI = 1139;
inline constexpr int EN_LV = 418, EN_PERM = 554, EN_EQ = 730;
inline constexpr int STR_LV = 474, STR_PERM = 562, STR_EQ = 936;
inline constexpr int VIT_LV = 490, VIT_PERM = 570, VIT_EQ = 944;
inline constexpr int INT_LV = 498, INT_PERM = 586, INT_EQ = 960;
inline constexpr int SPD_LV = 506, SPD_PERM = 578, SPD_EQ = 952;
inline constexpr int LEVEL = 738;
inline constexpr int NEXT_EXP = 746;  // two adjacent words per character (746 + 2c)
inline constexpr int HP_NOW = 394, HP_NOW_HI = 1115;
inline constexpr int EN_NOW = 410;
inline constexpr int ATK_BONUS = 968;
inline constexpr int DEF_BONUS = 976;
inline constexpr int BATTLE_ROW = 538;
inline constexpr int SKILL_BITS = 602;  // 15 words per character (602 + 15c)
inline constexpr int SKILL_BIT_WORDS = 15;
inline constexpr int ELEMENT_LV = 896;  // five words, 8 apart (896 + 8j + c)

// Equipment slots.
inline constexpr int EQ_WEAPON = 514;
inline constexpr int EQ_ARMOUR = 522;
inline constexpr int EQ_HEAD = 3192;
inline constexpr int EQ_CRYSTAL1 = 530, EQ_CRYSTAL2 = 466, EQ_CRYSTAL3 = 594;
inline constexpr int EQ_CRYSTAL4 = 1219, EQ_CRYSTAL5 = 1227, EQ_CRYSTAL6 = 1235;
// Instance number of the worn weapon; only characters 0-5 have one (the
// word after character 5's is weapon stock place 0).
inline constexpr int WEAPON_INSTANCE = 1694;
inline constexpr int WEAPON_INSTANCE_CHARS = 6;

// Have-item list: its length, then up to 335 item numbers.
inline constexpr int HAVE_LIST_LEN = 1302;
inline constexpr int HAVE_LIST = 1303;
inline constexpr int HAVE_LIST_MAX = 335;

// Weapon stock (150 places) and the 150 work records of 8 words.
inline constexpr int WEAPON_STOCK = 1700;
inline constexpr int WEAPON_WORK = 1850;

// Energy, its lifetime totals, and the coins (32-bit, low word first).
inline constexpr int ENERGY = 308, ENERGY_HI = 309;
inline constexpr int ENERGY_EARNED = 3188, ENERGY_EARNED_HI = 3189;
inline constexpr int ENERGY_SPENT = 1005, ENERGY_SPENT_HI = 1006;
inline constexpr int COINS = 255, COINS_HI = 1249;
}  // namespace hensu

namespace flg {
// Result code of the last item_chk: 0 none owned, 1 owned, 2 full.
inline constexpr int ITEM_RESULT = 2;
// Owned counts: items 0-464 at 720 + n, special items 465-537 at 600 + n - 465.
inline constexpr int ITEM_COUNT = 720;
inline constexpr int SPECIAL_COUNT = 600;
// Purchases of the point shop's limited item.
inline constexpr int KEY_ITEM_BOUGHT = 1711;
}  // namespace flg

namespace party_store {
// Word idx of scr_hensu; an index outside the array reads 0 and a write
// there is ignored, logged once per site.
int16_t var(const GameLib& gl, int idx, const char* site);
void set_var(GameLib& gl, int idx, int32_t value, const char* site);
// Character numbers 0-7; anything else is logged once per site.
bool chr_ok(int chr, const char* site);
}  // namespace party_store
