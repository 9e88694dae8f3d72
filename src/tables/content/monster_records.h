#pragma once
// The monster roster by monster number (0-400): image (model in the low
// byte, colour variant above), size class, model scale in percent, base
// level, 17, home map (-1 none). Rows 300-348 are the records of monsters
// 200-248 on difficulty 2, each its normal row a level above; filler rows
// {0, 0, 100, 1, 17, -1} hold no monster.
#include <array>
#include <cstdint>

namespace monster_rows {
inline constexpr std::array<std::array<int16_t, 6>, 401> monster_dat_tbl2{{
    {0, 0, 90, 8, 17, 7},  // lives in the shrine of Kardo Island, where it is met
    {256, 0, 90, 10, 17, 9},  // lives on Selim Island, where it is met
    {512, 0, 90, 16, 17, 13},
    {768, 0, 90, 15, 17, 18},
    {1024, 1, 100, 24, 17, 24},  // lives in the Umbra Domain, where it is met
    {1280, 0, 90, 20, 17, 28},
    {1, 0, 100, 2, 17, 4},
    {257, 0, 100, 3, 17, 4},
    {513, 0, 100, 16, 17, 13},
    {769, 0, 100, 15, 17, 18},
    {1025, 1, 110, 24, 17, 24},  // lives in the Umbra Domain, where it is met
    {1281, 0, 100, 19, 17, 29},
    {2, 0, 80, 3, 17, 4},
    {258, 0, 80, 10, 17, 9},
    {514, 0, 80, 22, 17, 23},
    {770, 0, 80, 15, 17, 19},
    {3074, 0, 100, 14, 17, -1},
    {3074, 0, 100, 14, 17, -1},
    {3, 2, 180, 61, 17, -1},
    {3075, 0, 100, 14, 17, -1},
    {3075, 0, 100, 15, 17, -1},
    {3075, 0, 100, 15, 17, -1},
    {3075, 0, 100, 15, 17, -1},
    {3075, 0, 100, 15, 17, -1},
    {4, 0, 100, 2, 17, 2},
    {260, 0, 100, 10, 17, 9},
    {516, 0, 100, 13, 17, 14},
    {772, 0, 100, 15, 17, 19},
    {1028, 1, 110, 30, 17, 50},
    {1284, 0, 100, 19, 17, 29},
    {5, 0, 90, 2, 17, 2},
    {261, 0, 90, 10, 17, 9},
    {517, 0, 90, 13, 17, 14},
    {773, 0, 90, 15, 17, 19},
    {1029, 1, 100, 30, 17, 50},
    {1285, 0, 90, 39, 17, 30},
    {6, 0, 90, 3, 17, 4},
    {262, 0, 90, 10, 17, 9},
    {518, 0, 90, 13, 17, 14},
    {774, 0, 90, 16, 17, 20},
    {3078, 0, 100, 20, 17, -1},
    {3078, 0, 100, 20, 17, -1},
    {7, 2, 180, 64, 17, -1},
    {3079, 0, 100, 20, 17, -1},
    {3079, 0, 100, 21, 17, -1},
    {3079, 0, 100, 21, 17, -1},
    {3079, 0, 100, 21, 17, -1},
    {3079, 0, 100, 21, 17, -1},
    {8, 0, 80, 5, 17, 5},
    {264, 0, 80, 9, 17, 7},
    {520, 0, 80, 18, 17, 50},  // lives in Peto Island's pasture, where it is met
    {776, 0, 80, 16, 17, 20},
    {1032, 1, 90, 17, 17, 25},
    {1288, 0, 80, 39, 17, 30},
    {9, 0, 100, 5, 17, 5},
    {265, 0, 100, 10, 17, 9},
    {521, 0, 100, 18, 17, 50},  // lives in Peto Island's pasture, where it is met
    {777, 0, 100, 16, 17, 20},
    {1033, 1, 110, 17, 17, 25},
    {1289, 0, 100, 41, 17, 31},
    {10, 0, 90, 8, 17, 7},
    {266, 0, 90, 12, 17, 11},  // met in Selim's old passage (area 10): its level set by measurement
    {522, 0, 90, 18, 17, 50},  // lives in Peto Island's pasture, where it is met
    {778, 0, 90, 17, 17, 21},
    {3082, 0, 100, 26, 17, -1},
    {3082, 0, 100, 26, 17, -1},
    {11, 2, 180, 66, 17, -1},
    {3083, 0, 100, 26, 17, -1},
    {3083, 0, 100, 27, 17, -1},
    {3083, 0, 100, 27, 17, -1},
    {3083, 0, 100, 27, 17, -1},
    {3083, 0, 100, 27, 17, -1},
    {12, 0, 90, 6, 17, 5},
    {268, 0, 90, 12, 17, 11},  // met in Selim's old passage (area 10): its level set by measurement
    {524, 0, 90, 13, 17, 16},
    {780, 0, 90, 17, 17, 21},
    {1036, 1, 100, 16, 17, 26},
    {3084, 0, 100, 29, 17, -1},
    {13, 0, 100, 6, 17, 5},
    {269, 0, 100, 12, 17, 11},  // met in Selim's old passage (area 10): its level set by measurement
    {525, 0, 100, 13, 17, 16},
    {781, 0, 100, 17, 17, 21},
    {1037, 1, 110, 16, 17, 26},
    {3085, 0, 100, 30, 17, -1},
    {14, 1, 120, 46, 17, -1},  // the ogres wear model 14, a colour picture each; 84-86 are the rare ninth draws of areas 33, 35 and 36 and met in the hell course
    {270, 1, 120, 50, 17, -1},
    {526, 1, 120, 58, 17, -1},
    {782, 1, 110, 17, 17, 27},  // 87-89 and 164-166: the ogres of Sora Island's western crags (area 54), met with the party at 27
    {1038, 1, 120, 18, 17, 27},
    {1294, 1, 110, 18, 17, 27},
    {15, 2, 180, 62, 17, -1},
    {3087, 0, 100, 32, 17, -1},
    {3087, 0, 100, 33, 17, -1},
    {3087, 0, 100, 33, 17, -1},
    {3087, 0, 100, 33, 17, -1},
    {3087, 0, 100, 33, 17, -1},
    {16, 0, 80, 7, 17, 6},
    {272, 0, 80, 9, 17, 7},
    {528, 0, 80, 13, 17, 16},
    {784, 0, 80, 20, 17, 22},  // lives in the Umbra Domain, where it is met
    {1040, 1, 90, 19, 17, 27},
    {1296, 0, 80, 23, 17, 32},
    {17, 0, 90, 7, 17, 6},
    {273, 0, 90, 14, 17, 12},  // Norn Island's woods: level 14, the foot of the island's band
    {529, 0, 90, 13, 17, 17},
    {785, 0, 90, 20, 17, 22},  // lives in the Umbra Domain, where it is met
    {1041, 1, 100, 19, 17, 28},  // lives in Peto Island's woods, where it is met
    {1297, 0, 90, 23, 17, 32},
    {18, 0, 80, 8, 17, 8},  // the old mine's galleries (area 7), met with the party at level 8: its level set by measurement
    {274, 0, 80, 14, 17, 12},  // Norn Island's woods: level 14, the foot of the island's band
    {530, 0, 80, 13, 17, 17},
    {786, 0, 80, 20, 17, 22},  // lives in the Umbra Domain, where it is met
    {3090, 0, 100, 38, 17, -1},
    {3090, 0, 100, 38, 17, -1},
    {19, 2, 180, 71, 17, -1},
    {3091, 0, 100, 38, 17, -1},
    {3091, 0, 100, 39, 17, -1},
    {3091, 0, 100, 39, 17, -1},
    {3091, 0, 100, 39, 17, -1},
    {3091, 0, 100, 39, 17, -1},
    {1536, 1, 110, 30, 17, 47},
    {1792, 1, 100, 61, 17, 43},
    {2048, 0, 90, 66, 17, 45},
    {2304, 0, 90, 87, 17, -1},
    {1537, 0, 100, 46, 17, 34},
    {1793, 1, 110, 61, 17, 43},
    {2049, 0, 100, 66, 17, 45},
    {2305, 0, 100, 75, 17, 49},
    {1538, 1, 90, 30, 17, 50},
    {1794, 0, 80, 19, 17, 29},
    {2050, 0, 80, 46, 17, 34},
    {0, 0, 100, 1, 17, -1},
    {1540, 0, 100, 46, 17, 34},
    {1796, 1, 110, 61, 17, 43},
    {2052, 0, 100, 70, 17, 46},
    {2308, 0, 100, 13, 17, 16},
    {1541, 0, 90, 26, 17, 35},
    {1797, 1, 100, 69, 17, 44},
    {2053, 0, 90, 70, 17, 46},
    {2309, 0, 90, 13, 17, 17},
    {1542, 1, 100, 17, 17, 25},
    {1798, 0, 90, 39, 17, 30},
    {2054, 0, 90, 26, 17, 35},
    {0, 0, 100, 1, 17, -1},
    {1544, 0, 80, 26, 17, 35},
    {1800, 1, 90, 69, 17, 44},
    {2056, 0, 80, 70, 17, 46},
    {2312, 0, 80, 15, 17, 18},
    {1545, 0, 100, 50, 17, 34},
    {1801, 1, 110, 69, 17, 44},
    {2057, 0, 100, 72, 17, 48},
    {2313, 0, 100, 15, 17, 19},
    {1546, 1, 100, 16, 17, 26},
    {1802, 0, 90, 41, 17, 31},
    {2058, 0, 90, 50, 17, 34},
    {0, 0, 100, 1, 17, -1},
    {1548, 0, 90, 41, 17, 31},
    {1804, 0, 90, 50, 17, 34},
    {2060, 1, 100, 64, 17, 51},
    {2316, 0, 90, 74, 17, 48},
    {1549, 0, 100, 23, 17, 32},
    {1805, 0, 100, 58, 17, 41},
    {2061, 1, 110, 64, 17, 51},
    {2317, 0, 100, 70, 17, 48},
    {1550, 1, 110, 18, 17, 27},
    {1806, 1, 120, 19, 17, 27},
    {2062, 1, 120, 19, 17, 27},
    {0, 0, 100, 1, 17, -1},
    {1552, 0, 80, 58, 17, 41},
    {1808, 1, 90, 64, 17, 51},
    {2064, 0, 80, 74, 17, 49},
    {2320, 0, 80, 16, 17, 20},
    {1553, 0, 90, 58, 17, 41},
    {1809, 1, 100, 66, 17, 45},
    {2065, 0, 90, 74, 17, 49},
    {2321, 0, 90, 17, 17, 21},
    {1554, 1, 90, 19, 17, 27},
    {1810, 0, 80, 46, 17, 33},
    {2066, 0, 80, 59, 17, 42},
    {0, 0, 100, 1, 17, -1},
    {263, 0, 70, 8, 17, 8},  // the old mine's galleries, as monster 108
    {519, 0, 70, 14, 17, 12},  // Norn Island's woods: level 14, the foot of the island's band
    {775, 0, 70, 13, 17, 17},
    {1031, 0, 70, 22, 17, 23},  // lives in the Umbra Domain, where it is met
    {1287, 0, 70, 20, 17, 28},
    {1543, 0, 70, 46, 17, 33},
    {1799, 0, 70, 59, 17, 42},
    {0, 0, 100, 1, 17, -1},
    {267, 0, 70, 8, 17, 8},  // the old mine's galleries, as monster 108
    {523, 0, 70, 17, 17, 13},
    {779, 0, 70, 15, 17, 18},
    {1035, 0, 70, 22, 17, 23},  // lives in the Umbra Domain, where it is met
    {1291, 0, 70, 20, 17, 28},
    {1547, 0, 70, 46, 17, 33},
    {1803, 0, 70, 59, 17, 42},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {2305, 1, 220, 7, 17, 5},
    {26, 0, 100, 3, 17, 7},  // Hunter Dane, the knight in black on the roof of Elna Island's tower (formation 251), met with the party at level 4
    {2564, 2, 250, 10, 17, 9},  // the mine's beast, met at the cave-in with the party at level 8 (the replay's level): its level set by measurement
    {2577, 0, 160, 7, 17, 9},  // Selim Island's south shore, the tide pools (area 52), met with the party at 12 to 14
    {2572, 1, 200, 9, 17, 11},  // the beach's captain, met with the party at level 8 (the replay's level after the mine): its level set by measurement
    {2828, 0, 120, 7, 17, 9},  // Selim Island's south shore, the tide pools (area 52)
    {29, 2, 150, 9, 17, 13},  // the Gaia Serpent, the guardian of Norn Island's lake (formation 254): its level set by measurement
    {2560, 1, 220, 18, 17, 27},  // the warren at Sora Island's plateau's east end (area 53), met with the party at 27
    {282, 0, 100, 11, 17, 15},  // Morgan the Hunter, Varga's shadow in the chamber of Vaska Island's seal (formation 255): its level set by measurement
    {30, 2, 140, 5, 17, 10},  // the guardian of Selim's ruins (its home), met with the party at levels 9 and 10 (the replay's after its growth in the ruins' east wing): its level set by measurement
    {2566, 2, 280, 11, 17, 17},  // the Elder Treant of Tiol Island's withered forest (its home), met with the party at level 21
    {2568, 1, 200, 7, 17, 18},  // the Queen Bee of the ruins' dam (its home), met with the party at level 20
    {28, 0, 100, 13, 17, 19},  // the Motley Pierrot of the passage (its home), met with the party at level 20
    {538, 0, 100, 15, 17, 20},
    {3084, 0, 140, 8, 17, 21},  // Sultan Scorpion, the keeper of the flame in Garm Island's lava cave (four of them in formation 258)
    {283, 0, 100, 14, 17, 22},  // Hunter Lysa, who bars the Umbra Domain's gate (formation 263), met with the party at level 30
    {31, 3, 260, 12, 17, 22},  // the Gigantes that holds Lucia in the Umbra Domain (formation 260), met with the party at level 30
    {2569, 0, 130, 12, 17, 22},  // the Python Knights at the Gigantes's side (two of them in formation 260)
    {284, 0, 100, 18, 17, 23},
    {539, 0, 100, 15, 17, 24},  // Monk Rudra, optional boss of the deepest place (formation 267), met with the party at level 30
    {285, 2, 150, 13, 17, 25},  // Luka Island's Mist Serpent, at the small islands' band
    {2820, 1, 220, 9, 17, 26},  // Milo Island's Fang King, at the small islands' band
    {794, 0, 100, 12, 17, 27},  // Keeper Borg, the stone warden of Sora Island's pedestal (formation 270), met with the party at level 30
    {2317, 3, 300, 18, 17, 23},  // the Galaxy Roc, optional boss of the east gallery (formation 271), met with the party at level 30
    {2834, 1, 220, 18, 17, 28},  // Peto Island's Mantis Lord, at the small islands' band
    {27, 2, 160, 18, 17, 24},  // Kaldor, Varga's true shape at the Umbra Domain's core (formation 265), met with the party at level 30
    {540, 2, 120, 14, 17, 29},  // Yuno Island's Sky Captain, at the small islands' band
    {259, 2, 200, 18, 17, 30},  // the Musk Titan, the Aether ruins' guardian (formation 274), met with the party at level 30
    {1050, 0, 100, 18, 17, 31},  // the Shade Hunter on the Aether stairway (formation 275), met with the party at level 30
    {32, 2, 160, 55, 17, 51},
    {2055, 2, 200, 19, 17, 32},  // the Carmine Dragon of the trial's west altar (formation 276), met with the party at level 30
    {33, 2, 160, 19, 17, 33},  // the Nabu Guardian of the trial's east altar (formation 277), met with the party at level 30
    {34, 2, 150, 18, 17, 26},  // hides in Milo Island's phantom hollow; met with a party of 30, the level the rank-SS request can first be held at
    {2059, 2, 200, 19, 17, 41},  // the Gryphon of the trial's north altar (formation 278), met with the party at level 30
    {35, 1, 140, 17, 17, 42},  // the Shroud Wraith, bounty 279 of the keeper's ledger, met with the party at level 30
    {2824, 2, 240, 17, 17, 43},  // the Kaiser Beetle, bounty 280 of the keeper's ledger, met with the party at level 30
    {271, 2, 200, 18, 17, 44},  // the Minotaur, bounty 281 of the keeper's ledger, met with the party at level 30
    {3073, 2, 260, 18, 17, 45},  // the Azure Wyrm, bounty 282 of the keeper's ledger, met with the party at level 30
    {286, 1, 140, 19, 17, 46},  // the Mummy King, bounty 283 of the keeper's ledger, met with the party at level 30
    {275, 2, 200, 19, 17, 48},  // the Nue, bounty 284 of the keeper's ledger, met with the party at level 30
    {795, 1, 120, 20, 17, 49},  // the Dagger Queen, bounty 285 of the keeper's ledger, met with the party at level 30
    {292, 2, 160, 18, 17, 50},  // the Astral Lord, bounty 286 of the keeper's ledger, met with the party at level 30
    {0, 0, 100, 1, 17, -1},
    {289, 2, 170, 20, 17, -1},  // the Void Herald, the heart's first seal (formation 287), met with the party at level 30
    {290, 1, 150, 20, 17, -1},  // the Abyss Knight, the heart's second seal (formation 296), met with the party at level 30
    {291, 1, 150, 21, 17, -1},  // Doom Warden alpha of the west seal (formation 288), met with the party at level 30
    {547, 1, 150, 21, 17, -1},  // Doom Warden beta of the east seal (formation 289), met with the party at level 30
    {803, 1, 150, 16, 17, -1},  // Doom Warden gamma of the north seal (formation 295), met with the party at level 30
    {36, 0, 160, 24, 17, -1},  // Primal Murok, the last battle (formation 266), met with the party at level 30; its level is the highest of the bosses'
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {2305, 1, 220, 8, 17, 41},
    {26, 0, 100, 4, 17, 14},
    {2564, 2, 250, 11, 17, 16},
    {2577, 0, 160, 8, 17, 16},  // 303, 305 and 307: the tide pools' and the warren's monsters a level above their normal records on the tough difficulty (a difficulty-2 level is always higher), whose rates make them harder as they do every area's monsters
    {2572, 1, 200, 10, 17, 18},
    {2828, 0, 120, 8, 17, 18},
    {29, 2, 150, 10, 17, 20},
    {2560, 1, 220, 19, 17, 21},
    {282, 0, 100, 12, 17, 22},
    {30, 2, 140, 6, 17, 23},
    {2566, 2, 280, 12, 17, 24},
    {2568, 1, 200, 8, 17, 25},
    {28, 0, 100, 14, 17, 26},
    {538, 0, 100, 16, 17, 27},
    {3084, 0, 140, 9, 17, 28},
    {283, 0, 100, 15, 17, 29},
    {31, 3, 260, 13, 17, 29},
    {2569, 0, 130, 13, 17, 29},
    {284, 0, 100, 19, 17, 30},
    {539, 0, 100, 16, 17, 31},
    {285, 2, 150, 14, 17, 32},
    {2820, 1, 220, 10, 17, 33},
    {794, 0, 100, 13, 17, 34},
    {2317, 3, 300, 19, 17, 30},
    {2834, 1, 220, 19, 17, 35},
    {27, 7, 160, 19, 17, 31},
    {540, 7, 120, 15, 17, 31},
    {259, 2, 200, 19, 17, 2},
    {1050, 0, 100, 19, 17, 3},
    {32, 2, 160, 56, 17, 23},
    {2055, 2, 200, 20, 17, 32},
    {33, 2, 160, 20, 17, 33},
    {34, 2, 150, 19, 17, 26},
    {2059, 2, 200, 20, 17, 41},
    {35, 1, 140, 18, 17, 42},
    {2824, 2, 240, 18, 17, 43},
    {271, 2, 200, 19, 17, 44},
    {3073, 2, 260, 19, 17, 45},
    {286, 1, 140, 101, 17, 46},  // the Mummy King (bounty 283) keeps its old tough record: the one record above level 99
    {275, 2, 200, 20, 17, 48},
    {795, 1, 120, 21, 17, 49},
    {292, 2, 160, 19, 17, 50},
    {0, 0, 100, 1, 17, -1},
    {289, 2, 170, 21, 17, -1},
    {290, 1, 150, 21, 17, -1},
    {291, 1, 150, 22, 17, -1},
    {547, 1, 150, 22, 17, -1},
    {803, 1, 150, 17, 17, -1},
    {36, 7, 160, 25, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1},
    {0, 0, 100, 1, 17, -1}
}};
}  // namespace monster_rows
