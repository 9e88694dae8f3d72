#include "tools/art_menu.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/art.h"
#include "tools/art_shapes.h"

namespace mhtools::art {

using namespace paint;

namespace {

// Every shape below is laid out in a unit square scaled to s pixels.
struct Box {
  cairo_t* cr;
  double s, lw;
  double operator()(double u) const { return u * s; }
};

void poly(const Box& b, std::initializer_list<double> uv) { paint::poly(b.cr, uv, b.s, b.s); }

// Fills the current path light to dark along the diagonal of (x0, y0)-(x1, y1), then inks it.
void diag(const Box& b, const Ramp& r, double x0, double y0, double x1, double y1, double lw) {
  ramp_source(b.cr, cairo_pattern_create_linear(b(x0), b(y0), b(x1), b(y1)), r, 0.55);
  fill_ink(b.cr, lw);
}

void rect(const Box& b, double x, double y, double w, double h, double r) {
  rrect(b.cr, b(x), b(y), b(w), b(h), b(r));
}

// A drawn item placed at (x, y) with side k, in units of the box.
void put_item(const Box& b, Item kind, int variety, double x, double y, double k) {
  cairo_save(b.cr);
  cairo_translate(b.cr, b(x), b(y));
  item(b.cr, b(k), b(k), kind, variety);
  cairo_restore(b.cr);
}

// A four-pointed white sparkle.
void sparkle(const Box& b, double cx, double cy, double r) {
  star(b.cr, b(cx), b(cy), 4, b(r), b(r * 0.28), -M_PI / 2);
  set(b.cr, hex(0xfffbe0));
  cairo_fill(b.cr);
}

// Strokes the current path wide in colour outer, then narrower in inner over it.
void two_tone(const Box& b, Col outer, double outer_w, Col inner, double inner_w) {
  set(b.cr, outer);
  cairo_set_line_width(b.cr, outer_w);
  cairo_stroke_preserve(b.cr);
  set(b.cr, inner);
  cairo_set_line_width(b.cr, inner_w);
  cairo_stroke(b.cr);
}

// Parallel text lines on a page.
void lines(const Box& b, double x, double y, double w, double step, int n, Col c) {
  cairo_new_path(b.cr);
  for (int i = 0; i < n; ++i) rect(b, x, y + step * i, i == n - 1 ? w * 0.6 : w, 0.035, 0.012);
  set(b.cr, c);
  cairo_fill(b.cr);
}

// ---- the main menu's entries ----------------------------------------------------

void items_bag(const Box& b) {
  // A bag, a potion peeking out behind it.
  put_item(b, Item::Potion, 0, 0.46, 0.02, 0.5);
  put_item(b, Item::Bag, 0, 0.04, 0.16, 0.82);
}

void equipment(const Box& b) {
  // A sword across a shield.
  put_item(b, Item::Shield, 0, 0.02, 0.12, 0.74);
  put_item(b, Item::Sword, 1, 0.22, 0.04, 0.78);
}

void status_card(const Box& b) {
  // A character card: a head and shoulders beside three stat bars.
  rect(b, 0.06, 0.16, 0.88, 0.68, 0.07);
  diag(b, Ramp{hex(0xfffaf0), hex(0xf0e2c2), hex(0xcdb68a)}, 0, 0.16, 0.4, 1, b.lw);
  cairo_new_path(b.cr);
  cairo_arc(b.cr, b(0.3), b(0.68), b(0.17), M_PI, 2 * M_PI);
  cairo_close_path(b.cr);
  diag(b, pal::cloth_blue, 0.13, 0.5, 0.47, 0.7, b.lw * 0.8);
  ball(b.cr, b(0.3), b(0.4), b(0.11), b(0.11), pal::skin, b.lw * 0.8);
  const Ramp bars[] = {pal::grass, pal::water, pal::fire};
  const double len[] = {0.34, 0.24, 0.3};
  for (int i = 0; i < 3; ++i) {
    rect(b, 0.52, 0.3 + 0.14 * i, 0.36, 0.08, 0.03);
    set(b.cr, hex(0x3a3350, 0.35));
    cairo_fill(b.cr);
    rect(b, 0.52, 0.3 + 0.14 * i, len[i], 0.08, 0.03);
    diag(b, bars[i], 0.52, 0.3 + 0.14 * i, 0.52, 0.38 + 0.14 * i, b.lw * 0.6);
  }
}

void memo_pad(const Box& b) {
  // A ring-bound notepad with written lines and a pencil.
  rect(b, 0.12, 0.14, 0.62, 0.76, 0.05);
  diag(b, Ramp{hex(0xfffdf4), hex(0xf6ecd2), hex(0xd8c49a)}, 0.1, 0.1, 0.7, 0.9, b.lw);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(b.cr);
    cairo_arc(b.cr, b(0.22 + 0.14 * i), b(0.15), b(0.035), 0, 2 * M_PI);
    set(b.cr, pal::metal.mid);
    fill_ink(b.cr, b.lw * 0.6);
  }
  lines(b, 0.2, 0.32, 0.46, 0.12, 4, pal::cloth_blue.mid);
  // The pencil: body, wooden tip and lead.
  poly(b, {0.86, 0.22, 0.96, 0.32, 0.6, 0.78, 0.5, 0.68});
  diag(b, pal::gold, 0.5, 0.2, 0.96, 0.8, b.lw);
  poly(b, {0.5, 0.68, 0.6, 0.78, 0.46, 0.86});
  set(b.cr, pal::wood.light);
  fill_ink(b.cr, b.lw * 0.8);
  poly(b, {0.49, 0.8, 0.52, 0.83, 0.46, 0.86});
  set(b.cr, pal::ink);
  cairo_fill(b.cr);
  poly(b, {0.86, 0.22, 0.96, 0.32, 0.92, 0.36, 0.82, 0.26});
  set(b.cr, pal::cloth_red.light);
  fill_ink(b.cr, b.lw * 0.8);
}

void bestiary_book(const Box& b) {
  // An open book: a monster drawn on the left page, notes on the right.
  const Ramp cover = pal::cloth_green;
  poly(b, {0.02, 0.24, 0.5, 0.3, 0.98, 0.24, 0.98, 0.86, 0.5, 0.92, 0.02, 0.86});
  diag(b, cover, 0, 0.2, 1, 0.95, b.lw);
  const Ramp page{hex(0xfffdf4), hex(0xf6ecd2), hex(0xd8c49a)};
  poly(b, {0.07, 0.18, 0.5, 0.24, 0.5, 0.86, 0.07, 0.8});
  diag(b, page, 0.07, 0.18, 0.5, 0.86, b.lw * 0.8);
  poly(b, {0.5, 0.24, 0.93, 0.18, 0.93, 0.8, 0.5, 0.86});
  diag(b, page, 0.5, 0.18, 0.93, 0.86, b.lw * 0.8);
  cairo_save(b.cr);
  cairo_translate(b.cr, b(0.1), b(0.28));
  monster(b.cr, b(0.36), b(0.4), 0, 0, monster_inks(ramp_of(7)), b.lw * 0.7);
  cairo_restore(b.cr);
  lines(b, 0.56, 0.34, 0.3, 0.11, 4, pal::wood.mid);
}

void custom_anvil(const Box& b) {
  // A hammer striking a blade on an anvil, sparks flying.
  poly(b, {0.12, 0.56, 0.84, 0.56, 0.74, 0.68, 0.62, 0.7, 0.66, 0.84, 0.8, 0.9, 0.2, 0.9, 0.34, 0.84, 0.38, 0.7,
           0.2, 0.66});
  diag(b, pal::stone, 0.1, 0.5, 0.8, 0.95, b.lw);
  poly(b, {0.16, 0.48, 0.8, 0.46, 0.84, 0.52, 0.2, 0.54});
  diag(b, pal::metal, 0.16, 0.44, 0.84, 0.56, b.lw * 0.8);
  // The hammer, raised over the blade.
  cairo_save(b.cr);
  cairo_translate(b.cr, b(0.6), b(0.32));
  cairo_rotate(b.cr, -0.6);
  rect(b, -0.04, -0.02, 0.08, 0.44, 0.02);
  diag(b, pal::wood, -0.04, 0, 0.04, 0.4, b.lw);
  rect(b, -0.16, -0.14, 0.32, 0.14, 0.03);
  diag(b, pal::metal, -0.16, -0.14, 0.16, 0, b.lw);
  cairo_restore(b.cr);
  sparkle(b, 0.3, 0.34, 0.09);
  sparkle(b, 0.44, 0.22, 0.06);
  sparkle(b, 0.2, 0.2, 0.05);
}

void skill_slots(const Box& b) {
  // A tablet with three sockets holding skill orbs, one still empty.
  rect(b, 0.04, 0.28, 0.92, 0.46, 0.1);
  diag(b, pal::cloth_violet, 0.04, 0.28, 0.96, 0.74, b.lw);
  const Ramp orbs[] = {pal::fire, pal::frost, pal::wind};
  for (int i = 0; i < 3; ++i) {
    const double cx = 0.22 + 0.28 * i, cy = 0.51;
    cairo_new_path(b.cr);
    cairo_arc(b.cr, b(cx), b(cy), b(0.13), 0, 2 * M_PI);
    set(b.cr, pal::cloth_violet.dark);
    fill_ink(b.cr, b.lw * 0.8);
    if (i < 2) {
      ball(b.cr, b(cx), b(cy), b(0.1), b(0.1), orbs[i], b.lw * 0.7);
    } else {
      cairo_new_path(b.cr);
      rect(b, cx - 0.06, cy - 0.016, 0.12, 0.032, 0.01);
      rect(b, cx - 0.016, cy - 0.06, 0.032, 0.12, 0.01);
      set(b.cr, pal::frame_light);
      cairo_fill(b.cr);
    }
  }
  sparkle(b, 0.78, 0.2, 0.1);
  sparkle(b, 0.14, 0.82, 0.07);
}

void strategy_board(const Box& b) {
  // A battle plan: a field with allied rings, an enemy cross and the arrow of the attack.
  rect(b, 0.06, 0.12, 0.88, 0.78, 0.06);
  diag(b, pal::wood, 0.06, 0.12, 0.94, 0.9, b.lw);
  rect(b, 0.12, 0.18, 0.76, 0.66, 0.03);
  diag(b, pal::grass, 0.12, 0.18, 0.88, 0.84, b.lw * 0.6);
  for (const double y : {0.4, 0.64}) {
    cairo_new_path(b.cr);
    cairo_arc(b.cr, b(0.26), b(y), b(0.065), 0, 2 * M_PI);
    two_tone(b, hex(0xffffff), b(0.035), pal::cloth_blue.mid, b(0.018));
  }
  cairo_new_path(b.cr);
  const double d = 0.06, cx = 0.74, cy = 0.36;
  cairo_move_to(b.cr, b(cx - d), b(cy - d));
  cairo_line_to(b.cr, b(cx + d), b(cy + d));
  cairo_move_to(b.cr, b(cx + d), b(cy - d));
  cairo_line_to(b.cr, b(cx - d), b(cy + d));
  cairo_set_line_cap(b.cr, CAIRO_LINE_CAP_ROUND);
  set(b.cr, pal::cloth_red.mid);
  cairo_set_line_width(b.cr, b(0.04));
  cairo_stroke(b.cr);
  // The arrow from the lower ring to the cross.
  cairo_new_path(b.cr);
  cairo_move_to(b.cr, b(0.34), b(0.66));
  cairo_curve_to(b.cr, b(0.52), b(0.7), b(0.6), b(0.56), b(0.64), b(0.46));
  set(b.cr, hex(0xfff2a0));
  cairo_set_line_width(b.cr, b(0.035));
  cairo_stroke(b.cr);
  poly(b, {0.6, 0.4, 0.7, 0.42, 0.6, 0.5});
  set(b.cr, hex(0xfff2a0));
  cairo_fill(b.cr);
  cairo_set_line_cap(b.cr, CAIRO_LINE_CAP_BUTT);
}

void system_gears(const Box& b) {
  // Two meshing cogs.
  put_item(b, Item::Gear, 0, 0.3, 0.28, 0.7);
  cairo_save(b.cr);
  cairo_translate(b.cr, b(0.04), b(0.06));
  cairo_translate(b.cr, b(0.24), b(0.24));
  cairo_rotate(b.cr, 0.2);
  cairo_translate(b.cr, -b(0.24), -b(0.24));
  item(b.cr, b(0.48), b(0.48), Item::Gear, 1);
  cairo_restore(b.cr);
}

void help_balloon(const Box& b) {
  // A speech balloon with a question mark.
  rect(b, 0.08, 0.1, 0.84, 0.66, 0.22);
  cairo_move_to(b.cr, b(0.3), b(0.74));
  cairo_line_to(b.cr, b(0.22), b(0.94));
  cairo_line_to(b.cr, b(0.5), b(0.75));
  vgrad(b.cr, b(0.1), b(0.95), hex(0xffffff), hex(0xdbe6ff));
  fill_ink(b.cr, b.lw);
  text(b.cr, "?", b(0.5), b(0.44), b(0.62), pal::cloth_blue.mid, pal::ink, b.lw * 0.8);
}

void farm_pot(const Box& b) {
  // A clay pot with a sprouting seedling.
  cairo_new_path(b.cr);
  cairo_move_to(b.cr, b(0.5), b(0.62));
  cairo_curve_to(b.cr, b(0.5), b(0.44), b(0.5), b(0.36), b(0.52), b(0.28));
  two_tone(b, pal::ink, b(0.07), pal::grass.mid, b(0.04));
  for (const int side : {-1, 1}) {
    const double bx = 0.51, by = side < 0 ? 0.4 : 0.32, tx = bx + side * 0.3, ty = by - 0.12;
    curves(b.cr,
           {bx, by, bx + side * 0.08, by - 0.18, tx - side * 0.06, ty - 0.08, tx, ty, tx - side * 0.04, ty + 0.14,
            bx + side * 0.12, by + 0.06, bx, by},
           b.s, b.s);
    diag(b, pal::grass, bx - 0.2, by - 0.25, bx + 0.2, by + 0.05, b.lw);
  }
  poly(b, {0.2, 0.6, 0.8, 0.6, 0.72, 0.94, 0.28, 0.94});
  diag(b, Ramp{hex(0xf0a070), hex(0xc8683c), hex(0x7c3a1e)}, 0.2, 0.6, 0.8, 0.94, b.lw);
  rect(b, 0.14, 0.54, 0.72, 0.12, 0.03);
  diag(b, Ramp{hex(0xf4b080), hex(0xd27444), hex(0x8a4222)}, 0.14, 0.54, 0.86, 0.66, b.lw);
}

void point_gem(const Box& b) {
  // A cut gem on a gold "P" coin: the shop of points.
  ball(b.cr, b(0.34), b(0.64), b(0.26), b(0.26), pal::gold, b.lw);
  text(b.cr, "P", b(0.34), b(0.65), b(0.3), hex(0xfff6d0), pal::gold.dark, b.lw * 0.8);
  put_item(b, Item::Gem, 3, 0.36, 0.06, 0.62);
  sparkle(b, 0.86, 0.16, 0.1);
  sparkle(b, 0.2, 0.2, 0.07);
}

// ---- the system menu's entries ---------------------------------------------------

// A closed journal with a gold clasp, its cover in ramp r.
void journal(const Box& b, const Ramp& r) {
  rect(b, 0.1, 0.2, 0.56, 0.7, 0.05);
  diag(b, r, 0.1, 0.2, 0.66, 0.9, b.lw);
  rect(b, 0.1, 0.2, 0.1, 0.7, 0.03);
  set(b.cr, r.dark);
  fill_ink(b.cr, b.lw * 0.7);
  rect(b, 0.62, 0.26, 0.06, 0.6, 0.02);
  set(b.cr, hex(0xfff6e0));
  fill_ink(b.cr, b.lw * 0.6);
  ball(b.cr, b(0.42), b(0.52), b(0.08), b(0.08), pal::gold, b.lw * 0.7);
}

// A thick arrow at (cx, cy) pointing down (or up), filled in ramp r.
void big_arrow(const Box& b, double cx, double cy, bool down, const Ramp& r) {
  const double d = down ? 1 : -1;
  poly(b, {cx - 0.08, cy - 0.2 * d, cx + 0.08, cy - 0.2 * d, cx + 0.08, cy, cx + 0.17, cy, cx, cy + 0.2 * d, cx - 0.17,
           cy, cx - 0.08, cy});
  diag(b, r, cx - 0.17, cy - 0.2, cx + 0.17, cy + 0.2, b.lw);
}

void save_journal(const Box& b) {
  journal(b, pal::cloth_blue);
  big_arrow(b, 0.74, 0.34, true, pal::gold);
}

void load_journal(const Box& b) {
  journal(b, pal::cloth_green);
  big_arrow(b, 0.74, 0.4, false, pal::wind);
}

void record_trophy(const Box& b) {
  // A gold cup with two handles on a stepped stand.
  for (const int sd : {-1, 1}) {
    cairo_new_path(b.cr);
    cairo_arc(b.cr, b(0.5 + sd * 0.26), b(0.34), b(0.1), 0, 2 * M_PI);
    two_tone(b, pal::ink, b(0.07), pal::gold.mid, b(0.035));
  }
  cairo_new_path(b.cr);
  cairo_move_to(b.cr, b(0.24), b(0.16));
  cairo_line_to(b.cr, b(0.76), b(0.16));
  cairo_curve_to(b.cr, b(0.76), b(0.5), b(0.62), b(0.6), b(0.5), b(0.6));
  cairo_curve_to(b.cr, b(0.38), b(0.6), b(0.24), b(0.5), b(0.24), b(0.16));
  cairo_close_path(b.cr);
  diag(b, pal::gold, 0.24, 0.16, 0.76, 0.6, b.lw);
  rect(b, 0.45, 0.58, 0.1, 0.14, 0.02);
  diag(b, pal::gold, 0.45, 0.58, 0.55, 0.72, b.lw * 0.8);
  rect(b, 0.3, 0.72, 0.4, 0.16, 0.03);
  diag(b, pal::wood, 0.3, 0.72, 0.7, 0.88, b.lw);
  sparkle(b, 0.38, 0.28, 0.07);
}

void title_house(const Box& b) {
  // Home: a cottage with a red roof, a door and a window.
  rect(b, 0.2, 0.46, 0.6, 0.42, 0.02);
  diag(b, Ramp{hex(0xfff6e0), hex(0xeedcb4), hex(0xc4a878)}, 0.2, 0.46, 0.8, 0.88, b.lw);
  poly(b, {0.1, 0.5, 0.5, 0.14, 0.9, 0.5});
  diag(b, pal::cloth_red, 0.1, 0.14, 0.9, 0.5, b.lw);
  rect(b, 0.42, 0.62, 0.16, 0.26, 0.02);
  diag(b, pal::wood, 0.42, 0.62, 0.58, 0.88, b.lw * 0.8);
  rect(b, 0.64, 0.56, 0.1, 0.1, 0.01);
  set(b.cr, pal::sky.mid);
  fill_ink(b.cr, b.lw * 0.6);
}

void option_sliders(const Box& b) {
  // Three sliders, their knobs at different places.
  const double at[] = {0.66, 0.34, 0.52};
  for (int i = 0; i < 3; ++i) {
    const double y = 0.26 + 0.24 * i;
    rect(b, 0.12, y - 0.035, 0.76, 0.07, 0.035);
    set(b.cr, pal::panel.dark);
    fill_ink(b.cr, b.lw * 0.7);
    rect(b, 0.12, y - 0.035, at[i] - 0.12, 0.07, 0.035);
    diag(b, pal::water, 0.12, y - 0.035, 0.12, y + 0.035, b.lw * 0.7);
    ball(b.cr, b(at[i]), b(y), b(0.08), b(0.08), pal::metal, b.lw * 0.8);
  }
}

}  // namespace

// The names under the icons 32-48, in pattern order.
constexpr const char* kIconNames[17][2] = {
    {"アイテム", "Items"},      {"魔法・スキル", "Magic/Skills"}, {"装備", "Equipment"}, {"メモ", "Memo"},
    {"陣形", "Formation"},      {"図鑑", "Bestiary"},             {"ショップ", "Shop"},   {"カスタム", "Custom"},
    {"ステータス", "Status"},   {"植木鉢", "Plant pots"},         {"システム", "System"}, {"ヘルプ", "Help"},
    {"セーブ", "Save"},         {"ロード", "Load"},               {"記録", "Records"},    {"タイトル", "Title"},
    {"オプション", "Options"}};

bool menu_icon(cairo_t* cr, int n, double w, double h, bool english) {
  void (*draw)(const Box&) = nullptr;
  switch (n) {
    case 32: draw = items_bag; break;
    case 33: draw = skill_slots; break;
    case 34: draw = equipment; break;
    case 35: draw = memo_pad; break;
    case 36: draw = strategy_board; break;
    case 37: draw = bestiary_book; break;
    case 38: draw = point_gem; break;
    case 39: draw = custom_anvil; break;
    case 40: draw = status_card; break;
    case 41: draw = farm_pot; break;
    case 42: draw = system_gears; break;
    case 43: draw = help_balloon; break;
    case 44: draw = save_journal; break;
    case 45: draw = load_journal; break;
    case 46: draw = record_trophy; break;
    case 47: draw = title_house; break;
    case 48: draw = option_sliders; break;
    default: return false;
  }
  panel(cr, 2, 2, w - 4, h - 4, 18, pal::panel, 3);
  // The picture over the entry's name, which sits on a darker band.
  const double band = h * 0.26;
  const double s = std::min(w * 0.8, (h - band) * 0.9);
  cairo_save(cr);
  cairo_translate(cr, (w - s) / 2, 6 + (h - band - 6 - s) / 2);
  draw(Box{cr, s, std::max(1.5, s / 30)});
  cairo_restore(cr);
  rrect(cr, 9, h - band - 4, w - 18, band - 4, band * 0.3);
  set(cr, with_alpha(pal::panel.dark, 0.85));
  cairo_fill(cr);
  const char* name = kIconNames[n - 32][english ? 1 : 0];
  double size = band * 0.62;
  while (size > 10 && text_width(cr, name, size) > w - 26) size -= 1;
  text(cr, name, w / 2, h - band / 2 - 6, size, pal::text_white, pal::ink, std::max(1.0, size / 10));
  return true;
}

bool wallet_icon(cairo_t* cr, int n, double w, double h) {
  if (n != 263 && n != 264) return false;
  const double s = std::min(w, h);
  const Box b{cr, s, std::max(1.0, s / 18)};
  cairo_save(cr);
  cairo_translate(cr, (w - s) / 2, (h - s) / 2);
  if (n == 263) {
    // Money: a short stack of gold coins with one coin standing in front.
    for (int i = 0; i < 3; ++i) {
      const double y = 0.74 - 0.15 * i;
      rect(b, 0.04, y, 0.6, 0.16, 0.07);
      vgrad(cr, b(y), b(y + 0.16), pal::gold.light, pal::gold.mid);
      fill_ink(cr, b.lw * 0.8);
    }
    ball(cr, b(0.64), b(0.6), b(0.32), b(0.32), pal::gold, b.lw);
    ellipse(cr, b(0.64), b(0.6), b(0.17), b(0.17));
    set(cr, with_alpha(pal::gold.dark, 0.9));
    cairo_set_line_width(cr, b.lw);
    cairo_stroke(cr);
  } else {
    // Points: a violet cut gem with a spark.
    poly(b, {0.5, 0.06, 0.9, 0.38, 0.5, 0.94, 0.1, 0.38});
    diag(b, pal::cloth_violet, 0.1, 0.06, 0.9, 0.94, b.lw);
    poly(b, {0.3, 0.38, 0.5, 0.16, 0.7, 0.38, 0.5, 0.6});
    set(cr, with_alpha(hex(0xffffff), 0.45));
    cairo_fill(cr);
    sparkle(b, 0.8, 0.14, 0.14);
  }
  cairo_restore(cr);
  return true;
}

bool battle_gauge_piece(cairo_t* cr, int n, double w, double h) {
  if (n == 161) {
    // The frame: a dark well inside a light line, rounded, 3 pixels a side.
    rrect(cr, 0.5, 0.5, w - 1, h - 1, std::min(4.0, h / 2 - 0.5));
    set(cr, pal::ink);
    cairo_fill(cr);
    rrect(cr, 1.5, 1.5, w - 3, h - 3, std::min(3.0, h / 2 - 1.5));
    set(cr, pal::frame_light);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    rrect(cr, 3, 3, w - 6, h - 6, 1);
    set(cr, hex(0x0b1230));
    cairo_fill(cr);
    return true;
  }
  if (n < 192 || n > 194) return false;
  // A bar: the well's inside, lighter at the top with a shine line; the rows
  // above and below stay clear so the bar sits inside the frame it is drawn over.
  const Ramp& r = n == 192 ? pal::grass : n == 193 ? pal::water : pal::fire;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 3, w, h - 6);
  vgrad(cr, 3, h - 3, r.light, r.dark);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 4, w, 1);
  set(cr, with_alpha(hex(0xffffff), 0.45));
  cairo_fill(cr);
  return true;
}

}  // namespace mhtools::art
