#pragma once
// Monster traps: six saved slots (map, cell, device, bait, set time in UTC,
// the catch decided when the trap is set), where a trap may be set, what
// it catches, how long it still waits (wall-clock time, so the wait also
// passes while the game is closed), the notices once a wait is over, the
// field pictures of set traps, and the trap menu's opening and control.
//
// Slot k's words in scr_hensu: map 3470 + k (-1 empty), x 3476 + k, y
// 3482 + k, device 3488 + k, second / minute / hour 3494 / 3500 / 3506 + k,
// year / month / day 3512 / 3518 / 3524 + k, reserved 3530 + k, catch 3538
// + k (0x7FFF nothing, bit 0x8000 once its notice was given), bait 3544 +
// k, the place where it was set 3550 + k.
#include <cstdint>

#include "tables/trap_slots.h"

class gameSystem;
struct GameLib;

class FieldTrap {
 public:
  explicit FieldTrap(gameSystem& g) : g(g) {}

  static constexpr int kTrapSlots = TrapSlots::kSlots;
  static constexpr int kNoCatch = TrapSlots::kNoCatch;
  static constexpr int kNoticeGiven = TrapSlots::kNoticeGiven;
  static constexpr int kDeviceFirst = TrapSlots::kDeviceFirst, kDeviceLast = TrapSlots::kDeviceLast;
  static constexpr int kBaitFirst = TrapSlots::kBaitFirst, kBaitLast = TrapSlots::kBaitLast;
  static constexpr int kTrapSheet = 11;  // image slot of the field pictures

  // ---- records
  void trap_data_init(GameLib& gl);
  // mode != 0 gives the device and the bait back first (each while fewer
  // than 99 are owned). A slot outside 0..5 is ignored.
  void trap_data_del(GameLib& gl, int slot, int mode);
  // -1 a trap may be set at the player's cell (x, y in pixels, multiples of
  // 60); 0 not at this spot; 2 not in this area.
  int trap_data_set_chk(GameLib& gl, int map, int x, int y);
  void trap_data_set(GameLib& gl, int slot, int map, int x, int y, int device, int bait);
  // The catch for a trap set now (a group, or monster | 0x4000), or -1.
  int trap_monster_group_get(GameLib& gl, int map, int x, int y, int device, int bait);
  int chk_quest_monster(GameLib& gl);
  // The type 0..4 of monster m the bait bonuses and the quest lure match.
  int monster_type(GameLib& gl, int m);
  // The wait at the wall clock's time now (the rules are TrapSlots'):
  // hours (part 0), minutes (1) or seconds (2) the trap still waits, 0 once
  // the wait is over or the slot is empty; the whole remaining wait in
  // seconds, in [0, the device's wait]; 1 ready, 0 waiting.
  int trap_time_get(GameLib& gl, int slot, int part);
  int trap_remaining_seconds(GameLib& gl, int slot);
  int trap_stat_get(GameLib& gl, int slot);
  // The slot of the trap whose cell strictly holds (x + 30, y + 30), or -1.
  int trap_chr_hit_chk(GameLib& gl, int map, int x, int y);
  // mode 0 once a frame (a check every 10 frames), mode 1 check now.
  void sys_trap_ctrl(GameLib& gl, int mode);
  void trap_chr_draw(GameLib& gl, int map);
  // The player stepping on a trap starts the trap's event.
  void trap_step_chk(GameLib& gl);

  // ---- the trap menu (the menu's trap screen, screens/trap_screen.h):
  // the field opens it and runs its control on these records (trap_menu.cpp)
  void menu_trap_init(GameLib& gl);
  void menu_trap_ctrl(GameLib& gl);

  int32_t sys_tarp_cnt_wait = 0;  // frames until the next notice check
  int32_t sys_tarp_cnt = 0;       // checks made, 0..9

 private:
  gameSystem& g;
  int trap_cell_area(const GameLib& gl, int mx, int my) const;
  int trap_warp_at(const GameLib& gl, int x, int y) const;
};
