#pragma once
// GameLib: the one shared game-state object. Its fields are grouped by the
// subsystem that owns them (the *_state.h headers); inheriting a group
// keeps each field's plain name (gl.scr_flg). The battle's state is an
// object of its own, reached as gl.bs() (BattleState, battle/battle_state.h):
// only the files that use it include its header, so an edit to it rebuilds
// the battle and its readers, not every user of GameLib. Every array has its
// fixed length from construction on; nothing grows or shrinks.
#include "core/core_state.h"
#include "core/held.h"
#include "device/device_state.h"
#include "field/field_state.h"
#include "menu/menu_draw_state.h"
#include "menu/menu_frame_state.h"
#include "menu/menu_state.h"
#include "party/party_state.h"
#include "render/render3d_state.h"
#include "render/render_state.h"
#include "script/script_state.h"

struct BattleState;

struct GameLib : CoreFrameLib,
                 CoreRecordLib,
                 CoreRandomLib,
                 CoreBufferLib,
                 CoreDebugLib,
                 CoreTitleResetLib,
                 DeviceKeyLib,
                 DeviceSoundLib,
                 RenderLib,
                 Render3DLib,
                 ScriptLib,
                 FieldMapLib,
                 FieldChrLib,
                 MenuLib,
                 MenuFrameLib,
                 MenuDrawLib,
                 PartyLib {
  GameLib();
  GameLib(const GameLib&);
  GameLib& operator=(const GameLib&);
  ~GameLib();

  BattleState& bs() { return battle_.get(); }
  const BattleState& bs() const { return battle_.get(); }

 private:
  Held<BattleState> battle_;
};
