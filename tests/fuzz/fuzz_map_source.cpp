// Fuzz target: the map builder's source readers and validator. The first
// byte picks the reader: 0 a tileset source, anything else a map source,
// optionally followed by a NUL and the map's script source; a map is
// validated against the data set's tileset of the family it names, with the
// treasure boxes of its field. Seeds: the data set's tileset and map sources
// (a map with its script).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "tables/content/box_records.h"
#include "tools/map_source.h"

namespace {

const std::map<char, mhtools::Tileset>& tilesets() {
  static const std::map<char, mhtools::Tileset> sets = [] {
    std::map<char, mhtools::Tileset> s;
    for (const auto& e : std::filesystem::directory_iterator(mhtools::map_source_dir())) {
      if (e.path().extension() != ".mht") continue;
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      std::vector<mhtools::MapMessage> errors;
      mhtools::Tileset ts = mhtools::parse_tileset(ss.str(), e.path().filename().string(), errors);
      s.emplace(ts.family, std::move(ts));
    }
    return s;
  }();
  return sets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<mhtools::MapMessage> errors;
  if (data[0] == 0) {
    const mhtools::Tileset ts = mhtools::parse_tileset(text, "fuzz.mht", errors);
    (void)ts.attribute_file();
    return 0;
  }
  const size_t nul = text.find('\0');
  const std::string_view map_text = text.substr(0, nul);
  const std::string_view script = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
  mhtools::MapSource m = mhtools::parse_map(map_text, "fuzz.mhm", errors);
  const auto ts = tilesets().find(m.family);
  if (ts == tilesets().end()) return 0;
  std::vector<std::array<int, 2>> boxes;
  const auto& box = box_content::tbox_data;
  for (size_t r = 0; r + 14 <= box.size() && box[r] != -1; r += 14)
    if (box[r] == m.map) boxes.push_back({box[r + 1], box[r + 2]});
  mhtools::validate_map(m, ts->second, boxes, script, errors);
  if (errors.empty()) (void)mhtools::map_layer_files(m);
  return 0;
}
