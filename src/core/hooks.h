#pragma once
// The hooks of the house. Where a lower floor has to run a higher one's step
// (a call-back), it calls one of these; the game object's builder on the top
// floor (src/game/game_system.cpp) installs every one at start-up, before
// the first frame, and nothing changes them afterwards. Every other call
// runs down the floors (game/flow.h lists the order), so this header is the
// whole list: a new hook is added here, named for what it does, and written
// into the list of game/flow.h.
#include <functional>

struct GameLib;

// ---- renderer -> field
// The closing wipe's end carries out the player's placement that the field
// held back while the wipe closed (the field's chara_worp).
using HeldWarpPlace = std::function<void(GameLib& gl, int x, int y, int muki)>;

// ---- field -> event scripts
// What the field asks of the event scripts: whether a character's event (or
// the map's event) starts now, the map script's preparation once the map
// load has read it and the message games' battle wait conditions reset with
// it, and the writes a scripted move's route point carries (sound, flag,
// variable: the scripts' guarded writes).
class FieldEvents {
 public:
  virtual ~FieldEvents() = default;
  virtual bool Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode) = 0;
  virtual bool eve_msg_go_chk(GameLib& gl) = 0;
  virtual void scr_init(GameLib& gl, int datIdx, int scr_size) = 0;
  virtual void btl_wait_jyoken_reset(GameLib& gl) = 0;
  virtual void scr_snd_req(GameLib& gl, int track, int num) = 0;
  virtual void scr_flg_set(GameLib& gl, int idx, int data) = 0;
  virtual void scr_hensu_set(GameLib& gl, int idx, int data) = 0;
};

// ---- menu -> event scripts
// The parts of the overlay compositor's pass that the event scripts draw:
// the help window, the map-name banner, the ticker, the message history,
// the message page (prepared, then drawn), the speaker's name and the
// portraits.
class MessageOverlay {
 public:
  virtual ~MessageOverlay() = default;
  virtual void procSetumeiWinCtrl(GameLib& gl) = 0;
  virtual void map_name_ctrl(GameLib& gl) = 0;
  virtual void top_msg_draw(GameLib& gl) = 0;
  virtual void rireki_draw(GameLib& gl) = 0;
  virtual void scr_msg_code_set(GameLib& gl) = 0;
  virtual void scr_msg_draw(GameLib& gl) = 0;
  virtual void scr_name_draw(GameLib& gl) = 0;
  virtual void msg_bup_draw(GameLib& gl, int x, int y, int bup_chr, int base_ptn, int face_type, int mouth_type,
                            int tere_type, int bup_cnt, int rgb_alpha) = 0;
};

// ---- menu -> field
// The field's parts that the menu draws again on top of its own: the mini
// map above the script's tint in the compositor's pass, and the on-screen
// pad under the dialog box; the number of treasure boxes the game has,
// which the record screen shows; and the world map overview that the
// bestiary's appearance map draws.
class FieldOverlay {
 public:
  virtual ~FieldOverlay() = default;
  virtual void mini_map_draw(GameLib& gl) = 0;
  virtual void gctrl_v2_ctrl_draw(GameLib& gl) = 0;
  // A field character sprite drawn over a menu (the strategy screen's members).
  virtual void gchr_draw_chr(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage,
                             int kage_ofy) = 0;
  virtual int chr_pat_get(const GameLib& gl, int image, int muki, int cnt) const = 0;
  virtual int get_box_data_cnt(GameLib& gl) = 0;
  // The world map overview the bestiary's appearance map shows: its
  // opening (the picture of the world zukan_jump_flg names) and one frame.
  virtual void world_map_show_init(GameLib& gl) = 0;
  virtual void world_map_show(GameLib& gl) = 0;
};

// ---- menu -> field, event scripts
// The settings the options screen changes that the floors above take up at
// once: the field drops its tap-to-move target when the movement mode
// changes, and the message engine takes the text speed anew.
class SettingsFollow {
 public:
  virtual ~SettingsFollow() = default;
  virtual void ply_next_pos_init(GameLib& gl) = 0;
  virtual void txt_spd_chg(GameLib& gl) = 0;
};

// ---- party, menu, field, event scripts -> battle
// What the floors below the battle ask of it: a monster's row loaded into
// the monster work (the hunts and the traps read it), whether a party
// member is among the targets being chosen (the party panels), and a
// combatant's place in the action queue and its removal (a text code moves
// a combatant in the queue); the battle loading phase's party model,
// loaded through the renderer's set-up of its pictures; the EN gauge, the
// enemy window and the result screen that the compositor draws; and the
// battle's calls behind its item and skill lists (menu screens).
class BattleServices {
 public:
  virtual ~BattleServices() = default;
  virtual void monster_set(GameLib& gl, int tbl_idx, int spc) = 0;
  virtual int target_set_chk(GameLib& gl, int p) = 0;
  virtual int que_tbl_pos_get(GameLib& gl, int slot) = 0;
  virtual void btl_que_chr_del(GameLib& gl, int slot) = 0;
  virtual void btl_chr_fbx_road_idx(GameLib& gl, int mode, int idx, int read_mode) = 0;
  // A party model kept loaded outside battle (the equipment preview): its
  // battle clips stop and it rests in clip `ani_idx`.
  virtual void chr_btl_animation_all_stop(GameLib& gl, int chr, int non_ani_idx) = 0;
  virtual void btl_animation_req(GameLib& gl, int chr, int ani_idx, float fade_time, int mode) = 0;
  // The battle panel's parts the compositor draws: the EN gauge and the
  // enemy window.
  virtual void energy_gage_draw(GameLib& gl, int x, int y) = 0;
  virtual void emy_stat_draw(GameLib& gl, int x, int y) = 0;
  // The result screen, drawn by the compositor while the result step asks.
  virtual void btl_draw_result(GameLib& gl) = 0;
  // What the battle's item and skill lists ask when an entry is chosen: the
  // party counts and the item check, the first target of the target choice,
  // the actors' reset before an ally is chosen, and the return stack.
  virtual int living_chr_get(GameLib& gl, int mode) = 0;
  virtual int jyogai_chk(GameLib& gl, int mode) = 0;
  virtual int exp_up_item_use_chk(GameLib& gl, int item) = 0;
  virtual void fast_tag_set(GameLib& gl, int mode) = 0;
  virtual void fast_tag_set_sub(GameLib& gl, int mode, int sel_mode, int target) = 0;
  virtual void btl_alpha_pos_reset(GameLib& gl) = 0;
  virtual void ret_btl_pha_push(GameLib& gl, int pha) = 0;
  virtual void ret_btl_pha_pop(GameLib& gl) = 0;
};

struct Hooks {
  HeldWarpPlace held_warp_place;
  FieldEvents* field_events = nullptr;
  MessageOverlay* message_overlay = nullptr;
  FieldOverlay* field_overlay = nullptr;
  SettingsFollow* settings_follow = nullptr;
  BattleServices* battle = nullptr;
};
