#pragma once
// Every screen of the game, reached the way a player reaches it, for the
// tests and benchmarks that visit them all: the frame-allocation test
// (tests/frame/frame_alloc_test.cpp) and the per-screen frame bench
// (bench/screen_frame_bench.cpp).
//
// A Player runs a new game on the headless back-end from its boot scene and
// touches it through the device input alone: keys, pad buttons and taps go
// in as an input script plays them, in the frames after the one just run.
// Its look-ups of the game's state stand for the player's eyes (where the
// clerk stands, whether the page waits for a key), never for a shortcut.
//
// Adding a screen: write its route, a function that takes a fresh Player
// there and returns whether the screen is up, and add one line to the
// table in screens() (screen_tour.cpp):
//
//     {"battle", tour::to_battle},
//
// The allocation test and the frame bench then cover it. A route may start
// from another one (to_quest_board starts with to_town).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_game.h"

namespace tour {

class Player {
 public:
  // A game in `lang` on the generated data set in `assets`, started (its
  // first frame not yet run). The headless record keeps the last two frames.
  explicit Player(const std::string& assets, const std::string& lang = "en");

  TestGame game;
  gameSystem& g() { return game.g(); }
  GameLib& gl() { return game.gl(); }

  // Display frames as the host loop runs them.
  void frame() {
    if (around_frame) around_frame(true);
    game.frame();
    if (around_frame) around_frame(false);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Called before (true) and after (false) each display frame, when set: a
  // test that measures the frames of a stretch of play, routes included,
  // and not what the tour does between them.
  std::function<void(bool before)> around_frame;
  // Runs frames until done() holds after one (at most `limit`); whether it did.
  bool until(int limit, const std::function<bool()>& done);

  // Input starting in the next frame; each replaces what is still to play.
  void tap(int x, int y);                             // a finger down for two frames
  void press(const std::string& key, int held = 2);   // a key: a..z, up, return, escape, menu, ...
  void release(const std::string& key);               // a key held by a press cut short
  void pad(const std::string& button, int held = 2);  // AButton, YButton, ...
  // Key `a` held for `held` frames, `rest` frames without a key, then `b`
  // as long, in turn, `legs` legs.
  void pace(const std::string& a, const std::string& b, int held, int rest, int legs);

  // On a field with nothing running: no menu, script, message, event or warp.
  bool field_free();
  // A message page is up and waits for the decide key.
  bool page_waits();
  // Where field character n stands on the screen (the centre of its cell).
  int screen_x(int n);
  int screen_y(int n);

 private:
  // Script lines "FRAME EVENT" from the next frame on; the events still to
  // come of earlier ones are kept.
  void play(const std::string& lines);
  std::vector<std::pair<long, std::string>> pending_;
};

// Presses the decide key every `every` frames until done() (at most `limit`
// frames); whether done() held.
bool read_on(Player& p, int limit, int every, const std::function<bool()>& done);
// Carries the party to cell (cx, cy) of field `field`, facing up, as a
// walk-in warp does; reads on any words met on arrival and waits until the
// party has stood free there for 30 frames (at most 3,000); whether it did.
bool carry(Player& p, int field, int cx, int cy);

// ---- routes: each takes a fresh Player to its screen
bool to_title(Player& p);          // the title menu with its rows shown
bool to_options(Player& p);        // the title's Options row: the first page of settings
bool to_pad_setting(Player& p);    // Options, "Movement key position": the pad's place
bool to_keypad(Player& p);         // Options, the foot's "External keypad": the keypad's set-up
bool to_help(Player& p);           // the title's Help row: the grid of topics
bool to_help_topic(Player& p);     // Help, the first topic's page
bool to_message(Player& p);        // New Game: the opening scene's first page over the town
bool to_town(Player& p);           // the opening talked through: the hero free in the start town
bool to_meadows(Player& p);        // out of the town's east gate into the meadows
bool to_cave(Player& p);           // on from the meadows into the cave
bool to_main_menu(Player& p);      // the Menu key on the town: the grid over the party's panels
bool to_equipment(Player& p);      // the grid's second icon by the keys: the equipment screen's top page
bool to_quest_board(Player& p);    // the guild clerk's talk, "Show me the board"
bool to_crafting(Player& p);       // the blacksmith's talk opens the crafting bench
bool to_name_input(Player& p);     // the guild clerk's talk, "Change my name"
bool to_plant_pots(Player& p);     // the main menu's farm entry
bool to_system_menu(Player& p);    // the main menu's System entry
bool to_record(Player& p);         // the system menu's Record icon
bool to_menu_entry(Player& p, int e, const std::function<bool()>& open);  // main-menu entry e by a tap
bool to_status(Player& p);         // the main menu's status entry
bool to_status_skills(Player& p);  // the status screen's decide key: the skill tab
bool to_custom(Player& p);         // the main menu's custom entry
bool to_skill_equip(Player& p);    // the main menu's skill equipment entry
bool to_memo(Player& p);           // the main menu's memo entry: the story log
bool to_bestiary(Player& p);       // the main menu's bestiary entry
bool to_licence_notice(Player& p); // Options over the title, "Expression of Rights"
bool to_magic(Player& p);          // the skill equipment screen's magic tab, by a tap
bool open_magic_tab(Player& p);    // that tap, from the skill equipment screen
bool to_point_shop(Player& p);     // the main menu's point-shop entry: the first-visit notice
bool to_point_purchase(Player& p); // the point shop's "Purchase items": the point list
bool to_creation_pot(Player& p);   // "Try a Creation Pot!" and its save: the weapon pot's page
bool to_trap_menu(Player& p);      // the HUD's trap button
bool to_destinations(Player& p);   // the HUD's "Map" button, "Yes": the destination screen
bool to_town_walk(Player& p);      // the hero walking to and fro along the town's east road (keys held)
bool to_map_change(Player& p);     // out of the town's east gate, the meadows just loaded: their name's banner, the hero walking on

// ---- the long session: the meadows' battles one after another, as a
// player grinds levels (the memory test and the long-session benchmark)
bool to_battle(Player& p);         // to_meadows, meet_monsters, past the charts: the cockpit waits for the hero
bool to_target_select(Player& p);  // the cockpit's Attack: the monster to strike
bool to_attack(Player& p);         // that monster chosen: the attack plays, its effect and damage numbers
bool to_skill_list(Player& p);     // the cockpit's Skill: the hero's skill list (empty in the first battle)
bool to_item_list(Player& p);      // the cockpit's Item: the party's battle items (none yet in the first battle)
bool to_battle_result(Player& p);  // the battle won with the decide key: the result screen
bool to_skill_used(Player& p);     // battles fought until the hero learns a skill; in the next, the skill on a monster
bool to_item_used(Player& p);      // a potion bought at the shop; in a battle, the potion on the hero
bool to_game_over(Player& p);      // a worn-out party's battle lost: the game-over menu
bool to_load(Player& p);           // a game saved from the system menu, its Title icon, the title's Load row
// From the cockpit waiting for the party's command: the cursor onto
// command `entry` of the first page (0 defend, 1 item, 2 skill, 3 attack).
bool cockpit_entry(Player& p, int entry);
bool decide_to(Player& p, int pha);  // the decide key until the battle's phase is pha
// Walks to and fro in the meadows' tall grass (the party free on the
// meadows) until monsters appear and the battle's first command waits.
bool meet_monsters(Player& p);
enum class Ending { Won, Lost, Stuck };
// Fights the battle that is up with the decide key (attack, the target
// the cursor offers, the victory and the results) until the party stands
// free on the field again (Won) or the game-over menu is up (Lost).
Ending fight(Player& p);
// From the game-over menu, "Retry this battle from the beginning" and
// "Yes": the battle again, from its first command.
bool retry(Player& p);
// From the game-over menu, "Return to the title", "Yes", Continue, and on
// to the meadows when the game was kept in the town.
bool give_up(Player& p);
// The party's HP back to full, as a rest at the inn gives it (the session
// stands for the walk there: it is not the path under test).
void rest(Player& p);
// The party's HP down to 1, as a long walk through battles without a rest
// leaves it (the battles before stand for themselves: not the path under test).
void wear_out(Player& p);
// Counts of a session's battles.
struct Tally {
  int battles = 0, won = 0, lost = 0;
};
// Plays battles on the meadows until `battles` were fought (a retried
// battle counts again; a battle lost twice gives up to the title and
// Continue, and back to the meadows), the party rested before each new
// one, calling
// after(tally) after each one ends; false when the way got stuck. The
// party starts free on the meadows.
bool grind(Player& p, int battles, Tally& tally, const std::function<void(const Tally&)>& after = {});

struct Screen {
  const char* name;
  bool (*reach)(Player&);
};
// Every screen the game has, in the order a new game meets them.
const std::vector<Screen>& screens();

// The generated data set of the build the running program belongs to
// (BUILD/assets beside BUILD/tests or BUILD/bench).
std::string build_assets();

}  // namespace tour
