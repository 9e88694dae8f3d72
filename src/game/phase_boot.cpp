// Phase 0, the boot: opens the record store, reads or creates the system
// record and restores the persistent random lane, behind the start screen.
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "game/flow.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"

// Does one step per pass, chosen by gamMod: 0, 20, 3, then 2 directly if a record was found or 1
// and 2 if not. Step 2 hands over to the splash phase. The start screen is redrawn in each pass
// before the step runs.
void Flow::phase_boot(GameLib& gl) {
  Device& d = g.device;
  Render& r = g.render;
  gl.sftKeyChg = gl.sftKeyChg2 = -1;
  gl.sftKeyNum = gl.sftKeyNum2 = 0;
  r.fillRectRGB(0, 0, 960, 640, 0xFF000000u, 0, 0);
  init_start_draw();
  r.setColor(255, 255, 255, 255);

  switch (gl.gamMod) {
    case 0:
      g.shared_data.sys_window_flg = winf::kMsgEffect;
      gl.gamMod = 20;
      break;
    case 20:
      d._initRecordStore();
      gl.gamMod = 3;
      break;
    case 3: {
      // The record is first read into a scratch buffer, so sys_save is not touched unless the read
      // returned data and the first byte is non-zero. gamIniFlg forces the clean slate even then.
      const int n = d.getRecord(0, gl.any_buff, static_cast<int>(gl.sys_save.size()));
      if (!gl.gamIniFlg && n > 0 && gl.any_buff[0] != 0) {
        // A stored system record from an earlier start.
        d.getRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
        sys_save_settings_check(gl);
        d.snd_vol_chg();
        const int16_t px = d.get_s_data_buff(gl.sys_save, sys::kPadPosition);
        const int16_t py = d.get_s_data_buff(gl.sys_save, sys::kPadPosition + 2);
        d.key_pos_chg(px, py);
        // The words pass through uint32_t so that a high bit is not sign-extended: a stored
        // 0xFFFFFFFF becomes 4294967295, not -1.
        int64_t w[4];
        for (int k = 0; k < 4; ++k)
          w[k] = static_cast<int64_t>(static_cast<uint32_t>(g.core.bdat_get(gl.sys_save, sys::kRandomLane1 + 4 * k, 4)));
        // Four zero words count as no saved state. The seed is then the current millisecond plus
        // 1, from 1 to 1000, and the resulting lane is written to the record so that the next
        // start continues from it.
        if (w[0] == 0 && w[1] == 0 && w[2] == 0 && w[3] == 0) {
          g.core.set_seed(gl, 1, g.platform.local_time().millisecond + 1);
          const int64_t* lane[4] = {&gl.srnd_x[1], &gl.srnd_y[1], &gl.srnd_z[1], &gl.srnd_w[1]};
          for (int k = 0; k < 4; ++k)
            g.core.bdat_set(gl.sys_save, sys::kRandomLane1 + 4 * k, static_cast<int32_t>(static_cast<uint32_t>(*lane[k])), 4);
          d.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
        } else {
          g.core.set_seed(gl, 1, w[0], w[1], w[2], w[3]);
        }
        gl.gamMod = 2;
      } else {
        // First start (or no readable record): a clean slate.
        gl.gamIniFlg = false;
        gl.scr_flg.fill(0);
        gl.scr_hensu.fill(0);
        for (auto& row : gl.sav_tmp_dat) row.fill(0);
        gl.kakin_hensu.fill(0);
        gl.gamMod = 1;
        d.snd_vol_chg();
      }
      break;
    }
    case 1:
      // The record is written only when the mark is not there yet.
      if (gl.sys_save[sys::kFirstStartDone] != 1) {
        gl.sys_save[sys::kFirstStartDone] = 1;
        d.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
      }
      gl.gamMod = 2;
      break;
    case 2:
      gl.draw_gage_len = 0;
      gl.get_res_mode = 1;
      gl.get_res_mode_idx = 0;
      gl.gamPha = pha::kSplash;
      gl.fade_cnt = -1;
      g.shared_data.key_spr_not_draw = 1;
      if (d.icade_btn_data_init_chk()) d.icade_btn_data_init();
      d.icade_joy_data_work_set();
      if (gl.sys_save[sys::kPadInUse] != 0) d.icade_btn_on_cnt = 99999;
      g.shared_data._selNum = -1;
      break;
    default:
      break;
  }
}
