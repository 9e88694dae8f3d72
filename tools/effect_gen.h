#pragma once
// The generator of effect templates: the battle effects "efe/ef000" ..
// "efe/ef440" and the touch sparkle "efe/touch", written as effect template
// files (NAME.json, the engine's effect template format,
// src/platform/effect_template.h), with the short clips their sounds play
// ("efe/se_0" .. "efe/se_3", NAME.wav).
//
// A battle effect: a burst of soft sprites ("efe/glow" or "efe/star") in a
// colour of its own number that
// ends by itself (its lifetime track counts it out of the running effects:
// "star2" for the effects the battle waits on, "star3" for those it moves
// to the second count: status, marker, drop and per-hit burst effects),
// and a sound scheduled by its "SeWait" after the spawn delay. The waiting
// glow (effect 5) and the limit auras (441..445) loop with no lifetime
// track: they are spawned by name and removed by the battle.
// Effects 256..265 are the Creation Pot's rarity animations, drawn on a 2D
// layer (tools/effect_rarity.h).
// Every tenth effect also shakes the screen (a "shake" child) and every
// fifteenth flashes it once (a "flush" child).
#include <cstdint>
#include <string>
#include <vector>

namespace mhtools {

constexpr int kEffectCount = 446;  // effect numbers 0..445
constexpr int kWaitingEffect = 5;  // the waiting glow round a member whose skill is chosen
constexpr int kLimitAuraFirst = 441;  // 441..445: a member's limit aura by element, looping like the glow
// Whether effect n ends through the secondary marker ("star3").
bool effect_ends_second(int n);
constexpr int kEffectSounds = 4;
constexpr int kEffectSprites = 2;  // the particles' soft sprites: a glow and a star

// Resource name of effect number n: "efe/ef" and n in at least three digits.
std::string effect_name(int n);
// Template text of battle effect n (0 .. kEffectCount - 1).
std::string battle_effect_json(int n);
// Template text of the touch sparkle.
std::string touch_sparkle_json();
// Effect sound k (0 .. kEffectSounds - 1) as WAV bytes, and its resource name.
std::vector<uint8_t> effect_sound_wav(int k);
std::string effect_sound_name(int k);
// Particle sprite k (0 .. kEffectSprites - 1): its resource name and PNG bytes.
std::string effect_sprite_name(int k);
std::vector<uint8_t> effect_sprite_png(int k);

// Writes a template's text as NAME.json under dir (sub-folders made);
// false on failure.
bool write_effect_template(const std::string& dir, const std::string& name, const std::string& text);
// Every effect template and sound; the number of files written, or -1.
int write_effects(const std::string& dir);

}  // namespace mhtools
