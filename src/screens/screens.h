#pragma once
// The screens a player opens: every menu screen, shop, log and the title,
// one object each, built once with the game object (gameSystem::screens).
// The menu toolkit's stack (menu/menu_frame.h) runs the one on top.
#include "screens/battle_screens.h"
#include "screens/bestiary_screen.h"
#include "screens/canvas_dialog_screen.h"
#include "screens/craft_screen.h"
#include "screens/custom_screen.h"
#include "screens/equip_screen.h"
#include "screens/farm_screen.h"
#include "screens/help_screen.h"
#include "screens/item_warp_screen.h"
#include "screens/items_screen.h"
#include "screens/keypad_screen.h"
#include "screens/magic_screen.h"
#include "screens/memo_screen.h"
#include "screens/name_input.h"
#include "screens/option_screen.h"
#include "screens/point_shop.h"
#include "screens/quest_board_screen.h"
#include "screens/review_page.h"
#include "screens/save_load_screen.h"
#include "screens/setting_screen.h"
#include "screens/shop_screen.h"
#include "screens/skill_equip_screen.h"
#include "screens/stat_screen.h"
#include "screens/strategy_screen.h"
#include "screens/system_menu.h"
#include "screens/title_screen.h"
#include "screens/trap_screen.h"

class gameSystem;

class Screens {
 public:
  explicit Screens(gameSystem& game);

  TitleScreen title;
  CraftScreen gousei;
  FarmScreen farm;
  EquipScreen soubi;
  StrategyScreen senryaku;
  QuestBoardScreen quest_board;
  ReviewPage review;
  SaveScreen save;
  LoadScreen load;
  SystemMenu sys;
  RecordScreen rireki;
  StatusScreen stat;
  StatusSkillTab stat_skill;
  CustomScreen custom;
  SkillEquipScreen skill_soubi;
  MagicScreen magic;
  TrapScreen trap;
  NameInput name_input;
  ShopScreen shop;
  ItemsScreen items;
  ItemWarpScreen item_warp;
  HelpScreen help;
  OptionScreen option;
  SettingScreen setting;
  PointShop point_shop;
  KeypadScreen keypad;
  BestiaryScreen zukan;
  BestiaryMapScreen zukan_map;
  MemoScreen memo;
  // The text lines of the monster data sheet (bestiary_status.cpp).
  BestiarySheetText zukan_sheet;
  // A canvas screen's confirm dialog, over that screen.
  CanvasDialogScreen canvas_dialog;
  // The battle's command screens on their own stack (battle_screens.h).
  BattleScreens battle;

  // The screens their hosts run one frame at a time: the shop and the quest
  // board (the field, a message game, the point shop), the name input and
  // the crafting bench (message games), the trap menu (the field), and the
  // point shop's Creation Pot and review page. They stand on a stack of
  // their own: the one a host runs is on top, so one opened over another
  // suspends it and the one below comes back with its cursor and rows when
  // the one over it closes.
  ScreenStack hosted{"hosted screen stack"};
  // Its host opens s: the screens over it close and it enters anew on top.
  void open_hosted(GameLib& gl, MenuScreen& s);
  // One frame of s for the host that runs it: s is brought up first (put
  // on the stack if its host set it up without opening it). Its drawing
  // brings it up only while it is on the stack.
  void run_hosted(GameLib& gl, MenuScreen& s);
  void draw_hosted(GameLib& gl, MenuScreen& s);
  // s closed itself: it and any screen over it leave the stack.
  void close_hosted(const MenuScreen& s) { hosted.close_screen(s); }
};
