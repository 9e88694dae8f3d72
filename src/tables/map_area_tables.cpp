#include "tables/map_area_tables.h"

const std::vector<std::vector<int16_t>> MapAreaTables::map_floor_tbl{
      {0},  // 0
      {0},  // 1
      {0},  // 2
      {0, 2, 0, 0, 0, 3, 2, 3, 3, -1, 0},  // 3
      {-1, -2},  // 4: the cave (logical id 5): hall B1, chamber B2
      {0},  // 5
      {2, 0, 4, 3, 3, 3, 3, 2},  // 6
      {0, 0, -1, -1, 0, -1},  // 7
      {0},  // 8
      {2, 0, -2, 0, -1},  // 9
      {0, -1, -2, -3, -4, -5, -3},  // 10
      {0},  // 11
      {-1, -1, -2},  // 12: Norn Island's western cave (logical id 13): the lake and the halls B1, the grotto B2
      {0},  // 13
      {0},  // 14: Vaska Island's shrine (logical id 15), one floor
      {0},  // 15
      {0},  // 16
      {-1, -3, -2, -4, 0, -3, -3, -3, 0, -3, -4, -4},  // 17
      {3, 6, 6, 5, 2, 0, 4},  // 18
      {0},  // 19
      {-1},  // 20: Garm Island's lava cave (logical id 21): one floor, B1
      {0},  // 21
      {0},  // 22: the Umbra Domain's depths (logical id 23): one floor
      {0},  // 23: the Umbra Domain's deepest place (logical id 24): one floor
      {0, -1, 0, -2, -2, -1, -1, -2},  // 24
      {2, 0, 1, 1, 0, 2, 2},  // 25
      {0},  // 26
      {0},  // 27
      {0, -1, 0, -2, -2, -1, -1},  // 28
      {0, 0, 2, 0, 0},  // 29
      {0, 0, 2, 0, 0},  // 30
      {2, 0, 3},  // 31
      {0},  // 32
      {0},  // 33
      {0},  // 34
      {0},  // 35
      {0},  // 36
      {0},  // 37
      {0},  // 38
      {0},  // 39
      {0},  // 40
      {0},  // 41
      {0},  // 42
      {0},  // 43
      {0},  // 44
      {0},  // 45
      {0},  // 46
      {0},  // 47
      {0},  // 48
      {0},  // 49
      {0},  // 50
};

int MapAreaTables::world_step_cost(int tile) {
  for (const auto& row : world_ptn_enc_tbl)
    if (tile >= row[0] && tile <= row[1]) return 8 + row[2];
  return 8;
}

int MapAreaTables::map_floor_row(int id) {
  if (id <= 0 || id > static_cast<int>(map_floor_tbl.size())) return -1;
  const auto& row = map_floor_tbl[static_cast<size_t>(id - 1)];
  return (row.size() > 1 || row[0] != 0) ? id - 1 : -1;
}

bool MapAreaTables::map_floor_value(int row, int area, int& value) {
  if (row < 0 || row >= static_cast<int>(map_floor_tbl.size()) || area < 0) return false;
  const auto& r = map_floor_tbl[static_cast<size_t>(row)];
  if (area >= static_cast<int>(r.size())) return false;
  value = r[static_cast<size_t>(area)];
  return true;
}

std::string MapAreaTables::floor_label(const std::string& name, int floor, bool japan,
                                       const std::function<std::string(int)>& digits) {
  if (floor == kHighestFloor) return name + (japan ? "最上階" : " (highest floor)");
  if (floor == kLowestFloor) return name + (japan ? "最下層" : " (lowest floor)");
  if (floor >= 0) return japan ? name + digits(floor) + "階" : name + " (floor " + digits(floor) + ")";
  const std::string n = digits(-floor);
  return japan ? name + "地下" + n + "階" : name + " (underground floor " + n + ")";
}
