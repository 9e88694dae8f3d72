#pragma once
// The effect synthesiser: each effect is one to three layers, a layer an
// oscillator or noise with a pitch slide, a pitch jump, vibrato, a
// repeat, a volume envelope and filters. The parameters of every effect are
// written in sfx_gen.cpp beside what the effect means.
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

// Effects are sound ids 14..41 ("se_01".."se_28"); index e = id - 14.
constexpr int kEffectRows = 28;

// What effect e says ("cursor move", "fire magic", ...).
std::string effect_meaning(int e);
// Mono 16-bit samples at 44.1 kHz; empty for an index out of range.
std::vector<int16_t> synth_effect(int e);

}  // namespace mhtools
