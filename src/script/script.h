#pragma once
// The event scripts: the script buffer and interpreter, the message engine,
// text codes and the message games.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Script object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// script_state.h. The folder holds this subsystem's files and nothing else.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/shared_types.h"

class gameSystem;
struct GameLib;

class Script {
 public:
  explicit Script(gameSystem& g);
  // The Shift-JIS decoding table, built once from the "sjis" resource (sjis.cpp).
  void sjis_tbl_set();
  // Stores the special characters' positions before a save (the field's).
  void sp_chr_save(GameLib& gl, int map, int pla);
  // Empties the story-notice queue (script_notify.cpp).
  void story_notify_init(GameLib& gl);
  // Message display timing, stepped by the frame head of every pass.
  int32_t msg_show_flg = 0;
  int32_t msg_skip_wait = 0;

  // The story notices, run by the field frame (script_notify.cpp).
  void story_notify_ctrl(GameLib& gl);

  // ---- message pages (msg_page.cpp)
  // The page reader: reads bytes from scr_msg_idx until the page is complete,
  // a wait state is set or the message ends.
  void scr_msg_read(GameLib& gl);
  void read_code(GameLib& gl, const std::string& t);
  // The reader's flags of the page being read: no visible character yet, a
  // code was read, every code read was a jump code, and the current line is
  // an entry header.
  struct MsgPageFlags {
    bool empty = true, codes = false, jumps_only = true, header_line = false;
  };
  MsgPageFlags msg_page{};
  // Position after the header of the first entry numbered num (or 9999)
  // from start on, before the block's end marker; -1 when none.
  int chk_scr_msg(GameLib& gl, int start, int num);
  void scr_msg_clr(GameLib& gl);
  void txt_spd_chg(GameLib& gl);
  // Runs the page's text codes once without drawing.
  void scr_msg_code_set(GameLib& gl);
  void del_msg_com(GameLib& gl);
  void del_msg_str(GameLib& gl);
  std::string get_tut_pname_chg(GameLib& gl, const std::string& str);
  int tut_pname_last = 0;

  // ---- message flow (msg_flow.cpp)
  // The message half of scr_go_sub: runs while a message is open
  // (scr_msg_idx != -1 or scr_msg_wait != 0); returns 1.
  int scr_go_sub_msg(GameLib& gl, int mode);
  void next_msg_set(GameLib& gl);
  void msg_jmp_chk(GameLib& gl);
  int hp_history_btn_chk(int mode);
  void msg_choice_step(GameLib& gl);
  void confirm_choice(GameLib& gl, bool cancel);
  void clear_page_masks(GameLib& gl);
  void end_msg_sequence(GameLib& gl);

  // ---- message window and speaker plate (msg_window.cpp)
  void scr_msg_draw(GameLib& gl);
  void scr_name_draw(GameLib& gl);
  void header_line_draw(GameLib& gl, int x, int y);
  void money_box_draw(GameLib& gl);
  bool isHideMessageWindow(GameLib& gl);
  int32_t maxTimeHideScrWindow = 10;
  int32_t cntTimeHideScrWindow = 0;
  bool isSetTimeHideScrWindow = false;
  void initHideScrWindow();
  void clearHideScrWindow();
  bool isHideScrWindow() const;
  void procHideScrWindow();
  void checkHideScrWindow();
  void setHideScrWindow();
  void setMaxTimeHideScrWindow(int max);
  // Font-size correction of the page lines (kept during a choice).
  int32_t msg_font_hosei = 0;

  // ==== message games, portraits, history, ticker, banner, explanation windows ====
  // Files: msg_game.cpp, bup.cpp, msg_history.cpp, msg_banner.cpp, setumei_win.cpp.

  // ---- message games (msg_game.cpp): \G(...) hands the message to a battle,
  // a shop, name input, the arena, the point shop, a flag wait or crafting;
  // variable 276 runs 2 (start), 3 (running), 1 (ended), 0.
  void msg_game_set(GameLib& gl);
  // Reads one item of a parameter list from pos into get_cmd and get_dat;
  // 0 when more follow, 1 at the closing backslash (or the text's end). sep
  // receives the position of the separator after the item.
  int cmd_dat_get(GameLib& gl, std::span<const int8_t> buf, int pos, int mode, int& sep);
  std::string get_cmd;
  int32_t get_dat = 0;
  void btl_wait_jyoken_reset(GameLib& gl);
  int btl_chr_idx_get(GameLib& gl, int code);
  void btl_que_chr_pos_set(GameLib& gl, int slot, int pos);
  int msg_game_ctrl(GameLib& gl);
  void initMessageGameWait(GameLib& gl);
  void setParaMessageGameWait(const std::string& cmd, int dat);
  void procMessageGameWait(GameLib& gl);
  void exitMessageGameWait(GameLib& gl);
  // checkScrFlgScrHensu (the wait condition) is declared with the %j conditions.
  std::array<MessageGameWaitPara, 2> messageGameWaitPara{};
  int32_t messageGameWaitParaCnt = 0;
  void scr_go_pause_init(GameLib& gl);
  void scr_go_pause_req(GameLib& gl, int mode);
  void scr_go_pause_ctrl(GameLib& gl);
  void scr_go_pause_shop_exec(GameLib& gl);

  // ---- bust-up portraits (bup.cpp)
  void bup_init(GameLib& gl);
  // The portraits emptied (bup_init) and their sheets and the control
  // sheets freed: what leaving a scene runs (the map load, an end request,
  // the end of a message on the field).
  void bup_release(GameLib& gl);
  void bup_set(GameLib& gl, int num, int pos);
  void bup_clr(GameLib& gl, int pos);
  int bup_disp_chk(GameLib& gl);
  void msg_bup_draw(GameLib& gl, int x, int y, int bup_chr, int base_ptn, int face_type, int mouth_type,
                    int tere_type, int bup_cnt, int rgb_alpha);
  // Reads the position letter at str[idx] and the two digits after it.
  void changeBustupPosition(GameLib& gl, const std::string& str, int idx, int& pos, int& chr);
  int getBustupPosition(GameLib& gl, int chrNum, int make);
  int getUpdateBustupPosition(GameLib& gl, int chrNum);
  void setUpdateBustupPosition(GameLib& gl, int chrNum, int pos);
  bool isUseCharBustupPosition(int chrNum, int pos) const;
  void clearCharBustupPosition(int chrNum);
  void clearUpdateBustupPosition();
  void clearUpdateBustupPosition(GameLib& gl) { (void)gl, clearUpdateBustupPosition(); }
  void initBustupPosition(GameLib& gl) { (void)gl, clearUpdateBustupPosition(); }
  void menu_bup_sub_img_del(GameLib& gl) { (void)gl; }
  void menu_bup_img_delete(GameLib& gl) { (void)gl; }
  std::array<int32_t, 112> charBusupPosion = [] {
    std::array<int32_t, 112> a{};
    a.fill(-1);
    return a;
  }();
  int32_t updateBustupPosion = -1;

  // ---- history and ticker (msg_history.cpp)
  void msg_rireki_init(GameLib& gl);
  // Stores the archived page (save_now_scr_msg) in the history (msg_window.cpp).
  void msg_rireki_set(GameLib& gl);
  void rireki_init(GameLib& gl);
  void rireki_draw(GameLib& gl);
  int get_top_msg_idx(GameLib& gl);
  int get_top_msg_idx2(GameLib& gl);
  void top_msg_draw(GameLib& gl);
  // Starts a flick of the history view from a drag control's flick code
  // (6-9 towards the end, 14-17 towards the start); other codes do nothing.
  void rireki_flick_start(int code);
  int32_t rireki_flick_spd = 0;  // flick speed of the history view, pixels per frame

  // ---- map-name banner (msg_banner.cpp)
  void map_name_ctrl(GameLib& gl);

  // ---- explanation windows (setumei_win.cpp)
  void initSetumeiWinCtrl(GameLib& gl);
  void setSetumeiWinCtrl(GameLib& gl, const int32_t* para, int cnt, int ofx);
  SetumeiWinCtrl* getClassSetumeiWinCtrl(GameLib& gl, int num, int make);
  void clearSetumeiWinCtrl(GameLib& gl, int num);
  void checkClearSetumeiWinCtrl(GameLib& gl);
  void procSetumeiWinCtrl(GameLib& gl);
  void drawSetumeiWinCtrl(GameLib& gl, const SetumeiWinCtrl& c);
  const SetumeiWinTbl* getSetumeiWinTbl(int num) const;
  static std::optional<SetumeiWinTbl> cloneSetumeiTbl(int num);
  void getSetumeiWinItem(GameLib& gl, int item_tbl_no);
  void setResultSetumeiWinItem(GameLib& gl);
  // Room of the choice windows between the explanation windows.
  int getScrSelWakuX();
  int getScrSelWakuW();
  std::array<SetumeiWinCtrl, 2> workSetumeiWinCtrl{};
  std::array<bool, 2> workSetumeiWinMade{};
  SetumeiWinTbl battle_get_item{}, result_battle_get_item{};

  // ---- text-code executor (msg_code.cpp): draws the visible characters of
  // a code line in reveal, draw, execute or draw-and-execute passes.
  int _code_drawString(GameLib& gl, const std::string& menustr, int start, int len, int x, int y, int put_flg,
                       int put_cnt);
  void code_string_draw(GameLib& gl, const std::string& str, int x, int y, int col, int cen, int bold);
  // Draws a menu string that carries codes, left-aligned, centred (1) or
  // centred on x (2), and returns what the walk returned. With draw_only the
  // codes are drawn but not run (text that holds names a player typed).
  int _code_drawString2(GameLib& gl, const std::string& base_str, int x, int y, int col, int cen_flg, int bold_num,
                        bool draw_only = false);
  std::string draw2_visible_, draw2_codes_;  // _code_drawString2's text and codes
  // Splits a menu string into its visible text and its code line (the
  // closing "%" of each code dropped).
  static void del_com_str(std::string& visible, std::string& codes, const std::string& text);
  // The codes that change the game (text_codes.cpp): handles the code whose
  // "%" is at s[i] and returns the index after it, or npos for a code the
  // walk itself draws. result becomes 1 for an effect or ticker code.
  size_t code_exec(GameLib& gl, const std::string& s, size_t i, int put_cnt, int& result);
  void code_coins(GameLib& gl, int n);
  void code_tint(GameLib& gl);     // HALF: the screen tint and its fade
  void code_get_off(GameLib& gl);  // B_OFF: off the vehicle
  // The once mask of a code kind: true when the code acts now (the bit of
  // the counter was clear); the bit is set and the counter advances.
  static bool once(int32_t& cnt, int32_t& bits) {
    const uint32_t bit = 1u << (static_cast<uint32_t>(cnt) & 31u);
    if ((static_cast<uint32_t>(bits) & bit) != 0) return false;
    bits = static_cast<int32_t>(static_cast<uint32_t>(bits) | bit);
    ++cnt;
    return true;
  }
  void code_bust_up(GameLib& gl, const std::string& s, size_t i, bool expr);
  size_t code_warp(GameLib& gl, const std::string& s, size_t from, bool exec);
  size_t code_views(GameLib& gl, const std::string& s, size_t i);
  // A code whose number lies outside its table does nothing; the first
  // few are logged.
  void log_code_error(GameLib& gl, const char* what, int value);
  int code_errors_logged = 0;
  static constexpr int kCoinCharm = 529;       // owning it doubles coins gained
  static constexpr int64_t kCoinCap = 99999999;

  // ---- text-code readers (text_reader.cpp)
  // A number from text[index] up to one of the characters of end: decimal,
  // "0x" or "'" hexadecimal, with an optional "+" and fraction ".d"
  // (str_num_dec, str_num_car). Without a terminator before the text ends:
  // def_ret, with str_end_cod 0.
  int str_num_get(GameLib& gl, const std::string& text, int index, std::string_view end, int def_ret);
  // A name ("NAME=") and its numbers into msg_cmd_str, msg_num and
  // msg_num_cnt; str_num_idx ends after the last terminator read, or at the
  // text's end (str_end_cod 0) when none follows.
  void msg_cmd_get(GameLib& gl, const std::string& text, int index, std::string_view end);

  // ---- named commands and conditional jumps (text_commands.cpp)
  // %c(...) and %j(...) from the "%" at i; the index after their ")".
  size_t code_named_commands(GameLib& gl, const std::string& s, size_t i, bool exec);
  size_t code_cond_jump(GameLib& gl, const std::string& s, size_t i, bool exec);
  // One named command from msg_cmd_str and msg_num.
  void named_command(GameLib& gl);
  // One condition of %j; true when it holds.
  bool jump_condition(GameLib& gl);
  // The wait condition of message games: 1 when it holds, else 0.
  bool checkScrFlgScrHensu(GameLib& gl, const std::string& cmd, int idx, int dat);

  // ---- scripted move routes (move_route.cpp): %m from the "%" at i; the
  // index after the route.
  size_t code_move_route(GameLib& gl, const std::string& s, size_t i, bool exec);
  // True when the route read last held a setting (B, b, c) instead of steps.
  bool route_setting_only = false;
  int route_steps = 0;  // steps of the route read last

  // ==== script buffer, interpreter, guarded writes, notices, Shift-JIS ====
  // Files: script_loader.cpp, script_step.cpp, script_ops.cpp,
  // script_writes.cpp, script_notify.cpp, sjis.cpp; saved-array indexes in
  // script_vm.h. The scripts are built by the assembler of
  // tools/script_asm.h, whose header describes the source language.

  // ---- buffer and loader (script_loader.cpp)
  // Reads the common file and the map's file (variable 299 + 1) into
  // scr_data and prepares it (scr_init); a missing file counts as 0 bytes,
  // a map file that does not fit behind the common file is cut off with a
  // logged error. Returns the bytes loaded.
  int scr_data_load(GameLib& gl);
  void scr_init(GameLib& gl, int datIdx, int scr_size);
  int get_scr_code(GameLib& gl, int idx, int mode);
  int get_byte_code(GameLib& gl, int idx);
  void set_scr_work(GameLib& gl, int idx, int num);
  bool isScrLabelData(GameLib& gl, int idx);
  int getScrShortData(GameLib& gl, int idx);
  int getIdxScrCode(GameLib& gl, int scrIdx, int code);
  // Where searches through the script end: the end of the loaded files (the
  // whole buffer while nothing was loaded through scr_init).
  static int scr_scan_end(const GameLib& gl);
  int getItemNumScrData(GameLib& gl, int scrIdx);
  static int int_Parse(const std::string& numStr);
  void makeItemNumTbxTbl(GameLib& gl);
  void clearTbxPicChange();
  void initTbxPicChange(GameLib& gl);
  void initScrSub(GameLib& gl);
  // True when the bytes idx and idx + 1 lie inside scr_data (logs a bad
  // position once per site name).
  bool scr_pos_ok(int idx, const char* site);
  bool scr_fault = false;  // a bad position stopped this frame's run
  // Instructions one frame may run before a loop without a yield is stopped
  // (the fuzz targets lower it).
  long scr_frame_limit = 1000000;

  // ---- frame step and dispatcher (script_step.cpp, script_ops.cpp)
  int scr_go(GameLib& gl, int mode);
  int scr_go_sub(GameLib& gl, int mode);
  void mes_worp_chk(GameLib& gl);
  void hen_calc_chk(GameLib& gl, int idx);
  void flg_hen_rnd_set(GameLib& gl, int typ, int ridx, int rmax, int rnot);
  static int hensu_min_max_chk(int hikisu, int hiki);
  int chk_flg_on(GameLib& gl, int st, int ed);
  int chk_flg_on_senmetu(GameLib& gl);
  void chk_flg_set(GameLib& gl, int st, int ed, int num);
  void chk_flg_set_senmetu(GameLib& gl, int num);
  void chk_flg_rnd(GameLib& gl, int st, int ed, int num);
  void chk_flg_rnd_senmetu(GameLib& gl, int num);
  // Bounds-checked access to the saved arrays for indexes that come from
  // script bytes: a bad read gives 0, a bad write is ignored (logged once
  // per site).
  int flg_get(GameLib& gl, int idx, const char* site);
  void flg_put(GameLib& gl, int idx, int value, const char* site);
  int hensu_get(GameLib& gl, int idx, const char* site);
  void hensu_put(GameLib& gl, int idx, int value, const char* site);
  // One instruction whose opcode byte is at `at`; true when it ends the run.
  bool scr_exec(GameLib& gl, int op, int at);
  void scr_flag_write(GameLib& gl, int f, int x);   // opcode 23
  void scr_var_write(GameLib& gl, int n, int x);    // opcode 24
  void scr_warp(GameLib& gl, int kind);             // opcode 33
  void scr_event_code(GameLib& gl, int opnd);       // opcode 38 (operand position)
  void scr_tbox_open(GameLib& gl, int opnd);        // opcode 39 (operand position)
  void scr_music(GameLib& gl, int n);               // opcode 43

  // ---- the end request (script_end_request.cpp)
  // Turns the end request in variable 6 into a phase change (run after the
  // field's frame and the battle's).
  void game_end_chk(GameLib& gl);
  // Characters of the next map are placed by the warp.
  void worp_char_make_set(GameLib& gl);

  // ---- guarded writes (script_writes.cpp)
  void scr_flg_set(GameLib& gl, int idx, int data);
  void scr_hensu_set(GameLib& gl, int idx, int data);
  void scr_snd_req(GameLib& gl, int track, int num);

  // ---- notices (script_notify.cpp)
  void notify_req(const std::string& title, const std::string& msg);
  void story_notify_req(GameLib& gl, const std::string& title, const std::string& msg);
  void sys_dialog_ctrl_init(GameLib& gl);
  void sys_dialog_ctrl(GameLib& gl);
  void sys_dialog_req(const std::string& title, const std::string& msg);
  std::string sys_dialog_titile, sys_dialog_msg;

  // ---- Shift-JIS (sjis.cpp)
  // Builds the table from the text of the "sjis" resource (hexadecimal
  // pairs); returns the number of codes.
  int sjis_tbl_build(std::span<const uint8_t> text);
  // UTF-8 text of bytes [start, start + length) of buf; never reads past buf.
  std::string sjis_to_unicode(std::span<const uint8_t> buf, int start, int length);
  std::string sjis_to_unicode(std::span<const int8_t> buf, int start, int length);
  std::unordered_map<uint32_t, char16_t> uni;

  // ---- condition lists (event_cond.cpp)
  // Evaluates the list at start_idx: makFlg 0 first match, 1 make (every
  // block recorded in makFlgIdx / makWorpIdx), 2 resumable first match from
  // variable 2; chk_mode not 0 tests only. Result: the matching block's
  // start, -1 when none; 0 in make mode.
  int scr_action_chk_sub(GameLib& gl, int start_idx, int base_size, int makFlg, int chk_mode);
  int scr_action_chk(GameLib& gl, int start_idx, int base_size, int makFlg);
  bool chk_hensu(GameLib& gl, int hensu_no, int num, int mode);
  int hensu_chk_data_get(GameLib& gl, int hensu_no, int num);
  bool chk_flg(GameLib& gl, int flg_no, int num, int mode);
  int flg_chk_data_get(GameLib& gl, int flg_no, int num);
  bool chk_data(GameLib& gl, int chk_code, int param, int cnt);
  int chk_scr_dat(GameLib& gl, int start_idx, int chk_dat);
  bool flg_eve_sys_set_chk(GameLib& gl, int eve);
  void flg_eve_sys_set(GameLib& gl, int eve);
  // Re-runs the map's character list after a message or an item changed flags.
  void mes_chr_make_chk(GameLib& gl);

  // ---- field triggers and scripted characters (field_trigger.cpp)
  void char_make_ctrl(GameLib& gl);
  void worp_make_ctrl(GameLib& gl);
  void sub_mst_make_ctrl(GameLib& gl);
  void sub_obj_make_ctrl(GameLib& gl);
  void tbox_chr_make(GameLib& gl);
  void kotei_flo_free(GameLib& gl, int num);
  bool Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode);
  void make_eve_field_map_tbl(GameLib& gl, int idx);
  // One pass over the words from idx: pass 0 counts the events, 1 their
  // entries, 2 stores them into the field's table.
  void calc_eve_field_map_tbl(GameLib& gl, int idx, int pass, int mapNum);
  void eve_field_map_tbl_release(GameLib& gl);
  int chk_event(GameLib& gl, int place, int chk_num);
  bool eve_msg_go_chk(GameLib& gl);
  bool eve_msg_go_chk_sub(GameLib& gl, int ev_num);
  static int map_eve_msg_key_get(GameLib& gl, int ev_num) { (void)gl; return ev_num + 10000; }
  int kakoi_hit_chk(GameLib& gl, int num);
  // The event field-map table: per field number an event list (each event
  // its entries: the event number, then its conditions); a field without
  // an entry has has_eve_field_map[f] false.
  static constexpr int kEveFieldMaps = 52;
  std::vector<std::vector<std::vector<int16_t>>> eve_field_map_tbl;
  std::array<bool, kEveFieldMaps> has_eve_field_map{};
  bool gchr_tbox_flg = false;  // the boxes of the current map were made

  // ---- scripted character moves (chr_move.cpp)
  bool chr_mov_ctrl(GameLib& gl, int idx);
  int move_chr_make_idx_get(GameLib& gl, int num);

 private:
  gameSystem& g;
  // The text runs of the code walks in progress (a walk can start another),
  // kept with their storage: the message window walks its lines each frame.
  std::array<std::string, 4> code_runs_;
  int code_run_depth_ = 0;
};
