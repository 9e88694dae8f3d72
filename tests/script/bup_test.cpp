// Bust-up portraits: slot choice and side memory, loading and releasing the
// sheets, pictures, and the drawing of one portrait with its overlays.
#include "../render/asset_fixture.h"
#include "game/flow.h"
#include "msg_fixture.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using namespace msg_text;

class BupTest : public MsgFixture {
 protected:
  // Runs a position code as the text codes do: the slot it picks (-1 none)
  // and the portrait it shows there (0 clears).
  std::pair<int, int> code(const std::string& c) {
    int pos = -1, chr = 0;
    sc().changeBustupPosition(gl(), c, 0, pos, chr);
    return {pos, chr};
  }
  // A position code followed by the placing the text codes make of it.
  int place(const std::string& c) {
    auto [pos, chr] = code(c);
    const int slot = pos == 3 ? 3 : pos >= 7 ? pos - 7 : pos >= 4 ? pos - 4 : pos;
    if (pos >= 0) sc().bup_set(gl(), chr, slot);
    return pos;
  }
  // For every textured quad queued, whether its picture is mirrored.
  std::vector<bool> mirrored() {
    std::vector<bool> out;
    for (int i = 0; i < r().req_cnt; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (r().req_vcnt[k] != 4 || (r().req_flg[k] & 1) == 0 || r().req_tno[k] != kSlot) continue;
      out.push_back(r().req_uv[k][0].x > r().req_uv[k][1].x);
    }
    return out;
  }
};

TEST_F(BupTest, NewcomersAlternateBetweenTheSides) {
  EXPECT_EQ(place("x01"), 2);
  EXPECT_EQ(place("x02"), 1);
  // Both sides taken: the third newcomer gets the side the alternation names.
  EXPECT_EQ(place("x03"), 2);
  EXPECT_EQ(gl().ss().bupOldNum[2], 3);
  // A portrait already shown keeps its slot.
  EXPECT_EQ(place("x02"), 1);
  // y and z give the same slot with blush 1 and 2.
  EXPECT_EQ(code("y02").first, 5);
  EXPECT_EQ(code("z02").first, 8);
}

TEST_F(BupTest, AClearedPortraitKeepsItsSideUnlessRemovedWithW) {
  place("x01");  // right
  place("x02");  // left
  place("100");  // clears the left slot: 02 still remembers it
  place("200");
  EXPECT_EQ(place("x02"), 1);

  // Removed with w, it forgets its side; with both sides free and nobody
  // remembering the right, it goes right.
  EXPECT_EQ(code("w02"), std::make_pair(1, 0));
  sc().bup_set(gl(), 0, 1);
  sc().clearCharBustupPosition(1);
  EXPECT_EQ(place("x02"), 2);
  // w for a portrait that is not shown does nothing.
  EXPECT_EQ(code("w05").first, -1);
}

TEST_F(BupTest, ClearingEverySlotForgetsThePositions) {
  place("x01");
  place("x02");
  EXPECT_EQ(code("300"), std::make_pair(3, 0));
  EXPECT_EQ(sc().updateBustupPosion, -1);
  EXPECT_EQ(sc().charBusupPosion[1], -1);
}

// Two portrait sheets and a picture of the data set in the resource folder.
class BupLoadTest : public BupTest {
 protected:
  void SetUp() override {
    BupTest::SetUp();
    assets.sheet("set1_000");
    assets.sheet("set1_001");
    assets.picture("set1_028", 640, 400);
    t.platform.resources().set_root(assets.path());
  }
  AssetFolder assets;
};

TEST_F(BupLoadTest, PlacingLoadsOnlyWhenTheCharacterChanges) {
  sc().bup_set(gl(), 1, 2);
  ASSERT_NE(gl().cptDrw & kReqBustUps, 0);
  EXPECT_EQ(gl().ss().bupNum[2], 811);
  EXPECT_EQ(gl().ss().bupImg[2], 1);
  EXPECT_EQ(gl().bup_active_pos, 2);
  const int tex = sd().all_img[6];
  ASSERT_NE(tex, -1) << "the sheet of portrait 1 is in image slot 6";
  // Bottom edge on the screen's bottom, centred on the slot's x.
  const int w = r().get_ptn_width(gl(), 811), h = r().get_ptn_height(gl(), 811);
  EXPECT_EQ(gl().ss().bupPosX[2], 785 - w / 2);
  EXPECT_EQ(gl().ss().bupPosY[2], t.g().core.screen_ofy + 640 - h);

  gl().ss().bupCnt[2] = 5;
  sc().bup_set(gl(), 1, 2);
  EXPECT_EQ(gl().ss().bupCnt[2], 5) << "the same portrait again reloads nothing";
  sc().bup_set(gl(), 2, 2);
  EXPECT_EQ(gl().ss().bupCnt[2], 0);
  EXPECT_EQ(gl().ss().bupNum[2], 865);

  // Clearing the last portrait stops the draw request.
  sc().bup_set(gl(), 0, 2);
  EXPECT_EQ(sd().all_img[6], -1);
  EXPECT_EQ(gl().ss().bupChr[2], 30);
  EXPECT_EQ(gl().cptDrw & kReqBustUps, 0);
  EXPECT_EQ(gl().bup_active_pos, -1);
}

TEST_F(BupLoadTest, APictureIsCentredAtTheTopAndNotActive) {
  sc().bup_set(gl(), 11, 0);
  ASSERT_EQ(r().get_image_size(gl(), 4, 0), 640);
  EXPECT_EQ(gl().ss().bupNum[0], 1316);
  EXPECT_EQ(gl().ss().bupPosY[0], 0);
  EXPECT_EQ(gl().ss().bupPosX[0], 480 - r().get_image_size(gl(), 4, 0) / 2);
  EXPECT_EQ(gl().bup_active_pos, -1);
  EXPECT_EQ(gl().ss().bupChr[0], 12);
}

TEST_F(BupTest, BadNumbersAndSlotsPlaceNothing) {
  sc().bup_set(gl(), 3, 5);
  sc().bup_set(gl(), -4, 1);
  sc().bup_set(gl(), 200, 0);
  EXPECT_EQ(gl().ss().bupNum, (std::array<int16_t, 3>{0, 0, 0}));
  int pos = 0, chr = 0;
  sc().changeBustupPosition(gl(), "x1", 0, pos, chr);  // cut short
  EXPECT_EQ(pos, -1);
}

// The overlays of one portrait, in the fixture's sheet: the body, a face, a
// mouth and a blush face, each of its own size.
class BupDrawTest : public BupTest {
 protected:
  static constexpr int P = 811;
  void SetUp() override {
    BupTest::SetUp();
    ptn(P, 0, 0, 100, 120);
    ptn(P + 2, 0, 0, 11, 12);   // face 2
    ptn(P + 21, 0, 0, 13, 7);   // mouth 3 (offset 3 + 18)
    ptn(P + 37, 0, 0, 9, 10);   // blush face 2 (offset 35 + 2)
  }
  std::vector<Quad> draw(int face, int mouth, int tere, bool mirrored) {
    begin();
    sd().sprite_hanten_flg = mirrored ? 1 : 0;
    sc().msg_bup_draw(gl(), 200, 300, 0, P, face, mouth, tere, 0, 50);
    sd().sprite_hanten_flg = 0;
    return quads(kSlot);
  }
};

TEST_F(BupDrawTest, FaceAndMouthSitAtTheRowOffsetsMirroredFromTheRightEdge) {
  const auto& row = t.g().tables.face_pos_tbl[0];
  auto q = draw(2, 3, 0, false);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[1].x0, 200 + row[0]);
  EXPECT_EQ(q[1].y0, 300 + row[1]);
  EXPECT_EQ(q[1].x1 - q[1].x0, 11);
  EXPECT_EQ(q[2].x0, 200 + row[2]);
  EXPECT_EQ(q[2].y0, 300 + row[3]);
  EXPECT_EQ(q[2].x1 - q[2].x0, 13);

  q = draw(2, 3, 0, true);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[1].x0, 200 + 100 - row[0] - 11);
  EXPECT_EQ(q[2].x0, 200 + 100 - row[2] - 13);
  EXPECT_EQ(q[2].y0, 300 + row[3]);
}

TEST_F(BupDrawTest, BlushReplacesTheFaceAndZeroMeansNone) {
  auto q = draw(2, 0, 1, false);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[1].x1 - q[1].x0, 9);
  EXPECT_EQ(draw(0, 0, 0, false).size(), 1u);
}

TEST_F(BupDrawTest, TheCompositorDimsTheOthersAndMirrorsTheLeft) {
  for (int s = 0; s < 3; ++s) {
    gl().ss().bupNum[static_cast<size_t>(s)] = P;
    gl().ss().bupImg[static_cast<size_t>(s)] = 1;
    gl().ss().bupChr[static_cast<size_t>(s)] = 0;
    gl().ss().bupPosX[static_cast<size_t>(s)] = static_cast<int16_t>(100 + 300 * s);
    gl().ss().bupPosY[static_cast<size_t>(s)] = 200;
  }
  gl().bup_active_pos = 2;
  begin();
  t.g().flow.compositor.cock_wrt(gl(), kReqBustUps);
  const auto q = quads(kSlot);
  ASSERT_EQ(q.size(), 3u);
  // Drawn right, left, centre; only the left one mirrored.
  EXPECT_EQ(q[0].x0, 700 + t.g().core.screen_ofx);
  EXPECT_EQ(q[1].x0, 400 - t.g().core.screen_ofx);
  EXPECT_EQ(q[2].x0, 100);
  EXPECT_EQ(mirrored(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(sd().sprite_hanten_flg, 0);
  // The left portrait of face row 2 is not mirrored.
  gl().ss().bupChr[1] = 2;
  begin();
  t.g().flow.compositor.cock_wrt(gl(), kReqBustUps);
  EXPECT_EQ(mirrored(), (std::vector<bool>{false, false, false}));
}

}  // namespace
