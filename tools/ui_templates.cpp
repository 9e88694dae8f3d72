#include "tools/ui_templates.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menu/canvas/canvas_templates.h"
#include "tables/item_tables.h"
#include "tables/layout_tables.h"

namespace mhtools {

std::string ui_source_dir() {
#ifdef MH_UI_SOURCE_DIR
  return MH_UI_SOURCE_DIR;
#else
  return "tools/ui";
#endif
}

std::vector<UiTemplateSource> ui_template_sources(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<UiTemplateSource> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".mhu") continue;
    std::ifstream f(it->path(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    fs::path rel = fs::relative(it->path(), dir, ec);
    rel.replace_extension();
    out.push_back({"ui/" + rel.generic_string(), ss.str()});
  }
  // The option icons' sprite list, from the game's own pattern numbers: a
  // root whose images, in order, are the list.
  std::string icon = "# The option slots' icons, by option kind - 1 (generated).\nnode icon\n";
  for (int k = 0; k < 41; ++k)
    icon += "  image i" + std::to_string(k) + " sprite=" + std::to_string(ItemTables::getPtnNum_para_icon_tbl(k)) + "\n";
  out.push_back({"ui/icon", icon});
  // The members' faces by character number, for their tabs: cut 19 of each
  // status portrait (its 90 x 66 frame round the face, the portrait rows'
  // cut), which the field loads for the menus. Characters past the five
  // portraits have none: their tabs show the tile's colour.
  constexpr int kFaceCut = 19;
  std::string chara = "# The members' faces, by character number (generated).\nnode chara\n";
  for (size_t c = 0; c < LayoutTables::stat_bup_start_tbl.size(); ++c)
    chara += "  image f" + std::to_string(c) + " w=90 h=66 sprite=" +
             std::to_string(LayoutTables::stat_bup_start_tbl[c] + kFaceCut) + "\n";
  out.push_back({"ui/chara", chara});
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

int write_ui_templates(const std::string& out, const std::string& dir) {
  namespace fs = std::filesystem;
  const auto sources = ui_template_sources(dir);
  for (const auto& s : sources) {
    const auto r = plat::ui::parse_template(s.text, "tools/" + s.name.substr(0) + ".mhu", CanvasMenu::canvas_roles());
    if (!r.tmpl) {
      std::fprintf(stderr, "widget template refused: %s\n", r.error.c_str());
      return -1;
    }
  }
  for (const auto& s : sources) {
    const fs::path p = fs::path(out) / (s.name + ".txt");
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary);
    f << s.text;
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", p.c_str());
      return -1;
    }
  }
  return static_cast<int>(sources.size());
}

}  // namespace mhtools
