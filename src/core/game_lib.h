#pragma once
// GameLib: the one shared game-state object. Its fields are grouped by the
// subsystem that owns them (see the *_lib.h headers); inheriting every group
// keeps each field's plain name. Every array has its fixed length from
// construction on; nothing grows or shrinks.
#include "battle/battle_lib.h"
#include "core/core_lib.h"
#include "device/device_lib.h"
#include "field/field_lib.h"
#include "menu/menu_draw_lib.h"
#include "menu/menu_frame_lib.h"
#include "menu/menu_lib.h"
#include "party/party_lib.h"
#include "render/render3d_lib.h"
#include "render/render_lib.h"
#include "script/script_lib.h"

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
