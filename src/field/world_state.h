#pragma once
// Fields of the shared game state for the destination screen, the world
// map, the floor label and the top objects.
#include <cstdint>

struct FieldWorldLib {
  // ---- destination screen
  int16_t map_list_max = 0;  // rows of map_list in use
  int8_t zukan_map_new_flg = 0;  // the bestiary shows its land labels on the world map
  // ---- world map screen
  float map_scale_f = 0.0f, map_scale_f2 = 0.0f;  // vehicle icon scales
  // ---- map-name banner and floor label
  int16_t map_name_pos_x2 = 0;
  int16_t map_floor_num_flo = 0;  // n floor n, -n basement n, 0 no label
  int16_t map_floor_num_nam = 0;  // place name (map_str)
  int16_t map_floor_num_typ = 0;  // 0 fixed, 1 by stop area, 2 by the player's height
  int16_t map_floor_num_idx = -1; // row of the floor label table
  // ---- top objects
  int8_t map_top_obj_on = 0;
  int16_t map_top_obj_type = 0;
  int16_t map_top_obj_make_time = 0;
  int16_t map_top_obj_mode = 0;
  int16_t map_top_obj_sub_time = 0;
  int8_t map_top_obj_wind = 0;
  // ---- a refused map change: frames left of the "way is closed" notice
  int16_t way_closed_cnt = 0;
};
