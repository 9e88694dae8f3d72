// Screenshots of the real renderer in an offscreen window (SDL's offscreen
// video driver, Mesa's software renderer) with the generated data set: the
// window set-up, a game run with hooks around every update, and the kept
// picture read back with pixel access in the game's 960 x 640 coordinates.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/gsys.h"
#include "platform/png_io.h"
#include "platform/sdl/sdl_platform.h"

struct GameLib;
class Field;

namespace offscreen {

// Options for a 960 x 640 offscreen window whose records go to dir/data;
// dir starts empty. Also selects the offscreen video and dummy audio drivers.
plat::SdlPlatform::Options options(const std::filesystem::path& dir);

// A PNG file decoded to RGBA; nothing when it cannot be read or decoded.
std::optional<plat::RgbaImage> read_png_file(const std::string& path);

// Saves the platform's last frame as the PNG at path and reads it back.
// During a run of take() that is the frame before the one being updated,
// which must have been asked for with draw_this_frame() in its update.
std::optional<plat::RgbaImage> save_and_read(plat::Platform& p, const std::string& path);

// A run of take() draws only its last frame, as the game's own headless
// screenshot does; this has the frame being updated drawn as well, so the
// next frame's update can keep it with save_and_read().
void draw_this_frame(GSYS& gsys);

// The input that plays from the title through New Game and talks the
// opening scene through with the decide key every 20 frames.
std::string opening_input();

struct Px {
  int r, g, b;
  int sum() const { return r + g + b; }
};

// A kept picture of the game, with the view's placement in the window.
struct Shot {
  std::unique_ptr<plat::RgbaImage> img;
  float view_x = 0, view_y = 0, scale = 1;
  int ofx = 0, ofy = 0;

  // Whether the pixel of the 960 x 640 game screen lies in the picture.
  bool has(int lx, int ly) const;
  // A pixel of the 960 x 640 game screen.
  Px at(int lx, int ly) const;
  // The largest and smallest r + g + b in the box [x0, x1) x [y0, y1).
  int brightest(int x0, int y0, int x1, int y1) const;
  int darkest(int x0, int y0, int x1, int y1) const;
  // The 60 x 60 cells of the 960 x 640 screen whose brightest pixel's
  // r + g + b passes the threshold: how much of the screen is not black.
  int lit_blocks(int threshold) const;
  // Pixels of the box (those in the picture) brighter than the threshold.
  int bright(int x0, int y0, int x1, int y1, int threshold = 500) const;
};

// The share of the box's pixels of the menu portraits' skin tone (every
// second pixel of the 960 x 640 screen).
double skin_share(const Shot& shot, int x0, int y0, int x1, int y1);

// Forwards everything to the game, with hooks before and after each update;
// the run ends once after_update returns true.
struct GameApp : plat::HostApp {
  GSYS& gsys;
  plat::Platform& platform;
  std::function<void(GSYS&)> before_update;
  std::function<bool(GSYS&)> after_update;
  GameApp(GSYS& g, plat::Platform& p) : gsys(g), platform(p) {}
  void start() override { gsys.start(); }
  void update() override;
  void before_render() override { gsys.before_render(); }
  void after_render() override { gsys.after_render(); }
  void on_pause(bool p) override { gsys.on_pause(p); }
  void on_focus(bool f) override { gsys.on_focus(f); }
  void on_quit() override { gsys.on_quit(); }
};

struct GameRun {
  std::string name;   // the picture is kept as name.png in the working folder
  std::string lang;   // "ja" or "en"
  std::string input;  // an input script; "" for none
  long max_frames = 900;
  std::string assets;  // the data set's folder; "" for the built one
  std::function<void(GSYS&)> before_update;
  std::function<bool(GSYS&)> after_update;  // true ends the run
  std::function<void(GSYS&)> at_end;        // reads the game once the run is over
};

// Takes a run from the title through New Game with the opening scene
// counted as seen, so the field is free to walk at once. A map other than
// -1 is the field the new game starts on. Call before() from the run's
// before_update.
struct NewGame {
  bool started = false;
  int map = -1;
  void before(GSYS& gsys);
  // The new game is free on a field with its characters made (on field
  // `field` when one is given).
  bool on_field(const GameLib& gl, int field = -1) const;
};

// A run played to a free field through a NewGame, with the run's hooks
// set up around the test's steps: `frame` counts every update and `wait`
// the updates since the field came free (the steps may set it back to 0 to
// time their own waits). The steps run after each update once the new game
// is free on a field (on field `field` when one is given); true ends the
// run. The FieldRun must outlive the run.
struct FieldRun {
  NewGame ng;
  long frame = 0, wait = 0;
  int field = -1;
  void attach(GameRun& run, std::function<bool(GSYS&, GameLib&)> steps);
};

// A walk up through a way into another map: a new game is sent from the
// start town to cell (cx, cy) of field `from`, facing up (after `set` has
// written what the way needs), and walks up into the way to field `to`.
// Where the hero arrives there, and the picture once the map-name banner
// has gone.
struct WayIn {
  bool walking = false;  // the party walked on field `from`
  int frames_there = 0, arrival_x = -1, arrival_y = -1;
};
Shot walk_up_into(const std::string& name, const std::string& lang, int from, int cx, int cy, int to, WayIn& seen,
                  const std::function<void(GameLib&)>& set = {});

// Asks the field for a warp to cell (cx, cy) of field `map`, facing muki,
// as a walk-in warp does.
void request_warp(GameLib& gl, int map, int cx, int cy, int muki);

// Puts field character c on cell (cx, cy) facing muki, standing still.
void put(GameLib& gl, Field& f, int c, int cx, int cy, int muki);
// Whether a message is open or still being written out.
bool message_open(const GameLib& gl);
// Whether the running event, its message and all, is over.
bool event_over(const GameLib& gl);

// Plays one input line ("key up right") at the next frame.
void press_next(GSYS& gsys, const std::string& event);
// Presses a key in the next frames and lets it go two frames later.
void press_key(GSYS& gsys, const std::string& key = "a");
// Puts the player one cell below field character c, facing it.
void stand_below(GameLib& gl, int c);

// Leads a new game from the start town to an encounter in the meadows: a
// warp to the plateau beside its encounter area, a countdown whose trigger
// lies two steps away, and the hero walking right into it. Call step()
// from the run's after_update on each field frame until it returns true:
// the encounter's wipe has started (the walk key is let go then).
struct MeadowsEncounter {
  bool sent = false, walking = false;
  int town_frames = 0;
  bool step(GSYS& gsys);
};

// Boots the game from the boot scene on the stepped clock (frames back to
// back, so the picture does not depend on pacing), runs it and keeps the
// last frame. Only that frame is drawn (and those asked for with
// draw_this_frame()): the others are updated as a player's would be, but
// nobody looks at them. The shot has no image when the window could not be
// made.
Shot take(const GameRun& run);

}  // namespace offscreen
