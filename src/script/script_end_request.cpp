// The end request of a script: variable 6, which events and the battle
// write, turned into a phase change once the field or the battle has run
// its frame (a warp, a map reload, the title, the clear notice, the staff
// roll), and the placement of the next map's characters by the warp.
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

void Script::worp_char_make_set(GameLib& gl) {
  gl.fs().chr_make_pos_typ = 1;
  g.field.route_ctrl_init(gl, 1);
  g.field.ply_next_pos_init(gl);
}

void Script::game_end_chk(GameLib& gl) {
  auto& v = gl.scr_hensu;
  const int req = v[hensu::kEndRequest];
  if (gl.efe_wait_pha == 1 || req == end_req::kNone) return;
  if (req == end_req::kDeferred) {
    v[hensu::kEndRequest] = end_req::kCommonOnly;
    return;
  }
  // A warp to a field the data set lacks is refused before anything of this
  // map is let go: the party stays and the screen says the way is closed.
  if (req == end_req::kWarp && g.field.way_closed_chk(gl, (gl.fs().worpMap >> 2) & 0x3F, gl.fs().worpMap & 3)) return;

  // Both soft keys go blank: the labels of the screen being left (the
  // field's Menu and Map) must not stay up over the next one.
  gl.sftKeyChg = -1;
  gl.sftKeyChg2 = -1;
  gl.sftKeyNum = 0;
  gl.sftKeyNum2 = 0;
  g.menu._setSoftLabel(gl, 0, g.tables.soft_key_label(0));
  g.menu._setSoftLabel(gl, 1, g.tables.soft_key_label(0));
  if (req != end_req::kWarp && !(gl.gamPha == pha::kField && req == end_req::kStaffRoll)) g.device.snd_stop(0);
  g.render.fill_load_screen(gl);
  bup_release(gl);
  if (gl.gamPha == pha::kField && req != end_req::kWarp) {
    gl.fs().fldNum = -1;
    gl.fs().plaNum = -1;
    gl.scr_flg[flg::kFieldInputLock] = 0;
  }

  switch (req) {
    case end_req::kTitle:
      gl.gamPha = pha::kTitleSetup;
      break;
    case end_req::kMapReload:
      g.field.route_ctrl_init(gl, 1);
      gl.fs().worpWalk = 4;
      gl.gamPha = pha::kGameStart;
      break;
    case end_req::kWarp: {
      worp_char_make_set(gl);
      const int t = (gl.fs().worpMap >> 2) & 0x3F;
      const int p = gl.fs().worpMap & 3;
      if (t == v[hensu::kFieldMap] && p == v[hensu::kFieldPlace] && gl.fs().map_reload_flg == 0) {
        gl.gamPha = pha::kMapLoadWait;
        gl.fs().niku_reset_cancel_flg = 1;
        g.core.coroutine_make_flg = 2;  // reload without images
      } else {
        if (v[hensu::kFieldMap] == 34) g.field.set_map_pos(gl, t);
        if (t == 0 && v[hensu::kFieldMap] == 1) gl.fs().home_flg = 1;
        if (t == 1 && v[hensu::kFieldMap] == 0) g.party.random_quest_set(gl);
        if (t == 0)
          for (int i = 0; i < 9; ++i) v[static_cast<size_t>(hensu::kHomeWords + i)] = 0;
        gl.scr_flg[flg::kFieldInputLock] = 0;
        v[hensu::kFieldMap] = static_cast<int16_t>(t);
        v[hensu::kFieldPlace] = static_cast<int16_t>(p);
        v[hensu::kFieldMapCopy] = static_cast<int16_t>(t);
        gl.gamPha = pha::kGameStart;
        gl.fs().map_reload_flg = 0;
        if (gl.fs().worp_name_bk != -1) {
          v[hensu::kLogicalMap] = gl.fs().worp_name_bk;
          if (gl.fs().worp_name_bk == 1) v[hensu::kLogicalMapMark] = 1;
        }
        if (gl.fs().worp_bit_bk >= 1) {
          v[hensu::kEntrance] = gl.fs().worp_bit_bk;
          if (g.core.sint_bit_get(gl, v, hensu::kVisitedBits, 3, gl.fs().worp_bit_bk) == 0) g.core.sint_bit_set(gl, v, hensu::kVisitedBits, 3, gl.fs().worp_bit_bk, 1);
        }
      }
      gl.fs().worp_name_bk = -1;
      gl.fs().worp_bit_bk = -1;
      gl.scr_flg[flg::kScreenFill] = 0;
      gl.scr_flg[flg::kTint] = 0;
      gl.fs().worpWalk = 4;
      if (g.device.MapWarpRequestShowTarvoAds())
        g.device.setRecord(0, gl.sys_save, 256);
      break;
    }
    case end_req::kClearNotice:
      gl.sftKeyChg2 = 0;
      gl.gamPha = pha::kClearNotice;
      gl.sftKeyChg = 18;
      gl.credit_idx = 0;
      g.shared_data.sys_window_flg |= winf::kTopWindow;
      gl.genCnt = 30;
      break;
    case end_req::kStaffRoll:
      gl.gamPha = pha::kStaffRoll;
      gl.proPha = 0;
      g.shared_data.key_spr_not_draw = 1;
      g.render.image_ptn_set_name_png(gl, "set1", 1, {}, -1, 27, SheetStore::kNoPalette);
      break;
    default:
      gl.not_flip_cnt = 0;
      break;
  }
}
