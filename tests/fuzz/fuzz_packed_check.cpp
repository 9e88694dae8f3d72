// Fuzz target: the packed-file check (chk_md5: a file and its hash file)
// and the two-file script reader (scr_file_read). The input: a byte of
// switches, a byte that sizes the script buffer, a byte that splits the
// rest into the two files. Switches: 1 skips the comparison, 2 makes the
// hash file the first file's true digest followed by the second file, 4 and
// 8 leave out the hash file or the first file. The check must answer what
// the digest says; the reader must count what it copied and stay inside
// its buffer.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "device/device.h"
#include "fuzz_support.h"
#include "platform/digest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ResourceGame game;
  Device& d = game.t.g().device;
  FuzzedDataProvider in(data, size);
  const uint8_t sw = in.ConsumeIntegral<uint8_t>();
  const size_t room = in.ConsumeIntegral<uint8_t>() * 4u;
  const uint8_t cut = in.ConsumeIntegral<uint8_t>();
  std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
  const size_t split = rest.size() * cut / 255;
  const std::vector<uint8_t> file(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
  std::vector<uint8_t> hash(rest.begin() + static_cast<std::ptrdiff_t>(split), rest.end());
  if (sw & 2) {
    const plat::Md5 md = plat::md5_of(file);
    hash.insert(hash.begin(), md.begin(), md.end());
  }

  const std::string fname = game.path("data05.bin"), hname = game.path("data05_hs.bin");
  std::remove(fname.c_str());
  std::remove(hname.c_str());
  if (!(sw & 8)) fuzz::write_file(fname, file);
  if (!(sw & 4)) fuzz::write_file(hname, hash);
  d.data_download_hash_chk_flg = (sw & 1) ? 1 : 0;
  const int got = d.chk_md5(fname, hname);
  int want = 0;
  if (!(sw & 8) && !(sw & 4)) {
    const plat::Md5 md = plat::md5_of(file);
    want = (sw & 1) || (hash.size() >= 16 && std::equal(md.begin(), md.end(), hash.begin())) ? 1 : 0;
  }
  if (got != want) __builtin_trap();

  // The same two files as the two script files of one name.
  fuzz::write_file(game.path("evt_010.bytes"), file);
  fuzz::write_file(game.path("evt_011.bytes"), hash);
  std::vector<int8_t> buf(room + 8, int8_t{0x5A});
  const int n = d.scr_file_read(std::span<int8_t>(buf.data(), room), "evt", 10, 11);
  // A file longer than the resource reader holds reads as missing.
  const auto readable = [](size_t s) { return s > 409600 ? size_t{0} : s; };
  const size_t first = std::min(readable(file.size()), room);
  const size_t total = std::min(first + readable(hash.size()), room);
  if (n < 0 || static_cast<size_t>(n) != total) __builtin_trap();
  for (size_t i = 0; i < first; ++i)
    if (buf[i] != static_cast<int8_t>(file[i])) __builtin_trap();
  for (size_t i = room; i < buf.size(); ++i)
    if (buf[i] != int8_t{0x5A}) __builtin_trap();  // nothing past the buffer
  return 0;
}
