#pragma once
// Subsystem 7: event scripts and messages.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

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

  // ---- pending: operations of later parts of this subsystem that the
  // dispatcher calls (do nothing until they land)
  int scr_action_chk_sub(GameLib& gl, int start_idx, int base_size, int makFlg, int chk_mode);  // list evaluation; -1 none
  bool chk_hensu(GameLib& gl, int hensu_no, int num, int mode);  // variable test of the condition lists
  void char_make_ctrl(GameLib& gl);                               // makes the list characters
  void make_eve_field_map_tbl(GameLib& gl, int idx);              // the event field-map table
  int chk_event(GameLib& gl, int place, int chk_num);             // the current map event, 9999 none
  bool eve_msg_go_chk(GameLib& gl);                               // starts the current map event's message
  bool eve_msg_go_chk_sub(GameLib& gl, int ev_num);               // starts a map event's message
  int kakoi_hit_chk(GameLib& gl, int num);                        // the enclosure holding a character, -1
  bool chr_mov_ctrl(GameLib& gl, int idx);                        // one frame of a move list; true at its end
  void eve_field_map_tbl_release(GameLib& gl);                    // frees the previous map's event table
  void initSetumeiWinCtrl(GameLib& gl);                           // resets the explanation windows
  void initMessageGameWait(GameLib& gl);                          // resets the message-game wait

 private:
  gameSystem& g;
};
