// Capturing monsters and the cannon: the capture chance, the registration
// of a caught monster with its hunter experience and the storage room, the
// element charges, the cannon shot taking its monster out of the materials,
// the result screen's keep-or-swap steps for waiting captures, and the
// weapon a low-level monster drops.
#include <gtest/gtest.h>

#include <array>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

// Follows a monster from capture to cannon shot. Its gauge and the capture kind give the chance,
// and hokaku_set stores it as one word of number and level in front of the six carried places,
// pushing the last one to the hundred at home. When all 106 are taken, its slot waits in
// btl_mst_hokaku_tbl, and the result screen, driven here by key presses, asks about each waiting
// one. The cannon takes words out of the same two lists. Tests of random results peek at the next
// draw before making the call.
constexpr int64_t kRight = 0x40, kDecide = 0x400;

// Returns a reference into the saved variables, so tests write through it. Entry j belongs to
// carried material j and has to move whenever that one does.
int16_t& carried_el(GameLib& gl, int j) { return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + j)]; }

class CaptureTest : public BattleTest {
 protected:
  // Gives the first monster neutral values, so a test sets only what it is about. It is also
  // called in the middle of a test to begin again with empty storage.
  void SetUp() override {
    build({1, 2});
    t = gl.bs().btl_ply_max;  // the first monster's slot
    for (int c : {0, 1}) gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] = 9;
    gl.bs().btl_emy_lv[0] = 10;  // level with the party: no level term in the gauge
    gl.bs().btl_chr_hp_max[static_cast<size_t>(t)] = 100;
    gl.bs().btl_chr_hp[static_cast<size_t>(t)] = 100;
    gl.bs().btl_chr_stat[static_cast<size_t>(t)] = 0;
    gl.bs().btl_chr_size[static_cast<size_t>(t)] = 0;
    gl.bs().btl_chr_flg2[static_cast<size_t>(t)] = 0;
    gl.bs().btl_emy_hokaku_per_hosei.fill(0);
    gl.bs().btl_emy_hokaku_per_hosei2.fill(0);
    gl.bs().trap_btl_flg = false;
    gl.bs().btl_esc_flg = true;
    for (int j = 0; j < 6; ++j) carried(gl, j) = 0, carried_el(gl, j) = 0;
    for (int j = 0; j < 100; ++j) home(gl, j) = 0;
    // -1 marks a free waiting place; 0 could not, since it is a valid slot.
    gl.bs().btl_mst_hokaku_tbl.fill(-1);
  }
  // The capture gauge of the first monster set to g (HP at 19 %, so that a
  // battle without escape shows a gauge too).
  void gauge(int g) {
    gl.bs().btl_chr_hp[static_cast<size_t>(t)] = 19;
    // Missing HP gives (100 - 19) * 12 / 10 = 97, and the correction supplies the rest: -17 for a
    // gauge of 80, 3 for 100. It has to fit an int8_t.
    gl.bs().btl_emy_hokaku_gage_hosei[0] = static_cast<int8_t>(g - (100 - 19) * 12 / 10);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(b.get_hokaku_gage_num(gl, t), g);
  }
  void fill_storage(int n_carried, int n_home) {
    // Fills from the front and leaves the other places alone, so it counts on SetUp having emptied
    // them. Carried monsters are numbered from 10; home numbers run from 20 to 69 and then repeat.
    for (int j = 0; j < n_carried; ++j) carried(gl, j) = static_cast<int16_t>(word(10 + j, 3));
    for (int j = 0; j < n_home; ++j) home(gl, j) = static_cast<int16_t>(word(20 + j % 50, 4));
  }
  int t = 0;
};

TEST_F(CaptureTest, ChanceByGaugeKindAndMarks) {
  struct Case {
    const char* what;
    int gauge, kind_bit, kind;
    bool escapable, large, boost;
    int hosei2, want;
  };
  // Fractions are cut at each step: 50 at band 75 is 37.5, so 37, and half of that is 18. The
  // boost mark turns 160 into 320, and a percentage of 50 turns it into 80.
  for (const Case& c : {
           Case{"class 50 of band 75", 80, 0x10000, 0, true, false, false, 0, 37},
           {"halved in a battle without escape", 80, 0x10000, 0, false, false, false, 0, 18},
           {"class 160 of band 100", 100, 0x8000, 5, true, false, false, 0, 160},
           {"the boost mark doubles", 100, 0x8000, 5, true, false, true, 0, 320},
           {"a percentage applies", 100, 0x8000, 5, true, false, false, 50, 80},
           {"large, kind 6: impossible", 100, 0x8000, 6, true, true, true, 0, 0},
           {"large, kind 0: halved", 80, 0x10000, 0, true, true, false, 0, 18},
           {"large, kind 2: unchanged", 60, 0x400, 2, true, true, false, 0, 32},
           {"band 1 below 25", 10, 0x20000, 1, true, false, false, 0, 0},
           {"not a capture kind", 100, 0, 0, true, false, false, 0, 0},
       }) {
    gl.bs().btl_esc_flg = true;
    gauge(c.gauge);
    // Written only after gauge() has checked its number. At 19 % HP the gauge also holds without
    // escape, so the fall from 37 to 18 is the halving alone.
    gl.bs().btl_esc_flg = c.escapable;
    gl.bs().monster_dat_tbl[0][21] = c.kind_bit;
    gl.bs().btl_chr_size[static_cast<size_t>(t)] = static_cast<int16_t>(c.large ? 2 : 0);
    gl.bs().btl_emy_hokaku_per_hosei[0] = static_cast<int8_t>(c.boost ? 1 : 0);
    gl.bs().btl_emy_hokaku_per_hosei2[0] = static_cast<int8_t>(c.hosei2);
    EXPECT_EQ(b.get_hokaku_per(gl, c.kind, t, t), c.want) << c.what;
  }
  // A large monster by its flag as well as by its size.
  gl.bs().btl_esc_flg = true;
  gl.bs().btl_chr_size[static_cast<size_t>(t)] = 0;
  gl.bs().btl_chr_flg2[static_cast<size_t>(t)] = 0x400000;
  gl.bs().btl_emy_hokaku_per_hosei.fill(0);
  gl.bs().btl_emy_hokaku_per_hosei2.fill(0);
  EXPECT_EQ(b.get_hokaku_per(gl, 6, t, t), 0);
  EXPECT_EQ(b.get_hokaku_per(gl, 99, t, t), 0) << "a capture kind outside the table";
}

TEST_F(CaptureTest, AMonsterIsListedOncePerAction) {
  // The index is both the number of listed monsters and the next free place. The repeated call for
  // t leaves it at 1, so the second monster lands in place 1.
  gl.bs().btl_emy_hokaku_idx_tbl_idx = 0;
  b.mon_hokaku_set(gl, t);
  b.mon_hokaku_set(gl, t);
  b.mon_hokaku_set(gl, t + 1);
  EXPECT_EQ(gl.bs().btl_emy_hokaku_idx_tbl_idx, 2);
  EXPECT_EQ(gl.bs().btl_emy_hokaku_idx_tbl[0], t);
  EXPECT_EQ(gl.bs().btl_emy_hokaku_idx_tbl[1], t + 1);
}

TEST_F(CaptureTest, RegistrationHunterExperienceAndRoom) {
  gl.bs().btl_emy_no[0] = 7;
  gl.bs().btl_emy_lv[0] = 12;
  gl.bs().btl_mst_zoku[0] = 3;
  auto& row = gl.bs().monster_dat_tbl[0];
  row[14] = 430;
  row[21] = 0x10000;
  // Zeroed before each capture, so each check reads the experience of one capture only.
  gl.bs().btl_get_hunter_exp = 0;
  b.hokaku_set(gl, t);
  EXPECT_EQ(gl.bs().btl_get_hunter_exp, 11);
  EXPECT_EQ(carried(gl, 0), word(7, 12)) << "the capture comes first among the carried";
  EXPECT_EQ(carried_el(gl, 0), 3);
  // The 0x800 bit alone raises the same monster from 11 to 101 points.
  row[21] |= 0x800;
  gl.bs().btl_get_hunter_exp = 0;
  b.hokaku_set(gl, t);
  EXPECT_EQ(gl.bs().btl_get_hunter_exp, 101);

  // 105 materials still have room; the sixth carried one moves home.
  SetUp();
  // SetUp has built a new battle, so the monster's number and level must be written again.
  gl.bs().btl_emy_no[0] = 7;
  gl.bs().btl_emy_lv[0] = 12;
  // 6 carried and 99 at home make 105, leaving one place of the 106 free, and that one at home.
  fill_storage(6, 99);
  EXPECT_EQ(b.taihou_empty_idx(gl), 1);
  // Kept before the call, which moves each carried material back by one and the sixth to the front
  // of the home list.
  const int16_t sixth = carried(gl, 5);
  b.hokaku_set(gl, t);
  EXPECT_EQ(carried(gl, 0), word(7, 12));
  EXPECT_EQ(home(gl, 0), sixth);
  EXPECT_EQ(b.taihou_charge_chk(gl), 106);
  // 106 have none: the capture waits, up to four; a fifth is refused.
  EXPECT_EQ(b.taihou_empty_idx(gl), -1);
  // Unlike the list made during an action, the waiting places accept the same slot more than once.
  // The four calls that find a place alternate between the two monsters.
  for (int k = 0; k < 5; ++k) b.hokaku_set(gl, t + (k % 2));
  EXPECT_EQ(gl.bs().btl_mst_hokaku_tbl, (std::array<int16_t, 4>{int16_t(t), int16_t(t + 1), int16_t(t), int16_t(t + 1)}));
  EXPECT_EQ(b.taihou_charge_chk(gl), 106) << "nothing was overwritten";
}

TEST_F(CaptureTest, ElementCharges) {
  struct Cap {
    int story, level, want;
  };
  // The capacity is 3, then 4 from story value 150, and 5 from cannon level 75 whatever the story
  // value. 149 and 74 are the last values below each step.
  for (const Cap& c : {Cap{0, 0, 3}, {150, 0, 4}, {149, 0, 3}, {0, 75, 5}, {150, 74, 4}}) {
    gl.scr_hensu[hensu::kEventTimer] = static_cast<int16_t>(c.story);
    gl.scr_hensu[hensu::kCannonLevel] = static_cast<int16_t>(c.level);
    EXPECT_EQ(b.get_taihou_charge_max(gl), c.want) << c.story << " " << c.level;
  }
  auto charge = [&](int k) { return gl.scr_hensu[static_cast<size_t>(hensu::kElementCharges + k)]; };
  gl.scr_hensu[hensu::kEventTimer] = 150;  // capacity 4
  gl.scr_hensu[hensu::kCannonLevel] = 0;
  gl.scr_hensu[hensu::kChargeCount] = 4;
  for (int k = 0; k < 4; ++k) gl.scr_hensu[static_cast<size_t>(hensu::kElementCharges + k)] = static_cast<int16_t>(k + 1);
  // A charge is stored as its element plus 1. The four places hold 1, 2, 3, 4; adding element 2
  // pushes out the 1 and puts a 3 at the end, with the count still 4.
  b.taihou_charge(gl, 2);
  EXPECT_EQ(charge(0), 2) << "the oldest dropped";
  EXPECT_EQ(charge(3), 3);
  EXPECT_EQ(gl.scr_hensu[hensu::kChargeCount], 4);
  // Two random charges, each its own draw.
  gl.scr_hensu[hensu::kChargeCount] = 0;
  // Both draws are peeked before the call takes them. Each gives r % 5 + 1, a stored charge from 1
  // to 5.
  const int r0 = peek_rnd(0), r1 = peek_rnd(1);
  const long before = h.draws();
  b.taihou_charge(gl, -1);
  EXPECT_EQ(h.draws() - before, 2);
  EXPECT_EQ(gl.scr_hensu[hensu::kChargeCount], 2);
  EXPECT_EQ(charge(0), r0 % 5 + 1);
  EXPECT_EQ(charge(1), r1 % 5 + 1);
}

TEST_F(CaptureTest, MemberChargesOncePerBattleInModeZero) {
  gl.bs().btl_chr_charged_flg.fill(0);
  gl.scr_hensu[hensu::kChargeCount] = 0;
  gl.bs().btl_ply_zoku[0] = 1;  // a fire member
  gl.scr_hensu[hensu::kEventTimer] = 74;
  b.taihou_ply_charge(gl, 0, 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kChargeCount], 0) << "before the story reaches the cannon";
  // 75 is the first story value at which a member charges the cannon; at 74 even mode 1 did
  // nothing.
  gl.scr_hensu[hensu::kEventTimer] = 75;
  const int z = b.get_chr_zoku(gl, 0, -1);
  // -1 would mean a member without an element, and the stored value z + 1 checked below would then
  // be 0.
  ASSERT_NE(z, -1);
  // The first call charges and marks the member, so the second does nothing. Mode 1 pays no
  // attention to the mark.
  b.taihou_ply_charge(gl, 0, 0);
  b.taihou_ply_charge(gl, 0, 0);
  EXPECT_EQ(gl.scr_hensu[hensu::kChargeCount], 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kElementCharges], z + 1);
  b.taihou_ply_charge(gl, 0, 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kChargeCount], 2) << "mode 1 charges every time";
}

TEST_F(CaptureTest, FiringACarriedMaterialClosesTheList) {
  const int A = word(11, 1), B = word(12, 2), C = word(13, 3), D = word(14, 4), S = word(15, 5), T = word(16, 6);
  const std::array<int, 6> list{A, B, C, 0, D, 0};
  // Each element equals its starting index, so the checks below can tell which entry an element
  // came from.
  for (int j = 0; j < 6; ++j) carried(gl, j) = static_cast<int16_t>(list[static_cast<size_t>(j)]), carried_el(gl, j) = static_cast<int16_t>(j);
  home(gl, 0) = static_cast<int16_t>(S);
  home(gl, 1) = static_cast<int16_t>(T);
  gl.bs().taihou_slot_csr = 1;
  gl.bs().taihou_slot_csr_start = 0;
  gl.bs().btl_act_que_tbl[0] = 0;
  b.taihou_action_set(gl, 0);
  // B is fired, C and D close up over both gaps, and the first stored material S comes in behind
  // them. One shot brings in one stored material, so the last two places stay empty.
  EXPECT_EQ((std::array<int, 6>{carried(gl, 0), carried(gl, 1), carried(gl, 2), carried(gl, 3), carried(gl, 4), carried(gl, 5)}),
            (std::array<int, 6>{A, C, D, S, 0, 0}));
  EXPECT_EQ(carried_el(gl, 1), 2) << "C's element moved with it";
  EXPECT_EQ(carried_el(gl, 2), 4) << "D's element moved with it";
  EXPECT_EQ(home(gl, 0), T) << "S left the home list, which closed up";
  EXPECT_EQ(gl.bs().taihou_zokusei, 1) << "B's element";
  // The strength is looked up by the monster number of the fired word, 12 for B, and not by its
  // level, 2.
  EXPECT_EQ(gl.bs().taihou_str, BattleDataTables::taihou_str_tbl[12]);
  // The cannon takes the head of the queue as an actor of its own, with skill 258 already pending,
  // while active_copy_chr remembers the member who fired it.
  EXPECT_EQ(gl.bs().btl_act_que_tbl[0], kCannonSlot);
  EXPECT_EQ(gl.bs().active_copy_chr, 0);
  EXPECT_EQ(gl.bs().act_chr_flg, 1);
  EXPECT_EQ(gl.bs().btl_chr_skill[kCannonSlot], 258);
  EXPECT_NE(gl.bs().btl_chr_flg[kCannonSlot] & 0x4, 0);
  EXPECT_GE(gl.bs().btl_chr_skill_tag[kCannonSlot], 0);
  EXPECT_LT(gl.bs().btl_chr_skill_tag[kCannonSlot], gl.bs().btl_ply_max) << "skill 258 aims at the party";
}

TEST_F(CaptureTest, FiringAStoredMaterialAndTheCursor) {
  fill_storage(6, 3);
  const int16_t second_home = home(gl, 1);
  // Cursor rows run through the carried six and then the home list, so row 8 is home entry 8 - 6 =
  // 2.
  gl.bs().taihou_slot_csr = 8;  // the last stored one
  gl.bs().taihou_slot_csr_start = 3;
  gl.bs().btl_act_que_tbl[0] = 1;
  b.taihou_action_set(gl, 1);
  EXPECT_EQ(b.taihou_charge_chk(gl), 8);
  EXPECT_EQ(home(gl, 1), second_home);
  EXPECT_EQ(home(gl, 2), 0);
  // This is the mark the turn start uses to skip poison and status counting for one turn.
  EXPECT_EQ(gl.bs().turn_through_chr, 1) << "a mode-1 shot leaves the actor's turn uncounted";
  EXPECT_EQ(gl.bs().taihou_slot_csr, 7) << "the cursor stays on a row that exists";
  // Eight materials are left, rows 0 to 7. Six are shown at once, so the last window starts at row
  // 2.
  EXPECT_EQ(gl.bs().taihou_slot_csr_start, 2);
}

// The result screen's step for captures that found no room, driven by keys.
class CaptureResultTest : public CaptureTest {
 protected:
  void press(int64_t keys) { result_press(keys); }
  void arrive() { arrive_at_waiting_captures(); }
  // Place k waits under slot t + k, so each waiting capture has a slot of its own.
  void wait_one(int k, int mon, int lv) { wait_capture(k, mon, lv, t + k); }
};

TEST_F(CaptureResultTest, FourWaitingCapturesAreEachAsked) {
  fill_storage(6, 96);  // room at home for four
  for (int k = 0; k < 4; ++k) wait_one(k, 30 + k, 5);
  arrive();
  // Each pass walks one capture through the steps: 0 the question, 1 the confirmation, 2 the
  // result, 99 the end. The phase stays at 0x100 until the fourth is settled.
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(gl.bs().result_phase, 0x100) << k;
    EXPECT_EQ(gl.bs().btlaniTime, 0);
    EXPECT_EQ(gl.selEqu, 0) << "room at home";
    press(kDecide);  // "Send to home"
    EXPECT_EQ(gl.bs().btlaniTime, 1);
    // The confirmation opens on "No", so without this key the next press would lead back to the
    // question.
    press(kRight);
    press(kDecide);  // "Yes"
    EXPECT_EQ(gl.bs().btlaniTime, 2);
    press(kDecide);
    // The capture goes to the first free home place, 96 for the first one and 99 for the last.
    EXPECT_EQ(home(gl, 96 + k), word(30 + k, 5));
    EXPECT_EQ(gl.bs().btlaniTime, 99);
    press(kDecide);  // the next one, or the end
  }
  EXPECT_EQ(gl.bs().result_phase, 0x20);
  EXPECT_EQ(gl.bs().btl_mst_hokaku_tbl, (std::array<int16_t, 4>{-1, -1, -1, -1}));
}

TEST_F(CaptureResultTest, HomeFullSetsFreeOrSwapsFromTheList) {
  // All 106 places are taken, so a capture can only be set free or swapped in.
  fill_storage(6, 100);
  wait_one(0, 40, 7);
  wait_one(1, 41, 8);
  arrive();
  EXPECT_EQ(gl.selEqu, 1) << "home full: the choices set free";
  // "No" on the confirmation goes back to the question.
  press(kDecide);
  press(kDecide);
  EXPECT_EQ(gl.bs().btlaniTime, 0);
  // Set free: storage unchanged.
  press(kDecide);
  press(kRight);
  // Confirms setting the first capture free. The presses after it close the message and bring up
  // the second one.
  press(kDecide);
  press(kDecide);
  EXPECT_EQ(b.taihou_charge_chk(gl), 106);
  press(kDecide);
  ASSERT_EQ(gl.bs().result_phase, 0x100);
  // From the list: the second carried Murok makes room for the capture.
  press(kRight);
  press(kDecide);
  ASSERT_EQ(gl.bs().btlaniTime, 4);
  EXPECT_EQ(gl.have_item_list_max, 106);
  // The first carried row reads 9000 and the first home row, at position 6, reads 0, which keeps
  // entries of the two lists apart.
  EXPECT_EQ(gl.have_item_list[0], 9000);
  EXPECT_EQ(gl.have_item_list[6], 0);
  EXPECT_EQ(gl.menu_one_page_data[0], BattleDataTables::monster_name(10, h.g().japan));
  // Kept before the swap. Taking out the second and putting the capture in front moves the first
  // back by one and leaves the third where it was.
  const int16_t first = carried(gl, 0), third = carried(gl, 2);
  gl.itemIdx = 1;
  press(kDecide);
  ASSERT_EQ(gl.bs().btlaniTime, 5);
  EXPECT_EQ(gl.bs().have_hokaku_tbl_idx, 1);
  press(kRight);
  press(kDecide);  // "Yes"
  ASSERT_EQ(gl.bs().btlaniTime, 6);
  press(kDecide);
  EXPECT_EQ(carried(gl, 0), word(41, 8)) << "the capture comes first";
  EXPECT_EQ(carried(gl, 1), first);
  EXPECT_EQ(carried(gl, 2), third);
  EXPECT_EQ(b.taihou_charge_chk(gl), 106);
  press(kDecide);
  EXPECT_EQ(gl.bs().result_phase, 0x20);
}

TEST_F(CaptureTest, ALevelOneWeaponDrop) {
  int weapon = -1;
  // Table rows start at weapon 100, hence w - 100. An empty row or one beginning with -1 has no
  // priority option; the first such weapon is used.
  for (int w = 100; w <= 259 && weapon < 0; ++w) {
    const auto row = ItemTables::wep_yusen_kouka_tbl[static_cast<size_t>(w - 100)];
    if (row.empty() || row[0] == -1) weapon = w;
  }
  ASSERT_GE(weapon, 0) << "a weapon without a priority option";
  Party& p = h.g().party;
  p.wep_work_init(gl);  // an empty weapon stock
  // Repeated because the weapon's level may come out as 0 or 1, and the option has to be right
  // each time.
  for (int k = 0; k < 20; ++k) {
    const int place = b.btl_wep_get(gl, weapon, 1, 0);
    ASSERT_GE(place, 0);
    // The stock entry holds the weapon's number above its low eight bits, and the parameter calls
    // want that number rather than the place.
    const int n = p.wep_stock_entry(gl, place) >> 8;
    EXPECT_LE(p.get_wep_param(gl, n, 1), 1) << "level 0 or 1";
    EXPECT_EQ(p.get_wep_slot_num(gl, n), 1) << "one option";
    EXPECT_EQ(gl.slot_param_lv[0], 11);
    EXPECT_NE(gl.slot_param_mode[0], 0);
    EXPECT_EQ(p.get_wep_param(gl, n, 2), 11);
  }
}

TEST_F(CaptureTest, BigMonsterItemsFollowTheirWeights) {
  // The meadows' row: moonstone 50, STR seed 20, VIT seed 20, ruby 10.
  ASSERT_EQ(Battle::big_monster_item_weight(4), 100);
  struct Case {
    int d, item;
  };
  // The running weights are 50, 70, 90 and 100, and each item is tried at its first and last
  // value. 100 and -1 lie outside and give no item.
  for (const Case& c : {Case{0, 14}, {49, 14}, {50, 17}, {69, 17}, {70, 18}, {89, 18}, {90, 15}, {99, 15}, {100, -1},
                        {-1, -1}})
    EXPECT_EQ(Battle::big_monster_item_at(4, c.d), c.item) << c.d;
  // A draw lands on the item of its place in the running weights.
  const long before = h.draws();
  // Peeked before the call, which then has to take exactly this one draw.
  const int want = Battle::big_monster_item_at(4, peek_rnd() % 100);
  EXPECT_EQ(b.get_big_monster_item(gl, 4, 0), want);
  EXPECT_EQ(h.draws() - before, 1);
  // A map without a row, or outside the table, gives nothing and draws nothing.
  for (int map : {0, 2, -1, 64}) {
    EXPECT_EQ(Battle::big_monster_item_weight(map), 0) << map;
    EXPECT_EQ(b.get_big_monster_item(gl, map, 0), -1) << map;
  }
  // The count is still 1 after four maps without items: with a total weight of 0 there is nothing
  // to take a remainder by, so the call returns before drawing.
  EXPECT_EQ(h.draws() - before, 1);
}

TEST(BigMonsterItemRowsTest, RowsArePairsOfRealItemsWithWeights) {
  int rows = 0;
  for (int map = 0; map < 64; ++map) {
    const auto row = BattleDataTables::big_monster_item_row(map);
    if (row.empty()) continue;
    ++rows;
    // An odd length would make row[k + 1] read past the end in the loop below, so the test stops
    // here.
    ASSERT_EQ(row.size() % 2, 0u) << map;
    for (size_t k = 0; k < row.size(); k += 2) {
      EXPECT_FALSE(ItemTables::item_name(row[k], false).empty()) << map << " " << row[k];
      EXPECT_GT(row[k + 1], 0) << map;
    }
  }
  // If each row were empty, the loop would check nothing and still pass.
  EXPECT_GT(rows, 0);
}

}  // namespace
