#pragma once
// The engine layer's audio: clips decoded from Ogg Vorbis or WAV bytes, one
// music source that loops a clip, and one effect source on which one-shots
// overlap. Two back-ends implement it: SDL_mixer (src/platform/sdl) and a
// recorder without a device (src/platform/headless), which logs every call
// against the platform clock so tests can check what was played and when.
//
// Volumes are 0.0 .. 1.0; a value outside is clamped, as engines do, so a
// volume read back never exceeds 1.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class ResourceFolder;

// A decoded clip. Back-ends derive from it to keep their samples.
struct AudioClip {
  virtual ~AudioClip() = default;
  std::string name;
  float length = 0;       // seconds
  bool unloaded = false;  // set by Audio::unload_clip; such a clip plays nothing
};
using ClipRef = std::shared_ptr<AudioClip>;

// An audio source as the game sees it (the source on a scene object).
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // The clip play() plays; nullptr takes it off.
  virtual void set_clip(ClipRef clip) = 0;
  virtual ClipRef clip() const = 0;
  // The source's volume; it also scales the one-shots already playing.
  virtual void set_volume(float v) = 0;
  virtual float volume() const = 0;
  virtual void set_loop(bool loop) = 0;
  virtual bool loop() const = 0;
  // Plays the clip from its start (nothing without a clip).
  virtual void play() = 0;
  virtual void pause() = 0;
  // Stops the clip and every one-shot of this source.
  virtual void stop() = 0;
  // True while the clip or any one-shot sounds.
  virtual bool is_playing() = 0;
  // Plays a clip once at volume() * scale, overlapping whatever else this
  // source plays.
  virtual void play_one_shot(const ClipRef& clip, float scale = 1.0f) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Decodes a clip from the bytes of an Ogg Vorbis or WAV file; nullptr when
  // the bytes are not an audio clip this back-end can play.
  virtual ClipRef load_clip(const std::string& name, std::span<const uint8_t> bytes) = 0;
  // Frees a clip's samples (stopping whatever plays it) and drops the reference.
  virtual void unload_clip(ClipRef& clip) = 0;
  // The music source (on the main camera) and the effect source (its
  // "SEObject" child).
  virtual AudioSource& music() = 0;
  virtual AudioSource& effects() = 0;

  // A clip from the resource folder: NAME.ogg, else NAME.wav; nullptr when
  // missing or not a clip.
  ClipRef load_resource_clip(const ResourceFolder& folder, const std::string& name);
};

// ---- clip bytes ------------------------------------------------------------------

struct ClipFormat {
  enum class Kind { Wav, Ogg } kind = Kind::Wav;
  int sample_rate = 0;
  int channels = 0;
  double length = 0;  // seconds
};
// Reads the header of a PCM WAV file (8 or 16 bits) or an Ogg Vorbis stream
// (rate from the identification header, length from the last page's granule
// position); nothing when the bytes are neither or are cut short.
std::optional<ClipFormat> probe_clip(std::span<const uint8_t> bytes);

// A 16-bit PCM WAV file of interleaved samples.
std::vector<uint8_t> encode_wav(std::span<const int16_t> samples, int sample_rate, int channels);

// ---- the packed music file --------------------------------------------------------
//
// data00.bin in the private files folder, when present, holds the music clips
// in place of the resource folder's. Its layout (all numbers little-endian):
//
//   offset 0   4 bytes  magic "MHPK"
//          4   u32      format version, 1
//          8   u32      entry count N (at most 4096)
//         12   N entries, each:
//                u16     name length L (1..255)
//                L bytes the asset name, UTF-8, no terminator ("bgm_03")
//                u32     offset of the asset's bytes from the start of the file
//                u32     length of the asset's bytes
//   then the assets' bytes: each a whole Ogg Vorbis or WAV file.
//
// Every asset must lie inside the file; a file that breaks any rule is not
// opened. When two entries share a name the first counts.
class PackedFile {
 public:
  struct Entry {
    std::string name;
    uint32_t offset = 0;
    uint32_t length = 0;
  };
  // Reads the directory; false (and closed) when the file is missing or bad.
  bool open(const std::string& path);
  void close();
  bool is_open() const { return open_; }
  const std::vector<Entry>& entries() const { return entries_; }
  // The bytes of the named asset; nothing when absent or unreadable.
  std::optional<std::vector<uint8_t>> read(const std::string& name) const;

  // Writes a packed file whole (through a temporary file renamed over it).
  static bool write(const std::string& path, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets);

 private:
  std::string path_;
  std::vector<Entry> entries_;
  uint64_t file_size_ = 0;
  bool open_ = false;
};

}  // namespace plat
