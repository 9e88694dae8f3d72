/*
 * Loads a field map as a chain of numbered steps, one for each call of map_res_read_step.
 * map_res_read_start rewinds the chain; run_step does one step's work and names the next through
 * step_end, which also runs the memory cleanup. A full load goes through images, characters,
 * scripts, script variables, tile layers, heights, stop areas and warps, then labels and arrival
 * state; a shorter one joins at the characters. core.coroutine_pha selects between the two and
 * returns to 0 when the load ends or a step throws. Later steps rely on script_size, place_idx and
 * the map size left by earlier ones.
 */
#include "field/map_loader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/sheets.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {
constexpr int kNoPal = 120;
// Rounds up, so a partly covered cell counts: 1080 pixels give 18 cells, 1081 give 19.
int cells(int n) { return (n + 59) / 60; }
}  // namespace

// Only resets the chain; nothing is read until the first map_res_read_step. app keeps the address
// of gl, not a copy.
void MapLoader::map_res_read_start(GameLib& gl) {
  app = &gl;
  state = 0;
  place_idx = 0;
  script_size = 0;
  steps_run = 0;
}

void MapLoader::map_put_size_init(GameLib& gl) {
  gl.fs().map_put_size_x = gl.fs().map_cel_line_x = static_cast<int16_t>(cells(g.core.screen_width));
  gl.fs().map_put_size_y = static_cast<int16_t>(cells(g.core.screen_height));
  gl.fs().map_cel_size = 60;
  g.field.mov_yuka_chk_init(gl);
}

void MapLoader::step_end(int next) {
  g.platform.collect_garbage();
  g.platform.collect_garbage();
  g.platform.unload_unused_resources();
  // Written after the cleanup, so if a cleanup call throws, no next step has been named by this
  // call.
  state = next;
}

// Returns true while another step is waiting. The final step and a failed one both give false.
bool MapLoader::map_res_read_step(GameLib& gl) {
  if (state < 0 || state > kLastStep) return false;
  const int step = state;
  // Cleared before the step runs, so a step that names no successor ends the load, and a call made
  // from inside a step returns false at once.
  state = -1;
  ++steps_run;
  try {
    if (step_hook) step_hook(step);
    run_step(gl, step);
  } catch (const std::exception& e) {
    // A failed step ends the load so that the waiting phase goes on.
    plat::log_error("map load: step " + std::to_string(step) + " failed (" + e.what() + "); the load ends here");
    // What earlier steps have already changed stays; only the phase and the chain are reset.
    g.core.coroutine_pha = 0;
    state = -1;
    return false;
  }
  return state >= 0;
}

void MapLoader::run_step(GameLib& gl, int step) {
  Field& f = g.field;
  Render& r = g.render;
  Core& core = g.core;
  auto& v = gl.scr_hensu;
  // Map and place are read again in each step, so both variables have to hold still until the load
  // is over.
  const int map = v[hensu::kFieldMap];
  const int place = v[hensu::kFieldPlace];
  const int font_flg = map > 0 ? 0x40 : 0x20;

  switch (step) {
    case 0:
      step_end(1);
      return;
    case 1:
      if (core.coroutine_pha != 1) {
        // Characters, scripts and layers only: the map's images stay.
        run_step(gl, 7);
        state = -1;
        step_end(8);
        return;
      }
      // fldNum and plaNum are recorded in step 2, after the encounter layer. If a step throws
      // before that, they still differ and the next full load takes this branch again.
      if (gl.fs().fldNum != map || gl.fs().plaNum != place) {
        map_put_size_init(gl);
        gl.fs().mini_map_put_size_x = gl.fs().mini_map_put_size_y = map > 0 ? 48 : 24;
        gl.fs().enco_chk_flg = 0;
        f.gctrl_map_png_set(gl, map, place);
        step_end(2);
        return;
      }
      // On an unchanged map steps 2 and 3 are skipped, so the font call of step 3 is made here
      // when the flag asks for it.
      if (gl.fs().map_op_del_flg) {
        r.char_font_set(gl, font_flg);
        gl.fs().map_op_del_flg = false;
      }
      step_end(4);
      return;
    case 2:
      f.map_emy_tbl_get(gl, map, place);
      gl.fs().fldNum = map;
      gl.fs().plaNum = place;
      step_end(3);
      return;
    case 3:
      r.char_font_set(gl, font_flg);
      gl.fs().map_op_del_flg = false;
      step_end(4);
      return;
    case 4:
      r.image_ptn_set_name_png(gl, "set", 0, {}, -1, 2, kNoPal);
      step_end(5);
      return;
    case 5:
      r.image_ptn_set_name_png(gl, "set1", 12, {}, -1, 20, kNoPal);
      step_end(6);
      return;
    case 6:
      f.map_chr_img_set2(gl, map);
      step_end(7);
      return;
    case 7:
      core.coroutine_pha = 2;
      // Four numbers a map: map 3, place 2 gives 14. Numbers are distinct only for places 0 to 3.
      gl.fs().mapNum = map * 4 + place;
      f.gctrl_gchr_init(gl);
      f.gchr_init(gl);
      step_end(8);
      return;
    case 8: {
      // Clears the whole buffer, so no bytes of the previous map's script remain behind the new
      // ones.
      std::fill(gl.ss().scr_data.begin(), gl.ss().scr_data.end(), int8_t{0});
      const std::string name = SheetStore::sheet_name(g.japan ? "mstr" : "emstr", 0);
      const int n = g.device.file_read(name, gl.ss().scr_data, 0, static_cast<int>(gl.ss().scr_data.size()));
      if (n < 0) plat::log_error("map load: common script \"" + name + "\" is missing");
      // A missing common script counts as 0 bytes, and the map script then starts at the front of
      // the buffer.
      script_size = std::max(0, n);
      step_end(9);
      return;
    }
    case 9: {
      // Number 0 is the common script, so map 0 uses number 1.
      const std::string name = SheetStore::sheet_name(g.japan ? "mstr" : "emstr", map + 1);
      const int room = static_cast<int>(gl.ss().scr_data.size()) - script_size;
      // One byte more than the room tells a file that does not fit.
      const int n = room > 0 ? g.device.file_read(name, gl.ss().scr_data, script_size, room + 1) : -1;
      if (n > room) {
        plat::log_error("map load: script \"" + name + "\" does not fit behind the common script; not loaded");
        // Wipes the cut-off part behind the common script. script_size stays, so scr_init gets the
        // common script alone.
        std::fill(gl.ss().scr_data.begin() + script_size, gl.ss().scr_data.end(), int8_t{0});
      } else if (n < 0) {
        plat::log_warn("map load: map script \"" + name + "\" is missing");
      } else {
        script_size += n;
      }
      // Needs both reads done, as it takes their joint length.
      g.hooks.field_events->scr_init(gl, 0, script_size);
      v[hensu::kScriptState] = 3;
      f.effect_work_init(gl);
      gl.fs().air_ship_ofy = 0;
      gl.fs().air_ship_addy = 0;
      auto& fl = gl.scr_flg;
      // The arrival flag is used up here, so it acts for one load only.
      if (fl[flg::kAirshipArrival] != 0 && map <= 0) {
        gl.fs().air_ship_ofy = 96;
        fl[flg::kAirshipArrival] = 0;
        fl[flg::kVehicle] = static_cast<int8_t>(f.airship_typ_get(gl));
        fl[flg::kAirshipState] = 0;
        // Clearing the flag keeps step 14, which tests for 2 and above, from starting the same
        // effect again. A 2 is left for step 14.
        if (fl[flg::kWarpFade] == 3) {
          r.efe_set(gl, 11, 4, 9998, 9998, 0);
          fl[flg::kWarpFade] = 0;
        }
      }
      if (gl.continue_flg != 0) {
        if (fl[flg::kVehicle] == 5 || fl[flg::kVehicle] == 2) gl.fs().air_ship_ofy = 96;
        // kNoOpeningEffect has to be read here, before step 13 clears it.
        if (fl[flg::kNoOpeningEffect] != 0) gl.fs().map_name_cancel = 1;
      }
      step_end(10);
      return;
    }
    case 10:
      if (gl.continue_flg != 0) {
        // The unsigned cast makes a negative trigger large (-1 becomes 65535), so the test passes
        // only for 0 to 3.
        if (v[hensu::kGraceSteps] == 0 && v[hensu::kEncounterHold] == 0 &&
            static_cast<uint16_t>(v[hensu::kEncounterTrigger]) <= 3)
          v[hensu::kGraceSteps] = static_cast<int16_t>(core.srnd(gl) % 4 + 1);
      } else {
        for (int i = 0; i < 20; ++i) {
          // The first two words survive when the flag is set; step 14 clears the flag, so it
          // covers one load.
          if (gl.fs().niku_reset_cancel_flg != 0 && i < 2) continue;
          v[hensu::kMapWords + i] = 0;
        }
        gl.fs().encounter_init_flg = 1;
        v[hensu::kMapReset763] = 0;
        f.sp_chr_init(gl);
      }
      step_end(11);
      return;
    case 11:
      v[hensu::kRetryState] = 0;
      gl.mnuFlg = 0;
      gl.selMnu = 0;
      gl.map_rewrite_flg = 1;
      gl.joy_wait = 8;
      gl.fs().map_effect_mode = 0;
      gl.fs().null_parts_map_num = map;
      gl.fs().OldmapNum = gl.fs().mapNum;
      // Keeps the low four bits, so 18 becomes 2. The layer reads of steps 11 to 13 use this,
      // while step 2 passes the full place.
      place_idx = place & 0xF;
      f.gctrl_map_ptn_tbl_get(gl, map, place_idx);
      f.map_ex_ptn_tbl_get(gl, map, place_idx);
      gl.fs().scr_min_x = gl.fs().scr_min_y = 0;
      // Has to follow gctrl_map_ptn_tbl_get, which sets the size: 50 cells give a limit of 3000
      // pixels. If the base layer failed, the previous size is used.
      gl.fs().scr_max_x = gl.fs().map_size_x * 60;
      gl.fs().scr_max_y = gl.fs().map_size_y * 60;
      step_end(12);
      return;
    case 12: {
      f.map_view_setup(gl);
      f.gctrl_map_height_get(gl, map, place_idx);
      step_end(13);
      return;
    }
    case 13: {
      f.gctrl_map_stop_get(gl, map, place_idx);
      f.gctrl_map_worp_get(gl, map, place_idx);
      gl.fs().map_scroll_hosei_flg = 1;
      auto& fl = gl.scr_flg;
      const int dark = fl[flg::kNoOpeningEffect];
      // Turns the switch into a fill mode before it is cleared: 0 stays 0, 1 stays 1, and other
      // values become 3.
      fl[flg::kScreenFill] = static_cast<int8_t>(dark == 1 ? 1 : (dark != 0 ? 3 : 0));
      fl[flg::kNoOpeningEffect] = 0;
      step_end(14);
      return;
    }
    case 14: {
      gl.fs().scr_btl_field = -1;
      const int id = v[hensu::kLogicalMap];
      f.map_name_chk(gl, id);
      f.map_name_floor_chk(gl, id);
      f.map_floor_num_get(gl, id);
      auto& fl = gl.scr_flg;
      if (fl[flg::kWarpFade] >= 2) {
        r.efe_set(gl, 11, 4, 9998, 9998, 0);
        fl[flg::kWarpFade] = 0;
      }
      const auto& esc = WorldTables::map_escape_tbl;
      // An id outside the table, or a row starting with 9999, leaves kEntrance as it is.
      if (id >= 0 && id < static_cast<int>(esc.size()) && esc[static_cast<size_t>(id)][0] != 9999)
        v[hensu::kEntrance] = 0;
      gl.fs().niku_reset_cancel_flg = 0;
      f.btl_wait_jyoken_reset(gl);
      f.btl_eve_work_init(gl);
      g.menu.cock_half_wait_init(gl);
      f.map_top_obj_init(gl);
      core.coroutine_pha = 0;
      // -1 names no step, so map_res_read_step reports the end; the lines below still run.
      step_end(-1);
      // Raises a negative value to 0 and keeps a positive one.
      v[hensu::kEncounterHold] = std::max<int16_t>(v[hensu::kEncounterHold], 0);
      v[hensu::kHiddenTileTimer] = std::max<int16_t>(v[hensu::kHiddenTileTimer], 0);
      return;
    }
    default:
      return;
  }
}
