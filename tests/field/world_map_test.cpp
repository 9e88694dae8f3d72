// The destination screen of field 0: its lists, a scripted sequence of taps
// and keys through the confirmation to a travel request, the town face, the
// new-place marks and the visited-town list.
#include "field/field_state.h"
#include "field/world_map_screen.h"
#include "overlay_fixture.h"
#include "script/script_state.h"
#include "tables/tables.h"
#include "tools/built_map.h"

namespace {

constexpr int64_t key_bit(int k) { return int64_t{1} << k; }

class WorldMapTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    gl().scr_hensu[hensu::kFieldMap] = 0;
    gl().fs().eveChrCnt = 2;
    gl().ss().scr_msg_wait = 0;
    gl().fs().plyIdx = 0;
    for (int i = 0; i < 3; ++i) gl().scr_hensu[static_cast<size_t>(hensu::kVisitedBits + i)] = 0;
    for (int k : {1, 2, 3}) visit(k);
  }
  void visit(int k) { t.g().core.sint_bit_set(gl(), gl().scr_hensu, hensu::kVisitedBits, 3, k, 1); }
  // One frame of the control with these trigger and held words.
  void press(int64_t trg, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    gl().joy = held;
    f().player_world_main(gl());
    gl().joyTrg = gl().joyCnt = gl().joy = 0;
  }
};

TEST_F(WorldMapTest, WorldListHoldsVisitedPointsAndTheTownFaceItsFiveEntries) {
  visit(4);  // a visited destination without a point on the screen is not listed
  gl().scr_hensu[hensu::kAcceptedQuests] = 3;  // quest 2 accepted
  f().world_point_list_set(gl());
  ASSERT_EQ(gl().fs().map_list_max, 3);
  EXPECT_EQ(gl().fs().map_list[0], 1);
  EXPECT_EQ(gl().fs().map_list[1], 2);
  EXPECT_EQ(gl().fs().map_list[2], 3);
  EXPECT_EQ(gl().have_item_list_max, 1);
  EXPECT_EQ(gl().have_item_list[0], 2);
  gl().fs().home_flg = 1;
  f().world_point_list_set(gl());
  EXPECT_EQ(gl().have_item_list_max, 5);
  EXPECT_EQ(gl().have_item_list[4], 4);
  EXPECT_EQ(gl().fs().map_list_max, 3) << "the world list is left as it was";
}

TEST_F(WorldMapTest, TapsAndKeysLeadThroughTheConfirmationToATravelRequest) {
  f().world_point_list_set(gl());
  gl().selUse = 0;
  const int row1 = WorldMap::world_row_key(1);
  press(key_bit(row1));  // first tap on row 1: only the cursor moves
  EXPECT_EQ(gl().selUse, 1);
  EXPECT_EQ(gl().fs().map_ask_flg, 0);
  press(key_bit(row1));  // the same row again: the confirmation opens
  EXPECT_EQ(gl().fs().map_ask_flg, 1);
  EXPECT_EQ(gl().selAsk, 1);
  press(key_bit(14));  // answer button 0: closes without travelling
  EXPECT_EQ(gl().fs().map_ask_flg, 0);
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 0);
  press(0x400);  // decide opens it at once
  EXPECT_EQ(gl().fs().map_ask_flg, 1);
  press(0, 0x40);  // right toggles the answer, again back to "go"
  EXPECT_EQ(gl().selAsk, 0);
  press(0, 0x80);
  press(0x400);
  const auto& row = WorldTables::world_map_data_tbl[2];
  EXPECT_EQ(gl().fs().worpMap, row[0] * 4);
  EXPECT_EQ(gl().fs().worpPosX, row[1] * 60);
  EXPECT_EQ(gl().fs().worpPosY, row[2] * 60);
  EXPECT_EQ(gl().fs().worpMuki, row[3]);
  EXPECT_EQ(gl().fs().worpFlg, 2);
  EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], row[6]);
  EXPECT_EQ(gl().scr_hensu[static_cast<size_t>(row[4])], row[5]);
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 6);
  EXPECT_EQ(f().map_new_get(gl(), 2), 2) << "travelled";
  EXPECT_EQ(gl().fs().map_ask_flg, 0);
}

// The list rows keep clear of the HUD's keys (point shop 15, save 16,
// healing 17, trap 18, pad change 35), which are requested after them, and
// every place with a pin has a row key of its own.
TEST_F(WorldMapTest, RowKeysLeaveTheHudKeysAloneAndCoverEveryPlace) {
  int places = 0;
  for (int k = 1; k < WorldMap::kPoints; ++k) {
    const auto& p = WorldTables::world_point_tbl[static_cast<size_t>(k)];
    if (p[0] >= 0 && p[1] >= 0 && p[2] >= 0) ++places;
  }
  int64_t seen = 0;
  for (int j = 0; j < places; ++j) {
    const int k = WorldMap::world_row_key(j);
    EXPECT_TRUE(k >= 14 && k <= 45 && (k < 15 || k > 18) && k != 35) << j << ": " << k;
    EXPECT_EQ(seen & key_bit(k), 0) << "row " << j << " shares key " << k;
    seen |= key_bit(k);
    EXPECT_EQ(WorldMap::world_key_row(key_bit(k)), j);
  }
  EXPECT_EQ(WorldMap::world_key_row(key_bit(15) | key_bit(16)), -1);
}

TEST_F(WorldMapTest, BaseTownEntersTheTownFaceAndItsWayOutLeaves) {
  f().world_point_list_set(gl());
  gl().selUse = 0;
  press(0x400);
  press(0x400);
  EXPECT_EQ(gl().fs().map_effect_mode, 3);
  EXPECT_EQ(f().map_new_get(gl(), 1), 2);
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 0) << "no map change";

  gl().fs().map_effect_mode = 0;
  gl().fs().home_flg = 1;
  f().world_point_list_set(gl());
  gl().selUse = 0;
  press(0, 0x01);  // up from row 0 wraps to the way out
  EXPECT_EQ(gl().selUse, 4);
  press(0x400);
  EXPECT_EQ(gl().fs().map_effect_mode, 4);
  EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], 41);
  press(0, 0x08);  // and down wraps back to row 0
  EXPECT_EQ(gl().selUse, 0);
  press(key_bit(14));
  const auto& row = WorldTables::home_map_data_tbl[0];
  EXPECT_EQ(gl().fs().worpMap, row[0] * 4);
  EXPECT_EQ(gl().fs().worpPosX, row[1] * 60);
  EXPECT_EQ(gl().fs().worpPosY, row[2] * 60);
  EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], 37);
  EXPECT_EQ(gl().scr_hensu[row[4]], row[5]) << "the facility chosen, for the town's script";
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 6);
}

TEST_F(WorldMapTest, NewPlaceMarksAndParkedVehicles) {
  f().map_new_set(gl(), 9, 2);
  EXPECT_FALSE(f().map_new_icon_chk(gl(), 9));
  EXPECT_EQ(f().map_new_get(gl(), 9), 2);
  EXPECT_TRUE(f().map_new_icon_chk(gl(), 10));
  EXPECT_EQ(f().map_new_get(gl(), 10), 1);
  EXPECT_EQ(f().map_new_get(gl(), 8), 0) << "neighbours keep their bits";
  EXPECT_EQ(gl().scr_hensu[hensu::kNewPlaceMarks + 1], (2 << 2) | (1 << 4));
  gl().scr_hensu[253] = 700;
  EXPECT_EQ(f().world_ride_pos_get(gl(), 0, 0), 700);
  EXPECT_EQ(f().world_ride_pos_get(gl(), 2, 0), 0) << "vehicle 2 has no position";
}

TEST_F(WorldMapTest, DrawingMarksListedPlacesNewAndRequestsRowKeysOnlyWhileClosed) {
  f().world_point_list_set(gl());
  f().map_new_set(gl(), 1, 2);
  t.g().device.sys_key_req_init();
  f().world_point_draw(gl());
  EXPECT_EQ(f().map_new_get(gl(), 2), 1) << "shown: new";
  EXPECT_EQ(f().map_new_get(gl(), 1), 2);
  const auto row2 = static_cast<size_t>(WorldMap::world_row_key(2));
  EXPECT_NE(t.g().device.sys_button_key[row2][0], -1) << "row 2's key";
  t.g().device.sys_button_key[row2][0] = -1;  // the slot freed, as a new frame does
  gl().fs().map_ask_flg = 1;
  f().world_point_draw(gl());
  EXPECT_EQ(t.g().device.sys_button_key[row2][0], -1);
}

// The warp item's travel: a visited place goes the destination screen's
// way (the base town to the guild's counter), anything else writes nothing.
TEST_F(WorldMapTest, WarpToTownTravelsOnlyToVisitedPlaces) {
  struct Case {
    int point;
    bool goes;
    int field, logical;
  } cases[] = {{1, true, WorldTables::home_map_data_tbl[0][0], 37},
               {2, true, WorldTables::world_map_data_tbl[2][0], WorldTables::world_map_data_tbl[2][6]},
               {5, false, 0, 0},    // not visited
               {0, false, 0, 0},    // no place
               {60, false, 0, 0}};  // outside the points
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    gl().fs().worpFlg = 0;
    gl().scr_hensu[hensu::kEndRequest] = 0;
    gl().scr_hensu[hensu::kLogicalMap] = -5;
    EXPECT_EQ(f().warp_to_town(gl(), c.point), c.goes);
    if (!c.goes) {
      EXPECT_EQ(gl().fs().worpFlg, 0);
      EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 0);
      EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], -5);
      continue;
    }
    EXPECT_EQ(gl().fs().worpMap, c.field * 4);
    EXPECT_EQ(gl().fs().worpFlg, 2);
    EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], end_req::kWarp);
    EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], c.logical);
    EXPECT_EQ(f().map_new_get(gl(), c.point), 2) << "marked as travelled";
  }
}

TEST_F(WorldMapTest, VisitedTownListTakesOnePointPerRow) {
  std::array<int16_t, 43> list{};
  const int n = f().warp_list_make(gl(), list, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(list[0], 1);
  EXPECT_EQ(list[2], 3);
  // A row names the map of its point's travel row: point 2 leads to field 2.
  EXPECT_EQ(gl().menu_one_page_data[1], std::string(WorldTables::map_name(WorldTables::world_map_data_tbl[2][0], true)));
  EXPECT_EQ(gl().menu_one_page_data[0], std::string(WorldTables::map_name(1, true))) << "the base town";
}

}  // namespace

namespace {

// The world map overview: which markers show. Patterns are cut from one
// sheet with distinct widths so that each drawn marker can be told apart.
class WorldMapShowTest : public OverlayFixture {
 protected:
  static constexpr int kSlot = 52;
  static constexpr int kPictureW = SheetTables::worldmap_ptn[2], kPictureH = SheetTables::worldmap_ptn[3];
  void SetUp() override {
    OverlayFixture::SetUp();
    picture(kSlot);
    for (auto [p, w] : {std::pair{155, 11}, {156, 12}, {157, 13}, {158, 13}, {159, 13}, {196, 14}, {303, 15}}) {
      gl().all_idx[static_cast<size_t>(p)] = kSlot;
      int16_t* v = &gl().all_ptn[static_cast<size_t>(4 * p)];
      v[0] = 0, v[1] = 0, v[2] = static_cast<int16_t>(w), v[3] = 8;
    }
    // The picture at its real size: the overview places the world map's
    // cells on it.
    gl().all_idx[444] = kSlot;
    int16_t* v = &gl().all_ptn[4 * 444];
    v[0] = 0, v[1] = 0, v[2] = kPictureW, v[3] = kPictureH;
    gl().scr_hensu[hensu::kFieldMap] = 2;
    gl().mnuFlg = 0;
    gl().zukan_jump_flg = 0;
    gl().fs().zukan_map_new_flg = 0;
    gl().scr_hensu[hensu::kCurrentQuest] = -1;
    for (int i = 0; i < 3; ++i) gl().scr_hensu[static_cast<size_t>(hensu::kVisitedBits + i)] = 0;
  }
  int drawn(int width) {
    int n = 0;
    for (const auto& q : quads(true, kSlot)) n += q.w == width;
    return n;
  }
};

TEST_F(WorldMapShowTest, MarkersFollowTheirSwitchesAndTheRiddenVehicleHides) {
  struct Case {
    int px, py, dest, ship, airship, ride;
    int party, dest_marks, ships, airships;
  };
  const Case cases[] = {
      {600, 600, 2, 1, 1, 0, 1, 1, 1, 1},
      {-1, 600, -1, 1, 1, 2, 0, 0, 1, 0},  // riding the airship: its icon hides, the ship's stays
      {600, -1, 48, 0, 1, 1, 0, 0, 0, 1},  // 48 is no point; no ship parked
  };
  for (const Case& c : cases) {
    begin();
    gl().scr_hensu[hensu::kWorldPos] = static_cast<int16_t>(c.px);
    gl().scr_hensu[hensu::kWorldPos + 1] = static_cast<int16_t>(c.py);
    gl().scr_hensu[hensu::kWorldDestination] = static_cast<int16_t>(c.dest);
    gl().scr_flg[flg::kShipState] = static_cast<int8_t>(c.ship);
    gl().scr_flg[flg::kAirshipState] = static_cast<int8_t>(c.airship);
    gl().scr_flg[flg::kVehicle] = static_cast<int8_t>(c.ride);
    f().world_map_show(gl());
    EXPECT_EQ(drawn(11), c.party) << c.px;
    EXPECT_EQ(drawn(13), c.dest_marks) << c.dest;
    EXPECT_EQ(drawn(12), c.ships) << c.ship;
    EXPECT_EQ(drawn(14), c.airships) << c.ride;
    EXPECT_EQ(drawn(15), 0) << "no visited point: no icons";
  }

  t.g().core.sint_bit_set(gl(), gl().scr_hensu, hensu::kVisitedBits, 3, 2, 1);
  begin();
  f().world_map_show(gl());
  EXPECT_EQ(drawn(15), 1) << "point 2 visited: its icon";
}

TEST_F(WorldMapShowTest, TheVehiclesAndThePartyShowOnTheirCellsOfThePicture) {
  // Where the world map's own list puts the hero and the two vehicles.
  const built_map::Loaded w = built_map::load(WorldTables::kWorldField);
  struct Mark {
    int image, width;
    int x = -1, y = -1;
  };
  Mark marks[] = {{1, 11}, {108, 12}, {109, 14}};  // the hero, the ship, the airship
  for (const mhtools::MapPerson& p : w.m.people)
    for (Mark& m : marks)
      if (!p.warp && p.h[1] == m.image && m.x < 0) m.x = p.h[4], m.y = p.h[5];
  for (const Mark& m : marks) ASSERT_GE(m.x, 0) << "image " << m.image;
  gl().scr_hensu[hensu::kWorldPos] = static_cast<int16_t>(marks[0].x * 60);
  gl().scr_hensu[hensu::kWorldPos + 1] = static_cast<int16_t>(marks[0].y * 60);
  for (int vehicle : {0, 1}) {
    const Mark& m = marks[vehicle + 1];
    WorldTables::world_ride_pos_set(vehicle, 0, 0, m.x * 60, gl().scr_hensu, gl().scr_flg);
    WorldTables::world_ride_pos_set(vehicle, 1, 0, m.y * 60, gl().scr_hensu, gl().scr_flg);
  }
  gl().scr_flg[flg::kShipState] = 1;
  gl().scr_flg[flg::kAirshipState] = 1;
  gl().scr_flg[flg::kVehicle] = 0;
  gl().scr_hensu[hensu::kWorldDestination] = -1;
  begin();
  f().world_map_show(gl());
  for (const Mark& m : marks) {
    SCOPED_TRACE("image " + std::to_string(m.image));
    const WorldMapScreen::Spot want =
        WorldMapScreen::overview_pos(m.x * 60 + 30, m.y * 60 + 30, kPictureW, kPictureH, false);
    int found = 0;
    for (const auto& q : quads(true, kSlot)) {
      if (q.w != m.width) continue;
      ++found;
      EXPECT_EQ(q.x + q.w / 2, want.x);
      EXPECT_EQ(q.y + q.h / 2, want.y);
      EXPECT_TRUE(q.x >= 10 && q.x + q.w <= 948 && q.y >= 122 && q.y + q.h <= 618)
          << "off the picture at " << q.x << "," << q.y;
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
