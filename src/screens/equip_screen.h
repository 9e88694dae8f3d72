#pragma once
// The equipment screen, entry 1 of the main menu: a member tab row, the
// weapon, head gear and body armour worn, lists of candidates with the
// member's model and eight figures previewing the item under the cursor,
// taking equipment off, and the strongest equipment for one member or the
// whole party. Its widgets are a canvas (menu/canvas) that reports through
// flags; this type is the game's side of it.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "menu/canvas/canvas_view.h"
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

namespace CanvasMenu {
class EquipCanvas;
class WeaponButton;
class ArmourButton;
}  // namespace CanvasMenu

class EquipScreen : public MenuScreen {
  static inline const std::string kNoNotice;

 public:
  explicit EquipScreen(gameSystem& g);
  ~EquipScreen() override;
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;

  static constexpr int kFigures = 8;
  using Figures = std::array<int, kFigures>;
  // The eight figures of character chr: maximum HP, the second gauge, STR,
  // VIT, INT, SPD, ATK and DEF.
  Figures GetParametersList(GameLib& gl, int chr);
  // The figures chr would have with candidate in slot kind k (0 weapon, 1
  // body armour, 2 head gear; 9999 empties it; a weapon packed with its
  // instance), worked out on a copy of the party's saved state: the real
  // state is not touched.
  Figures figures_with(GameLib& gl, int chr, int k, int candidate);
  // The same by putting the candidate on for a moment and back again (the
  // way the copy is checked, and measured against).
  Figures figures_by_trial(GameLib& gl, int chr, int k, int candidate);
  // The figure texts and colours of the shown member, with the gain or loss
  // of the candidate under the list cursor, handed to the canvas.
  void soubi_param_draw(GameLib& gl, int chr, int chkItem);
  // The text and colour of one figure, before and with the candidate.
  struct FigureText {
    std::string text;
    int color = 0xFFFFFF;
  };
  FigureText figure_text(int base, int trial) const;

  void SetWeapon(GameLib& gl, int id, CanvasMenu::WeaponButton& item);
  void SetArmour(GameLib& gl, int id, CanvasMenu::ArmourButton& button);

  // The open canvas (MenuCanvas), or nullptr while the screen is closed.
  CanvasMenu::EquipCanvas* canvas() const { return canvas_; }
  CanvasMenu::CanvasView& view() { return view_; }
  // The refusal shown now ("" when none).
  const std::string& notice() const { return notice_frames_ > 0 ? notice_ : kNoNotice; }
  int menu_soubi_no = -1;
  // bit ch: character ch's model was loaded before the screen opened
  int btl_model_load_flg = 0;
  int btl_model_del_flg = 0;

 private:
  gameSystem& g;
  CanvasMenu::CanvasView view_;
  CanvasMenu::EquipCanvas* canvas_ = nullptr;
  plat::ui::NodeId camera_ = plat::ui::kNoNode;
  std::unique_ptr<GameLib> scratch_;  // the copy the figures are worked out on
  std::optional<std::array<int, 6>> top_shown_;  // what the top page's buttons show
  std::array<std::string, kFigures> texts_;
  std::array<int, kFigures> colors_{};
  // a refusal shown over the canvas for a moment
  std::string notice_;
  int notice_frames_ = 0;
  static constexpr int kNoticeSound = 23;

  int member(const GameLib& gl, int pos) const;
  int slot_kind() const;  // of the open list: 0 weapon, 1 body armour, 2 head gear; -1 on the top page
  int worn(const GameLib& gl, int k, int ch) const;
  int candidate(const GameLib& gl) const;  // under the list cursor, as item_soubi_sub takes it
  void preview_worn(GameLib& gl, int ch);
  void leave_list(GameLib& gl, int ch);
  void top_command(GameLib& gl, int ch);
  void fill_list(GameLib& gl, int ch, int k);
  void refresh_top(GameLib& gl, int ch);
  void model_step(GameLib& gl, int ch, int prev, bool refresh);
  void draw_model(GameLib& gl, int ch);
};
