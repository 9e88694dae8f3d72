/*
 * Holds the field's working state as plain public data in two halves, one for the map and one for
 * the characters, joined by inheritance into a single object. Records are mostly kept as parallel
 * arrays: one index picks the same warp, character or move slot across a whole run of them, so
 * their sizes have to change together. The code here only resets: each half clears its nested
 * arrays, and the map half also clears the scripted battle's work. Flat arrays and scalars mostly
 * keep their values through those resets. Both halves name their reset reset_rows, so a call on
 * the joined object must be qualified, as in FieldMapLib::reset_rows(), or it is ambiguous.
 */
#pragma once
// The field's state: FieldState, an object of its own that GameLib holds
// and hands out as gl.fs() (gl.fs().map_no); its groups keep the fields'
// plain names.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "field/map_state.h"
#include "field/step_state.h"
#include "field/chr_think_state.h"
#include "field/world_state.h"
#include "field/habitat_state.h"

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "field/action_state.h"
#include "field/chr_state.h"
#include "field/player_state.h"
#include "field/tap_move_state.h"
#include "field/travel_state.h"
#include "platform/scene.h"

// Field map, views, warps and map objects.
struct FieldMapLib : FieldMapDataLib, FieldWorldLib, FieldHabitatLib {
  // Field names share one scope with the base structs. A field added here under a name that a base
  // already uses silently hides the base's field, while a name used in both the map and the
  // character half fails to compile where it is used unqualified through FieldState. Of the fields
  // declared in this struct, scr_btl_field, map_name_floor_flg and map_mark_sweep start non-zero,
  // so wiping the object with zero bytes does not give its initial state.
  int16_t map_put_size_x = 0;
  int16_t map_put_size_y = 0;
  int16_t map_cel_size = 0;
  int16_t map_cel_line_x = 0;
  int16_t mini_map_pos = 0;
  int8_t mini_map_wait = 0;
  int16_t map_emy_flg = 0;
  int32_t map_reload_flg = 0;
  int8_t map_ask_flg = 0;
  int8_t enco_chk_flg = 0;
  int32_t mini_scr_x = 0;
  int32_t v2_scr_chr = 0;
  bool map_op_del_flg = false;
  int16_t map_effect_mode = 0;
  int32_t fldNum = 0;
  int32_t plaNum = 0;
  // The worp fields in camel case, from here on, are single values; the worp_ arrays further down
  // hold 120 entries each. Several names differ only in spelling, such as worpFlg and worp_flg or
  // worpMuki and worp_muki, so check for the index when editing.
  int8_t worpFlg = 0;
  int32_t worpPosX = 0;
  int32_t worpPosY = 0;
  int8_t worpMuki = 0;
  int32_t worpMap = 0;
  int8_t worpWalk = 0;
  int16_t air_ship_ofy = 0;
  int8_t encounter_init_flg = 0;
  int8_t niku_reset_cancel_flg = 0;
  int32_t map_name_idx = 0;
  int8_t map_name_cancel = 0;
  bool mov_next_chk = false;
  int8_t worp_name_bk = 0;
  int8_t worp_bit_bk = 0;
  int32_t ship_chk_cancel = 0;
  int16_t yuka_dam_posx = 0;
  int16_t yuka_dam_posy = 0;
  int16_t yuka_dam_ptn = 0;
  int16_t warp_cur = 0;
  int8_t home_flg = 0;
  int8_t map_warp_fade_in_req = 0;
  uint8_t world_map_ret_flg = 0;
  int8_t map_trap_menu_flg = 0;
  int32_t auto_eve_chk_set_flg = 0;
  int32_t continue_pos_chk_flg = 0;
  // A single pair of values, separate from the two-entry v2_scr_now_x and v2_scr_now_y below.
  // Nothing in this struct keeps the two sets in step, so code that changes one must decide about
  // the other.
  int32_t scr_now_x = 0;
  int32_t scr_now_y = 0;
  int8_t worpMuki2 = 0;
  int8_t map_png_num = 0;
  std::array<int32_t, 2> v2_scr_x{};
  std::array<int32_t, 2> v2_scr_y{};
  std::array<int32_t, 2> v2_scr_min_x{};
  std::array<int32_t, 2> v2_scr_min_y{};
  std::array<int32_t, 2> v2_scr_max_x{};
  std::array<int32_t, 2> v2_scr_max_y{};
  std::array<int32_t, 2> v2_scr_put_size_x{};
  std::array<int32_t, 2> v2_scr_put_size_y{};
  std::array<int32_t, 2> v2_scr_ofs_x{};
  std::array<int32_t, 2> v2_scr_ofs_y{};
  std::array<int32_t, 2> v2_scr_put_dot_size_x{};
  std::array<int32_t, 2> v2_scr_put_dot_size_y{};
  std::array<int32_t, 2> v2_mini_scr_x{};
  std::array<int32_t, 2> v2_mini_scr_y{};
  std::array<int32_t, 2> v2_mini_scr_put_size_x{};
  std::array<int32_t, 2> v2_mini_scr_put_size_y{};
  std::array<int32_t, 2> v2_mini_scr_put_dot_size_x{};
  std::array<int32_t, 2> v2_mini_scr_put_dot_size_y{};
  std::array<int32_t, 2> e_pos{};
  // The two-entry top queue behind FieldChrDraw::top_draw_chr_req: entry 0 or 1 is the same index
  // in all nine top_draw_ arrays. Except for top_draw_mode, the names follow that method's
  // parameters. The pattern and image mode arrive as int but are kept in 16 bits, so values above
  // 32767 do not survive.
  std::array<int32_t, 2> top_draw_idx{};
  std::array<int32_t, 2> top_draw_x{};
  std::array<int32_t, 2> top_draw_y{};
  std::array<int16_t, 2> top_draw_pat{};
  std::array<int32_t, 2> top_draw_alpha{};
  std::array<int32_t, 2> top_draw_rgb_alpha{};
  std::array<int32_t, 2> top_draw_kage{};
  std::array<int16_t, 2> top_draw_mode{};
  std::array<int16_t, 2> top_draw_img_mode{};
  std::array<int32_t, 2> v2_scr_now_x{};
  std::array<int32_t, 2> v2_scr_now_y{};
  std::array<int32_t, 2> v2_add_scr_x{};
  std::array<int32_t, 2> v2_add_scr_y{};
  std::array<int32_t, 2> v2_old_scr_x{};
  std::array<int32_t, 2> v2_old_scr_y{};
  std::array<int8_t, 64> tbox_map_idx_tbl{};
  std::array<int32_t, 64> makParDat{};
  std::array<int16_t, 3> map_mon_use_img{};
  // One warp is one index from 0 to 119 across the worp_ arrays, makWorpIdx and the rows of
  // worp_para. std::array does not check operator[], so whoever fills these has to stop at 120.
  std::array<int8_t, 120> worp_flg{};
  std::array<int16_t, 120> worp_x{};
  std::array<int16_t, 120> worp_y{};
  std::array<int32_t, 120> worp_atr_size_x{};
  std::array<int32_t, 120> worp_atr_size_y{};
  std::array<int8_t, 120> worp_image_num{};
  std::array<int8_t, 120> worp_muki{};
  std::array<int8_t, 120> worp_height{};
  std::array<int8_t, 120> worp_para_cnt{};
  std::array<int8_t, 120> worp_map_name{};
  std::array<int8_t, 120> worp_bit_num{};
  std::array<int32_t, 120> worp_target_atr_size_x{};
  std::array<int32_t, 120> worp_target_atr_size_y{};
  std::array<int32_t, 120> makWorpIdx{};
  std::array<int32_t, 120> worp_x_ofs{};
  std::array<int32_t, 120> worp_y_ofs{};
  std::array<int32_t, 200> makFlgIdx{};
  std::array<int32_t, 10> makMstIdx{};
  std::array<int32_t, 60> makObjIdx{};
  std::array<int32_t, 1> makMedalIdx{};
  // The nine map_top_obj_ arrays describe up to 400 objects, one per index. They are flat, so
  // reset_rows leaves them alone and objects from before a reset remain until other code clears
  // them.
  std::array<int8_t, 400> map_top_obj_use{};
  std::array<int32_t, 400> map_top_obj_x{};
  std::array<int32_t, 400> map_top_obj_y{};
  std::array<int32_t, 400> map_top_obj_ptn{};
  std::array<int32_t, 400> map_top_obj_spdx{};
  std::array<int32_t, 400> map_top_obj_spdy{};
  std::array<int32_t, 400> map_top_obj_time{};
  std::array<int16_t, 400> map_top_obj_alpha{};
  std::array<int16_t, 400> map_top_obj_work{};
  std::array<int32_t, 5> kakoi_num{};
  // Sixteen slots, each spread over the five kotei_flo_ arrays at the same index.
  std::array<int16_t, 16> kotei_flo_num{};
  std::array<int16_t, 16> kotei_flo_x{};
  std::array<int16_t, 16> kotei_flo_y{};
  std::array<int16_t, 16> kotei_flo_sx{};
  std::array<int16_t, 16> kotei_flo_sy{};
  std::array<int16_t, 62> map_list{};
  // These three arrays share a length of 1500 entries. They are flat and therefore outlive
  // reset_rows.
  std::array<int16_t, 1500> atrWlk{};
  std::array<int16_t, 1500> atrWlkCnt{};
  std::array<int16_t, 1500> chgWlk{};
  // The eight 256 x 256 grids declared in this struct take 1088 KiB together: two of 256 KiB,
  // three of 128 KiB and three of 64 KiB. An object of this type can overflow a thread's stack, so
  // it belongs in static or heap storage and should be passed by reference, never copied casually.
  std::array<std::array<int8_t, 256>, 256> map_emy_data{};
  std::array<std::array<int16_t, 256>, 256> map_ex_data{};
  std::array<std::array<int16_t, 256>, 256> map_ex2_data{};
  std::array<std::array<int16_t, 256>, 256> map_ex_data_hit{};
  std::array<std::array<int16_t, 4>, 50> scr_stop{};
  // This table has 102 rows, against 120 entries in the worp_ arrays, so an index valid there need
  // not be valid here: 110 fits worp_x but runs past the end of map_worp.
  std::array<std::array<int8_t, 11>, 102> map_worp{};
  // This table and the two after it start as zeros and are zeroed again by reset_rows, so their
  // contents have to be filled in after a reset, not before it.
  std::array<std::array<int8_t, 2>, 4> map_item_max_keep_tbl{};
  std::array<std::array<int16_t, 2>, 6> map_mon_put_dat{};
  std::array<std::array<int16_t, 6>, 3> map_mon_pat_tbl{};
  std::array<std::array<int32_t, 4>, 120> worp_para{};
  std::array<std::array<int32_t, 256>, 256> map_data{};
  std::array<std::array<int32_t, 256>, 256> map_data_put{};
  std::array<std::array<int8_t, 256>, 256> map_atr_cnt{};
  std::array<std::array<int8_t, 256>, 256> map_dat_height{};
  // The cells marked through Field::map_cell_mark since the frame reset last
  // cleared their mark, packed x * 256 + y, so that the reset visits those
  // alone. While map_mark_sweep is set (a map was loaded, or more cells were
  // marked than the list holds) the next reset sweeps the whole map instead.
  std::array<uint16_t, 512> map_mark_cells{};
  // Number of entries in use at the front of map_mark_cells, from 0 to 512. Only this count tells
  // a used entry from a free one, because the value 0 is itself a real cell, (0, 0). Cell (3, 5)
  // is packed as 3 * 256 + 5 = 773 and unpacks as 773 / 256 = 3 and 773 % 256 = 5. The last cell,
  // (255, 255), gives 65535, exactly the top of uint16_t, so a wider map would need a wider
  // element type.
  int16_t map_mark_cnt = 0;
  // Starts true so that the first frame reset covers the whole map instead of relying on a list
  // nobody has filled yet.
  bool map_mark_sweep = true;

  // ---- the map-name banner, the treasure boxes (their items in box order,
  // from the map script), the talk and walk memory, the party-making count,
  // the point shop's cursor, the field's automatic heal and its battle-field
  // choice: the field writes them, the scripts and the battle read them
  int16_t air_ship_addy = 0;
  int32_t bk_talk_id = 0;
  int32_t chg_key_flg = 0;
  // Room for 64 items. The number kept in itemNumTbxTblMax is a separate plain integer that
  // nothing here limits, so code that uses both has to keep its index below 64 itself.
  std::array<int32_t, 64> itemNumTbxTbl{};
  int32_t itemNumTbxTblMax = 0;
  int32_t makParCnt = 0;
  int32_t map_disp_col = 0;  // text colour 0xRRGGBB
  int32_t map_disp_col_time = 0;  // colour step
  int32_t map_name_alpha = 0;  // opacity 0..100
  int32_t map_name_cnt = 0;  // frame counter, counts down
  int32_t map_name_pha = 0;
  int32_t map_name_pos_x = 0;  // resting x
  int32_t map_name_x = 0, map_name_y = 0;
  int32_t player_walk_end_flg_bk = 0;
  int32_t ply_next_pos_wait = 0;
  // Zero cannot stand for no choice here because -1 does. btl_eve_work_clear leaves this field
  // alone, so a choice made by a script lasts until other code sets it back to -1.
  int16_t scr_btl_field = -1;  // -1: the map chooses the battle field
  int32_t selItm = 0;
  int32_t tboxIdx = 0;
  uint8_t heal_auto_pha = 0;
  int8_t libra_mode_flg = 0;
  int16_t zenmetu_bonus_item_cnt = 0;
  int32_t chg_key_flgw = 0;
  int32_t mapNum = 0;
  // Starts at -1, unlike its neighbours, so a reader can tell the untouched state from a stored 0.
  // No reset in this struct restores it.
  int32_t map_name_floor_flg = -1;
  int32_t map_name_wait = 0;

  // ---- the scripted battle's work: the tutorial and last-battle marks, the
  // tactics and queue locks, the blinking and the queue place each combatant
  // starts in (-1 none); the message games set it, the battle reads it, and
  // a map load and the battle's end clear it
  int16_t btl_tut_flg = 0, btl_last_flg = 0, scr_btl_sakusen_lock = 0;
  int16_t unipar_tenmetu_flg = 0, unipar_tenmetu_cnt = 0, gpst_disp_flg = 0;
  int8_t que_irekae_lock = 0, efe_tame_lock = 0;
  // Here 0 is a queue place and -1 means none, yet a newly built object holds zeros. The -1
  // entries come from btl_eve_work_clear, which is why that clear has to run before the entries
  // are read as unset.
  std::array<int32_t, 12> btl_que_chr_pos_ini{};
  // Returns the whole scripted-battle group to neutral, so that nothing a script set for one
  // battle carries into the next. A field added to the group must be added here too, since no
  // other method of this struct clears it.
  void btl_eve_work_clear() {
    // Each chained assignment passes the 0 through fields of one type, int16_t in the first two
    // lines and int8_t in the third.
    btl_tut_flg = btl_last_flg = scr_btl_sakusen_lock = 0;
    unipar_tenmetu_flg = unipar_tenmetu_cnt = gpst_disp_flg = 0;
    que_irekae_lock = efe_tame_lock = 0;
    // Filled with -1 rather than 0, because 0 would give all twelve combatants a starting place in
    // the queue.
    btl_que_chr_pos_ini.fill(-1);
  }
  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    // Covers each array of arrays declared in this struct, and none belonging to the base structs.
    // The list is kept by hand: a new nested array left out of it would carry the previous
    // contents over a reset without any warning.
    zero_fill(map_emy_data);
    zero_fill(map_ex_data);
    zero_fill(map_ex2_data);
    zero_fill(map_ex_data_hit);
    zero_fill(scr_stop);
    zero_fill(map_worp);
    zero_fill(map_item_max_keep_tbl);
    zero_fill(map_mon_put_dat);
    zero_fill(map_mon_pat_tbl);
    zero_fill(worp_para);
    // Clearing in place matters for grids of this size: an assignment such as map_data = {} may
    // first build a 256 KiB temporary on the stack.
    zero_fill(map_data);
    zero_fill(map_data_put);
    zero_fill(map_atr_cnt);
    zero_fill(map_dat_height);
    map_mark_cells.fill(0);
    // This is what really empties the list; the zeros written just above would otherwise read as
    // cell (0, 0).
    map_mark_cnt = 0;
    // Emptying the list forgets which cells carried a mark, so the next frame reset has to go over
    // the whole map. With false here it would find no entries and visit nothing.
    map_mark_sweep = true;
  }
};

// Field characters, the player, scripted moves and projectiles.
struct FieldChrLib : FieldViewChrLib, FieldStepLib, FieldPlayerLib, FieldThinkLib, FieldTapLib, FieldActionLib, FieldTravelLib {
  // The character an event was started with, and the scripted moves still
  // running (the message flow waits for them).
  int32_t eve_chr_num = 0;
  // move_aft_eve is the only field declared in this struct that starts non-zero, so code that
  // resets the scripted moves by hand has to write -1 there and not 0.
  int32_t move_chr_cnt = 0, move_act_flg = 0, move_aft_eve = -1;
  int32_t player_walk_end_flg = 0;
  int16_t eveChrCnt = 0;
  int32_t npc_eve_req = 0;
  int8_t chr_mov_flg = 0;
  int8_t chr_mov_cod = 0;
  int8_t chr_mov_spd = 0;
  int16_t chr_mov_dis = 0;
  int16_t ply_next_pos_x = 0;
  int16_t ply_next_pos_y = 0;
  int32_t plyIdx = 0;
  int32_t local_map_jmp = 0;
  int32_t gchr_talk_id = 0;
  int16_t chr_make_pos_typ = 0;
  int8_t mst_lok_fall = 0;
  int16_t chr_mov_x = 0;
  int16_t chr_mov_y = 0;
  int32_t flo_start_idx = 0;
  int16_t flo_idx_max = 0;
  std::array<int16_t, 2> mov_yuka_x{};
  std::array<int16_t, 2> mov_yuka_y{};
  std::array<int16_t, 2> mov_yuka_chk_chr{};
  std::array<int8_t, 2> trwWlk{};
  std::array<int32_t, 2> ply_fmov_x{};
  std::array<int32_t, 2> ply_fmov_y{};
  std::array<int32_t, 2> ply_fmov_spd{};
  std::array<int32_t, 2> ply_fmov_spd_x{};
  std::array<int32_t, 2> ply_fmov_spd_y{};
  std::array<int8_t, 2> ply_fmov_muki{};
  // This array and chr_ptn_lock hold 64-bit values, the only ones in the struct. Passing them
  // through an int would drop bits 32 and up.
  std::array<int64_t, 2> suberi_key{};
  std::array<int64_t, 2> chr_ptn_lock{};
  std::array<int16_t, 2> chr_ptn_lock_wait{};
  std::array<int16_t, 2> ply_spd_chg{};
  std::array<int16_t, 2> ply_dam{};
  std::array<int16_t, 2> bom_act_mov_pos{};
  std::array<int16_t, 2> bom_act_mov_sub{};
  std::array<int16_t, 2> throw_chk_pos{};
  std::array<int16_t, 2> ply_efe_zan_x{};
  std::array<int16_t, 2> ply_efe_zan_y{};
  std::array<int8_t, 2> ply_efe_zan_vec{};
  std::array<int16_t, 2> ply_rec_hp{};
  std::array<int16_t, 2> ply_rec_mp{};
  std::array<int16_t, 2> ply_rec_hpDec{};
  std::array<int16_t, 2> ply_rec_mpDec{};
  std::array<int8_t, 2> ply_rec_hpCnt{};
  std::array<int8_t, 2> ply_rec_mpCnt{};
  std::array<int8_t, 2> ply_fsh_hpCnt{};
  std::array<int8_t, 2> ply_fsh_mpCnt{};
  std::array<int16_t, 2> chr_eve_pos_fall_x{};
  std::array<int16_t, 2> chr_eve_pos_fall_y{};
  std::array<int32_t, 2> oldMapX{};
  std::array<int32_t, 2> oldMapY{};
  std::array<int8_t, 2> ply_slw_efe_cnt{};
  std::array<int32_t, 2> ply_slw_cnt{};
  std::array<int16_t, 2> ply_rep_pos_flg{};
  std::array<int8_t, 2> sikake_num{};
  std::array<int16_t, 2> sikake_chk_y{};
  std::array<int32_t, 2> draw_chr_line_fall{};
  std::array<int32_t, 2> draw_chr_zoom_fall{};
  std::array<int32_t, 2> draw_chr_zoom_idx_fall{};
  std::array<int32_t, 2> draw_fall_line_fall{};
  // The sixteen slots of the scripted moves. An index here matches the first index of the nested
  // move_ arrays below, whose second index runs over 20 steps: slot 2, step 5 has its x in
  // move_pos_x[2][5].
  std::array<int32_t, 16> MoveChr{};
  std::array<int32_t, 16> move_pos_idx{};
  std::array<int32_t, 16> move_pos_cnt{};
  std::array<int32_t, 16> move_lop_flg{};
  std::array<int32_t, 16> move_wait_time{};
  std::array<int16_t, 16> move_chr_spd_mem{};
  std::array<int32_t, 16> move_alpha_obj{};
  std::array<int32_t, 16> move_alpha_now{};
  std::array<int32_t, 16> move_alpha_spd{};
  std::array<int8_t, 16> move_blend_add_base{};
  std::array<int32_t, 16> move_blend_add_cnt_max{};
  std::array<int32_t, 16> move_blend_add_cnt_now{};
  std::array<int32_t, 16> move_blend_add_spd{};
  // This array and the next have 16 entries, not the 20 of the other wk_move_ arrays, so neither
  // can take a whole 20-step row of move_blend_add_cnt or move_blend_add_time. Step indexes 16 to
  // 19 would run past the end.
  std::array<int8_t, 16> wk_move_blend_add_cnt{};
  std::array<int8_t, 16> wk_move_blend_add_time{};
  // From here on the 20-entry wk_move_ arrays have the exact type of one row of their move_
  // counterparts, so one slot's steps can be copied by plain assignment, as in wk_move_pos_x =
  // move_pos_x[slot]. Change the element type or step count of one and the other must follow.
  std::array<int16_t, 20> wk_move_pos_x{};
  std::array<int16_t, 20> wk_move_pos_y{};
  std::array<int16_t, 20> wk_move_spd{};
  std::array<int16_t, 20> wk_move_wait{};
  std::array<int8_t, 20> wk_move_muki{};
  std::array<int8_t, 20> wk_move_jmp{};
  std::array<int8_t, 20> wk_move_pyon_cnt{};
  std::array<int32_t, 20> wk_move_flg_set{};
  std::array<int32_t, 20> wk_move_flg_clr{};
  std::array<int8_t, 20> wk_move_pyon_rot{};
  std::array<int8_t, 20> wk_move_pru_cnt{};
  std::array<int8_t, 20> wk_move_ang{};
  std::array<int8_t, 20> wk_move_ang_cnt{};
  std::array<int8_t, 20> wk_move_alpha{};
  std::array<int8_t, 20> wk_move_alpha_time{};
  std::array<int8_t, 20> wk_move_pyon_rot_frame{};
  std::array<int8_t, 20> wk_move_draw_ofx{};
  std::array<int8_t, 20> wk_move_draw_ofy{};
  std::array<int8_t, 20> wk_move_blend_add{};
  std::array<int32_t, 20> wk_move_pos_z{};
  std::array<int32_t, 20> wk_move_zspd{};
  std::array<int16_t, 20> wk_move_ptn_num{};
  std::array<int8_t, 20> mst_eve_thk{};
  std::array<int32_t, 20> mst_eve_num{};
  std::array<int32_t, 20> mst_eve_pat{};
  std::array<int32_t, 10> wk_scr_gosub{};
  std::array<int32_t, 10> wk_scr_gosub_key{};
  std::array<int32_t, 10> lift_chr_num{};
  std::array<int32_t, 10> lift_chr_flg{};
  // Ten slots, each made of the same index in the four brk_ arrays.
  std::array<int8_t, 10> brk_hit_atr{};
  std::array<int8_t, 10> brk_hit_cnt{};
  std::array<int16_t, 10> brk_chr_x{};
  std::array<int16_t, 10> brk_chr_y{};
  // From here the 200-entry arrays describe the field characters, one index per character. They
  // are flat, so reset_rows does not clear them; whoever reuses an index must overwrite each field
  // it relies on, or the previous character's values show through.
  std::array<int32_t, 200> gchr_atr_size_x{};
  std::array<int32_t, 200> gchr_atr_size_y{};
  std::array<int32_t, 200> gchr_flg{};
  std::array<int32_t, 200> gchr_flg2{};
  std::array<int16_t, 200> gchr_x{};
  std::array<int16_t, 200> gchr_y{};
  std::array<int32_t, 200> gchr_z{};
  // The old, object, bef and make positions repeat the types of gchr_x, gchr_y and gchr_z: 16 bits
  // for x and y, 32 for z. Saving or restoring a position between these sets therefore loses
  // nothing, as long as all three axes are copied.
  std::array<int16_t, 200> gchr_old_x{};
  std::array<int16_t, 200> gchr_old_y{};
  std::array<int32_t, 200> gchr_old_z{};
  std::array<int16_t, 200> gchr_object_x{};
  std::array<int16_t, 200> gchr_object_y{};
  std::array<int32_t, 200> gchr_object_z{};
  std::array<int16_t, 200> gchr_bef_x{};
  std::array<int16_t, 200> gchr_bef_y{};
  std::array<int32_t, 200> gchr_bef_z{};
  std::array<int16_t, 200> gchr_add_pru{};
  std::array<int8_t, 200> gchr_add_pru_cnt{};
  std::array<int8_t, 200> gchr_rot_add{};
  std::array<int8_t, 200> gchr_rot_muki{};
  // Many per-character fields are a single signed byte, with a range of -128 to 127. An int such
  // as 200 stored in one reads back as -56, so check the range before writing a larger number.
  std::array<int8_t, 200> gchr_image_num{};
  std::array<int8_t, 200> gchr_char_type{};
  std::array<int8_t, 200> gchr_muki{};
  std::array<int8_t, 200> gchr_move_muki{};
  std::array<int8_t, 200> gchr_move_type{};
  std::array<int8_t, 200> gchr_atr_type{};
  std::array<int8_t, 200> gchr_ofs_x{};
  std::array<int8_t, 200> gchr_ofs_y{};
  std::array<int16_t, 200> gchr_make_x{};
  std::array<int16_t, 200> gchr_make_y{};
  std::array<int32_t, 200> gchr_make_z{};
  std::array<int16_t, 200> gchr_spd{};
  std::array<int8_t, 200> gchr_ptn_cnt{};
  std::array<int8_t, 200> gchr_make_muki{};
  std::array<int8_t, 200> gchr_old_move{};
  std::array<int8_t, 200> gchr_think_cnt{};
  std::array<int8_t, 200> gchr_act_cnt{};
  std::array<int8_t, 200> gchr_muki_chg{};
  std::array<int8_t, 200> gchr_eve{};
  std::array<int8_t, 200> gchr_fuk{};
  std::array<int8_t, 200> gchr_fuk_mode{};
  std::array<int8_t, 200> gchr_fuk_move_cnt{};
  std::array<int8_t, 200> gchr_ang_cnt{};
  std::array<int8_t, 200> gchr_ang_idx{};
  std::array<int8_t, 200> gchr_ang{};
  std::array<int8_t, 200> gchr_make_ang{};
  std::array<int16_t, 200> gchr_hp_max{};
  std::array<int16_t, 200> gchr_bas_spd{};
  std::array<int8_t, 200> gchr_rot_add_frame{};
  std::array<int8_t, 200> gchr_rot_add_frame_add{};
  std::array<int32_t, 200> gchr_add_z{};
  std::array<int32_t, 200> gchr_add_zspd{};
  std::array<int8_t, 200> gchr_stp_cnt{};
  std::array<int16_t, 200> gchr_hp{};
  std::array<int8_t, 200> gchr_spc_type{};
  std::array<int32_t, 200> gchr_para1{};
  std::array<int8_t, 200> gchr_blend_add_cnt{};
  std::array<int8_t, 200> gchr_blend_add_num{};
  std::array<int32_t, 200> gchr_spd_x{};
  std::array<int32_t, 200> gchr_spd_y{};
  std::array<int16_t, 200> gchr_stat_idx{};
  std::array<int16_t, 200> gchr_dmg{};
  std::array<int16_t, 200> gchr_dam_acm{};
  std::array<int16_t, 200> gchr_str{};
  std::array<int16_t, 200> gchr_def{};
  std::array<int16_t, 200> gchr_change{};
  std::array<int16_t, 200> gchr_wait_cnt{};
  std::array<int16_t, 200> mst_mov_par1{};
  std::array<int16_t, 200> mst_mov_par2{};
  std::array<int16_t, 200> gchr_think_val{};
  std::array<int8_t, 200> gchr_bur_chr{};
  std::array<int8_t, 200> gchr_talk_flg{};
  std::array<int8_t, 200> gchr_spc{};
  // A signed byte, so a full opacity of 255 does not fit. Values on a 0 to 100 scale do.
  std::array<int8_t, 200> gchr_alpha{};
  std::array<int8_t, 200> gchr_think_dat{};
  std::array<int8_t, 200> gchr_dam_cnt{};
  std::array<int8_t, 200> gchr_mtk_cnt{};
  std::array<int8_t, 200> gchr_atk_cnt{};
  std::array<int8_t, 200> gchr_out_cnt{};
  std::array<int8_t, 200> gchr_dam_sub{};
  std::array<int8_t, 200> gchr_weight{};
  std::array<int8_t, 200> gchr_dam_atb{};
  std::array<int8_t, 200> mst_nxt_stp{};
  std::array<int8_t, 200> mst_mov_typ{};
  std::array<int8_t, 200> mst_mov_tim{};
  std::array<int8_t, 200> gchr_rot_cnt{};
  std::array<int16_t, 6> ply_sub_jmp_pos{};
  std::array<int16_t, 6> ply_act_mov_pos{};
  std::array<int16_t, 6> ply_act_mov_sub{};
  // Eight slots, each one index across the seven gchr_up_disp_ arrays.
  std::array<int16_t, 8> gchr_up_disp_img{};
  std::array<int16_t, 8> gchr_up_disp_pat{};
  std::array<int16_t, 8> gchr_up_disp_x{};
  std::array<int16_t, 8> gchr_up_disp_y{};
  std::array<int16_t, 8> gchr_up_disp_pri{};
  std::array<int16_t, 8> gchr_up_disp_alp{};
  std::array<int16_t, 8> gchr_up_disp_zom{};
  // The ten itemDsp arrays also have eight slots, with an index of their own, unrelated to that of
  // the gchr_up_disp_ arrays.
  std::array<int8_t, 8> itemDspTch{};
  std::array<int16_t, 8> itemDspCnt{};
  std::array<int16_t, 8> itemDspEfe{};
  std::array<int16_t, 8> itemDspIdx{};
  std::array<int32_t, 8> itemDspPosX{};
  std::array<int32_t, 8> itemDspPosY{};
  std::array<int32_t, 8> itemDspBseX{};
  std::array<int32_t, 8> itemDspBseY{};
  std::array<int16_t, 8> itemDspSpdX{};
  std::array<int16_t, 8> itemDspSpdY{};
  // The tama_ arrays have room for a single entry, so 0 is the only valid index. Holding more at
  // once means enlarging each of them together, and since they are flat, reset_rows does not clear
  // them.
  std::array<int32_t, 1> tama_sch{};
  std::array<int32_t, 1> tama_ofs_chr{};
  std::array<int32_t, 1> tama_flg{};
  std::array<int32_t, 1> tama_x{};
  std::array<int32_t, 1> tama_y{};
  std::array<int32_t, 1> tama_spd{};
  std::array<int32_t, 1> tama_spd_x{};
  std::array<int32_t, 1> tama_spd_y{};
  std::array<int32_t, 1> tama_spd_add{};
  std::array<int32_t, 1> tama_han{};
  std::array<int32_t, 1> tama_han_add{};
  std::array<int32_t, 1> tama_zan_x{};
  std::array<int32_t, 1> tama_zan_y{};
  std::array<int32_t, 1> tama_zan2_x{};
  std::array<int32_t, 1> tama_zan2_y{};
  std::array<int32_t, 1> tama_bef_zan_x{};
  std::array<int32_t, 1> tama_bef_zan_y{};
  std::array<int32_t, 1> tama_bef_zan2_x{};
  std::array<int32_t, 1> tama_bef_zan2_y{};
  std::array<int16_t, 1> tama_zof_x{};
  std::array<int16_t, 1> tama_zof_y{};
  std::array<int16_t, 1> tama_size_x{};
  std::array<int16_t, 1> tama_size_y{};
  std::array<int16_t, 1> tama_str{};
  std::array<int16_t, 1> tama_tim{};
  std::array<int16_t, 1> tama_deg{};
  std::array<int16_t, 1> tama_deg_add{};
  std::array<int16_t, 1> tama_near_search_deg{};
  std::array<int16_t, 1> tama_img{};
  std::array<int16_t, 1> tama_img_pat{};
  std::array<int16_t, 1> tama_img_pat_base{};
  std::array<int16_t, 1> tama_zan_pat{};
  std::array<int16_t, 1> tama_zan_pat2{};
  std::array<int16_t, 1> tama_next_spd{};
  std::array<int16_t, 1> tama_next_deg{};
  std::array<int16_t, 1> tama_wait{};
  std::array<int16_t, 1> tama_life_cnt{};
  std::array<int16_t, 1> tama_make_chr{};
  std::array<int16_t, 1> tama_alpha{};
  std::array<int16_t, 1> tama_zoom{};
  std::array<int16_t, 1> tama_search_wait{};
  std::array<int16_t, 1> tama_search_dis{};
  std::array<int16_t, 1> tama_think_wait{};
  std::array<int16_t, 1> tama_data{};
  std::array<int8_t, 1> tama_map_not_hit_cnt{};
  std::array<int8_t, 1> tama_cnt{};
  std::array<int8_t, 1> tama_near_search_cnt{};
  std::array<int8_t, 1> tama_lv{};
  std::array<int8_t, 1> tama_efe{};
  std::array<int8_t, 1> tama_blink{};
  std::array<int8_t, 1> tama_height{};
  std::array<int8_t, 1> tama_ani_cnt{};
  std::array<int8_t, 1> tama_next{};
  std::array<int8_t, 1> tama_next_cnt{};
  std::array<int8_t, 1> tama_next_fre{};
  // Sixteen slots by 20 steps. A slot with fewer steps leaves the rest of its row unused, so code
  // walking a row needs its own stopping point as well as the limit of 20.
  std::array<std::array<int16_t, 20>, 16> move_pos_x{};
  std::array<std::array<int16_t, 20>, 16> move_pos_y{};
  std::array<std::array<int16_t, 20>, 16> move_spd{};
  std::array<std::array<int16_t, 20>, 16> move_wait{};
  std::array<std::array<int8_t, 20>, 16> move_muki{};
  std::array<std::array<int8_t, 20>, 16> move_jmp{};
  std::array<std::array<int8_t, 20>, 16> move_pyon_cnt{};
  std::array<std::array<int32_t, 20>, 16> move_flg_set{};
  std::array<std::array<int32_t, 20>, 16> move_flg_clr{};
  std::array<std::array<int8_t, 20>, 16> move_pyon_rot{};
  std::array<std::array<int8_t, 20>, 16> move_ang{};
  std::array<std::array<int8_t, 20>, 16> move_ang_cnt{};
  std::array<std::array<int8_t, 20>, 16> move_alpha{};
  std::array<std::array<int8_t, 20>, 16> move_alpha_time{};
  std::array<std::array<int8_t, 20>, 16> move_pyon_rot_frame{};
  std::array<std::array<int8_t, 20>, 16> move_draw_ofx{};
  std::array<std::array<int8_t, 20>, 16> move_draw_ofy{};
  std::array<std::array<int8_t, 20>, 16> move_blend_add{};
  std::array<std::array<int8_t, 20>, 16> move_blend_add_cnt{};
  std::array<std::array<int8_t, 20>, 16> move_blend_add_time{};
  std::array<std::array<int32_t, 20>, 16> move_pos_z{};
  std::array<std::array<int32_t, 20>, 16> move_zspd{};
  std::array<std::array<int8_t, 20>, 16> move_pru_cnt{};
  std::array<std::array<std::array<int8_t, 7>, 20>, 16> move_efe_para{};
  std::array<std::array<int8_t, 7>, 20> wk_move_efe_para{};
  std::array<std::array<std::array<int8_t, 2>, 20>, 16> move_snd_para{};
  std::array<std::array<int8_t, 2>, 20> wk_move_snd_para{};
  // The third dimension has length 1, so a value is reached as move_fset_para[slot][step][0][k]
  // with k being 0 or 1. The hset and cmd arrays have the same shape, and the wk_ versions just
  // drop the slot index.
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 20>, 16> move_fset_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 20> wk_move_fset_para{};
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 20>, 16> move_hset_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 20> wk_move_hset_para{};
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 20>, 16> move_cmd_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 20> wk_move_cmd_para{};
  std::array<std::array<int16_t, 20>, 16> move_ptn_num{};
  std::array<std::array<int16_t, 2>, 12> ply_pos_buf{};
  // One value for each of the 12 rows of ply_pos_buf, which holds two values per row. Keep the two
  // lengths equal.
  std::array<int16_t, 12> bk_ply_pos_buf{};
  std::array<std::array<int8_t, 4>, 200> gchr_height{};
  std::array<std::array<int8_t, 9>, 2> hako_nose_chr{};

  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    // Clears the nested move_ arrays only. The flat per-slot arrays such as MoveChr, move_pos_idx
    // and move_pos_cnt keep their values, so a slot still marked as running would afterwards step
    // through zeros unless those are reset as well.
    zero_fill(move_pos_x);
    zero_fill(move_pos_y);
    zero_fill(move_spd);
    zero_fill(move_wait);
    zero_fill(move_muki);
    zero_fill(move_jmp);
    zero_fill(move_pyon_cnt);
    zero_fill(move_flg_set);
    zero_fill(move_flg_clr);
    zero_fill(move_pyon_rot);
    zero_fill(move_ang);
    zero_fill(move_ang_cnt);
    zero_fill(move_alpha);
    zero_fill(move_alpha_time);
    zero_fill(move_pyon_rot_frame);
    zero_fill(move_draw_ofx);
    zero_fill(move_draw_ofy);
    zero_fill(move_blend_add);
    zero_fill(move_blend_add_cnt);
    zero_fill(move_blend_add_time);
    zero_fill(move_pos_z);
    zero_fill(move_zspd);
    zero_fill(move_pru_cnt);
    zero_fill(move_efe_para);
    // The nested wk_ arrays are cleared along with their 16-slot counterparts, but flat ones such
    // as wk_move_pos_x are not and still hold the last steps written to them.
    zero_fill(wk_move_efe_para);
    zero_fill(move_snd_para);
    zero_fill(wk_move_snd_para);
    zero_fill(move_fset_para);
    zero_fill(wk_move_fset_para);
    zero_fill(move_hset_para);
    zero_fill(wk_move_hset_para);
    zero_fill(move_cmd_para);
    zero_fill(wk_move_cmd_para);
    zero_fill(move_ptn_num);
    zero_fill(ply_pos_buf);
    // The one flat array in this method, cleared here so that it does not keep values belonging to
    // the rows of ply_pos_buf that were just zeroed.
    zero_fill(bk_ply_pos_buf);
    zero_fill(gchr_height);
    zero_fill(hako_nose_chr);
  }
};

// The whole of the field's state, as GameLib holds it.
struct FieldState : FieldMapLib, FieldChrLib {};
