// The field tiles (see art_tiles.h).
#include "tools/art_tiles.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/paint.h"

namespace mhtools {
namespace {

using namespace paint;
// The side of one tile cell in Cairo user units; the drawers work in a box from (0, 0) to (S, S)
// with y running down. Many coordinates below are plain numbers measured against 60 (30 as the
// middle, rows of 15 or 20, the crown's offset of 60), so changing S alone would resize the
// backgrounds but not the figures on them.
constexpr double S = 60;
// Angles are in radians. With y running down, Cairo turns positive angles clockwise on the screen,
// so -kPi / 2 points up and the range from kPi to 2 * kPi is the upper half of a circle. The arcs,
// leaf fans and rotations below rely on this.
constexpr double kPi = 3.14159265358979;

// The ramps run from light through mid to dark. Those defined here are built from hex values and
// not from pal's colours, so setting them up does not depend on pal being ready first. This one
// colours the cave floor and walls, and also the rim of holes, part of the mine's rock and the
// cave's stairs.
const Ramp cave{hex(0x9a8f86), hex(0x6b6058), hex(0x3e3530)};
const Ramp plaster{hex(0xfff4dc), hex(0xeedcb4), hex(0xb79f76)};
const Ramp roof_red{hex(0xf08a6a), hex(0xc0503a), hex(0x76281e)};
const Ramp dirt{hex(0xe8cf98), hex(0xc9a66a), hex(0x8c6a3c)};
const Ramp moss{hex(0x9fcf84), hex(0x5f9a58), hex(0x35603a)};

// The whole cell in a vertical gradient.
void fill_cell(cairo_t* cr, Col top, Col bottom) {
  // The gradient spans the same 0 to S as the rectangle. Ground drawers call this first because it
  // covers the whole cell, and anything painted earlier would be lost under it.
  vgrad(cr, 0, S, top, bottom);
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
}

// The soft shadow an object casts on the ground: an oval round (31, cy).
void ground_shadow(cairo_t* cr, double cy, double rx, double ry) {
  set(cr, with_alpha(pal::ink, 0.25));
  // The centre sits one unit right of the cell's middle at 30. The shadow has to be painted before
  // its object, since Cairo lays each fill over the last and a later shadow would darken the
  // object's foot.
  ellipse(cr, 31, cy, rx, ry);
  cairo_fill(cr);
}

// Fills a plain box without an outline. The rectangle is added to the current path, so that path
// must be empty on entry or its leftovers are filled too. On return the path is empty and the
// source is still c, so a caller that strokes next has to set its own colour.
void rect(cairo_t* cr, double x, double y, double w, double h, Col c) {
  set(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Scattered specks of a colour (deterministic by seed).
void specks(cairo_t* cr, int seed, int n, Col c, double rmin, double rmax) {
  set(cr, c);
  // Each speck takes its place and size from (seed, i) with the keys 1 to 3, so raising n adds
  // specks without moving the earlier ones. With 0.5 from every hash and radii 2 to 4, the speck
  // lands at (30, 30) as an oval of 3 by 2.1. Specks near the border may reach over it, where the
  // clip in draw_tile_art cuts them.
  for (int i = 0; i < n; ++i) {
    const double x = 3 + hash01(seed, i, 1) * (S - 6), y = 3 + hash01(seed, i, 2) * (S - 6);
    const double r = rmin + hash01(seed, i, 3) * (rmax - rmin);
    ellipse(cr, x, y, r, r * 0.7);
    cairo_fill(cr);
  }
}

// Grass blades: short strokes in the dark ramp step.
void blades(cairo_t* cr, int seed, int n, Col c) {
  set(cr, c);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each tuft is two strokes leaning apart from a common foot. For hash values from 0 to 1 the
  // foot lies between y 6 and 56, and as the taller blade rises 6, its tip does not pass above the
  // cell's top edge.
  for (int i = 0; i < n; ++i) {
    const double x = 4 + hash01(seed, i, 4) * (S - 8), y = 6 + hash01(seed, i, 5) * (S - 10);
    cairo_move_to(cr, x - 2, y);
    cairo_line_to(cr, x - 3, y - 5);
    cairo_move_to(cr, x + 1, y);
    cairo_line_to(cr, x + 2, y - 6);
    cairo_stroke(cr);
  }
}

// Specks use the hash keys 1 to 3, blades 4 and 5, and flowers 6 and 7. That is why one seed can
// serve all three on the same tile without the blades or blossoms falling on the specks'
// positions. A new scatter over this ground should take keys of its own or an offset seed.
void ground_grass(cairo_t* cr, int seed) {
  fill_cell(cr, mix(pal::grass.light, pal::grass.mid, 0.45), mix(pal::grass.light, pal::grass.mid, 0.6));
  specks(cr, seed, 5, with_alpha(pal::grass.light, 0.6), 2, 4);
  blades(cr, seed, 6, with_alpha(pal::grass.dark, 0.55));
}

void ground_cave(cairo_t* cr, int seed) {
  fill_cell(cr, mix(cave.light, cave.mid, 0.35), mix(cave.light, cave.mid, 0.55));
  specks(cr, seed, 7, with_alpha(cave.dark, 0.35), 1.5, 3.5);
  // The seed is shifted because specks derives positions from seed and index alone: with the same
  // seed these four would sit exactly on the first four dark specks. The other grounds that
  // scatter twice shift their second seed for the same reason.
  specks(cr, seed + 7, 4, with_alpha(cave.light, 0.5), 1.5, 2.5);
}

// The mine's floor: packed brown earth with grit, a warmer ground than the
// cave's grey rock, lit by lanterns.
const Ramp mine_earth{hex(0xb89a78), hex(0x86684c), hex(0x4e3a2a)};
// Besides the plain mine floor this is the base under rails and rubble, so a change here shows in
// those tiles too.
void ground_mine(cairo_t* cr, int seed) {
  fill_cell(cr, mix(mine_earth.light, mine_earth.mid, 0.35), mix(mine_earth.light, mine_earth.mid, 0.6));
  specks(cr, seed, 8, with_alpha(mine_earth.dark, 0.4), 1.2, 3);
  specks(cr, seed + 5, 3, with_alpha(pal::stone.light, 0.7), 1.2, 2.2);
}

// The ground a family's objects stand on.
void ground(cairo_t* cr, char family, int seed) {
  // Only 'd' and 'j' are told apart; any other letter, 'm' included, gets grass. The tree, fence,
  // bush, boulder and hole drawers come through here, which is how one art name can suit several
  // tile families.
  if (family == 'd') ground_cave(cr, seed);
  else if (family == 'j') ground_mine(cr, seed);
  else ground_grass(cr, seed);
}

// Draws n blossoms of five petals around a gold centre. Centres keep 8 units from the border and a
// petal reaches 3 + 2.2 = 5.2 from its centre, so for hash values from 0 to 1 no blossom is cut by
// the cell's edge.
void flowers(cairo_t* cr, int seed, int n) {
  for (int i = 0; i < n; ++i) {
    const double x = 8 + hash01(seed, i, 6) * (S - 16), y = 8 + hash01(seed, i, 7) * (S - 16);
    // The colour follows the index and not the hash, so the mix is fixed: four flowers come out as
    // cloth_red, light, cloth_violet, cloth_red.
    const Ramp& r = i % 3 == 0 ? pal::cloth_red : i % 3 == 1 ? pal::light : pal::cloth_violet;
    set(cr, r.light);
    // The petals stand 72 degrees apart, 3 units out. The centre is painted after them so that it
    // covers the place where they meet.
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      ellipse(cr, x + 3 * std::cos(a), y + 3 * std::sin(a), 2.2, 2.2);
      cairo_fill(cr);
    }
    set(cr, pal::gold.mid);
    ellipse(cr, x, y, 1.5, 1.5);
    cairo_fill(cr);
  }
}

void path(cairo_t* cr, int seed) {
  fill_cell(cr, mix(dirt.light, dirt.mid, 0.3), mix(dirt.light, dirt.mid, 0.5));
  specks(cr, seed, 8, with_alpha(dirt.dark, 0.35), 1.2, 2.5);
  specks(cr, seed + 3, 3, with_alpha(pal::stone.light, 0.8), 1.5, 2.5);
}

// Lays rounded stones over a dark base that shows through as the joints. Town roads, the cave's
// tiles and the ground under the well share it, with the ramp as the main difference.
void cobbles(cairo_t* cr, const Ramp& r, int seed) {
  rect(cr, 0, 0, S, S, r.dark);
  for (int row = 0; row < 4; ++row)
    for (int col = -1; col < 4; ++col) {
      // Stones of 18 by 13 on a pitch of 20 by 15 leave joints of 2. Odd rows shift by 10, and col
      // starts at -1 to fill the gap this opens on the left: in row 1 that stone runs from -9 to
      // 9. The row's last visible stone runs from 51 to 69, so the two cut halves meet when equal
      // cells stand side by side.
      const double w = 18, h = 13;
      const double x = col * 20 + (row % 2) * 10 + 1, y = row * 15 + 1;
      const double t = hash01(seed, row, col);
      vgrad(cr, y, y + h, mix(r.light, r.mid, 0.2 + 0.3 * t), mix(r.mid, r.dark, 0.2));
      rrect(cr, x, y, w, h, 4);
      cairo_fill(cr);
    }
}

// Four boards of 15 fill the cell, either running from left to right (across) or from top to
// bottom. Boards lying across each get their own gradient; upright ones share one gradient over
// the cell and differ by a slight change of tone on odd boards.
void planks(cairo_t* cr, bool across) {
  const Ramp& r = pal::wood;
  for (int i = 0; i < 4; ++i) {
    const double a = i * 15;
    if (across) vgrad(cr, a, a + 15, r.light, r.mid);
    else vgrad(cr, 0, S, mix(r.light, r.mid, 0.2 * (i % 2)), r.mid);
    if (across) cairo_rectangle(cr, 0, a, S, 15);
    else cairo_rectangle(cr, a, 0, 15, S);
    cairo_fill(cr);
    set(cr, r.dark);
    // The joint is 1.5 wide and centred at 14.25, so it covers 13.5 to 15 and stays inside its own
    // board. On the boundary at 15, half of it would be painted over by the next board.
    cairo_set_line_width(cr, 1.5);
    if (across) {
      cairo_move_to(cr, 0, a + 14.25);
      cairo_line_to(cr, S, a + 14.25);
    } else {
      cairo_move_to(cr, a + 14.25, 0);
      cairo_line_to(cr, a + 14.25, S);
    }
    cairo_stroke(cr);
  }
}

// Water; phase 0..3 moves the ripples for the frames of the game's tile
// animation (the tile and the three that follow it).
void water(cairo_t* cr, const Ramp& r, int seed, int phase = 0) {
  fill_cell(cr, mix(r.mid, r.light, 0.25), r.mid);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each ripple is a quarter of the cycle ahead of the one before it, so they do not all jump back
  // in the same frame. Ripple 2 in phase 0 is shifted by 6 with alpha 0.65; in phase 2 it has
  // wrapped round to shift 0 and alpha 0.45. Only shift and alpha depend on the phase, so the
  // frames match up only when they are drawn with the same seed.
  for (int i = 0; i < 3; ++i) {
    const double shift = 3.0 * ((phase + i) % 4);
    const double x = 6 + hash01(seed, i, 8) * 30 + shift, y = 10 + i * 17 + hash01(seed, i, 9) * 5;
    set(cr, with_alpha(r.light, 0.45 + 0.1 * ((phase + i) % 4)));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 4, y - 3, x + 8, y - 3, x + 12, y);
    cairo_stroke(cr);
  }
}

// Masonry of blocks 28 by 18 on a pitch of 30 by 20, with the dark base as mortar. Odd rows shift
// by 15 and start one column early, so row 1 opens with a block from -14 to 14 and its cut edge
// meets the next cell's. The town, ruin, tower and umbra walls are all built on it.
void stone_blocks(cairo_t* cr, const Ramp& r, int seed) {
  rect(cr, 0, 0, S, S, r.dark);
  for (int row = 0; row < 3; ++row)
    for (int col = -1; col < 3; ++col) {
      const double x = col * 30 + (row % 2) * 15 + 1, y = row * 20 + 1;
      const double t = hash01(seed, row, col + 5);
      vgrad(cr, y, y + 18, mix(r.light, r.mid, 0.3 * t), mix(r.mid, r.dark, 0.25));
      rrect(cr, x, y, 28, 18, 2.5);
      cairo_fill(cr);
    }
}

// The window argument chooses the cell: 1 adds a window, 2 a door, and any other value leaves the
// plain wall. The timber frame and the stone footing are painted before the opening, so the door
// covers the footing where it stands.
void house_wall(cairo_t* cr, int window) {
  fill_cell(cr, plaster.light, plaster.mid);
  // Timber frame: a beam along the top and posts at the edges.
  rect(cr, 0, 0, S, 7, pal::wood.mid);
  rect(cr, 0, 0, 5, S, pal::wood.mid);
  rect(cr, S - 5, 0, 5, S, pal::wood.mid);
  rect(cr, 0, 6, S, 1.5, pal::wood.dark);
  rect(cr, 0, S - 6, S, 6, pal::stone.mid);
  if (window == 1) {
    panel(cr, 16, 16, 28, 26, 3, Ramp{hex(0xbfe6ff), hex(0x6fb6e8), hex(0x35679a)}, 2.5);
    strokes(cr, pal::wood.dark, 2.5, {30, 17, 30, 41, 17, 29, 43, 29});
    rect(cr, 13, 42, 34, 4, pal::wood.mid);
  } else if (window == 2) {  // door
    vgrad(cr, 12, S, pal::wood.light, pal::wood.dark);
    // The door is 52 high from y 12 and so ends at 64, below the cell. Its lower outline falls
    // outside the clip, and the door appears to stand on the ground and not float as a closed
    // panel.
    rrect(cr, 13, 12, 34, S - 12 + 4, 10);
    fill_ink(cr, 2);
    strokes(cr, pal::wood.dark, 1.5, {24, 16, 24, S, 36, 16, 36, S});
    ball(cr, 40, 38, 2.5, 2.5, pal::gold, 1);
  }
}

// Round-ended tiles in four staggered rows, with part 0 the plain slope, 1 a ridge along the top
// and 2 an eave along the bottom. The ridge and eave are painted over the finished rows, so the
// pattern beneath stays the same in all three.
void roof(cairo_t* cr, int part) {
  const Ramp& r = roof_red;
  rect(cr, 0, 0, S, S, r.dark);
  for (int row = 0; row < 4; ++row)
    for (int col = -1; col < 5; ++col) {
      const double x = col * 15 + (row % 2) * 7.5, y = row * 15;
      vgrad(cr, y, y + 14, r.light, r.mid);
      rrect(cr, x + 0.5, y + 0.5, 14, 14, 5);
      cairo_fill(cr);
    }
  if (part == 1) {  // ridge along the top
    vgrad(cr, 0, 12, pal::stone.light, pal::stone.mid);
    // The ridge starts at -2 and ends at S + 2, which puts its side outlines outside the clip.
    // Neighbouring ridge cells then read as one unbroken strip.
    cairo_rectangle(cr, -2, 0, S + 4, 11);
    fill_ink(cr, 1.5);
  } else if (part == 2) {  // eave along the bottom
    rect(cr, 0, S - 9, S, 9, r.dark);
    rect(cr, 0, S - 9, S, 2, with_alpha(pal::ink, 0.6));
  }
}

// With top set, only the dark upper surface and its specks are drawn and the function returns at
// once. Otherwise it is the rock face seen from the front.
void rock_wall(cairo_t* cr, bool top, int seed) {
  if (top) {
    fill_cell(cr, hex(0x3a302c), hex(0x2a2220));
    specks(cr, seed, 5, with_alpha(cave.mid, 0.35), 2, 4);
    return;
  }
  rect(cr, 0, 0, S, S, cave.dark);
  // The rocks are placed by hash and may overlap or hang over the border. Each is outlined as it
  // is painted, so a later rock keeps a clear edge over an earlier one, and the gaps show the dark
  // base. The shadow strip at the foot comes last so that it lies over the rocks as well.
  for (int i = 0; i < 5; ++i) {
    const double x = hash01(seed, i, 10) * 40 - 5, y = hash01(seed, i, 11) * 40 - 2;
    const double w = 22 + hash01(seed, i, 12) * 16, h = 16 + hash01(seed, i, 13) * 10;
    vgrad(cr, y, y + h, cave.light, cave.mid);
    rrect(cr, x, y, w, h, 6);
    fill_ink(cr, 1.5, with_alpha(pal::ink, 0.7));
  }
  rect(cr, 0, S - 5, S, 5, with_alpha(pal::ink, 0.35));
}

void cliff(cairo_t* cr, int seed) {
  fill_cell(cr, dirt.mid, dirt.dark);
  set(cr, with_alpha(pal::ink, 0.35));
  cairo_set_line_width(cr, 1.5);
  // All five cracks are gathered into one path and stroked once after the loop. With a translucent
  // source this matters: cracks stroked one by one would turn darker wherever they cross.
  for (int i = 0; i < 5; ++i) {
    const double x = 5 + hash01(seed, i, 14) * 50;
    cairo_move_to(cr, x, 6 + hash01(seed, i, 15) * 10);
    cairo_line_to(cr, x + 3, 30 + hash01(seed, i, 16) * 25);
  }
  cairo_stroke(cr);
  // A grass lip along the top.
  vgrad(cr, 0, 9, pal::grass.light, pal::grass.mid);
  cairo_rectangle(cr, 0, 0, S, 8);
  cairo_fill(cr);
}

// A tree stands in two cells: the trunk and the lower half of the crown in
// its own (a wall), the upper half of the crown in the upper tile of the cell
// above (drawn over the characters walking behind it).
constexpr double kCrownY = 14, kCrownRx = 27, kCrownRy = 30;

// Draws the whole crown around cy, its highlight and shade moving along with it, and leaves it to
// the clip to keep the part that belongs to the cell. The tree passes 14, so the crown spans -16
// to 44 and loses its top. The cell above passes 14 + 60 = 74, the same crown seen from an origin
// 60 higher, and shows the missing 16 units.
void crown(cairo_t* cr, double cy) {
  ball(cr, 30, cy, kCrownRx, kCrownRy, pal::grass, 2.2);
  set(cr, with_alpha(pal::grass.light, 0.7));
  ellipse(cr, 20, cy - 12, 9, 7);
  cairo_fill(cr);
  set(cr, with_alpha(pal::grass.dark, 0.45));
  ellipse(cr, 38, cy + 14, 9, 5);
  cairo_fill(cr);
}

// Stacks four triangles, each 14 lower and 6 wider to each side than the last. They are 24 tall,
// so each tier overlaps the foot of the one above and must be painted after it. From top = -30 the
// tiers start at -30, -16, -2 and 12, and the lowest ends at 36.
void pine_crown(cairo_t* cr, double top) {
  for (int i = 0; i < 4; ++i) {
    const double y = top + i * 14, hw = 10 + i * 6;
    vgrad(cr, y, y + 24, pal::cloth_green.light, pal::grass.dark);
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 30 + hw, y + 24);
    cairo_line_to(cr, 30 - hw, y + 24);
    cairo_close_path(cr);
    fill_ink(cr, 2);
  }
}

// Paints from back to front: ground, shadow, trunk, crown. The trunk runs from 30 to 54 and its
// upper part disappears under the crown. A round crown hides it down to 44, a pine only to 36, so
// a pine shows more of its trunk.
void tree(cairo_t* cr, char family, int seed, bool pine) {
  ground(cr, family, seed);
  ground_shadow(cr, 53, 20, 6);
  vgrad(cr, 36, 56, pal::wood.mid, pal::wood.dark);
  rrect(cr, 25, 30, 10, 24, 3);
  fill_ink(cr, 2);
  if (pine) pine_crown(cr, -30);
  else crown(cr, kCrownY);
}

// Grass gone dry where a forest withers: straw-coloured, with a few brown
// blades and fallen leaves.
const Ramp straw{hex(0xe2cf8a), hex(0xc2a45e), hex(0x8a6a36)};
// This is also the base of dead_tree. The fallen leaves use seed + 3 so that they do not land on
// the light specks scattered with the plain seed.
void withered_grass(cairo_t* cr, int seed) {
  fill_cell(cr, mix(straw.light, straw.mid, 0.4), mix(straw.light, straw.mid, 0.65));
  specks(cr, seed, 4, with_alpha(straw.light, 0.7), 2, 4);
  blades(cr, seed, 6, with_alpha(straw.dark, 0.6));
  specks(cr, seed + 3, 3, with_alpha(pal::earth.dark, 0.55), 1.5, 2.5);
}

// A withered tree in one cell on dry grass: a bare trunk with crooked
// boughs and a last few brown leaves.
void dead_tree(cairo_t* cr, int seed) {
  withered_grass(cr, seed);
  ground_shadow(cr, 53, 18, 5);
  vgrad(cr, 10, 56, pal::wood.mid, pal::wood.dark);
  rrect(cr, 26, 22, 9, 33, 3);
  fill_ink(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each row holds a bough's start x and y, then its tip x and y. All of them start on or just
  // above the trunk, which spans 26 to 35 from y 22 down.
  const double boughs[][4] = {{30, 26, 12, 8}, {31, 30, 50, 12}, {29, 36, 8, 22}, {32, 40, 54, 28}, {30, 24, 28, 3}};
  for (const auto& b : boughs) {
    // The tip's x serves as the hash key, and as the five tips differ, each bough gets its own
    // bend, from -4 to 4 for hash values from 0 to 1. Two boughs with the same whole-number tip x
    // would bend alike.
    const double bend = (hash01(seed, static_cast<int>(b[2]), 9) - 0.5) * 8;
    set(cr, pal::ink);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, b[0], b[1]);
    cairo_curve_to(cr, (b[0] + b[2]) / 2 + bend, (b[1] + b[3]) / 2 - 4, b[2], b[3] + 2, b[2], b[3]);
    // The path is kept after the 6 wide ink stroke so that the 3 wide wood stroke follows exactly
    // the same curve. What remains visible of the ink is an outline of 1.5 on each side.
    cairo_stroke_preserve(cr);
    set(cr, pal::wood.mid);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 10 + hash01(seed, i, 10) * 40, y = 4 + hash01(seed, i, 11) * 22;
    set(cr, i % 2 ? straw.dark : pal::earth.mid);
    ellipse(cr, x, y, 3, 2);
    cairo_fill(cr);
  }
}

// The upper half of the crown of a tree standing in the cell below.
void tree_crown(cairo_t* cr) { crown(cr, kCrownY + 60); }
// The lower cell starts its pine at -30, so this one starts at -30 + 60 = 30 to show the same tree
// one cell up. The two values have to move together, or the halves no longer meet at the cell
// border.
void pine_top(cairo_t* cr) { pine_crown(cr, 30); }

// Draws the rail first and the posts over it. The rail reaches one unit past both ends of the
// cell, so its end outlines are clipped away and fences in neighbouring cells join up.
void fence(cairo_t* cr, char family, int side, int seed) {
  ground(cr, family, seed);
  // side: 0 top, 1 bottom, 2 left, 3 right; the strip is 15 px thick.
  const bool horizontal = side < 2;
  // This is the near edge of the strip: 2 for top and left, 46 for bottom and right. A bottom
  // fence therefore has its rail from y 48 to 52 and its posts from 45 to 58, which keeps them
  // inside the cell.
  const double pos = side == 0 || side == 2 ? 2 : S - 14;
  const Ramp& r = pal::wood;
  if (horizontal) {
    vgrad(cr, pos, pos + 5, r.light, r.mid);
    cairo_rectangle(cr, -1, pos + 2, S + 2, 4);
    fill_ink(cr, 1.5);
    for (double x : {8.0, 30.0, 52.0}) {
      vgrad(cr, pos - 2, pos + 12, r.light, r.dark);
      rrect(cr, x - 3, pos - 1, 6, 13, 2);
      fill_ink(cr, 1.5);
    }
  } else {
    vgrad(cr, 0, S, r.light, r.mid);
    cairo_rectangle(cr, pos + 4, -1, 4, S + 2);
    fill_ink(cr, 1.5);
    // Posts at 10 and 40 are 30 apart, and the next cell's first post comes at 70, so the spacing
    // stays even along a run of cells.
    for (double y : {10.0, 40.0}) {
      vgrad(cr, y, y + 14, r.light, r.dark);
      rrect(cr, pos + 2, y, 8, 14, 2);
      fill_ink(cr, 1.5);
    }
  }
}

// The middle ball is higher and is painted last, so it sits in front of the two lower ones and the
// three read as one shrub.
void bush(cairo_t* cr, char family, int seed) {
  ground(cr, family, seed);
  ball(cr, 20, 34, 15, 13, pal::grass, 2);
  ball(cr, 40, 34, 15, 13, pal::grass, 2);
  ball(cr, 30, 24, 16, 14, pal::grass, 2);
}

void boulder(cairo_t* cr, char family, int seed) {
  ground(cr, family, seed);
  ground_shadow(cr, 50, 22, 7);
  ball(cr, 30, 32, 23, 19, pal::stone, 2.2);
}

// Four steps of 15, each a light tread of 11 above a dark edge of 4. The side strips come last to
// cover the step ends. Six tiles use it, differing only in the ramp they pass.
void stairs(cairo_t* cr, const Ramp& r) {
  for (int i = 0; i < 4; ++i) {
    const double y = i * 15;
    vgrad(cr, y, y + 15, r.light, r.mid);
    cairo_rectangle(cr, 0, y, S, 15);
    cairo_fill(cr);
    rect(cr, 0, y + 11, S, 4, r.dark);
  }
  rect(cr, 0, 0, 4, S, r.dark);
  rect(cr, S - 4, 0, 4, S, r.dark);
}

void hole(cairo_t* cr, char family, int seed) {
  ground(cr, family, seed);
  rgrad(cr, 30, 32, 26, hex(0x0c0910), hex(0x2b2230));
  ellipse(cr, 30, 31, 25, 22);
  fill_ink(cr, 2);
  set(cr, with_alpha(cave.light, 0.35));
  cairo_set_line_width(cr, 2);
  // The arc runs from 1.1 to 1.9 times kPi, which is the upper part of the circle as y points
  // down. It puts a faint light just inside the hole's far rim, the only sign of depth apart from
  // the gradient.
  cairo_arc(cr, 30, 31, 21, kPi * 1.1, kPi * 1.9);
  cairo_stroke(cr);
}

// The mouth of a cave in a cliff: a dark arch with a path running in.
void cave_mouth(cairo_t* cr, int seed) {
  // The cliff is painted first, grass lip included, and the arch is cut into it. The curve's
  // controls lie at y 8 but its crown only reaches (30 + 3 * 8 + 3 * 8 + 30) / 8 = 13.5, so the
  // lip, which ends at 8, stays whole above the mouth.
  cliff(cr, seed);
  rgrad(cr, 30, 40, 30, hex(0x0a070c), hex(0x2b2230));
  cairo_move_to(cr, 6, S);
  cairo_line_to(cr, 6, 30);
  cairo_curve_to(cr, 6, 8, 54, 8, 54, 30);
  cairo_line_to(cr, 54, S);
  cairo_close_path(cr);
  fill_ink(cr, 2);
  // The path starts with alpha 0 at y 44 and grows solid towards the cell's bottom. This lets it
  // fade into the dark of the cave without a hard upper edge.
  vgrad(cr, 44, S, with_alpha(dirt.light, 0), dirt.mid);
  cairo_rectangle(cr, 16, 44, 28, 16);
  cairo_fill(cr);
}

// ---- the mine (family j)

// Mine rails over the earth: wooden sleepers across, two iron rails along
// (vertical when `along_y`).
void rails(cairo_t* cr, int seed, bool along_y) {
  // The ground is painted before the transform changes, so it is not turned with the track. Three
  // sleepers on a pitch of 20 fill the 60 exactly, and the track carries on evenly into the next
  // cell.
  ground_mine(cr, seed);
  cairo_save(cr);
  if (!along_y) {
    // The turn by 90 degrees sends (x, y) to (-y, x), which lies left of the cell; the shift by S
    // brings it back, giving (60 - y, x). A sleeper from y 4 to 13 thus ends up from x 47 to 56.
    // The shift has to be issued before the rotation for this result.
    cairo_translate(cr, S, 0);
    cairo_rotate(cr, kPi / 2);
  }
  for (int i = 0; i < 3; ++i) {
    const double y = 4 + i * 20;
    vgrad(cr, y, y + 9, pal::wood.light, pal::wood.dark);
    rrect(cr, 8, y, 44, 9, 2);
    fill_ink(cr, 1.2, with_alpha(pal::ink, 0.8));
  }
  for (const double x : {16.0, 40.0}) {
    rect(cr, x, 0, 5, S, pal::metal.dark);
    rect(cr, x, 0, 2.5, S, pal::metal.light);
  }
  cairo_restore(cr);
}

// The gallery's rock, earthier than the cave's, with fallen grit at its foot.
void mine_rock(cairo_t* cr, int seed) {
  // Built the same way as the face in rock_wall, but with cave and mine_earth blended. It is also
  // the backdrop of mine_prop and ore_vein. Their seeds come from their own art names, so the
  // rocks lie differently behind a prop than in the plain wall.
  rect(cr, 0, 0, S, S, mine_earth.dark);
  for (int i = 0; i < 5; ++i) {
    const double x = hash01(seed, i, 10) * 40 - 5, y = hash01(seed, i, 11) * 38 - 2;
    const double w = 22 + hash01(seed, i, 12) * 16, h = 16 + hash01(seed, i, 13) * 10;
    vgrad(cr, y, y + h, mix(cave.light, mine_earth.light, 0.5), mix(cave.mid, mine_earth.mid, 0.5));
    rrect(cr, x, y, w, h, 6);
    fill_ink(cr, 1.5, with_alpha(pal::ink, 0.7));
  }
  rect(cr, 0, S - 5, S, 5, with_alpha(pal::ink, 0.35));
}

// A timber prop holding up the gallery's roof: two posts and a beam over
// the rock face.
void mine_prop(cairo_t* cr, int seed) {
  mine_rock(cr, seed);
  vgrad(cr, 0, S, pal::wood.light, pal::wood.dark);
  // Both posts go into one path and are filled and outlined together. The beam follows so that it
  // covers their tops, and the two bolts are set on the beam at the posts' middles, 8.5 from each
  // side.
  cairo_rectangle(cr, 4, 8, 9, S - 8);
  cairo_rectangle(cr, S - 13, 8, 9, S - 8);
  fill_ink(cr, 1.6);
  vgrad(cr, 2, 14, pal::wood.light, pal::wood.mid);
  cairo_rectangle(cr, 1, 2, S - 2, 11);
  fill_ink(cr, 1.8);
  set(cr, pal::metal.mid);
  ellipse(cr, 8.5, 7.5, 2, 2);
  ellipse(cr, S - 8.5, 7.5, 2, 2);
  cairo_fill(cr);
}

// A seam of ore in the rock face: cut crystals in gold and frost.
void ore_vein(cairo_t* cr, int seed) {
  mine_rock(cr, seed);
  // The crystals use the hash keys 20 to 22 because the rock behind them has already used 10 to 13
  // with the same seed. Each is a kite rising h above its centre and falling 0.7 h below it: with
  // h = 10 it is 17 tall and 11 wide.
  for (int i = 0; i < 4; ++i) {
    const double x = 12 + hash01(seed, i, 20) * 36, y = 12 + hash01(seed, i, 21) * 30;
    const Ramp& r = i % 2 == 0 ? pal::gold : pal::frost;
    const double h = 7 + hash01(seed, i, 22) * 5;
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x + h * 0.55, y);
    cairo_line_to(cr, x, y + h * 0.7);
    cairo_line_to(cr, x - h * 0.55, y);
    cairo_close_path(cr);
    vgrad(cr, y - h, y + h, r.light, r.dark);
    fill_ink(cr, 1.3);
    set(cr, with_alpha(pal::metal.light, 0.9));
    ellipse(cr, x - 1.5, y - h * 0.45, 1.3, 1.3);
    cairo_fill(cr);
  }
}

// A cave-in: a heap of broken rock and a split beam across the gallery.
void rubble(cairo_t* cr, int seed) {
  ground_mine(cr, seed);
  ground_shadow(cr, 50, 25, 7);
  // The split beam is painted before the stones so that the heap lies over it and buries parts of
  // it.
  vgrad(cr, 0, S, pal::wood.mid, pal::wood.dark);
  cairo_move_to(cr, 6, 40);
  cairo_line_to(cr, 50, 18);
  cairo_line_to(cr, 54, 25);
  cairo_line_to(cr, 10, 47);
  cairo_close_path(cr);
  fill_ink(cr, 1.6);
  for (int i = 0; i < 5; ++i) {
    const double x = 12 + hash01(seed, i, 30) * 36, y = 26 + hash01(seed, i, 31) * 22;
    const double r = 7 + hash01(seed, i, 32) * 6;
    ball(cr, x, y, r, r * 0.8, i % 2 == 0 ? pal::stone : cave, 1.6);
  }
}

// An ore cart on the rails: a riveted iron tub on a wooden frame with two
// wheels showing, heaped with ore.
void mine_cart(cairo_t* cr) {
  ground_shadow(cr, 53, 22, 5);
  set(cr, pal::ink);
  ellipse(cr, 17, 49, 6, 6);
  ellipse(cr, 43, 49, 6, 6);
  cairo_fill(cr);
  set(cr, pal::metal.mid);
  ellipse(cr, 17, 49, 3, 3);
  ellipse(cr, 43, 49, 3, 3);
  cairo_fill(cr);
  // The lumps of ore go in before the tub. Their centres are at y 20 and 17 and the tub's rim is
  // at 20, so the tub hides the lower part of each and the ore looks heaped inside. The wheels
  // come earlier still, for the tub to cover their tops. No ground is painted, so whatever lies
  // beneath the cart stays visible.
  for (int i = 0; i < 4; ++i) ball(cr, 19 + i * 7.5, 20 - (i % 2) * 3, 6, 5, i % 2 ? pal::gold : pal::stone, 1.2);
  cairo_move_to(cr, 7, 20);
  cairo_line_to(cr, 53, 20);
  cairo_line_to(cr, 48, 47);
  cairo_line_to(cr, 12, 47);
  cairo_close_path(cr);
  vgrad(cr, 20, 47, pal::metal.mid, pal::metal.dark);
  fill_ink(cr, 2);
  rect(cr, 9, 27, 42, 3, with_alpha(pal::metal.light, 0.7));
  set(cr, pal::metal.light);
  for (const double x : {14.0, 30.0, 46.0}) {
    ellipse(cr, x, 38, 1.5, 1.5);
    cairo_fill(cr);
  }
}

// A miner's lantern hung on an iron hook, with its warm glow.
void mine_lantern(cairo_t* cr) {
  // The glow reaches alpha 0 at radius 26, the same radius as the shape it fills, so no edge can
  // be seen. It is painted first and the lantern stands in front of it.
  rgrad(cr, 30, 30, 26, with_alpha(pal::fire.light, 0.55), with_alpha(pal::fire.light, 0));
  ellipse(cr, 30, 30, 26, 26);
  cairo_fill(cr);
  strokes(cr, pal::metal.dark, 2.5, {30, 2, 30, 14});
  vgrad(cr, 14, 44, pal::metal.mid, pal::metal.dark);
  rrect(cr, 21, 14, 18, 28, 4);
  fill_ink(cr, 1.6);
  rgrad(cr, 30, 28, 9, pal::light.light, pal::fire.mid);
  rrect(cr, 24, 19, 12, 18, 3);
  cairo_fill(cr);
  rect(cr, 19, 40, 22, 4, pal::metal.dark);
}

// A deep pit filling its whole cell, for pits wider than one hole.
void pit(cairo_t* cr) {
  // Unlike hole, this has no rim, outline or ground, and no seed either. Every pit cell is
  // therefore the same dark square, and several can be set side by side as one opening.
  rect(cr, 0, 0, S, S, hex(0x120d16));
  rgrad(cr, 30, 30, 40, hex(0x0a070c), hex(0x2b2230));
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
}

// Ice: a pale, glossy sheet with a few bright streaks and cracks.
void ice(cairo_t* cr, int seed) {
  const Col pale{0.78, 0.88, 0.96, 1}, deep{0.55, 0.70, 0.86, 1};
  fill_cell(cr, pale, deep);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.5);
  set(cr, Col{1, 1, 1, 0.7});
  for (int i = 0; i < 2; ++i) {
    const double x = 8 + hash01(seed, i, 4) * 30, y = 8 + i * 24 + hash01(seed, i, 5) * 8;
    cairo_move_to(cr, x, y + 10);
    cairo_line_to(cr, x + 14, y);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 1);
  set(cr, with_alpha(deep, 0.8));
  const double cx = 20 + hash01(seed, 2, 6) * 20, cy = 20 + hash01(seed, 2, 7) * 20;
  // Three cracks leave one point: k - 1 gives -1, 0 and 1, so they end 12 to the left, straight
  // below and 12 to the right. They share one path and one stroke, so the translucent colour does
  // not build up where they meet.
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + (k - 1) * 12, cy + 10 + hash01(seed, k, 8) * 8);
  }
  cairo_stroke(cr);
}

void belt(cairo_t* cr, int dir) {
  rect(cr, 0, 0, S, S, pal::metal.dark);
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  // Drawn for dir 0 and turned about the cell's middle, a quarter turn against the clock per step,
  // so 1 is up, 2 left and 3 down. The first shift moves the pivot to (30, 30) and the last moves
  // the drawing back to its own corner. The numbering must agree with arrow, which turns the same
  // way.
  cairo_rotate(cr, -dir * kPi / 2);
  cairo_translate(cr, -30, -30);
  vgrad(cr, 6, S - 6, mix(pal::metal.mid, pal::metal.dark, 0.3), pal::metal.dark);
  cairo_rectangle(cr, -1, 6, S + 2, S - 12);
  cairo_fill(cr);
  set(cr, with_alpha(pal::metal.light, 0.5));
  cairo_set_line_width(cr, 2);
  // The slats stand at 5, 15 and so on to 55. A pitch of 10 divides the cell's 60, so the spacing
  // continues across the border into the next belt cell.
  for (double x = 5; x < S; x += 10) {
    cairo_move_to(cr, x, 8);
    cairo_line_to(cr, x, S - 8);
  }
  cairo_stroke(cr);
  for (double y : {3.0, S - 3}) {
    set(cr, pal::gold.mid);
    cairo_rectangle(cr, -1, y - 2.5, S + 2, 5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A translucent arrow over a conveyor (the upper tile that names the
// conveyor's direction: 0 right, 1 up, 2 left, 3 down).
void arrow(cairo_t* cr, int dir) {
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  cairo_rotate(cr, -dir * kPi / 2);
  set(cr, with_alpha(pal::gold.light, 0.55));
  // Two chevrons drawn about the origin, which has been moved to the cell's middle. Each points
  // along +x, with its tip 10 ahead and a notch 4 deep behind, so in the unturned drawing the tips
  // lie at -2 and 14.
  for (double x : {-12.0, 4.0}) {
    cairo_move_to(cr, x, -11);
    cairo_line_to(cr, x + 10, 0);
    cairo_line_to(cr, x, 11);
    cairo_line_to(cr, x + 4, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The well stands on the town's square: cobbles under it, not grass.
void well(cairo_t* cr, int seed) {
  cobbles(cr, pal::stone, seed);
  vgrad(cr, 22, 54, pal::stone.light, pal::stone.dark);
  rrect(cr, 9, 24, 42, 28, 8);
  fill_ink(cr, 2);
  set(cr, pal::water.dark);
  ellipse(cr, 30, 30, 15, 5);
  fill_ink(cr, 1.5);
  vgrad(cr, 4, 12, pal::wood.light, pal::wood.mid);
  cairo_rectangle(cr, 12, 4, 4, 24);
  cairo_rectangle(cr, 44, 4, 4, 24);
  cairo_rectangle(cr, 10, 3, 40, 5);
  fill_ink(cr, 1.5);
}

// Paints no ground, so the tile below shows around it. Crate, sign, lamp and flowerbed work the
// same way, which is why their table entries ignore the family.
void barrel(cairo_t* cr) {
  ground_shadow(cr, 53, 16, 5);
  vgrad(cr, 10, 54, pal::wood.light, pal::wood.dark);
  rrect(cr, 15, 10, 30, 43, 9);
  fill_ink(cr, 2);
  set(cr, pal::metal.mid);
  cairo_rectangle(cr, 15, 19, 30, 3);
  cairo_rectangle(cr, 15, 41, 30, 3);
  cairo_fill(cr);
}

void crate(cairo_t* cr) {
  ground_shadow(cr, 54, 22, 5);
  vgrad(cr, 8, 54, pal::wood.light, pal::wood.mid);
  cairo_rectangle(cr, 9, 9, 42, 44);
  fill_ink(cr, 2);
  strokes(cr, pal::wood.dark, 3, {11, 11, 49, 51, 49, 11, 11, 51});
}

void sign(cairo_t* cr) {
  vgrad(cr, 20, 56, pal::wood.mid, pal::wood.dark);
  cairo_rectangle(cr, 27, 26, 6, 30);
  fill_ink(cr, 1.5);
  vgrad(cr, 8, 32, pal::wood.light, pal::wood.mid);
  rrect(cr, 8, 8, 44, 24, 4);
  fill_ink(cr, 2);
  strokes(cr, with_alpha(pal::wood.dark, 0.8), 2, {15, 16, 45, 16, 15, 23, 45, 23});
}

void lamp(cairo_t* cr) {
  vgrad(cr, 0, S, pal::metal.mid, pal::metal.dark);
  cairo_rectangle(cr, 27, 20, 6, 36);
  fill_ink(cr, 1.5);
  // The halo fades to alpha 0 at its own radius of 14 and is laid down before the globe, so the
  // light surrounds the lamp without tinting it.
  rgrad(cr, 30, 14, 14, with_alpha(pal::light.light, 0.9), with_alpha(pal::light.light, 0));
  ellipse(cr, 30, 14, 14, 14);
  cairo_fill(cr);
  ball(cr, 30, 14, 7, 8, pal::light, 1.5);
}

void flowerbed(cairo_t* cr, int seed) {
  vgrad(cr, 8, 52, pal::wood.mid, pal::wood.dark);
  rrect(cr, 6, 26, 48, 26, 4);
  fill_ink(cr, 2);
  set(cr, dirt.dark);
  cairo_rectangle(cr, 10, 29, 40, 8);
  cairo_fill(cr);
  cairo_save(cr);
  // The blossoms are squeezed and lifted so that they stand above the box. The shift comes before
  // the scale and so is not scaled itself: y becomes 0.6 y - 6, and centres from 8 to 52 land
  // between -1.2 and 25.2, just above the box's edge at 26. With the two calls swapped the lift
  // would shrink to 3.6.
  cairo_translate(cr, 0, -6);
  cairo_scale(cr, 1, 0.6);
  flowers(cr, seed, 6);
  cairo_restore(cr);
}

void cobweb(cairo_t* cr) {
  set(cr, with_alpha(hex(0xffffff), 0.5));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i <= 4; ++i) {
    const double a = i * kPi / 8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 50 * std::cos(a), 50 * std::sin(a));
  }
  // Each ring needs its own move_to, or a line would run to it from the end of the previous ring.
  // The rings are straight chords between the five spokes, 22.5 degrees apart. Everything is
  // stroked as one path, so the translucent threads do not brighten where they cross.
  for (double r : {14.0, 26.0, 38.0}) {
    cairo_move_to(cr, r, 0);
    for (int i = 1; i <= 4; ++i) {
      const double a = i * kPi / 8;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
  }
  cairo_stroke(cr);
}

void bridge(cairo_t* cr, int seed) {
  water(cr, pal::water, seed);
  vgrad(cr, 0, S, pal::wood.light, pal::wood.mid);
  cairo_rectangle(cr, 6, -1, S - 12, S + 2);
  cairo_fill(cr);
  set(cr, pal::wood.dark);
  cairo_set_line_width(cr, 1.5);
  // The joints fall at 7.5, 22.5, 37.5 and 52.5, half a board from either border, so the boards
  // keep their width from one bridge cell to the next.
  for (double y = 7.5; y < S; y += 15) {
    cairo_move_to(cr, 6, y);
    cairo_line_to(cr, S - 6, y);
  }
  cairo_stroke(cr);
  rect(cr, 3, 0, 4, S, pal::wood.dark);
  rect(cr, S - 7, 0, 4, S, pal::wood.dark);
}


// ---- Base Island (family m): a harbour town of white walls and blue roofs
// on a sandy shore.
const Ramp sand{hex(0xfbeec4), hex(0xe8d08e), hex(0xb39a5c)};
const Ramp sea{hex(0x8fe0ea), hex(0x2f9fc4), hex(0x17628c)};
const Ramp roof_blue{hex(0x8fc0f2), hex(0x3f74c8), hex(0x22407e)};
// Used well beyond the walls: it also gives the quay its slabs and joints, the blue roofs their
// ridge stone and the lighthouse its tower.
const Ramp whitewash{hex(0xffffff), hex(0xeef0f2), hex(0xb8bec8)};

void ground_sand(cairo_t* cr, int seed) {
  fill_cell(cr, mix(sand.light, sand.mid, 0.3), mix(sand.light, sand.mid, 0.5));
  specks(cr, seed, 9, with_alpha(sand.dark, 0.3), 1, 2);
  specks(cr, seed + 5, 4, with_alpha(hex(0xffffff), 0.6), 1, 1.8);
}

// The open sea: deeper than the town's pond, with white crests that roll
// through the three frames of the tile animation.
void open_sea(cairo_t* cr, int seed, int phase) {
  fill_cell(cr, mix(sea.mid, sea.light, 0.2), mix(sea.mid, sea.dark, 0.35));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  // As with water, each crest is one step ahead of the last, but the cycle has three steps of 4
  // units, so phase runs from 0 to 2. A crest goes through the shifts 0, 4 and 8 with alpha 0.35,
  // 0.5 and 0.65 and then starts over. Its furthest right end is 4 + 32 + 8 + 15 = 59, inside the
  // cell.
  for (int i = 0; i < 3; ++i) {
    const double shift = 4.0 * ((phase + i) % 3);
    const double x = 4 + hash01(seed, i, 8) * 32 + shift, y = 9 + i * 18 + hash01(seed, i, 9) * 5;
    set(cr, with_alpha(hex(0xffffff), 0.35 + 0.15 * ((phase + i) % 3)));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 5, y - 4, x + 10, y - 4, x + 15, y);
    cairo_stroke(cr);
  }
}

// The wooden pier over the sea: planks across, posts at the sides.
void pier(cairo_t* cr, int seed) {
  // The deck covers x 2 to 58, so the sea shows only as a thin strip on each side. The table
  // passes the sea's own seed with phase 0, which makes this water the first frame of the open
  // sea.
  open_sea(cr, seed, 0);
  for (int i = 0; i < 4; ++i) {
    const double y = i * 15;
    vgrad(cr, y, y + 14, pal::wood.light, pal::wood.mid);
    cairo_rectangle(cr, 2, y + 0.5, S - 4, 13.5);
    cairo_fill(cr);
    rect(cr, 2, y + 13, S - 4, 2, pal::wood.dark);
  }
  ball(cr, 5, 30, 4, 4, pal::wood, 1.5);
  ball(cr, S - 5, 30, 4, 4, pal::wood, 1.5);
}

// The harbour's quay: big pale stone slabs.
void quay(cairo_t* cr, int seed) {
  rect(cr, 0, 0, S, S, whitewash.dark);
  for (int row = 0; row < 2; ++row)
    for (int col = -1; col < 2; ++col) {
      const double x = col * 30 + (row % 2) * 15 + 1, y = row * 30 + 1;
      vgrad(cr, y, y + 28, mix(whitewash.light, sand.light, 0.4 * hash01(seed, row, col)), whitewash.mid);
      rrect(cr, x, y, 28, 28, 3);
      cairo_fill(cr);
    }
}

// White walls with a blue trim: 0 plain, 1 a window with blue shutters,
// 2 an arched door.
void white_wall(cairo_t* cr, int part) {
  fill_cell(cr, whitewash.light, whitewash.mid);
  rect(cr, 0, S - 7, S, 7, roof_blue.mid);
  rect(cr, 0, S - 7, S, 1.5, with_alpha(pal::ink, 0.5));
  if (part == 1) {
    panel(cr, 19, 14, 22, 26, 3, Ramp{hex(0xbfe6ff), hex(0x6fb6e8), hex(0x35679a)}, 2.2);
    // The shutters span 9 to 18 and 42 to 51, one unit clear of the window, which runs from 19 to
    // 41. Moving or widening the window means moving these as well.
    for (double x : {9.0, 42.0}) {
      vgrad(cr, 14, 40, roof_blue.light, roof_blue.mid);
      cairo_rectangle(cr, x, 14, 9, 26);
      fill_ink(cr, 1.5);
    }
  } else if (part == 2) {
    vgrad(cr, 10, S, pal::wood.light, pal::wood.dark);
    cairo_move_to(cr, 14, S);
    cairo_line_to(cr, 14, 26);
    // The arch's crown lies at (26 + 3 * 8 + 3 * 8 + 26) / 8 = 12.5, not at the controls' 8. The
    // line down the middle of the door starts at 14 to stay just beneath it.
    cairo_curve_to(cr, 14, 8, 46, 8, 46, 26);
    cairo_line_to(cr, 46, S);
    cairo_close_path(cr);
    fill_ink(cr, 2);
    strokes(cr, pal::wood.dark, 1.5, {30, 14, 30, S});
    ball(cr, 38, 38, 2.5, 2.5, pal::gold, 1);
  }
}

// A blue tiled roof in rounded rows; 1 a ridge of white stone along the
// top, 2 an eave with its shadow along the bottom.
void blue_roof(cairo_t* cr, int part) {
  const Ramp& r = roof_blue;
  rect(cr, 0, 0, S, S, r.dark);
  for (int row = 0; row < 3; ++row)
    for (int col = -1; col < 4; ++col) {
      const double x = col * 20 + (row % 2) * 10, y = row * 20;
      vgrad(cr, y, y + 19, r.light, r.mid);
      rrect(cr, x + 0.5, y + 0.5, 19, 19, 8);
      cairo_fill(cr);
    }
  if (part == 1) {
    vgrad(cr, 0, 12, whitewash.light, whitewash.dark);
    cairo_rectangle(cr, -2, 0, S + 4, 11);
    fill_ink(cr, 1.5);
  } else if (part == 2) {
    rect(cr, 0, S - 9, S, 9, r.dark);
    rect(cr, 0, S - 9, S, 2, with_alpha(pal::ink, 0.6));
  }
}

// A wooden counter across the cell, a cloth over its top.
void counter(cairo_t* cr) {
  ground_shadow(cr, 54, 28, 5);
  vgrad(cr, 20, 54, pal::wood.mid, pal::wood.dark);
  cairo_rectangle(cr, 0, 22, S, 30);
  fill_ink(cr, 2);
  vgrad(cr, 14, 26, pal::wood.light, pal::wood.mid);
  cairo_rectangle(cr, -1, 14, S + 2, 11);
  fill_ink(cr, 2);
  strokes(cr, with_alpha(pal::wood.dark, 0.7), 1.5, {15, 28, 15, 50, 45, 28, 45, 50});
}

// The guild's request board: a framed cork board on two legs, pinned with
// paper notes.
void notice_board(cairo_t* cr, int seed) {
  vgrad(cr, 30, 58, pal::wood.mid, pal::wood.dark);
  cairo_rectangle(cr, 10, 30, 5, 27);
  cairo_rectangle(cr, 45, 30, 5, 27);
  fill_ink(cr, 1.5);
  vgrad(cr, 4, 40, pal::wood.light, pal::wood.dark);
  rrect(cr, 4, 4, 52, 36, 3);
  fill_ink(cr, 2);
  rect(cr, 8, 8, 44, 28, hex(0xc9955a));
  for (int i = 0; i < 4; ++i) {
    // The notes form a grid of two by two, with i % 2 as the column and the whole-number i / 2 as
    // the row: note 3 starts at x 31 plus the jitter and y 23. The jitter of at most 3 keeps its
    // right edge at 51 or less, within the cork that ends at 52.
    const double x = 10 + (i % 2) * 21 + hash01(seed, i, 1) * 3, y = 10 + (i / 2) * 13;
    set(cr, i == 2 ? hex(0xfff1b8) : hex(0xfdfdf6));
    cairo_rectangle(cr, x, y, 17, 11);
    fill_ink(cr, 1);
    strokes(cr, with_alpha(pal::ink, 0.45), 1, {x + 3, y + 4, x + 14, y + 4, x + 3, y + 7.5, x + 11, y + 7.5});
    ball(cr, x + 8.5, y + 1, 1.8, 1.8, pal::cloth_red, 0.8);
  }
}

// A hanging sign on a bracket: a mug of ale (the tavern) or a sword over a
// shield (the equipment shop).
void hanging_sign(cairo_t* cr, int kind) {
  strokes(cr, pal::metal.dark, 3, {4, 8, 56, 8});
  strokes(cr, pal::metal.dark, 1.5, {16, 8, 16, 16, 44, 8, 44, 16});
  vgrad(cr, 16, 52, pal::wood.light, pal::wood.mid);
  rrect(cr, 10, 16, 40, 36, 5);
  fill_ink(cr, 2);
  if (kind == 0) {
    vgrad(cr, 24, 46, pal::gold.light, pal::gold.mid);
    rrect(cr, 20, 24, 16, 22, 3);
    fill_ink(cr, 1.5);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    // Half a circle from straight up to straight down on the right side, centred just beyond the
    // mug's edge at 36, so it reads as the handle.
    cairo_arc(cr, 37, 35, 5, -kPi / 2, kPi / 2);
    cairo_stroke(cr);
    ball(cr, 28, 24, 9, 4, Ramp{hex(0xffffff), hex(0xf2f2f2), hex(0xc8c8c8)}, 1.2);
  } else {
    ball(cr, 30, 36, 11, 12, pal::cloth_blue, 1.5);
    cairo_save(cr);
    cairo_translate(cr, 30, 34);
    // The sword is drawn upright around the origin, the blade upwards from 6 to -16, and then
    // turned 45 degrees clockwise about (30, 34), so its point leans to the upper right. The guard
    // is painted after the blade to cover its lower end.
    cairo_rotate(cr, kPi / 4);
    vgrad(cr, -16, 12, pal::metal.light, pal::metal.mid);
    cairo_rectangle(cr, -2.5, -16, 5, 22);
    fill_ink(cr, 1.2);
    vgrad(cr, 6, 10, pal::gold.light, pal::gold.mid);
    cairo_rectangle(cr, -7, 6, 14, 4);
    fill_ink(cr, 1.2);
    cairo_restore(cr);
  }
}

// A mooring post on the quay, with its rope.
void bollard(cairo_t* cr) {
  ground_shadow(cr, 50, 13, 4);
  vgrad(cr, 22, 50, pal::metal.mid, pal::metal.dark);
  rrect(cr, 21, 24, 18, 26, 4);
  fill_ink(cr, 2);
  ball(cr, 30, 24, 12, 6, pal::metal, 2);
  set(cr, pal::wood.light);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 21, 36);
  cairo_curve_to(cr, 12, 44, 6, 50, 0, 52);
  cairo_stroke(cr);
}

// A clay pot of herbs at the door of home.
void plant_pot(cairo_t* cr, int seed) {
  ground_shadow(cr, 52, 15, 4);
  for (int i = 0; i < 5; ++i) {
    // The five leaves fan out around straight up in steps of 0.45 radians, 13 units from (30, 26);
    // the middle one (i = 2) sits at (30, 13). The pot is painted after leaves and flowers, so it
    // hides the parts of them that reach into it.
    const double a = -kPi / 2 + (i - 2) * 0.45;
    ball(cr, 30 + 13 * std::cos(a), 26 + 13 * std::sin(a), 7, 5, pal::grass, 1.2);
  }
  flowers(cr, seed, 2);
  vgrad(cr, 28, 52, hex(0xe89a6a), hex(0x9a4c2c));
  cairo_move_to(cr, 16, 28);
  cairo_line_to(cr, 44, 28);
  cairo_line_to(cr, 40, 52);
  cairo_line_to(cr, 20, 52);
  cairo_close_path(cr);
  fill_ink(cr, 2);
  rect(cr, 15, 27, 30, 5, hex(0xf0b088));
}

// A palm of the shore: a leaning trunk (the base cell) and its fronds in
// the upper tile of the cell above.
void palm_trunk(cairo_t* cr, int seed) {
  ground_sand(cr, seed);
  ground_shadow(cr, 54, 18, 5);
  vgrad(cr, 0, S, pal::wood.light, pal::wood.mid);
  // The trunk leaves through the top of the cell between x 34 and 42. The middle of that, 38, is
  // the cx where palm_top gathers its fronds, so the trunk's lean and that point have to be
  // changed together.
  cairo_move_to(cr, 25, 56);
  cairo_curve_to(cr, 25, 30, 30, 12, 34, -2);
  cairo_line_to(cr, 42, -2);
  cairo_curve_to(cr, 38, 14, 35, 30, 36, 56);
  cairo_close_path(cr);
  fill_ink(cr, 2);
  for (double y : {14.0, 28.0, 42.0}) strokes(cr, pal::wood.dark, 1.5, {28, y, 36, y - 2});
}

void palm_top(cairo_t* cr) {
  const double cx = 38, cy = 52;
  for (int i = 0; i < 6; ++i) {
    // The six fronds are spread over the upper half circle, from 1.05 to 1.95 times kPi. The 14
    // added to ey lets the tips sag: the first frond ends near (8.4, 61.9), lower than the crown
    // it grows from. Each frond is a closed blade made of an outward curve and a lower one back.
    const double a = kPi * (1.05 + i * 0.18);
    const double ex = cx + 30 * std::cos(a) + (i > 2 ? 10 : 0), ey = cy + 26 * std::sin(a) + 14;
    vgrad(cr, ey - 12, cy + 8, pal::grass.light, pal::grass.dark);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, (cx + ex) / 2, cy - 20, ex, ey - 12, ex, ey);
    cairo_curve_to(cr, ex - 4, ey - 4, (cx + ex) / 2, cy - 6, cx, cy + 6);
    cairo_close_path(cr);
    fill_ink(cr, 1.6);
  }
  ball(cr, cx, cy + 2, 5, 5, pal::wood, 1.2);
}

// The old ruins (family m): worn flagstones of a pale, weathered stone, the
// masonry of broken walls, columns and fallen blocks, and the signs carved
// into the floor of the hall of signs.
const Ramp ruin{hex(0xd8d0bc), hex(0xa39a86), hex(0x635b4e)};
// A second name for the same ramp, needed by flagstones. Its parameter is itself called ruin, and
// a parameter's default value cannot refer to the parameter, so the default has to use another
// name.
const Ramp& ruin_stone = ruin;

// The shared slab floor of the ruins, the tower and the umbra and aether domains. Inside the body
// ruin means the parameter and not the file's ramp, so slabs, joints, grit and cracks all follow
// the ramp passed in; only the moss keeps its own colours. Zero cracks or moss patches simply skip
// those loops.
void flagstones(cairo_t* cr, int seed, int cracks, int moss_patches, const Ramp& ruin = ruin_stone) {
  rect(cr, 0, 0, S, S, mix(ruin.dark, ruin.mid, 0.35));
  // Two slabs per row, the rows staggered, each a little different in tone.
  for (int row = 0; row < 2; ++row)
    for (int col = -1; col < 2; ++col) {
      const double x = col * 30 + (row % 2) * 15 + 1, y = row * 30 + 1;
      const double t = hash01(seed, row, col + 3);
      vgrad(cr, y, y + 28, mix(ruin.light, ruin.mid, 0.15 + 0.35 * t), mix(ruin.mid, ruin.light, 0.25 * t));
      rrect(cr, x, y, 28, 28, 3);
      cairo_fill(cr);
    }
  specks(cr, seed + 5, 7, with_alpha(ruin.dark, 0.3), 0.8, 1.8);
  set(cr, with_alpha(ruin.dark, 0.85));
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < cracks; ++i) {
    // A crack walks down in four steps, each moving up to 7 sideways and 5 to 11 down, so it is 20
    // to 44 tall and may run out of the cell into the clip. The keys 20 to 23 and 30 to 33 belong
    // to its steps and 40 to 43 to the moss; more than ten steps would make the key ranges
    // overlap.
    double x = 8 + hash01(seed, i, 11) * 44, y = 6 + hash01(seed, i, 12) * 20;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      x += (hash01(seed, i, 20 + k) - 0.5) * 14;
      y += 5 + hash01(seed, i, 30 + k) * 6;
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  for (int i = 0; i < moss_patches; ++i) {
    const double x = 6 + hash01(seed, i, 40) * 48, y = 6 + hash01(seed, i, 41) * 48;
    set(cr, with_alpha(moss.mid, 0.75));
    ellipse(cr, x, y, 5 + hash01(seed, i, 42) * 5, 3 + hash01(seed, i, 43) * 3);
    cairo_fill(cr);
    set(cr, with_alpha(moss.light, 0.7));
    ellipse(cr, x - 1.5, y - 1, 2.5, 1.6);
    cairo_fill(cr);
  }
}

// A wall of weathered blocks with ivy hanging from its top.
void ruin_wall(cairo_t* cr, int seed) {
  stone_blocks(cr, ruin, seed);
  set(cr, with_alpha(ruin.dark, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 12 + hash01(seed, 1) * 30, 4);
  cairo_line_to(cr, 20 + hash01(seed, 2) * 20, 26);
  cairo_line_to(cr, 14 + hash01(seed, 3) * 30, 44);
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = 6 + hash01(seed, i, 7) * 46, len = 14 + hash01(seed, i, 8) * 22;
    set(cr, moss.dark);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x + 4, len * 0.4, x - 4, len * 0.7, x + 1, len);
    cairo_stroke(cr);
    // The leaves alternate between the left and right of the vine, at 0.2, 0.42, 0.64 and 0.86 of
    // its length. A longer vine spreads its leaves further apart but does not gain any.
    for (int k = 0; k < 4; ++k) {
      set(cr, k % 2 ? moss.mid : moss.light);
      ellipse(cr, x + (k % 2 ? 3 : -3), len * (0.2 + 0.22 * k), 3, 2);
      cairo_fill(cr);
    }
  }
}

// The top of a wall seen from above: rough capstones with moss on them.
void ruin_wall_top(cairo_t* cr, int seed) {
  fill_cell(cr, mix(ruin.mid, ruin.dark, 0.55), mix(ruin.dark, pal::ink, 0.25));
  // Four capstones in a grid of two by two, nudged by at most 4. The right column starts at 32, so
  // a stone ends at 32 + 4 + 22 = 58 at the latest. The tower and umbra tops use the same layout
  // with a nudge of 3.
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + (i % 2) * 28 + hash01(seed, i, 1) * 4, y = 4 + (i / 2) * 28 + hash01(seed, i, 2) * 4;
    vgrad(cr, y, y + 22, mix(ruin.mid, ruin.dark, 0.3), mix(ruin.dark, pal::ink, 0.2));
    rrect(cr, x, y, 22, 22, 4);
    cairo_fill(cr);
  }
  specks(cr, seed + 9, 6, with_alpha(moss.mid, 0.8), 2, 4);
}

const Ramp aether_stone{hex(0xfffbe8), hex(0xe8dcb0), hex(0xa8956a)};  // the Aether Domain's sunlit stone

// A broken column on the flagstones: a fluted drum with a jagged top.
void ruin_pillar(cairo_t* cr, int seed, const Ramp& ground = ruin_stone) {
  // The ground ramp colours only the floor. The column itself uses the file's ruin ramp in both
  // versions, so on the aether floor the same weathered pillar stands on paler slabs.
  flagstones(cr, seed, 0, 0, ground);
  ground_shadow(cr, 52, 20, 6);
  cairo_move_to(cr, 16, 52);
  cairo_line_to(cr, 16, 14);
  cairo_line_to(cr, 22, 8);
  cairo_line_to(cr, 28, 13);
  cairo_line_to(cr, 35, 5);
  cairo_line_to(cr, 44, 12);
  cairo_line_to(cr, 44, 52);
  cairo_close_path(cr);
  // The shading runs from left to right over the column's own width, 16 to 44, to make it look
  // round. The pattern is handed to ramp_source, so it must not be destroyed here as the patterns
  // in lighthouse and umbra_core are.
  cairo_pattern_t* p = cairo_pattern_create_linear(16, 0, 44, 0);
  ramp_source(cr, p, ruin, 0.4);  // takes the pattern
  fill_ink(cr, 2);
  set(cr, with_alpha(ruin.dark, 0.55));
  cairo_set_line_width(cr, 1.4);
  for (const double x : {23.0, 30.0, 37.0}) {
    cairo_move_to(cr, x, 16);
    cairo_line_to(cr, x, 50);
  }
  cairo_stroke(cr);
  rect(cr, 13, 48, 34, 6, ruin.mid);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.5);
  // The rectangle is built a second time because the fill inside rect has already used up the
  // path, and the stroke needs one of its own.
  cairo_rectangle(cr, 13, 48, 34, 6);
  cairo_stroke(cr);
}

// Fallen blocks of masonry on the flagstones.
void ruin_rubble(cairo_t* cr, int seed) {
  flagstones(cr, seed, 1, 0);
  ground_shadow(cr, 50, 24, 7);
  const double lw = 1.8;
  rrect(cr, 8, 24, 26, 22, 3);
  vgrad(cr, 24, 46, ruin.light, ruin.mid);
  fill_ink(cr, lw);
  rrect(cr, 28, 30, 24, 18, 3);
  vgrad(cr, 30, 48, mix(ruin.light, ruin.mid, 0.4), ruin.dark);
  fill_ink(cr, lw);
  // The third block is painted last and overlaps both others, so it appears to lie on top of them.
  // Setting the gradient after the path is fine here, as changing the source leaves the path
  // alone.
  rrect(cr, 18, 12, 20, 16, 3);
  vgrad(cr, 12, 28, ruin.light, mix(ruin.mid, ruin.light, 0.3));
  fill_ink(cr, lw);
  specks(cr, seed + 4, 3, with_alpha(moss.mid, 0.8), 2, 3);
}

// The tower of Elna Island (family d): dark slate slabs, walls of dark
// blocks with arrow slits, the walls' tops, and a red runner over the slabs.
const Ramp slate{hex(0x8f8aa0), hex(0x5d5870), hex(0x35314a)};

// The slit is cut into the finished wall, so the window cell has the same block layout as the
// plain one, though its tones follow its own seed.
void tower_wall(cairo_t* cr, int seed, bool slit) {
  stone_blocks(cr, slate, seed);
  if (!slit) return;
  rrect(cr, 26, 10, 8, 34, 3);
  vgrad(cr, 10, 44, hex(0x101020), hex(0x2a2a48));
  fill_ink(cr, 1.5);
}

void tower_top(cairo_t* cr, int seed) {
  fill_cell(cr, mix(slate.mid, slate.dark, 0.5), mix(slate.dark, pal::ink, 0.3));
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + (i % 2) * 28 + hash01(seed, i, 1) * 3, y = 4 + (i / 2) * 28 + hash01(seed, i, 2) * 3;
    vgrad(cr, y, y + 22, mix(slate.mid, slate.dark, 0.2), slate.dark);
    rrect(cr, x, y, 22, 22, 3);
    cairo_fill(cr);
  }
}

void runner(cairo_t* cr, int seed) {
  // The cloth and its gold borders run the full height of the cell, so cells set one above the
  // other form one carpet. The stars at 10, 30 and 50 keep their spacing of 20 across the border
  // as well.
  flagstones(cr, seed, 0, 0, slate);
  vgrad(cr, 0, S, pal::cloth_red.mid, mix(pal::cloth_red.mid, pal::cloth_red.dark, 0.5));
  cairo_rectangle(cr, 8, 0, 44, S);
  cairo_fill(cr);
  rect(cr, 8, 0, 3, S, pal::gold.mid);
  rect(cr, 49, 0, 3, S, pal::gold.mid);
  for (int k = 0; k < 3; ++k) {
    star(cr, 30, 10 + k * 20, 4, 6, 2.5, 0);
    set(cr, with_alpha(pal::gold.light, 0.8));
    cairo_fill(cr);
  }
}

// A sign carved into the floor (an upper tile over the flagstones): 0 the
// sun, 1 the moon, 2 the stars; the grooves are dark with a faint gold in them.
void carved_sign(cairo_t* cr, int kind) {
  const double cx = 30, cy = 30;
  set(cr, with_alpha(ruin.dark, 0.55));
  cairo_arc(cr, cx, cy, 25, 0, 2 * kPi);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Strokes the current path twice, a wide dark line and a narrow gold one inside it. The first
  // stroke keeps the path and the second empties it, so each star below has to be grooved before
  // the next is built. The path must be complete when this is called.
  const auto groove = [cr] {
    set(cr, with_alpha(pal::ink, 0.55));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    set(cr, with_alpha(pal::gold.mid, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  };
  cairo_new_path(cr);
  if (kind == 0) {
    // The eight rays start with move_to, which keeps them apart from the disc's circle and from
    // each other. They run from 12 to 19 units out, 45 degrees apart, inside the outer ring of 25.
    cairo_arc(cr, cx, cy, 9, 0, 2 * kPi);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      cairo_move_to(cr, cx + 12 * std::cos(a), cy + 12 * std::sin(a));
      cairo_line_to(cr, cx + 19 * std::cos(a), cy + 19 * std::sin(a));
    }
    groove();
  } else if (kind == 1) {
    // The outer edge goes round the left side from the lower to the upper end. The inner edge has
    // to run backwards, hence the negative arc, about a centre 8 further right. Cairo joins the
    // two with a short line from about (36.8, 16.6) to (36.3, 19.1), and close_path joins the
    // lower ends, which leaves a crescent open to the right.
    cairo_arc(cr, cx, cy, 15, 0.35 * kPi, 1.65 * kPi);
    cairo_arc_negative(cr, cx + 8, cy, 11, 1.45 * kPi, 0.55 * kPi);
    cairo_close_path(cr);
    groove();
  } else {
    star(cr, cx - 6, cy + 3, 5, 11, 4.5, -kPi / 2);
    groove();
    star(cr, cx + 10, cy - 8, 5, 6, 2.5, -kPi / 2);
    groove();
    star(cr, cx + 9, cy + 12, 4, 4, 1.8, -kPi / 2);
    groove();
  }
}

// The Umbra Domain: a realm of shadow under the mist. Dusky violet
// flagstones and walls, the starless dark beyond their edge, violet
// crystals that give the only light, the glyph pads that carry a walker
// elsewhere, and the core, a ball of black light in a ring of shards.
const Ramp umbra{hex(0x8c7cb4), hex(0x56487c), hex(0x2a2142)};
const Ramp umbra_glow{hex(0xf0d8ff), hex(0xb27ef0), hex(0x5a2ea0)};

// The base of the crystal, glyph and core tiles as well as a floor of its own. With glints it gets
// a second crack and a scatter of pale sparks on a shifted seed.
void umbra_floor(cairo_t* cr, int seed, bool glints) {
  flagstones(cr, seed, glints ? 2 : 1, 0, umbra);
  if (glints) specks(cr, seed + 3, 5, with_alpha(umbra_glow.light, 0.75), 1, 2);
}

void umbra_wall(cairo_t* cr, int seed) {
  stone_blocks(cr, umbra, seed);
  set(cr, with_alpha(umbra_glow.mid, 0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 10 + hash01(seed, 1) * 30, 2);
  cairo_line_to(cr, 18 + hash01(seed, 2) * 20, 24);
  cairo_line_to(cr, 12 + hash01(seed, 3) * 30, 42);
  cairo_stroke(cr);
}

void umbra_top(cairo_t* cr, int seed) {
  fill_cell(cr, mix(umbra.dark, pal::ink, 0.35), mix(umbra.dark, pal::ink, 0.6));
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + (i % 2) * 28 + hash01(seed, i, 1) * 3, y = 4 + (i / 2) * 28 + hash01(seed, i, 2) * 3;
    vgrad(cr, y, y + 22, mix(umbra.mid, umbra.dark, 0.45), mix(umbra.dark, pal::ink, 0.4));
    rrect(cr, x, y, 22, 22, 3);
    cairo_fill(cr);
  }
}

// The dark beyond the floor's edge, with a few faint motes drifting in it.
void umbra_void(cairo_t* cr, int seed) {
  // Without an outline or any slab edge, neighbouring cells of this run together into one
  // darkness; the motes are the only detail.
  rect(cr, 0, 0, S, S, hex(0x0e0a18));
  rgrad(cr, 30, 30, 42, hex(0x1e1430), hex(0x0a0712));
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
  specks(cr, seed, 3, with_alpha(umbra_glow.mid, 0.55), 0.8, 1.6);
}

void umbra_crystal(cairo_t* cr, int seed) {
  umbra_floor(cr, seed, false);
  // The light is laid on the floor before the shadow and the crystal, so it tints the slabs and
  // not the stone. It fades to alpha 0 at radius 26, short of the cell's borders at its sides.
  rgrad(cr, 30, 36, 26, with_alpha(umbra_glow.light, 0.55), with_alpha(umbra_glow.mid, 0));
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
  ground_shadow(cr, 52, 16, 5);
  const double pts[][2] = {{30, 4}, {42, 22}, {38, 52}, {22, 52}, {18, 22}};
  // The loop starts again with point 0, which only adds a line of no length to the path. The
  // crystal is 24 wide, from 18 to 42, and the gradient below runs over just that width.
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(18, 0, 42, 0);
  ramp_source(cr, g, umbra_glow, 0.35);
  fill_ink(cr, 2);
  set(cr, with_alpha(pal::light.light, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 26, 14);
  cairo_line_to(cr, 24, 40);
  cairo_stroke(cr);
}

// A glyph pad: a ring of runes cut in the floor, glowing; `hue` 0 violet
// (the way on), 1 pale (a pad that sends the walker back).
void umbra_glyph(cairo_t* cr, int seed, int hue) {
  umbra_floor(cr, seed, false);
  const Ramp& r = hue == 0 ? umbra_glow : pal::sky;
  rgrad(cr, 30, 30, 26, with_alpha(r.light, 0.7), with_alpha(r.mid, 0.1));
  cairo_arc(cr, 30, 30, 24, 0, 2 * kPi);
  cairo_fill(cr);
  set(cr, with_alpha(r.dark, 0.9));
  cairo_set_line_width(cr, 2.2);
  cairo_arc(cr, 30, 30, 21, 0, 2 * kPi);
  cairo_stroke(cr);
  // The outer ring is stroked before this arc is added. Had both been put into one path, Cairo
  // would have drawn a line from the end of the first circle to the start of the second.
  cairo_arc(cr, 30, 30, 12, 0, 2 * kPi);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    // The runes stand 60 degrees apart, each turned by at most 0.2 radians (about 11 degrees), so
    // they cannot meet. They run from 13 to 20 units out and so stay between the rings at 12 and
    // 21.
    const double a = i * kPi / 3 + hash01(seed, i) * 0.2;
    cairo_move_to(cr, 30 + 13 * std::cos(a), 30 + 13 * std::sin(a));
    cairo_line_to(cr, 30 + 20 * std::cos(a), 30 + 20 * std::sin(a));
  }
  cairo_stroke(cr);
}

// The core of the domain: a ball of black light in a violet halo.
void umbra_core(cairo_t* cr, int seed) {
  umbra_floor(cr, seed, true);
  rgrad(cr, 30, 30, 30, with_alpha(umbra_glow.mid, 0.9), with_alpha(umbra_glow.dark, 0));
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
  cairo_arc(cr, 30, 30, 15, 0, 2 * kPi);
  // The inner circle of the gradient is off centre, at (25, 25), which places the lighter spot up
  // and to the left and makes the disc look like a ball. The pattern can be destroyed right after
  // it is set, because the context holds its own reference.
  cairo_pattern_t* g = cairo_pattern_create_radial(25, 25, 2, 30, 30, 15);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.22, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.02, 0.08);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  fill_ink(cr, 2);
}

// The lighthouse of Luka Island (family m): a round white tower with red
// bands, read as a front from the south; 0 the plain wall, 1 with a narrow
// window, 2 the arched door at its foot, 3 the lamp room: a gold lantern
// glowing behind the gallery's rail. Its red cap is an upper tile over the
// cell above (drawn over the characters).
void lighthouse(cairo_t* cr, int part) {
  // The curve of the tower: lighter left of the middle, shaded to the right.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, S, 0);
  const auto stop = [&](double t, Col c) { cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, c.a); };
  stop(0, whitewash.mid);
  stop(0.35, whitewash.light);
  stop(1, whitewash.dark);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, S, S);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (part == 3) {
    // The lamp room covers the tower wall painted above with an opaque fill, draws the glow, the
    // lantern and then the rail in front, and returns before the bands and openings.
    rect(cr, 0, 0, S, S, mix(pal::panel.dark, pal::ink, 0.4));
    rgrad(cr, 30, 26, 26, pal::light.light, with_alpha(pal::light.mid, 0));
    cairo_arc(cr, 30, 26, 26, 0, 2 * kPi);
    cairo_fill(cr);
    ball(cr, 30, 26, 11, 13, pal::gold, 1.8);
    ball(cr, 27, 22, 4, 4, pal::light, 0);
    // The gallery: a dark rail on posts along the bottom.
    rect(cr, 0, 42, S, 18, pal::cloth_red.mid);
    rect(cr, 0, 42, S, 3, pal::cloth_red.light);
    rect(cr, 0, 40, S, 2, pal::ink);
    for (double x : {6.0, 22.0, 38.0, 54.0}) rect(cr, x, 44, 2.5, 16, pal::cloth_red.dark);
    return;
  }
  // Two red bands; the door's and the window's cells keep one.
  const double bands[2] = {part == 0 ? 6.0 : 2.0, 36};
  // Plain cells carry bands at 6 and 36, an even 30 apart, so stacked cells continue the rhythm at
  // 66 and 96. Window and door cells keep a single band from 2 to 16, which leaves room for the
  // window at 24 and for the arch, whose crown is at 21.5.
  for (int b = 0; b < (part == 0 ? 2 : 1); ++b) {
    const double y = bands[b];
    rect(cr, 0, y, S, 14, pal::cloth_red.mid);
    rect(cr, 0, y, S, 3, pal::cloth_red.light);
    rect(cr, 0, y + 12, S, 2, pal::cloth_red.dark);
  }
  if (part == 1) {
    panel(cr, 24, 24, 12, 22, 5, Ramp{hex(0xfff1b0), hex(0xf5c85a), hex(0x9a6a20)}, 1.8);
  } else if (part == 2) {
    vgrad(cr, 20, S, pal::wood.light, pal::wood.dark);
    cairo_move_to(cr, 16, S);
    cairo_line_to(cr, 16, 32);
    cairo_curve_to(cr, 16, 18, 44, 18, 44, 32);
    cairo_line_to(cr, 44, S);
    cairo_close_path(cr);
    fill_ink(cr, 2);
    strokes(cr, pal::wood.dark, 1.5, {30, 22, 30, S});
    ball(cr, 37, 44, 2.5, 2.5, pal::metal, 1);
  }
}

// The lighthouse's cap over the lamp room: a red cone with a gold vane.
void lighthouse_cap(cairo_t* cr) {
  // The cone is a little wider than the cell at its foot, from -2 to S + 2, so at the border it
  // meets the full width of the lamp room below. The vane's pole goes up from the tip at 14 and
  // the gold ball covers its upper end.
  vgrad(cr, 14, S, pal::cloth_red.light, pal::cloth_red.dark);
  cairo_move_to(cr, -2, S);
  cairo_line_to(cr, 30, 14);
  cairo_line_to(cr, S + 2, S);
  cairo_close_path(cr);
  fill_ink(cr, 2);
  strokes(cr, pal::ink, 2, {30, 14, 30, 4});
  ball(cr, 30, 5, 3.5, 3.5, pal::gold, 1.2);
}

// Wild herbs on the grass: a low clump of broad serrated leaves in bud (the
// clumps in flower, ready to pick, are field objects of their own).
void herbs(cairo_t* cr, int seed) {
  ground_grass(cr, seed);
  // Seven leaves grow from one root near (30, 45), their tips spread over the upper half of an
  // oval 16 by 12. Later leaves are painted over earlier ones, and the outline of each keeps them
  // distinct.
  for (int i = 0; i < 7; ++i) {
    const double a = kPi * (0.95 + i * 0.18), x = 30 + 16 * std::cos(a), y = 40 + 12 * std::sin(a) + 4;
    vgrad(cr, y - 10, y + 6, pal::wind.light, pal::grass.dark);
    cairo_move_to(cr, 30, 44);
    cairo_curve_to(cr, (30 + x) / 2 - 4, y - 8, x - 2, y - 4, x, y);
    cairo_curve_to(cr, x + 2, y + 4, (30 + x) / 2 + 4, y + 4, 30, 46);
    cairo_close_path(cr);
    fill_ink(cr, 1.4);
  }
  // Green buds only: the clumps in flower are the ones worth picking.
  for (int k = 0; k < 3; ++k) {
    const double x = 20 + k * 10 + hash01(seed, k, 3) * 4, y = 26 + hash01(seed, k, 4) * 8;
    ball(cr, x, y, 2.5, 2.5, pal::wind, 0.8);
  }
}

// The Aether Domain: the open sky below its floating ways, a soft veil of
// cloud drifting across it (no outline, so the cells join), and floors of
// pale cloud and of sunlit stone.
void aether_sky(cairo_t* cr, int seed) {
  fill_cell(cr, pal::sky.mid, mix(pal::sky.mid, pal::sky.dark, 0.35));
  for (int i = 0; i < 3; ++i) {
    // The haze fades towards alpha 0 with distance from its own centre and carries no outline.
    // Patches close to the border are cut by the clip.
    const double x = 6 + hash01(seed, i, 6) * 48, y = 8 + hash01(seed, i, 7) * 44;
    rgrad(cr, x, y, 14, with_alpha(pal::sky.light, 0.55), with_alpha(pal::sky.light, 0.0));
    ellipse(cr, x, y, 16, 9);
    cairo_fill(cr);
  }
}
void cloud_floor(cairo_t* cr, int seed) {
  fill_cell(cr, hex(0xffffff), mix(pal::sky.light, pal::sky.mid, 0.3));
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + hash01(seed, i, 8) * 44, y = 8 + hash01(seed, i, 9) * 44;
    rgrad(cr, x - 2, y - 2, 10, with_alpha(hex(0xffffff), 0.9), with_alpha(pal::sky.light, 0.0));
    ellipse(cr, x, y, 11, 7);
    cairo_fill(cr);
  }
}
}  // namespace

namespace {
// Garm Island's volcano: molten rock that glows from within under drifting
// dark crusts (phase 0..3 moves the bright seams for the frames of the
// game's tile animation), the grey ash on its slopes and the black rock of
// its flanks.
const Ramp ash_ramp{hex(0xb3aaa4), hex(0x7f7671), hex(0x4a4341)};
const Ramp basalt{hex(0x6a5f60), hex(0x433a3c), hex(0x241e22)};
void lava(cairo_t* cr, int seed, int phase) {
  fill_cell(cr, mix(pal::fire.light, pal::fire.mid, 0.45), mix(pal::fire.mid, pal::fire.dark, 0.55));
  for (int i = 0; i < 3; ++i) {
    // The crusts drift by 2 units per phase and the bright seams below by 3, so the two layers
    // slide against each other. Crust 1 goes through the offsets 2, 4, 6 and 0 as phase runs from
    // 0 to 3. Place and size come from the seed alone, so all four frames must share one.
    const double x = hash01(seed, i, 40) * 44 - 4 + 2.0 * ((phase + i) % 4);
    const double y = 4 + i * 19 + hash01(seed, i, 41) * 6;
    const double w = 14 + hash01(seed, i, 42) * 12, h = 7 + hash01(seed, i, 43) * 5;
    set(cr, with_alpha(basalt.mid, 0.8));
    ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    cairo_fill(cr);
    set(cr, with_alpha(basalt.light, 0.5));
    ellipse(cr, x + w / 2 - 2, y + h / 2 - 1.5, w / 3, h / 4);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    const double shift = 3.0 * ((phase + i) % 4);
    const double x = 4 + hash01(seed, i, 44) * 34 + shift, y = 12 + i * 17 + hash01(seed, i, 45) * 4;
    set(cr, with_alpha(hex(0xfff4c2), 0.5 + 0.1 * ((phase + i) % 4)));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 5, y - 3, x + 9, y + 2, x + 14, y - 1);
    cairo_stroke(cr);
  }
}

void ash_ground(cairo_t* cr, int seed) {
  fill_cell(cr, mix(ash_ramp.light, ash_ramp.mid, 0.35), mix(ash_ramp.light, ash_ramp.mid, 0.6));
  specks(cr, seed, 8, with_alpha(basalt.dark, 0.35), 1.2, 3.2);
  // A few small sparks in the fire colour over the dark grit, on a shifted seed so that they do
  // not cover the first three specks.
  specks(cr, seed + 3, 3, with_alpha(pal::fire.mid, 0.45), 0.8, 1.6);
}

void volcano_rock(cairo_t* cr, int seed) {
  fill_cell(cr, basalt.mid, basalt.dark);
  for (int i = 0; i < 4; ++i) {
    const double x = hash01(seed, i, 46) * 40 - 4, y = hash01(seed, i, 47) * 40 - 2;
    const double w = 20 + hash01(seed, i, 48) * 14, h = 14 + hash01(seed, i, 49) * 10;
    vgrad(cr, y, y + h, basalt.light, basalt.mid);
    rrect(cr, x, y, w, h, 5);
    fill_ink(cr, 1.5, with_alpha(pal::ink, 0.7));
  }
  // A glowing seam low in the rock.
  set(cr, with_alpha(pal::fire.mid, 0.7));
  cairo_set_line_width(cr, 1.6);
  // The seam is painted after the rocks and lies over them. Its keys, 5 and 50, are not used by
  // the rocks, so its place does not follow any of them.
  const double x = 8 + hash01(seed, 5, 50) * 30;
  cairo_move_to(cr, x, S - 4);
  cairo_line_to(cr, x + 6, S - 14);
  cairo_line_to(cr, x + 11, S - 9);
  cairo_stroke(cr);
}

// Turns an art name into a seed from 0 to 65535, small enough that the offsets added by the
// drawers cannot overflow an int. The same name gives the same seed throughout a run, but
// std::hash is left to the library, so another standard library may scatter specks and cracks
// differently.
int art_seed(const std::string& art) { return static_cast<int>(std::hash<std::string>{}(art) & 0xFFFF); }
// The frames of animated water share the first frame's ripples.
const int kWaterSeed = art_seed("water"), kCaveWaterSeed = art_seed("cave_water");
// The sea's frames and the pier all take this value instead of the hash of their own names;
// "sea_1" hashed by itself would put its crests elsewhere and the animation would jump. The first
// water frames can use their own seed, since their names are the very ones hashed for the shared
// values.
const int kSeaSeed = art_seed("sea");
const int kLavaSeed = art_seed("lava");
const Ramp kCaveWater{hex(0x6fb0c8), hex(0x2f6a8a), hex(0x173a52)};
}  // namespace

// Draws the tile named art into the cell at the current origin and returns true, or returns false
// for an unknown name without touching the context. The name is hashed into a seed and looked up
// in a table of small drawers, which layer ground, shadow and object from back to front. The same
// name and family give the same picture each time within a run. Family only matters to the drawers
// that stand on varying ground.
bool draw_tile_art(cairo_t* cr, const std::string& art, char family) {
  const int seed = art_seed(art);
  // Built once, on the first call, and only read afterwards. Each entry has the same signature, so
  // a drawer that needs no family or seed leaves that argument unnamed. If a name is listed twice,
  // the map keeps the first entry and drops the later one without a word.
  static const std::map<std::string, std::function<void(cairo_t*, char, int)>> arts = {
      {"grass", [](cairo_t* c, char, int s) { ground_grass(c, s); }},
      {"grass2", [](cairo_t* c, char, int s) { ground_grass(c, s + 11); }},
      {"flowers", [](cairo_t* c, char, int s) { ground_grass(c, s); flowers(c, s, 4); }},
      {"tall_grass", [](cairo_t* c, char, int s) { ground_grass(c, s); blades(c, s + 1, 18, pal::grass.dark); }},
      {"path", [](cairo_t* c, char, int s) { path(c, s); }},
      {"road", [](cairo_t* c, char, int s) { cobbles(c, pal::stone, s); }},
      {"plank_floor", [](cairo_t* c, char, int) { planks(c, true); }},
      {"cave_floor", [](cairo_t* c, char, int s) { ground_cave(c, s); }},
      {"cave_floor2", [](cairo_t* c, char, int s) {
         ground_cave(c, s);
         set(c, with_alpha(cave.dark, 0.6));
         cairo_set_line_width(c, 1.5);
         cairo_move_to(c, 10, 12); cairo_line_to(c, 24, 26); cairo_line_to(c, 22, 44); cairo_line_to(c, 38, 52);
         cairo_stroke(c);
       }},
      {"moss", [](cairo_t* c, char, int s) { ground_cave(c, s); specks(c, s + 2, 9, with_alpha(moss.mid, 0.8), 3, 6); }},
      {"tiles", [](cairo_t* c, char, int s) { cobbles(c, cave, s); }},
      {"water", [](cairo_t* c, char, int s) { water(c, pal::water, s); }},
      {"water_1", [](cairo_t* c, char, int) { water(c, pal::water, kWaterSeed, 1); }},
      {"water_2", [](cairo_t* c, char, int) { water(c, pal::water, kWaterSeed, 2); }},
      {"water_3", [](cairo_t* c, char, int) { water(c, pal::water, kWaterSeed, 3); }},
      {"cave_water", [](cairo_t* c, char, int s) { water(c, kCaveWater, s); }},
      {"cave_water_1", [](cairo_t* c, char, int) { water(c, kCaveWater, kCaveWaterSeed, 1); }},
      {"cave_water_2", [](cairo_t* c, char, int) { water(c, kCaveWater, kCaveWaterSeed, 2); }},
      {"cave_water_3", [](cairo_t* c, char, int) { water(c, kCaveWater, kCaveWaterSeed, 3); }},
      {"bridge", [](cairo_t* c, char, int s) { bridge(c, s); }},
      {"town_wall", [](cairo_t* c, char, int s) { stone_blocks(c, pal::stone, s); }},
      {"house_wall", [](cairo_t* c, char, int) { house_wall(c, 0); }},
      {"house_window", [](cairo_t* c, char, int) { house_wall(c, 1); }},
      {"door", [](cairo_t* c, char, int) { house_wall(c, 2); }},
      {"roof", [](cairo_t* c, char, int) { roof(c, 0); }},
      {"roof_ridge", [](cairo_t* c, char, int) { roof(c, 1); }},
      {"roof_eave", [](cairo_t* c, char, int) { roof(c, 2); }},
      {"rock_wall", [](cairo_t* c, char, int s) { rock_wall(c, false, s); }},
      {"rock_top", [](cairo_t* c, char, int s) { rock_wall(c, true, s); }},
      {"cliff", [](cairo_t* c, char, int s) { cliff(c, s); }},
      {"tree", [](cairo_t* c, char f, int s) { tree(c, f, s, false); }},
      {"pine", [](cairo_t* c, char f, int s) { tree(c, f, s, true); }},
      {"withered_grass", [](cairo_t* c, char, int s) { withered_grass(c, s); }},
      {"dead_tree", [](cairo_t* c, char, int s) { dead_tree(c, s); }},
      {"fence_top", [](cairo_t* c, char f, int s) { fence(c, f, 0, s); }},
      {"fence_bottom", [](cairo_t* c, char f, int s) { fence(c, f, 1, s); }},
      {"fence_left", [](cairo_t* c, char f, int s) { fence(c, f, 2, s); }},
      {"fence_right", [](cairo_t* c, char f, int s) { fence(c, f, 3, s); }},
      {"bush", [](cairo_t* c, char f, int s) { bush(c, f, s); }},
      {"boulder", [](cairo_t* c, char f, int s) { boulder(c, f, s); }},
      {"stairs", [](cairo_t* c, char, int) { stairs(c, pal::stone); }},
      {"cave_stairs", [](cairo_t* c, char, int) { stairs(c, cave); }},
      {"hole", [](cairo_t* c, char f, int s) { hole(c, f, s); }},
      {"cave_mouth", [](cairo_t* c, char, int s) { cave_mouth(c, s); }},
      {"pit", [](cairo_t* c, char, int) { pit(c); }},
      {"well", [](cairo_t* c, char, int s) { well(c, s); }},
      {"umbra_floor", [](cairo_t* c, char, int s) { umbra_floor(c, s, false); }},
      {"umbra_floor2", [](cairo_t* c, char, int s) { umbra_floor(c, s, true); }},
      {"umbra_wall", [](cairo_t* c, char, int s) { umbra_wall(c, s); }},
      {"umbra_top", [](cairo_t* c, char, int s) { umbra_top(c, s); }},
      {"umbra_void", [](cairo_t* c, char, int s) { umbra_void(c, s); }},
      {"umbra_crystal", [](cairo_t* c, char, int s) { umbra_crystal(c, s); }},
      {"umbra_glyph", [](cairo_t* c, char, int s) { umbra_glyph(c, s, 0); }},
      {"umbra_glyph_pale", [](cairo_t* c, char, int s) { umbra_glyph(c, s, 1); }},
      {"umbra_core", [](cairo_t* c, char, int s) { umbra_core(c, s); }},
      {"ice", [](cairo_t* c, char, int s) { ice(c, s); }},
      {"belt_right", [](cairo_t* c, char, int) { belt(c, 0); }},
      {"belt_up", [](cairo_t* c, char, int) { belt(c, 1); }},
      {"belt_left", [](cairo_t* c, char, int) { belt(c, 2); }},
      {"belt_down", [](cairo_t* c, char, int) { belt(c, 3); }},
      {"arrow_right", [](cairo_t* c, char, int) { arrow(c, 0); }},
      {"arrow_up", [](cairo_t* c, char, int) { arrow(c, 1); }},
      {"arrow_left", [](cairo_t* c, char, int) { arrow(c, 2); }},
      {"arrow_down", [](cairo_t* c, char, int) { arrow(c, 3); }},
      {"tree_crown", [](cairo_t* c, char, int) { tree_crown(c); }},
      {"pine_top", [](cairo_t* c, char, int) { pine_top(c); }},
      {"barrel", [](cairo_t* c, char, int) { barrel(c); }},
      {"crate", [](cairo_t* c, char, int) { crate(c); }},
      {"sign", [](cairo_t* c, char, int) { sign(c); }},
      {"lamp", [](cairo_t* c, char, int) { lamp(c); }},
      {"flowerbed", [](cairo_t* c, char, int s) { flowerbed(c, s); }},
      {"cobweb", [](cairo_t* c, char, int) { cobweb(c); }},
      {"sand", [](cairo_t* c, char, int s) { ground_sand(c, s); }},
      {"sand2", [](cairo_t* c, char, int s) { ground_sand(c, s + 13); }},
      {"sea", [](cairo_t* c, char, int) { open_sea(c, kSeaSeed, 0); }},
      {"sea_1", [](cairo_t* c, char, int) { open_sea(c, kSeaSeed, 1); }},
      {"sea_2", [](cairo_t* c, char, int) { open_sea(c, kSeaSeed, 2); }},
      {"pier", [](cairo_t* c, char, int) { pier(c, kSeaSeed); }},
      {"quay", [](cairo_t* c, char, int s) { quay(c, s); }},
      {"white_wall", [](cairo_t* c, char, int) { white_wall(c, 0); }},
      {"white_window", [](cairo_t* c, char, int) { white_wall(c, 1); }},
      {"white_door", [](cairo_t* c, char, int) { white_wall(c, 2); }},
      {"blue_roof", [](cairo_t* c, char, int) { blue_roof(c, 0); }},
      {"blue_roof_ridge", [](cairo_t* c, char, int) { blue_roof(c, 1); }},
      {"blue_roof_eave", [](cairo_t* c, char, int) { blue_roof(c, 2); }},
      {"counter", [](cairo_t* c, char, int) { counter(c); }},
      {"notice_board", [](cairo_t* c, char, int s) { notice_board(c, s); }},
      {"mug_sign", [](cairo_t* c, char, int) { hanging_sign(c, 0); }},
      {"arms_sign", [](cairo_t* c, char, int) { hanging_sign(c, 1); }},
      {"bollard", [](cairo_t* c, char, int) { bollard(c); }},
      {"plant_pot", [](cairo_t* c, char, int s) { plant_pot(c, s); }},
      {"palm", [](cairo_t* c, char, int s) { palm_trunk(c, s); }},
      {"palm_top", [](cairo_t* c, char, int) { palm_top(c); }},
      {"lighthouse_wall", [](cairo_t* c, char, int) { lighthouse(c, 0); }},
      {"lighthouse_window", [](cairo_t* c, char, int) { lighthouse(c, 1); }},
      {"lighthouse_door", [](cairo_t* c, char, int) { lighthouse(c, 2); }},
      {"lighthouse_lamp", [](cairo_t* c, char, int) { lighthouse(c, 3); }},
      {"lighthouse_cap", [](cairo_t* c, char, int) { lighthouse_cap(c); }},
      {"herbs", [](cairo_t* c, char, int s) { herbs(c, s); }},
      {"ruin_floor", [](cairo_t* c, char, int s) { flagstones(c, s, 0, 0); }},
      {"ruin_floor2", [](cairo_t* c, char, int s) { flagstones(c, s, 2, 0); }},
      {"ruin_moss", [](cairo_t* c, char, int s) { flagstones(c, s, 1, 3); }},
      {"ruin_wall", [](cairo_t* c, char, int s) { ruin_wall(c, s); }},
      {"ruin_wall_top", [](cairo_t* c, char, int s) { ruin_wall_top(c, s); }},
      {"ruin_pillar", [](cairo_t* c, char, int s) { ruin_pillar(c, s); }},
      {"ruin_rubble", [](cairo_t* c, char, int s) { ruin_rubble(c, s); }},
      {"ruin_stairs", [](cairo_t* c, char, int) { stairs(c, ruin); }},
      {"tower_floor", [](cairo_t* c, char, int s) { flagstones(c, s, 0, 0, slate); }},
      {"tower_floor2", [](cairo_t* c, char, int s) { flagstones(c, s, 2, 0, slate); }},
      {"tower_wall", [](cairo_t* c, char, int s) { tower_wall(c, s, false); }},
      {"tower_window", [](cairo_t* c, char, int s) { tower_wall(c, s, true); }},
      {"tower_top", [](cairo_t* c, char, int s) { tower_top(c, s); }},
      {"tower_runner", [](cairo_t* c, char, int s) { runner(c, s); }},
      {"tower_stairs", [](cairo_t* c, char, int) { stairs(c, slate); }},
      {"aether_sky", [](cairo_t* c, char, int s) { aether_sky(c, s); }},
      {"aether_cloud", [](cairo_t* c, char, int s) { cloud_floor(c, s); }},
      {"aether_floor", [](cairo_t* c, char, int s) { flagstones(c, s, 0, 0, aether_stone); }},
      {"aether_floor2", [](cairo_t* c, char, int s) { flagstones(c, s, 2, 0, aether_stone); }},
      {"aether_stairs", [](cairo_t* c, char, int) { stairs(c, aether_stone); }},
      {"aether_pillar", [](cairo_t* c, char, int s) { ruin_pillar(c, s, aether_stone); }},
      {"mine_floor", [](cairo_t* c, char, int s) { ground_mine(c, s); }},
      {"mine_floor2", [](cairo_t* c, char, int s) { ground_mine(c, s + 9); specks(c, s, 6, with_alpha(cave.mid, 0.8), 2, 3.5); }},
      {"rails_v", [](cairo_t* c, char, int s) { rails(c, s, true); }},
      {"rails_h", [](cairo_t* c, char, int s) { rails(c, s, false); }},
      {"mine_rock", [](cairo_t* c, char, int s) { mine_rock(c, s); }},
      {"mine_prop", [](cairo_t* c, char, int s) { mine_prop(c, s); }},
      {"ore_vein", [](cairo_t* c, char, int s) { ore_vein(c, s); }},
      {"rubble", [](cairo_t* c, char, int s) { rubble(c, s); }},
      {"mine_stairs", [](cairo_t* c, char, int) { stairs(c, pal::wood); }},
      {"mine_cart", [](cairo_t* c, char, int) { mine_cart(c); }},
      {"mine_lantern", [](cairo_t* c, char, int) { mine_lantern(c); }},
      {"sign_sun", [](cairo_t* c, char, int) { carved_sign(c, 0); }},
      {"sign_moon", [](cairo_t* c, char, int) { carved_sign(c, 1); }},
      {"sign_stars", [](cairo_t* c, char, int) { carved_sign(c, 2); }},
      {"lava", [](cairo_t* c, char, int) { lava(c, kLavaSeed, 0); }},
      {"lava_1", [](cairo_t* c, char, int) { lava(c, kLavaSeed, 1); }},
      {"lava_2", [](cairo_t* c, char, int) { lava(c, kLavaSeed, 2); }},
      {"lava_3", [](cairo_t* c, char, int) { lava(c, kLavaSeed, 3); }},
      {"ash", [](cairo_t* c, char, int s) { ash_ground(c, s); }},
      {"ash2", [](cairo_t* c, char, int s) { ash_ground(c, s + 17); }},
      {"volcano_rock", [](cairo_t* c, char, int s) { volcano_rock(c, s); }},
  };
  const auto it = arts.find(art);
  // This check comes before cairo_save, so an unknown name needs no matching cairo_restore.
  if (it == arts.end()) return false;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, S, S);
  // Many drawers rely on this clip: crowns, door feet, ridges and rails reach past the cell on
  // purpose and would otherwise spill into the neighbouring tiles. Clipping also empties the path
  // for the drawer. The caller should come with an empty path, since cairo_save does not set the
  // path aside and leftovers would become part of the clip.
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  it->second(cr, family, seed);
  // Undoes the clip, line width, caps, joins, colour and any transform in one step, so drawers
  // need not tidy up after themselves and one tile's settings do not leak into the next.
  cairo_restore(cr);
  return true;
}

}  // namespace mhtools
