#pragma once
// The one game object. It owns the shared state, the tables and one object
// per subsystem; operations live in the subsystem objects and keep their
// names (g.core.sint_get(gl, ...), g.device.setRecord(...)).
#include <memory>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace plat {
class Platform;
}
class GSYS;

class gameSystem {
 public:
  // Builds the tables and the shared state, chooses the language from the
  // device and sets the logical screen size. Reads no file.
  gameSystem(GSYS& driver, plat::Platform& platform);
  gameSystem(const gameSystem&) = delete;
  gameSystem& operator=(const gameSystem&) = delete;

  GSYS& gsys;
  plat::Platform& platform;

  // The display language: true selects the Japanese twin of every text
  // table. Set from the device at construction, then once per process from
  // the system record by the first game step (lang_flg guards it).
  bool japan = true;
  bool lang_flg = false;

  Tables tables;
  GameLib gameLibWork;
  SHARED_DATA shared_data;

  Core core;
  Render render;
  Device device;
  Party party;
  Script script;
  Field field;
  Battle battle;
  Menu menu;
};
