// The authored texts read together: what one table names, another table
// holds under the same name, in both languages. Each check lists every
// violation with the id it was found at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tables/achievement_tables.h"
#include "tables/battle_data_tables.h"
#include "tables/content/credits.h"
#include "tables/content/lottery_help.h"
#include "tables/content/monster_notes.h"
#include "tables/content/option_setumei.h"
#include "tables/content/profile_texts.h"
#include "tables/feature_tables.h"
#include "tables/item_tables.h"
#include "tables/world_tables.h"

namespace {

using IT = ItemTables;
using BT = BattleDataTables;
using WT = WorldTables;
using FT = FeatureTables;

struct Violations {
  std::vector<std::string> v;
  void add(const std::string& where, const std::string& what) { v.push_back(where + ": " + what); }
  std::string text() const {
    std::string s = std::to_string(v.size()) + " violations:\n";
    for (const auto& e : v) s += e + "\n";
    return s;
  }
};
#define EXPECT_NONE(r) EXPECT_TRUE((r).v.empty()) << (r).text()

// Decodes UTF-8 into code points (malformed bytes become U+FFFD).
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// Full-width digits read as ASCII digits, so that "２５０" and "250" compare equal.
std::string ascii_digits(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF && static_cast<unsigned char>(s[i + 1]) == 0xBC &&
        static_cast<unsigned char>(s[i + 2]) >= 0x90 && static_cast<unsigned char>(s[i + 2]) <= 0x99) {
      out.push_back(static_cast<char>('0' + static_cast<unsigned char>(s[i + 2]) - 0x90));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

bool is_blank(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool all_blank(std::string_view s) {
  const auto u = decode(s);
  return std::all_of(u.begin(), u.end(), is_blank);
}

// One authored text and where it lives.
struct Text {
  std::string where;
  std::string_view s;
  bool padded = false;  // a column layout that fills the line with blanks
};

std::vector<Text> authored_texts() {
  std::vector<Text> t;
  auto add = [&](const std::string& name, std::span<const std::string_view> tbl, bool padded = false) {
    for (size_t i = 0; i < tbl.size(); ++i) t.push_back({name + "[" + std::to_string(i) + "]", tbl[i], padded});
  };
  add("item_nam_tbl", IT::item_nam_tbl);
  add("e_item_nam_tbl", IT::e_item_nam_tbl);
  for (size_t i = 0; i < IT::item_setumei_tbl.size(); ++i) {
    const int id = static_cast<int>(i / 2);
    // The recovery and accessory columns, and the two first lines whose
    // closing U+3000 takes part in their centring.
    const bool columns = id <= 10 || (id >= 358 && id <= 444) || ((id == 12 || id == 204) && i % 2 == 0);
    t.push_back({"item_setumei_tbl[" + std::to_string(i) + "]", IT::item_setumei_tbl[i], columns});
    t.push_back({"e_item_setumei_tbl[" + std::to_string(i) + "]", IT::e_item_setumei_tbl[i], columns});
  }
  add("skill_name_tbl", BT::skill_name_tbl);
  add("e_skill_name_tbl", BT::e_skill_name_tbl);
  add("skill_setumei_tbl", BT::skill_setumei_tbl, true);
  add("e_skill_setumei_tbl", BT::e_skill_setumei_tbl, true);
  add("monster_name_tbl", BT::monster_name_tbl);
  add("e_monster_name_tbl", BT::e_monster_name_tbl);
  add("seisoku_point_name", BT::seisoku_point_name);
  add("e_seisoku_point_name", BT::e_seisoku_point_name);
  add("quest_name_tbl", WT::quest_name_tbl);
  add("e_quest_name_tbl", WT::e_quest_name_tbl);
  add("quest_mini_setumei_tbl", WT::quest_mini_setumei_tbl);
  add("e_quest_mini_setumei_tbl", WT::e_quest_mini_setumei_tbl);
  for (size_t q = 0; q < WT::quest_setumei_tbl.size(); ++q) {
    add("quest_setumei_tbl[" + std::to_string(q) + "]", WT::quest_setumei_tbl[q]);
    add("e_quest_setumei_tbl[" + std::to_string(q) + "]", WT::e_quest_setumei_tbl[q]);
  }
  add("map_str", WT::map_str);
  add("e_map_str", WT::e_map_str);
  add("quest_map_str", WT::quest_map_str);
  add("e_quest_map_str", WT::e_quest_map_str);
  add("chr_name_tbl", WT::chr_name_tbl);
  add("e_chr_name_tbl", WT::e_chr_name_tbl);
  add("help_head", FT::help_head);
  add("e_help_head", FT::e_help_head);
  for (size_t p = 0; p < FT::help.size(); ++p) {
    add("help[" + std::to_string(p) + "]", FT::help[p]);
    add("e_help[" + std::to_string(p) + "]", FT::e_help[p]);
  }
  for (size_t m = 0; m < FT::prologue2_str.size(); ++m) t.push_back({"prologue2_str[" + std::to_string(m) + "]", FT::prologue2_str[m][1]});
  for (size_t m = 0; m < FT::e_prologue2_str.size(); ++m)
    t.push_back({"e_prologue2_str[" + std::to_string(m) + "]", FT::e_prologue2_str[m][1]});
  add("VodeFontMsgStr", AchievementTables::VodeFontMsgStr);
  add("e_VodeFontMsgStr", AchievementTables::e_VodeFontMsgStr);
  return t;
}

// The text of a help row after its layout codes ("#nnn", "$n$", "@d", "*").
std::string_view help_text(std::string_view s) {
  for (;;) {
    if (s.starts_with('#') && s.size() >= 4) {
      s.remove_prefix(4);
    } else if (s.starts_with('$')) {
      const auto e = s.find('$', 1);
      if (e == std::string_view::npos) return s;
      s.remove_prefix(e + 1);
    } else if (s.starts_with('@') && s.size() >= 2) {
      s.remove_prefix(2);
    } else if (s.starts_with('*')) {
      s.remove_prefix(1);
    } else {
      return s;
    }
  }
}

// The text of the first help row (either language's pages) that holds `start`.
template <class Pages>
std::string help_line_with(const Pages& pages, std::string_view start) {
  for (const auto& page : pages)
    for (std::string_view l : page)
      if (help_text(l).find(start) != std::string_view::npos) return std::string(help_text(l));
  return {};
}

TEST(ContentWorld, CharactersAndBlanks) {
  Violations r;
  for (const Text& t : authored_texts()) {
    std::string_view s = t.s;
    const bool help = t.where.find("help[") != std::string::npos;
    if (help) s = help_text(s);
    const auto u = decode(s);
    for (char32_t c : u) {
      if (c < 0x20 || c == 0x7F) r.add(t.where, "control character");
      if (c >= 0xFF61 && c <= 0xFF9F) r.add(t.where, "half-width katakana");
      if (c == 0xFFFD) r.add(t.where, "malformed UTF-8");
    }
    if (u.empty() || all_blank(s)) continue;
    // Help rows start their text one blank after the codes; padded columns fill with blanks.
    if (!help && !t.padded && is_blank(u.front())) r.add(t.where, "leading blank");
    if (!t.padded && is_blank(u.back())) r.add(t.where, "trailing blank");
  }
  EXPECT_NONE(r);
}

// One word for one thing: the monsters, their plural, the currency and the
// shared gauge of skills and magic.
TEST(ContentWorld, OneWordPerThing) {
  struct Stray {
    std::regex word;
    const char* use;
  };
  const Stray strays[] = {
      {std::regex("Muroks"), "Murokes"},
      {std::regex("(^|[^ヘ])ムロック"), "ムロク"},  // the hemlock of ヘムロック is no Murok
      {std::regex("[Mm]oney"), "MRP"},
      {std::regex("\\bMP\\b|ＭＰ"), "Energy / エナジ"},
      {std::regex("ガンガンいこう|いのちだいじに"), "the game's own tactic names"},
      {std::regex("鉢植え|魔法釜"), "魔法の植木鉢 / 生成釜"},
      {std::regex("成長剤(?!Ｚ)|成長促進剤|[Gg]rowth agent"), "成長剤Ｚ / Growth Herbs Z"},
      {std::regex("(^|[^c] )[Pp]lant pot|creation pot|[Cc]auldron"), "magic plant pot / Creation Pot"},
      {std::regex("お店|(^|[^Ｐビ])ショップ"), "道具屋 / 装備屋 / ＭＲＰショップ"},
  };
  Violations r;
  for (const Text& t : authored_texts()) {
    const std::string s(t.s);
    for (const Stray& w : strays)
      if (std::regex_search(s, w.word)) r.add(t.where, "\"" + s + "\" should say " + w.use);
    // A shop is the Item shop, the Equipment shop or the MRP shop, by name.
    for (size_t at = s.find("shop"); at != std::string::npos; at = s.find("shop", at + 1)) {
      const std::string before = s.substr(0, at);
      if (at > 0 && std::isalpha(static_cast<unsigned char>(s[at - 1]))) continue;  // "workshop", "Bishop"
      if (!before.ends_with("MRP ") && !before.ends_with("Equipment ") && !before.ends_with("equipment ") && !before.ends_with("Item "))
        r.add(t.where, "\"" + s + "\" should name the Item shop, the Equipment shop or the MRP shop");
    }
  }
  EXPECT_NONE(r);
}

// The help's element lines list the elements of the battle tables: magic
// the party's five, enemies the monsters' four and the element-less.
TEST(ContentWorld, HelpElementsAreTheBattleElements) {
  const std::string ja_magic = help_line_with(FT::help, "魔法の属性は"), ja_enemy = help_line_with(FT::help, "敵の属性は");
  const std::string en_magic = help_line_with(FT::e_help, "Magic is of"), en_enemy = help_line_with(FT::e_help, "Enemies are of");
  ASSERT_FALSE(ja_magic.empty() || ja_enemy.empty() || en_magic.empty() || en_enemy.empty());
  for (size_t e = 0; e < BT::zoku_name_tbl.size(); ++e) {
    // "火属性" names the element 火; "Fire element" the element fire.
    const std::string ja(BT::zoku_name_tbl[e].substr(0, 3));
    std::string en(BT::e_zoku_name_tbl[e].substr(0, BT::e_zoku_name_tbl[e].find(' ')));
    en[0] = static_cast<char>(en[0] - 'A' + 'a');
    EXPECT_NE(ja_magic.find(ja), std::string::npos) << ja_magic << " lacks " << ja;
    EXPECT_NE(en_magic.find(en), std::string::npos) << en_magic << " lacks " << en;
  }
  for (std::string_view e : BT::zukan_zoku_name_tbl) EXPECT_NE(ja_enemy.find(e), std::string::npos) << ja_enemy << " lacks " << e;
  for (const char* e : {"fire", "water", "earth", "wind", "no element"})
    EXPECT_NE(en_enemy.find(e), std::string::npos) << en_enemy << " lacks " << e;
  // The enemy line names no element the monsters do not have.
  for (const char* e : {"光", "刻"}) EXPECT_EQ(ja_enemy.find(e), std::string::npos) << ja_enemy;
  for (const char* e : {"light", "time"}) EXPECT_EQ(en_enemy.find(e), std::string::npos) << en_enemy;
}

// Placeholders and codes a text hands to the code that fills it.
std::multiset<std::string> codes(std::string_view s) {
  static const std::regex re(R"(\{\d\}|%[PI]\d)");
  std::multiset<std::string> out;
  const std::string str(s);
  for (auto it = std::sregex_iterator(str.begin(), str.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
  return out;
}

TEST(ContentWorld, PlaceholdersAgreeBetweenLanguages) {
  Violations r;
  auto cmp = [&](const std::string& where, std::string_view ja, std::string_view en) {
    if (codes(ja) != codes(en)) r.add(where, "placeholders differ between languages");
  };
  for (size_t q = 0; q < WT::quest_setumei_tbl.size(); ++q) {
    const auto ja = WT::quest_setumei_tbl[q], en = WT::e_quest_setumei_tbl[q];
    if (ja.size() != en.size()) r.add("quest " + std::to_string(q), "line counts differ");
    for (size_t k = 0; k < std::min(ja.size(), en.size()); ++k) cmp("quest " + std::to_string(q) + "." + std::to_string(k), ja[k], en[k]);
  }
  for (size_t q = 0; q < WT::quest_name_tbl.size(); ++q)
    cmp("quest name " + std::to_string(q), WT::quest_name_tbl[q], WT::e_quest_name_tbl[q]);
  for (size_t i = 0; i < IT::item_setumei_tbl.size(); ++i)
    cmp("item line " + std::to_string(i), IT::item_setumei_tbl[i], IT::e_item_setumei_tbl[i]);
  for (size_t i = 0; i < BT::skill_setumei_tbl.size(); ++i)
    cmp("skill line " + std::to_string(i), BT::skill_setumei_tbl[i], BT::e_skill_setumei_tbl[i]);
  EXPECT_NONE(r);
}

// The reward lines of a guild request repeat its rewards: each line the item's
// name, with "×" and the count when it states one; a request with more than
// three rewards ends with one line that counts the skill-unlock items.
TEST(ContentWorld, RewardLinesNameTheRewardItems) {
  Violations r;
  for (int q = 0; q < 30; ++q) {
    const auto rewards = WT::quest_housyu_tbl[static_cast<size_t>(q)];
    const size_t n = rewards.size() / 2;
    for (const bool ja : {true, false}) {
      const auto lines = (ja ? WT::quest_setumei_tbl : WT::e_quest_setumei_tbl)[static_cast<size_t>(q)];
      const std::string where = std::string(ja ? "ja" : "en") + " quest " + std::to_string(q);
      ASSERT_EQ(lines.size(), 8u) << where;
      const std::string times = ja ? "×" : " ×";
      for (size_t k = 0; k < 3; ++k) {
        const std::string line = ascii_digits(lines[5 + k]);
        if (n > 3 && k == 1) {
          const std::string group = std::string(ja ? "スキル習得アイテム×" : "Skill unlock items ×") + std::to_string(n - 1);
          if (line != group) r.add(where, "line " + std::to_string(5 + k) + " should read \"" + group + "\"");
          for (size_t p = 1; p < n; ++p)
            if (rewards[2 * p] < IT::ITEM_UNLOCK_TOP || rewards[2 * p] > 526)
              r.add(where, "reward " + std::to_string(rewards[2 * p]) + " counted as a skill-unlock item");
          continue;
        }
        const bool has_reward = k < n && !(n > 3 && k > 1);
        if (!has_reward) {
          if (!line.empty()) r.add(where, "line " + std::to_string(5 + k) + " names no reward: \"" + line + "\"");
          continue;
        }
        const int item = rewards[2 * k], count = rewards[2 * k + 1];
        const std::string name = ascii_digits(IT::item_name(item, ja));
        const std::string counted = name + times + std::to_string(count);
        if (line != name && line != counted)
          r.add(where, "line " + std::to_string(5 + k) + " \"" + line + "\" is not item " + std::to_string(item) + " \"" + name + "\"");
      }
    }
  }
  EXPECT_NONE(r);
}

// Unlock item 495 + 8w + k teaches the weapon art in slot 8 + k of weapon type w.
TEST(ContentWorld, UnlockItemsNameTheirSkills) {
  Violations r;
  for (int id = IT::ITEM_UNLOCK_TOP; id <= 526; ++id) {
    const int w = (id - IT::ITEM_UNLOCK_TOP) / 8, k = (id - IT::ITEM_UNLOCK_TOP) % 8;
    const int skill = 87 + 16 * w + 8 + k;
    for (const bool ja : {true, false}) {
      const auto item = IT::item_name(id, ja), art = BT::skill_name(skill, ja);
      if (item != art)
        r.add(std::string(ja ? "ja" : "en") + " item " + std::to_string(id),
              "\"" + std::string(item) + "\" teaches skill " + std::to_string(skill) + " \"" + std::string(art) + "\"");
      const std::string quoted = ja ? "「" + std::string(art) + "」" : "'" + std::string(art) + "'";
      if (IT::item_setumei(id, 0, ja).find(quoted) == std::string_view::npos)
        r.add(std::string(ja ? "ja" : "en") + " item " + std::to_string(id), "description does not name " + quoted);
    }
  }
  EXPECT_NONE(r);
}

// The island or realm of a place: Japanese up to the first blank or "（",
// English up to " (" with "Is." read as "Island".
std::string realm(std::string_view s, bool ja) {
  std::string r(s.substr(0, std::min(s.find(ja ? "（" : " ("), ja ? s.find(' ') : std::string_view::npos)));
  if (!ja && r.ends_with(" Is.")) r = r.substr(0, r.size() - 3) + "Island";
  return r;
}

std::set<std::string> world_realms(bool ja) {
  std::set<std::string> out;
  for (const auto s : ja ? WT::map_str : WT::e_map_str) out.insert(realm(s, ja));
  return out;
}

TEST(ContentWorld, PlacesAreTheWorldMapsPlaces) {
  Violations r;
  for (const bool ja : {true, false}) {
    const auto realms = world_realms(ja);
    const auto& hab = ja ? BT::seisoku_point_name : BT::e_seisoku_point_name;
    for (size_t m = 0; m < hab.size(); ++m)
      if (!realms.count(realm(hab[m], ja)))
        r.add(std::string(ja ? "ja" : "en") + " habitat " + std::to_string(m), "\"" + std::string(hab[m]) + "\" is no place of the world map");
    // A habitat and its twin name the same place.
    for (size_t m = 0; m < hab.size() && ja; ++m) {
      const auto ja_realm = realm(BT::seisoku_point_name[m], true), en_realm = realm(BT::e_seisoku_point_name[m], false);
      for (size_t i = 0; i < WT::map_str.size(); ++i)
        if (realm(WT::map_str[i], true) == ja_realm && realm(WT::e_map_str[i], false) != en_realm)
          r.add("habitat " + std::to_string(m), "\"" + ja_realm + "\" and \"" + en_realm + "\" are different places");
    }
  }
  // Every island an English text names is an island of the world map.
  const auto realms = world_realms(false);
  static const std::regex island(R"(([A-Z][a-z]+) (Island(?![a-z])|Is\.))");
  for (const Text& t : authored_texts()) {
    if (!t.where.starts_with("e_")) continue;
    const std::string s(t.s);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), island); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1].str() + " Island";
      if (!realms.count(name)) r.add(t.where, "names \"" + name + "\", no island of the world map");
    }
  }
  EXPECT_NONE(r);
}

using Row = std::array<std::string_view, 2>;

// The heading a roll row stands under.
std::string_view heading_of(std::span<const Row> roll, size_t m) {
  for (size_t i = m + 1; i-- > 0;)
    if (roll[i][1].starts_with("― ")) return roll[i][1];
  return {};
}

TEST(ContentWorld, CreditsNameTheWorksTheBuildUses) {
  Violations r;
  for (const bool ja : {true, false}) {
    const std::span<const Row> roll = ja ? std::span<const Row>(FT::prologue2_str) : std::span<const Row>(FT::e_prologue2_str);
    const std::string lang = ja ? "ja" : "en";
    for (const auto& w : credits_content::credited_works) {
      bool under_licence = false;
      for (size_t m = 0; m < roll.size(); ++m) {
        const auto line = roll[m][1];
        const bool named = line == w.name || line.starts_with(std::string(w.name) + "（") || line.starts_with(std::string(w.name) + " (") ||
                           (w.name == "FreeType" && line.find("The FreeType") != std::string_view::npos);
        if (named && heading_of(roll, m).find(w.licence) != std::string_view::npos) under_licence = true;
      }
      if (!under_licence) r.add(lang + " roll", std::string(w.name) + " is not credited under its " + std::string(w.licence) + " licence");
    }
    // FreeType's acknowledgement, in its own words, over consecutive rows.
    std::string joined;
    for (const Row& row : roll) {
      if (row[1].starts_with("Portions of this software")) joined = std::string(row[1]);
      else if (!joined.empty() && joined.size() < credits_content::freetype_acknowledgement.size() && !all_blank(row[1]))
        joined += " " + std::string(row[1]);
    }
    if (joined != credits_content::freetype_acknowledgement) r.add(lang + " roll", "FreeType acknowledgement reads \"" + joined + "\"");
    const auto font = ja ? credits_content::font_name_ja : credits_content::font_name_en;
    const auto font_licence = ja ? credits_content::font_licence_ja : credits_content::font_licence_en;
    bool font_ok = false, licence_ok = false;
    for (const Row& row : roll) {
      font_ok |= row[1] == font;
      licence_ok |= row[1].starts_with(font_licence);
    }
    if (!font_ok || !licence_ok) r.add(lang + " roll", "font or font licence missing");
    // The options screen's notice names the same font, its rights line and its licence.
    const auto& notice = ja ? AchievementTables::VodeFontMsgStr : AchievementTables::e_VodeFontMsgStr;
    auto holds = [&](std::string_view what) {
      return std::any_of(notice.begin(), notice.end(), [&](std::string_view l) { return l.find(what) != std::string_view::npos; });
    };
    for (const auto what : {credits_content::font_name_ja, credits_content::font_name_en, credits_content::font_rights,
                            credits_content::font_licence_en})
      if (!holds(what)) r.add(lang + " notice", "does not name \"" + std::string(what) + "\"");
    for (const auto stale : {"Apache", "VodeFont"})
      if (holds(stale)) r.add(lang + " notice", std::string("still names ") + stale);
    // The link button covers the blank rows: four in Japanese, five in English.
    const size_t first_blank = ja ? 9 : 8;
    for (size_t i = first_blank; i < 13; ++i)
      if (notice[i] != " ") r.add(lang + " notice", "row " + std::to_string(i) + " under the link button is not blank");
  }
  EXPECT_EQ(AchievementTables::VodeFontPrivacyUrl, credits_content::font_licence_url);
  EXPECT_NONE(r);
}

// An item whose English states an element bonus states it in Japanese too.
TEST(ContentWorld, ElementBonusInBothLanguages) {
  const std::pair<const char*, const char*> elements[] = {
      {"fire-element", "火属性"}, {"water-element", "水属性"}, {"wind-element", "風属性"}, {"earth-element", "土属性"},
      {"light-element", "光属性"}, {"time-element", "刻属性"}};
  Violations r;
  for (size_t id = 0; 2 * id + 1 < IT::e_item_setumei_tbl.size(); ++id) {
    const std::string en = std::string(IT::e_item_setumei_tbl[2 * id]) + " " + std::string(IT::e_item_setumei_tbl[2 * id + 1]);
    const std::string ja = std::string(IT::item_setumei_tbl[2 * id]) + std::string(IT::item_setumei_tbl[2 * id + 1]);
    for (const auto& [e, j] : elements)
      if (en.find(e) != std::string::npos && ja.find(j) == std::string::npos)
        r.add("item " + std::to_string(id), "the Japanese leaves out " + std::string(j));
  }
  EXPECT_NONE(r);
}

// A thing named in one language's text is named in the other language's twin
// of that text, under its own name there: an item, skill, monster, place or
// person that a Japanese description names appears in the English one, and
// the other way round.
struct Named {
  int id;
  std::string ja, en;
};

// Things known by a proper name: an English name of two or more capitalised
// words ("Capture Gem", "Yuno Island") and a Japanese name of four or more
// characters. A one-word name ("Shield", "Hunter") is also a common noun.
std::vector<Named> named_things() {
  std::vector<Named> out;
  static const std::regex proper(R"(^[A-Z][A-Za-z'.-]*( (of|the|[A-Z0-9(][A-Za-z0-9'.()-]*))+$)");
  int id = 0;
  auto add = [&](std::string_view ja, std::string_view en) {
    ++id;
    if (decode(ja).size() < 4 || !std::regex_match(std::string(en), proper)) return;
    if (ja.find("予備") != std::string_view::npos || en.find("Spare") != std::string_view::npos) return;
    out.push_back({id, ascii_digits(ja), std::string(en)});
  };
  for (int i = 0; i < IT::ITEM_MAX; ++i) add(IT::item_name(i, true), IT::item_name(i, false));
  for (size_t i = 0; i < BT::skill_name_tbl.size(); ++i) add(BT::skill_name_tbl[i], BT::e_skill_name_tbl[i]);
  for (size_t i = 0; i < BT::monster_name_tbl.size(); ++i) add(BT::monster_name_tbl[i], BT::e_monster_name_tbl[i]);
  for (size_t i = 0; i < WT::map_str.size(); ++i) add(WT::map_str[i], WT::e_map_str[i]);
  for (size_t i = 0; i < WT::chr_name_tbl.size(); ++i) add(WT::chr_name_tbl[i], WT::e_chr_name_tbl[i]);
  return out;
}

// The English names a text holds, longest first: a name inside a longer name
// found at the same place does not count on its own. English names match
// whole words, with their capitals unless `any_case` (Japanese has no capitals,
// so a name it gives may stand in the English as a common noun: "a straw hat").
std::set<std::string> mentions(const std::string& raw, const std::vector<Named>& things, bool ja, bool any_case = false) {
  std::vector<const Named*> by_length;
  for (const Named& n : things) by_length.push_back(&n);
  std::stable_sort(by_length.begin(), by_length.end(),
                   [&](const Named* a, const Named* b) { return (ja ? a->ja : a->en).size() > (ja ? b->ja : b->en).size(); });
  auto fold = [&](std::string t) {
    if (any_case)
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  std::string rest = fold(ascii_digits(raw));
  std::set<std::string> out;
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (const Named* n : by_length) {
    const std::string name = ja ? n->ja : fold(n->en);
    for (size_t at = rest.find(name); at != std::string::npos; at = rest.find(name, at + 1)) {
      // An English name may stand in its plural ("Creation Tickets").
      size_t end = at + name.size();
      if (!ja && end < rest.size() && rest[end] == 's') ++end;
      if (!ja && ((at > 0 && word(rest[at - 1])) || (end < rest.size() && word(rest[end])))) continue;
      out.insert(n->en);  // the English name stands for the thing
      rest.replace(at, name.size(), std::string(name.size(), '\x01'));
    }
  }
  return out;
}

TEST(ContentWorld, ThingsNamedInBothLanguages) {
  const auto things = named_things();
  // A thing counts by its English name, so that two ids sharing one name are one.
  Violations r;
  // Texts the game words itself in both languages, kept as they stand: hunt
  // template 154 calls the trainees "新米ハンター" / "the new hunters".
  const std::set<std::string> fixed{"quest 154"};
  auto pair = [&](const std::string& where, const std::string& ja, const std::string& en) {
    if (fixed.count(where)) return;
    const auto in_ja = mentions(ja, things, true), in_en = mentions(en, things, false);
    const auto in_en_any_case = mentions(en, things, false, true);
    for (const auto& n : in_ja)
      if (!in_en_any_case.count(n)) r.add(where, "the Japanese names \"" + n + "\", the English does not: \"" + en + "\"");
    for (const auto& n : in_en)
      if (!in_ja.count(n)) r.add(where, "the English names \"" + n + "\", the Japanese does not: \"" + ja + "\"");
  };
  for (size_t id = 0; 2 * id + 1 < IT::item_setumei_tbl.size(); ++id)
    pair("item " + std::to_string(id), std::string(IT::item_setumei_tbl[2 * id]) + std::string(IT::item_setumei_tbl[2 * id + 1]),
         std::string(IT::e_item_setumei_tbl[2 * id]) + " " + std::string(IT::e_item_setumei_tbl[2 * id + 1]));
  for (size_t i = 0; i < BT::skill_setumei_tbl.size(); ++i)
    pair("skill text " + std::to_string(i), std::string(BT::skill_setumei_tbl[i]), std::string(BT::e_skill_setumei_tbl[i]));
  for (size_t q = 0; q < WT::quest_setumei_tbl.size(); ++q) {
    std::string ja, en;
    for (auto l : WT::quest_setumei_tbl[q]) ja += std::string(l);
    for (auto l : WT::e_quest_setumei_tbl[q]) en += std::string(l) + " ";
    pair("quest " + std::to_string(q), ja, en);
  }
  for (size_t q = 0; q < WT::quest_mini_setumei_tbl.size(); ++q)
    pair("quest line " + std::to_string(q), std::string(WT::quest_mini_setumei_tbl[q]), std::string(WT::e_quest_mini_setumei_tbl[q]));
  for (size_t p = 0; p < FT::help.size(); ++p) {
    std::string ja, en;
    for (auto l : FT::help[p]) ja += std::string(help_text(l));
    for (auto l : FT::e_help[p]) en += std::string(help_text(l)) + " ";
    pair("help page " + std::to_string(p), ja, en);
  }
  for (size_t m = 0; m < monster_texts::mon_msg_rows.size(); ++m) {
    const auto &ja = monster_texts::mon_msg_rows[m], &en = monster_texts::e_mon_msg_rows[m];
    pair("monster note " + std::to_string(m), std::string(ja.like_msg) + std::string(ja.place_msg),
         std::string(en.like_msg) + " " + std::string(en.place_msg));
  }
  for (size_t c = 0; c < profile_content::personal_data.size(); ++c)
    for (size_t k = 0; k < 3; ++k)
      pair("profile " + std::to_string(c) + "." + std::to_string(k), std::string(profile_content::personal_data[c][k]),
           std::string(profile_content::e_personal_data[c][k]));
  for (size_t i = 0; i < option_content::opt_setumei_tbl.size(); ++i)
    pair("option text " + std::to_string(i), std::string(option_content::opt_setumei_tbl[i]), std::string(option_content::e_opt_setumei_tbl[i]));
  auto joined = [](const auto& rows, const char* sep) {
    std::string out;
    for (auto l : rows) out += std::string(l) + sep;
    return out;
  };
  pair("lottery help", joined(lottery_content::gatya_help, ""), joined(lottery_content::e_gatya_help, " "));
  pair("lottery free help", joined(lottery_content::gatya_free_help, ""), joined(lottery_content::e_gatya_free_help, " "));
  pair("lottery ticket help", joined(lottery_content::gatya_ace_help, ""), joined(lottery_content::e_gatya_ace_help, " "));
  EXPECT_NONE(r);
}

// A weapon's description states the option the weapon comes with: the
// element it boosts names the preset option of that element, and an option
// named in the English is the preset option by its own name.
TEST(ContentWorld, WeaponTextsNameTheirPresetOption) {
  static const std::regex boosts(R"(Boosts ([a-z]+)-element damage)"), carries(R"(the ([A-Za-z ]+) option)");
  Violations r;
  for (int id = 100; id < 260; ++id) {
    const auto preset = IT::wep_yusen_kouka_tbl[static_cast<size_t>(id - 100)];
    const int kind = preset.empty() ? -1 : preset[0];
    const std::string en = std::string(IT::item_setumei(id, 0, false)) + " " + std::string(IT::item_setumei(id, 1, false));
    const std::string ja = std::string(IT::item_setumei(id, 0, true)) + std::string(IT::item_setumei(id, 1, true));
    const std::string where = "weapon " + std::to_string(id);
    const std::string option_en = kind > 0 ? std::string(IT::option_name(kind, false)) : "";
    const std::string option_ja = kind > 0 ? std::string(IT::option_name(kind, true)) : "";
    std::smatch m;
    if (std::regex_search(en, m, boosts)) {
      std::string element = m[1].str();
      element[0] = static_cast<char>(element[0] - 'a' + 'A');
      if (option_en != element + "-element damage up") r.add(where, "boosts " + m[1].str() + " but its preset option is \"" + option_en + "\"");
    } else if (option_en.ends_with("-element damage up")) {
      r.add(where, "the English does not say it boosts the element of \"" + option_en + "\"");
    }
    if (std::regex_search(en, m, carries) && m[1].str() != option_en)
      r.add(where, "names the \"" + m[1].str() + "\" option, its preset option is \"" + option_en + "\"");
    // 土属性ダメージ増加 reads 土属性の威力が上がる in a description.
    if (option_ja.ends_with("属性ダメージ増加")) {
      const std::string element = option_ja.substr(0, option_ja.find("ダメージ増加"));
      if (ja.find(element + "の威力が上がる") == std::string::npos) r.add(where, "the Japanese does not say it boosts " + element);
    }
  }
  EXPECT_NONE(r);
}

// Where the help says things are bought is where the shops sell them: the
// Item shop sells the kinds of bits 0xB0, the Equipment shop those of 0x0F,
// and a thing no shop sells is not said to be bought.
TEST(ContentWorld, HelpShopsAgreeWithTheShopData) {
  // Capture tools: the gems and nets that catch a Murok in battle.
  constexpr int kCaptureGem = 38, kCaptureNet = 41;
  for (const int id : {kCaptureGem, kCaptureNet}) {
    ASSERT_NE(IT::item_shop_tbl[id], 0) << id << " is sold nowhere";
    const int kind = IT::item_dat_tbl[id][0];
    const bool item_shop = (kind & 0xB0) != 0;
    const std::string ja = help_line_with(FT::help, "捕獲道具は"), en = help_line_with(FT::e_help, "Capture tools can be bought");
    ASSERT_FALSE(ja.empty() || en.empty());
    EXPECT_NE(ja.find(item_shop ? "道具屋" : "装備屋"), std::string::npos) << ja;
    EXPECT_NE(en.find(item_shop ? "Item shop" : "Equipment shop"), std::string::npos) << en;
  }
  // Seeds of the plant pots (items 17-26).
  bool seed_sold = false;
  for (int id = 17; id <= 26; ++id) seed_sold |= IT::item_shop_tbl[static_cast<size_t>(id)] != 0;
  const std::string ja = help_line_with(FT::help, "種は"), en = help_line_with(FT::e_help, "Seeds ");
  ASSERT_FALSE(ja.empty() || en.empty());
  if (!seed_sold) {
    EXPECT_EQ(ja.find("買"), std::string::npos) << ja;
    EXPECT_EQ(ja.find("屋"), std::string::npos) << ja;
    EXPECT_EQ(en.find("bought"), std::string::npos) << en;
    EXPECT_EQ(en.find("shop"), std::string::npos) << en;
  }
}

}  // namespace
