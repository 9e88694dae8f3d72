#pragma once
// The title screen: its picture (background, drifting clouds, the logo
// revealed in slices, the image at the foot), its six menu buttons with the
// contact button and the social-page icon, its cursor and the routing of a
// decided row to the phase that serves it, and the menu background of the
// screens over the title. The title phases (set-up, menu, new-game
// confirmation) are the frame's, in core/phase_title.cpp; they call it.
#include "menu/screens/menu_screen.h"

class gameSystem;
struct GameLib;

class TitleScreen : public MenuScreen {
 public:
  explicit TitleScreen(gameSystem& g) : g(g) {}

  // The menu's starting cursor (Continue with a continue save, else Load
  // Game with a saved slot, else New Game) and its rows; the title menu
  // set-up runs it.
  void init(GameLib& gl) override;
  // The first tap that reveals the buttons, the input lock after the
  // contact form, the news pop-up, and a decided row or button.
  void ctrl(GameLib& gl) override;
  // The title picture in its colour, then the buttons (or, while the title
  // is still revealing, the full-screen tap).
  void draw(GameLib& gl) override;
  // The title is the bottom screen: Back on it is the end dialog's, which
  // the frame head runs, so there is nothing to return to.
  void ret(GameLib& gl) override { (void)gl; }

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
  void draw_social_icon(GameLib& gl, bool selected);
};
