// The trap menu from the field: the field opens the menu's trap screen and
// runs its control on the field's trap records.
#include "core/game_system.h"
#include "field/field.h"
#include "field/trap.h"
#include "menu/menu.h"
#include "screens/screens.h"

namespace {

// The records the trap screen sets, checks and clears: the field's.
class FieldTrapRecords final : public TrapScreen::Records {
 public:
  explicit FieldTrapRecords(FieldTrap& t) : t(t) {}
  int trap_data_set_chk(GameLib& gl, int map, int x, int y) override { return t.trap_data_set_chk(gl, map, x, y); }
  void trap_data_set(GameLib& gl, int slot, int map, int x, int y, int device, int bait) override {
    t.trap_data_set(gl, slot, map, x, y, device, bait);
  }
  void trap_data_del(GameLib& gl, int slot, int mode) override { t.trap_data_del(gl, slot, mode); }

 private:
  FieldTrap& t;
};

}  // namespace

void FieldTrap::menu_trap_init(GameLib& gl) { g.screens.open_hosted(gl, g.screens.trap); }

void FieldTrap::menu_trap_ctrl(GameLib& gl) {
  FieldTrapRecords records(*this);
  g.screens.trap.run(gl, records);
}
