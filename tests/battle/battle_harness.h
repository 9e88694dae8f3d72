#pragma once
// A battle on the headless game for tests: a fixture party in the saved
// arrays, the cannon, and monsters from the small monster data file of the
// battle fixture (tools/monster_data_gen.h), built as the battle entry
// builds them, then run one battle frame at a time through the phase
// dispatcher. Its text report (phase, queue, times, HP, pending rows,
// effect slots and the random draws of the rules) lets a test compare runs.
//
//   BattleHarness h;                 // the game, with the fixture file loaded
//   h.party = {{0, 120, 120, 60, 30, 30, 20, 20, 50}};
//   h.build({1, 2});                 // monsters 1 and 2, a normal opening
//   h.frames(10);
//   h.report();
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_system.h"
#include "support/test_game.h"

struct BattleHarness {
  // One party member: character number, HP, max HP, STR, DEF, VIT, INT,
  // MDEF, AGL, stored level, row (0 front), status bits carried in.
  struct Member {
    int chr = 0;
    int hp = 100, hp_max = 100;
    int str = 50, def = 30, vit = 30, mnd = 20, mdef = 20, agl = 50;
    int lv = 9, row = 0, stat = 0;
  };

  explicit BattleHarness(const std::string& lang = "ja");
  TempDir assets;
  TestGame t;
  gameSystem& g() { return t.g(); }
  GameLib& gl() { return t.gl(); }
  Battle& b() { return t.g().battle; }

  std::vector<Member> party{{0, 120, 120, 60, 30, 30, 20, 20, 50}, {1, 100, 100, 45, 25, 25, 30, 25, 40}};
  int energy = 500;        // the shared EN pool
  bool escapable = true;   // an ordinary encounter (level correction, capture gauge)
  bool cannon = true;

  // Writes the party into the saved arrays, then builds the battle: the
  // per-battle reset, the party, the cannon, the given monsters (or, with
  // btl_no >= 0, the line-up drawn for that battle number), their rows and
  // grid places, the agility order, the full gauges and the opening (0
  // normal, 1 pre-emptive, 2 surprise). The battle phase is then 1.
  void build(const std::vector<int>& monsters, int opening = 0, int btl_no = -1);
  // One battle frame through the phase dispatcher: monsters act by their
  // think rows, members by the cockpit's keys or the automatic battle. With
  // `stand_in` a turn (phase 2) is first chosen by a scripted stand-in
  // instead: a member attacks the first standing monster, a monster attacks
  // the first standing member.
  void frame();
  bool stand_in = false;
  // With `varied` the members' turns go round attack, guard, an item on
  // the most hurt member and an attack skill; otherwise they attack.
  bool varied = false;
  void command_stand_in();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Random draws of lane 0 since build() (or since the harness was made).
  long draws();
  // The report line of the current state; report() is every frame's line
  // since build() joined.
  std::string line();
  std::string report() const { return log_; }

 private:
  std::array<int64_t, 4> lane0_{};
  std::string log_;
  int frame_no_ = 0;
  int member_turns_ = 0;
};
