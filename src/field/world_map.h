#pragma once
// Field 0, the destination screen: the list of visited destinations and
// the base town's entries, the per-frame control with its confirmation,
// the travel request, the new-place marks and the parked vehicles; its
// drawing; and the world map overview with its visited-town list.
//
// Visited places: destination (world point) k is visited when 1-based bit
// k of the visited words is set. Every reader and writer here uses that one
// numbering (the new game sets bit 1 for the base town, destination 1).
#include <cstdint>
#include <span>

#include "field/world_map_screen.h"

class gameSystem;
struct GameLib;

class WorldMap {
 public:
  explicit WorldMap(gameSystem& g) : overview(g, *this), g(g) {}
  static constexpr int kPoints = 48;
  // The on-screen key of list row j (-1: the row has none) and the row of the
  // first row key in a trigger word (-1 none). The rows take the tap keys
  // 14..45 that the HUD drawn over the screen leaves free (it keeps 15..18
  // and 35), so a tap on a place is never taken by a HUD button requested
  // later in the frame; there are enough for every place with a pin.
  static int world_row_key(int j);
  static int world_key_row(int64_t trg);
  static int64_t world_row_keys();

  int get_now_world(GameLib& gl);
  bool world_point_visited(GameLib& gl, int k);

  // ---- the destination screen (world_map.cpp)
  void world_data_init(GameLib& gl);
  void world_point_list_set(GameLib& gl);
  void player_world_main(GameLib& gl);
  void map_new_set(GameLib& gl, int k, int value);
  int map_new_get(GameLib& gl, int k);
  bool map_new_icon_chk(GameLib& gl, int k);
  void map_new_ctrl(GameLib& gl) { (void)gl; }
  int world_flg_ride_map_get(GameLib& gl, int kind);
  void world_flg_ride_map_set(GameLib& gl, int kind, int value);
  int world_ride_pos_get(GameLib& gl, int vehicle, int coord);
  void world_ride_pos_set(GameLib& gl, int vehicle, int coord, int value);

  // ---- its drawing (world_map_draw.cpp)
  void world_point_draw(GameLib& gl);
  // The area of an accepted quest (land-grouped), 0 when its row is unreadable.
  int world_quest_area(GameLib& gl, int q, const char* log_text);

  // ---- the world map overview (world_map_screen.h, world_map_show.cpp)
  WorldMapScreen overview;
  void world_map_show_init(GameLib& gl) { overview.enter(gl); }
  void world_map_show(GameLib& gl) { overview.draw(gl); }
  int warp_list_make(GameLib& gl, std::span<int16_t> list, int mode);
  // Carries the party to visited town `point` as a warp item or skill does:
  // the same travel request as the destination screen's (the base town lands
  // at the guild's counter). False, with nothing written, for a point that
  // is not a visited town with a map.
  bool warp_to_town(GameLib& gl, int point);
  int all_warp_use_chk(GameLib& gl) { (void)gl; return 0; }
  int warp_use_chk(GameLib& gl, int chr) { (void)gl, (void)chr; return 0; }

 private:
  gameSystem& g;
  void world_travel(GameLib& gl, int field, int cx, int cy, int muki, int idx, int value);
  void world_centre_player(GameLib& gl);
};
