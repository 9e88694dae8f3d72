#pragma once
// Sound tables: the sample table whose row index is the sound id, and the
// music of each field map.
#include <array>
#include <cstdint>
#include <string_view>

// One row of the sample table: the audio resource's name (also its name in
// the packed music file) and what kind of sound it is.
struct AudioTable {
  static constexpr int32_t AFLG_NULL = 0;
  static constexpr int32_t AFLG_SE = 1;  // effects, and jingles too
  static constexpr int32_t AFLG_BGM = 2;
  static constexpr int32_t AFLG_VOI = 3;
  static constexpr int CH_BGM = 0;  // the music channel
  static constexpr int CH_SE = 1;

  std::array<char, 8> name_buf{};  // NUL-terminated
  int32_t flg = AFLG_NULL;

  constexpr std::string_view name() const { return std::string_view(name_buf.data()); }
};

namespace sound_table_detail {
// prefix + number in `digits` decimal digits, zero-padded.
constexpr AudioTable row(std::string_view prefix, int num, int digits, int32_t flg) {
  AudioTable r;
  size_t i = 0;
  for (char c : prefix) r.name_buf[i++] = c;
  for (int d = digits - 1; d >= 0; --d) {
    int p = 1;
    for (int k = 0; k < d; ++k) p *= 10;
    r.name_buf[i++] = static_cast<char>('0' + (num / p) % 10);
  }
  r.flg = flg;
  return r;
}

constexpr std::array<AudioTable, 141> build_sample_table() {
  std::array<AudioTable, 141> t{};
  for (int id = 0; id < 141; ++id) {
    if (id <= 9)
      t[id] = row("bgm_", id + 1, 2, AudioTable::AFLG_BGM);
    else if (id <= 13)
      t[id] = row("jin_", id - 9, 2, AudioTable::AFLG_SE);
    else if (id <= 41)
      t[id] = row("se_", id - 13, 2, AudioTable::AFLG_SE);
    else
      t[id] = row("voi_", id - 42, 3, AudioTable::AFLG_VOI);
  }
  return t;
}
}  // namespace sound_table_detail

struct SoundTables {
  // Sound id = row: 0..9 music, 10..13 jingles, 14..41 effects, 42..140
  // voices (never loaded).
  static constexpr std::array<AudioTable, 141> sample_table = sound_table_detail::build_sample_table();

  // The music id of map m at entry m - 1 (maps 1..53).
  static constexpr std::array<int16_t, 53> map_bgm_tbl{
      4,                                                                 // 1
      6, 7,                                                              // 2, 3 (the ruins: the dungeon music)
      6, 6, 6, 6,                                                        // 4..7
      7,                                                                 // 8 (Kardo's old mine: the dungeon music)
      6,                                                                 // 9
      7,                                                                 // 10 (Selim's ruins: the dungeon music)
      7,                                                                 // 11 (Selim's old passage: the dungeon music)
      6,                                                                 // 12
      7,                                                                 // 13 (Norn Island's cave: the dungeon music)
      6,                                                                 // 14
      7, 7,                                                              // 15, 16 (Vaska Island's shrine and cave: the dungeon music)
      6, 7, 7,                                                           // 17..19 (Tiol Island; its ruins and passage: the dungeon music)
      6, 7,                                                              // 20, 21 (21 Garm Island's lava cave: the dungeon music)
      7, 7,                                                              // 22, 23 (the Umbra Domain: the dungeon music)
      7,                                                                 // 24
      6, 6, 6, 6, 6,                                                     // 25..29
      7, 6, 7,                                                           // 30..32
      5,                                                                 // 33 (the world map: the world music, as on the map numbered 0)
      6, 7,                                                              // 34, 35
      4, 4, 4, 4, 4,                                                     // 36..40
      6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                                   // 41..51
      4, 4,                                                              // 52, 53
  };
};
