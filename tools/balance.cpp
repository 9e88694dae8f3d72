#include "tools/balance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "battle/battle.h"
#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/warp_request.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "party/party.h"
#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "platform/utc_clock.h"
#include "script/script_state.h"
#include "tables/feature_tables.h"

namespace mhtools::balance {

namespace fs = std::filesystem;

namespace {

constexpr int kFreeFrames = 30;      // the field stays free this long before the party is set up
constexpr int kScriptBattle = 0;     // message game kind of a scripted battle
constexpr int kArenaBattle = 11;     // message game kind of an arena round
constexpr int kMessageRunning = 3;   // message game state: running
constexpr long kBootCap = 6000;      // frames allowed to reach a free field

// A private records folder, removed with the run.
struct RunDir {
  fs::path path;
  RunDir() {
    std::string tmpl = (fs::temp_directory_path() / "mh-balance-XXXXXX").string();
    if (char* p = mkdtemp(tmpl.data())) path = p;
  }
  ~RunDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

int32_t pair32(const GameLib& gl, int lo, int hi) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(lo)]))) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hi)])) << 16));
}

// The game on the headless back-end, frame by frame through its own run
// loop; step() is called before each update and says when to stop.
class Run : public plat::HostApp {
 public:
  Run(const std::string& assets, const PartySetup& party, int seed)
      : platform_(plat::HeadlessPlatform::Clock::Frames), party_(party), seed_(seed) {
    platform_.set_files_dir(dir_.path.string());
    platform_.set_language("en");
    platform_.set_record_limit(0);
    // A fixed date, so that nothing the game reads from the calendar varies.
    plat::DateTime day;
    day.year = 2026, day.month = 5, day.day = 4, day.hour = 10;
    platform_.set_local_time(day);
    platform_.resources().set_root(assets);
    make_boot_scene(platform_.scene());
    if (!party.save_dir.empty()) {
      std::error_code ec;
      fs::copy(party.save_dir, dir_.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
      if (ec) error = "cannot copy the records folder " + party.save_dir + ": " + ec.message();
    }
    gsys_ = std::make_unique<GSYS>(platform_);
  }

  std::string error;
  long frames() const { return frames_; }
  gameSystem& g() { return *gsys_->game(); }
  GameLib& gl() { return gsys_->game()->gameLibWork; }
  plat::InputState& input() { return platform_.input(); }
  void quit() { platform_.request_quit(); }
  void go(long max_frames) { platform_.run(*this, max_frames); }

  // Runs once a frame before the game's update, from the start of the game
  // until the field is free with the party set up (ready() is then true).
  void boot_step() {
    GameLib& L = gl();
    if (ready_) return;
    if (frames_ > kBootCap) {
      error = "the game did not reach a free field";
      quit();
      return;
    }
    if (!started_ && L.gamPha == pha::kTitleMenu) {
      started_ = true;
      if (party_.save_no >= 0) {
        if (g().device.game_load(L, party_.save_no) == 0) {
          error = "save " + std::to_string(party_.save_no) + " could not be loaded from " + party_.save_dir;
          quit();
        }
      } else {
        L.gamPha = pha::kNewGame;
      }
      return;
    }
    if (!started_) return;
    // A new game: the opening counted as seen, as a test's new game does.
    if (L.gamPha == pha::kNewGame && L.genFlg == 0) L.genFlg = 1;
    if (party_.save_no < 0 && L.gamPha == pha::kGameStart) {
      L.scr_flg[flg::kNoOpeningEffect] = 0;
      L.scr_flg[flg::kEventDone] = 1;
    }
    free_ = field_free() ? free_ + 1 : 0;
    if (free_ < kFreeFrames) return;
    set_party();
    ready_ = true;
  }
  bool ready() const { return ready_; }

  // The field runs with nothing in the way of a walk. A warp within the map
  // (the cave's stairs) leaves its warp kind standing until the next map
  // load, with no end request behind it: that does not hold the walk.
  bool field_free() {
    GameLib& L = gl();
    const bool idle = L.gamPha == pha::kField && L.mnuFlg == 0 && L.scr_hensu[hensu::kFieldMap] >= 1 &&
                      g().core.Scr_lock_chk(L) == 0 && L.ss().scr_msg_wait == 0 && L.scr_flg[flg::kAutoEvent] == 0 &&
                      L.scr_hensu[hensu::kEndRequest] == 0 && L.fs().eveChrCnt != 0;
    if (!idle || L.fs().worpFlg == 0) {
      if (L.fs().worpFlg == 0 || L.scr_hensu[hensu::kEndRequest] != 0) stale_warp_ = 0;
      return idle;
    }
    if (frames_ != stale_at_) {
      stale_at_ = frames_;
      ++stale_warp_;
    }
    return stale_warp_ > kFreeFrames * 4;
  }

  // The party's combatants' HP now and at most, from the saved values.
  void party_hp(int& now, int& max) {
    GameLib& L = gl();
    now = max = 0;
    for (int k = 0; k < hensu::kPartyPlaces && k < 4; ++k) {
      const int c = L.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + k)];
      if (c < 0 || c > 7) break;
      now += pair32(L, hensu::kHpLow + c, hensu::kHpHigh + c);
      max += g().party.chr_para_get(L, c, 8);
    }
  }

  void start() override {
    gsys_->start();
    if (gsys_->game()) g().core.set_seed(gl(), 0, seed_);
    if (!gsys_->game()) {
      error = "the game object was not built";
      quit();
    }
  }
  void update() override {
    if (!error.empty()) return quit();
    step();
    gsys_->update();

    ++frames_;
  }
  void before_render() override { gsys_->before_render(); }
  void after_render() override { gsys_->after_render(); }
  void on_pause(bool p) override { gsys_->on_pause(p); }
  void on_focus(bool f) override { gsys_->on_focus(f); }
  void on_quit() override { gsys_->on_quit(); }

  std::function<void()> step;

 private:
  // The members in order, their level (base statistics of that level), the
  // equipment asked for, full HP and EN; the tutorial charts counted as
  // seen, so that no battle waits for a tap.
  void set_party() {
    GameLib& L = gl();
    Party& p = g().party;
    auto& v = L.scr_hensu;
    if (party_.save_no < 0) {
      for (int k = 0; k < hensu::kPartyPlaces; ++k)
        v[static_cast<size_t>(hensu::kPartyOrder + k)] =
            static_cast<int16_t>(k < static_cast<int>(party_.members.size()) ? party_.members[static_cast<size_t>(k)] : -1);
    }
    for (int k = 0; k < hensu::kPartyPlaces; ++k) {
      const int c = v[static_cast<size_t>(hensu::kPartyOrder + k)];
      if (c < 0 || c > 7) break;
      if (party_.level > 0) {
        v[static_cast<size_t>(hensu::kLevel + c)] = static_cast<int16_t>(party_.level - 1);
        p.lvup_dat_set(L, c, 2);
      }
      for (const Equip& e : party_.equip)
        if (e.chr == c) p.item_soubi_sub(L, e.place, -1, c, e.place == 0 ? (0x1000 | e.item) : e.item, 0, 0, false);
      p.all_stat_add(L, c, 0);
      const int hp = p.chr_para_get(L, c, 8);
      g().core.sint_set2(L, v, hensu::kHpLow + c, hensu::kHpHigh + c, hp);
      v[static_cast<size_t>(hensu::kEnergy + c)] =
          static_cast<int16_t>(v[static_cast<size_t>(hensu::kEnLevel + c)] + v[static_cast<size_t>(hensu::kEnPerm + c)] +
                               v[static_cast<size_t>(hensu::kEnEquip + c)]);
      v[static_cast<size_t>(hensu::kStatus + c)] = 0;
    }
    for (const auto& row : FeatureTables::chart_chk_tbl) L.scr_flg[static_cast<size_t>(row[0])] = 1;
    if (party_.difficulty >= 0) L.scr_flg[flg::kDifficulty] = static_cast<int8_t>(party_.difficulty);
    if (party_.sea >= 0) v[hensu::kSeaProgress] = static_cast<int16_t>(party_.sea);
  }

  RunDir dir_;
  plat::HeadlessPlatform platform_;
  std::unique_ptr<GSYS> gsys_;
  PartySetup party_;
  int seed_ = 0;
  long frames_ = 0;
  int free_ = 0;
  int stale_warp_ = 0;
  long stale_at_ = -1;
  bool started_ = false, ready_ = false;
};

// The battle's combatants' HP now and at most.
void battle_hp(const GameLib& L, int& now, int& max) {
  now = max = 0;
  for (int i = 0; i < L.bs().btl_ply_max && i < 12; ++i) {
    now += std::max(0, L.bs().btl_chr_hp[static_cast<size_t>(i)]);
    max += L.bs().btl_chr_hp_max[static_cast<size_t>(i)];
  }
}

// Presses and lets go of the decide key every 20 frames.
void decide_now_and_then(plat::InputState& in, long frame) {
  in.set_key(plat::Key::A, frame % 20 < 2);
}

// Runs body in a child process of its own and hands back what it wrote: a
// game leaves state behind in the process (the engine's caches of loaded
// templates), which shifted a later run of the same seed by a frame, so
// every run starts from a fresh process and a seed's figures do not depend
// on the runs before it.
std::string isolated(const std::function<std::string()>& body, std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for the run";
    return {};
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    error = "the run could not be started";
    return {};
  }
  if (pid == 0) {
    close(fds[0]);
    const std::string out = body();
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fds[1]);
    _exit(done == out.size() ? 0 : 1);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) error = "the run ended abnormally (status " + std::to_string(status) + ")";
  return out;
}

BattleResult fight_here(const std::string& assets, const PartySetup& party, int formation, int seed, long max_frames);
WalkResult walk_here(const std::string& assets, const PartySetup& party, int field, int cx, int cy, int seed, int battles,
                     int radius, long max_frames, bool ship);
ArenaResult arena_here(const std::string& assets, const PartySetup& party, int course, int seed, long max_frames);

}  // namespace

namespace {

// One seed's run in a process of its own: `here` plays it there, and the
// result's figures (the members named) come back as one line of numbers,
// followed by the run's error text.
template <class R, class Here, class... T>
R isolated_result(const Here& here, T R::*... figures) {
  R r;
  const std::string out = isolated(
      [&] {
        const R c = here();
        std::ostringstream o;
        const char* sep = "";
        ((o << sep << c.*figures, sep = " "), ...);
        o << '\n' << c.error;
        return o.str();
      },
      r.error);
  if (!r.error.empty()) return r;
  std::istringstream in(out);
  if (!(in >> ... >> (r.*figures))) r.error = "the run reported nothing";
  in.get();
  std::string rest;
  std::getline(in, rest, '\0');
  if (r.error.empty()) r.error = rest;
  return r;
}

}  // namespace

BattleResult fight(const std::string& assets, const PartySetup& party, int formation, int seed, long max_frames) {
  return isolated_result<BattleResult>([&] { return fight_here(assets, party, formation, seed, max_frames); },
                                       &BattleResult::won, &BattleResult::lost, &BattleResult::turns,
                                       &BattleResult::hp_left, &BattleResult::hp_max, &BattleResult::frames);
}

ArenaResult arena(const std::string& assets, const PartySetup& party, int course, int seed, long max_frames) {
  return isolated_result<ArenaResult>([&] { return arena_here(assets, party, course, seed, max_frames); },
                                      &ArenaResult::won, &ArenaResult::lost, &ArenaResult::rounds,
                                      &ArenaResult::hp_left, &ArenaResult::hp_max, &ArenaResult::group,
                                      &ArenaResult::frames);
}

WalkResult walk(const std::string& assets, const PartySetup& party, int field, int cx, int cy, int seed, int battles,
                int radius, long max_frames, bool ship) {
  return isolated_result<WalkResult>(
      [&] { return walk_here(assets, party, field, cx, cy, seed, battles, radius, max_frames, ship); }, &WalkResult::lost,
      &WalkResult::battles, &WalkResult::won, &WalkResult::hp_left, &WalkResult::hp_max, &WalkResult::frames,
      &WalkResult::exp, &WalkResult::longest_busy);
}

namespace {

// A battle started as soon as the field is free: `begin` sets what starts
// it (the message game and its group), then the battle entry is asked for;
// every later frame goes to `step`, with the frame of the entry, until it
// quits the run. `capped` fills in what the frame cap leaves open.
template <class Result>
Result from_battle_entry(const std::string& assets, const PartySetup& party, int seed, long max_frames,
                         const std::function<void(Run&, GameLib&)>& begin,
                         const std::function<void(Run&, GameLib&, Result&, long)>& step,
                         const std::function<void(Run&, Result&, long)>& capped) {
  plat::set_log_threshold(plat::LogLevel::Error);
  Result r;
  Run run(assets, party, seed);
  bool entered = false;
  long entry_frame = 0;
  run.step = [&] {
    run.boot_step();
    if (!run.ready()) return;
    GameLib& L = run.gl();
    if (entered) {
      step(run, L, r, entry_frame);
      return;
    }
    begin(run, L);
    L.bs().btl_auto_flg_keep = true;
    L.sftKeyChg = L.sftKeyChg2 = 0;
    L.gamPha = pha::kBattleEntry;
    entered = true;
    entry_frame = run.frames();
  };
  if (!run.error.empty()) {
    r.error = run.error;
    return r;
  }
  run.go(max_frames);
  if (!run.error.empty()) r.error = run.error;
  else if (!r.won && !r.lost) capped(run, r, entry_frame);
  return r;
}

BattleResult fight_here(const std::string& assets, const PartySetup& party, int formation, int seed, long max_frames) {
  return from_battle_entry<BattleResult>(
      assets, party, seed, max_frames,
      [&](Run&, GameLib& L) {
        // As the message game of a script starts a battle once its wipe is over.
        auto& v = L.scr_hensu;
        v[hensu::kMessageGameState] = kMessageRunning;
        v[hensu::kMessageGameKind] = kScriptBattle;
        v[hensu::kBattleGroup] = static_cast<int16_t>(formation);
      },
      [](Run& run, GameLib& L, BattleResult& r, long entry_frame) {
        if (L.gamPha != pha::kBattle) return;
        // The party fights by its tactics from the first turn to the last.
        L.bs().btl_auto_flg_keep = true;
        const bool lost = L.bs().btl_pha == bpha::kDefeat;
        const bool won = !lost && L.bs().btl_end_flg != 0;
        if (!won && !lost) return;
        r.won = won;
        r.lost = lost;
        r.turns = L.bs().btl_all_trun;
        battle_hp(L, r.hp_left, r.hp_max);
        r.frames = run.frames() - entry_frame;
        run.quit();
      },
      [](Run& run, BattleResult& r, long entry_frame) { r.frames = run.frames() - entry_frame; });
}

ArenaResult arena_here(const std::string& assets, const PartySetup& party, int course, int seed, long max_frames) {
  return from_battle_entry<ArenaResult>(
      assets, party, seed, max_frames,
      [&](Run& run, GameLib& L) {
        // As the arena's master starts a course: the course, the arena's
        // rule, and the message game of an arena battle with its first draw.
        auto& v = L.scr_hensu;
        v[hensu::kArenaCourse] = static_cast<int16_t>(course);
        L.scr_flg[flg::kBattleRule] = 2;
        L.scr_flg[flg::kArenaContinue] = 0;
        v[hensu::kMessageGameState] = kMessageRunning;
        v[hensu::kMessageGameKind] = kArenaBattle;
        run.g().party.tougijyou_group_init(L, course);
        v[hensu::kBattleGroup] = static_cast<int16_t>(run.g().party.get_toubijyou_group(L, course));
      },
      [](Run& run, GameLib& L, ArenaResult& r, long entry_frame) {
        plat::InputState& in = run.input();
        if (L.gamPha == pha::kMapChangeAfterBattle) {
          // The series is over: won through when its last round was won.
          r.won = L.scr_flg[flg::kNextArenaFight] == 0;
          r.rounds = L.tougijyou_btl_cnt;
          run.party_hp(r.hp_left, r.hp_max);
          r.frames = run.frames() - entry_frame;
          run.quit();
          return;
        }
        if (L.gamPha != pha::kBattle) return;
        L.bs().btl_auto_flg_keep = true;
        if (L.bs().btl_pha == bpha::kDefeat) {
          r.lost = true;
          r.rounds = L.tougijyou_btl_cnt - 1;
          r.group = L.scr_hensu[hensu::kBattleGroup];
          battle_hp(L, r.hp_left, r.hp_max);
          r.frames = run.frames() - entry_frame;
          run.quit();
          return;
        }
        if (L.bs().btl_end_flg == 0) return;
        // The results read on; the question between the rounds answered "go on".
        if (L.bs().tougijyou_next_flg == 1) L.selAsk = 1;
        decide_now_and_then(in, run.frames());
      },
      [](Run& run, ArenaResult& r, long entry_frame) {
        // The frame cap: the rounds won so far, the round under way not counted.
        r.rounds = std::max(0, run.gl().tougijyou_btl_cnt - 1);
        r.frames = run.frames() - entry_frame;
      });
}

WalkResult walk_here(const std::string& assets, const PartySetup& party, int field, int cx, int cy, int seed, int battles,
                     int radius, long max_frames, bool ship) {
  plat::set_log_threshold(plat::LogLevel::Error);
  WalkResult r;
  Run run(assets, party, seed);
  std::mt19937 rng(static_cast<uint32_t>(seed) * 2654435761u + 17u);
  enum class Stage { Warp, Walking, Battle, Back } stage = Stage::Warp;
  plat::Key dir = plat::Key::None;
  int last_cx = -1, last_cy = -1, still = 0, held = 0, quiet = 0;
  long busy = 0;
  constexpr int kQuietFrames = 6000;  // walking frames without a battle before the walk starts again
  const plat::Key dirs[4] = {plat::Key::Up, plat::Key::Down, plat::Key::Left, plat::Key::Right};
  auto release = [&] {
    for (plat::Key k : dirs) run.input().set_key(k, false);
    dir = plat::Key::None;
  };
  auto warp_home = [&](GameLib& L) { warp_request(L, field, cx, cy, 3); };
  // The field is held (someone talks, an event runs): the pages are read
  // on, and the hold is counted; held_no_more ends the count.
  auto read_on = [&] {
    r.longest_busy = std::max(r.longest_busy, ++busy);
    release();
    decide_now_and_then(run.input(), run.frames());
  };
  auto held_no_more = [&] {
    busy = 0;
    run.input().set_key(plat::Key::A, false);
  };
  run.step = [&] {
    run.boot_step();
    if (!run.ready()) return;
    GameLib& L = run.gl();
    plat::InputState& in = run.input();
    switch (stage) {
      case Stage::Warp:
        if (!run.field_free()) {
          // Arrived, but the map's entry has something to say first (the
          // old ruins greet a first arrival).
          if (L.gamPha == pha::kField && L.scr_hensu[hensu::kFieldMap] == field) read_on();
          return;
        }
        held_no_more();
        if (L.scr_hensu[hensu::kFieldMap] == field) {
          if (ship && L.scr_flg[flg::kVehicle] != 1) {
            // Aboard where the walk starts, as the ride button leaves the
            // party: the ship's ride kind and its pace.
            L.scr_flg[flg::kVehicle] = 1;
            L.scr_flg[flg::kShipState] = 0;
            run.g().field.cel_move_cnt_set(L);
          }
          stage = Stage::Walking;
          return;
        }
        if (!run.g().device.field_map_built(field)) {
          r.error = "the data set has no field " + std::to_string(field);
          run.quit();
          return;
        }
        warp_home(L);
        return;
      case Stage::Walking: {
        if (L.gamPha == pha::kBattleEntry || L.gamPha == pha::kBattle || L.fs().map_effect_mode == 1) {
          release();
          ++r.battles;
          quiet = 0;
          stage = Stage::Battle;
          return;
        }
        if (!run.field_free()) {
          read_on();  // someone talks (a person walked into)
          return;
        }
        held_no_more();
        if (L.scr_hensu[hensu::kFieldMap] != field || ++quiet > kQuietFrames) {
          // A way out was taken, or the walk strayed where nothing is met
          // (a camp, a fenced corner): back to the start of the walk.
          release();
          warp_home(L);
          quiet = 0;
          return;
        }
        const int px = L.fs().gchr_x[static_cast<size_t>(L.fs().plyIdx)] / 60, py = L.fs().gchr_y[static_cast<size_t>(L.fs().plyIdx)] / 60;
        if (px == last_cx && py == last_cy) ++still;
        else still = 0;
        last_cx = px;
        last_cy = py;
        ++held;
        // A way held for a while carries the hero many cells: he turns as
        // soon as it takes him beyond the radius, or a walk would stray into
        // the next area (Milo's inner cave reached the phantom's hollow).
        const bool astray = (dir == plat::Key::Right && px - cx > radius) || (dir == plat::Key::Left && cx - px > radius) ||
                            (dir == plat::Key::Down && py - cy > radius) || (dir == plat::Key::Up && cy - py > radius);
        if (dir == plat::Key::None || still > 12 || held > 90 || astray) {
          // A new way: towards the start when too far from it, else at random.
          std::vector<plat::Key> ways;
          if (px - cx > radius) ways.push_back(plat::Key::Left);
          if (cx - px > radius) ways.push_back(plat::Key::Right);
          if (py - cy > radius) ways.push_back(plat::Key::Up);
          if (cy - py > radius) ways.push_back(plat::Key::Down);
          if (ways.empty() || still > 12) ways.assign(std::begin(dirs), std::end(dirs));
          release();
          dir = ways[rng() % ways.size()];
          held = still = 0;
        }
        in.set_key(dir, true);
        return;
      }
      case Stage::Battle:
        if (L.gamPha != pha::kBattle) return;
        L.bs().btl_auto_flg_keep = true;
        if (L.bs().btl_pha == bpha::kDefeat) {
          r.lost = true;
          run.party_hp(r.hp_left, r.hp_max);
          r.frames = run.frames();
          run.quit();
          return;
        }
        if (L.bs().btl_end_flg != 0) {
          ++r.won;
          stage = Stage::Back;
        }
        return;
      case Stage::Back:
        if (run.field_free() && L.scr_hensu[hensu::kFieldMap] == field && L.fs().map_effect_mode != 1) {
          in.set_key(plat::Key::A, false);
          // The won battle's result screen showed its EXP; the figures stay until the next one's.
          r.exp += long{L.bs().result_exp_shown} + L.bs().result_exp_bonus_shown;
          if (r.battles >= battles) {
            run.party_hp(r.hp_left, r.hp_max);
            r.frames = run.frames();
            run.quit();
            return;
          }
          stage = Stage::Walking;
          still = held = 0;
          return;
        }
        if (L.gamPha == pha::kGameOverSetup || L.gamPha == pha::kGameOver) {
          r.lost = true;
          r.frames = run.frames();
          run.quit();
          return;
        }
        decide_now_and_then(in, run.frames());
        return;
    }
  };
  if (!run.error.empty()) {
    r.error = run.error;
    return r;
  }
  run.go(max_frames);
  if (r.error.empty() && !run.error.empty()) r.error = run.error;
  if (r.frames == 0) {
    r.frames = run.frames();
    run.party_hp(r.hp_left, r.hp_max);
  }
  return r;
}

}  // namespace

}  // namespace mhtools::balance
