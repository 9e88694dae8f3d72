// The whole-file writer every picture goes through: the game's screenshot
// (write_png_rgba) and the generators' files (mhtools::write_file).
#include "platform/file_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/png_io.h"
#include "support/test_game.h"
#include "tools/png_write.h"

namespace {
namespace fs = std::filesystem;

std::vector<uint8_t> slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void put(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Names in the folder other than the ones given: what a write left behind.
std::vector<std::string> extra_files(const fs::path& dir, const std::vector<std::string>& known) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
  }
  return out;
}

// A disk that fills after `bytes` bytes of any one file, for this process:
// writes past it fail with EFBIG (the signal that would end the process is
// ignored while it lasts).
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  void (*old_signal_)(int) = nullptr;
};

// The writers under test, each asked to write a 64 x 64 picture.
struct Writer {
  const char* name;
  std::function<bool(const std::string&)> write;
};
// Noise, so that the picture stays larger than the full disk's room.
const std::vector<uint8_t> kPixels = [] {
  std::vector<uint8_t> px(64 * 64 * 4);
  uint32_t x = 12345;
  for (auto& b : px) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 24);
  }
  return px;
}();
std::vector<Writer> writers() {
  return {
      {"the screenshot", [](const std::string& p) { return plat::write_png_rgba(p, 64, 64, kPixels); }},
      {"a generated file",
       [](const std::string& p) { return mhtools::write_file(p, mhtools::encode_png_rgba(64, 64, kPixels)); }},
  };
}

class FileWrite : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path at(const std::string& name) const { return dir.path() / name; }
};

}  // namespace

TEST_F(FileWrite, AWriteThatFailsOnAFullDiskKeepsThePreviousPicture) {
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    const std::vector<uint8_t> old(3000, 0x11);
    put(at("shot.png"), old);
    testing::internal::CaptureStderr();
    bool ok = true;
    {
      FullDisk full(200);  // the picture needs more than that
      ok = w.write(at("shot.png").string());
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_EQ(slurp(at("shot.png")), old) << "the previous picture is kept whole";
    EXPECT_TRUE(extra_files(dir.path(), {"shot.png"}).empty()) << "no temporary file is left";
    // With room again the same path takes the new picture.
    ASSERT_TRUE(w.write(at("shot.png").string()));
    const auto img = plat::read_png_rgba(slurp(at("shot.png")));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, kPixels);
    fs::remove(at("shot.png"));
  }
}

TEST_F(FileWrite, ADeviceThatCannotTakeThePictureIsNeverRemoved) {
  // A node like /dev/full, made in the test's own folder: every write to it
  // fails with "no space left".
  if (::mknod(at("full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
    GTEST_SKIP() << "this user cannot make device nodes";
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(w.write(at("full").string()));
    testing::internal::GetCapturedStderr();
    struct stat st {};
    ASSERT_EQ(::lstat(at("full").c_str(), &st), 0) << "the node is still there";
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(extra_files(dir.path(), {"full"}).empty());
  }
}

TEST_F(FileWrite, APipeIsWrittenInPlaceAndAPipeNobodyReadsFailsAtOnce) {
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  for (const Writer& w : writers()) {
    SCOPED_TRACE(w.name);
    // Nobody reads: the write fails without waiting, and the pipe stays.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(w.write(at("pipe").string()));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_fifo(at("pipe")));
    // A reader: the picture goes through the pipe (it fits the pipe's buffer).
    const int rd = ::open(at("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(rd, 0);
    ASSERT_TRUE(w.write(at("pipe").string()));
    std::vector<uint8_t> got(1 << 16);
    const ssize_t n = ::read(rd, got.data(), got.size());
    ::close(rd);
    ASSERT_GT(n, 0);
    got.resize(static_cast<size_t>(n));
    const auto img = plat::read_png_rgba(got);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, kPixels);
    EXPECT_TRUE(fs::is_fifo(at("pipe")));
    EXPECT_TRUE(extra_files(dir.path(), {"pipe"}).empty());
  }
}

TEST_F(FileWrite, ALinkStaysALinkAndAFolderIsRefused) {
  put(at("real.png"), {1, 2, 3});
  ::chmod(at("real.png").c_str(), 0640);
  fs::create_symlink("real.png", at("link.png"));
  ASSERT_TRUE(plat::write_png_rgba(at("link.png").string(), 64, 64, kPixels));
  EXPECT_TRUE(fs::is_symlink(at("link.png")));
  const auto img = plat::read_png_rgba(slurp(at("real.png")));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixels, kPixels);
  struct stat st {};
  ASSERT_EQ(::stat(at("real.png").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";

  fs::create_directory(at("folder.png"));
  std::string why;
  const std::vector<uint8_t> bytes{9, 9};
  EXPECT_FALSE(plat::write_file_replacing(at("folder.png").string(), bytes, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(fs::is_directory(at("folder.png")));
  EXPECT_FALSE(plat::write_file_replacing(at("no/such/folder/x.png").string(), bytes, &why));
  EXPECT_FALSE(plat::write_file_replacing("", bytes, &why));
  EXPECT_TRUE(extra_files(dir.path(), {"real.png", "link.png", "folder.png"}).empty());
}
