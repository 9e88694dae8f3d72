// The result screen of a won battle.
#include "battle/result_screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/model_preview.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "tables/tables.h"

namespace {

// Indexes with an int and does no range check; a negative index would turn into a huge size_t.
// Callers therefore clamp or test their index first.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

// These four are values of result_phase. They select which part of the screen btl_draw_result()
// adds below the members.
constexpr int kSkillBanners = 4, kItems = 2, kSkillPoints = 1, kOverflow = 0x100;
constexpr int kArena = 2;
constexpr uint32_t kLabel = 0xFFFC00, kGrey = 0x949494, kYellow = 0xFFFF00;
constexpr int kArrow = 204;
// Both ends are inclusive: items 100 and 259 take the weapon path in gained_items(), while 99 and
// 260 are drawn by plain item name.
constexpr int kFirstWeapon = 100, kLastWeapon = 259;
// Indexed by the course number, so the order must match kCourseEn and the 0 to 3 clamp in
// arena_header().
constexpr std::array<std::string_view, 4> kCourse{"ＥＡＳＹ", "ＮＯＲＭＡＬ", "ＨＡＲＤ", "ＨＥＬＬ"};
constexpr std::array<std::string_view, 4> kCourseEn{"Easy", "Normal", "Hard", "Hell"};
constexpr int kNextRoundQuestion = 58;
// List entries from 9000 to 9005 mean carried slots 0 to 5; entries 0 to 99 mean home slots.
// overflow_entry_word() does the mapping.
constexpr int kCarriedEntry = 9000;

std::string_view lang(bool ja, std::string_view j, std::string_view e) { return ja ? j : e; }

// The bestiary's reading of a monster (its preview and its data sheet)
// writes that monster's base level over the first monster's level; the
// capture waiting in the dialog keeps its own.
template <class F>
void keeping_monster_levels(GameLib& gl, F f) {
  // Plain auto makes a copy, not a reference, so f may overwrite btl_emy_lv and the copy still
  // holds the old levels to put back.
  const auto kept = gl.bs().btl_emy_lv;
  f();
  gl.bs().btl_emy_lv = kept;
}

}  // namespace

// Vertical shift of the window, which moves up as the list grows. With 5 items it spans y 266 to
// 516, with 7 items 186 to 508 and with 8 items 106 to 464.
int BattleResultScreen::items_window_offset(int n) { return n < 6 ? 40 : n < 8 ? -40 : -120; }

// t is the opening step, 1 to 4; step 4 gives the full 36 * n + 70. For n = 2 the height grows 52,
// 82, 112, 142. Callers cap t at 4, since a larger value would keep growing the window.
int BattleResultScreen::items_window_height(int n, int t) { return 36 * n + 70 - (9 * n + 12) * (4 - t); }

// Skill ids in the learned lists count from 1 while the name table counts from 0, hence s - 1.
std::string_view BattleResultScreen::skill_name(int s) const { return BattleDataTables::skill_name(s - 1, g.japan); }

// Drawing also drives the animation: member(), learned_skill() and gained_items() advance their
// counters as they draw, and member() may apply a level. Call it once per frame; a second call
// would run the banners at double speed.
void BattleResultScreen::btl_draw_result(GameLib& gl) {
  Render& r = g.render;
  Core& core = g.core;
  SHARED_DATA& sd = g.shared_data;
  // 1. Frame head.
  if (gl.gamPha == pha::kBattleEndSetup) sd.sys_window_flg &= ~winf::kTopWindow;
  else sd.sys_window_flg |= winf::kTopWindow;
  // The full-screen request for key 14 is left out while the next-round question is up or the
  // overflow dialog runs. The dialog makes its own requests, and its first button uses the same
  // key number.
  if (gl.bs().tougijyou_next_flg == 0 && !(gl.bs().btl_pha == bpha::kResult && gl.bs().result_phase == kOverflow))
    g.device.sys_key_req(14, -core.screen_ofx, -core.screen_ofy, core.screen_width, core.screen_height, 1, 2);
  // 2, 3. The top part.
  if (gl.scr_flg[flg::kBattleRule] != kArena) rewards(gl);
  else arena_header(gl);
  // 4. The members, clipped to the party window's width.
  r.setClipPush();
  // The banners slide in from beyond the party window, starting at x = -159 and x = 569, so this
  // clip hides what lies outside x 20 to 580. It stays in force until the pop at the frame tail.
  r.setClip(20, 0, 560, 640);
  for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, 4); ++i) member(gl, i);
  // 5. Learned skills.
  if (gl.bs().result_phase == kSkillBanners)
    for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, 4); ++i) learned_skill(gl, i);
  // 6. Gained items.
  if (gl.bs().result_phase == kItems && gl.bs().get_item_cnt > 0) gained_items(gl);
  // 7. The overflow dialog.
  if (gl.bs().result_phase == kOverflow) overflow_dialog(gl);
  // 8. Frame tail.
  r.setClipPop();
  // Comes after the clip is popped, so that the dimming covers the full 960 x 640 and not just the
  // party window's width.
  if (gl.bs().tougijyou_next_flg == 1) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000, 0, 0);
    const auto ans = MenuTextTables::menu_sel_ans(g.japan, kNextRoundQuestion);
    const std::array<std::string_view, 2> lines{MenuTextTables::menu_sel_str(g.japan, kNextRoundQuestion, 0),
                                                MenuTextTables::menu_sel_str(g.japan, kNextRoundQuestion, 1)};
    g.menu.sel_window_draw_sub(gl, 8, 205, lines, ans, {}, 2, gl.selAsk, 14, 1, 0, 0);
  }
  sd.draw_counter = 0;
}

void BattleResultScreen::rewards(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  r.window_draw(gl, 90, -2, 428, 56, 0x40000, 5, 100);
  r.window_draw(gl, 20, 50, 560, 96, 1, 2, 100);
  r.window_draw(gl, 20, 142, 560, 430, 16, 3, 100);
  // The frames are laid here and member() fills them later. A slot flagged bcf::kOut is skipped
  // there and so shows an empty frame.
  for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, 4); ++i) r.window_draw(gl, 31, 168 + 100 * i, 538, 90, 0x800, 8, 100);
  r.window_draw(gl, 20, 572, 560, 36, 1, 2, 100);
  r.set_font_type2(24);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, lang(ja, "リザルト", "Result"), 304, 14, 9);
  r.__setColor(gl, kLabel);
  r.drawString_sub(gl, lang(ja, "パーティーＥＸＰ:", "Party EXP: "), 56, 58, 8);
  r.drawString_sub(gl, lang(ja, "取得ＥＮＥＲＧＹ:", "Energy gained: "), 56, 86, 8);
  r.drawString_sub(gl, lang(ja, "ハンター　ＥＸＰ:", "Hunter EXP: "), 56, 114, 8);
  r.drawString_sub(gl, lang(ja, "(BONUS)", "(Bonus)"), 476, 58, 8);
  r.drawString_sub(gl, lang(ja, "(BONUS)", "(Bonus)"), 476, 86, 8);
  r.drawString_sub(gl, lang(ja, "(捕獲)", "(Capt)"), 476, 114, 8);
  r.__setColor(gl, 0xFFFFFF);
  char buf[64];
  // The party's and the hunter's experience as gained: the counting has
  // already handed them out.
  std::snprintf(buf, sizeof buf, "%5d + %d", gl.bs().result_exp_shown, gl.bs().result_exp_bonus_shown);
  r.drawString_sub(gl, buf, 300, 58, 8);
  std::snprintf(buf, sizeof buf, "%5d + %d", gl.bs().btl_get_gold, gl.bs().btl_get_gold_bonus);
  r.drawString_sub(gl, buf, 300, 86, 8);
  std::snprintf(buf, sizeof buf, "%5d", gl.bs().result_hunter_exp_shown);
  r.drawString_sub(gl, buf, 300, 114, 8);
  r.set_font_type2(20);
  r.drawString_sub(gl, lang(ja, "一行動最大与ダメージ：", "Max damage infl. (1 action):"), 242, 580, 8);
  r.draw_kazu_str_sub(gl, gl.bs().btl_high_total_dam2, 1, 542, 580, 1, 8, 16);
  r.drawString_sub(gl, lang(ja, "ＭＡＸ", "Max"), 38, 580, 8);
  r.drawString_sub(gl, lang(ja, "ＨＩＴ", "Hit(s)"), 136, 580, 8);
  r.draw_kazu_str_sub(gl, gl.bs().skl_combo_draw_num_max, 1, 116, 580, 1, 8, 16);
  r.set_font_type2(18);
  r.drawString_sub(gl, lang(ja, "ＥＮＥＲＧＹ残量", "Energy remaining"), 40, 150, 8);
  // The energy is spread over two neighbouring script variables, and sint_get2 reads the pair as
  // one 64-bit value.
  const int64_t energy = g.core.sint_get2(gl, gl.scr_hensu, hensu::kEnergyPool, hensu::kEnergyPool + 1);
  g.menu.stat_gage_draw2(gl, energy, g.party.get_energy_max(gl), 189, 150, 5, 236);
  r.drawString_sub(gl, "EN", 428, 150, 8);
  r.draw_kazu_str_sub(gl, energy, 1, 530, 150, 1, 8, 12);
  r.set_font_type2(24);
}

void BattleResultScreen::arena_header(GameLib& gl) {
  Render& r = g.render;
  const bool ja = g.japan;
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, lang(ja, "ＭＡＸＨＩＴ", "Max Hits"), 796, 11, 8);
  r.drawString_sub(gl, lang(ja, "ＨＩＴ", "Hits"), 868, 38, 8);
  r.set_font_type2(30);
  // The course comes from a script variable, so it is clamped to keep the lookup inside the
  // four-entry name tables.
  const int course = std::clamp<int>(gl.scr_hensu[hensu::kArenaCourse], 0, 3);
  // line_ is a member reused as the scratch buffer for composed texts; assign() starts it afresh,
  // so nothing may rely on its earlier content.
  line_.assign(lang(ja, "どこでもバトル　コース：", "Anywhere Battle course: "));
  line_.append(ja ? at(kCourse, course) : at(kCourseEn, course));
  line_.append("　");
  line_.append(g.menu.get_str_large_numL(gl, gl.tougijyou_btl_cnt, 1));
  line_.append(lang(ja, "戦目", "Round"));
  r.drawString_sub(gl, line_, 55, 21, 8);
  r.set_font_type2(20);
  r.draw_kazu_str_sub(gl, gl.bs().skl_combo_draw_num_max, 1, 848, 41, 1, 8, 16);
  r.set_font_type2(24);
}

// Draws one row and moves its level-up banner on by a step. Two indexes are in play: i is the
// battle slot, used for the btl_ arrays, and c is the character number, used for the script
// variables and the name. Mixing them up would show another member's data.
void BattleResultScreen::member(GameLib& gl, int i) {
  if ((at(gl.bs().btl_chr_flg, i) & bcf::kOut) != 0) return;
  Render& r = g.render;
  const bool ja = g.japan;
  // The party order variable gives the character in slot i. Values outside 0 to 7 end the row
  // before they can be used as an offset below.
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)];
  if (c < 0 || c >= 8) return;
  const int H = 100 * i;
  r.set_font_type2(24);
  const int hp = at(gl.bs().btl_chr_hp, i), hp_max = at(gl.bs().btl_chr_hp_max, i);
  // Integer division sets the limit: with a maximum of 99 it is 19, so 18 HP counts as weak and 19
  // does not. A downed member usually passes this test too, which is why down is checked first
  // when the colours are chosen.
  const bool down = hp < 1, weak = hp < hp_max / 5;
  // 1. The face: pained when down, weak or ailing, else content.
  const int face = down || weak || (at(gl.bs().btl_chr_stat, i) & (bst::kPoison | bst::kParalysis)) != 0 ? 2 : 3;
  // Our busts are taller than the member's window: each stays inside its own.
  r.setClipPush();
  r.setClip(31, 168 + H, 538, 90);
  r.menu_bup_draw_sub(gl, 41, 176 + H, c, 2, face, down ? 1 : 0, 0, 0);
  r.setClipPop();
  // 2. HP gauge.
  g.menu.stat_gage_draw2(gl, hp, hp_max, 347, 192 + H, 0, 110);
  // 3. Status icons (they stand right of the clip).
  const int32_t st = at(gl.bs().btl_chr_stat, i) & (bst::kPoison | bst::kParalysis | bst::kFloating);
  // The icon count is needed up front to centre the row: one icon goes to x 605, two go to 592 and
  // 618, three to 579, 605 and 631. The middle stays at 605.
  const int n = g.menu.st_icon_draw_num_get(gl, st, 1);
  int k = 0;
  // k advances for icons that are drawn, not for table entries, so inactive states leave no gap.
  for (size_t e = 0; e < BattleDataTables::stat_darw_list.size(); ++e)
    if ((st & BattleDataTables::stat_darw_list[e]) != 0)
      r.draw_ptn_sub(gl, BattleDataTables::stat_darw_icon_tbl[e], 618 + 26 * k++ - 13 * n, 222 + H, 80, 80, 0);
  // 4. Experience to next and level.
  r.set_font_type2(20);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, lang(ja, "ＮＥＸＴ", "Next"), 347, 218 + H, 8);
  // Each character owns two consecutive variables here, hence the step of 2 * c: character 3 uses
  // offsets 6 and 7.
  const int64_t next = g.core.sint_get2(gl, gl.scr_hensu, hensu::kExpToNext + 2 * c, hensu::kExpToNext + 2 * c + 1);
  r.draw_kazu_str_sub(gl, next, 1, 527, 218 + H, 1, 8, 12);
  r.drawString_sub(gl, lang(ja, "Ｌｖ．", "Lv. "), 195, 218 + H, 8);
  // Levels are stored counting from 0, so a stored 0 is shown as 1.
  r.draw_kazu_str_sub(gl, gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] + 1, 1, 275, 218 + H, 1, 8, 12);
  // 5. HP letters, the name and the HP.
  r.setShadowColor(gl, 0);
  r.__setColor(gl, down ? kGrey : 0xFFDE00);
  r.drawString_sub(gl, lang(ja, "Ｈ", "H"), 461, 186 + H, 8);
  r.drawString_sub(gl, lang(ja, "Ｐ", "P"), 475, 186 + H, 8);
  r.set_font_type2(18);
  r.__setColor(gl, down ? kGrey : weak ? 0xFF0000 : 0xFFFFFF);
  r.drawString_sub(gl, g.menu.get_chr_name(gl, c), 193, 184 + H, 8);
  r.set_font_type2(20);
  r.draw_kazu_str_sub(gl, hp, 1, 527, 186 + H, 1, 8, 12);
  r.set_font_type2(24);
  // 6. A landed "Level up!" banner.
  if ((at(gl.bs().btl_chr_flg, i) & bcf::kLevelUpBanner) != 0) {
    r.window_draw(gl, 31, 214 + H, 190, 46, 1, 4, 100);
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, lang(ja, "レベルＵＰ！", "Level up!"), 53, 224 + H, 8);
  }
  // 7. A landed skill banner.
  const int shown = at(gl.bs().get_skill_tbl_idx, i);
  // Requiring shown above 0 keeps shown - 1 from going below the first entry.
  if ((at(gl.bs().btl_chr_flg, i) & bcf::kSkillBanner) != 0 && shown > 0) {
    // While the next skill is still sliding, the banner at rest names the one before it. With
    // shown = 2 and the counter at 3 it names entry 1, while learned_skill() slides entry 2
    // across; from counter 8 on it names entry 2.
    const int e = at(gl.bs().lvup_ani[0], i) > 7 ? shown : shown - 1;
    const int s = e < static_cast<int>(gl.bs().btl_get_skill[0].size()) ? at(at(gl.bs().btl_get_skill, i), e) : 0;
    r.set_font_type2(22);
    r.window_draw(gl, 221, 214 + H, 348, 46, 1, 4, 100);
    r.__setColor(gl, kYellow);
    line_.assign(skill_name(s));
    line_.append(lang(ja, "を習得！", " acquired!"));
    r.drawString_sub(gl, line_, 241, 224 + H, 0);
    r.set_font_type2(24);
  }
  // 8. The sliding "Level up!" banner; each banner that lands applies one level.
  if (gl.bs().result_phase != kSkillPoints && at(gl.bs().lvup_cnt[0], i) > 0) {
    // lvup_ani[0] is the slide step, shared with the skill banners in learned_skill(). If levels
    // were still pending in the skill banner phase, both methods would advance it in the same
    // frame.
    const int a = at(gl.bs().lvup_ani[0], i);
    if ((at(gl.bs().btl_chr_flg, i) & bcf::kLevelUpBanner) == 0) {
      // Moves right by 23 per frame: x is -159 at step 0 and 25 at step 8, next to the resting
      // place at 31.
      r.window_draw(gl, 23 * a - 159, 214 + H, 190, 50, 1, 4, 100);
      r.__setColor(gl, 0xFFFFFF);
      r.drawString_sub(gl, lang(ja, "レベルＵＰ！", "Level up!"), 23 * a - 137, 224 + H, 8);
    }
    // Advances even when a banner already rests and no slide is drawn, so that further pending
    // levels are still applied.
    at(gl.bs().lvup_ani[0], i) = static_cast<int8_t>(a + 1);
    // Counting from 0, the ninth pass stores 9 and applies the level.
    if (a + 1 > 8) g.battle.btl_lvup_apply(gl, i);
  }
}

// Slides in the skill at the member's current index. It runs after member() in the same frame, so
// a banner that lands here is first drawn at rest in the next frame.
void BattleResultScreen::learned_skill(GameLib& gl, int i) {
  // A member without HP gets no skill banner, and the slide counter stays where it is.
  if (at(gl.bs().btl_chr_hp, i) <= 0) return;
  Battle& b = g.battle;
  const int idx = at(gl.bs().get_skill_tbl_idx, i);
  // Once the index reaches the member's number of new skills there is nothing left to slide, and
  // the list is not read past that number.
  if (idx >= b.now_get_skill_max(gl, i)) return;
  Render& r = g.render;
  const int H = 224 + 100 * i;
  r.set_font_type2(22);
  const int s = at(at(gl.bs().btl_get_skill, i), idx);
  const int a = at(gl.bs().lvup_ani[0], i);
  // An entry of -1 draws nothing, yet the counter below still runs to 8, so it takes as long as a
  // visible banner.
  if (s != -1 && a <= 7) {
    // Moves left by 44 per frame: x is 569 at step 0 and 261 at step 7, before resting at 221 in
    // member().
    r.window_draw(gl, 569 - 44 * a, H - 10, 348, 46, 1, 4, 100);
    r.__setColor(gl, kYellow);
    line_.assign(skill_name(s));
    line_.append(lang(g.japan, "を習得！", " acquired!"));
    r.drawString_sub(gl, line_, 589 - 44 * a, H, 0);
  }
  if (a < 8) at(gl.bs().lvup_ani[0], i) = static_cast<int8_t>(a + 1);
  // The counter is read again after its increase, so the pass that starts at step 7 already sets
  // the flag. The counter then holds at 8 until it is reset elsewhere.
  if (at(gl.bs().lvup_ani[0], i) >= 8) at(gl.bs().btl_chr_flg, i) |= bcf::kSkillBanner;
  r.set_font_type2(24);
}

void BattleResultScreen::gained_items(GameLib& gl) {
  const int e = gl.bs().battle_efe_idx;
  // Holds the window back, counter included, while the effect slot still has an effect number; -1
  // marks it free. The range test comes first because battle_efe_idx may lie outside the slots, in
  // which case there is no wait.
  if (e >= 0 && e < BattleEffects::kSlots && at(g.shared_data.efe_buff_data_efe_no, e) != -1) return;
  Render& r = g.render;
  const bool ja = g.japan;
  const int n = std::min<int>(gl.bs().get_item_cnt, static_cast<int>(gl.bs().getItem.size()));
  const int t = gl.bs().btlaniTime;
  // At 0 nothing is drawn and the counter just moves to 1, so the window appears one frame later.
  if (t > 0) {
    const int D = items_window_offset(n);
    r.window_draw(gl, 20, 226 + D, 560, items_window_height(n, std::min(t, 4)), 8, 1, 100);
    r.set_font_type2(36);
    r.__setColor(gl, kYellow);
    r.drawString_sub(gl, lang(ja, "獲得アイテム", "Gained Items"), 300, 240 + D, 1);
    // The names wait for the fully open window; during steps 1 to 3 they would stick out of it.
    if (t == 4) {
      r.set_font_type2(24);
      r.__setColor(gl, 0xFFFFFF);
      for (int k = 0; k < n; ++k) {
        const int item = at(gl.bs().getItem, k), y = 290 + D + 32 * k;
        if (item < kFirstWeapon || item > kLastWeapon) {
          r.drawString_sub(gl, ItemTables::item_name(item, ja), 300, y, 1);
        } else if (at(gl.bs().getWepSetIdx, k) == -1) {
          // A set index of -1 means the weapon got no slot, so there is no individual name to
          // read; the table name is shown with a note instead.
          line_.assign(ItemTables::item_name(item, ja));
          line_.append(lang(ja, " は持ちきれない", " (Can't all be carried)"));
          r.drawString_sub(gl, line_, 300, y, 1);
        } else {
          // A weapon that was stored is named from its own slot, as text codes, which is why the
          // script's text drawing is used here.
          g.script._code_drawString2(gl, g.party.get_have_wep_name_code(gl, at(gl.bs().getWepSetIdx, k), 0), 300, y,
                                     0xFFFFFF, 2, 0, true);
        }
      }
    }
  }
  // Steps 0, 1 and 2 count up, and 3 to 126 all lead to 4, which keeps the window open until
  // something else changes the counter. Negative values count up with nothing drawn.
  gl.bs().btlaniTime = static_cast<int8_t>(t >= 3 && t <= 126 ? 4 : t + 1);
}

// btlaniTime is the dialog's state here, not an animation step: 0 asks what to do, 1 and 5 ask for
// confirmation, 2 and 6 report the outcome, 4 shows the list and 99 draws nothing. Codes 1 and 2
// concern the new capture, 5 and 6 a list entry.
void BattleResultScreen::overflow_dialog(GameLib& gl) {
  Render& r = g.render;
  Core& core = g.core;
  const bool ja = g.japan, full = gl.selEqu == 1;
  r.setClipPush();
  // The caller's clip is still the narrow party window, so the dialog opens its own to the whole
  // screen and pops it at the end.
  r.setClip(-core.screen_ofx, -core.screen_ofy, core.screen_width, core.screen_height);
  // The name is kept in name_ because N views it until the end of the method. It must not live in
  // line_, which centred() overwrites.
  name_.assign(g.battle.emy_name_get_sub(gl, gl.bs().btl_mst_hokaku_tbl[0], 1));
  const std::string_view N = name_;
  const int state = gl.bs().btlaniTime;
  // Index 0 acts on the new capture and index 1 on an entry of the list. The same texts label the
  // two buttons in state 0.
  const std::array<std::string_view, 2> choice =
      full ? std::array<std::string_view, 2>{lang(ja, "逃がす", "Set free"), lang(ja, "リストから逃がす", "Remove Murok from list")}
           : std::array<std::string_view, 2>{lang(ja, "家に送る", "Send to home"), lang(ja, "リストから送る", "Send from list")};
  // Joins three pieces in line_ and draws them about x = 480, the middle of the 960-wide screen.
  // None of the pieces may view line_ itself, as the first assign would destroy them.
  const auto centred = [&](std::string_view a, std::string_view b, std::string_view c, int y) {
    line_.assign(a);
    line_.append(b);
    line_.append(c);
    r.drawString_sub(gl, line_, 480, y, 9);
  };
  // Nothing is drawn in this state, but the full-screen key is still requested because
  // btl_draw_result() leaves it out during this dialog.
  if (state == 99) {
    g.device.sys_key_req(14, -core.screen_ofx, -core.screen_ofy, core.screen_width, core.screen_height, 1, 2);
  } else if (state == 4) {
    g.menu.draw_menu_back(gl);
    r.window_draw(gl, 11, 572, 938, 38, 4, 1, 100);
    r.__setColor(gl, 0xFFFFFF);
    r.setShadowColor(gl, 0);
    line_.assign(choice[0]);
    line_.append(lang(ja, "ムロクを選択してください。", ": please select the Murok."));
    r.drawString_sub(gl, line_, 11, 582, 8);
    r.window_draw(gl, 10, 18, 938, 96, 4, 1, 100);
    overflow_list(gl);
  } else {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000, 0, 0);
    r.window_draw(gl, 8, 185, 944, 270, 1, 5, 100);
    r.__setColor(gl, 0xFFFFFF);
    // The list entry's row text (the dialog's list fills it).
    const std::string_view L =
        gl.bs().have_hokaku_tbl_idx >= 0 && gl.bs().have_hokaku_tbl_idx < static_cast<int>(gl.menu_one_page_data.size())
            ? std::string_view(at(gl.menu_one_page_data, gl.bs().have_hokaku_tbl_idx)) : std::string_view();
    switch (state) {
      case 0:
        r.__setColor(gl, 0xFF0000);
        r.drawString_sub(gl, lang(ja, "所持できるムロクの数が上限を超えています！",
                                  "You have already reached the maximum number of Murokes you can own!"), 480, 211, 9);
        r.__setColor(gl, 0xFFFFFF);
        if (ja) {
          centred("この「", N, full ? "」を逃がすか" : "」を家に送るか", 267);
          centred(full ? "ムロク リストから逃がすか" : "ムロク リストから送るか", "", "", 295);
          centred("選択してください。", "", "", 323);
        } else if (!full) {
          centred("「", N, "」: Please select whether to send it", 267);
          centred("to the house or send it from the ", "", "", 295);
          centred("Murok list.", "", "", 323);
        } else {
          centred(N, ": Please select whether to set this Murok free,", "", 267);
          centred("or remove an Murok from the Murok List.", "", "", 295);
          centred(" ", "", "", 323);
        }
        break;
      case 1:
        // The comma operator makes the two calls one statement, so the unbraced else branches
        // still attach correctly.
        if (ja) centred("「", N, full ? "」を逃しますが" : "」を送りますが", 241), centred("よろしいですか？", "", "", 269);
        else if (!full) centred("「", N, "」 will be sent.", 241), centred("Okay?", "", "", 269);
        else centred(N, " will be set free.", "", 241), centred("Okay?", "", "", 269);
        break;
      case 5:
        if (ja) {
          centred("リスト内の「", L, full ? "」を逃し、" : "」を送り、", 241);
          centred("「", N, "」を捕獲しますがよろしいですか？", 269);
        } else if (!full) {
          centred("「", L, "」 from the list will be sent, and", 241);
          centred("「", N, "」 will be captured. Okay?", 269);
        } else {
          centred(L, " from the list will be set free, and", "", 241);
          centred(N, " will be captured. Okay?", "", 269);
        }
        break;
      case 2:
        if (ja) centred("「", N, full ? "」を逃しました。" : "」を送りました。", 297);
        else centred(N, full ? " set free." : " sent.", "", 297);
        break;
      case 6:
        if (ja) {
          centred("リスト内の「", L, full ? "」を逃し、" : "」を送り、", 297);
          centred("「", N, "」を捕獲しました。", 325);
        } else if (!full) {
          centred("「", L, "」 from the list sent, and", 297);
          centred("「", N, "」 captured.", 325);
        } else {
          centred(L, " (from the list) has been set free, and", "", 297);
          centred(N, " has been captured.", "", 325);
        }
        break;
      default: break;
    }
    if (state == 2 || state == 6) {
      // The arrow bobs by 0 to 4 pixels, one pixel per four ticks: sysTim 10 gives y 387, and 20
      // is back at 385.
      r.draw_ptn_sub(gl, kArrow, 902, 385 + (gl.sysTim / 4) % 5, 100, 100, 0);
      g.device.sys_key_req(14, -core.screen_ofx, -core.screen_ofy, core.screen_width, core.screen_height, 1, 2);
    } else if (state == 0 || state == 1 || state == 5) {
      const auto& ask = MenuTextTables::ask(ja);
      // The first choice and the yes/no question keep separate cursors: selUse for state 0, selAsk
      // for 1 and 5.
      const int cur = state == 0 ? gl.selUse : gl.selAsk;
      for (int i = 0; i < 2; ++i) {
        const bool lit = i == cur && gl.sys_save[sys::kPadCursorShown] != 0;
        r.window_draw(gl, 135 + 380 * i, 371, 310, 70, lit ? 0x4010 : 16, lit ? 4 : 0, 100);
        r.__setColor(gl, lit ? kYellow : 0xFFFFFF);
        r.drawString_sub(gl, state == 0 ? at(choice, i) : at(ask, i), 290 + 380 * i, 395, 9);
        // The buttons take keys 14 and 15 over exactly the rectangles drawn, so a layout change
        // must be made in both calls.
        g.device.sys_key_req(14 + i, 135 + 380 * i, 371, 310, 70, 1, 2);
      }
    }
  }
  r.setClipPop();
}

// Loads the model of the highlighted row. An empty row returns early and leaves preview_cam_ and
// any loaded model as they are.
void BattleResultScreen::overflow_preview_load(GameLib& gl) {
  const int word = overflow_entry_word(gl, gl.itemIdx);
  if (word == 0) return;
  // The bestiary's reading of the monster: it draws no random numbers of
  // the battle's lane.
  keeping_monster_levels(gl, [&] {
    // The low nine bits of the word are the monster number; the level above them is masked off.
    g.battle.monster_set(gl, (word & 0x1FF) | 0x8000, 0);
    // The camera is kept for overflow_list(), which needs it whenever it draws the model.
    preview_cam_ = monster_preview_load(g, gl, kOverflowPreview);
  });
}

// Uses the same base, kOverflowPreview, as the load and the drawing; the three must stay in step.
void BattleResultScreen::overflow_preview_delete(GameLib& gl) { g.menu.zukan_mon_img_del(gl, kOverflowPreview); }

// Turns row k into its packed word: monster number in the low nine bits, level counted from 0
// above them. For example 0x0A07 is monster 7 at level 6. A result of 0 means no monster, be it a
// row out of range, an unknown entry or an empty variable.
int BattleResultScreen::overflow_entry_word(const GameLib& gl, int k) {
  if (k < 0 || k >= gl.have_item_list_max) return 0;
  const int e = at(gl.have_item_list, k);
  // Entry 9003, for instance, reads the variable at kCarriedMaterials + 3.
  if (e >= kCarriedEntry && e < kCarriedEntry + 6) return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + e - kCarriedEntry)];
  if (e >= 0 && e < 100) return gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + e)];
  return 0;
}

void BattleResultScreen::overflow_list(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const int n = gl.have_item_list_max;
  r.__setColor(gl, 0xFFFFFF);
  // While genFlg is set the model is not touched. After that the object may still be null, for
  // example if no preview was loaded, and the area then stays empty.
  if (gl.genFlg != 0) {
    r.drawString_sub(gl, "Loading...", 280, 320, 1);
  } else if (plat::SceneObject* o = r.cobj(kOverflowPreview + 9)) {
    draw_monster_preview(r, o, preview_cam_);
  }
  // With an empty row the number and data sheet are skipped, but the list itself is still drawn.
  const int word = overflow_entry_word(gl, gl.itemIdx);
  r.set_font_type2(18);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, lang(ja, "Ｎｏ．", "No. "), 38, 26, 8);
  if (word != 0) {
    r.draw_kazu_str_sub(gl, BattleDataTables::zukan_no_get2(word & 0x1FF, ja), 3, 110, 26, 1, 8, 13);
    // The bestiary's data sheet of the highlighted Murok.
    keeping_monster_levels(gl, [&] { m.zukan_emy_status_draw(gl, word & 0x1FF, 10, 18, 0); });
  }
  r.set_font_type2(24);
  g.device.drag_area_set_sub(0, 496, 82, 382, 472, 496, 82, 382, 472, 0, 50, 6, 1, 382, 54, 0, 62);
  // Rows are 54 high with a pitch of 62, six to a page. The same figures recur in the drag area,
  // the clip and the text positions, and must change together.
  m.item_list_draw(gl, 496, 132, 382, 54, 0, 62, nullptr, {}, gl.itemIdxSta, 6, n, 1, gl.itemIdx, 0, 16, -1);
  // The rows' names and levels over the framed rows, following a drag.
  int dx = 496, dy = 132, first = gl.itemIdxSta;
  m.drag_button_draw_ctrl(0, dx, dy, first);
  r.setClipPush();
  // Height 5 * 62 + 54 = 364 covers exactly six rows.
  r.setClip(496, 132, 382, 5 * 62 + 54);
  // Seven rows are tried although six fit, since a drag can bring part of a further one into the
  // clip.
  for (int j = 0; j < 7; ++j) {
    const int k = first + j, w = overflow_entry_word(gl, k);
    // This also guards the name lookup below: overflow_entry_word() gives 0 for k below 0 or past
    // the list's end, so such rows never index menu_one_page_data.
    if (w == 0) continue;
    const int y = dy + 62 * j + 14;
    r.__setColor(gl, k == gl.itemIdx ? kYellow : 0xFFFFFF);
    r.drawString_sub(gl, at(gl.menu_one_page_data, k), dx + 24, y, 8);
    line_.assign(lang(ja, "Ｌｖ．", "Lv. "));
    char digits[8];
    // to_chars writes no terminating zero, so the end pointer is passed to append(). The level
    // sits above the nine number bits and is stored one lower than shown.
    const auto end = std::to_chars(digits, digits + sizeof digits, (w >> 9) + 1).ptr;
    line_.append(digits, end);
    r.drawString_sub(gl, line_, dx + 270, y, 8);
  }
  r.__setColor(gl, 0xFFFFFF);
  r.setClipPop();
  // The scroll length is the list height less five rows: 20 entries give 20 * 62 - 310 = 930. The
  // max() keeps it at 0 for shorter lists, where it would turn negative.
  m.draw_item_bar_analog(gl, 910, 188, 280, std::max(n, 5) * 62 - 310, 62, gl.itemIdxSta * 62);
}
