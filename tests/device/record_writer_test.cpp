/*
 * Tests the writer that takes record saves over from the caller and finishes them on another
 * thread. A fake disk blocks inside each write until the test opens it, which freezes the queue in
 * a known state; the test then waits for idle and compares the order on disk with the results.
 * Results are collected separately through take_done, and a slot stays taken until its result has
 * been fetched.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "device/record_writer.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A disk that holds every write until it is opened, notes what was written
// in which order, and fails the writes of one file.
struct HeldDisk {
  // Guards open, started and written, which the test and the writing thread share. The tests read
  // written without it only after wait_idle, when no write is running.
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  int started = 0;
  std::vector<std::string> written;  // "path:first byte"
  std::string failing;

  // The function keeps a pointer to this disk, so the disk must outlive the writer; the tests
  // declare it first.
  RecordWriter::WriteFn fn() {
    return [this](const std::string& path, const std::string&, const std::string&, std::span<const int8_t> bytes,
                  int& why) {
      std::unique_lock lock(m);
      ++started;
      cv.notify_all();
      cv.wait(lock, [this] { return open; });
      if (path == failing) {
        why = EACCES;
        return false;
      }
      written.push_back(path + ":" + std::to_string(bytes.empty() ? -1 : bytes[0]));
      return true;
    };
  }
  void let_go() {
    std::lock_guard lock(m);
    open = true;
    cv.notify_all();
  }
  void wait_started(int n) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return started >= n; });
  }
};

std::vector<int8_t> bytes_of(int8_t first, size_t n = 8) {
  std::vector<int8_t> b(n, 0);
  // Needs n to be at least 1.
  b[0] = first;
  return b;
}

}  // namespace

TEST(RecordWriterTest, WritesInTheOrderHandedOverAndHandsBackEachResultOnlyOnceFinished) {
  HeldDisk disk;
  disk.failing = "b";
  RecordWriter w(disk.fn());
  // Record a twice, with b between: the later a must land last.
  ASSERT_TRUE(w.hand_over("a", "a.tmp", "", bytes_of(1), 10));
  ASSERT_TRUE(w.hand_over("b", "b.tmp", "", bytes_of(2), 20));
  ASSERT_TRUE(w.hand_over("a", "a.tmp", "", bytes_of(3), 30));
  ASSERT_TRUE(w.hand_over("c", "c.tmp", "", bytes_of(4), 40));
  EXPECT_TRUE(w.full());
  EXPECT_FALSE(w.hand_over("d", "d.tmp", "", bytes_of(5), 50)) << "no free slot";
  EXPECT_FALSE(w.hand_over("e", "e.tmp", "", std::vector<int8_t>(RecordWriter::kSlotBytes + 1), 0)) << "too large";

  // The first write has begun and is held: nothing is reported as done.
  disk.wait_started(1);
  RecordWriter::Done done;
  std::string failed;
  EXPECT_FALSE(w.take_done(done, failed));
  EXPECT_TRUE(w.busy());

  disk.let_go();
  w.wait_idle();
  EXPECT_EQ(disk.written, (std::vector<std::string>{"a:1", "a:3", "c:4"}));
  struct Expected {
    bool ok;
    int tag;
    const char* failed;
  };
  for (const Expected& e : {Expected{true, 10, ""}, Expected{false, 20, "b"}, Expected{true, 30, ""},
                            Expected{true, 40, ""}}) {
    SCOPED_TRACE(e.tag);
    // Otherwise the "b" of the failed row could still be there when the next row expects an empty
    // name.
    failed.clear();
    ASSERT_TRUE(w.take_done(done, failed));
    EXPECT_EQ(done.ok, e.ok);
    EXPECT_EQ(done.tag, e.tag);
    EXPECT_EQ(done.why, e.ok ? 0 : EACCES);
    EXPECT_EQ(failed, e.failed);
  }
  EXPECT_FALSE(w.take_done(done, failed));
  EXPECT_FALSE(w.busy());
  // The slots taken back are free again. A record handed over to follow
  // the one before it is written only when that one landed.
  EXPECT_TRUE(w.hand_over("b", "b.tmp", "", bytes_of(5), 50));
  // b still fails, so s, handed over with true, is skipped: its result has ok false and skipped
  // true. d has no such tie and is written; t follows d, which landed.
  EXPECT_TRUE(w.hand_over("s", "s.tmp", "", bytes_of(6), 60, true));
  EXPECT_TRUE(w.hand_over("d", "d.tmp", "", bytes_of(7), 70));
  EXPECT_TRUE(w.hand_over("t", "t.tmp", "", bytes_of(8), 80, true));
  w.wait_idle();
  EXPECT_EQ(disk.written, (std::vector<std::string>{"a:1", "a:3", "c:4", "d:7", "t:8"}));
  for (const auto& [ok, skipped] : {std::pair{false, false}, {false, true}, {true, false}, {true, false}}) {
    ASSERT_TRUE(w.take_done(done, failed));
    EXPECT_EQ(done.ok, ok) << done.tag;
    EXPECT_EQ(done.skipped, skipped) << done.tag;
  }
}

TEST(RecordWriterTest, AWaitingWriteOfTheSameRecordTakesTheNewestBytes) {
  HeldDisk disk;
  RecordWriter w(disk.fn());
  ASSERT_TRUE(w.hand_over("a", "a.tmp", "", bytes_of(1), 1));
  disk.wait_started(1);  // a:1 is being written: it cannot change any more
  // The four slots could not hold these eight saves beside the held one: the first takes a slot
  // and the rest replace its bytes.
  for (int8_t b = 2; b <= 9; ++b) ASSERT_TRUE(w.hand_over("a", "a.tmp", "", bytes_of(b), 1)) << int{b};
  ASSERT_TRUE(w.hand_over("s", "s.tmp", "", bytes_of(1), 0, true));
  ASSERT_TRUE(w.hand_over("a", "a.tmp", "", bytes_of(10), 1)) << "a:9 waits before s: it takes a:10";
  EXPECT_FALSE(w.full());
  disk.let_go();
  w.wait_idle();
  EXPECT_EQ(disk.written, (std::vector<std::string>{"a:1", "a:10", "s:1"}));
  RecordWriter::Done done;
  std::string failed;
  int taken = 0;
  while (w.take_done(done, failed)) ++taken;
  // One result for each write made, a:1, a:10 and s:1; the replaced saves report nothing of their
  // own.
  EXPECT_EQ(taken, 3);
}

TEST(RecordWriterTest, TheEndOfTheWriterFinishesWhatWasHandedOver) {
  TempDir dir;
  const std::string path = dir.str() + "rec", tmp = path + ".tmp";
  const auto first = bytes_of(1, 14000), last = bytes_of(2, 14000);
  {
    RecordWriter w([](const std::string& p, const std::string& t, const std::string& d,
                      std::span<const int8_t> b, int& why) {
      return RecordWriter::write_file(p.c_str(), t.c_str(), d.c_str(), b, 1, why);
    });
    ASSERT_TRUE(w.hand_over(path, tmp, dir.str(), first, 0));
    ASSERT_TRUE(w.hand_over(path, tmp, dir.str(), last, 0));
  }
  // Closing the block destroyed the writer, which must have finished its work by then. Both saves
  // went to the same path, so the newer bytes are what remains.
  EXPECT_EQ(file_bytes(path), last);
  EXPECT_FALSE(fs::exists(tmp));
}
