#pragma once
// Balance by measurement: the real game on the headless back-end, from a
// new game (or a saved game) with the party set to a level and equipment,
// fights a fixed formation by the party's automatic battle, or walks an
// encounter area and fights what it meets the same way. Every run is one
// seed of the game's random generator on the frame clock, so a seed gives
// the same figures every time. The battles are the engine's own; nothing
// here decides a turn.
#include <string>
#include <vector>

namespace mhtools::balance {

struct Equip {
  int chr = 0;
  int place = 0;  // equipment place 0 (weapon) to 8
  int item = 0;   // the item number (a weapon's number for place 0)
};

struct PartySetup {
  std::vector<int> members{0};  // character numbers in party order
  int level = 0;                // the level shown in the menus; 0 keeps the game's
  int difficulty = -1;          // 0 easy, 1 normal, 2 tough; -1 keeps the game's
  int sea = -1;                 // the voyages' progress (variable 23: above 84 the far sea); -1 keeps the game's
  std::vector<Equip> equip;
  // A saved game instead of a new one: the records folder and the game's
  // save number (0 to 2 and 4, 5 the slots, 3 the continue save). The
  // folder is copied, never written.
  std::string save_dir;
  int save_no = -1;
};

struct BattleResult {
  bool won = false, lost = false;  // neither: the run hit its frame cap
  int turns = 0;                   // the battle's turn count at its end
  int hp_left = 0, hp_max = 0;     // the party's HP summed over its combatants
  long frames = 0;                 // display frames from the battle's entry
  std::string error;               // a run that could not be set up
};

struct WalkResult {
  bool lost = false;
  int battles = 0, won = 0;
  int hp_left = 0, hp_max = 0;  // at the end of the walk (field values)
  long exp = 0;                 // EXP the result screens of the won battles gave a member, bonus included
  long frames = 0;
  long longest_busy = 0;        // the longest run of walking frames the field was held (a talk, an event)
  std::string error;
};

struct ArenaResult {
  bool won = false, lost = false;  // the course won through, or a round lost
  int rounds = 0;                  // rounds won
  int hp_left = 0, hp_max = 0;     // the party's HP at the end of the last round fought
  int group = -1;                  // the battle number of the last round fought (the one lost)
  long frames = 0;
  std::string error;
};

// Fights arena course `course` (0 easy to 3 hell) as the arena's master
// starts it: round after round, answering the question between the rounds
// with "go on", without a rest between them.
ArenaResult arena(const std::string& assets, const PartySetup& party, int course, int seed, long max_frames = 400000);

// Fights fixed formation `formation` (a battle number of the encounter
// groups, 250 and above the fixed rows) as a scripted battle: no retreat.
BattleResult fight(const std::string& assets, const PartySetup& party, int formation, int seed,
                   long max_frames = 60000);

// Walks field `field` from cell (cx, cy), staying within `radius` cells of
// it, until `battles` encounters are fought, the party is lost or the
// frame cap is reached. The party is not healed between battles. With
// `ship` the party is aboard the ship from the start (the world map's sea).
WalkResult walk(const std::string& assets, const PartySetup& party, int field, int cx, int cy, int seed,
                int battles = 5, int radius = 6, long max_frames = 120000, bool ship = false);

}  // namespace mhtools::balance
