#pragma once
// The menu toolkit: the screen stack, the HUD, dialogs, lists, buttons,
// gauges and portraits, and the entries by which the floors open a screen.
//
// How it grows: this header lists the entry points that the phases and the
// other subsystems call. The framework's rule groups are parts the Menu
// object inherits, one part header and its sources each (menu_frame,
// menu_draw); each screen is one small type with its init, control, draw
// and return steps, one file per screen under src/screens/. The fields this subsystem owns in
// the shared game state sit in menu_state.h, menu_frame_state.h and
// menu_draw_state.h. The folder holds this subsystem's files and nothing
// else.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_draw.h"
#include "menu/menu_frame.h"
#include "menu/menu_input.h"

class gameSystem;
struct GameLib;

// One object made of the menu framework's parts, each in its own header.
class Menu : public MenuFrame, public MenuDraw, public MenuInput {
 public:
  explicit Menu(gameSystem& g);

  // ---- the entries that open or run a screen (one type per screen, in
  // screens/, held by gameSystem::screens; defined in screens/screens.cpp)
  // The crafting screen's entries that its message game calls.
  void menu_gousei_init(GameLib& gl);
  void menu_gousei_ctrl(GameLib& gl);
  // The plant-pot screen's entries: init opens it on the menu stack, whose
  // levels then call the other three.
  void menu_farm_init(GameLib& gl);
  void menu_farm_ctrl(GameLib& gl);
  void menu_farm_draw(GameLib& gl);
  void menu_farm_ret(GameLib& gl);
  // The quest board as the shop's mission-board mode: opening, one frame of
  // input, one frame of drawing.
  void menu_mission_init(GameLib& gl);
  void menu_mission_ctrl(GameLib& gl);
  void menu_mission_draw(GameLib& gl);
  // The record screen (the system menu opens it).
  void menu_rireki_init(GameLib& gl);
  // A page slide (page_slide.cpp): begin opens the layer clipped to the
  // screen that both pages are drawn into and returns the zoom that end
  // restores; the page arrows with touch keys 12 and 13.
  float page_slide_begin(GameLib& gl);
  void page_slide_end(GameLib& gl, float zoom);
  void page_arrows_draw(GameLib& gl);
  // The magic page over the skill equipment screen, and the status skill tab.
  void menu_skill_init(GameLib& gl);
  void menu_stat_skill_init(GameLib& gl);
  void menu_stat_skill_draw(GameLib& gl);
  // The skill list panel of the shown member (skill_list_panel.cpp): mode 0
  // the magic page of the skill equipment screen, 4 the status skill tab,
  // 1 the battle form.
  void chr_skill_draw(GameLib& gl, int m_mode);
  // ---- magic slot locks (skill_slot_locks.cpp)
  // The lock states of character chr's six magic slots (equipment places 3
  // to 8) into shop_item_list[0..5]: 0 open, 1 until a level, 2 until bought.
  void skill_soubi_chk(GameLib& gl, int chr);
  // The system record byte that says chr bought slot place 7 or 8 (-1: none).
  static int skill_slot_bought_byte(int chr, int place);
  static constexpr int kSlotPrice = 100;
  static constexpr int kSlotLevel[6] = {1, 20, 40, 60, 999, 999};

  // ---- the field HUD (field_hud.cpp)
  // The action button's type 0..7 by the control mode and the vehicle.
  int select_btn_typ_get(GameLib& gl);
  // The action button of type btnTyp at (wx, wy): 1 the talk button (pushed
  // while the decide key is held), 2 and 6 board, 5 and 7 get off.
  void select_btn_draw(GameLib& gl, int btnTyp, int wx, int wy, int alpha);
  // Width (size_flg 0) or height (1) of system image idx.
  static int get_sys_image_size(int idx, int size_flg);
  // Draws the HUD and requests its keys; mode 1 in battle (the return button only).
  void cock_waku_draw(GameLib& gl, int mode);
  // Restarts the fade: full opacity at once unless the pad is pushed.
  void cock_half_wait_init(GameLib& gl);
  void menu_ckpt_item_draw(GameLib& gl, int menu_item, int x, int y, int menu_item_type, int menu_item_sel,
                           int key_req);
  void trap_button_draw(GameLib& gl, int alpha);
  // The trap menu over the field while it is open (screens/trap_screen.h):
  // the field opens it and runs its control, the HUD draws it.
  void menu_trap_draw(GameLib& gl);
  void pad_chg_draw(GameLib& gl, int alpha);
  // One frame of the upper HUD's fade; the drawing opacity.
  int cock_hud_alpha_step(GameLib& gl);

  // The pad-change key (pad_change.cpp), once per frame: true when its tap
  // switched the control mode (the caller then drops the tap-to-move state).
  bool pad_chg_chk(GameLib& gl);
  // Rebuilds character chr_no's name string from its stored glyphs (only
  // characters 0..5 have a stored name), and the glyph table (one
  // character per glyph number).
  void name_str_set(GameLib& gl, int chr_no);
  std::vector<std::string> name_str_tbl;
  // ---- the field main menu (main_menu.cpp)
  // Opens the grid as the field does on the menu key: the slide in, sound 23.
  void menu_open(GameLib& gl);
  void menu_ctrl(GameLib& gl);
  void menu_main_draw(GameLib& gl, int mode, int flg);
  // 1 when entry menu_idx (0..11) may be opened.
  int main_menu_lock_chk(GameLib& gl, int menu_idx);
  void draw_menu_icon_button(GameLib& gl, int ptn, int x, int y, int scale, int key_req, int alpha, int rgb_alpha,
                             int ofx, int ofy, int ofw, int ofh);
  void menu_stat_img_set(GameLib& gl, int chr);
  // The grid's cursor back on the entry a screen was opened from.
  void main_menu_cursor(GameLib& gl);

  // ---- using items and skills from the menu (item_use.cpp, item_use_window.cpp)
  // One frame of an item use (mnuFlg 0x80) or a skill use (0x2000).
  void item_use_ctrl(GameLib& gl);
  void skill_use_ctrl(GameLib& gl);
  // The use window over the menu: party row, question, toggle, information, money.
  void use_window_draw(GameLib& gl);
  // x of the use window's first party panel for a party of members (-1: none).
  static int use_row_x(int members);
  // The question or notice line the use window drew last, and whether it
  // drew the money corner.
  const std::array<std::string, 2>& use_shown() const { return use_shown_; }
  bool use_money_shown() const { return use_money_shown_; }
  // ---- the scrolling list window (scroll_list_window.cpp)
  // One frame of draw_dip_max framed rows from list position draw_idx_sta
  // (written back while a finger drags the list), stacked (x_line 1) or side
  // by side; stop_sel -2 shows no cursor and no edges; draw_type 0 shows the
  // text triple list[i] of draw_str_tbl; sys_key_st the first row key
  // (negative: none).
  void item_list_draw(GameLib& gl, int x, int y, int wh, int ht, int xwh, int wht, const int16_t* list,
                      std::span<const std::string_view> draw_str_tbl, int& draw_idx_sta, int draw_dip_max,
                      int list_max, int x_line, int now_sel, int stop_sel, int draw_type, int sys_key_st);
  // ---- the paged list window (item_list_window.cpp)
  // One frame of a grid of framed rows: list[Y] is the entry of position Y,
  // draw_str_tbl the names; stop_sel 0 pulsing cursor, 2 steady, other no
  // cursor; sys_key_st the first row key (negative: none).
  void item_list_draw2(GameLib& gl, int sx, int sy, int wh, int ht, int xwh, int yht, const int16_t* list,
                       std::span<const std::string_view> draw_str_tbl, int draw_idx_sta, int draw_dip_max,
                       int list_max, int x_line, int now_sel, int stop_sel, int draw_type, int option,
                       int sys_key_st);
  // What the last call drew per cell: its position, page (1 the page
  // sliding in), greyed, highlighted, whether it requested its key, and its
  // frame's colour set.
  struct ListCell {
    int Y, page;
    bool grey, lit, key;
    int set;
  };
  const std::vector<ListCell>& list_cells() const { return list_cells_; }
  // The same for the last scrolling list (page 0; Y the list position).
  const std::vector<ListCell>& scroll_cells() const { return scroll_cells_; }
  // How many weapons the stock holds: 100 and 10 per item 531, at most 150.
  int weapon_stock_limit(GameLib& gl);
  // ---- the skill panel's parts (skill_panel.cpp)
  // One skill row at (xw, yw): energy cost, name and icon at brightness rgb_col.
  void skill_data_draw(GameLib& gl, int xw, int yw, int show_chr, int skill_no, int rgb_col);
  // str with its &number& codes in large digits and its name codes expanded.
  std::string skl_setumei_chk(GameLib& gl, int chr, std::string_view str, int skl_no);
  // Raises one base value of character idx by the bonus up_no (nothing calls it).
  void bonus_status_up(GameLib& gl, int up_no, int idx);
  // Whether character chr may use skill skl_no with energy sp now (skill_use_chk.cpp):
  // 0 yes; 1 locked out, not outside battle (mode 0) or too dear (mode 1); 2 (mode 0) too dear.
  int skill_use_chk(GameLib& gl, int chr, int skl_no, int sp, int mode);
  // One frame of the battle's skill list (battle_lists.cpp): tabs, pages and
  // cursor; a chosen skill becomes the actor's and starts the target choice.
  void menu_skill_ctrl(GameLib& gl);
  // The effect kind of an item, -1 for no item.
  static int use_item_kind(int item);
  // The use kind of the warp item, and the effect code of the warp skill.
  static constexpr int kWarpUseKind = 45, kWarpSkillEffect = 300;
  // Warps are refused where the place or the story keeps them out, and on
  // the destination screen, which offers the towns itself.
  static bool warp_usable(const GameLib& gl);
  // Units of item owned (the special items from 465 count elsewhere).
  static int use_item_count(const GameLib& gl, int item);

  // ---- the party's status panels (party_panels.cpp)
  // One member's panel at (x, y): party position party_idx (the character
  // number in mode 10, a save-slot card); act_flg marks it active.
  void ply_stat_one_draw(GameLib& gl, int x, int y, int party_idx, int mode, int act_flg);
  // The row of up to four panels at the foot of the screen.
  void party_stat_draw(GameLib& gl, int cur, int _lock, int mode, int key_req, int ofs_y, int ofs_mode);
  void btl_stat_ptn_draw(GameLib& gl, int idx, int x, int y, int32_t stat);
  // Whether btl_stat_ptn_draw draws anything for combatant idx: a status
  // icon, a raised or lowered stat, or the counted status's badge.
  bool btl_stat_ptn_any(GameLib& gl, int idx, int32_t stat);
  int st_icon_draw_num_get(GameLib& gl, int32_t stat, int mode);
  int st_icon_draw_num_get_ex(GameLib& gl, int idx);
  int sys_stat_ico_draw(GameLib& gl, int x, int y, int32_t stat);
  int sys_stat_ico_draw_sub(GameLib& gl, int x, int y, int32_t stat, int mode, int scale);
  // The colour of an HP number: grey when fallen, red below a fifth of the maximum.
  static int32_t party_hp_colour(int64_t hp, int64_t hp_max);
  // x of the first panel of a row of members panels.
  static int party_row_x(int members);
  // The first icon shown of count status icons at frame sys_tim (pages of four).
  static int stat_icon_page_start(int count, int32_t sys_tim);
  // The ailment and battle-flag icons of combatant idx, in drawing order.
  std::vector<int> btl_stat_icon_list(GameLib& gl, int idx, int32_t stat);
  // The same into out (emptied first; its room is kept for the next frame).
  void btl_stat_icon_list(GameLib& gl, int idx, int32_t stat, std::vector<int>& out);
  std::vector<int> stat_icons_;  // btl_stat_ptn_draw's icons of the combatant drawn
  int8_t menu_stat_img_set_flg = 0;  // 0xH0 + member: a bust-up load after H - 1 frames

  // ---- equipment comparison and weapon options (equip_compare.cpp)
  struct EquipDelta {
    bool worn = false, cannot = false;
    int d[4] = {0, 0, 0, 0};  // ATK, DEF, SPD, INT after minus before
    bool always_atk = false, always_def = false, accessory = false;
  };
  // The change if chr wore i_idx in slot mode (150 + k: weapon stock k);
  // the party is left as it was.
  EquipDelta soubi_para_calc(GameLib& gl, int chr, int i_idx, int mode);
  void soubi_para_draw(GameLib& gl, int chr, int i_idx, int x, int y, int mode);
  // The pending bonus shown for an option of kind at value (capped).
  static int wep_option_bonus(int kind, int value, int pending);
  void wep_option_draw(GameLib& gl, int x, int y, int param_idx, int mode);

  // ---- portraits (menu_bup.cpp); nothing is drawn without the character's sheet
  void menu_bup_draw(GameLib& gl, int x, int y, int chr, int hyoujyou, int tere, int alpha);
  void menu_bup_draw_sub2(GameLib& gl, int x, int y, int chr, int mode, int f_hyoujyou, int m_hyoujyou, int gray_flg,
                          int ofs_w, int sin);
  bool ptn_sheet_loaded(GameLib& gl, int ptn) const;

  // ---- battle combos and the menu title (combo_entries.cpp): the battle
  // reads a combo's cost (always 0); the rest have fixed results and do nothing.
  int combo_cost_get(GameLib& gl, int chr, int combo_sel);
  int bcom_parts_set_max_get(GameLib& gl, int chr, int combo_no);
  int combo_skill_use_chk(GameLib& gl, int chr, int skl_no);
  int get_now_bcombo_max(GameLib& gl);
  int get_now_bcombo_parts_max(GameLib& gl);
  void bcname_data_get(GameLib& gl, int chr_no, int bcon_idx);
  void combo_setumei_draw(GameLib& gl, int chr, int combo_sel, int x, int y);
  void bcombo_name_input_init(GameLib& gl, int chr, int idx);
  void menu_bcombo_init(GameLib& gl);
  void menu_bcombo_ctrl(GameLib& gl);
  void menu_bcombo_draw(GameLib& gl);
  void menu_bcombo_ret(GameLib& gl);
  void menu_title_draw(GameLib& gl, int x, int y);

  using MenuInput::dram_roll_init;
  // A drum roll over a list of shorts with room for its repeated copies
  // (the title's rows): drag area id, window dw x dh, rows w x h.
  void dram_roll_init(GameLib& gl, int id, int mode, int dw, int dh, int16_t* list, int capacity, int w, int h,
                      int cnt, int vis, int idx, int select_idx);

  // Stores a member's name as glyph numbers (new-game set-up calls it).
  void name_data_set(GameLib& gl, const std::string& name, int chr_no);
  // Builds the goods of a shop of kind list for shop number shop and opens
  // it (shop_list.cpp): buying, selling, coins, the point shop or the quest board.
  void shop_menu_make(GameLib& gl, int list, int shop);
  // The sale rows of list kind 2 (energy) or 8 (coins), appended to the list.
  void shop_sale_list_make(GameLib& gl, int list);
  // Appends a row (name, id, price, quantity 0); nothing once the list is full.
  void shop_add_row(GameLib& gl, int id, int32_t price);
  // The coin-sale multiplier: the bag count of item 529, at least 1.
  int32_t shop_coin_multiplier(GameLib& gl);
  // The items screen (main menu entry 0); the battle's item command runs its
  // control and draw with its own list.
  void menu_item_ctrl(GameLib& gl);
  void menu_item_draw(GameLib& gl);
  void menu_item_ret(GameLib& gl);

  // The opening functions of the main menu's screens: each pushes its
  // screen on the stack (menu.cpp).
  void menu_item_init(GameLib& gl);
  void menu_soubi_init(GameLib& gl);
  void menu_stat_init(GameLib& gl);
  void menu_memo_init(GameLib& gl);
  void menu_zukan_init(GameLib& gl);
  void menu_custom_init(GameLib& gl);
  void menu_skill_soubi_init(GameLib& gl);
  void menu_senryaku_init(GameLib& gl);
  void menu_sys_init(GameLib& gl);
  void menu_kakin_init(GameLib& gl);
  void menu_load_init(GameLib& gl);
  void menu_load_ctrl(GameLib& gl);
  void menu_load_draw(GameLib& gl);
  void menu_load_ret(GameLib& gl);
  void menu_save_init(GameLib& gl);
  void menu_save_ctrl(GameLib& gl);
  void menu_save_draw(GameLib& gl);
  void menu_save_ret(GameLib& gl);
  // The clear-data state before the save after the ending.
  void clear_save_make(GameLib& gl);
  // Help: over the title (title_jump set) the help phase calls control and
  // draw itself, elsewhere init pushes the screen on the menu stack (the
  // main menu's Help entry, the system screen's Help icon).
  void menu_help_init(GameLib& gl);
  void menu_help_ctrl(GameLib& gl);
  void menu_help_draw(GameLib& gl);
  void menu_help_ret(GameLib& gl);
  // The options and the pad's place: over the title (title_jump set) the
  // options phase calls control and draw itself, elsewhere init pushes the
  // screen on the menu stack (the system screen's Option icon opens it so).
  void menu_option_init(GameLib& gl);
  void menu_option_ctrl(GameLib& gl);
  void menu_option_draw(GameLib& gl);
  void menu_option_ret(GameLib& gl);
  void menu_setting_init(GameLib& gl);
  void menu_setting_ctrl(GameLib& gl);
  void menu_setting_draw(GameLib& gl);
  void menu_setting_ret(GameLib& gl);
  // The point shop (screens/point_shop.h) with its Creation Pot: one frame
  // of control for every way in (main menu, message games 8 and 10, the
  // title's review page), and the save step (mode 3 after purchases, 0
  // before the review page).
  void kakin_chk_ctrl(GameLib& gl);
  void kakin_menu_save_init(GameLib& gl, int mode);
  // Name input of a party member (member -1: the player chooses), opened by
  // a message game, and its frame.
  void name_input_init(GameLib& gl, int member);
  void name_input_ctrl(GameLib& gl, int mode);
  // The point shop's drawing (the compositor's part, and phase 81's).
  void kakin_menu_draw(GameLib& gl, int mode);
  // The external keypad's set-up over the title (its phases call these).
  void icade_config_init(GameLib& gl);
  void icade_config_ctrl(GameLib& gl);
  int icade_move_key_on() const;
  // The bestiary (main menu entry 4) and its appearance map above it
  // (screens/bestiary_screen.h).
  void menu_zukan_map_init(GameLib& gl);
  // The warp item's or warp skill's town list (screens/item_warp_screen.h):
  // an item (skill -1), or a skill with its caster (item -1).
  void menu_item_warp_init(GameLib& gl, int item, int skill, int caster);
  // A monster's data sheet at (x, y) (screens/bestiary_status.cpp): mode 0
  // from the crafting screen and the battle result, 99 from the bestiary for
  // a met monster, 1 for any other bestiary row; monster -1 a hidden row.
  void zukan_emy_status_draw(GameLib& gl, int mon, int x, int y, int mode);
  // Hit points (column 6), experience (14) or energy (15) of the loaded
  // bestiary work as the sheet shows them at the current difficulty.
  int zukan_sheet_value(GameLib& gl, int column);
  // A preview model from model word w into object slot idx + 9 (its picture
  // in texture slot idx + 108), scaled; and its release at the next sweep.
  void zukan_mon_img_get(GameLib& gl, int w, int idx, float sx, float sy, float sz);
  void zukan_mon_img_del(GameLib& gl, int idx);
  // The story and quest logs (main menu entry 3, screens/memo_screen.h).
  // The positions of the bestiary order's headings (bestiary_order.cpp),
  // built once; the entry number shown on list position pos.
  void zukan_atama_init(GameLib& gl);
  int zukan_no_get(GameLib& gl, int pos);

 private:
  gameSystem& g;
  void item_apply(GameLib& gl, int item, int kind);
  void item_use_end(GameLib& gl);
  void skill_use_end(GameLib& gl);
  // A refusal: the dialog box with text (and sub line) and sound 23.
  void use_refuse(GameLib& gl, std::string_view text, std::string_view sub = {});
  bool list_row_grey(GameLib& gl, int type, int Y, int e, int chr, int option);
  void list_row_contents(GameLib& gl, int type, int x, int y, int wh, int Y, int e, bool grey, int strength,
                         std::span<const std::string_view> draw_str_tbl);
  std::vector<ListCell> list_cells_;
  // The scrolling list's rows: contents by type, and their kept text line.
  void scroll_row_contents(GameLib& gl, int type, int X, int rx, int ry, int i, int e,
                           std::span<const std::string_view> draw_str_tbl, int strength, bool lit);
  std::vector<ListCell> scroll_cells_;
  std::string scroll_line_;
  std::string skill_line_;  // a skill description line of the panel
  std::array<std::string, 2> use_shown_{};
  bool use_money_shown_ = false;
  // Opens entry e's screen; false when it opened nothing.
  bool main_menu_entry_open(GameLib& gl, int e);
  void menu_bup_load(GameLib& gl, int chr);
  // One HUD picture; at zoom 120 about its centre while its key is held.
  void hud_ptn(GameLib& gl, int ptn, int x, int y, int key, int alpha, int bright);
  struct PanelValues {
    int64_t hp = 0, hp_max = 0;
    int32_t stat = 0;
    int sin = -1;
  };
  // HP, maximum, status word and portrait value of character c at party
  // position p, from the battle, the field or the save-slot card (mode 10).
  PanelValues panel_values(GameLib& gl, int c, int p, int mode);
  void panel_ailments(GameLib& gl, int x, int y, int32_t stat);

};
