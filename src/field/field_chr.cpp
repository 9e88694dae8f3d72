// The field character record: resets, creation, placement of the controlled
// member, persistent special characters and the animation step.
#include "field/field_chr.h"

#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Keeps the records of the field characters, held as parallel arrays in the field state and
// indexed by character number. The resets clear flags and indices that creation then builds on
// with OR and minimum operations, so they have to run before characters are created. Creation
// fills a record from its arguments, then lets one branch finish it by kind: controlled member,
// parked vehicle, box, persistent special, marker or moving floor. Places that must outlast a map
// are mirrored in the script variables, which creation reads back and the save functions write.
// The animation step afterwards touches just the pattern counter.
constexpr size_t at(int i) { return static_cast<size_t>(i); }

// gchr_flg / gchr_flg2 pairs of the think codes 1..8.
constexpr int32_t kThinkFlg[FieldChr::kThinkMax][2] = {
    {0x40, 0}, {0x100, 0}, {0x80, 0}, {0x80, 8}, {0xC0, 8}, {0x200000, 0}, {0x400000, 0}, {0x800000, 0},
};

// Bounds test for the character arrays. Functions that take a character number call it before
// indexing, because numbers can also come from script variables or hold -1 for none.
bool chr_in_record(int num) { return num >= 0 && num < FieldChr::kChrMax; }

}  // namespace

// ---- per-map resets -----------------------------------------------------------------

void FieldChr::move_chr_init(GameLib& gl) {
  // Here -1 means no character or event, since 0 is a valid character number; the counters and
  // flags start at 0. Both larger resets call this, so a new movement field needs its start value
  // here just once.
  gl.fs().MoveChr.fill(-1);
  gl.fs().move_pos_idx.fill(0);
  gl.fs().move_pos_cnt.fill(0);
  gl.fs().move_lop_flg.fill(0);
  gl.fs().move_wait_time.fill(0);
  gl.fs().move_alpha_spd.fill(0);
  gl.fs().move_chr_cnt = 0;
  gl.fs().move_act_flg = 0;
  gl.fs().move_lop_chr = -1;
  gl.fs().move_aft_eve = -1;
  gl.fs().npc_eve_req = -1;
}

void FieldChr::kotei_flo_init(GameLib& gl) {
  gl.fs().kotei_flo_num.fill(-1);
  gl.fs().kotei_flo_cnt = 0;
}
void FieldChr::kakoi_init(GameLib& gl) { gl.fs().kakoi_cnt = 0; }
void FieldChr::ship_btn_ctrl_init(GameLib& gl) { gl.fs().ship_btn_ctrl_typ = 0; }
void FieldChr::ply_npc_init(GameLib& gl) {
  gl.fs().ply_npc_num = 0;
  gl.fs().ply_npc_img = 0;
  gl.fs().ply_npc_muki = 3;
}
void FieldChr::ply_efe_draw_clr(GameLib& gl) { gl.fs().ply_plt_cnt = 0; }

// Clears the flags of every record, then the menu, warp, box and event state. Two start values are
// used: 0 for counters and flags, -1 for indices where 0 would name a real entry.
void FieldChr::gchr_init(GameLib& gl) {
  gl.fs().gchr_flg.fill(0);
  gl.fs().gchr_flg2.fill(0);
  gl.fs().eveChrCnt = 0;
  gl.fs().player_walk_end_flg = 0;
  gl.fs().mag_atk_cnt = 0;
  gl.selSys = 0;
  gl.cptDrw = 0;
  gl.mnuFlg = 0;
  gl.selMnu = 0;
  gl.fs().selItm = 0;
  gl.fs().movKey = 0;
  gl.fs().magTrg = 0;
  gl.fs().iniMesFlg = 0;
  gl.fs().quick_save_flg = 0;
  gl.fs().mov_vec = 0;
  gl.fs().mov_joy_old = 0;
  gl.fs().kakoi_cnt = 0;
  gl.fs().ship_btn_ctrl_typ = 0;
  gl.fs().heal_auto_pha = 0;
  gl.fs().libra_mode_flg = 0;
  gl.fs().world_map_ret_flg = 0;
  gl.fs().map_trap_menu_flg = 0;
  gl.fs().ply_next_move_not_cnt = 0;
  gl.fs().zenmetu_bonus_item_cnt = 0;
  gl.fs().map_full_flg = 0;
  gl.efe_end_next_pha = 0;
  gl.tbox_wep_idx = 0;
  gl.fs().worp_snd_flg = 0;
  gl.tbox_wep_param[0] = 0;
  gl.fs().itemNumTbxTblMax = 0;
  g.tables.gchr_tbox_flg = 0;

  gl.fs().ply_atr_now_eve = -1;
  gl.fs().pshChr = -1;
  gl.fs().tboxIdx = -1;
  gl.fs().map_tbox_idx = -1;
  gl.fs().worp_chr_idx = -1;
  gl.fs().gchr_rinsetu_idx = -1;
  gl.scr_hensu[hensu::kBalloonSpeaker] = -1;
  gl.fs().jidou_muki = -1;
  // 200 lies just past the last record, so the minimum taken in gchr_Chara replaces it with the
  // first marker created. If it started at 0, no marker could ever lower it.
  gl.fs().obj_chr_idx = 200;
  gl.fs().mst_chr_idx = 200;
  for (auto& row : gl.fs().map_item_max_keep_tbl) row = {0, 0};
  gl.fs().tbox_map_idx_tbl.fill(0);
  gl.fs().worp_flg.fill(0);
  gl.scr_flg[flg::kFieldInputLock] = 0;
  gl.scr_flg[flg::kAutoEvent] = 0;
  gl.mimic_idx_tbl.fill(-1);

  move_chr_init(gl);
  g.field.fukidasi_ctrl(gl, -1);
  kotei_flo_init(gl);
  g.field.eat_data_init(gl);
}

// Resets the state for a map whose size, map number and place are already set, because the floor
// index and the cell loop below read them. Position, talk and damage indices go to -1, counters to
// 0.
void FieldChr::gctrl_gchr_init(GameLib& gl) {
  gl.fs().gchr_flg.fill(0);
  gl.fs().gchr_flg2.fill(0);
  gl.fs().eveChrCnt = 0;
  gl.fs().move_masu_flg = gl.fs().chr_disp_off_x = gl.fs().chr_disp_off_y = 0;
  gl.fs().itemDspCnt.fill(0);
  gl.fs().tama_flg[0] = 0;
  gl.fs().ply_plt_cnt = gl.fs().sikake_idx_max = gl.fs().lif_idx_max = gl.fs().play_lock_cnt = 0;
  gl.fs().movKey = gl.fs().magTrg = gl.fs().mst_idx_sta = gl.fs().brk_idx_sta = 0;
  gl.fs().flo_idx_max = 0;
  gl.fs().flo_ply_sub_flg = 0;
  gl.scr_flg[flg::kFieldInputLock] = 0;
  gl.fs().iniMesFlg = 0;
  gl.selEqu = gl.selMnu = gl.fs().selItm = gl.selSys = 0;
  gl.mnuFlg = 0;
  gl.fs().plyDth = gl.fs().magSelFlg = gl.fs().squ_hit_cnt = 0;
  gl.fs().ply_rep_pos_flg.fill(0);
  gl.fs().draw_fall_line = 0;
  gl.fs().draw_fall_line_fall.fill(0);
  gl.fs().mov_vec = gl.fs().mov_joy_old = 0;
  gl.fs().add_scr_x = gl.fs().add_scr_y = 0;
  gl.fs().ply_buf_chk = 0;
  gl.fs().ply_sub_num = 0;
  gl.fs().ply_pos_buf_cnt = -1;
  gl.fs().ply_sub_jmp_flg_wait = gl.fs().ply_sub_jmp_flg = gl.fs().ply_sub_mov_flg = gl.fs().ply_sub_jmp_vec = 0;
  gl.fs().ply_chg_flg = gl.fs().ply_ent_flg = gl.fs().ply_srp_flg = gl.fs().ply_sub_srp_flg = gl.fs().ply_efe_dis = 0;
  gl.fs().ply_jmp_cnt = gl.fs().chr_eve_fal_siz = gl.fs().ply_srp_cnt = gl.fs().ply_sub_srp_cnt = gl.fs().ply_wit_cnt = 0;
  gl.fs().ply_hit_mst = gl.fs().mag_atk_cnt = gl.fs().not_mag_cnt = gl.fs().bom_act_pha = gl.fs().lif_thw_flg = 0;
  gl.fs().mst_eve_cnt = gl.fs().mst_eve_suc = 0;
  gl.fs().mst_eve_pat.fill(0);
  gl.fs().brk_hit_atr.fill(0);
  gl.fs().brk_hit_cnt.fill(0);
  gl.fs().worp_flg.fill(0);
  gl.fs().worpPosAddX = gl.fs().worpPosAddY = 0;
  gl.fs().ply_npc_num = gl.fs().ply_npc_img = 0;
  gl.fs().top_chg_flg = gl.fs().cntPlayMoveStop = 0;

  gl.fs().gchr_rinsetu_idx = gl.fs().omori_wit = gl.fs().omori_wit_old = -1;
  gl.fs().mst_idx_max = gl.fs().brk_idx_max = gl.fs().brkChrIdx = -1;
  gl.fs().pshCnt = gl.fs().pshChr = -1;
  gl.fs().tboxIdx = -1;
  gl.fs().ply_act_flg = gl.fs().ply_act_num = gl.fs().old_ply_act_num = -1;
  gl.fs().worp_chr_idx = gl.fs().ship_chr_idx = gl.fs().ship_ori_idx = gl.fs().bomb_chr_idx = -1;
  gl.scr_hensu[hensu::kBalloonSpeaker] = -1;
  gl.fs().bk_talk_id = -1;
  gl.fs().now_hit_worp_idx = gl.fs().now_hit_chr_num = -1;
  gl.fs().worpMukiSub = gl.fs().worpPosXSub = gl.fs().worpPosYSub = -1;
  gl.fs().worp_name_bk = gl.fs().worp_bit_bk = -1;
  gl.fs().top_chg_x = gl.fs().top_chg_y = -1;
  gl.fs().yuka_dam_posx = gl.fs().yuka_dam_posy = gl.fs().yuka_dam_ptn = -1;

  gl.fs().scr_x = gl.fs().scr_y = -9999;  // the view is placed by its first scroll step
  gl.item_chk_cnt = 1;
  gl.fs().next_sroll_init = 2;
  gl.fs().ply_npc_muki = 3;
  // Rounds the screen height up to whole 60-unit cells: 480 stays 480, while 500 becomes 559 / 60
  // * 60 = 540.
  gl.fs().draw_chr_line = (g.core.screen_height + 59) / 60 * 60;
  // The backup value is handed over once and then cleared, so a walk-end request made before this
  // reset survives it, but not the next one.
  gl.fs().player_walk_end_flg = gl.fs().player_walk_end_flg_bk;
  gl.fs().player_walk_end_flg_bk = 0;
  // Effect 5 keeps its number, counter, direction and level across the reset; other effects are
  // dropped.
  if (gl.fs().ply_efe_num != 5) {
    gl.fs().ply_efe_num = gl.fs().ply_efe_cnt = -1;
    gl.fs().ply_efe_vec = gl.fs().ply_efe_level = 0;
  }
  // The floors of every map have records of their own: the floors of the
  // maps before this one come first, then those of the earlier places.
  gl.fs().flo_start_idx = floors_before_map(gl.scr_hensu[hensu::kFieldMap]) +
                     g.field.get_map_item_num2(gl, gl.scr_hensu[hensu::kFieldMap], gl.scr_hensu[hensu::kFieldPlace], 0);

  // The size is limited to the 256 by 256 cell array before it is used as a loop bound; a negative
  // size gives no pass at all.
  const int w = std::clamp<int>(gl.fs().map_size_x, 0, 256);
  const int h = std::clamp<int>(gl.fs().map_size_y, 0, 256);
  // Drops only bit 0x2000 from the cells inside the map and leaves their other bits alone.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) gl.fs().map_data[at(x)][at(y)] &= ~0x2000;

  // A damage pattern left in the script variables is taken over once and its variable cleared, so
  // it does not return on the next reset. This has to follow the lines above that set the three
  // fields to -1.
  if (gl.scr_hensu[hensu::kFloorDamagePattern] > 0) {
    gl.fs().yuka_dam_ptn = gl.scr_hensu[hensu::kFloorDamagePattern];
    gl.fs().yuka_dam_posx = gl.scr_hensu[hensu::kFloorDamageX];
    gl.fs().yuka_dam_posy = gl.scr_hensu[hensu::kFloorDamageY];
    gl.scr_hensu[hensu::kFloorDamagePattern] = 0;
  }
  // Ends a conversation still open: the speaker's talk flag goes back to -1 if its number is
  // inside the record, and the id is cleared in either case.
  if (gl.fs().gchr_talk_id != -1) {
    if (chr_in_record(gl.fs().gchr_talk_id)) gl.fs().gchr_talk_flg[at(gl.fs().gchr_talk_id)] = -1;
    gl.fs().gchr_talk_id = -1;
  }
  // When continuing a saved game the current trap is kept. The flag can still be tested here
  // because place_controlled clears it later, when the controlled member is created.
  if (gl.continue_flg == 0) gl.scr_hensu[hensu::kTrapCurrent] = -1;

  move_chr_init(gl);
  g.field.ply_next_pos_init(gl);
}

// ---- creation -------------------------------------------------------------------------

void FieldChr::gchr_Chara(GameLib& gl, int num, int x, int y, int image_num, int muki, int char_type,
                          int move_type, int char_hp, int char_str, int char_def1, int char_def2, int char_spd,
                          int char_think, int char_dam, int char_alp, int char_eve, int char_ang) {
  // A number outside the arrays is logged once and skipped, before any field is written.
  if (!chr_in_record(num)) {
    plat::log_once("gchr-num-" + std::to_string(num), "field character " + std::to_string(num) +
                                                           " is outside the record (0..199): not created");
    return;
  }
  const size_t n = at(num);
  // Positions arrive in cells and are kept in units of 60 to a cell, so cell 3 becomes 180.
  x *= 60;
  y *= 60;

  // Warp arrival of the controlled member: remember the script's own
  // placement, then take the warp's.
  if (num == gl.fs().plyIdx && gl.fs().worpFlg != 0) {
    gl.scr_hensu[hensu::kScriptPos] = static_cast<int16_t>(x);
    gl.scr_hensu[hensu::kScriptPos + 1] = static_cast<int16_t>(y);
    gl.scr_hensu[hensu::kScriptFacing] = static_cast<int16_t>(muki);
    // A negative warp x means the warp brings no position; the script's own placement then stands,
    // and the warp request is still used up below.
    if (gl.fs().worpPosX >= 0) {
      x = gl.fs().worpPosX;
      y = gl.fs().worpPosY;
      muki = gl.fs().worpMuki;
    }
    // Warp kind 2 cancels the walk-in, so place_controlled leaves the member on the arrival point
    // itself.
    if (gl.fs().worpFlg == 2) {
      gl.fs().worpWalk = 0;
      gl.fs().quick_save_flg = 2;
    }
    // Cleared so that a later creation of the controlled member is not moved by the same warp
    // again.
    gl.fs().worpFlg = 0;
  }

  // Keeps the original move type of a type 5 character before it may be rewritten; -1 marks all
  // other characters. The rewrite to type 4 sends move types 5 and 6 to sp_chr_req further down,
  // and move type 1 keeps them out of the moving-floor branch.
  gl.fs().gchr_spc[n] = -1;
  if (char_type == 5) {
    gl.fs().gchr_spc[n] = static_cast<int8_t>(move_type);
    if (move_type == 5 || move_type == 6) {
      char_type = 4;  // a persistent special
      move_type = 1;
    }
  }

  gl.fs().gchr_eve[n] = static_cast<int8_t>(char_eve);
  // The table's damage byte carries the weight class (its last digit picks
  // the throw distance of a lifted character).
  gl.fs().gchr_weight[n] = static_cast<int8_t>(char_dam);
  // ORed in, not assigned: bits already set in the record stay, which is why the resets must have
  // cleared the flags beforehand.
  gl.fs().gchr_flg[n] |= 1;
  gl.fs().gchr_image_num[n] = static_cast<int8_t>(image_num);
  gl.fs().gchr_ofs_x[n] = gl.fs().gchr_ofs_y[n] = 0;
  // Image 62 reads the arguments differently: char_hp becomes its parameter, the fine placement is
  // ignored, and the size is fixed at one cell.
  const bool box62 = image_num == 62;
  if (box62) {
    gl.fs().gchr_para1[n] = char_hp;
  } else {
    // Fine placement: up to 100 moves the character, above that it is a
    // drawing offset of (value - 100).
    if (char_def2 <= 100) x += char_def2;
    else gl.fs().gchr_ofs_x[n] = static_cast<int8_t>(char_def2 - 100);
    // Same rule for the vertical axis: 30 moves the character down by 30, while 130 leaves it in
    // place and draws it 30 lower.
    if (char_spd <= 100) y += char_spd;
    else gl.fs().gchr_ofs_y[n] = static_cast<int8_t>(char_spd - 100);
  }

  // The creation position includes the fine placement. gchr_Reset returns the character here, so
  // branches below that move it for good must update these fields too.
  gl.fs().gchr_make_x[n] = static_cast<int16_t>(x);
  gl.fs().gchr_make_y[n] = static_cast<int16_t>(y);
  gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = gl.fs().gchr_make_muki[n] = static_cast<int8_t>(muki);
  gl.fs().gchr_ang[n] = gl.fs().gchr_make_ang[n] = static_cast<int8_t>(char_ang);
  gl.fs().gchr_move_type[n] = static_cast<int8_t>(move_type);
  gl.fs().gchr_ptn_cnt[n] = gl.fs().gchr_think_cnt[n] = gl.fs().gchr_act_cnt[n] = gl.fs().gchr_muki_chg[n] = gl.fs().gchr_stp_cnt[n] = 0;
  gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = static_cast<int16_t>(x);
  gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = static_cast<int16_t>(y);
  gl.fs().gchr_char_type[n] = static_cast<int8_t>(char_type);
  gl.fs().gchr_atr_type[n] = 1;

  // Sizes are given in cells and stored in units, so a width of 2 becomes 120.
  gl.fs().gchr_atr_size_x[n] = box62 ? 60 : char_str * 60;
  gl.fs().gchr_atr_size_y[n] = box62 ? 60 : char_def1 * 60;

  // Code 0 sets no flags and is not an error; a code beyond the table is logged and also sets
  // none.
  if (char_think >= 1 && char_think <= kThinkMax) {
    gl.fs().gchr_flg[n] |= kThinkFlg[char_think - 1][0];
    gl.fs().gchr_flg2[n] |= kThinkFlg[char_think - 1][1];
  } else if (char_think != 0) {
    plat::log_once("gchr-think-" + std::to_string(char_think),
                   "think code " + std::to_string(char_think) + " is outside 0..8: the character thinks nothing");
  }

  // Decodes the opacity argument. 0 means a full 100; values above 100 also switch the shadow off
  // and count from there, so 150 is 50 without shadow. 1 stands for fully invisible, since 0 is
  // already taken, hence 101 is invisible without shadow. Anything left outside 2..100 becomes
  // 100.
  int alp = char_alp;
  if (alp == 0) {
    alp = 100;
  } else {
    if (alp > 100) {
      gl.fs().gchr_flg[n] |= chrf::kNoShadow;
      alp -= 100;
    }
    if (alp == 1) alp = 0;
    else if (alp < 2 || alp > 100) alp = 100;
  }
  gl.fs().gchr_alpha[n] = static_cast<int8_t>(alp);

  if (box62) {
    gl.fs().gchr_spc_type[n] = 0;
    gl.fs().gchr_hp[n] = gl.fs().gchr_hp_max[n] = 1;
  } else {
    // For images other than 62 the hit point argument is stored as the special type, and the hit
    // points start at 0; the controlled member and move types 10 to 13 get 1 later.
    gl.fs().gchr_spc_type[n] = static_cast<int8_t>(char_hp);
    gl.fs().gchr_hp[n] = gl.fs().gchr_hp_max[n] = 0;
  }

  // Default speeds; move types 10 to 13 replace both with 6 in their branch below.
  gl.fs().gchr_spd[n] = 12;
  gl.fs().gchr_bas_spd[n] = 8;
  gl.fs().gchr_z[n] = gl.fs().gchr_old_z[n] = gl.fs().gchr_object_z[n] = gl.fs().gchr_bef_z[n] = gl.fs().gchr_make_z[n] = 0;
  gl.fs().gchr_add_pru[n] = 0;
  gl.fs().gchr_add_pru_cnt[n] = gl.fs().gchr_rot_add[n] = gl.fs().gchr_rot_add_frame[n] = gl.fs().gchr_ang_idx[n] = 0;
  gl.fs().gchr_blend_add_cnt[n] = 0;
  gl.fs().gchr_talk_flg[n] = -1;

  if (num == gl.fs().plyIdx) {
    // Tested first in the chain, so the controlled member takes this path whatever its image or
    // type is.
    place_controlled(gl, num, muki);
  } else if ((num == 1 && image_num == 108) || (num == 2 && image_num == 109) || (num == 3 && image_num == 110)) {
    // A parked vehicle waits where it was left; the great bird, the third
    // vehicle, has no ride-position record and keeps its cell in variables
    // 95, 96 and its facing in flag 31.
    const int vehicle = image_num - 108;
    // Images 108, 109 and 110 give vehicles 0, 1 and 2. The ride-position call takes 0, 1 or 2 as
    // its second argument for x, y and facing.
    const bool bird = vehicle == 2;
    const int px = bird ? gl.scr_hensu[hensu::kVehicle3Pos] : WorldTables::world_ride_pos_get(vehicle, 0, 0, gl.scr_hensu, gl.scr_flg);
    const int py = bird ? gl.scr_hensu[hensu::kVehicle3Pos + 1] : WorldTables::world_ride_pos_get(vehicle, 1, 0, gl.scr_hensu, gl.scr_flg);
    const int pm = bird ? gl.scr_flg[flg::kVehicle3Facing] : WorldTables::world_ride_pos_get(vehicle, 2, 0, gl.scr_hensu, gl.scr_flg);
    // A vehicle that has never been parked (no stored position) waits where
    // the map's list puts it.
    if (px != 0 || py != 0) {
      // The creation position moves along with the current one, so a reset returns the vehicle to
      // where it was parked and not to the map's list position.
      gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = gl.fs().gchr_make_x[n] = static_cast<int16_t>(px);
      gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = gl.fs().gchr_make_y[n] = static_cast<int16_t>(py);
      gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = gl.fs().gchr_make_muki[n] = static_cast<int8_t>(pm);
    }
    gl.fs().gchr_ang[n] = gl.fs().gchr_make_ang[n] = 0;
    // A frozen character is skipped by gchr_ptn_add, so the second vehicle keeps its pattern.
    if (image_num == 109) gl.fs().gchr_flg[n] |= chrf::kFrozen;
  } else if (image_num == 64 || image_num == 62) {
    // The first box created fixes the base, and a box's index is its distance from it: with base
    // 40, character 42 is box 2. Boxes therefore need consecutive numbers, created lowest first,
    // to match their saved open state.
    if (gl.fs().tboxIdx == -1) gl.fs().tboxIdx = num;
    const int k = num - gl.fs().tboxIdx;
    const int field = gl.scr_hensu[hensu::kFieldMap];
    // The index must lie in 0..63 and below the map's item count before the open state is asked
    // for; a box outside that range counts as unopened.
    if (k >= 0 && k <= 63 && k < g.field.get_map_item_cnt(gl, field) && g.field.tbox_open_chk(gl, field, k) != 0) {
      g.field.tbx_open_set(gl, num);
    } else {
      // An unopened box takes the picture of its table row if it has one, otherwise it keeps the
      // image it was created with.
      if (const ItemTbxPicChangeTbl* row = g.field.getClassItemTbxPicChangeTbl(gl, num, 0))
        gl.fs().gchr_image_num[n] = static_cast<int8_t>(row->picCl);
    }
  } else if (char_type == 4) {
    sp_chr_req(gl, num);
  } else if (char_type == 13) {
    // Assigned, not ORed, so a second-word flag set by the think code above is dropped here.
    gl.fs().gchr_flg2[n] = 2;
    // Types 2 and 1 remember the lowest number seen, whatever the creation order; for type 0 the
    // last one created wins.
    if (move_type == 2) gl.fs().obj_chr_idx = std::min(gl.fs().obj_chr_idx, num);
    else if (move_type == 1) gl.fs().mst_chr_idx = std::min(gl.fs().mst_chr_idx, num);
    else if (move_type == 0) gl.fs().worp_chr_idx = num;
    // These three kinds only mark a place in the numbering. The removed flag makes gchr_chk_life
    // report them as not alive.
    if (move_type >= 0 && move_type <= 2) {
      gl.fs().gchr_flg[n] |= chrf::kRemoved;
      gl.fs().gchr_char_type[n] = 2;
      gl.fs().gchr_move_type[n] = 1;
    }
  } else if (char_type == 12) {
    // a fixed object: nothing more
  } else if (move_type == 5) {
    g.field.mov_flor_init(gl, num);
  } else if (move_type >= 10 && move_type <= 13) {
    gl.fs().gchr_hp[n] = 1;
    gl.fs().gchr_spd[n] = gl.fs().gchr_bas_spd[n] = 6;
  }
  // The other party member is the partner (character 1 as the first
  // vehicle is none).
  if ((num == 0 || num == 1) && num != gl.fs().plyIdx && !(num == 1 && image_num == 108)) gl.fs().ply_sub_num = num;

  // Done last because the branches above may have moved the character; the height must come from
  // the cell it finally stands on.
  gchr_hig_get(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n]);
}

// Settles where the controlled member starts: at the continue position, some cells behind a warp's
// arrival point, or where creation put it. It then stores the result in the continue variables.
// muki is a reference because continuing replaces it with the saved facing, which is stored back
// below.
void FieldChr::place_controlled(GameLib& gl, int num, int& muki) {
  const size_t n = at(num);
  auto& v = gl.scr_hensu;
  gl.fs().con_mst_flg = 0;
  if (gl.continue_flg != 0) {
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = v[hensu::kContinueX];
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = v[hensu::kContinueY];
    // The creation position is restored from variables of its own, as it can differ from the
    // current one after a walk-in.
    gl.fs().gchr_make_x[n] = v[hensu::kContinueMake];
    gl.fs().gchr_make_y[n] = v[hensu::kContinueMake + 1];
    muki = v[hensu::kContinueFacing];
    gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = gl.fs().gchr_make_muki[n] = static_cast<int8_t>(muki);
    gl.fs().gchr_ang[n] = gl.fs().gchr_make_ang[n] = 0;
    // Used up here, so the next creation of the controlled member follows the normal path.
    gl.continue_flg = 0;
    gl.fs().con_mst_flg = 1;
    gl.fs().quick_save_cansel = 0;
    gl.fs().continue_pos_chk_flg = 1;
    gl.fs().ply_old_x = v[hensu::kContinueX];
    gl.fs().ply_old_y = v[hensu::kContinueY];
  } else if (gl.fs().worpWalk != 0) {
    // Start a few cells behind the arrival point and walk in; the arrival
    // point stays the creation position (16-bit arithmetic).
    const int cells = gl.fs().worpWalk / 4;
    // The facing picks the axis and the sign. With a walk value of 8 there are 2 cells: facing 0
    // starts 120 units lower in x, facing 2 starts 120 higher, and for facings 1 and 3 the shift
    // is +120 and -120 in y.
    const int m = gl.fs().gchr_muki[n];
    if (m == 0 || m == 2) {
      const auto nx = static_cast<int16_t>(gl.fs().gchr_x[n] + (m - 1) * 60 * cells);
      gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = nx;
    } else if (m == 1 || m == 3) {
      const auto ny = static_cast<int16_t>(gl.fs().gchr_y[n] + (2 - m) * 60 * cells);
      gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = ny;
    }
  }
  // Map numbers of 0 and below also store the position in the world position variables.
  if (v[hensu::kFieldMap] <= 0) {
    v[hensu::kWorldPos] = gl.fs().gchr_x[n];
    v[hensu::kWorldPos + 1] = gl.fs().gchr_y[n];
  }
  gl.fs().gchr_hp[n] = gl.fs().gchr_hp_max[n] = 1;
  v[hensu::kContinueX] = gl.fs().gchr_x[n];
  v[hensu::kContinueY] = gl.fs().gchr_y[n];
  // Saved before gctrl_play_make runs, because that call overwrites the creation position with the
  // current one and a walk-in's arrival point would be lost.
  v[hensu::kContinueMake] = gl.fs().gchr_make_x[n];
  v[hensu::kContinueMake + 1] = gl.fs().gchr_make_y[n];
  v[hensu::kContinueFacing] = static_cast<int16_t>(muki);

  g.field.chara_worp(gl, gl.fs().gchr_object_x[n], gl.fs().gchr_object_y[n], gl.fs().gchr_muki[n]);
  gl.fs().gchr_flg[n] |= (chrf::kAlwaysActive | chrf::kNeedsHp);
  gl.fs().gchr_atr_type[n] = 1;
  v[hensu::kPlayerFacing] = gl.fs().gchr_muki[n];
  gctrl_play_make(gl, num);
}

// Aligns a character to the movement step, makes that its current and creation position, and for
// the two party members refreshes the fine-motion and return records.
void FieldChr::gctrl_play_make(GameLib& gl, int num) {
  if (!chr_in_record(num)) return;
  const size_t n = at(num);
  int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
  // Type 1 takes the warp position in place of the character's own; the type is cleared right
  // after, so it applies to one call.
  if (gl.fs().chr_make_pos_typ == 1) {
    x = gl.fs().worpPosX;
    y = gl.fs().worpPosY;
  }
  gl.fs().chr_make_pos_typ = 0;
  const int cel = g.tables.cel_move_cnt;
  // Whole movement steps must meet the cell borders: with 4 steps to a cell the step is 15, and x
  // = 130 becomes 120. A count of 0 or less gives step 1, which changes nothing.
  const int step = cel > 0 ? 60 / cel : 1;
  x = x / step * step;
  y = y / step * step;
  gl.fs().gchr_make_x[n] = gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = static_cast<int16_t>(x);
  gl.fs().gchr_make_y[n] = gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = static_cast<int16_t>(y);
  if (num == gl.fs().plyIdx) {
    // No partner yet, unless the other member was made before this one.
    const int other = 1 - (num & 1);
    // 199 stands for no partner. The life test is needed because the reset leaves ply_sub_num at
    // 0, which would name member 0 as partner of member 1 before it has been created; gchr_Chara
    // sets the number when the other member follows.
    gl.fs().ply_sub_num = num <= 1 && gl.fs().ply_sub_num == other && gchr_chk_life(gl, other) ? other : 199;
  }
  // The fine-motion and return records hold the two party members only.
  if (num > 1) return;
  // Fine motion uses 16 fraction bits, so position 120 is stored as 7864320.
  gl.fs().ply_fmov_x[n] = x * 65536;
  gl.fs().ply_fmov_y[n] = y * 65536;
  gl.fs().ply_fmov_muki[n] = gl.fs().gchr_muki[n];
  auto& v = gl.scr_hensu;
  // Packs the place into the low bits and six bits of the map number above them: map 5, place 1
  // gives 1 | 20 = 21.
  v[at(hensu::kReturnMap + num)] =
      static_cast<int16_t>(v[hensu::kFieldPlace] | (v[hensu::kFieldMap] & 63) * 4);
  v[at(hensu::kReturnX + num)] = static_cast<int16_t>(x);
  v[at(hensu::kReturnY + num)] = static_cast<int16_t>(y);
}

// ---- persistent special characters ------------------------------------------------------

void FieldChr::sp_chr_req(GameLib& gl, int num) {
  if (!chr_in_record(num)) return;
  auto& v = gl.scr_hensu;
  const size_t n = at(num);
  // The count comes from a script variable, so it is limited to the slot range before it serves as
  // a loop bound.
  const int cnt = std::clamp<int>(v[hensu::kSpecialCount], 0, kSpecialMax);
  for (int i = 0; i < cnt; ++i) {
    if (v[at(hensu::kSpecialChara + i)] != num) continue;
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = v[at(hensu::kSpecialX + i)];
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = v[at(hensu::kSpecialY + i)];
    gl.fs().gchr_image_num[n] = static_cast<int8_t>(v[at(hensu::kSpecialImage + i)]);
    gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = static_cast<int8_t>(v[at(hensu::kSpecialFacing + i)]);
    return;
  }
  if (cnt > kSpecialMax - 1) return;  // every slot in use: not recorded
  // The new slot is the one right after those in use; the raised count is what makes later
  // searches reach it.
  v[at(hensu::kSpecialX + cnt)] = gl.fs().gchr_object_x[n];
  v[at(hensu::kSpecialY + cnt)] = gl.fs().gchr_object_y[n];
  v[at(hensu::kSpecialChara + cnt)] = static_cast<int16_t>(num);
  v[at(hensu::kSpecialImage + cnt)] = gl.fs().gchr_image_num[n];
  v[at(hensu::kSpecialFacing + cnt)] = gl.fs().gchr_muki[n];
  v[hensu::kSpecialCount] = static_cast<int16_t>(cnt + 1);
}

// Refreshes the slot of a character already recorded; one without a slot is not added, as that is
// left to sp_chr_req. Number 0 is refused, matching sp_chr_values, which treats 0 as an empty
// slot.
void FieldChr::sp_chr_hensu_set(GameLib& gl, int num) {
  if (!chr_in_record(num) || num == 0) return;
  auto& v = gl.scr_hensu;
  const int cnt = std::clamp<int>(v[hensu::kSpecialCount], 0, kSpecialMax);
  for (int i = 0; i < cnt; ++i) {
    if (v[at(hensu::kSpecialChara + i)] != num) continue;
    const size_t n = at(num);
    v[at(hensu::kSpecialX + i)] = gl.fs().gchr_x[n];
    v[at(hensu::kSpecialY + i)] = gl.fs().gchr_y[n];
    v[at(hensu::kSpecialImage + i)] = gl.fs().gchr_image_num[n];
    v[at(hensu::kSpecialFacing + i)] = gl.fs().gchr_muki[n];
    return;
  }
}

// Adds up the floors of all places on the maps below the given one. Negative entries count as 0, a
// map of 0 or less gives 0, and a map past the table gives the total.
int FieldChr::floors_before_map(int map) {
  const auto& t = WorldTables::map_flo_max_tbl;
  int sum = 0;
  for (int m = 0; m < map && m < static_cast<int>(t.size()); ++m)
    for (const int8_t n : t[at(m)]) sum += std::max<int>(n, 0);
  return sum;
}

// Returns the index of a floor's first saved word, or -1 if its three words do not fit. Floor 2
// uses words 6 to 8 of the block; callers must test for -1 before indexing.
int FieldChr::floor_record(int floor) {
  // Three words a floor, inside the reserved words; past them nothing.
  if (floor < 0 || 3 * floor + 2 >= hensu::kFloorRecordWords) {
    plat::log_once("flo-rec-" + std::to_string(floor),
                   "moving floor " + std::to_string(floor) + " has no record word left: not saved");
    return -1;
  }
  return hensu::kFloorRecords + 3 * floor;
}

// Every saved variable that holds a special character's place, with the
// value the character has now: the moving floors of a map with floors (x, y,
// and direction | speed x 256 of each, from character 2 on) and then the
// first `slots` tracked characters (x, y, picture, facing).
template <class Fn>
void FieldChr::sp_chr_values(GameLib& gl, int map, int place, int slots, Fn&& fn) {
  // Saving and checking share this walk, so both look at the same variables in the same form. fn
  // receives a variable index and the current value; the walk itself writes nothing.
  const auto& v = gl.scr_hensu;
  const auto& flo_max = WorldTables::map_flo_max_tbl;
  const auto& flo_thk = WorldTables::flo_thk_tbl;
  if (map >= 0 && map < static_cast<int>(flo_max.size()) && place >= 0 && place < 2 &&
      flo_max[at(map)][at(place)] > 0) {
    // Counts the floors reported, so the search can stop once the map's number of floors is
    // reached and need not scan the remaining characters.
    int seen = 0;
    const int cnt = std::min<int>(gl.fs().eveChrCnt, kChrMax);
    for (int c = 2; c < cnt && seen < gl.fs().flo_idx_max; ++c) {
      if (!gchr_chk_life(gl, c) || gl.fs().gchr_move_type[at(c)] != 5) continue;
      const int row = gl.fs().gchr_think_val[at(c)];
      // A floor whose think value names no table row cannot be matched to a record and is passed
      // over.
      if (row < 0 || row >= static_cast<int>(flo_thk.size())) continue;
      const int idx = floor_record(gl.fs().flo_start_idx + flo_thk[at(row)][1]);
      if (idx < 0) continue;
      fn(idx, gl.fs().gchr_x[at(c)]);
      fn(idx + 1, gl.fs().gchr_y[at(c)]);
      // The unsigned cast keeps a negative direction from filling the speed bits. Direction 1 with
      // speed 12 packs to 1 | 3072 = 3073.
      fn(idx + 2, static_cast<int16_t>(static_cast<uint8_t>(gl.fs().gchr_move_muki[at(c)]) | gl.fs().gchr_spd[at(c)] * 256));
      ++seen;
    }
  }
  for (int i = 0; i < slots; ++i) {
    const int num = v[at(hensu::kSpecialChara + i)];
    // Slots holding 0 or less, or a number outside the record, are skipped and their variables
    // stay as they are.
    if (num <= 0 || !chr_in_record(num)) continue;
    const size_t n = at(num);
    fn(hensu::kSpecialX + i, gl.fs().gchr_x[n]);
    fn(hensu::kSpecialY + i, gl.fs().gchr_y[n]);
    fn(hensu::kSpecialImage + i, gl.fs().gchr_image_num[n]);
    fn(hensu::kSpecialFacing + i, gl.fs().gchr_muki[n]);
  }
}

// Writes the current values into the script variables. It walks all slots, not just the counted
// ones, and relies on the number test in sp_chr_values to pass over empty ones.
void FieldChr::sp_chr_save(GameLib& gl, int map, int place) {
  sp_chr_values(gl, map, place, kSpecialMax, [&gl](int idx, int value) { gl.scr_hensu[at(idx)] = static_cast<int16_t>(value); });
}

int FieldChr::sp_chr_save_chk(GameLib& gl, int map, int place) {
  // With two characters or fewer there can be no floor, as floors are searched from character 2
  // on; map -1 then makes the walk skip them.
  const bool floors = map >= 0 && map < static_cast<int>(WorldTables::map_flo_max_tbl.size()) && gl.fs().eveChrCnt > 2;
  const int slots = std::clamp<int>(gl.scr_hensu[hensu::kSpecialCount], 0, kSpecialMax);
  bool moved = false;
  sp_chr_values(gl, floors ? map : -1, place, slots,
                [&](int idx, int value) { moved = moved || gl.scr_hensu[at(idx)] != static_cast<int16_t>(value); });
  return moved ? 1 : 0;
}

// ---- small record operations --------------------------------------------------------------

void FieldChr::gchr_hig_get(GameLib& gl, int num, int x, int y) {
  if (!chr_in_record(num)) return;
  const int cx = x / 60, cy = y / 60;
  int8_t h = 0;
  if (cx >= 0 && cy >= 0 && cx < 256 && cy < 256) h = static_cast<int8_t>(gl.fs().map_dat_height[at(cx)][at(cy)] & 15);
  gl.fs().gchr_height[at(num)].fill(h);
}

// Alive means that the exists bit is set and the removed bit is not; testing both with one mask
// gives exactly 1. A number outside the record is simply not alive.
bool FieldChr::gchr_chk_life(const GameLib& gl, int num) const {
  return chr_in_record(num) && (gl.fs().gchr_flg[at(num)] & (chrf::kExists | chrf::kRemoved)) == 1;
}

// Puts position, facing and angle back to their creation values, including the old and object
// positions so no movement is left over. Flags, image and height are not touched.
void FieldChr::gchr_Reset(GameLib& gl, int num) {
  if (!chr_in_record(num)) return;
  const size_t n = at(num);
  gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = gl.fs().gchr_old_x[n] = gl.fs().gchr_make_x[n];
  gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = gl.fs().gchr_old_y[n] = gl.fs().gchr_make_y[n];
  gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = gl.fs().gchr_make_muki[n];
  gl.fs().gchr_ang[n] = gl.fs().gchr_make_ang[n];
}

// One tick of animation; a hidden character's pattern stands still until it is shown again.
void FieldChr::gchr_cnt_ctrl(GameLib& gl, int num) {
  if (!chr_in_record(num) || (gl.fs().gchr_flg[at(num)] & chrf::kHidden) != 0) return;
  gchr_ptn_add(gl, num, 1);
}

void FieldChr::gchr_ptn_add(GameLib& gl, int num, int add) {
  if (!chr_in_record(num)) return;
  const size_t n = at(num);
  // Images are stored through a signed byte, so image 200 is held as -56; the unsigned cast
  // restores 200 before it indexes the table.
  const int img = static_cast<uint8_t>(gl.fs().gchr_image_num[n]);
  if (img >= static_cast<int>(gl.image_ptn.size())) return;
  const int set = gl.image_ptn[at(img)];
  // A negative set means the image has no pattern to step, and a frozen character keeps its
  // current one.
  if (set < 0 || (gl.fs().gchr_flg[n] & chrf::kFrozen) != 0) return;
  int cnt = gl.fs().gchr_ptn_cnt[n] + ((gl.fs().gchr_flg[n] & chrf::kFastAnim) != 0 ? add * 2 : add);
  // The cycle is 24 ticks. The second modulo handles negative steps: going back 1 from 0 gives -1,
  // which becomes 23.
  cnt = ((cnt % 24) + 24) % 24;
  gl.fs().gchr_ptn_cnt[n] = static_cast<int8_t>(cnt);
  // A missing frame restarts the cycle (a fixed pattern has every frame).
  if ((set & 0x8000) == 0) {
    const auto& tbl = WorldTables::chr_ptn_tbl;
    // Each frame lasts 6 ticks, with four frames per facing: count 13 at facing 2 reads column 2 +
    // 8 = 10.
    const int col = cnt / 6 + (gl.fs().gchr_muki[n] & 3) * 4;
    // A set number beyond the table also restarts the cycle, and is tested first so the table is
    // not read out of range.
    if (set >= static_cast<int>(tbl.size()) || tbl[at(set)][at(col)] == -1) gl.fs().gchr_ptn_cnt[n] = 0;
  }
}

// Gives the stored value without the unsigned cast used in gchr_ptn_add, so images above 127 come
// back negative. A number outside the record gives 0, which cannot be told apart from image 0.
int FieldChr::gchr_img_num(GameLib& gl, int chr) {
  if (!chr_in_record(chr)) return 0;
  return gl.fs().gchr_image_num[at(chr)];
}
