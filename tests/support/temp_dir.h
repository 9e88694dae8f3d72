#pragma once
// A folder of a test's own under the system's temporary folder, with a name
// no other test, process or checkout can hold at the same time (mkdtemp),
// removed with everything in it when the test is done.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mh-test-XXXXXX").string();
    char* p = mkdtemp(tmpl.data());
    path_ = p ? std::filesystem::path(p) : std::filesystem::temp_directory_path();
  }
  ~TempDir() {
    std::error_code ec;
    if (path_ != std::filesystem::temp_directory_path()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The folder with a trailing '/'.
  std::string str() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};
