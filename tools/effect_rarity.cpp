/*
 * Builds the template text of the Creation Pot's rarity effects as JSON trees. A number in
 * 256..265 picks one of two builders and a level 0..4; the level selects a colour ramp and scales
 * sizes, speeds and counts linearly. Each builder fills one JSON object per particle system, hangs
 * the secondary ones under a root as children, and returns the root for wrapping in the file
 * header. Nothing is written to disk here, and the only shared state is constant: the ramps and
 * the two sprite names.
 */
#include "tools/effect_rarity.h"

#include <nlohmann/json.hpp>

#include "tools/effect_gen.h"

namespace mhtools {
namespace {

using json = nlohmann::json;

// Red, green and blue as fractions: 0xff gives 1 and 0x7a about 0.478. Alpha is left out because
// each use passes its own to colour().
struct Ramp {
  float light[3], mid[3];
};

// The rarity badges' ramps (tools/ART.md): stone, frost, violet, gold, fire.
constexpr Ramp kRamps[kRarityLevels] = {
    {{0xc9 / 255.f, 0xc5 / 255.f, 0xbc / 255.f}, {0x8e / 255.f, 0x89 / 255.f, 0x82 / 255.f}},
    {{0xc9 / 255.f, 0xf0 / 255.f, 0xff / 255.f}, {0x4f / 255.f, 0xb3 / 255.f, 0xff / 255.f}},
    {{0xc9 / 255.f, 0xa2 / 255.f, 0xef / 255.f}, {0x7d / 255.f, 0x52 / 255.f, 0xb8 / 255.f}},
    {{0xff / 255.f, 0xe6 / 255.f, 0x9a / 255.f}, {0xe9 / 255.f, 0xb4 / 255.f, 0x45 / 255.f}},
    {{0xff / 255.f, 0xd2 / 255.f, 0x7a / 255.f}, {0xff / 255.f, 0x7a / 255.f, 0x35 / 255.f}},
};

json colour(const float (&c)[3], float a) { return json::array({c[0], c[1], c[2], a}); }

json material(const std::string& sprite) { return {{"shader", "particle_add"}, {"texture", sprite}}; }

// Set during static initialisation, so effect_sprite_name must work before main, without needing
// another source file's objects to be constructed first.
const std::string kGlow = effect_sprite_name(0), kStar = effect_sprite_name(1);

// The rise: sparks climbing from below the middle of the screen round a
// glow that swells at the centre and fades as the bloom takes over.
json rise(int level) {
  const Ramp& c = kRamps[level];
  const auto L = static_cast<float>(level);
  // Sparks start at rest and only the gravity moves them. With y pointing down its negative value
  // pulls them up: -260 at level 0, -500 at level 4.
  json sparks = {{"duration", 2.8f},
                 {"looping", false},
                 {"start_lifetime", json::array({0.8f, 1.3f})},
                 {"start_speed", 0},
                 {"start_size", json::array({14 + 5 * L, 24 + 8 * L})},
                 {"start_color", colour(c.light, 1)},
                 {"end_color", json::array({1, 1, 1, 0})},
                 {"end_size", 0.4f},
                 {"rate_over_time", 18 + 14 * L},
                 {"gravity", json::array({0, -(260 + 60 * L), 0})},
                 {"shape", "box"},
                 {"shape_box", json::array({150 + 50 * L, 24, 1})}};
  // It lasts until the bloom's flash covers its end.
  json glow = {{"duration", 3.4f},
               {"looping", false},
               {"start_lifetime", 3.4f},
               {"start_speed", 0},
               {"start_size", 110 + 30 * L},
               {"start_color", colour(c.mid, 0.9f)},
               {"end_color", json::array({1, 1, 1, 0.35f})},
               {"end_size", 1.5f + 0.25f * L},
               {"rate_over_time", 0},
               {"bursts", json::array({{{"time", 0}, {"count", 1}}})},
               {"shape", "point"}};
  // Copied after glow is complete, so it keeps the same single-particle burst, lifetime and
  // growth; only the smaller size and lighter colour differ.
  json heart = glow;
  heart["start_size"] = 50 + 14 * L;
  heart["start_color"] = colour(c.light, 1);
  json root = {{"name", "ef" + std::to_string(kRarityRiseFirst + level)},
               {"position", json::array({0, 90, 0})},
               {"particles", sparks},
               {"material", material(kStar)},
               {"tracks", json::array({{{"kind", "star2"}}})}};
  // The root sits 90 pixels below the centre for the sparks' sake; the children's -90 cancels
  // that. Change the two offsets together.
  root["children"] = json::array({{{"name", "glow"}, {"position", json::array({0, -90, 0})}, {"particles", glow},
                                   {"material", material(kGlow)}},
                                  {{"name", "heart"}, {"position", json::array({0, -90, 0})}, {"particles", heart},
                                   {"material", material(kGlow)}}});
  return root;
}

// The bloom: stars thrown out from the centre, a widening ring and a flash,
// with a chime.
json bloom(int level) {
  const Ramp& c = kRamps[level];
  const auto L = static_cast<float>(level);
  // Burst counts use the integer level, not L, so they are written as whole numbers: 16 stars at
  // level 0, 56 at level 4. Here gravity is positive and pulls the stars down.
  json stars = {{"duration", 1.1f},
                {"looping", false},
                {"start_lifetime", json::array({0.6f, 1.1f})},
                {"start_speed", json::array({180 + 60 * L, 320 + 100 * L})},
                {"start_size", json::array({20 + 6 * L, 34 + 10 * L})},
                {"start_color", colour(c.light, 1)},
                {"end_color", json::array({1, 1, 1, 0})},
                {"end_size", 0.3f},
                {"rate_over_time", 0},
                {"bursts", json::array({{{"time", 0}, {"count", 16 + 10 * level}}})},
                {"gravity", json::array({0, 140, 0})},
                {"shape", "sphere"},
                {"shape_radius", 10},
                {"angular_velocity", 90}};
  // Every particle gets the same speed and lifetime, unlike the stars' ranges, so the burst
  // spreads as an even circle.
  json ring = {{"duration", 0.8f},
               {"looping", false},
               {"start_lifetime", 0.7f},
               {"start_speed", 220 + 50 * L},
               {"start_size", 30 + 6 * L},
               {"start_color", colour(c.mid, 1)},
               {"end_color", json::array({1, 1, 1, 0})},
               {"end_size", 0.6f},
               {"rate_over_time", 0},
               {"bursts", json::array({{{"time", 0}, {"count", 18 + 6 * level}}})},
               {"shape", "circle"},
               {"shape_radius", 4}};
  json flash = {{"duration", 0.7f},
                {"looping", false},
                {"start_lifetime", 0.7f},
                {"start_speed", 0},
                {"start_size", 240 + 80 * L},
                {"start_color", colour(c.light, 0.9f)},
                {"end_color", json::array({1, 1, 1, 0})},
                {"end_size", 1.6f},
                {"rate_over_time", 0},
                {"bursts", json::array({{{"time", 0}, {"count", 1}}})},
                {"shape", "point"}};
  json root = {{"name", "ef" + std::to_string(kRarityBloomFirst + level)},
               {"particles", stars},
               {"material", material(kStar)},
               {"tracks", json::array({{{"kind", "star2"}},
                                       {{"kind", "SeWait"}, {"params", {{"wait", json::array({0.0f})}}}}})}};
  // The "se" child holds the sound that the root's SeWait track schedules, with a wait of 0.
  // Levels 3 and 4 use clip 2, lower ones clip 1.
  root["children"] = json::array(
      {{{"name", "ring"}, {"particles", ring}, {"material", material(kGlow)}},
       {{"name", "flash"}, {"particles", flash}, {"material", material(kGlow)}},
       {{"name", "se"}, {"sound", {{"clip", effect_sound_name(level >= 3 ? 2 : 1)}, {"volume", 1}}}}});
  return root;
}

}  // namespace

// One range test suffices because the blooms start right where the rises end: 256 + 5 = 261.
bool is_rarity_effect(int n) { return n >= kRarityRiseFirst && n < kRarityBloomFirst + kRarityLevels; }

// Call only when is_rarity_effect(n) holds, since the level indexes kRamps unchecked. For example,
// 258 gives rise(2) and 263 gives bloom(2).
std::string rarity_effect_json(int n) {
  const json root = n < kRarityBloomFirst ? rise(n - kRarityRiseFirst) : bloom(n - kRarityBloomFirst);
  const json file = {{"format", "mh-effect"}, {"version", 1}, {"root", root}};
  // The json type keeps object keys sorted, so the text doesn't depend on the order fields were
  // set in. Floats widen to double, so 0.8f is written as 0.800000011920929.
  return file.dump(1) + "\n";
}

}  // namespace mhtools
