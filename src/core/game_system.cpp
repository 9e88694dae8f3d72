#include "core/game_system.h"

#include "battle/battle.h"
#include "core/core.h"
#include "device/device.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

// Subsystem constructors only keep the game object; none reaches another
// subsystem while the parts are being built.
struct gameSystem::Parts {
  explicit Parts(gameSystem& g)
      : core(g), render(g), device(g), party(g), script(g), field(g), battle(g), menu(g) {}
  Tables tables;
  Core core;
  Render render;
  Device device;
  Party party;
  Script script;
  Field field;
  Battle battle;
  Menu menu;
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
      menu(parts_->menu) {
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
