#pragma once
// Digests of files (nettle's MD5).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plat {

using Md5 = std::array<uint8_t, 16>;

// The MD5 digest of bytes.
Md5 md5_of(std::span<const uint8_t> bytes);
// The MD5 digest of the whole file at path, read in pieces; nothing when it
// cannot be opened or read to its end (the reason in *why when given).
std::optional<Md5> md5_of_file(const std::string& path, std::string* why = nullptr);

}  // namespace plat
