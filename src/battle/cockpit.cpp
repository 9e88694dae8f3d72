// The command cockpit and the target-range banner.
#include "battle/cockpit.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Takes the int indexes used throughout the battle state without a sign conversion at each call.
// There is no range check: a negative i turns into a huge size_t, so callers bound i first. The
// result is a reference to the element itself, const when the array is.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// ptn is the pattern number handed to the draw call; x and y are the resting position, before the
// slide and the screen offset are applied.
struct Button {
  int ptn, x, y;
};
// The order matters: selBtlBk is compared with the index here while btl_com_pha is 0, and with the
// index in kLeft while it is 1.
constexpr std::array<Button, 4> kRight{{{61, 870, 178}, {57, 870, 262}, {59, 870, 346}, {58, 870, 430}}};
constexpr std::array<Button, 3> kLeft{{{63, 10, 136}, {69, 10, 220}, {68, 10, 304}}};
// Parallel to kRight, entry by entry; a button moved there must have its key code moved here too.
// kLeftKey pairs with kLeft in the same way.
constexpr std::array<int, 4> kRightKey{15, 16, 17, 18};
constexpr std::array<int, 3> kLeftKey{20, 21, 22};
// enemy_panel walks the first four entries, so its cells stand for areas 5, 6, 8 and 9.
constexpr std::array<int, 6> kChkArea{5, 6, 8, 9, 11, 12};
constexpr int kPanel = 261, kCursor = 141, kEmptyArea = 84, kAutoButton = 64, kCannonButton = 406;
constexpr int kAmmoPlate = 404, kAmmoEmpty = 407, kArrowLeft = 244, kArrowRight = 245;
// Indexed by element 0 to 4, in the same order for both languages. The English entries end in a
// space because cannon_strip appends "Element" directly: "F " becomes "F Element".
constexpr std::array<std::string_view, 5> kElementName{"無", "火", "水", "土", "風"};
constexpr std::array<std::string_view, 5> kElementNameEn{"No ", "F ", "Wa ", "E ", "Wi "};

}  // namespace

// Draws the command layer for the current phase and registers the touch areas along with the
// pictures. At most one of the four panels is drawn in a call, which lets them share key codes.
// The early returns cut off everything below them, so the position of a new element decides when
// it shows.
void BattleCockpit::btl_cock_draw(GameLib& gl) {
  Battle& b = g.battle;
  Render& r = g.render;
  Core& core = g.core;
  b.btl_quest_info_chk(gl);
  if ((gl.cptDrw & cpt::kBattleResult) != 0) return;
  const int pha = gl.bs().btl_pha;
  const bool panel_phase = pha == bpha::kTurn || pha == bpha::kTargetAlly || pha == bpha::kTargetEnemy || pha == bpha::kRetreat;
  if (!gl.bs().btl_auto_flg) {
    if (pha == bpha::kTurn) command_panel(gl);
    else if (pha == bpha::kTargetAlly) ally_panel(gl);
    else if (pha == bpha::kTargetEnemy) enemy_panel(gl);
    else if (pha == bpha::kRetreat) retreat_question(gl);
    const int a = gl.bs().btl_act_que_tbl[0];
    // The table survives only while a panel phase is running and the head of the action queue is
    // not past the party slots; otherwise it is zeroed on every call.
    if (a >= gl.bs().btl_ply_max || !panel_phase) gl.bs().pre_action_chk_tbl.fill(0);
  }
  const int ofx = core.screen_ofx, ofy = core.screen_ofy;
  // The button needs btl_auto_flg_keep in both cases: with auto battle on, or with it off while
  // the kStealReport bit is set.
  if ((gl.bs().btl_auto_flg || (gl.bs().btl_moji_flg & mojf::kStealReport) != 0) && gl.bs().btl_auto_flg_keep) {
    r.draw_ptn_sub2(gl, kAutoButton, 879 + ofx, 559 + ofy, 100, 100, 0, 100, r.icade_col_par_get(), 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(18, 879 + ofx, 559 + ofy, 68, 68, 1, 2);
  }
  // Ends the call before the cannon and the captured icons, while the panels and the auto button
  // above have already been drawn.
  if (gl.bs().result_start_flg || gl.bs().btl_end_flg != 0 || gl.bs().btl_short_cut_num > 15) return;
  cannon_strip(gl);
  const int a = gl.bs().btl_act_que_tbl[0];
  if (pha == bpha::kTurn && a >= 0 && a < gl.bs().btl_ply_max) cannon_button(gl);
  captured_icons(gl);
}

// Draws the two button columns for the combatant at the head of the queue, then advances their
// slide by one step. btl_menu_move_time is the slide: 0 is at rest, 3 is fully out.
void BattleCockpit::command_panel(GameLib& gl) {
  if (gl.bs().bcombo_ply_flg != 0) return;
  Render& r = g.render;
  Core& core = g.core;
  const int a = gl.bs().btl_act_que_tbl[0];
  if (a < 0 || a >= kBattleSlots) return;
  if (g.battle.berserker_chk(gl, a) != 0) {
    // This return skips the slide step at the end, so the slide is put to rest here by hand.
    gl.bs().btl_menu_move_time = 0;
    return;
  }
  const int ofx = core.screen_ofx, ofy = core.screen_ofy;
  // Only the drawing depends on this test. The slide step after the block still runs for a
  // monster's turn or a pending skill.
  if (a < gl.bs().btl_ply_max && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) == 0 && !gl.bs().trans_chg_flg) {
    // The offset runs from 0 to 99 pixels (3 * 33). The right column adds it and the left one
    // subtracts it, so the two part towards opposite edges.
    const int s = gl.bs().btl_menu_move_time * 33;
    // Three strips make one label bar: the first fades in, the middle is even, the last fades out.
    // Their edges must meet: 20 + 45 = 65 and 65 + 95 = 160.
    r.fillRectGradationRGB(20 - s - ofx, 372 + ofy, 45, 30, 0, 0, 0, 75, 1);
    r.fillRectGradationRGB(65 - s - ofx, 372 + ofy, 95, 30, 0, 0, 75, 75, 1);
    r.fillRectGradationRGB(160 - s - ofx, 372 + ofy, 45, 30, 0, 0, 75, 0, 1);
    r.set_font_type2(24);
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, semi_auto_msg, 35 - s - ofx, 376 + ofy, 0);
    r.draw_ptn_sub(gl, kPanel, 864 + s + ofx, 172 + ofy, 100, 651, 0);
    // While this holds, neither column pulses; cannon_button tests the same two values and pulses
    // instead, as long as the strip is closed.
    const bool pad_cursor = gl.sys_save[sys::kPadCursorShown] == 1 && gl.bs().taihou_csr_flg != 0;
    const int pulse = r.icade_col_par_get();
    const bool sealed = (at(gl.bs().btl_chr_flg2, a) & bcf2::kMini) != 0;
    // Besides silence, two adjacent script variables can rule magic out: the first counts three
    // and the second one, so 1 and 2 give 1 * 3 + 2 = 5.
    const bool no_magic = (at(gl.bs().btl_chr_stat, a) & bst::kSilence) != 0 ||
                          (gl.scr_flg[flg::kGameOverChoice] == 1 &&
                           gl.scr_hensu[hensu::kArenaCourseNameRow] * 3 + gl.scr_hensu[hensu::kArenaCourseNameRow + 1] == 5);
    for (int i = 0; i < static_cast<int>(kRight.size()); ++i) {
      const Button& bt = at(kRight, i);
      int bright = 100;
      // Both rules assign 50 instead of halving, so a button hit by both stays at 50 and does not
      // drop to 25.
      if (sealed && bt.ptn != 58) bright = 50;
      if (bt.ptn == 59 && no_magic) bright = 50;
      // Scaling keeps a dimmed button dimmer while it pulses: 50 with a pulse of 80 gives 40.
      if (gl.bs().selBtlBk == i && gl.bs().btl_com_pha == 0 && !pad_cursor) bright = bright * pulse / 100;
      const int x = bt.x + s + ofx, y = bt.y + ofy;
      r.draw_ptn_sub2(gl, bt.ptn, x, y, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
      // The touch area uses the same x and y as the picture, so it follows the slide. It is 20
      // pixels wider than the picture.
      g.device.sys_key_req(at(kRightKey, i), x, y, r.get_ptn_width(gl, bt.ptn) + 20, r.get_ptn_height(gl, bt.ptn), 1, 2);
    }
    for (int k = 0; k < static_cast<int>(kLeft.size()); ++k) {
      const Button& bt = at(kLeft, k);
      // Skipping by index leaves the other two buttons in their places and keeps k in step with
      // selBtlBk and kLeftKey.
      if (k == 0 && !gl.bs().btl_esc_flg && gl.scr_flg[flg::kGameOverChoice] != 2) continue;
      int bright = 100;
      if (gl.bs().selBtlBk == k && gl.bs().btl_com_pha == 1 && !pad_cursor) bright = pulse;
      const int x = bt.x - s - ofx, y = bt.y + ofy;
      r.draw_ptn_sub2(gl, bt.ptn, x, y, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
      g.device.sys_key_req(at(kLeftKey, k), x, y, r.get_ptn_width(gl, bt.ptn), r.get_ptn_height(gl, bt.ptn), 1, 2);
    }
  }
  // The turn start puts the panel out (3); with the flag clear it slides in
  // one step a frame.
  if (gl.bs().btl_menu_move_set_flg) gl.bs().btl_menu_move_time = static_cast<int16_t>(std::min(gl.bs().btl_menu_move_time + 1, 3));
  else gl.bs().btl_menu_move_time = static_cast<int16_t>(std::max(gl.bs().btl_menu_move_time - 1, 0));
}

// Decides whether party slot i may be chosen for the current item or skill. ally_panel uses it
// both to dim the portrait and to withhold the touch area.
bool BattleCockpit::ally_target_ok(GameLib& gl, int i) {
  const bool gone = (at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0;
  const int hp = at(gl.bs().btl_chr_hp, i);
  if (gl.bs().btl_com_dat == bcom::kItem) {
    // An itemIdx outside the list gives -1, which fails the range test below and leaves the
    // decision to the skill rules.
    const int item = gl.itemIdx >= 0 && gl.itemIdx < static_cast<int>(gl.have_item_list.size())
                         ? gl.have_item_list[static_cast<size_t>(gl.itemIdx)] : -1;
    const auto& tbl = ItemTables::item_dat_tbl;
    // The length test guards the read of the third byte.
    if (item >= 0 && item < static_cast<int>(tbl.size()) && tbl[static_cast<size_t>(item)].size() > 2) {
      const int kind = tbl[static_cast<size_t>(item)][2];
      // These kinds accept a member with no HP as long as it has not left the battle.
      if (kind == '-' || kind == 'O') return !gone;
      // These kinds want the opposite of a living target: no HP left, yet still in the battle. An
      // item of some other kind falls through to the skill rules.
      if (kind == '!' || kind == '"') return !(hp > 0 || gone);
    }
  }
  const int s = gl.bs().skillIdxSta;
  // Effect 22 takes only the fallen, so it must be settled before the next line turns away members
  // without HP.
  if (skill_col(s, 8) == 22) return !(hp > 0 || gone);
  if (hp < 1 && skill_col(s, 8) != 92) return false;
  // A value of -6 in column 11 bars the acting member from choosing itself.
  if (skill_col(s, 11) == -6 && i == gl.bs().btl_act_que_tbl[0]) return false;
  return true;
}

void BattleCockpit::ally_panel(GameLib& gl) {
  Render& r = g.render;
  Core& core = g.core;
  Battle& b = g.battle;
  const int ofx = core.screen_ofx, ofy = core.screen_ofy;
  const int n = gl.bs().btl_ply_max;
  // The panel grows upwards from a fixed bottom row. With three members the top is 464 - 180 = 284
  // and the portraits sit at 298, 388 and 478; the last one is at 478 whatever the party size.
  r.draw_ptn_sub(gl, kPanel, 834 + ofx, 464 - (n - 1) * 90 + ofy, 140, n * 177, 0);
  const int pulse = r.icade_col_par_get();
  for (int i = 0; i < n && i < 6; ++i) {
    const int y = 568 + (i - n) * 90 + ofy;
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
    const auto& bups = LayoutTables::menu_bup_start_tbl;
    // A character number outside the table falls back to the first portrait.
    const int bup = c >= 0 && c < static_cast<int>(bups.size()) ? bups[static_cast<size_t>(c)] : bups[0];
    // A member that cannot be targeted is drawn at half brightness, and the continue leaves it
    // without a cursor or a touch area.
    if (!ally_target_ok(gl, i)) {
      r.draw_ptn_sub2(gl, bup, 857 + ofx, y, 68, 68, 0, 100, 50, 0, 0, 0, 0, 0, 0);
      continue;
    }
    const bool chosen = b.target_set_chk(gl, i) != 0;
    r.draw_ptn_sub2(gl, bup, 857 + ofx, y, 68, 68, 0, 100, chosen ? pulse : 100, 0, 0, 0, 0, 0, 0);
    if (chosen) r.draw_ptn_sub(gl, kCursor, 877 + ofx, y + gl.curTim2 - 26, 100, 100, 0);
    // Codes 14 to 19 overlap those of the command buttons, which are drawn in a different phase.
    g.device.sys_key_req(14 + i, 834 + ofx, 554 + (i - n) * 90 + ofy, 112, 90, 1, 2);
  }
}

void BattleCockpit::enemy_panel(GameLib& gl) {
  Render& r = g.render;
  Core& core = g.core;
  Battle& b = g.battle;
  const int ofx = core.screen_ofx, ofy = core.screen_ofy;
  r.draw_ptn_sub(gl, kPanel, 742 + ofx, 304 + ofy, 260, 400, 0);
  const int pulse = r.icade_col_par_get();
  for (int k = 0; k < 4; ++k) {
    const int area = at(kChkArea, k);
    // The cells fill column by column from the right: k = 0 and 1 are the right column, top then
    // bottom, and k = 3 lands at 867 - 112 = 755, 316 + 112 = 428.
    const int col = k / 2, row = k % 2;
    const int x = 867 - col * 112 + ofx, y = 316 + row * 112 + ofy;
    const int e = b.area_emy_idx_get(gl, area);
    // The slot number is checked before it indexes the HP table. An area with no living monster
    // shows the empty cell and takes no touch.
    if (e < 0 || e >= kBattleSlots || at(gl.bs().btl_chr_hp, e) < 1) {
      r.draw_ptn_sub(gl, kEmptyArea, x, y, 100, 100, 0);
      continue;
    }
    const bool chosen = b.target_set_chk(gl, e) != 0;
    // The pattern follows the cell k, not the monster standing there.
    r.draw_ptn_sub2(gl, 266 + k, x, y, 100, 100, 0, 100, chosen ? pulse : 100, 0, 0, 0, 0, 0, 0);
    if (chosen) r.draw_ptn_sub(gl, kCursor, 887 - col * 112 + ofx, 290 + row * 112 + gl.curTim2 + ofy, 100, 100, 0);
    // The code comes from the area, not from k, giving 19, 20, 22 and 23. The 112-pixel squares
    // match the cell spacing, so neighbours touch without overlapping.
    g.device.sys_key_req(area + 14, 844 - col * 112 + ofx, 294 + row * 112 + ofy, 112, 112, 1, 2);
  }
}

void BattleCockpit::retreat_question(GameLib& gl) {
  g.render.set_font_type2(24);
  static constexpr std::array<std::string_view, 2> kAsk{"戦闘から離脱しますか？", ""};
  static constexpr std::array<std::string_view, 2> kAskEn{"Retreat from battle?", ""};
  static constexpr std::array<std::string_view, 2> kAnswers{"離脱しない", "離脱する"};
  static constexpr std::array<std::string_view, 2> kAnswersEn{"Don't retreat", "Retreat"};
  // Staying is answer 0 and retreating answer 1 in both languages; swapping the texts would turn
  // the meaning of the choice round.
  g.menu.sel_window_draw_sub(gl, 0, 205, g.japan ? kAsk : kAskEn, g.japan ? kAnswers : kAnswersEn, {}, 2,
                             gl.genFlg & 1, 18, 1, 0, 0);
}

void BattleCockpit::cannon_button(GameLib& gl) {
  Render& r = g.render;
  const int ofy = g.core.screen_ofy;
  int bright = 100;
  // Once the strip is open the button stops pulsing, even with the pad cursor flag still set.
  if (gl.sys_save[sys::kPadCursorShown] == 1 && gl.bs().taihou_csr_flg != 0 && gl.bs().taihou_enable_flg == 0) bright = r.icade_col_par_get();
  bool ammo = false;
  // One non-zero entry in the six carried or hundred home places is enough; the second loop does
  // not start if the first found one.
  for (int j = 0; j < 6 && !ammo; ++j) ammo = gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)] != 0;
  for (int j = 0; j < 100 && !ammo; ++j) ammo = gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)] != 0;
  // Halving comes last so that it also dims the pulse. The touch area is registered with or
  // without ammunition.
  if (!ammo) bright /= 2;
  r.draw_ptn_sub2(gl, kCannonButton, 723, 548 + ofy, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  g.device.sys_key_req(24, 723, 548 + ofy, r.get_ptn_width(gl, kCannonButton), r.get_ptn_height(gl, kCannonButton), 1, 2);
}

// Shared by the strip and the captured icons so that they rise together. Four steps lift both by
// 60 pixels; a closed strip gives 0 whatever the step count holds.
int BattleCockpit::cannon_strip_raise(const GameLib& gl) { return gl.bs().taihou_enable_flg != 0 ? gl.bs().taihou_enable_add_y * 15 : 0; }

// Maps one running index onto two stores: 0 to 5 are the carried places and 6 onwards the home
// ones, so j = 8 reads home place 2. Both an empty place and an index out of range return 0 with
// element 0.
int BattleCockpit::cannon_entry(GameLib& gl, int j, int& element) {
  element = 0;
  if (j < 0) return 0;
  if (j < 6) {
    element = gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + j)];
    return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)];
  }
  if (j - 6 >= g.party.get_have_sozai_num(gl, 1, -1) || j - 6 >= 100) return 0;
  const int w = gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j - 6)];
  // Carried places store their element beside them, but for a home material it is looked up from
  // the monster number in the low nine bits.
  if (w != 0) element = g.party.monster_element(gl, w & 0x1FF);
  return w;
}

// Draws the strip in both states: lowered with cells 40 high, or raised with full cells, a drag
// area, a label and a position counter.
void BattleCockpit::cannon_strip(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const int ofx = g.core.screen_ofx, ofy = g.core.screen_ofy;
  const bool open = gl.bs().taihou_enable_flg != 0, active = open && gl.bs().taihou_active_flg != 0;
  const int x0 = 23 - ofx, y0 = 600 + ofy - cannon_strip_raise(gl);
  const int w = r.get_ptn_width(gl, kAmmoPlate), h = r.get_ptn_height(gl, kAmmoPlate);
  const int total = g.party.get_have_sozai_num(gl, 0, -1) + g.party.get_have_sozai_num(gl, 1, -1);
  // The area is as wide as six cells of 110 pixels, and is set only while the strip is open.
  if (open) g.device.drag_area_set_sub(0, x0, y0, 660, h - 20, x0, y0, 660, h - 20, 0, 0, 6, 6, w, h - 20, 110, 0);
  const bool dragging = m.drag_button_stat_chk(0) != 0;
  int& start = gl.bs().taihou_slot_csr_start;
  // 2. the label of the chosen material above its cell
  if (!dragging && active) {
    for (int i = 0; i < 6; ++i) {
      const int j = start + i;
      // A chosen entry scrolled outside the six visible cells matches nothing, so no label is
      // drawn.
      if (j != gl.bs().taihou_slot_csr) continue;
      int element = 0;
      const int e = cannon_entry(gl, j, element);
      if (e == 0) break;
      const int x = x0 + 110 * i, cx = x + w / 2;
      // The box is 166 wide and centred on its cell, except over the first cell, where box and
      // text are aligned to the left edge of the strip.
      r.fillRectRGB(i == 0 ? x0 : cx - 83, y0 - 40, 166, 40, 0xBF000000u, 0, 0);
      r.set_font_type2(18);
      r.__setColor(gl, 0xFFFFFF);
      label_.assign(BattleDataTables::monster_name(e & 0x1FF, ja));
      if (i == 0) r.drawString_sub(gl, label_, 26 - ofx, y0 - 38, 0);
      else r.drawString_sub(gl, label_, cx, y0 - 38, 1);
      label_.assign(at(ja ? kElementName : kElementNameEn, std::clamp(element, 0, 4)));
      label_.append(ja ? "属性" : "Element");
      if (i == 0) r.drawString_sub(gl, label_, 26 - ofx, y0 - 18, 0);
      else r.drawString_sub(gl, label_, cx, y0 - 18, 1);
      break;
    }
  }
  // 3. the cells (framed; the chosen one lit while the strip is active),
  // each material's element plate and icon in its cell, following a drag
  const int ht = open ? h - 20 : 40;
  // These are working copies: the drag control gets them in place of the saved start, and the
  // cells below are laid out from whatever they hold afterwards.
  int dx = x0, dy = y0, first = start;
  m.drag_button_draw_ctrl(0, dx, dy, first);
  // Clipping cuts off cells that a drag has pushed past the strip. It must be popped before the
  // arrows and counter, which reach outside this rectangle.
  r.setClipPush();
  r.setClip(x0, y0, 660, ht);
  // A strip dragged partway shows pieces of two end cells, which takes a seventh.
  const int cells = dragging ? 7 : 6;
  for (int i = 0; i < cells; ++i) {
    const int j = first + i, x = dx + 110 * i;
    int element = 0;
    const int e = j < total ? cannon_entry(gl, j, element) : 0;
    if (j >= total) {
      // An empty socket, as the list drawer shows one: its blank and its frame.
      r.draw_ptn_sub(gl, kAmmoEmpty, x + 20, y0 + 21, 100, 100, 0);
      r.draw_ptn_sub(gl, kAmmoPlate, x, y0, 100, 100, 0);
      continue;
    }
    const bool lit = active && !dragging && j == gl.bs().taihou_slot_csr;
    r.window_draw(gl, x, y0, w, ht, lit ? 0x4010 : 0x10, lit ? 4 : 0, 100);
    // A place that counts towards the total but holds nothing keeps its frame and gets no icon.
    if (e == 0) continue;
    // Centres a 44-pixel plate. In the closed strip (40 - 44) / 2 = -2, so the plate begins two
    // pixels above the cell and the clip trims it.
    const int ix = x + (w - 44) / 2, iy = y0 + (ht - 44) / 2;
    // Elements 1 to 4 use patterns 147 to 150; element 0 uses 149, the same one as element 3.
    r.draw_ptn_sub(gl, element == 0 ? 149 : 146 + std::clamp(element, 1, 4), ix, iy, 100, 100, 0);
    r.draw_ptn_sub(gl, BattleTurnBar::mon_icon(MonsterTables::monster_model(e & 0x1FF)), ix + 6, iy + 3, 100, 100, 0);
  }
  r.setClipPop();
  // 4. the arrows and the position while more than six are carried
  if (!open || total <= 6) return;
  // Changes every four ticks and cycles through 0 to 3; the left arrow subtracts it and the right
  // one adds it, so both nudge outwards.
  const int bob = (gl.sysTim / 4) % 4;
  if (start > 0) r.draw_ptn_sub2(gl, kArrowLeft, 3 - ofx - bob, y0 + 40, 50, 50, 0, 90, 100, 0, 0, 0, 0, 0, 0);
  if (start + 6 < total) r.draw_ptn_sub2(gl, kArrowRight, bob - ofx + 667, y0 + 40, 50, 50, 0, 90, 100, 0, 0, 0, 0, 0, 0);
  r.fillRectRGB(713 - ofx, y0 - 20, 110, 26, 0xBF000000u, 0, 0);
  r.set_font_type2(18);
  r.__setColor(gl, 0xFFFFFF);
  r.draw_kazu_str_sub(gl, gl.bs().taihou_slot_csr + 1, 1, 753 - ofx, y0 - 15, 1, 0, 14);
  r.drawString_sub(gl, "/", 769 - ofx, y0 - 15, 0);
  r.draw_kazu_str_sub(gl, total, 1, 801 - ofx, y0 - 15, 1, 0, 14);
}

void BattleCockpit::captured_icons(GameLib& gl) {
  Render& r = g.render;
  const int ofx = g.core.screen_ofx, ofy = g.core.screen_ofy;
  const int y = 550 + ofy - cannon_strip_raise(gl);
  for (int k = 0; k < 4; ++k) {
    const int c = at(gl.bs().btl_mst_hokaku_tbl, k);
    // Values below the party size or past the last slot are not monsters. The place k stays blank,
    // since x depends on k and the later icons do not close up.
    if (c < gl.bs().btl_ply_max || c >= kBattleSlots) continue;
    const int x = 14 + 50 * k - ofx;
    r.draw_ptn_sub(gl, BattleTurnBar::mon_plate(gl, c), x, y + 1, 100, 100, 0);
    const BattleTurnBar::Icon ic = BattleTurnBar::mon_icon_of(gl, c, true);
    r.draw_ptn_sub(gl, ic.ptn, x + ic.dx, y + 1 + ic.dy, 100, 100, 0);
  }
}

// ---- the semi-automatic command's label ----------------------------------------------------

void BattleCockpit::semi_auto_msg_get(GameLib& gl, int idx) {
  // Cleared before the checks, so an invalid slot or character leaves an empty label instead of
  // the previous member's.
  semi_auto_msg.clear();
  if (idx < 0 || idx >= hensu::kPartyPlaces) return;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  if (c < 0 || c >= 8) return;
  Battle& b = g.battle;
  Party& party = g.party;
  const bool ja = g.japan;
  // The stored command is indexed by the character number c, not by the party place idx, so it
  // follows the character when the order changes.
  const int kind = gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoAction + c)];
  const int p = gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)];
  // Searches only the filled part of the shared list; entries beyond have_item_list_max may be
  // left over from an earlier fill.
  const auto listed = [&](int v) {
    const int n = std::clamp<int>(gl.have_item_list_max, 0, static_cast<int>(gl.have_item_list.size()));
    return std::find(gl.have_item_list.begin(), gl.have_item_list.begin() + n, v) != gl.have_item_list.begin() + n;
  };
  switch (kind) {
    case 0: semi_auto_msg.assign(ja ? "防御" : "Defend"); break;
    case 1: {
      // The items usable in battle that the party owns.
      gl.have_item_list_max = 0;
      // The list has to be rebuilt before listed(p) looks in it. A stored item that is no longer
      // owned or not usable in battle then falls back to the general word.
      for (int i = 0; i < 100; ++i)
        if (gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + i)] >= 1 && (ItemTables::item_dat(i, 0, 0) & 0x80) != 0)
          gl.have_item_list[static_cast<size_t>(gl.have_item_list_max++)] = static_cast<int16_t>(i);
      if (listed(p)) semi_auto_msg.assign(ItemTables::item_name(p, ja));
      else semi_auto_msg.assign(ja ? "アイテム" : "Items");
      break;
    }
    case 2:
      // The skill number picks the group: up to 86 magic, 87 to 150 physical, from 151 the Brave
      // Arts.
      if (p < 151) {
        if (p <= 86) {
          // Must run first, because the next call reads use_zoku_tbl[0].
          party.use_zoku_set(gl, c, 0);
          party.use_skill_list_set(gl, gl.use_zoku_tbl[0], c, 16);
        } else {
          party.use_skill_list_set(gl, 0, c, 17);
        }
        // True when nobody is left to revive: with a party of four, three living plus one from
        // jyogai_chk makes four.
        const bool everyone_up = b.living_chr_get(gl, 0) + b.jyogai_chk(gl, 0) == gl.bs().btl_ply_max;
        const int effect = skill_col(p, 8);
        // Effect 22 is dropped when nobody is down, and effect 117 when btl_esc_flg is clear, even
        // if the skill is in the list.
        if (listed(p) && !(effect == 22 && everyone_up) && !(effect == 117 && !gl.bs().btl_esc_flg)) {
          // This write stays in the battle state even if the check below refuses the skill.
          gl.bs().btl_com_dat = b.btl_com_dat_get(p);
          if (g.menu.skill_use_chk(gl, c, p, party.get_btl_chr_sp_write(gl, idx), 0) == 0)
            semi_auto_msg.assign(BattleDataTables::skill_name(p, ja));
        }
        // Still empty means one of the tests above failed, so the label names the skill group
        // instead of the skill.
        if (semi_auto_msg.empty())
          semi_auto_msg.assign(p <= 86 ? (ja ? "魔法スキル" : "Magic skills") : (ja ? "物理スキル" : "Physical skills"));
      } else if (gl.scr_hensu[hensu::kChartCount] == gl.scr_hensu[hensu::kChartGoal]) {
        semi_auto_msg.assign(BattleDataTables::skill_name(p, ja));
      } else {
        semi_auto_msg.assign(ja ? "ブレイブアーツ" : "Brave Arts");
      }
      break;
    case 3: semi_auto_msg.assign(ja ? "通常攻撃" : "Normal attack"); break;
    case 4: semi_auto_msg.assign(ja ? "逃走" : "Retreat"); break;
    default: break;
  }
}

// ---- the target-range banner --------------------------------------------------------------

const std::string& BattleCockpit::skill_target_text(GameLib& gl, int range) {
  // The text is built in a member and returned by reference, so the next call overwrites what an
  // earlier caller still holds.
  banner_.clear();
  const bool ja = g.japan;
  const std::string_view side = gl.bs().btl_pha == bpha::kTargetEnemy ? (ja ? "敵" : "Enemy") : (ja ? "味方" : "Ally");
  const int a = gl.bs().btl_act_que_tbl[0];
  if (gl.bs().btl_com_dat == bcom::kAttack && a >= 0 && a < gl.bs().btl_ply_max) {
    // A party member's normal attack ignores the range passed in and takes it from equipment
    // effects. The first match wins: effect 4 gives 12 (all) even if effect 5 or 6 is present, and
    // none gives 0, a single target.
    range = soubi_kouka_chk(gl, a, 4) != 0 ? 12 : soubi_kouka_chk(gl, a, 5) != 0 ? 7 : soubi_kouka_chk(gl, a, 6) != 0 ? 10 : 0;
  }
  const auto monster_name = [&](int m) {
    // m counts monsters from 0 while the name lookup wants a battle slot: with four party members,
    // monster 2 is slot 6. An index out of range adds nothing.
    if (m >= 0 && m < kMonsterSlots) banner_.append(g.battle.emy_name_get_sub(gl, m + gl.bs().btl_ply_max, 1));
  };
  // During command choice a preset target is named directly, whatever the range says.
  if (gl.bs().btl_pha == bpha::kTurn && a >= 0 && a < kBattleSlots && (at(gl.bs().btl_chr_flg, a) & bcf::kSkillPending) == 0 &&
      gl.bs().com_set_selUse != -1) {
    monster_name(gl.bs().com_set_selUse);
    return banner_;
  }
  switch (range) {
    case 0: case 1: case 5:
      if (gl.bs().btl_pha == bpha::kTargetAlly) {
        // Keeps selUse within the six party places before it indexes the party order.
        const int p = std::clamp(gl.selUse, 0, 5);
        banner_.append(g.menu.get_chr_name(gl, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)]));
      } else {
        monster_name(gl.selUse);
      }
      break;
    case 4: case 6: banner_.append(side).append(ja ? "前列" : "Vanguard"); break;
    case 7: case 8: banner_.append(side).append(ja ? "横列" : "Row"); break;
    case 10: case 11: banner_.append(side).append(ja ? "縦列" : "Column"); break;
    case 12: case 13: banner_.append(side).append(ja ? "全体" : "All"); break;
    case 14: case 15: banner_.append(ja ? "敵味方全体" : " All allies and enemies"); break;
    default: break;
  }
  return banner_;
}

// The bar is drawn before the text is known, so a range code without a text still leaves an empty
// bar on screen.
void BattleCockpit::skill_target_name_draw(GameLib& gl, int range) {
  Render& r = g.render;
  const int ofy = g.core.screen_ofy;
  // While either message log timer runs, the bar is 22 pixels taller and the text moves down by
  // the same amount.
  const int bump = (gl.bs().btl_msg_log_time != 0 || gl.bs().btl_msg_log_time2 != 0) ? 22 : 0;
  r.fillRectGradationRGB(80, 158 - ofy, 80, 26 + bump, 0, 0, 0, 75, 1);
  r.fillRectGradationRGB(160, 158 - ofy, 620, 26 + bump, 0, 0, 75, 75, 1);
  r.fillRectGradationRGB(780, 158 - ofy, 80, 26 + bump, 0, 0, 75, 0, 1);
  const std::string& text = skill_target_text(gl, range);
  if (text.empty()) return;
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, text, 480, 159 + bump - ofy, 1);
}
