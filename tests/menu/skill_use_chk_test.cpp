// The skill usability check: the menu allows recovery magic only, priced
// against the energy pool; the battle any affordable skill; a battle that
// allows one skill locks out the others.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "script/script_state.h"
#include "support/test_game.h"

namespace {

constexpr int kHeal = 42, kHealMore = 43, kRevive = 62, kFire = 0;

class SkillUseChk : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    auto& v = t.gl().scr_hensu;
    for (int p = 0; p < hensu::kPartyPlaces; ++p) v[static_cast<size_t>(hensu::kPartyOrder + p)] = -1;
    v[hensu::kPartyOrder] = 0;
    t.gl().ss().btl_skl_use_select = -1;
  }
  int chk(int skill, int sp, int mode, int chr = 0) { return t.g().menu.skill_use_chk(t.gl(), chr, skill, sp, mode); }
  TestGame t;
};

TEST_F(SkillUseChk, AnswersByModeKindAndPrice) {
  struct Case {
    int skill, sp, mode, want;
  };
  for (const Case& c : {Case{kHeal, 2, 0, 2}, Case{kHeal, 2, 1, 1}, Case{kHeal, 3, 0, 0}, Case{kHeal, 3, 1, 0},
                        Case{kRevive, 9999, 0, 1}, Case{kRevive, 9999, 1, 0}, Case{kFire, 9999, 0, 1},
                        Case{kFire, 9999, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << "skill " << c.skill << " sp " << c.sp << " mode " << c.mode);
    EXPECT_EQ(chk(c.skill, c.sp, c.mode), c.want);
  }
  // A character outside the first four positions is priced as position 0.
  EXPECT_EQ(chk(kHeal, 3, 0, 6), 0);
  EXPECT_EQ(chk(kHeal, 2, 0, 6), 2);
}

TEST_F(SkillUseChk, AOneSkillBattleLocksOutTheOthers) {
  t.gl().ss().btl_skl_use_select = kHeal;
  for (int mode : {0, 1}) {
    EXPECT_EQ(chk(kHealMore, 9999, mode), 1);
    EXPECT_EQ(chk(kHeal, 9999, mode), 0);
    EXPECT_EQ(chk(kHeal, 2, mode), mode == 0 ? 2 : 1);
  }
}

}  // namespace
