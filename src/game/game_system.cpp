/*
 * Builds the game object with its subsystems and wires the calls that lead from lower floors up to
 * higher ones. Small adapter classes implement the hook interfaces and pass each call on to the
 * subsystem that does the work; only the reset after a load writes state itself. Parts constructs
 * the subsystems first, then the adapters, and then installs the hooks. After that the gameSystem
 * constructor binds its references to those parts and sets the starting language, scale and touch
 * values.
 */
#include "core/game_system.h"

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/hooks.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/compositor.h"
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
  // Only g is stored, because its subsystem references are not bound yet when Parts builds this
  // object. They are read at the time of each call.
  explicit GameSaveHooks(gameSystem& g) : g(g) {}
  void sp_chr_save(GameLib& gl, int map, int pla) override { g.script.sp_chr_save(gl, map, pla); }
  // The check is answered by the field, while the save above it goes to the script.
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
  // Writes the field's and the battle's state directly. Most values go back to 0, false or -1, but
  // mini_map_pos becomes 255 and keep_data_chk_start is raised to 1.
  void load_reset(GameLib& gl) override {
    gl.fs().fldNum = -1;
    gl.fs().plaNum = -1;
    gl.fs().mini_map_pos = 255;
    gl.fs().mini_map_wait = 0;
    gl.fs().map_name_idx = -1;
    gl.fs().map_name_cancel = 0;
    gl.title_jump = 0;
    gl.bs().battle_flg = false;
    gl.bs().keep_data_chk_start = 1;
  }
  // Hands out the menu's own table without a copy, so the reference is good only while the menu
  // lives.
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
  // Takes the Script itself: Parts passes its own member, since g.script cannot be used yet at
  // that point.
  explicit GameFieldEvents(Script& s) : s(s) {}
  bool Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode) override { return s.Scr_event_go_chk_sub(gl, ev_num, mode); }
  bool eve_msg_go_chk(GameLib& gl) override { return s.eve_msg_go_chk(gl); }
  void scr_init(GameLib& gl, int datIdx, int scr_size) override { s.scr_init(gl, datIdx, scr_size); }
  void btl_wait_jyoken_reset(GameLib& gl) override { s.btl_wait_jyoken_reset(gl); }
  void scr_flg_set(GameLib& gl, int idx, int data) override { s.scr_flg_set(gl, idx, data); }
  void scr_hensu_set(GameLib& gl, int idx, int data) override { s.scr_hensu_set(gl, idx, data); }
  void sys_dialog_ctrl(GameLib& gl) override { s.sys_dialog_ctrl(gl); }

 private:
  Script& s;
};

// The frame's overlay pass, for the battle's frame and the dialog box.
class GameFrameOverlay final : public FrameOverlay {
 public:
  explicit GameFrameOverlay(Compositor& c) : c(c) {}
  void cock_disp(GameLib& gl) override { c.cock_disp(gl); }
  void dialog_underlay(GameLib& gl) override { c.dialog_underlay(gl); }

 private:
  Compositor& c;
};

// What the floors below the battle ask of it.
class GameBattleServices final : public BattleServices {
 public:
  explicit GameBattleServices(Battle& b) : b(b) {}
  void monster_set(GameLib& gl, int tbl_idx, int spc) override { b.monster_set(gl, tbl_idx, spc); }
  void btl_que_chr_pos_set(GameLib& gl, int slot, int pos) override { b.btl_que_chr_pos_set(gl, slot, pos); }

 private:
  Battle& b;
};

}  // namespace

// Subsystem constructors only keep the game object; none reaches another
// subsystem while the parts are being built. Every hook of the house
// (core/hooks.h, and the device's save hooks) is installed here, once.
struct gameSystem::Parts {
  // g is still under construction here. A subsystem constructor that followed g.render or g.party
  // would use an unbound reference.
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
        frame_overlay(flow.compositor),
        battle_services(battle) {
    device.set_save_hooks(save_hooks);
    hooks.held_warp_place = [&f = field](GameLib& gl, int x, int y, int muki) { f.chara_worp(gl, x, y, muki); };
    // The hooks keep addresses of Parts members, so a Parts object must stay where it was built;
    // the heap allocation in gameSystem's constructor gives it a fixed place.
    hooks.field_events = &field_events;
    hooks.frame_overlay = &frame_overlay;
    hooks.battle = &battle_services;
  }
  // Members are built in this declared order, whatever the initialiser list says, and destroyed in
  // reverse. The adapters stay last because they bind to script, battle and the compositor inside
  // flow.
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
  GameFrameOverlay frame_overlay;
  GameBattleServices battle_services;
};

// The references below read parts_, so the class must declare parts_ ahead of them.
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
  // While this is false, the first step in game mode 0 looks up the stored language, which can
  // replace the value set below. With platform language "fr", japan starts false; a stored 0 then
  // makes it true, unless a language was chosen for this run.
  lang_flg = false;
  // Only Japanese selects the Japanese tables; every other language is English.
  japan = platform.language() == "ja";
  core.set_screen_size();
  core.canvas_scale = 1.0f;
  core.canvas_rotate = 0.0f;
  // Touches start out on the same 960 x 640 area that the drawing uses, with no offset.
  core.touch_screen_width = 960;
  core.touch_screen_height = 640;
  core.touch_offwidth = 0;
  core.touch_offheight = 0;
  core.draw_pos_bai_flg = 0;
  core.draw_cut_bai_flg = 0;
}

// Defaulted here because deleting Parts needs its full definition, which this source holds.
gameSystem::~gameSystem() = default;
