// The point shop's drawing: the header (explanation and point boxes), the
// first-visit notice, the top list and the purchase pages. The Creation Pot
// draws its own pages.
#include <array>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/point_shop.h"
#include "screens/review_page.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/menu_text_tables.h"

namespace {

// Paints one page of the shop per call, chosen from the shared state that chk_ctrl and its helpers
// advance. page_draw first sorts out the cases where another screen covers the shop, then uses
// selSys and selGrp to pick the top list, the purchase pages or the pot; fs().selItm picks among
// the purchase pages. The buttons carry the tap keys that the control side answers. Font and
// colour are renderer state shared by all these methods, so the order of calls within a page
// matters.
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr int kShopWindow = 0x1000;
constexpr int kPointIcon = 264;
constexpr int kRowIcons[2] = {82, 80};

// The three explanation lines of each top-list row.
constexpr std::array<std::array<const char*, 3>, 2> kRowHelpJa{{
    {"ＭＲＰを使用してアイテムを購入します。", "セーブすると情報が保存されます。", ""},
    {"ＭＲＰや生成チケットを使用して", "強力な武器や防具を自動で手に入れることができます。",
     "データセーブ後に、挑戦画面にうつります。"},
}};
constexpr std::array<std::array<const char*, 3>, 2> kRowHelpEn{{
    {"Use MRP to purchase items.", "When you save, the data will be saved.", ""},
    {"Use MRP and Creation Tickets to obtain ", "powerful weapons and armor automatically.",
     "After saving the data, you will be taken to the challenge screen."},
}};

}  // namespace

// Draws a button whose text line is at y = line; the frame starts 28 above it. The frame spans x
// 138 to 822, so its middle is the text's x of 480. A non-zero key gives it tap key 14 + idx, so
// idx 1 gets key 15. It leaves font 24 and its own text colour set for whatever is drawn next.
void PointShop::button(GameLib& gl, int idx, int line, bool lit, const char* ja, const char* en, int key) {
  Render& r = g.render;
  g.menu.draw_win_cur_area(gl, 138, line - 28, 684, 80, lit ? 0x4010 : 16, lit ? 4 : 0, 100, key != 0 ? 14 + idx : 0);
  r.setFont(0, 24);
  r.__setColor(gl, lit ? kYellow : kWhite);
  r.drawString_sub(gl, g.japan ? ja : en, 480, line, 9);
}

void PointShop::header_draw(GameLib& gl) {
  Render& r = g.render;
  // True for a shop opened from the main menu outside the kakin_gatya_flg state, or for an event
  // shop while no menu is up. Once save_init has set mnuFlg for an event shop this turns false and
  // neither box is drawn.
  const bool here = (gl.kakin_shop_flg != 0 && gl.kakin_gatya_flg == 0) || (gl.kakin_shop_flg == 0 && gl.mnuFlg == 0);
  // This box lies behind the three help lines of top_draw, so it must be drawn before them.
  if (gl.selSys == 0 && gl.sys_save[sys::kPointShopSeen] != 0 && here) r.window_draw(gl, 6, 8, 948, 102, 4, 1, 100);
  if (!here) return;
  r.window_draw(gl, 627, 581, 194, 55, 1, 4, 100);
  r.draw_ptn_sub(gl, kPointIcon, 655, 593, 100, 100, 0);
  r.__setColor(gl, kWhite);
  r.draw_kazu_str_sub(gl, points(gl), 1, 770, 597, 1, 8, 19);
}

void PointShop::page_draw(GameLib& gl, int flg) {
  if (flg & kShopWindow) return;  // the purchase list's shop window covers the shop
  if (ReviewPage::open(gl)) {
    g.screens.draw_hosted(gl, g.screens.review);
    return;
  }
  g.menu.draw_menu_back(gl);
  if (gl.title_jump == 0) {
    header_draw(gl);
    // Beneath the save screen only the back and the header show; the
    // request is renewed here, as the save screen's frames do not run the shop.
    const bool saving = gl.kakin_shop_flg == 2 || gl.kakin_shop_flg == 3 ||
                        (gl.selGrp == kRowPot && gl.fs().selItm == 0 && gl.selSys == 0 && gl.kakin_gatya_flg != 0);
    if (saving) gl.cptDrw |= kReqPointShop;
    // The second case is an event shop that has handed over to the save screen; chk_ctrl runs the
    // main menu then.
    if (saving || (gl.kakin_shop_flg == 0 && gl.mnuFlg != 0)) return;
  }
  if (gl.selSys == 0) {
    top_draw(gl);
  } else if (gl.selGrp == kRowPurchase) {
    purchase_draw(gl);
  } else if (gl.selGrp == kRowPot) {
    g.screens.draw_hosted(gl, pot);
  }
  // A lit button leaves yellow set, as on the page before shopping, so white is restored for later
  // drawing.
  g.render.__setColor(gl, kWhite);
}

void PointShop::top_draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  if (gl.sys_save[sys::kPointShopSeen] == 0) {
    r.setFont(0, 22);
    r.__setColor(gl, kWhite);
    r.drawString_sub(gl, ja ? "ここでは、ゲームをより楽しんでいただくためのアイテムを入手できます。"
                            : "Here you can obtain items to make playing the game even more enjoyable.",
                     480, 106, 9);
    r.drawString_sub(gl, ja ? "アイテム入手には「ＭＲＰ」を消費します。" : "You will need MRP in order to make purchases.",
                     480, 132, 9);
    button(gl, 0, 448, true, "ＯＫ", "OK", 1);
    return;
  }
  // While a dialog is up the rows are drawn with key 0 instead of 14 and 15.
  const int key = gl.dialogFlg != 0 ? 0 : 1;
  static constexpr const char* kRowsJa[2] = {"アイテムを購入する", "生成釜に挑戦！！"};
  static constexpr const char* kRowsEn[2] = {"Purchase items", "Try a Creation Pot!"};
  for (int row = 0; row < 2; ++row) {
    const int line = 163 + 120 * row;
    button(gl, row, line, gl.selGrp == row, kRowsJa[row], kRowsEn[row], key);
    // The width is measured in the font that button has just set, so this must follow that call.
    // With w = 200 the text covers x 380 to 580 and the icons go to 316 and 590.
    const int w = r.str_getWidth(ja ? kRowsJa[row] : kRowsEn[row]);
    r.draw_ptn_sub(gl, kRowIcons[row], 416 - w / 2, line - 16, 80, 80, 0);
    r.draw_ptn_sub(gl, kRowIcons[row], 490 + w / 2, line - 16, 80, 80, 0);
  }
  const auto& help = (ja ? kRowHelpJa : kRowHelpEn)[static_cast<size_t>(gl.selGrp == kRowPot ? 1 : 0)];
  r.setFont(0, 22);
  r.__setColor(gl, kWhite);
  for (int i = 0; i < 3; ++i) r.drawString_sub(gl, help[static_cast<size_t>(i)], 480, 18 + 28 * i, 9);
}

void PointShop::purchase_draw(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  // Sets the colour on each call but not the font. button switches to size 24, so a page must
  // write its lines before its buttons to keep size 22.
  auto line = [&](const char* j, const char* e, int y, int32_t col = kWhite, int type = 9) {
    r.__setColor(gl, col);
    r.drawString_sub(gl, ja ? j : e, 480, y, type);
  };
  r.setFont(0, 22);
  switch (gl.fs().selItm) {
    case kBefore:
      r.window_draw(gl, 6, 192, 948, 62, 4, 1, 100);
      line("ＭＲＰでの買い物終了後", "After making purchases using MRP,", 200);
      line("データのセーブが必要となります｡", "it will be necessary to save the data.", 224);
      button(gl, 0, 348, true, "買い物画面へ進む", "Go to the purchase screen", 1);
      break;
    case kAfterList:
      button(gl, 0, 298, gl.selAsk == 0, "アイテム購入", "Purchase items", 1);
      button(gl, 1, 388, gl.selAsk == 1, "買い物終了", "Finish shopping", 1);
      break;
    case kSaveAsk: {
      line("現在のデータをセーブします｡", "The current data will be saved.", 150);
      line("｢いいえ｣を選ぶと購入結果は", "If you select 'No', the results of your purchase(s)", 280);
      line("全てキャンセルされます。　", "will all be canceled.", 304);
      const auto& ja_ans = MenuTextTables::ask_str;
      const auto& en_ans = MenuTextTables::e_ask_str;
      // The answers are placed in reverse: entry 1 on the upper button, entry 0 on the lower.
      // purchase_ctrl saves on button 0 and cancels the purchases on button 1, so swapping the
      // labels here would turn the meaning round. The local strings keep the text alive for the
      // c_str pointers.
      const std::string up_ja(ja_ans[1]), up_en(en_ans[1]), low_ja(ja_ans[0]), low_en(en_ans[0]);
      button(gl, 0, 398, gl.selAsk == 0, up_ja.c_str(), up_en.c_str(), 1);
      button(gl, 1, 488, gl.selAsk == 1, low_ja.c_str(), low_en.c_str(), 1);
      break;
    }
    case kCancelled:
      line("データのセーブを", "The data save", 150);
      line("キャンセルしました｡", "has been canceled.", 174);
      line("アイテムの購入は", "The purchase of item(s)", 250, kYellow, 5);
      line("キャンセルされました｡", "has been canceled.", 274, kYellow, 5);
      button(gl, 0, 448, true, "購入選択画面に戻る", "Return to the MRP shop menu screen", 1);
      break;
    default:
      break;  // the purchase list is drawn by the shop window
  }
}
