#pragma once
// The result screen of a won battle, drawn by the overlay compositor while
// the result step asks for it: the rewards, the party with levels, HP and
// experience to the next level, the sliding "Level up!" and learned-skill
// banners (which apply the counted levels as they land), the gained items,
// the battle records, the arena's short variant with its next-round
// question, and the captured Murok's overflow dialog.
#include <string>

#include <glm/glm.hpp>

#include "battle/battle_part.h"

class BattleResultScreen : public virtual BattlePart {
 public:
  explicit BattleResultScreen(gameSystem& game) : BattlePart(game) {
    line_.reserve(160);
    name_.reserve(96);
  }

  void btl_draw_result(GameLib& gl);

  // The items window's vertical offset for n gained items.
  static int items_window_offset(int n);
  // Its height in opening step t (1..4) for n items.
  static int items_window_height(int n, int t);

 protected:
  // The overflow list's preview of the highlighted Murok, in object slot 13
  // (texture slot 112), clear of the monsters' slots 9-12: its bestiary work
  // and model, loaded when genFlg runs out, and deleted when the list closes
  // or its cursor moves on. The battle camera is left alone: the preview has
  // a camera of its own.
  static constexpr int kOverflowPreview = 4;
  void overflow_preview_load(GameLib& gl);
  void overflow_preview_delete(GameLib& gl);

 private:
  std::string line_, name_;
  glm::vec3 preview_cam_{0.f};
  void rewards(GameLib& gl);
  void arena_header(GameLib& gl);
  void member(GameLib& gl, int i);
  void learned_skill(GameLib& gl, int i);
  void gained_items(GameLib& gl);
  void overflow_dialog(GameLib& gl);
  // The dialog's Murok list: the material word of list entry k (0 none),
  // and the list with its scroll bar and drag area.
  static int overflow_entry_word(const GameLib& gl, int k);
  void overflow_list(GameLib& gl);
  // Skill s's name (1-based number) in the game's language.
  std::string_view skill_name(int s) const;
};
