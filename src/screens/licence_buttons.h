#pragma once
// The two small buttons at the foot of the options screen: "Agreement &
// Consent" and "Expression of Rights", and the notice window they open over
// a dimmed screen. The rights notice credits the font this build draws its
// text with (IPA Gothic, with a link to the licence text installed with it;
// a face named by MH_FONT_FILE is shown with its credit not known). This
// host has no agreement view of its own, so the agreement button shows the
// agreement text of the first start in the same window.
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class LicenceButtons {
 public:
  explicit LicenceButtons(gameSystem& g) : g(g) {}

  static constexpr int kKeyEula = 27, kKeyFont = 28;
  static constexpr int kWait = 8;  // frames a button stays hidden after use
  // Over the title the keypad button takes the foot's centre: the pair
  // stands this much higher, in the gap between it and the rows.
  static constexpr int kTitleLift = 48;
  enum class Notice { kNone, kFont, kAgreement };

  // Both buttons closed and ready (initButtonEula, initButtonVodeFont).
  void init(GameLib& gl);
  // isActiveButtonEula, isActiveButtonVodeFont.
  bool eula_active() const { return eula_wait > 0; }
  bool font_active() const { return isDrawMsgWin || waitVodeFont > 0; }
  // getWidthButtonEula, getWidthButtonVodeFont: the label's width in the
  // current font + 60.
  int eula_width();
  int font_width();
  // ctrlButtonEula then ctrlButtonVodeFont, before the options read input.
  void ctrl(GameLib& gl);
  // drawButtonEula then drawButtonVodeFont, after the options are drawn;
  // lift moves the pair up (over the title the keypad button takes the foot).
  void draw(GameLib& gl, int lift);
  // Where button b (0 the agreement, 1 the rights) stands, in the buttons'
  // font size 18 (the font size is left as it was).
  struct Rect {
    int x, y, w, h;
  };
  Rect button_rect(int b, int lift);

  int eula_wait = 0;
  int keyButtonEula = kKeyEula;
  int waitVodeFont = 0;
  int keyButtonVodeFont = kKeyFont;
  bool isDrawMsgWin = false;
  Notice notice = Notice::kNone;
  // The open notice's lines and its link ("" for none).
  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& link() const { return link_; }
  // The notice lines and link for the font file path (the first font's file).
  static void font_notice(const std::string& path, bool ja, std::vector<std::string>& lines, std::string& link);

 private:
  gameSystem& g;
  std::vector<std::string> lines_;
  std::string link_;
  int widest_ = 0, widest_size_ = -1;
  void open(GameLib& gl, Notice n);
  void close(GameLib& gl);
  static void clear_keys(GameLib& gl);
  void draw_notice(GameLib& gl);
};
