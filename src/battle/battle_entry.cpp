// The way into a battle: the retry snapshot, the release of the field's
// images, the background choice, the clearing of the battle work and the
// party's stand places, and after the combatants are made the run-in move,
// the camera and the battle music. Each step is one game phase of one frame.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Field maps whose tile under the player picks the background (the world maps).
constexpr uint64_t kWorldTypeMaps = 0x200520204ull;
// Used when no world tile range matches, and for a map number with no row in btl_btbg_tbl.
constexpr int kFallbackField = 1;
constexpr int kSeaField = 9;
// The battle menus' sheet: buttons, cursor and cannon pictures from pattern 404.
constexpr int kBattleMenuSlot = 60, kBattleMenuSheet = 24, kBattleMenuPtn = 404;

// Element `i` of a configuration list, or 0 for an empty list.
int config_at(const std::vector<int8_t>& list, size_t i) { return list.empty() ? 0 : list[i % list.size()]; }

}  // namespace

// ---- the retry snapshot ---------------------------------------------------------------

void Battle::btl_retry_data_init(GameLib& gl) {
  gl.bs().btl_retry_scr_flg = gl.scr_flg;
  gl.bs().btl_retry_scr_hensu = gl.scr_hensu;
  // btl_field_choose consumes this value by setting it to -1, so the copy has to be taken before
  // the background is chosen. Otherwise a retry would lose a field the script had asked for.
  gl.bs().btl_retry_btl_field = gl.fs().scr_btl_field;
  // A fresh snapshot means a fresh battle: the later phases then release and read the images again
  // instead of reusing those of the last attempt.
  gl.bs().btl_retry_flg = false;
}

// Puts the script flags, variables and requested field back, then enters behind pha_btl_ini. The
// snapshot is therefore not taken again, and the flag tells the next phases to keep the images
// already loaded.
void Battle::btl_retry(GameLib& gl) {
  gl.scr_flg = gl.bs().btl_retry_scr_flg;
  gl.scr_hensu = gl.bs().btl_retry_scr_hensu;
  gl.fs().scr_btl_field = gl.bs().btl_retry_btl_field;
  gl.bs().btl_retry_flg = true;
  gl.gamPha = pha::kBattleSnapshot;
}

// ---- phase 32 ------------------------------------------------------------------------

void Battle::pha_btl_ini(GameLib& gl) {
  Render& r = g.render;
  btl_chr_obj_layer_reset(gl);
  g.shared_data.key_spr_not_draw = 1;
  g.shared_data.sys_window_flg |= winf::kTopWindow;
  btl_retry_data_init(gl);
  g.field.map_chr_img_free(gl);
  for (int slot : {11, 49, 39, 44}) r.image_delete(gl, slot);
  // q_select reads this on the way to the title, to know that sheets 39 and 44, deleted just
  // above, must be read again.
  gl.fs().map_op_del_flg = true;
  g.gsys.res_unload_req_flg = 1;
  // The field's zoom is put aside and the layer is drawn at its plain size during the battle. At
  // 1.0 nothing is stored, so bk_layer_zoom keeps its older value.
  if (r.layer_zoom[1] != 1.0f) {
    gl.bk_layer_zoom = r.layer_zoom[1];
    r.layer_zoom[1] = 1.0f;
  }
  gl.gamPha = pha::kBattleSnapshot;
  // The kept party models: the count the setting asks for.
  const int keep = std::clamp<int>(gl.sys_save[sys::kKeptPartyModels], 0, 6);
  // Only the difference to the models already held is worked on. With 5 held and 3 wanted, records
  // 3 and 4 are deleted and the second loop does nothing; with 2 held and 4 wanted, records 2 and
  // 3 are read.
  for (int s = keep; s < gl.bs().def_chr_obj_num && s < 6; ++s) r.deleteModelObjectRec(s);
  for (int s = gl.bs().def_chr_obj_num; s < keep; ++s) r.fbx_data_read(s, "cha/cha0" + std::to_string(s));
  // Updated last, because both loops compare against the old count.
  gl.bs().def_chr_obj_num = keep;
}

// ---- phase 49 ------------------------------------------------------------------------

void Battle::pha_btl_retry_ini(GameLib& gl) {
  gl.fs().jidou_muki = -1;
  if (gl.scr_hensu[hensu::kRetryState] == 0) gl.scr_hensu[hensu::kRetryState] = 2;
  gl.scr_flg[flg::kScreenFill] = 0;
  gl.gamPha = pha::kBattleMapSetup;
  gl.bs().snow_btl_map_flg = false;
  gl.bs().btl_pause_flg = 0;
  gl.sftKeyChg = 0;
  gl.bs().ply_stat_draw_flg = 1;
  // On a retry the models and images of the last attempt stay, so only the kept party models are
  // put back into a starting state below.
  if (!gl.bs().btl_retry_flg) btl_chr_img_init(gl);
  const int keep = std::clamp<int>(gl.sys_save[sys::kKeptPartyModels], 0, 6);
  for (int s = 0; s < keep; ++s) {
    plat::SceneObject* o = g.render.cobj(s);
    if (o == nullptr) continue;
    btl_animation_req(gl, s, 0, 0.f, 3);
    o->set_rotation(glm::quat(0, 0, 0, 0));
    g.render.g3d_del_req(o);
  }
}

// ---- phase 33: the background ------------------------------------------------------------

int Battle::btl_field_choose(GameLib& gl, int& config) {
  const auto& sub = FeatureTables::bt_map_kousei_dat_sub;
  // Takes a random configuration from the field's own list. A field outside the table gives 0;
  // config_at wraps the draw, so a draw of 7 on a list of 3 takes entry 1.
  auto pick = [&](int f) {
    if (f < 0 || static_cast<size_t>(f) >= sub.size()) return 0;
    return config_at(sub[static_cast<size_t>(f)], static_cast<size_t>(g.core.srnd(gl)));
  };
  // A field requested by the script wins over the map. It counts for one battle, hence the reset
  // to -1, and it takes the first configuration of its list instead of a random one.
  if (gl.fs().scr_btl_field >= 0) {
    const int f = gl.fs().scr_btl_field;
    gl.fs().scr_btl_field = -1;
    config = (static_cast<size_t>(f) < sub.size()) ? config_at(sub[static_cast<size_t>(f)], 0) : 0;
    return f;
  }
  const int m = gl.scr_hensu[hensu::kFieldMap];
  // Each set bit is a map number: 2, 9, 17, 20, 22 and 33. The range test comes first because
  // shifting a 64-bit value by a negative count or by 64 and more is undefined.
  if (m >= 0 && m < 64 && ((kWorldTypeMaps >> m) & 1) != 0) {
    int f = kFallbackField;
    if (gl.scr_flg[flg::kVehicle] == 1) {
      f = kSeaField;
    } else {
      // Positions are divided by 60 to get the tile: x = 130 lies in column 2. The bounds test
      // below leaves the fallback field in place when the player stands outside the map data.
      const int x = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] / 60, y = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60;
      const auto& put = gl.fs().map_data_put;
      if (x >= 0 && y >= 0 && static_cast<size_t>(x) < put.size() && static_cast<size_t>(y) < put[static_cast<size_t>(x)].size()) {
        // Only the low 16 bits are compared with the table; anything stored above them is dropped.
        const int t = put[static_cast<size_t>(x)][static_cast<size_t>(y)] & 0xFFFF;
        // Rows are first tile, last tile, field, with both ends included. The first matching row
        // wins, so the order of overlapping rows matters.
        for (const auto& row : FeatureTables::world_ptn_btl_btbg_tbl)
          if (row[0] <= t && t <= row[1]) {
            f = row[2];
            break;
          }
      }
    }
    config = pick(f);
    return f;
  }
  const auto& usual = FeatureTables::btl_btbg_tbl;
  // The table starts with map 1 at index 0, so map 0 has no row and is refused along with numbers
  // past the end.
  if (m < 1 || static_cast<size_t>(m - 1) >= usual.size()) {
    plat::log_once("battle-field-map", "map " + std::to_string(m) + " has no battle background: field 1");
    config = pick(kFallbackField);
    return kFallbackField;
  }
  const int f = btl_map_num_set(gl, m - 1);
  // If btl_map_num_set keeps the map's usual field, the configuration comes from the table kept
  // per map. A different field takes one from its own list.
  if (f == usual[static_cast<size_t>(m - 1)]) {
    config = FeatureTables::bt_map_kousei_dat_sub2[static_cast<size_t>(m - 1)][static_cast<size_t>(g.core.srnd(gl)) % 1];
  } else {
    config = pick(f);
  }
  return f;
}

void Battle::pha_btl_ini_map(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  int config = 0;
  const int f = btl_field_choose(gl, config);
  gl.bs().keep_btl_field = static_cast<int16_t>(f);
  gl.bs().btbg_kousei_tbl_idx = static_cast<int16_t>(config);
  if (!gl.bs().btl_retry_flg) {
    btl_chr_img_init(gl);
    // Between two arena fights the background and the menu sheet stay loaded. btl_chr_img_init,
    // called just before, tests the same flag, so it may only be cleared after this block.
    if (gl.bs().tougijyou_next_flg == 0) {
      btl_map_png_set(gl, f);
      g.render.image_ptn_set_name_png(gl, "set", kBattleMenuSlot, SheetTables::sys07_ptn, kBattleMenuPtn, kBattleMenuSheet,
                                      SheetStore::kNoPalette);
    }
  }
  gl.bs().tougijyou_next_flg = 0;
  gl.gamPha = pha::kBattleStageSetup;
}

// ---- phase 52: the battle work ---------------------------------------------------------------

void Battle::pha_btl_ini_map2(GameLib& gl) {
  gl.selMnu = gl.ss().selBtl = 0;
  gl.mnuFlg = 0;
  gl.bs().btl_pha = 0;
  gl.bs().btl_mst_max = 0;
  gl.efe_draw_flg = 0;
  gl.fs().worpWalk = 0;
  gl.map_rewrite_flg = 1;
  gl.joy_wait = 2;
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  btl_init(gl);
  // Must come before btl_escapable, which reads trap_btl_flg. The request is then cleared so that
  // it marks this battle only.
  gl.bs().trap_btl_flg = gl.trap_btl_set_flg;
  gl.trap_btl_set_flg = false;
  gl.bs().btl_esc_flg = btl_escapable(gl);
  const int n = std::clamp<int>(gl.player_max, 0, 6);
  // The places depend on the party's size: a party of three uses entry 2 of the table. A negative
  // party order entry is an empty place, and its position is left as it was.
  if (n > 0 && static_cast<size_t>(n - 1) < FeatureTables::btl_chr_pos_dat_sub.size()) {
    const auto& rows = FeatureTables::btl_chr_pos_dat_sub[static_cast<size_t>(n - 1)];
    for (int i = 0; i < n && static_cast<size_t>(i) < rows.size(); ++i)
      if (gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] >= 0)
        gl.bs().btl_chr_pos_dat[static_cast<size_t>(i)] = rows[static_cast<size_t>(i)];
  }
  // btl_chr_img_init tests this count when it releases models, so calls made earlier in the entry
  // still see the last battle's value.
  gl.bs().btl_short_cut_num = 0;
  gl.bs().btl_chr_lv_ave = 0;
  gl.bs().btl_emy_max_lv = 0;
  gl.fs().emy_iwa_num = gl.fs().emy_takara_num = 0;
  gl.bs().ply_fbx_load_idx = 0;
  gl.gamPha = pha::kBattleLoading;
}

// Traps and battles outside a message can be left, and so can those of message kinds other than 0,
// 2 and 11. For these three kinds the battle group has to be listed in eve_btl_esc_tbl.
bool Battle::btl_escapable(const GameLib& gl) const {
  if (gl.bs().trap_btl_flg) return true;
  if (gl.scr_hensu[hensu::kMessageGameState] == 0) return true;
  const int kind = gl.scr_hensu[hensu::kMessageGameKind];
  if (kind != 0 && kind != 2 && kind != 11) return true;
  const int b = gl.scr_hensu[hensu::kBattleGroup];
  return std::find(BattleDataTables::eve_btl_esc_tbl.begin(), BattleDataTables::eve_btl_esc_tbl.end(), b) !=
         BattleDataTables::eve_btl_esc_tbl.end();
}

// ---- phase 77: run-in, camera and music ---------------------------------------------------

void Battle::pha_btl_ini3(GameLib& gl) {
  gl.gamPha = pha::kBattle;
  // With a count above 15 the run-in is skipped and the members start on their places.
  if (gl.bs().btl_short_cut_num > 15) {
    gl.bs().btl_start_mov_wait = 0;
  } else {
    gl.bs().btl_start_mov_wait = 8;
    for (int i = 0; i < gl.bs().btl_ply_max; ++i) {
      const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
      plat::SceneObject* o = c >= 0 ? g.render.cobj(c) : nullptr;
      if (o == nullptr) continue;
      // The model is set 5 units to the left and asked to move back to its own place: from x = -10
      // it starts at -15 and ends at -10. The position must be read before it is shifted. The 8 in
      // the request matches the wait set above.
      const glm::vec3 p = o->transform.position;
      o->transform.position = {p.x - 5.f, p.y, p.z};
      btl_chr_trans_req_set(gl, c, p.x, p.y, p.z, 20.f, 8, 0);
    }
  }
  gl.bs().btl_gcam_type = -1;
  gl.bs()._up = {0.f, 1.f, 0.f};
  set_3d_camera(gl, 0, 0, 0, 0);
  gl.bs().btl_start_mov = true;
  gl.bs().chr_move_flg = false;
  gl.fs().player_move_flg = 0;
  g.render.btl_release_tex_flg2 = false;
  g.gsys.res_unload_req_flg = 1;
  // Noted before the battle music is requested, while it still holds the tune that was playing.
  gl.bk_bgm2 = g.shared_data.bgm_no;
  int music = 1;
  // Music 1 is the default; the first row for this battle group replaces it.
  for (const auto& row : BattleDataTables::btl_bgm_bos_tbl)
    if (row[0] == gl.scr_hensu[hensu::kBattleGroup]) {
      music = row[1];
      break;
    }
  g.device.bgm_req(music);
  // q_select requests this tune again when the party is revived.
  gl.bs().keep_bgm_no = static_cast<int8_t>(music);
  gl.now_loading_type = 0;
  // Read now, not in the frames that need them: the first chart's picture,
  // and room for the field's pictures the hand-back reads again.
  btl_chart_preload(gl);
  g.field.map_chr_img_keep_room();
}

// ---- the release of a battle's objects -------------------------------------------------------

void Battle::btl_chr_img_init(GameLib& gl) {
  Render& r = g.render;
  if (gl.bs().tougijyou_next_flg == 0)
    for (int slot : {17, 18, 32, 7, 37, kBattleMenuSlot}) r.image_delete(gl, slot);
  // The base class version does the general release; this override adds the sheets and the model
  // records around it.
  BattleSetup::btl_chr_img_init(gl);
  const int keep = std::clamp<int>(gl.sys_save[sys::kKeptPartyModels], 0, 6);
  for (int s = keep; s < 6; ++s) r.deleteModelObjectRec(s);
  // Model records 9 to 12 (60 - 51 to 63 - 51) are deleted only up to a count of 15, the same
  // limit that pha_btl_ini3 uses for the run-in.
  if (gl.bs().btl_short_cut_num <= 15)
    for (int k = 60; k < 64; ++k) r.deleteModelObjectRec(k - 51);
  // Cleared after the deletions, so that no animation request is left over for a model that is
  // gone.
  gl.bs().btl_obj_ani_req.fill({});
}
