// The review page over the title: control and drawing.
#include "screens/review_page.h"

#include <cstdint>
#include <string>

#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/content/menu_notices.h"

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kSoft1 = 0x100, kSelect = 0x400;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kKeyBtn0 = 14;  // button n answers as tap key n
constexpr int kReviewGroup = 5;

}  // namespace

bool ReviewPage::open(const GameLib& gl) { return gl.title_jump != 0 && gl.selSys == 1 && gl.selGrp == kReviewGroup; }

void ReviewPage::enter(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.selGrp = kReviewGroup;
  gl.selSys = 1;
  gl.sftKeyChg = 4;
  gl.menu_title = g.japan ? "レビュー" : "Review";
}

void ReviewPage::back_to_title(GameLib& gl) {
  g.screens.close_hosted(*this);
  gl.title_jump = 0;
  gl.gamPha = gl.bk_gamPha;
  g.device.bgm_req(gl.bk_bgm);
  gl.selSys = 0;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
}

void ReviewPage::decide(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  // The store's page marks the review as done; the title comes back either
  // way, with a word in the dialog box when the page did not open.
  if (gl.selAsk == kWrite && !g.device.review_jump_set()) {
    gl.dialogFlg = 2;
    gl.diaSubStr.clear();
    g.menu.dialog(gl, std::string(menu_notice_content::kStoreNotOpened.in(g.japan)));
  }
  back_to_title(gl);
}

void ReviewPage::frame(GameLib& gl) {
  Device& d = g.device;
  if (gl.selAsk != kWrite && gl.selAsk != kReturn) gl.selAsk = kWrite;
  const int64_t trg = gl.joyTrg;
  if (trg & kSoft1) {
    d.snd_req_sub(kSndDecide, 1);
    back_to_title(gl);
    return;
  }
  // Taps count only while no direction and no decide key is held.
  const bool taps = (gl.joyCnt & (kUp | kDown | kLeft | kRight | kSelect)) == 0;
  const int tap = taps ? d.get_sc_key_idx(trg) : -1;
  if (tap == kWrite || tap == kReturn) {
    // Driven by touch, a tap decides its button at once, as on the title.
    if (tap == gl.selAsk || d.touch_mode != 0) {
      gl.selAsk = tap;
      decide(gl);
    } else {
      gl.selAsk = tap;  // a tap on the other button only moves the cursor there
      d.snd_req_sub(kSndCursor, 1);
    }
  } else if (trg & kSelect) {
    decide(gl);
  } else if (trg & (kUp | kDown)) {
    gl.selAsk ^= 1;
    d.snd_req_sub(kSndCursor, 1);
  }
}

void ReviewPage::draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  g.menu.draw_menu_back(gl);
  r.window_draw(gl, 6, 130, 948, 62, 4, 1, 100);
  r.__setColor(gl, 0xFFFFFF);
  r.setFont(0, 20);
  r.drawStringCenter(ja ? "このアプリのレビューを書いてみませんか？" : "How about writing a review of this app?", 480, 138);
  r.drawStringCenter(ja ? "あなたのご意見・ご感想はゲームの発展に役立てられます！"
                        : "Your comments and opinions will help us to make even better games in the future!",
                     480, 162);
  static constexpr const char* kLabelsJa[] = {"レビューを書く", "戻る"};
  static constexpr const char* kLabelsEn[] = {"Write a review", "Return"};
  static constexpr int kLines[] = {348, 438};
  r.setFont(0, 24);
  for (int i = 0; i < 2; ++i) {
    const bool lit = gl.selAsk == i;
    g.menu.draw_win_cur_area(gl, 138, kLines[i] - 28, 684, 80, lit ? 0x4010 : 16, lit ? 4 : 0, 100, kKeyBtn0 + i);
    r.__setColor(gl, lit ? 0xFFFF00 : 0xFFFFFF);
    r.drawString_sub(gl, ja ? kLabelsJa[i] : kLabelsEn[i], 480, kLines[i], 9);
  }
  r.__setColor(gl, 0xFFFFFF);
}
