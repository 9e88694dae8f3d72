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
// island's own monsters of level 12, met in areas 8 and 9. Norn Island's rows (the island 12 and its west 44, the
// cave 13) catch the island's own monsters of levels 16-17 or the groups
// of its areas 11 and 12. The Umbra Domain's rows (the entrance 22, the
// depths 23, the deepest place 24) catch the domain's own monsters of
// levels 28-30 or the groups of its areas 26, 27 and 28. The row names
// (rowN) keep their old numbers.
#include <array>
#include <cstdint>
#include <span>

namespace trap_content {
inline constexpr std::array<int16_t, 12> row0{16388, 14, 0, 0, 0, 0, 45, 48, 0, 14, 15, 80};
inline constexpr std::array<int16_t, 9> row1{16421, 10, 34, 21, 7, 12, -1, -1, 40};
inline constexpr std::array<int16_t, 12> row2{16504, 41, 18, 13, 11, 8, -1, -1, 15, 135, 135, 30};
inline constexpr std::array<int16_t, 9> row3{16483, 22, 0, 0, 0, 0, 46, 50, 40};
inline constexpr std::array<int16_t, 9> row4{14, 18, 53, 41, 14, 11, 46, 48, 60};
inline constexpr std::array<int16_t, 12> row5{16443, 18, 2, 2, 0, 0, 45, 50, 0, 122, 123, 60};
inline constexpr std::array<int16_t, 9> row6{16409, 10, 33, 2, 9, 13, 46, 48, 20};
inline constexpr std::array<int16_t, 12> row8{16439, 43, 2, 2, 0, 0, 47, 48, 0, 132, 132, 80};
inline constexpr std::array<int16_t, 12> row9{16415, 10, 2, 2, 0, 0, -1, -1, 0, 177, 177, 80};
inline constexpr std::array<int16_t, 9> row10{16450, 29, 29, 28, 5, 12, 47, -1, 10};
inline constexpr std::array<int16_t, 9> row11{129, 14, 55, 47, 11, 16, 45, -1, 10};
inline constexpr std::array<int16_t, 12> row12{16486, 42, 100, 60, 20, 20, 47, 49, 30, 0, 0, 30};
inline constexpr std::array<int16_t, 9> row14{16481, 48, 7, 17, 13, 10, 45, 50, 25};
inline constexpr std::array<int16_t, 12> row15{16570, 49, 1, 1, 0, 0, -1, 49, 0, 60, 62, 40};
inline constexpr std::array<int16_t, 9> row16{16491, 17, 0, 0, 0, 0, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row17{66, 24, 24, 22, 8, 29, -1, 50, 40};
inline constexpr std::array<int16_t, 12> row18{16433, 48, 2, 2, 0, 0, -1, 49, 0, 0, 2, 70};
inline constexpr std::array<int16_t, 9> row19{16465, 20, 13, 9, 29, 24, 47, -1, 70};
inline constexpr std::array<int16_t, 9> row22{16498, 27, 43, 15, 7, 26, 46, -1, 20};
inline constexpr std::array<int16_t, 9> row23{54, 25, 10, 20, 16, 14, -1, 48, 10};
inline constexpr std::array<int16_t, 12> row24{16433, 7, 6, 14, 27, 9, 45, 51, 25, 0, 1, 30};
inline constexpr std::array<int16_t, 9> row25{16386, 13, 31, 49, 13, 11, 46, -1, 30};
inline constexpr std::array<int16_t, 12> row27{16622, 49, 38, 39, 5, 7, 45, 48, 20, 75, 75, 40};
inline constexpr std::array<int16_t, 12> row28{23, 12, 0, 0, 0, 0, -1, -1, 0, 2, 2, 30};
inline constexpr std::array<int16_t, 9> row29{16446, 28, 0, 0, 0, 0, 47, -1, 10};
inline constexpr std::array<int16_t, 9> row30{41, 20, 8, 47, 8, 25, -1, 48, 60};
inline constexpr std::array<int16_t, 12> row31{16396, 3, 41, 24, 12, 11, 47, 48, 25, 205, 205, 30};
inline constexpr std::array<int16_t, 9> row32{16567, 23, 0, 0, 0, 0, 46, -1, 15};
inline constexpr std::array<int16_t, 9> row33{16432, 5, 47, 34, 7, 28, -1, 48, 10};
inline constexpr std::array<int16_t, 12> row34{16549, 29, 22, 4, 8, 10, 45, 51, 15, 80, 80, 40};
inline constexpr std::array<int16_t, 9> row35{16481, 48, 27, 17, 13, 9, 47, 48, 40};
inline constexpr std::array<int16_t, 9> row36{18, 10, 13, 38, 17, 8, -1, 51, 20};
inline constexpr std::array<int16_t, 12> row37{16586, 49, 1, 1, 0, 0, 46, 50, 0, 20, 22, 80};
inline constexpr std::array<int16_t, 9> row38{16438, 5, 37, 38, 17, 24, 46, 50, 70};
inline constexpr std::array<int16_t, 9> row39{16492, 8, 4, 25, 8, 9, 46, 48, 70};
inline constexpr std::array<int16_t, 12> row40{16397, 10, 1, 1, 0, 0, 47, 49, 0, 201, 202, 40};
inline constexpr std::array<int16_t, 9> row41{16486, 41, 0, 0, 0, 0, -1, 51, 20};
inline constexpr std::array<int16_t, 9> row42{5, 30, 1, 21, 22, 18, 47, 51, 70};
inline constexpr std::array<int16_t, 9> row44{16594, 17, 28, 0, 7, 9, 47, -1, 70};
inline constexpr std::array<int16_t, 12> row46{16525, 19, 12, 54, 12, 5, 46, -1, 30, 58, 58, 50};
inline constexpr std::array<int16_t, 9> row48{16432, 41, 76, 5, 14, 5, 45, 49, 80};
inline constexpr std::array<int16_t, 9> row49{19, 43, 63, 40, 20, 18, -1, 49, 20};
inline constexpr std::array<int16_t, 12> row50{16620, 21, 40, 27, 12, 23, -1, 49, 15, 51, 51, 40};
inline constexpr std::array<int16_t, 9> row51{16609, 29, 5, 24, 26, 13, 47, 48, 60};
inline constexpr std::array<int16_t, 9> row52{16410, 11, 4, 7, 9, 25, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row54{16390, 4, 51, 16, 11, 20, 47, -1, 50};
inline constexpr std::array<int16_t, 9> row55{108, 46, 0, 0, 0, 0, 47, 50, 10};
inline constexpr std::array<int16_t, 9> row58{16556, 17, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row59{16601, 21, 1, 1, 0, 0, 46, -1, 0, 59, 60, 70};
inline constexpr std::array<int16_t, 9> row60{16397, 21, 0, 0, 0, 0, 45, 50, 20};
inline constexpr std::array<int16_t, 9> row61{58, 26, 12, 4, 22, 8, 46, -1, 40};
inline constexpr std::array<int16_t, 9> row63{16420, 5, 46, 4, 8, 19, 46, 51, 20};
inline constexpr std::array<int16_t, 9> row64{16613, 21, 0, 0, 0, 0, 47, 48, 10};
inline constexpr std::array<int16_t, 9> row67{29, 15, 59, 48, 19, 22, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row68{16532, 28, 1, 1, 0, 0, -1, -1, 0, 181, 183, 50};
inline constexpr std::array<int16_t, 9> row69{16492, 18, 0, 0, 0, 0, 47, 49, 35};
inline constexpr std::array<int16_t, 9> row72{16445, 11, 51, 32, 15, 11, -1, 50, 20};
inline constexpr std::array<int16_t, 9> row73{55, 25, 30, 16, 10, 18, 47, 48, 50};
inline constexpr std::array<int16_t, 9> row75{16432, 30, 0, 0, 0, 0, 45, 50, 35};
inline constexpr std::array<int16_t, 9> row76{16480, 6, 40, 62, 20, 6, -1, -1, 10};
inline constexpr std::array<int16_t, 12> row77{16575, 23, 24, 18, 24, 29, -1, 51, 30, 230, 231, 40};
inline constexpr std::array<int16_t, 9> row78{16433, 48, 7, 18, 13, 9, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row79{34, 17, 0, 0, 0, 0, 47, 50, 20};
inline constexpr std::array<int16_t, 12> row80{16397, 9, 2, 2, 0, 0, 47, 51, 0, 141, 143, 80};
inline constexpr std::array<int16_t, 9> row81{16444, 7, 12, 32, 15, 9, 45, 49, 70};
inline constexpr std::array<int16_t, 9> row82{16460, 26, 12, 4, 22, 8, 47, 48, 20};
inline constexpr std::array<int16_t, 12> row83{16391, 4, 2, 2, 0, 0, -1, 51, 0, 180, 182, 60};
inline constexpr std::array<int16_t, 9> row84{16567, 23, 0, 0, 0, 0, -1, 49, 35};
inline constexpr std::array<int16_t, 9> row85{11, 48, 21, 21, 6, 3, -1, 48, 20};
inline constexpr std::array<int16_t, 12> row86{16490, 51, 1, 1, 0, 0, 46, 49, 0, 234, 234, 40};
inline constexpr std::array<int16_t, 9> row87{16384, 7, 6, 14, 27, 9, 46, 48, 30};
inline constexpr std::array<int16_t, 12> row89{16561, 45, 46, 21, 11, 9, 46, 51, 20, 194, 194, 60};
inline constexpr std::array<int16_t, 9> row90{16391, 31, 41, 3, 16, 18, -1, -1, 40};
inline constexpr std::array<int16_t, 9> row91{1, 4, 44, 12, 18, 27, 45, 49, 10};
inline constexpr std::array<int16_t, 9> row93{16392, 13, 52, 53, 7, 5, 46, -1, 40};
inline constexpr std::array<int16_t, 9> row94{16523, 29, 56, 16, 11, 18, -1, 49, 70};
inline constexpr std::array<int16_t, 12> row95{16614, 51, 3, 30, 10, 14, 46, 49, 30, 219, 219, 30};
inline constexpr std::array<int16_t, 9> row97{67, 24, 0, 0, 0, 0, 45, 49, 70};
inline constexpr std::array<int16_t, 12> row98{16392, 21, 32, 27, 12, 7, 47, -1, 25, 128, 128, 50};
inline constexpr std::array<int16_t, 9> row99{16591, 49, 26, 2, 9, 21, 45, 51, 10};
inline constexpr std::array<int16_t, 9> row100{16577, 29, 15, 16, 16, 18, 46, 49, 20};
inline constexpr std::array<int16_t, 12> row101{16524, 27, 44, 32, 23, 10, 45, 48, 10, 21, 22, 60};
inline constexpr std::array<int16_t, 9> row102{16457, 15, 0, 0, 0, 0, 46, -1, 5};
inline constexpr std::array<int16_t, 9> row103{131, 14, 33, 58, 25, 14, 46, -1, 60};
inline constexpr std::array<int16_t, 12> row104{16566, 20, 1, 1, 0, 0, 45, 48, 0, 74, 74, 50};
inline constexpr std::array<int16_t, 9> row106{16505, 11, 22, 51, 27, 24, 47, 49, 10};
inline constexpr std::array<int16_t, 12> row107{16384, 6, 22, 40, 24, 6, 45, 49, 25, 1, 1, 60};
inline constexpr std::array<int16_t, 9> row109{36, 17, 44, 40, 23, 7, 46, -1, 70};
inline constexpr std::array<int16_t, 12> row110{16522, 18, 2, 2, 0, 0, 47, 51, 0, 4, 5, 60};
inline constexpr std::array<int16_t, 9> row111{16473, 46, 0, 0, 0, 0, -1, 51, 25};
inline constexpr std::array<int16_t, 9> row112{16488, 50, 12, 57, 13, 6, -1, 48, 20};
inline constexpr std::array<int16_t, 9> row114{16394, 24, 6, 30, 14, 16, -1, 48, 10};
inline constexpr std::array<int16_t, 9> row115{62, 22, 0, 0, 0, 0, 45, 49, 30};
inline constexpr std::array<int16_t, 12> row116{16432, 5, 2, 2, 0, 0, 45, 49, 0, 232, 233, 50};
inline constexpr std::array<int16_t, 9> row117{16489, 23, 26, 50, 20, 9, 46, 51, 70};
inline constexpr std::array<int16_t, 9> row118{16481, 7, 0, 0, 0, 0, 46, 48, 10};
inline constexpr std::array<int16_t, 12> row119{16438, 5, 2, 2, 0, 0, 47, -1, 0, 84, 85, 50};
inline constexpr std::array<int16_t, 9> row120{16468, 50, 53, 32, 17, 21, 47, 51, 30};
inline constexpr std::array<int16_t, 9> row121{149, 19, 31, 15, 22, 24, 45, -1, 20};
inline constexpr std::array<int16_t, 9> row124{16385, 10, 0, 0, 0, 0, 45, -1, 5};
inline constexpr std::array<int16_t, 12> row125{16506, 45, 1, 1, 0, 0, -1, 50, 0, 60, 62, 70};
inline constexpr std::array<int16_t, 9> row127{20, 11, 5, 25, 27, 12, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row129{16555, 15, 5, 49, 15, 5, 47, 51, 20};
inline constexpr std::array<int16_t, 9> row130{16568, 15, 0, 0, 0, 0, 46, -1, 5};
inline constexpr std::array<int16_t, 12> row131{16553, 45, 2, 2, 0, 0, 45, 50, 0, 65, 65, 40};
inline constexpr std::array<int16_t, 9> row132{16573, 13, 29, 4, 23, 15, 45, 48, 10};
inline constexpr std::array<int16_t, 9> row133{22, 12, 32, 37, 14, 18, 46, 48, 10};
inline constexpr std::array<int16_t, 12> row134{16594, 14, 9, 25, 14, 9, 45, 50, 30, 91, 92, 50};
inline constexpr std::array<int16_t, 9> row136{16530, 21, 20, 56, 21, 5, 45, 51, 40};
inline constexpr std::array<int16_t, 12> row137{16565, 12, 1, 1, 0, 0, 47, 50, 0, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row138{16396, 4, 0, 0, 0, 0, 46, 49, 10};
inline constexpr std::array<int16_t, 9> row139{56, 25, 11, 27, 17, 8, 45, -1, 70};
inline constexpr std::array<int16_t, 12> row140{16567, 23, 0, 0, 0, 0, 47, 49, 0, 230, 231, 50};
inline constexpr std::array<int16_t, 9> row142{16442, 47, 20, 14, 14, 9, -1, 51, 60};
inline constexpr std::array<int16_t, 12> row143{16587, 27, 30, 36, 16, 16, 47, 51, 15, 97, 97, 50};
inline constexpr std::array<int16_t, 9> row144{16444, 48, 27, 17, 13, 9, 46, 51, 50};
inline constexpr std::array<int16_t, 9> row145{15, 29, 59, 49, 29, 25, -1, 48, 10};
inline constexpr std::array<int16_t, 9> row147{16415, 9, 0, 0, 0, 0, 45, 49, 40};
inline constexpr std::array<int16_t, 12> row149{16524, 25, 22, 13, 21, 14, 46, 49, 25, 0, 1, 30};
inline constexpr std::array<int16_t, 9> row150{16420, 4, 53, 25, 9, 20, 47, 50, 60};
inline constexpr std::array<int16_t, 9> row151{38, 19, 48, 11, 23, 21, 47, 50, 30};
inline constexpr std::array<int16_t, 9> row153{16494, 49, 32, 7, 8, 21, -1, 49, 20};
inline constexpr std::array<int16_t, 9> row154{16566, 19, 11, 12, 22, 9, -1, 48, 70};
inline constexpr std::array<int16_t, 12> row155{16548, 14, 0, 54, 16, 13, 46, 51, 30, 14, 14, 50};
inline constexpr std::array<int16_t, 9> row157{120, 50, 45, 10, 27, 19, 46, 50, 40};
inline constexpr std::array<int16_t, 12> row158{16398, 17, 1, 1, 0, 0, 47, 51, 0, 20, 22, 50};
inline constexpr std::array<int16_t, 9> row159{16564, 8, 8, 10, 32, 10, 47, 50, 30};
inline constexpr std::array<int16_t, 9> row160{16392, 41, 4, 35, 28, 10, -1, 48, 50};
inline constexpr std::array<int16_t, 9> row163{57, 25, 36, 14, 20, 18, 47, -1, 40};
inline constexpr std::array<int16_t, 12> row164{16408, 41, 14, 22, 7, 9, 45, 51, 20, 139, 139, 60};
inline constexpr std::array<int16_t, 9> row165{16573, 20, 46, 54, 26, 19, 47, 49, 20};
inline constexpr std::array<int16_t, 9> row166{16565, 44, 13, 15, 12, 11, 47, 51, 20};
inline constexpr std::array<int16_t, 12> row167{16534, 18, 2, 2, 0, 0, 45, 50, 0, 31, 31, 80};
inline constexpr std::array<int16_t, 9> row168{16597, 28, 3, 45, 22, 10, 47, -1, 60};
inline constexpr std::array<int16_t, 9> row169{31, 15, 50, 20, 6, 22, 45, 49, 10};
inline constexpr std::array<int16_t, 12> row170{16420, 5, 39, 45, 10, 6, 46, -1, 30, 167, 168, 60};
inline constexpr std::array<int16_t, 12> row173{16432, 50, 1, 1, 0, 0, 45, 48, 0, 104, 105, 50};
inline constexpr std::array<int16_t, 9> row174{16388, 24, 0, 0, 0, 0, -1, -1, 25};
inline constexpr std::array<int16_t, 9> row175{9, 14, 51, 5, 18, 19, -1, 48, 20};
inline constexpr std::array<int16_t, 12> row176{16481, 7, 12, 14, 20, 27, -1, 50, 20, 2, 2, 50};
inline constexpr std::array<int16_t, 9> row177{16618, 14, 3, 45, 26, 14, 47, 50, 10};
inline constexpr std::array<int16_t, 9> row178{16468, 45, 0, 0, 0, 0, -1, 51, 25};
inline constexpr std::array<int16_t, 9> row180{16410, 29, 45, 26, 9, 15, 45, -1, 10};
inline constexpr std::array<int16_t, 9> row181{75, 17, 37, 55, 16, 18, 47, 50, 50};
inline constexpr std::array<int16_t, 9> row183{16390, 2, 35, 21, 14, 27, -1, -1, 30};
inline constexpr std::array<int16_t, 9> row184{16385, 9, 38, 60, 16, 12, 45, 51, 10};
inline constexpr std::array<int16_t, 12> row185{16444, 8, 13, 24, 23, 10, 47, 48, 15, 2, 3, 50};
inline constexpr std::array<int16_t, 9> row186{16421, 9, 40, 18, 14, 22, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row187{34, 17, 59, 1, 21, 27, 47, 48, 60};
inline constexpr std::array<int16_t, 12> row188{16506, 51, 2, 2, 0, 0, 47, -1, 0, 192, 192, 70};
inline constexpr std::array<int16_t, 9> row189{16432, 5, 28, 30, 20, 10, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row190{16603, 51, 21, 51, 16, 12, 45, 48, 60};
inline constexpr std::array<int16_t, 9> row192{16565, 41, 49, 44, 6, 5, -1, 51, 60};
inline constexpr std::array<int16_t, 9> row193{56, 25, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row194{16575, 23, 52, 3, 16, 14, 47, 51, 15, 230, 231, 50};
inline constexpr std::array<int16_t, 9> row195{16504, 47, 23, 20, 9, 12, 46, -1, 40};
inline constexpr std::array<int16_t, 9> row196{16438, 5, 26, 26, 28, 26, 46, 48, 50};
inline constexpr std::array<int16_t, 12> row197{16384, 48, 7, 18, 13, 9, -1, 49, 25, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row198{16504, 14, 0, 56, 27, 16, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row199{54, 25, 28, 8, 10, 14, 47, 50, 10};
inline constexpr std::array<int16_t, 9> row201{16528, 11, 3, 46, 15, 23, 47, -1, 10};
inline constexpr std::array<int16_t, 12> row203{16438, 15, 12, 40, 8, 12, -1, 48, 25, 240, 241, 30};
inline constexpr std::array<int16_t, 9> row205{14, 11, 54, 3, 29, 19, 45, 49, 70};
inline constexpr std::array<int16_t, 12> row206{16415, 21, 46, 8, 19, 7, 45, 49, 30, 147, 148, 60};
inline constexpr std::array<int16_t, 9> row207{16386, 13, 28, 32, 23, 29, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row208{16629, 51, 24, 22, 9, 19, 45, 48, 30};
inline constexpr std::array<int16_t, 12> row209{16486, 6, 12, 14, 18, 14, -1, 50, 25, 5, 5, 40};
inline constexpr std::array<int16_t, 9> row211{66, 29, 9, 45, 15, 25, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row212{16569, 46, 55, 8, 9, 19, 45, 49, 15, 245, 246, 50};
inline constexpr std::array<int16_t, 9> row214{16480, 42, 90, 20, 23, 20, 46, 51, 60};
inline constexpr std::array<int16_t, 9> row216{16439, 10, 0, 0, 0, 0, -1, 50, 5};
inline constexpr std::array<int16_t, 9> row217{122, 50, 41, 36, 5, 8, -1, 50, 30};
inline constexpr std::array<int16_t, 12> row218{16562, 46, 31, 10, 8, 17, 45, 51, 30, 114, 115, 60};
inline constexpr std::array<int16_t, 9> row219{16433, 7, 2, 16, 3, 4, -1, -1, 60};
inline constexpr std::array<int16_t, 9> row220{16420, 3, 0, 0, 0, 0, 45, -1, 35};
inline constexpr std::array<int16_t, 12> row221{16510, 50, 1, 1, 0, 0, 46, 48, 0, 209, 211, 40};
inline constexpr std::array<int16_t, 9> row222{16588, 51, 0, 0, 0, 0, 47, 50, 40};
inline constexpr std::array<int16_t, 9> row223{1, 20, 25, 53, 24, 19, 45, 50, 10};
inline constexpr std::array<int16_t, 12> row224{16409, 43, 64, 40, 15, 15, 46, 50, 10, 153, 154, 50};
inline constexpr std::array<int16_t, 9> row225{16438, 30, 25, 21, 3, 17, 47, 48, 40};
inline constexpr std::array<int16_t, 12> row227{16420, 30, 25, 1, 22, 18, 45, 50, 10, 120, 121, 50};
inline constexpr std::array<int16_t, 9> row229{55, 25, 47, 13, 10, 14, 46, 50, 60};
inline constexpr std::array<int16_t, 9> row231{16397, 43, 0, 0, 0, 0, 45, 49, 25};
inline constexpr std::array<int16_t, 12> row233{16573, 12, 2, 2, 0, 0, 45, 49, 0, 5, 5, 70};
inline constexpr std::array<int16_t, 9> row234{16592, 49, 20, 15, 20, 23, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row235{40, 19, 7, 35, 9, 23, 46, 49, 10};
inline constexpr std::array<int16_t, 12> row236{16436, 25, 1, 1, 0, 0, -1, 48, 0, 200, 200, 40};
inline constexpr std::array<int16_t, 9> row237{16572, 8, 0, 0, 0, 0, -1, 48, 35};
inline constexpr std::array<int16_t, 9> row238{16384, 6, 0, 0, 0, 0, 47, 50, 30};
inline constexpr std::array<int16_t, 12> row239{16483, 46, 11, 49, 22, 5, 47, 49, 25, 138, 139, 30};
inline constexpr std::array<int16_t, 9> row240{16492, 15, 0, 0, 0, 0, 45, 51, 30};
inline constexpr std::array<int16_t, 9> row241{64, 23, 0, 0, 0, 0, 46, -1, 40};
inline constexpr std::array<int16_t, 12> row242{16492, 8, 36, 24, 11, 10, 46, -1, 25, 0, 1, 40};
inline constexpr std::array<int16_t, 9> row243{16415, 43, 74, 42, 10, 15, 46, 50, 50};
inline constexpr std::array<int16_t, 9> row244{16567, 23, 0, 0, 0, 0, 45, -1, 40};
inline constexpr std::array<int16_t, 12> row245{16535, 18, 16, 24, 7, 14, -1, 51, 20, 96, 96, 60};
inline constexpr std::array<int16_t, 9> row247{38, 19, 0, 0, 0, 0, 46, 51, 25};
inline constexpr std::array<int16_t, 12> row248{16391, 3, 3, 30, 7, 8, 45, 50, 10, 205, 205, 50};
inline constexpr std::array<int16_t, 9> row249{16629, 20, 20, 58, 24, 21, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row250{16388, 23, 28, 2, 16, 12, 45, -1, 10};
inline constexpr std::array<int16_t, 9> row252{16504, 28, 32, 1, 10, 6, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row253{9, 42, 100, 48, 30, 30, 47, -1, 10};
inline constexpr std::array<int16_t, 12> row254{16480, 6, 1, 1, 0, 0, 47, -1, 0, 0, 1, 80};
inline constexpr std::array<int16_t, 9> row255{16486, 6, 0, 0, 0, 0, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row256{16391, 31, 0, 0, 0, 0, 46, 50, 10};
inline constexpr std::array<int16_t, 12> row257{16481, 48, 2, 2, 0, 0, 46, -1, 0, 0, 3, 40};
inline constexpr std::array<int16_t, 9> row258{16442, 27, 56, 31, 5, 21, 45, 51, 60};
inline constexpr std::array<int16_t, 9> row259{11, 7, 6, 14, 27, 9, 47, 51, 30};
inline constexpr std::array<int16_t, 12> row260{16408, 4, 2, 2, 0, 0, -1, 48, 0, 198, 199, 60};
inline constexpr std::array<int16_t, 9> row261{16441, 14, 6, 17, 16, 29, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row264{16392, 13, 56, 28, 7, 19, -1, 51, 10};
inline constexpr std::array<int16_t, 9> row265{0, 2, 45, 8, 15, 6, 45, -1, 20};
inline constexpr std::array<int16_t, 9> row266{16508, 18, 4, 6, 19, 28, -1, -1, 30};
inline constexpr std::array<int16_t, 9> row268{16392, 20, 51, 41, 14, 18, 45, 51, 10};
inline constexpr std::array<int16_t, 9> row269{16444, 48, 27, 17, 13, 9, 46, 51, 70};
inline constexpr std::array<int16_t, 9> row270{16584, 17, 38, 32, 20, 12, 46, 49, 50};
inline constexpr std::array<int16_t, 9> row271{3, 3, 18, 46, 9, 9, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row272{16487, 12, 0, 0, 0, 0, -1, 49, 15};
inline constexpr std::array<int16_t, 9> row273{16421, 10, 0, 0, 0, 0, 45, 50, 35};
inline constexpr std::array<int16_t, 9> row275{16463, 11, 54, 0, 25, 10, 45, 48, 60};
inline constexpr std::array<int16_t, 9> row276{16466, 26, 12, 4, 22, 8, 46, 49, 40};
inline constexpr std::array<int16_t, 9> row277{90, 49, 53, 31, 8, 15, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row279{16584, 49, 1, 53, 24, 6, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row280{16421, 43, 60, 5, 25, 22, -1, 48, 10};
inline constexpr std::array<int16_t, 9> row282{16572, 8, 0, 0, 0, 0, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row283{24, 44, 50, 42, 12, 12, 47, 50, 70};
inline constexpr std::array<int16_t, 9> row284{16493, 12, 17, 44, 13, 27, 46, 48, 20};
inline constexpr std::array<int16_t, 9> row285{16567, 23, 16, 7, 12, 2, -1, 49, 10};
inline constexpr std::array<int16_t, 9> row287{16604, 11, 19, 27, 11, 19, -1, 49, 60};
inline constexpr std::array<int16_t, 9> row288{16524, 47, 0, 0, 0, 0, 45, 48, 40};
inline constexpr std::array<int16_t, 9> row289{57, 25, 0, 0, 0, 0, -1, -1, 20};
inline constexpr std::array<int16_t, 9> row290{16536, 26, 12, 4, 22, 8, 45, 50, 25};
inline constexpr std::array<int16_t, 9> row291{16489, 22, 0, 0, 0, 0, 45, 49, 35};
inline constexpr std::array<int16_t, 9> row292{16505, 49, 0, 0, 0, 0, 46, 48, 10};
inline constexpr std::array<int16_t, 9> row293{16384, 6, 5, 5, 50, 24, -1, 50, 50};
inline constexpr std::array<int16_t, 9> row294{16599, 50, 55, 31, 5, 28, 47, 48, 40};
inline constexpr std::array<int16_t, 9> row295{63, 22, 12, 24, 24, 12, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row297{16471, 15, 0, 0, 0, 0, 46, -1, 15};
inline constexpr std::array<int16_t, 9> row298{16432, 30, 40, 8, 7, 10, 47, -1, 20};
inline constexpr std::array<int16_t, 9> row300{16394, 24, 36, 30, 14, 16, 45, 50, 70};
inline constexpr std::array<int16_t, 9> row301{113, 20, 0, 0, 0, 0, 45, 51, 15};
inline constexpr std::array<int16_t, 9> row302{16432, 11, 5, 28, 14, 20, -1, -1, 50};
inline constexpr std::array<int16_t, 9> row303{16414, 4, 0, 0, 0, 0, 45, 50, 15};
inline constexpr std::array<int16_t, 9> row304{16409, 10, 2, 21, 7, 8, 47, 48, 30};
inline constexpr std::array<int16_t, 9> row305{16567, 19, 34, 24, 6, 27, 46, 49, 60};
inline constexpr std::array<int16_t, 9> row306{16510, 18, 30, 37, 27, 21, -1, 48, 20};
inline constexpr std::array<int16_t, 9> row307{22, 44, 0, 0, 0, 0, -1, -1, 25};
inline constexpr std::array<int16_t, 9> row308{16390, 4, 10, 26, 28, 29, 46, 49, 70};
inline constexpr std::array<int16_t, 9> row309{16408, 2, 8, 8, 5, 13, 47, 51, 50};
inline constexpr std::array<int16_t, 9> row310{16393, 46, 28, 32, 21, 10, 47, 49, 40};
inline constexpr std::array<int16_t, 9> row311{16390, -1, 0, 0, 0, 0, 45, 48, 50};
inline constexpr std::array<int16_t, 9> row312{16390, -1, 0, 0, 0, 0, 46, 49, 30};
inline constexpr std::array<int16_t, 9> row313{16390, -1, 0, 0, 0, 0, 47, -1, 30};
inline constexpr std::array<int16_t, 9> row314{16390, -1, 0, 0, 0, 0, -1, 51, 40};
inline constexpr std::array<int16_t, 9> row315{16394, 19, 18, 35, 16, 19, 47, 48, 60};
inline constexpr std::array<int16_t, 9> row317{6, 30, 0, 0, 0, 0, 46, 51, 10};
inline constexpr std::array<int16_t, 9> row320{16564, 8, 0, 0, 0, 0, 45, 50, 15};
inline constexpr std::array<int16_t, 9> row321{16536, 17, 26, 25, 20, 16, 47, 49, 10};
inline constexpr std::array<int16_t, 9> row322{16438, 30, 1, 21, 22, 18, 45, 50, 70};
inline constexpr std::array<int16_t, 9> row323{40, 19, 0, 0, 0, 0, 46, -1, 20};
inline constexpr std::array<int16_t, 9> row324{16420, 5, 0, 0, 0, 0, 45, 51, 15};
inline constexpr std::array<int16_t, 9> row325{16487, 44, 0, 0, 0, 0, -1, 51, 20};
inline constexpr std::array<int16_t, 9> row326{16468, 27, 42, 45, 19, 20, 46, 50, 50};
inline constexpr std::array<int16_t, 9> row327{16624, 51, 0, 0, 0, 0, 47, 48, 10};
inline constexpr std::array<int16_t, 9> row330{16385, 43, 0, 0, 0, 0, 45, 50, 5};
inline constexpr std::array<int16_t, 9> row331{16480, 42, 0, 0, 0, 0, 45, 49, 20};
inline constexpr std::array<int16_t, 9> row332{-1, -1, -1, -1, -1, -1, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row333{-1, -1, -1, -1, -1, -1, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row334{-1, -1, -1, -1, -1, -1, 45, 48, 20};
inline constexpr std::array<int16_t, 9> row335{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row336{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row337{-1, -1, -1, -1, -1, -1, 45, 49, 40};
inline constexpr std::array<int16_t, 9> row338{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row339{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row340{-1, -1, -1, -1, -1, -1, 45, 50, 60};
inline constexpr std::array<int16_t, 9> row341{-1, -1, -1, -1, -1, -1, 45, 51, 80};
inline constexpr std::array<int16_t, 9> row342{-1, -1, -1, -1, -1, -1, 45, 51, 80};
inline constexpr std::array<int16_t, 9> row343{-1, -1, -1, -1, -1, -1, 45, 51, 80};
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
inline constexpr std::array<int16_t, 9> row368{-1, -1, -1, -1, -1, -1, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row369{-1, -1, -1, -1, -1, -1, -1, -1, 70};
inline constexpr std::array<int16_t, 9> row370{-1, -1, -1, -1, -1, -1, -1, -1, 70};

inline constexpr std::array<std::span<const int16_t>, 305> trap_monster_tbl{row0, row1, row2, row3, row4, row5, row6, row8, row9, row10, row11, row12, row14, row15, row16, row17, row18, row19, row22, row23, row24, row25, row27, row28, row29, row30, row31, row32, row33, row34, row35, row36, row37, row38, row39, row40, row41, row42, row44, row46, row48, row49, row50, row51, row52, row54, row55, row58, row59, row60, row61, row63, row64, row67, row68, row69, row72, row73, row75, row76, row77, row78, row79, row80, row81, row82, row83, row84, row85, row86, row87, row89, row90, row91, row93, row94, row95, row97, row98, row99, row100, row101, row102, row103, row104, row106, row107, row109, row110, row111, row112, row114, row115, row116, row117, row118, row119, row120, row121, row124, row125, row127, row129, row130, row131, row132, row133, row134, row136, row137, row138, row139, row140, row142, row143, row144, row145, row147, row149, row150, row151, row153, row154, row155, row157, row158, row159, row160, row163, row164, row165, row166, row167, row168, row169, row170, row173, row174, row175, row176, row177, row178, row180, row181, row183, row184, row185, row186, row187, row188, row189, row190, row192, row193, row194, row195, row196, row197, row198, row199, row201, row203, row205, row206, row207, row208, row209, row211, row212, row214, row216, row217, row218, row219, row220, row221, row222, row223, row224, row225, row227, row229, row231, row233, row234, row235, row236, row237, row238, row239, row240, row241, row242, row243, row244, row245, row247, row248, row249, row250, row252, row253, row254, row255, row256, row257, row258, row259, row260, row261, row264, row265, row266, row268, row269, row270, row271, row272, row273, row275, row276, row277, row279, row280, row282, row283, row284, row285, row287, row288, row289, row290, row291, row292, row293, row294, row295, row297, row298, row300, row301, row302, row303, row304, row305, row306, row307, row308, row309, row310, row311, row312, row313, row314, row315, row317, row320, row321, row322, row323, row324, row325, row326, row327, row330, row331, row332, row333, row334, row335, row336, row337, row338, row339, row340, row341, row342, row343, row344, row345, row346, row347, row348, row349, row350, row351, row352, row353, row354, row355, row356, row357, row358, row359, row360, row361, row362, row363, row364, row365, row366, row367, row368, row369, row370};
}  // namespace trap_content
