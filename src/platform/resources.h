#pragma once
// Read-only game resources by name, from a resource folder. The kind of a
// resource chooses the file: binary as NAME.bytes, text as NAME.txt, images
// as NAME.png, models as NAME.glb, sounds as NAME.ogg or NAME.wav.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

enum class ResourceKind { Bytes, Text, Image, Model, Sound };

class ResourceFolder {
 public:
  void set_root(std::string dir);
  const std::string& root() const { return root_; }
  // The file that holds a resource, or "" when none exists.
  std::string path_of(const std::string& name, ResourceKind kind) const;
  // The whole contents, or nothing when the resource is missing or cannot be read.
  // A name that would leave the folder ("..", absolute paths) is refused.
  std::optional<std::vector<uint8_t>> read(const std::string& name, ResourceKind kind) const;
  // The same into `out`, whose room is reused (a reader that keeps its list
  // reads without allocating); false, with `out` empty, when read would give
  // nothing.
  bool read_into(const std::string& name, ResourceKind kind, std::vector<uint8_t>& out) const;
  // Whether the resource has a file (path_of without making the path).
  bool exists(const std::string& name, ResourceKind kind) const;
  // A text resource's bytes; raw and binary resources are both kept as
  // text assets by the game, so this tries .bytes, then .txt.
  std::optional<std::vector<uint8_t>> read_text_asset(const std::string& name) const;
  bool read_text_asset_into(const std::string& name, std::vector<uint8_t>& out) const;

  static bool safe_name(const std::string& name);

 private:
  // The file of a resource in a buffer of the calling thread's, valid until
  // its next look-up; null when none exists or the name is refused.
  const std::string* find(const std::string& name, ResourceKind kind) const;
  std::string root_;
};

}  // namespace plat
