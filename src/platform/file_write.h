#pragma once
// Writing a whole file so that a failure never costs what was there before.
#include <cstdint>
#include <span>
#include <string>

namespace plat {

// Writes bytes as the whole new content of path.
//
// A regular file, or a path where nothing is yet, is replaced at once: the
// bytes go to a new temporary file in the same folder, and only when all of
// them are written is it renamed over the path. On a failure (a full disk, a
// folder that cannot be written) the temporary file is removed and the path
// keeps what it held. A link is followed to the file it names, and the link
// stays a link.
//
// A path that is something else (a device, a pipe, a link to one) is
// written in place, never replaced and never removed. A pipe nobody reads
// is a failure at once rather than a wait.
//
// False on failure, with the reason in *why when given.
bool write_file_replacing(const std::string& path, std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace plat
