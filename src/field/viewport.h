#pragma once
// Viewports and scrolling: the one or two per-viewport records, the single
// current-view set that the rest of the field reads, the follow target, the
// scroll step, the clamp to the scroll limits, the centring of narrow areas,
// the looping world map and the event camera.
class gameSystem;
struct GameLib;

class FieldView {
 public:
  explicit FieldView(gameSystem& g) : g(g) {}

  // Record copies between viewport i (0 or 1) and the current-view set.
  void v2_scr_push(GameLib& gl, int i);
  void v2_scr_pop(GameLib& gl, int i);
  void gctrl_v2_scr_push(GameLib& gl, int i);
  void gctrl_v2_scr_pop(GameLib& gl, int i);

  // Set-up by the map loader and the scripts.
  void v2_scr_cnt_set(GameLib& gl, int cnt);
  void gctrl_v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y,
                             int dots_x, int dots_y);
  void gctrl_v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y);
  void v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y);
  void v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y);
  // The viewport step of a map load: limits of the whole map, one or two
  // viewports laid out on the screen, viewport 0 made current.
  void map_view_setup(GameLib& gl);

  // Following and the camera.
  void gctrl_scroll_map(GameLib& gl, int x, int y, int a, int b, int view_w, int view_h, int mode);
  // The scroll step at the start of a layer pass (pass 0 and the mini map's
  // 999 move the view; false: the pass draws nothing).
  bool scroll_step(GameLib& gl, int pass);
  void view_scrl_ctrl(GameLib& gl);
  int speed_max_chk(GameLib& gl);

  void gctrl_char_view_change(GameLib& gl, int num);
  void char_view_change(GameLib& gl, int num) { gctrl_char_view_change(gl, num); }
  void gctrl_scroll_base_pos_get(GameLib& gl, int x, int y);
  void scroll_base_pos_get(GameLib& gl, int x, int y);
  void scroll_map(GameLib& gl, int x, int y);

  // Queries.
  int v2_chr_view_chk(const GameLib& gl, int chr) const;
  int gctrl_v2_chr_view_chk(const GameLib& gl, int chr) const { return v2_chr_view_chk(gl, chr); }
  int gctrl_v2_chr_view_idx_get(const GameLib& gl, int chr) const;
  int gctrl_v2_chr_view_idx_area_get(const GameLib& gl, int chr) const;
  int v2_chr_view_idx_area_get(const GameLib& gl, int chr) const;
  int scroll_base_x_get(const GameLib& gl, int x, int siz) const;
  int scroll_base_y_get(const GameLib& gl, int y, int siz) const;
  int gctrl_scroll_base_x_get(const GameLib& gl, int x, int siz) const;
  int gctrl_scroll_base_y_get(const GameLib& gl, int y, int siz) const;
  bool scroll_area_chk(const GameLib& gl, int x, int y) const;

 private:
  gameSystem& g;
  int view_area_get(const GameLib& gl, int chr, int reach) const;
};
