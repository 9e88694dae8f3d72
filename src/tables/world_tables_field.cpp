/*
 * Builds constant lookup data, with small accessors that check their indexes. A character's image
 * number leads through chr_ptn_idx_tbl to a pattern word, which chr_ptn_cut resolves either to one
 * fixed cut or, by direction and step count, through a row of chr_ptn_tbl. Many rows of uneven
 * length are separate constexpr arrays with static storage, and the public tables hold spans onto
 * them, so those arrays must live as long as the tables. Nothing here changes after
 * initialisation, and -1 often marks an empty or closed entry.
 */
#include "tables/world_tables.h"

// Field character patterns, floor gimmicks, collision probes and top objects.

namespace {
// ---- chr_ptn_tbl
constexpr std::array<std::array<int16_t, 16>, 16> kChrPtnOdd{{
    {224, 225, 226, -1, 224, 225, 226, -1, 224, 225, 226, -1, 224, 225, 226, -1},      // 33
    {227, 228, 229, 230, 227, 228, 229, 230, 227, 228, 229, 230, 227, 228, 229, 230},  // 34
    {233, 234, 233, 234, 231, 232, 231, 232, 233, 234, 233, 234, 231, 232, 231, 232},  // 35
    {257, 258, 257, 258, 255, 256, 255, 256, 257, 258, 257, 258, 253, 254, 253, 254},  // 36
    {250, 251, 252, -1, 250, 251, 252, -1, 250, 251, 252, -1, 250, 251, 252, -1},      // 37
    {90, 91, -1, -1, 90, 91, -1, -1, 90, 91, -1, -1, 90, 91, -1, -1},                  // 38
    {92, 93, -1, -1, 92, 93, -1, -1, 92, 93, -1, -1, 92, 93, -1, -1},                  // 39
    {94, 95, -1, -1, 94, 95, -1, -1, 94, 95, -1, -1, 94, 95, -1, -1},                  // 40
    {108, 109, 110, -1, 108, 109, 110, -1, 108, 109, 110, -1, 108, 109, 110, -1},      // 41
    {111, 112, 113, 114, 111, 112, 113, 114, 111, 112, 113, 114, 111, 112, 113, 114},  // 42
    {114, 115, 116, -1, 114, 115, 116, -1, 114, 115, 116, -1, 114, 115, 116, -1},      // 43
    {117, -1, -1, -1, 118, -1, -1, -1, 119, -1, -1, -1, 120, -1, -1, -1},              // 44
    {121, -1, -1, -1, 122, -1, -1, -1, 121, -1, -1, -1, 122, -1, -1, -1},              // 45
    {130, 131, 130, 131, 132, 133, 132, 133, 130, 131, 130, 131, 128, 129, 128, 129},  // 46
    {136, 137, 136, 137, 138, 139, 138, 139, 136, 137, 136, 137, 134, 135, 134, 135},  // 47
    {140, 141, -1, -1, 140, 141, -1, -1, 140, 141, -1, -1, 140, 141, -1, -1},          // 48
}};

// A six-cut block: right/left b+2, b+3; up b+4, b+5; down b, b+1.
constexpr std::array<int16_t, 16> six_cut_row(int b) {
  // The casts are needed because b + 2 is a non-constant int, and braces refuse to narrow that to
  // int16_t.
  const auto c = [](int v) { return static_cast<int16_t>(v); };
  // With b = 12, right and left are 14, 15, 14, 15, up is 16, 17, 16, 17 and down is 12, 13, 12,
  // 13: two cuts alternate over the four steps of a direction.
  return {c(b + 2), c(b + 3), c(b + 2), c(b + 3), c(b + 4), c(b + 5), c(b + 4), c(b + 5),
          c(b + 2), c(b + 3), c(b + 2), c(b + 3), c(b),     c(b + 1), c(b),     c(b + 1)};
}
// A twelve-cut walking block: step and standing cuts alternate.
constexpr std::array<int16_t, 16> walk_row(int b) {
  const auto c = [](int v) { return static_cast<int16_t>(v); };
  // A direction's standing cut lies 6 above its first step cut. With b = 12, facing right gives
  // 14, 20, 15, 20. The cuts b + 7, b + 9 and b + 11 belong to the block but do not appear in a
  // walking row.
  return {c(b + 2), c(b + 8), c(b + 3), c(b + 8), c(b + 4), c(b + 10), c(b + 5), c(b + 10),
          c(b + 2), c(b + 8), c(b + 3), c(b + 8), c(b),     c(b + 6),  c(b + 1), c(b + 6)};
}

// ---- floor gimmicks
inline constexpr std::array<int16_t, 1> kakusi_0{-1};
// Rows are named arrays because kakusi_yuka_tbl stores spans, which do not own their elements.
// Rows 0 and 8 to 11 hold a lone -1, so a second element exists only in rows 1 to 7.
inline constexpr std::array<int16_t, 2> kakusi_1{163, 165};
inline constexpr std::array<int16_t, 2> kakusi_2{91, 92};
inline constexpr std::array<int16_t, 2> kakusi_3{94, 95};
inline constexpr std::array<int16_t, 2> kakusi_4{110, 111};
inline constexpr std::array<int16_t, 2> kakusi_5{105, 106};
inline constexpr std::array<int16_t, 2> kakusi_6{83, 25};
inline constexpr std::array<int16_t, 2> kakusi_7{83, 25};
inline constexpr std::array<int16_t, 1> kakusi_8{-1};
inline constexpr std::array<int16_t, 1> kakusi_9{-1};
inline constexpr std::array<int16_t, 1> kakusi_10{-1};
inline constexpr std::array<int16_t, 1> kakusi_11{-1};

// ---- probes
constexpr std::array<int8_t, 2> kMovePoint0{1, 3};
constexpr std::array<int8_t, 2> kMovePoint1{0, 1};
constexpr std::array<int8_t, 2> kMovePoint2{2, 0};
constexpr std::array<int8_t, 2> kMovePoint3{3, 2};
// Each three-point row joins two of the two-point rows, with the point they share written first:
// rows 0 and 1, {1, 3} and {0, 1}, give {1, 0, 3} here. A change to a two-point row therefore has
// to be carried into the two rows built from it, and into chr_ver_chk_tbl.
constexpr std::array<int8_t, 3> kMovePoint4{1, 0, 3};
constexpr std::array<int8_t, 3> kMovePoint5{0, 2, 1};
constexpr std::array<int8_t, 3> kMovePoint6{2, 3, 0};
constexpr std::array<int8_t, 3> kMovePoint7{3, 1, 2};
// The four rows have 5 to 8 values in rising order and no end mark, so the length is known only
// from the span. Only kAch3 includes 0.
constexpr std::array<int32_t, 5> kAch0{-6, -4, -2, 4, 6};
constexpr std::array<int32_t, 6> kAch1{-6, -2, 4, 6, 8, 12};
constexpr std::array<int32_t, 7> kAch2{-5, -3, -2, 2, 6, 10, 14};
constexpr std::array<int32_t, 8> kAch3{-6, -4, -2, 0, 3, 6, 10, 14};
// The numbers go in threes: x offset, y offset, direction. A three that starts with -1 is a
// marker: {-1, -2, 0} follows the first offset, {-1, 0, 0} parts the two side groups and {-1, -1,
// 0} ends the row. This row is 15 to the right, then 15 and 30 down, then 15 and 30 up. A real x
// offset of -1 could not be told from a marker.
constexpr std::array<int16_t, 24> kNuruBase0{15, 0, 0, -1, -2,  0, 0, 15,  3, 0,  30, 3,
                                             -1, 0, 0, 0,  -15, 1, 0, -30, 1, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruBase1{0,  -15, 1, -1,  -2, 0, 15,  0, 0, 30, 0,  0,
                                             -1, 0,   0, -15, 0,  2, -30, 0, 2, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruBase2{-15, 0, 2, -1, -2,  0, 0, 15,  3, 0,  30, 3,
                                             -1,  0, 0, 0,  -15, 1, 0, -30, 1, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruBase3{0,  15, 3, -1,  -2, 0, 15,  0, 0, 30, 0,  0,
                                             -1, 0,  0, -15, 0,  2, -30, 0, 2, -1, -1, 0};
// Diagonal rows have six threes instead of eight: the diagonal itself, then its x part alone, then
// its y part alone. Here {15, -15, 4} is followed by {15, 0, 0} and {0, -15, 1}.
constexpr std::array<int16_t, 18> kNuruBase4{15, -15, 4, -1, -2, 0, 15, 0, 0, -1, 0, 0, 0, -15, 1, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruBase5{-15, -15, 5, -1, -2, 0, -15, 0, 2, -1, 0, 0, 0, -15, 1, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruBase6{-15, 15, 6, -1, -2, 0, -15, 0, 2, -1, 0, 0, 0, 15, 3, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruBase7{15, 15, 7, -1, -2, 0, 15, 0, 0, -1, 0, 0, 0, 15, 3, -1, -1, 0};
// The world rows repeat the base rows with 15 and 30 replaced by 6 and 12. Directions and markers
// match place for place, so a change to the layout of one set has to be made in the other as well.
constexpr std::array<int16_t, 24> kNuruWorld0{6,  0, 0, -1, -2, 0, 0, 6,   3, 0,  12, 3,
                                              -1, 0, 0, 0,  -6, 1, 0, -12, 1, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruWorld1{0,  -6, 1, -1, -2, 0, 6,   0, 0, 12, 0,  0,
                                              -1, 0,  0, -6, 0,  2, -12, 0, 2, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruWorld2{-6, 0, 2, -1, -2, 0, 0, 6,   3, 0,  12, 3,
                                              -1, 0, 0, 0,  -6, 1, 0, -12, 1, -1, -1, 0};
constexpr std::array<int16_t, 24> kNuruWorld3{0,  6, 3, -1, -2, 0, 6,   0, 0, 12, 0,  0,
                                              -1, 0, 0, -6, 0,  2, -12, 0, 2, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruWorld4{6, -6, 4, -1, -2, 0, 6, 0, 0, -1, 0, 0, 0, -6, 1, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruWorld5{-6, -6, 5, -1, -2, 0, -6, 0, 2, -1, 0, 0, 0, -6, 1, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruWorld6{-6, 6, 6, -1, -2, 0, -6, 0, 2, -1, 0, 0, 0, 6, 3, -1, -1, 0};
constexpr std::array<int16_t, 18> kNuruWorld7{6, 6, 7, -1, -2, 0, 6, 0, 0, -1, 0, 0, 0, 6, 3, -1, -1, 0};

// ---- top objects
constexpr std::array<int16_t, 1> kTopArea0{-1};
// The first number is a switch, -1 for off, and the areas follow from the second on: {0, 0, 1, 2}
// means areas 0, 1 and 2, while {0, 0} means area 0 only. The number in the array's name is one
// less than the map number, so this row belongs to map 2.
constexpr std::array<int16_t, 4> kTopArea1{0, 0, 1, 2};
constexpr std::array<int16_t, 2> kTopArea2{0, 0};
constexpr std::array<int16_t, 2> kTopArea3{0, 0};  // the meadows: clouds over the whole map
constexpr std::array<int16_t, 1> kTopArea4{-1};
constexpr std::array<int16_t, 4> kTopArea5{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea6{-1};
constexpr std::array<int16_t, 1> kTopArea7{-1};
constexpr std::array<int16_t, 4> kTopArea8{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea9{-1};
constexpr std::array<int16_t, 1> kTopArea10{-1};
constexpr std::array<int16_t, 4> kTopArea11{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea12{-1};
constexpr std::array<int16_t, 4> kTopArea13{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea14{-1};
constexpr std::array<int16_t, 1> kTopArea15{-1};
constexpr std::array<int16_t, 4> kTopArea16{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea17{-1};
constexpr std::array<int16_t, 1> kTopArea18{-1};
constexpr std::array<int16_t, 4> kTopArea19{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea20{-1};
// Areas 0 to 5 of map 22; the leading 0 is the switch, not a seventh area.
constexpr std::array<int16_t, 7> kTopArea21{0, 0, 1, 2, 3, 4, 5};
constexpr std::array<int16_t, 1> kTopArea22{-1};
constexpr std::array<int16_t, 1> kTopArea23{-1};
constexpr std::array<int16_t, 1> kTopArea24{-1};
constexpr std::array<int16_t, 1> kTopArea25{-1};
constexpr std::array<int16_t, 1> kTopArea26{-1};
constexpr std::array<int16_t, 1> kTopArea27{-1};
constexpr std::array<int16_t, 1> kTopArea28{-1};
constexpr std::array<int16_t, 1> kTopArea29{-1};
constexpr std::array<int16_t, 1> kTopArea30{-1};
constexpr std::array<int16_t, 1> kTopArea31{-1};
constexpr std::array<int16_t, 4> kTopArea32{0, 0, 1, 2};
constexpr std::array<int16_t, 1> kTopArea33{-1};
constexpr std::array<int16_t, 1> kTopArea34{-1};
constexpr std::array<int16_t, 4> kTopArea35{0, 0, 1, 2};
constexpr std::array<int16_t, 2> kTopArea36{0, 0};
constexpr std::array<int16_t, 1> kTopArea37{-1};
constexpr std::array<int16_t, 1> kTopArea38{-1};
constexpr std::array<int16_t, 1> kTopArea39{-1};
constexpr std::array<int16_t, 1> kTopArea40{-1};
constexpr std::array<int16_t, 1> kTopArea41{-1};
constexpr std::array<int16_t, 1> kTopArea42{-1};
constexpr std::array<int16_t, 4> kTopArea43{0, 0, 1, 2};
constexpr std::array<int16_t, 4> kTopArea44{0, 0, 1, 2};
constexpr std::array<int16_t, 4> kTopArea45{0, 0, 1, 2};
constexpr std::array<int16_t, 4> kTopArea46{0, 0, 1, 2};
constexpr std::array<int16_t, 4> kTopArea47{0, 0, 1, 2};
constexpr std::array<int16_t, 4> kTopArea48{0, 0, 1, 2};
constexpr std::array<int16_t, 7> kTopArea49{0, 0, 1, 2, 3, 4, 5};
constexpr std::array<int16_t, 7> kTopArea50{0, 0, 1, 2, 3, 4, 5};
constexpr std::array<int16_t, 7> kTopArea51{0, 0, 1, 2, 3, 4, 5};
constexpr std::array<int16_t, 7> kTopArea52{0, 0, 1, 2, 3, 4, 5};
constexpr std::array<int16_t, 7> kTopArea53{0, 0, 1, 2, 3, 4, 5};

// One row shared by all 45 spans of map_mon_png_tbl, so an edit here changes every entry of that
// table at once.
constexpr std::array<int16_t, 1> kEndOnly{-1};
}  // namespace

// Row 81, added after the fixed rows: the great bird, the third vehicle
// (image 110), one cut each way on the field pictures' free cuts: the side
// (261, facing left, drawn mirrored facing right), from behind (235) and
// from the front (210).
constexpr std::array<int16_t, 16> kGreatBirdRow{261, 261, 261, 261, 235, 235, 235, 235,
                                                261, 261, 261, 261, 210, 210, 210, 210};

const std::array<std::array<int16_t, 16>, 82> WorldTables::chr_ptn_tbl = [] {
  std::array<std::array<int16_t, 16>, 82> t{};
  // Row r starts at cut 6 * r: row 18 covers cuts 108 to 113.
  for (int r = 0; r <= 32; ++r) t[static_cast<size_t>(r)] = six_cut_row(6 * r);
  // kChrPtnOdd begins at row 33, hence the shift: row 36 is its index 3.
  for (int r = 33; r <= 48; ++r) t[static_cast<size_t>(r)] = kChrPtnOdd[static_cast<size_t>(r - 33)];
  for (int r = 49; r <= 64; ++r) t[static_cast<size_t>(r)] = walk_row(12 * (r - 49));
  // These rows take the standing half of the same twelve-cut blocks: row 65 starts at cut 6 and
  // row 66 at cut 18, which is b + 6 of walking rows 49 and 50.
  for (int r = 65; r <= 80; ++r) t[static_cast<size_t>(r)] = six_cut_row(12 * (r - 65) + 6);
  // The same constant is the word stored for image 110 in chr_ptn_idx_tbl, which keeps the row and
  // its index entry together. The loops above stop at row 80, so they do not touch it.
  t[static_cast<size_t>(kGreatBirdPtnRow)] = kGreatBirdRow;
  return t;
}();

// The index is the image number and the first value is the word for chr_ptn_cut. A plain word is a
// row of chr_ptn_tbl; with 0x8000 set, the low 15 bits are one cut for every direction and step,
// as 0x8075 is cut 117. The casts are needed because such a value does not fit int16_t and braces
// refuse to narrow it. Cut numbers are not unique across the table: images 11 and 45 both reach
// cut 108, with 0 and 12 as their second value.
const std::array<std::array<int16_t, 2>, 112> WorldTables::chr_ptn_idx_tbl{{
    {0, 0},                              // 0
    {49, 0},                             // 1
    {49, 0},                             // 2
    {50, 0},                             // 3
    {51, 0},                             // 4
    {52, 0},                             // 5
    {53, 0},                             // 6
    {54, 0},                             // 7
    {55, 0},                             // 8
    {56, 0},                             // 9
    {57, 0},                             // 10
    {18, 0},                             // 11
    {19, 0},                             // 12
    {20, 0},                             // 13
    {21, 0},                             // 14
    {22, 0},                             // 15
    {23, 0},                             // 16
    {24, 0},                             // 17
    {25, 0},                             // 18
    {26, 0},                             // 19
    {27, 0},                             // 20
    {28, 0},                             // 21
    {29, 0},                             // 22
    {30, 0},                             // 23
    {31, 0},                             // 24
    {0, 12},                             // 25
    {1, 12},                             // 26
    {2, 12},                             // 27
    {3, 12},                             // 28
    {4, 12},                             // 29
    {5, 12},                             // 30
    {6, 12},                             // 31
    {7, 12},                             // 32
    {8, 12},                             // 33
    {9, 12},                             // 34
    {10, 12},                            // 35
    {11, 12},                            // 36
    {12, 12},                            // 37
    {32, 12},                            // 38
    {14, 12},                            // 39
    {38, 12},                            // 40
    {39, 12},                            // 41
    {40, 12},                            // 42
    {16, 12},                            // 43
    {17, 12},                            // 44
    {41, 12},                            // 45
    {42, 12},                            // 46
    {43, 12},                            // 47
    {static_cast<int16_t>(0x8075), 12},  // 48
    {static_cast<int16_t>(0x8076), 12},  // 49
    {static_cast<int16_t>(0x807B), 12},  // 50
    {static_cast<int16_t>(0x807C), 12},  // 51
    {static_cast<int16_t>(0x807D), 12},  // 52
    {static_cast<int16_t>(0x807E), 12},  // 53
    {46, 12},                            // 54
    {47, 12},                            // 55
    {48, 12},                            // 56
    {15, 12},                            // 57
    {static_cast<int16_t>(0x80C0), 0},   // 58
    {static_cast<int16_t>(0x80C1), 0},   // 59
    {static_cast<int16_t>(0x80C2), 0},   // 60
    {static_cast<int16_t>(0x80C3), 0},   // 61
    {static_cast<int16_t>(0x80C6), 11},  // 62
    {static_cast<int16_t>(0x80C7), 11},  // 63
    {static_cast<int16_t>(0x80C8), 11},  // 64
    {static_cast<int16_t>(0x80C9), 11},  // 65
    {static_cast<int16_t>(0x80CA), 11},  // 66
    {static_cast<int16_t>(0x80CB), 11},  // 67
    {static_cast<int16_t>(0x80CC), 11},  // 68
    {static_cast<int16_t>(0x80CD), 11},  // 69
    {static_cast<int16_t>(0x80CE), 11},  // 70
    {static_cast<int16_t>(0x80CF), 11},  // 71
    {static_cast<int16_t>(0x80D0), 11},  // 72
    {static_cast<int16_t>(0x80D1), 11},  // 73
    {static_cast<int16_t>(0x80D3), 11},  // 74
    {static_cast<int16_t>(0x80D4), 11},  // 75
    {static_cast<int16_t>(0x80D5), 11},  // 76
    {static_cast<int16_t>(0x80D6), 11},  // 77
    {static_cast<int16_t>(0x80D7), 11},  // 78
    {static_cast<int16_t>(0x80D8), 11},  // 79
    {static_cast<int16_t>(0x80D9), 11},  // 80
    {static_cast<int16_t>(0x80DA), 11},  // 81
    {static_cast<int16_t>(0x80DB), 11},  // 82
    {static_cast<int16_t>(0x80DC), 11},  // 83
    {static_cast<int16_t>(0x80DD), 11},  // 84
    {static_cast<int16_t>(0x80DE), 11},  // 85
    {static_cast<int16_t>(0x80DF), 11},  // 86
    {33, 11},                            // 87
    {34, 11},                            // 88
    {35, 11},                            // 89
    {static_cast<int16_t>(0x80E3), 11},  // 90
    {static_cast<int16_t>(0x80EC), 11},  // 91
    {static_cast<int16_t>(0x80ED), 11},  // 92
    {static_cast<int16_t>(0x80EE), 11},  // 93
    {static_cast<int16_t>(0x80D5), 11},  // 94
    {static_cast<int16_t>(0x80D5), 11},  // 95
    {static_cast<int16_t>(0x80EF), 11},  // 96
    {static_cast<int16_t>(0x80F0), 11},  // 97
    {static_cast<int16_t>(0x80F6), 11},  // 98
    {static_cast<int16_t>(0x80F7), 11},  // 99
    {static_cast<int16_t>(0x80F3), 11},  // 100
    {static_cast<int16_t>(0x80F1), 11},  // 101
    {static_cast<int16_t>(0x80F2), 11},  // 102
    {static_cast<int16_t>(0x8106), 11},  // 103
    {static_cast<int16_t>(0x80F4), 11},  // 104
    {static_cast<int16_t>(0x80F5), 11},  // 105
    {static_cast<int16_t>(0x80F9), 11},  // 106
    {37, 11},                            // 107
    {36, 11},                            // 108 the ship
    {static_cast<int16_t>(0x8103), 11},  // 109 the airship on the world map: its own wide picture (cut 259)
    {kGreatBirdPtnRow, 11},              // 110 the great bird, the third vehicle: its own row
    {static_cast<int16_t>(0x80F8), 11},  // 111
}};

int WorldTables::chr_ptn_cut(int word, int muki, int cnt) {
  // This has to come before the range test. A stored 0x8075 arrives as the negative int -32651,
  // which word < 0 would reject; the mask turns it back into 117. muki and cnt are not looked at
  // on this path.
  if (word & 0x8000) return word & 0x7FFF;
  // cnt runs from 0 to 23, four steps of 6 counts, and muki from 0 to 3, which together span
  // exactly the 16 columns. cnt is not wrapped here, so a caller has to keep it below 24.
  if (word < 0 || word >= static_cast<int>(chr_ptn_tbl.size()) || muki < 0 || muki > 3 || cnt < 0 || cnt >= 24)
    return -1;
  // Word 36, muki 3 and cnt 13 give column 13 / 6 + 12 = 14, which is cut 253. The result can be
  // -1 for valid arguments too, where the row has a blank: row 33 does so for cnt 18 to 23.
  return chr_ptn_tbl[static_cast<size_t>(word)][static_cast<size_t>(cnt / 6 + muki * 4)];
}

// -1 fills an empty place: only row 2 has two numbers, and the last row has none.
const std::array<std::array<int32_t, 2>, 10> WorldTables::hukidasi_ptn_tbl{{
    {132, -1},
    {132, -1},
    {133, 134},
    {135, -1},
    {132, -1},
    {132, -1},
    {132, -1},
    {132, -1},
    {132, -1},
    {-1, -1},
}};

// Rows 1 and 5 hold the same pair, so a change to one does not carry over to the other.
const std::array<std::array<int32_t, 2>, 6> WorldTables::pyon_spd_tbl{
    {{36864, 16384}, {73728, 32768}, {112640, 51200}, {149504, 67584}, {260096, 114688}, {73728, 32768}}};

const std::array<std::span<const int16_t>, 45> WorldTables::map_mon_png_tbl = [] {
  std::array<std::span<const int16_t>, 45> t{};
  // A default span is empty, and reading its first element is undefined behaviour; the fill gives
  // each entry a readable -1 instead.
  t.fill(kEndOnly);
  return t;
}();

// ---- floor gimmicks
const std::array<std::array<int16_t, 3>, 12> WorldTables::MyukaTbl{{
    {284, 287, 1},
    {284, 287, 1},
    {284, 287, 1},
    {284, 287, 1},
    {284, 287, 1},
    {-1, -1, 0},
    {-1, -1, 0},
    {-1, -1, 0},
    {-1, -1, 0},
    {-1, -1, 0},
    {-1, -1, 0},
    {-1, -1, 0},
}};

// Has twelve rows like MyukaTbl and kakusi_yuka_tbl. Row 5 alone has a 1 in the second place; the
// first place is -1 throughout.
const std::array<std::array<int8_t, 2>, 12> WorldTables::KyukaTbl{{
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 1},
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 0},
    {-1, 0},
}};

// The position is the row number, so the order matters. Rows 6 and 7 hold equal numbers but view
// separate arrays, so either can be changed without the other.
const std::array<std::span<const int16_t>, 12> WorldTables::kakusi_yuka_tbl{kakusi_0, kakusi_1, kakusi_2,  kakusi_3,
                                                                            kakusi_4, kakusi_5, kakusi_6,  kakusi_7,
                                                                            kakusi_8, kakusi_9, kakusi_10, kakusi_11};

// A single row that opens with -1. As a vector, the table can gain rows without a change to its
// type.
const std::vector<std::array<int16_t, 8>> WorldTables::flo_thk_tbl{{-1, 0, 0, 0, 0, 0, 0, 0}};

const std::array<std::array<int8_t, 2>, 42> WorldTables::map_flo_max_tbl = [] {
  std::array<std::array<int8_t, 2>, 42> t{};
  // t{} alone would leave {0, 0}. Read as first and last, {0, -1} is an empty range, so a loop
  // from 0 up to -1 does not run.
  t.fill({0, -1});
  return t;
}();

// The outer braces list the rows and the inner ones form a row, so this is one row with the one
// element -1.
const std::vector<std::vector<int32_t>> WorldTables::fall_area_tbl{{-1}};
// {0} makes a row that holds a 0, not a row of size 0, because the initializer-list constructor is
// preferred.
const std::vector<std::vector<int32_t>> WorldTables::fall_worp_tbl{{0}};

int WorldTables::saikoro_next_image(int spc, int image) {
  // Only these two values have a row, 5 the first and 6 the second, so this test is also the
  // bounds check for spc - 5 below.
  if (spc != 5 && spc != 6) return -1;
  const auto& row = saikoro_ptn_chg_tbl[static_cast<size_t>(spc - 5)];
  const int col = image - 87;
  // An image outside 87 to 89 falls back to column 0 instead of failing. With spc 6, image 88
  // reads row 1, column 1, and image 40 reads row 1, column 0.
  return row[static_cast<size_t>(col >= 0 && col < 3 ? col : 0)];
}

// ---- probes
const std::array<std::span<const int8_t>, 8> WorldTables::move_point_tbl{
    kMovePoint0, kMovePoint1, kMovePoint2, kMovePoint3, kMovePoint4, kMovePoint5, kMovePoint6, kMovePoint7};

// The reverse of rows 0 to 3 of move_point_tbl: the two indexes are point numbers and the entry is
// the row that holds both. Points 1 and 3 give 0, points 0 and 2 give 2. 127 marks a pair that
// none of those rows has: a point with itself, 0 with 3, and 1 with 2. The table is symmetric, so
// the order of the points does not matter, and an edit has to be made on both sides of the
// diagonal.
const std::array<std::array<int16_t, 4>, 4> WorldTables::chr_ver_chk_tbl{{
    {127, 1, 2, 127},
    {1, 127, 127, 0},
    {2, 127, 127, 3},
    {127, 0, 3, 127},
}};

const std::array<std::span<const int32_t>, 4> WorldTables::ply_act_ach_tbl{kAch0, kAch1, kAch2, kAch3};

// A row's position equals the direction in its first three numbers, so reordering the spans would
// break that match.
const std::array<std::span<const int16_t>, 8> WorldTables::nuru_chk_tbl_base{
    kNuruBase0, kNuruBase1, kNuruBase2, kNuruBase3, kNuruBase4, kNuruBase5, kNuruBase6, kNuruBase7};
// Same order and row lengths as nuru_chk_tbl_base: 24 numbers in rows 0 to 3 and 18 in rows 4 to
// 7.
const std::array<std::span<const int16_t>, 8> WorldTables::nuru_chk_tbl_world{
    kNuruWorld0, kNuruWorld1, kNuruWorld2, kNuruWorld3, kNuruWorld4, kNuruWorld5, kNuruWorld6, kNuruWorld7};

// ---- top objects
const std::array<std::span<const int16_t>, 54> WorldTables::top_obj_make_area_tbl{
    kTopArea0,  kTopArea1,  kTopArea2,  kTopArea3,  kTopArea4,  kTopArea5,  kTopArea6,  kTopArea7,  kTopArea8,
    kTopArea9,  kTopArea10, kTopArea11, kTopArea12, kTopArea13, kTopArea14, kTopArea15, kTopArea16, kTopArea17,
    kTopArea18, kTopArea19, kTopArea20, kTopArea21, kTopArea22, kTopArea23, kTopArea24, kTopArea25, kTopArea26,
    kTopArea27, kTopArea28, kTopArea29, kTopArea30, kTopArea31, kTopArea32, kTopArea33, kTopArea34, kTopArea35,
    kTopArea36, kTopArea37, kTopArea38, kTopArea39, kTopArea40, kTopArea41, kTopArea42, kTopArea43, kTopArea44,
    kTopArea45, kTopArea46, kTopArea47, kTopArea48, kTopArea49, kTopArea50, kTopArea51, kTopArea52, kTopArea53};

const std::array<std::array<int32_t, 4>, 16> WorldTables::top_obj_make_tbl = [] {
  std::array<std::array<int32_t, 4>, 16> t{};
  // Indexed by k, not r, so both halves of the table share these values.
  constexpr std::array<int32_t, 8> yspd{32767, 65535, 65535, 32767, 32767, 65535, 65535, 32767};
  for (int r = 0; r < 16; ++r) {
    const int k = r % 8;
    // r = 10 gives k = 2 and the row {300, 460, -32767, 65535}. Rows 8 to 15 repeat rows 0 to 7
    // except for 460 in place of 457.
    t[static_cast<size_t>(r)] = {100 * (k + 1), r < 8 ? 457 : 460, -32767, yspd[static_cast<size_t>(k)]};
  }
  return t;
}();

// There are no rows at all, so even index 0 is out of range and size() has to be tested first.
const std::vector<std::vector<int32_t>> WorldTables::top_half_area_tbl{};

bool WorldTables::top_obj_area_on(int map, int area) {
  // Maps count from 1, so 0 and 55 are both refused, and map 54 reads the last row, kTopArea53.
  if (map < 1 || map > static_cast<int>(top_obj_make_area_tbl.size())) return false;
  const auto row = top_obj_make_area_tbl[static_cast<size_t>(map - 1)];
  // The empty test has to come first, because row[0] of an empty span is undefined behaviour.
  if (row.empty() || row[0] == -1) return false;
  // Starting at 1 skips the switch in row[0]. Map 3 has {0, 0}: area 0 is found at i = 1, and area
  // 1 is not found.
  for (size_t i = 1; i < row.size(); ++i)
    if (row[i] == area) return true;
  return false;
}
