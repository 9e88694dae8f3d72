#pragma once
// Item records, shops and prices, item effects, equipment statistics and
// looks, weapon options, magic items, the item names and descriptions, the
// point-shop catalogue, and the small constant tables and shared work values
// of the game object.
//
// Texts come in twins: X is Japanese, e_X English; a reader picks the twin by
// g.japan at each use (the *_text helpers below do it with a range check).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/saved_index.h"

struct ItemTables {
  // ---- the id space
  static constexpr int ITEM_MAX = 538;        // ids 0..537
  static constexpr int ITEM_REMOVE = 9999;    // the equipment lists' take-off row, never an id
  static constexpr int ITEM_MONEY = 10000;    // the money pseudo-item of the script item codes
  static constexpr int ITEM_WEAPON_TOP = 100;
  static constexpr int ITEM_ARMOUR_TOP = 260;
  static constexpr int ITEM_HEAD_TOP = 311;
  static constexpr int ITEM_MAGIC_TOP = 358;
  static constexpr int ITEM_KEY_TOP = 465;
  static constexpr int ITEM_UNLOCK_TOP = 495;
  static constexpr int ITEM_SPECIAL_TOP = 527;

  // ======== item records
  // One row per id; ids 0-99, 465-494 and 527-537 have 3 columns, the others
  // 4: {kind bits, sub-kind, use code[, equip mask]}.
  static const std::array<std::span<const int32_t>, 538> item_dat_tbl;
  // Group bases 0-4, the end mark 700, three unread zeros, weapon-type bases.
  static constexpr std::array<int16_t, 13> item_base_tbl{0, 100, 260, 358, 465, 700, 0, 0, 0, 100, 140, 180, 220};
  // Kind bit accepted by equipment slot s.
  static constexpr std::array<int32_t, 9> item_type_tbl{1, 2, 4, 8, 8, 8, 8, 8, 8};
  static constexpr std::array<int32_t, 9> soubi_type_tbl{0, 1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array<int32_t, 9> soubi_type_tbl2{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // First of the eight per-character variables of equipment slot s.
  static constexpr std::array<int32_t, 9> soubi_idx_tbl{514, 522, 3192, 530, 466, 594, 1219, 1227, 1235};
  // item_list_make group shown by each item-screen tab.
  static constexpr std::array<int32_t, 6> item_grp_tbl{0, 1, 2, 4, 5, 5};
  // Display order of the equipment ids 100-357.
  static const std::array<int32_t, 258> soubi_item_narabi_chg_tbl;

  // Column col of id's row; fallback for an id outside 0-537 or a column the
  // row does not have.
  static int32_t item_dat(int id, int col, int32_t fallback = -1);
  static int32_t item_kind(int id) { return item_dat(id, 0, 0); }
  // Category tests by id.
  static bool is_item_id(int id) { return id >= 0 && id < ITEM_MAX; }
  static bool is_weapon(int id) { return static_cast<unsigned>(id - 100) < 160u; }
  static bool is_armour(int id) { return static_cast<unsigned>(id - 260) < 98u; }
  static bool is_armour_or_magic(int id) { return id >= 260 && id <= 464; }
  static bool is_equipment(int id) { return id >= 100 && id <= 464; }
  // Weapon type 0-3 of a weapon id, else -1.
  static int weapon_type(int id) { return is_weapon(id) ? (id - 100) / 40 : -1; }
  // Slot class of an equipped id (chr_soubi_chk): 0 weapon, 1 armour, 2 accessory.
  static int soubi_slot_class(int id) { return id < 260 ? 0 : id < 358 ? 1 : 2; }
  // Index in scr_flg of the held count of id, or -1 for an id outside 0-537.
  static int item_count_index(int id) {
    if (!is_item_id(id)) return -1;
    return id < ITEM_KEY_TOP ? 720 + id : 135 + id;
  }
  // Group (0-4) whose base is the last one not above id; -1 outside 0-537.
  static int item_group_of(int id);
  // The reference kept in variable 288 after an item is handled: group << 8 | offset.
  static int item_ref(int id);
  // What a script reads back for a reference: 20000 + 1000 * group + offset.
  static int item_ref_script(int ref) { return 20000 + 1000 * (ref >> 8) + (ref & 0xFF); }
  // A script's (group, offset) pair as an id (getItemNumScrData); group 5 is
  // the money pseudo-item 10000; -1 for a group outside the table or a pair
  // that does not land on an id 0-537.
  static int getItemNumScrData(int group, int offset);
  // Position of id in soubi_item_narabi_chg_tbl; other ids give the id itself.
  static int get_soubi_item_narabi_idx(int id);

  // ======== shops and prices
  // Bit n: shop n (0-19) sells the id; entry 538 is 0.
  static const std::array<int32_t, 539> item_shop_tbl;
  // Unit buying price; -1 neither bought nor sold.
  static const std::array<int32_t, 538> item_price_tbl;
  // Offer condition: -1 always, v: while variable v is 1.
  static const std::array<int32_t, 539> item_shop_jyoken_tbl;
  static constexpr std::array<int32_t, 1> item_coin_price_tbl{-1};
  // 93 pairs {coin price, item id} in display order.
  static const std::array<int16_t, 186> item_guild_shop_tbl;
  static constexpr int SHOP_COUNT = 20;

  static bool shop_sells(int id, int shop);
  // The buy list of shop s for shop class cls (variable 303: 1 equipment, 0
  // items); cond(v) tells whether variable v holds 1.
  static std::vector<int> shop_buy_list(int shop, int cls, bool (*cond)(int v, const void* ctx) = nullptr,
                                        const void* ctx = nullptr);
  static int32_t item_price(int id) { return is_item_id(id) ? item_price_tbl[static_cast<size_t>(id)] : -1; }
  // Money paid for one id sold: half the price, -1 when it cannot be sold.
  static int32_t item_sell_price(int id);
  // A stock weapon of price p with `slots` filled option slots.
  static int32_t wep_sell_price(int32_t price, int slots);
  // The coin exchange as listed: the pairs whose id is a real item (0-537).
  struct GuildOffer {
    int32_t coins;
    int32_t id;
  };
  static std::vector<GuildOffer> guild_shop_list();

  // ======== item effects
  // Battle effect record per id 0-99: {-1} or {effect, target, bits, p1[, p2[, chance]]}.
  static const std::array<std::span<const int32_t>, 100> item_effect_no_tbl;
  static constexpr std::array<int16_t, 11> item_heal_hp_add_tbl{50, 150, 500, 1500, 5000, 9999, 100, 300, 1000, 3000, 9999};
  static constexpr std::array<int32_t, 8> item_heal_mp_add_tbl{50, 100, 250, 500, 1000, 2500, 5000, 10000};
  static constexpr std::array<std::array<int32_t, 6>, 2> item_heal_hmp_add_tbl{
      {{100, 300, 1200, 6000, 5000, 38000}, {50, 150, 500, 800, 450, 2600}}};
  static constexpr std::array<int16_t, 4> item_skill_gage_add_tbl{200, 400, 600, 900};
  // Column col of id's effect record; fallback when the id has no record or
  // the record no such column.
  static int32_t item_effect(int id, int col, int32_t fallback = -1);

  // ======== equipment statistics and looks
  static const std::array<int16_t, 160> wep_str_tbl;                    // by id - 100
  static const std::array<int16_t, 98> amr_def_tbl;                     // by id - 260 (head gear too)
  static const std::array<std::array<int16_t, 8>, 365> equ_up_stat_tbl;  // by id - 100
  static const std::array<std::array<int32_t, 4>, 365> soubi_kouka_tbl;  // by id - 100
  static const std::array<uint8_t, 160> wep_tex_chg_tbl;                // by id - 100
  static const std::array<uint8_t, 98> amr_tex_chg_tbl;                 // by id - 260
  static int16_t wep_str(int id) { return is_weapon(id) ? wep_str_tbl[static_cast<size_t>(id - 100)] : 0; }
  static int16_t amr_def(int id) { return is_armour(id) ? amr_def_tbl[static_cast<size_t>(id - 260)] : 0; }
  // Row of id in equ_up_stat_tbl / soubi_kouka_tbl, or a row of zeros.
  static std::array<int16_t, 8> equ_up_stat(int id);
  static std::array<int32_t, 4> soubi_kouka(int id);
  // Texture names of party model m (ids below the category mean none worn).
  static std::string chr_body_tex_name(int m, int armour, int head);
  static std::string chr_wep_tex_name(int m, int weapon);
  static std::string chr_armour_tex_name(int armour);
  static std::string chr_head_tex_name(int head);

  // ======== weapon options
  static constexpr int OPTION_KINDS = 41;
  static const std::array<std::string_view, 41> add_para_name;
  static const std::array<std::string_view, 41> e_add_para_name;
  static const std::array<std::array<int32_t, 2>, 41> para_icon_tbl;  // {pattern, scale %}
  static constexpr std::array<std::string_view, 4> wepSlotStr{"スロット１", "スロット２", "スロット３", "スロット４"};
  static constexpr std::array<std::string_view, 4> e_wepSlotStr{"Slot 1", "Slot 2", "Slot 3", "Slot 4"};
  // Preset option by id - 100: {-1, 0} or {kind, chance, base, range}.
  static const std::array<std::span<const int8_t>, 160> wep_yusen_kouka_tbl;
  // Fixed options by id - 100 as {kind, value} pairs.
  static const std::array<std::array<int8_t, 2>, 160> wep_fast_kouka_tbl;
  static constexpr std::array<int32_t, 19> wep_para_use_tbl{1, 2, 3, 4, 5, 12, 13, 14, 32, 24,
                                                            33, 34, 35, 36, 37, 9, 11, 23, 7};
  static constexpr std::array<int32_t, 13> wep_atk_upper_idx{0, 1, 2, 3, 9, 4, 5, 6, 10, 7, 8, 18, 19};
  // Icon pattern of option row index (kind - 1), -1 out of range.
  static int32_t getPtnNum_para_icon_tbl(int index);
  // scale * row scale / 100, 100 out of range.
  static int32_t getPtnScale_para_icon_tbl(int index, int32_t scale);
  // Rank of a weapon id for the strengthening experience, -1 when unranked.
  static int wep_rank(int id);
  // Name of option kind 1-41 in the language, "" otherwise.
  static std::string_view option_name(int kind, bool japan);

  // ======== magic items
  // By id - 358: {2, 1, group + 5, 0, level, 0}.
  static const std::array<std::array<uint8_t, 6>, 107> ace_use_skill_type_tbl;

  // ======== item names, descriptions, point-shop catalogue
  static const std::array<std::string_view, 538> item_nam_tbl;
  static const std::array<std::string_view, 538> e_item_nam_tbl;
  static const std::array<std::string_view, 1076> item_setumei_tbl;
  static const std::array<std::string_view, 1076> e_item_setumei_tbl;
  // Rows {price, -1, item id, pack size, limit, -1}.
  static const std::array<std::array<int16_t, 6>, 15> kakin_item_para;
  static constexpr int KAKIN_KEY_ID = 480;   // the row whose limit counts purchases ever made
  static constexpr int KAKIN_KEY_BOUGHT_FLG = flg::kPointKeyBought;

  // Name of id in the language; "" for an id outside 0-537.
  static std::string_view item_name(int id, bool japan);
  // Description line 0 or 1 of id; "" outside 0-537.
  static std::string_view item_setumei(int id, int line, bool japan);
  // Point shop: the held count compared with a row's limit (for id 480 the
  // number ever bought).
  static int kakin_row_count(int row, int held, int bought_keys);
  // Whether row can be chosen with the balance.
  static bool kakin_row_can_buy(int row, int32_t balance, int held, int bought_keys);
  // The quantities offered for a row: pack, 2 * pack, ... up to the bound;
  // empty when the row cannot be chosen or is outside the catalogue.
  static std::vector<int> kakin_quantity_choices(int row, int32_t balance, int held, int bought_keys);

  // ======== small constant tables
  static constexpr std::array<std::string_view, 8> hunter_rank_str{" E", " D", " C", " B", " A", " S", " SS", " SSS"};
  static constexpr std::array<int32_t, 9> quest_up_tbl{0, 100, 300, 1000, 3000, 6000, 15000, 30000, 99999};
  static constexpr std::array<int32_t, 8> quest_exp{30, 50, 100, 200, 250, 400, 500, 700};
  // {monster, variable, least value, replacement, map of the deciding quest land}.
  static constexpr std::array<std::array<int32_t, 5>, 1> change_ms_tbl{{{97, 122, 20, 49, 42}}};
  static constexpr std::array<int32_t, 5> item_make_point_tbl{10000, 1000, 100, 10, 1};
  // Rank index and missing experience shown for experience e (time_gold_draw):
  // next is -1 when there is no next rank.
  static void hunter_rank_of(int32_t exp, int& rank, int32_t& next);
  // Rank index after the experience became e (quest_exp_add's scan).
  static int hunter_rank_after(int32_t exp);

  // ======== shared work values (live for the game object, never saved)
  int32_t all_kaifuku_chk = 0;
  int32_t gchr_tbox_flg = 0;
  int32_t last_encount_idx = -1;
  int32_t scr_snd_memo = 0;
  int32_t btl_end_key_wait = 0;
  int32_t last_accept_quest_no = 0;
  int32_t sys_tarp_cnt_wait = 0;
  int32_t btl_quest_info_wait = 0;

  // Story notices waiting for the next field frame.
  static constexpr int STORY_NOTIFY_MAX = 5;
  std::array<std::string, 5> story_notify_titile{};
  std::array<std::string, 5> story_notify_msg{};
  int32_t story_notify_cnt = 0;
  // Queues a notice; false (dropped) when five are already waiting.
  bool story_notify_req(std::string_view title, std::string_view msg);

  // Bestiary updates waiting for the next field frame: monster ids and levels.
  static constexpr int MONSTER_INFO_REQ_MAX = 10;
  std::array<int32_t, 10> monster_info_req_work{};
  std::array<int32_t, 10> monster_info_req_dat{};
  int32_t monster_info_req_work_cnt = 0;
  int32_t monster_zukan_set_flg = 0;
  // Queues (monster, level): a queued monster keeps the higher level (the
  // new one when greater or equal). When the queue is full and the monster is
  // new, flush(ctx) is called first to apply the queued entries, and the
  // queue is emptied; with no flush given, the waiting entries are applied by
  // nobody, so the caller must pass one. Returns false only when the queue is
  // full and no flush was given (the entry is then not queued).
  bool monster_info_req_push(int32_t monster, int32_t level, void (*flush)(ItemTables& t, void* ctx) = nullptr,
                             void* ctx = nullptr);
};
