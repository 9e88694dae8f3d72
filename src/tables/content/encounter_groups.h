#pragma once
// Encounter areas and groups. map_monster_group_tbl: per encounter area
// 0-69 the groups met there (a repeated group weighs more).
// monster_group_tbl: rows 0-249 random groups {A 40 %, B 26 %, C 24 %,
// D 10 %, least count, most count, limited monster, its cap}; rows 250-329
// fixed formations {slot 0, 1, 2, 3} (-1 = empty).
#include <array>
#include <cstdint>
#include <span>

namespace encounter_rows {
inline constexpr int16_t map_monster_group_tbl_0[] = {0};
inline constexpr int16_t map_monster_group_tbl_1[] = {1, 1, 1, 1, 2};
inline constexpr int16_t map_monster_group_tbl_2[] = {3, 3, 4};
inline constexpr int16_t map_monster_group_tbl_3[] = {5, 5, 5, 5, 6};
inline constexpr int16_t map_monster_group_tbl_4[] = {7, 7, 8};
inline constexpr int16_t map_monster_group_tbl_5[] = {9, 9, 10};
// Area 6, Kardo's shrine and the mine's disused drift: its monsters one or
// two at a time (group 12, up to four, lost the party in up to 40 % of the
// walks at the chapter's levels; Milo's outer caves still draw it).
inline constexpr int16_t map_monster_group_tbl_6[] = {11, 11, 11, 13, 13};
inline constexpr int16_t map_monster_group_tbl_7[] = {14, 14, 15, 16, 16};
inline constexpr int16_t map_monster_group_tbl_8[] = {17, 18, 19};
inline constexpr int16_t map_monster_group_tbl_9[] = {18, 18, 18, 18, 19};
inline constexpr int16_t map_monster_group_tbl_10[] = {20, 20, 21};
inline constexpr int16_t map_monster_group_tbl_11[] = {22, 22, 22, 23, 24};
inline constexpr int16_t map_monster_group_tbl_12[] = {25, 25, 26};
inline constexpr int16_t map_monster_group_tbl_13[] = {27, 27, 28};
inline constexpr int16_t map_monster_group_tbl_14[] = {29, 29, 29, 30, 31};
// Area 15, Vaska's western cave: mostly its Ember Crabs (74) and its other
// monsters less often (four draws in five of group 32 and one of 33, which
// the arena still draws, lost the party in 20 to 50 % of the walks at the
// levels the road walks the cave at). The third and fourth entries stay
// group 32: the road's two battles in the cave drew them.
inline constexpr int16_t map_monster_group_tbl_15[] = {155, 155, 32, 32, 156};
inline constexpr int16_t map_monster_group_tbl_16[] = {34, 34, 34, 35, 36};
inline constexpr int16_t map_monster_group_tbl_17[] = {37};
inline constexpr int16_t map_monster_group_tbl_18[] = {38, 38, 38, 39, 40};
inline constexpr int16_t map_monster_group_tbl_19[] = {41, 41, 42};
inline constexpr int16_t map_monster_group_tbl_20[] = {43, 43, 44};
inline constexpr int16_t map_monster_group_tbl_21[] = {45, 45, 45, 46, 47};
inline constexpr int16_t map_monster_group_tbl_22[] = {48, 48, 48, 48, 49, 49, 50, 51};
inline constexpr int16_t map_monster_group_tbl_23[] = {52, 52, 53};
inline constexpr int16_t map_monster_group_tbl_24[] = {54, 54, 55, 56, 57};
inline constexpr int16_t map_monster_group_tbl_25[] = {58, 58, 59, 60, 61};
inline constexpr int16_t map_monster_group_tbl_26[] = {62, 63};
inline constexpr int16_t map_monster_group_tbl_27[] = {64, 64, 65};
inline constexpr int16_t map_monster_group_tbl_28[] = {66, 66, 67, 68, 69};
inline constexpr int16_t map_monster_group_tbl_29[] = {83, 83, 83, 84};
inline constexpr int16_t map_monster_group_tbl_30[] = {85, 85, 85, 86, 87};
inline constexpr int16_t map_monster_group_tbl_31[] = {88, 88, 88, 89};
inline constexpr int16_t map_monster_group_tbl_32[] = {90, 90, 90, 91};
inline constexpr int16_t map_monster_group_tbl_33[] = {92, 92, 92, 92, 93, 93, 94, 94, 140};
inline constexpr int16_t map_monster_group_tbl_34[] = {95, 95, 95, 96};
inline constexpr int16_t map_monster_group_tbl_35[] = {97, 97, 97, 98, 97, 97, 97, 98, 141};
inline constexpr int16_t map_monster_group_tbl_36[] = {99, 99, 99, 99, 100, 100, 101, 101, 142};
inline constexpr int16_t map_monster_group_tbl_37[] = {102, 102, 102, 103, 102, 102, 102, 103, 143};
inline constexpr int16_t map_monster_group_tbl_38[] = {104, 104, 104, 104, 104, 104, 104, 104, 144};
inline constexpr int16_t map_monster_group_tbl_39[] = {105, 105, 105, 105, 105, 105, 106, 106, 145};
inline constexpr int16_t map_monster_group_tbl_40[] = {107, 107, 107, 107, 107, 107, 107, 107, 146};
inline constexpr int16_t map_monster_group_tbl_41[] = {108, 108, 108, 109, 108, 108, 108, 109, 147};
inline constexpr int16_t map_monster_group_tbl_42[] = {110, 110, 110, 110, 111, 111, 112, 112, 148};
inline constexpr int16_t map_monster_group_tbl_43[] = {113, 113, 113, 114, 113, 113, 113, 114, 149};
inline constexpr int16_t map_monster_group_tbl_44[] = {160, 161, 162, 163, 164, 165, 166, 167, 168};  // the near sea
inline constexpr int16_t map_monster_group_tbl_45[] = {169, 170, 171, 172, 173, 174, 175, 176, 177};  // the far sea
inline constexpr int16_t map_monster_group_tbl_46[] = {3, 3, 4, 6};
inline constexpr int16_t map_monster_group_tbl_47[] = {0};
inline constexpr int16_t map_monster_group_tbl_48[] = {13, 13, 13, 12};  // Milo Island's outer caves: the bats
inline constexpr int16_t map_monster_group_tbl_49[] = {139};  // Milo Island: the phantom's hollow, where the Megalith hides
inline constexpr int16_t map_monster_group_tbl_50[] = {158, 158, 159};  // Peto Island's pasture: the toads
inline constexpr int16_t map_monster_group_tbl_51[] = {3};  // Norn Island: the meadow below the wall, where the wrens nest
inline constexpr int16_t map_monster_group_tbl_52[] = {150, 150, 151};  // Selim Island's south shore: the tide pools below the village
inline constexpr int16_t map_monster_group_tbl_53[] = {62, 62, 152};  // Sora Island: the warren at the plateau's east end
inline constexpr int16_t map_monster_group_tbl_54[] = {153, 153, 154};  // Sora Island: the ogres' crags at the plateau's west end
inline constexpr int16_t map_monster_group_tbl_55[] = {0};
inline constexpr int16_t map_monster_group_tbl_56[] = {0};
inline constexpr int16_t map_monster_group_tbl_57[] = {0};
inline constexpr int16_t map_monster_group_tbl_58[] = {0};
inline constexpr int16_t map_monster_group_tbl_59[] = {0};
inline constexpr int16_t map_monster_group_tbl_60[] = {0};
inline constexpr int16_t map_monster_group_tbl_61[] = {0};
inline constexpr int16_t map_monster_group_tbl_62[] = {0};
inline constexpr int16_t map_monster_group_tbl_63[] = {0};
inline constexpr int16_t map_monster_group_tbl_64[] = {0};
inline constexpr int16_t map_monster_group_tbl_65[] = {0};
inline constexpr int16_t map_monster_group_tbl_66[] = {0};
inline constexpr int16_t map_monster_group_tbl_67[] = {0};
inline constexpr int16_t map_monster_group_tbl_68[] = {0};
inline constexpr int16_t map_monster_group_tbl_69[] = {0};
inline constexpr std::array<std::span<const int16_t>, 70> map_monster_group_tbl{
    map_monster_group_tbl_0, map_monster_group_tbl_1, map_monster_group_tbl_2, map_monster_group_tbl_3, map_monster_group_tbl_4, map_monster_group_tbl_5, map_monster_group_tbl_6, map_monster_group_tbl_7,
    map_monster_group_tbl_8, map_monster_group_tbl_9, map_monster_group_tbl_10, map_monster_group_tbl_11, map_monster_group_tbl_12, map_monster_group_tbl_13, map_monster_group_tbl_14, map_monster_group_tbl_15,
    map_monster_group_tbl_16, map_monster_group_tbl_17, map_monster_group_tbl_18, map_monster_group_tbl_19, map_monster_group_tbl_20, map_monster_group_tbl_21, map_monster_group_tbl_22, map_monster_group_tbl_23,
    map_monster_group_tbl_24, map_monster_group_tbl_25, map_monster_group_tbl_26, map_monster_group_tbl_27, map_monster_group_tbl_28, map_monster_group_tbl_29, map_monster_group_tbl_30, map_monster_group_tbl_31,
    map_monster_group_tbl_32, map_monster_group_tbl_33, map_monster_group_tbl_34, map_monster_group_tbl_35, map_monster_group_tbl_36, map_monster_group_tbl_37, map_monster_group_tbl_38, map_monster_group_tbl_39,
    map_monster_group_tbl_40, map_monster_group_tbl_41, map_monster_group_tbl_42, map_monster_group_tbl_43, map_monster_group_tbl_44, map_monster_group_tbl_45, map_monster_group_tbl_46, map_monster_group_tbl_47,
    map_monster_group_tbl_48, map_monster_group_tbl_49, map_monster_group_tbl_50, map_monster_group_tbl_51, map_monster_group_tbl_52, map_monster_group_tbl_53, map_monster_group_tbl_54, map_monster_group_tbl_55,
    map_monster_group_tbl_56, map_monster_group_tbl_57, map_monster_group_tbl_58, map_monster_group_tbl_59, map_monster_group_tbl_60, map_monster_group_tbl_61, map_monster_group_tbl_62, map_monster_group_tbl_63,
    map_monster_group_tbl_64, map_monster_group_tbl_65, map_monster_group_tbl_66, map_monster_group_tbl_67, map_monster_group_tbl_68, map_monster_group_tbl_69,
};
inline constexpr int16_t monster_group_tbl_0[] = {6, 24, 30, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_1[] = {6, 7, -1, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_2[] = {7, 6, -1, -1, 1, 3, 7, 1};
inline constexpr int16_t monster_group_tbl_3[] = {12, 36, -1, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_4[] = {36, 12, 7, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_5[] = {48, 54, -1, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_6[] = {54, 48, 36, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_7[] = {72, 78, -1, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_8[] = {78, 72, 54, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_9[] = {96, 102, -1, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_10[] = {102, 96, 0, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_11[] = {0, 60, 49, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_12[] = {0, 60, 49, 97, 1, 4, 60, 2};
inline constexpr int16_t monster_group_tbl_13[] = {49, 97, 0, -1, 1, 2, -1, -1};
// Groups 14-16 (area 7): the old mine of Kardo Island, its moths, pixies and
// dolls, one at a time but for group 15 (two at most: more lost the party in
// a quarter of the walks at the mine's level).
inline constexpr int16_t monster_group_tbl_14[] = {108, 180, 188, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_15[] = {180, 188, 108, 60, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_16[] = {188, 108, 180, -1, 1, 1, 188, 1};
// Groups 17-19 (areas 8 and 9): Selim Island's wilds and ruins, one monster
// at a time but for group 19 (two at most: two or three lost the party in
// 45 to 80 % of the walks at the island's level).
inline constexpr int16_t monster_group_tbl_17[] = {13, 25, 31, 1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_18[] = {25, 31, 1, 37, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_19[] = {31, 1, 37, 55, 1, 2, 31, 1};
// Groups 20-21 (area 10): Selim's old passage, the drift, one monster at a
// time (one to three lost the party in 95 % of the walks at the level the
// passage is met at, and two at most still 35 %).
inline constexpr int16_t monster_group_tbl_20[] = {61, 73, 79, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_21[] = {73, 79, 61, 73, 1, 1, -1, -1};
// Groups 22-26 (areas 11 and 12): Norn Island's woods and western cave, one
// monster at a time (two or three lost the party in every walk at the
// island's level).
inline constexpr int16_t monster_group_tbl_22[] = {103, 109, 181, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_23[] = {109, 181, 103, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_24[] = {181, 103, 109, -1, 1, 1, 181, 1};
inline constexpr int16_t monster_group_tbl_25[] = {189, 2, 8, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_26[] = {2, 8, 189, 109, 1, 1, -1, -1};
// Groups 27-44 (areas 13-20): Vaska Island, Tiol Island and Garm Island,
// one monster at a time, as Norn Island's (two or three lost the party in
// 90 to 100 % of the walks at the road's level).
inline constexpr int16_t monster_group_tbl_27[] = {26, 32, 38, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_28[] = {32, 38, 26, 2, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_29[] = {50, 56, 62, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_30[] = {56, 62, 50, 32, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_31[] = {62, 50, 56, -1, 1, 1, 62, 1};
inline constexpr int16_t monster_group_tbl_32[] = {74, 80, 98, -1, 1, 1, -1, -1};
// Group 33, named by no area, is the arena's own: the normal course draws it
// in its first two stages, Garm Island's four two or three at a time, so
// that a party come through Garm meets a round that can beat it (see
// docs/balance.md, "The arena's normal, hard and hell courses at the road's
// levels").
inline constexpr int16_t monster_group_tbl_33[] = {51, 57, 171, 39, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_34[] = {104, 110, 182, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_35[] = {110, 182, 139, 104, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_36[] = {182, 139, 104, -1, 1, 1, 182, 1};
inline constexpr int16_t monster_group_tbl_37[] = {190, 3, 9, 147, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_38[] = {15, 27, 33, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_39[] = {27, 33, 151, 3, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_40[] = {33, 151, 15, -1, 1, 1, 33, 1};
inline constexpr int16_t monster_group_tbl_41[] = {39, 51, 57, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_42[] = {51, 57, 171, 39, 1, 1, -1, -1};  // Garm Island: its own four
inline constexpr int16_t monster_group_tbl_43[] = {63, 75, 81, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_44[] = {75, 81, 175, 51, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_45[] = {99, 105, 111, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_46[] = {105, 111, 99, 99, 1, 1, 105, -1};
inline constexpr int16_t monster_group_tbl_47[] = {111, 99, 105, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_48[] = {14, 183, 191, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_49[] = {183, 191, 14, 105, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_50[] = {14, -1, -1, -1, 2, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_51[] = {14, 183, 191, 99, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_52[] = {120, 4, 10, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_53[] = {4, 10, 120, 183, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_54[] = {140, 52, 58, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_55[] = {52, 58, 140, 120, 1, 1, -1, -1};  // Luka Island's woods (area 24): its own monsters
inline constexpr int16_t monster_group_tbl_56[] = {58, 140, 52, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_57[] = {140, 52, 58, 120, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_58[] = {152, 76, 82, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_59[] = {76, 82, 152, 52, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_60[] = {82, 152, 76, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_61[] = {152, 76, 82, 140, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_62[] = {100, 106, 176, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_63[] = {106, 176, 100, 76, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_64[] = {184, 192, 5, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_65[] = {192, 5, 184, 106, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_66[] = {11, 129, 29, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_67[] = {129, 29, 11, 192, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_68[] = {29, 11, 129, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_69[] = {11, 129, 29, 184, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_70[] = {6, 7, -1, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_71[] = {72, 78, -1, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_72[] = {108, 180, 188, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_73[] = {61, 73, 79, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_74[] = {26, 32, 38, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_75[] = {104, 110, 182, 139, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_76[] = {39, 51, 57, 171, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_77[] = {14, 183, 191, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_78[] = {140, 52, 58, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_79[] = {184, 192, 5, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_80[] = {59, 153, 156, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_81[] = {124, 130, 132, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_82[] = {161, 168, 172, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_83[] = {35, 141, 53, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_84[] = {141, 53, 35, 141, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_85[] = {59, 153, 156, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_86[] = {153, 156, 59, 141, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_87[] = {156, 59, 153, -1, 2, 3, 156, 1};
inline constexpr int16_t monster_group_tbl_88[] = {160, 101, 107, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_89[] = {101, 107, 160, 160, 1, 1, -1, -1};  // the Aether Domain's sky (area 31)
inline constexpr int16_t monster_group_tbl_90[] = {177, 185, 193, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_91[] = {185, 193, 177, 185, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_92[] = {124, 130, 132, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_93[] = {130, 132, 124, 185, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_94[] = {132, 124, 130, -1, 2, 3, 132, 1};
inline constexpr int16_t monster_group_tbl_95[] = {136, 142, 144, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_96[] = {142, 144, 136, 136, 1, 1, -1, -1};  // the Aether Domain's ground (area 34)
inline constexpr int16_t monster_group_tbl_97[] = {148, 154, 157, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_98[] = {154, 157, 148, 154, 1, 4, -1, -1};
// Groups 99-106 (areas 36-39, which no map has): the hard arena course's
// last stage, one or two monsters at a time (two to four lost every run of
// a two-member party below level 99).
inline constexpr int16_t monster_group_tbl_99[] = {161, 168, 172, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_100[] = {168, 172, 161, 154, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_101[] = {172, 161, 168, -1, 1, 2, 172, 1};
inline constexpr int16_t monster_group_tbl_102[] = {178, 186, 194, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_103[] = {186, 194, 178, 168, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_104[] = {121, 125, 133, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_105[] = {137, 145, 149, -1, 1, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_106[] = {145, 149, 137, 125, 1, 2, -1, -1};
// Groups 107-118 (areas 40-43, which no map has, and groups no area names):
// the hell arena course's first stage, one monster at a time (two to four
// lost every run of a two-member party at level 99); their monsters stand
// at the low end of their areas' band (see docs/balance.md, "The arena's
// hell course").
inline constexpr int16_t monster_group_tbl_107[] = {173, 122, 126, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_108[] = {134, 138, 146, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_109[] = {138, 146, 134, 122, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_110[] = {150, 159, 163, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_111[] = {159, 163, 150, 138, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_112[] = {163, 150, 159, -1, 1, 1, 163, 1};
inline constexpr int16_t monster_group_tbl_113[] = {170, 174, 127, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_114[] = {174, 127, 170, 159, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_115[] = {137, 145, 149, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_116[] = {134, 138, 146, -1, 1, 1, -1, -1};
// Groups 117 and 118, named by no area, are drawn by the hell course's first
// stage only: the strong beasts of no home, one at a time.
inline constexpr int16_t monster_group_tbl_117[] = {18, 42, 66, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_118[] = {90, 114, 123, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_119[] = {108, 180, 188, -1, 1, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_120[] = {128, 28, 34, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_121[] = {28, 34, 128, 174, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_122[] = {34, 128, 28, -1, 2, 3, 34, 1};
inline constexpr int16_t monster_group_tbl_123[] = {128, 28, 34, 170, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_124[] = {28, 34, 128, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_125[] = {34, 128, 28, 127, 1, 4, 34, 1};
inline constexpr int16_t monster_group_tbl_126[] = {128, 28, 34, -1, 2, 3, -1, -1};
inline constexpr int16_t monster_group_tbl_127[] = {28, 34, 128, 174, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_128[] = {34, 128, 28, -1, 2, 3, 34, 1};
// Groups 129-136, named by no area (the sea has groups of its own, 160-177):
// the hell course's second stage, one monster at a time.
inline constexpr int16_t monster_group_tbl_129[] = {158, 162, 169, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_130[] = {162, 169, 158, 28, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_131[] = {169, 158, 162, -1, 1, 1, 169, 1};
inline constexpr int16_t monster_group_tbl_132[] = {158, 162, 169, 128, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_133[] = {162, 169, 158, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_134[] = {169, 158, 162, 34, 1, 1, 169, 1};
inline constexpr int16_t monster_group_tbl_135[] = {158, 162, 169, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_136[] = {162, 169, 158, 28, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_137[] = {229, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_138[] = {61, 73, -1, -1, 1, 2, 26, 1};
inline constexpr int16_t monster_group_tbl_139[] = {232, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_140[] = {84, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_141[] = {85, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_142[] = {86, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_143[] = {87, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_144[] = {88, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_145[] = {89, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_146[] = {164, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_147[] = {165, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_148[] = {166, -1, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_149[] = {207, -1, -1, -1, 1, 1, -1, -1};
// Groups 150 and 151 (area 52): the crabs of Selim's tide pools and the eye
// that watches them, one at a time, with the island's own moles, puffs and
// hounds.
inline constexpr int16_t monster_group_tbl_150[] = {205, 203, 31, 1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_151[] = {203, 205, 25, 205, 1, 1, -1, -1};
// Group 152 (area 53, with the plateau's group 62): the plateau's beasts and,
// in about one draw of four, the Rabbit King, never more than one.
inline constexpr int16_t monster_group_tbl_152[] = {106, 100, 207, 176, 1, 1, 207, 1};
// Groups 153 and 154 (area 54): the ogres of Sora's western crags, one at a
// time.
inline constexpr int16_t monster_group_tbl_153[] = {87, 88, 89, 164, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_154[] = {165, 166, 87, 89, 1, 1, -1, -1};
// Groups 155 and 156 (area 15): Vaska's western cave, its Ember Crabs and,
// rarely, its Karma Hound (135).
inline constexpr int16_t monster_group_tbl_155[] = {74, 74, 74, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_156[] = {74, 74, 74, 135, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_157[] = {-1, -1, -1, -1, 1, 4, -1, -1};
// Groups 158 and 159 (area 50): Peto Island's pasture, its toads one at a
// time (one or two lost the party in a fifth of the walks at the level the
// road comes to the island at).
inline constexpr int16_t monster_group_tbl_158[] = {56, 56, 50, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_159[] = {56, 62, 56, -1, 1, 1, -1, -1};
// Groups 160-168, the near sea (area 44, met aboard the ship on the world
// map until the story reaches the far voyages): the shore's Shell Crabs (72),
// Iron Hawks (78), Salt Jellies (102) and Bane Bats (96), of levels 6 and 7,
// one at a time (two now and then), for a party of the Kardo and Selim
// chapters (see docs/balance.md, "The sea").
inline constexpr int16_t monster_group_tbl_160[] = {72, 102, 78, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_161[] = {78, 72, 102, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_162[] = {102, 72, 78, 96, 1, 2, 102, 1};
inline constexpr int16_t monster_group_tbl_163[] = {72, 78, 96, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_164[] = {102, 96, 72, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_165[] = {78, 102, 72, 96, 1, 2, 78, 1};
inline constexpr int16_t monster_group_tbl_166[] = {72, -1, -1, -1, 2, 2, -1, -1};
inline constexpr int16_t monster_group_tbl_167[] = {102, 78, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_168[] = {96, 78, 102, 72, 1, 1, -1, -1};
// Groups 169-177, the far sea (area 45, from the voyages after Norn Island
// on): the open water's Rose Crabs (73) and Bone Hawks (79) of level 12 and
// Pouch Bats (97) of level 9, now and then an Ember Crab (74, level 13), one
// at a time, so that a pair fresh from Norn Island at 14 sails it (see
// docs/balance.md, "The sea").
inline constexpr int16_t monster_group_tbl_169[] = {73, 79, 97, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_170[] = {79, 73, 97, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_171[] = {73, 79, 74, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_172[] = {97, 79, 73, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_173[] = {73, 97, 79, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_174[] = {79, 97, 73, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_175[] = {97, 73, 79, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_176[] = {73, 79, 97, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_177[] = {97, 73, -1, -1, 1, 1, -1, -1};
inline constexpr int16_t monster_group_tbl_178[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_179[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_180[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_181[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_182[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_183[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_184[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_185[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_186[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_187[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_188[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_189[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_190[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_191[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_192[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_193[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_194[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_195[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_196[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_197[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_198[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_199[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_200[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_201[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_202[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_203[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_204[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_205[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_206[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_207[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_208[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_209[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_210[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_211[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_212[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_213[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_214[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_215[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_216[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_217[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_218[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_219[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_220[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_221[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_222[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_223[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_224[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_225[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_226[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_227[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_228[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_229[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_230[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_231[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_232[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_233[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_234[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_235[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_236[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_237[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_238[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_239[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_240[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_241[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_242[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_243[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_244[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_245[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_246[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_247[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_248[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_249[] = {-1, -1, -1, -1, 1, 4, -1, -1};
inline constexpr int16_t monster_group_tbl_250[] = {-1, 200, -1, -1};
inline constexpr int16_t monster_group_tbl_251[] = {-1, 201, -1, -1};
// 252 the beast of Kardo's old mine and 253 the crabs' captain on its
// southern beach, each alone (with their two guards no party of the island's
// levels won).
inline constexpr int16_t monster_group_tbl_252[] = {-1, 202, -1, -1};
inline constexpr int16_t monster_group_tbl_253[] = {-1, 204, -1, -1};
inline constexpr int16_t monster_group_tbl_254[] = {-1, 206, -1, -1};
inline constexpr int16_t monster_group_tbl_255[] = {-1, 208, -1, -1};
inline constexpr int16_t monster_group_tbl_256[] = {-1, 209, -1, -1};
inline constexpr int16_t monster_group_tbl_257[] = {-1, 210, -1, -1};
inline constexpr int16_t monster_group_tbl_258[] = {214, 214, 214, 214};
inline constexpr int16_t monster_group_tbl_259[] = {50, 211, 50, -1};
inline constexpr int16_t monster_group_tbl_260[] = {-1, 216, 217, 217};
inline constexpr int16_t monster_group_tbl_261[] = {-1, 212, -1, -1};
inline constexpr int16_t monster_group_tbl_262[] = {96, 213, 96, -1};
inline constexpr int16_t monster_group_tbl_263[] = {-1, 215, -1, -1};
inline constexpr int16_t monster_group_tbl_264[] = {-1, 218, -1, -1};
inline constexpr int16_t monster_group_tbl_265[] = {-1, 225, -1, -1};
inline constexpr int16_t monster_group_tbl_266[] = {-1, 248, -1, -1};
inline constexpr int16_t monster_group_tbl_267[] = {-1, 219, -1, -1};
inline constexpr int16_t monster_group_tbl_268[] = {-1, 220, -1, -1};
inline constexpr int16_t monster_group_tbl_269[] = {25, 221, 25, -1};
inline constexpr int16_t monster_group_tbl_270[] = {-1, 222, -1, -1};
inline constexpr int16_t monster_group_tbl_271[] = {-1, 223, -1, -1};
inline constexpr int16_t monster_group_tbl_272[] = {-1, 224, -1, -1};
inline constexpr int16_t monster_group_tbl_273[] = {-1, 226, -1, -1};
inline constexpr int16_t monster_group_tbl_274[] = {-1, 227, -1, -1};
inline constexpr int16_t monster_group_tbl_275[] = {-1, 228, -1, -1};
inline constexpr int16_t monster_group_tbl_276[] = {-1, 230, -1, -1};
inline constexpr int16_t monster_group_tbl_277[] = {-1, 231, -1, -1};
inline constexpr int16_t monster_group_tbl_278[] = {-1, 233, -1, -1};
inline constexpr int16_t monster_group_tbl_279[] = {-1, 234, -1, -1};
inline constexpr int16_t monster_group_tbl_280[] = {-1, 235, -1, -1};
inline constexpr int16_t monster_group_tbl_281[] = {-1, 236, -1, -1};
inline constexpr int16_t monster_group_tbl_282[] = {-1, 237, -1, -1};
inline constexpr int16_t monster_group_tbl_283[] = {-1, 238, -1, -1};
inline constexpr int16_t monster_group_tbl_284[] = {-1, 239, -1, -1};
inline constexpr int16_t monster_group_tbl_285[] = {-1, 240, -1, -1};
inline constexpr int16_t monster_group_tbl_286[] = {-1, 241, -1, -1};
inline constexpr int16_t monster_group_tbl_287[] = {-1, 243, -1, -1};
inline constexpr int16_t monster_group_tbl_288[] = {-1, 245, -1, -1};
inline constexpr int16_t monster_group_tbl_289[] = {-1, 246, -1, -1};
inline constexpr int16_t monster_group_tbl_290[] = {26, 27, 28, -1};
inline constexpr int16_t monster_group_tbl_291[] = {55, 56, 58, -1};
inline constexpr int16_t monster_group_tbl_292[] = {79, 80, 82, -1};
inline constexpr int16_t monster_group_tbl_293[] = {133, 134, 135, -1};
// Formation 294, one of the hell course's last rounds: two of the hawks
// (three won no run at level 99).
inline constexpr int16_t monster_group_tbl_294[] = {-1, 162, 163, -1};
inline constexpr int16_t monster_group_tbl_295[] = {-1, 247, -1, -1};
inline constexpr int16_t monster_group_tbl_296[] = {-1, 244, -1, -1};
inline constexpr int16_t monster_group_tbl_297[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_298[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_299[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_300[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_301[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_302[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_303[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_304[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_305[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_306[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_307[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_308[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_309[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_310[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_311[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_312[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_313[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_314[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_315[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_316[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_317[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_318[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_319[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_320[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_321[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_322[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_323[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_324[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_325[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_326[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_327[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_328[] = {-1, 0, -1, -1};
inline constexpr int16_t monster_group_tbl_329[] = {-1, 0, -1, -1};
inline constexpr std::array<std::span<const int16_t>, 330> monster_group_tbl{
    monster_group_tbl_0, monster_group_tbl_1, monster_group_tbl_2, monster_group_tbl_3, monster_group_tbl_4, monster_group_tbl_5, monster_group_tbl_6, monster_group_tbl_7,
    monster_group_tbl_8, monster_group_tbl_9, monster_group_tbl_10, monster_group_tbl_11, monster_group_tbl_12, monster_group_tbl_13, monster_group_tbl_14, monster_group_tbl_15,
    monster_group_tbl_16, monster_group_tbl_17, monster_group_tbl_18, monster_group_tbl_19, monster_group_tbl_20, monster_group_tbl_21, monster_group_tbl_22, monster_group_tbl_23,
    monster_group_tbl_24, monster_group_tbl_25, monster_group_tbl_26, monster_group_tbl_27, monster_group_tbl_28, monster_group_tbl_29, monster_group_tbl_30, monster_group_tbl_31,
    monster_group_tbl_32, monster_group_tbl_33, monster_group_tbl_34, monster_group_tbl_35, monster_group_tbl_36, monster_group_tbl_37, monster_group_tbl_38, monster_group_tbl_39,
    monster_group_tbl_40, monster_group_tbl_41, monster_group_tbl_42, monster_group_tbl_43, monster_group_tbl_44, monster_group_tbl_45, monster_group_tbl_46, monster_group_tbl_47,
    monster_group_tbl_48, monster_group_tbl_49, monster_group_tbl_50, monster_group_tbl_51, monster_group_tbl_52, monster_group_tbl_53, monster_group_tbl_54, monster_group_tbl_55,
    monster_group_tbl_56, monster_group_tbl_57, monster_group_tbl_58, monster_group_tbl_59, monster_group_tbl_60, monster_group_tbl_61, monster_group_tbl_62, monster_group_tbl_63,
    monster_group_tbl_64, monster_group_tbl_65, monster_group_tbl_66, monster_group_tbl_67, monster_group_tbl_68, monster_group_tbl_69, monster_group_tbl_70, monster_group_tbl_71,
    monster_group_tbl_72, monster_group_tbl_73, monster_group_tbl_74, monster_group_tbl_75, monster_group_tbl_76, monster_group_tbl_77, monster_group_tbl_78, monster_group_tbl_79,
    monster_group_tbl_80, monster_group_tbl_81, monster_group_tbl_82, monster_group_tbl_83, monster_group_tbl_84, monster_group_tbl_85, monster_group_tbl_86, monster_group_tbl_87,
    monster_group_tbl_88, monster_group_tbl_89, monster_group_tbl_90, monster_group_tbl_91, monster_group_tbl_92, monster_group_tbl_93, monster_group_tbl_94, monster_group_tbl_95,
    monster_group_tbl_96, monster_group_tbl_97, monster_group_tbl_98, monster_group_tbl_99, monster_group_tbl_100, monster_group_tbl_101, monster_group_tbl_102, monster_group_tbl_103,
    monster_group_tbl_104, monster_group_tbl_105, monster_group_tbl_106, monster_group_tbl_107, monster_group_tbl_108, monster_group_tbl_109, monster_group_tbl_110, monster_group_tbl_111,
    monster_group_tbl_112, monster_group_tbl_113, monster_group_tbl_114, monster_group_tbl_115, monster_group_tbl_116, monster_group_tbl_117, monster_group_tbl_118, monster_group_tbl_119,
    monster_group_tbl_120, monster_group_tbl_121, monster_group_tbl_122, monster_group_tbl_123, monster_group_tbl_124, monster_group_tbl_125, monster_group_tbl_126, monster_group_tbl_127,
    monster_group_tbl_128, monster_group_tbl_129, monster_group_tbl_130, monster_group_tbl_131, monster_group_tbl_132, monster_group_tbl_133, monster_group_tbl_134, monster_group_tbl_135,
    monster_group_tbl_136, monster_group_tbl_137, monster_group_tbl_138, monster_group_tbl_139, monster_group_tbl_140, monster_group_tbl_141, monster_group_tbl_142, monster_group_tbl_143,
    monster_group_tbl_144, monster_group_tbl_145, monster_group_tbl_146, monster_group_tbl_147, monster_group_tbl_148, monster_group_tbl_149, monster_group_tbl_150, monster_group_tbl_151,
    monster_group_tbl_152, monster_group_tbl_153, monster_group_tbl_154, monster_group_tbl_155, monster_group_tbl_156, monster_group_tbl_157, monster_group_tbl_158, monster_group_tbl_159,
    monster_group_tbl_160, monster_group_tbl_161, monster_group_tbl_162, monster_group_tbl_163, monster_group_tbl_164, monster_group_tbl_165, monster_group_tbl_166, monster_group_tbl_167,
    monster_group_tbl_168, monster_group_tbl_169, monster_group_tbl_170, monster_group_tbl_171, monster_group_tbl_172, monster_group_tbl_173, monster_group_tbl_174, monster_group_tbl_175,
    monster_group_tbl_176, monster_group_tbl_177, monster_group_tbl_178, monster_group_tbl_179, monster_group_tbl_180, monster_group_tbl_181, monster_group_tbl_182, monster_group_tbl_183,
    monster_group_tbl_184, monster_group_tbl_185, monster_group_tbl_186, monster_group_tbl_187, monster_group_tbl_188, monster_group_tbl_189, monster_group_tbl_190, monster_group_tbl_191,
    monster_group_tbl_192, monster_group_tbl_193, monster_group_tbl_194, monster_group_tbl_195, monster_group_tbl_196, monster_group_tbl_197, monster_group_tbl_198, monster_group_tbl_199,
    monster_group_tbl_200, monster_group_tbl_201, monster_group_tbl_202, monster_group_tbl_203, monster_group_tbl_204, monster_group_tbl_205, monster_group_tbl_206, monster_group_tbl_207,
    monster_group_tbl_208, monster_group_tbl_209, monster_group_tbl_210, monster_group_tbl_211, monster_group_tbl_212, monster_group_tbl_213, monster_group_tbl_214, monster_group_tbl_215,
    monster_group_tbl_216, monster_group_tbl_217, monster_group_tbl_218, monster_group_tbl_219, monster_group_tbl_220, monster_group_tbl_221, monster_group_tbl_222, monster_group_tbl_223,
    monster_group_tbl_224, monster_group_tbl_225, monster_group_tbl_226, monster_group_tbl_227, monster_group_tbl_228, monster_group_tbl_229, monster_group_tbl_230, monster_group_tbl_231,
    monster_group_tbl_232, monster_group_tbl_233, monster_group_tbl_234, monster_group_tbl_235, monster_group_tbl_236, monster_group_tbl_237, monster_group_tbl_238, monster_group_tbl_239,
    monster_group_tbl_240, monster_group_tbl_241, monster_group_tbl_242, monster_group_tbl_243, monster_group_tbl_244, monster_group_tbl_245, monster_group_tbl_246, monster_group_tbl_247,
    monster_group_tbl_248, monster_group_tbl_249, monster_group_tbl_250, monster_group_tbl_251, monster_group_tbl_252, monster_group_tbl_253, monster_group_tbl_254, monster_group_tbl_255,
    monster_group_tbl_256, monster_group_tbl_257, monster_group_tbl_258, monster_group_tbl_259, monster_group_tbl_260, monster_group_tbl_261, monster_group_tbl_262, monster_group_tbl_263,
    monster_group_tbl_264, monster_group_tbl_265, monster_group_tbl_266, monster_group_tbl_267, monster_group_tbl_268, monster_group_tbl_269, monster_group_tbl_270, monster_group_tbl_271,
    monster_group_tbl_272, monster_group_tbl_273, monster_group_tbl_274, monster_group_tbl_275, monster_group_tbl_276, monster_group_tbl_277, monster_group_tbl_278, monster_group_tbl_279,
    monster_group_tbl_280, monster_group_tbl_281, monster_group_tbl_282, monster_group_tbl_283, monster_group_tbl_284, monster_group_tbl_285, monster_group_tbl_286, monster_group_tbl_287,
    monster_group_tbl_288, monster_group_tbl_289, monster_group_tbl_290, monster_group_tbl_291, monster_group_tbl_292, monster_group_tbl_293, monster_group_tbl_294, monster_group_tbl_295,
    monster_group_tbl_296, monster_group_tbl_297, monster_group_tbl_298, monster_group_tbl_299, monster_group_tbl_300, monster_group_tbl_301, monster_group_tbl_302, monster_group_tbl_303,
    monster_group_tbl_304, monster_group_tbl_305, monster_group_tbl_306, monster_group_tbl_307, monster_group_tbl_308, monster_group_tbl_309, monster_group_tbl_310, monster_group_tbl_311,
    monster_group_tbl_312, monster_group_tbl_313, monster_group_tbl_314, monster_group_tbl_315, monster_group_tbl_316, monster_group_tbl_317, monster_group_tbl_318, monster_group_tbl_319,
    monster_group_tbl_320, monster_group_tbl_321, monster_group_tbl_322, monster_group_tbl_323, monster_group_tbl_324, monster_group_tbl_325, monster_group_tbl_326, monster_group_tbl_327,
    monster_group_tbl_328, monster_group_tbl_329,
};
}  // namespace encounter_rows
