#pragma once
// Where the rectangles of our own sheets lie. The pattern tables of
// tables/sheet_tables.h are computed from these descriptions at compile
// time, and the asset generator (tools/) draws its placeholder sheets from
// those same tables, so a sheet and its table cannot disagree.
//
// Rules the descriptions keep (checked by tests/tables/sheet_tables_test.cpp):
// - the pattern counts and the fixed pattern numbers that the code uses:
//   digits 0-9 are 27x37 in one row at y 1, x = 1 + 28 x digit; element
//   icons 70-74 are 68x68; monster icons 87, 88 and 210-241 are 32x22;
//   menu icons 32-48 are 138x124; the window pieces have the sizes the frame
//   drawers assume (22-pixel frame, 28-pixel frame with 52x52 fills,
//   35-pixel large frame, 10-pixel thin frame, 948x4 lines);
// - packed tables never overlap and fit a 2048x2048 sheet;
// - the first field character cuts are 120x156 at (2 + 124 i, 2), drawn
//   28 pixels above their position.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sheet_layout {

struct Size {
  int16_t w = 48, h = 48;
};

// Shelf packing in pattern order: left to right from (x0, y0) with `gap`
// pixels between neighbours, a new shelf when the next one would pass
// max_w; the first `tight` patterns (a row whose places are fixed) stand
// one pixel apart. Gives x, y, w, h per pattern.
//
// Two pixels apart, each pattern has a pixel of its own edge around it: the
// 2D cameras sit half a pixel off the pixel grid, so a pattern drawn with
// smooth filtering reads half of the pixel beside its edge, and a pixel
// shared with a neighbour shows that neighbour's edge as a faint line.
template <size_t N>
constexpr std::array<int16_t, 4 * N> shelf(const std::array<Size, N>& sizes, int x0, int y0, int gap, int max_w,
                                           size_t tight = 0) {
  std::array<int16_t, 4 * N> out{};
  int x = x0, y = y0, shelf_h = 0;
  for (size_t i = 0; i < N; ++i) {
    const Size s = sizes[i];
    if (x > x0 && x + s.w > max_w) {
      x = x0;
      y += shelf_h + gap;
      shelf_h = 0;
    }
    out[4 * i] = static_cast<int16_t>(x);
    out[4 * i + 1] = static_cast<int16_t>(y);
    out[4 * i + 2] = s.w;
    out[4 * i + 3] = s.h;
    x += s.w + (i + 1 < tight ? 1 : gap);
    if (s.h > shelf_h) shelf_h = s.h;
  }
  return out;
}

template <size_t N>
constexpr void set_range(std::array<Size, N>& s, int first, int last, int w, int h) {
  for (int i = first; i <= last; ++i) s[static_cast<size_t>(i)] = Size{static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

// ---- system sheet ("set" 6, 358 patterns from pattern 0)
constexpr std::array<Size, 358> sys00_sizes() {
  std::array<Size, 358> s{};  // 48x48 where nothing below says otherwise
  set_range(s, 0, 11, 27, 37);     // digits 0-9, then two signs in the same style
  set_range(s, 12, 19, 28, 28);    // second 28-pixel frame: corners
  s[13] = s[18] = Size{4, 28};     //   top and bottom edges
  s[15] = s[16] = Size{28, 4};     //   left and right edges
  set_range(s, 20, 20, 52, 52);    // its fill
  set_range(s, 21, 28, 28, 28);    // first 28-pixel frame: corners
  s[22] = s[27] = Size{4, 28};     //   top and bottom edges
  s[24] = s[25] = Size{28, 4};     //   left and right edges
  set_range(s, 29, 29, 52, 52);    // its fill
  set_range(s, 31, 31, 240, 28);   // the now-loading sign
  set_range(s, 32, 48, 138, 124);  // main and system menu icons
  set_range(s, 49, 54, 68, 68);    // party icons of the choice buttons
  set_range(s, 70, 74, 68, 68);    // element icons
  set_range(s, 64, 64, 68, 68);    // field HUD buttons: return,
  set_range(s, 67, 67, 68, 68);    //   HP shortcut,
  set_range(s, 75, 78, 68, 68);    //   history, save, map and menu,
  set_range(s, 83, 83, 68, 68);    //   trap
  set_range(s, 109, 109, 100, 100);  //   action (lift and throw)
  set_range(s, 84, 84, 68, 68);    // the battle's enemy panel: a target cell with no monster
  set_range(s, 87, 88, 32, 22);    // monster icons
  set_range(s, 89, 89, 96, 96);    // menu background tile (10 x 7 tiles fill the screen)
  set_range(s, 91, 91, 504, 40);   // the volume gauge's fill: the gauge shows its first (width x volume) pixels
  set_range(s, 120, 126, 10, 10);  // window fill pictures
  set_range(s, 132, 135, 48, 48);  // balloon icons
  set_range(s, 138, 139, 23, 48);  // tab caps
  set_range(s, 242, 242, 8, 48);   // the drum's chosen-row glow, stretched to the drum's width
  set_range(s, 140, 140, 60, 60);  // destination marker
  set_range(s, 167, 168, 128, 128);  // pad-change button, ready and waiting (drawn at half size)
  set_range(s, 161, 161, 90, 14);  // percentage gauge frame
  set_range(s, 169, 184, 22, 22);  // 22-pixel window frame: corners and edges
  set_range(s, 185, 188, 40, 40);  // stat icons
  set_range(s, 192, 194, 84, 14);  // percentage gauge bars (green, blue, orange), drawn 3 pixels into the frame
  set_range(s, 195, 196, 948, 4);  // band lines
  set_range(s, 197, 197, 32, 32);  // fill picture of colour set 6
  set_range(s, 263, 264, 28, 28);  // money and points icons of the information panel
  set_range(s, 205, 206, 24, 32);  // stat-up and stat-down arrows
  set_range(s, 210, 241, 32, 22);  // monster icons
  set_range(s, 270, 270, 68, 68);  // trap alert over the trap button (drawn at 60 %)
  set_range(s, 244, 245, 50, 60);  // page arrows, left and right
  set_range(s, 246, 249, 35, 35);  // large frame: corners
  s[250] = s[252] = Size{4, 35};   //   top and bottom edges
  s[251] = s[253] = Size{35, 4};   //   left and right edges
  set_range(s, 30, 30, 54, 57);    // slider knob (scroll bars, gauges)
  set_range(s, 286, 287, 32, 32);  // quest board row icons: a story quest, a guild request
  set_range(s, 291, 291, 14, 5);   // scroll bar: top cap,
  set_range(s, 292, 292, 14, 16);  //   track (stretched to the bar's length),
  set_range(s, 293, 293, 14, 5);   //   bottom cap
  set_range(s, 303, 303, 40, 40);  // map marker (drawn at 80 %)
  set_range(s, 305, 312, 10, 10);  // thin frame: corners and edges
  set_range(s, 314, 319, 4, 10);   // stretchable gauge bars (green, blue, orange): left end and body
  set_range(s, 320, 322, 3, 10);   // stretchable gauge frame: left cap, middle, right cap
  set_range(s, 323, 324, 4, 10);   // energy gauge bar: left end and body
  set_range(s, 325, 327, 3, 10);   // energy gauge frame
  set_range(s, 329, 329, 10, 10);  // window fill picture of colour set 9
  // The battle screen's pieces.
  for (int n : {57, 58, 59, 61}) set_range(s, n, n, 80, 80);  // command buttons, right column
  // The left column's buttons are smaller: the lowest ends where the
  // semi-automatic label's bar begins (y 372).
  for (int n : {63, 68, 69}) set_range(s, n, n, 68, 68);
  set_range(s, 143, 150, 44, 28);  // turn-order bar: party faces 143-146, monster plates 147-150
  set_range(s, 285, 285, 44, 28);  //   the fifth party face
  set_range(s, 151, 152, 46, 30);  //   charge mark and highlight frame round a face or plate
  set_range(s, 261, 261, 96, 52);  // backing of the command column and the target panels (stretched)
  set_range(s, 266, 269, 68, 68);    // target cells of the enemy panel (centred in their 112-pixel keys)
  set_range(s, 313, 313, 492, 20);   // the turn-order bar's rail
  set_range(s, 334, 334, 20, 18);    // the capture lamp's frame
  set_range(s, 350, 350, 20, 18);    //   and its cross for a monster that cannot be captured
  set_range(s, 345, 349, 32, 32);    // capture marks
  return s;
}

// ---- farm parts ("set" 18, 23 patterns from 368), each the size of its
// place on the plant-pot screen: the pot (368) on its stand at y 294, the
// lock over it (369), the grown plant (370) and the sprout (377) in its
// mouth, the ripe plant (371) and the four grown weapons (372-375) rising
// from it, the pot's plate (376, the size of its touch key), the seed tags
// on its belly (378-383 for seeds 17-22), four spare icons and the three
// buttons on the plate: harvest now (388), harvest (389) and buy (390).
constexpr std::array<Size, 23> sys02_sizes() {
  std::array<Size, 23> s{};
  s[0] = Size{136, 160};
  s[1] = Size{158, 136};
  s[2] = Size{80, 74};
  s[3] = Size{130, 174};
  s[4] = Size{56, 162};
  s[5] = Size{80, 124};
  s[6] = Size{90, 158};
  s[7] = Size{112, 114};
  s[8] = Size{211, 77};
  s[9] = Size{36, 30};
  set_range(s, 10, 15, 96, 64);
  set_range(s, 16, 19, 68, 68);
  s[20] = Size{132, 32};
  s[21] = Size{132, 40};
  s[22] = Size{132, 32};
  return s;
}

// ---- battle command icons ("set" 24, 40 patterns): 32 squares, 8 wide plates
constexpr std::array<Size, 40> sys07_sizes() {
  std::array<Size, 40> s{};
  set_range(s, 0, 31, 68, 68);
  set_range(s, 3, 3, 28, 26);  // the empty socket, drawn at (+20, +21) in its 68-pixel frame
  set_range(s, 32, 39, 180, 68);
  return s;
}

// ---- message portraits ("set1" 0-9): the whole figure (pattern 0, 500x720
// at (1, 1)), then 106x49 face patches four to a row from (1, 723); the
// first five portraits add pattern 53, the cut shown by the menus.
template <size_t N>
constexpr std::array<int16_t, 4 * N> bup_table() {
  static_assert(N == 53 || N == 54);
  std::array<int16_t, 4 * N> t{};
  t[0] = 1, t[1] = 1, t[2] = 500, t[3] = 720;
  for (size_t i = 1; i < 53; ++i) {
    const int col = static_cast<int>((i - 1) % 4), row = static_cast<int>((i - 1) / 4);
    t[4 * i] = static_cast<int16_t>(1 + 108 * col);
    t[4 * i + 1] = static_cast<int16_t>(723 + 51 * row);
    t[4 * i + 2] = 106;
    t[4 * i + 3] = 49;
  }
  if constexpr (N == 54) t[4 * 53] = 51, t[4 * 53 + 1] = 41, t[4 * 53 + 2] = 400, t[4 * 53 + 3] = 440;
  return t;
}

// ---- status portraits ("set1" 12-16, 21 patterns): eight cuts of one
// figure drawn in the sheet's top 220x300 (the bodies of the display modes,
// all holding the face; cut 0, the choice window's member buttons', is their
// 100x90 key round the face; cut 14, the party panel's, fits inside its
// 158x92 frame, cut 19, the portrait rows' and the battle panel's, is their
// 90x66 frame round the face, and cut 20, the shop's, is no taller than the
// shop's 92-pixel row) and thirteen 48x20 expression patches four to a row
// from (1, 303): 2-7 eyes, 9-11 mouths, 15-18 spare eyes.
//
// The patches are laid over a body with their top-left corner at these
// sheet pixels: {eyes x, eyes y, mouth x, mouth y} per character.
constexpr std::array<std::array<int32_t, 4>, 5> kStatusPatchPlaces{{
    {66, 99, 80, 127},
    {71, 85, 84, 121},
    {71, 95, 86, 132},
    {79, 102, 97, 135},
    {61, 81, 83, 118},
}};
constexpr int kStatusPatchW = 48, kStatusPatchH = 20;
// The figure's part of the sheet: x from 1 up to this right edge, y from 1
// up to this bottom edge (the patches start below it).
constexpr int kStatusFigureRight = 221, kStatusFigureBottom = 301;

// Where the face of a status figure lies in the sheet, so that its eyes and
// mouth are those the patches cover: the head's scale (of a 240-unit-wide
// head), the centre of the eye pair and the centre of the mouth. The mouth
// stays under the eyes as far as its patch lets it keep an 11-pixel margin.
struct StatusFace {
  double scale, eyes_x, eyes_y, mouth_x, mouth_y;
};
constexpr StatusFace status_face(int c) {
  const auto& o = kStatusPatchPlaces[static_cast<size_t>(c < 0 ? 0 : c > 4 ? 4 : c)];
  const double ex = o[0] + kStatusPatchW / 2.0, ey = o[1] + kStatusPatchH / 2.0;
  const double lo = o[2] + 11.0, hi = o[2] + kStatusPatchW - 11.0;
  return {0.4, ex, ey, ex < lo ? lo : ex > hi ? hi : ex, o[3] + 8.0};
}

constexpr std::array<int16_t, 84> st_bup_table(int c) {
  std::array<int16_t, 84> t{};
  struct Cut {
    int idx, x, y, w, h;
  };
  // The cuts as they frame a face whose eyes and mouth have their midpoint
  // at (111, 122) (cut 14 keeps the face above the panel's HP band, cut 1
  // the whole face in the result screen's 82-pixel row, cut 20 the shop's
  // portrait, 78 wide, that ends where its figures' box begins); each
  // character's cuts move with its own face, inside the figure's 220x300.
  constexpr Cut bodies[] = {{0, 61, 73, 100, 90},  {1, 31, 77, 160, 160},  {8, 1, 21, 220, 240},
                            {12, 41, 61, 130, 130}, {13, 11, 31, 200, 200}, {14, 51, 91, 100, 82},
                            {19, 66, 85, 90, 66},  {20, 72, 56, 78, 92}};
  const StatusFace f = status_face(c);
  const int dx = static_cast<int>((f.eyes_x + f.mouth_x) / 2 + 0.5) - 111;
  const int dy = static_cast<int>((f.eyes_y + f.mouth_y) / 2 + 0.5) - 122;
  const auto inside = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
  for (const Cut& b : bodies) {
    t[4 * b.idx] = static_cast<int16_t>(inside(b.x + dx, 1, kStatusFigureRight - b.w));
    t[4 * b.idx + 1] = static_cast<int16_t>(inside(b.y + dy, 1, kStatusFigureBottom - b.h));
    t[4 * b.idx + 2] = static_cast<int16_t>(b.w);
    t[4 * b.idx + 3] = static_cast<int16_t>(b.h);
  }
  constexpr int patches[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17, 18};
  int k = 0;
  for (int idx : patches) {
    t[4 * idx] = static_cast<int16_t>(1 + 50 * (k % 4));
    t[4 * idx + 1] = static_cast<int16_t>(303 + 22 * (k / 4));
    t[4 * idx + 2] = kStatusPatchW;
    t[4 * idx + 3] = kStatusPatchH;
    ++k;
  }
  return t;
}

// ---- battle backgrounds ("set" 50-68, from pattern 1316). The common
// shape and field 1 are fixed; the other fields are packed from these sizes.
template <size_t N>
constexpr std::array<Size, N> sizes_of(const Size (&list)[N]) {
  std::array<Size, N> s{};
  for (size_t i = 0; i < N; ++i) s[i] = list[i];
  return s;
}
template <size_t N>
constexpr std::array<int16_t, 4 * N> btbg_pack(const Size (&list)[N]) {
  return shelf(sizes_of(list), 2, 2, 2, 2048);
}
// Field 0: a ground band drawn three times, two hills, two drifting clouds.
constexpr Size btbg_field0[] = {{379, 393}, {511, 287}, {625, 287}, {300, 80}, {300, 80}};
// Field 7: a wall drawn three times across and five set pieces.
constexpr Size btbg_field7[] = {{379, 720}, {300, 200}, {300, 200}, {300, 200}, {300, 200}, {300, 200}};
// Field 9: a sea view and six set pieces.
constexpr Size btbg_field9[] = {{960, 720}, {240, 160}, {240, 160}, {240, 160},
                                {240, 160}, {240, 160}, {240, 160}};
// Field 10: a hall, four pillars and a floor band.
constexpr Size btbg_field10[] = {{960, 720}, {200, 200}, {200, 200}, {200, 200}, {200, 200}, {960, 112}};
// Field 11: a cave and five rocks.
constexpr Size btbg_field11[] = {{960, 720}, {200, 200}, {200, 200}, {200, 200}, {200, 200}, {200, 200}};
// Fields 13 and 15: nine scrolling layers (512 wide, each lower on the
// screen), two set pieces, four animation frames and seven more pieces.
constexpr Size btbg_field13[] = {{512, 640}, {512, 634}, {512, 618}, {512, 600}, {512, 577}, {512, 553},
                                 {512, 526}, {512, 500}, {512, 466}, {200, 200}, {200, 200}, {128, 128},
                                 {128, 128}, {128, 128}, {128, 128}, {160, 120}, {160, 120}, {160, 120},
                                 {160, 120}, {160, 120}, {160, 120}, {160, 120}};
// Fields 16 and 17: ten bands of 512x64 and six set pieces.
constexpr Size btbg_field16[] = {{512, 64}, {512, 64},  {512, 64},  {512, 64},  {512, 64},  {512, 64},
                                 {512, 64}, {512, 64},  {512, 64},  {512, 64},  {240, 180}, {240, 180},
                                 {240, 180}, {240, 180}, {240, 180}, {240, 180}};
// Field 18: a sky, ten set pieces and two frames of a crossing flyer.
constexpr Size btbg_field18[] = {{960, 720}, {200, 150}, {200, 150}, {200, 150}, {200, 150},
                                 {200, 150}, {200, 150}, {200, 150}, {200, 150}, {200, 150},
                                 {200, 150}, {160, 120}, {160, 120}};

// ---- help pictures ("set" 4, 12, 13): 60 strips of 450x30 down one column.
constexpr std::array<int16_t, 240> help_table() {
  std::array<int16_t, 240> t{};
  for (int i = 0; i < 60; ++i) {
    t[static_cast<size_t>(4 * i)] = 0;
    t[static_cast<size_t>(4 * i + 1)] = static_cast<int16_t>(30 * i);
    t[static_cast<size_t>(4 * i + 2)] = 450;
    t[static_cast<size_t>(4 * i + 3)] = 30;
  }
  return t;
}

// ---- a map's own extra sheet: 16 cells of 60x60 in a 4x4 grid.
constexpr std::array<int16_t, 64> map_ex_table() {
  std::array<Size, 16> s{};
  set_range(s, 0, 15, 60, 60);
  return shelf(s, 0, 0, 0, 240);
}

// ---- field character cuts (6 values: x, y, w, h, anchor x, anchor y),
// shared by the character sheets ("set" 2, "set1" 20) and the object
// sheets ("set1" 19, 21): cuts 0-197 are 120x156 characters drawn 28
// pixels above their position, sixteen to a row stepping 124 across and
// 157 down; cuts 198-262 are 48x48 objects in the free part of the last
// row, 26 to a line. Cut 259 is the airship as the world map shows it,
// wider than a cell (104x62, centred on it and 2 pixels above its top),
// in the free end of the objects' last line. The sheet stays within
// 2048x2048.
inline constexpr int kAirshipCut = 259;
constexpr std::array<int16_t, 263 * 6> chr_table() {
  std::array<int16_t, 263 * 6> t{};
  for (int i = 0; i < 263; ++i) {
    int x, y, w, h, ay;
    if (i < 198) {
      x = 2 + 124 * (i % 16), y = 2 + 157 * (i / 16), w = 120, h = 156, ay = 28;
    } else if (i == kAirshipCut) {
      x = 1392, y = 1984, w = 104, h = 62, ay = 2;
    } else {
      const int j = i - 198;
      x = 748 + 49 * (j % 26), y = 1886 + 49 * (j / 26), w = 48, h = 48, ay = 0;
    }
    const size_t k = static_cast<size_t>(6 * i);
    t[k] = static_cast<int16_t>(x);
    t[k + 1] = static_cast<int16_t>(y);
    t[k + 2] = static_cast<int16_t>(w);
    t[k + 3] = static_cast<int16_t>(h);
    t[k + 4] = static_cast<int16_t>(i == kAirshipCut ? 22 : 0);
    t[k + 5] = static_cast<int16_t>(ay);
  }
  return t;
}

}  // namespace sheet_layout
