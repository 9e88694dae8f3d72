#pragma once
// Character names: their stored form (ten 16-bit glyph numbers per
// character in the saved flags) and the name input, a full-screen keypad of
// glyph buttons on six pages with multi-tap entry, a page of kanji, the
// decide and quit questions and an optional choice of the member. The name
// input runs as a message game (the script's "rename" game): the game calls
// its frame every frame, which requests its drawing from the compositor;
// it stands on the hosted screen stack (Screens::hosted) while it runs.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class NameInput : public MenuScreen {
 public:
  explicit NameInput(gameSystem& g) : g(g) {}

  static constexpr int kPlaces = 10;      // the place limit of a name
  static constexpr int kStoredChars = 6;  // characters 0..5 have a stored name
  static constexpr int kCommitFrames = 20;
  static constexpr int kKanjiPageSize = 15, kKanjiPages = 3;
  // States (selGrp).
  static constexpr int kMember = 0, kKeypad = 1, kDecideAsk = 2, kQuitAsk = 3, kLimit = 4;
  static constexpr int kKanjiPage = 5;

  // ---- the stored form
  // The ten places of character c's record (-1 empty; a number outside the
  // glyph table reads as empty); all empty for c outside 0..5.
  static std::array<int16_t, kPlaces> stored_places(const GameLib& gl, int c);
  // Stores name for character c (refused outside 0..5): characters without
  // a glyph are dropped, and the name is cut where the places end.
  static void name_data_set(GameLib& gl, std::string_view name, int c);
  // The text of character c's stored name.
  static std::string stored_name(const GameLib& gl, int c);
  // The page of a glyph and, in button, its button on that page (-1 on the
  // one-glyph pages 2 and 5, or when no button holds it).
  static int get_input_info(int glyph, int& button);

  // ---- the screen
  // The member the next opening edits (-1: the player chooses the member).
  void for_member(int chr) { opening_chr_ = chr; }
  void enter(GameLib& gl) override { init(gl, opening_chr_); }
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override { (void)gl; }  // Back is read in its frame: the quit question
  void init(GameLib& gl, int chr);  // chr -1: the player chooses the member

  // What the screen holds, for its callers and tests.
  int idx() const { return idx_; }           // committed places in use
  int page() const { return page_; }         // 0..5
  int cell() const { return cell_; }         // the cell under the cursor
  int tap_count() const { return cnt_; }     // multi-tap position of the waiting glyph
  bool decide_lit() const { return end_chk_ != 0; }
  int target_chr() const { return target_; }  // the character whose name is edited
  std::span<const int16_t> places() const { return {input_.data(), kPlaces}; }

 private:
  gameSystem& g;
  std::array<int16_t, 18> input_{};  // the name being edited, places 0..9 used
  int idx_ = 0, page_ = 0, cnt_ = 0, end_chk_ = 0, on_flg_ = 0;
  int input_chr_ = -1;  // the character the script gave, -1 the member choice
  int target_ = 0;
  int opening_chr_ = -1;
  // The cell under the cursor: of the keypad, the kanji page or the row of
  // buttons under it; the keypad's cell and page while the kanji page is up.
  int cell_ = 0;
  int keypad_cell_ = 0, keypad_page_ = 0;

  bool any_used() const { return idx_ > 0 || input_[0] != -1; }
  bool waiting() const { return idx_ < kPlaces && input_[static_cast<size_t>(idx_)] != -1; }
  void load(GameLib& gl, int chr);
  void finish(GameLib& gl, bool soft_keys);
  void open_limit(GameLib& gl);
  void write_glyph(GameLib& gl, int place, int glyph);
  void enter(GameLib& gl, int page, int button);
  void erase(GameLib& gl);
  void cell_act(GameLib& gl, int n);
  void keypad_move(GameLib& gl);
  void kanji_close(GameLib& gl, bool keep_page);
  bool kanji_ctrl(GameLib& gl);
  void keypad_ctrl(GameLib& gl);
  void ask_ctrl(GameLib& gl);
  void member_ctrl(GameLib& gl);
  void draw_keypad(GameLib& gl);
  void draw_kanji(GameLib& gl);
  void draw_name(GameLib& gl);
  void cell(GameLib& gl, int x, int y, int w, std::string_view label, int key, bool lit, int32_t colour);
};
