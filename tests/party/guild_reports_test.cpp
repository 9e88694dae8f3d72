// The guild's requests on Base Island, played from a new game through the
// receptionist's board and her reports: once Elna Island's chapter is
// reported, coming ashore puts the further requests on the board (those
// whose place has a map); "The Road to Kardo Island" is taken on at the
// board, the party lands on Kardo Island, and back at the counter the
// receptionist reports it with its rewards and hunter experience. A
// request that counts monsters is reported once its counter is full, and
// not before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

using Q = QuestBoardScreen;
constexpr int kBaseIsland = 1, kKardo = 6;
constexpr int kReceptionist = 2;
constexpr int kRoadToKardo = 1, kClearingTheCave = 2;
constexpr int kMoonstone = 14, kHeal = 400, kFortress = 443;
constexpr int kCaveCounter = 60;  // the defeats counted for "Clearing Out the Cave"

int state(GameLib& gl, int q) { return gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)]; }

int owned(tour::Player& p, int item) { return p.g().party.get_have_item_num(p.gl(), item, 0, 0); }

// The guild's counter on Base Island, the receptionist's talk read on
// (her reports first) until her board is open.
bool open_board(tour::Player& p) {
  if (!tour::carry(p, kBaseIsland, 39, 40)) return false;
  // The hero stands at her counter, facing her: the decide key talks once
  // the map's name has gone, then reads on.
  return tour::read_on(p, 4000, 25, [&p] {
    const GameLib& l = p.gl();
    return l.auto_quest_lock_flg != 0 && l.shop_mode == MenuFrame::kShopQuestBoard &&
           !p.g().screens.quest_board.rows().empty();
  });
}

// The Back key closes the board, and the talk ends.
bool close_board(tour::Player& p) {
  p.frames(30);
  p.press("escape");
  return p.until(600, [&p] { return p.gl().auto_quest_lock_flg == 0 && p.field_free(); });
}

// On the open board: the request's row chosen with the keys and taken on.
bool take_on(tour::Player& p, int q) {
  GameLib& gl = p.gl();
  p.frames(30);
  int row = -1;
  const auto rows = p.g().screens.quest_board.rows();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (rows[static_cast<size_t>(i)] == q) row = i;
  if (row < 0) return false;
  auto key = [&p](const char* k) {
    p.press(k);
    p.frames(8);
  };
  for (int i = 0; i < row; ++i) key("down");
  key("a");  // the details
  if (gl.selUse != Q::kDetails) return false;
  key("a");  // "Take on"
  if (gl.selUse == Q::kTakeOnAsk) {
    key("right");  // "Yes"
    key("a");
  }
  if (gl.selUse != Q::kResult) return false;
  key("a");  // the message closes
  return close_board(p);
}

// A new game whose first chapter is reported: quest 0 done with its
// hunter experience, step 51 done.
bool chapter_one_done(tour::Player& p) {
  if (!tour::to_town(p)) return false;
  GameLib& gl = p.gl();
  gl.scr_flg[flg::kQuestState + 0] = quest::kDone;
  gl.scr_flg[451] = 2;
  p.g().party.quest_exp_add(gl, 0, 0);
  return true;
}

TEST(GuildReports, TheRoadToKardoIsTakenAtTheBoardAndReportedAfterTheLanding) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(chapter_one_done(p));
  GameLib& gl = p.gl();
  ASSERT_TRUE(open_board(p));
  ASSERT_TRUE(take_on(p, kRoadToKardo)) << "the request is on the board and taken on";
  EXPECT_EQ(state(gl, kRoadToKardo), quest::kTaken);
  const int moonstones = owned(p, kMoonstone), heals = owned(p, kHeal);
  const int exp = gl.scr_hensu[hensu::kHunterExp];

  // Reported before the voyage: nothing to report yet, the board opens.
  ASSERT_TRUE(open_board(p));
  EXPECT_EQ(state(gl, kRoadToKardo), quest::kTaken) << "not reported before the party has been there";
  ASSERT_TRUE(close_board(p));

  // The landing on Kardo Island's square, whose words begin its port's step.
  gl.scr_flg[456] = 1;
  ASSERT_TRUE(tour::carry(p, kKardo, 20, 88));
  ASSERT_NE(gl.scr_flg[457], 0) << "the landing's words were read";

  ASSERT_TRUE(open_board(p)) << "after the report the board opens as always";
  EXPECT_EQ(state(gl, kRoadToKardo), quest::kDone);
  EXPECT_EQ(owned(p, kMoonstone) - moonstones, 1);
  EXPECT_EQ(owned(p, kHeal) - heals, 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kHunterExp] - exp, p.g().party.quest_exp_get(gl, kRoadToKardo));
  EXPECT_LT(p.g().party.quest_hen_idx_get(gl, kRoadToKardo), 0) << "its slot is free again";
  for (const int16_t r : p.g().screens.quest_board.rows())
    EXPECT_NE(r, kRoadToKardo) << "a reported request leaves the board";
}

TEST(GuildReports, ARequestThatCountsMonstersIsReportedOnceItsCountIsFull) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(chapter_one_done(p));
  GameLib& gl = p.gl();
  // "Clearing Out the Cave" asks for the cave on Kardo Island, whose map may
  // not be there yet: taken on as the board would take it.
  p.g().party.quest_accept(gl, kClearingTheCave);
  if (state(gl, kClearingTheCave) != quest::kTaken) GTEST_SKIP() << "Kardo Island's cave has no map in this data set";
  gl.scr_hensu[kCaveCounter] = 4;
  ASSERT_TRUE(open_board(p));
  EXPECT_EQ(state(gl, kClearingTheCave), quest::kTaken) << "four of five is not enough";
  ASSERT_TRUE(close_board(p));
  const int fortresses = owned(p, kFortress);
  gl.scr_hensu[kCaveCounter] = 5;
  ASSERT_TRUE(open_board(p));
  EXPECT_EQ(state(gl, kClearingTheCave), quest::kDone);
  EXPECT_EQ(owned(p, kFortress) - fortresses, 1);
}

TEST(GuildReports, ComingAshoreAfterTheFirstChapterOffersTheFurtherRequests) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_town(p));
  GameLib& gl = p.gl();
  ASSERT_TRUE(tour::carry(p, kBaseIsland, 39, 40));
  EXPECT_EQ(gl.scr_hensu[hensu::kQuestBoard + 3], 0) << "before the chapter's report nothing more is offered";
  gl.scr_flg[451] = 2;
  // A request taken on before the landing keeps its word: "The Trial of
  // Light" at 5 is what makes a continue on its islands ask for the pass.
  gl.scr_hensu[hensu::kQuestBoard + 14] = 5;
  ASSERT_TRUE(tour::carry(p, kBaseIsland, 39, 41));
  for (int q : {2, 3, 16, 22, 24, 27, 28, 29}) EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(hensu::kQuestBoard + q)], 1) << q;
  for (int q : {17, 18, 19, 20}) EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(hensu::kQuestBoard + q)], 0) << q;
  EXPECT_EQ(gl.scr_hensu[hensu::kQuestBoard + 14], 5) << "the request taken on is not offered again";
  // Landing again offers nothing twice and keeps what stands.
  ASSERT_TRUE(tour::carry(p, kBaseIsland, 39, 40));
  EXPECT_EQ(gl.scr_hensu[hensu::kQuestBoard + 14], 5);
  EXPECT_EQ(gl.scr_hensu[hensu::kQuestBoard + 29], 1);
}

}  // namespace
