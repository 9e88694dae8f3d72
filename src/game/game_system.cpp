#include "core/game_system.h"

#include "battle/battle.h"
#include "core/core.h"
#include "core/hooks.h"
#include "device/device.h"
#include "field/field.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "party/party.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

// What a save and a load run in the party, the script and the menu.
class GameSaveHooks final : public SaveHooks {
 public:
  explicit GameSaveHooks(gameSystem& g) : g(g) {}
  void sp_chr_save(GameLib& gl, int map, int pla) override { g.script.sp_chr_save(gl, map, pla); }
  int sp_chr_save_chk(GameLib& gl, int map, int pla) override { return g.field.sp_chr_save_chk(gl, map, pla); }
  void story_notify_init(GameLib& gl) override { g.script.story_notify_init(gl); }
  void msg_rireki_init(GameLib& gl) override { g.script.msg_rireki_init(gl); }
  int get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode) override {
    return g.party.get_now_quest(gl, flg, mode);
  }
  int get_have_item_num(GameLib& gl, int item_no, int flg, int mode) override {
    return g.party.get_have_item_num(gl, item_no, flg, mode);
  }
  void item_chk(GameLib& gl, int num, int flg) override { g.party.item_chk(gl, num, flg); }
  void sozai_all_pack(GameLib& gl) override { g.party.sozai_all_pack(gl); }
  void monster_zukan_ctrl_all_init(GameLib& gl) override { g.party.monster_zukan_ctrl_all_init(gl); }
  void name_str_set(GameLib& gl, int chr_no) override { g.menu.name_str_set(gl, chr_no); }
  const std::vector<std::string>& name_str_tbl() const override { return g.menu.name_str_tbl; }
  bool map_cells(GameLib& gl, int map, int place, int& w, int& h) override {
    return g.field.map_cells(gl, map, place, w, h);
  }

 private:
  gameSystem& g;
};

// What the field asks of the event scripts.
class GameFieldEvents final : public FieldEvents {
 public:
  explicit GameFieldEvents(Script& s) : s(s) {}
  bool Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode) override { return s.Scr_event_go_chk_sub(gl, ev_num, mode); }
  bool eve_msg_go_chk(GameLib& gl) override { return s.eve_msg_go_chk(gl); }
  void scr_init(GameLib& gl, int datIdx, int scr_size) override { s.scr_init(gl, datIdx, scr_size); }
  void btl_wait_jyoken_reset(GameLib& gl) override { s.btl_wait_jyoken_reset(gl); }
  void scr_snd_req(GameLib& gl, int track, int num) override { s.scr_snd_req(gl, track, num); }
  void scr_flg_set(GameLib& gl, int idx, int data) override { s.scr_flg_set(gl, idx, data); }
  void scr_hensu_set(GameLib& gl, int idx, int data) override { s.scr_hensu_set(gl, idx, data); }

 private:
  Script& s;
};

// The event scripts' parts of the overlay.
class GameMessageOverlay final : public MessageOverlay {
 public:
  explicit GameMessageOverlay(Script& s) : s(s) {}
  void procSetumeiWinCtrl(GameLib& gl) override { s.procSetumeiWinCtrl(gl); }
  void map_name_ctrl(GameLib& gl) override { s.map_name_ctrl(gl); }
  void top_msg_draw(GameLib& gl) override { s.top_msg_draw(gl); }
  void rireki_draw(GameLib& gl) override { s.rireki_draw(gl); }
  void scr_msg_code_set(GameLib& gl) override { s.scr_msg_code_set(gl); }
  void scr_msg_draw(GameLib& gl) override { s.scr_msg_draw(gl); }
  void scr_name_draw(GameLib& gl) override { s.scr_name_draw(gl); }
  void msg_bup_draw(GameLib& gl, int x, int y, int bup_chr, int base_ptn, int face_type, int mouth_type,
                    int tere_type, int bup_cnt, int rgb_alpha) override {
    s.msg_bup_draw(gl, x, y, bup_chr, base_ptn, face_type, mouth_type, tere_type, bup_cnt, rgb_alpha);
  }

 private:
  Script& s;
};

// The field's parts the menu draws again.
class GameFieldOverlay final : public FieldOverlay {
 public:
  explicit GameFieldOverlay(Field& f) : f(f) {}
  void mini_map_draw(GameLib& gl) override { f.mini_map_draw(gl); }
  void gctrl_v2_ctrl_draw(GameLib& gl) override { f.gctrl_v2_ctrl_draw(gl); }
  void gchr_draw_chr(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage,
                     int kage_ofy) override {
    f.gchr_draw_chr(gl, idx, x, y, pat, alpha, rgb_alpha, kage, kage_ofy);
  }
  int chr_pat_get(const GameLib& gl, int image, int muki, int cnt) const override {
    return f.chr_pat_get(gl, image, muki, cnt);
  }
  int get_box_data_cnt(GameLib& gl) override { return f.get_box_data_cnt(gl); }
  void world_map_show_init(GameLib& gl) override { f.world_map_show_init(gl); }
  void world_map_show(GameLib& gl) override { f.world_map_show(gl); }

 private:
  Field& f;
};

// The settings the options screen changes that the field and the scripts take up.
class GameSettingsFollow final : public SettingsFollow {
 public:
  GameSettingsFollow(Field& f, Script& s) : f(f), s(s) {}
  void ply_next_pos_init(GameLib& gl) override { f.ply_next_pos_init(gl); }
  void txt_spd_chg(GameLib& gl) override { s.txt_spd_chg(gl); }

 private:
  Field& f;
  Script& s;
};

// What the floors below the battle ask of it.
class GameBattleServices final : public BattleServices {
 public:
  explicit GameBattleServices(Battle& b) : b(b) {}
  void monster_set(GameLib& gl, int tbl_idx, int spc) override { b.monster_set(gl, tbl_idx, spc); }
  int target_set_chk(GameLib& gl, int p) override { return b.target_set_chk(gl, p); }
  int que_tbl_pos_get(GameLib& gl, int slot) override { return b.que_tbl_pos_get(gl, slot); }
  void btl_que_chr_del(GameLib& gl, int slot) override { b.btl_que_chr_del(gl, slot); }
  void btl_chr_fbx_road_idx(GameLib& gl, int mode, int idx, int read_mode) override {
    b.btl_chr_fbx_road_idx(gl, mode, idx, read_mode);
  }
  void chr_btl_animation_all_stop(GameLib& gl, int chr, int non_ani_idx) override {
    b.chr_btl_animation_all_stop(gl, chr, non_ani_idx);
  }
  void btl_animation_req(GameLib& gl, int chr, int ani_idx, float fade_time, int mode) override {
    b.btl_animation_req(gl, chr, ani_idx, fade_time, mode);
  }
  void energy_gage_draw(GameLib& gl, int x, int y) override { b.energy_gage_draw(gl, x, y); }
  void emy_stat_draw(GameLib& gl, int x, int y) override { b.emy_stat_draw(gl, x, y); }
  void btl_draw_result(GameLib& gl) override { b.btl_draw_result(gl); }
  int living_chr_get(GameLib& gl, int mode) override { return b.living_chr_get(gl, mode); }
  int jyogai_chk(GameLib& gl, int mode) override { return b.jyogai_chk(gl, mode); }
  int exp_up_item_use_chk(GameLib& gl, int item) override { return b.exp_up_item_use_chk(gl, item); }
  void fast_tag_set(GameLib& gl, int mode) override { b.fast_tag_set(gl, mode); }
  void fast_tag_set_sub(GameLib& gl, int mode, int sel_mode, int target) override {
    b.fast_tag_set_sub(gl, mode, sel_mode, target);
  }
  void btl_alpha_pos_reset(GameLib& gl) override { b.btl_alpha_pos_reset(gl); }
  void ret_btl_pha_push(GameLib& gl, int pha) override { b.ret_btl_pha_push(gl, pha); }
  void ret_btl_pha_pop(GameLib& gl) override { b.ret_btl_pha_pop(gl); }

 private:
  Battle& b;
};

}  // namespace

// Subsystem constructors only keep the game object; none reaches another
// subsystem while the parts are being built. Every hook of the house
// (core/hooks.h, and the device's save hooks) is installed here, once.
struct gameSystem::Parts {
  explicit Parts(gameSystem& g)
      : core(g),
        render(g),
        device(g),
        party(g),
        script(g),
        field(g),
        battle(g),
        menu(g),
        screens(g),
        flow(g),
        save_hooks(g),
        field_events(script),
        message_overlay(script),
        field_overlay(field),
        settings_follow(field, script),
        battle_services(battle) {
    device.set_save_hooks(save_hooks);
    hooks.held_warp_place = [&f = field](GameLib& gl, int x, int y, int muki) { f.chara_worp(gl, x, y, muki); };
    hooks.field_events = &field_events;
    hooks.message_overlay = &message_overlay;
    hooks.field_overlay = &field_overlay;
    hooks.settings_follow = &settings_follow;
    hooks.battle = &battle_services;
  }
  Hooks hooks;
  Tables tables;
  Core core;
  Render render;
  Device device;
  Party party;
  Script script;
  Field field;
  Battle battle;
  Menu menu;
  Screens screens;
  Flow flow;
  GameSaveHooks save_hooks;
  GameFieldEvents field_events;
  GameMessageOverlay message_overlay;
  GameFieldOverlay field_overlay;
  GameSettingsFollow settings_follow;
  GameBattleServices battle_services;
};

gameSystem::gameSystem(GSYS& driver, plat::Platform& plat_)
    : gsys(driver),
      platform(plat_),
      parts_(std::make_unique<Parts>(*this)),
      tables(parts_->tables),
      core(parts_->core),
      render(parts_->render),
      device(parts_->device),
      party(parts_->party),
      script(parts_->script),
      field(parts_->field),
      battle(parts_->battle),
      menu(parts_->menu),
      screens(parts_->screens),
      flow(parts_->flow),
      hooks(parts_->hooks) {
  lang_flg = false;
  // Only Japanese selects the Japanese tables; every other language is English.
  japan = platform.language() == "ja";
  core.set_screen_size();
  core.canvas_scale = 1.0f;
  core.canvas_rotate = 0.0f;
  core.touch_screen_width = 960;
  core.touch_screen_height = 640;
  core.touch_offwidth = 0;
  core.touch_offheight = 0;
  core.draw_pos_bai_flg = 0;
  core.draw_cut_bai_flg = 0;
}

gameSystem::~gameSystem() = default;
