/*
 * Plays scripted island visits through the run's update callbacks: once per frame they look at the
 * game, act or wait, and return true to end the run. IslandVisit gives a caller's steps building
 * blocks that share one frame counter, while take_island and land are whole runs with their own
 * stages. Both leave the start town by a warp request and restart their count at each stage.
 * Several waits give up after a frame limit, so a run that ended has succeeded only if kept,
 * landed or talked says so.
 */
#include "island_visit.h"

#include <utility>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "tables/world_tables.h"

namespace offscreen {

namespace {
constexpr int kStartTown = 2;
int flag_of(const GameLib& gl, int f) { return gl.scr_flg[static_cast<size_t>(f)]; }
}  // namespace

// Positions are in units of 60 per cell and the division drops the rest, so x = 1020 and x = 1050
// both give cell 17.
int cell_x(const GameLib& gl) { return gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] / 60; }
int cell_y(const GameLib& gl) { return gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60; }

void IslandVisit::attach(GameRun& run, std::function<bool(GSYS&, GameLib&)> steps) {
  run.before_update = [this](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    // Without `once`, a later game start in the same run writes the story again over whatever was
    // played.
    if (gl.gamPha != pha::kGameStart || (once && field_seen_)) return;
    if (set) set(gl);
  };
  run.after_update = [this, steps = std::move(steps)](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    // Battle frames are handled before the field check and don't advance `wait`, so a step's
    // timing resumes where it stood.
    if (gl.gamPha == pha::kBattle && battle) return battle(gl);
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    field_seen_ = true;
    ++wait;
    return steps(gsys, gl);
  };
}

// Safe to call every frame: on another field it forgets the placement and restarts the count, so
// the arrival gets its full settling time. A flag that already holds v still needs the placement
// first.
bool IslandVisit::talk_until(GSYS& gsys, GameLib& gl, int field, int c, int f, int v) {
  if (gl.scr_hensu[hensu::kFieldMap] != field) {
    placed = false;
    wait = 0;
    return false;
  }
  if (!facing(gl, c)) return false;
  if (flag_of(gl, f) == v && event_over(gl)) {
    // Makes the next talk place the player anew, even for the same character.
    placed = false;
    return true;
  }
  press_on(gsys);
  return false;
}

bool IslandVisit::facing(GameLib& gl, int c) {
  if (!placed) {
    if (wait < 20 || message_open(gl)) return false;
    stand_below(gl, c);
    placed = true;
    // The count restarts here, so this call returns false and the talk's first key press falls on
    // frame 60 of the new count.
    wait = 0;
  }
  return wait >= 30;
}

void IslandVisit::press_on(GSYS& gsys) const {
  if (wait % 40 == 20) press_key(gsys);
}

bool IslandVisit::read_until(GSYS& gsys, const GameLib& gl, int field, int f, int v) {
  if (gl.scr_hensu[hensu::kFieldMap] != field) return false;
  if (flag_of(gl, f) == v && event_over(gl)) return true;
  press_on(gsys);
  return false;
}

IslandSeen take_island(const IslandShot& at) {
  IslandSeen seen;
  FieldRun fr;
  int stage = 0, idle = 0;
  bool sent = false;
  GameRun run;
  run.name = at.name + at.lang;
  run.lang = at.lang;
  run.max_frames = 2500;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    long& wait = fr.wait;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {  // the start town, free: off to the island's landing
      if (map != kStartTown || wait < 10) return false;
      request_warp(gl, at.field, at.x, at.y, at.muki);
      sent = true;
      wait = 0;
      return false;
    }
    const bool open = message_open(gl);
    const auto keep = [&] {
      seen.cx = cell_x(gl), seen.cy = cell_y(gl);
      draw_this_frame(gsys);
      seen.kept = true;
      return true;
    };
    if (!at.inside) {
      // The landing's first page, once it has been on the screen a while.
      if (map != at.field || !open) {
        // Restarting while no words are open makes the 60 frames below count from the page's
        // opening.
        wait = 0;
        return false;
      }
      if (wait < 60) return false;
      seen.flag = flag_of(gl, at.flag);
      return keep();
    }
    switch (stage) {
      case 0:  // the landing's words read out, then on to the place inside
        if (map != at.field || wait < 20) return false;
        // Closed words alone are not enough: before the event begins none are open either, so the
        // flag must also be 1.
        if (open || flag_of(gl, at.flag) != 1) {
          if (wait % 40 == 20) press_key(gsys);
          idle = 0;
          return wait > 1500;
        }
        if (++idle < 30) return false;  // the event winds down first
        request_warp(gl, at.in_field, at.in_x, at.in_y, at.in_muki);
        stage = 1, wait = 0;
        return false;
      case 1:  // the place's own words read out
        if (map != at.in_field) return wait > 900;
        if (open) {
          if (wait % 40 == 20) press_key(gsys);
          return wait > 1500;
        }
        // Counted from the warp, which leaves the place's own words time to open before their
        // absence is taken as the end.
        if (wait < 90) return false;
        return keep();
    }
    return false;
  });
  // The story's state, written at each game start.
  run.before_update = [&at, before = run.before_update](GSYS& gsys) {
    // The hook that attach installed is held as a copy and runs first; this wrapper therefore has
    // to be set after attach.
    before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart && at.set) at.set(gl);
  };
  seen.shot = take(run);
  return seen;
}

Landed land(const Landing& at) {
  Landed out;
  NewGame ng;
  int wait = 0, stage = 0;
  size_t talk = 0;
  GameRun run;
  run.name = at.name;
  run.lang = at.lang;
  run.max_frames = 6000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    // Looked up on every field frame, so `dest` must be a valid row even before the crossing; its
    // default of -1 is not.
    const auto& d = WorldTables::world_map_data_tbl[static_cast<size_t>(at.dest)];
    ++wait;
    switch (stage) {
      case 0:  // the start town: off to the island
        if (map != kStartTown || wait < 10) return false;
        // Runs ahead of the warp request so that the island is entered with these changes in
        // place.
        if (at.before) at.before(*gsys.game(), gl);
        request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];  // as the destination screen sets it
        stage = 1, wait = 0;
        return false;
      case 1:  // ashore
        if (map != d[0] || wait < 20) return wait > 900;
        out.landed = true;
        out.logical = gl.scr_hensu[hensu::kLogicalMap];
        if (at.ashore) at.ashore(*gsys.game(), gl);
        stage = 2, wait = 0;
        return false;
      default: {
        if (at.talks.empty()) {  // the landing kept on screen
          if (wait == 60) draw_this_frame(gsys);
          return wait > 60;
        }
        const LandingTalk& t = at.talks[talk];
        if (wait == 5) stand_below(gl, t.chr);
        if (wait == 15) press_key(gsys);
        // The first 30 frames are left out because the event also counts as over before the key
        // press at 15 has opened the words.
        if (wait > 30 && event_over(gl) && (!t.until || t.until(gl))) {
          if (t.done) t.done(*gsys.game(), gl);
          ++out.talked;
          if (++talk == at.talks.size()) return true;
          wait = 0;
          return false;
        }
        if (wait > 20 && wait % 30 == 0) press_key(gsys);
        return wait > 2500;
      }
    }
  };
  out.shot = take(run);
  return out;
}

}  // namespace offscreen
