#pragma once
// A data set like the built one with one field's map taken out, for the
// tests of what the game does with a field it has no map for: every field
// of the built world has its map, so such a field exists only this way. The
// folder holds a link to every file of the built data set but the map's own
// layers.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "tables/world_tables.h"
#include "temp_dir.h"

// The folder (with a trailing '/') inside dir, linking every file of the
// data set at built except the files of field's map; empty when the field
// has no map row or a link cannot be made.
inline std::string assets_without_map(const TempDir& dir, const std::string& built, int field) {
  namespace fs = std::filesystem;
  const int row = WorldTables::gctrl_map_idx_get(field, 0);
  if (field < 1 || row < 0 || row >= WorldTables::MAP_FILE_ROWS) return {};
  const auto& names = WorldTables::map_ptn_file_tbl[static_cast<size_t>(row)];
  const fs::path out = dir.path() / "assets";
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return {};
  for (const fs::directory_entry& e : fs::directory_iterator(built, ec)) {
    const std::string stem = e.path().stem().string();
    if (std::find(names.begin(), names.end(), stem) != names.end()) continue;
    fs::create_symlink(fs::absolute(e.path()), out / e.path().filename(), ec);
    if (ec) return {};
  }
  return ec ? std::string() : out.string() + "/";
}
