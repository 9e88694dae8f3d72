#pragma once
// Subsystem 7: event scripts and messages.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Script object inherits (as the renderer's and the device's parts are).
// The fields this subsystem owns in the shared game state sit in
// script_state.h. The folder holds this subsystem's files and nothing else.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class gameSystem;
struct GameLib;

class Script {
 public:
  explicit Script(gameSystem& g);
  // The Shift-JIS decoding table, built once from the "sjis" resource (sjis.cpp).
  void sjis_tbl_set();
  // pending: storing the special characters' positions before a save
  void sp_chr_save(GameLib& gl, int map, int pla);
  // Empties the story-notice queue (script_notify.cpp).
  void story_notify_init(GameLib& gl);
  // pending: the message history reset of a new game
  void msg_rireki_init(GameLib& gl);
  // Message display timing, stepped by the frame head of every pass.
  int32_t msg_show_flg = 0;
  int32_t msg_skip_wait = 0;

  // The combined bestiary-update notice and the story notices, run by the
  // field frame (script_notify.cpp).
  void monster_zukan_ctrl_init(GameLib& gl);
  void monster_zukan_ctrl(GameLib& gl);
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
  std::string get_quest_setumei_chg(GameLib& gl, const std::string& str);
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
  // Stores the archived page (save_now_scr_msg) in the history.
  void msg_rireki_set(GameLib& gl);
  int getScrSelWakuX();
  int getScrSelWakuW();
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

  // ---- text-code executor (msg_code.cpp): draws the visible characters of
  // a code line in reveal, draw, execute or draw-and-execute passes.
  int _code_drawString(GameLib& gl, const std::string& menustr, int start, int len, int x, int y, int put_flg,
                       int put_cnt);
  void code_string_draw(GameLib& gl, const std::string& str, int x, int y, int col, int cen, int bold);

  // ---- pending: operations of later parts of this subsystem that the
  // message pages, flow and window call (do nothing until they land)
  void rireki_init(GameLib& gl);           // opens the history view
  void bup_set(GameLib& gl, int num, int pos);  // shows or clears bust-up portraits
  void bup_init(GameLib& gl);              // clears every portrait
  void clearUpdateBustupPosition(GameLib& gl);  // resets the portraits' positions
  // pending: one frame of a running message game; 0 while it takes the screen
  int msg_game_ctrl(GameLib& gl);
  void msg_game_set(GameLib& gl);          // reads a message game's parameters after \G
  void exitMessageGameWait(GameLib& gl);   // leaves a message game's flag wait
  void checkClearSetumeiWinCtrl(GameLib& gl);  // closes explanation windows when due
  int get_top_msg_idx2(GameLib& gl);       // the free ticker slot, -1 when none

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
  std::array<int32_t, 64> itemNumTbxTbl{};
  int32_t itemNumTbxTblMax = 0;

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

  // ---- guarded writes (script_writes.cpp)
  void scr_flg_set(GameLib& gl, int idx, int data);
  void scr_hensu_set(GameLib& gl, int idx, int data);
  void scr_snd_req(GameLib& gl, int track, int num);

  // ---- notices and the bestiary (script_notify.cpp)
  void notify_req(const std::string& title, const std::string& msg);
  void story_notify_req(GameLib& gl, const std::string& title, const std::string& msg);
  void monster_zukan_ctrl_all_init(GameLib& gl);
  void mon_zukan_set(GameLib& gl, int mon, int flg);
  // The bestiary information level of a monster (0 none, 1 partly, 2 complete).
  int monster_zukan_info(GameLib& gl, int mon);
  void monster_zukan_info_set(GameLib& gl, int mon, int mode);
  void monster_zukan_info_set_ctrl(GameLib& gl);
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
  static int8_t move_muki_get(GameLib& gl, int srcX, int srcY, int dstX, int dstY);

  // ---- pending: operations of later parts of this subsystem that the
  // dispatcher calls (do nothing until they land)
  void initSetumeiWinCtrl(GameLib& gl);                           // resets the explanation windows
  void initMessageGameWait(GameLib& gl);                          // resets the message-game wait

 private:
  gameSystem& g;
};
