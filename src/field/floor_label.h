#pragma once
// The map-name banner (started here, stepped by the script side's banner
// control, drawn here) and the floor label of maps with floors.
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class FloorLabel {
 public:
  explicit FloorLabel(gameSystem& g) : g(g) {}
  // The label's base line on screen: the box sits 100 px above it, the text
  // 96 px, so the label shows just under the top HUD band.
  static constexpr int kFloorLabelBase = 200;

  // Starts the banner for an area, or resets it (same area, cancel set).
  void map_name_chk(GameLib& gl, int place);
  // One banner frame: the two line pairs of width w at top y, then the letters.
  void map_name_draw(GameLib& gl, int place, int w, int unused, int y);
  // The banner's text: the area name with the floor suffix of the stop area
  // the controlled character stands in.
  std::string map_name_text(GameLib& gl, int place);
  // The floor label of a logical map (none for maps without one).
  void map_floor_num_get(GameLib& gl, int logical_map);
  void map_floor_num_sp_get(GameLib& gl);
  int map_floor_num_flo_get(GameLib& gl);
  void map_floor_num_draw(GameLib& gl);
  std::string map_floor_num_text(GameLib& gl);

 private:
  gameSystem& g;
  // The label drawn each frame, made again when its floor, name or language changes.
  std::string floor_text_;
  int floor_text_key_[3] = {0, -1, -1};
  // The banner's letters, split again when its place, floor or language changes.
  std::vector<std::string> name_letters_;
  int name_key_[3] = {-1, 0, -1};
  // The floor whose suffix the banner's text takes, or kNoFloor.
  static constexpr int kNoFloor = -0x7fffffff;
  int map_name_floor(GameLib& gl);
  template <class Put>
  void draw_letters(GameLib& gl, const std::vector<std::string>& ls, int t, Put put);
};
