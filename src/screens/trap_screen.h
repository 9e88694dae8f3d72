#pragma once
// The trap menu over the field: the list of the six slots beside the map of
// the selected trap, with a question and a confirmation over a used slot
// (leave, go and check, scrap), and the device-and-bait grid that sets a
// new trap at the player's cell; the dialogs over both. The field opens it
// and runs its control (FieldTrap::menu_trap_init, menu_trap_ctrl), handing
// it the trap records it writes; the HUD draws it while it is open. It
// stands on the hosted screen stack (Screens::hosted) while it is open.
#include <cstdint>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class TrapScreen : public MenuScreen {
 public:
  // The field's trap records as the menu changes them: whether a trap may be
  // set at a cell (-1 yes, 0 not at this spot, 2 not in this area), setting
  // one, and clearing a slot (mode != 0 gives the materials back).
  class Records {
   public:
    virtual ~Records() = default;
    virtual int trap_data_set_chk(GameLib& gl, int map, int x, int y) = 0;
    virtual void trap_data_set(GameLib& gl, int slot, int map, int x, int y, int device, int bait) = 0;
    virtual void trap_data_del(GameLib& gl, int slot, int mode) = 0;
  };

  static constexpr int kMenuSheetSlot = 1;  // image slot of the menu's map picture

  explicit TrapScreen(gameSystem& g) : g(g) {}
  // Opens the menu on the slot list with its map picture.
  void enter(GameLib& gl) override;
  // One frame of input on the records the field handed over (run): the
  // keys and taps of the list or the grid, Back through leave; nothing
  // behind a dialog or while the warp to a trap runs.
  void frame(GameLib& gl) override;
  // One frame of the field's trap menu on its records.
  void run(GameLib& gl, Records& records);
  // The menu's picture while it is open, and the key cells of its rows.
  void draw(GameLib& gl) override;
  // Back: one question up, the grid back to the list, or the menu closed.
  void leave(GameLib& gl) override;

 private:
  gameSystem& g;
  Records* records_ = nullptr;  // the field's, while it runs a frame
  void ctrl(GameLib& gl, Records& records);
  void trap_menu_dialog(GameLib& gl, const char* ja, const char* en);
  void trap_menu_grid_open(GameLib& gl);
  void trap_menu_list(GameLib& gl, Records& records, int b);
  void trap_menu_grid(GameLib& gl, Records& records, int b);
  void trap_menu_grid_move(GameLib& gl, int64_t cnt);
};
