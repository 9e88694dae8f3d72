/*
 * Runs two foot buttons and the notice window they share. ctrl turns key presses into open and
 * close; open fills lines_ and link_, which draw_notice lays out and ctrl follows when the link is
 * pressed. isDrawMsgWin and notice tell whether a window is up and which one, while eula_wait and
 * waitVodeFont count the frames a used button stays hidden. draw registers the touch areas under
 * the same key numbers that ctrl tests. ctrl has to run before the page reads its input, because
 * it wipes the keys the page must not see.
 */
#include "screens/licence_buttons.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "platform/font.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kBack = 0x100;
constexpr int64_t key_bit(int k) { return int64_t{1} << k; }
constexpr int kSeDecide = 23;
constexpr int kButtonFont = 18;
constexpr int32_t kWhite = 0xFFFFFF, kLinkColour = 0xC080FF;
constexpr uint32_t kDim = 0xB2000000u;
constexpr int kCloseLine = 8;  // the agreement's lines 8 to 10 are blank

// The face is IPA Gothic when its file (through the links fontconfig's
// names may be) is one of the IPA Gothic files.
bool ipa_gothic(const std::string& path) {
  std::error_code ec;
  // The error-code form reports failure in ec instead of throwing; the path is then tested as it
  // was given.
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  const std::string full = ec ? path : real.string();
  const std::string name = std::filesystem::path(full).filename().string();
  return name.rfind("ipag", 0) == 0 || full.find("ipafont-gothic") != std::string::npos;
}

}  // namespace

void LicenceButtons::init(GameLib& gl) {
  (void)gl;
  eula_wait = 0;
  keyButtonEula = kKeyEula;
  isDrawMsgWin = false;
  notice = Notice::kNone;
  waitVodeFont = 0;
  keyButtonVodeFont = kKeyFont;
}

int LicenceButtons::eula_width() {
  const auto& t = g.japan ? AchievementTables::eula_pp_str : AchievementTables::e_eula_pp_str;
  return g.render.text_width(t[0]) + 60;
}

int LicenceButtons::font_width() {
  return g.render.text_width(g.japan ? AchievementTables::VodeFontButtonStr : AchievementTables::e_VodeFontButtonStr) +
         60;
}

// Fills both outputs from scratch. An empty path counts as IPA Gothic; any other face gets lines
// that can name its file and an empty link, which leaves its notice without a button.
void LicenceButtons::font_notice(const std::string& path, bool ja, std::vector<std::string>& lines,
                                 std::string& link) {
  lines.clear();
  link.clear();
  if (path.empty() || ipa_gothic(path)) {
    const auto& t = ja ? AchievementTables::VodeFontMsgStr : AchievementTables::e_VodeFontMsgStr;
    lines.assign(t.begin(), t.end());
    std::error_code ec;
    const std::string file(AchievementTables::VodeFontLicenceFile);
    link = std::filesystem::is_regular_file(file, ec) ? "file://" + file
                                                      : std::string(AchievementTables::VodeFontPrivacyUrl);
    return;
  }
  const std::string name = std::filesystem::path(path).filename().string();
  auto add = [&](std::string_view s) {
    std::string l(s);
    if (const size_t k = l.find("{0}"); k != std::string::npos) l.replace(k, 3, name);
    lines.push_back(std::move(l));
  };
  if (ja)
    for (std::string_view s : AchievementTables::VodeFontOtherMsgStr) add(s);
  else
    for (std::string_view s : AchievementTables::e_VodeFontOtherMsgStr) add(s);
}

void LicenceButtons::open(GameLib& gl, Notice n) {
  notice = n;
  isDrawMsgWin = true;
  gl.menu_ret_cancel_flg = 1;  // Back closes the notice, not the options
  widest_size_ = -1;
  if (n == Notice::kFont) {
    const auto& font = g.render.tex_font_res[0];
    font_notice(font ? font->file() : std::string(), g.japan, lines_, link_);
  } else {
    const auto& t = g.japan ? AchievementTables::eula_qes_msg_str : AchievementTables::e_eula_qes_msg_str;
    lines_.assign(t.begin(), t.end());
    link_.clear();
  }
}

void LicenceButtons::close(GameLib& gl) {
  // Tested before notice is reset below. The rights button needs no wait here, since ctrl set one
  // when it opened the notice.
  if (notice == Notice::kAgreement) eula_wait = kWait;  // back from the agreement: hidden a while
  isDrawMsgWin = false;
  notice = Notice::kNone;
  gl.menu_ret_cancel_flg = 0;
}

// Wipes held, new and pad keys alike, so the page under the notice does not act on them.
void LicenceButtons::clear_keys(GameLib& gl) {
  gl.joy = gl.joyTrg = gl.joyCnt = 0;
  gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = gl.joy_mem = 0;
  gl.joyAdd = gl.joyAddTrg = gl.joyNowTrg = gl.joyJustTrg = gl.joyOffTrg = 0;
}

void LicenceButtons::ctrl(GameLib& gl) {
  // the agreement button
  if (eula_wait > 0) {
    --eula_wait;
    // Drops new presses for the whole wait. The count also runs under an open agreement, so that
    // notice ignores keys for the eight frames after it opens.
    gl.joyTrg = 0;
  } else if (!isDrawMsgWin && (gl.joyTrg & key_bit(keyButtonEula)) != 0) {
    eula_wait = kWait;
    g.device.binding.eulaView();  // the host's own view, where it has one
    open(gl, Notice::kAgreement);
  }
  // the font-licence button and the notice
  if (isDrawMsgWin) {
    if ((gl.joyTrg & kBack) != 0) {
      g.device.snd_req_sub(kSeDecide, 1);
      close(gl);
    } else if (notice == Notice::kAgreement && (gl.joyTrg & key_bit(keyButtonVodeFont)) != 0) {
      g.device.snd_req_sub(kSeDecide, 1);  // its Close button
      close(gl);
    } else if (notice == Notice::kFont && !link_.empty() && (gl.joyTrg & key_bit(keyButtonVodeFont)) != 0) {
      if (!g.platform.open_url(link_)) plat::log_once("licence-link", "the licence text could not be opened: " + link_);
      waitVodeFont = kWait;
      close(gl);
    }
    clear_keys(gl);
    return;
  }
  if (waitVodeFont > 0) {
    --waitVodeFont;
    gl.joyTrg = 0;
  } else if ((gl.joyTrg & key_bit(keyButtonVodeFont)) != 0) {
    g.device.snd_req_sub(kSeDecide, 1);
    // This wait does not run down while the notice is open, because that branch returns first; the
    // hidden frames are counted only after it closes.
    waitVodeFont = kWait;
    open(gl, Notice::kFont);
  }
}

LicenceButtons::Rect LicenceButtons::button_rect(int b, int lift) {
  Render& r = g.render;
  const int old_size = r.font_size;
  r.set_font_type2(kButtonFont);
  const int s = r.font_size;
  const int w1 = eula_width() - 60, w2 = font_width() - 60;
  r.font_size = old_size;
  // The pair is centred on x 480 with 20 pixels between the buttons.
  const int x = b == 0 ? (920 - (w2 + 60) - w1) / 2 : (w1 + 60) + (920 - (w1 + 60) - w2) / 2;
  // With w1 200 and w2 240, the buttons stand at x 210 to 450 and 470 to 750. The bottom edge is
  // at 636 - lift whatever the font size.
  return {x, 614 - s - lift, (b == 0 ? w1 : w2) + 40, s + 22};
}

void LicenceButtons::draw(GameLib& gl, int lift) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const Rect a = button_rect(0, lift), b = button_rect(1, lift);
  const int old_size = r.font_size;
  r.set_font_type2(kButtonFont);
  gl.shadow_col = 0;
  // Under the rights notice this button stays visible but is given key 0 instead of its own.
  if (eula_wait <= 0 && notice != Notice::kAgreement) {
    const int key = isDrawMsgWin || waitVodeFont > 0 ? 0 : keyButtonEula;
    m.draw_win_cur_area(gl, a.x, a.y, a.w, a.h, 1, 0, 100, key);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, (ja ? AchievementTables::eula_pp_str : AchievementTables::e_eula_pp_str)[0], a.x + a.w / 2,
                     a.y + 11, 9);
  }
  // The rights button disappears under either notice, which frees its key for the notice's own
  // button.
  if (waitVodeFont <= 0 && !isDrawMsgWin) {
    const int key = eula_wait > 0 ? 0 : keyButtonVodeFont;
    m.draw_win_cur_area(gl, b.x, b.y, b.w, b.h, 1, 0, 100, key);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, ja ? AchievementTables::VodeFontButtonStr : AchievementTables::e_VodeFontButtonStr,
                     b.x + b.w / 2, b.y + 11, 9);
  }
  // The notice is laid out in the page's font size, so the buttons' size must be undone first.
  r.font_size = old_size;
  if (isDrawMsgWin) draw_notice(gl);
  r.__setColor(gl, kWhite);
}

void LicenceButtons::draw_notice(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const int s = r.font_size;
  // Widths are measured again only when the font size changes or open() has set widest_size_ to -1
  // for new lines.
  if (widest_size_ != s) {
    widest_ = 0;
    for (const std::string& l : lines_) widest_ = std::max(widest_, r.text_width(l));
    widest_size_ = s;
  }
  const int n = static_cast<int>(lines_.size());
  const int W = widest_;
  r.fillRectRGB(0, 0, 960, 640, kDim, 0, 0);
  // Centres the window on 480, 320: with W 400 it is 500 wide and starts at x 230.
  const int x = (860 - W) / 2, y = (540 - n * (s + 4)) / 2;
  r.window_draw(gl, x, y, W + 100, n * (s + 4) + 100, 128, 2, 100);
  r.__setColor(gl, kWhite);
  gl.shadow_col = 0;
  for (int k = 0; k < n; ++k) r.drawString_sub(gl, lines_[static_cast<size_t>(k)], x + 50, y + 50 + k * (s + 4), 8);
  if (notice == Notice::kAgreement) {
    // A Close button in the blank lines under the agreement's first lines,
    // for a player who has only the touch screen.
    const std::string_view label = menu_notice_content::kClose.in(g.japan);
    const int U = std::max(r.text_width(label), 160);
    // Centres the button in the height of three lines: at size 24 they take 84 pixels and the
    // button 64, leaving 10 above it.
    const int bx = (880 - U) / 2, by = y + 50 + kCloseLine * (s + 4) + (3 * (s + 4) - (s + 40)) / 2;
    m.draw_win_cur_area(gl, bx, by, U + 80, s + 40, 16400, 4, 100, keyButtonVodeFont);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, label, bx + (U + 80) / 2, by + 20 - s / 2, 9);
    return;
  }
  // With no link there is no button, and ctrl closes the notice on Back alone.
  if (link_.empty()) return;
  const int U = r.text_width(link_);
  const int bx = (880 - U) / 2, by = y + 10 * s + 70;
  m.draw_win_cur_area(gl, bx, by, U + 80, s + 40, 16400, 4, 100, keyButtonVodeFont);
  r.__setColor(gl, kLinkColour);
  r.drawString_sub(gl, link_, bx + (U + 80) / 2, by + 20 - s / 2, 9);
}
