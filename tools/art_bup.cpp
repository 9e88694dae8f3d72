#include "tools/art_bup.h"

#include <algorithm>
#include <cmath>

#include "tables/content/sheet_layout.h"
#include "tables/layout_tables.h"
#include "tools/art_shapes.h"

namespace mhtools::art {
using namespace paint;

namespace {

constexpr double kBodyW = 500, kBodyH = 720;    // the figure pattern
constexpr double kPatchW = 106, kPatchH = 49;   // every eye and mouth patch
constexpr double kEyesDy = 10, kMouthDy = 74;   // below the head's centre
constexpr int kFaces = 17;                      // eye variants 1..17

// Where the head of portrait c lies in its figure: the eye patch of its
// face-position row is centred on the eyes.
void head_centre(int c, double& hx, double& hy) {
  const auto& row = LayoutTables::face_pos_tbl[static_cast<size_t>(std::clamp(c, 0, 9))];
  hx = row[0] + kPatchW / 2;
  hy = row[1] + std::floor(kPatchH / 2) - kEyesDy;
}

double line_w() { return 5; }

// The bare face: skin with its light, drawn in head coordinates.
void face_skin(cairo_t* cr) {
  ellipse(cr, 0, 0, 120, 138);
  rgrad(cr, -30, -30, 170, pal::skin.light, pal::skin.mid);
  fill_ink(cr, line_w());
}

// Eye variant v (0 and 1 open, 2 happy, 3 closed, 4 angry, 5 sad,
// 6 surprised, 7 half closed, 8 wink; the rest repeat them) at head
// coordinates, centred on (0, kEyesDy).
void eye_pair(cairo_t* cr, const Look& lk, int v) {
  const double lw = line_w(), y = kEyesDy;
  const int k = v <= 1 ? 1 : (v - 2) % 7 + 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto open_eye = [&](double sd, double ry, double pupil) {
    ellipse(cr, sd * 34, y, 16, ry);
    set(cr, hex(0xffffff));
    fill_ink(cr, lw * 0.8);
    ellipse(cr, sd * 33, y + 3, 10 * pupil, std::min(ry - 2, 14 * pupil));
    set(cr, lk.eye);
    cairo_fill(cr);
    ellipse(cr, sd * 30, y - 3, 3.5, 4);
    set(cr, hex(0xffffff));
    cairo_fill(cr);
  };
  auto arc = [&](double sd, double bend) {
    cairo_new_path(cr);
    cairo_move_to(cr, sd * 34 - 15, y);
    cairo_curve_to(cr, sd * 34 - 7, y + bend, sd * 34 + 7, y + bend, sd * 34 + 15, y);
    set(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  };
  for (double sd : {-1.0, 1.0}) {
    switch (k) {
      case 1: open_eye(sd, 20, 1); break;
      case 2: arc(sd, -14); break;  // happy: arcs bowed up
      case 3: arc(sd, 10); break;   // closed: arcs bowed down
      case 4:                       // angry: open, the lid slanting in
        open_eye(sd, 18, 0.9);
        strokes(cr, pal::ink, lw * 1.2, {sd * 52, y - 18, sd * 16, y - 8});
        break;
      case 5:  // sad: open, the lid slanting out
        open_eye(sd, 18, 0.9);
        strokes(cr, pal::ink, lw, {sd * 16, y - 19, sd * 50, y - 10});
        break;
      case 6: open_eye(sd, 21, 0.55); break;  // surprised: small pupils
      case 7:                                  // half closed
        open_eye(sd, 12, 1);
        strokes(cr, pal::ink, lw, {sd * 34 - 17, y - 4, sd * 34 + 17, y - 4});
        break;
      default:  // wink: the left eye open, the right one closed
        if (sd < 0)
          open_eye(sd, 20, 1);
        else
          arc(sd, -12);
        break;
    }
  }
}

// Mouth variant m (0 and 1 neutral, 2 smile, 3 talking, 4 laughing,
// 5 frown, 6 small "o", 7 grin with teeth; the rest repeat them), centred
// on (0, kMouthDy).
void mouth(cairo_t* cr, int m) {
  const double lw = line_w(), y = kMouthDy;
  const int k = m <= 1 ? 1 : (m - 2) % 6 + 2;
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (k) {
    case 1:
      cairo_move_to(cr, -14, y);
      cairo_curve_to(cr, -6, y + 5, 6, y + 5, 14, y);
      break;
    case 2:
      cairo_move_to(cr, -22, y - 4);
      cairo_curve_to(cr, -10, y + 12, 10, y + 12, 22, y - 4);
      break;
    case 3:
      ellipse(cr, 0, y + 2, 12, 9);
      set(cr, hex(0x8a2a30));
      fill_ink(cr, lw * 0.8);
      return;
    case 4:
      cairo_move_to(cr, -22, y - 6);
      cairo_curve_to(cr, -16, y + 20, 16, y + 20, 22, y - 6);
      cairo_close_path(cr);
      set(cr, hex(0x8a2a30));
      fill_ink(cr, lw * 0.8);
      return;
    case 5:
      cairo_move_to(cr, -16, y + 6);
      cairo_curve_to(cr, -6, y - 4, 6, y - 4, 16, y + 6);
      break;
    case 6:
      ellipse(cr, 0, y + 2, 6, 7);
      set(cr, hex(0x8a2a30));
      fill_ink(cr, lw * 0.7);
      return;
    default:
      rrect(cr, -18, y - 6, 36, 14, 6);
      set(cr, hex(0xffffff));
      fill_ink(cr, lw * 0.8);
      return;
  }
  set(cr, pal::ink);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// Blushing cheeks under the eyes.
void blush(cairo_t* cr) {
  for (double sd : {-1.0, 1.0}) {
    ellipse(cr, sd * 36, kEyesDy + 26, 17, 6);
    set(cr, Col{1, 0.4, 0.5, 0.6});
    cairo_fill(cr);
    for (int k = -1; k <= 1; ++k)
      strokes(cr, Col{0.85, 0.25, 0.35, 0.7}, 2,
              {sd * 36 + k * 8 - 3, kEyesDy + 30, sd * 36 + k * 8 + 3, kEyesDy + 22});
  }
}

// The figure of portrait c in head coordinates, with its default eyes and
// mouth (face and mouth numbers 0 draw no patch over them).
void figure(cairo_t* cr, const Look& lk, int c) {
  const double lw = line_w();
  head_and_shoulders(cr, lk, lw, 440);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int sd : {-1, 1}) strokes(cr, lk.hair.dark, lw * 1.4, {sd * 20.0, -30, sd * 56.0, -34.0 + 4 * (c % 3)});
  eye_pair(cr, lk, 1);
  mouth(cr, 1);
  fringe(cr, lk, lw, -24, -50);
}

// The status figure of character c in sheet coordinates, with eye variant
// `eyes`, mouth variant `m` and blushing cheeks when asked.
void status_figure(cairo_t* cr, int c, int eyes, int m, bool blushing) {
  const Look lk = look_of(c);
  const sheet_layout::StatusFace f = sheet_layout::status_face(c);
  const double s = f.scale, hx = f.eyes_x, hy = f.eyes_y - kEyesDy * s;
  const double lw = line_w();
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, s, s);
  head_and_shoulders(cr, lk, lw, (sheet_layout::kStatusFigureBottom - hy) / s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int sd : {-1, 1}) strokes(cr, lk.hair.dark, lw * 1.4, {sd * 20.0, -30, sd * 56.0, -34.0 + 4 * (c % 3)});
  eye_pair(cr, lk, eyes);
  if (blushing)
    for (double sd : {-1.0, 1.0}) {
      ellipse(cr, sd * 40, kEyesDy + 17, 15, 5);
      set(cr, Col{1, 0.4, 0.5, 0.6});
      cairo_fill(cr);
    }
  cairo_save(cr);
  cairo_translate(cr, (f.mouth_x - hx) / s, (f.mouth_y - hy) / s - kMouthDy);
  mouth(cr, m);
  cairo_restore(cr);
  fringe(cr, lk, lw, -24, -50);
  cairo_restore(cr);
}

}  // namespace

void status_pattern(cairo_t* cr, int c, int i, double x, double y) {
  c = std::clamp(c, 0, 4);
  const auto& o = sheet_layout::kStatusPatchPlaces[static_cast<size_t>(c)];
  // Eye variants (see eye_pair): determined, squeezed shut, happy; mouth
  // variants (see mouth): shouting, frowning, laughing.
  constexpr int kActing = 4, kHurt = 3, kWon = 2;
  constexpr int kShout = 3, kFrown = 5, kLaugh = 4;
  int eyes = 1, m = 1;
  bool blushing = false, is_mouth = false;
  switch (i) {
    case 2: eyes = kActing; break;
    case 3: eyes = kHurt; break;
    case 4: eyes = kWon; break;
    case 5: blushing = true; break;
    case 6: eyes = kActing, blushing = true; break;
    case 7: eyes = kHurt, blushing = true; break;
    case 9: m = kShout, is_mouth = true; break;
    case 10: m = kFrown, is_mouth = true; break;
    case 11: m = kLaugh, is_mouth = true; break;
    case 15: case 16: case 17: case 18: eyes = i - 10; break;
    default:  // a body cut: its part of the figure
      status_figure(cr, c, 1, 1, false);
      return;
  }
  cairo_save(cr);
  cairo_translate(cr, x - (is_mouth ? o[2] : o[0]), y - (is_mouth ? o[3] : o[1]));
  status_figure(cr, c, eyes, m, blushing);
  cairo_restore(cr);
}

void portrait_pattern(cairo_t* cr, double w, double h, int c, int i) {
  const Look lk = look_of(c);
  double hx = 0, hy = 0;
  head_centre(c, hx, hy);
  cairo_save(cr);
  if (i <= 0 || i > 52) {
    // The whole figure, scaled when the box is not the figure's size.
    const double s = std::min(w / kBodyW, h / kBodyH);
    cairo_scale(cr, s, s);
    cairo_translate(cr, hx, hy);
    figure(cr, lk, c);
    cairo_restore(cr);
    return;
  }
  // A patch: the face's own skin under it, so that it joins the figure
  // without an edge, then the variant. Patches 1..17 are eyes, 18..34
  // mouths (18 the figure's own), 35 the figure's eyes with blush and
  // 36..52 eyes 1..17 with blush.
  const auto& row = LayoutTables::face_pos_tbl[static_cast<size_t>(std::clamp(c, 0, 9))];
  const bool is_mouth = i >= 18 && i <= 34;
  const double ox = is_mouth ? row[2] : row[0], oy = is_mouth ? row[3] : row[1];
  cairo_scale(cr, w / kPatchW, h / kPatchH);
  cairo_translate(cr, hx - ox, hy - oy);
  face_skin(cr);
  if (is_mouth) {
    mouth(cr, i - 18);
  } else if (i <= kFaces) {
    eye_pair(cr, lk, i);
  } else {
    eye_pair(cr, lk, std::max(i - 35, 1));
    blush(cr);
  }
  cairo_restore(cr);
}

}  // namespace mhtools::art
