#pragma once
// The top floor: the game flow. Flow holds system initialisation, the game
// step and its paint with the frame's overlay compositor (compositor.h), the
// phase dispatcher with its table, every phase body and the new game; the
// field frame (the field phase's body) is a part of it. The frame driver (gsys.h) runs it, and the
// game object is built here (game_system.cpp). It calls every subsystem and
// nothing below includes it; app/ stands above it.
//
// ---- The house: floors, lowest first
// A folder includes its own headers and those of the floors below it, never
// one above; the include-graph test reads the next line and checks it.
//   platform < core < tables < render < device < party < menu < field < script < battle < screens < game
//
//   platform  the engine layer and its back-ends (no game code)
//   core      the ground: saved-array and phase names, packed values, the
//             clock, numeric helpers, random, the byte-resource reader,
//             shared small types and data, GameLib, the game object's
//             declaration (core/game_system.h) and the hooks (core/hooks.h)
//   tables    the constructor-built and static tables and their rules
//   render    2D requests, text, sheets, windows, transitions, the 3D slots
//   device    input and the key word, on-screen buttons, sound, records,
//             resources, the plug-in bridge, adverts, achievements
//   party     the party, items, weapons, quests, crafting, pots, bestiary
//   menu      the menu toolkit: the screen stack, the HUD, dialogs, framed
//             buttons, lists, gauges and the drag areas' widgets
//   field     maps, characters, the player, traps and the world map
//   script    the event scripts, the message engine, text codes and games
//   battle    the battle rules and their presentation
//   screens   every screen a player opens (menus, shops, logs, the title,
//             the battle's command screens) on the menu toolkit, one object
//             each; the battle runs its command phases through them
//   game      this floor
//
// The order follows the calls: the renderer draws what every floor asks and
// reads resources through the ground; the device draws its banner and maps
// touches through the renderer; the menu is the toolkit the field and the
// scripts open and draw with; the scripts move the field's characters;
// the battle reads every floor; the screens open and draw over all of them. A folder's state header (*_state.h, plain
// data that includes only core, platform and its own state headers) may be
// included from any floor, because GameLib holds every subsystem's state;
// the field's, the scripts' and the battle's are objects of their own
// (GameLib's fs(), ss() and bs()), whose headers only their users include.
// A floor writes only its own state and the state of the floors below it
// (the state-writes test checks every write through the shared state): a
// field that a lower floor sets belongs to that floor's state header.
//
// ---- The hooks: where a lower floor runs a higher one's step
// Each is installed once by the game object's builder (game_system.cpp)
// before the first frame; core/hooks.h holds twelve methods, and each exists
// because a lower floor must run the higher one's step inside its own work.
//   held_warp_place   render -> field (1). The closing wipe's end carries
//                     out the player's placement the field held back while
//                     it closed (Field::chara_worp); the renderer runs the
//                     wipe, so the placement happens inside its step.
//   field_events      field -> script (7). A talk, a step, a switch or a
//                     thinking character asks, inside the field's own
//                     step, whether its event starts (Scr_event_go_chk_sub,
//                     eve_msg_go_chk); the map load prepares the map script
//                     it has just read (scr_init) and resets the message
//                     games' battle wait conditions; a scripted move's
//                     route point makes its guarded flag and variable
//                     writes as the character reaches it (its sound is the
//                     device's, called down); the player step shows a
//                     waiting system dialog.
//   frame_overlay     battle, menu -> game (2). The battle's frame runs the
//                     overlay pass between its stage and its chart
//                     (cock_disp), and the dialog box draws what lies
//                     beneath it, the pass included, before its own box
//                     (dialog_underlay); the compositor is on this floor.
//   battle            party, field, script -> battle (2). A quest board's
//                     hunt and a trap's catch load their monster's row into
//                     the monster work while they are chosen (monster_set);
//                     a message game's text code moves a combatant to
//                     another place of the action queue, inside the
//                     message game's step (btl_que_chr_pos_set).
//   save hooks        device -> party, menu, script (device/game_save.h,
//                     Device::set_save_hooks). A save or a load asks for the
//                     quests and items, the special characters, the notices,
//                     the history and the members' names; a load sets the
//                     field's, the menu's and the battle's own state back
//                     (load_reset), since each floor writes only its own
//                     state and the floors' below.
//   Handed down with a call rather than installed: the trap records
//   (screens/trap_screen.h, TrapScreen::Records), which the trap menu's
//   opening hands the trap screen with each frame of its control.
//
// How it grows: this header lists the entry points the frame driver and the
// tests call. The phase bodies go in sources of their own, one file per
// group of phases (phase_*.cpp); a screen's own work belongs to that
// screen's subsystem, and its phase body only calls it. A new call up the
// floors moves the code to the floor that owns it, hands the lower code the
// data it needs, or, for a true call-back, becomes a hook listed above.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "game/compositor.h"
#include "game/field_frame.h"

class gameSystem;
struct GameLib;

class Flow : public FieldFrame {
 public:
  explicit Flow(gameSystem& g) : FieldFrame(g), compositor(g), g(g) {}

  // The frame's overlay compositor (compositor.h).
  Compositor compositor;

  // ---- system initialisation
  void game_sys_init();
  void appCanvas(GameLib& gl);
  void app_mem_init(GameLib& gl);
  void gctrl_mem_init(GameLib& gl);
  int game_language_get();
  void font_init();
  // Writes the system record's defaults (all 256 bytes cleared first).
  void sys_save_defaults(GameLib& gl);
  // Puts every setting of the system record that is out of its range back
  // to its default (a damaged record never gives, say, 127 % volume).
  void sys_save_settings_check(GameLib& gl);
  // A setting byte of a system record image, or def when out of its range.
  static int setting_byte_checked(std::span<const int8_t> record, int idx, int def);

  // ---- game step (frame head pieces used by the driver)
  void game_exec();
  void not_flip_cnt_ctrl();
  void init_start_draw();
  void init_start_end();

  // One game step's drawing: the end dialog, the pause frame, the loading
  // gauge or the phase dispatcher, then the border masks.
  void paint(GameLib& gl);
  // One vibration pulse per step while vib_cnt is above 0.
  void vib_ctrl();
  void draw_now_loading(GameLib& gl, int time, int alpha);
  // The black screen with the now-loading sign of the battle entry and exit.
  void battle_loading_sign(GameLib& gl);
  // The frame-wide on-screen keys of the running game (boot sub-state 4):
  // the select button, the virtual pad and the Menu key. Leaves key_deg at
  // -1 unless the pad path ran.
  void game_frame_keys(GameLib& gl);

  // The body of every game pass: the fixed frame head, the handler of gamPha
  // and the fixed frame tail. Ends early (without handler and tail) on the
  // first pass, behind the dialog box and during a loading sequence.
  void paint_sub(GameLib& gl);
  void _paint_err(GameLib& gl) { (void)gl; }

  // Loading sequences by get_res_mode (1 boot, 2 map load): step codes.
  static constexpr std::array<std::array<int8_t, 6>, 2> get_res_mode_tbl{{{1, 2, 3, 7, 9, 4}, {1, 8, 4, 4, 4, 4}}};
  // The step code of a loading sequence; 4 (the end step) outside the table.
  static int res_step_code(int mode, int idx);

  // One row of the phase table. A handler whose phase continues into the
  // next one in the same pass names it in falls_into: the dispatcher runs
  // that handler next once gamPha holds it (phase 2 continues into 3 without
  // changing gamPha). Handlers never call the next body themselves.
  using PhaseHandler = void (Flow::*)(GameLib&);
  struct PhaseEntry {
    int16_t pha;
    int16_t falls_into;  // -1: the pass ends with this handler
    PhaseHandler run;
    const char* name;
  };
  static const std::array<PhaseEntry, 52>& phase_table();
  // The table row of a phase, or nullptr for a value without a handler.
  static const PhaseEntry* phase_entry(int pha);
  // Runs the handler of gamPha and the handlers it continues into.
  void phase_dispatch(GameLib& gl);
  // Called with the phase number right before each handler runs (tests).
  std::function<void(int)> phase_hook;

  // Phase handlers. Each is an entry point of the screen that owns the phase;
  // the handlers of pending screens do nothing.
  void phase_boot(GameLib& gl);                     // 0
  void phase_version(GameLib& gl);                  // 2, continues into 3
  void phase_logo_load(GameLib& gl);                // 3
  void phase_logo(GameLib& gl);                     // 4
  void phase_title_setup(GameLib& gl);              // 5, continues into 6
  void phase_title_menu_setup(GameLib& gl);         // 6, continues into 7
  void phase_title_menu(GameLib& gl);               // 7
  void phase_splash(GameLib& gl);                   // 9
  void phase_game_start(GameLib& gl);               // 11
  void phase_map_load_wait(GameLib& gl);            // 12
  void phase_field(GameLib& gl);                    // 13
  void phase_help_setup(GameLib& gl);               // 14, continues into 18
  void phase_options_setup(GameLib& gl);            // 17, continues into 19
  void phase_help(GameLib& gl);                     // 18
  void phase_options(GameLib& gl);                  // 19
  void phase_load_setup(GameLib& gl);               // 20, continues into 21
  void phase_load(GameLib& gl);                     // 21
  void phase_save_setup(GameLib& gl);               // 24, continues into 25
  void phase_save(GameLib& gl);                     // 25
  void phase_battle_entry(GameLib& gl);             // 32
  void phase_battle_map_setup(GameLib& gl);         // 33
  void phase_battle(GameLib& gl);                   // 34
  void phase_battle_exit(GameLib& gl);              // 37
  void phase_game_over_setup(GameLib& gl);          // 38, continues into 39
  void phase_game_over(GameLib& gl);                // 39
  void phase_world_map_setup(GameLib& gl);          // 40
  void phase_world_map(GameLib& gl);                // 41
  void phase_staff_roll_setup(GameLib& gl);         // 42, continues into 43
  void phase_staff_roll(GameLib& gl);               // 43
  void phase_clear_notice(GameLib& gl);             // 44
  void phase_battle_end_setup(GameLib& gl);         // 47
  void phase_battle_snapshot(GameLib& gl);          // 49
  void phase_clear_notice_start(GameLib& gl);       // 50
  void phase_battle_stage_setup(GameLib& gl);       // 52
  void phase_new_game(GameLib& gl);                 // 57
  void phase_pad_setup_start(GameLib& gl);          // 58, continues into 59
  void phase_pad_setup(GameLib& gl);                // 59
  void phase_map_change_after_battle(GameLib& gl);  // 71
  void phase_battle_loading(GameLib& gl);           // 75
  void phase_battle_combatants(GameLib& gl);        // 76
  void phase_battle_start(GameLib& gl);             // 77
  void phase_intro_start(GameLib& gl);              // 78, continues into 79
  void phase_intro(GameLib& gl);                    // 79
  void phase_point_shop_start(GameLib& gl);         // 80, continues into 81
  void phase_point_shop(GameLib& gl);               // 81
  void phase_social_page(GameLib& gl);              // 100, continues into 102
  void phase_social_question(GameLib& gl);          // 101
  void phase_open_link(GameLib& gl);                // 102
  void phase_contact(GameLib& gl);                  // 106, continues into 107
  void phase_contact_mail(GameLib& gl);             // 107, continues into 7
  void phase_agreement_setup(GameLib& gl);          // 112, continues into 113
  void phase_agreement(GameLib& gl);                // 113

  // ---- new game
  // Clears the saved flags and variables and fills them with the opening
  // state of a new game (party, equipment, names, starting map, story flags).
  void game_data_init(GameLib& gl);

 private:
  gameSystem& g;
};
