/*
 * Supplies the parts of audio that need no device: the fallback back-end, the header probes for
 * WAV and Ogg Vorbis bytes, a WAV encoder and the packed music file. The probes read only headers
 * and page marks and decode no samples. Parsing treats sizes found in the bytes as claims to be
 * checked against what is really there. A packed file is opened once to load its directory, and
 * each later read opens the path again to fetch one asset.
 */
#include "platform/audio.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless_audio.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace plat {

// A back-end without audio of its own records what the game asked for.
Audio& Platform::audio() {
  // Built on the first call and kept, so later calls return the same object with what it has
  // recorded. The clock callback captures this platform and must not be called after the platform
  // is gone.
  if (!default_audio_) default_audio_ = std::make_unique<HeadlessAudio>([this] { return realtime_since_startup(); });
  return *default_audio_;
}

ClipRef Audio::load_resource_clip(const ResourceFolder& folder, const std::string& name) {
  auto bytes = folder.read(name, ResourceKind::Sound);
  if (!bytes) return nullptr;
  return load_clip(name, *bytes);
}

// ---- clip bytes ------------------------------------------------------------------

namespace {
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 as an int
  // would reach the sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) { return static_cast<uint64_t>(le32(p)) | (static_cast<uint64_t>(le32(p + 4)) << 32); }
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}

// Walks the RIFF chunks from offset 12 until the data chunk, skipping chunks it does not know. The
// format chunk must come before the data, because the length is computed from its fields.
std::optional<ClipFormat> probe_wav(std::span<const uint8_t> b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  size_t pos = 12;
  int channels = 0, rate = 0, bits = 0;
  bool have_fmt = false;
  while (pos + 8 <= b.size()) {
    const uint8_t* c = b.data() + pos;
    uint64_t size = le32(c + 4);
    size_t body = pos + 8;
    if (std::memcmp(c, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      uint16_t format = le16(b.data() + body);
      channels = le16(b.data() + body + 2);
      rate = static_cast<int>(le32(b.data() + body + 4));
      bits = le16(b.data() + body + 14);
      if (format != 1 && format != 0xFFFE) return std::nullopt;  // PCM only
      // These limits also keep the divisions below from dividing by zero: channels, bits / 8 and
      // rate are all at least 1 afterwards.
      if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16))
        return std::nullopt;
      have_fmt = true;
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (!have_fmt) return std::nullopt;
      uint64_t avail = b.size() - body;
      if (size > avail) size = avail;  // a cut file plays what it holds
      ClipFormat f;
      f.kind = ClipFormat::Kind::Wav;
      f.sample_rate = rate;
      f.channels = channels;
      // Integer division drops a partial last frame. For example, 176400 bytes of 16-bit stereo
      // are 176400 / (2 * 2) = 44100 frames, which at 44100 Hz last 1 second.
      f.length = static_cast<double>(size / (static_cast<uint64_t>(channels) * (bits / 8))) / rate;
      return f;
    }
    // RIFF pads chunks to an even size without counting the pad byte: a body at 20 with size 5
    // puts the next chunk at 26.
    pos = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<ClipFormat> probe_ogg(std::span<const uint8_t> b) {
  // First page: header of 27 bytes, the segment table, then the
  // identification packet "\x01vorbis", version, channels, rate.
  if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
  size_t nseg = b[26];
  size_t body = 27 + nseg;
  // The 16 bytes reach through the rate field, which ends the part of the packet read here.
  if (body + 16 > b.size()) return std::nullopt;
  const uint8_t* id = b.data() + body;
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
  int channels = id[11];
  uint32_t rate = le32(id + 12);
  if (channels < 1 || rate < 1000 || rate > 384000) return std::nullopt;
  uint32_t serial = le32(b.data() + 14);
  // The last page of the stream carries the total sample count.
  uint64_t granule = 0;
  bool found = false;
  // Searches backwards, so the first match is the last page. Starting 27 bytes before the end
  // leaves room for a whole page header, so the reads at +6 and +14 stay inside the buffer. The
  // serial number rules out pages of other streams.
  for (size_t p = b.size() >= 27 ? b.size() - 27 : 0; p > 0; --p) {
    if (b[p] == 'O' && std::memcmp(b.data() + p, "OggS", 4) == 0 && le32(b.data() + p + 14) == serial) {
      uint64_t gp = le64(b.data() + p + 6);
      // A granule position of all ones means that no packet ends on this page, so the search goes
      // on to an earlier one.
      if (gp != ~0ull) {
        granule = gp;
        found = true;
        break;
      }
    }
  }
  if (!found) return std::nullopt;
  ClipFormat f;
  f.kind = ClipFormat::Kind::Ogg;
  f.sample_rate = static_cast<int>(rate);
  f.channels = channels;
  // The granule position of a Vorbis page counts samples per channel, so channels play no part:
  // 88200 at 44100 Hz is 2 seconds.
  f.length = static_cast<double>(granule) / rate;
  return f;
}
}  // namespace

std::optional<ClipFormat> probe_clip(std::span<const uint8_t> bytes) {
  if (auto w = probe_wav(bytes)) return w;
  return probe_ogg(bytes);
}

// The samples are interleaved, and their count covers all channels together. The header takes 44
// bytes; the RIFF size leaves out its own first 8, hence 36 + data.
std::vector<uint8_t> encode_wav(std::span<const int16_t> samples, int sample_rate, int channels) {
  std::vector<uint8_t> v;
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  v.reserve(44 + data);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  put32(v, 36 + data);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(v, 16);
  put16(v, 1);
  put16(v, static_cast<uint32_t>(channels));
  put32(v, static_cast<uint32_t>(sample_rate));
  put32(v, static_cast<uint32_t>(sample_rate * channels * 2));
  put16(v, static_cast<uint32_t>(channels * 2));
  put16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  put32(v, data);
  for (int16_t s : samples) put16(v, static_cast<uint16_t>(s));
  return v;
}

// ---- the packed music file --------------------------------------------------------

namespace {
constexpr uint32_t kPackVersion = 1;
constexpr uint32_t kPackMaxEntries = 4096;
}  // namespace

// Closes first and sets the members only after the whole directory has passed its checks, so any
// failure leaves the object closed and empty.
bool PackedFile::open(const std::string& path) {
  close();
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(path, ec);
  if (ec || size < 12) return false;
  uint8_t head[12];
  if (!f.read(reinterpret_cast<char*>(head), 12)) return false;
  if (std::memcmp(head, "MHPK", 4) != 0 || le32(head + 4) != kPackVersion) return false;
  uint32_t n = le32(head + 8);
  if (n > kPackMaxEntries) return false;
  std::vector<Entry> entries;
  entries.reserve(n);
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t len[2];
    if (!f.read(reinterpret_cast<char*>(len), 2)) return false;
    uint16_t l = le16(len);
    if (l == 0 || l > 255) return false;
    Entry e;
    e.name.resize(l);
    uint8_t where[8];
    if (!f.read(e.name.data(), l) || !f.read(reinterpret_cast<char*>(where), 8)) return false;
    e.offset = le32(where);
    e.length = le32(where + 4);
    // Added in 64 bits, as the sum of two 32-bit values could wrap round and pass the test.
    if (static_cast<uint64_t>(e.offset) + e.length > size) return false;
    entries.push_back(std::move(e));
  }
  path_ = path;
  entries_ = std::move(entries);
  file_size_ = size;
  open_ = true;
  return true;
}

void PackedFile::close() {
  open_ = false;
  entries_.clear();
  path_.clear();
  file_size_ = 0;
}

// Searches in directory order, so the first of two equal names wins. An asset of length 0 gives an
// empty vector, which differs from the nullopt of a missing name or a failed read.
std::optional<std::vector<uint8_t>> PackedFile::read(const std::string& name) const {
  if (!open_) return std::nullopt;
  for (const Entry& e : entries_) {
    if (e.name != name) continue;
    std::ifstream f(path_, std::ios::binary);
    if (!f || !f.seekg(e.offset)) return std::nullopt;
    std::vector<uint8_t> out(e.length);
    if (e.length && !f.read(reinterpret_cast<char*>(out.data()), e.length)) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

bool PackedFile::write(const std::string& path,
                       const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets) {
  if (assets.size() > kPackMaxEntries) return false;
  std::vector<uint8_t> head;
  head.insert(head.end(), {'M', 'H', 'P', 'K'});
  put32(head, kPackVersion);
  put32(head, static_cast<uint32_t>(assets.size()));
  // Offsets count from the start of the file, so the size of the whole directory must be known
  // before the first entry is written. One asset named "a" gives 12 + 2 + 1 + 8 = 23, the offset
  // of its bytes.
  uint64_t dir_size = head.size();
  for (const auto& a : assets) {
    if (a.first.empty() || a.first.size() > 255) return false;
    dir_size += 2 + a.first.size() + 8;
  }
  uint64_t offset = dir_size;
  for (const auto& a : assets) {
    // Checks the end of the asset, so both its offset and its length fit the 32-bit fields.
    if (offset + a.second.size() > 0xFFFFFFFFull) return false;
    put16(head, static_cast<uint32_t>(a.first.size()));
    head.insert(head.end(), a.first.begin(), a.first.end());
    put32(head, static_cast<uint32_t>(offset));
    put32(head, static_cast<uint32_t>(a.second.size()));
    offset += a.second.size();
  }
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    for (const auto& a : assets)
      f.write(reinterpret_cast<const char*>(a.second.data()), static_cast<std::streamsize>(a.second.size()));
    // Flushing pushes buffered bytes out so that a write error shows in the stream state before
    // the rename. The enclosing block then closes the file, and only a completely written one
    // replaces the target.
    f.flush();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace plat
