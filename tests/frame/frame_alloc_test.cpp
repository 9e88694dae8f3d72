// The game's frame loop allocates nothing from the heap: on every screen of
// the game, reached the way a player reaches it (support/screen_tour.h),
// after the screen's first frame, 300 display frames make no allocation.
// Allocations are deterministic, so this is a test, not a timing; the speed
// of a frame is measured by the frame bench (bench/screen_frame_bench.cpp).
//
// A new screen joins this test (and the frame bench) with one line in the
// table of tour::screens(). Any other test of this program can check its
// own stretch of frames with frame_allocations().
//
// MH_ALLOC_TRACE=1 prints the call stack of each allocation in the measured
// frames, to find where a frame allocates:
//   MH_ALLOC_TRACE=1 ./build/tests/mh_frame_tests --gtest_filter='*town*'
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "frame/alloc_count.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/png_io.h"
#include "render/render.h"
#include "support/screen_tour.h"
#include "support/test_game.h"

namespace tour {
// Test names and failures name the screen.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
}  // namespace tour

namespace {

// The allocations of each of the next `frames` display frames.
std::vector<uint64_t> frame_allocations(tour::Player& p, int frames) {
  std::vector<uint64_t> per_frame(static_cast<size_t>(frames));  // before counting starts
  alloc_count::set_trace(alloc_count::trace_requested());
  for (auto& n : per_frame) {
    const uint64_t before = alloc_count::count();
    p.frame();
    n = alloc_count::count() - before;
  }
  alloc_count::set_trace(false);
  return per_frame;
}

class FrameAllocTest : public ::testing::TestWithParam<tour::Screen> {};

TEST_P(FrameAllocTest, FramesOfTheScreenAllocateNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(GetParam().reach(p)) << "the way to the screen did not lead there";
  p.frame();  // the screen's first frame may fill caches
  const auto per_frame = frame_allocations(p, 300);
  uint64_t total = 0;
  int first = -1;
  for (size_t i = 0; i < per_frame.size(); ++i) {
    total += per_frame[i];
    if (per_frame[i] != 0 && first < 0) first = static_cast<int>(i);
  }
  EXPECT_EQ(total, 0u) << "total " << total << "; first in measured frame " << first << " (" << (first >= 0 ? per_frame[first] : 0)
                       << " allocations); run with MH_ALLOC_TRACE=1 to see where";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FrameAllocTest, ::testing::ValuesIn(tour::screens()),
                         [](const ::testing::TestParamInfo<tour::Screen>& info) { return std::string(info.param.name); });

// A whole meadow battle played with the decide key, from the cockpit's
// first command to its end: the attacks, the monsters' turns, the victory
// and the results. The frames from the hand-back on are counted by
// ABattleAndItsReturnToTheFieldAllocateNothing, after a first battle.
TEST(FrameAllocTest, AWholeBattleAllocatesNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_battle(p));
  uint64_t made = 0;
  int frames = 0;
  for (int k = 0; k < 1000 && p.gl().gamPha == pha::kBattle; ++k) {
    p.press("a");  // the input script is the test's, made between frames
    alloc_count::set_trace(alloc_count::trace_requested());
    for (int f = 0; f < 20 && p.gl().gamPha == pha::kBattle; ++f, ++frames) {
      const uint64_t before = alloc_count::count();
      p.frame();
      if (p.gl().gamPha == pha::kBattle) made += alloc_count::count() - before;
    }
    alloc_count::set_trace(false);
  }
  ASSERT_NE(p.gl().gamPha, pha::kBattle) << "the battle did not end";
  EXPECT_GT(frames, 300);
  EXPECT_EQ(made, 0u) << "in " << frames << " frames; run with MH_ALLOC_TRACE=1 to see where";
}

// Frames until done() holds after one (at most `limit`), counting the
// allocations of every frame; done() in *reached.
uint64_t allocations_until(tour::Player& p, int limit, const std::function<bool()>& done, bool* reached) {
  uint64_t made = 0;
  *reached = false;
  alloc_count::set_trace(alloc_count::trace_requested());
  for (int f = 0; f < limit && !*reached; ++f) {
    const uint64_t before = alloc_count::count();
    p.frame();
    made += alloc_count::count() - before;
    *reached = done();
  }
  alloc_count::set_trace(false);
  return made;
}

// A map change counted whole, the frames that read the new map's files and
// decode its pictures included: out of the meadows into the town and back
// out of its east gate. Each picture is read into the texture slot it had
// before, whose pixels' room it takes back, and the files through lists
// kept from one read to the next.
TEST(FrameAllocTest, MapChangesAllocateNothingWhileTheyLoad) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_meadows(p));
  const auto on = [&p](int map) {
    return [&p, map] { return p.gl().scr_hensu[hensu::kFieldMap] == map && p.field_free(); };
  };
  struct Leg {
    const char* key;
    int map;
  };
  for (const Leg& leg : {Leg{"left", 2}, Leg{"right", 4}}) {
    p.press(leg.key, 900);
    bool left = false;
    const uint64_t made = allocations_until(p, 900, [&p] { return p.gl().gamPha != pha::kField; }, &left);
    ASSERT_TRUE(left) << leg.key << ": the map was not left";
    bool there = false;
    const uint64_t loading = allocations_until(p, 900, on(leg.map), &there);
    ASSERT_TRUE(there) << "field " << leg.map << " was not reached";
    p.release(leg.key);
    EXPECT_EQ(made + loading, 0u) << "into field " << leg.map << "; run with MH_ALLOC_TRACE=1 to see where";
  }
}

// The allocations of battles fought with the decide key, from the cockpit
// to the field they hand back to, and of the field's frames after. The
// frames that start the battle's or the victory's music are not counted
// (each reads its file); the frame that starts the field's music again is:
// that music stays loaded under the others.
class BattleCount {
 public:
  explicit BattleCount(tour::Player& p) : p_(p), music_(p.g().platform.audio().music()) {}
  // From here on the field's music is the one the field plays now (whether
  // it plays one).
  bool note_field_music() {
    field_music_ = music_.clip();
    return field_music_ != nullptr;
  }
  // The battle under way, up to its hand-back; whether the field came back.
  bool fight(bool counted) {
    for (int k = 0; k < 400 && p_.gl().gamPha != pha::kField; ++k) {
      p_.press("a");
      alloc_count::set_trace(counted && alloc_count::trace_requested());
      for (int f = 0; f < 20 && p_.gl().gamPha != pha::kField; ++f) {
        const uint64_t n = frame();
        if (counted) made += n;
        chart_shown = chart_shown || p_.gl().bs().btl_pha == bpha::kChart;
      }
      alloc_count::set_trace(false);
    }
    return p_.gl().gamPha == pha::kField;
  }
  void field(int frames) {
    alloc_count::set_trace(alloc_count::trace_requested());
    for (int f = 0; f < frames; ++f) made += frame();
    alloc_count::set_trace(false);
  }
  uint64_t made = 0;
  int field_music_frames = 0;  // counted frames that started the field's music again
  bool chart_shown = false;    // a tutorial chart came up in a battle fought

 private:
  uint64_t frame() {
    const plat::ClipRef before_clip = music_.clip();
    const uint64_t before = alloc_count::count();
    p_.frame();
    const uint64_t n = alloc_count::count() - before;
    if (music_.clip() == before_clip) return n;
    if (!field_music_ || music_.clip() != field_music_) return 0;
    ++field_music_frames;
    return n;
  }
  tour::Player& p_;
  plat::AudioSource& music_;
  plat::ClipRef field_music_;
};

// The session's first battle, met as a player meets it (the tour's way
// into the meadows' grass), from its cockpit to 60 frames on the field it
// hands back to: the introduction's chart, the fight, the monsters' models
// deleted, the results, the field's pictures read again into their slots.
// What these need was read as the battle opened. The headless back-end
// records the frames as it does everywhere (the tour's ring of two): its
// room for the 2D layers' runs was made when the record started.
TEST(FrameAllocTest, AFirstBattleAndItsReturnToTheFieldAllocateNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_meadows(p));
  BattleCount count(p);
  ASSERT_TRUE(count.note_field_music()) << "the field plays its music";
  ASSERT_TRUE(tour::meet_monsters(p)) << "no battle";
  ASSERT_TRUE(count.fight(true)) << "the battle did not hand back to the field";
  count.field(60);
  EXPECT_TRUE(count.chart_shown) << "the first battle shows the introduction's chart";
  EXPECT_EQ(count.field_music_frames, 1) << "the field's own clip started again";
  EXPECT_EQ(count.made, 0u) << "run with MH_ALLOC_TRACE=1 to see where";
}

// A battle after two others (the party rested between them), counted the
// same way with the headless record on: the record has grown its room for
// the 2D layers' runs in the battles before.
TEST(FrameAllocTest, ABattleAndItsReturnToTheFieldAllocateNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_battle_result(p));
  BattleCount count(p);
  for (int warm = 0; warm < 2; ++warm) {
    if (warm > 0) {
      tour::rest(p);
      ASSERT_TRUE(tour::meet_monsters(p)) << "no battle " << warm + 1;
    }
    ASSERT_TRUE(count.fight(false)) << "battle " << warm + 1 << " did not hand back to the field";
    p.until(600, [&p] { return p.field_free(); });
  }
  tour::rest(p);
  ASSERT_TRUE(count.note_field_music()) << "the field plays its music";
  ASSERT_TRUE(tour::meet_monsters(p)) << "no third battle";
  ASSERT_TRUE(count.fight(true)) << "the third battle did not hand back to the field";
  count.field(60);
  EXPECT_EQ(count.field_music_frames, 1) << "the field's own clip started again";
  EXPECT_EQ(count.made, 0u) << "run with MH_ALLOC_TRACE=1 to see where";
}

// Later battles counted whole, as a player plays them: every display frame
// from the walk into the tall grass, through the fight, the victory's
// music and the results, to 60 frames on the field it hands back to,
// the frames that start the battle's and the victory's music included.
// The third battle meets a monster kind for the first time: the frames that
// open it (the loading sign's phases) read that kind's model file and are
// counted apart. The fourth meets only kinds met before, and its opening
// frames hold nothing either: the models' templates and instances, the
// party's pieces, the battle's music and the field's spare textures are
// taken back from the battles before.
bool opening_phase(int phase) {
  for (int p : {pha::kBattleEntry, pha::kBattleSnapshot, pha::kBattleMapSetup, pha::kBattleStageSetup,
                pha::kBattleLoading, pha::kBattleCombatants, pha::kBattleStart})
    if (phase == p) return true;
  return false;
}

TEST(FrameAllocTest, ALaterBattlePlayedWholeAllocatesNothingOnceOpen) {
  tour::Player p(tour::build_assets());
  // The monster kinds (picture numbers) of the battle under way.
  std::set<int> meeting;
  const auto note_kinds = [&p, &meeting] {
    if (p.gl().gamPha != pha::kBattle) return;
    const BattleState& b = p.gl().bs();
    for (int i = b.btl_ply_max; i < b.btl_ply_max + b.btl_emy_max && i < static_cast<int>(b.btl_chr_img_no.size()); ++i)
      meeting.insert(b.btl_chr_img_no[static_cast<size_t>(i)]);
  };
  p.around_frame = [&](bool starts) {
    if (!starts) note_kinds();
  };
  ASSERT_TRUE(tour::to_battle_result(p));
  BattleCount warm(p);
  for (int n = 0; n < 2; ++n) {
    if (n > 0) {
      tour::rest(p);
      ASSERT_TRUE(tour::meet_monsters(p)) << "no battle " << n + 1;
    }
    ASSERT_TRUE(warm.fight(false)) << "battle " << n + 1 << " did not hand back to the field";
    p.until(600, [&p] { return p.field_free(); });
  }
  struct Counted {
    uint64_t made = 0, opening = 0;
    int frames = 0, opening_frames = 0, first = -1;
  };
  // One battle from the walk into the grass to 60 frames back on the field.
  const auto count_battle = [&](bool trace_opening) {
    Counted c;
    uint64_t before = 0;
    bool in_opening = false;
    tour::rest(p);
    meeting.clear();
    p.around_frame = [&](bool starts) {
      if (starts) {
        in_opening = opening_phase(p.gl().gamPha);
        alloc_count::set_trace((trace_opening || !in_opening) && alloc_count::trace_requested());
        before = alloc_count::count();
        return;
      }
      const uint64_t n = alloc_count::count() - before;
      alloc_count::set_trace(false);
      note_kinds();
      if (in_opening) {
        c.opening += n;
        ++c.opening_frames;
        return;
      }
      if (n != 0 && c.first < 0) c.first = c.frames;
      c.made += n;
      ++c.frames;
    };
    EXPECT_TRUE(tour::meet_monsters(p)) << "no battle";
    EXPECT_EQ(tour::fight(p), tour::Ending::Won);
    p.frames(60);
    p.around_frame = nullptr;
    EXPECT_GT(c.opening_frames, 5) << "the battle opened over its loading frames";
    EXPECT_GT(c.frames, 300);
    EXPECT_EQ(c.made, 0u) << "in " << c.frames << " frames, the first at frame " << c.first
                          << "; run with MH_ALLOC_TRACE=1 to see where";
    return c;
  };
  std::set<int> met = meeting;  // the kinds of the battles before
  const Counted third = count_battle(false);
  std::cout << "the third battle's " << third.opening_frames << " opening frames made " << third.opening
            << " allocations\n";
  EXPECT_FALSE(std::includes(met.begin(), met.end(), meeting.begin(), meeting.end()))
      << "the fixture: the third battle meets a kind for the first time";
  met.insert(meeting.begin(), meeting.end());
  // MH_ALLOC_TRACE=1 traces every frame of this battle, its opening's too
  // (the third's opening parses a model file and is not traced).
  const Counted fourth = count_battle(true);
  std::cout << "the fourth battle's " << fourth.opening_frames << " opening frames made " << fourth.opening
            << " allocations\n";
  ASSERT_FALSE(meeting.empty());
  ASSERT_TRUE(std::includes(met.begin(), met.end(), meeting.begin(), meeting.end()))
      << "the fixture: the fourth battle meets only kinds met before";
  EXPECT_EQ(fourth.opening, 0u) << "in the fourth battle's " << fourth.opening_frames
                                << " opening frames; run with MH_ALLOC_TRACE=1 to see where";
}

// A 2D layer that flushes more runs than at any flush before (a battle's
// first effects and numbers on the layer of its commands) finds room for
// their sub-meshes, materials and material keys made at its first flush.
TEST(FrameAllocTest, ALayerFlushingMoreRunsThanBeforeAllocatesNothing) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  const auto flush_runs = [&r](int runs) {
    r.req_init();
    r.g2d_req_init(1.0f);
    for (int run = 0; run < runs; ++run) {
      const int i = r.req_alloc();
      ASSERT_GE(i, 0);
      const float x = static_cast<float>(16 * run);
      r.set_vert(r.req_vert[i], x, 0, x + 16, 0, x + 16, 16, x, 16);
      r.set_uv(r.req_uv[i], run, 0, 0, 16, 16, 0);
      r.req_col[i].fill(plat::Color(1, 1, 1, 1));
      r.req_vcnt[i] = 4;
      r.req_flg[i] = 1;
      r.req_tno[i] = run;  // a texture of its own: a run each
      ++r.req_cnt;
    }
    r.req_flush(1);
  };
  flush_runs(1);  // the layer's first flush
  const uint64_t before = alloc_count::count();
  flush_runs(40);
  EXPECT_EQ(alloc_count::count() - before, 0u);
  const plat::MeshRenderer& layer = *r.gobj2d_tbl[1]->renderer;
  EXPECT_EQ(layer.mesh->submeshes.size(), 40u);
  EXPECT_EQ(layer.materials.size(), 40u);
}

// A plain picture file of w by h pixels, every byte v, for the texture
// slots' tests.
std::vector<uint8_t> plain_png(int w, int h, uint8_t v) {
  return plat::encode_png_rgba(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), v));
}

// A slot whose last texture something else still holds (the 2D material
// that drew it) has no spare for the next picture read into it, and that
// read allocates a texture and its pixels. keep_spare, as a screen loads,
// makes the spare with the room of the slot's largest picture yet.
TEST(FrameAllocTest, APictureReadIntoASlotKeptWithASpareAllocatesNothing) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  const std::vector<uint8_t> large = plain_png(64, 32, 200), small = plain_png(16, 16, 200);
  constexpr int kSlot = 40;
  // Reads `bytes` into the slot after its texture was released while held
  // (to the test's end: no texture comes free); the allocations of that read.
  std::vector<plat::TextureRef> held;
  const auto read_back = [&](const std::vector<uint8_t>& bytes, bool kept) {
    held.push_back(r.texture_at(kSlot));  // as a material holds it
    r.deleteTexture(kSlot);
    if (kept) r.keep_spare(kSlot);
    const uint64_t before = alloc_count::count();
    const int made = r.makeTexture(kSlot, bytes, 1);
    const uint64_t n = alloc_count::count() - before;
    EXPECT_EQ(made, kSlot);
    return n;
  };
  ASSERT_EQ(r.makeTexture(kSlot, large, 1), kSlot);
  ASSERT_EQ(r.makeTexture(kSlot, small, 1), kSlot);  // the slot's largest picture stays the large one
  EXPECT_GT(read_back(large, false), 0u) << "the fixture shows the read that needs a new texture";
  EXPECT_EQ(read_back(large, true), 0u);
  EXPECT_EQ(read_back(small, true), 0u);
  EXPECT_EQ(r.tex_getWidth(kSlot), 16);
}

// A slot whose texture nothing else holds, kept with a spare at each
// screen's loading and read again after (a system texture over a battle
// and its hand-back): the texture let go waits for the next keep_spare,
// so from the second round on neither the keep nor the read allocates.
TEST(FrameAllocTest, ASlotKeptAndReadAgainEachRoundAllocatesNothingOnceWarm) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  const std::vector<uint8_t> bytes = plain_png(32, 32, 90);
  constexpr int kSlot = 41;
  ASSERT_EQ(r.makeTexture(kSlot, bytes, 1), kSlot);
  std::vector<uint64_t> made;
  for (int round = 0; round < 4; ++round) {
    const uint64_t before = alloc_count::count();
    r.keep_spare(kSlot);
    ASSERT_EQ(r.makeTexture(kSlot, bytes, 1), kSlot);
    made.push_back(alloc_count::count() - before);
  }
  EXPECT_GT(made[0], 0u) << "the first keep makes the spare";
  EXPECT_EQ(made[1] + made[2] + made[3], 0u);
  EXPECT_EQ(r.tex_getWidth(kSlot), 32);
}

// A slot drawn over a screen and read twice as the screen hands back (the
// web sheet, a battle's background, read back for its field), whose last
// texture the layer's material holds until it draws the slot again, in the
// next battle: the texture let go at the first read comes free only after
// the next keep_spare. The slot turns its released textures round, so from
// the third round on neither the keep nor the reads allocate.
TEST(FrameAllocTest, ASlotReadTwiceWhileItsLastTextureIsHeldAllocatesNothingOnceWarm) {
  TestGame t;
  t.start();
  Render& r = t.g().render;
  const std::vector<uint8_t> bytes = plain_png(32, 16, 70);
  constexpr int kSlot = 42;
  ASSERT_EQ(r.makeTexture(kSlot, bytes, 1), kSlot);
  plat::TextureRef drawn;  // the layer material's texture
  std::vector<uint64_t> made;
  for (int round = 0; round < 6; ++round) {
    const uint64_t before = alloc_count::count();
    r.keep_spare(kSlot);          // the battle's loading
    drawn = r.texture_at(kSlot);  // the battle draws the slot
    ASSERT_EQ(r.makeTexture(kSlot, bytes, 1), kSlot);  // the hand-back reads it twice
    ASSERT_EQ(r.makeTexture(kSlot, bytes, 1), kSlot);
    made.push_back(alloc_count::count() - before);
  }
  EXPECT_GT(made[0] + made[1], 0u) << "the first rounds make the textures the slot turns round";
  EXPECT_EQ(made[2] + made[3] + made[4] + made[5], 0u);
  EXPECT_EQ(r.tex_getWidth(kSlot), 32);
}

// The counter itself: it sees what the game would allocate.
TEST(AllocCountTest, CountsEveryFormOfNew) {
  struct alignas(64) Wide {
    char c[64];
  };
  const uint64_t before = alloc_count::count();
  // Kept where the compiler cannot drop the pairs of new and delete.
  int* volatile a = new int(1);
  char* volatile b = new char[3];
  Wide* volatile c = new Wide;
  std::vector<int> v(10);
  EXPECT_EQ(alloc_count::count() - before, 4u);
  delete a;
  delete[] b;
  delete c;
}

}  // namespace

