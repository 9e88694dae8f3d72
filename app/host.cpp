#include "host.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"
#include "game/boot_scene.h"
#include "game/gsys.h"
#include "platform/headless/headless_platform.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/quoted.h"
#include "report.h"
#include "sdl_host.h"

namespace {

// Frames the field must stay free (no script, message or event running)
// before a --warp is asked for: the opening scene's pages leave gaps of a
// few frames between them.
constexpr int kWarpFreeFrames = 30;

// Applies the --seed option right after start-up, then forwards every
// callback to the frame driver; with --warp, carries the party once the
// field is free.
class SeededApp : public plat::HostApp {
 public:
  SeededApp(GSYS& gsys, const HostOptions& opts)
      : gsys_(gsys),
        seed_(opts.seed),
        warp_(opts.warp),
        clock_(opts.clock),
        gives_(opts.gives),
        story_(opts.story),
        quests_(opts.quests),
        flags_(opts.flags),
        party_(opts.party),
        level_(opts.level),
        first_frame_time_(opts.first_frame_time),
        drive_values_(opts.dump_values) {}
  ~SeededApp() override {
    if (trace_) std::fclose(trace_);
  }
  // --trace: the file the state lines go to (nullptr: none).
  void set_trace(std::FILE* f) { trace_ = f; }
  // --drive: state lines to standard output, input lines from standard input.
  void set_drive() { drive_ = true; }
  void start() override {
    clock_step();
    gsys_.start();
    if (seed_ && gsys_.game()) {
      gameSystem& g = *gsys_.game();
      GameLib& gl = g.gameLibWork;
      g.core.set_seed(gl, 0, *seed_);
      // The Creation Pot's lane too: unseeded it starts from the clock's
      // milliseconds, and a seeded run's draws would differ from run to
      // run. A stored system record still carries its own lane on.
      g.core.set_seed(gl, 1, *seed_);
      const int64_t* lane[4] = {&gl.srnd_x[1], &gl.srnd_y[1], &gl.srnd_z[1], &gl.srnd_w[1]};
      for (int k = 0; k < 4; ++k)
        g.core.bdat_set(gl.sys_save, sys::kRandomLane1 + 4 * k, static_cast<int32_t>(static_cast<uint32_t>(*lane[k])), 4);
    }
    // Scripted touches are placed on the logical screen the game chose.
    if (plat::InputScript* script = gsys_.platform.input_script(); script && gsys_.game()) {
      const Core& c = gsys_.game()->core;
      script->set_logical_screen({c.screen_width, c.screen_height, c.screen_ofx, c.screen_ofy});
    }
  }
  void update() override {
    clock_step();
    gsys_.update();
    if (!gives_.empty() && gsys_.game()) give_step(*gsys_.game());
    if (story_ && gsys_.game()) story_step(*gsys_.game());
    if ((!quests_.empty() || !flags_.empty()) && gsys_.game()) quest_step(*gsys_.game());
    if ((!party_.empty() || level_) && gsys_.game()) party_step(*gsys_.game());
    if (warp_ && gsys_.game()) warp_step(*gsys_.game());
    if (landing_ && gsys_.game()) landing_check(*gsys_.game());
    if (trace_ || drive_) {
      const std::string line = trace_state(gsys_, gsys_.game() && field_free(*gsys_.game()));
      if (trace_) trace_step(line);
      if (drive_) drive_step(line);
    }
  }
  void before_render() override { gsys_.before_render(); }
  void after_render() override {
    gsys_.after_render();
    if (first_frame_time_) {
      // The first frame is drawn (and, on a window, presented): a start-up
      // timer compares this with the time it started the process.
      first_frame_time_ = false;
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::system_clock::now().time_since_epoch());
      std::printf("first-frame-time %lld\n", static_cast<long long>(us.count()));
      std::fflush(stdout);
    }
  }
  void on_pause(bool p) override { gsys_.on_pause(p); }
  void on_focus(bool f) override { gsys_.on_focus(f); }
  void on_quit() override { gsys_.on_quit(); }

 private:
  // The warp is asked for as a walk-in warp asks for it; the field's end
  // request then loads the map and places the party.
  static bool field_free(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    return gl.gamPha == pha::kField && gl.mnuFlg == 0 && gl.scr_hensu[hensu::kFieldMap] >= 1 &&
           g.core.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0 && gl.scr_flg[flg::kAutoEvent] == 0 &&
           gl.scr_hensu[hensu::kEndRequest] == 0 && gl.fs().worpFlg == 0;
  }
  // --trace: a line "FRAME STATE" whenever the state line changes.
  void trace_step(const std::string& line) {
    if (line == trace_last_) return;
    std::fprintf(trace_, "%ld %s\n", static_cast<long>(gsys_.platform.frames_run()), line.c_str());
    trace_last_ = line;
  }
  // --drive: at each change of the state line, and at the frame the driver
  // asked to run to, the line goes out and the driver's lines are read up to
  // its "go": the events it adds are played as a --input script's would be.
  // At "end" or the end of its input the game runs on without asking. A
  // driven run always has an input script (run_game makes an empty one).
  void drive_step(std::string line) {
    const long frame = gsys_.platform.frames_run();
    // The party's HP (now/most of each member in order) and levels (as
    // stored, from 0) too, which a fitter reads to send the party to an inn
    // in time or to end a growth walk; the trace leaves them out.
    if (gsys_.game()) {
      gameSystem& g = *gsys_.game();
      GameLib& gl = g.gameLibWork;
      std::string hp, lv;
      for (int p = 0; p < hensu::kPartyPlaces; ++p) {
        const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
        if (c < 0 || c >= 8) break;
        hp += (p ? "," : "") + std::to_string(g.core.sint_get2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c)) +
              "/" + std::to_string(g.party.chr_para_get(gl, c, 8));
        lv += (p ? "," : "") + std::to_string(gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)]);
      }
      line += " hp=" + hp + " lv=" + lv;
      // The --dump-values items too, in their order, joined by ";": what a
      // fitter waits for (a count the battles keep, say).
      if (!drive_values_.empty()) {
        line += " val=";
        for (size_t i = 0; i < drive_values_.size(); ++i)
          line += (i ? ";" : "") + dump_value_text(g, drive_values_[i]);
      }
    }
    if (line == drive_last_ && frame < drive_until_) return;
    std::printf("%ld %s\n", frame, line.c_str());
    std::fflush(stdout);
    drive_last_ = std::move(line);
    plat::InputScript* script = gsys_.platform.input_script();
    char buf[512];
    while (std::fgets(buf, sizeof buf, stdin)) {
      std::string_view cmd(buf);
      while (!cmd.empty() && (cmd.back() == '\n' || cmd.back() == '\r')) cmd.remove_suffix(1);
      if (cmd == "end") break;
      if (cmd == "go" || cmd.starts_with("go ")) {
        long until = std::numeric_limits<long>::max();
        if (cmd.size() > 3) {
          const auto r = std::from_chars(cmd.data() + 3, cmd.data() + cmd.size(), until);
          if (r.ec != std::errc() || r.ptr != cmd.data() + cmd.size()) until = frame + 1;
        }
        drive_until_ = until;
        return;
      }
      std::string err;
      if (!script->add(cmd, frame, err)) std::printf("error %s\n", err.c_str());
    }
    drive_ = false;
  }
  // --clock: the wall clock stands at its start plus a second for every 30
  // display frames run.
  void clock_step() {
    if (!clock_) return;
    gsys_.platform.utc_clock().set(plat::utc_from_seconds(plat::utc_seconds(*clock_) + gsys_.platform.frames_run() / 30));
  }
  // --give: the items come as found items come, once the field is free.
  void give_step(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    give_free_frames_ = field_free(g) ? give_free_frames_ + 1 : 0;
    if (give_free_frames_ < kWarpFreeFrames) return;
    for (const HostOptions::Give& gv : gives_) {
      gl.item_chk_cnt = gv.count;
      g.party.item_chk(gl, gv.item, 1);
      plat::log_info("--give: the party received " + std::to_string(gv.count) + " of item " + std::to_string(gv.item) +
                     " at display frame " + std::to_string(gsys_.platform.frames_run()));
    }
    gives_.clear();
  }
  // --story: the story's steps are written as the scripts write them, once
  // the field is free (before a --warp of the same frame carries the party).
  void story_step(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    story_free_frames_ = field_free(g) ? story_free_frames_ + 1 : 0;
    if (story_free_frames_ < kWarpFreeFrames) return;
    for (int q = 39; q <= *story_; ++q)
      gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)] = static_cast<int8_t>(q < *story_ ? 2 : 1);
    plat::log_info("--story: the story is set to step " + std::to_string(*story_) + " at display frame " +
                   std::to_string(gsys_.platform.frames_run()));
    story_.reset();
  }
  // --quest and --flag: the requests taken on as the board takes them on,
  // then the flags written, once the field is free (after --story).
  void quest_step(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    quest_free_frames_ = field_free(g) ? quest_free_frames_ + 1 : 0;
    if (quest_free_frames_ < kWarpFreeFrames) return;
    for (int q : quests_) {
      g.party.quest_accept(gl, q);
      plat::log_info("--quest: request " + std::to_string(q) + " is taken on at display frame " +
                     std::to_string(gsys_.platform.frames_run()));
    }
    for (const HostOptions::Flag& f : flags_) {
      gl.scr_flg[static_cast<size_t>(f.flag)] = static_cast<int8_t>(f.value);
      plat::log_info("--flag: flag " + std::to_string(f.flag) + " is " + std::to_string(f.value) + " at display frame " +
                     std::to_string(gsys_.platform.frames_run()));
    }
    gl.chrMakChk = true;  // the field's characters follow the flags
    quests_.clear();
    flags_.clear();
  }
  // --party and --level: the members in order, as a companion joins (the
  // places after them empty), then each at the level with that level's
  // statistics, full HP and EN and no ailment, once the field is free
  // (after --story, before a --warp of the same frame).
  void party_step(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    party_free_frames_ = field_free(g) ? party_free_frames_ + 1 : 0;
    if (party_free_frames_ < kWarpFreeFrames) return;
    auto& v = gl.scr_hensu;
    const auto hv = [&v](int i) -> int16_t& { return v[static_cast<size_t>(i)]; };
    if (!party_.empty())
      for (int k = 0; k < hensu::kPartyPlaces; ++k)
        hv(hensu::kPartyOrder + k) = static_cast<int16_t>(k < static_cast<int>(party_.size()) ? party_[static_cast<size_t>(k)] : -1);
    std::string who;
    for (int k = 0; k < hensu::kPartyPlaces; ++k) {
      const int c = hv(hensu::kPartyOrder + k);
      if (c < 0 || c > 7) break;
      who += (who.empty() ? "" : ",") + std::to_string(c);
      if (level_) {
        hv(hensu::kLevel + c) = static_cast<int16_t>(*level_ - 1);
        g.party.lvup_dat_set(gl, c, 2);
      }
      g.party.all_stat_add(gl, c, 0);
      g.core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, g.party.chr_para_get(gl, c, 8));
      hv(hensu::kEnergy + c) = static_cast<int16_t>(hv(hensu::kEnLevel + c) + hv(hensu::kEnPerm + c) + hv(hensu::kEnEquip + c));
      hv(hensu::kStatus + c) = 0;
    }
    gl.chrMakChk = true;  // the field's figures follow the new party
    plat::log_info("--party/--level: the party is " + who + (level_ ? " at level " + std::to_string(*level_) : "") +
                   " at display frame " + std::to_string(gsys_.platform.frames_run()));
    party_.clear();
    level_.reset();
  }
  // The name of the field's ground layer, or "" when the tables give it none
  // (fields past the table's share the last row).
  static std::string ground_layer(int map) {
    if (map < 0 || map > static_cast<int>(WorldTables::map_pla_cnt_tbl.size())) return {};
    const int row = WorldTables::gctrl_map_idx_get(map, 0);
    if (row < 0 || row >= WorldTables::MAP_FILE_ROWS) return {};
    return std::string(WorldTables::map_ptn_file_tbl[static_cast<size_t>(row)][0]);
  }
  void warp_step(gameSystem& g) {
    GameLib& gl = g.gameLibWork;
    free_frames_ = field_free(g) ? free_frames_ + 1 : 0;
    if (free_frames_ < kWarpFreeFrames) return;
    free_frames_ = 0;
    // A field the data set lacks would load as an empty map: refused.
    const std::string ground = ground_layer(warp_->map);
    if (ground.empty() || !gsys_.platform.resources().read_text_asset(ground)) {
      refuse(*warp_, "the data set has no field " + std::to_string(warp_->map));
      warp_.reset();
      return;
    }
    gl.fs().worpMap = warp_->map * 4;
    gl.fs().worpPosX = warp_->cx * 60;
    gl.fs().worpPosY = warp_->cy * 60;
    gl.fs().worpMuki = 3;  // facing down
    gl.fs().worpFlg = 2;
    gl.scr_hensu[hensu::kEndRequest] = end_req::kWarp;
    if (warp_->place >= 0) gl.scr_hensu[hensu::kLogicalMap] = static_cast<int16_t>(warp_->place);
    plat::log_info("--warp: the party is carried to field " + std::to_string(warp_->map) + ", cell " +
                   std::to_string(warp_->cx) + "," + std::to_string(warp_->cy) +
                   (warp_->place >= 0 ? ", place " + std::to_string(warp_->place) : std::string()) +
                   " at display frame " + std::to_string(gsys_.platform.frames_run()));
    landing_ = warp_;
    warp_.reset();
  }

  // Once the field the warp loaded runs, a cell off that field's map ends
  // the run with one line: exit code 2, as for a bad option.
  void landing_check(gameSystem& g) {
    const GameLib& gl = g.gameLibWork;
    const bool on_field = gl.gamPha == pha::kField && gl.fs().worpFlg == 0 && gl.scr_hensu[hensu::kEndRequest] == 0;
    if (!on_field) return;
    const HostOptions::Warp w = *landing_;
    landing_.reset();
    if (gl.scr_hensu[hensu::kFieldMap] != w.map || gl.fs().map_size_x <= 0 || gl.fs().map_size_y <= 0)
      refuse(w, "the data set has no field " + std::to_string(w.map));
    else if (w.cx >= gl.fs().map_size_x || w.cy >= gl.fs().map_size_y)
      refuse(w, "field " + std::to_string(w.map) + " has no cell " + std::to_string(w.cx) + "," + std::to_string(w.cy) +
                    " (it is " + std::to_string(gl.fs().map_size_x) + " x " + std::to_string(gl.fs().map_size_y) + " cells)");
  }
  // Ends the run after this frame; run_game then says why and exits with 2.
  void refuse(const HostOptions::Warp& w, const std::string& why) {
    refusal_ = "--warp " + std::to_string(w.map) + "," + std::to_string(w.cx) + "," + std::to_string(w.cy) + ": " + why;
    gsys_.platform.request_quit();
  }

 public:
  // The reason a --warp could not be carried out ("" when it was, or none was asked).
  const std::string& refusal() const { return refusal_; }

 private:
  GSYS& gsys_;
  std::optional<int32_t> seed_;
  std::optional<HostOptions::Warp> warp_, landing_;
  std::optional<plat::DateTime> clock_;
  std::vector<HostOptions::Give> gives_;
  std::optional<int> story_;
  int story_free_frames_ = 0;
  std::vector<int> quests_;
  std::vector<HostOptions::Flag> flags_;
  int quest_free_frames_ = 0;
  std::vector<int> party_;
  std::optional<int> level_;
  int party_free_frames_ = 0;
  bool first_frame_time_ = false;
  int free_frames_ = 0, give_free_frames_ = 0;
  std::string refusal_;
  std::FILE* trace_ = nullptr;
  std::string trace_last_;
  bool drive_ = false;
  std::vector<DumpValue> drive_values_;
  long drive_until_ = 0;
  std::string drive_last_;
};

std::string language_from_environment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      std::string s(v);
      if (s == "C" || s == "POSIX") return "en";
      return s.substr(0, 2);
    }
  }
  return "en";
}

}  // namespace

int run_game(const HostOptions& opts) {
  std::string assets = opts.assets.empty() ? std::string(MH_DEFAULT_ASSETS) : opts.assets;
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) {
    const bool there = std::filesystem::exists(assets, ec);
    std::fprintf(stderr, "murok-hunters: the resource folder %s %s\n", plat::quoted(assets).c_str(),
                 there ? "is not a folder" : "does not exist");
    return 2;
  }
  std::optional<plat::InputScript> script;
  if (!opts.input.empty()) {
    std::string err;
    script = plat::InputScript::load(opts.input, err);
    if (!script) {
      std::fprintf(stderr, "murok-hunters: %s\n", err.c_str());
      return 2;
    }
  }

  std::string data;
  if (!opts.data.empty()) {
    data = plat::prepare_data_dir(opts.data);
    if (data.empty()) {
      std::fprintf(stderr, "murok-hunters: cannot use %s as the records folder\n", plat::quoted(opts.data).c_str());
      return 2;
    }
  }

  std::unique_ptr<plat::Platform> platform;
  // A screenshot needs real pixels: with --headless it is taken from the SDL
  // back-end on the offscreen video driver (Mesa's software renderer).
  if (opts.headless && opts.screenshot.empty()) {
    auto h = std::make_unique<plat::HeadlessPlatform>(opts.unpaced ? plat::HeadlessPlatform::Clock::Frames
                                                                     : plat::HeadlessPlatform::Clock::Real);
    h->set_files_dir(data.empty() ? plat::default_user_data_dir() : data);
    h->set_language(opts.lang.empty() ? language_from_environment() : opts.lang);
    h->set_language_chosen(!opts.lang.empty());
    h->set_record_limit(0);
    platform = std::move(h);
  } else {
    std::string err;
    platform = make_sdl_platform(opts, data, err);
    if (!platform) {
      std::fprintf(stderr, "murok-hunters: %s\n", err.c_str());
      return 1;
    }
  }
  platform->resources().set_root(assets);
  if (!script && opts.drive) script = plat::InputScript{};
  if (script) platform->set_input_script(std::move(*script));
  make_boot_scene(platform->scene());

  GSYS gsys(*platform);
  SeededApp app(gsys, opts);
  if (!opts.trace.empty()) {
    std::FILE* f = std::fopen(opts.trace.c_str(), "w");
    if (!f) {
      std::fprintf(stderr, "murok-hunters: could not write the trace %s\n", plat::quoted(opts.trace).c_str());
      return 2;
    }
    app.set_trace(f);
  }
  if (opts.drive) app.set_drive();
  int rc = platform->run(app, opts.frames);
  if (!app.refusal().empty()) {
    std::fprintf(stderr, "murok-hunters: %s\n", app.refusal().c_str());
    return 2;
  }

  if (!opts.screenshot.empty() && !platform->save_screenshot(opts.screenshot)) {
    std::fprintf(stderr, "murok-hunters: could not write the screenshot %s\n", plat::quoted(opts.screenshot).c_str());
    rc = rc ? rc : 1;
  }
  if (!opts.dump.empty() && !write_frame_report(opts.dump, frame_report(gsys, platform->frames_run(), opts.dump_values))) {
    std::fprintf(stderr, "murok-hunters: could not write the report %s\n", plat::quoted(opts.dump).c_str());
    rc = rc ? rc : 1;
  }
  return rc;
}
