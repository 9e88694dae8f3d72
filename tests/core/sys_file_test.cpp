// The byte-resource reader: the English name first, the name rule, and
// what reads as missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/sys_file.h"
#include "platform/resources.h"
#include "support/files.h"
#include "support/test_game.h"

// With japan false, set1_022 is looked for as eset1_022 first and under its plain name second;
// with japan true the e name is passed over.
TEST(SysFile, MonsterDataFileTriesTheEnglishNameFirstOnlyInEnglish) {
  TempDir res;
  plat::ResourceFolder folder;
  folder.set_root(res.str());
  put_file(res.path() / "set1_022.bytes", "plain");
  SysFile sf;
  int len = -1;

  // Only the plain file: English falls back to it.
  sf.fread_buff(folder, "set1_022", len, false);
  EXPECT_EQ(buffer_text(sf.buff, len), "plain");

  put_file(res.path() / "eset1_022.bytes", "english!");
  struct Case {
    bool japan;
    const char* want;
  };
  for (const Case& c : {Case{false, "english!"}, Case{true, "plain"}}) {
    SCOPED_TRACE(c.japan);
    // One SysFile serves both reads, so len must shrink with the data: the 5 bytes of plain follow
    // the 8 of english! in the same buffer.
    sf.fread_buff(folder, "set1_022", len, c.japan);
    EXPECT_EQ(buffer_text(sf.buff, len), c.want);
  }
  // Other names have no English variant.
  put_file(res.path() / "emap.bytes", "e");
  // emap.bytes is a decoy: a prefix put before this name too would make the English read return e.
  put_file(res.path() / "map.bytes", "m");
  sf.fread_buff(folder, "map", len, false);
  EXPECT_EQ(buffer_text(sf.buff, len), "m");
}

TEST(SysFile, NameIsThePartBeforeTheFirstDotAndTextAssetsCount) {
  TempDir res;
  plat::ResourceFolder folder;
  folder.set_root(res.str());
  put_file(res.path() / "sjis.txt", "8140 3000");
  put_file(res.path() / "img_000.bytes", "PNGDATA");
  SysFile sf;
  int len = 0;
  // The first dot leaves img_000; cutting at the last one would ask for img_000.png, which no file
  // here provides.
  sf.fread_buff(folder, "img_000.png.old", len, true);
  EXPECT_EQ(buffer_text(sf.buff, len), "PNGDATA");
  sf.fread_buff(folder, "sjis", len, true);
  EXPECT_EQ(buffer_text(sf.buff, len), "8140 3000");
}

TEST(SysFile, MissingTooLargeOrOutsideResourcesReadAsMissing) {
  TempDir res;
  plat::ResourceFolder folder;
  // The root is a subfolder, so outside.bytes does exist on disk but lies one level above it.
  folder.set_root((res.path() / "assets").string());
  // The two sizes straddle the limit: kBuffSize bytes still fit, one more gives length 0 and an
  // error text.
  put_file(res.path() / "assets" / "big.bytes", std::string(SysFile::kBuffSize + 1, 'x'));
  put_file(res.path() / "assets" / "fits.bytes", std::string(SysFile::kBuffSize, 'y'));
  put_file(res.path() / "outside.bytes", "secret");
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
  // An absolute name is tried as well because std::filesystem drops the folder when such a path is
  // joined to it.
  sf.fread_buff(folder, (res.path() / "outside").string(), len, true);
  EXPECT_EQ(len, 0);
}
