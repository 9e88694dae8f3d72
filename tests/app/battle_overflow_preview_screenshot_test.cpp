// The overflow dialog's Murok list on the real renderer (offscreen, Mesa's
// software renderer) with the generated data set, in Japanese and English:
// a won battle whose capture finds the storage full; from the dialog's
// question the keys choose "Remove Murok from list" and move the highlight
// one row down; once the highlighted Murok's model has loaded, the picture
// battle_overflow_preview_<lang>.png shows the model on the left, the
// bestiary's data sheet of that Murok in the header and the list on the
// right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "render/render.h"
#include "tables/tables.h"
#include "offscreen_shot.h"

namespace {

using offscreen::Shot;

int16_t& hv(GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(i)]; }

// One member and one monster in a battle that was won; its capture waits
// with six Murok carried and a hundred at home.
void won_with_full_storage(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  b.btl_init(gl);
  for (int i = 0; i < 6; ++i) hv(gl, hensu::kPartyOrder + i) = static_cast<int16_t>(i == 0 ? 0 : -1);
  b.btl_chr_make(gl, 0, 300, 300, 999, 300, 50, 50, 30, 30, 30, 30, 40, -1, 691, 0, 1, 0, 9, 0);
  b.btl_chr_make(gl, 1, 100, 0, 50, 50, 40, 40, 30, 30, 30, 30, 35, 0, 0, 0, 1, 5, 9, 0);
  gl.bs().btl_emy_no[0] = 0;
  gl.bs().btl_emy_lv[0] = 4;
  gl.bs().btl_mon_name[0] = g.japan ? "ぷるスライム" : "Jelly Slime";
  // Carried: monsters 12, 6, 13, 1, 7, 14 (models 2, 1, 2, 0, 1, 2 in their
  // colours); home: monster 5 a hundred times.
  const int carried[6] = {12, 6, 13, 1, 7, 14};
  for (int j = 0; j < 6; ++j) hv(gl, hensu::kCarriedMaterials + j) = static_cast<int16_t>((3 << 9) | carried[j]);
  for (int j = 0; j < 100; ++j) hv(gl, hensu::kHomeMaterials + j) = static_cast<int16_t>((5 << 9) | 5);
  gl.bs().btl_mst_hokaku_tbl[0] = static_cast<int16_t>(gl.bs().btl_ply_max);
  gl.bs().btl_pha = bpha::kResult;
  gl.bs().btl_result_flg = 1;
  gl.bs().result_start_flg = true;
  gl.bs().result_phase = 0x100;
  gl.bs().btlaniTime = 0;
  gl.selEqu = 1;
  gl.selUse = gl.selAsk = 0;
  gl.gamPha = pha::kBattle;
  for (const auto& row : FeatureTables::chart_chk_tbl) gl.scr_flg[static_cast<size_t>(row[0])] = 1;
}

struct Seen {
  int btlaniTime = -1, itemIdx = -1, genFlg = -1;
  bool preview = false;
};

Shot take(const std::string& lang, Seen& out) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "battle_overflow_preview_" + lang;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started) {
      if (gl.gamPha == pha::kBattle) gl.cptDrw |= 0x800;  // the result step's renewal
      return;
    }
    if (gl.gamPha != pha::kTitleMenu) return;
    started = true;
    won_with_full_storage(g);
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kBattle) return false;
    ++frames;
    // Right to the list choice, decide, then one row down.
    if (frames == 10) offscreen::press_key(gsys, "right");
    if (frames == 20) offscreen::press_key(gsys, "a");
    if (frames == 40) offscreen::press_key(gsys, "down");
    if (frames < 70) return false;
    out.btlaniTime = gl.bs().btlaniTime;
    out.itemIdx = gl.itemIdx;
    out.genFlg = gl.genFlg;
    out.preview = gsys.game()->render.cobj(13) != nullptr;
    return true;
  };
  return offscreen::take(run);
}

// Pixels of the box whose colour is strong (one channel far from another):
// the model's colours against the grey-blue menu back and white text.
int coloured(const Shot& shot, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const offscreen::Px p = shot.at(x, y);
      const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
      if (hi - lo > 90) ++n;
    }
  return n;
}

TEST(BattleOverflowPreviewScreenshot, TheHighlightedMurokShowsWithItsDataSheet) {
  for (const std::string lang : {"ja", "en"}) {
    Seen run;
    const Shot shot = take(lang, run);
    ASSERT_TRUE(shot.img) << lang;
    EXPECT_EQ(run.btlaniTime, 4) << lang << ": the list is open";
    EXPECT_EQ(run.itemIdx, 1) << lang << ": the highlight moved";
    EXPECT_EQ(run.genFlg, 0) << lang;
    EXPECT_TRUE(run.preview) << lang << ": the model is loaded";
    EXPECT_GT(coloured(shot, 60, 130, 470, 560), 300) << lang << ": the model on the left";
    EXPECT_GT(shot.bright(36, 46, 940, 110, 600), 200) << lang << ": the data sheet's lines";
    EXPECT_GT(shot.bright(520, 132, 870, 496, 600), 200) << lang << ": the rows' names";
  }
}

}  // namespace
