// The field's own notices on the real data set, from a new game: in the
// meadows, walking on until a monster repellent's time runs out shows that
// it has worn off, naming it (or, with nothing named, the plain words),
// and the field is free again after the page; the last battle a generated
// hunt needs, won in its land, completes the hunt (its reward given, its
// slot freed) and shows that it is complete, naming it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "script/script_state.h"
#include "support/screen_tour.h"

namespace {

std::string page(tour::Player& p) { return p.gl().ss().a_msg[0] + "\n" + p.gl().ss().a_msg[1]; }

// A page of words is up and shown whole.
bool page_shown(tour::Player& p) {
  const auto& s = p.gl().ss();
  return s.scr_msg_cnt_max > 0 && s.scr_msg_put_cnt >= s.scr_msg_cnt_max && !s.a_msg[0].empty();
}

// Walks to and fro in the meadows with the repellent's last two steps left
// (and no battle due) until a page is up; that page's words.
std::string walk_out_the_repellent(tour::Player& p, int named_id) {
  GameLib& gl = p.gl();
  p.g().field.eat_data_init(gl);
  gl.scr_hensu[hensu::kEncounterHold] = 2;
  gl.scr_hensu[hensu::kEncounterTrigger] = 30000;
  std::string words;
  for (int leg = 0; leg < 40 && words.empty(); ++leg) {
    p.pace("down", "up", 12, 0, 2);
    p.until(30, [&] {
      if (gl.fs().eat_keep_max == 1 && named_id < 0) gl.eat_keep_data[0][1] = named_id;
      if (page_shown(p)) words = page(p);
      return !words.empty();
    });
  }
  return words;
}

TEST(FieldNotices, ARepellentRunningOutSaysSoAndTheFieldGoesOn) {
  struct Case {
    const char* lang;
    int id;  // the notice's id: 44 the item, -1 nothing named
    const char* words;
  };
  for (const Case c : {Case{"en", 44, "The Monster Repellent has worn off."}, Case{"ja", 44, "魔除けの香の効き目が切れた。"},
                       Case{"en", -1, "The monster ward has worn off."}}) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.id));
    tour::Player p(tour::build_assets(), c.lang);
    ASSERT_TRUE(tour::to_meadows(p));
    const std::string words = walk_out_the_repellent(p, c.id);
    EXPECT_NE(words.find(c.words), std::string::npos) << words;
    EXPECT_EQ(p.gl().fs().eat_keep_max, 0) << "the notice was taken from the list";
    EXPECT_EQ(p.gl().scr_hensu[hensu::kEatResult], c.id < 0 ? 1 : 0);
    EXPECT_TRUE(tour::read_on(p, 600, 10, [&] { return p.field_free(); })) << "the page closes and the field is free";
  }
}

TEST(FieldNotices, TheLastBattleOfAGeneratedHuntCompletesItWithANotice) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_meadows(p));
  GameLib& gl = p.gl();
  auto var = [&](int i) -> int16_t& { return gl.scr_hensu[static_cast<size_t>(i)]; };
  // Hunt 2, taken on in the second request slot: its count is reached, and
  // its land is the meadows; the next battle won there completes it.
  const int j = 2, here = var(hensu::kLogicalMap);
  var(hunt::kState + j) = 2;
  var(hunt::kMonster + j) = 6;
  var(hunt::kCount + j) = 3;
  var(hunt::kKills + j) = 3;
  var(hunt::kExp + j) = 150;
  var(hunt::kItemCount + j) = 1;
  var(hunt::kItems + hunt::kItemsPerHunt * j) = 41;
  var(hunt::kHabitat + j) = static_cast<int16_t>(here);
  var(hunt::kHabitat2 + j) = static_cast<int16_t>(here);
  var(hunt::kTitle + j) = 166;
  var(hensu::kAcceptedQuests + 1) = static_cast<int16_t>(hunt::kBase + 1 + j);
  const int exp = var(hensu::kHunterExp);
  std::string words;
  p.around_frame = [&](bool before) {
    if (!before && page_shown(p) && words.empty()) words = page(p);
  };
  ASSERT_TRUE(tour::meet_monsters(p));
  EXPECT_EQ(tour::fight(p), tour::Ending::Won);
  // Back on the field, the notice comes once the field is free.
  EXPECT_TRUE(p.until(600, [&] { return !words.empty(); }));
  p.around_frame = nullptr;
  EXPECT_TRUE(tour::read_on(p, 600, 10, [&] { return p.field_free(); })) << "the page closes and the field is free";
  EXPECT_NE(words.find("Hunt complete: "), std::string::npos) << words;
  EXPECT_EQ(words.find("Hunt complete: !"), std::string::npos) << "the hunt is named: " << words;
  EXPECT_EQ(var(hensu::kAcceptedQuests + 1), 0) << "the hunt's slot is free";
  EXPECT_EQ(var(hensu::kHunterExp) - exp, 150);
  EXPECT_EQ(gl.auto_quest_eve_flg, 0) << "the notice was asked for once";
  EXPECT_TRUE(p.field_free());
}

}  // namespace
