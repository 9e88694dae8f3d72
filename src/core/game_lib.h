#pragma once
// GameLib: the one shared game-state object. Its fields are grouped by the
// subsystem that owns them (the *_state.h headers); inheriting every group
// keeps each field's plain name. Every array has its fixed length from
// construction on; nothing grows or shrinks.
#include "battle/battle_state.h"
#include "core/core_state.h"
#include "device/device_state.h"
#include "field/field_state.h"
#include "menu/menu_draw_state.h"
#include "menu/menu_frame_state.h"
#include "menu/menu_state.h"
#include "party/party_state.h"
#include "render/render3d_state.h"
#include "render/render_state.h"
#include "script/script_state.h"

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
                 BattleRuleLib,
                 BattleViewLib,
                 MenuLib,
                 MenuFrameLib,
                 MenuDrawLib,
                 PartyLib {
  GameLib();
};
