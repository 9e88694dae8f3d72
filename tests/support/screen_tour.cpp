#include "battle/battle_state.h"
#include "field/field_state.h"
#include "field/warp_request.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "battle/battle_phase_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "script/script_state.h"

namespace tour {

namespace {

constexpr int kQuestBoardShop = 6;  // the town's clerk asks for the quest board
constexpr int kClerk = 2, kSmith = 12, kShopkeeper = 15;
constexpr int kTown = 2, kMeadows = 4, kCave = 5;  // field numbers
constexpr int kCraftingGame = 13, kNameInputGame = 4, kGameRunning = 3;  // the message game of the crafting bench, running

}  // namespace

std::string build_assets() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("assets") : (exe.parent_path().parent_path() / "assets").string();
}

Player::Player(const std::string& assets, const std::string& lang) : game(lang) {
  game.platform.set_record_limit(2);
  game.platform.resources().set_root(assets);
  game.start();
}

bool Player::until(int limit, const std::function<bool()>& done) {
  for (int i = 0; i < limit; ++i) {
    frame();
    if (done()) return true;
  }
  return false;
}

void Player::play(const std::string& lines) {
  // The script counts display frames from 0: these lines start at the next
  // one. What the last script still had to play (a key or a finger to let
  // go) stays in.
  const long next = game.frames_run;
  std::erase_if(pending_, [next](const auto& e) { return e.first < next; });
  std::string line;
  for (size_t i = 0; i <= lines.size(); ++i) {
    if (i < lines.size() && lines[i] != '\n') {
      line += lines[i];
      continue;
    }
    if (!line.empty()) {
      const size_t sp = line.find(' ');
      pending_.emplace_back(next + std::stol(line.substr(0, sp)), line.substr(sp));
    }
    line.clear();
  }
  std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string absolute;
  for (const auto& [frame, event] : pending_) absolute += std::to_string(frame) + event + "\n";
  std::string error;
  auto script = plat::InputScript::parse(absolute, error);
  if (!script) {
    plat::log_error("screen tour: " + error);
    return;
  }
  const Core& c = g().core;
  script->set_logical_screen({c.screen_width, c.screen_height, c.screen_ofx, c.screen_ofy});
  game.platform.set_input_script(std::move(*script));
}

void Player::tap(int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  play("0 touch down" + at + "2 touch up" + at);
}

void Player::press(const std::string& key, int held) {
  play("0 key down " + key + "\n" + std::to_string(held) + " key up " + key + "\n");
}

void Player::pace(const std::string& a, const std::string& b, int held, int rest, int legs) {
  std::string lines;
  for (int k = 0; k < legs; ++k) {
    const std::string& key = k % 2 == 0 ? a : b;
    const int at = k * (held + rest);
    lines += std::to_string(at) + " key down " + key + "\n" + std::to_string(at + held) + " key up " + key + "\n";
  }
  play(lines);
}

void Player::release(const std::string& key) { play("0 key up " + key + "\n"); }

void Player::pad(const std::string& button, int held) {
  play("0 pad down " + button + "\n" + std::to_string(held) + " pad up " + button + "\n");
}

bool Player::field_free() {
  GameLib& l = gl();
  return l.gamPha == pha::kField && l.mnuFlg == 0 && l.scr_hensu[hensu::kFieldMap] >= 1 &&
         g().core.Scr_lock_chk(l) == 0 && l.ss().scr_msg_wait == 0 && l.scr_flg[flg::kAutoEvent] == 0 &&
         l.scr_hensu[hensu::kEndRequest] == 0 && l.fs().worpFlg == 0 && l.scr_hensu[hensu::kEventKind] == 0;
}

bool Player::page_waits() {
  const GameLib& l = gl();
  return l.ss().scr_msg_idx != -1 && l.ss().scr_msg_cnt_max > 0 && l.ss().scr_msg_put_cnt >= l.ss().scr_msg_cnt_max;
}

int Player::screen_x(int n) {
  const GameLib& l = gl();
  return l.fs().gchr_x[static_cast<size_t>(n)] - l.fs().scr_x + 30;
}

int Player::screen_y(int n) {
  const GameLib& l = gl();
  return l.fs().gchr_y[static_cast<size_t>(n)] - l.fs().scr_y + 30;
}

// ---- routes ----------------------------------------------------------------------------

bool read_on(Player& p, int limit, int every, const std::function<bool()>& done) {
  for (int i = 0; i < limit; i += every) {
    if (done()) return true;
    p.press("a");
    if (p.until(every, done)) return true;
  }
  return done();
}

bool carry(Player& p, int field, int cx, int cy) {
  warp_request(p.gl(), field, cx, cy, 1);
  const auto there = [&p, field] { return p.gl().scr_hensu[hensu::kFieldMap] == field && p.field_free(); };
  if (!read_on(p, 3000, 30, there)) return false;
  p.frames(30);
  return there();
}

namespace {

// The part of the screen a tap on the map may use: clear of the mini map
// at the top left, the shop button at the top and the HUD's buttons at the
// right.
constexpr int kTapLeft = 150, kTapRight = 840, kTapTop = 110, kTapBottom = 600;

// Waits until the hero and the view have stood still for a few frames.
void settle(Player& p) {
  int still = 0;
  int32_t last[4] = {};
  p.until(900, [&] {
    const GameLib& l = p.gl();
    const size_t h = static_cast<size_t>(l.fs().plyIdx);
    const int32_t now[4] = {l.fs().gchr_x[h], l.fs().gchr_y[h], l.fs().scr_x, l.fs().scr_y};
    still = std::equal(now, now + 4, last) ? still + 1 : 0;
    std::copy(now, now + 4, last);
    return still >= 6;
  });
}

int hero_cell_x(Player& p) { return (p.gl().fs().gchr_x[static_cast<size_t>(p.gl().fs().plyIdx)] + 30) / 60; }
int hero_cell_y(Player& p) { return (p.gl().fs().gchr_y[static_cast<size_t>(p.gl().fs().plyIdx)] + 30) / 60; }

// Walks the hero to cell (cx, cy) with taps on the map (tap-to-move), each
// on the cell nearest the goal in a straight line that the screen shows.
// The goal lies in a straight, open line from where the hero stands: a
// route is a list of such legs.
bool walk_to(Player& p, int cx, int cy) {
  for (int tries = 0; tries < 24; ++tries) {
    settle(p);
    const int hx = hero_cell_x(p), hy = hero_cell_y(p);
    if (hx == cx && hy == cy) return true;
    const GameLib& l = p.gl();
    const int sx = cx * 60 - l.fs().scr_x + 30, sy = cy * 60 - l.fs().scr_y + 30;  // the goal on the screen
    const int ox = hx * 60 - l.fs().scr_x + 30, oy = hy * 60 - l.fs().scr_y + 30;  // the hero
    // Along the line from the hero to the goal, as far as the tap area allows.
    float t = 1.f;
    if (sx > kTapRight) t = std::min(t, float(kTapRight - ox) / float(sx - ox));
    if (sx < kTapLeft) t = std::min(t, float(ox - kTapLeft) / float(ox - sx));
    if (sy > kTapBottom) t = std::min(t, float(kTapBottom - oy) / float(sy - oy));
    if (sy < kTapTop) t = std::min(t, float(oy - kTapTop) / float(oy - sy));
    const int tx = hx + static_cast<int>(static_cast<float>(cx - hx) * t);
    const int ty = hy + static_cast<int>(static_cast<float>(cy - hy) * t);
    p.tap(tx * 60 - l.fs().scr_x + 30, ty * 60 - l.fs().scr_y + 30);
    p.frames(4);
    settle(p);
    if (hero_cell_x(p) == hx && hero_cell_y(p) == hy) return false;  // nothing gave way
  }
  return false;
}

// Walks the legs of a route, cell by cell.
bool walk(Player& p, std::initializer_list<std::pair<int, int>> legs) {
  for (const auto& [cx, cy] : legs)
    if (!walk_to(p, cx, cy)) return false;
  return true;
}

// Talks to field character n, on the screen: a tap on a person walks the
// hero to them and talks.
bool talk_to(Player& p, int n) {
  p.tap(p.screen_x(n), p.screen_y(n));
  return p.until(600, [&p] { return p.gl().scr_hensu[hensu::kEventKind] != 0; });
}

// Holds a direction key until the field changes to `field` and the party
// stands there, free.
bool walk_out(Player& p, const std::string& key, int field) {
  p.press(key, 900);
  const bool out = p.until(900, [&p] { return p.gl().fs().worpFlg != 0; });
  p.release(key);
  return out && p.until(900, [&p, field] { return p.gl().scr_hensu[hensu::kFieldMap] == field && p.field_free(); });
}

}  // namespace

bool to_title(Player& p) {
  if (!p.until(3000, [&p] { return p.gl().gamPha == pha::kTitleMenu && p.gl().fade_cnt == 0; })) return false;
  p.tap(480, 320);  // the first tap reveals the rows
  if (!p.until(60, [&p] { return p.gl().logo_cnt == -1; })) return false;
  p.frames(30);
  return p.gl().gamPha == pha::kTitleMenu;
}

bool to_options(Player& p) {
  if (!to_title(p)) return false;
  // The first key shows the pad cursor; down, right, down reach Options.
  for (const char* key : {"down", "right", "down"}) {
    p.press(key);
    p.frames(6);
  }
  if (p.gl().selNum != 3) return false;
  p.press("a");
  if (!p.until(120, [&p] { return p.gl().gamPha == pha::kOptions && p.gl().menu_act_time == 0; })) return false;
  p.frames(20);
  return p.gl().gamPha == pha::kOptions;
}

bool to_pad_setting(Player& p) {
  if (!to_options(p)) return false;
  // Down to Language, right twice to the third page, whose first row is
  // the pad's place; the decide key opens it.
  for (const char* key : {"down", "down", "right"}) {
    p.press(key);
    p.frames(6);
  }
  if (!p.until(60, [&p] { return p.gl().menu_pos_spd_x == 0; })) return false;
  p.press("right");
  if (!p.until(60, [&p] { return p.gl().menu_pos_spd_x == 0 && p.gl().selOptSta == 8; })) return false;
  p.press("a");
  if (!p.until(60, [&p] { return p.gl().sub_menu_flg == 1; })) return false;
  p.frames(20);
  return p.gl().sub_menu_flg == 1 && p.gl().gamPha == pha::kOptions;
}

bool to_keypad(Player& p) {
  if (!to_options(p)) return false;
  p.tap(480, 613);  // "External keypad", centred at the foot
  if (!p.until(60, [&p] { return p.gl().gamPha == pha::kPadSetup; })) return false;
  p.frames(20);
  return p.gl().gamPha == pha::kPadSetup;
}

bool to_help(Player& p) {
  if (!to_title(p)) return false;
  p.tap(165, 553);  // Help, bottom left of the rows
  if (!p.until(120, [&p] { return p.gl().gamPha == pha::kHelp && p.gl().menu_act_time == 0; })) return false;
  p.frames(20);
  return p.gl().gamPha == pha::kHelp;
}

bool to_help_topic(Player& p) {
  if (!to_help(p)) return false;
  // The first key shows the pad cursor; the next one opens the topic.
  for (int i = 0; i < 2 && p.gl().sys_menu_pha != 1; ++i) {
    p.press("a");
    p.until(20, [&p] { return p.gl().sys_menu_pha == 1; });
  }
  if (p.gl().sys_menu_pha != 1) return false;
  p.frames(20);
  return p.gl().sys_menu_pha == 1 && p.gl().gamPha == pha::kHelp;
}

bool to_message(Player& p) {
  if (!to_title(p)) return false;
  // New Game is the first row without a saved game: the arrow keys walk
  // the cursor round the rows back to it, the decide key takes it.
  for (const char* key : {"down", "right", "down", "up"}) {
    p.press(key);
    p.frames(6);
  }
  if (p.gl().selNum != 0) return false;
  p.press("a");
  if (!p.until(120, [&p] { return p.gl().gamPha == pha::kNewGame; })) return false;
  p.frames(10);
  p.tap(243, 421);
  if (!p.until(1200, [&p] { return p.gl().gamPha == pha::kField && p.page_waits(); })) return false;
  p.frames(10);
  return true;
}

bool to_town(Player& p) {
  if (!to_message(p)) return false;
  if (!read_on(p, 2400, 20, [&p] { return p.field_free(); })) return false;
  p.frames(60);
  return p.field_free();
}

bool to_main_menu(Player& p) {
  if (!to_town(p)) return false;
  p.press("menu");
  return p.until(120, [&p] { return p.gl().mnuFlg != 0 && p.gl().menu_act_time == 0; }) &&
         (p.frames(30), p.gl().mnuFlg != 0);
}

bool to_equipment(Player& p) {
  // The second icon of the grid, chosen with the keys.
  if (!to_main_menu(p)) return false;
  p.press("right");
  p.frames(10);
  p.press("a");
  auto open = [&p] { return p.g().menu.delegate_idx != 0; };
  if (!p.until(120, open)) return false;
  p.frames(60);
  return open();
}

bool to_strategy(Player& p) {
  // Entry 7: the second icon of the grid's second row.
  if (!to_main_menu(p)) return false;
  p.press("down");
  p.frames(10);
  p.press("right");
  p.frames(10);
  p.press("a");
  auto open = [&p] { return p.g().menu.delegate_idx != 0 && p.gl().selMnu == 17; };
  if (!p.until(120, open)) return false;
  p.frames(60);
  return open();
}

bool to_save(Player& p) {
  if (!to_town(p)) return false;
  p.tap(910, 45);  // the HUD's save button
  auto open = [&p] { return p.g().menu.delegate_idx != 0; };
  if (!p.until(120, open)) return false;
  p.frames(60);
  return open();
}

bool to_quest_board(Player& p) {
  // Up the road until the clerk by the well is in sight, then to her.
  if (!to_town(p) || !walk_to(p, 31, 24) || !talk_to(p, kClerk)) return false;
  // "Welcome to the hunters' guild": read on, "Show me the board".
  auto open = [&p] {
    const GameLib& l = p.gl();
    return l.scr_hensu[hensu::kShopRequest] == kQuestBoardShop && l.shop_mode == MenuFrame::kShopQuestBoard &&
           !p.g().screens.quest_board.rows().empty();
  };
  if (!read_on(p, 1200, 30, open)) return false;
  p.frames(60);
  return open();
}

bool to_shop(Player& p) {
  // Up to the main road, west along it to the shopkeeper's counter; "Buy".
  if (!to_town(p) || !walk(p, {{31, 23}, {20, 23}, {20, 22}}) || !talk_to(p, kShopkeeper)) return false;
  auto open = [&p] {
    const GameLib& l = p.gl();
    return l.scr_hensu[hensu::kShopRequest] == 1 && l.shop_mode == 0 && l.mnuMax > 0;
  };
  if (!read_on(p, 1200, 30, open)) return false;
  p.frames(60);
  return open();
}

bool to_name_input(Player& p) {
  if (!to_town(p) || !walk_to(p, 31, 24) || !talk_to(p, kClerk)) return false;
  // Read on to her three answers, then down to the last, "Change my name".
  if (!read_on(p, 1200, 30, [&p] { return p.gl().ss().uin_cnt >= 6; })) return false;
  p.frames(20);
  for (int i = 0; i < 2; ++i) {
    p.press("down");
    p.frames(10);
  }
  auto open = [&p] {
    const auto& h = p.gl().scr_hensu;
    return h[hensu::kMessageGameKind] == kNameInputGame && h[hensu::kMessageGameState] == kGameRunning;
  };
  if (!read_on(p, 600, 30, open)) return false;
  p.frames(60);
  return open();
}

bool to_crafting(Player& p) {
  // Up the road to the row below the smith's house, along it to him.
  if (!to_town(p) || !walk(p, {{31, 22}, {31, 17}, {31, 12}, {31, 10}, {38, 10}, {44, 10}}) || !talk_to(p, kSmith))
    return false;
  // "Brought me some materials?": read on, and the bench opens.
  auto open = [&p] {
    const auto& h = p.gl().scr_hensu;
    return h[hensu::kMessageGameKind] == kCraftingGame && h[hensu::kMessageGameState] == kGameRunning;
  };
  if (!read_on(p, 1200, 30, open)) return false;
  p.frames(60);
  return open();
}

bool to_plant_pots(Player& p) {
  if (!to_main_menu(p)) return false;
  // The farm is the fifth icon of the second row.
  p.tap(160 * 4 + 80, 176 + 93 + 30 + 70);
  if (!p.until(120, [&p] { return (p.gl().mnuFlg & 0x10) != 0; })) return false;
  p.frames(60);
  return (p.gl().mnuFlg & 0x10) != 0;
}

bool to_system_menu(Player& p) {
  if (!to_main_menu(p)) return false;
  // System is the third icon of the second row.
  p.tap(160 * 2 + 80, 176 + 93 + 70);
  if (!p.until(120, [&p] { return p.g().menu.delegate_idx == 1; })) return false;
  p.frames(30);
  return p.g().menu.delegate_idx == 1;
}

bool to_record(Player& p) {
  if (!to_system_menu(p)) return false;
  p.tap(SystemMenu::icon_x(SystemMenu::kRecord) + 60, SystemMenu::icon_y(SystemMenu::kRecord) + 60);
  if (!p.until(60, [&p] { return p.g().menu.delegate_idx == 2; })) return false;
  p.frames(30);
  return p.g().menu.delegate_idx == 2;
}

// Opens main-menu entry e (0-11) with a tap on its icon; open() tells
// when its screen is up.
bool to_menu_entry(Player& p, int e, const std::function<bool()>& open) {
  if (!to_main_menu(p)) return false;
  p.tap(160 * (e % 6) + 80, 176 * (e / 6) + 163 + (e % 6 == 1 || e % 6 == 4 ? 30 : 0));  // the icon's centre
  if (!p.until(120, open)) return false;
  p.frames(30);
  return open();
}

bool to_point_shop(Player& p) {
  return to_menu_entry(p, 11, [&p] { return p.g().menu.delegate_idx == 1 && p.gl().kakin_shop_flg == 1; });
}

// Presses the decide key every 15 frames, at most n times, until done.
static bool decide_until(Player& p, int n, const std::function<bool()>& done) {
  for (int k = 0; k < n && !done(); ++k) {
    p.press("a");
    p.frames(15);
  }
  return done();
}

bool to_point_purchase(Player& p) {
  if (!to_point_shop(p)) return false;
  // The notice, "Purchase items", the page before shopping: the point list.
  if (!decide_until(p, 8, [&p] { return p.gl().selSys == 1 && p.gl().fs().selItm == 2; })) return false;
  p.frames(20);
  return p.gl().fs().selItm == 2;
}

bool to_creation_pot(Player& p) {
  if (!to_point_shop(p)) return false;
  if (!decide_until(p, 4, [&p] { return p.gl().sys_save[sys::kPointShopSeen] != 0; })) return false;
  p.press("down");
  p.frames(10);
  // "Try a Creation Pot!", the save screen's first slot, "Save", its result: the pot page.
  if (!decide_until(p, 10, [&p] { return p.gl().selSys == 1 && p.gl().selGrp == 1 && p.g().menu.delegate_idx == 1; }))
    return false;
  p.frames(20);
  return p.gl().kakin_gatya_flg == 1;
}

bool to_status(Player& p) {
  return to_menu_entry(p, 2, [&p] { return p.g().menu.delegate_idx == 1 && p.gl().menu_title == "Status"; });
}

bool to_status_skills(Player& p) {
  if (!to_status(p)) return false;
  // After the tap that opened the screen the first key brings the key
  // cursor up; the second one decides.
  for (int k = 0; k < 2 && p.g().menu.delegate_idx == 1; ++k) {
    p.press("a");
    p.frames(10);
  }
  return p.until(60, [&p] { return p.g().menu.delegate_idx == 2; }) && (p.frames(20), p.g().menu.delegate_idx == 2);
}

bool to_custom(Player& p) {
  return to_menu_entry(p, 5, [&p] { return p.g().menu.delegate_idx == 1 && p.gl().menu_title == "Custom"; });
}

bool to_skill_equip(Player& p) {
  return to_menu_entry(p, 6, [&p] { return p.g().menu.delegate_idx == 1 && p.gl().menu_title == "Equipment"; });
}

bool to_memo(Player& p) {
  return to_menu_entry(p, 3, [&p] { return p.g().menu.delegate_idx == 1 && p.gl().menu_title == "Story"; });
}

bool to_bestiary(Player& p) {
  return to_menu_entry(p, 4, [&p] { return p.g().menu.delegate_idx == 1 && p.g().screens.zukan.open(); });
}

bool to_licence_notice(Player& p) {
  if (!to_options(p)) return false;
  const LicenceButtons::Rect b = p.g().screens.option.licence.button_rect(1, LicenceButtons::kTitleLift);
  p.tap(b.x + b.w / 2, b.y + b.h / 2);  // "Expression of Rights", above the keypad button
  if (!p.until(60, [&p] { return p.g().screens.option.licence.isDrawMsgWin; })) return false;
  p.frames(20);
  return p.g().screens.option.licence.isDrawMsgWin;
}

bool to_magic(Player& p) { return to_skill_equip(p) && open_magic_tab(p); }

bool open_magic_tab(Player& p) {
  p.tap(532, 54);  // the magic tab's icon
  auto open = [&p] { return p.g().menu.delegate_idx == 2 && p.gl().menu_title == "Magic"; };
  if (!p.until(60, open)) return false;
  p.frames(20);
  return open();
}

bool to_trap_menu(Player& p) {
  if (!to_town(p)) return false;
  p.tap(915, 230);
  if (!p.until(120, [&p] { return p.gl().fs().map_trap_menu_flg != 0; })) return false;
  p.frames(60);
  return p.gl().fs().map_trap_menu_flg != 0;
}

bool to_destinations(Player& p) {
  if (!to_town(p)) return false;
  p.tap(900, 135);  // "Map", under the save shortcut
  if (!p.until(120, [&p] { return p.gl().fs().world_map_ret_flg == 1; })) return false;
  p.frames(12);
  p.tap(670, 363);  // "Yes"
  if (!p.until(900, [&p] {
        const GameLib& l = p.gl();
        return l.gamPha == pha::kField && l.scr_hensu[hensu::kFieldMap] == 0 && l.fs().home_flg == 0 && l.efe_draw_flg == 0;
      }))
    return false;
  p.frames(60);
  return p.gl().scr_hensu[hensu::kFieldMap] == 0;
}

bool to_meadows(Player& p) {
  // Along the east road (the row above the people) and out of the gate.
  if (!to_town(p) || !walk(p, {{31, 24}, {38, 24}, {45, 24}, {52, 24}, {59, 24}}) || !walk_out(p, "right", kMeadows))
    return false;
  p.frames(60);
  return p.field_free() && p.gl().scr_hensu[hensu::kFieldMap] == kMeadows;
}

bool to_town_walk(Player& p) {
  // Along the east road between the square and the gate, the keys held
  // (each leg writes the continue save once the hero stops at its end).
  if (!to_town(p) || !walk_to(p, 38, 24)) return false;
  p.pace("right", "left", 50, 30, 8);
  p.frames(20);
  return p.field_free() && p.gl().scr_hensu[hensu::kFieldMap] == kTown && hero_cell_x(p) != 38;
}

bool to_map_change(Player& p) {
  // Out of the town's east gate with the key held: the frames from the
  // first one on the meadows, their name's banner sliding in while the
  // hero walks on. (The frames that read the new map's files, its
  // pictures and music, are not counted: they are the map's opening.)
  if (!to_town(p) || !walk(p, {{31, 24}, {38, 24}, {45, 24}, {52, 24}, {56, 24}})) return false;
  p.press("right", 400);
  if (!p.until(600, [&p] { return p.gl().scr_hensu[hensu::kFieldMap] == kMeadows && p.gl().gamPha == pha::kField; }))
    return false;
  return p.gl().fs().map_name_pha != 0;
}

bool to_cave(Player& p) {
  // Along the path's lower row to the plateau's path, up it and its stairs
  // to the cave mouth.
  if (!to_meadows(p) ||
      !walk(p, {{2, 28}, {10, 28}, {18, 28}, {26, 28}, {34, 28}, {42, 28}, {50, 28}, {50, 22}, {50, 16}, {50, 10},
                {50, 4}}) ||
      !walk_out(p, "up", kCave))
    return false;
  p.frames(60);
  return p.field_free() && p.gl().scr_hensu[hensu::kFieldMap] == kCave;
}

// ---- the long session ----------------------------------------------------------------

namespace {

bool in_battle_command(Player& p) {
  const GameLib& l = p.gl();
  return l.gamPha == pha::kBattle && l.bs().btl_pha == bpha::kTurn;
}

// The cockpit shows the party's commands: a party member's turn, its menu up.
bool party_command(Player& p) {
  const GameLib& l = p.gl();
  return in_battle_command(p) && l.bs().btl_act_que_tbl[0] < l.bs().btl_ply_max && l.bs().btl_menu_flg;
}

}  // namespace

bool meet_monsters(Player& p) {
  if (!p.field_free() || p.gl().scr_hensu[hensu::kFieldMap] != kMeadows) return false;
  auto met = [&p] { return p.gl().gamPha != pha::kField; };
  auto cockpit = [&p] { return p.until(900, [&p] { return in_battle_command(p); }); };
  // Into the tall grass south of the path (columns 24 to 35, rows 34 to 43).
  // Near it, steps on the direction keys carry the hero in (a tap beside
  // him can fall on a button the field shows there): along the longer way
  // to the middle of the grass first, the other way when that one is held.
  for (int step = 0; step < 12; ++step) {
    const int x = hero_cell_x(p), y = hero_cell_y(p);
    if ((x >= 24 && x <= 35 && y >= 34 && y <= 43) || std::abs(x - 30) > 12 || std::abs(y - 38) > 12) break;
    const bool across = std::abs(x - 30) >= std::abs(y - 38);
    for (bool first : {across, !across}) {
      const char* key = first ? (x > 30 ? "left" : "right") : (y > 38 ? "up" : "down");
      p.press(key, 16);
      if (met()) return cockpit();
      settle(p);
      if (hero_cell_x(p) != x || hero_cell_y(p) != y) break;
    }
  }
  const int hx = hero_cell_x(p), hy = hero_cell_y(p);
  if (hx < 24 || hx > 35 || hy < 34 || hy > 43) {
    if (!walk_to(p, 30, 28) || !walk_to(p, 30, 38)) return met() && cockpit();
    if (met()) return cockpit();
  }
  // To and fro across it, a few cells each way.
  for (int leg = 0; leg < 200; ++leg) {
    const char* key = leg % 2 == 0 ? "right" : "left";
    p.press(key, 20);
    if (p.until(28, met)) {
      p.release(key);
      return cockpit();
    }
  }
  return false;
}

namespace {

// Past the monsters' turns and the tutorial charts (the decide key turns
// their pages), to the cockpit waiting for the party's own command.
bool to_command(Player& p) {
  for (int i = 0; i < 40; ++i) {
    if (!p.until(900, [&p] { return party_command(p) || p.gl().bs().btl_pha == bpha::kChart; })) return false;
    if (p.gl().bs().btl_pha == bpha::kChart) {
      p.press("a");
      p.frames(20);
      continue;
    }
    p.frames(15);
    if (party_command(p)) return true;
  }
  return false;
}

}  // namespace

bool to_battle(Player& p) { return to_meadows(p) && meet_monsters(p) && to_command(p); }

bool to_battle_result(Player& p) {
  if (!to_battle(p)) return false;
  for (int i = 0; i < 400 && p.gl().bs().btl_pha != bpha::kResult; ++i) {
    p.press("a");
    p.until(20, [&p] { return p.gl().bs().btl_pha == bpha::kResult; });
  }
  p.frames(20);
  return p.gl().gamPha == pha::kBattle && p.gl().bs().btl_pha == bpha::kResult;
}

namespace {

// Presses `key` every 20 frames (at most n times) until done.
bool key_until(Player& p, const char* key, int n, const std::function<bool()>& done) {
  for (int k = 0; k < n && !done(); ++k) {
    p.press(key);
    p.until(20, done);
  }
  return done();
}

}  // namespace

// From the cockpit's first command: the cursor onto command `entry` of
// the first page (0 defend, 1 item, 2 skill, 3 attack) with the arrow keys.
bool cockpit_entry(Player& p, int entry) {
  for (int k = 0; k < 8 && p.gl().bs().selBtlBk != entry; ++k) {
    if (!p.until(900, [&p] { return party_command(p); })) return false;
    p.press(p.gl().bs().selBtlBk > entry ? "up" : "down");
    p.frames(8);
  }
  return p.gl().bs().selBtlBk == entry && in_battle_command(p);
}

// The decide key until the battle's phase is `pha`.
bool decide_to(Player& p, int pha) {
  return key_until(p, "a", 6, [&p, pha] { return p.gl().bs().btl_pha == pha; }) && (p.frames(10), p.gl().bs().btl_pha == pha);
}

namespace {

// The decide key that starts the action chosen, and its first frame.
bool act(Player& p) {
  const int before = p.gl().bs().btl_pha;
  p.press("a");
  return p.until(30, [&p, before] { return p.gl().bs().btl_pha != before; });
}

}  // namespace

bool to_target_select(Player& p) { return to_battle(p) && cockpit_entry(p, 3) && decide_to(p, bpha::kTargetEnemy); }

bool to_attack(Player& p) { return to_target_select(p) && act(p); }

bool to_skill_list(Player& p) { return to_battle(p) && cockpit_entry(p, 2) && decide_to(p, bpha::kSkillList); }

bool to_item_list(Player& p) { return to_battle(p) && cockpit_entry(p, 1) && decide_to(p, bpha::kItemList); }

Ending fight(Player& p) {
  for (int f = 0; f < 20000; f += 20) {
    const GameLib& l = p.gl();
    if (l.gamPha == pha::kGameOver && l.genCnt >= 0) {
      p.frames(60);
      return Ending::Lost;
    }
    if (l.gamPha == pha::kField && p.field_free()) return Ending::Won;
    p.press("a");
    p.frames(20);
  }
  return Ending::Stuck;
}

bool retry(Player& p) {
  if (p.gl().gamPha != pha::kGameOver) return false;
  for (const char* key : {"down", "a", "up", "a"}) {
    p.press(key);
    p.frames(20);
  }
  return p.until(900, [&p] { return in_battle_command(p); });
}

void rest(Player& p) {
  gameSystem& g = p.g();
  GameLib& l = p.gl();
  for (int k = 0; k < 6; ++k) {
    const int c = l.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + k)];
    if (c < 0) continue;
    const int32_t full = g.core.sint_get2(l, l.scr_hensu, hensu::kHpLevelLow + c, hensu::kHpLevelHigh + c);
    g.core.sint_set2(l, l.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, full);
  }
}

namespace {

// The party's battle skills and items offered in the list just opened.
int listed(Player& p) { return p.gl().have_item_list_max; }

// From the cockpit's first command: the list of `entry` (1 items, 2
// skills), its first row chosen, the target the cursor offers and the
// decide key that starts the action.
bool use_first(Player& p, int entry, int list_pha) {
  if (!cockpit_entry(p, entry) || !decide_to(p, list_pha) || listed(p) < 1) return false;
  const bool targeted = key_until(p, "a", 6, [&p] {
    const int b = p.gl().bs().btl_pha;
    return b == bpha::kTargetEnemy || b == bpha::kTargetAlly;
  });
  if (!targeted) return false;
  p.frames(10);
  return act(p);
}

// Whether the hero has learned a skill (the level-up page says so).
bool hero_knows_a_skill(Player& p) {
  const GameLib& l = p.gl();
  const int c = l.scr_hensu[hensu::kPartyOrder];
  for (int w = 0; w < hensu::kSkillBitWords; ++w)
    if (l.scr_hensu[static_cast<size_t>(hensu::kSkillBits + hensu::kSkillBitWords * c + w)] != 0) return true;
  return false;
}

}  // namespace

bool to_skill_used(Player& p) {
  // The meadows' battles until a level-up teaches the hero a skill (the
  // first one does on the data set), then the next battle's Skill list.
  if (!to_meadows(p)) return false;
  Tally tally;
  for (int b = 0; b < 60 && !hero_knows_a_skill(p); ++b)
    if (!grind(p, tally.battles + 1, tally)) return false;
  rest(p);
  if (!hero_knows_a_skill(p) || !meet_monsters(p) || !to_command(p)) return false;
  return use_first(p, 2, bpha::kSkillList);
}

bool to_item_used(Player& p) {
  // The buying list's first row (a potion), one of it, "Buy"; the shop
  // closed with the back key and the shopkeeper's farewell read on.
  if (!to_shop(p)) return false;
  for (const char* key : {"a", "a", "right", "a"}) {
    p.press(key);
    p.frames(30);
  }
  for (int k = 0; k < 6 && p.gl().scr_hensu[hensu::kShopRequest] != 0; ++k) {
    p.press("escape");
    p.frames(30);
  }
  if (!read_on(p, 1200, 30, [&p] { return p.gl().scr_hensu[hensu::kShopRequest] == 0 && p.field_free(); })) return false;
  if (!walk(p, {{20, 23}, {31, 23}, {31, 24}, {38, 24}, {45, 24}, {52, 24}, {59, 24}}) || !walk_out(p, "right", kMeadows))
    return false;
  p.frames(60);
  if (!meet_monsters(p) || !to_command(p)) return false;
  return use_first(p, 1, bpha::kItemList);
}

void wear_out(Player& p) {
  gameSystem& g = p.g();
  GameLib& l = p.gl();
  for (int k = 0; k < 6; ++k) {
    const int c = l.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + k)];
    if (c >= 0) g.core.sint_set2(l, l.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, 1);
  }
}

bool to_game_over(Player& p) {
  if (!to_meadows(p)) return false;
  wear_out(p);
  if (!meet_monsters(p) || fight(p) != Ending::Lost) return false;
  p.frames(30);
  return p.gl().gamPha == pha::kGameOver;
}

bool to_load(Player& p) {
  // The system menu's Save icon, slot 1's card and "Save"; back to the
  // icons, Title and "Yes".
  if (!to_system_menu(p)) return false;
  p.tap(SystemMenu::icon_x(SystemMenu::kSave) + 60, SystemMenu::icon_y(SystemMenu::kSave) + 60);
  if (!p.until(60, [&p] { return p.g().menu.delegate_idx == 2; })) return false;
  p.frames(30);
  p.tap(480, 455);
  p.frames(30);
  p.tap(670, 363);
  p.frames(60);
  for (int k = 0; k < 3 && p.g().menu.delegate_idx != 1; ++k) {
    p.press("escape");
    p.frames(30);
  }
  if (p.g().menu.delegate_idx != 1 || p.gl().ttlDsp == 0) return false;
  p.tap(SystemMenu::icon_x(SystemMenu::kTitle) + 60, SystemMenu::icon_y(SystemMenu::kTitle) + 60);
  p.frames(20);
  p.press("left");
  p.frames(10);
  p.press("a");
  if (!p.until(900, [&p] { return p.gl().gamPha == pha::kTitleMenu && p.gl().fade_cnt == 0; })) return false;
  p.tap(480, 320);
  if (!p.until(60, [&p] { return p.gl().logo_cnt == -1; })) return false;
  p.frames(30);
  p.tap(795, 434);
  if (!p.until(120, [&p] { return p.gl().gamPha == pha::kLoad; })) return false;
  p.frames(60);
  return p.gl().gamPha == pha::kLoad;
}

bool give_up(Player& p) {
  if (p.gl().gamPha != pha::kGameOver) return false;
  // "Return to the title", "Yes"; then Continue, the title's first row.
  for (const char* key : {"up", "a", "up", "a"}) {
    p.press(key);
    p.frames(20);
  }
  if (!p.until(900, [&p] { return p.gl().gamPha == pha::kTitleMenu && p.gl().fade_cnt == 0; })) return false;
  p.tap(480, 320);
  if (!p.until(60, [&p] { return p.gl().logo_cnt == -1; })) return false;
  p.frames(30);
  p.tap(160, 430);
  if (!p.until(1200, [&p] { return p.field_free(); })) return false;
  p.frames(30);
  const int map = p.gl().scr_hensu[hensu::kFieldMap];
  if (map == kMeadows) return true;
  return map == kTown && walk(p, {{31, 24}, {38, 24}, {45, 24}, {52, 24}, {59, 24}}) &&
         walk_out(p, "right", kMeadows) && (p.frames(60), p.field_free());
}

bool grind(Player& p, int battles, Tally& tally, const std::function<void(const Tally&)>& after) {
  bool in_battle = in_battle_command(p);
  int lost_in_row = 0;
  while (tally.battles < battles) {
    if (!in_battle) rest(p);
    if (!in_battle && !meet_monsters(p)) return false;
    const Ending e = fight(p);
    if (e == Ending::Stuck) return false;
    ++tally.battles;
    ++(e == Ending::Won ? tally.won : tally.lost);
    lost_in_row = e == Ending::Won ? 0 : lost_in_row + 1;
    if (after) after(tally);
    in_battle = false;
    if (e == Ending::Won) {
      p.frames(30);
    } else if (lost_in_row == 1) {
      // A lost battle is tried again once; lost twice, the player takes
      // the game up again from where it was last kept.
      if (!retry(p)) return false;
      in_battle = true;
    } else if (!give_up(p)) {
      return false;
    }
  }
  return true;
}

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"title", to_title},
      {"options", to_options},
      {"pad_setting", to_pad_setting},
      {"keypad", to_keypad},
      {"licence_notice", to_licence_notice},
      {"help", to_help},
      {"help_topic", to_help_topic},
      {"message", to_message},
      {"town", to_town},
      {"main_menu", to_main_menu},
      {"equipment", to_equipment},
      {"strategy", to_strategy},
      {"save", to_save},
      {"quest_board", to_quest_board},
      {"shop", to_shop},
      {"crafting", to_crafting},
      {"name_input", to_name_input},
      {"plant_pots", to_plant_pots},
      {"system_menu", to_system_menu},
      {"record", to_record},
      {"memo", to_memo},
      {"bestiary", to_bestiary},
      {"status", to_status},
      {"status_skills", to_status_skills},
      {"custom", to_custom},
      {"skill_equip", to_skill_equip},
      {"magic", to_magic},
      {"point_shop", to_point_shop},
      {"point_purchase", to_point_purchase},
      {"creation_pot", to_creation_pot},
      {"trap_menu", to_trap_menu},
      {"destinations", to_destinations},
      {"town_walk", to_town_walk},
      {"map_change", to_map_change},
      {"meadows", to_meadows},
      {"cave", to_cave},
      {"battle", to_battle},
      {"target_select", to_target_select},
      {"attack", to_attack},
      {"skill_list", to_skill_list},
      {"item_list", to_item_list},
      {"battle_result", to_battle_result},
      {"skill_used", to_skill_used},
      {"item_used", to_item_used},
      {"game_over", to_game_over},
      {"load", to_load},
  };
  return all;
}

}  // namespace tour
