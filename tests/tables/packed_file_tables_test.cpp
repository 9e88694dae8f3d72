#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/packed_file_tables.h"

TEST(PackedFileTables, BundleLookupRules) {
  const std::vector<std::string> groups[] = {{"tex_a", "@ui_"}, {"tex_b"}, {"@tex_"}};
  struct Case {
    const char* name;
    int group;
  };
  const Case cases[] = {
      {"tex_a", 0},          // exact
      {"my_ui_frame", 0},    // "@" entry: contains the rest
      {"ui_frame_png", -1},  // "@" entries never match a name containing "png"
      {"tex_b", 1},          // exact beats the later "@tex_"
      {"tex_c", 2},         {"other", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PackedFileTables::bundle_group_of(groups, c.name), c.group) << c.name;
}
