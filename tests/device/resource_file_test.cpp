#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/device.h"
#include "device/sys_file.h"
#include "platform/resources.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

std::string text(const std::vector<int8_t>& buf, int len) {
  return std::string(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(len));
}

}  // namespace

TEST(ResourceFile, MonsterDataFileTriesTheEnglishNameFirstOnlyInEnglish) {
  TempDir res;
  plat::ResourceFolder folder;
  folder.set_root(res.str());
  put(res.path() / "set1_022.bytes", "plain");
  SysFile sf;
  int len = -1;

  // Only the plain file: English falls back to it.
  sf.fread_buff(folder, "set1_022", len, false);
  EXPECT_EQ(text(sf.buff, len), "plain");

  put(res.path() / "eset1_022.bytes", "english!");
  struct Case {
    bool japan;
    const char* want;
  };
  for (const Case& c : {Case{false, "english!"}, Case{true, "plain"}}) {
    SCOPED_TRACE(c.japan);
    sf.fread_buff(folder, "set1_022", len, c.japan);
    EXPECT_EQ(text(sf.buff, len), c.want);
  }
  // Other names have no English variant.
  put(res.path() / "emap.bytes", "e");
  put(res.path() / "map.bytes", "m");
  sf.fread_buff(folder, "map", len, false);
  EXPECT_EQ(text(sf.buff, len), "m");
}

TEST(ResourceFile, NameIsThePartBeforeTheFirstDotAndTextAssetsCount) {
  TempDir res;
  plat::ResourceFolder folder;
  folder.set_root(res.str());
  put(res.path() / "sjis.txt", "8140 3000");
  put(res.path() / "img_000.bytes", "PNGDATA");
  SysFile sf;
  int len = 0;
  sf.fread_buff(folder, "img_000.png.old", len, true);
  EXPECT_EQ(text(sf.buff, len), "PNGDATA");
  sf.fread_buff(folder, "sjis", len, true);
  EXPECT_EQ(text(sf.buff, len), "8140 3000");
}

TEST(ResourceFile, MissingTooLargeOrOutsideResourcesReadAsMissing) {
  TempDir res;
  plat::ResourceFolder folder;
  folder.set_root((res.path() / "assets").string());
  put(res.path() / "assets" / "big.bytes", std::string(SysFile::kBuffSize + 1, 'x'));
  put(res.path() / "assets" / "fits.bytes", std::string(SysFile::kBuffSize, 'y'));
  put(res.path() / "outside.bytes", "secret");
  SysFile sf;
  int len = -1;
  uint8_t unload = 0;

  sf.fread_buff(folder, "nothing", len, true, &unload);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(unload, 1);             // every read asks the driver to release unused resources
  EXPECT_TRUE(sf.err_msg.empty());  // a missing resource is no failure

  sf.fread_buff(folder, "fits", len, true);
  EXPECT_EQ(len, SysFile::kBuffSize);

  sf.fread_buff(folder, "big", len, true);
  EXPECT_EQ(len, 0);
  EXPECT_FALSE(sf.err_msg.empty());

  sf.fread_buff(folder, "../outside", len, true);
  EXPECT_EQ(len, 0);
  sf.fread_buff(folder, (res.path() / "outside").string(), len, true);
  EXPECT_EQ(len, 0);
}

TEST(ResourceFile, FileReadCopiesWhatWasAskedAndWhatFits) {
  TestGame t("en");
  t.start();
  TempDir res;
  t.platform.resources().set_root(res.str());
  put(res.path() / "mstr_000.bytes", "ABCDEFGH");
  put(res.path() / "empty.bytes", "");
  Device& d = t.g().device;
  t.gsys->res_unload_req_flg = 0;

  std::vector<int8_t> data(12, '.');
  EXPECT_EQ(d.file_read("mstr_000", data, 0, 3), 3);  // data_size smaller than the resource
  EXPECT_EQ(text(data, 12), "ABC.........");
  EXPECT_EQ(t.gsys->res_unload_req_flg, 1);
  EXPECT_EQ(d.file_read("mstr_000", data, 3, 12), 8);  // a second file after the first
  EXPECT_EQ(text(data, 12), "ABCABCDEFGH.");

  // Past the end of data: only what fits, or nothing.
  EXPECT_EQ(d.file_read("mstr_000", data, 8, 12), 4);
  EXPECT_EQ(text(data, 12), "ABCABCDEABCD");
  EXPECT_EQ(d.file_read("mstr_000", data, 12, 12), 0);
  EXPECT_EQ(d.file_read("mstr_000", data, 13, 12), 0);
  EXPECT_EQ(d.file_read("mstr_000", data, -1, 12), 0);
  EXPECT_EQ(text(data, 12), "ABCABCDEABCD");

  EXPECT_EQ(d.file_read("missing", data, 0, 12), -1);
  EXPECT_EQ(d.file_read("empty", data, 0, 12), -1);
}

TEST(ResourceFile, PackedFileNames) {
  TestGame t("ja");
  t.start();
  Device& d = t.g().device;
  d.mem_path = "/data/files/";
  EXPECT_EQ(d.get_bgm_bundle_name(), "/data/files/data00.bin");
  EXPECT_EQ(d.get_se_bundle_name(), "/data/files/data02.bin");
  EXPECT_EQ(d.get_bvoice_bundle_name(), "/data/files/data08.bin");
  for (const char* name : {"mstr_000", "img_000", "bgm_00", "set1_022", ""})
    EXPECT_EQ(d.get_data_bundle_name(name), "");
  // Without a files folder there is no packed file (never a relative path).
  d.mem_path.clear();
  EXPECT_EQ(d.get_bgm_bundle_name(), "");
}

TEST(ResourceFile, BundleLookupRules) {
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
  for (const Case& c : cases) EXPECT_EQ(Device::bundle_group_of(groups, c.name), c.group) << c.name;
}
