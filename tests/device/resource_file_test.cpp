#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/device.h"
#include "support/files.h"
#include "support/test_game.h"

TEST(ResourceFile, FileReadCopiesWhatWasAskedAndWhatFits) {
  TestGame t("en");
  t.start();
  TempDir res;
  t.platform.resources().set_root(res.str());
  put_file(res.path() / "mstr_000.bytes", "ABCDEFGH");
  put_file(res.path() / "empty.bytes", "");
  Device& d = t.g().device;
  t.gsys->res_unload_req_flg = 0;

  std::vector<int8_t> data(12, '.');
  EXPECT_EQ(d.file_read("mstr_000", data, 0, 3), 3);  // data_size smaller than the resource
  EXPECT_EQ(buffer_text(data, 12), "ABC.........");
  EXPECT_EQ(t.gsys->res_unload_req_flg, 1);
  EXPECT_EQ(d.file_read("mstr_000", data, 3, 12), 8);  // a second file after the first
  EXPECT_EQ(buffer_text(data, 12), "ABCABCDEFGH.");

  // Past the end of data: only what fits, or nothing.
  EXPECT_EQ(d.file_read("mstr_000", data, 8, 12), 4);
  EXPECT_EQ(buffer_text(data, 12), "ABCABCDEABCD");
  EXPECT_EQ(d.file_read("mstr_000", data, 12, 12), 0);
  EXPECT_EQ(d.file_read("mstr_000", data, 13, 12), 0);
  EXPECT_EQ(d.file_read("mstr_000", data, -1, 12), 0);
  EXPECT_EQ(buffer_text(data, 12), "ABCABCDEABCD");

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
