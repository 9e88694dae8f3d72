#pragma once
// The crafting screen: two or three capsules of captured-monster materials,
// the item they make, the material list with a 3D preview of the monster,
// and the crafting list of recipes with hints and an automatic material
// search. A message game opens it (menu_gousei_init) and runs it each frame
// (menu_gousei_ctrl); the overlay compositor draws it (menu_gousei_draw)
// while request bit 0x1000000 is set.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class CraftScreen : public MenuScreen {
 public:
  explicit CraftScreen(gameSystem& g) : g(g) {}

  void enter(GameLib& gl) override;  // menu_gousei_init
  void frame(GameLib& gl) override;  // menu_gousei_ctrl
  void draw(GameLib& gl) override;  // menu_gousei_draw
  // The back key: out of the list views, the result and the confirmation,
  // and from the main view out of the screen.
  void leave(GameLib& gl) override;

  // Frames a crafting effect may run without reporting its end.
  static constexpr int kEffectFrames = 90;

  // The material list of the capsule being filled, and its cursor.
  std::span<const int16_t> materials() const { return {rows_.data(), static_cast<size_t>(rows_max_)}; }
  int material_cursor() const { return idx_; }

 private:
  gameSystem& g;
  int effect_frames = 0;
  // The names the list rows show, by list position (materials) or item (recipes).
  std::array<std::string_view, 538> names_{};
  // The material list and its cursor; the cursor is kept in the saved
  // variables (kMaterialCursor) while the list is closed.
  int32_t idx_ = 0, sta_ = 0;
  int16_t rows_max_ = 0;
  std::array<int16_t, ScreenCursor::kRows> rows_{};
  // The preview camera: position, rotation (x, y, z, w) and field of view.
  float cam[3] = {0, 0, 0};
  float rot[4] = {0, 0, 0, 1};
  float fov = 20;

  void main_ctrl(GameLib& gl, bool decide);
  void list_ctrl(GameLib& gl);
  void material_action(GameLib& gl, int b, bool tap_pick, bool decide);
  void recipe_action(GameLib& gl, int b, bool tap_pick, bool decide);
  void open_material_view(GameLib& gl);
  void open_recipe_view(GameLib& gl);
  void back_to_material_view(GameLib& gl);
  void pick_entry(GameLib& gl);
  void cue_search(GameLib& gl, bool recipes);
  void new_search(GameLib& gl);
  void craft(GameLib& gl);
  void end_screen(GameLib& gl);
  void refresh_result(GameLib& gl);
  void carry_dialog(GameLib& gl, const char* ja, const char* en);
  void preview_start(GameLib& gl);
  void preview_delete(GameLib& gl);
  void preview_load(GameLib& gl);

  void draw_main(GameLib& gl);
  void draw_list_view(GameLib& gl);
  void draw_preview(GameLib& gl);
};
