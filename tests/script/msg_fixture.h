#pragma once
// A started headless game with a small Shift-JIS table, a message block
// placed in the script buffer by hand, and one-frame steps of the message
// flow and the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_state.h"
#include "support/text.h"
#include "../menu/menu_draw_fixture.h"
#include "script/msg_page.h"
#include "script/script.h"

class MsgFixture : public MenuDrawFixture {
 protected:
  static constexpr int kBase = 100;
  explicit MsgFixture(const char* lang = "ja") : MenuDrawFixture(lang) {}

  void SetUp() override {
    MenuDrawFixture::SetUp();
    // Printable ASCII and a few Japanese characters: あ い ア 話
    const std::string tbl = ascii_sjis_table("82A0\t3042\n82A2\t3044\n8341\t30A2\n9862\t8A71\n");
    sc().sjis_tbl_build(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(tbl.data()), tbl.size()));
    gl().ss().scr_msg_idx = -1;
    gl().ss().scr_msg_wait = 0;
    gl().not_flip_cnt = 0;
    gl().gamPha = 13;  // the field
    gl().scr_hensu[hensu::kEventKind] = 0;
  }

  // A text line: its bytes and the line end.
  static std::string L(std::string_view s) {
    std::string r(s);
    r.push_back('\0');
    return r;
  }
  // Places a message block at kBase, closed by a label marker; returns kBase.
  int block(const std::string& bytes) {
    std::string b = bytes;
    b += "\xFF\xFC\x01";
    for (size_t i = 0; i < b.size(); ++i) gl().ss().scr_data[kBase + i] = static_cast<int8_t>(b[i]);
    gl().ss().scr_size = static_cast<int32_t>(kBase + b.size());
    return kBase;
  }
  // Starts the message at p as the script does.
  void start(int p) {
    sc().scr_msg_clr(gl());
    gl().ss().scr_msg_idx = p;
  }
  // One frame of the flow with the given keys triggered and held.
  void step(int64_t trg = 0, int64_t cnt = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    sc().scr_go_sub_msg(gl(), 0);
    gl().joyTrg = gl().joyCnt = 0;
  }
  // One frame of the window in a fresh layer.
  void draw() {
    begin();
    sc().scr_msg_draw(gl());
    sc().scr_name_draw(gl());
  }
  // A frame of the flow followed by one of the window.
  void frame(int64_t trg = 0, int64_t cnt = 0) {
    step(trg, cnt);
    draw();
  }
  Script& sc() { return t.g().script; }
};
