// The islands' story runs on the real renderer: a new game whose story is
// written where a chapter leaves it, carried from the start town and played
// on with the decide key, one free field frame at a time; and the pictures
// of an island's landing and of a place on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "offscreen_shot.h"

struct GameLib;
class gameSystem;

namespace offscreen {

// The player's cell.
int cell_x(const GameLib& gl);
int cell_y(const GameLib& gl);

// A story run. `set` writes the story's state when a game start passes
// (only before the first free field frame when `once`); `battle` sees each
// battle frame and ends the run when it returns true. The steps run on each
// frame of a free field with its characters made, after `wait` has
// counted it; the steps may set `wait` back to 0 to time their own waits.
// The IslandVisit must outlive the run.
struct IslandVisit {
  NewGame ng;
  int wait = 0;
  bool placed = false;  // the player was put below the one he talks to
  bool once = false;
  std::function<void(GameLib&)> set;
  std::function<bool(GameLib&)> battle;
  void attach(GameRun& run, std::function<bool(GSYS&, GameLib&)> steps);

  // Puts the player below character c once the field has stood 20 frames
  // with no words open; true from 30 frames after.
  bool facing(GameLib& gl, int c);
  // The decide key, every 40 frames.
  void press_on(GSYS& gsys) const;
  // Talks to character c on `field` (facing it, then pressing on) until
  // flag f holds v and the event is over.
  bool talk_until(GSYS& gsys, GameLib& gl, int field, int c, int f, int v);
  // Reads words out on `field` until flag f holds v and they close.
  bool read_until(GSYS& gsys, const GameLib& gl, int field, int f, int v);

 private:
  bool field_seen_ = false;
};

// The two pictures of an island: its landing, the party carried from the
// start town to (x, y) facing muki, as the destination screen carries it,
// and kept once the landing's first words have stood 60 frames; or, with
// `inside`, those words read out and the party carried on to (in_x, in_y)
// of field `in_field`, whose own words are read out too, kept 90 frames
// after. `set` writes the story's state at each game start; `flag` is the
// story flag the landing begins.
struct IslandShot {
  std::string name, lang;
  std::function<void(GameLib&)> set;
  int field = -1, x = 0, y = 0, muki = 0;
  int flag = -1;
  bool inside = false;
  int in_field = -1, in_x = 0, in_y = 0, in_muki = 0;
};

struct IslandSeen {
  Shot shot;
  bool kept = false;
  int flag = -1;  // the landing's flag when its picture was kept
  int cx = -1, cy = -1;
};

IslandSeen take_island(const IslandShot& at);

// A landing by the destination screen and the words of the island's
// people: a new game carried from the start town to destination row
// `dest` (its cell and its place, as the screen sets them); `before` runs
// at the start town just before the crossing, `ashore` once the island has
// stood 20 frames. Then each talk in turn: the player stood below its
// character, the decide key pressed through its words (the first answer of
// every question) until they are over and `until` holds, and its `done`
// called. Without talks the landing is kept 60 frames after `ashore`.
struct LandingTalk {
  int chr = -1;
  std::function<bool(const GameLib&)> until;  // more than the words' end, when set
  std::function<void(gameSystem&, GameLib&)> done;
};
struct Landing {
  std::string name, lang;
  int dest = -1;
  std::function<void(gameSystem&, GameLib&)> before, ashore;
  std::vector<LandingTalk> talks;
};
struct Landed {
  Shot shot;
  bool landed = false;
  int logical = -1;  // the place the landing set
  int talked = 0;    // the talks that came to their end
};
Landed land(const Landing& at);

}  // namespace offscreen
