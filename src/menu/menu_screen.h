#pragma once
// A menu screen: its four handlers. Each screen is one small type in a file
// of its own in src/screens/; adding a screen is adding a file.
//
// A screen opened from a menu is pushed on the menu stack
// (MenuFrame::open_screen: init runs, then control, draw and return become
// the new level's handlers, called by the menu frame). A screen that runs
// as a phase of the frame, such as the title, is called by its phase in
// game/, which runs its control and draw itself. A screen type lives in
// the lowest floor that can hold its work: the world map overview in
// field/, beside the places it shows.
struct GameLib;

class MenuScreen {
 public:
  virtual ~MenuScreen() = default;
  virtual void init(GameLib& gl) = 0;  // opening: the screen's starting state
  virtual void ctrl(GameLib& gl) = 0;  // one frame of input
  virtual void draw(GameLib& gl) = 0;  // one frame of drawing
  virtual void ret(GameLib& gl) = 0;   // cancel: close the screen (or an inner state of it)
};
