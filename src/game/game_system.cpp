#include "core/game_system.h"

#include "battle/battle.h"
#include "core/core.h"
#include "device/device.h"
#include "field/field.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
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

}  // namespace

// Subsystem constructors only keep the game object; none reaches another
// subsystem while the parts are being built.
struct gameSystem::Parts {
  explicit Parts(gameSystem& g)
      : core(g), render(g), device(g), party(g), script(g), field(g), battle(g), menu(g), flow(g), save_hooks(g) {
    device.set_save_hooks(save_hooks);
    render.held_warp_place = [&field = field](GameLib& gl, int x, int y, int muki) { field.chara_worp(gl, x, y, muki); };
  }
  Tables tables;
  Core core;
  Render render;
  Device device;
  Party party;
  Script script;
  Field field;
  Battle battle;
  Menu menu;
  Flow flow;
  GameSaveHooks save_hooks;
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
      flow(parts_->flow) {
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
