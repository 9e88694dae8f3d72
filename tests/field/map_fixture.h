#pragma once
// A headless game whose resource folder receives small map files written
// by the test: layer files of one map and a tileset attribute file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "field/field.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace maptest {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// A tile layer: 16-bit width and height, then one 16-bit value per cell,
// rows[y][x].
inline Bytes tile_layer(const std::vector<std::vector<int>>& rows) {
  Bytes b;
  const int h = static_cast<int>(rows.size()), w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
  put16(b, w);
  put16(b, h);
  for (const auto& r : rows)
    for (int v : r) put16(b, v);
  return b;
}

// Encounter groups: 16-bit sizes, one byte per cell.
inline Bytes byte_layer(const std::vector<std::vector<int>>& rows) {
  Bytes b;
  const int h = static_cast<int>(rows.size()), w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
  put16(b, w);
  put16(b, h);
  for (const auto& r : rows)
    for (int v : r) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// Heights: 8-bit sizes, nibbles high first, in cell order across rows.
inline Bytes height_layer(const std::vector<std::vector<int>>& rows) {
  Bytes b;
  const int h = static_cast<int>(rows.size()), w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
  b.push_back(static_cast<uint8_t>(w));
  b.push_back(static_cast<uint8_t>(h));
  int n = 0;
  for (const auto& r : rows) {
    for (int v : r) {
      if ((n & 1) == 0) b.push_back(static_cast<uint8_t>((v & 0xF) << 4));
      else b.back() = static_cast<uint8_t>(b.back() | (v & 0xF));
      ++n;
    }
  }
  return b;
}

// Stop areas in cells {left, top, right, bottom}.
inline Bytes stop_layer(const std::vector<std::array<int, 4>>& areas) {
  Bytes b{static_cast<uint8_t>(areas.size())};
  for (const auto& a : areas)
    for (int v : a) put16(b, v);
  return b;
}

// Tileset attribute file: 123 unread bytes, then one raw byte per tile.
inline Bytes atr_file(const std::vector<int>& raw) {
  Bytes b(123, 0);
  for (int v : raw) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// The test tileset: tile k has raw kind k (0..23), so the codes follow the
// kind order: stairs 0, floor 1, kind 2 2, hole 3, kind 3 4, 4..7 5..8,
// wall 9, kind 20 10, kind 22 11, partial kinds 8..19 codes 12..23.
inline std::vector<int> kinds_tileset() {
  std::vector<int> raw;
  for (int k = 0; k < 24; ++k) raw.push_back(k);
  return raw;
}

// Map 4 place 0 uses file row 4 ("l_map00") and tileset row 4 ("l_map").
inline constexpr int kMap = 4;

class MapFixture : public ::testing::Test {
 protected:
  TempDir assets;
  TestGame t{"ja"};

  void SetUp() override {
    t.platform.resources().set_root(assets.str());
    t.start();
  }

  void write(const std::string& name, const Bytes& b) {
    std::ofstream f(assets.str() + name + ".bytes", std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // The file name of layer type `type` of map 4, place 0.
  static std::string layer(int type) {
    return std::string(WorldTables::map_ptn_file_tbl[kMap][static_cast<size_t>(type)]);
  }
  void tileset(const std::vector<int>& raw) {
    write("l_map_cel_mp", atr_file(raw));
    f().gctrl_map_png_set(gl(), kMap, 0);
  }

  gameSystem& g() { return t.g(); }
  GameLib& gl() { return t.gl(); }
  Field& f() { return t.g().field; }
  // The grid step A of field motion.
  int step() const { return 60 / t.gsys->game()->tables.cel_move_cnt; }
};

}  // namespace maptest
