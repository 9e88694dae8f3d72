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
  // A text resource's bytes; raw and binary resources are both kept as
  // text assets by the game, so this tries .bytes, then .txt.
  std::optional<std::vector<uint8_t>> read_text_asset(const std::string& name) const;

  static bool safe_name(const std::string& name);

 private:
  std::string root_;
};

}  // namespace plat
