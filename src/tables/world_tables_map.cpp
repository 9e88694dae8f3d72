/*
 * Defines the constant tables that describe maps and the world map, together with the small lookup
 * functions that read them. The rows in the unnamed namespace hold the data, and many of the
 * class's tables are arrays of spans over those rows, indexed by a map, destination or tile family
 * number. An argument with no row gets a fallback such as -1, 0, false, 0xFFFF or the tile that
 * was passed in. Two things are filled at run time: cash_map_to_scr, which map_to_scr_init sets to
 * -1 and map_to_scr then fills, and the tile animation index, built on first use. Flags and
 * vehicle positions belong to the caller, who passes them in as spans.
 */
#include <algorithm>
#include <vector>

#include "tables/world_tables.h"

// Map files and tilesets, map links and warp destinations, tile animation,
// fill and damage tiles, and the world-map points and vehicle slots.

namespace {
// In these rows and the kLandQuest and kLandMap rows, the first value is the answer map_land_chg
// gives and the values after it are the ids that lead to it. The head itself is not searched, so
// it is repeated where it should match: {2, 2} turns id 2 into 2.
constexpr std::array<int32_t, 2> kHokaku0{0, 0};
constexpr std::array<int32_t, 2> kHokaku1{0, 0};
constexpr std::array<int32_t, 2> kHokaku2{2, 2};
// Here ids 3, 4, 5, 30 and 41 belong to 2, while kLandQuest1 and kLandMap1 put the same ids under
// 3. The three sets group ids differently, so a new id needs a decision in each of them.
constexpr std::array<int32_t, 7> kHokaku3{2, 41, 3, 4, 5, 30, 16};
constexpr std::array<int32_t, 3> kHokaku4{6, 6, 7};
constexpr std::array<int32_t, 3> kHokaku5{6, 42, 8};
constexpr std::array<int32_t, 3> kHokaku6{9, 9, 11};
constexpr std::array<int32_t, 3> kHokaku7{9, 43, 10};
constexpr std::array<int32_t, 3> kHokaku8{12, 44, 13};
constexpr std::array<int32_t, 2> kHokaku9{12, 12};
constexpr std::array<int32_t, 3> kHokaku10{14, 45, 15};
constexpr std::array<int32_t, 3> kHokaku11{14, 14, 16};
constexpr std::array<int32_t, 3> kHokaku12{17, 17, 18};
constexpr std::array<int32_t, 3> kHokaku13{17, 46, 19};
constexpr std::array<int32_t, 3> kHokaku14{20, 20, 21};
constexpr std::array<int32_t, 4> kHokaku15{22, 22, 23, 24};
constexpr std::array<int32_t, 3> kHokaku16{25, 25, 47};  // Luka Island (field 25)
constexpr std::array<int32_t, 3> kHokaku17{26, 26, 48};  // Milo Island (field 26)
constexpr std::array<int32_t, 4> kHokaku18{22, 22, 27, 49};
constexpr std::array<int32_t, 3> kHokaku19{28, 28, 50};  // Peto Island (field 28)
constexpr std::array<int32_t, 3> kHokaku20{29, 29, 51};  // Yuno Island (field 29)
constexpr std::array<int32_t, 3> kHokaku21{22, 22, 35};
constexpr std::array<int32_t, 2> kLandQuest0{2, 2};
constexpr std::array<int32_t, 7> kLandQuest1{3, 3, 4, 5, 30, 31, 41};
constexpr std::array<int32_t, 3> kLandQuest2{6, 6, 7};
constexpr std::array<int32_t, 3> kLandQuest3{8, 8, 42};
constexpr std::array<int32_t, 3> kLandQuest4{9, 9, 11};
constexpr std::array<int32_t, 3> kLandQuest5{10, 10, 43};
constexpr std::array<int32_t, 3> kLandQuest6{13, 13, 44};
constexpr std::array<int32_t, 2> kLandQuest7{12, 12};
constexpr std::array<int32_t, 3> kLandQuest8{15, 15, 45};
constexpr std::array<int32_t, 2> kLandQuest9{14, 14};
constexpr std::array<int32_t, 3> kLandQuest10{17, 17, 18};
constexpr std::array<int32_t, 3> kLandQuest11{19, 19, 46};
constexpr std::array<int32_t, 3> kLandQuest12{20, 20, 21};
constexpr std::array<int32_t, 4> kLandQuest13{22, 22, 23, 24};
constexpr std::array<int32_t, 3> kLandQuest14{25, 25, 47};
constexpr std::array<int32_t, 3> kLandQuest15{26, 26, 48};
constexpr std::array<int32_t, 3> kLandQuest16{27, 27, 49};
constexpr std::array<int32_t, 3> kLandQuest17{28, 28, 50};
constexpr std::array<int32_t, 3> kLandQuest18{29, 29, 51};
// Id 22 already stands in kLandQuest13 with the same head, so what this row adds is that 32 and 35
// lead to 22.
constexpr std::array<int32_t, 4> kLandQuest19{22, 22, 32, 35};
// Rows 0 to 18 hold the same values as the kLandQuest rows of the same number, and only row 19
// differs. A change to one of the shared groups has to be made in both sets if the two modes are
// to go on agreeing.
constexpr std::array<int32_t, 2> kLandMap0{2, 2};
constexpr std::array<int32_t, 7> kLandMap1{3, 3, 4, 5, 30, 31, 41};
constexpr std::array<int32_t, 3> kLandMap2{6, 6, 7};
constexpr std::array<int32_t, 3> kLandMap3{8, 8, 42};
constexpr std::array<int32_t, 3> kLandMap4{9, 9, 11};
constexpr std::array<int32_t, 3> kLandMap5{10, 10, 43};
constexpr std::array<int32_t, 3> kLandMap6{13, 13, 44};
constexpr std::array<int32_t, 2> kLandMap7{12, 12};
constexpr std::array<int32_t, 3> kLandMap8{15, 15, 45};
constexpr std::array<int32_t, 2> kLandMap9{14, 14};
constexpr std::array<int32_t, 3> kLandMap10{17, 17, 18};
constexpr std::array<int32_t, 3> kLandMap11{19, 19, 46};
constexpr std::array<int32_t, 3> kLandMap12{20, 20, 21};
constexpr std::array<int32_t, 4> kLandMap13{22, 22, 23, 24};
constexpr std::array<int32_t, 3> kLandMap14{25, 25, 47};
constexpr std::array<int32_t, 3> kLandMap15{26, 26, 48};
constexpr std::array<int32_t, 3> kLandMap16{27, 27, 49};
constexpr std::array<int32_t, 3> kLandMap17{28, 28, 50};
constexpr std::array<int32_t, 3> kLandMap18{29, 29, 51};
// The head is 30, so ids 32 and 35 give 30 here but 22 through kLandQuest19. Id 22 is listed as
// well, yet kLandMap13 comes earlier in the search and gives 22, so moving this row ahead of that
// one would change the answer for 22.
constexpr std::array<int32_t, 5> kLandMap19{30, 22, 22, 32, 35};

// Holds 0 to 42 in order, filled in by the lambda at compile time. The length is the same as the
// 43 rows of map_bit_tbl and map_jump_pos_tbl.
constexpr std::array<int32_t, 43> kTownRow0 = [] {
  std::array<int32_t, 43> a{};
  for (int i = 0; i < 43; ++i) a[static_cast<size_t>(i)] = i;
  return a;
}();
// This row has one value, the number 0, so its size is 1 and not 0. Code that walks it by size
// meets 0 once.
constexpr std::array<int32_t, 1> kTownRowEmpty{0};

// An animation entry is a base tile, the ticks per frame, and then the tiles of frame 1 onward.
// The base tile is frame 0, so an entry of 5 values has 4 frames: tile 8 shows 8, 9, 10 and 11 for
// 8 ticks each and starts over after 32. The three numbers in a name are the indices kind, list
// and entry in map_ani_ofs_tbl.
constexpr std::array<int16_t, 5> kAni0_0_0{8, 8, 9, 10, 11};
// Tile 186 shows itself in frame 0 and then the same 9, 10, 11 as the entry above. Entries may
// share later frames freely, because only the base tile is used to find an entry.
constexpr std::array<int16_t, 5> kAni0_0_1{186, 8, 9, 10, 11};
constexpr std::array<int16_t, 5> kAni0_0_2{115, 8, 116, 117, 118};
constexpr std::array<int16_t, 5> kAni0_0_3{132, 8, 133, 134, 135};
constexpr std::array<int16_t, 5> kAni0_0_4{149, 8, 150, 151, 152};
constexpr std::array<int16_t, 5> kAni0_0_5{170, 8, 171, 172, 173};
constexpr std::array<int16_t, 5> kAni0_0_6{187, 8, 188, 189, 190};
constexpr std::array<int16_t, 5> kAni0_0_7{174, 8, 175, 176, 177};
constexpr std::array<int16_t, 5> kAni0_0_8{191, 8, 192, 193, 194};
constexpr std::array<int16_t, 5> kAni0_0_9{178, 8, 179, 180, 181};
constexpr std::array<int16_t, 5> kAni0_0_10{195, 8, 196, 197, 198};
constexpr std::array<int16_t, 5> kAni0_0_11{204, 8, 205, 206, 207};
constexpr std::array<int16_t, 5> kAni0_0_12{221, 8, 222, 223, 224};
constexpr std::array<int16_t, 5> kAni0_0_13{238, 8, 239, 240, 241};
constexpr std::array<int16_t, 5> kAni0_0_14{208, 8, 209, 210, 211};
constexpr std::array<int16_t, 5> kAni0_0_15{225, 8, 226, 227, 228};
constexpr std::array<int16_t, 5> kAni0_0_16{242, 8, 243, 244, 245};
constexpr std::array<int16_t, 5> kAni0_0_17{212, 8, 213, 214, 215};
constexpr std::array<int16_t, 5> kAni0_0_18{229, 8, 230, 231, 232};
constexpr std::array<int16_t, 5> kAni0_0_19{246, 8, 247, 248, 249};
constexpr std::array<int16_t, 5> kAni0_0_20{263, 8, 264, 265, 266};
constexpr std::array<int16_t, 5> kAni0_0_21{216, 8, 217, 218, 219};
constexpr std::array<int16_t, 5> kAni0_0_22{233, 8, 234, 235, 236};
constexpr std::array<int16_t, 5> kAni0_0_23{250, 8, 251, 252, 253};
constexpr std::array<int16_t, 5> kAni0_0_24{267, 8, 268, 269, 270};
// The list holds spans so that entries of different lengths can stand side by side, as they do in
// later lists. The arrays they point at have static storage, so the spans stay valid for the whole
// run.
constexpr std::array<std::span<const int16_t>, 25> kAni0_0{
    kAni0_0_0,  kAni0_0_1,  kAni0_0_2,  kAni0_0_3,  kAni0_0_4,  kAni0_0_5,  kAni0_0_6,  kAni0_0_7,  kAni0_0_8,
    kAni0_0_9,  kAni0_0_10, kAni0_0_11, kAni0_0_12, kAni0_0_13, kAni0_0_14, kAni0_0_15, kAni0_0_16, kAni0_0_17,
    kAni0_0_18, kAni0_0_19, kAni0_0_20, kAni0_0_21, kAni0_0_22, kAni0_0_23, kAni0_0_24};
constexpr std::array<int16_t, 5> kAni0_1_0{227, 8, 228, 229, 230};
constexpr std::array<int16_t, 5> kAni0_1_1{232, 8, 233, 234, 235};
constexpr std::array<std::span<const int16_t>, 2> kAni0_1{kAni0_1_0, kAni0_1_1};
constexpr std::array<int16_t, 5> kAni0_2_0{113, 8, 114, 115, 116};
constexpr std::array<int16_t, 5> kAni0_2_1{131, 6, 132, 133, 134};
constexpr std::array<std::span<const int16_t>, 2> kAni0_2{kAni0_2_0, kAni0_2_1};
constexpr std::array<int16_t, 4> kAni1_0_0{194, 6, 195, 196};
constexpr std::array<std::span<const int16_t>, 1> kAni1_0{kAni1_0_0};
// A first value of -1 marks a list without animation, and map_ani_tile gives up on the list as
// soon as it reads it. The list still needs this one entry, or some other, to keep the shape of
// the table.
constexpr std::array<int16_t, 1> kAni1_1_0{-1};
constexpr std::array<std::span<const int16_t>, 1> kAni1_1{kAni1_1_0};
constexpr std::array<int16_t, 4> kAni1_2_0{127, 6, 128, 129};
// The step is the same for a whole entry, so a tile is held longer by repeating it. This one has 8
// frames of 6 ticks: 105, 106, then 107 five times (30 ticks), then 106, which makes a cycle of 48
// ticks.
constexpr std::array<int16_t, 9> kAni1_2_1{105, 6, 106, 107, 107, 107, 107, 107, 106};
constexpr std::array<int16_t, 9> kAni1_2_2{106, 6, 105, 106, 107, 107, 107, 107, 107};
constexpr std::array<int16_t, 9> kAni1_2_3{107, 6, 106, 105, 106, 106, 107, 107, 107};
constexpr std::array<int16_t, 4> kAni1_2_4{143, 6, 144, 145};
constexpr std::array<int16_t, 4> kAni1_2_5{144, 6, 145, 143};
constexpr std::array<int16_t, 4> kAni1_2_6{145, 6, 144, 143};
constexpr std::array<int16_t, 4> kAni1_2_7{146, 6, 147, 148};
constexpr std::array<int16_t, 4> kAni1_2_8{147, 6, 148, 146};
constexpr std::array<int16_t, 4> kAni1_2_9{148, 6, 147, 146};
constexpr std::array<int16_t, 4> kAni1_2_10{130, 6, 131, 132};
constexpr std::array<int16_t, 4> kAni1_2_11{131, 6, 132, 130};
constexpr std::array<int16_t, 4> kAni1_2_12{132, 6, 131, 130};
constexpr std::array<std::span<const int16_t>, 13> kAni1_2{kAni1_2_0,  kAni1_2_1,  kAni1_2_2, kAni1_2_3, kAni1_2_4,
                                                           kAni1_2_5,  kAni1_2_6,  kAni1_2_7, kAni1_2_8, kAni1_2_9,
                                                           kAni1_2_10, kAni1_2_11, kAni1_2_12};
constexpr std::array<int16_t, 5> kAni2_0_0{8, 8, 9, 10, 11};
constexpr std::array<int16_t, 5> kAni2_0_1{203, 8, 9, 10, 11};
constexpr std::array<int16_t, 5> kAni2_0_2{115, 8, 116, 117, 118};
constexpr std::array<int16_t, 5> kAni2_0_3{132, 8, 133, 134, 135};
constexpr std::array<int16_t, 5> kAni2_0_4{149, 8, 150, 151, 152};
// From this entry to kAni2_0_14 the later frames lie 17 tiles apart and not side by side: 194,
// 211, 228. Tiles 177 and 186 both run through these same three.
constexpr std::array<int16_t, 5> kAni2_0_5{177, 6, 194, 211, 228};
constexpr std::array<int16_t, 5> kAni2_0_6{186, 6, 194, 211, 228};
constexpr std::array<int16_t, 5> kAni2_0_7{178, 6, 195, 212, 229};
constexpr std::array<int16_t, 5> kAni2_0_8{179, 6, 196, 213, 230};
constexpr std::array<int16_t, 5> kAni2_0_9{180, 6, 197, 214, 231};
constexpr std::array<int16_t, 5> kAni2_0_10{181, 6, 198, 215, 232};
constexpr std::array<int16_t, 5> kAni2_0_11{182, 6, 199, 216, 233};
constexpr std::array<int16_t, 5> kAni2_0_12{183, 6, 200, 217, 234};
constexpr std::array<int16_t, 5> kAni2_0_13{184, 6, 201, 218, 235};
constexpr std::array<int16_t, 5> kAni2_0_14{185, 6, 202, 219, 236};
constexpr std::array<int16_t, 5> kAni2_0_15{238, 8, 239, 240, 241};
constexpr std::array<int16_t, 5> kAni2_0_16{255, 8, 256, 257, 258};
constexpr std::array<int16_t, 5> kAni2_0_17{242, 8, 243, 244, 245};
constexpr std::array<int16_t, 5> kAni2_0_18{259, 8, 260, 261, 262};
constexpr std::array<std::span<const int16_t>, 19> kAni2_0{kAni2_0_0,  kAni2_0_1,  kAni2_0_2,  kAni2_0_3,  kAni2_0_4,
                                                           kAni2_0_5,  kAni2_0_6,  kAni2_0_7,  kAni2_0_8,  kAni2_0_9,
                                                           kAni2_0_10, kAni2_0_11, kAni2_0_12, kAni2_0_13, kAni2_0_14,
                                                           kAni2_0_15, kAni2_0_16, kAni2_0_17, kAni2_0_18};
// This entry has 12 frames of 8 ticks, 96 ticks in all: 42 and 41 for 8 each, 40 for 72, then 41
// for 8. Row 2 of map_dmg_ptn_tbl names the base tile 42 too, so renumbering it means changing
// both places.
constexpr std::array<int16_t, 13> kAni2_1_0{42, 8, 41, 40, 40, 40, 40, 40, 40, 40, 40, 40, 41};
constexpr std::array<int16_t, 5> kAni2_1_1{76, 6, 77, 78, 79};
constexpr std::array<int16_t, 5> kAni2_1_2{80, 6, 81, 82, 83};
constexpr std::array<int16_t, 5> kAni2_1_3{84, 6, 85, 86, 87};
constexpr std::array<int16_t, 4> kAni2_1_4{96, 8, 97, 98};
constexpr std::array<int16_t, 4> kAni2_1_5{113, 8, 114, 115};
constexpr std::array<int16_t, 4> kAni2_1_6{99, 8, 100, 101};
constexpr std::array<int16_t, 4> kAni2_1_7{116, 8, 117, 118};
constexpr std::array<int16_t, 4> kAni2_1_8{129, 8, 130, 131};
constexpr std::array<int16_t, 4> kAni2_1_9{147, 8, 148, 149};
constexpr std::array<int16_t, 4> kAni2_1_10{132, 8, 133, 134};
constexpr std::array<int16_t, 4> kAni2_1_11{150, 8, 151, 152};
constexpr std::array<std::span<const int16_t>, 12> kAni2_1{kAni2_1_0, kAni2_1_1, kAni2_1_2,  kAni2_1_3,
                                                           kAni2_1_4, kAni2_1_5, kAni2_1_6,  kAni2_1_7,
                                                           kAni2_1_8, kAni2_1_9, kAni2_1_10, kAni2_1_11};
constexpr std::array<int16_t, 13> kAni2_2_0{42, 8, 41, 40, 40, 40, 40, 40, 40, 40, 40, 40, 41};
constexpr std::array<int16_t, 5> kAni2_2_1{136, 8, 137, 138, 139};
constexpr std::array<int16_t, 5> kAni2_2_2{76, 8, 77, 78, 79};
constexpr std::array<int16_t, 5> kAni2_2_3{80, 8, 81, 82, 83};
constexpr std::array<int16_t, 5> kAni2_2_4{84, 8, 85, 86, 87};
constexpr std::array<int16_t, 5> kAni2_2_5{140, 8, 141, 142, 143};
constexpr std::array<int16_t, 4> kAni2_2_6{96, 8, 97, 98};
constexpr std::array<int16_t, 4> kAni2_2_7{113, 8, 114, 115};
constexpr std::array<int16_t, 4> kAni2_2_8{99, 8, 100, 101};
constexpr std::array<int16_t, 4> kAni2_2_9{116, 8, 117, 118};
constexpr std::array<int16_t, 4> kAni2_2_10{130, 8, 131, 132};
constexpr std::array<int16_t, 4> kAni2_2_11{147, 8, 148, 149};
constexpr std::array<int16_t, 4> kAni2_2_12{132, 8, 133, 134};
constexpr std::array<int16_t, 4> kAni2_2_13{150, 8, 151, 152};
// Entries 14 to 17 walk the ring 221, 222, 223, 224 from four different starting tiles. One step
// in, the four tiles show 222, 223, 224 and 221, so cells laid next to each other keep showing
// different parts of the ring. Entries 18 to 21 and 22 to 25 do the same with 226 to 229 and 231
// to 234.
constexpr std::array<int16_t, 5> kAni2_2_14{221, 8, 222, 223, 224};
constexpr std::array<int16_t, 5> kAni2_2_15{222, 8, 223, 224, 221};
constexpr std::array<int16_t, 5> kAni2_2_16{223, 8, 224, 221, 222};
constexpr std::array<int16_t, 5> kAni2_2_17{224, 8, 221, 222, 223};
constexpr std::array<int16_t, 5> kAni2_2_18{226, 8, 227, 228, 229};
constexpr std::array<int16_t, 5> kAni2_2_19{227, 8, 228, 229, 226};
constexpr std::array<int16_t, 5> kAni2_2_20{228, 8, 229, 226, 227};
constexpr std::array<int16_t, 5> kAni2_2_21{229, 8, 226, 227, 228};
constexpr std::array<int16_t, 5> kAni2_2_22{231, 8, 232, 233, 234};
constexpr std::array<int16_t, 5> kAni2_2_23{232, 8, 233, 234, 231};
constexpr std::array<int16_t, 5> kAni2_2_24{233, 8, 234, 231, 232};
constexpr std::array<int16_t, 5> kAni2_2_25{234, 8, 231, 232, 233};
constexpr std::array<std::span<const int16_t>, 26> kAni2_2{
    kAni2_2_0,  kAni2_2_1,  kAni2_2_2,  kAni2_2_3,  kAni2_2_4,  kAni2_2_5,  kAni2_2_6,  kAni2_2_7,  kAni2_2_8,
    kAni2_2_9,  kAni2_2_10, kAni2_2_11, kAni2_2_12, kAni2_2_13, kAni2_2_14, kAni2_2_15, kAni2_2_16, kAni2_2_17,
    kAni2_2_18, kAni2_2_19, kAni2_2_20, kAni2_2_21, kAni2_2_22, kAni2_2_23, kAni2_2_24, kAni2_2_25};
constexpr std::array<int16_t, 5> kAni3_0_0{8, 6, 9, 10, 11};
constexpr std::array<int16_t, 10> kAni3_0_1{157, 6, 157, 157, 157, 157, 157, 158, 159, 158};
constexpr std::array<int16_t, 10> kAni3_0_2{174, 6, 174, 174, 174, 174, 174, 175, 176, 175};
constexpr std::array<int16_t, 5> kAni3_0_3{115, 6, 116, 117, 118};
constexpr std::array<int16_t, 5> kAni3_0_4{132, 6, 133, 134, 135};
constexpr std::array<int16_t, 5> kAni3_0_5{149, 6, 150, 151, 152};
constexpr std::array<int16_t, 5> kAni3_0_6{238, 6, 239, 240, 241};
constexpr std::array<std::span<const int16_t>, 7> kAni3_0{kAni3_0_0, kAni3_0_1, kAni3_0_2, kAni3_0_3,
                                                          kAni3_0_4, kAni3_0_5, kAni3_0_6};
// Same rhythm as kAni2_1_0, with 36, 35 and 34 in place of 42, 41 and 40. Row 3 of map_dmg_ptn_tbl
// names the base tile 36.
constexpr std::array<int16_t, 13> kAni3_1_0{36, 8, 35, 34, 34, 34, 34, 34, 34, 34, 34, 34, 35};
constexpr std::array<int16_t, 5> kAni3_1_1{242, 6, 243, 244, 245};
constexpr std::array<int16_t, 5> kAni3_1_2{247, 6, 248, 250, 251};
constexpr std::array<int16_t, 5> kAni3_1_3{252, 6, 253, 254, 255};
constexpr std::array<std::span<const int16_t>, 4> kAni3_1{kAni3_1_0, kAni3_1_1, kAni3_1_2, kAni3_1_3};
constexpr std::array<int16_t, 13> kAni3_2_0{36, 8, 35, 34, 34, 34, 34, 34, 34, 34, 34, 34, 35};
constexpr std::array<int16_t, 5> kAni3_2_1{73, 6, 74, 75, 76};
constexpr std::array<int16_t, 5> kAni3_2_2{90, 6, 91, 92, 93};
constexpr std::array<int16_t, 5> kAni3_2_3{77, 6, 78, 79, 80};
constexpr std::array<int16_t, 5> kAni3_2_4{81, 6, 82, 83, 84};
constexpr std::array<int16_t, 5> kAni3_2_5{131, 6, 132, 133, 134};
constexpr std::array<int16_t, 5> kAni3_2_6{113, 6, 114, 115, 116};
constexpr std::array<int16_t, 5> kAni3_2_7{136, 6, 137, 138, 139};
constexpr std::array<int16_t, 5> kAni3_2_8{140, 8, 141, 142, 143};
constexpr std::array<int16_t, 5> kAni3_2_9{144, 8, 145, 146, 147};
constexpr std::array<int16_t, 5> kAni3_2_10{242, 6, 243, 244, 245};
constexpr std::array<int16_t, 5> kAni3_2_11{247, 6, 248, 249, 250};
constexpr std::array<int16_t, 5> kAni3_2_12{251, 6, 252, 253, 254};
constexpr std::array<std::span<const int16_t>, 13> kAni3_2{kAni3_2_0,  kAni3_2_1,  kAni3_2_2, kAni3_2_3, kAni3_2_4,
                                                           kAni3_2_5,  kAni3_2_6,  kAni3_2_7, kAni3_2_8, kAni3_2_9,
                                                           kAni3_2_10, kAni3_2_11, kAni3_2_12};
constexpr std::array<int16_t, 1> kAni4_0_0{-1};
constexpr std::array<std::span<const int16_t>, 1> kAni4_0{kAni4_0_0};
constexpr std::array<int16_t, 1> kAni4_1_0{-1};
constexpr std::array<std::span<const int16_t>, 1> kAni4_1{kAni4_1_0};
constexpr std::array<int16_t, 5> kAni4_2_0{148, 8, 149, 150, 151};
constexpr std::array<std::span<const int16_t>, 1> kAni4_2{kAni4_2_0};

// The world map's open sea (tile 2) rolls between itself and tile 3.
constexpr std::array<int16_t, 5> kAni5_0_0{2, 8, 3, 2, 3};
// The sea's entry has four frames, 2, 3, 2, 3, of 8 ticks each, so what is seen is a plain swap
// every 8 ticks.
constexpr std::array<std::span<const int16_t>, 1> kAni5_0{kAni5_0_0};
constexpr std::array<int16_t, 1> kAni5_1_0{-1};
constexpr std::array<std::span<const int16_t>, 1> kAni5_1{kAni5_1_0};
// List 2 borrows the -1 entry of list 1. That is harmless to the lookup, since the index is built
// for each list on its own.
constexpr std::array<std::span<const int16_t>, 1> kAni5_2{kAni5_1_0};

// The values are pairs of area and tile, read by map_over_tile. In this row area 2 gives tile 98
// and area 4 gives tile 4, while an area that is not listed, such as 5, gives 0xFFFF.
constexpr std::array<int16_t, 14> kOver13{2, 98, 3, 98, 4, 4, 6, 98, 7, 98, 10, 98, 11, 98};
constexpr std::array<int16_t, 2> kOver14{0, 98};
constexpr std::array<int16_t, 4> kOver17{0, 94, 1, 94};
constexpr std::array<int16_t, 8> kOver18{0, 94, 1, 94, 2, 18, 4, 94};
// One value makes no pair. The loop in map_over_tile needs i + 1 to be inside the row, so it is
// not entered here and the -1 is not compared with an area.
constexpr std::array<int16_t, 1> kOverNone{-1};
}  // namespace

// ---- map files
const std::array<std::array<std::string_view, 8>, 34> WorldTables::map_ptn_file_tbl{{
    {{"w_map00_mp", "w_map00_1_mp", "w_map00_2_mp", "w_map00_st_mp", "", "", "", "w_map00_3_mp"}},               // 0
    {{"m_map00_mp", "m_map00_1_mp", "m_map00_2_mp", "m_map00_st_mp", "m_map00_wp_mp", "", "", "m_map00_3_mp"}},  // 1
    {{"w_map00_mp", "w_map00_1_mp", "w_map00_2_mp", "w_map00_st_mp", "", "w_map00_ms_mp", "", "w_map00_3_mp"}},  // 2
    {{"m_map01_mp", "m_map01_1_mp", "m_map01_2_mp", "m_map01_st_mp", "", "m_map01_ms_mp", "", "m_map01_3_mp"}},  // 3
    {{"l_map00_mp", "l_map00_1_mp", "l_map00_2_mp", "l_map00_st_mp", "l_map00_wp_mp", "l_map00_ms_mp", "",
      "l_map00_3_mp"}},  // 4
    {{"d_map00_mp", "d_map00_1_mp", "d_map00_2_mp", "d_map00_st_mp", "d_map00_wp_mp", "d_map00_ms_mp", "",
      "d_map00_3_mp"}},  // 5
    {{"w_map02_mp", "w_map02_1_mp", "w_map02_2_mp", "w_map02_st_mp", "w_map02_wp_mp", "w_map02_ms_mp", "",
      "w_map02_3_mp"}},  // 6
    {{"d_map01_mp", "d_map01_1_mp", "d_map01_2_mp", "d_map01_st_mp", "d_map01_wp_mp", "d_map01_ms_mp", "",
      "d_map01_3_mp"}},  // 7
    {{"j_map00_mp", "j_map00_1_mp", "j_map00_2_mp", "j_map00_st_mp", "j_map00_wp_mp", "j_map00_ms_mp", "",
      "j_map00_3_mp"}},                                                                                          // 8
    {{"w_map03_mp", "w_map03_1_mp", "w_map03_2_mp", "w_map03_st_mp", "", "w_map03_ms_mp", "", "w_map03_3_mp"}},  // 9
    {{"d_map02_mp", "d_map02_1_mp", "d_map02_2_mp", "d_map02_st_mp", "d_map02_wp_mp", "d_map02_ms_mp", "",
      "d_map02_3_mp"}},  // 10
    {{"j_map01_mp", "j_map01_1_mp", "j_map01_2_mp", "j_map01_st_mp", "j_map01_wp_mp", "j_map01_ms_mp", "",
      "j_map01_3_mp"}},  // 11
    {{"w_map04_mp", "w_map04_1_mp", "w_map04_2_mp", "w_map04_st_mp", "w_map04_wp_mp", "w_map04_ms_mp", "",
      "w_map04_3_mp"}},  // 12
    {{"j_map02_mp", "j_map02_1_mp", "j_map02_2_mp", "j_map02_st_mp", "j_map02_wp_mp", "j_map02_ms_mp", "",
      "j_map02_3_mp"}},  // 13
    {{"w_map05_mp", "w_map05_1_mp", "w_map05_2_mp", "w_map05_st_mp", "w_map05_wp_mp", "w_map05_ms_mp", "",
      "w_map05_3_mp"}},  // 14
    {{"d_map03_mp", "d_map03_1_mp", "d_map03_2_mp", "d_map03_st_mp", "d_map03_wp_mp", "d_map03_ms_mp", "",
      "d_map03_3_mp"}},  // 15
    {{"w_map06_mp", "w_map06_1_mp", "w_map06_2_mp", "w_map06_st_mp", "w_map06_wp_mp", "w_map06_ms_mp", "",
      "w_map06_3_mp"}},                                                                                          // 16
    {{"w_map07_mp", "w_map07_1_mp", "w_map07_2_mp", "w_map07_st_mp", "", "w_map07_ms_mp", "", "w_map07_3_mp"}},  // 17
    {{"j_map03_mp", "j_map03_1_mp", "j_map03_2_mp", "j_map03_st_mp", "j_map03_wp_mp", "j_map03_ms_mp", "",
      "j_map03_3_mp"}},  // 18
    {{"d_map04_mp", "d_map04_1_mp", "d_map04_2_mp", "d_map04_st_mp", "d_map04_wp_mp", "d_map04_ms_mp", "",
      "d_map04_3_mp"}},                                                                                          // 19
    {{"w_map08_mp", "w_map08_1_mp", "w_map08_2_mp", "w_map08_st_mp", "", "w_map08_ms_mp", "", "w_map08_3_mp"}},  // 20
    {{"d_map05_mp", "d_map05_1_mp", "d_map05_2_mp", "d_map05_st_mp", "d_map05_wp_mp", "d_map05_ms_mp", "",
      "d_map05_3_mp"}},                                                                                          // 21
    {{"w_map09_mp", "w_map09_1_mp", "w_map09_2_mp", "w_map09_st_mp", "", "w_map09_ms_mp", "", "w_map09_3_mp"}},  // 22
    {{"l_map01_mp", "l_map01_1_mp", "l_map01_2_mp", "l_map01_st_mp", "l_map01_wp_mp", "l_map01_ms_mp", "",
      "l_map01_3_mp"}},  // 23
    {{"l_map02_mp", "l_map02_1_mp", "l_map02_2_mp", "l_map02_st_mp", "l_map02_wp_mp", "l_map02_ms_mp", "",
      "l_map02_3_mp"}},  // 24
    {{"m_map02_mp", "m_map02_1_mp", "m_map02_2_mp", "m_map02_st_mp", "m_map02_wp_mp", "m_map02_ms_mp", "",
      "m_map02_3_mp"}},  // 25 Luka Island: the shore, the herb meadows and the lighthouse
    {{"d_map07_mp", "d_map07_1_mp", "d_map07_2_mp", "d_map07_st_mp", "d_map07_wp_mp", "d_map07_ms_mp", "",
      "d_map07_3_mp"}},  // 26 Milo Island: the sea caves
    {{"w_map10_mp", "w_map10_1_mp", "w_map10_2_mp", "w_map10_st_mp", "w_map10_wp_mp", "w_map10_ms_mp", "",
      "w_map10_3_mp"}},  // 27
    {{"w_map11_mp", "w_map11_1_mp", "w_map11_2_mp", "w_map11_st_mp", "w_map11_wp_mp", "w_map11_ms_mp", "",
      "w_map11_3_mp"}},  // 28 Peto Island: the pasture island
    {{"d_map08_mp", "d_map08_1_mp", "d_map08_2_mp", "d_map08_st_mp", "d_map08_wp_mp", "d_map08_ms_mp", "",
      "d_map08_3_mp"}},  // 29 Yuno Island: the shrine rock
    {{"l_map03_mp", "l_map03_1_mp", "l_map03_2_mp", "l_map03_st_mp", "l_map03_wp_mp", "l_map03_ms_mp", "",
      "l_map03_3_mp"}},  // 30 the Aether Domain: the southern cape's ruins and the sky above
    {{"l_map04_mp", "l_map04_1_mp", "l_map04_2_mp", "l_map04_st_mp", "l_map04_wp_mp", "l_map04_ms_mp", "",
      "l_map04_3_mp"}},  // 31 Elna Island: the forest
    {{"d_map09_mp", "d_map09_1_mp", "d_map09_2_mp", "d_map09_st_mp", "d_map09_wp_mp", "d_map09_ms_mp", "",
      "d_map09_3_mp"}},  // 32 Elna Island: the tower
    {{"o_map00_mp", "o_map00_1_mp", "o_map00_2_mp", "o_map00_st_mp", "o_map00_wp_mp", "o_map00_ms_mp", "",
      "o_map00_3_mp"}},  // 33 the world map: the sea between the islands
}};

// The row is the field number, as in map_ptn_file_tbl. The first three names depend on the tileset
// letter alone, so maps 0, 2 and 6 share the w files, while the fourth is the row number after
// "mini" and differs for each map. map_png_kind_of_map goes by the second name, so a new tileset's
// name must also be in map_png_name_tbl.
const std::array<std::array<std::string_view, 4>, 34> WorldTables::map_atr_file_table{{
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini0"}},  {{"m_map_cel_mp", "m_map_png", "m_map_k_png", "mini1"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini2"}},  {{"m_map_cel_mp", "m_map_png", "m_map_k_png", "mini3"}},
    {{"l_map_cel_mp", "l_map_png", "l_map_k_png", "mini4"}},  {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini5"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini6"}},  {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini7"}},
    {{"j_map_cel_mp", "j_map_png", "j_map_k_png", "mini8"}},  {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini9"}},
    {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini10"}}, {{"j_map_cel_mp", "j_map_png", "j_map_k_png", "mini11"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini12"}}, {{"j_map_cel_mp", "j_map_png", "j_map_k_png", "mini13"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini14"}}, {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini15"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini16"}}, {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini17"}},
    {{"j_map_cel_mp", "j_map_png", "j_map_k_png", "mini18"}}, {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini19"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini20"}}, {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini21"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini22"}}, {{"l_map_cel_mp", "l_map_png", "l_map_k_png", "mini23"}},
    {{"l_map_cel_mp", "l_map_png", "l_map_k_png", "mini24"}}, {{"m_map_cel_mp", "m_map_png", "m_map_k_png", "mini25"}},
    {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini26"}}, {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini27"}},
    {{"w_map_cel_mp", "w_map_png", "w_map_k_png", "mini28"}}, {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini29"}},
    {{"l_map_cel_mp", "l_map_png", "l_map_k_png", "mini30"}}, {{"l_map_cel_mp", "l_map_png", "l_map_k_png", "mini31"}},
    {{"d_map_cel_mp", "d_map_png", "d_map_k_png", "mini32"}},
    {{"o_map_cel_mp", "o_map_png", "o_map_k_png", "mini33"}},
}};

// Each map number stands for itself, which makes map_idx_get answer map + place. The highest
// value, 52, fits in int8_t.
const std::array<int8_t, 53> WorldTables::map_dat_tbl = [] {
  std::array<int8_t, 53> t{};
  for (int m = 0; m < 53; ++m) t[static_cast<size_t>(m)] = static_cast<int8_t>(m);
  return t;
}();

// The counts feed the running sum in gctrl_map_idx_get. With 1 everywhere the first row of map m
// is m itself; raising the count of one map to 2 would push the rows of the maps after it down by
// one.
const std::array<int8_t, 33> WorldTables::map_pla_cnt_tbl = [] {
  std::array<int8_t, 33> t{};  // one place per map, up to the world map (33)
  t.fill(1);
  return t;
}();

// A row is {key, file row}, with the key made as in map_file_tbl_idx_get, and a row with key -1
// closes the table. The closing row is the only one here, so that function answers the map number
// unchanged. A new row has to go before the closing one, because the search stops there.
const std::vector<std::array<int16_t, 2>> WorldTables::map_file_chg_tbl{{-1, 0}};

const std::array<int16_t, 41> WorldTables::map_null_parts_idx_tbl{};

const std::array<int8_t, 40> WorldTables::map_kabuse_start_tbl{6, 9,  9,  9,  9,  10, 9,  10, 9,  9,  10, 9, 9, 9,
                                                               9, 10, 9,  9,  9,  10, 9,  10, 9,  13, 13, 9, 9, 9,
                                                               9, 9,  13, 13, 13, 13, 13, 10, 10, 10, 10, 10};

const std::array<int16_t, 11> WorldTables::worp_data_get_tbl{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

int WorldTables::map_idx_get(int map, int place) {
  if (map < 0 || map >= static_cast<int>(map_dat_tbl.size())) return -1;
  // The table stores int8_t, and the cast reads the byte as 0 to 255. An entry above 127, which
  // int8_t holds as a negative number, would therefore still come out positive.
  return static_cast<uint8_t>(map_dat_tbl[static_cast<size_t>(map)]) + place;
}

// Adds up the place counts of the maps before this one, which gives the row where this map's
// places begin, and then adds place. For map 3 and place 0 that is 1 + 1 + 1 + 0 = 3. Map 0 and
// negative maps have nothing before them and answer place alone.
int WorldTables::gctrl_map_idx_get(int map, int place) {
  if (map < 1) return place;
  int row = 0;
  // The smallest of three limits ends the sum. The table size, 33, keeps the loop inside
  // map_pla_cnt_tbl, so map 40 adds 33 counts and begins at the same row as map 33.
  const int n = std::min({map, 52, static_cast<int>(map_pla_cnt_tbl.size())});
  for (int m = 0; m < n; ++m) row += map_pla_cnt_tbl[static_cast<size_t>(m)];
  return row + place;
}

int WorldTables::map_file_tbl_idx_get(int map, int place) {
  // The place takes the two lowest bits and the map the bits above: map 5, place 2 gives 20 | 2 =
  // 22. This works for places 0 to 3 only, since map 2 with place 4 would give 12, the key of map
  // 3 with place 0.
  const int key = place | (map << 2);
  for (const auto& r : map_file_chg_tbl) {
    // The closing row is recognised before the keys are compared, so its second value is not
    // returned even if the key works out as -1.
    if (r[0] == -1) break;
    if (r[0] == key) return r[1];
  }
  return map;
}

int WorldTables::map_png_kind(std::string_view name) {
  // The position in map_png_name_tbl is the kind, so reordering that table renumbers the kinds.
  // The name has to match exactly, and the first match counts.
  for (size_t k = 0; k < map_png_name_tbl.size(); ++k)
    if (map_png_name_tbl[k] == name) return static_cast<int>(k);
  return -1;
}

int WorldTables::map_png_kind_of_map(int map) {
  // This check is what keeps the index inside map_atr_file_table, so MAP_FILE_ROWS must not be
  // larger than the table's 34 rows. The caller gets -1 both for a map outside the range and for a
  // tileset name that map_png_kind does not find.
  if (map < 0 || map >= MAP_FILE_ROWS) return -1;
  return map_png_kind(map_atr_file_table[static_cast<size_t>(map)][1]);
}

// ---- map links
const std::array<int32_t, 52> WorldTables::scr_map_chg_tbl{
    0,  1,  2,  3,  4, 5, 6,  7, 8, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 32, 31, 30, 2, 6, 30, 1,  1, 1, 1,  1,  2,  6,  9,  12, 14, 17, 25, 26, 27, 28, 29};

// The order of the rows is part of the data, because map_land_chg takes the first row that lists
// an id. Id 22 stands in rows 15, 18 and 21, and this does no harm as long as all three keep the
// head 22.
const std::array<std::span<const int32_t>, 22> WorldTables::map_hokaku_link{
    kHokaku0,  kHokaku1,  kHokaku2,  kHokaku3,  kHokaku4,  kHokaku5,  kHokaku6,  kHokaku7,
    kHokaku8,  kHokaku9,  kHokaku10, kHokaku11, kHokaku12, kHokaku13, kHokaku14, kHokaku15,
    kHokaku16, kHokaku17, kHokaku18, kHokaku19, kHokaku20, kHokaku21};
const std::array<std::span<const int32_t>, 20> WorldTables::map_land_link_quest{
    kLandQuest0,  kLandQuest1,  kLandQuest2,  kLandQuest3,  kLandQuest4,  kLandQuest5,  kLandQuest6,
    kLandQuest7,  kLandQuest8,  kLandQuest9,  kLandQuest10, kLandQuest11, kLandQuest12, kLandQuest13,
    kLandQuest14, kLandQuest15, kLandQuest16, kLandQuest17, kLandQuest18, kLandQuest19};
const std::array<std::span<const int32_t>, 20> WorldTables::map_land_link_map{
    kLandMap0,  kLandMap1,  kLandMap2,  kLandMap3,  kLandMap4,  kLandMap5,  kLandMap6,
    kLandMap7,  kLandMap8,  kLandMap9,  kLandMap10, kLandMap11, kLandMap12, kLandMap13,
    kLandMap14, kLandMap15, kLandMap16, kLandMap17, kLandMap18, kLandMap19};

// Turns an id into the head of the group that lists it, in the table chosen by mode. Id 41 gives 3
// for LAND_QUEST and LAND_MAP but 2 for LAND_HOKAKU. The answer -1 covers both an unknown mode and
// an id that no row lists.
int WorldTables::map_land_chg(int id, int mode) {
  // A span over the table lets one search serve all three modes without copying, although
  // map_hokaku_link has 22 rows and the other two have 20.
  std::span<const std::span<const int32_t>> rows;
  switch (mode) {
    case LAND_QUEST:
      rows = map_land_link_quest;
      break;
    case LAND_MAP:
      rows = map_land_link_map;
      break;
    case LAND_HOKAKU:
      rows = map_hokaku_link;
      break;
    default:
      return -1;
  }
  // The inner loop starts at 1 because value 0 is the answer and not an id. So id 30 gives 3 for
  // LAND_MAP, from kLandMap1, even though 30 is the head of kLandMap19.
  for (const auto& row : rows)
    for (size_t i = 1; i < row.size(); ++i)
      if (row[i] == id) return row[0];
  return -1;
}

// Reads scr_map_chg_tbl from destination id to map, the opposite way to map_to_scr. Ids up to 29
// and id 31 give the map of the same number, but 30 and 32 cross over: id 30 gives map 32 and id
// 32 gives map 30. The ids from 33 on lead to maps that a lower id names already, as 41 does to
// map 2.
int WorldTables::trap_warp_map(int id) {
  if (id < 0 || id >= static_cast<int>(scr_map_chg_tbl.size())) return -1;
  const int map = scr_map_chg_tbl[static_cast<size_t>(id)];
  return map >= 0 && map < MAP_FILE_ROWS ? map : -1;  // id 36 names no map
}

// The fill is needed because the braces alone leave zeros in the array, and 0 is a map number
// elsewhere in these tables. With it, all 52 rows hold -1.
const std::array<std::array<int16_t, 4>, 52> WorldTables::map_escape_tbl = [] {
  std::array<std::array<int16_t, 4>, 52> t{};
  t.fill({-1, -1, -1, -1});
  return t;
}();

// The first value is not unique: each number from 19 to 23 heads two rows. A lookup by that value
// has to go on past the first hit to see both.
const std::array<std::array<int16_t, 4>, 10> WorldTables::map_escape_ex_tbl{{{19, 13, 23, -1},
                                                                             {19, 58, 64, -1},
                                                                             {20, 4, 9, -1},
                                                                             {20, 40, 43, -1},
                                                                             {21, 23, 8, -1},
                                                                             {21, 34, 66, -1},
                                                                             {22, 17, 4, -1},
                                                                             {22, 65, 84, -1},
                                                                             {23, 26, 15, -1},
                                                                             {23, 4, 40, -1}}};

const std::array<std::span<const int32_t>, 4> WorldTables::mini_map_town_point{kTownRow0, kTownRowEmpty, kTownRowEmpty,
                                                                               kTownRowEmpty};

// The cast to int16_t is required, because a braced list does not let a loop variable of type int
// narrow by itself.
const std::array<std::array<int16_t, 2>, 43> WorldTables::map_bit_tbl = [] {
  std::array<std::array<int16_t, 2>, 43> t{};
  for (int i = 0; i < 43; ++i) t[static_cast<size_t>(i)] = {static_cast<int16_t>(i), -1};
  return t;
}();

// Each point's cell on the world map (field 33), where the overview shows
// its icon: the way in of its island, or for a place inland of a landing a
// cell of the island near it. Rows without a point keep Base Island's gate.
const std::array<std::array<int16_t, 2>, 43> WorldTables::map_jump_pos_tbl{{
    {7, 14},  {7, 14},  {48, 44}, {57, 44}, {57, 44}, {55, 45}, {29, 6},  {29, 6},  {29, 6},  // 0-8
    {32, 20}, {32, 20}, {32, 20}, {16, 25}, {16, 25}, {4, 37},  {13, 37}, {9, 36},  {58, 15},  // 9-17
    {58, 15}, {47, 15}, {35, 36}, {35, 36}, {47, 5},  {47, 5},  {47, 5},  {8, 55},  {38, 50},  // 18-26
    {58, 6},  {23, 35}, {26, 47}, {52, 49}, {48, 44}, {29, 6},  {7, 14},  {7, 14},  {7, 14},   // 27-35
    {7, 14},  {7, 14},  {7, 14},  {7, 14},  {7, 14},  {7, 14},  {7, 14}}};                    // 36-42
// The vehicles' cells after a town warp (the warp item's town list), by
// destination, on the world map (field 33): where the ship and the airship
// wait for the party that comes out of the place's way in. The ship's: the
// shallows off the beach where the island's path from that way in meets
// the sea (Base Island's quay end for the town; for a place with no path of
// its own the shallows nearest it beside a beach of its island), from which
// the party boards it off the sand. The airship's: a grass cell of the same
// island, two or more cells from the way in and off its path, apart from
// the great bird's and the ship's cells (on the rock of the Umbra Domain's
// landing, its beach).
const std::array<std::array<int16_t, 2>, 24> WorldTables::ship_jump_pos_tbl{
    {{14, 14}, {14, 14}, {45, 44}, {57, 40}, {57, 40}, {55, 40}, {29, 1},  {29, 1},  {29, 1},  {26, 20}, {26, 20}, {26, 20},
     {16, 21}, {16, 21}, {1, 37},  {16, 37}, {9, 33},  {61, 15}, {61, 15}, {44, 15}, {36, 39}, {36, 39}, {48, 8},  {48, 8}}};
// The three vehicle tables must keep the same length, since vehicle_jump_pos reaches them through
// one pointer type that fixes 24 rows. They also share their row numbers: destination 2 gives {45,
// 44}, {50, 44} and {49, 43} for the three, around the point {48, 44} in map_jump_pos_tbl.
const std::array<std::array<int16_t, 2>, 24> WorldTables::air_ship_jump_pos_tbl{
    {{7, 12},  {7, 12},  {50, 44}, {57, 42}, {57, 42}, {55, 43}, {29, 4},  {29, 4},  {29, 4},  {32, 18}, {32, 18}, {32, 18},
     {14, 25}, {14, 25}, {4, 35},  {13, 35}, {7, 36},  {56, 15}, {56, 15}, {49, 15}, {33, 36}, {33, 36}, {49, 7},  {49, 7}}};
// The third vehicle's: for each destination, a grass cell of the world map
// (field 33) beside its point (map_jump_pos_tbl), where the vehicle may
// land (rikka_oriru_chk) and which is neither a way in nor next to one.
const std::array<std::array<int16_t, 2>, 24> WorldTables::rikka_jump_pos_tbl{
    {{6, 13},  {6, 13},  {49, 43}, {57, 44}, {57, 44}, {55, 46}, {28, 5},  {28, 5},  {28, 5},  {31, 19}, {31, 19}, {31, 19},
     {15, 24}, {15, 24}, {3, 36},  {12, 36}, {9, 35},  {57, 16}, {57, 16}, {48, 14}, {34, 37}, {34, 37}, {48, 6},  {48, 6}}};

// Looks up where a vehicle waits at destination d. Kinds count from 1 here, while the vehicle
// argument of the world_ride_pos functions counts from 0. With kind 1 and d 2 the answer is x 45
// and y 44. When the result is false, x and y keep the values they had before the call.
bool WorldTables::vehicle_jump_pos(int kind, int d, int& x, int& y) {
  const std::array<std::array<int16_t, 2>, 24>* t = nullptr;
  switch (kind) {
    case 1:
      t = &ship_jump_pos_tbl;
      break;
    case 2:
      t = &air_ship_jump_pos_tbl;
      break;
    case 3:
      t = &rikka_jump_pos_tbl;
      break;
    default:
      return false;
  }
  // The pointer is set by now, because an unknown kind has already returned. Destinations 24 to 42
  // have a row in map_jump_pos_tbl but none in these tables.
  if (d < 0 || d >= static_cast<int>(t->size())) return false;  // no row: the vehicle stays parked
  x = (*t)[static_cast<size_t>(d)][0];
  y = (*t)[static_cast<size_t>(d)][1];
  return true;
}

// The last row with a position of its own is 34. Rows 35 to 65 all hold {10, 10}, so a number in
// that range reads without error but does not tell one entry from another.
const std::array<std::array<int16_t, 2>, 66> WorldTables::map_pos_tbl{
    {{210, 63},  {176, 149}, {143, 147}, {78, 116},  {30, 120}, {37, 68},  {84, 50},  {228, 77}, {150, 65}, {194, 92},
     {202, 122}, {176, 149}, {143, 145}, {143, 145}, {87, 116}, {87, 116}, {42, 108}, {26, 99},  {92, 32},  {92, 32},
     {156, 30},  {156, 30},  {226, 147}, {226, 147}, {185, 49}, {180, 63}, {150, 65}, {150, 65}, {28, 25},  {117, 116},
     {117, 116}, {92, 32},   {195, 130}, {28, 25},   {28, 25},  {10, 10},  {10, 10},  {10, 10},  {10, 10},  {10, 10},
     {10, 10},   {10, 10},   {10, 10},   {10, 10},   {10, 10},  {10, 10},  {10, 10},  {10, 10},  {10, 10},  {10, 10},
     {10, 10},   {10, 10},   {10, 10},   {10, 10},   {10, 10},  {10, 10},  {10, 10},  {10, 10},  {10, 10},  {10, 10},
     {10, 10},   {10, 10},   {10, 10},   {10, 10},   {10, 10},  {10, 10}}};

// This has to run before map_to_scr is first used. A cache entry of 0 or more counts as a known
// answer, so an array still full of zeros would give id 0 for each map it covers. The value -1
// means not looked up yet.
void WorldTables::map_to_scr_init() { cash_map_to_scr.fill(-1); }

// Finds the destination id for a map, the reverse of trap_warp_map. Several ids may lead to one
// map and the lowest wins: map 30 stands at ids 32 and 35 and gives 32, and map 1 gives 1, not 36.
// A negative map, or one missing from the table such as 33, gives 0, which looks the same as the
// answer for map 0.
int WorldTables::map_to_scr(int map) {
  if (map < 0) return 0;
  // A map number past the end of the cache is still answered, with a new search on each call. The
  // flag guards both the read and the later write.
  const bool cached = map < static_cast<int>(cash_map_to_scr.size());
  if (cached && cash_map_to_scr[static_cast<size_t>(map)] >= 0) return cash_map_to_scr[static_cast<size_t>(map)];
  int id = 0;
  for (size_t i = 0; i < scr_map_chg_tbl.size(); ++i)
    if (scr_map_chg_tbl[i] == map) {
      id = static_cast<int>(i);
      break;
    }
  // The 0 of a search that found nothing is stored as well, so that map is not searched for again.
  if (cached) cash_map_to_scr[static_cast<size_t>(map)] = id;
  return id;
}

// ---- tile animation, fill and damage tiles
const std::array<std::array<std::span<const std::span<const int16_t>>, 3>, 6> WorldTables::map_ani_ofs_tbl{
    {{{kAni0_0, kAni0_1, kAni0_2}},
     {{kAni1_0, kAni1_1, kAni1_2}},
     {{kAni2_0, kAni2_1, kAni2_2}},
     {{kAni3_0, kAni3_1, kAni3_2}},
     {{kAni4_0, kAni4_1, kAni4_2}},
     {{kAni5_0, kAni5_1, kAni5_2}}}};

namespace {

// Where each tile's animation entries are: the map draw asks for every
// visible cell of every layer each frame, so the entries of a list are
// indexed by their base tile once, on first use, for every map family. An
// entry chains to the next entry of the same list with the same base, so a
// tile with two entries is answered in table order, as a scan would.
struct AniIndex {
  using Lists = std::array<std::vector<int16_t>, 3>;
  // Each list is as long as its highest base tile plus 1. List 0 of kind 0 has 268 slots because
  // its highest base is 267, and a tile at or past the end has no animation.
  std::array<Lists, 6> first;  // [kind][list][tile]: the tile's first entry + 1, 0 for none
  // This one is indexed by entry and not by tile. A stored id leads on through next[id - 1],
  // because ids are entry numbers plus 1.
  std::array<Lists, 6> next;   // [kind][list][entry]: the next entry of the same base + 1, 0 for none
};

// Builds the index on the first call and hands out the same object from then on. The language
// initialises a static inside a function once, even if several threads arrive together. The index
// is a snapshot, which is enough because map_ani_ofs_tbl is const.
const AniIndex& ani_index() {
  static const AniIndex index = [] {
    AniIndex x;
    for (size_t k = 0; k < x.first.size(); ++k)
      for (size_t l = 0; l < 3; ++l) {
        const auto entries = WorldTables::map_ani_ofs_tbl[k][l];
        auto& first = x.first[k][l];
        auto& next = x.next[k][l];
        // An entry that gets no successor keeps this 0, and that is what ends the walk in
        // map_ani_tile.
        next.assign(entries.size(), 0);
        // Only entries a scan could answer with: a base tile, a step and a frame.
        auto usable = [&](size_t e) { return entries[e].size() >= 3 && entries[e][0] >= 0 && entries[e][1] > 0; };
        // This first pass only finds the length needed for the highest usable base. It must be
        // finished before last is sized from first, and before the second pass writes by tile
        // number.
        for (size_t e = 0; e < entries.size(); ++e)
          if (usable(e) && static_cast<size_t>(entries[e][0]) >= first.size()) first.resize(static_cast<size_t>(entries[e][0]) + 1, 0);
        // Remembers for each tile the entry linked most recently, so another entry with the same
        // base can be hung on the end without walking the chain.
        std::vector<int16_t> last(first.size(), 0);
        for (size_t e = 0; e < entries.size(); ++e) {
          // Leaves out -1 markers, entries without a frame after the base, and steps of 0 or less.
          // A step of 0 in the index would make map_ani_tile divide by zero.
          if (!usable(e)) continue;
          const auto c = static_cast<size_t>(entries[e][0]);
          const auto id = static_cast<int16_t>(e + 1);
          // If entries 3 and 7 had the same base c, first[c] would become 4 and next[3] would
          // become 8, so the walk sees 3 and then 7. In the lists above no base occurs twice, so
          // each chain there is a single entry.
          if (first[c] == 0) first[c] = id;
          else next[static_cast<size_t>(last[c] - 1)] = id;
          last[c] = id;
        }
      }
    return x;
  }();
  return index;
}

}  // namespace

// Gives the tile to draw for c at time sysTim, or c itself if it does not animate. For kind 5,
// list 0, tile 2: at time 8 the frame is 8 / 8 % 4 = 1 and the answer is e[2] = 3, and at time 16
// it is frame 2 and e[3] = 2. Nothing is stored per cell, so cells with the same tile change at
// the same moment.
int WorldTables::map_ani_tile(int kind, int list, int c, int32_t sysTim) {
  if (kind < 0 || kind >= static_cast<int>(map_ani_ofs_tbl.size()) || list < 0 || list > 2) return c;
  const auto entries = map_ani_ofs_tbl[static_cast<size_t>(kind)][static_cast<size_t>(list)];
  // Lists marked with -1 leave here without touching the index. The first entry is read with no
  // look at its size, so it must hold at least one value.
  if (entries.empty() || entries[0][0] == -1) return c;
  const AniIndex& index = ani_index();
  const auto& first = index.first[static_cast<size_t>(kind)][static_cast<size_t>(list)];
  const auto& next = index.next[static_cast<size_t>(kind)][static_cast<size_t>(list)];
  // The list first ends at the highest base tile, so this is both the bounds check and the quick
  // answer for tiles above it.
  if (c < 0 || static_cast<size_t>(c) >= first.size()) return c;
  for (int id = first[static_cast<size_t>(c)]; id != 0; id = next[static_cast<size_t>(id - 1)]) {
    const auto& e = entries[static_cast<size_t>(id - 1)];
    // Counts the frames, base tile included: all values except the step. The index holds only
    // entries with three or more values, so n is at least 2 and the remainder below is defined.
    const int n = static_cast<int>(e.size()) - 1;
    const int frame = (sysTim / e[1]) % n;
    // Frame 0 is the base tile, which c already is, so this entry has nothing to change. Another
    // entry with the same base may have a different step and be in a later frame, so the walk goes
    // on, and c is returned if none is. Tile 42 of kAni2_1_0 at time 100 gives 100 / 8 = 12 and 12
    // % 12 = 0, and stays 42.
    if (frame == 0) continue;
    // The 1 skips the step value, so frame 1 is e[2]. The result is not looked up again: 105 may
    // show 106, which is a base tile too, without taking on the animation of 106.
    return e[static_cast<size_t>(frame + 1)];
  }
  return c;
}

// The index is the map number, and only maps 13, 14, 17 and 18 have pairs. A row added or removed
// in the middle would hand these pairs to other maps.
const std::array<std::span<const int16_t>, 43> WorldTables::map_over_ptn_tbl{
    kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone,
    kOverNone, kOverNone, kOverNone, kOverNone, kOver13,   kOver14,   kOverNone, kOverNone, kOver17,
    kOver18,   kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone,
    kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone,
    kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone, kOverNone};

// Looks for the area among the pairs of the map's row and returns the tile beside it, so map 18
// and area 2 give 18. The answer for no match, 0xFFFF, is beyond the range of int16_t and so
// cannot be a tile from a row.
int WorldTables::map_over_tile(int map, int area) {
  if (map < 0 || map >= static_cast<int>(map_over_ptn_tbl.size())) return 0xFFFF;
  const auto row = map_over_ptn_tbl[static_cast<size_t>(map)];
  for (size_t i = 0; i + 1 < row.size(); i += 2)
    if (row[i] == area) return row[i + 1];
  return 0xFFFF;
}

// Tiles 42 and 36 are the base tiles of kAni2_1_0 and kAni3_1_0. A comparison with this table
// needs the tile as it is before map_ani_tile: of a 96 tick cycle the animated tile equals the
// base for 8 ticks and would miss for the other 88.
const std::array<std::array<int16_t, 3>, 6> WorldTables::map_dmg_ptn_tbl{
    {{-1, -1, 0}, {-1, -1, 0}, {42, 42, 1}, {36, 36, 1}, {-1, -1, 1}, {-1, -1, 0}}};

// ---- world map
const std::array<std::array<int32_t, 5>, 48> WorldTables::world_point_tbl{{
    {455, 500, 0, 1, 0},  // 0
    {455, 500, 0, 1, 0},  // 1 the base town
    {625, 430, 0, 1, 0},  // 2 Elna Island: the town
    {650, 515, 0, 1, 0},  // 3 the meadows
    {-1, -1, 0, 0, 0},    // 4
    {735, 395, 0, 1, 0},  // 5 the cave under the plateau
    {788, 442, 0, 1, 0},  // 6
    {-1, -1, 0, 0, 0},    // 7
    {640, 490, 0, 1, 0},  // 8
    {718, 286, 0, 1, 0},  // 9
    {830, 315, 0, 1, 0},  // 10 Selim Island (east): its pin and touch area left of the HUD's restore button (855 on)
    {-1, -1, 0, 0, 0},    // 11
    {282, 89, 0, 1, 0},   // 12
    {102, 129, 0, 1, 0},  // 13
    {48, 300, 0, 1, 0},   // 14
    {176, 262, 0, 1, 0},  // 15
    {-1, -1, 0, 0, 0},    // 16
    {720, 150, 0, 1, 0},  // 17 Tiol Island: the east landing, east of the west one
    {-1, -1, 0, 0, 0},    // 18
    {600, 120, 0, 1, 0},  // 19 Tiol Island (west): the west landing
    {464, 270, 0, 1, 0},  // 20
    {-1, -1, 0, 0, 0},    // 21
    {455, 97, 0, 1, 0},   // 22
    {-1, -1, 0, 0, 0},    // 23
    {-1, -1, 0, 0, 0},    // 24
    {68, 540, 0, 1, 0},   // 25
    {548, 444, 0, 1, 0},  // 26
    {215, 405, 0, 1, 0},  // 27 Sora Island: in the open sea west of the big island, clear of the HUD's column
    {317, 266, 0, 1, 0},  // 28
    {408, 395, 0, 1, 0},  // 29
    {640, 585, 0, 1, 0},  // 30 the ruins on Elna Island's southern cape, the Aether Domain's foot
    {234, 666, 0, 1, 0},  // 31
    {732, 492, 0, 1, 0},  // 32
    {-1, -1, 0, 0, 0},    // 33
    {-1, -1, 0, 0, 0},    // 34
    {-1, -1, 0, 0, 0},    // 35
    {-1, -1, 0, 0, 0},    // 36
    {-1, -1, 0, 0, 0},    // 37
    {-1, -1, 0, 0, 0},    // 38
    {-1, -1, 0, 0, 0},    // 39
    {-1, -1, 0, 0, 0},    // 40
    {-1, -1, 0, 0, 0},    // 41
    {-1, -1, 0, 0, 0},    // 42
    {-1, -1, 0, 0, 0},    // 43
    {-1, -1, 0, 0, 0},    // 44
    {-1, -1, 0, 0, 0},    // 45
    {-1, -1, -1, 0, 0},   // 46
    {-1, -1, -1, 0, 0},   // 47
}};

// Two notations share the first two columns. Small signed numbers such as -8 and 112 are relative,
// and numbers like 0x8230 are absolute, told apart by point_label_absolute; the low bits of 0x8230
// hold 0x230, which is 560. Rows of one island repeat the same absolute pair, so moving its label
// means changing all of them.
const std::array<std::array<int32_t, 4>, 48> WorldTables::world_point_str_pos_tbl{{
    {-8, -66, 0, 0},         // 0
    {-8, -66, 0, 0},         // 1
    {0x8230, 0x8230, 0, 0},  // 2 one label for Elna Island, under its places, west of Kardo Island's
    {0x8230, 0x8230, 0, 0},  // 3
    {0x8230, 0x8230, 0, 0},  // 4
    {0x8230, 0x8230, 0, 0},  // 5
    {0x8302, 0x8210, 0, 0},  // 6 one label for Kardo Island, under its places, east of Elna Island's
    {0x8302, 0x8210, 0, 0},  // 7
    {0x8302, 0x8210, 0, 0},  // 8
    {0x82CE, 0x8158, 0, 0},  // 9 one label for Selim Island, between its places, above the cave's, left of the HUD's column
    {0x82CE, 0x8158, 0, 0},  // 10
    {0x82CE, 0x8158, 0, 0},  // 11
    {0x80CC, 0x80A4, 0, 0},  // 12
    {0x80CC, 0x80A4, 0, 0},  // 13
    {0x808A, 0x8154, 0, 0},  // 14
    {0x808A, 0x8154, 0, 0},  // 15
    {0x808A, 0x8154, 0, 0},  // 16
    {0x82B2, 0x80C6, 0, 0},  // 17
    {0x82B2, 0x80C6, 0, 0},  // 18
    {0x82B2, 0x80C6, 0, 0},  // 19
    {0x81EA, 0x813E, 0, 0},  // 20
    {0x81EA, 0x813E, 0, 0},  // 21
    {0x81D8, 0x8085, 0, 0},  // 22
    {0x81D8, 0x8085, 0, 0},  // 23
    {0x81D8, 0x8085, 0, 0},  // 24
    {0x8064, 0x81C7, 0, 0},  // 25 Luka Island: on the screen, above Elna Island's far label
    {0x8284, 0x81A6, 0, 0},  // 26
    {0x8113, 0x81C7, 0, 0},  // 27 Sora Island: below and right of its pin, between Luka Island's label and the big island's town
    {0, 38, 0, 0},           // 28 Peto Island: between Vaska Island's label and Garm Island's
    {112, -22, 0, 0},        // 29
    {140, -11, 0, 0},        // 30 the Aether Domain: right of its pin, under Kardo Island's label, above the foot's bar
    {0x80E2, 0x81F6, 0, 0},  // 31
    {0x8302, 0x8210, 0, 0},  // 32
    {0, 50, 0, 0},           // 33
    {0, 50, 0, 0},           // 34
    {0, 50, 0, 0},           // 35
    {0, 50, 0, 0},           // 36
    {0, 50, 0, 0},           // 37
    {0, 50, 0, 0},           // 38
    {0, 50, 0, 0},           // 39
    {0, 50, 0, 0},           // 40
    {0, 50, 0, 0},           // 41
    {0, 50, 0, 0},           // 42
    {0, 50, 0, 0},           // 43
    {0, 50, 0, 0},           // 44
    {0, 50, 0, 0},           // 45
    {0, 50, 0, 0},           // 46
    {0, 50, 0, 0},           // 47
}};

// Destinations 2..5 lead to the places of our data set: the town (field 2),
// the meadows (field 4) and the cave (field 5).
const std::array<std::array<int16_t, 7>, 33> WorldTables::world_map_data_tbl{{
    {0, 0, 0, 1, -1, -1, -1},      // 0
    {0, 0, 0, 1, -1, -1, -1},      // 1
    {2, 30, 45, 1, 61, 1, 2},      // 2 the town's main road
    {4, 10, 25, 0, 61, 2, 41},     // 3 the meadows west of the river (Elna's east, beyond the town's gate)
    {4, 10, 25, 0, 61, 2, 41},     // 4
    {5, 10, 30, 3, 61, 3, 5},      // 5 the cave's upper hall
    {6, 20, 88, 1, 62, 1, 6},      // 6
    {6, 20, 88, 1, 62, 1, 6},      // 7
    {6, 130, 113, 1, 62, 2, 42},   // 8
    {9, 18, 58, 1, 63, 1, 9},      // 9
    {9, 81, 71, 2, 63, 2, 43},     // 10
    {9, 18, 58, 1, 63, 1, 9},      // 11
    {12, 83, 11, 0, 64, 1, 12},    // 12
    {12, 9, 33, 1, 64, 2, 44},     // 13
    {14, 2, 40, 0, 65, 1, 14},     // 14 Vaska Island: the west jetty
    {14, 68, 30, 2, 65, 2, 45},    // 15 Vaska Island (east): the east jetty
    {14, 36, 16, 3, 65, 3, -1},    // 16 the shrine's yard
    {17, 90, 14, 2, 66, 1, 17},    // 17 Tiol Island: the east landing's jetty
    {17, 90, 14, 2, 66, 1, 17},    // 18
    {17, 7, 66, 0, 66, 2, 46},     // 19 Tiol Island (west): the west landing's jetty
    {20, 36, 53, 1, 67, 1, 20},    // 20 Garm Island: the jetty below the town
    {20, 36, 53, 1, 67, 1, 20},    // 21
    {22, 24, 52, 1, 68, 1, 22},    // 22 the Umbra Domain: the entrance's landing
    {22, 24, 52, 1, 68, 1, 22},    // 23
    {22, 24, 52, 1, 68, 1, 22},    // 24
    {25, 44, 58, 1, 69, 1, 47},    // 25 Luka Island: the landing stage on the south shore
    {26, 24, 36, 1, 69, 2, 48},    // 26 Milo Island: the pier below the shelf
    {27, 31, 51, 1, 69, 3, 49},    // 27 Sora Island: the pier on the south shore
    {28, 28, 40, 1, 69, 4, 50},    // 28 Peto Island: the plank pier on the south shore
    {29, 24, 38, 1, 69, 5, 51},    // 29 Yuno Island: the pier below the landing shelf
    {30, 47, 94, 1, -1, -1, 35},   // 30 the Aether Domain: the south shore of Elna Island's southern cape
    {2, 55, 43, 1, 61, 3, 33},     // 31
    {6, 20, 88, 1, 62, 3, 34},     // 32
}};

// The values are positions in the flag span, by kind and then world. A -1, as in the row of kind
// 3, means there is no flag: world_flg_ride_map_get answers 0 and world_flg_ride_map_set does
// nothing.
const std::array<std::array<int16_t, 4>, 4> WorldTables::world_ride_map_flg_idx_tbl{
    {{138, 138, 138, 138}, {54, 54, 54, 54}, {58, 58, 58, 58}, {-1, -1, -1, -1}}};

// Rows 0 to 5 are x and y for vehicles 0, 1 and 2 and index hensu, while rows 6 to 8 are their
// states and index flg. Rows 4 and 5 are -1, so vehicle 2 has a state but no stored cell: its x
// and y read as 0, and writing them has no effect.
const std::array<std::array<int16_t, 4>, 9> WorldTables::world_ride_pos_idx_tbl{{{253, 253, 253, 253},
                                                                                 {254, 254, 254, 254},
                                                                                 {93, 93, 93, 93},
                                                                                 {94, 94, 94, 94},
                                                                                 {-1, -1, -1, -1},
                                                                                 {-1, -1, -1, -1},
                                                                                 {39, 39, 39, 39},
                                                                                 {40, 40, 40, 40},
                                                                                 {31, 31, 31, 31}}};

int WorldTables::point_icon_ptn(int kind) {
  // The range comes from the size of point_col_tb, so a new entry there is accepted without a
  // change here. The -1 for other kinds has to be tested before it is used as an icon number.
  if (kind < 0 || kind >= static_cast<int>(point_col_tb.size())) return -1;
  return point_col_tb[static_cast<size_t>(kind)];
}

// Number 4 is the only special case. There is no range check, so a negative or very large number
// gets 303 as well.
int WorldTables::home_icon_ptn(int i) { return i == 4 ? 328 : 303; }

// Both top bits of the 16 are tested so that negative offsets are not taken for absolute
// positions. 0x8230 & 0xC000 is 0x8000, which is absolute; -8 has both bits set and gives 0xC000,
// and 112 gives 0, so both are relative. An offset below -16384 would no longer keep the two bits
// set.
bool WorldTables::point_label_absolute(int32_t label_x) { return (label_x & 0xC000) == 0x8000; }

int WorldTables::world_flg_ride_map_get(int kind, int world, std::span<const int8_t> flg) {
  // For world the two comparisons together let only 0 through. The limit of 3 for kind matches the
  // four rows of the table.
  if (kind < 0 || kind > 3 || world < 0 || world > 0) return 0;
  const int idx = world_ride_map_flg_idx_tbl[static_cast<size_t>(kind)][static_cast<size_t>(world)];
  // Catches the -1 entries and also a flag span that is too short for the index. In both cases the
  // caller sees 0, the same as a flag that is not set.
  if (idx < 0 || idx >= static_cast<int>(flg.size())) return 0;
  return flg[static_cast<size_t>(idx)];
}

// Uses the same checks and the same table as the getter, so a value written for a kind is read
// back from the same slot. A call that fails a check is dropped without notice.
void WorldTables::world_flg_ride_map_set(int kind, int world, int value, std::span<int8_t> flg) {
  if (kind < 0 || kind > 3 || world < 0 || world > 0) return;
  const int idx = world_ride_map_flg_idx_tbl[static_cast<size_t>(kind)][static_cast<size_t>(world)];
  if (idx < 0 || idx >= static_cast<int>(flg.size())) return;
  // The flag is a signed byte, so only values from -128 to 127 come back unchanged; 200 would read
  // back as -56.
  flg[static_cast<size_t>(idx)] = static_cast<int8_t>(value);
}

namespace {
// Row of world_ride_pos_idx_tbl for a vehicle (0..2) and mode (0 x, 1 y, 2 state), -1 when none.
int ride_row(int vehicle, int mode) {
  // Vehicle 1 with mode 1 gives 1 * 2 + 1 = 3, the row holding 94, and with mode 2 it gives 1 + 6
  // = 7, the row holding 40. The 6 skips the x and y rows of the three vehicles, so a fourth
  // vehicle would need new rows and a new offset.
  if (vehicle < 0 || vehicle > 2) return -1;
  if (mode == 0 || mode == 1) return vehicle * 2 + mode;
  if (mode == 2) return vehicle + 6;
  return -1;
}
}  // namespace

// Reads one of a vehicle's three values: for vehicle 0, x is hensu[253], y is hensu[254] and the
// state is flg[39]. The answer is 0 as well for bad arguments, for a slot of -1 and for a span
// that is too short, so a 0 does not prove that 0 was stored.
int WorldTables::world_ride_pos_get(int vehicle, int mode, int world, std::span<const int16_t> hensu,
                                    std::span<const int8_t> flg) {
  const int row = ride_row(vehicle, mode);
  if (row < 0 || world < 0 || world > 0) return 0;
  const int idx = world_ride_pos_idx_tbl[static_cast<size_t>(row)][static_cast<size_t>(world)];
  if (idx < 0) return 0;
  // The mode decides which span the index belongs to. This test has to agree with ride_row, which
  // sends mode 2 to the state rows; an index used on the other span would read an unrelated
  // variable.
  if (mode == 2) return idx < static_cast<int>(flg.size()) ? flg[static_cast<size_t>(idx)] : 0;
  return idx < static_cast<int>(hensu.size()) ? hensu[static_cast<size_t>(idx)] : 0;
}

// Stores one value per call, so moving a vehicle to a new cell takes two calls, mode 0 for x and
// mode 1 for y. Rows and slots are found as in world_ride_pos_get, and a call without a valid slot
// changes nothing.
void WorldTables::world_ride_pos_set(int vehicle, int mode, int world, int value, std::span<int16_t> hensu,
                                     std::span<int8_t> flg) {
  const int row = ride_row(vehicle, mode);
  if (row < 0 || world < 0 || world > 0) return;
  const int idx = world_ride_pos_idx_tbl[static_cast<size_t>(row)][static_cast<size_t>(world)];
  if (idx < 0) return;
  // The index is checked against the span that is about to be written, since the two may differ in
  // length. A state is narrowed to int8_t and a coordinate to int16_t, so larger values are not
  // kept whole.
  if (mode == 2) {
    if (idx < static_cast<int>(flg.size())) flg[static_cast<size_t>(idx)] = static_cast<int8_t>(value);
  } else if (idx < static_cast<int>(hensu.size())) {
    hensu[static_cast<size_t>(idx)] = static_cast<int16_t>(value);
  }
}
