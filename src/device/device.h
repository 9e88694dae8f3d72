#pragma once
// The device: input and the key word, on-screen buttons, sound, records and
// resources. This header holds the record store, the
// resource reader, the host plug-in bridge, and the entry points of input,
// sound, adverts and achievements that the frame driver and the system
// initialisation call.
//
// How it grows: one part header and its sources per rule group (key_word,
// touch_input, buttons, pads, sound, game_save, ...), each a part the Device
// object inherits; this header keeps the record store, the resource reader
// and the plug-in bridge, which have no part of their own. The fields this
// subsystem owns in the shared game state sit in device_state.h. The folder
// holds this subsystem's files and nothing else.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/achievements.h"
#include "device/adverts.h"
#include "device/binding.h"
#include "device/buttons.h"
#include "device/controllers.h"
#include "device/game_save.h"
#include "device/key_word.h"
#include "device/pads.h"
#include "device/record_writer.h"
#include "device/sound.h"
#include "device/tilt.h"
#include "device/touch_input.h"

class gameSystem;
struct GameLib;

class Device : public KeyWord,
               public TouchInput,
               public OnScreenButtons,
               public PadInput,
               public ExtControllers,
               public TiltSensor,
               public SoundDriver,
               public GameSave,
               public Adverts,
               public Achievements {
 public:
  explicit Device(gameSystem& g);
  // Finishes the records still being written (the process may end next).
  ~Device();

  // ---- paths and identity (filled at start-up from the host bridge)
  std::string mem_path;     // private files directory with a trailing '/', "" = no storage
  std::string sdcard_path;  // external storage path: always empty here
  std::string pack_name;    // application identifier
  std::string ver_str;      // "Ver:" + version text, built by the boot phase
  std::string model_name;
  int32_t news_flg = 0;
  bool network_act = false;
  int8_t back_draw_cnt = 0;
  int32_t storage_mode = 0;

  // ---- record store
  static constexpr int kRecordAttempts = 5;
  static constexpr int kPointRecord = 6;  // record of the point words (kakin_hensu)
  int setRecord(int num, std::span<const int8_t> obj, int length);
  int getRecord(int num, std::span<int8_t> obj, int len);
  int setRecordName(const std::string& name, std::span<const int8_t> obj, int length);
  int getRecordName(const std::string& name, std::span<int8_t> obj, int len);
  int data_idx_save(std::span<const int8_t> datap, int id, int pos, int size);
  int data_idx_load(std::span<int8_t> datap, int id, int size);
  int data_idx_save_short(std::span<const int16_t> datap, int id, int pos, int size);
  int data_idx_load_short(std::span<int16_t> datap, int id, int size);
  void _initRecordStore();
  int initRecordStore();
  void game_language_set();
  int check_free_size(int size);
  int file_free_size();
  void data_move_byte2byte(std::span<int8_t> dbuf, std::span<const int8_t> sbuf, int dofs, int sofs, int size);
  void data_move_short2byte(std::span<int8_t> bbuf, std::span<const int16_t> sbuf, int bofs, int sofs, int size);
  void data_move_byte2short(std::span<int16_t> sbuf, std::span<const int8_t> bbuf, int sofs, int bofs, int size);
  int16_t get_s_data_buff(std::span<const int8_t> buf, int pos);
  void set_s_data_buff(std::span<int8_t> buf, int pos, int16_t value);
  int32_t get_i_data_buff(std::span<const int8_t> buf, int pos);
  void set_i_data_buff(std::span<int8_t> buf, int pos, int32_t value);
  // The exact length of a record, or 0 for a record number the game never uses.
  static int record_size(int num);
  // What the device does once a record handed to the writer has landed.
  enum RecordAfter : int { kAfterNothing = 0, kAfterContinueSave = 1 };
  // Hands record num to the record writer: the bytes are copied and written
  // on the writer's thread (no disk work, no allocation in the caller's
  // frame). 0 when handed over, -1 (said once in the log) when the record
  // cannot be written at all. The result comes later, on this thread: a
  // failure is logged as a failed setRecord's is, a success does `after`.
  // Every other record operation first waits for what was handed over, so
  // a later write never lands before it and a read sees its bytes.
  // With after_previous, the record is written only if the one handed over
  // just before it lands.
  int queue_record(int num, std::span<const int8_t> obj, int length, RecordAfter after, bool after_previous = false);
  // Waits for the record writer and acts on every finished write (at exit,
  // at a pause of the host, before any other record operation).
  void settle_records();
  // Acts on the writes the record writer has finished, without waiting
  // (once a frame).
  void poll_records();
  // The writer's thread, for tests that stand in a slow or failing disk.
  RecordWriter& record_writer() { return record_writer_; }

  // ---- resources and packed asset files (the reader is g.core.sysFile)
  int file_read(const std::string& fname, std::span<int8_t> data, int sta_idx, int data_size);
  // Whether the data set holds the base layer of field `map`, place
  // `place`: a map change, a destination or a quest naming a field without
  // one leads nowhere and is refused or left out.
  bool field_map_built(int map, int place = 0);
  // The same for destination k of the destination screen (the place a
  // quest names too), through the field its travel row leads to; the base
  // town's own screen (k 0 and 1) always is.
  bool destination_built(int k);
  std::string get_data_bundle_name(const std::string& fname);
  std::string get_bgm_bundle_name();
  std::string get_se_bundle_name();
  std::string get_bvoice_bundle_name();
  int res_data_read();
  int res_data_read_num();
  int res_data_read_sub();
  int scr_data_read();
  int get_bar_data();
  int java_get_bar_data();

  // ---- present, but nothing in the game starts them
  // Reads the script files "NAME_N1" and "NAME_N2" (numbers in three digits)
  // one after the other into scr_data; the total byte count. A missing file
  // counts as 0 bytes; what does not fit is not copied.
  int scr_file_read(std::span<int8_t> scr_data, const std::string& name, int n1, int n2);
  // The packed-file check: 0 when either file is missing; 1 when
  // data_download_hash_chk_flg is set; else 1 when the MD5 digest of the
  // file fname equals the first 16 bytes of the file fname_hs, 0 otherwise
  // or when a file cannot be read.
  int chk_md5(const std::string& fname, const std::string& fname_hs);
  int32_t data_download_hash_chk_flg = 0;
  // The text log (log_file.cpp): LogFile appends a line to the list (begun
  // by log_file_init when there is none); a list already over 999 lines is
  // first written out as "LogFile" + log_file_cnt and a new one begun with
  // the counter one higher. LogOut writes the list as the file name in the
  // log folder (each line ended by CR LF, UTF-8, written whole) and drops it;
  // false when it could not be written.
  void log_file_init();
  void LogFile(const std::string& line);
  bool LogOut(const std::string& name);
  std::optional<std::vector<std::string>> log_file_list;
  int32_t log_file_cnt = 0;
  // The log folder: "log/" in the private files folder ("" = no storage).
  std::string log_folder() const;

  // ---- host bridge wrappers of the game object
  Binding binding;
  void otoiawase_req();
  void news_window_ctrl();
  void news_window_release();
  void news_window_release2();
  void news_window_init();
  // True when the store's page opened (and the review is marked as done).
  bool review_jump_set();
  int jump_web_page2(const std::string& url, const std::string& error_url);
  int network_act_chk(int mode);
  void java_string_field_get(const std::string& field, bool is_static, const std::string& data);

  // Removes the temporary files that record writes cut short left in the
  // records folder; the count removed.
  int remove_stale_record_temporaries();

 private:
  gameSystem& g;
  std::string record_path(const std::string& file) const;
  // A record write's file and temporary file names, built in place: once
  // they have grown to the folder's length a write allocates nothing (the
  // field writes its continue save after every walk).
  std::string write_path_, write_tmp_;
  int write_named(const char* file, int expected, std::span<const int8_t> obj, int length);
  RecordWriter record_writer_;
  std::string failed_path_;  // the file of a failed write the writer handed back
  void take_finished_records();
};
