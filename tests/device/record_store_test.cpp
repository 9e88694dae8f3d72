/*
 * Checks the device's save records through a started game whose files folder is a temporary
 * directory: what lands on disk, what each call returns, and which buffers stay untouched. Tests
 * either save through the Device and inspect the raw file, or plant a file directly and ask the
 * Device to read it. Some boot tests need a chosen language or files in place before start, so
 * they build their own TestGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "device/device.h"
#include "support/files.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

// Goes around the store, so a test can give a record a length that setRecord would refuse.
void write_file(const fs::path& p, size_t size, int8_t fill) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  std::vector<char> raw(size, static_cast<char>(fill));
  f.write(raw.data(), static_cast<std::streamsize>(raw.size()));
}

std::vector<int8_t> pattern(size_t n) {
  std::vector<int8_t> v(n);
  // The cast wraps: i = 17 gives 122, i = 18 gives 129, stored as -127. Neighbouring bytes differ,
  // so a copy shifted by one byte shows; the sequence repeats only after 256 bytes.
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<int8_t>(i * 7 + 3);
  return v;
}

struct RecordStoreTest : ::testing::Test {
  TestGame t{"en"};
  void SetUp() override { t.start(); }
  Device& dev() { return t.g().device; }
  fs::path rec(const std::string& file) { return fs::path(t.dir.str()) / file; }
};

}  // namespace

TEST_F(RecordStoreTest, EveryRecordRoundTripsAtItsExactSize) {
  ASSERT_EQ(dev().mem_path, t.dir.str());
  const std::pair<int, int> records[] = {{0, 256},   {2, 14000}, {3, 14000}, {4, 14000},
                                         {5, 14000}, {6, 40},    {7, 14000}, {8, 14000}};
  for (auto [num, size] : records) {
    SCOPED_TRACE(num);
    EXPECT_EQ(Device::record_size(num), size);
    const auto data = pattern(static_cast<size_t>(size));
    EXPECT_EQ(dev().setRecord(num, data, size), size);
    EXPECT_EQ(file_bytes(rec("savedata" + std::to_string(num))), data);
    std::vector<int8_t> back(static_cast<size_t>(size), 0);
    EXPECT_EQ(dev().getRecord(num, back, size), size);
    EXPECT_EQ(back, data);
  }
  // No temporary files are left beside the records.
  for (const auto& e : fs::directory_iterator(t.dir.path())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(RecordStoreTest, ReadCopiesAtMostTheFileAndLeavesTheRestOfTheBuffer) {
  const auto data = pattern(256);
  ASSERT_EQ(dev().setRecord(0, data, 256), 256);

  // 99 marks bytes that must not be written. The pattern holds 73 at index 10, so one byte copied
  // too many would change small[10].
  std::vector<int8_t> small(300, 99);
  EXPECT_EQ(dev().getRecord(0, small, 10), 10);
  EXPECT_TRUE(std::equal(data.begin(), data.begin() + 10, small.begin()));
  EXPECT_EQ(small[10], 99);

  std::vector<int8_t> big(300, 99);
  // The count returned is the smallest of the length asked for, the file and the buffer: 10 above,
  // 256 here because the file ends first, and 4 below.
  EXPECT_EQ(dev().getRecord(0, big, 300), 256);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), big.begin()));
  EXPECT_EQ(big[256], 99);

  // A length past the end of the buffer copies only what fits.
  std::vector<int8_t> tiny(4, 99);
  EXPECT_EQ(dev().getRecord(0, tiny, 256), 4);
}

TEST_F(RecordStoreTest, MissingOrDamagedRecordReadsAsNoDataAndLeavesTheBuffer) {
  std::vector<int8_t> buf(14000, 42);
  EXPECT_EQ(dev().getRecord(2, buf, 14000), -1);  // missing
  struct Case {
    int num;
    size_t length;
  };
  // Each length misses its record's fixed size: 256 for record 0, 40 for record 6, 14000 for 2 and
  // 8. A whole number of words, as in 42, is not enough.
  const Case damaged[] = {{0, 255}, {0, 257}, {0, 1}, {6, 39}, {6, 42}, {2, 13999}, {8, 14001}};
  for (const Case& c : damaged) {
    SCOPED_TRACE(testing::Message() << c.num << "/" << c.length);
    write_file(rec("savedata" + std::to_string(c.num)), c.length, 5);
    EXPECT_EQ(dev().getRecord(c.num, buf, 14000), -1);
  }
  EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](int8_t b) { return b == 42; }));
}

TEST_F(RecordStoreTest, WriteReplacesTheWholeFileAndAFailedWriteKeepsTheOldRecord) {
  // An old, over-long system record is replaced by exactly 256 bytes.
  write_file(rec("savedata0"), 300, 1);
  const auto data = pattern(256);
  ASSERT_EQ(dev().setRecord(0, data, 256), 256);
  EXPECT_EQ(file_bytes(rec("savedata0")), data);

  // When the temporary file cannot be made, every attempt fails and the
  // record on disk is untouched.
  fs::create_directories(rec("savedata0.tmp") / "blocker");
  // Starting one byte into the pattern gives 10 where the saved record has 3, so new data reaching
  // the file would show. The length itself is correct.
  const auto other = pattern(256 + 1);
  EXPECT_EQ(dev().setRecord(0, std::span(other).subspan(1), 256), -1);
  EXPECT_EQ(file_bytes(rec("savedata0")), data);

  // A record path that is a folder cannot be replaced either.
  fs::create_directories(rec("savedata6") / "blocker");
  std::vector<int8_t> points(40, 1);
  EXPECT_EQ(dev().setRecord(6, points, 40), -1);
  // Nothing blocks the temporary in this case, only the final replacement, so the failed save has
  // to clear away its own temporary.
  EXPECT_FALSE(fs::exists(rec("savedata6.tmp")));
}

TEST_F(RecordStoreTest, WrongLengthsAndUnusedRecordsAreRefused) {
  const auto data = pattern(14000);
  EXPECT_EQ(dev().setRecord(0, data, 100), -1);                       // not the system record's size
  EXPECT_EQ(dev().setRecord(0, std::span(data).first(10), 256), -1);  // past the buffer
  EXPECT_EQ(dev().setRecord(1, data, 256), -1);                       // record 1 is never used
  EXPECT_EQ(dev().setRecord(9, data, 256), -1);
  EXPECT_EQ(dev().setRecord(-1, data, 256), -1);
  for (int num : {0, 1, 9, -1}) EXPECT_FALSE(fs::exists(rec("savedata" + std::to_string(num)))) << num;
}

TEST_F(RecordStoreTest, NoFilesFolderStoresNothingAnywhere) {
  TempDir cwd;
  const fs::path old = fs::current_path();
  // With mem_path empty, a name joined to it would become a relative path. Working in an empty
  // folder makes such a stray file visible.
  fs::current_path(cwd.path());
  dev().mem_path.clear();
  const auto data = pattern(256);
  std::vector<int8_t> buf(256, 7);
  EXPECT_EQ(dev().setRecord(0, data, 256), -1);
  EXPECT_EQ(dev().getRecord(0, buf, 256), -1);
  EXPECT_EQ(dev().setRecordName("gc_save", data, 16), -1);
  EXPECT_EQ(dev().initRecordStore(), 0);
  // The working folder belongs to the whole process, so it is put back before cwd is destroyed and
  // other tests run. The checks above must stay EXPECT: a failing ASSERT would return before this
  // line.
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(cwd.path()));
  EXPECT_EQ(buf, std::vector<int8_t>(256, 7));
}

TEST_F(RecordStoreTest, PointRecordIsLittleEndianWordsAndAMissingOneLeavesThePoints) {
  GameLib& gl = t.gl();
  gl.kakin_hensu.fill(0);
  gl.kakin_hensu[0] = 0x1234;
  gl.kakin_hensu[1] = -2;
  gl.kakin_hensu[19] = -32768;

  // Missing: 0 words, points untouched.
  EXPECT_EQ(dev().data_idx_load_short(gl.kakin_hensu, 6, 40), 0);
  EXPECT_EQ(gl.kakin_hensu[0], 0x1234);

  EXPECT_EQ(dev().data_idx_save_short(gl.kakin_hensu, 6, 0, 20), 40);
  const auto bytes = file_bytes(rec("savedata6"));
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes[0], 0x34);
  EXPECT_EQ(bytes[1], 0x12);
  EXPECT_EQ(bytes[2], -2);  // 0xFE
  EXPECT_EQ(bytes[3], -1);  // 0xFF
  EXPECT_EQ(bytes[38], 0);
  EXPECT_EQ(bytes[39], -128);  // 0x80

  const auto saved = gl.kakin_hensu;
  gl.kakin_hensu.fill(5);
  EXPECT_EQ(dev().data_idx_load_short(gl.kakin_hensu, 6, 40), 20);
  EXPECT_EQ(gl.kakin_hensu, saved);
}

TEST(RecordStoreBoot, FirstStartWritesTheDeviceLanguageIntoTheSystemRecord) {
  const std::pair<const char*, int8_t> cases[] = {{"en", 1}, {"ja", 0}};
  for (auto [lang, byte41] : cases) {
    SCOPED_TRACE(lang);
    TestGame t(lang);
    t.start();
    GameLib& gl = t.gl();
    // The marker differs from both expected values; without it the 0 for "ja" could be a byte
    // nobody had set.
    gl.sys_save[41] = 77;
    t.g().device._initRecordStore();
    EXPECT_EQ(gl.datLodFlg, 1);
    EXPECT_TRUE(gl.gamIniFlg);
    EXPECT_TRUE(gl.gamIniFlg2);
    EXPECT_EQ(gl.sys_save[41], byte41);
    const auto rec0 = file_bytes(fs::path(t.dir.str()) / "savedata0");
    ASSERT_EQ(rec0.size(), 256u);
    EXPECT_EQ(rec0[41], byte41);

    // The next start finds the record and keeps it.
    t.g().device._initRecordStore();
    EXPECT_EQ(gl.datLodFlg, 0);
    EXPECT_FALSE(gl.gamIniFlg);
    EXPECT_FALSE(gl.gamIniFlg2);
  }
}

TEST(RecordStoreBoot, EmptySystemRecordCountsAsMissing) {
  TestGame t("en");
  t.start();
  write_file(fs::path(t.dir.str()) / "savedata0", 0, 0);
  std::vector<int8_t> buf(256, 3);
  EXPECT_LT(t.g().device.getRecord(0, buf, 256), 1);
  EXPECT_EQ(buf, std::vector<int8_t>(256, 3));
  EXPECT_EQ(t.g().device.initRecordStore(), 0);
  // This call replaces the empty file with a full record, so the checks that depend on the empty
  // one come before it.
  t.g().device._initRecordStore();
  EXPECT_EQ(t.gl().datLodFlg, 1);
  EXPECT_EQ(fs::file_size(fs::path(t.dir.str()) / "savedata0"), 256u);
}

TEST_F(RecordStoreTest, NamedRecordsKeepToTheFolderAndTheAchievementSize) {
  const auto data = pattern(16);
  EXPECT_EQ(dev().setRecordName("gc_save", data, 16), 16);
  std::vector<int8_t> back(16, 0);
  EXPECT_EQ(dev().getRecordName("gc_save", back, 16), 16);
  EXPECT_EQ(back, data);
  EXPECT_EQ(dev().setRecordName("gc_save", data, 15), -1);

  write_file(rec("gc_save"), 20, 9);
  std::vector<int8_t> buf(16, 0);
  EXPECT_EQ(dev().getRecordName("gc_save", buf, 16), -1);
  EXPECT_EQ(buf, std::vector<int8_t>(16, 0));

  // Names that are empty, hold a slash or contain ".." are refused, even a..b, where the dots are
  // no step to a parent folder.
  for (const char* bad : {"", "..", "../gc_save", "sub/gc_save", "/tmp/gc_save", "a..b"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(dev().setRecordName(bad, data, 16), -1);
    EXPECT_EQ(dev().getRecordName(bad, buf, 16), -1);
  }
  EXPECT_FALSE(fs::exists(t.dir.path().parent_path() / "gc_save"));
}

TEST_F(RecordStoreTest, PackingHelpersAreLittleEndianAndSigned) {
  std::vector<int8_t> b(8, 0);
  dev().set_s_data_buff(b, 1, -2);
  EXPECT_EQ(b[1], -2);
  EXPECT_EQ(b[2], -1);
  EXPECT_EQ(dev().get_s_data_buff(b, 1), -2);
  dev().set_i_data_buff(b, 4, static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[7], -128);
  EXPECT_EQ(dev().get_i_data_buff(b, 4), static_cast<int32_t>(0x80000001u));

  // 0x00FF becomes the bytes -1 and 0. Reading it back as 0x00FF needs the low byte taken as
  // unsigned; sign extension would turn it into -1.
  const std::vector<int16_t> words{0x1234, -1, 0x00FF, -32768};
  std::vector<int8_t> bytes(10, 0);
  dev().data_move_short2byte(bytes, words, 2, 0, 4);
  EXPECT_EQ(bytes, (std::vector<int8_t>{0, 0, 0x34, 0x12, -1, -1, -1, 0, 0, -128}));
  std::vector<int16_t> back(6, 0);
  dev().data_move_byte2short(back, bytes, 1, 2, 4);
  EXPECT_EQ(back, (std::vector<int16_t>{0, 0x1234, -1, 0x00FF, -32768, 0}));

  std::vector<int8_t> same{1, 2, 3, 4, 5, 6};
  dev().data_move_byte2byte(same, same, 2, 0, 4);  // overlapping copy within one array
  // A plain forward loop would read bytes it had just written and give 1 2 1 2 1 2, so the copy
  // must behave like memmove.
  EXPECT_EQ(same, (std::vector<int8_t>{1, 2, 1, 2, 3, 4}));
}

TEST_F(RecordStoreTest, PackingHelpersCopyOnlyWhatFits) {
  std::vector<int8_t> d(6, 0);
  const std::vector<int8_t> s{1, 2, 3, 4, 5, 6};
  dev().data_move_byte2byte(d, s, 4, 0, 6);  // room for 2
  EXPECT_EQ(d, (std::vector<int8_t>{0, 0, 0, 0, 1, 2}));
  dev().data_move_byte2byte(d, s, -1, 0, 3);  // a negative offset copies nothing
  dev().data_move_byte2byte(d, s, 0, 7, 3);
  EXPECT_EQ(d, (std::vector<int8_t>{0, 0, 0, 0, 1, 2}));

  std::vector<int8_t> odd(5, 0);
  const std::vector<int16_t> w{0x0101, 0x0202, 0x0303};
  dev().data_move_short2byte(odd, w, 0, 0, 3);  // two whole words fit
  EXPECT_EQ(odd, (std::vector<int8_t>{1, 1, 2, 2, 0}));
  std::vector<int16_t> ws(2, 0);
  dev().data_move_byte2short(ws, s, 0, 0, 3);  // room for 2 words
  EXPECT_EQ(ws, (std::vector<int16_t>{0x0201, 0x0403}));

  std::vector<int8_t> b(4, 9);
  // A two-byte value at 3 would need byte 4, past the end. Reads that do not fit give 0, and the
  // writes below change nothing, not even the bytes that would fit.
  EXPECT_EQ(dev().get_s_data_buff(b, 3), 0);
  EXPECT_EQ(dev().get_i_data_buff(b, 1), 0);
  EXPECT_EQ(dev().get_i_data_buff(b, -4), 0);
  dev().set_s_data_buff(b, 3, 0x7777);
  dev().set_i_data_buff(b, 1, 0x77777777);
  EXPECT_EQ(b, std::vector<int8_t>(4, 9));
}

// A write cut short leaves NAME.tmp beside the record: the next start removes
// the game's own temporaries and nothing else in the folder.
TEST(RecordStoreBoot, StaleTemporariesOfRecordsAreRemovedAtStart) {
  // The folder is filled before the game starts, and declared before t so that it outlives the
  // game using it.
  TempDir data;
  for (const char* f : {"savedata0.tmp", "savedata5.tmp", "gc_save.tmp"}) write_file(fs::path(data.str()) / f, 9, 1);
  // Near misses: a wrong stem, no number, a letter for the number, and a finished record without
  // .tmp.
  for (const char* f : {"notes.tmp", "savedata.tmp", "savedataX.tmp", "savedata5"}) write_file(fs::path(data.str()) / f, 9, 1);
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  for (const char* f : {"savedata0.tmp", "savedata5.tmp", "gc_save.tmp"})
    EXPECT_FALSE(fs::exists(fs::path(data.str()) / f)) << f;
  for (const char* f : {"notes.tmp", "savedata.tmp", "savedataX.tmp", "savedata5"})
    EXPECT_TRUE(fs::exists(fs::path(data.str()) / f)) << f;
}

TEST_F(RecordStoreTest, AFolderOrAnOversizedFileInPlaceOfARecordReadsAsNoData) {
  std::vector<int8_t> buf(256, 5);
  fs::create_directory(rec("savedata6"));
  EXPECT_EQ(dev().getRecord(6, buf, 40), -1);
  // 2 << 20 is 2,097,152 bytes, where a 16-byte record is expected.
  write_file(rec("gc_save"), size_t{2} << 20, 1);
  EXPECT_EQ(dev().getRecordName("gc_save", buf, 16), -1);
  EXPECT_EQ(buf, std::vector<int8_t>(256, 5)) << "the buffer is left alone";
}
