#pragma once
// Game save and load: the five slots, the continue save and their headers.
//
// A game record is the flags and the variables written whole: bytes 0..1999
// the flags, bytes 2000..13999 the variables as little-endian 16-bit words.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

// What a save and a load ask of the subsystems above the device: the
// party's items and quest, the script's special characters, notices and
// message history, and the menu's member names and bestiary notices. The
// game object supplies it.
class SaveHooks {
 public:
  virtual ~SaveHooks() = default;
  virtual void sp_chr_save(GameLib& gl, int map, int pla) = 0;
  // 1 when a special character stands elsewhere than its variables say.
  virtual int sp_chr_save_chk(GameLib& gl, int map, int pla) = 0;
  virtual void story_notify_init(GameLib& gl) = 0;
  virtual void msg_rireki_init(GameLib& gl) = 0;
  virtual int get_now_quest(GameLib& gl, std::span<const int8_t> flg, int mode) = 0;
  virtual int get_have_item_num(GameLib& gl, int item_no, int flg, int mode) = 0;
  virtual void item_chk(GameLib& gl, int num, int flg) = 0;
  virtual void sozai_all_pack(GameLib& gl) = 0;
  virtual void monster_zukan_ctrl_all_init(GameLib& gl) = 0;
  virtual void name_str_set(GameLib& gl, int chr_no) = 0;
  // What a load sets back in the floors above: no field or place entered
  // yet, the mini map and the map-name banner at rest, no title jump, no
  // battle, and the battle's kept-data check armed.
  virtual void load_reset(GameLib& gl) = 0;
  // The name glyph table: one character per glyph number.
  virtual const std::vector<std::string>& name_str_tbl() const = 0;
  // The size in cells of place `place` of field `map`, read from its map;
  // false when the data set has no readable map there.
  virtual bool map_cells(GameLib& gl, int map, int place, int& w, int& h) = 0;
};

class GameSave {
 public:
  explicit GameSave(gameSystem& g) : g(g) {}

  static constexpr int kGameRecordSize = 14000;
  static constexpr int kFlagBytes = 2000;
  static constexpr int kVarWords = 6000;
  static constexpr int kContinueSave = 3;  // save number of the continue save
  static constexpr int kSlotCount = 5;
  static constexpr int kHeaderWords = 121;

  // Save number of slot sel of the slot list (0..4), or -1 for no slot.
  static int save_no_of_slot(int sel);
  // Record number of save number save_no (0..5), or -1 for no save number.
  static int record_of_save(int save_no);
  // The slot of the list that save number save_no belongs to (the continue
  // save has none: -1).
  static int slot_of_save(int save_no);
  // A party word of a record or a slot header that holds no member: a number
  // above 5 taken unsigned, so also any negative one.
  static bool party_place_empty(int16_t c) { return static_cast<uint16_t>(c) > 5; }

  // How a save reaches the disk: written before game_save returns, or (the
  // continue save only) handed to the record writer, so that the frame that
  // saves copies the record and goes on.
  enum class SaveWrite { Now, Queued };
  // Saves the game into save number save_no with the play time timew (ms).
  // Returns the record store's result: 14000, or -1 when the record could
  // not be written (or save_no is no save number). A continue save handed
  // to the writer returns 0: it is not written yet. Its failure is logged
  // when the writer hands it back, and only its success counts it as
  // written (continue_written).
  int game_save(GameLib& gl, int64_t timew, int save_no, SaveWrite how = SaveWrite::Now);
  // What follows a continue save on the disk: a damaged one is no longer
  // refused, and the system record says a continue save exists (written now
  // after a save written now; a queued save handed it to the writer with
  // the save, to be written only if the save lands).
  void continue_written(GameLib& gl, SaveWrite how);
  // 1 when a special field character of the current field stands, faces or
  // moves otherwise than its saved variables (the field characters decide it)
  int sp_chr_save_chk(GameLib& gl);
  // Loads save number load_no and hands over to the game-start phase.
  // Returns 1 when loaded; 0 when the record is missing, of the wrong length
  // or damaged (a value out of its range, see record_problem), in which case
  // nothing of the running game is touched, one warning names the file and
  // the caller shows the failure. The file stays as it is.
  int game_load(GameLib& gl, int load_no);
  // What makes a record unfit to load, or "" when nothing does: a map, place,
  // facing or table index out of its range, a party without its leader or
  // with a member outside 0..5, a cell outside its map.
  std::string record_problem(GameLib& gl, std::span<const int8_t> f, std::span<const int16_t> v);
  // The common end of a load; qflg 1 for the continue save.
  void load_set(GameLib& gl, int qflg);
  // Rebuilds the five slot headers, their member names and the slot labels.
  void save_item_make(GameLib& gl);
  // 1 when the continue record exists and has not been refused as damaged
  // in this run, else 0.
  int quick_save_chk();
  // The further snapshot of the arrays, with the given continue position.
  void q_save(GameLib& gl, int x, int y, int muki);

  // Frames with movement input since the last continue save; the field's
  // walking rest writes a continue save when it is above 0.
  int32_t game_q_save_flg = 0;
  int32_t game_q_save_wait = 0;
  // The battle jump of the title's debug entry; every load clears it.
  int8_t btl_jump = 0;
  // The continue record was refused as damaged; a new continue save clears it.
  bool continue_refused = false;

  // The game object hands its hooks over once, when it is built.
  void set_save_hooks(SaveHooks& hooks) { hooks_ = &hooks; }

 private:
  gameSystem& g;
  SaveHooks* hooks_ = nullptr;
  SaveHooks& hooks() { return *hooks_; }
  // The continue record's file, kept while the files folder stays (the
  // title asks for it every frame).
  std::string q_save_dir_, q_save_file_;
  // The system record handed to the writer after a queued continue save.
  static constexpr int kSystemRecordBytes = 256;
  std::array<int8_t, kSystemRecordBytes> system_after_continue_{};
  void write_system_record(GameLib& gl);
  void fill_slot_header(GameLib& gl, int s, const std::array<int8_t, kFlagBytes>& f,
                        const std::array<int16_t, kVarWords>& v);
};
