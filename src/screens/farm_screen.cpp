/*
 * Runs a row of three plant pots that can be bought, planted, hurried along and harvested. frame()
 * gives the input to one handler at a time, chosen by dialogFlg, the question box bit,
 * farm_efe_set and then genCnt (0 for the pots, 1 for the seed list). decide_pot() picks the
 * action from the state of the pot; buying, planting and the growth agent wait in gl.selOpt until
 * confirm() carries them out, while a harvest plays an effect before give_product() hands over the
 * item. gl.selCurPos names the pot throughout, so it has to stay put until the action is done.
 */
#include "screens/farm_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/platform.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kDecide = 0x400;
// The sum of kDecide, kLeft, kRight, kDown and kUp: 0x400 + 0x80 + 0x40 + 0x8 + 0x1. While one of
// them is set in joyCnt, touch keys are ignored; kBack is not among them.
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int32_t kBoxBit = mnuf::kQuestionBox;
constexpr int kSeCursor = 22, kSeDecide = 23;
// A pot whose seed value is below kFirstSeed counts as empty, which is how the 0 written after a
// harvest works.
constexpr int kFirstSeed = 17, kLastSeed = 22;
constexpr int kWeaponCapItem = 531;
constexpr int kSeedRows = 10;  // visible entries of the seed list (two columns)
// Kept in gl.selOpt. The box uses it for its texts as well as for the action, so it has to stay
// set until the result page is closed.
enum Action { kNone = 0, kAgent = 1, kBuy = 2, kSeedList = 3, kPlant = 4 };

using screen_text::lang;
using screen_text::Pen;
// Returns a reference, so the same helper reads and writes the field of pot p, 0 to 2.
int16_t& pot(GameLib& gl, int base, int p) { return gl.scr_hensu[static_cast<size_t>(base + p)]; }
bool is_weapon(int item) { return item >= 100 && item <= 259; }

}  // namespace

// roll runs from 0 to 99 and splits 70, 16, 10 and 4 percent over the four columns. Seeds 21 and
// 22 have lower rows of their own, the others share the first. Seed 21 with roll 90 falls in the
// third column and yields 4.
int FarmScreen::seed_yield(int seed, int roll) {
  static constexpr int kYield[3][4] = {{3, 4, 5, 10}, {2, 3, 4, 8}, {1, 2, 3, 6}};
  const int row = seed == 22 ? 2 : seed == 21 ? 1 : 0;
  const int cls = roll < 70 ? 0 : roll < 86 ? 1 : roll < 96 ? 2 : 3;
  return kYield[row][cls];
}

// ---------------------------------------------------------------- opening

void FarmScreen::enter(GameLib& gl) {
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  gl.selCurPos = 0;
  idx_ = sta_ = 0;
  gl.genCnt = 0;
  gl.genFlg = 0;
  gl.selAsk = gl.selOdr = gl.selOpt = 0;
  gl.farm_efe_set = 0;
  gl.menu_title = lang(g.japan, "魔法の植木鉢", "Magic plant pot");
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = 0;
  g.render.draw_2d_req_init(gl);
  gl.sub_cock_draw_cancel_flg = 1;
  // The cursor is set up for three choices, one per pot.
  g.menu.sel_ctrl_sub_init(gl, 1, 0, 3, 1, 1);
  g.party.ueki_time_reset_chk(gl);
  // Loads the picture sheet into kSheetSlot; leave() deletes it again when the screen closes.
  g.render.image_ptn_set_name_png(gl, "set", kSheetSlot, g.tables.sys02_ptn, 368, 18, SheetStore::kNoPalette);
  effect_frames = 0;
}

// ------------------------------------------------------------------ input

void FarmScreen::frame(GameLib& gl) {
  // The order of these checks is the priority: an open dialog stops everything, then the box takes
  // the input, then a running harvest effect, and only after those do back and the page itself.
  if (gl.dialogFlg != 0) return;
  if (gl.mnuFlg & kBoxBit) {
    box_ctrl(gl);
    return;
  }
  if (gl.farm_efe_set == 1) {
    Render& r = g.render;
    gl.sftKeyChg = 0;
    const bool queued = std::any_of(gl.draw_2d_req_efe_tbl.begin(), gl.draw_2d_req_efe_tbl.end(),
                                    [](const auto& s) { return s[0] != -1; });
    // An effect that never reports its end lets go once its time is up.
    if (++effect_frames >= kEffectFrames && !queued) r.req_efe_idx = 0;
    if (r.req_efe_idx > 0) return;
    r.req_efe_idx = 0;
    // The harvest state is cleared before the product is given, so the next frame does not give it
    // a second time.
    gl.selOpt = kNone;
    gl.farm_efe_set = 0;
    gl.sftKeyChg = 3;
    give_product(gl);
    return;
  }
  if (gl.joyTrg & kBack) {
    leave(gl);
    return;
  }
  if (gl.genCnt == 0) pot_row_ctrl(gl);
  else seed_list_ctrl(gl);
}

void FarmScreen::box_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const bool taps = (cnt & kHeldBlocksTaps) == 0;
  // selAsk 1 is the question with two answers on touch keys 21 and 22; selAsk 2 is the result
  // page, where key 23 closes it.
  if (gl.selAsk == 1) {
    for (int a = 0; a < 2; ++a) {
      if (!taps || !(trg & key_bit(21 + a))) continue;
      // On a touch device the first tap on an answer confirms it. Otherwise a tap on the other
      // answer just moves the cursor there, and a second tap confirms.
      if (a == gl.selOdr || g.device.touch_mode != 0) {
        gl.selOdr = a;
        confirm(gl);
        return;
      }
      gl.selOdr = a;
      g.device.snd_req_sub(kSeCursor, 1);
    }
    if (cnt & (kLeft | kRight)) {
      gl.selOdr ^= 1;
      g.device.snd_req_sub(kSeCursor, 1);
    }
  } else if (gl.selAsk == 2 && taps && (trg & key_bit(23))) {
    confirm(gl);
    return;
  }
  if (trg & kDecide) {
    confirm(gl);
  } else if (trg & kBack) {
    g.device.snd_req_sub(kSeDecide, 1);
    close_box(gl);
  }
}

void FarmScreen::confirm(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  // Answer 0 is cancel, and on the result page a confirm merely closes the box. Neither touches
  // genCnt, so cancelling a planting returns to the seed list.
  if (gl.selAsk != 1 || gl.selOdr == 0) {
    if (gl.selAsk == 2) gl.selOpt = kNone;
    close_box(gl);
    return;
  }
  Party& party = g.party;
  const int p = gl.selCurPos;
  switch (gl.selOpt) {
    case kPlant: {
      close_box(gl);
      gl.genCnt = 0;
      // The seed is read through idx_ before idx_ is reset below; the clamp keeps the index inside
      // rows_.
      const int seed = rows_[static_cast<size_t>(std::clamp<int>(idx_, 0, rows_.size() - 1))];
      // item_chk has no count parameter, so the amount is set in gl.item_chk_cnt just before each
      // call.
      gl.item_chk_cnt = 1;
      party.item_chk(gl, seed, 0);
      pot(gl, hensu::kPotSeed, p) = static_cast<int16_t>(seed);
      // Seeds 17 to 22 become products 61 to 66.
      pot(gl, hensu::kPotProduct, p) = static_cast<int16_t>(seed + 44);
      // The amount is rolled at planting and stored with the pot, so waiting or using the agent
      // does not roll it again.
      pot(gl, hensu::kPotYield, p) = static_cast<int16_t>(seed_yield(seed, g.core.srnd(gl) % 100));
      ++gl.scr_hensu[hensu::kStatUnused3228];
      party.set_ueki_time(gl, p);
      idx_ = 0;
      gl.selOpt = kNone;
      gl.joy_wait = 5;
      break;
    }
    case kBuy:
      // The box stays open and turns into the result page, which is why close_box() is not called
      // here.
      gl.selAsk = 2;
      // The lock is kept in sys_save, not with the pot's other values in scr_hensu, so that record
      // is written out right here.
      gl.sys_save[static_cast<size_t>(sys::kPotLocked + p)] = 0;
      g.device.setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
      party.kakin_point_add(gl, -kPotPrice, 0);  // writes the point record
      break;
    case kAgent:
      gl.selAsk = 2;
      // The amount is worked out before use_seichouzai acts on the pot. The harvest is not started
      // here: the player has to choose the pot again.
      gl.item_chk_cnt = party.ueki_seichouzai_need(gl, p);
      party.item_chk(gl, kAgentItem, 0);
      party.use_seichouzai(gl, p);
      break;
    default:
      close_box(gl);
      break;
  }
}

void FarmScreen::give_product(GameLib& gl) {
  Party& party = g.party;
  const bool ja = g.japan;
  const int p = gl.selCurPos;
  // Both values are copied first, as the pot is emptied further down. Only the seed field is
  // cleared; product and yield keep their old values until the next planting.
  const int product = pot(gl, hensu::kPotProduct, p), yield = pot(gl, hensu::kPotYield, p);
  const std::string name(ItemTables::item_name(product, ja));
  std::string text;
  gl.dialogFlg = 4;
  // Ids over 99 go to the weapon stock as a single piece and the yield is not used; other products
  // are added to the items by the stored yield.
  if (product > 99) {
    text = name + lang(ja, "　を収穫した！", "　harvested!");
    const std::array<int16_t, 3> para{0, 9, 30};
    party.add_have_wep_item(gl, product, 0, para);
    pot(gl, hensu::kPotSeed, p) = 0;
    g.device.Update_Counter(hensu::kStatHarvests, 1);
  } else {
    text = ja ? name + "　を" + g.menu.get_str_large_numL(gl, yield, 0) + "個収穫した！"
              : name + " (" + std::to_string(yield) + ") harvested!";
    gl.item_chk_cnt = yield;
    g.device.Update_Counter(hensu::kStatHarvests, 1);
    party.item_chk(gl, product, 1);
    pot(gl, hensu::kPotSeed, p) = 0;
  }
  g.menu.dialog(gl, text);
  party.syuukaku_time_keep(gl);
}

void FarmScreen::pot_row_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg;
  const bool taps = (gl.joyCnt & kHeldBlocksTaps) == 0;
  if (taps) {
    // Six keys fold onto three pots, so 14 and 17 both mean pot 0, and 18 means pot 1. A tap
    // selects and decides at once, without a second press.
    for (int k = 14; k <= 19; ++k) {
      if (!(trg & key_bit(k))) continue;
      gl.selCurPos = static_cast<int16_t>((k - 14) % 3);
      decide_pot(gl, gl.selCurPos);
      return;
    }
  }
  // sel_ctrl works on selNum, so it is brought in line with the pot cursor first and the result is
  // copied back when it moves.
  gl.selNum = gl.selCurPos;
  const int n = g.menu.sel_ctrl(gl);
  if (n != gl.selCurPos) {
    gl.selCurPos = static_cast<int16_t>(n);
    gl.selNum = n;
    g.device.snd_req_sub(kSeCursor, 1);
  }
  // Checked after the cursor has moved, so a press in the same frame acts on the new pot.
  if (trg & kDecide) decide_pot(gl, gl.selCurPos);
}

void FarmScreen::decide_pot(GameLib& gl, int p) {
  Party& party = g.party;
  const bool ja = g.japan;
  g.device.snd_req_sub(kSeDecide, 1);
  const int seed = pot(gl, hensu::kPotSeed, p);
  // The lock comes first because it overrides whatever the seed field holds. Next come an empty
  // pot, a growing one and a ripe one, each branch returning before the next.
  if (gl.sys_save[static_cast<size_t>(sys::kPotLocked + p)] != 0) {
    if (g.core.sint_get(gl, gl.kakin_hensu, 0) > 99) {
      open_box(gl, kBuy);
    } else {
      gl.dialogFlg = 4;
      g.menu.dialog(gl, lang(ja, "所持しているＭＲＰが足りません！", "You don't have enough MRP!"));
    }
    return;
  }
  if (seed < kFirstSeed) {
    gl.selOpt = kSeedList;
    gl.genCnt = 1;
    idx_ = sta_ = 0;
    int n = 0;
    // Seeds the player owns are packed to the front of rows_ in id order. With none owned
    // rows_max_ is 0, and the list opens empty.
    for (int s = kFirstSeed; s <= kLastSeed; ++s)
      if (party.get_have_item_num(gl, s, 0, 0) > 0) rows_[static_cast<size_t>(n++)] = static_cast<int16_t>(s);
    rows_max_ = static_cast<int16_t>(n);
    return;
  }
  // A need above 0 means the pot is still growing; at 0 the code goes on to the harvest.
  const int need = party.ueki_seichouzai_need(gl, p);
  if (need > 0) {
    if (party.get_have_item_num(gl, kAgentItem, 0, 0) >= need) {
      open_box(gl, kAgent);
    } else {
      dialog2(gl, lang(ja, "所持している成長剤Ｚが足りません！", "You don't have enough Growth Herbs Z!"),
              "成長剤Ｚは【メニュー】⇒【ショップ】から購入できます。", "You can purchase Growth Herbs Z from Menu ⇒ Shop.");
    }
    return;
  }
  // Room is checked before the effect starts, since give_product() has no way to refuse. For items
  // the amount owned plus the yield has to stay below 99: 93 + 5 passes, 94 + 5 is turned away.
  const int product = pot(gl, hensu::kPotProduct, p), yield = pot(gl, hensu::kPotYield, p);
  const char* sub_ja = "所持数を減らしてから収穫してください。";
  const char* sub_en = "Please reduce the amount you own before harvesting.";
  if (is_weapon(product) || product > 99) {
    // Each kWeaponCapItem owned raises the limit of 100 by ten, up to 150: three of them give 130,
    // and more than five add nothing.
    const int cap = std::min(100 + 10 * party.get_have_item_num(gl, kWeaponCapItem, 0, 0), 150);
    if (party.get_have_wep_num(gl) >= cap) {
      dialog2(gl, lang(ja, "武器これ以上持てません！", "You can't carry any more weapons!"), sub_ja, sub_en);
      return;
    }
  } else if (party.get_have_item_num(gl, product, 0, 0) + yield >= 99) {
    dialog2(gl, std::string(ItemTables::item_name(product, ja)) + lang(ja, "はこれ以上収穫できません！", " can't be harvested any more!"),
            sub_ja, sub_en);
    return;
  }
  gl.sftKeyChg = 0;
  // From here frame() waits for the effect, and the product is handed over only when it ends.
  gl.farm_efe_set = 1;
  effect_frames = 0;
  Render& r = g.render;
  r.draw_2d_req_init(gl);
  // A yield over 5 occurs only in the rarest column of seed_yield() (10, 8 or 6), so the second
  // pair of effects marks those harvests and weapons.
  const bool big = product > 99 || yield > 5;
  const int x = 280 * p + g.core.screen_ofx + 200, y = g.core.screen_ofy + 400;
  r.draw_2d_req(gl, big ? 434 : 433, x, y);
  r.draw_2d_req(gl, big ? 436 : 435, x, y);
  // One count for each of the two requests above; frame() waits until it is back at 0.
  r.req_efe_idx += 2;
}

void FarmScreen::seed_list_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const bool taps = (cnt & kHeldBlocksTaps) == 0;
  const int n = rows_max_;
  bool decide = (trg & kDecide) != 0;
  if (taps) {
    for (int k = 0; k < kSeedRows; ++k) {
      // Cells past the last seed are skipped. A tap on the seed under the cursor decides, a tap on
      // another one moves the cursor to it.
      if (!(trg & key_bit(14 + k)) || sta_ + k >= n) continue;
      if (sta_ + k == idx_) decide = true;
      else idx_ = sta_ + k, g.device.snd_req_sub(kSeCursor, 1);
    }
  }
  if (!decide && n > 0) {
    // The list cursor over two columns of five rows; where it stays, up at
    // the top goes to the last row of its column (at most eight on) and down
    // at the bottom to the first row.
    const int old = idx_, old_sta = sta_;
    g.menu.item_csr_ctrl3(gl, kSeedRows / 2, n, 2, idx_, sta_);
    // The wrap applies only if the shared cursor code moved nothing, so a normal step is not
    // followed by a jump in the same frame.
    if (idx_ == old && sta_ == old_sta) {
      int i = idx_;
      if (cnt & kUp) {
        // With six seeds, up from index 0 searches back from 5 for an even index and lands on 4;
        // from index 1 it lands on 5.
        if (i - 2 < 0)
          for (int j = std::min(n - 1, i + 8); j > i; --j)
            if (j % 2 == i % 2) {
              i = j;
              break;
            }
      } else if (cnt & kDown) {
        // The remainder by 2 keeps the column: with six seeds, down from 5 goes to 1.
        if (i + 2 >= n) i %= 2;
      }
      if (i != idx_) {
        idx_ = i;
        g.device.snd_req_sub(kSeCursor, 1);
      }
    }
    if (idx_ < sta_) sta_ = idx_ - idx_ % 2;
    // Keeps the cursor in view and the window start on an even index, so the columns do not swap.
    // Index 11 with the window at 0 gives 11 - 1 - 10 + 2 = 2, which shows 2 to 11.
    if (idx_ >= sta_ + kSeedRows) sta_ = idx_ - idx_ % 2 - kSeedRows + 2;
  }
  g.menu.item_csr_flick_finish(gl, idx_, sta_, kSeedRows, n);
  // With no seeds there is nothing to plant, so a press is ignored.
  if (decide && n > 0) {
    g.device.snd_req_sub(kSeDecide, 1);
    open_box(gl, kPlant);
  }
}

// The cursor starts on answer 0, cancel, so pressing decide straight away changes nothing.
void FarmScreen::open_box(GameLib& gl, int action) {
  gl.selOpt = action;
  gl.selAsk = 1;
  gl.selOdr = 0;
  gl.mnuFlg |= kBoxBit;
}

// selOpt is left alone here; callers that are done with the action reset it themselves.
void FarmScreen::close_box(GameLib& gl) {
  gl.selAsk = 0;
  gl.selOdr = 0;
  gl.mnuFlg &= ~kBoxBit;
}

// The second line is stored before dialog() is called. dialogFlg is 2 for this form and 4 for the
// messages with a single text; either value stops input in frame().
void FarmScreen::dialog2(GameLib& gl, const std::string& text, const char* sub_ja, const char* sub_en) {
  gl.dialogFlg = 2;
  gl.dia_sub_str_col_num = 1;
  gl.diaSubStr = lang(g.japan, sub_ja, sub_en);
  g.menu.dialog(gl, text);
}

// Each call steps back one level: first the question box, then the seed list, and only from the
// pot row does the screen close and free its sheet.
void FarmScreen::leave(GameLib& gl) {
  if (gl.mnuFlg & kBoxBit) {
    close_box(gl);
  } else if (gl.genCnt > 0) {
    --gl.genCnt;
    gl.selOpt = kNone;
  } else {
    gl.sftKeyChg2 = 0;
    gl.sftKeyChg = 3;
    gl.sub_cock_draw_cancel_flg = 0;
    gl.genCnt = 0;
    gl.menu_title = lang(g.japan, "MENU", "Menu");
    g.menu.sel_ctrl_sub_init(gl, 2, gl.selMnu, 12, 6, 1);
    g.menu.kill_menu();
    g.render.image_delete(gl, kSheetSlot);
    g.platform.unload_unused_resources();
    g.platform.collect_garbage();
    g.platform.collect_garbage();
  }
  g.party.syuukaku_time_err_chk(gl);
}

// ---------------------------------------------------------------- drawing

void FarmScreen::draw(GameLib& gl) {
  // The seed list draws its own planting question, so draw_box() is used only over the pots.
  if (gl.genCnt == 1) draw_seed_list(gl);
  else draw_pots(gl);
  if ((gl.mnuFlg & kBoxBit) && gl.genCnt == 0) draw_box(gl);
  g.render.draw_2d_req_draw_sub(gl, 3);
  g.render.set_font_type2(24);
}

void FarmScreen::draw_pots(GameLib& gl) {
  Render& r = g.render;
  Pen pen{r, gl};
  const bool ja = g.japan;
  Party& party = g.party;
  g.menu.draw_menu_back(gl);
  r.window_draw(gl, 6, 8, 948, 102, 4, 1, 100);
  pen.text(lang(ja, "■　魔法の植木鉢　■", "■　Magic plant pots　■"), 480, 15, 24, 0xFFFFFF, true);
  pen.text(lang(ja, "植えたい鉢を選択して種を植えると、一定時間で収穫出来ます。",
                "Select the plant pot, and plant the seed. After a certain period, you will be able to harvest it."),
           480, 47, 20, 0xFFFFFF, true);
  pen.text(lang(ja, "「すぐに収穫！！」を選択すると成長剤Ｚを消費してすぐに収穫も可能です。",
                "Select 'Harvest now!' and use Growth Herbs Z to allow immediate harvesting."),
           480, 79, 20, 0xFFFFFF, true);
  r.window_draw(gl, 710, 110, 244, 74, 1, 2, 100);
  r.draw_ptn_sub(gl, 264, 751, 116, 100, 100, 0);
  r.set_font_type2(24);
  r.__setColor(gl, 0xFFFFFF);
  r.drawStringRight_sub(gl, std::to_string(g.core.sint_get(gl, gl.kakin_hensu, 0)), 892, 121, 8);
  pen.text(lang(ja, "成長剤Ｚ", "Herbs"), 752, 151, 22, 0xFFFFFF, false);
  r.__setColor(gl, 0xFFFFFF);
  r.drawStringRight_sub(gl, std::to_string(party.get_have_item_num(gl, kAgentItem, 0, 0)), 892, 151, 8);

  const bool box = (gl.mnuFlg & kBoxBit) != 0;
  for (int p = 0; p < 3; ++p) {
    // Pots are 280 pixels apart; the windows at a + 954 therefore start at x 114, 394 and 674.
    const int a = 280 * p - 840;
    const int seed = pot(gl, hensu::kPotSeed, p);
    const bool locked = gl.sys_save[static_cast<size_t>(sys::kPotLocked + p)] != 0;
    r.window_draw(gl, a + 954, 446, 160, 78, 4, 6, 100);
    r.draw_ptn_sub(gl, 368, a + 966, 294, 100, 100, 0);
    const bool sel = gl.selCurPos == p;
    r.draw_ptn_sub_rgb(gl, 376, a + 933, 536, 100, 100, 0, sel ? 0xFFFF80 : 0xFFFFFF);
    bool growing = false;
    if (locked) {
      r.draw_ptn_sub(gl, 369, a + 955, 319, 100, 100, 0);
      r.draw_ptn_sub(gl, 390, a + 969, 544, 100, 100, 0);
      r.draw_ptn_sub(gl, 264, a + 999, 577, 100, 100, 0);
      pen.text(std::to_string(kPotPrice), a + 1060, 579, 22, 0xFFFFFF, false);
    } else if (seed < kFirstSeed) {
      pen.text(lang(ja, "種を植える", "Plant seed"), a + 1038, 563, 24, 0xFFFFFF, true);
    } else {
      // Each seed has its own picture: 17 uses 378 and 22 uses 383.
      r.draw_ptn_sub(gl, seed + 361, a + 987, 371, 100, 100, 0);
      const int h = party.ueki_time_get(gl, p, 0), m = party.ueki_time_get(gl, p, 1), s = party.ueki_time_get(gl, p, 2);
      pen.text(lang(ja, "残り時間", "Time left"), a + 1039, 458, 22, 0xFFFF00, true);
      char buf[40];
      std::snprintf(buf, sizeof buf, ja ? "%02d：%02d：%02d" : "%02d:%02d:%02d", h, m, s);
      pen.text(buf, a + 1039, 488, 24, 0xFFFFFF, true);
      // The pot counts as ripe only when hours, minutes and seconds are all 0.
      growing = h != 0 || m != 0 || s != 0;
      const int product = pot(gl, hensu::kPotProduct, p);
      if (growing) {
        r.draw_ptn_sub(gl, 388, a + 969, 543, 100, 100, 0);
        const int need = party.ueki_seichouzai_need(gl, p);
        const std::string label = ja ? "成長剤Ｚ" + std::to_string(need) + "個" : "Herbs: " + std::to_string(need);
        pen.text(label, a + 1038, 578, 20, 0xFFFFFF, true);
        const int hours = FeatureTables::ueki_syuukaku_time[static_cast<size_t>(std::clamp(seed - 17, 0, 9))];
        // The picture changes once a quarter of the time has passed. For a seed of 8 hours the
        // limit is 3 * (480 / 4) = 360 minutes: 6:01 left shows 377, 6:00 shows 370. Seconds are
        // not counted.
        if (h * 60 + m > 3 * (hours * 60 / 4)) r.draw_ptn_sub(gl, 377, a + 1017, 326, 100, 100, 0);
        else r.draw_ptn_sub(gl, 370, a + 995, 281, 100, 100, 0);
      } else {
        if (gl.farm_efe_set == 1 && gl.selCurPos == p)
          pen.text(lang(ja, "収穫中・・・", "Harvesting..."), a + 1038, 563, 22, 0xFFFF00, true);
        else
          r.draw_ptn_sub(gl, 389, a + 969, 559, 100, 100, 0);
        if (product > 99 && product < static_cast<int>(ItemTables::item_dat_tbl.size())) {
          static constexpr int kOfs[4][2] = {{42, 101}, {30, 62}, {25, 96}, {14, 53}};
          const auto row = ItemTables::item_dat_tbl[static_cast<size_t>(product)];
          // The weapon's kind picks one of four pictures and its offset. The clamp and the size
          // test keep both lookups in range even for a short table row.
          const int kind = row.size() > 1 ? std::clamp<int>(row[1], 0, 3) : 0;
          r.draw_ptn_sub(gl, 372 + kind, a + 966 + kOfs[kind][0], 294 - kOfs[kind][1], 100, 100, 0);
        } else {
          r.draw_ptn_sub(gl, 371, a + 970, 181, 100, 100, 0);
        }
      }
    }
    // Registers the touch areas that pot_row_ctrl() reads as keys 14 to 16. They are left out
    // under a dialog, and for locked or growing pots while the box is up.
    if (gl.dialogFlg == 0 && !((locked || growing) && box))
      g.device.sys_key_req(14 + p, a + 933, 536, 211, 77, 1, 2);
  }
}

void FarmScreen::draw_seed_list(GameLib& gl) {
  Render& r = g.render;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool box = (gl.mnuFlg & kBoxBit) != 0;
  g.menu.draw_menu_back(gl);
  r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  const int n = rows_max_;
  if (n > 0) {
    // The clamp keeps the lookup inside the filled part of rows_, so the description belongs to a
    // listed seed.
    const int seed = rows_[static_cast<size_t>(std::clamp<int>(idx_, 0, n - 1))];
    for (int k = 0; k < 2; ++k)
      pen.text(r.get_pname_chg(gl, std::string(ItemTables::item_setumei(seed, k, ja))), 480, 16 + 30 * k, 22, 0xFFFFFF,
               true);
  }
  // The seeds in the paged list window: two columns of 400 x 76 cells, row
  // keys from 14 while no question is up.
  const auto& names = ja ? ItemTables::item_nam_tbl : ItemTables::e_item_nam_tbl;
  // Copied on each draw from the table of the current language, so names_ needs at least as many
  // places as that table.
  for (size_t k = 0; k < names.size(); ++k) names_[k] = names[k];
  g.menu.item_list_draw2(gl, 69, 156, 400, 76, 421, 82, rows_.data(), names_, sta_, kSeedRows, n, 2,
                         idx_, 0, 0, 0, box ? -1 : 14);
  if (box) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
    const std::string_view q[1] = {lang(ja, "この種を植えますか？", "Plant this seed?")};
    const std::string_view ans[2] = {lang(ja, "キャンセル", "Cancel"), lang(ja, "植える", "Plant")};
    // The answers get keys from 21 on, the numbers box_ctrl() tests.
    g.menu.sel_window_draw_sub(gl, 8, 205, q, ans, {}, 2, gl.selOdr, 21, 1, 1, 0);
    gl.clrDrw |= kBoxBit;
  }
}

void FarmScreen::draw_box(GameLib& gl) {
  Render& r = g.render;
  Pen pen{r, gl};
  const bool ja = g.japan;
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  if (gl.selAsk == 2) {
    r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
    // The message depends on selOpt, which confirm() leaves set until this page is closed.
    const char* msg = gl.selOpt == kAgent ? lang(ja, "成長剤Ｚで急速に成長した！", "Swift growth with Growth Herbs Z!")
                                          : lang(ja, "植木鉢を購入しました！", "plant pot purchased!");
    pen.text(msg, 480, 307, 32, 0xFFFFFF, true);
    // The mark moves down one pixel every four ticks and starts over after five steps: sysTim 14
    // gives 3, so y is 358.
    r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
    // The key covers the whole screen. Starting at minus the offsets takes in the margins around
    // the 960 x 640 picture, so a tap anywhere closes the page.
    g.device.sys_key_req(23, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 1, 2);
  } else if (gl.selAsk == 1) {
    std::string q;
    const std::string_view ans[2] = {lang(ja, "キャンセル", "Cancel"),
                                     gl.selOpt == kBuy ? lang(ja, "購入する", "Purchase") : lang(ja, "成熟する", "Harvest")};
    if (gl.selOpt == kBuy) {
      q = ja ? "植木鉢を" + g.menu.get_str_large_numL(gl, kPotPrice, 0) + "ＭＲＰで購入しますか？"
             : "Purchase a plant pot for " + std::to_string(kPotPrice) + " MRP?";
    } else {
      // Worked out again on each draw, so the amount shown follows the time left while the
      // question is open.
      const int need = g.party.ueki_seichouzai_need(gl, gl.selCurPos);
      q = ja ? "成長剤Ｚ" + g.menu.get_str_large_numL(gl, need, 0) + "個で成熟しますか？"
             : "Harvest immediately with Growth Herbs Z (" + std::to_string(need) + ")?";
    }
    const std::string_view qs[1] = {q};
    g.menu.sel_window_draw_sub(gl, 8, 205, qs, ans, {}, 2, gl.selOdr, 21, 1, 1, 0);
  }
  gl.clrDrw |= kBoxBit;
}
