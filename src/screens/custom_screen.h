#pragma once
// The weapon customisation screen, entry 5 of the main menu: strengthening
// a base weapon with material weapons of the same member, moving option
// effects from a donor weapon into the base's free slots (or deleting one
// with item 532), and marking favourites, which cannot be used up. Pages:
// the top page (mode and member or weapon type), the base list, the
// candidate list, and the dialogs over it. The rules live in
// custom_rules.cpp, the pages in custom_screen.cpp.
#include <array>
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class CustomScreen : public MenuScreen {
 public:
  explicit CustomScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;

  // ---- lists
  static constexpr int kEquipped = 150;  // list entry 150 + c: the weapon c wears
  static constexpr int kDeleteRow = 9999;
  static constexpr int kEraserItem = 532;
  // The base list of character chr (or weapon type chr in the favourites mode).
  void wep_list_set(GameLib& gl, int chr);
  // The candidates for base sel_list_idx: mode -1 materials, 0 or a kind
  // transplant donors (with the delete row when item 532 is owned).
  void wep_list_set2(GameLib& gl, int chr, int sel_list_idx, int mode, int duplicate);

  // ---- strengthening
  // Position of a weapon offset within its family in the rank table, -1 none.
  static int rank(int offset);
  void prepare_strengthen(GameLib& gl);
  // Experience and option gains that candidate i would give.
  int candidate_exp(GameLib& gl, int i);
  int candidate_gains(GameLib& gl, int i);
  // Selects or unselects candidate i (favourites refuse: false).
  bool toggle_material(GameLib& gl, int i);
  void select_all(GameLib& gl);
  void level_preview(GameLib& gl);
  static int option_cap(int kind) { return kind == 22 ? 25 : 100; }

  // ---- transplant and deletion: the dialog state they open (selSys)
  int propose_transplant(GameLib& gl);
  int propose_delete(GameLib& gl);
  // The base's free slots (kind 0), in order; their count.
  int free_slots(GameLib& gl, std::array<int, 4>& out);

  // ---- carrying out (mode 0 strengthening, 1 transplant or deletion)
  void custom_end(GameLib& gl, int mode);
  void favourite_toggle(GameLib& gl, int list_idx);

  // The character of the chosen member (modes 0 and 1) or weapon type.
  int member_chr(const GameLib& gl) const;
  int base_entry(const GameLib& gl) const;

 private:
  gameSystem& g;
  std::string line_;
  int record_of(const GameLib& gl, int list_idx) const;
  int weapon_of(const GameLib& gl, int list_idx) const;
  bool favourite(const GameLib& gl, int list_idx) const;
  void destroy(GameLib& gl, int list_idx);
  void after_change(GameLib& gl);
  void rearm_lower_row(GameLib& gl);
  void open_base_list(GameLib& gl);
  void choose_base(GameLib& gl);
  void answer(GameLib& gl, bool act);
  void dismiss(GameLib& gl);
  // paging shared by both lists: true while a page slides
  bool paging(GameLib& gl, int& csr, int& start, int n);
  void list_cursor(GameLib& gl, int& csr, int& start, int n, bool& moved);

  void top_ctrl(GameLib& gl);
  void base_ctrl(GameLib& gl);
  void cand_ctrl(GameLib& gl);
  void dialog_ctrl(GameLib& gl);
  void draw_top(GameLib& gl);
  void draw_list(GameLib& gl, bool base);
  void draw_dialog(GameLib& gl);
  void draw_effect_panels(GameLib& gl);
};
