/*
 * Brings the game's shared state to its start values and keeps the settings in the system record
 * within range. game_sys_init clears key, camera and render flags and then runs appCanvas, which
 * resets the data rows, seeds the random generator, writes a default system record and fetches the
 * storage paths. sys_save_settings_check and setting_byte_checked work from one range table: the
 * first repairs gl.sys_save in place, the second only reads a byte of the record it is given.
 * game_language_get uses the second to look up the stored language while the live settings stay as
 * they are.
 */
#include <cmath>
#include <limits>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

// ---- system initialisation ------------------------------------------------------

void Flow::game_sys_init() {
  GameLib& gl = g.gameLibWork;
  Render& r = g.render;

  g.core.backKeyOnFlg = g.core.backKeyPadFlg = g.core.backKeyTrg = g.core.backKeyChk = g.core.menuKeyTrg = 0;
  g.shared_data.menuKeyChk = 0;
  g.core.touch_time = 0;
  r.req_efe_idx = r.req_efe_idx2 = 0;
  r.cam_shake_time = r.cam_shake_time2 = 0;
  r.cam_shake_flg = false;
  r.cam_shake_set_id = -1;
  r.cam_flush_flg.fill(false);

  g.device.key_old_posi_work_init();
  g.device.sys_key_init(960, 640);
  g.device.sys_key_req_init();

  r.obj_del_flg_ini();
  g.render.btl_release_tex_flg = g.render.btl_release_tex_flg2 = g.render.game_btl_flg = false;
  gl.vib_cnt = 0;

  g.script.sjis_tbl_set();
  // appCanvas writes a default system record over gl.sys_save, so a stored record has to be loaded
  // after this call, not before it.
  appCanvas(gl);

  g.menu.menu_init();
  g.core.pinch_flg = 0;
}

// Several parts of gl have a reset_rows of their own, so each call names the part it means. A new
// part with rows needs its own line here.
void Flow::app_mem_init(GameLib& gl) {
  gl.CoreRecordLib::reset_rows();
  gl.RenderLib::reset_rows();
  gl.ss().ScriptLib::reset_rows();
  gl.fs().FieldMapLib::reset_rows();
  gl.fs().FieldChrLib::reset_rows();
  gl.bs().reset_rows();
  for (auto& k : g.shared_data.key_disp_ofs) k = KeyOfs{};
  g.render.efe_all_reset();
}

// Calling app_mem_init alone leaves spc_key_buff as it is; this variant empties the key buffers
// too.
void Flow::gctrl_mem_init(GameLib& gl) {
  app_mem_init(gl);
  for (auto& row : g.device.spc_key_buff) row.fill(0);
}

// Starts from an all-zero record, so a byte that no step below writes ends up 0, the language byte
// among them. Only memory changes here.
void Flow::sys_save_defaults(GameLib& gl) {
  auto& s = gl.sys_save;
  s.fill(0);
  struct ByteDefault {
    int idx;
    int8_t value;
  };
  // Only defaults other than 0 need an entry. A setting that also stands in kSettingRanges must
  // have the same default in both places, as the music volume has 40 in each.
  static constexpr ByteDefault defaults[] = {
      {sys::kMusicVolume, 40},
      {sys::kVibration, 1},
      {sys::kTextSpeed, 1},
      {sys::kFirstStartByte21, 1},
      {sys::kBattleEffects, 1},
      {sys::kDifficultyCopy, 1},
      {sys::kEffectVolume, 60},
      {sys::kHpShortcut, 1},
      {sys::kStartCountdown, 1},
      {sys::kButtonOpacity, 100},
      {sys::kTapEffects, 1},
      {sys::kEncounterAdjust, 2},
      {sys::kSaveShortcut, 1},
      {sys::kWorldMapButton, 1},
      {sys::kEncounterWarning, 1},
      {sys::kRememberCommands, 1},
      {sys::kMiniMap, 1},
      {sys::kPotLocked + 1, 1},
      {sys::kPotLocked + 2, 1},
      {sys::kFirstStartBytes138, 1},
      {sys::kFirstStartBytes138 + 1, 2},
  };
  for (const auto& d : defaults) s[d.idx] = d.value;
  // Lane 1 of the random generator, x y z w as little-endian 32-bit values.
  for (int k = 0; k < 4; ++k) {
    const auto& lane = k == 0 ? gl.srnd_x : k == 1 ? gl.srnd_y : k == 2 ? gl.srnd_z : gl.srnd_w;
    // The four words fill 16 bytes, at offsets 0, 4, 8 and 12 from kRandomLane1. They are copied
    // as they stand now, which is why appCanvas calls set_seed before it writes the defaults.
    g.core.bdat_set(s, sys::kRandomLane1 + 4 * k, static_cast<int32_t>(static_cast<uint32_t>(lane[1])), 4);
  }
  // The pad button assignment, one byte per function.
  static constexpr int8_t pad[] = {9, 11, 4, 8, 10, 7, 5};
  // The bound 7 is the length of pad, so the two have to change together.
  for (int i = 0; i < 7; ++i) s[sys::kPadButtons + i] = pad[i];
}

namespace {
// The settings the options screen edits: byte, default, largest value (the
// smallest is 0).
struct SettingRange {
  int idx;
  int8_t def;
  int8_t max;
};
// A byte without an entry here is not checked at all. Each default must itself lie between 0 and
// the largest value, or a repaired byte would be refused again at the next check.
constexpr SettingRange kSettingRanges[] = {
    {sys::kMusicVolume, 40, 100},
    {sys::kEffectVolume, 60, 100},
    {sys::kVoiceVolume, 0, 100},
    {sys::kControlMode, 0, 3},
    {sys::kHpShortcut, 1, 1},
    {sys::kZoomMode, 0, 1},
    {sys::kVibration, 1, 1},
    {sys::kLanguage, 0, 1},
    {sys::kDifficultyCopy, 1, 2},
    {sys::kKeptPartyModels, 0, 3},
    {sys::kBattleEffects, 1, 1},
    {sys::kBattleShortcuts, 0, 1},
    {sys::kTapEffects, 1, 1},
    {sys::kAutoMove, 0, 1},
    {sys::kMenuPosition, 0, 1},
    {sys::kBattleMenuPos, 0, 1},
    {sys::kEncounterAdjust, 2, 4},
    {sys::kSaveShortcut, 1, 1},
    {sys::kWorldMapButton, 1, 1},
    {sys::kEncounterWarning, 1, 1},
    {sys::kMenuTransparency, 0, 1},
    {sys::kRememberCommands, 1, 1},
    {sys::kMiniMap, 1, 2},
    {sys::kAutoSignIn, 0, 1},
    {sys::kTextSpeed, 1, 2},
    {sys::kEnemySelection, 0, 1},
    {sys::kButtonOpacity, 100, 100},
    {sys::kPadSize, 0, 1},
};
}  // namespace

// Puts a setting that is out of range back to its default and leaves the others alone. A music
// volume of 120 exceeds 100 and becomes 40, while 100 itself is kept.
void Flow::sys_save_settings_check(GameLib& gl) {
  auto& s = gl.sys_save;
  for (const SettingRange& r : kSettingRanges) {
    int8_t& b = s[static_cast<size_t>(r.idx)];
    // The bytes are signed, so a stored 200 reads as -56. Without the test against 0 it would pass
    // as being below the maximum.
    if (b >= 0 && b <= r.max) continue;
    // A damaged language byte falls back to the device's language, as a first
    // start chooses it.
    const int8_t def = r.idx == sys::kLanguage ? static_cast<int8_t>(g.japan ? 0 : 1) : r.def;
    // The key carries the byte's index, so a report on one setting does not silence the report on
    // another. The message quotes the bad value and therefore has to be built before b is
    // overwritten.
    plat::log_once("sys-save-range-" + std::to_string(r.idx), "system record byte " + std::to_string(r.idx) + " holds " +
                                                                  std::to_string(b) + ", out of range; its default " +
                                                                  std::to_string(def) + " is used");
    b = def;
  }
}

// The fallback is the caller's def, not the default in the table. With def -1, a language byte of
// 5 gives -1 and a byte of 1 gives 1. The record must be longer than idx, since it is indexed
// directly.
int Flow::setting_byte_checked(std::span<const int8_t> record, int idx, int def) {
  for (const SettingRange& r : kSettingRanges)
    if (r.idx == idx) {
      const int8_t b = record[static_cast<size_t>(idx)];
      return b >= 0 && b <= r.max ? b : def;
    }
  // A byte with no range is returned as it is, and def plays no part.
  return record[static_cast<size_t>(idx)];
}

// The order matters: the row resets come before the values set below, the seed before
// sys_save_defaults, which copies generator state, and the path queries before the test of
// mem_path.
void Flow::appCanvas(GameLib& gl) {
  gl.init_flg = 0;
  gctrl_mem_init(gl);  // app_mem_init's resets with the key buffers
  // These two sizes, like width and height further down, are inputs: they are read here and must
  // be set beforehand.
  gl.offWidth = gl._offwidth;
  gl.offHeight = gl._offheight;

  gl.sftKeyChg = -1;
  gl.sftKeyNum = 0;
  g.menu.setSoftLabel(gl, 0, "");
  gl.sftKeyChg2 = -1;
  gl.sftKeyNum2 = 0;
  g.menu.setSoftLabel(gl, 1, "");

  gl.joy_mem = 0;
  gl.key_stat = 0;
  gl.joy = gl.joyTrg = gl.joyCnt = gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = gl.joy_wait = gl.joyOld = 0;

  gl.srnd_num = 13;
  // Entry 0 of the generator starts from fixed values, whereas the set_seed call below takes its
  // seed from the clock.
  gl.srnd_x[0] = 123456789;
  gl.srnd_y[0] = 362436069;
  gl.srnd_z[0] = 521288629;
  gl.srnd_w[0] = 88675123;
  gl.srnd_push_idx = 0;
  // Milliseconds run from 0 to 999, so the added 1 gives a seed from 1 to 1000 and never 0.
  g.core.set_seed(gl, 1, g.platform.local_time().millisecond + 1);

  gl.sysTim = gl.gamPha = gl.gamMod = gl.errNum = 0;
  gl.datIni = 0;
  gl.get_res_mode = gl.get_res_mode_idx = 0;
  gl.huti_col = 0;
  gl.fontHeight = 15;
  gl.fonty = 0;
  g.render.old_font_size = 24;
  g.render.set_font_type2(24);

  gl.scrn_width = gl.width;
  gl.scrn_height = gl.height;
  gl.trans_mode = 0;
  gl.nearest_mode = 0;
  gl.color_kye_mode = 1;
  gl.sync_time = 90;
  gl.cut_cancel_flg = 0;
  gl.img_type_tbl.fill(0);
  gl.intFlg = false;
  gl._intEve = false;

  sys_save_defaults(gl);

  // This is a different field from init_flg, which was cleared at the top; only the underscore
  // tells them apart.
  gl._init_flg = 1;
  gl.item_chk_cnt = 1;
  gl.fs().map_reload_flg = 0;
  gl.fs().enco_chk_flg = 0;
  gl.bs().keep_data_chk_start = 0;
  gl.bs().gage_disp_flg = 0;
  gl.fs().map_op_del_flg = false;
  gl.gamPhaMem = 0;
  gl.draw_tex_scale = 100;
  gl.draw_req_alpha = 100;
  g.core.kakin_point_henkou = false;

  g.shared_data.all_img.fill(-1);
  g.render.img_load_type.fill(0);
  g.render.set_font_type(0);

  // Real-time shadows are never switched on: the light stays dark.
  g.core.shadow_use_flg = false;
  g.core.light_obj = g.platform.scene().find("Directional light");
  g.core.d_light = g.core.light_obj;
  g.core.light_intensity = 0.f;
  gl.efe_end_next_pha = 0;

  // The names are fetched for the language g.japan holds now. After a change of language the table
  // has to be filled again.
  for (int i = 0; i < 7; ++i) gl.ply_name_tbl[i] = g.tables.chr_name(i, g.japan);

  g.core.movie_loop_cnt = 0;
  g.device.back_draw_cnt = 0;
  g.core.menu_stat_img_set_flg = 0;

  Binding& b = g.device.binding;
  // The three queries stand between qel_plugin_init and qel_plugin_end, and their results are kept
  // in g.device for later use. A further query belongs inside the same pair.
  b.qel_plugin_init();
  g.device.sdcard_path = b.get_sdcard_path();
  g.device.mem_path = b.get_mem_path();
  g.device.pack_name = b.get_package_name();
  b.qel_plugin_end();
  // A missing folder is logged and the start goes on. The cleanup runs only when there is a folder
  // to look in.
  if (g.device.mem_path.empty())
    plat::log_error("no private files folder could be found: settings and saved games will not be stored");
  else
    g.device.remove_stale_record_temporaries();

  g.render.g2d_init(g.core.screen_width, g.core.screen_height);
  g.core.ios_flg = 0;
  g.core.otoiawase_wait = 0;
  g.device.news_flg = 0;
  g.device.game_center_ctrl_init();
}

// Returns 0 or 1 for a stored language, or -1 when no record was read or its byte is out of range.
// The record is read into any_buff, so whatever that buffer held is lost.
int Flow::game_language_get() {
  GameLib& gl = g.gameLibWork;
  int n = g.device.getRecord(0, gl.any_buff, static_cast<int>(gl.sys_save.size()));
  // Without this return the language would be taken from old contents of any_buff.
  if (n < 1) return -1;
  // A damaged language byte counts as no choice: the device's language holds.
  return setting_byte_checked(gl.any_buff, sys::kLanguage, -1);
}

void Flow::font_init() { g.render.set_font_type(0); }
