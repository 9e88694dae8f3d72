/*
 * Makes placeholder battle effects out of nothing but their numbers: JSON templates, the sprites
 * they show and the sounds they play. write_effects drives it all, asking battle_effect_json for
 * each number's template, which comes from the rarity effects, the waiting glow or a one-shot
 * burst. Templates refer to sprites and sounds by the same name functions that write_effects uses
 * for the files, so a name changed there changes on both sides.
 */
#include "tools/effect_gen.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/audio.h"
#include "tools/effect_rarity.h"
#include "tools/paint.h"
#include "tools/png_write.h"

namespace mhtools {
namespace {

using json = nlohmann::json;

// A colour of its own for effect n: hues spread by the golden angle.
json hue_colour(int n, float alpha) {
  // The hue as a place from 0 to 6 on the colour circle; the whole part picks the case and x is
  // the channel that is rising or falling. For n = 1 it is 137.508 / 60 = 2.29, so green is full
  // and blue is 0.29.
  const float h = std::fmod(static_cast<float>(n) * 137.508f, 360.f) / 60.f;
  const float x = 1 - std::fabs(std::fmod(h, 2.f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // Lifted towards white so that every hue reads on a dark stage.
  return json::array({0.4f + 0.6f * r, 0.4f + 0.6f * g, 0.4f + 0.6f * b, alpha});
}

// A one-shot effect: the rate is zero, so the single burst at time 0 releases every particle.
// duration is also one bound of the particles' lifetime, and they fade to transparent white.
json burst(int count, float duration, float size, json colour) {
  return {{"duration", duration},
          {"looping", false},
          {"start_lifetime", json::array({0.3f, duration})},
          {"start_speed", json::array({1.0f, 3.0f})},
          {"start_size", size},
          {"start_color", colour},
          {"end_color", json::array({1, 1, 1, 0})},
          {"end_size", 0.3f},
          {"rate_over_time", 0},
          {"bursts", json::array({{{"time", 0}, {"count", count}}})},
          {"shape", "sphere"},
          {"shape_radius", 0.3f}};
}

// Wraps a root node in the header that the templates built here share, indented by one space a
// level.
std::string dump(const json& root) {
  json file = {{"format", "mh-effect"}, {"version", 1}, {"root", root}};
  return file.dump(1) + "\n";
}

}  // namespace

bool effect_ends_second(int n) {
  // The per-hit bursts (4 fainting, 12 shrinking), the status effects, the
  // damage markers and the drop effects: the battle moves their count to
  // req_efe_idx2 once requested.
  static constexpr int kSecond[] = {4, 11, 12, 13, 14, 15, 16, 17, 18, 101, 102, 103, 400, 401, 402, 403, 404, 405};
  for (int k : kSecond)
    if (k == n) return true;
  return false;
}

// Pads to at least three digits: 7 gives efe/ef007. The templates cut off the four characters of
// "efe/" with substr(4) for their own name, so the prefix must keep that length.
std::string effect_name(int n) {
  std::string d = std::to_string(n);
  while (d.size() < 3) d = "0" + d;
  return "efe/ef" + d;
}

std::string effect_sound_name(int k) { return "efe/se_" + std::to_string(k); }

// Any k other than 0 gives the star, matching the test in effect_sprite_png.
std::string effect_sprite_name(int k) { return k == 0 ? "efe/glow" : "efe/star"; }

std::vector<uint8_t> effect_sprite_png(int k) {
  using namespace paint;
  constexpr int size = 64;
  Surface surf(size, size);
  cairo_t* cr = surf.cr();
  // A white glow fading to nothing at the rim; the particle's colour tints it.
  rgrad(cr, 32, 32, 31, Col{1, 1, 1, k == 0 ? 0.95 : 0.6}, Col{1, 1, 1, 0});
  // The circle ends where the gradient reaches zero alpha, so no hard edge shows.
  cairo_arc(cr, 32, 32, 31, 0, 2 * M_PI);
  cairo_fill(cr);
  if (k != 0) {
    // A four-point star over the glow.
    star(cr, 32, 32, 4, 30, 5, 0);
    rgrad(cr, 32, 32, 30, Col{1, 1, 1, 1}, Col{1, 1, 1, 0.1});
    cairo_fill(cr);
  }
  const Canvas c = surf.canvas();
  return encode_png_rgba(c.width(), c.height(), c.pixels());
}

// The waiting glow: sprites rising slowly round the member for as long as
// the battle keeps it; no lifetime track, so it counts for nothing.
static std::string waiting_effect_json(int n) {
  // Looping with a steady rate in place of a burst, so new sprites keep coming until the effect is
  // taken away.
  json p = {{"duration", 1.2f},
            {"looping", true},
            {"start_lifetime", json::array({0.8f, 1.2f})},
            {"start_speed", json::array({0.3f, 0.8f})},
            {"start_size", 0.35f},
            {"start_color", hue_colour(n, 0.8f)},
            {"end_color", json::array({1, 1, 1, 0})},
            {"end_size", 0.1f},
            {"rate_over_time", 14},
            {"shape", "sphere"},
            {"shape_radius", 0.6f}};
  json root = {{"name", effect_name(n).substr(4)},
               {"particles", p},
               {"material", {{"shader", "particle_add"}, {"texture", effect_sprite_name(0)}}}};
  return dump(root);
}

std::string battle_effect_json(int n) {
  // The order matters: a rarity effect numbered at or above kLimitAuraFirst would otherwise become
  // a waiting glow.
  if (is_rarity_effect(n)) return rarity_effect_json(n);
  if (n == kWaitingEffect || n >= kLimitAuraFirst) return waiting_effect_json(n);
  // The remainders vary length, count and size from number to number. For n = 13 the duration is
  // 0.5 + 0.3 = 0.8, the count 12 + 5 = 17 and the size 0.4 + 0.05 = 0.45.
  const float duration = 0.5f + 0.1f * static_cast<float>(n % 5);
  json root = {{"name", effect_name(n).substr(4)},
               {"particles", burst(12 + n % 8, duration, 0.4f + 0.05f * static_cast<float>(n % 4), hue_colour(n, 1))},
               {"material", {{"shader", "particle_add"}, {"texture", effect_sprite_name(n % kEffectSprites)}}},
               {"tracks", json::array({{{"kind", effect_ends_second(n) ? "star3" : "star2"}},
                                       {{"kind", "SeWait"}, {"params", {{"wait", json::array({0.0f})}}}}})}};
  json children = json::array();
  // The remainder keeps the clip among the kEffectSounds files that write_effects makes, so sounds
  // repeat over the effects.
  children.push_back({{"name", "se"}, {"sound", {{"clip", effect_sound_name(n % kEffectSounds)}, {"volume", 1}}}});
  // This test and the next are independent: a multiple of 30 that gets here has both the shake and
  // the flash.
  if (n % 10 == 0) {
    // Shakes the screen from its start until its own particles end.
    json p = burst(1, duration * 0.6f, 0.01f, json::array({1, 1, 1, 0}));
    children.push_back({{"name", "shake"}, {"particles", p}});
  }
  if (n % 15 == 0) {
    // One flash in the effect's colour (start size = number of flashes).
    // The screen flashes; the particle that carries it is not to be seen.
    json p = burst(1, 0.2f, 1.0f, hue_colour(n, 0.5f));
    children.push_back({{"name", "flush"}, {"particles", p}, {"material", {{"color", json::array({1, 1, 1, 0})}}}});
  }
  root["children"] = children;
  return dump(root);
}

// Uses the same burst as the battle effects but with a start size of 12, where theirs lies between
// 0.4 and 0.55.
std::string touch_sparkle_json() {
  json root = {{"name", "touch"},
               {"particles", burst(8, 0.3f, 12.f, json::array({1, 1, 0.8f, 1}))},
               {"material", {{"shader", "particle_add"}, {"texture", effect_sprite_name(1)}}},
               {"tracks", json::array({{{"kind", "star"}}})}};
  return dump(root);
}

// A falling tone of 22050 / 6 = 3675 samples, a sixth of a second. It drops by an octave, and each
// k starts a fifth higher: 440 to 220 Hz for k = 0, 660 to 330 Hz for k = 1.
std::vector<uint8_t> effect_sound_wav(int k) {
  constexpr int rate = 22050;
  const int len = rate / 6;
  std::vector<int16_t> s(static_cast<size_t>(len));
  const double f0 = 440.0 * std::pow(1.5, k), f1 = f0 * 0.5;
  double phase = 0;
  for (int i = 0; i < len; ++i) {
    const double t = static_cast<double>(i) / len;
    // The phase is summed step by step because the frequency changes; working it out from i and
    // the current frequency alone would bend the sweep.
    phase += 2 * M_PI * (f0 + (f1 - f0) * t) / rate;
    // Fades towards zero at the end, which avoids a click. The peak of 9000 fits well within 16
    // bits.
    const double env = (1 - t) * (1 - t);
    s[static_cast<size_t>(i)] = static_cast<int16_t>(std::sin(phase) * env * 9000);
  }
  return plat::encode_wav(s, rate, 1);
}

bool write_effect_template(const std::string& dir, const std::string& name, const std::string& text) {
  const std::filesystem::path p = std::filesystem::path(dir) / (name + ".json");
  std::error_code ec;
  // With ec given this does not throw; if the folder is missing afterwards, opening the file fails
  // and the function returns false.
  std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Returns the number of files written, or -1 at the first failure, leaving the files before it in
// place. A full run gives kEffectCount + kEffectSprites + kEffectSounds + 1, the one being the
// touch sparkle.
int write_effects(const std::string& dir) {
  int files = 0;
  for (int n = 0; n < kEffectCount; ++n) {
    if (!write_effect_template(dir, effect_name(n), battle_effect_json(n))) return -1;
    ++files;
  }
  if (!write_effect_template(dir, "efe/touch", touch_sparkle_json())) return -1;
  ++files;
  for (int k = 0; k < kEffectSprites; ++k) {
    const std::filesystem::path p = std::filesystem::path(dir) / (effect_sprite_name(k) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    if (!write_file(p.string(), effect_sprite_png(k))) return -1;
    ++files;
  }
  for (int k = 0; k < kEffectSounds; ++k) {
    const std::vector<uint8_t> wav = effect_sound_wav(k);
    const std::filesystem::path p = std::filesystem::path(dir) / (effect_sound_name(k) + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!out) return -1;
    ++files;
  }
  return files;
}

}  // namespace mhtools
