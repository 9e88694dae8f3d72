#pragma once
// The one game object. It owns the shared state, the tables and one object
// per subsystem; operations live in the subsystem objects and keep their
// names (g.core.sint_get(gl, ...), g.device.setRecord(...)).
//
// This header only declares, and it is the ground every floor stands on: the
// subsystem objects are reached through references to objects owned and
// built on the top floor (src/game/game_system.cpp), so a source file
// includes the header of every subsystem it calls and nothing else, and a
// change to one subsystem's header rebuilds only its users. A floor calls
// only the subsystems of its own floor and those below (game/flow.h).
#include <memory>

#include "core/game_lib.h"
#include "core/shared_data.h"

namespace plat {
class Platform;
}
class GSYS;
struct DriverWork;
struct Hooks;
struct Tables;
class Core;
class Render;
class Device;
class Party;
class Script;
class Field;
class Battle;
class Menu;
class Screens;
class Flow;

class gameSystem {
 public:
  // Builds the tables and the shared state, chooses the language from the
  // device and sets the logical screen size. Reads no file.
  gameSystem(GSYS& driver, plat::Platform& platform);
  ~gameSystem();
  gameSystem(const gameSystem&) = delete;
  gameSystem& operator=(const gameSystem&) = delete;

  // The frame driver's work (core/driver_work.h); the driver is on the top floor.
  DriverWork& gsys;
  plat::Platform& platform;

  // The display language: true selects the Japanese twin of every text
  // table. Set from the device at construction, then once per process from
  // the system record by the first game step (lang_flg guards it).
  bool japan = true;
  bool lang_flg = false;

  GameLib gameLibWork;
  SHARED_DATA shared_data;

 private:
  // The tables and the subsystem objects, in construction order.
  struct Parts;
  std::unique_ptr<Parts> parts_;

 public:
  Tables& tables;
  Core& core;
  Render& render;
  Device& device;
  Party& party;
  Script& script;
  Field& field;
  Battle& battle;
  Menu& menu;
  Screens& screens;  // every screen a player opens (screens/screens.h)
  Flow& flow;  // the game flow, on the top floor (game/flow.h)
  // The call-backs of the lower floors into the higher ones (core/hooks.h),
  // installed by the game at start-up.
  Hooks& hooks;
};
