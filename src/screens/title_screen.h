#pragma once
// The title screen: its set-up on every return to the title, its picture
// (background, drifting clouds, the logo revealed in slices, the image at
// the foot), its six menu buttons with the contact button and the
// social-page icon, its cursor and the routing of a decided row to the
// phase that serves it, the new game's difficulty choice, and the menu
// background of the screens over the title. The title phases
// (game/phase_title.cpp) only call it, with the game flow's own resets.
#include "menu/menu_screen.h"

class gameSystem;
class Render;
struct GameLib;

class TitleScreen : public MenuScreen {
 public:
  explicit TitleScreen(gameSystem& g) : g(g) {}

  // The title set-up (phase 5, on every return to the title): the title's
  // pictures loaded, the state a fresh title starts from, on into the menu
  // set-up. The event scripts' portraits are the phase's to clear.
  void setup(GameLib& gl);

  // The menu set-up (phase 6, also on a return from a screen over the
  // title): the quick save's state, the cursor memory, the phase the screens
  // over the title return to, the menu's starting cursor (Continue with a
  // continue save, else Load Game with a saved slot, else New Game) and its
  // rows. The game flow's own reset is the phase's.
  void enter(GameLib& gl) override;
  // The first tap that reveals the buttons, the input lock after the
  // contact form, the news pop-up, and a decided row or button.
  void frame(GameLib& gl) override;
  // The title picture in its colour, then the buttons (or, while the title
  // is still revealing, the full-screen tap).
  void draw(GameLib& gl) override;
  // The title is the bottom screen: Back on it is the end dialog's, which
  // the frame head runs, so there is nothing to return to.
  void leave(GameLib& gl) override { (void)gl; }
  // One pass of the title menu (phase 7): the music, the cursor memory,
  // draw and frame, the fade from black and the background of a sliding menu.
  void menu_pass(GameLib& gl);
  // One pass of the new game's difficulty choice (phase 57) over the title
  // picture; true once the choice was made on an earlier pass, when the
  // phase starts the game.
  bool new_game_choice(GameLib& gl);
  // Frees the title's five pictures (as the game leaves the title).
  void free_pictures(GameLib& gl);
  // Black over the whole screen at fade (0..5) fifths.
  static void cover_black(Render& r, int fade);
  // The menu's cursor of five rows, on the row last chosen, as a screen
  // over the title leaves it.
  static void menu_cursor_back(GameLib& gl);

  // ---- the picture and the hand-over, also used by the screens over the title
  // Places the first three clouds and clears the spawner.
  void draw_title_init(GameLib& gl);
  // One frame of the title picture; advances the clouds and the logo.
  void draw_title(GameLib& gl);
  // The menu background while a screen over the title is up or its menu slides.
  void title_menu_back(GameLib& gl);
  void title_menu_back_end(GameLib& gl) { (void)gl; }
  // Switches to the phase of a decided title menu row (mode is not used).
  void changeNextPhasePhaTit(GameLib& gl, int entry, int mode);

 private:
  gameSystem& g;
  bool continue_save_exists() const;
  // The title cursor is remembered across screens in the shared _selNum.
  void restore_cursor(GameLib& gl);
  void draw_social_icon(GameLib& gl, bool selected);
};
