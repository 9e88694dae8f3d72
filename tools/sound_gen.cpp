/*
 * Turns a sound id into an asset file on disk. Ids are laid out as music, then jingles, then
 * effects, and that order alone decides which synthesiser runs, how many channels the samples have
 * and whether the file is Ogg Vorbis or WAV. A worker in generate_sounds takes an id, and
 * write_sound synthesises its samples, encodes them in memory and writes them out. Empty vectors
 * carry failure up this path, ending as a result of -1.
 */
#include "tools/sound_gen.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio.h"
#include "tables/sound_tables.h"
#include "tools/music_gen.h"
#include "tools/sfx_gen.h"

namespace mhtools {

// Each range subtracts the counts before it, so the callee gets an index from 0: id 22 is effect
// 8, the cursor move.
std::vector<int16_t> synth_sound(int id) {
  if (id < 0 || id >= kSoundCount) return {};
  if (id < kMusicCount) return compose_music(id);
  if (id < kMusicCount + kJingleCount) return compose_jingle(id - kMusicCount);
  return synth_effect(id - kMusicCount - kJingleCount);
}

int sound_channels(int id) { return id >= 0 && id < kMusicCount + kJingleCount ? 2 : 1; }

std::string sound_name(int id) {
  if (id < 0 || id >= static_cast<int>(SoundTables::sample_table.size())) return {};
  return std::string(SoundTables::sample_table[static_cast<size_t>(id)].name());
}

std::string sound_file(int id) {
  if (id < 0 || id >= kSoundCount) return {};
  return sound_name(id) + (sound_channels(id) == 2 ? ".ogg" : ".wav");
}

// Takes interleaved samples. An empty result means the channel count did not fit the samples or
// the encoder refused the settings.
std::vector<uint8_t> encode_ogg(const std::vector<int16_t>& samples, int channels, int rate, float quality) {
  std::vector<uint8_t> out;
  if (channels < 1 || samples.size() % static_cast<size_t>(channels) != 0) return out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "mh-gen-assets");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4d48);
  ogg_page og;
  ogg_packet op;
  auto put_page = [&out](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  {
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    // The three header packets must come first, and flushing them here makes the audio start on a
    // new page, as Ogg Vorbis requires.
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    while (ogg_stream_flush(&os, &og) != 0) put_page(og);
  }
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  const size_t chunk = 4096;
  bool eos = false;
  for (size_t at = 0; !eos;) {
    const size_t n = std::min(chunk, frames - at);
    if (n == 0) {
      // A write of zero frames tells the encoder the input is over, so it can emit its last blocks
      // with the end mark. 10,000 frames go in as 4096, 4096, 1808, then 0.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
          buf[c][i] = samples[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          put_page(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // Ends the loop even when no page with the end mark came out; the flush below writes what is
    // still queued.
    if (n == 0) eos = true;
  }
  while (ogg_stream_flush(&os, &og) != 0) put_page(og);
  // Teardown runs backwards through the setup; vi goes last because vd refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

bool write_sound(int id, const std::string& dir) {
  std::vector<int16_t> pcm = synth_sound(id);
  if (pcm.empty()) return false;
  const int ch = sound_channels(id);
  std::vector<uint8_t> bytes =
      ch == 2 ? encode_ogg(pcm, ch, kSoundRate, 0.0f) : plat::encode_wav(pcm, kSoundRate, ch);
  if (bytes.empty()) return false;
  const std::filesystem::path folder(dir);
  // A clip of the other kind left by an older data set would shadow or
  // double this one.
  std::error_code ec;
  std::filesystem::remove(folder / (sound_name(id) + (ch == 2 ? ".wav" : ".ogg")), ec);
  std::ofstream f(folder / sound_file(id), std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

int generate_sounds(const std::string& dir) {
  // The pieces of music take longest: they go first, one to a thread.
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    // The atomic increment hands each id to exactly one thread. A failed id sets the flag but does
    // not stop the others.
    for (int id; (id = next++) < kSoundCount;)
      if (!write_sound(id, dir)) failed = true;
  };
  // hardware_concurrency may return 0 when unknown, hence the lower bound.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too.
  for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return failed ? -1 : kSoundCount;
}

}  // namespace mhtools
