#pragma once
// The mini map in the field's top-left corner: the map's pre-drawn picture
// (image slot 57, two picture pixels per cell shown at 200 %, 4 screen
// pixels a cell), green marks for warps and guide characters, and a
// blinking dot for the character the view follows. System byte 65 picks
// off (0), a small window around the character (1) or the whole stop area (2).
class gameSystem;
struct GameLib;

class MiniMap {
 public:
  explicit MiniMap(gameSystem& g) : g(g) {}
  static constexpr int kPictureSlot = 57;
  static constexpr int kSoftKey = 34;

  // Once per frame from the field view: counts the waits down, draws the
  // corner form and asks for its soft key.
  void mini_map_draw(GameLib& gl);
  // The corner form with the window's top-left at screen (px, py); (ox, oy)
  // is the stop area's origin in map pixels.
  void mini_map_write(GameLib& gl, int ox, int oy, int px, int py);
  // The green marks inside the window [wx, wx + w) x [wy, wy + h) (screen
  // pixels from the stop area's origin), drawn from screen (px, py).
  void mini_map_parts_set(GameLib& gl, int wx, int wy, int w, int h, int px, int py);
  // The map-view form: the real map layers around the view's character,
  // cx x cy cells scaled down by the map view's zoom, into the box whose
  // top-left is (x, y), with the player and the marked position. Leaves the
  // view state as it found it.
  void mini_map_write_view(GameLib& gl, int x, int y, int cx, int cy);
  // The blinking target marker: three nested squares.
  void mini_map_obj_pos_draw(GameLib& gl, int x, int y, int size);
  // Nothing to do; kept for the script side.
  void mini_map_point_set(GameLib& gl) { (void)gl; }

 private:
  gameSystem& g;
};
