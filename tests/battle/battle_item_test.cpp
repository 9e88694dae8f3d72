// An item landing on its target: the full-restore revival, the capture
// item's chance and HP gate, a one-damage target, the heal table bounds,
// the capture modifiers, floating and the revive item on the living.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "tables/item_tables.h"

namespace {

constexpr int kCaptureItem40 = 39;  // a capture item of chance 40
constexpr int kEnItem = 52;
constexpr int kReviveItem = 11;
constexpr int kRateItem = 32;       // raises the capture rate

// Runs the landing of an item directly, without menus or frames: use() puts the battle in the
// state just before impact and makes one btl_efe_draw call, after which a test reads the flags,
// the phase and the queued rows.
class ItemTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    // Monsters take the slots after the members, so the member count is also the slot of the first
    // monster.
    m = gl.bs().btl_ply_max;
    // Slot 0 is at the head of the queue and so is the user of the item; that is why use() raises
    // the flag on slot 0 whatever the target.
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.have_item_list[0] = 0;
    gl.itemIdx = 0;
  }
  // Item `item` lands on t, with amount `amount` (-1 none) prepared.
  void use(int item, int t, int amount = -1) {
    gl.have_item_list[0] = static_cast<int16_t>(item);
    // Marks the item as still to be applied. Landing clears it, so it has to be raised again for
    // every use.
    gl.bs().btl_chr_flg[0] |= 0x10000000;
    gl.bs().btl_damage_point = amount;
    // Zero animation time is what lets the item land in this single call; with time left,
    // btl_efe_draw does nothing yet.
    gl.bs().btlaniTime = 0;
    gl.bs().battle_efe_idx = -1;
    gl.bs().btl_effect = bcom::kPlayItem;
    gl.bs().btl_pha = bpha::kAction;
    b.btl_efe_draw(gl, t);
  }
  // Item i's row replaced by `row`.
  void item_row(std::vector<int32_t> row, int i = 0) {
    // The table holds spans, which do not own their numbers, so the row is kept in the fixture to
    // outlive this call.
    row_ = std::move(row);
    rows_.assign(b.item_rows.begin(), b.item_rows.end());
    rows_[static_cast<size_t>(i)] = std::span<const int32_t>(row_);
    b.item_rows = rows_;
  }
  // Draws until the next roll modulo 100 lies in [lo, hi).
  void roll_into(int lo, int hi) {
    // Peeking leaves the generator where it is, so the loop stops just before the wanted roll and
    // the code under test draws it. For 0 and 20 the next roll is 0 to 19. A failed ASSERT leaves
    // only this helper, not the calling test.
    for (int i = 0; i < 10000 && !(peek_rnd() % 100 >= lo && peek_rnd() % 100 < hi); ++i) core.srnd(gl);
    ASSERT_TRUE(peek_rnd() % 100 >= lo && peek_rnd() % 100 < hi);
  }
  // A miss is queued as an HP row with amount 0; r[0] is the target, r[1] the kind and r[2] the
  // amount.
  bool missed(int t) {
    for (const auto& r : rows())
      if (r[0] == t && r[1] == dkind::kHp && r[2] == 0) return true;
    return false;
  }
  int m = 0;
  std::vector<int32_t> row_;
  std::vector<std::span<const int32_t>> rows_;
};

TEST_F(ItemTest, NothingHappensWhileTheEffectPlays) {
  gl.bs().btl_pha = bpha::kAction;
  // Set by hand because use() would reset the time to zero and let the item land.
  gl.bs().btlaniTime = 3;
  gl.bs().btl_effect = bcom::kPlayItem;
  b.btl_efe_draw(gl, 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_TRUE(rows().empty());
}

TEST_F(ItemTest, AFullRestoreRaisesTheFallenAndEndsTheItem) {
  // The bit 0x40000000 in the third value selects the full restore. HP is written straight to the
  // slot, while EN goes through the queue, so exactly one row is expected.
  item_row({72, 0, 0x40000000, 0});
  gl.bs().btl_chr_hp[1] = gl.bs().btl_chr_hp_write[1] = 0;
  use(0, 1);
  EXPECT_EQ(gl.bs().btl_chr_hp[1], gl.bs().btl_chr_hp_max[1]);
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{1, dkind::kEn, gl.bs().btl_chr_sp_max[1], 8}}));
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects) << "the battle would stall in phase 4";
  EXPECT_EQ(gl.bs().btl_chr_flg[0] & 0x10000000, 0) << "the item would apply again";
}

TEST_F(ItemTest, ARevivalItemOnTheLivingOrTheBlockedDoesNothing) {
  const int hp = gl.bs().btl_chr_hp[1];
  use(kReviveItem, 1);
  EXPECT_EQ(gl.bs().btl_chr_hp[1], hp);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
  gl.bs().btl_chr_hp[1] = 0;
  // This bit blocks revival: the member stays at 0 HP, yet the item still ends and the phase moves
  // on.
  gl.bs().btl_chr_flg3[1] |= 0x10000;
  use(kReviveItem, 1);
  EXPECT_EQ(gl.bs().btl_chr_hp[1], 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
  // With only the block lifted, the same item now works, which shows that the bit alone had
  // stopped it. The revived HP is a percentage of the maximum, rounded down.
  gl.bs().btl_chr_flg3[1] = 0;
  use(kReviveItem, 1);
  EXPECT_EQ(gl.bs().btl_chr_hp[1], gl.bs().btl_chr_hp_max[1] * ItemTables::item_effect(kReviveItem, 3, 0) / 100);
}

TEST_F(ItemTest, AnEnItemOnAOneDamageTargetOnlyMisses) {
  gl.bs().skillIdxSta = 0;
  // A defence of -1 marks a target that takes one damage at most. The prepared 100 EN is dropped
  // and only the zero HP row of a miss remains.
  gl.bs().btl_chr_def[static_cast<size_t>(m)] = -1;
  use(kEnItem, m, 100);
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{m, dkind::kHp, 0, 0}}));
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
}

TEST_F(ItemTest, HpAndEnItemsReadTheHealTableWithinItsBounds) {
  int inside = -1, outside = -1;
  for (int i = 0; i < 100; ++i) {
    // The heal table has six columns, for values 20 to 25 of this item field. Each matching item
    // overwrites the one before, so the last of either kind is used.
    const int c = ItemTables::item_dat(i, 2, -1) - 20;
    (c >= 0 && c < 6 ? inside : outside) = i;
  }
  ASSERT_NE(outside, -1);
  // The value 0x3 asks for both HP and EN, so an absent HP row can only come from the column being
  // out of range. The EN amount is the prepared 77 and does not depend on the table.
  item_row({72, 0, 0x3, 0}, outside);
  use(outside, 1, 77);
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{1, dkind::kEn, 77, 8}})) << "no HP amount outside the table";
  // The second half needs an item whose column lies in the table and is left out if the data has
  // none.
  if (inside == -1) return;
  clear_rows();
  item_row({72, 0, 0x3, 0}, inside);
  use(inside, 1, 77);
  const int hp = ItemTables::item_heal_hmp_add_tbl[0][static_cast<size_t>(ItemTables::item_dat(inside, 2, -1) - 20)];
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{1, dkind::kHp, hp, 0}, {1, dkind::kEn, 77, 8}}));
}

TEST_F(ItemTest, ACaptureItemIsHalvedAndGatedInAnEventBattle) {
  ASSERT_EQ(ItemTables::item_effect(kCaptureItem40, 3, 0), 40);
  struct Case {
    bool esc, trap;
    int lo, hi, hp_pct;
    bool takes;
  };
  const std::vector<Case> cases{
      {false, false, 0, 20, 10, true},    // event battle: chance 20, below 20 % HP
      {false, false, 0, 20, 50, false},   // the HP gate
      {false, false, 20, 40, 10, false},  // chance halved
      {false, true, 20, 40, 90, true},    // trap battle: 40, no gate
      {false, true, 40, 100, 90, false},
  };
  for (const auto& k : cases) {
    gl.bs().btl_esc_flg = k.esc;
    gl.bs().trap_btl_flg = k.trap;
    gl.bs().btl_chr_hp[static_cast<size_t>(m)] = gl.bs().btl_chr_hp_max[static_cast<size_t>(m)] * k.hp_pct / 100;
    // missed() looks through every queued row, so a miss from the case before would otherwise be
    // taken for this one.
    clear_rows();
    // Placed right before the use, so that the prepared roll is the one the capture check draws.
    roll_into(k.lo, k.hi);
    use(kCaptureItem40, m);
    EXPECT_EQ(!missed(m), k.takes) << k.lo << " " << k.hp_pct;
    EXPECT_EQ(gl.bs().attack_hit_flg, k.takes);
  }
}

TEST_F(ItemTest, ACaptureRateItemRaisesTheChanceOnceAndNeedsAHigherStep) {
  // The monster tables count from the first monster, so index 0 there and slot m are the same
  // monster.
  const int mi = 0;
  gl.bs().monster_dat_tbl[mi][21] |= 0x400;  // capturable
  gl.bs().btl_esc_flg = true;
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = gl.bs().btl_chr_hp_max[static_cast<size_t>(m)] / 10;  // a full gauge band
  const int kind = 2;
  const int before = b.get_hokaku_per(gl, kind, m, 0);
  ASSERT_GT(before, 0);
  use(kRateItem, m);
  const int level = gl.bs().btl_emy_hokaku_per_hosei2[mi];
  // The level is a percentage: above 100 it raises the chance, and 127 is the most a signed byte
  // can hold.
  EXPECT_GT(level, 100);
  EXPECT_LE(level, 127);
  EXPECT_EQ(gl.bs().btl_msg_log_tbl2, h.g().japan ? "捕獲率が上昇した！" : "Capture rate up!");
  const int after = b.get_hokaku_per(gl, kind, m, 0);
  EXPECT_GT(after, before) << "the chance rises";
  // Whole-number arithmetic, so the result is rounded down: a chance of 40 at level 120 would
  // become 48.
  EXPECT_EQ(after, before * level / 100);
  // The same item offers no higher step than the one already reached, so the level stays and the
  // two raises do not multiply.
  use(kRateItem, m);
  EXPECT_EQ(gl.bs().btl_emy_hokaku_per_hosei2[mi], level);
  EXPECT_EQ(b.get_hokaku_per(gl, kind, m, 0), after) << "a second use changes nothing";
  EXPECT_EQ(gl.bs().btl_msg_log_tbl2, h.g().japan ? "効果が無かった" : "No effect...");
}

TEST_F(ItemTest, FloatingToggles) {
  item_row({72, 0, 0x200000, 0});
  use(0, 1);
  // Floating is kept in two places, a battle flag and a status bit, which have to change together.
  EXPECT_NE(gl.bs().btl_chr_flg2[1] & 0x4, 0);
  EXPECT_NE(gl.bs().btl_chr_stat[1] & 0x4000, 0);
  // Stands for equipment on slot 1 that grants effect 69. While it is reported, the item cannot
  // end the floating and counts as a miss.
  b.equip_effect = [](GameLib&, int idx, int code) { return idx == 1 && code == 69 ? 1 : 0; };
  use(0, 1);
  EXPECT_NE(gl.bs().btl_chr_flg2[1] & 0x4, 0) << "equipment keeps it up";
  EXPECT_TRUE(missed(1));
  // With the equipment effect gone, the third use is the one that switches floating off.
  b.equip_effect = [](GameLib&, int, int) { return 0; };
  use(0, 1);
  EXPECT_EQ(gl.bs().btl_chr_flg2[1] & 0x4, 0);
  EXPECT_EQ(gl.bs().btl_chr_stat[1] & 0x4000, 0);
}

TEST_F(ItemTest, TheExperienceBonusStopsAtItsCap) {
  // The fifth value is the bonus added at each use. Two uses make 10,000,000, one more than the
  // cap of 9,999,999, so the second is cut short.
  item_row({72, 0, 0x800, 0, 5'000'000});
  use(0, 0);
  use(0, 0);
  EXPECT_EQ(gl.bs().btl_get_exp_bonus, 9'999'999);
  EXPECT_TRUE(gl.bs().exp_up_item_use);
  EXPECT_EQ(gl.bs().btl_chr_flg[0] & 0x10000000, 0);
}

}  // namespace
