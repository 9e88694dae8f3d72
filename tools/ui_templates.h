#pragma once
// The widget templates of the data set: written as sources in tools/ui/
// (NAME.mhu, in folders as the game names them: tools/ui/Equip/List.mhu is
// "ui/Equip/List"), read with the game's own reader and roles, and written
// into the data set as ui/.../NAME.txt when every one is sound. The language
// is described in src/platform/widget_template.h.
#include <string>
#include <vector>

namespace mhtools {

std::string ui_source_dir();

struct UiTemplateSource {
  std::string name;  // "ui/Equip/List"
  std::string text;
};
// Every template source under dir, sorted by name.
std::vector<UiTemplateSource> ui_template_sources(const std::string& dir = ui_source_dir());

// Writes every template into out; the number of files, or -1 after naming
// the first refused source (with its line) on stderr.
int write_ui_templates(const std::string& out, const std::string& dir = ui_source_dir());

}  // namespace mhtools
