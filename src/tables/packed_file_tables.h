#pragma once
// The packed asset files data01.bin .. data07.bin: which resource names each
// one holds, and the rule that finds a name's file.
#include <span>
#include <string>
#include <vector>

struct PackedFileTables {
  // The names held in the packed files data01.bin .. data07.bin, one row per
  // file. Every row is empty in this build, so every resource comes from the
  // resource folder.
  static inline const std::vector<std::string> data_in_bundle[7] = {};

  // The group (0..6) of the first entry of groups that holds fname, or -1:
  // an entry equal to fname, or an entry "@part" when fname does not contain
  // "png" and does contain part.
  static int bundle_group_of(std::span<const std::vector<std::string>> groups, const std::string& fname) {
    const bool is_png = fname.find("png") != std::string::npos;
    for (size_t grp = 0; grp < groups.size(); ++grp) {
      for (const std::string& e : groups[grp]) {
        if (e == fname) return static_cast<int>(grp);
        if (!e.empty() && e[0] == '@' && !is_png && fname.find(e.substr(1)) != std::string::npos)
          return static_cast<int>(grp);
      }
    }
    return -1;
  }
};
