#pragma once
// GameLib: the one shared game-state object. Its fields are grouped by the
// subsystem that owns them (the *_state.h headers); inheriting a group
// keeps each field's plain name (gl.scr_flg). The field's, the scripts' and
// the battle's state are objects of their own, reached as gl.fs(), gl.ss()
// and gl.bs() (FieldState in field/field_state.h, ScriptState in
// script/script_state.h, BattleState in battle/battle_state.h): only the
// files that use one include its header, so an edit to it rebuilds that
// floor and its readers, not every user of GameLib. Every array has its
// fixed length from construction on; nothing grows or shrinks.
#include "core/core_state.h"
#include "core/held.h"
#include "device/device_state.h"
#include "menu/menu_draw_state.h"
#include "menu/menu_frame_state.h"
#include "menu/menu_state.h"
#include "party/party_state.h"
#include "render/render3d_state.h"
#include "render/render_state.h"

struct BattleState;
struct FieldState;
struct ScriptState;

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
                 MenuLib,
                 MenuFrameLib,
                 MenuDrawLib,
                 PartyLib {
  GameLib();
  GameLib(const GameLib&);
  GameLib& operator=(const GameLib&);
  ~GameLib();

  ScriptState& ss() { return script_.get(); }
  const ScriptState& ss() const { return script_.get(); }
  FieldState& fs() { return field_.get(); }
  const FieldState& fs() const { return field_.get(); }
  BattleState& bs() { return battle_.get(); }
  const BattleState& bs() const { return battle_.get(); }

 private:
  Held<ScriptState> script_;
  Held<FieldState> field_;
  Held<BattleState> battle_;
};
