#include "tools/art_battle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art_shapes.h"
#include "tools/paint.h"

namespace mhtools::art {

using namespace paint;

namespace {

// A command button: a framed plate in the command's colour, its picture in
// the upper part and its word on a dark band below.
struct Command {
  int n;
  Item icon;
  const Ramp* plate;
  const char* ja;
  const char* en;
};
const Ramp kRetreatRamp{hex(0xd6dde6), hex(0x7d8896), hex(0x3a4250)};
const Command kCommands[] = {
    {61, Item::Shield, &pal::cloth_blue, "防御", "Defend"},    {57, Item::Potion, &pal::cloth_green, "アイテム", "Items"},
    {59, Item::Star, &pal::cloth_violet, "スキル", "Skills"}, {58, Item::Sword, &pal::cloth_red, "攻撃", "Attack"},
    {63, Item::Boots, &kRetreatRamp, "逃走", "Retreat"},     {69, Item::Gear, &pal::gold, "オート", "Auto"},
    {68, Item::Scroll, &pal::wood, "リピート", "Repeat"},
};

void command_button(cairo_t* cr, const Command& c, double w, double h, bool english) {
  const double lw = std::max(1.5, w / 30);
  panel(cr, 1, 1, w - 2, h - 2, w * 0.16, *c.plate, 2);
  // A soft shine over the upper half.
  rrect(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.22, h * 0.1);
  set(cr, with_alpha(hex(0xffffff), 0.22));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w * 0.22, h * 0.08);
  item(cr, w * 0.56, h * 0.56, c.icon, 0);
  cairo_restore(cr);
  rrect(cr, w * 0.08, h * 0.66, w * 0.84, h * 0.24, h * 0.08);
  set(cr, with_alpha(pal::ink, 0.65));
  cairo_fill(cr);
  const std::string word = english ? c.en : c.ja;
  double size = h * 0.19;
  while (size > 8 && text_width(cr, word, size) > w * 0.8) size -= 1;
  text(cr, word, w / 2, h * 0.78, size, pal::text_white, pal::ink, lw * 0.7);
}

// A translucent backing: deep blue, lighter at the top, with a thin light
// line at the sides only (the plate is stretched far in height, so its top
// and bottom carry no frame that would thicken).
void backing(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.07, 0.11, 0.27, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.11, 0.2, 0.44, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.07, 0.11, 0.27, 0.55);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);
  for (double x : {1.0, w - 2.0}) {
    cairo_rectangle(cr, x, 0, 1, h);
    set(cr, with_alpha(pal::frame_light, 0.8));
    cairo_fill(cr);
  }
}

// A target cell of the enemy panel: a framed plate split into the four
// places of the panel, the place of this cell (k 0 right top, 1 right
// bottom, 2 left top, 3 left bottom, as the panel lays them out) lit gold
// with the red sight on it, so that each cell shows where its monster
// stands. With k -1 the cell of a place without a monster: the plate
// faded, no place lit and no sight.
void target_cell(cairo_t* cr, int k, double w, double h) {
  const double lw = std::max(1.5, w / 34);
  if (k < 0) {
    cairo_push_group(cr);
    panel(cr, 1, 1, w - 2, h - 2, 8, pal::panel, 2);
    const double m = w * 0.1, g = 2, q = (w - 2 * m - g) / 2;
    for (int j = 0; j < 4; ++j) {
      rrect(cr, m + (j / 2) * (q + g), m + (j % 2) * (q + g), q, q, 3);
      set(cr, with_alpha(pal::frame_light, 0.12));
      cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    return;
  }
  panel(cr, 1, 1, w - 2, h - 2, 8, pal::panel, 2);
  const double m = w * 0.1, g = 2, q = (w - 2 * m - g) / 2;
  const double qx = m + (1 - k / 2) * (q + g), qy = m + (k % 2) * (q + g);
  for (int j = 0; j < 4; ++j) {
    const double x = m + (1 - j / 2) * (q + g), y = m + (j % 2) * (q + g);
    rrect(cr, x, y, q, q, 3);
    set(cr, j == k ? with_alpha(pal::gold.light, 0.85) : with_alpha(pal::frame_light, 0.18));
    cairo_fill(cr);
  }
  const double cx = qx + q / 2, cy = qy + q / 2, r = q * 0.3;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set(cr, pal::cloth_red.dark);
  cairo_set_line_width(cr, lw * 1.4);
  cairo_stroke(cr);
  strokes(cr, pal::cloth_red.dark, lw, {cx - r * 1.5, cy, cx - r * 0.5, cy, cx + r * 0.5, cy, cx + r * 1.5, cy,
                                          cx, cy - r * 1.5, cx, cy - r * 0.5, cx, cy + r * 0.5, cx, cy + r * 1.5});
}

// The target cursor: a gold arrow pointing down with a white rim.
void cursor(cairo_t* cr, double w, double h) {
  poly(cr, {0.5, 0.94, 0.12, 0.48, 0.34, 0.48, 0.34, 0.06, 0.66, 0.06, 0.66, 0.48, 0.88, 0.48}, w, h);
  vgrad(cr, 0, h, pal::gold.light, pal::gold.mid);
  cairo_fill_preserve(cr);
  set(cr, hex(0xffffff));
  cairo_set_line_width(cr, std::max(2.0, w / 14));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, std::max(1.0, w / 30));
  cairo_stroke(cr);
}

// A tag of the turn-order bar: a small rounded plate in ramp r.
void tag(cairo_t* cr, double w, double h, const Ramp& r) {
  rrect(cr, 1, 1, w - 2, h - 2, h * 0.3);
  vgrad(cr, 0, h, r.light, r.dark);
  fill_ink(cr, 1.5);
}

// A party member's face on the bar: the member's bust, head only, on a tag
// of the member's clothes.
void party_face(cairo_t* cr, int c, double w, double h) {
  const Look lk = look_of(c);
  tag(cr, w, h, lk.cloth);
  cairo_save(cr);
  rrect(cr, 2.5, 2.5, w - 5, h - 5, h * 0.25);
  cairo_clip(cr);
  cairo_translate(cr, w / 2 - h * 0.75, -h * 0.08);
  bust(cr, h * 1.5, h * 1.5, c, false);
  cairo_restore(cr);
  rrect(cr, 1, 1, w - 2, h - 2, h * 0.3);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A ring frame around a tag: the highlight (bright) or the charge mark (a
// dashed gold glow).
void tag_ring(cairo_t* cr, double w, double h, bool charge) {
  rrect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.3);
  if (charge) {
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    set(cr, with_alpha(pal::fire.light, 0.95));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    return;
  }
  set(cr, pal::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  set(cr, hex(0xfff6a8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// The rail of the turn-order bar: a dark well with gold end caps.
void bar_rail(cairo_t* cr, double w, double h) {
  rrect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
  set(cr, pal::ink);
  cairo_fill(cr);
  rrect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
  vgrad(cr, 0, h, hex(0x26305a), hex(0x0b1230));
  cairo_fill(cr);
  for (double x : {h / 2, w - h / 2}) ball(cr, x, h / 2, h * 0.42, h * 0.42, pal::gold, 1.2);
}

// A flat arrow pointing left or right, gold with an ink outline.
void side_arrow(cairo_t* cr, double w, double h, bool left) {
  cairo_save(cr);
  if (left) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  poly(cr, {0.18, 0.36, 0.52, 0.36, 0.52, 0.14, 0.9, 0.5, 0.52, 0.86, 0.52, 0.64, 0.18, 0.64}, w, h);
  vgrad(cr, 0, h, pal::gold.light, pal::gold.dark);
  fill_ink(cr, std::max(1.5, w / 18));
  cairo_restore(cr);
}

// A capture mark: a ball with a band and a button, in the mark's colours.
void capture_mark(cairo_t* cr, double w, double h, const Ramp& r) {
  const double lw = std::max(1.2, w / 20), cx = w / 2, cy = h / 2, rad = std::min(w, h) * 0.42;
  ball(cr, cx, cy, rad, rad, r, lw);
  cairo_rectangle(cr, cx - rad, cy - rad * 0.12, rad * 2, rad * 0.24);
  set(cr, pal::ink);
  cairo_fill(cr);
  ball(cr, cx, cy, rad * 0.3, rad * 0.3, pal::metal, lw * 0.8);
}

}  // namespace

bool battle_hud(cairo_t* cr, int n, double w, double h, bool english) {
  for (const Command& c : kCommands)
    if (c.n == n) {
      command_button(cr, c, w, h, english);
      return true;
    }
  static const int faces[] = {143, 144, 145, 146, 285};
  for (int c = 0; c < 5; ++c)
    if (faces[c] == n) {
      party_face(cr, c, w, h);
      return true;
    }
  switch (n) {
    case 141: cursor(cr, w, h); return true;
    // Plates of the monsters on the bar by element: fire, water, earth (and
    // no element), wind.
    case 147: tag(cr, w, h, pal::fire); return true;
    case 148: tag(cr, w, h, pal::frost); return true;
    case 149: tag(cr, w, h, pal::earth); return true;
    case 150: tag(cr, w, h, pal::wind); return true;
    case 151: tag_ring(cr, w, h, true); return true;
    case 152: tag_ring(cr, w, h, false); return true;
    case 243: {  // a marker over a chosen target: a red ring with a gold dot
      cairo_new_path(cr);
      cairo_arc(cr, w / 2, h / 2, w * 0.38, 0, 2 * M_PI);
      set(cr, pal::cloth_red.mid);
      cairo_set_line_width(cr, w * 0.09);
      cairo_stroke(cr);
      ball(cr, w / 2, h / 2, w * 0.12, h * 0.12, pal::gold, 1.2);
      return true;
    }
    case 244: side_arrow(cr, w, h, true); return true;
    case 245: side_arrow(cr, w, h, false); return true;
    case 261: backing(cr, w, h); return true;
    case 84: target_cell(cr, -1, w, h); return true;  // a place with no monster on it
    case 266: case 267: case 268: case 269: target_cell(cr, n - 266, w, h); return true;
    case 313: bar_rail(cr, w, h); return true;
    case 334: {  // the capture lamp's frame: a gold ring round a clear square
      rrect(cr, 1, 1, w - 2, h - 2, 3);
      rrect(cr, 4, 3, w - 8, h - 6, 1);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      vgrad(cr, 0, h, pal::gold.light, pal::gold.dark);
      cairo_fill(cr);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      return true;
    }
    case 350:  // over the frame of a monster that cannot be captured: a grey cross
      strokes(cr, hex(0x9a9aa4), std::max(2.0, w / 8), {4, 3, w - 4, h - 3, w - 4, 3, 4, h - 3});
      return true;
    case 345: capture_mark(cr, w, h, pal::cloth_blue); return true;
    case 346: capture_mark(cr, w, h, pal::cloth_green); return true;
    case 347: capture_mark(cr, w, h, pal::cloth_violet); return true;
    case 348: capture_mark(cr, w, h, pal::gold); return true;
    case 349: capture_mark(cr, w, h, pal::cloth_red); return true;
    default: return false;
  }
}

// The frame of an ammunition socket of the cannon strip, laid over the
// socket's picture: a thin metal ring with a clear middle.
void ammo_frame(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.4, 0, 2 * M_PI);
  set(cr, with_alpha(pal::metal.light, 0.7));
  cairo_set_line_width(cr, std::max(1.5, w / 28));
  cairo_stroke(cr);
}

// An empty ammunition socket: a dim hollow, no box.
void ammo_empty(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.36, 0, 2 * M_PI);
  set(cr, with_alpha(pal::ink, 0.35));
  cairo_fill(cr);
}

void cannon_button(cairo_t* cr, double w, double h) {
  const double lw = std::max(1.5, w / 26);
  ball(cr, w / 2, h / 2, w * 0.46, h * 0.46, pal::panel, lw);
  // The barrel, raised to the right, on a wooden carriage with a wheel.
  cairo_save(cr);
  cairo_translate(cr, w * 0.44, h * 0.56);
  cairo_rotate(cr, -0.5);
  rrect(cr, -w * 0.12, -h * 0.1, w * 0.44, h * 0.2, h * 0.08);
  vgrad(cr, -h * 0.1, h * 0.1, pal::metal.light, pal::metal.dark);
  fill_ink(cr, lw);
  rrect(cr, w * 0.28, -h * 0.12, w * 0.06, h * 0.24, 2);
  set(cr, pal::metal.mid);
  fill_ink(cr, lw * 0.8);
  cairo_restore(cr);
  poly(cr, {0.22, 0.78, 0.3, 0.58, 0.56, 0.58, 0.62, 0.78}, w, h);
  vgrad(cr, h * 0.58, h * 0.78, pal::wood.light, pal::wood.dark);
  fill_ink(cr, lw);
  ball(cr, w * 0.42, h * 0.76, w * 0.1, h * 0.1, pal::wood, lw);
  // A spark at the fuse.
  star(cr, w * 0.3, h * 0.42, 5, w * 0.08, w * 0.035, -M_PI / 2);
  set(cr, pal::fire.light);
  fill_ink(cr, lw * 0.6);
}

namespace {

struct Chart {
  int n;
  const char* title_ja;
  const char* title_en;
  const char* lines_ja[3];
  const char* lines_en[3];
};
const Chart kCharts[] = {
    {70, "バトルの流れ", "How a battle runs",
     {"上のバーで、みんなの順番が左へ進みます。", "自分のアイコンが左はしに着いたら、", "コマンドを選んで行動しましょう。"},
     {"On the bar at the top, everyone's turn moves left.", "When your icon reaches the left end,",
      "choose a command and act."}},
    {71, "コマンド", "Commands",
     {"攻撃・スキル・アイテム・防御から選びます。", "防御すると受けるダメージが減り、", "ＥＮがたまります。"},
     {"Choose Attack, Skills, Items or Defend.", "Defending takes less damage", "and charges your EN."}},
    {73, "ムロクの捕獲", "Capturing Murok",
     {"敵のランプは捕まえやすさの目安です。", "緑→青→黄→赤の順に捕まえやすくなります。", "弱らせてから捕獲アイテムを使いましょう。"},
     {"A monster's lamp shows how easy it is to catch:", "green, blue, yellow, then red is the easiest.",
      "Weaken it first, then use a capture item."}},
    {74, "姿を変える敵", "Monsters that change",
     {"戦いの途中で姿を変える敵がいます。", "変わったあとは強さも技も変わります。", "様子をよく見て戦いましょう。"},
     {"Some monsters change their form mid-battle.", "Their strength and skills change with it.",
      "Watch them closely as you fight."}},
    {75, "ねらいを決める", "Choosing a target",
     {"敵が何体もいるときは、", "敵をタップしてねらいを決められます。", "範囲の広い技は列や全体に届きます。"},
     {"When several monsters stand against you,", "tap one to choose it as the target.",
      "Skills with a wide range reach a row or all."}},
    {76, "限界突破バトル", "Breakthrough battles",
     {"敵の名前の横にレベルが出ます。", "勝つたびに敵は強くなっていきます。", "どこまで勝ち抜けるか挑戦しましょう！"},
     {"The monsters' level shows beside their names.", "With each win the monsters grow stronger.",
      "See how far you can go!"}},
};

// The chart's picture on its left: what the text speaks of.
void chart_picture(cairo_t* cr, int n, double x, double y, double s, bool english) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  switch (n) {
    case 70: {  // the turn-order bar with a face nearing its left end
      bar_rail(cr, s, s * 0.08);
      cairo_rectangle(cr, s * 0.02, s * 0.005, s * 0.6, s * 0.06);
      set(cr, pal::cloth_red.mid);
      cairo_fill(cr);
      for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, s * (0.05 + 0.3 * k), -s * 0.16);
        party_face(cr, k, s * 0.2, s * 0.13);
        cairo_restore(cr);
      }
      side_arrow(cr, s * 0.3, s * 0.3, true);
      break;
    }
    case 71:
      for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, (k % 2) * s * 0.5, (k / 2) * s * 0.5 - s * 0.2);
        command_button(cr, kCommands[k], s * 0.45, s * 0.45, english);
        cairo_restore(cr);
      }
      break;
    case 73:
      capture_mark(cr, s * 0.5, s * 0.5, pal::cloth_blue);
      for (int k = 0; k < 4; ++k) {
        static const uint32_t lamp[] = {0x00ff00, 0x0000ff, 0xffff00, 0xff0000};
        rrect(cr, s * (0.55 + 0.11 * k), s * 0.18, s * 0.09, s * 0.09, 3);
        set(cr, hex(lamp[k]));
        fill_ink(cr, 2);
      }
      break;
    default: {  // a monster (two for the target chart), with a sight over one
      const int count = n == 75 ? 2 : 1;
      for (int k = 0; k < count; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * s * 0.5, 0);
        monster(cr, s * 0.5, s * 0.5, (n + k) % 12, n == 74 ? 1 : 0, monster_inks(ramp_of(n * 3 + k)), 2.5);
        cairo_restore(cr);
      }
      if (n == 75) {
        cairo_save(cr);
        cairo_translate(cr, s * 0.5, 0);
        target_cell(cr, 0, s * 0.5, s * 0.5);
        cairo_restore(cr);
      }
      if (n == 76) star(cr, s * 0.75, s * 0.25, 5, s * 0.2, s * 0.09, -M_PI / 2), set(cr, pal::gold.mid), fill_ink(cr, 3);
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace

bool tutorial_chart(cairo_t* cr, int n, double w, double h, bool english) {
  const Chart* c = nullptr;
  for (const Chart& k : kCharts)
    if (k.n == n) c = &k;
  if (c == nullptr) return false;
  panel(cr, 4, 4, w - 8, h - 8, 24, pal::panel, 4);
  // The title band.
  rrect(cr, 40, 30, w - 80, 70, 20);
  vgrad(cr, 30, 100, pal::gold.light, pal::gold.mid);
  fill_ink(cr, 3);
  text(cr, english ? c->title_en : c->title_ja, w / 2, 65, 40, pal::text_white, pal::ink, 3);
  chart_picture(cr, n, 60, 170, 300, english);
  const char* const* lines = english ? c->lines_en : c->lines_ja;
  for (int k = 0; k < 3; ++k) {
    double size = 30;
    while (size > 14 && text_width(cr, lines[k], size) > w - 460) size -= 1;
    cairo_save(cr);
    const double tw = text_width(cr, lines[k], size);
    text(cr, lines[k], 400 + tw / 2, 200 + 70 * k, size, pal::text_white, pal::ink, 2);
    cairo_restore(cr);
  }
  // A hint at the foot: tap to go on.
  text(cr, english ? "Tap the screen to continue" : "画面をタップして進む", w / 2, h - 50, 24, pal::text_gold, pal::ink, 2);
  return true;
}

}  // namespace mhtools::art
