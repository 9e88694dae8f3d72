#pragma once
// The skill equipment screen, entry 6 of the main menu: the member's model,
// the six magic slots with the crystal in each and its EN cost, the list of
// crystals for an open slot, and the purchase of the two bought slots for
// 100 points each. The tab row switches to the magic page; the portrait
// row switches the member.
#include <string>

#include "menu/menu_flags.h"
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class SkillEquipScreen : public MenuScreen {
 public:
  explicit SkillEquipScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;

  static constexpr int kFirstPlace = 3, kLastPlace = 8;
  static constexpr int kModelDelay = 5;
  static constexpr int kDialogBits = mnuf::kAskBox | mnuf::kSkillEquipAsk, kAskBit = mnuf::kSkillEquipAsk;
  // Buys slot place 7 or 8 of character chr: the flag, the points, the
  // lock state and both records. False, with nothing changed, when the
  // system record holding the flag could not be written.
  bool buy_slot(GameLib& gl, int chr, int place);
  // bit c: character c's battle model was loaded before the screen opened
  int btl_model_load_flg = 0;
  int btl_model_del_flg = 0;
  // Hides character c's reused battle model, or releases the one this
  // screen loaded (the magic page does so when it changes the member).
  void release_model(GameLib& gl, int c);

 private:
  gameSystem& g;
  std::string line_buf_;
  bool slot_not_stored_ = false;  // the notice tells that the purchase was not stored
  int chr(const GameLib& gl) const;
  void take_worn(GameLib& gl, int c);
  void decide_slot(GameLib& gl);
  void dialog_ctrl(GameLib& gl);
  void list_ctrl(GameLib& gl);
  void draw_slots(GameLib& gl);
  void draw_list(GameLib& gl);
  void draw_dialog(GameLib& gl);
  void describe(GameLib& gl, int item, int y0);
};
