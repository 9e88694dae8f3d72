/*
 * Holds the one host record through which canvas code reaches its tree, templates and sprites, and
 * the helpers for pulse, digits, colours and option slots. instantiate, text_of and UISprite::Get
 * return kNoNode, nullptr or -1 when the host lacks what they need, so callers test the result.
 */
#include "menu/canvas/canvas_objects.h"

#include <cstdlib>

namespace CanvasMenu {

CanvasHost& canvas_host() {
  static CanvasHost host;
  return host;
}

// Brightness falls to 0.5 and climbs back to 0.85, one step short of the first entry, so the wrap
// shows no jump.
const std::array<float, 16> UIObject::FadeList = {0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f,
                                                   0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f};

NodeId UIObject::instantiate(std::string_view pass) {
  CanvasHost& h = canvas_host();
  if (!h.tree || !h.instantiate) return kNoNode;
  return h.instantiate(*h.tree, pass);
}

Color UIObject::Fade(int& fadeCount) {
  if (fadeCount < 0 || fadeCount >= static_cast<int>(FadeList.size())) fadeCount = 0;
  const float v = FadeList[static_cast<size_t>(fadeCount)];
  fadeCount = (fadeCount + 1) % static_cast<int>(FadeList.size());
  return {v, v, v, 1};
}

std::string UIObject::GetZenNum(std::string_view num) {
  std::string out;
  out.reserve(num.size() * 3);
  for (char c : num) {
    if (c < '0' || c > '9') continue;  // digits only reach here
    // U+FF10 + digit, in UTF-8: EF BC 90..99
    out += '\xEF';
    out += '\xBC';
    // The digit 7 becomes the bytes EF BC 97.
    out += static_cast<char>(0x90 + (c - '0'));
  }
  return out;
}

std::string UIObject::GetNumberString(int num) {
  // Spaces and full-width digits fill nine columns up to 9999: 5 gets seven spaces, 1234 gets one.
  const int spaces = num <= 9 ? 7 : num <= 99 ? 5 : num <= 999 ? 3 : 1;
  // Widened first, because the magnitude of the smallest int does not fit in an int.
  const long long mag = std::llabs(static_cast<long long>(num));
  return std::string(static_cast<size_t>(spaces), ' ') + GetZenNum(std::to_string(mag));
}

// Reads val as 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0.0. Higher bits are ignored and alpha
// is 1.
Color UIObject::ToRGB(int val) {
  const auto u = static_cast<unsigned>(val);
  return {static_cast<float>((u >> 16) & 0xFF) / 255.0f, static_cast<float>((u >> 8) & 0xFF) / 255.0f,
          static_cast<float>(u & 0xFF) / 255.0f, 1.0f};
}

UIText* text_of(NodeId id) { return canvas_host().tree ? canvas_tree().script<UIText>(id) : nullptr; }

int UISprite::Get(std::string_view name, int id) {
  const CanvasHost& h = canvas_host();
  return h.sprite ? h.sprite(name, id) : -1;
}

void StateIcon::Set(int v, int image) {
  plat::ui::Tree& t = tree();
  UIText* val = text_of(value);
  if (t.alive(icon)) t.at(icon).shown = true;
  if (image < 1) {
    if (val) {
      val->SetText("");
      val->ResumeColor();
    }
    if (t.alive(icon)) t.at(icon).shown = false;
    return;
  }
  // Image numbers start at 1 and sprite ids at 0, so image 1 takes icon 0; anything below 1 is an
  // empty slot.
  if (t.alive(icon)) t.at(icon).sprite = UISprite::Get("icon", image - 1);
  if (val) val->SetText(GetZenNum(std::to_string(std::llabs(static_cast<long long>(v)))));
}

}  // namespace CanvasMenu
