#pragma once
// A headless game whose resource folder holds scripts assembled for the
// test (the common file and one map file, both languages) and the "sjis"
// table of the data set.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "tools/script_asm.h"
#include "script/script.h"

class ScriptFixture : public ::testing::Test {
 protected:
  TempDir assets;
  TestGame t{"ja"};

  void SetUp() override {
    write("sjis.txt", mhtools::sjis_table_text());
    t.platform.resources().set_root(assets.str());
    t.start();
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream f(assets.str() + name, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void write(const std::string& name, const std::vector<uint8_t>& b) {
    write(name, std::string(b.begin(), b.end()));
  }

  // Assembles the two sources as the common file and the file of field
  // `field` (resource number field + 1) in both languages, and loads them
  // the way a map load does. Returns the common file's size.
  int load(const std::string& common, const std::string& map, int field = 0) {
    int size = 0;
    for (bool ja : {true, false}) {
      const auto c = mhtools::assemble_script(common, {ja, 0, {}});
      EXPECT_TRUE(c.ok()) << c.error_text();
      const auto m = mhtools::assemble_script(map, {ja, static_cast<int>(c.bytes.size()), c.names});
      EXPECT_TRUE(m.ok()) << m.error_text();
      const std::string pre = ja ? "mstr_" : "emstr_";
      write(pre + "000.bytes", c.bytes);
      char num[16];
      std::snprintf(num, sizeof num, "%03d", field + 1);
      if (!map.empty()) write(pre + num + ".bytes", m.bytes);
      if (ja) size = static_cast<int>(c.bytes.size());
    }
    gl().scr_hensu[299] = static_cast<int16_t>(field);
    s().scr_data_load(gl());
    return size;
  }

  gameSystem& g() { return t.g(); }
  GameLib& gl() { return t.gl(); }
  Script& s() { return t.g().script; }
  int16_t var(int n) { return gl().scr_hensu[static_cast<size_t>(n)]; }
  int flag(int n) { return gl().scr_flg[static_cast<size_t>(n)]; }
  // One field frame of the script.
  void step() { s().scr_go(gl(), 0); }
};
