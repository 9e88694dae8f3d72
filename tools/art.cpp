#include "tools/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tools/art_battle.h"
#include "tools/art_bup.h"
#include "tools/art_farm.h"
#include "tools/art_hud.h"
#include "tools/art_menu.h"
#include "tools/art_pot.h"
#include "tools/art_props.h"
#include "tools/art_shapes.h"
#include "tools/art_web.h"
#include "tools/map_source.h"
#include "tools/paint.h"
#include "tables/world_tables.h"

namespace mhtools {
using namespace paint;
using art::Item;
using art::item;

int monster_family(int image) { return ((image % kMonsterFamilies) + kMonsterFamilies) % kMonsterFamilies; }

namespace {

// ---- backgrounds ----------------------------------------------------------------

// Sky, far hills, near hills and a few soft clouds over w x h.
void landscape(cairo_t* cr, double w, double h, int seed, const Ramp& sky, const Ramp& ground) {
  rrect(cr, 0, 0, w, h, 0);
  vgrad(cr, 0, h, sky.dark, sky.light);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i)
    cloud(cr, w * (0.05 + 0.32 * i + 0.1 * hash01(seed, i)), h * (0.08 + 0.1 * hash01(seed, i, 1)), w * 0.3, h * 0.16,
          seed + i, 0.75);
  for (int layer = 0; layer < 2; ++layer) {
    const double base = h * (layer ? 0.72 : 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 24; ++i) {
      const double x = w * i / 24.0;
      cairo_line_to(cr, x, base - h * 0.07 * (1 + std::sin(i * 0.7 + seed + layer * 2)) * (layer ? 0.7 : 1));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vgrad(cr, base - h * 0.14, h, layer ? ground.mid : mix(ground.light, sky.mid, 0.5),
          layer ? ground.dark : ground.mid);
    cairo_fill(cr);
  }
}

// ---- the encounter's shutter ------------------------------------------------------

// The eight frames of the shutter that closes the screen before a battle
// (256 x 128 each, two to a row, stretched over the whole screen): two dark
// blades with a slanted edge and a violet rim close in from the top and the
// bottom; the last frame is closed.
void shutter_frames(cairo_t* cr) {
  for (int f = 0; f < 8; ++f) {
    const double x0 = 256.0 * (f % 2), y0 = 128.0 * (f / 2), w = 256, h = 128;
    const double c = (f + 1) / 8.0;  // how far each blade has come, 1 = closed
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    for (int side = 0; side < 2; ++side) {
      const double reach = h * 0.5 * c + (f == 7 ? 8 : 0), slant = h * 0.12 * (1 - c);
      cairo_new_path(cr);
      if (side == 0) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + w, y0);
        cairo_line_to(cr, x0 + w, y0 + reach - slant);
        cairo_line_to(cr, x0, y0 + reach + slant);
      } else {
        cairo_move_to(cr, x0, y0 + h);
        cairo_line_to(cr, x0 + w, y0 + h);
        cairo_line_to(cr, x0 + w, y0 + h - reach - slant);
        cairo_line_to(cr, x0, y0 + h - reach + slant);
      }
      cairo_close_path(cr);
      set(cr, hex(0x000000));
      cairo_fill(cr);
      if (f < 7) {  // the rim along the blade's edge
        const double ey0 = side == 0 ? y0 + reach + slant : y0 + h - reach + slant;
        const double ey1 = side == 0 ? y0 + reach - slant : y0 + h - reach - slant;
        cairo_move_to(cr, x0, ey0);
        cairo_line_to(cr, x0 + w, ey1);
        set(cr, with_alpha(pal::cloth_violet.mid, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    }
    cairo_restore(cr);
  }
}

// ---- window pieces ---------------------------------------------------------------

// Which sides of a frame piece carry the border: bits 1 top, 2 right, 4 bottom, 8 left.
void frame_piece(cairo_t* cr, double w, double h, int sides, double t, bool fill_inside, const Ramp& fill) {
  if (fill_inside) {
    rrect(cr, 0, 0, w, h, 0);
    vgrad(cr, 0, h, fill.mid, fill.dark);
    cairo_fill(cr);
  }
  const double r = t * 1.5;
  // The frame as a rounded ring clipped to the piece: the ring's box is
  // extended past every open side.
  const double x0 = (sides & 8) ? 0 : -4 * t - r, y0 = (sides & 1) ? 0 : -4 * t - r;
  const double x1 = (sides & 2) ? w : w + 4 * t + r, y1 = (sides & 4) ? h : h + 4 * t + r;
  cairo_save(cr);
  rrect(cr, 0, 0, w, h, 0);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  const auto ring = [&](double a, double b, Col c) {
    rrect(cr, x0 + a, y0 + a, x1 - x0 - 2 * a, y1 - y0 - 2 * a, std::max(0.0, r - a));
    rrect(cr, x0 + b, y0 + b, x1 - x0 - 2 * b, y1 - y0 - 2 * b, std::max(0.0, r - b));
    set(cr, c);
    cairo_fill(cr);
  };
  ring(0, t * 0.25, pal::ink);
  ring(t * 0.25, t * 0.75, pal::frame_light);
  ring(t * 0.75, t, pal::frame_mid);
  cairo_restore(cr);
}

// Fill pictures of the window colour sets.
const Ramp& fill_ramp(int ptn) {
  static const Ramp sets[] = {pal::panel,
                              {hex(0x7a5a3a), hex(0x553b24), hex(0x2f2014)},
                              {hex(0x2f6a7a), hex(0x1d4656), hex(0x0f2632)},
                              {hex(0x6a3a6a), hex(0x4a2450), hex(0x26122c)},
                              {hex(0x2f6a44), hex(0x1e4a2e), hex(0x0e2816)},
                              {hex(0x4a4e5e), hex(0x30333f), hex(0x181a22)},
                              {hex(0x44307a), hex(0x2c1f58), hex(0x160f30)},
                              {hex(0x6e2f2f), hex(0x4e1e1e), hex(0x2a0e0e)},
                              {hex(0x3a5aa8), hex(0x28408a), hex(0x142250)}};
  switch (ptn) {
    case 120: return sets[0];
    case 121: return sets[1];
    case 122: return sets[2];
    case 123: return sets[3];
    case 124: return sets[4];
    case 125: return sets[5];
    case 126: return sets[6];
    case 197: return sets[7];
    default: return sets[8];
  }
}

void button(cairo_t* cr, double w, double h, int state, const std::string& label) {
  const Ramp face = state == 1 ? Ramp{hex(0x6f5aa8), hex(0x4a3a86), hex(0x2a1f52)}
                               : state == 2 ? Ramp{hex(0x6b6b74), hex(0x4a4a52), hex(0x2a2a30)} : pal::panel;
  const double r = std::min(h * 0.3, 16.0);
  panel(cr, 0, 0, w, h, r, face, std::max(1.5, h / 14));
  if (!label.empty()) text(cr, label, w / 2, h / 2, h * 0.45, pal::text_white, pal::ink, std::max(1.0, h / 40));
}

void digit(cairo_t* cr, double w, double h, const std::string& s) {
  cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 1.05);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, h / 2 - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, s.c_str());
  set(cr, pal::ink);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  vgrad(cr, 0, h, hex(0xffffff), hex(0xffd86a));
  cairo_fill(cr);
}

void arrow(cairo_t* cr, double w, double h, bool up, const Ramp& r) {
  cairo_new_path(cr);
  const double y0 = up ? 0.1 : 0.9, y1 = up ? 0.55 : 0.45, y2 = up ? 0.9 : 0.1;
  cairo_move_to(cr, 0.5 * w, y0 * h);
  cairo_line_to(cr, 0.95 * w, y1 * h);
  cairo_line_to(cr, 0.68 * w, y1 * h);
  cairo_line_to(cr, 0.68 * w, y2 * h);
  cairo_line_to(cr, 0.32 * w, y2 * h);
  cairo_line_to(cr, 0.32 * w, y1 * h);
  cairo_line_to(cr, 0.05 * w, y1 * h);
  cairo_close_path(cr);
  vgrad(cr, 0, h, r.light, r.dark);
  fill_ink(cr, std::max(1.0, w / 14));
}

void balloon(cairo_t* cr, double w, double h, const std::string& mark) {
  rrect(cr, 0.06 * w, 0.06 * h, 0.88 * w, 0.7 * h, 0.25 * w);
  cairo_move_to(cr, 0.4 * w, 0.74 * h);
  cairo_line_to(cr, 0.34 * w, 0.96 * h);
  cairo_line_to(cr, 0.6 * w, 0.74 * h);
  set(cr, hex(0xffffff));
  fill_ink(cr, std::max(1.0, w / 24));
  text(cr, mark, w / 2, 0.42 * h, h * 0.5, hex(0xd84a3a), pal::ink, 0);
}

// The cannon strip's ammunition cuts: one per ordinary monster model.
constexpr int kAmmoMonsterCut = 4, kAmmoMonsterModels = 26;

// Monster picture img (0-33) as a small icon: the turn bar's and the cannon
// strip's.
void monster_icon(cairo_t* cr, double w, double h, int img) {
  art::monster(cr, w, h, monster_family(img), img / kMonsterFamilies, art::monster_inks(ramp_of(img)), std::max(1.0, w / 24));
}

// The system sheet's pattern n in its w x h box.
void system_pattern(cairo_t* cr, int n, double w, double h, bool english) {
  if (n <= 9) return digit(cr, w, h, std::to_string(n));
  if (n <= 11) return digit(cr, w, h, n == 10 ? "+" : "-");
  if (n <= 29) {
    // 12-20 and 21-29: nine-slice frames (corners, edges, fill).
    const int k = (n - 12) % 9;
    static const int sides[] = {9, 1, 3, 8, 2, 12, 4, 6, 0};
    const Ramp& f = n < 21 ? Ramp{hex(0x7a5a3a), hex(0x553b24), hex(0x2f2014)} : pal::panel;
    return frame_piece(cr, w, h, sides[k], 4, true, f);
  }
  if (n == 31) return button(cr, w, h, 0, "NOW LOADING");
  if (n == 30) {
    // The slider knob: an upright gold pill with a groove, in the middle of
    // its box so that it sits on the bar it slides along.
    const double kw = w * 0.46, kh = h * 0.9;
    rrect(cr, (w - kw) / 2, (h - kh) / 2, kw, kh, kw / 2);
    vgrad(cr, (h - kh) / 2, (h + kh) / 2, pal::gold.light, pal::gold.dark);
    fill_ink(cr, 2);
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, w / 2 - kw * 0.25, h / 2 + i * h * 0.12);
      cairo_line_to(cr, w / 2 + kw * 0.25, h / 2 + i * h * 0.12);
      set(cr, with_alpha(pal::gold.dark, 0.8));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    return;
  }
  if (n == 286) return item(cr, w, h, Item::Scroll, 0);  // a story quest's row: a sealed scroll
  if (n == 285 || n == 287) {
    // A notice pinned up, bearing a bold arrow: pointing up (285) it is the
    // world map's "board" button, pointing down (287) its "get off" button;
    // 287 is also a guild request's row on the quest board, a notice there.
    rrect(cr, w * 0.14, h * 0.1, w * 0.72, h * 0.82, 2);
    vgrad(cr, h * 0.1, h * 0.92, hex(0xfff4d6), hex(0xe0c48e));
    fill_ink(cr, 1.5);
    const double up = n == 285 ? -1 : 1, cx = w * 0.5, cy = h * 0.58, a = h * 0.26;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + up * a);
    cairo_line_to(cr, cx + w * 0.24, cy + up * a * 0.1);
    cairo_line_to(cr, cx + w * 0.09, cy + up * a * 0.1);
    cairo_line_to(cr, cx + w * 0.09, cy - up * a * 0.9);
    cairo_line_to(cr, cx - w * 0.09, cy - up * a * 0.9);
    cairo_line_to(cr, cx - w * 0.09, cy + up * a * 0.1);
    cairo_line_to(cr, cx - w * 0.24, cy + up * a * 0.1);
    cairo_close_path(cr);
    vgrad(cr, cy - a, cy + a, pal::grass.light, pal::grass.dark);
    fill_ink(cr, 1.5);
    return ball(cr, w * 0.5, h * 0.18, w * 0.1, h * 0.1, pal::fire, 1);
  }
  if (n >= 291 && n <= 293) {
    // The scroll bar: a dark well with a light rim, capped at both ends.
    const double r = n == 292 ? 0 : 4;
    const double y0 = n == 291 ? 0 : -r, y1 = n == 293 ? h : h + r;
    rrect(cr, 1, y0, w - 2, y1 - y0, r);
    set(cr, hex(0x1a2140, 0.9));
    cairo_fill_preserve(cr);
    set(cr, pal::frame_light);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  if (n == 91) {
    // The volume gauge's fill: the gauge shows as much of it as the volume.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    vgrad(cr, 0, h, pal::water.light, pal::water.dark);
    cairo_fill(cr);
    return;
  }
  if (n == 244 || n == 245) {
    // The page arrows, pointing left (244) and right (245).
    const double l = n == 244 ? w * 0.85 : w * 0.15, r = n == 244 ? w * 0.15 : w * 0.85;
    cairo_new_path(cr);
    cairo_move_to(cr, l, h * 0.1);
    cairo_line_to(cr, r, h * 0.5);
    cairo_line_to(cr, l, h * 0.9);
    cairo_close_path(cr);
    vgrad(cr, 0, h, pal::gold.light, pal::gold.mid);
    return fill_ink(cr, std::max(1.0, w / 16));
  }
  if (art::menu_icon(cr, n, w, h, english) || art::wallet_icon(cr, n, w, h) || art::battle_gauge_piece(cr, n, w, h) ||
      art::point_shop_icon(cr, n, w, h))
    return;
  if (n >= 49 && n <= 54) {
    ball(cr, w / 2, h / 2, w * 0.46, h * 0.46, pal::panel, 2);
    cairo_save(cr);
    cairo_translate(cr, w * 0.1, h * 0.08);
    art::bust(cr, w * 0.8, h * 0.84, n - 49, false);
    cairo_restore(cr);
    return;
  }
  if (art::battle_hud(cr, n, w, h, english)) return;
  if (art::hud_button(cr, n, w, h)) return;
  if (art::gauge_piece(cr, n, w, h)) return;
  if (n == 89) return art::menu_back_tile(cr, w, h);
  if (n >= 70 && n <= 74) {
    static const int elements[] = {0, 1, 3, 2, 4};  // 70 fire, 71 water, 72 wind, 73 earth, 74 none
    return art::element_icon(cr, w, h, elements[n - 70]);
  }
  if (n == 87 || n == 88 || (n >= 210 && n <= 241)) return monster_icon(cr, w, h, n == 87 ? 32 : n == 88 ? 33 : n - 210);
  if ((n >= 120 && n <= 126) || n == 197 || n == 329) {
    const Ramp& f = fill_ramp(n);
    rrect(cr, 0, 0, w, h, 0);
    vgrad(cr, 0, h, f.mid, f.dark);
    cairo_fill(cr);
    return;
  }
  if (n >= 132 && n <= 135) {
    static const char* marks[] = {"!", "?", "…", "♪"};
    return balloon(cr, w, h, marks[n - 132]);
  }
  if (n == 242) {
    // The glow behind a drum's chosen row, between the tab caps: clear at
    // its top and bottom edges, warm in the middle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 0.85, 0.45, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1.0, 0.85, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1.0, 0.85, 0.45, 0.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return;
  }
  if (n == 138 || n == 139) {
    rrect(cr, n == 138 ? 2 : -20, 2, w + 18, h - 4, 10);
    vgrad(cr, 0, h, pal::frame_light, pal::frame_mid);
    fill_ink(cr, 2);
    return;
  }
  if (n == 140) {
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, w / 2, h / 2, w * (0.4 - 0.16 * i), 0, 2 * M_PI);
      set(cr, i ? hex(0xfff2a0) : hex(0xffffff, 0.9));
      cairo_set_line_width(cr, w * 0.08);
      cairo_stroke(cr);
    }
    return;
  }
  if (n >= 169 && n <= 184) {
    // 22-pixel frame: 169/178 top left, 171/180 top right, 177/182 bottom
    // right, 175/181 bottom left, 170 top, 176 bottom, 172 left, 174 right,
    // 183/184 second pieces laid over the left and right edges.
    int sides = 0;
    switch (n) {
      case 169: case 178: sides = 9; break;
      case 171: case 180: sides = 3; break;
      case 177: case 182: sides = 6; break;
      case 175: case 181: sides = 12; break;
      case 170: case 173: sides = 1; break;
      case 176: case 179: sides = 4; break;
      case 172: case 183: sides = 8; break;  // 183 and 184 are laid over 172 and 174: the same edge
      default: sides = 2; break;
    }
    return frame_piece(cr, w, h, sides, 4, false, pal::panel);
  }
  if (n >= 185 && n <= 188) {
    static const Item stats[] = {Item::Sword, Item::Shield, Item::Boots, Item::Star};
    return item(cr, w, h, stats[n - 185], 1);
  }
  if (n == 195 || n == 196) {
    rrect(cr, 0, 0, w, h, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    const Col c = n == 195 ? pal::frame_light : pal::text_gold;
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.15, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.85, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    return;
  }
  if (n == 204) {
    // The message window's page arrow: a gold triangle pointing down.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.12 * w, 0.25 * h);
    cairo_line_to(cr, 0.88 * w, 0.25 * h);
    cairo_line_to(cr, 0.5 * w, 0.85 * h);
    cairo_close_path(cr);
    vgrad(cr, 0, h, pal::gold.light, pal::gold.dark);
    return fill_ink(cr, std::max(1.0, w / 14));
  }
  if (n == 205 || n == 206) return arrow(cr, w, h, n == 205, n == 205 ? pal::fire : pal::frost);
  if (n == 260 || n == 262) {
    // The field characters' shadows (small and large): a soft dark oval,
    // darkest in the middle, that fades out to its edge.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  if (n >= 246 && n <= 253) {
    // Large frame: 246 top left, 247 top right, 249 bottom right, 248 bottom
    // left, 250 top, 252 bottom, 251 left, 253 right; the inside stays clear.
    static const int sides[] = {9, 3, 12, 6, 1, 8, 4, 2};
    frame_piece(cr, w, h, sides[n - 246], 7, false, pal::panel);
    if (n <= 249) {
      const double cx = (n == 247 || n == 249) ? w - 8 : 8, cy = n >= 248 ? h - 8 : 8;
      ball(cr, cx, cy, 6, 6, pal::gold, 1.2);
    }
    return;
  }
  if (n >= 305 && n <= 312) {
    // Thin frame: 305 top left, 306 top, 307 top right, 308 right, 309
    // bottom right, 310 bottom, 311 bottom left, 312 left.
    static const int sides[] = {9, 1, 3, 2, 6, 4, 12, 8};
    return frame_piece(cr, w, h, sides[n - 305], 3, false, pal::panel);
  }
  if (w >= 100 && h >= 100) return panel(cr, 1, 1, w - 2, h - 2, 12, pal::panel, 3);
  if (w >= 2.5 * h) return button(cr, w, h, n % 3, "");
  art::item_icon(cr, w, h, n);
}

// Any other sheet's pattern, by its shape.
void generic_pattern(cairo_t* cr, int n, double w, double h, int sheet_seed) {
  if (w >= 2.5 * h && h <= 120) {
    button(cr, w, h, n % 3, "");
    return;
  }
  if (w >= 160 && h >= 160) {
    panel(cr, 1, 1, w - 2, h - 2, 14, pal::panel, 3);
    return;
  }
  rrect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.2);
  set(cr, with_alpha(pal::panel.dark, 0.85));
  fill_ink(cr, 1.5);
  cairo_save(cr);
  const double m = std::min(w, h) * 0.86;
  cairo_translate(cr, (w - m) / 2, (h - m) / 2);
  art::item_icon(cr, m, m, n + sheet_seed);
  cairo_restore(cr);
}

// The whole logo: the game's name in both scripts on a gold ribbon.
void logo(cairo_t* cr, double w, double h) {
  // A banner plate behind the letters keeps them readable on any sky.
  rrect(cr, w * 0.04, h * 0.12, w * 0.92, h * 0.72, h * 0.2);
  vgrad(cr, h * 0.12, h * 0.84, hex(0x2e4d9a, 0.92), hex(0x111c45, 0.92));
  fill_ink(cr, 4);
  rrect(cr, w * 0.04 + 6, h * 0.12 + 6, w * 0.92 - 12, h * 0.72 - 12, h * 0.2 - 6);
  set(cr, with_alpha(pal::text_gold, 0.9));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int pass = 0; pass < 2; ++pass) {
    const std::string s = pass == 0 ? "ムロクハンターズ" : "Murok Hunters";
    double size = pass == 0 ? h * 0.3 : h * 0.14;
    const double cy = pass == 0 ? h * 0.42 : h * 0.68;
    cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    if (e.width > w * 0.8) {
      size *= w * 0.8 / e.width;
      cairo_set_font_size(cr, size);
      cairo_text_extents(cr, s.c_str(), &e);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    set(cr, pal::ink);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    ramp_source(cr, cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2),
                Ramp{{1, 0.98, 0.86}, {1, 0.84, 0.36}, {0.86, 0.5, 0.16}}, 0.5);
    cairo_fill(cr);
  }
}

// The logo screen: the whole sheet is stretched over a 1136 x 640 screen,
// so it is drawn squeezed to look right once stretched.
void logo_screen(cairo_t* cr, double w, double h) {
  rrect(cr, 0, 0, w, h, 0);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
  const double sy = (h / 640.0) / (w / 1136.0), vh = h / sy;  // the drawing's height before the squeeze
  cairo_save(cr);
  cairo_scale(cr, 1, sy);
  // An emblem: a shield with a crossed sword over a rising sun.
  cairo_save(cr);
  cairo_translate(cr, w / 2 - vh * 0.2, vh * 0.08);
  rgrad(cr, vh * 0.2, vh * 0.26, vh * 0.3, with_alpha(pal::light.mid, 0.9), with_alpha(pal::light.light, 0));
  cairo_arc(cr, vh * 0.2, vh * 0.26, vh * 0.3, 0, 2 * M_PI);
  cairo_fill(cr);
  item(cr, vh * 0.4, vh * 0.46, Item::Shield, 0);
  item(cr, vh * 0.4, vh * 0.46, Item::Sword, 1);
  cairo_restore(cr);
  text(cr, "Murok Hunters", w / 2, vh * 0.7, vh * 0.12, pal::panel.mid, hex(0xffffff), 0);
  text(cr, "ムロクハンターズ", w / 2, vh * 0.84, vh * 0.06, pal::panel.light, hex(0xffffff), 0);
  cairo_restore(cr);
}

// The kind of scene a battle field shows behind the actors.
enum class Scene { Land, Sea, Hall, Cave, Sky };
Scene scene_of(int f) {
  switch (f) {
    case 9: return Scene::Sea;
    case 10: return Scene::Hall;
    case 11: return Scene::Cave;
    case 18: return Scene::Sky;
    default: return Scene::Land;
  }
}

// A row of hill silhouettes from base (the top of the hills) down to the
// picture's foot, filled from `top` to `foot`.
void hills(cairo_t* cr, double w, double h, double base, double amp, double phase, Col top, Col foot) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  for (int i = 0; i <= 32; ++i)
    cairo_line_to(cr, w * i / 32.0, base - amp * (1 + std::sin(i * 0.55 + phase)) * (0.7 + 0.3 * std::sin(i * 0.23)));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  vgrad(cr, base - 2 * amp, h, top, foot);
  cairo_fill(cr);
}

// Soft specks and grass tufts over a ground area, wrapping at its width so
// that copies side by side join.
void ground_specks(cairo_t* cr, double x0, double y0, double w, double h, int seed, const Ramp& g) {
  for (int i = 0; i < int(w * h / 900); ++i) {
    const double x = w * hash01(seed, i, 1), y = y0 + h * hash01(seed, i, 2);
    for (double dx : {-w, 0.0, w}) {
      ellipse(cr, x0 + x + dx, y, 6 + 6 * hash01(i, seed), 2 + 1.5 * hash01(seed, i));
      set(cr, with_alpha(i % 3 ? g.light : g.dark, 0.28));
      cairo_fill(cr);
    }
  }
}

// The whole backdrop of field f (960 x 720; the screen shows rows 40..680).
// The stage's floor starts high on the picture (kFloor of its height, about
// a third of the way down the screen): the party's places rise that far
// up the screen, and every one of them must stand on ground.
constexpr double kFloor = 0.36;

void battle_backdrop(cairo_t* cr, int f, double w, double h, const Ramp& sky, const Ramp& ground) {
  const double lw = 2, fy = h * kFloor;
  switch (scene_of(f)) {
    case Scene::Land:
      rrect(cr, 0, 0, w, fy, 0);
      vgrad(cr, 0, fy, sky.dark, sky.light);
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i)
        cloud(cr, w * (0.04 + 0.32 * i + 0.1 * hash01(f, i)), h * (0.02 + 0.05 * hash01(f, i, 1)), w * 0.26, h * 0.1,
              f * 13 + i, 0.75);
      hills(cr, w, h, fy - h * 0.05, h * 0.035, f * 1.3, mix(ground.light, sky.mid, 0.5), ground.light);
      hills(cr, w, h, fy, h * 0.01, f * 2.1 + 1, mix(ground.light, ground.mid, 0.4), ground.dark);
      ground_specks(cr, 0, fy + h * 0.03, w, h - fy - h * 0.03, f, ground);
      // Trees and rocks along the far edge of the field.
      for (int i = 0; i < 7; ++i) {
        const double x = w * (0.06 + 0.14 * i + 0.05 * hash01(f, i)), y = fy + h * 0.012 * hash01(i, f);
        if (i % 3 == 1) {
          poly(cr, {x - 14, y + 6, x - 10, y - 8, x + 3, y - 13, x + 15, y + 6}, 1, 1);
          vgrad(cr, y - 13, y + 6, pal::stone.light, pal::stone.dark);
          fill_ink(cr, lw * 0.75);
        } else {
          rrect(cr, x - 3, y - 12, 6, 18, 2);
          set(cr, pal::wood.mid);
          fill_ink(cr, lw * 0.75);
          ball(cr, x, y - 22, 15, 14, f % 4 == 3 ? pal::cloth_violet : pal::grass, lw * 0.75);
        }
      }
      return;
    case Scene::Sea: {
      rrect(cr, 0, 0, w, h, 0);
      vgrad(cr, 0, fy * 0.7, sky.dark, sky.light);
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) cloud(cr, w * (0.08 + 0.3 * i), h * (0.02 + 0.04 * i), w * 0.24, h * 0.09, f + i, 0.75);
      cairo_rectangle(cr, 0, fy * 0.62, w, fy * 0.4);
      vgrad(cr, fy * 0.62, fy, pal::water.light, pal::water.mid);
      cairo_fill(cr);
      for (int i = 0; i < 30; ++i) {
        const double x = w * hash01(f, i, 3), y = fy * (0.65 + 0.3 * hash01(f, i, 4));
        strokes(cr, with_alpha(hex(0xffffff), 0.5), 2, {x, y, x + 14, y});
      }
      hills(cr, w, h, fy, h * 0.012, f, pal::earth.light, pal::earth.mid);  // the beach
      ground_specks(cr, 0, fy + h * 0.03, w, h - fy - h * 0.03, f, pal::earth);
      return;
    }
    case Scene::Hall: {
      rrect(cr, 0, 0, w, h, 0);
      vgrad(cr, 0, fy, hex(0x5a5468), hex(0x2e2a3a));
      cairo_fill(cr);
      // The stone courses of the wall, and arched windows with a pale sky.
      for (int r = 1; r < 5; ++r) strokes(cr, with_alpha(pal::ink, 0.35), 1.5, {0, fy * 0.2 * r, w, fy * 0.2 * r});
      for (int i = 0; i < 4; ++i) {
        const double cx = w * (0.125 + 0.25 * i), top = h * 0.05, aw = w * 0.07, foot = fy - h * 0.05;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - aw / 2, foot);
        cairo_line_to(cr, cx - aw / 2, top + aw / 2);
        cairo_arc(cr, cx, top + aw / 2, aw / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + aw / 2, foot);
        cairo_close_path(cr);
        vgrad(cr, top, foot, pal::sky.light, pal::sky.mid);
        fill_ink(cr, 3);
      }
      cairo_rectangle(cr, 0, fy, w, h - fy);
      vgrad(cr, fy, h, pal::stone.mid, pal::stone.dark);
      cairo_fill(cr);
      for (int k = 0; k < 12; ++k) {  // the floor's flagstones, in perspective
        const double x = w * k / 11.0;
        strokes(cr, with_alpha(pal::ink, 0.3), 1.5, {w / 2 + (x - w / 2) * 0.5, fy, x + (x - w / 2) * 0.4, h});
      }
      for (double y : {0.42, 0.52, 0.66, 0.84}) strokes(cr, with_alpha(pal::ink, 0.3), 1.5, {0, h * y, w, h * y});
      // A red carpet down the middle.
      poly(cr, {0.46, kFloor, 0.54, kFloor, 0.64, 1.0, 0.36, 1.0}, w, h);
      vgrad(cr, fy, h, pal::cloth_red.mid, pal::cloth_red.dark);
      cairo_fill(cr);
      return;
    }
    case Scene::Cave: {
      rrect(cr, 0, 0, w, h, 0);
      rgrad(cr, w / 2, h * 0.4, w * 0.7, hex(0x5a4e44), hex(0x1a1614));
      cairo_fill(cr);
      for (int i = 0; i < 14; ++i) {  // stalactites from the roof
        const double x = w * (i + 0.5) / 14, l = h * (0.04 + 0.08 * hash01(f, i));
        poly(cr, {x - 14, 0, x + 14, 0, x + 2 * (hash01(i, f) - 0.5), l}, 1, 1);
        vgrad(cr, 0, l, hex(0x6e6258), hex(0x3a322c));
        fill_ink(cr, lw);
      }
      hills(cr, w, h, fy, h * 0.015, f, hex(0x6e6258), hex(0x2a2420));
      ground_specks(cr, 0, fy + h * 0.04, w, h - fy - h * 0.04, f, pal::stone);
      for (int i = 0; i < 5; ++i) {  // glowing crystals along the far wall
        const double x = w * (0.1 + 0.2 * i), y = fy + h * 0.02 * hash01(i, 7);
        poly(cr, {x - 6, y, x, y - 22, x + 6, y}, 1, 1);
        vgrad(cr, y - 22, y, pal::frost.light, pal::frost.dark);
        fill_ink(cr, 1.5);
      }
      return;
    }
    case Scene::Sky:
      rrect(cr, 0, 0, w, h, 0);
      vgrad(cr, 0, h, sky.dark, sky.light);
      cairo_fill(cr);
      for (int i = 0; i < 5; ++i)
        cloud(cr, w * (0.02 + 0.2 * i), h * (0.02 + 0.08 * (i % 3)), w * 0.2, h * 0.08, f * 3 + i, 0.8);
      // A sea of cloud to stand on, from the floor line down.
      cairo_rectangle(cr, 0, fy + h * 0.06, w, h - fy);
      vgrad(cr, fy, h, hex(0xf4f6fa), hex(0xc8d2e4));
      cairo_fill(cr);
      for (int i = 0; i < 5; ++i) cloud(cr, w * (0.24 * i - 0.08), fy - h * 0.04, w * 0.34, h * 0.16, f + 40 + i, 0.95);
      return;
  }
}

// A set piece standing on transparency, chosen by the field's scene.
void set_piece(cairo_t* cr, int f, int n, double w, double h) {
  const double m = std::min(w, h), lw = std::max(1.5, m / 60);
  cairo_save(cr);
  cairo_translate(cr, (w - m) / 2, h - m);
  const Scene sc = scene_of(f);
  const int kind = sc == Scene::Hall ? 2 : sc == Scene::Cave ? 1 : sc == Scene::Sky ? 4 : (f + n) % 4;
  switch (kind) {
    case 0:  // a tree
      rrect(cr, m * 0.44, m * 0.5, m * 0.12, m * 0.48, m * 0.03);
      set(cr, pal::wood.mid);
      fill_ink(cr, lw);
      for (auto [x, y, r] : {std::tuple{0.5, 0.3, 0.26}, {0.32, 0.44, 0.2}, {0.68, 0.44, 0.2}}) ball(cr, x * m, y * m, r * m, r * m, pal::grass, lw);
      break;
    case 1:  // a rock
      poly(cr, {0.08, 0.98, 0.16, 0.55, 0.42, 0.36, 0.72, 0.42, 0.92, 0.72, 0.92, 0.98}, m, m);
      vgrad(cr, m * 0.36, m, pal::stone.light, pal::stone.dark);
      fill_ink(cr, lw);
      break;
    case 2:  // a pillar
      rrect(cr, m * 0.3, m * 0.12, m * 0.4, m * 0.86, m * 0.02);
      vgrad(cr, 0, m, pal::stone.light, pal::stone.mid);
      fill_ink(cr, lw);
      for (double y : {0.06, 0.9}) {
        rrect(cr, m * 0.24, y * m, m * 0.52, m * 0.08, m * 0.02);
        set(cr, pal::stone.mid);
        fill_ink(cr, lw);
      }
      break;
    case 4:  // a small floating island with a tree
      poly(cr, {0.12, 0.6, 0.88, 0.6, 0.62, 0.95, 0.5, 1.0, 0.38, 0.92}, m, m);
      vgrad(cr, m * 0.6, m, pal::earth.mid, pal::earth.dark);
      fill_ink(cr, lw);
      rrect(cr, m * 0.1, m * 0.54, m * 0.8, m * 0.1, m * 0.05);
      set(cr, pal::grass.mid);
      fill_ink(cr, lw);
      ball(cr, m * 0.5, m * 0.36, m * 0.16, m * 0.16, pal::grass, lw);
      break;
    default:  // a bush with flowers
      for (double x : {0.3, 0.7, 0.5}) ball(cr, x * m, (x == 0.5 ? 0.66 : 0.78) * m, 0.24 * m, 0.2 * m, pal::grass, lw);
      for (int i = 0; i < 5; ++i) ball(cr, m * (0.25 + 0.12 * i), m * (0.62 + 0.1 * hash01(i, f)), m * 0.04, m * 0.04, pal::cloth_red, lw * 0.5);
      break;
  }
  cairo_restore(cr);
}

// A battle background's pattern n of field f (patterns as the field's
// pattern table cuts them): the backdrop; its side strips (88 x 240, three
// down each side, shown on wide screens) continue it as its own edge
// mirrored, so they join without a seam; field 0's pieces are a ground
// band laid three times side by side, the sky with its hills in two halves
// above it and two drifting clouds; field 7's wall repeats across; wide
// bands are ground; tall 512-wide layers hill silhouettes; a sky field's
// last two cuts are the frames of a bird crossing it; the rest set pieces
// standing on transparency.
void battle_piece(cairo_t* cr, int f, int n, double w, double h) {
  static const Ramp* grounds[] = {&pal::grass, &pal::earth, &pal::stone, &pal::wind, &pal::wood};
  const Scene sc = scene_of(f);
  const Ramp& ground = sc == Scene::Hall || sc == Scene::Cave ? pal::stone : *grounds[f % 5];
  const Ramp sky = f % 4 == 3 ? Ramp{hex(0x8a6aa8), hex(0x4a3a7a), hex(0x1e1a40)} : pal::sky;
  if (w == 960 && h == 720) return battle_backdrop(cr, f, w, h, sky, ground);
  if (w == 88 && h == 240 && n >= 1 && n <= 6) {
    const int k = n - 1;
    cairo_save(cr);
    cairo_translate(cr, k >= 3 ? 960 : 88, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, 0, -240.0 * (k % 3));
    battle_backdrop(cr, f, 960, 720, sky, ground);
    cairo_restore(cr);
    return;
  }
  if (f == 0) {
    if (n == 0) {  // the ground band, laid three times side by side
      rrect(cr, 0, 0, w, h, 0);
      vgrad(cr, 0, h, ground.mid, ground.dark);
      cairo_fill(cr);
      ground_specks(cr, 0, 0, w, h, 3, ground);
      return;
    }
    if (n == 1 || n == 2) {  // the sky and its hills: one picture in two halves
      const double full = 511 + 625;
      cairo_save(cr);
      cairo_translate(cr, n == 1 ? 0 : -511, 0);
      rrect(cr, 0, 0, full, h, 0);
      vgrad(cr, 0, h, sky.dark, sky.light);
      cairo_fill(cr);
      for (int i = 0; i < 4; ++i) cloud(cr, full * (0.04 + 0.25 * i), h * (0.1 + 0.1 * hash01(i, 5)), full * 0.2, h * 0.2, 7 + i, 0.7);
      hills(cr, full, h, h * 0.7, h * 0.08, 1.3, mix(ground.light, sky.light, 0.5), ground.light);
      hills(cr, full, h, h * 0.86, h * 0.05, 4.1, ground.light, ground.mid);
      cairo_restore(cr);
      return;
    }
    return cloud(cr, 0, 0, w, h, 20 + n, 0.9);  // the drifting clouds
  }
  if (f == 7 && n == 0) {  // the wall: courses of stone that join side by side
    rrect(cr, 0, 0, w, h, 0);
    vgrad(cr, 0, h, pal::stone.mid, pal::stone.dark);
    cairo_fill(cr);
    const double bh = 40, bw = w / 4;
    for (int r = 0; r * bh < h; ++r)
      for (int c = -1; c <= 4; ++c) {
        const double x = c * bw + (r % 2) * bw / 2;
        rrect(cr, x + 2, r * bh + 2, bw - 4, bh - 4, 4);
        set(cr, with_alpha(r % 3 ? pal::stone.light : pal::stone.mid, 0.35));
        cairo_fill(cr);
      }
    return;
  }
  if (sc == Scene::Sky && w == 160 && h == 120) {  // the crossing bird, wings up and down
    const bool up = n % 2 == 0;
    ellipse(cr, w * 0.5, h * 0.55, w * 0.18, h * 0.12);
    set(cr, pal::cloth_blue.mid);
    fill_ink(cr, 2);
    poly(cr, {0.42, 0.52, 0.15, up ? 0.15 : 0.85, 0.55, 0.55}, w, h);
    set(cr, pal::cloth_blue.light);
    fill_ink(cr, 2);
    poly(cr, {0.62, 0.55, 0.72, 0.5, 0.78, 0.58}, w, h);
    set(cr, pal::gold.mid);
    return fill_ink(cr, 1.5);
  }
  if (n == 0 || h >= 2 * w) return landscape(cr, w, h, f * 13, sky, ground);
  if (h * 4 <= w) {
    rrect(cr, 0, 0, w, h, 0);
    vgrad(cr, 0, h, ground.mid, ground.dark);
    cairo_fill(cr);
    ground_specks(cr, 0, 0, w, h, f + n, ground);
    return;
  }
  if (w == 512 && h >= 400) {
    const double t = std::clamp((640 - h) / 180.0, 0.0, 1.0);  // lower layers are nearer
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 16; ++i)
      cairo_line_to(cr, w * i / 16.0, h * 0.35 + h * 0.08 * std::sin(i * 0.9 + n * 1.7));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    vgrad(cr, h * 0.3, h, mix(mix(ground.light, sky.light, 0.6), ground.mid, t), mix(ground.mid, ground.dark, t));
    cairo_fill(cr);
    return;
  }
  set_piece(cr, f, n, w, h);
}

// A world seen from above: sea with wave marks, islands with beaches,
// forests, snowy mountains, towns joined by a road.
void world_map(cairo_t* cr, double w, double h, int seed) {
  rrect(cr, 0, 0, w, h, 0);
  vgrad(cr, 0, h, pal::water.mid, pal::water.dark);
  cairo_fill(cr);
  set(cr, with_alpha(pal::water.light, 0.45));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 60; ++i) {
    const double x = w * hash01(seed, i, 1), y = h * hash01(seed, i, 2);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 6, y - 4, x + 10, y - 4, x + 16, y);
    cairo_stroke(cr);
  }
  // The first world's other islands: a small one under each place of the
  // world's point table that lies off the big island. The points are
  // destination-screen positions, and the screen shows the picture 40 px
  // higher: point (x, y) stands at (x, y + 40) here.
  if (seed == 11) {
    static constexpr double kOffshore[][2] = {{830, 315}, {282, 89}, {102, 129}, {48, 300}, {176, 262}, {600, 150},
                                              {720, 120}, {464, 270}, {455, 97},  {68, 540},  {215, 405}, {317, 266}};
    const auto islet = [&](double cx, double cy, double grow) {
      cairo_new_path(cr);
      for (int i = 0; i <= 20; ++i) {
        const double a = i * 2 * M_PI / 20;
        const double rr = 44 * (0.85 + 0.3 * hash01(int(cx), int(cy), i % 20)) + grow;
        const double x = cx + rr * 1.25 * std::cos(a), y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
    };
    for (const auto& p : kOffshore) {
      islet(p[0], p[1] + 40, 7);
      set(cr, pal::earth.light);
      cairo_fill(cr);
    }
    for (const auto& p : kOffshore) {
      islet(p[0], p[1] + 40, 0);
      set(cr, pal::grass.dark);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    for (const auto& p : kOffshore) {
      islet(p[0], p[1] + 40, 0);
      rgrad(cr, p[0] - 12, p[1] + 28, 70, pal::grass.light, pal::grass.mid);
      cairo_fill(cr);
      ball(cr, p[0] - 26, p[1] + 52, 8, 8, pal::grass, 1.5);
      ball(cr, p[0] + 24, p[1] + 30, 7, 7, pal::grass, 1.5);
    }
  }
  struct Isle {
    double x, y, r;
  };
  std::vector<Isle> isles;
  for (int k = 0; k < 4; ++k)
    isles.push_back({w * (0.2 + 0.6 * hash01(seed, k, 3)), h * (0.22 + 0.56 * hash01(seed, k, 4)),
                     std::min(w, h) * (0.14 + 0.1 * hash01(seed, k, 5))});
  const auto outline = [&](const Isle& is, double grow) {
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
      const double a = i * 2 * M_PI / 24;
      const double rr = is.r * (0.75 + 0.35 * hash01(seed, int(is.x), i % 24)) + grow;
      const double x = is.x + rr * 1.3 * std::cos(a), y = is.y + rr * std::sin(a);
      i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
  };
  for (const Isle& is : isles) {
    outline(is, 8);
    set(cr, pal::earth.light);
    cairo_fill(cr);
  }
  // Outlines first, fills over them: overlapping islands merge into one coast.
  for (const Isle& is : isles) {
    outline(is, 0);
    set(cr, pal::grass.dark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  for (const Isle& is : isles) {
    outline(is, 0);
    rgrad(cr, is.x - is.r * 0.3, is.y - is.r * 0.3, is.r * 1.6, pal::grass.light, pal::grass.mid);
    cairo_fill(cr);
  }
  for (size_t k = 0; k < isles.size(); ++k) {
    const Isle& is = isles[k];
    for (int i = 0; i < 7; ++i) {  // forest
      const double x = is.x - is.r * 0.6 + is.r * 0.4 * hash01(seed, int(k), i), y = is.y + is.r * 0.1 + is.r * 0.3 * hash01(int(k), seed, i);
      ball(cr, x, y, 9, 9, pal::grass, 1.5);
    }
    for (int i = 0; i < 3; ++i) {  // mountains
      const double x = is.x + is.r * (0.2 + 0.25 * i), y = is.y - is.r * 0.25 + 6 * (i % 2);
      poly(cr, {x - 22, y + 18, x, y - 22, x + 22, y + 18}, 1, 1);
      vgrad(cr, y - 22, y + 18, pal::stone.light, pal::stone.dark);
      fill_ink(cr, 2);
      poly(cr, {x - 7, y - 9, x, y - 22, x + 7, y - 9}, 1, 1);  // the snow cap
      set(cr, hex(0xffffff));
      cairo_fill(cr);
    }
    // A town: two roofs.
    for (int i = 0; i < 2; ++i) {
      const double x = is.x - is.r * 0.1 + 16 * i, y = is.y + is.r * 0.45 - 6 * i;
      rrect(cr, x - 8, y - 4, 16, 12, 1);
      set(cr, hex(0xfff0d0));
      fill_ink(cr, 1.5);
      poly(cr, {x - 11, y - 3, x, y - 14, x + 11, y - 3}, 1, 1);
      set(cr, pal::cloth_red.mid);
      fill_ink(cr, 1.5);
    }
  }
  // The road between the towns.
  cairo_new_path(cr);
  for (size_t k = 0; k < isles.size(); ++k) {
    const double x = isles[k].x - isles[k].r * 0.1, y = isles[k].y + isles[k].r * 0.45 + 10;
    k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  set(cr, with_alpha(pal::wood.dark, 0.8));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The world map's cells as its source draws them: the art name of every
// base cell, row by row ("" for a character the legend does not name).
std::vector<std::vector<std::string>> world_cells() {
  char name[32];
  std::snprintf(name, sizeof name, "/field_%03d.mhm", WorldTables::kWorldField);
  std::ifstream f(map_source_dir() + name);
  std::map<char, std::string> legend;
  std::vector<std::vector<std::string>> rows;
  std::string line, block;
  while (std::getline(f, line)) {
    if (block.empty()) {
      if (line == "legend" || line == "base") block = line;
      continue;
    }
    if (line == "end") {
      block.clear();
      continue;
    }
    if (block == "legend" && line.size() > 2) legend[line[0]] = line.substr(2);
    if (block == "base") {
      std::vector<std::string> row;
      for (char c : line) row.push_back(legend.count(c) ? legend[c] : std::string());
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// The overview's picture of the world: the world map (field 33) drawn cell
// by cell into the chart rectangle that the overview maps the map's cells
// through, in the open sea that runs on to the picture's edges unframed. Sea and
// shallows, beaches, grass, paths and quays, woods and rocky heights each
// keep the colour of their kind, so that what the walker, the ship and the
// airship meet there reads on the chart.
void world_chart(cairo_t* cr, double w, double h) {
  rrect(cr, 0, 0, w, h, 0);
  vgrad(cr, 0, h, pal::water.mid, pal::water.dark);
  cairo_fill(cr);
  const auto rows = world_cells();
  const auto& r = WorldTables::kOverviewChart;
  const double cw = double(r[2]) / WorldTables::kWorldCells, ch = double(r[3]) / WorldTables::kWorldCells;
  const auto kind_of = [&](int x, int y) -> std::string {
    if (y < 0 || y >= int(rows.size()) || x < 0 || x >= int(rows[size_t(y)].size())) return "sea";
    return rows[size_t(y)][size_t(x)];
  };
  const auto land = [&](int x, int y) {
    const std::string k = kind_of(x, y);
    return !k.empty() && k.rfind("sea", 0) != 0;
  };
  // Wave marks on the open sea, never over land.
  set(cr, with_alpha(pal::water.light, 0.45));
  for (int i = 0; i < 90; ++i) {
    const double x = w * hash01(15, i, 1), y = h * hash01(15, i, 2);
    const int cx = int((x - r[0]) / cw), cy = int((y - r[1]) / ch);
    if (x >= r[0] && x < r[0] + r[2] && (land(cx, cy) || land(cx + 1, cy) || land(cx + 2, cy))) continue;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 5, y - 3, x + 8, y - 3, x + 13, y);
    cairo_stroke(cr);
  }
  const double pad = 0.6;  // cells overlap a little, so that no seam shows
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
      const std::string k = kind_of(x, y);
      if (k.empty() || k == "sea") continue;
      const double px = r[0] + x * cw, py = r[1] + y * ch;
      Col c = pal::grass.mid;
      if (k == "sea_2") c = mix(pal::water.light, pal::water.mid, 0.4);
      else if (k.rfind("sand", 0) == 0) c = pal::earth.light;
      else if (k == "grass2") c = pal::grass.light;
      else if (k == "path" || k == "flowers") c = mix(pal::earth.light, pal::grass.mid, 0.35);
      else if (k == "road") c = pal::wood.mid;
      else if (k == "cliff" || k == "boulder") c = pal::stone.mid;
      else if (k == "tree" || k == "pine" || k == "bush") c = pal::grass.dark;
      cairo_rectangle(cr, px - pad, py - pad, cw + 2 * pad, ch + 2 * pad);
      set(cr, c);
      cairo_fill(cr);
    }
  // A dark line along every coast: land beside shallows or sea.
  set(cr, with_alpha(pal::grass.dark, 0.9));
  cairo_set_line_width(cr, 1.5);
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
      if (!land(x, y)) continue;
      const double px = r[0] + x * cw, py = r[1] + y * ch;
      if (!land(x - 1, y)) cairo_move_to(cr, px, py), cairo_line_to(cr, px, py + ch);
      if (!land(x + 1, y)) cairo_move_to(cr, px + cw, py), cairo_line_to(cr, px + cw, py + ch);
      if (!land(x, y - 1)) cairo_move_to(cr, px, py), cairo_line_to(cr, px + cw, py);
      if (!land(x, y + 1)) cairo_move_to(cr, px, py + ch), cairo_line_to(cr, px + cw, py + ch);
    }
  cairo_stroke(cr);
  // Woods and heights drawn small over their cells.
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
      const std::string k = kind_of(x, y);
      const double mx = r[0] + (x + 0.5) * cw, my = r[1] + (y + 0.5) * ch;
      if (k == "tree" || k == "pine") ball(cr, mx, my, cw * 0.45, ch * 0.4, pal::grass, 1);
      if (k == "cliff") {
        poly(cr, {mx - cw * 0.5, my + ch * 0.4, mx, my - ch * 0.5, mx + cw * 0.5, my + ch * 0.4}, 1, 1);
        vgrad(cr, my - ch * 0.5, my + ch * 0.4, pal::stone.light, pal::stone.dark);
        cairo_fill(cr);
      }
    }
}

// The base town seen from above, for the destination screen's town face:
// grass inside a stone wall, cobbled lanes from the square, and the four
// places with the east gate standing where the screen puts their marks
// (screen point + (1, 41) in the sheet: the back cut starts at sheet (1, 1)
// and is drawn 40 px above the screen).
void town_plan(cairo_t* cr, double w, double h) {
  constexpr double ox = 1, oy = 41;
  struct Spot {
    double x, y;
  };
  // The guild, home, the tavern, the equipment shop, the gate.
  const Spot spot[5] = {{288 + ox, 132 + oy}, {124 + ox, 200 + oy}, {616 + ox, 250 + oy},
                        {408 + ox, 308 + oy}, {822 + ox, 500 + oy}};
  const Spot square{480 + ox, 430 + oy};
  rrect(cr, 0, 0, w, h, 0);
  vgrad(cr, 0, h, pal::grass.light, pal::grass.mid);
  cairo_fill(cr);
  for (int i = 0; i < 70; ++i) {  // tufts
    const double x = w * hash01(21, i, 1), y = h * hash01(21, i, 2);
    strokes(cr, with_alpha(pal::grass.dark, 0.5), 2, {x, y, x - 3, y - 7, x, y, x + 3, y - 7});
  }
  // A path stroked twice: a dark rim, then the light top narrower.
  const auto rimmed = [cr](const Ramp& r, double outer, double inner) {
    set(cr, r.dark);
    cairo_set_line_width(cr, outer);
    cairo_stroke_preserve(cr);
    set(cr, r.light);
    cairo_set_line_width(cr, inner);
    cairo_stroke(cr);
  };
  // The wall round the town, open at the east gate.
  rrect(cr, 40, 20, spot[4].x - 40, h - 110, 40);
  rimmed(pal::stone, 22, 14);
  // Lanes from the square to every place.
  for (const Spot& sp : spot) {
    cairo_move_to(cr, square.x, square.y);
    cairo_curve_to(cr, square.x, sp.y + 60, sp.x, sp.y + 90, sp.x, sp.y + 30);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  rimmed(pal::earth, 34, 28);
  // The square and its well.
  ellipse(cr, square.x, square.y, 90, 60);
  set(cr, pal::earth.light);
  fill_ink(cr, 2, pal::earth.dark);
  ellipse(cr, square.x, square.y, 22, 16);
  set(cr, pal::stone.mid);
  fill_ink(cr, 2);
  ellipse(cr, square.x, square.y - 2, 13, 9);
  set(cr, pal::water.mid);
  cairo_fill(cr);
  // Trees in the corners of the plots.
  for (int i = 0; i < 16; ++i) {
    const double x = 90 + (w - 200) * hash01(22, i, 1), y = 80 + (h - 170) * hash01(22, i, 2);
    bool clear = std::hypot(x - square.x, y - square.y) > 130;
    for (const Spot& sp : spot) clear = clear && std::hypot(x - sp.x, y - sp.y) > 110;
    if (clear) ball(cr, x, y, 16, 14, pal::grass, 1.5);
  }
  // A building: walls, a roof in its colour, a door under the mark.
  const auto house = [&](const Spot& sp, double bw, double bh, const Ramp& roof) {
    const double x = sp.x - bw / 2, y = sp.y - bh;
    rrect(cr, x, y + bh * 0.45, bw, bh * 0.55 + 14, 3);
    set(cr, hex(0xfff0d0));
    fill_ink(cr, 2);
    poly(cr, {x - 10, y + bh * 0.5, x + bw * 0.5, y - 6, x + bw + 10, y + bh * 0.5}, 1, 1);
    vgrad(cr, y - 6, y + bh * 0.5, roof.light, roof.dark);
    fill_ink(cr, 2);
    rrect(cr, sp.x - 9, sp.y - 12, 18, 26, 6);
    set(cr, pal::wood.dark);
    fill_ink(cr, 1.5);
    for (double wx : {x + bw * 0.2, x + bw * 0.8 - 14}) {
      rrect(cr, wx, y + bh * 0.62, 14, 12, 2);
      set(cr, pal::water.light);
      fill_ink(cr, 1.5);
    }
  };
  house(spot[0], 170, 100, pal::cloth_blue);   // the guild hall
  house(spot[1], 110, 76, pal::cloth_red);     // home
  house(spot[2], 140, 86, pal::wood);          // the tavern
  house(spot[3], 130, 84, pal::cloth_green);   // the equipment shop
  // The east gate: two towers and the opening in the wall.
  const Spot gate = spot[4];
  rrect(cr, gate.x - 40, gate.y - 70, 80, 140, 4);
  set(cr, pal::earth.light);
  cairo_fill(cr);
  for (double ty : {gate.y - 90, gate.y + 50}) {
    rrect(cr, gate.x - 30, ty, 60, 44, 6);
    vgrad(cr, ty, ty + 44, pal::stone.light, pal::stone.dark);
    fill_ink(cr, 2);
  }
}

// Field character cuts with a fixed use: the party members' twelve-cut
// blocks of the characters sheet, the treasure chests and the pot (image
// 68) of the object sheets.
constexpr int kPartyCuts = 9 * 12, kChestCuts = 198, kPotCut = 204;

enum class Family { System, Farm, Logo, Cloud, WorldMap, Status, Portrait, BattleBg, Help, Characters, Objects, Picture, Other };

// The English twin of a sheet ("eset_006" beside "set_006") is of its family.
bool english_sheet(const std::string& f) { return f.rfind("eset", 0) == 0; }

Family family_of(const std::string& file) {
  const std::string f = english_sheet(file) ? file.substr(1) : file;
  if (f == "set_006") return Family::System;
  if (f == "set_018") return Family::Farm;
  if (f == "set_000" || f == "set_001") return Family::Logo;
  if (f == "set1_023" || f == "set1_024" || f == "set1_026" || f == "set_007" || f == "set_009") return Family::Cloud;
  if (f == "set_011" || f == "set_015" || f == "set_016" || f == "set_017" || f == "set_021") return Family::WorldMap;
  if (f >= "set1_012" && f <= "set1_016") return Family::Status;
  if (f >= "set1_000" && f <= "set1_009") return Family::Portrait;
  if (f >= "set_050" && f <= "set_068") return Family::BattleBg;
  if (f == "set_004" || f == "set_012" || f == "set_013") return Family::Help;
  if (f == "set_002" || f == "set1_020") return Family::Characters;
  if (f == "set1_019" || f == "set1_021") return Family::Objects;
  return Family::Other;
}

int number_of(const std::string& f) { return std::atoi(f.c_str() + f.find('_') + 1); }

void draw_pattern(cairo_t* cr, Family fam, const SheetSpec& s, size_t i, double w, double h) {
  const int n = static_cast<int>(i), num = number_of(s.file);
  if (fam == Family::Objects && art::field_trap(cr, n, w, h)) return;  // the set traps
  switch (fam) {
    case Family::System: return system_pattern(cr, n, w, h, english_sheet(s.file));
    case Family::Logo:
      if (s.file == "set_001") return logo_screen(cr, w, h);
      return logo(cr, w, h);
    case Family::Cloud: {
      // The clouds that drift over the field (sheets set1_023, set1_024) are a
      // thin veil: the people under them must stay in sight.
      if (s.file != "set1_023" && s.file != "set1_024") return cloud(cr, 0, 0, w, h, num * 7 + n, w >= 500 ? 0.7 : 0.95);
      cairo_push_group(cr);  // whole puffs first, then the veil over all of them
      cloud(cr, 0, 0, w, h, num * 7 + n, 0.95);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.4);
      return;
    }
    case Family::WorldMap:  // the cloud bands under the map
      for (int k = 0; k < 4; ++k) cloud(cr, w * (0.02 + 0.25 * k), 0, w * 0.22, h, num * 5 + k, 0.8);
      return;
    case Family::Portrait: return art::portrait_pattern(cr, w, h, num, n);
    case Family::BattleBg: return battle_piece(cr, num - 50, n, w, h);
    case Family::Farm: return art::farm_pattern(cr, n, w, h, english_sheet(s.file));
    case Family::Help: {
      // A strip lies at x 22 with the page's text from x 463 beside it: its
      // last 17 pixels stay clear, so the picture ends 8 pixels short of the
      // text.
      w -= kHelpStripClear;
      rrect(cr, 1, 1, w - 2, h - 2, h * 0.3);
      vgrad(cr, 0, h, hex(0xfff6e0), hex(0xe8d6b0));
      fill_ink(cr, 1.5, pal::wood.dark);
      cairo_save(cr);
      cairo_translate(cr, 4, 2);
      art::item_icon(cr, h - 4, h - 4, n);
      cairo_restore(cr);
      set(cr, with_alpha(pal::wood.dark, 0.5));
      for (int k = 0; k < 3; ++k) rrect(cr, h + 8 + k * (w - h - 16) / 3, h * 0.42, (w - h - 16) / 3 - 10, h * 0.16, 2);
      cairo_fill(cr);
      return;
    }
    case Family::Characters:
      if (num == 2 && n < kPartyCuts) {
        // The party's looks: blocks of twelve cuts, six walking (down, side
        // and up, two steps each), then six standing.
        const int j = n % 12;
        return art::field_figure(cr, w, h, n / 12, (j % 6) / 2, j < 6 ? j % 2 : 0);
      }
      if (n < 198) return art::field_figure(cr, w, h, n / 6 + (num == 20 ? 33 : 0), (n % 6) / 2, n % 2);
      return art::field_object(cr, w, h, n);
    case Family::Objects:
      // Cuts 202 and 203 (images 66 and 67): the pressed and the raised
      // form of a floor switch.
      if (n == 202 || n == 203) return art::floor_switch(cr, w, h, n == 202);
      // Cuts 205 and 206 (images 69 and 70): the inscription stone and the
      // great tablet of the ruins.
      if (n == 205 || n == 206) return art::stone_tablet(cr, w, h, n == 206);
      // Cut 208 (image 72): a clump of wild herbs to pick (Luka Island).
      if (n == 208) return art::herb_clump(cr, w, h);
      // Cuts 214-217 (images 77-80): the airship's gearwheel, propeller and
      // float stone, and the airship (Selim Island).
      if (n >= 214 && n <= 217) return art::airship_piece(cr, w, h, n - 214);
      // Cut 259 (image 109): the airship on the world map, wide and without
      // a shadow of its own (the field draws one on the ground below it).
      if (n == 259) return art::airship_piece(cr, w, h, 4);
      // Cuts 253-258 (image 108): the ship, from the front (253, 254), from
      // behind (255, 256) and from the side (257, 258), two frames each.
      if (n >= 253 && n <= 258) return art::sailing_ship(cr, w, h, (n - 253) / 2, (n - 253) % 2);
      // Cuts 210, 235 and 261 (image 110): the great bird, the third vehicle,
      // from the front, from behind and from the side.
      if (n == 210 || n == 235 || n == 261) return art::great_bird(cr, w, h, n == 210 ? 0 : n == 235 ? 1 : 2);
      // The treasure chests' cuts (closed and open, two kinds), and the pot (image 68).
      if (n >= kChestCuts && n < kChestCuts + 4) return art::treasure_chest(cr, w, h, (n - kChestCuts) / 2, n % 2 == 1);
      if (n == kPotCut) return art::field_object(cr, w, h, 3);
      return art::field_object(cr, w, h, n + (n / 16) * 3 + num);
    default:
      if (s.file == "set_019" && n == 0) return art::point_shop_button(cr, w, h);
      if (s.file == "set_024" && n == 2) return art::cannon_button(cr, w, h);
      if (s.file == "set_024" && n == 0) return art::ammo_frame(cr, w, h);
      if (s.file == "set_024" && n == 3) return art::ammo_empty(cr, w, h);
      // Cuts 4-29 (patterns 408-433): the cannon strip's ammunition, the
      // monster of model n - 4 as the turn bar draws it.
      if (s.file == "set_024" && n >= kAmmoMonsterCut && n < kAmmoMonsterCut + kAmmoMonsterModels)
        return monster_icon(cr, w, h, n - kAmmoMonsterCut);
      if (art::pot_sheet_pattern(cr, s.file, n, w, h)) return;
      if (art::web_sheet_pattern(cr, s.file, n, w, h)) return;
      return generic_pattern(cr, n, w, h, num * 5);
  }
}

// Copies each pattern's border pixels two pixels out into the empty space
// around it, so that a pattern drawn stretched with smooth filtering does
// not fade into its transparent surroundings at its edges.
void pad_edges(Canvas& c, const SheetSpec& s) {
  const int w = c.width(), h = c.height();
  std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
  for (size_t i = 0; i < pattern_count(s); ++i) {
    const Rect r = pattern_rect(s, i);
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, h); ++y)
      std::fill_n(mask.begin() + ptrdiff_t(size_t(y) * size_t(w) + size_t(std::max(r.x, 0))),
                  std::max(0, std::min(r.x + r.w, w) - std::max(r.x, 0)), uint8_t{1});
  }
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::pair<size_t, Rgba>> grown;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t k = size_t(y) * size_t(w) + size_t(x);
        if (mask[k] != 0) continue;
        // The most opaque neighbour wins (a gap shared by two cuts takes the one that shows).
        static constexpr int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        bool found = false;
        Rgba best{};
        for (const auto& o : d) {
          const int nx = x + o[0], ny = y + o[1];
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || mask[size_t(ny) * size_t(w) + size_t(nx)] == 0) continue;
          const Rgba col = c.at(nx, ny);
          if (!found || col.a > best.a) best = col;
          found = true;
        }
        if (found) grown.emplace_back(k, best);
      }
    for (const auto& [k, col] : grown) {
      mask[k] = 2;
      c.put(int(k % size_t(w)), int(k / size_t(w)), col);
    }
  }
}

}  // namespace

Canvas draw_art_sheet(const SheetSpec& s) {
  int w, h;
  sheet_size(s, w, h);
  Surface surf(w, h);
  cairo_t* cr = surf.cr();
  const size_t n = pattern_count(s);
  if (n == 0) {
    // Whole pictures: title backgrounds, menu backgrounds, the overlay.
    const int num = number_of(s.file);
    if (s.file == "set_010") {
      // The strip at the foot of the title screen: only its top rows show,
      // continuing the hills' ground.
      rrect(cr, 0, 0, w, h, 0);
      vgrad(cr, 0, 48, pal::grass.mid, pal::grass.dark);
      cairo_fill(cr);
      for (int i = 0; i < w; i += 24) {
        ellipse(cr, i + 12 * hash01(i, 10), 6 + 10 * hash01(i, 11), 10, 4);
        set(cr, with_alpha(pal::grass.light, 0.35));
        cairo_fill(cr);
      }
    } else if (s.file == "set_008") {
      // The title's social-page button: a framed plate with a speech
      // bubble of three dots.
      panel(cr, 1, 1, w - 2, h - 2, 10, pal::panel, 2);
      const double bx = w * 0.5 - h * 0.55, by = h * 0.2, bw = h * 1.1, bh = h * 0.5;
      rrect(cr, bx, by, bw, bh, bh * 0.4);
      cairo_move_to(cr, bx + bw * 0.25, by + bh - 1);
      cairo_line_to(cr, bx + bw * 0.18, by + bh + h * 0.18);
      cairo_line_to(cr, bx + bw * 0.45, by + bh - 1);
      cairo_close_path(cr);
      set(cr, pal::text_white);
      cairo_fill(cr);
      for (int k = 0; k < 3; ++k) {
        ellipse(cr, bx + bw * (0.28 + 0.22 * k), by + bh * 0.5, bh * 0.11, bh * 0.11);
        set(cr, pal::panel.dark);
        cairo_fill(cr);
      }
    } else if (s.file == "set1_025") {
      shutter_frames(cr);
    } else if (s.file.find("set1_") != std::string::npos && art::tutorial_chart(cr, num, w, h, english_sheet(s.file))) {
      // a tutorial chart, drawn by the call
    } else {
      const bool night = s.file.rfind("set1_", 0) == 0;
      landscape(cr, w, h, num, night ? Ramp{hex(0x6a8ad0), hex(0x2e4a9a), hex(0x141e4a)} : pal::sky,
                night ? pal::cloth_green : pal::grass);
    }
    return surf.canvas();
  }
  const Family fam = family_of(s.file);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Rect ra = pattern_rect(s, a), rb = pattern_rect(s, b);
    return int64_t(ra.w) * ra.h > int64_t(rb.w) * rb.h;
  });
  std::vector<Rect> drawn;
  for (size_t i : order) {
    const Rect r = pattern_rect(s, i);
    // A cut lying inside one already drawn shows part of that picture.
    const bool inside = std::any_of(drawn.begin(), drawn.end(), [&](const Rect& o) {
      return r.x >= o.x && r.y >= o.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h;
    });
    if (inside) continue;
    drawn.push_back(r);
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    if (fam == Family::WorldMap && r.h >= 120) {
      // The map's cuts overlap: each shows its part of one picture in sheet coordinates.
      if (number_of(s.file) == 21)
        town_plan(cr, 969, 720);
      else if (number_of(s.file) == WorldTables::world_map_img_tbl[0])
        world_chart(cr, 969, 720);
      else
        world_map(cr, 969, 720, number_of(s.file));
    } else if (fam == Family::Status) {
      art::status_pattern(cr, number_of(s.file) - 12, static_cast<int>(i), r.x, r.y);
    } else {
      cairo_translate(cr, r.x, r.y);
      draw_pattern(cr, fam, s, i, r.w, r.h);
    }
    cairo_restore(cr);
  }
  Canvas c = surf.canvas();
  pad_edges(c, s);
  return c;
}

// ---- raw monster sheets -----------------------------------------------------------

std::vector<uint8_t> art_raw_indices(const SheetSpec& s) {
  int w, h;
  sheet_size(s, w, h);
  Surface surf(w, h);
  cairo_t* cr = surf.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const auto idx = [](int i) { return Col{i / 255.0, 0, 0, 1}; };
  const art::MonsterInks k{idx(1), idx(3), idx(4), idx(2), idx(5), idx(6), idx(7), idx(8), idx(9)};
  cairo_translate(cr, 2, 2);
  art::monster(cr, w - 4, h - 4, monster_family(s.first), s.first / kMonsterFamilies, k, 2);
  const Canvas c = surf.canvas();
  std::vector<uint8_t> out(size_t(w) * size_t(h));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = c.pixels()[4 * i + 3] < 128 ? 0 : std::min<uint8_t>(c.pixels()[4 * i], kRawColours - 1);
  return out;
}

namespace {
void put_rgb(std::vector<uint8_t>& p, int i, Col c) {
  p[size_t(3 * i)] = uint8_t(std::lround(std::clamp(c.r, 0.0, 1.0) * 255));
  p[size_t(3 * i + 1)] = uint8_t(std::lround(std::clamp(c.g, 0.0, 1.0) * 255));
  p[size_t(3 * i + 2)] = uint8_t(std::lround(std::clamp(c.b, 0.0, 1.0) * 255));
}
std::vector<uint8_t> monster_palette(const Ramp& r, const Ramp& accent) {
  std::vector<uint8_t> p(kRawColours * 3);
  for (int i = 0; i < kRawColours; ++i) put_rgb(p, i, Col{i / 16.0, i / 16.0, i / 16.0});
  put_rgb(p, 0, Col{0, 0, 0});
  put_rgb(p, 1, r.mid);
  put_rgb(p, 2, pal::ink);
  put_rgb(p, 3, r.light);
  put_rgb(p, 4, r.dark);
  put_rgb(p, 5, hex(0xffffff));
  put_rgb(p, 6, pal::ink);
  put_rgb(p, 7, accent.light);
  put_rgb(p, 8, accent.mid);
  put_rgb(p, 9, hex(0xf1ead8));
  return p;
}
}  // namespace

std::vector<uint8_t> art_raw_palette() { return monster_palette(pal::grass, pal::earth); }

std::vector<uint8_t> art_palette_bytes(int p) { return monster_palette(ramp_of(p + 40), ramp_of(p * 7 + 3)); }

// ---- system textures ------------------------------------------------------------------

Canvas draw_art_system_texture(int idx) {
  int w = 64, h = 64;
  if (idx <= 1) w = h = 114;
  else if (idx <= 10) w = h = 256;
  else if (idx == 11) w = 191, h = 46;
  else if (idx >= 14) w = 1136, h = 768;
  Surface surf(w, h);
  cairo_t* cr = surf.cr();
  switch (idx) {
    case 0:
    case 1: {  // the action button, released and pressed
      const Ramp face = idx == 0 ? pal::panel : Ramp{pal::panel.mid, pal::panel.dark, hex(0x080c20)};
      ball(cr, 57, 57, 52, 52, face, 3);
      cairo_new_path(cr);
      cairo_arc(cr, 57, 57, 46, 0, 2 * M_PI);
      set(cr, with_alpha(pal::frame_light, 0.8));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      text(cr, "A", 57, 57 + (idx ? 2 : 0), 52, pal::text_white, pal::ink, 2.5);
      break;
    }
    case 2:  // the direction pad
      ball(cr, 128, 128, 122, 122, Ramp{hex(0x3a4a6a, 0.7), hex(0x1d2a48, 0.7), hex(0x0e1428, 0.7)}, 3);
      rrect(cr, 98, 30, 60, 196, 14);
      rrect(cr, 30, 98, 196, 60, 14);
      vgrad(cr, 30, 226, pal::metal.light, pal::metal.dark);
      cairo_fill(cr);
      break;
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: {
      // right, up, left, down, right-up, left-up, left-down, right-down
      static constexpr double angle[8] = {0, -90, 180, 90, -45, -135, 135, 45};
      ball(cr, 128, 128, 122, 122, Ramp{hex(0x3a4a6a, 0.7), hex(0x1d2a48, 0.7), hex(0x0e1428, 0.7)}, 3);
      cairo_translate(cr, 128, 128);
      cairo_rotate(cr, angle[idx - 3] * M_PI / 180);
      cairo_new_path(cr);
      cairo_move_to(cr, 100, 0);
      cairo_line_to(cr, -20, 80);
      cairo_line_to(cr, 0, 0);
      cairo_line_to(cr, -20, -80);
      cairo_close_path(cr);
      vgrad(cr, -80, 80, pal::gold.light, pal::gold.dark);
      fill_ink(cr, 4);
      break;
    }
    case 11:  // the sign-in button of the game service
      button(cr, w, h, 1, "SIGN IN");
      break;
    case 12:
    case 13:
      ball(cr, 32, 32, 29, 29, idx == 12 ? pal::cloth_green : pal::gold, 2.5);
      cairo_translate(cr, 12, 12);
      item(cr, 40, 40, idx == 12 ? Item::Gear : Item::Star, 0);
      break;
    default: {  // 14: the start picture; the 960x640 screen sees its middle
      landscape(cr, w, h, 3, Ramp{hex(0x6a8ad0), hex(0x2e4a9a), hex(0x141e4a)}, pal::cloth_green);
      cairo_translate(cr, 88, 64);
      cairo_save(cr);
      cairo_translate(cr, 30, 60);
      logo(cr, 900, 350);
      cairo_restore(cr);
      text(cr, "NOW LOADING", 480, 500, 34, pal::text_white, pal::ink, 3);
      break;
    }
  }
  return surf.canvas();
}

}  // namespace mhtools
