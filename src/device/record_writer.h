#pragma once
// The record writer: a thread of its own that puts records on the disk, so
// that a frame which saves (the continue save at the end of every walk) only
// copies the record's bytes and goes on.
//
// A handed-over record waits in one of a few slots made at start-up (the
// bytes, the file names): handing one over allocates nothing once the names
// have grown to the folder's length. The thread writes the slots one at a
// time in the order they were handed over, so a later write of a record
// never lands before an earlier one and the newest bytes win; a write of a
// record that still waits for the thread takes the newer bytes instead of a
// slot of its own (it is then written, and handed back, once). A finished
// write stays in its slot, with its result, until the owner takes it on its
// own thread (the owner logs a failure and acts on a success there); a
// write is never reported as done before the thread has finished it.
//
// Everything but the thread's own loop is called from the owner's thread.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class RecordWriter {
 public:
  // One whole write of a record: the bytes to `tmp`, flushed, renamed over
  // `path`, the folder `dir` flushed. False (with errno in `why`) when the
  // record could not be written; the record then stays as it was.
  using WriteFn = std::function<bool(const std::string& path, const std::string& tmp, const std::string& dir,
                                     std::span<const int8_t> bytes, int& why)>;

  static constexpr int kSlots = 4;
  // The largest record of the game (a saved game).
  static constexpr size_t kSlotBytes = 14000;

  // A finished write, as the owner takes it.
  struct Done {
    bool ok = false;
    int why = 0;  // errno of the failed write
    int tag = 0;  // what the owner handed over with the record
    // Not written, because the write before it failed (see hand_over).
    bool skipped = false;
  };

  // Writes a record whole in up to `attempts` attempts: the bytes to the
  // temporary file `tmp` beside it, flushed, renamed over `path`, and the
  // folder `dir` flushed, so a crash or a full disk never leaves half a
  // record behind. False, with errno in `why`, when every attempt failed
  // (the temporary file is removed, the record stays as it was).
  static bool write_file(const char* path, const char* tmp, const char* dir, std::span<const int8_t> bytes,
                         int attempts, int& why);

  explicit RecordWriter(WriteFn write);
  // Finishes every write handed over, then ends the thread (what the owner
  // has not taken is dropped with it: the owner settles first).
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Copies the record into a free slot and wakes the thread. With
  // `after_previous`, the record is written only if the write handed over
  // just before it landed (a record that says another one exists). False,
  // with nothing handed over, when every slot is taken (the owner takes the
  // finished ones and tries again) or the bytes are larger than a slot.
  bool hand_over(std::string_view path, std::string_view tmp, std::string_view dir, std::span<const int8_t> bytes,
                 int tag, bool after_previous = false);
  // Whether a write was handed over and not yet taken back.
  bool busy() const { return taken_ < handed_; }
  // Whether every slot holds a write not yet taken back.
  bool full() const { return handed_ - taken_ >= kSlots; }
  // Waits until the thread has finished every write handed over.
  void wait_idle();
  // Takes back the oldest write when it has finished: its result in `done`
  // and, for a failed one, its record's file in `failed_path`. False when
  // nothing has finished (the oldest is still being written, or there is
  // none). Does not wait.
  bool take_done(Done& done, std::string& failed_path);
  // Writes with `write` from now on (waits for the thread to be idle first).
  void replace_write(WriteFn write);

 private:
  struct Slot {
    std::string path, tmp, dir;
    std::vector<int8_t> bytes;
    size_t length = 0;
    bool after_previous = false;
    Done result;
    bool finished = false;
  };
  void run();

  std::array<Slot, kSlots> slots_;
  // Counts of writes handed over, written by the thread, and taken back; a
  // write's slot is its number modulo kSlots. handed_ and taken_ change on
  // the owner's thread only.
  uint64_t handed_ = 0, written_ = 0, taken_ = 0;
  bool previous_ok_ = true;  // the thread's: whether its last write landed
  WriteFn write_;
  bool stop_ = false;
  std::mutex m_;
  std::condition_variable work_, finished_;
  std::thread thread_;
};
