#include <gtest/gtest.h>

#include <algorithm>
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

TEST(ResourceFile, ScriptFileReadPutsTheTwoFilesOneAfterTheOther) {
  TestGame t("en");
  t.start();
  TempDir res;
  t.platform.resources().set_root(res.str());
  put_file(res.path() / "evt_000.bytes", "COMMON");
  put_file(res.path() / "evt_007.bytes", "MAP7");
  put_file(res.path() / "evt_120.bytes", "LONGER-ONE");
  Device& d = t.g().device;

  std::vector<int8_t> scr(16, '.');
  EXPECT_EQ(d.scr_file_read(scr, "evt", 0, 7), 10);
  EXPECT_EQ(buffer_text(scr, 16), "COMMONMAP7......");
  // A missing file counts as nothing; the other still goes first.
  std::fill(scr.begin(), scr.end(), '.');
  EXPECT_EQ(d.scr_file_read(scr, "evt", 3, 7), 4);
  EXPECT_EQ(buffer_text(scr, 16), "MAP7............");
  EXPECT_EQ(d.scr_file_read(scr, "evt", 3, 4), 0);
  // What does not fit the buffer is not copied.
  std::fill(scr.begin(), scr.end(), '.');
  EXPECT_EQ(d.scr_file_read(scr, "evt", 0, 120), 16);
  EXPECT_EQ(buffer_text(scr, 16), "COMMONLONGER-ONE");
  std::vector<int8_t> small(4, '.');
  EXPECT_EQ(d.scr_file_read(small, "evt", 0, 7), 4);
  EXPECT_EQ(buffer_text(small, 4), "COMM");
}

TEST(ResourceFile, PackedFileCheckComparesTheMd5WithTheHashFile) {
  TestGame t("en");
  t.start();
  Device& d = t.g().device;
  const std::filesystem::path dir = t.dir.path();
  const std::string data = (dir / "data03.bin").string(), hash = (dir / "data03_hs.bin").string();
  put_file(data, "abc");
  const auto unhex = [](const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
  };
  // MD5("abc"), then bytes past the 16 that count.
  const std::string digest = unhex("900150983cd24fb0d6963f7d28e17f72");
  put_file(hash, digest + "tail");
  EXPECT_EQ(d.chk_md5(data, hash), 1);

  std::string other = digest;
  other[15] = '\x73';
  put_file(hash, other);
  EXPECT_EQ(d.chk_md5(data, hash), 0);
  put_file(hash, digest.substr(0, 15));  // a hash file too short
  EXPECT_EQ(d.chk_md5(data, hash), 0);
  put_file(data, "abd");
  put_file(hash, digest);
  EXPECT_EQ(d.chk_md5(data, hash), 0);
  put_file(data, "");
  put_file(hash, unhex("d41d8cd98f00b204e9800998ecf8427e"));  // the empty file's digest
  EXPECT_EQ(d.chk_md5(data, hash), 1);

  // The switch that skips the comparison; a missing file is 0 even then.
  put_file(data, "abd");
  d.data_download_hash_chk_flg = 1;
  EXPECT_EQ(d.chk_md5(data, hash), 1);
  EXPECT_EQ(d.chk_md5((dir / "none.bin").string(), hash), 0);
  EXPECT_EQ(d.chk_md5(data, (dir / "none_hs.bin").string()), 0);
  d.data_download_hash_chk_flg = 0;
  EXPECT_EQ(d.chk_md5(data, (dir / "none_hs.bin").string()), 0);
  // A folder is no readable file.
  std::filesystem::create_directory(dir / "folder.bin");
  EXPECT_EQ(d.chk_md5((dir / "folder.bin").string(), hash), 0);
}

TEST(ResourceFile, TheTextLogWritesAThousandLinesAFile) {
  TestGame t("en");
  t.start();
  Device& d = t.g().device;
  const std::filesystem::path logs = std::filesystem::path(d.log_folder());
  ASSERT_FALSE(d.log_folder().empty());
  EXPECT_FALSE(d.log_file_list);
  d.LogFile("first");  // begins the list
  ASSERT_TRUE(d.log_file_list);
  d.LogFile("日本語");
  ASSERT_TRUE(d.LogOut("trace.txt"));
  EXPECT_FALSE(d.log_file_list) << "the list is dropped";
  const auto bytes = file_bytes(logs / "trace.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first\r\n日本語\r\n");

  // The 1,001st line first writes the thousand before it as LogFile0.
  for (int i = 0; i < 1000; ++i) d.LogFile("line " + std::to_string(i));
  EXPECT_FALSE(std::filesystem::exists(logs / "LogFile0"));
  d.LogFile("line 1000");
  ASSERT_TRUE(std::filesystem::exists(logs / "LogFile0"));
  const auto first = file_bytes(logs / "LogFile0");
  const std::string text(first.begin(), first.end());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1000);
  EXPECT_EQ(text.substr(0, 8), "line 0\r\n");
  EXPECT_EQ(text.substr(text.size() - 10), "line 999\r\n");
  EXPECT_EQ(d.log_file_cnt, 1);
  ASSERT_EQ(d.log_file_list->size(), 1u);
  EXPECT_EQ(d.log_file_list->front(), "line 1000");

  // No files folder, or a name that would leave the log folder: nothing written.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(d.LogOut("../escape"));
  d.mem_path.clear();
  EXPECT_FALSE(d.LogOut("trace2.txt"));
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(logs.parent_path().parent_path() / "escape"));
}
