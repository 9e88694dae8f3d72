#pragma once
// The key word: one 64-bit word of key bits per frame, its edges and auto-repeat.
//
// Every screen reads its input from GameLib's joy (held), joyNowTrg (press
// edge), joyTrg (trigger: an on-screen button lifted while over it, the
// injected Back and Menu keys, pad presses) and joyCnt (auto-repeat). A key
// number is also the on-screen button slot that produces its bit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class KeyWord {
 public:
  explicit KeyWord(gameSystem& g) : g(g) {}

  // ---- key numbers (also the button slots)
  static constexpr int32_t KEY_DIR_UP = 0;
  static constexpr int32_t KEY_DIR_UP_R = 1;
  static constexpr int32_t KEY_DIR_UP_L = 2;
  static constexpr int32_t KEY_DIR_DOWN = 3;
  static constexpr int32_t KEY_DIR_DOWN_R = 4;
  static constexpr int32_t KEY_DIR_DOWN_L = 5;
  static constexpr int32_t KEY_DIR_RIGHT = 6;
  static constexpr int32_t KEY_DIR_LEFT = 7;
  static constexpr int32_t KEY_DIR_SOFT1 = 8;
  static constexpr int32_t KEY_DIR_SOFT2 = 9;
  static constexpr int32_t KEY_DIR_SELECT = 10;
  static constexpr int32_t KEY_DIR_CANCEL = 11;
  static constexpr int32_t KEY_DIR_SC_UP = 12;
  static constexpr int32_t KEY_DIR_SC_DN = 13;
  static constexpr int32_t KEY_DIR_0 = 14;  // tap key n is KEY_DIR_0 + n (n = 0..31)
  static constexpr int32_t KEY_DIR_31 = 45;
  static constexpr int32_t KEY_DIR_MENU = 46;
  static constexpr int32_t KEY_DIR_ASTER = 47;
  static constexpr int32_t KEY_DIR_SHARP = 48;
  static constexpr int32_t KEY_DIR_MOVE = 49;
  static constexpr int32_t KEY_DIR_ANA_ALL = 50;
  static constexpr int32_t KEY_DIR_ANA_ALL2 = 51;
  static constexpr int32_t KEY_DIR_ANA_ALL3 = 52;
  static constexpr int32_t KEY_DIR_ANA_ALL4 = 53;
  static constexpr int32_t KEY_SENSOR_INIT = 54;
  static constexpr int32_t KEY_DIR_ALL = 55;
  static constexpr int32_t KEY_DIR_MAX = 56;
  static constexpr int32_t KEY_DIR_ITEM = 44;
  static constexpr int32_t KEY_LADDER = 24;
  static constexpr int32_t KEY_MANUVA = 25;
  static constexpr int32_t KEY_PAUSE = 26;
  static constexpr int32_t KEY_MODE_CHG = 27;
  static constexpr int32_t KEY_WAZA = 9;
  static constexpr int32_t ANA_KEY_1 = 0, ANA_KEY_2 = 1, ANA_KEY_3 = 2, ANA_KEY_4 = 3, ANA_KEY_MAX = 4;

  // ---- key bits
  static constexpr int64_t _KEY_DIR_UP = 0x1;
  static constexpr int64_t _KEY_DIR_UP_R = 0x2;  // never produced (slot 1 gives up + right)
  static constexpr int64_t _KEY_DIR_UP_L = 0x4;
  static constexpr int64_t _KEY_DIR_DOWN = 0x8;
  static constexpr int64_t _KEY_DIR_DOWN_R = 0x10;
  static constexpr int64_t _KEY_DIR_DOWN_L = 0x20;
  static constexpr int64_t _KEY_DIR_RIGHT = 0x40;
  static constexpr int64_t _KEY_DIR_LEFT = 0x80;
  static constexpr int64_t _KEY_DIR_SOFT1 = 0x100;
  static constexpr int64_t _KEY_DIR_SOFT2 = 0x200;
  static constexpr int64_t _KEY_DIR_SELECT = 0x400;
  static constexpr int64_t _KEY_DIR_CANCEL = 0x800;
  static constexpr int64_t _KEY_DIR_SC_UP = 0x1000;
  static constexpr int64_t _KEY_DIR_SC_DN = 0x2000;
  static constexpr int64_t _KEY_DIR_0 = int64_t{1} << 14;
  static constexpr int64_t _KEY_DIR_31 = int64_t{1} << 45;
  static constexpr int64_t _KEY_DIR_MENU = int64_t{1} << 46;
  static constexpr int64_t _KEY_DIR_ASTER = int64_t{1} << 47;
  static constexpr int64_t _KEY_DIR_SHARP = int64_t{1} << 48;
  static constexpr int64_t _KEY_DIR_MOVE = int64_t{1} << 49;
  static constexpr int64_t _KEY_DIR_ANA_ALL = int64_t{1} << 50;
  static constexpr int64_t _KEY_DIR_ANA_ALL2 = int64_t{1} << 51;
  static constexpr int64_t _KEY_DIR_ANA_ALL3 = int64_t{1} << 52;
  static constexpr int64_t _KEY_DIR_ANA_ALL4 = int64_t{1} << 53;
  static constexpr int64_t _KEY_SENSOR_INIT = int64_t{1} << 54;
  static constexpr int64_t _KEY_DIR_NUM = 67092480;  // tap keys 0..11
  static constexpr int64_t _KEY_DIR_ITEM = int64_t{1} << KEY_DIR_ITEM;
  static constexpr int64_t _KEY_LADDER = int64_t{1} << KEY_LADDER;
  static constexpr int64_t _KEY_MANUVA = int64_t{1} << KEY_MANUVA;
  static constexpr int64_t _KEY_PAUSE = int64_t{1} << KEY_PAUSE;
  static constexpr int64_t _KEY_MODE_CHG = int64_t{1} << KEY_MODE_CHG;
  static constexpr int64_t _KEY_WAZA = _KEY_DIR_SOFT2;
  static constexpr int64_t DEF_KEY_UP = 1;
  static constexpr int64_t DEF_KEY_DOWN = 8;
  static constexpr int64_t DEF_KEY_RIGHT = 64;
  static constexpr int64_t DEF_KEY_LEFT = 128;
  static constexpr int64_t DEF_KEY_MOVE = 201;  // any of the four directions

  // Ring of forced direction inputs for the field player (a key word and its
  // repeat counters per entry).
  std::array<std::array<int64_t, 6>, 8> spc_key_buff{};
  // The last virtual-pad direction; kept while the finger rests in the pad's dead zone.
  int64_t old_key = 0;

  // ---- per frame
  // Assembles this frame's key word (after the touch events, before the pad cursor).
  void key_ctrl();
  void _key_set(GameLib& gl, int64_t now_key, int64_t up_key);
  void _key_make(GameLib& gl);
  // Auto-repeat: once per frame from the frame head.
  void key_proc(GameLib& gl);

  // ---- clearing
  void clearKeyData();
  void key_buf_clear();

  // Puts the keys of the numbered buttons at a logical point into the key
  // word as if touched: action 1 held and triggered, 3 held only, 2 only
  // recomputes the hit rectangles.
  void sys_key_chk(int32_t x, int32_t y, int action);
  // 1 when a touch track in use lies in sx <= x < ex, sy <= y < ey.
  int last_move_chk(int32_t sx, int32_t sy, int32_t ex, int32_t ey);

 private:
  gameSystem& g;
};
