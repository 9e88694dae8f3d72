/*
 * Computes MD5 digests with nettle, either of bytes in memory or of a file read piece by piece, so
 * that a large file is never held whole.
 */
#include "platform/digest.h"

#include <nettle/md5.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {

Md5 md5_of(std::span<const uint8_t> bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), bytes.data());
  Md5 out{};
  md5_digest(&ctx, out.size(), out.data());
  return out;
}

// The reason is written only on failure, and a null pointer skips it.
std::optional<Md5> md5_of_file(const std::string& path, std::string* why) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (why) *why = std::strerror(errno);
    return std::nullopt;
  }
  md5_ctx ctx;
  md5_init(&ctx);
  std::vector<uint8_t> piece(64 * 1024);
  size_t n = 0;
  while ((n = std::fread(piece.data(), 1, piece.size(), f)) > 0) md5_update(&ctx, n, piece.data());
  const bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int err = errno;
  std::fclose(f);
  if (failed) {
    if (why) *why = std::strerror(err);
    return std::nullopt;
  }
  Md5 out{};
  md5_digest(&ctx, out.size(), out.data());
  return out;
}

}  // namespace plat
