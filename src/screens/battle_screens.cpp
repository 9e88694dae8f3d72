// The battle's command screens and their stack.
#include "screens/battle_screens.h"

#include <array>

#include "battle/battle.h"
#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "battle/result_screen.h"
#include "core/game_system.h"
#include "menu/menu.h"
#include "screens/screens.h"

BattleScreens::BattleScreens(gameSystem& g)
    : cockpit(g, BattleScreen::kCockpit),
      item_list(g, BattleScreen::kItemList),
      skill_list(g, BattleScreen::kSkillList),
      target(g, BattleScreen::kTarget),
      retreat(g, BattleScreen::kRetreat),
      result(g, BattleScreen::kResult) {}

// Both target phases share one screen, so going from one to the other changes no stack level. For
// nullptr, follow() skips the phase and btl_screen_frame() returns false.
BattleScreen* BattleScreens::of_phase(int p) {
  switch (p) {
    case bpha::kTurn: return &cockpit;
    case bpha::kItemList: return &item_list;
    case bpha::kSkillList: return &skill_list;
    case bpha::kTargetAlly:
    case bpha::kTargetEnemy: return &target;
    case bpha::kRetreat: return &retreat;
    case bpha::kResult: return &result;
    default: return nullptr;
  }
}

// Builds the wanted stack bottom up, return phases first and the current phase last. With kTurn
// and kSkillList to return to and kTargetEnemy current, the levels are cockpit, skill list,
// target. Once only kTurn is left to return to and kSkillList is current, the first two levels
// match and only the target is popped.
void BattleScreens::follow(GameLib& gl) {
  std::array<BattleScreen*, ScreenStack::kLevels> want{};
  int n = 0;
  auto add = [&](int p) {
    BattleScreen* s = of_phase(p);
    if (s == nullptr || n >= ScreenStack::kLevels) return;
    for (int i = 0; i < n; ++i)
      if (want[static_cast<size_t>(i)] == s) return;  // one level each
    want[static_cast<size_t>(n++)] = s;
  };
  const int back = gl.bs().ret_btl_pha_idx;
  for (int i = 0; i < back && i < static_cast<int>(gl.bs().ret_btl_pha.size()); ++i) add(gl.bs().ret_btl_pha[static_cast<size_t>(i)]);
  add(gl.bs().btl_pha);
  // Keep the levels that are still wanted, close the rest, open the new.
  int keep = 0;
  while (keep < n && keep < stack.delegate_idx && stack.screen_at(keep) == want[static_cast<size_t>(keep)]) ++keep;
  while (stack.delegate_idx > keep) stack.pop();
  for (int i = keep; i < n; ++i) {
    BattleScreen& s = *want[static_cast<size_t>(i)];
    // The screens are members that outlive their stay on the stack, so flags from an earlier stay
    // are cleared before the push.
    s.opened();
    stack.push(gl, s, false);
  }
}

void BattleScreen::frame(GameLib& gl) {
  Battle& b = g.battle;
  switch (kind_) {
    case kCockpit:
      // Copied before the step runs, because a command in it may overwrite the selection fields
      // that suspend() has to keep.
      before_.copy_out(gl);
      ran_ = true;
      b.btl_command_pha(gl);
      break;
    case kResult: b.btl_battle_end_pha(gl); break;
    default: b.btl_list_target_pha(gl); break;
  }
}

void BattleScreen::draw(GameLib& gl) {
  switch (kind_) {
    case kItemList: g.menu.menu_item_draw(gl); break;
    case kSkillList: g.menu.menu_stat_skill_draw(gl); break;
    case kResult: g.battle.btl_draw_result(gl); break;
    default: break;
  }
}

void BattleScreen::suspend(GameLib& gl) {
  MenuScreen::suspend(gl);
  // The command that opened the screen over the cockpit has already set up
  // that screen's words: the cockpit keeps the ones it had before it.
  if (kind_ != kCockpit) return;
  restore_ = ran_;
  if (ran_) keep(before_);
}

// The cockpit bypasses the base resume: it puts back just five selection fields, and only when the
// kept copy came from a step it ran.
void BattleScreen::resume(GameLib& gl) {
  if (kind_ != kCockpit) {
    MenuScreen::resume(gl);
    return;
  }
  if (!suspended()) return;
  if (restore_) {
    const ScreenCursor& k = kept();
    gl.selNum = k.selNum, gl.selMax = k.selMax, gl.selVec = k.selVec, gl.selXlen = k.selXlen, gl.selLoopMode = k.selLoopMode;
  }
  resumed();
}

// ---- the battle's entry points --------------------------------------------------------

bool MenuFrame::btl_screen_frame(GameLib& gl) {
  BattleScreens& bs = g.screens.battle;
  // Must come before current(), so that the top screen fits the phase. A phase changed inside
  // frame() reaches the stack on the next call.
  bs.follow(gl);
  MenuScreen* top = bs.stack.current(gl);
  if (top == nullptr || bs.of_phase(gl.bs().btl_pha) == nullptr) return false;
  top->frame(gl);
  return true;
}

void MenuFrame::btl_skill_item_menu(GameLib& gl) {
  BattleScreens& bs = g.screens.battle;
  // Chosen by item_show_mode, not by the top of the stack; the skill list's modes 2 and 3 both
  // take the other branch.
  if (gl.item_show_mode == 1) bs.item_list.draw(gl);
  else bs.skill_list.draw(gl);
}
