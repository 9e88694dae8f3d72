#pragma once
// The options: the player's settings as pages of rows, each row one byte of
// the system record, changed and stored at once (the volumes are stored
// when the screen is left); one row opens the pad's place (SettingScreen),
// and after a clear one more opens the music player. Over the title it runs
// as the options phases (title_jump set, left through title_menu_end_flg);
// from the system screen it is pushed on the menu stack.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "screens/licence_buttons.h"
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class OptionScreen : public MenuScreen {
 public:
  explicit OptionScreen(gameSystem& g) : licence(g), g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  // Back on the menu stack: closes the music player, else stores the
  // settings and returns to the system screen.
  void leave(GameLib& gl) override;

  // Option numbers of the rows that act on their own.
  static constexpr int kOptBgm = 0, kOptSe = 1, kOptKeyMode = 4, kOptKeyPlace = 5, kOptVibration = 8,
                       kOptDifficulty = 11, kOptSoundTest = 29;
  // Rows of the list in force (17, or 18 once the game has been cleared).
  static std::span<const int8_t> rows(const GameLib& gl);
  // How many rows the page starting at row s shows, of n rows.
  static int page_rows(int s, int n);
  // The start of the last page of n rows.
  static int last_page(int n);
  // One step of a volume by keys: value v, step, left (else right).
  static int volume_step(int v, int step, bool left);
  // The volume of a gauge touched p pixels from its left end (0..504).
  static int gauge_volume(int p);
  // The next value of a row's setting on a press: option opt at value v.
  static int next_value(int opt, int v, int count);

  // The agreement and font-licence buttons at the foot, and their notice.
  LicenceButtons licence;

  // Writes the system record; a failed write is logged, and said once a run.
  static void store(gameSystem& g, GameLib& gl);

 private:
  gameSystem& g;
  std::array<std::string, 40> songs_{};  // the music player's names, repeated as the drum roll asks
  int option_at(const GameLib& gl, int row) const;
  bool locked(const GameLib& gl, int row) const;
  void player_open(GameLib& gl);
  void player_ctrl(GameLib& gl, bool taps);
  void list_keys(GameLib& gl, bool taps, bool& press);
  void change(GameLib& gl);
  void slide_to(GameLib& gl, int dir);
  void title_leave(GameLib& gl);
  void draw_rows(GameLib& gl, int start, int gx, bool keys);
  void draw_player(GameLib& gl);
};
