// The stepwise map loader driven step by step, and the field's sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "field/map_fixture.h"
#include "game/flow.h"
#include "render/render.h"
#include "tools/map_source.h"
#include "tools/png_write.h"

using namespace maptest;

namespace {

// Every test starts with the files of one small map on disk and the field words pointing at it.
// Nothing is read until a test calls load(), so a test can still change words or flags first.
class MapLoaderTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Map 4 place 0: a 20 x 12 town larger than the screen.
    write("l_map_cel_mp", atr_file(kinds_tileset()));
    // The outer vector holds rows: 12 rows of 20 cells. The loaded arrays are indexed the other
    // way round, column first.
    write(layer(0), tile_layer(std::vector<std::vector<int>>(12, std::vector<int>(20, 0))));
    write(layer(1), tile_layer(std::vector<std::vector<int>>(12, std::vector<int>(20, -1))));
    write(layer(2), tile_layer({{-1}}));
    // One scroll area covering all 20 x 12 cells. At 60 pixels a cell it gives the scroll limits
    // 1200 and 720.
    write(layer(3), stop_layer({{0, 0, 20, 12}}));
    write(layer(7), height_layer(std::vector<std::vector<int>>(12, std::vector<int>(20, 1))));
    gl().scr_hensu[hensu::kFieldMap] = kMap;
    gl().scr_hensu[hensu::kFieldPlace] = 0;
  }
  // Runs a whole load of kind pha (1 full, 2 characters and layers only)
  // and returns the frames it took.
  int load(int pha) {
    // The kind must be in place before the start call, as nothing else tells the loader what to
    // load.
    g().core.coroutine_pha = static_cast<int8_t>(pha);
    f().coroutine_map_res_read_start(gl());
    int frames = 0;
    bool more = true;
    // The cap of 100 turns a load that never finishes into a failed count instead of a hang. The
    // call that answers false is counted too.
    while (more && frames < 100) {
      more = f().coroutine_map_res_read_step(gl());
      ++frames;
      // Samples the phase after the seventh step of a full load. If the field number is not set by
      // then, the value stays -1 and the check on it fails.
      if (frames == 7 && pha == 1 && gl().fs().fldNum == kMap) seen_pha_before_chars = g().core.coroutine_pha;
    }
    return frames;
  }
  int seen_pha_before_chars = -1;
};

TEST_F(MapLoaderTest, LoadsTakeTheirFramesAndLeaveTheMapReady) {
  // No map has number -1, so the loader can't take the map for one already loaded.
  gl().fs().fldNum = -1;
  EXPECT_EQ(load(1), 15);  // a new map
  EXPECT_EQ(seen_pha_before_chars, 1);
  EXPECT_EQ(g().core.coroutine_pha, 0);
  EXPECT_EQ(gl().fs().fldNum, kMap);
  // Map and place packed in one number: 4 * 4 + 0 = 16.
  EXPECT_EQ(gl().fs().mapNum, kMap * 4);
  EXPECT_EQ(gl().fs().OldmapNum, kMap * 4);
  EXPECT_EQ(gl().fs().map_size_x, 20);
  EXPECT_EQ(gl().fs().map_size_y, 12);
  EXPECT_EQ(gl().fs().scr_min_x, 0);
  EXPECT_EQ(gl().fs().scr_max_x, 1200);
  EXPECT_EQ(gl().fs().scr_max_y, 720);
  EXPECT_EQ(gl().fs().map_put_size_x, 16);
  EXPECT_EQ(gl().fs().map_put_size_y, 11);
  EXPECT_EQ(gl().fs().map_cel_size, 60);
  EXPECT_EQ(gl().fs().mini_map_put_size_x, 48);
  EXPECT_EQ(gl().fs().scr_stop_cnt, 1);
  EXPECT_EQ(gl().fs().scr_stop_idx, -1);
  // The last cell, x 19 and y 11.
  EXPECT_EQ(gl().fs().map_dat_height[19][11], 1);
  // The file holds tile 0 here; the 1 is the code that tile gets when the tileset is renumbered by
  // kind.
  EXPECT_EQ(gl().fs().map_data[5][5], 1);
  EXPECT_EQ(gl().fs().encounter_init_flg, 1);
  EXPECT_EQ(gl().fs().scr_btl_field, -1);
  EXPECT_EQ(gl().fs().map_scroll_hosei_flg, 1);

  EXPECT_EQ(load(1), 13);  // the same map again
  // Relies on the full loads above having left the map's data in memory.
  EXPECT_EQ(load(2), 9);   // characters, scripts and layers only
  EXPECT_EQ(g().core.coroutine_pha, 0);
}

TEST_F(MapLoaderTest, TwoViewsSplitTheScreen) {
  // The word holds 1 for two views, not 2.
  gl().scr_hensu[hensu::kViewCount] = 1;
  load(1);
  // Rounds up so a partly visible cell counts: 960 pixels give 16 cells, 961 give 17.
  const int W = g().core.screen_width, cells = (W + 59) / 60;
  for (int i = 0; i < 2; ++i) {
    // Rounds up again, so with 17 cells each half draws 9 and the middle cell is covered from both
    // sides.
    EXPECT_EQ(gl().fs().v2_scr_put_size_x[i], (cells + 1) / 2) << i;
    EXPECT_EQ(gl().fs().v2_scr_put_dot_size_x[i], W / 2) << i;
    EXPECT_EQ(gl().fs().v2_scr_max_x[i], 1200) << i;
  }
  EXPECT_EQ(gl().fs().v2_scr_ofs_x[0], 0);
  EXPECT_EQ(gl().fs().v2_scr_ofs_x[1], W / 2);
  EXPECT_EQ(gl().scr_hensu[hensu::kViewChars + 1], 1);
}

TEST_F(MapLoaderTest, OrdinaryEntryClearsTheMapWordsAContinueGrantsGrace) {
  auto& v = gl().scr_hensu;
  for (int i = 0; i < 20; ++i) v[hensu::kMapWords + i] = 5;
  gl().fs().niku_reset_cancel_flg = 1;
  load(1);
  // Words 0 and 1 outlive an ordinary entry; only 2 to 19 are zeroed.
  EXPECT_EQ(v[hensu::kMapWords], 5);
  EXPECT_EQ(v[hensu::kMapWords + 1], 5);
  for (int i = 2; i < 20; ++i) EXPECT_EQ(v[hensu::kMapWords + i], 0) << i;
  EXPECT_EQ(gl().fs().niku_reset_cancel_flg, 0);

  gl().continue_flg = 1;
  for (int i = 0; i < 20; ++i) v[hensu::kMapWords + i] = 5;
  v[hensu::kGraceSteps] = 0;
  v[hensu::kEncounterHold] = 0;
  v[hensu::kEncounterTrigger] = 3;
  load(1);
  // Word 7 lies in the range an ordinary entry zeroes, so a 5 here shows the continue kept it.
  EXPECT_EQ(v[hensu::kMapWords + 7], 5);
  EXPECT_GE(v[hensu::kGraceSteps], 1);
  EXPECT_LE(v[hensu::kGraceSteps], 4);
  v[hensu::kGraceSteps] = 0;
  // As an unsigned 16-bit word -1 is 65535, nowhere near the 3 that earned grace above.
  v[hensu::kEncounterTrigger] = -1;  // read unsigned: no grace
  v[hensu::kEncounterHold] = -4;
  load(1);
  EXPECT_EQ(v[hensu::kGraceSteps], 0);
  EXPECT_EQ(v[hensu::kEncounterHold], 0);  // a negative hold is cleared
}

TEST_F(MapLoaderTest, TheLoadBringsTheCharacterSheetsTheGameStartFreesThem) {
  // 4 x 4 pixels of 4 bytes, all opaque white.
  std::vector<uint8_t> px(4 * 4 * 4, 0xFF);
  const auto png = mhtools::encode_png_rgba(4, 4, px);
  for (const char* name : {"set_002", "set1_020"}) mhtools::write_file(assets.str() + name + ".png", png);
  Render& r = g().render;
  load(1);
  EXPECT_EQ(r.chk_use_image(gl(), 0), 1);
  EXPECT_EQ(r.chk_use_image(gl(), 12), 1);
  g().flow.phase_game_start(gl());
  EXPECT_EQ(r.chk_use_image(gl(), 0), 0);
  EXPECT_EQ(r.chk_use_image(gl(), 12), 0);
}

TEST_F(MapLoaderTest, AFailingStepEndsTheLoadSoTheGameGoesOn) {
  f().step_hook = [](int step) {
    if (step == 9) throw std::runtime_error("unreadable script");
  };
  // The exception must not leave the step call: load() has no handler, so a false answer is what
  // ends its loop.
  EXPECT_EQ(load(1), 10);  // steps 0..9, the last one failing
  EXPECT_EQ(g().core.coroutine_pha, 0);
  EXPECT_EQ(f().state, -1);
  // Left in place, the hook would throw at step 9 of the next load as well.
  f().step_hook = nullptr;
  EXPECT_EQ(load(1), 13);  // the tileset and encounters came in before the failure
}

TEST_F(MapLoaderTest, AStepOutsideTheTaskEndsIt) {
  f().coroutine_map_res_read_start(gl());
  // A full load runs steps 0 to 14, so 15 is the first number past them.
  f().state = 15;
  EXPECT_FALSE(f().coroutine_map_res_read_step(gl()));
}

TEST(MapLoaderBuilt, TheDataSetsMapsLoadThroughTheSteps) {
  TempDir assets;
  ASSERT_GT(mhtools::write_maps(assets.str()), 0);
  TestGame t;
  t.platform.resources().set_root(assets.str());
  t.start();
  GameLib& gl = t.gl();
  Field& f = t.g().field;
  int loaded = 0;
  for (int map = 1; map < WorldTables::MAP_FILE_ROWS; ++map) {
    const std::string base(WorldTables::map_ptn_file_tbl[static_cast<size_t>(map)][0]);
    // Table rows whose base file was not written are skipped; the count at the end keeps the test
    // from passing with nothing loaded.
    if (!std::filesystem::exists(assets.str() + base + ".bytes")) continue;
    SCOPED_TRACE(base);
    gl.scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(map);
    gl.scr_hensu[hensu::kFieldPlace] = 0;
    t.g().core.coroutine_pha = 1;
    f.coroutine_map_res_read_start(gl);
    // Starts at 1 because the loop counts only calls that answer true: 14 of those plus the final
    // false make 15.
    int frames = 1;
    while (f.coroutine_map_res_read_step(gl) && frames < 100) ++frames;
    EXPECT_EQ(frames, 15);
    EXPECT_GT(gl.fs().map_size_x, 0);
    // A missing attribute file leaves 0 here, so this also shows the tileset was read.
    EXPECT_GT(gl.fs().atrWlk[1], 0);  // the tileset has walls
    EXPECT_EQ(gl.fs().scr_max_x, gl.fs().map_size_x * 60);
    EXPECT_EQ(gl.fs().scr_max_y, gl.fs().map_size_y * 60);
    EXPECT_GE(gl.fs().scr_stop_cnt, 1);
    // Somewhere on the map a 60 x 60 box can stand.
    bool stands = false;
    // Both loops stop at the first cell that fits; x * 60 and y * 60 turn cells into pixels.
    for (int y = 0; y < gl.fs().map_size_y && !stands; ++y)
      for (int x = 0; x < gl.fs().map_size_x && !stands; ++x) stands = f.land_hit_chk4(gl, 0, x * 60, y * 60) == 1;
    EXPECT_TRUE(stands);
    ++loaded;
  }
  EXPECT_GE(loaded, 3);
}

TEST(MapLoaderBuilt, ANewGameEntersTheStartMapThroughTheFrameDriver) {
  TempDir assets;
  ASSERT_GT(mhtools::write_maps(assets.str()), 0);
  TestGame t;
  t.platform.resources().set_root(assets.str());
  t.start();
  GameLib& gl = t.gl();
  t.g().flow.game_data_init(gl);
  gl.gamPha = pha::kGameStart;
  int frames = 0;
  // A phase that never arrives ends the loop at 60 frames and fails the assertion below.
  while (gl.gamPha != pha::kField && frames < 60) {
    t.frame();
    ++frames;
  }
  ASSERT_EQ(gl.gamPha, pha::kField);
  // One frame starts the load, fifteen run its steps, one enters the field.
  EXPECT_LE(frames, 20);
  // Compared with the word, not a fixed number, so the start map may change without breaking the
  // test.
  EXPECT_EQ(gl.fs().fldNum, gl.scr_hensu[hensu::kFieldMap]);
  EXPECT_GT(gl.fs().map_size_x, 0);
  EXPECT_EQ(gl.fs().scr_max_x, gl.fs().map_size_x * 60);
  EXPECT_EQ(t.g().tables.cel_move_cnt, 4);
}

TEST(MapSheets, BossPalettesAndIdleRebuildCalls) {
  EXPECT_EQ(MapSheets::bos_pal_num_get(0, 0), 48);
  EXPECT_EQ(MapSheets::bos_pal_num_get(1, 1), 72);
  EXPECT_EQ(MapSheets::bos_pal_num_get(1, 2), -1);
  EXPECT_EQ(MapSheets::bos_pal_num_get(2, 0), -1);
  EXPECT_EQ(MapSheets::bos_pal_num_get(3, 0), -1);
}

TEST_F(MapLoaderTest, TheTenthIdleRebuildCallInARowAnswersDone) {
  g().core.map_img_set_cnt = 7;  // no rebuild step has this count
  gl().reset_cnt = 0;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f().map_img_set(gl()), 0) << i;
  EXPECT_EQ(f().map_img_set(gl()), 1);
  // The tenth answer restarts the count, so the eleventh call is the first of a new row.
  EXPECT_EQ(f().map_img_set(gl()), 0);
}

TEST_F(MapLoaderTest, MonsterSheetsShareASlotPerKeyAndStopAtThree) {
  // Every map row of the monster table: entries that share image and
  // palette share one slot, and no more than three slots are used.
  const auto& tbl = WorldTables::map_mon_png_tbl;
  for (int m = 0; m < static_cast<int>(tbl.size()); ++m) {
    f().map_chr_img_set2(gl(), m);
    for (const auto& e : gl().fs().map_mon_put_dat) {
      // 9999 marks an entry without a sheet.
      if (e[0] == 9999) continue;
      EXPECT_GE(e[0], 14);
      EXPECT_LE(e[0], 16);
    }
  }
  // The index equals the table size, the first one past its end. The entries of the row before
  // must still be wiped, or they would point at stale sheets.
  f().map_chr_img_set2(gl(), static_cast<int>(tbl.size()));  // past the table: nothing
  for (const auto& e : gl().fs().map_mon_put_dat) EXPECT_EQ(e[0], 9999);
  for (auto k : gl().fs().map_mon_use_img) EXPECT_EQ(k, 9999);
}

}  // namespace
