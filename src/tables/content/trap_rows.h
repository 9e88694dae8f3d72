/*
 * Holds the trap catch rules as compile-time constants: one small array per rule, and at the end a
 * table of spans that gives rows of two lengths a single element type. There is no code here, so a
 * row's meaning rests on value order and on its span's size, 9 or 12, which tells a reader whether
 * the three tile values exist. Rows and table are inline constexpr, so the whole program shares
 * one copy and the spans point into storage that lasts as long as the program. A row takes effect
 * through its entry in the table, and its position there matters as much as its values.
 */
#pragma once
// What a trap catches: rows of 9 or 12 values {result, logical map id, area
// left, top, width, height, trap item, bait, chance %[, first tile, last
// tile, tile chance %]}; result 0x4000 + monster, a group below 0x4000, or -1
// the map's own encounter group.
// Rules kept here: 305 rows (238 of 9, 67 of 12); rows 250-253 replacement
// rows of monster 6 (chances 50, 30, 30, 40); rows 266-304 open rows, three
// per trap and bait (20 / 40 / 60 / 80 %), then three any-trap rows of 70 %;
// every other row fixed: 208 single monsters (0..248), 54 groups (0..249).
// A single-monster row names a monster of the bestiary (one with a name):
// the rows that named empty monster numbers are gone. A group row names a
// group with monsters, one of its map's own (whose monsters live there). The rows of Elna
// Island's built maps (the town 2, the ruins 3, the meadows 4, the cave 5)
// catch the monsters met there (levels 2-5) or the groups of their
// encounter areas, and their areas lie inside the maps; so do those of
// Kardo Island's first map (6 and its east 42: its own monsters of levels
// 7-8, met in area 5), of the tower (place 30: the cave's monsters,
// levels 3-5), of Kardo's old mine (place 8: its moths, pixies and
// dolls of levels 8-10, met in area 7), and of Luka Island (field 25: places 25 and 47, the
// island's landing): the woods' groups 54-57 (area 24) or their
// monsters Stump Bug, Fire Toad, Hemlock Sprout and Lava Puff (levels
// 30-31), inside its 64 x 64 cells; and of Milo Island (field 26): its
// landing's place 48 catches the outer caves' bats and their kin (area 6,
// levels 8-9), the island's place 26 the inner cave's own monsters (area
// 25, levels 31-32), inside its 48 x 40 cells. Selim Island's rows (9 and its east 43, the ruins 10) name the
// island's own monsters of level 12, met in areas 8 and 9; the rows of its old passage (place 11) catch the
// passage's own monsters of level 14 or the groups of its area 10, inside its 40 x 46 cells. Norn Island's rows (the island 12 and its west 44, the
// cave 13) catch the island's own monsters of levels 16-17 or the groups
// of its areas 11 and 12. Peto Island's rows (the island 28, its landing 50)
// catch the woods' own monsters of levels 33-36 (area 27) on the island's
// place, the pasture's toads and their kin of level 18 (area 50) on the landing's,
// inside its 56 x 46 cells. Yuno Island's rows (the island 29, its landing
// 51) catch the island's own monsters of levels 35-37 or the groups of its
// area 28, inside its 48 x 44 cells. Tiol Island's rows (the island 17 and
// its west 46, the ruins 18, the passage 19) catch the island's own
// monsters of levels 21-24 or the groups of its areas 16, 17 and 18.
// Garm Island's rows (the island 20, the lava cave
// 21) catch the island's own monsters of level 25 (or the group of its
// area 19) and the cave's of level 27, inside their 72 x 60 and 48 x 44
// cells; Sora Island's (the island 27 and its second place 49) the
// island's own monsters of level 33 or the group of its area 26, inside
// its 64 x 56 cells.
// Vaska Island's rows (the island 14 and its east
// 45, the shrine 15) catch the island's monsters of level 17 or the shrine's
// of level 18, or the groups of their areas 13 and 14.
// The Umbra Domain's rows (the entrance 22, the
// depths 23, the deepest place 24) catch the domain's own monsters of
// levels 28-30 or the groups of its areas 26, 27 and 28. The row names
// (rowN) keep their old numbers.
#include <array>
#include <cstdint>
#include <span>

namespace trap_content {
// A 12-value row read from left to right: 16410 - 16384 = 26, so monster 26, on map 14, with trap
// 45 and bait 48. The chance before the tile values is 0, so the row's odds lie wholly in its last
// three values: tiles 0 to 1 at 80 %.
inline constexpr std::array<int16_t, 12> row0{16410, 14, 0, 0, 0, 0, 45, 48, 0, 0, 1, 80};
// A 9-value row with a bounded area: monster 37 (16421 - 16384) on map 10, in x 34 to 40 (34 + 7 -
// 1) and y 21 to 32 (21 + 12 - 1). Trap and bait are both -1, so it names neither, and the chance
// is 40 %. It has no element 9, so check the size before reading tile values.
inline constexpr std::array<int16_t, 9> row1{16421, 10, 34, 21, 7, 12, -1, -1, 40};
// Both percentages are set here, 15 for the area and 30 for the tile, so neither can stand in for
// the other. First and last tile are both 135: the range includes its two ends, otherwise a single
// tile would be an empty range.
inline constexpr std::array<int16_t, 12> row2{16504, 41, 18, 13, 11, 8, -1, -1, 15, 135, 135, 30};
// All four area values are 0 while the chance is 40. A width and height of 0 hold no cell, so a
// plain inside-the-rectangle test could never match such a row; this shape is a case apart from a
// bounded area.
inline constexpr std::array<int16_t, 9> row3{16483, 22, 0, 0, 0, 0, 46, 50, 40};
// Result 37 is a group, because it is below 16384. Compare row1, whose 16421 is monster 37: the
// same number in another number space, so the 0x4000 offset must not be dropped when a row is
// copied or edited.
inline constexpr std::array<int16_t, 9> row4{37, 18, 6, 31, 12, 13, 46, 48, 60};
// The corner is (2, 2), but width and height are 0, so the corner marks no cell. The rows with a
// corner of (1, 1) or (2, 2) and no size all have an area chance of 0 and rest on their tiles,
// here 122 to 123 at 60 %.
inline constexpr std::array<int16_t, 12> row5{16387, 18, 2, 2, 0, 0, 45, 50, 0, 122, 123, 60};
inline constexpr std::array<int16_t, 9> row6{16409, 10, 33, 2, 9, 13, 46, 48, 20};
inline constexpr std::array<int16_t, 12> row8{16439, 43, 2, 2, 0, 0, 47, 48, 0, 132, 132, 80};
inline constexpr std::array<int16_t, 12> row9{16415, 10, 2, 2, 0, 0, -1, -1, 0, 177, 177, 80};
inline constexpr std::array<int16_t, 9> row10{16395, 29, 8, 19, 14, 10, 47, -1, 10};
inline constexpr std::array<int16_t, 9> row11{28, 14, 55, 39, 11, 16, 45, -1, 10};
// Tile 0 is a real tile number: the range 0 to 0 means that one tile, at 30 %. Whether a row has a
// tile condition therefore shows in its length, not in a tile value other than zero.
inline constexpr std::array<int16_t, 12> row12{16486, 42, 100, 60, 20, 20, 47, 49, 30, 0, 0, 30};
inline constexpr std::array<int16_t, 9> row14{16481, 48, 7, 17, 13, 10, 45, 50, 25};
inline constexpr std::array<int16_t, 12> row15{16484, 49, 1, 1, 0, 0, -1, 49, 0, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row16{16488, 17, 0, 0, 0, 0, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row17{66, 24, 24, 22, 8, 29, -1, 50, 40};
inline constexpr std::array<int16_t, 12> row18{16433, 48, 2, 2, 0, 0, -1, 49, 0, 0, 2, 70};
inline constexpr std::array<int16_t, 9> row19{16423, 20, 13, 9, 29, 24, 47, -1, 70};
inline constexpr std::array<int16_t, 9> row22{16490, 27, 43, 15, 7, 26, 46, -1, 20};
// Group 54 on map 25. The rows of this map use each of the groups 54 to 57 twice, with different
// areas, traps or baits, so a change to one of these groups touches two rows.
inline constexpr std::array<int16_t, 9> row23{54, 25, 10, 20, 16, 14, -1, 48, 10};
inline constexpr std::array<int16_t, 12> row24{16433, 7, 6, 14, 27, 9, 45, 51, 25, 0, 1, 30};
inline constexpr std::array<int16_t, 9> row25{16386, 13, 31, 49, 13, 11, 46, -1, 30};
inline constexpr std::array<int16_t, 12> row27{16560, 49, 38, 39, 5, 7, 45, 48, 20, 0, 1, 40};
inline constexpr std::array<int16_t, 12> row28{23, 12, 0, 0, 0, 0, -1, -1, 0, 2, 2, 30};
inline constexpr std::array<int16_t, 9> row29{16568, 28, 4, 3, 48, 10, 47, -1, 10};
inline constexpr std::array<int16_t, 9> row30{41, 20, 8, 30, 8, 25, -1, 48, 60};
// Tile 205 is the tile condition of both 12-value rows of map 3, this one and row248. If that tile
// gets another number on the map, both rows have to follow.
inline constexpr std::array<int16_t, 12> row31{16396, 3, 41, 24, 12, 11, 47, 48, 25, 205, 205, 30};
inline constexpr std::array<int16_t, 9> row32{16567, 23, 0, 0, 0, 0, 46, -1, 15};
inline constexpr std::array<int16_t, 9> row33{16432, 5, 47, 34, 7, 28, -1, 48, 10};
inline constexpr std::array<int16_t, 12> row34{16513, 29, 27, 19, 14, 10, 45, 51, 15, 0, 2, 40};
inline constexpr std::array<int16_t, 9> row35{16481, 48, 27, 17, 13, 9, 47, 48, 40};
inline constexpr std::array<int16_t, 9> row36{18, 10, 13, 38, 17, 8, -1, 51, 20};
inline constexpr std::array<int16_t, 12> row37{16484, 49, 1, 1, 0, 0, 46, 50, 0, 0, 5, 80};
inline constexpr std::array<int16_t, 9> row38{16438, 5, 37, 38, 17, 24, 46, 50, 70};
inline constexpr std::array<int16_t, 9> row39{16492, 8, 4, 25, 8, 9, 46, 48, 70};
inline constexpr std::array<int16_t, 12> row40{16397, 10, 1, 1, 0, 0, 47, 49, 0, 201, 202, 40};
inline constexpr std::array<int16_t, 9> row41{16486, 41, 0, 0, 0, 0, -1, 51, 20};
inline constexpr std::array<int16_t, 9> row42{5, 30, 1, 21, 22, 18, 47, 51, 70};
inline constexpr std::array<int16_t, 9> row44{16494, 17, 72, 40, 12, 12, 47, -1, 70};
inline constexpr std::array<int16_t, 12> row46{16411, 19, 15, 10, 44, 4, 46, -1, 30, 58, 58, 50};
inline constexpr std::array<int16_t, 9> row48{16432, 41, 76, 5, 14, 5, 45, 49, 80};
inline constexpr std::array<int16_t, 9> row49{19, 43, 63, 40, 20, 18, -1, 49, 20};
inline constexpr std::array<int16_t, 12> row50{16447, 21, 34, 17, 12, 23, -1, 49, 15, 119, 119, 40};
inline constexpr std::array<int16_t, 9> row51{16413, 29, 12, 4, 25, 8, 47, 48, 60};
// The area ends at x 2 + 35 = 37 and y 14 + 6 = 20, inside the 40 x 46 cells of map 11. row205
// uses the same rectangle with trap 45 and bait 49 for group 21, so moving the spot on the map
// means editing both rows.
inline constexpr std::array<int16_t, 9> row52{16457, 11, 2, 14, 35, 6, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row54{16390, 4, 51, 16, 11, 20, 47, -1, 50};
inline constexpr std::array<int16_t, 9> row55{36, 46, 0, 0, 0, 0, 47, 50, 10};
inline constexpr std::array<int16_t, 9> row58{16566, 17, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row59{16459, 21, 1, 1, 0, 0, 46, -1, 0, 0, 1, 70};
inline constexpr std::array<int16_t, 9> row60{16465, 21, 0, 0, 0, 0, 45, 50, 20};
// The four rows of map 26 (this one, row82, row276 and row290) share the rectangle 12, 4, 22, 8
// and differ in result, trap, bait and chance. It ends at x 34 and y 12, within 48 x 40; change it
// in all four together.
inline constexpr std::array<int16_t, 9> row61{58, 26, 12, 4, 22, 8, 46, -1, 40};
inline constexpr std::array<int16_t, 9> row63{16420, 5, 46, 4, 8, 19, 46, 51, 20};
inline constexpr std::array<int16_t, 9> row64{16559, 21, 0, 0, 0, 0, 47, 48, 10};
inline constexpr std::array<int16_t, 9> row67{29, 15, 28, 25, 19, 22, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row68{16576, 28, 4, 3, 48, 10, -1, -1, 0, 0, 5, 50};
inline constexpr std::array<int16_t, 9> row69{16393, 18, 0, 0, 0, 0, 47, 49, 35};
// The same monster 61 and the same rectangle return in row287, where only bait and chance differ:
// bait 50 gives 20 % here, bait 49 gives 60 % there. A higher bait number does not mean a higher
// chance in the rows tied to a map.
inline constexpr std::array<int16_t, 9> row72{16445, 11, 2, 22, 10, 9, -1, 50, 20};
inline constexpr std::array<int16_t, 9> row73{55, 25, 30, 16, 10, 18, 47, 48, 50};
inline constexpr std::array<int16_t, 9> row75{16432, 30, 0, 0, 0, 0, 45, 50, 35};
inline constexpr std::array<int16_t, 9> row76{16480, 6, 40, 62, 20, 6, -1, -1, 10};
inline constexpr std::array<int16_t, 12> row77{16575, 23, 24, 18, 24, 29, -1, 51, 30, 242, 243, 40};
inline constexpr std::array<int16_t, 9> row78{16433, 48, 7, 18, 13, 9, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row79{34, 17, 0, 0, 0, 0, 47, 50, 20};
inline constexpr std::array<int16_t, 12> row80{16397, 9, 2, 2, 0, 0, 47, 51, 0, 141, 143, 80};
inline constexpr std::array<int16_t, 9> row81{16444, 7, 12, 32, 15, 9, 45, 49, 70};
inline constexpr std::array<int16_t, 9> row82{16460, 26, 12, 4, 22, 8, 47, 48, 20};
inline constexpr std::array<int16_t, 12> row83{16391, 4, 2, 2, 0, 0, -1, 51, 0, 180, 182, 60};
inline constexpr std::array<int16_t, 9> row84{16567, 23, 0, 0, 0, 0, -1, 49, 35};
// A patch of 6 x 3 cells, x 21 to 26, between the two larger patches of map 48: x 7 to 19 in
// row14, row78 and row197, and x 27 to 39 in row35, row144 and row269. Widening any of them can
// make them meet.
inline constexpr std::array<int16_t, 9> row85{11, 48, 21, 21, 6, 3, -1, 48, 20};
inline constexpr std::array<int16_t, 12> row86{16413, 51, 1, 1, 0, 0, 46, 49, 0, 0, 2, 40};
// 16384 is exactly 0x4000, so this is monster 0. A reader has to compare with >= 0x4000; a plain >
// would take the row for a group numbered 16384. row24 and row259 cover the same rectangle of map
// 7 with the other two traps and other results.
inline constexpr std::array<int16_t, 9> row87{16384, 7, 6, 14, 27, 9, 46, 48, 30};
inline constexpr std::array<int16_t, 12> row89{16410, 45, 46, 21, 11, 9, 46, 51, 20, 0, 1, 60};
inline constexpr std::array<int16_t, 9> row90{16391, 31, 41, 3, 16, 18, -1, -1, 40};
inline constexpr std::array<int16_t, 9> row91{1, 4, 44, 12, 18, 27, 45, 49, 10};
inline constexpr std::array<int16_t, 9> row93{16392, 13, 52, 53, 7, 5, 46, -1, 40};
// The strip runs from x 8 up to 8 + 33 = 41 and so spans both 14-wide patches that other rows of
// map 29 use, 8 to 22 and 27 to 41, together with the gap between them. Areas of one map may
// overlap, so a position does not pick out a single row.
inline constexpr std::array<int16_t, 9> row94{16568, 29, 8, 19, 33, 10, -1, 49, 70};
inline constexpr std::array<int16_t, 12> row95{16568, 51, 8, 19, 14, 10, 46, 49, 30, 0, 2, 30};
inline constexpr std::array<int16_t, 9> row97{67, 24, 0, 0, 0, 0, 45, 49, 70};
// Monster 63 on tile 119 again, as in row50 on the same map 21, but with another area, another
// trap and a tile chance of 50 instead of 40. The two rectangles also share cells: x 34 to 43 and
// y 27 to 33.
inline constexpr std::array<int16_t, 12> row98{16447, 21, 32, 27, 12, 7, 47, -1, 25, 119, 119, 50};
inline constexpr std::array<int16_t, 9> row99{16490, 49, 26, 2, 9, 21, 45, 51, 10};
inline constexpr std::array<int16_t, 9> row100{16395, 29, 27, 19, 14, 10, 46, 49, 20};
inline constexpr std::array<int16_t, 12> row101{16560, 27, 38, 32, 23, 10, 45, 48, 10, 0, 1, 60};
inline constexpr std::array<int16_t, 9> row102{16440, 15, 0, 0, 0, 0, 46, -1, 5};
inline constexpr std::array<int16_t, 9> row103{27, 14, 33, 41, 25, 14, 46, -1, 60};
inline constexpr std::array<int16_t, 12> row104{16435, 20, 1, 1, 0, 0, 45, 48, 0, 119, 120, 50};
inline constexpr std::array<int16_t, 9> row106{16463, 11, 27, 22, 10, 9, 47, 49, 10};
inline constexpr std::array<int16_t, 12> row107{16384, 6, 22, 40, 24, 6, 45, 49, 25, 1, 1, 60};
inline constexpr std::array<int16_t, 9> row109{35, 17, 80, 50, 10, 14, 46, -1, 70};
inline constexpr std::array<int16_t, 12> row110{16531, 18, 2, 2, 0, 0, 47, 51, 0, 4, 5, 60};
inline constexpr std::array<int16_t, 9> row111{16494, 46, 0, 0, 0, 0, -1, 51, 25};
// The trap is left open and the bait is 48. row221 has the same rectangle, trap 46 and bait 48, so
// a trap 46 with that bait fits both rows: monster 56 at 20 % here, monster 62 through its tiles
// there. What such a trap yields depends on how a reader settles several fitting rows.
inline constexpr std::array<int16_t, 9> row112{16440, 50, 35, 14, 15, 9, -1, 48, 20};
inline constexpr std::array<int16_t, 9> row114{16394, 24, 6, 30, 14, 16, -1, 48, 10};
inline constexpr std::array<int16_t, 9> row115{62, 22, 0, 0, 0, 0, 45, 49, 30};
inline constexpr std::array<int16_t, 12> row116{16432, 5, 2, 2, 0, 0, 45, 49, 0, 232, 233, 50};
inline constexpr std::array<int16_t, 9> row117{16489, 23, 26, 50, 20, 9, 46, 51, 70};
inline constexpr std::array<int16_t, 9> row118{16481, 7, 0, 0, 0, 0, 46, 48, 10};
inline constexpr std::array<int16_t, 12> row119{16438, 5, 2, 2, 0, 0, 47, -1, 0, 84, 85, 50};
inline constexpr std::array<int16_t, 9> row120{16434, 50, 35, 14, 15, 9, 47, 51, 30};
inline constexpr std::array<int16_t, 9> row121{38, 19, 17, 3, 9, 5, 45, -1, 20};
inline constexpr std::array<int16_t, 9> row124{16385, 10, 0, 0, 0, 0, 45, -1, 5};
inline constexpr std::array<int16_t, 12> row125{16416, 45, 1, 1, 0, 0, -1, 50, 0, 2, 3, 70};
inline constexpr std::array<int16_t, 9> row127{20, 11, 8, 3, 23, 6, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row129{16446, 15, 5, 42, 15, 5, 47, 51, 20};
inline constexpr std::array<int16_t, 9> row130{16434, 15, 0, 0, 0, 0, 46, -1, 5};
inline constexpr std::array<int16_t, 12> row131{16422, 45, 2, 2, 0, 0, 45, 50, 0, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row132{16573, 13, 29, 4, 23, 15, 45, 48, 10};
inline constexpr std::array<int16_t, 9> row133{22, 12, 32, 37, 14, 18, 46, 48, 10};
inline constexpr std::array<int16_t, 12> row134{16410, 14, 9, 25, 14, 9, 45, 50, 30, 2, 3, 50};
inline constexpr std::array<int16_t, 9> row136{16459, 21, 14, 34, 21, 5, 45, 51, 40};
inline constexpr std::array<int16_t, 12> row137{16565, 12, 1, 1, 0, 0, 47, 50, 0, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row138{16396, 4, 0, 0, 0, 0, 46, 49, 10};
inline constexpr std::array<int16_t, 9> row139{56, 25, 11, 27, 17, 8, 45, -1, 70};
// Tiles 242 to 243 are the tile condition of all three 12-value rows of map 23: row77, row140 and
// row194. Renumbering those tiles means changing the three rows together.
inline constexpr std::array<int16_t, 12> row140{16567, 23, 0, 0, 0, 0, 47, 49, 0, 242, 243, 50};
inline constexpr std::array<int16_t, 9> row142{16442, 47, 20, 14, 14, 9, -1, 51, 60};
inline constexpr std::array<int16_t, 12> row143{16484, 27, 30, 36, 16, 16, 47, 51, 15, 0, 2, 50};
inline constexpr std::array<int16_t, 9> row144{16444, 48, 27, 17, 13, 9, 46, 51, 50};
inline constexpr std::array<int16_t, 9> row145{67, 29, 8, 19, 14, 10, -1, 48, 10};
inline constexpr std::array<int16_t, 9> row147{16415, 9, 0, 0, 0, 0, 45, 49, 40};
inline constexpr std::array<int16_t, 12> row149{16524, 25, 22, 13, 21, 14, 46, 49, 25, 0, 1, 30};
inline constexpr std::array<int16_t, 9> row150{16420, 4, 53, 25, 9, 20, 47, 50, 60};
inline constexpr std::array<int16_t, 9> row151{39, 19, 34, 3, 14, 5, 47, 50, 30};
inline constexpr std::array<int16_t, 9> row153{16490, 49, 32, 7, 8, 21, -1, 49, 20};
inline constexpr std::array<int16_t, 9> row154{16417, 19, 22, 15, 12, 6, -1, 48, 70};
inline constexpr std::array<int16_t, 12> row155{16416, 14, 0, 42, 16, 13, 46, 51, 30, 0, 1, 50};
inline constexpr std::array<int16_t, 9> row157{158, 50, 35, 14, 15, 9, 46, 50, 40};
inline constexpr std::array<int16_t, 12> row158{16523, 17, 1, 1, 0, 0, 47, 51, 0, 20, 22, 50};
inline constexpr std::array<int16_t, 9> row159{16564, 8, 8, 10, 32, 10, 47, 50, 30};
inline constexpr std::array<int16_t, 9> row160{16392, 41, 4, 35, 28, 10, -1, 48, 50};
inline constexpr std::array<int16_t, 9> row163{57, 25, 36, 14, 20, 18, 47, -1, 40};
inline constexpr std::array<int16_t, 12> row164{16408, 41, 14, 22, 7, 9, 45, 51, 20, 139, 139, 60};
inline constexpr std::array<int16_t, 9> row165{16441, 20, 46, 20, 24, 19, 47, 49, 20};
inline constexpr std::array<int16_t, 9> row166{16565, 44, 13, 15, 12, 11, 47, 51, 20};
inline constexpr std::array<int16_t, 12> row167{16574, 18, 2, 2, 0, 0, 45, 50, 0, 31, 31, 80};
inline constexpr std::array<int16_t, 9> row168{16490, 28, 7, 14, 16, 9, 47, -1, 60};
inline constexpr std::array<int16_t, 9> row169{30, 15, 41, 20, 6, 22, 45, 49, 10};
inline constexpr std::array<int16_t, 12> row170{16420, 5, 39, 45, 10, 6, 46, -1, 30, 167, 168, 60};
// A real rectangle can also go with an area chance of 0: here the odds are the 50 % on tiles 0 to
// 5. The rectangle ends at x 29 + 21 = 50, the same edge as 35 + 15 = 50 in row112, so it encloses
// the one used there.
inline constexpr std::array<int16_t, 12> row173{16440, 50, 29, 14, 21, 9, 45, 48, 0, 0, 5, 50};
inline constexpr std::array<int16_t, 9> row174{16388, 24, 0, 0, 0, 0, -1, -1, 25};
inline constexpr std::array<int16_t, 9> row175{28, 14, 51, 5, 18, 19, -1, 48, 20};
inline constexpr std::array<int16_t, 12> row176{16481, 7, 12, 14, 20, 27, -1, 50, 20, 2, 2, 50};
inline constexpr std::array<int16_t, 9> row177{16410, 14, 3, 41, 26, 14, 47, 50, 10};
inline constexpr std::array<int16_t, 9> row178{16410, 45, 0, 0, 0, 0, -1, 51, 25};
inline constexpr std::array<int16_t, 9> row180{16513, 29, 12, 4, 25, 8, 45, -1, 10};
inline constexpr std::array<int16_t, 9> row181{36, 17, 56, 30, 14, 10, 47, 50, 50};
inline constexpr std::array<int16_t, 9> row183{16390, 2, 35, 21, 14, 27, -1, -1, 30};
inline constexpr std::array<int16_t, 9> row184{16385, 9, 38, 60, 16, 12, 45, 51, 10};
inline constexpr std::array<int16_t, 12> row185{16444, 8, 13, 24, 23, 10, 47, 48, 15, 2, 3, 50};
inline constexpr std::array<int16_t, 9> row186{16421, 9, 40, 18, 14, 22, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row187{34, 17, 72, 40, 12, 12, 47, 48, 60};
inline constexpr std::array<int16_t, 12> row188{16395, 51, 2, 2, 0, 0, 47, -1, 0, 0, 2, 70};
inline constexpr std::array<int16_t, 9> row189{16432, 5, 28, 30, 20, 10, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row190{16513, 51, 27, 19, 14, 10, 45, 48, 60};
inline constexpr std::array<int16_t, 9> row192{16565, 41, 49, 44, 6, 5, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row193{56, 25, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row194{16575, 23, 52, 3, 16, 14, 47, 51, 15, 242, 243, 50};
inline constexpr std::array<int16_t, 9> row195{16504, 47, 23, 20, 9, 12, 46, -1, 40};
inline constexpr std::array<int16_t, 9> row196{16438, 5, 26, 26, 28, 26, 46, 48, 50};
inline constexpr std::array<int16_t, 12> row197{16384, 48, 7, 18, 13, 9, -1, 49, 25, 0, 1, 40};
// A left of 0 is an ordinary coordinate here, because the width is 27: x 0 to 26, y 39 to 54. Tell
// a bounded area from an empty one by its width and height, not by its corner. The rectangle
// encloses that of row155, x 0 to 15 and y 42 to 54.
inline constexpr std::array<int16_t, 9> row198{16416, 14, 0, 39, 27, 16, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row199{54, 25, 28, 8, 10, 14, 47, 50, 10};
// The narrowest shape, a single column: x 19 only, y 21 to 33. With left <= x < left + width the
// column matches; leaving the left edge out of the test would lose the whole row.
inline constexpr std::array<int16_t, 9> row201{16457, 11, 19, 21, 1, 13, 47, -1, 10};
inline constexpr std::array<int16_t, 12> row203{16446, 15, 12, 35, 8, 12, -1, 48, 25, 106, 106, 30};
inline constexpr std::array<int16_t, 9> row205{21, 11, 2, 14, 35, 6, 45, 49, 70};
inline constexpr std::array<int16_t, 12> row206{16465, 21, 3, 9, 19, 4, 45, 49, 30, 0, 1, 60};
inline constexpr std::array<int16_t, 9> row207{16386, 13, 28, 32, 23, 29, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row208{16413, 51, 8, 19, 14, 10, 45, 48, 30};
inline constexpr std::array<int16_t, 12> row209{16486, 6, 12, 14, 18, 14, -1, 50, 25, 5, 5, 40};
inline constexpr std::array<int16_t, 9> row211{66, 29, 27, 19, 14, 10, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row212{16488, 46, 26, 60, 14, 12, 45, 49, 15, 245, 246, 50};
inline constexpr std::array<int16_t, 9> row214{16480, 42, 90, 20, 23, 20, 46, 51, 60};
inline constexpr std::array<int16_t, 9> row216{16439, 10, 0, 0, 0, 0, -1, 50, 5};
// Group 159 with the trap left open and bait 50. row157 names trap 46 with the same bait and
// rectangle for group 158, so trap 46 with bait 50 fits both, at 40 % there and 30 % here.
inline constexpr std::array<int16_t, 9> row217{159, 50, 35, 14, 15, 9, -1, 50, 30};
inline constexpr std::array<int16_t, 12> row218{16566, 46, 28, 10, 14, 12, 45, 51, 30, 114, 115, 60};
inline constexpr std::array<int16_t, 9> row219{16433, 7, 2, 16, 3, 4, -1, -1, 60};
inline constexpr std::array<int16_t, 9> row220{16420, 3, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row221{16446, 50, 35, 14, 15, 9, 46, 48, 0, 0, 5, 40};
inline constexpr std::array<int16_t, 9> row222{16568, 51, 12, 4, 25, 8, 47, 50, 40};
inline constexpr std::array<int16_t, 9> row223{41, 20, 20, 50, 24, 8, 45, 50, 10};
inline constexpr std::array<int16_t, 12> row224{16409, 43, 64, 40, 15, 15, 46, 50, 10, 153, 154, 50};
inline constexpr std::array<int16_t, 9> row225{16438, 30, 25, 21, 3, 17, 47, 48, 40};
inline constexpr std::array<int16_t, 12> row227{16420, 30, 25, 1, 22, 18, 45, 50, 10, 120, 121, 50};
inline constexpr std::array<int16_t, 9> row229{55, 25, 47, 13, 10, 14, 46, 50, 60};
inline constexpr std::array<int16_t, 9> row231{16397, 43, 0, 0, 0, 0, 45, 49, 25};
inline constexpr std::array<int16_t, 12> row233{16573, 12, 2, 2, 0, 0, 45, 49, 0, 5, 5, 70};
inline constexpr std::array<int16_t, 9> row234{16560, 49, 20, 15, 20, 23, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row235{40, 19, 45, 15, 13, 6, 46, 49, 10};
inline constexpr std::array<int16_t, 12> row236{16436, 25, 1, 1, 0, 0, -1, 48, 0, 200, 200, 40};
inline constexpr std::array<int16_t, 9> row237{16572, 8, 0, 0, 0, 0, -1, 48, 35};
inline constexpr std::array<int16_t, 9> row238{16384, 6, 0, 0, 0, 0, 47, 50, 30};
inline constexpr std::array<int16_t, 12> row239{16523, 46, 6, 8, 20, 14, 47, 49, 25, 138, 139, 30};
inline constexpr std::array<int16_t, 9> row240{16434, 15, 0, 0, 0, 0, 45, 51, 30};
// Group 64 at 40 %. row32 has the same map, empty area, trap 46 and open bait but gives monster
// 183 at 15 %. Map, area, trap and bait are therefore no unique key: building a map keyed by them
// would drop one of the two results.
inline constexpr std::array<int16_t, 9> row241{64, 23, 0, 0, 0, 0, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row242{16492, 8, 36, 24, 11, 10, 46, -1, 25, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row243{16415, 43, 74, 42, 10, 15, 46, 50, 50};
inline constexpr std::array<int16_t, 9> row244{16567, 23, 0, 0, 0, 0, 45, -1, 40};
inline constexpr std::array<int16_t, 12> row245{16387, 18, 13, 15, 34, 8, -1, 51, 20, 96, 96, 60};
inline constexpr std::array<int16_t, 9> row247{38, 19, 0, 0, 0, 0, 46, 51, 25};
inline constexpr std::array<int16_t, 12> row248{16391, 3, 3, 30, 7, 8, 45, 50, 10, 205, 205, 50};
inline constexpr std::array<int16_t, 9> row249{16555, 20, 20, 2, 24, 21, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row250{16388, 23, 28, 2, 16, 12, 45, -1, 10};
inline constexpr std::array<int16_t, 9> row252{16389, 28, 20, 3, 16, 8, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row253{9, 42, 100, 48, 30, 30, 47, -1, 10};
inline constexpr std::array<int16_t, 12> row254{16480, 6, 1, 1, 0, 0, 47, -1, 0, 0, 1, 80};
inline constexpr std::array<int16_t, 9> row255{16486, 6, 0, 0, 0, 0, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row256{16391, 31, 0, 0, 0, 0, 46, 50, 10};
inline constexpr std::array<int16_t, 12> row257{16481, 48, 2, 2, 0, 0, 46, -1, 0, 0, 3, 40};
inline constexpr std::array<int16_t, 9> row258{16484, 27, 56, 31, 5, 21, 45, 51, 60};
inline constexpr std::array<int16_t, 9> row259{11, 7, 6, 14, 27, 9, 47, 51, 30};
inline constexpr std::array<int16_t, 12> row260{16408, 4, 2, 2, 0, 0, -1, 48, 0, 198, 199, 60};
inline constexpr std::array<int16_t, 9> row261{16422, 14, 6, 17, 16, 29, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row264{16392, 13, 56, 28, 7, 19, -1, 51, 10};
// Result 0 is group 0, a valid catch like any other. A reader must not take zero for "nothing";
// the one special result is -1.
inline constexpr std::array<int16_t, 9> row265{0, 2, 45, 8, 15, 6, 45, -1, 20};
inline constexpr std::array<int16_t, 9> row266{16393, 18, 23, 37, 14, 7, -1, -1, 30};
// The area stays just inside the 72 x 60 cells of map 20: 51 + 14 = 65 across and 41 + 18 = 59
// down. Only one more row of cells fits below it, so check these sums before moving or enlarging
// it.
inline constexpr std::array<int16_t, 9> row268{16423, 20, 51, 41, 14, 18, 45, 51, 10};
// Differs from row144 in the chance alone, 70 here and 50 there. Both count among the 305 rows,
// and folding them into one would shift the position of every later row.
inline constexpr std::array<int16_t, 9> row269{16444, 48, 27, 17, 13, 9, 46, 51, 70};
inline constexpr std::array<int16_t, 9> row270{16488, 17, 60, 58, 16, 10, 46, 49, 50};
inline constexpr std::array<int16_t, 9> row271{3, 3, 18, 46, 9, 9, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row272{16487, 12, 0, 0, 0, 0, -1, 49, 15};
inline constexpr std::array<int16_t, 9> row273{16421, 10, 0, 0, 0, 0, 45, 50, 35};
inline constexpr std::array<int16_t, 9> row275{16463, 11, 27, 22, 10, 9, 45, 48, 60};
inline constexpr std::array<int16_t, 9> row276{16466, 26, 12, 4, 22, 8, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row277{62, 49, 53, 31, 8, 15, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row279{16490, 49, 1, 48, 24, 6, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row280{16421, 43, 60, 5, 25, 22, -1, 48, 10};
// Trap 45 with bait 48 at 20 %. row237 gives the same monster 188 on map 8 for bait 48 with the
// trap left open, at 35 %, so naming a trap does not by itself mean a better chance than an open
// row.
inline constexpr std::array<int16_t, 9> row282{16572, 8, 0, 0, 0, 0, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row283{24, 44, 50, 42, 12, 12, 47, 50, 70};
inline constexpr std::array<int16_t, 9> row284{16493, 12, 17, 44, 13, 27, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row285{16567, 23, 16, 7, 12, 2, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row287{16445, 11, 2, 22, 10, 9, -1, 49, 60};
inline constexpr std::array<int16_t, 9> row288{16524, 47, 0, 0, 0, 0, 45, 48, 40};
inline constexpr std::array<int16_t, 9> row289{57, 25, 0, 0, 0, 0, -1, -1, 20};
inline constexpr std::array<int16_t, 9> row290{16536, 26, 12, 4, 22, 8, 45, 50, 25};
inline constexpr std::array<int16_t, 9> row291{16489, 22, 0, 0, 0, 0, 45, 49, 35};
inline constexpr std::array<int16_t, 9> row292{16560, 49, 0, 0, 0, 0, 46, 48, 10};
inline constexpr std::array<int16_t, 9> row293{16384, 6, 5, 5, 50, 24, -1, 50, 50};
inline constexpr std::array<int16_t, 9> row294{16440, 50, 29, 14, 5, 9, 47, 48, 40};
inline constexpr std::array<int16_t, 9> row295{63, 22, 12, 24, 24, 12, -1, 51, 40};
// Repeats row102 with a chance of 15 instead of 5: monster 56 on map 15, empty area, trap 46, bait
// open. As with row144 and row269, rows with equal conditions stand at separate positions.
inline constexpr std::array<int16_t, 9> row297{16440, 15, 0, 0, 0, 0, 46, -1, 15};
inline constexpr std::array<int16_t, 9> row298{16432, 30, 40, 8, 7, 10, 47, -1, 20};
// The second of two patches of 14 x 16 cells for monster 10 on map 24: x 36 to 49 here, x 6 to 19
// in row114, both from y 30. The chance is 70 with trap 45 and bait 50, against 10 there with bait
// 48 and any trap.
inline constexpr std::array<int16_t, 9> row300{16394, 24, 36, 30, 14, 16, 45, 50, 70};
inline constexpr std::array<int16_t, 9> row301{41, 20, 0, 0, 0, 0, 45, 51, 15};
inline constexpr std::array<int16_t, 9> row302{16457, 11, 8, 3, 23, 6, -1, -1, 50};
inline constexpr std::array<int16_t, 9> row303{16414, 4, 0, 0, 0, 0, 45, 50, 15};
inline constexpr std::array<int16_t, 9> row304{16409, 10, 2, 21, 7, 8, 47, 48, 30};
inline constexpr std::array<int16_t, 9> row305{16535, 19, 17, 3, 9, 5, 46, 49, 60};
inline constexpr std::array<int16_t, 9> row306{16531, 18, 19, 4, 24, 5, -1, 48, 20};
inline constexpr std::array<int16_t, 9> row307{22, 44, 0, 0, 0, 0, -1, -1, 25};
inline constexpr std::array<int16_t, 9> row308{16390, 4, 10, 26, 28, 29, 46, 49, 70};
inline constexpr std::array<int16_t, 9> row309{16408, 2, 8, 8, 5, 13, 47, 51, 50};
inline constexpr std::array<int16_t, 9> row310{16494, 46, 8, 58, 16, 12, 47, 49, 40};
// Position 250, the first of the four replacement rows. 16390 - 16384 = 6 gives the monster, and
// the map id is -1, so a search for a real map id does not find these rows. Their area is 0, 0, 0,
// 0, unlike the open rows below, whose area values are -1.
inline constexpr std::array<int16_t, 9> row311{16390, -1, 0, 0, 0, 0, 45, 48, 50};
inline constexpr std::array<int16_t, 9> row312{16390, -1, 0, 0, 0, 0, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row313{16390, -1, 0, 0, 0, 0, 47, -1, 30};
// Last of the four, at position 253: bait 51 with the trap left open, 40 %. The three before it
// each name one of the traps 45, 46 and 47. Adding or removing an entry earlier in the table would
// move the block off positions 250 to 253.
inline constexpr std::array<int16_t, 9> row314{16390, -1, 0, 0, 0, 0, -1, 51, 40};
// Shares its rectangle and trap 47 with row151, and the bait decides between them: bait 48 gives
// monster 15 at 60 % here, bait 50 gives group 39 at 30 % there.
inline constexpr std::array<int16_t, 9> row315{16399, 19, 34, 3, 14, 5, 47, 48, 60};
inline constexpr std::array<int16_t, 9> row317{6, 30, 0, 0, 0, 0, 46, 51, 10};
inline constexpr std::array<int16_t, 9> row320{16564, 8, 0, 0, 0, 0, 45, 50, 15};
inline constexpr std::array<int16_t, 9> row321{16494, 17, 64, 12, 8, 10, 47, 49, 10};
inline constexpr std::array<int16_t, 9> row322{16438, 30, 1, 21, 22, 18, 45, 50, 70};
inline constexpr std::array<int16_t, 9> row323{39, 19, 0, 0, 0, 0, 46, -1, 20};
inline constexpr std::array<int16_t, 9> row324{16420, 5, 0, 0, 0, 0, 45, 51, 15};
inline constexpr std::array<int16_t, 9> row325{16487, 44, 0, 0, 0, 0, -1, 51, 20};
inline constexpr std::array<int16_t, 9> row326{16484, 27, 42, 30, 19, 20, 46, 50, 50};
// Same rectangle and trap as row222 on map 51; the bait changes both catch and chance: monster 11
// at 10 % for bait 48 here, monster 184 at 40 % for bait 50 there.
inline constexpr std::array<int16_t, 9> row327{16395, 51, 12, 4, 25, 8, 47, 48, 10};
inline constexpr std::array<int16_t, 9> row330{16385, 43, 0, 0, 0, 0, 45, 50, 5};
inline constexpr std::array<int16_t, 9> row331{16480, 42, 0, 0, 0, 0, 45, 49, 20};
// Position 266, where the open rows begin: result, map and area are all -1. Test for -1 before
// sorting the result into group or monster: it is below 0x4000, so it would pass as a group, and
// as a 16-bit value it has the 0x4000 bit set, so a bit test would call it a monster. The width of
// -1 is a marker too and must not enter area sums.
inline constexpr std::array<int16_t, 9> row332{-1, -1, -1, -1, -1, -1, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row333{-1, -1, -1, -1, -1, -1, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row334{-1, -1, -1, -1, -1, -1, 45, 48, 20};
// The chance follows the bait alone: 48, 49, 50 and 51 give 20, 40, 60 and 80 %, the same for each
// of the three traps. Changing one step means changing nine rows, three for each trap.
inline constexpr std::array<int16_t, 9> row335{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row336{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row337{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row338{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row339{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row340{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row341{-1, -1, -1, -1, -1, -1, 45, 51, 80};
inline constexpr std::array<int16_t, 9> row342{-1, -1, -1, -1, -1, -1, 45, 51, 80};
inline constexpr std::array<int16_t, 9> row343{-1, -1, -1, -1, -1, -1, 45, 51, 80};
// Start of the trap 46 block, at position 278 = 266 + 12, since each trap takes 4 baits x 3 rows.
// The three rows of a trap and bait are equal in every value, so they can be told apart only by
// position.
inline constexpr std::array<int16_t, 9> row344{-1, -1, -1, -1, -1, -1, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row345{-1, -1, -1, -1, -1, -1, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row346{-1, -1, -1, -1, -1, -1, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row347{-1, -1, -1, -1, -1, -1, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row348{-1, -1, -1, -1, -1, -1, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row349{-1, -1, -1, -1, -1, -1, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row350{-1, -1, -1, -1, -1, -1, 46, 50, 60};
inline constexpr std::array<int16_t, 9> row351{-1, -1, -1, -1, -1, -1, 46, 50, 60};
inline constexpr std::array<int16_t, 9> row352{-1, -1, -1, -1, -1, -1, 46, 50, 60};
inline constexpr std::array<int16_t, 9> row353{-1, -1, -1, -1, -1, -1, 46, 51, 80};
inline constexpr std::array<int16_t, 9> row354{-1, -1, -1, -1, -1, -1, 46, 51, 80};
inline constexpr std::array<int16_t, 9> row355{-1, -1, -1, -1, -1, -1, 46, 51, 80};
// Start of the trap 47 block, at position 290 = 266 + 2 x 12, in the same order of baits as the
// two blocks before it.
inline constexpr std::array<int16_t, 9> row356{-1, -1, -1, -1, -1, -1, 47, 48, 20};
inline constexpr std::array<int16_t, 9> row357{-1, -1, -1, -1, -1, -1, 47, 48, 20};
inline constexpr std::array<int16_t, 9> row358{-1, -1, -1, -1, -1, -1, 47, 48, 20};
inline constexpr std::array<int16_t, 9> row359{-1, -1, -1, -1, -1, -1, 47, 49, 40};
inline constexpr std::array<int16_t, 9> row360{-1, -1, -1, -1, -1, -1, 47, 49, 40};
inline constexpr std::array<int16_t, 9> row361{-1, -1, -1, -1, -1, -1, 47, 49, 40};
inline constexpr std::array<int16_t, 9> row362{-1, -1, -1, -1, -1, -1, 47, 50, 60};
inline constexpr std::array<int16_t, 9> row363{-1, -1, -1, -1, -1, -1, 47, 50, 60};
inline constexpr std::array<int16_t, 9> row364{-1, -1, -1, -1, -1, -1, 47, 50, 60};
inline constexpr std::array<int16_t, 9> row365{-1, -1, -1, -1, -1, -1, 47, 51, 80};
inline constexpr std::array<int16_t, 9> row366{-1, -1, -1, -1, -1, -1, 47, 51, 80};
inline constexpr std::array<int16_t, 9> row367{-1, -1, -1, -1, -1, -1, 47, 51, 80};
// Positions 302 to 304 name neither trap nor bait, so they also suit a trap that one of the 36
// rows above names. With trap 45 and bait 48 those rows say 20 % and these 70 %, so it matters
// whether a reader looks for the named trap first.
inline constexpr std::array<int16_t, 9> row368{-1, -1, -1, -1, -1, -1, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row369{-1, -1, -1, -1, -1, -1, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row370{-1, -1, -1, -1, -1, -1, -1, -1, 70};

// Positions count from 0 and are not the row numbers: row8 stands at 7, row311 at 250 and row370
// at 304. A new or removed entry shifts all that follow, including the blocks at 250 to 253 and
// 266 to 304. The size is written out, so too many entries do not compile, but too few do: the
// places left at the end become empty spans of size 0, with no first value to read. Change the 305
// together with the list.
inline constexpr std::array<std::span<const int16_t>, 305> trap_monster_tbl{row0, row1, row2, row3, row4, row5, row6, row8, row9, row10, row11, row12, row14, row15, row16, row17, row18, row19, row22, row23, row24, row25, row27, row28, row29, row30, row31, row32, row33, row34, row35, row36, row37, row38, row39, row40, row41, row42, row44, row46, row48, row49, row50, row51, row52, row54, row55, row58, row59, row60, row61, row63, row64, row67, row68, row69, row72, row73, row75, row76, row77, row78, row79, row80, row81, row82, row83, row84, row85, row86, row87, row89, row90, row91, row93, row94, row95, row97, row98, row99, row100, row101, row102, row103, row104, row106, row107, row109, row110, row111, row112, row114, row115, row116, row117, row118, row119, row120, row121, row124, row125, row127, row129, row130, row131, row132, row133, row134, row136, row137, row138, row139, row140, row142, row143, row144, row145, row147, row149, row150, row151, row153, row154, row155, row157, row158, row159, row160, row163, row164, row165, row166, row167, row168, row169, row170, row173, row174, row175, row176, row177, row178, row180, row181, row183, row184, row185, row186, row187, row188, row189, row190, row192, row193, row194, row195, row196, row197, row198, row199, row201, row203, row205, row206, row207, row208, row209, row211, row212, row214, row216, row217, row218, row219, row220, row221, row222, row223, row224, row225, row227, row229, row231, row233, row234, row235, row236, row237, row238, row239, row240, row241, row242, row243, row244, row245, row247, row248, row249, row250, row252, row253, row254, row255, row256, row257, row258, row259, row260, row261, row264, row265, row266, row268, row269, row270, row271, row272, row273, row275, row276, row277, row279, row280, row282, row283, row284, row285, row287, row288, row289, row290, row291, row292, row293, row294, row295, row297, row298, row300, row301, row302, row303, row304, row305, row306, row307, row308, row309, row310, row311, row312, row313, row314, row315, row317, row320, row321, row322, row323, row324, row325, row326, row327, row330, row331, row332, row333, row334, row335, row336, row337, row338, row339, row340, row341, row342, row343, row344, row345, row346, row347, row348, row349, row350, row351, row352, row353, row354, row355, row356, row357, row358, row359, row360, row361, row362, row363, row364, row365, row366, row367, row368, row369, row370};
}  // namespace trap_content
