#pragma once
// The battle's state: BattleState, an object of its own that GameLib holds
// and hands out as gl.bs() (gl.bs().btl_pha). Its groups keep the fields'
// plain names; the per-battle reset renews the start and action groups.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"

// The battle scalars that the per-battle reset (btl_init) gives their start
// values: the defaults here are those values, so the reset assigns the group
// a fresh copy. battle_flg stays outside (it is true only while a battle runs).
struct BattleStartLib {
  // ---- combatant counts
  int16_t btl_ply_max = 0;  // party combatants (the first places of the order)
  int16_t btl_emy_max = 0;
  int32_t btl_chr_max = 0;  // next free slot: party plus monsters made (the cannon not counted)
  int16_t btl_mst_max = 0;  // monsters still standing, as last counted
  int32_t btl_chr_death = 0;  // combatants out of the queue
  int16_t btl_ply_death = 0;
  // ---- phase machine and action state
  int32_t btl_pha = 0;
  int16_t Attack_Target = 0;
  int16_t btlemyTime = 0;
  int8_t btlaniTime = 0;
  int16_t btldeathTime = 0;
  int32_t btl_moji_flg = 0;
  int16_t other_flg = 0;
  int32_t moji_time = 0;
  int16_t dam_ani_time = 0;
  int8_t dam_draw_position = 0;
  int16_t tag_set_idx_max = 0;
  int16_t dam_req_idx_max = 0;
  bool attack_hit_flg = false;
  bool draw_dam_num_chk = false;
  int8_t act_chr_flg = 0;  // an actor is ready: the gauge stops
  int16_t btl_act_stn_time = 1;  // the standard time unit; a full gauge is x 50
  int32_t command_ini_wait_time = 0;  // the command panel sits 70 px higher per unit
  int32_t btl_all_trun = 0;
  int32_t btl_turn_cnt = 0;
  uint8_t auto_chg_wait = 0;
  uint8_t b_menu_act_time = 0, b_menu_act_time_now = 0;
  int16_t btl_act_chr_idx = -1;
  int16_t turn_through_chr = -1;
  int16_t active_copy_chr = -1;
  int16_t moshasu_chr_idx = -1;
  int16_t btl_emy_efe_idx = -1;
  int16_t have_hokaku_tbl_idx = -1;
  int16_t com_set_selUse = -1;
  int16_t com_set_area_check = -1;
  // ---- automatic battle
  bool btl_auto_flg = false;
  bool btl_auto_flg_keep = false;
  bool btl_auto_flg_chg_chk_flg = false;
  bool auto_lock_flg = false;
  // ---- battle end and results
  bool battle_end_flg = false;
  int32_t btl_end_flg = 0;
  int32_t btl_result_flg = 0;
  bool battle_kyousei_end_flg = false;
  bool btl_esc_flg = false;
  bool btl_all_esc_flg = false;
  bool btl_ranaway_flg = false;
  bool llboss_death_flg = false;
  bool zenmetu_flg = false;
  bool ply_escape_flg = false;
  bool btl_pha_end_action_flg = false;
  bool res_bonus_end_flg = false;
  bool non_escape_flg = false;
  int32_t result_wait = 0, get_item_wait = 0, result_phase = 0;
  int32_t btl_get_exp = 0, btl_get_gold = 0, btl_get_exp_bonus = 0, btl_get_gold_bonus = 0;
  int32_t btl_get_skill_point = 0, btl_get_skill_point_bonus = 0, btl_get_hunter_exp = 0, btl_get_kp = 0;
  // What the battle gave, as the result screen shows it: the counting and
  // the leaving hand the figures above out and leave them at 0.
  int32_t result_exp_shown = 0, result_exp_bonus_shown = 0, result_hunter_exp_shown = 0;
  int32_t keep_get_sp = 0, loop_exp_point = 0, rare_percentage_up = 0;
  int32_t get_item_cnt = 0, forward_cnt = 0, back_cnt = 0;
  bool btl_exp_up_flg = false, btl_exp_up_flg2 = false, btl_gold_up_flg = false, btl_gold_up_flg2 = false;
  bool btl_sp_up_flg = false, btl_sp_up_flg2 = false;
  bool exp_up_item_use = false, exp_up_item_use2 = false, gold_up_item_use = false, gold_up_item_use2 = false;
  bool sp_up_item_use = false, sp_up_item_use2 = false;
  int32_t takara_op_ani_wait = 0, takara_op_end = 0;
  int16_t tougijyou_next_flg = 0;
  // The total damage of the damage-record battle and its break level (messages show them).
  int64_t btl_total_dam = 0;
  int32_t btl_toppa_klv = 0;
  int64_t btl_total_dam2 = 0;  // total loss shown in this action, at most 999,999,999
  int64_t btl_high_total_dam2 = 0;
  int64_t rupi_dam_goukei = 0;
  // ---- combo
  int16_t skl_combo_num = 0;
  int16_t skl_combo_draw_num = 0, skl_combo_draw_num_sub = 0, skl_combo_draw_num_max = 0;
  int8_t bcombo_ply_flg = 0;  // a party combination attack is under way
  int32_t bcombo_num_idx = 0;
  int32_t bcombo_num_max = 0;
  // ---- presentation work
  bool chr_move_flg = false;
  bool skl_effect_on = false;
  int8_t ambient_light_chg_tim = 0;  // frames left of the background fade
  bool effect_set_flg = false;
  bool boss_cam_flg = false;
  bool flash_req_flg = false;
  bool chr_hanten_reset_flg = false;
  bool skill_eisyou_flg = false;
  bool btl_skl_msg_flg = false;
  bool auto_moji_non_kasoku_flg = false;
  bool btl_shokai_chart_flg = false;
  bool non_tex_load_flg = false;
  bool kiri_msg_draw_flg = false;
  bool stan_button_draw_flg = false, stan_moji_draw_flg = false;
  int32_t draw_stat_str_chg_tim = 0, emy_draw_stat_str_chg_tim = 0;
  int32_t emy_draw_add_cnt = 0;
  int32_t btl_scr_mode = 0;
  int8_t keep_bgm_wait = 0, keep_bgm_no = 0;  // the delayed music and its wait
  int8_t atk_dam_late = 1;
  // ---- rule marks
  bool ncall_flg = false;
  bool kakuri_chk_flg = false;
  bool repeat_flg = false, repeat_end_flg = false;
  bool resist_flg = false, ijyou_fuyo_flg = false, stat_msg_set = false, btl_tw_flg_set = false;
  bool eizoku_doku_flg = false, eizoku_doku_msg_flg = false, eizoku_virus_flg = false, eizoku_virus_msg_flg = false;
  bool eizoku_taida_flg = false, eizoku_taida_msg_flg = false, eizoku_hirou_flg = false, eizoku_hirou_msg_flg = false;
  // ---- cannon and capture
  int8_t taihou_action_flg = 0, taihou_active_flg = 0, taihou_enable_flg = 0;
  int32_t taihou_bonus_gold = 0, taihou_bonus_exp = 0, taihou_bonus_nor_drop = 0, taihou_bonus_rare_drop = 0;
  int32_t taihou_slot_csr = 0, taihou_slot_csr_start = 0;
  std::array<int16_t, 5> taihou_zoku_lv_tbl{};
  int16_t btl_emy_hokaku_idx_tbl_idx = 0;
  std::array<int8_t, 4> pre_action_chk_tbl{};
};

// The per-action values that the turn set-up (btl_data_ini) sets, at their
// set values; the per-battle reset renews them too.
struct BattleActionLib {
  int8_t btlaniTime2 = -1;
  int32_t battle_efe_idx = -1;  // effect slot of the action's main effect, -1 none
  int16_t double_atk_death_time = -1;
  int8_t top_tag_idx = -1;
  int8_t dam_req_idx = -1;
  int8_t kp_tag_lock_idx = -1;
  int16_t get_bskill_num = -1;
  int16_t btl_counter_use_idx = -1;
  int16_t btl_skill_idx_bak = -1;
  int16_t learning_skill_no = -1;
  int16_t voice_req_dat = -1;
  int8_t pre_action_csr = 5;
  std::array<int16_t, 16> steal_item_no{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::string, 16> steal_msg{};
  int8_t taihou_csr_flg = 0;
  bool emy_attack_flg = false;
  int32_t btl_damage_point = 0;
  int16_t damage_wait = 0;
  int8_t reflect_cnt = 0, reflect_cnt_keep = 0;
  uint8_t mov_chk_cnt = 0;
  int16_t efe_chk_cnt = 0;
  int32_t btl_shouhi_hp = 0, btl_shouhi_ep = 0;
  int16_t kibako_idx = 0;
  int8_t dam_req_num = 0;
  int32_t steal_msg_idx = 0, steal_msg_draw_idx = 0;
  int32_t ref_dam_pt = 0;
  int32_t stan_button_draw_time = 0;
  bool btl_menu_flg = false;
  bool kaiwa_flg = false;  // a conversation runs
  bool inferno_flg = false, d_dnt_chk = false;
  int8_t taihou_zokusei = 0;   // the element the cannon is loaded with
  int8_t dam_up_tag_idx = -1;  // the combatant some arts hit harder
  int32_t btl_keep_sp = 0, btl_keep_bp = 0;
  bool esc_win_flg = false, death_set_flg = false, non_act_flg = false, mahi_sleep_flg = false;
  bool rand_dam_req_flg = false, dam_limit_flg = false, dam_ref_flg = false, non_pos_reset_flg = false;
  bool ran_dam_flg = false, nor_atk_heel_flg = false, tag_set_flg = false, nakama_kougeki_flg = false;
  bool steal_msg_flg = false, semi_auto_flg = false, trust_skill_flg = false, she_hit_flg = false;
  bool jyogai_flg = false, atk_tuigeki_flg = false, skill_miss_flg = false;
  int8_t dam_ref_cnt = 0;
  bool skill_dam_up_flg = false, atk_critical_flg = false, hoshoku_flg = false;
  int16_t ncall_idx = 0;
  int64_t btl_emy_sum_damage = 0;
  int8_t btl_acm_mov_wait = 0;
  int16_t death_voi_wait = 0;
  int16_t btl_item_use_cnt = 0;
  int8_t dam_draw_num = 0;
  bool btl_efe_cam_roll_flg = false, tag_chg_flg = false, atk_rot_req_flg = false;
  int8_t tag_area_draw_wait = 0;
  int16_t drop_item_msg_idx = 0;
  int8_t keep_snd_wait = 0;
  int32_t btl_com_pha = 0;
  int16_t btl_over_kill_max = 0;
  int8_t keep_atk_wait = 0;
  int32_t btl_damage_max = 0;
  bool atk_hit_draw_flg = false, atk_hit_draw_flg2 = false, atk_hit_draw_flg_chk = false, atk_hit_draw_flg_chk2 = false;
  int16_t btl_menu_move_set_time = 0;
  int16_t voice_req_wait = 0;
  uint8_t ran_critical_flash_wait = 0;  // frames until the critical flash, 0 none
  int32_t learning_msg_wait = 0;
  int16_t moshasu_chg_idx = 0, moshasu_wait = 0, tuigeki_tag_keep_idx = 0;
  bool hinshi_hit_flg = false;
  bool btl_menu_move_set_flg = false, dcounter_end_flg = false, dcounter_chk_flg = false;
  int8_t brave_arts_use = 0;  // a weapon art of a combination is in use
  bool atk_spd_up_flg = false, two_active_flg = false, efe_req_wait_chk = false, kiri_kouka_set_flg = false;
  bool stat_wep_kouka_chk = false, blvup_efe_req_flg = false, tap_key_select = false, skill_use_flg = false;
  bool doubling_flg = false;  // a doubled hit was queued in this action
};

// Battle rules: combatants, action queue, damage, capture, cannon and enemy thinking.
struct BattleRuleLib : BattleStartLib, BattleActionLib {
  int8_t keep_data_chk_start = 0;
  bool battle_flg = false;  // a battle runs
  int32_t ply_stat_draw_flg = 0;  // frames the party rows stay drawn
  // ---- phase machine (the return stack of the command screens, waits, switches)
  int32_t ret_btl_pha_idx = 0;
  int8_t startbtlaniTime = 0;  // the value btlaniTime started from
  bool btl_auto_chg_flg = false;  // a request to return to the command input
  bool btl_retry_flg = false;     // the battle is a retry
  bool kibako_set_flg = false;
  int32_t selBtlBk = 3;
  int8_t atk_btl_wait = 0;  // frames of attack moves still to run
  bool result_start_flg = false;
  bool dram_draw_flg = false;
  int32_t btl_jump = 0;
  int32_t btl_pause_flg = 0;
  int32_t btl_short_cut_num = 0;  // the battle shortcut score: above 15 the battle is skipped
  int8_t btl_chr_lv_ave = 0;
  bool trap_btl_flg = false;
  int16_t keep_btl_field = 0;
  // ---- opening of the battle and the gauge
  bool sensei_flg = false;   // the party struck first (kept over a retry)
  bool fuiuchi_flg = false;  // the party was surprised (kept over a retry)
  bool kakure_end_flg = false;
  int8_t leader_kouka = 0;  // 8: every monster's gauge runs 15 % faster
  // ---- the action under way
  int32_t btl_com_dat = 0;  // 1 normal attack, 2 magic, 3 item, 8 turn start, 9 art
  int32_t skillIdxSta = 0;
  int16_t nor_atk_num = 1;
  int32_t trans_action_time = 0;
  bool trans_chg_flg = false;
  int32_t btl_effect = 0;  // 13 party attack, 14 item, 20 monster attack, 21 flight, 24 speech; else a skill
  int16_t taihou_str = 100;  // strength of the monster the cannon fired last
  int32_t all_damage_point = 0;
  bool dam_non_hendou = false;
  int16_t keep_act_chr_idx = -1;
  int16_t now_turn_chr = 0;
  bool subsuteyu_flg = false, skill_act_flg = false, skl_death_set_flg = false;
  int16_t stan_chk_dam_idx = -1;
  bool skl_combo_num_flg = false;
  int16_t takara_num = 0;
  int32_t area_check = 0;  // grid cell of the chosen target
  // ---- the battle log (two lines with their times in frames)
  std::string btl_msg_log_tbl{}, btl_msg_log_tbl2{};
  int16_t btl_msg_log_time = 0, btl_msg_log_time2 = 0;
  bool btl_code_msg_draw_flg = false;
  // ---- scripted-battle work (btl_eve_work_init)
  int8_t jskl_set_flg = 0;  // 1 while the battle-start statuses are set
  // ---- turn start, action set-up and action end
  bool atk_auto_flg = false;  // the attack is shown in quick mode
  int32_t k_skl_idx = 0;      // the skill of the action set up
  int16_t act_chr_idx = -1;   // the previous actor (also the counter-attacker)
  int16_t atc_end_idx = 0;    // the combatant whose action just ended
  int8_t keep_ev_chr = 0, keep_ev_no = 0;  // the monster and the event line of a running monster event
  int16_t dam_req_idx_max_kp = 0;  // pending rows of the set-up, parked until the first turn
  int32_t get_exp_late = 1, get_gold_late = 1, get_exp_late2 = 1, get_gold_late2 = 1;
  bool btl_start_mov = false;  // the opening camera move runs
  int16_t btl_start_mov_wait = 0, btl_start_mov_time = 0;
  bool btl_in_boss_voi_flg = false;
  bool emy_heni_flg = false;  // a monster changed its form
  bool ev_atk_flg = false;    // the attack is an event's
  int16_t btl_menu_move_time = 0;  // command panel slide: 0 in place .. 3 out (the turn start sets 3)
  int8_t keep_tuigeki_idx = -1;  // a felled target waiting for a pursuit
  int16_t keep_Target = -1;      // Attack_Target kept while a counter-attack runs
  std::array<int16_t, 12> btl_act_que_tbl{};
  std::array<int16_t, 12> btl_chr_pos{};
  std::array<int16_t, 12> btl_chr_area{};
  std::array<int16_t, 12> btl_chr_down_x{};
  std::array<int16_t, 12> btl_chr_down_y{};
  std::array<int16_t, 12> btl_chr_top_y{};
  std::array<int16_t, 12> btl_chr_cen_x{};
  std::array<int16_t, 12> btl_chr_cen_y{};
  std::array<bool, 12> action_two_flg{};
  std::array<bool, 12> buki_kouka_chk_flg{};
  std::array<int32_t, 12> btl_chr_ptn{};
  std::array<int32_t, 12> btl_chr_hp{};
  std::array<int32_t, 12> btl_chr_hp_write{};
  std::array<int32_t, 12> btl_chr_hp_max{};
  std::array<int32_t, 12> btl_chr_sp{};
  std::array<int32_t, 12> btl_chr_sp_max{};
  std::array<int32_t, 12> btl_chr_sp_write{};
  std::array<int32_t, 12> btl_chr_bp_write{};
  std::array<int32_t, 12> btl_chr_flg{};
  std::array<int32_t, 12> btl_chr_flg2{};
  std::array<int32_t, 12> btl_chr_flg3{};
  std::array<int32_t, 12> dam_keep_tbl{};
  std::array<int16_t, 12> btl_chr_str{};
  std::array<int16_t, 12> btl_chr_str2{};
  std::array<int16_t, 12> btl_chr_atk2{};
  std::array<int16_t, 12> btl_chr_def{};
  std::array<int16_t, 12> btl_chr_def2{};
  std::array<int16_t, 12> btl_chr_vit{};
  std::array<int16_t, 12> btl_chr_mnd{};
  std::array<int16_t, 12> btl_chr_mnd2{};
  std::array<int16_t, 12> btl_chr_mdef{};
  std::array<int16_t, 12> btl_chr_mdef2{};
  std::array<int16_t, 12> btl_chr_agl{};
  std::array<int16_t, 12> btl_chr_agl2{};
  std::array<int32_t, 12> btl_chr_stat{};
  std::array<int16_t, 12> btl_chr_size{};
  std::array<int16_t, 12> btl_chr_turn{};
  std::array<int16_t, 12> btl_chr_skill{};
  std::array<int16_t, 12> btl_chr_img_no{};
  std::array<int16_t, 12> btl_chr_col_no{};
  std::array<int16_t, 12> btl_chr_img_idx{};
  std::array<int16_t, 12> btl_chr_add_str{};
  std::array<int16_t, 12> btl_chr_add_def{};
  std::array<int16_t, 12> btl_chr_add_agl{};
  std::array<int16_t, 12> btl_chr_add_mnd{};
  std::array<int16_t, 12> btl_chr_add_mdef{};
  std::array<int16_t, 12> btl_chr_add_str2{};
  std::array<int16_t, 12> btl_chr_add_def2{};
  std::array<int16_t, 12> btl_chr_add_agl2{};
  std::array<int16_t, 12> btl_chr_add_mnd2{};
  std::array<int16_t, 12> btl_chr_add_mdef2{};
  std::array<int16_t, 12> btl_chr_str_keep{};
  std::array<int16_t, 12> btl_chr_def_keep{};
  std::array<int16_t, 12> btl_chr_mnd_keep{};
  std::array<int16_t, 12> btl_chr_mdef_keep{};
  std::array<int16_t, 12> btl_chr_agl_keep{};
  std::array<int16_t, 12> btl_chr_width{};
  std::array<int16_t, 12> btl_chr_height{};
  std::array<float, 12> btl_chr_pos_ofsz{};
  std::array<int16_t, 12> btl_chr_alpha{};
  std::array<float, 12> btl_chr_alpha_now{};
  std::array<int16_t, 12> btl_chr_ptn_chg{};
  std::array<int8_t, 12> btl_chr_skill_tag{};
  std::array<int16_t, 12> btl_up_damage{};
  std::array<int8_t, 12> btl_chr_lv{};
  std::array<int8_t, 12> btl_chr_vector{};
  std::array<int16_t, 12> over_kill_num{};
  std::array<int8_t, 12> btl_chr_ptn_chg_req{};
  std::array<int8_t, 12> renkei_atk_chr_idx{};
  std::array<int8_t, 12> skl_count{};
  std::array<int8_t, 12> madmaddo_idx{};
  std::array<bool, 12> nor_atk_hit_flg{};
  std::array<bool, 12> nor_atk_cri_flg{};
  std::array<bool, 12> renkei_atk_hit_flg{};
  std::array<bool, 12> renkei_atk_clr_flg{};
  std::array<int32_t, 12> btl_chr_drain_damage{};
  std::array<int16_t, 12> tuigeki_tag_keep{};
  std::array<int32_t, 12> btl_act_que_time_cnt{};
  std::array<int16_t, 12> btl_act_que_tbl_back{};
  std::array<int8_t, 12> btl_req_wait_time{};
  std::array<int8_t, 12> stan_chk_flg{};
  std::array<int32_t, 12> disp_pri_tbl{};
  std::array<bool, 12> btl_req_wait_time_chk{};
  std::array<int32_t, 12> bk_btl_act_que_time_cnt{};
  std::array<int16_t, 12> bk_btl_act_que_tbl{};
  std::array<int32_t, 12> btl_chr_stat_chk{};
  std::array<int16_t, 259> bh_item_list{};
  int32_t bh_item_list_max = 0;                  // used length of bh_item_list
  int16_t speak_tbl_idx = 0;                     // the speech line a monster event shows
  int32_t taihou_enable_add_y = 0;               // the cannon list's slide step
  int32_t itemIdxKeep = 0, itemIdxStaKeep = 0;   // the list cursor kept while a target is chosen
  std::array<int8_t, 4> auto_brain_hosei_chk{};
  std::array<int8_t, 4> brain_action_time{};
  std::array<int8_t, 4> sort_chr_tbl{};
  std::array<int16_t, 4> btl_emy_lv{};
  std::array<int16_t, 4> now_monster_group_tbl{};
  std::array<int32_t, 4> keep_death_hp{};
  std::array<int16_t, 4> btl_emy_no{};
  std::array<int16_t, 4> takara_spd{};
  std::array<int16_t, 4> takara_item_idx{};
  std::array<int16_t, 4> takara_item_idx_kp{};
  std::array<bool, 4> takara_kara_flg{};
  std::array<bool, 4> takara_kara_flg_kp{};
  std::array<int16_t, 4> mon_set_area_tbl{};
  std::array<int8_t, 4> get_skill_tbl_idx{};
  std::array<int8_t, 4> btl_emy_atk_tag{};
  std::array<int8_t, 4> keep_chr_narabi{};
  std::array<bool, 4> death_dam_req_flg{};
  std::array<bool, 4> dam_bar_write_flg{};
  std::array<bool, 4> dam_tenmetu_flg{};
  std::array<int8_t, 4> tag_lock_idx{};
  std::array<int16_t, 4> mst_img_tbl{-1, -1, -1, -1};  // the monster image code held by image slots 23..26, -1 free
  std::array<int16_t, 4> emy_req_use_item{};
  std::array<int8_t, 4> btl_mst_tag_thk{};
  std::array<int8_t, 4> btl_mst_zoku{};
  std::array<int8_t, 4> btl_mst_skl_tbl_no{};
  std::array<int8_t, 4> skill_fore_use_flg{};
  std::array<int16_t, 4> btl_chr_senjyutu_set{};
  std::array<int8_t, 4> btl_chr_death_turn{};
  std::array<std::string, 4> btl_mon_name{};
  std::array<int16_t, 4> btl_mst_thk{};
  std::array<bool, 4> kp_leader_emy_flg{};
  std::array<bool, 4> kp_kachin_emy_flg{};
  std::array<bool, 4> kp_big_emy_flg{};
  std::array<bool, 4> kp_small_emy_flg{};
  std::array<bool, 4> kibako_open_chr_flg{};
  std::array<int16_t, 4> mst_no_keep_tbl{};
  std::array<int8_t, 4> emy_chk_think_idx{};
  std::array<int8_t, 4> emy_chk_think_flg{};
  std::array<int8_t, 4> btl_chr_charged_flg{};
  std::array<int16_t, 4> zenmetu_bonus_item{};
  std::array<int16_t, 4> btl_mst_hokaku_per{};
  std::array<int16_t, 4> btl_mst_hokaku_tbl{};
  std::array<int16_t, 4> btl_emy_hokaku_idx_tbl{};
  std::array<int8_t, 4> btl_emy_hokaku_per_hosei{};
  std::array<int8_t, 4> btl_emy_hokaku_per_hosei2{};
  std::array<int8_t, 4> btl_emy_hokaku_gage_hosei{};
  std::array<int8_t, 4> btl_ply_zoku{};
  std::array<int16_t, 30> btbg_act_koma{};
  std::array<int32_t, 22> monster_dat_tbl_uni{};
  std::array<int16_t, 11> getItem{};
  std::array<int16_t, 11> getItemEmyLv{};
  std::array<int16_t, 11> getItemRareLv{};
  std::array<int16_t, 11> getWepSetIdx{};
  std::array<int16_t, 6> keep_wep_tbl{};
  std::array<int16_t, 6> keep_amr_tbl{};
  std::array<int16_t, 6> keep_ace_tbl{};
  std::array<int16_t, 6> keep_ace2_tbl{};
  std::array<int16_t, 6> keep_ace3_tbl{};
  std::array<int16_t, 6> keep_ace4_tbl{};
  std::array<int16_t, 6> keep_ace5_tbl{};
  std::array<int16_t, 6> keep_ace6_tbl{};
  std::array<int32_t, 5> ret_btl_pha{};
  std::array<int16_t, 16> steal_wep_set_idx{};
  std::array<int32_t, 4000> req_dam_tbl_num{};
  std::array<int16_t, 4000> btl_tag_set_tbl{};
  std::array<int8_t, 9> area_emy_idx_tbl{};
  std::array<int32_t, 3> efe_pos{};
  std::array<std::array<int8_t, 14>, 6> job_brain_tbl{};
  std::array<std::array<float, 3>, 12> btl_chr_col{};
  std::array<std::array<float, 3>, 12> btl_chr_scale{};
  std::array<std::array<float, 3>, 12> btl_chr_scale_kp{};
  std::array<std::array<int16_t, 2>, 12> keep_act_que_tbl{};
  std::array<std::array<int8_t, 2>, 4> emy_chk_think_command{};
  std::array<std::array<std::array<int32_t, 4>, 2>, 4> emy_chk_think_target{};
  std::array<std::array<int8_t, 2>, 4> emy_chk_think_skill_target{};
  std::array<std::array<int16_t, 2>, 4> emy_chk_think_skill{};
  std::array<std::array<int64_t, 4>, 4> emy_chk_think_srnd{};
  std::array<std::array<int32_t, 22>, 4> monster_dat_tbl{};
  std::array<std::array<int16_t, 30>, 4> btl_get_skill{};
  std::array<std::array<int8_t, 4>, 4> lvup_cnt{};
  std::array<std::array<int8_t, 4>, 4> lvup_ani{};
  std::array<std::array<int8_t, 20>, 4> btl_mon_ev_cnt{};
  std::array<std::array<std::array<int8_t, 3>, 6>, 4000> btl_dam_moji{};
  std::array<std::array<bool, 3>, 4> steal_end_chk{};
  std::array<std::array<bool, 20>, 4> btl_mon_ev_chk{};
  std::array<std::array<int8_t, 48>, 12> btl_chr_stat_counter{};
  std::array<std::array<int8_t, 48>, 12> btl_stat_chk_start_cnt{};
  std::array<std::array<int8_t, 48>, 12> btl_stat_chk_max_cnt{};
  std::array<std::array<int16_t, 9>, 4000> req_dam_tbl{};
  std::array<std::array<int16_t, 5>, 4> btl_emy_skill{};
  std::vector<uint8_t> monster_all_data{};
  std::vector<plat::Transform*> sho_trans{};
  int32_t kepp_btl_pha = 0;       // the battle phase a tutorial chart returns to
  int8_t btl_chart_draw_cnt = 0;  // zoom frames of the chart shown still to run

  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    zero_fill(monster_dat_tbl);
    zero_fill(btl_get_skill);
    zero_fill(lvup_cnt);
    zero_fill(lvup_ani);
    zero_fill(btl_mon_ev_cnt);
    zero_fill(btl_dam_moji);
    zero_fill(steal_end_chk);
    zero_fill(btl_mon_ev_chk);
    zero_fill(btl_chr_stat_counter);
    zero_fill(btl_stat_chk_start_cnt);
    zero_fill(btl_stat_chk_max_cnt);
    zero_fill(req_dam_tbl);
    zero_fill(btl_emy_skill);
  }
  // ---- entry, retry and exit
  std::array<int8_t, 2000> btl_retry_scr_flg{};      // the saved flags at battle entry
  std::array<int16_t, 6000> btl_retry_scr_hensu{};  // the saved variables at battle entry
  int16_t btl_retry_btl_field = -1;                 // the scripted background field at battle entry
  int32_t btl_emy_max_lv = 0;                        // the scaled highest monster level (the shortcut)
  bool snow_btl_map_flg = false;
  int8_t q_selAsk = 0;
  // What the result step last saw of the result screen's progress.
  bool result_view_armed = false;
  std::array<int8_t, 4> result_view_seen_ani{};
  int8_t result_view_seen_time = 0;  // the game-over confirmation's cursor (0 yes, 1 no)
};

// Battle presentation: 3D requests, delayed animations, effects and camera.
struct BattleViewLib {
  plat::SceneObject* d_light = nullptr;
  plat::SceneObject* light_obj = nullptr;
  int8_t gage_disp_flg = 0;
  bool shadow_use_flg = false;
  uint8_t ply_fbx_load_idx = 0;
  int32_t def_chr_obj_num = 0;
  std::array<std::string, 24> obj_ani_end_req_name{};
  std::array<ObjAniReq, 24> btl_obj_ani_req{};
  std::array<int8_t, 4> stat_icon_draw_time{};
  std::array<plat::SceneObject*, 4> btl_efe_obj_id_emy{};
  std::array<plat::SceneObject*, 8> btl_efe_obj_id{};
  std::array<plat::SceneObject*, 8> btl_efe_obj_id_tag{};
  std::array<plat::SceneObject*, 8> btl_efe_obj_id_ijou{};
  std::array<plat::SceneObject*, 8> limit_efe_obj_id{};
  std::array<int8_t, 12> btl_ref_draw_time{};
  std::array<float, 12> kp_add_mini_ofs_x{};
  std::array<float, 12> kp_add_fuyuu_ofs_y{};
  glm::vec3 _up{0, 1, 0};  // up vector of the battle camera
  int8_t btbg_kousei_tbl_idx = 0;
  int8_t btl_model_load_flg = 0;  // bit c: a menu screen shows character c's model
  int8_t btl_model_del_flg = 0;   // bit c: that model was destroyed by a pause
  bool big_emy_flg = false;  // a large monster stands: tap areas of tall ones rise
  int32_t btl_gcam_type = -1;  // the camera preset last applied, -1 none
  std::array<uint8_t, 138> cobj_ani_type{};  // the looping clip each model slot rests in
  std::array<int8_t, 200> efe_buff_data_wait_cnt{};
  std::array<int8_t, 200> efe_buff_data_end_flg{};
  std::array<int8_t, 200> efe_buff_data_efe_ani_end_idx{};
  std::array<int8_t, 200> efe_buff_data_act_mode{};
  std::array<std::array<int8_t, 3>, 24> chr_ani_end_req{};
  std::array<std::array<int32_t, 2>, 24> obj_ani_end_req_dat{};
  std::array<std::array<int16_t, 5>, 30> btl_chr_alpha_req{};
  std::array<std::array<int16_t, 7>, 30> btl_chr_color_req{};
  std::array<std::array<int16_t, 6>, 30> btl_chr_trans_req{};
  std::array<std::array<glm::vec3, 2>, 30> btl_chr_trans_reqf{};
  std::array<std::array<int16_t, 4>, 30> btl_chr_rotate_req{};
  std::array<std::array<glm::quat, 2>, 30> btl_chr_rotate_reqf{};
  std::array<std::array<int16_t, 6>, 30> btl_chr_scale_req{};
  std::array<std::array<int16_t, 4>, 30> btl_chr_scale_req2{};
  std::array<std::array<glm::vec3, 2>, 30> btl_chr_scale_req2f{};
  std::array<std::array<float, 6>, 6> btl_chr_pos_dat{};
};

// The whole of the battle's state, as GameLib holds it.
struct BattleState : BattleRuleLib, BattleViewLib {};
