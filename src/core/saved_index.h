#pragma once
// Named indexes of the saved arrays: the event variables scr_hensu (16-bit
// words), the event flags scr_flg (bytes) and the system record sys_save
// (bytes). Each array has one list here, grouped by the subsystem that owns
// the entries:
//
//   X(owner, name, first, count)
//
// `first` is the first element, `count` the number of elements the entry
// covers: a 32-bit value in two adjacent words covers 2, a per-character
// block of eight words covers 8, a bit field covers the words or bytes that
// hold its bits. A value whose halves lie apart is two entries (its low and
// its high half). The lists expand into `inline constexpr int` names in
// namespaces hensu, flg and sys, and into tables that a test walks to find
// an element claimed by two entries.
//
// Owners: core, render, device, party, script, field, battle, menu.
// Per-character blocks are indexed by the character number c (0..7) unless
// their comment says otherwise.

// clang-format off

// ---- scr_hensu: the event variables (6,000 signed 16-bit words) ----
#define MH_SCR_HENSU_INDEXES(X) \
  X(script, kScriptState,         0,    1)   /* the running script's state word */ \
  X(script, kCharListPos,         1,    1)   /* position of the map's character list */ \
  X(script, kEventListPos,        2,    1)   /* event-list scan position */ \
  X(script, kEventKind,           3,    1)   /* kind of the running event, 0 none: the field's event lock */ \
  X(script, kChoiceIndex,         4,    1)   /* index of the choice taken in a message */ \
  X(script, kEndRequest,          6,    1)   /* end request of a script: 1 title, 2 map reload, 6 warp, 7 clear notice, 10 staff roll */ \
  X(script, kMessageStyle,        7,    1)   /* message window style, 0 or 1 */ \
  X(script, kEventChr,            10,   1)   /* character an event concerns, 200 none */ \
  X(script, kCauseChr,            11,   1)   /* character that caused the event, 200 none */ \
  X(script, kRandomKind,          12,   1)   /* special write: 2 kept, 3 random, 14 parameter code */ \
  X(script, kDiceFace,            13,   1)   /* dice face or member type handed to an event */ \
  X(script, kEventListStart,      15,   1)   /* start of the map's event list, read unsigned */ \
  X(party,  kArenaCourseNameRow,  18,   2)   /* arena name rows: course and round (18, 19) */ \
  X(script, kEventTimer,          20,   1)   /* event timer; some windows hide a row while it is below 30 */ \
  X(script, kStoryWord21,         21,   1)   /* a story word; the save after the ending sets it */ \
  X(battle, kCannonLevel,         22,   1)   /* cannon charge level; above 74 allows five charges */ \
  X(field,  kSeaProgress,         23,   1)   /* sea progress; above 84 the far sea area */ \
  X(party,  kHunterRank,          26,   1)   /* hunter rank, kept in step with the hunter experience */ \
  X(script, kKeyClearDone,        27,   1)   /* set when the key clearing before an event has run out */ \
  X(party,  kArenaCourse,         28,   1)   /* arena course 0..3 */ \
  X(menu,   kNamedMembers,        31,   1)   /* members up to this number show their names */ \
  X(field,  kWorldPointMark,      33,   1)   /* marks the chosen world-map point */ \
  X(render, kFaceExpression,      38,   8)   /* facial expression of character c (38 + c) */ \
  X(party,  kArenaGroupRow,       48,   1)   /* arena name row: group */ \
  X(script, kStatSumWord,         50,   1)   /* a statistic sum written by the text codes */ \
  X(party,  kMegalithsCaught,     53,   1)   /* the battles' count of guild request 15: Megaliths caught on Milo Island */ \
  X(party,  kMiloBatsDown,        54,   1)   /* the battles' count of guild request 28: Pouch Bats defeated on Milo Island */ \
  X(party,  kPetoToadsDown,       55,   1)   /* the battles' count of guild request 29: Venom Toads defeated on Peto Island */ \
  X(script, kStoryWord56,         56,   1)   /* a story word set by an event */ \
  X(party,  kWrensCaught,         58,   1)   /* the battles' count of guild request 5: Flame Wrens caught on Norn Island */ \
  X(device, kLoadCleared,         59,   1)   /* cleared by every load */ \
  X(party,  kMineBatsDown,        60,   1)   /* the battles' count of guild request 2: Pouch Bats defeated in Kardo's mine */ \
  X(field,  kHomeWords,           61,   9)   /* cleared on entering map 0 */ \
  X(script, kBoardChanged,        70,   1)   /* set when the quest board changed */ \
  X(field,  kCheckPattern,        75,   1)   /* pattern number of the check-up icon */ \
  X(script, kBalloonSpeaker,      84,   1)   /* speaker of the balloon, -1 none */ \
  X(script, kMusicRequest,        88,   1)   /* pending music request of the scripts: -1 none, 99 stop */ \
  X(script, kStaffRollRequest,    89,   1)   /* the staff roll is to follow */ \
  X(script, kClearCount,          90,   1)   /* times the game has been cleared; non-zero ends the staff roll on the title */ \
  X(field,  kPlayerFacing,        92,   1)   /* the player's facing, each walking frame */ \
  X(field,  kAirshipPos,          93,   2)   /* airship position x, y */ \
  X(field,  kVehicle3Pos,         95,   2)   /* third vehicle position x, y */ \
  X(script, kNewGameWord98,       98,   1)   /* set to -1 by a new game */ \
  X(field,  kMapWords,            100,  20)  /* per-map words cleared on an ordinary map entry (100..119) */ \
  X(party,  kQuestBoard,          120,  30)  /* board availability of guild quest q (120 + q) */ \
  X(menu,   kShopGreeting,        250,  1)   /* greeting set of the current shop, 0..11 */ \
  X(field,  kWorldPos,            251,  2)   /* saved world position x, y */ \
  X(field,  kShipPos,             253,  2)   /* ship position x, y */ \
  X(party,  kCoinsLow,            255,  1)   /* coins, low word (high word kCoinsHigh) */ \
  X(field,  kWarpItemLock,        256,  1)   /* warp items usable only while 0 */ \
  X(script, kRandomLimit,         257,  1)   /* limit of the next random variable draw */ \
  X(field,  kWorldDestination,    258,  1)   /* world-map destination word; -1 at a new game */ \
  X(script, kMapMusicHold,        259,  1)   /* map music hold; 99 when released */ \
  X(field,  kLogicalMap,          260,  1)   /* the logical map the game resumes on */ \
  X(battle, kRetryState,          261,  1)   /* battle retry state: 2 fade in after a retry */ \
  X(script, kTintColour,          262,  2)   /* colour of the script tint, 32-bit ARGB: 262 low, 263 high */ \
  X(field,  kEscapeLock,          264,  1)   /* the map's exit offered only while 0 */ \
  X(field,  kReturnPos,           265,  3)   /* return position x, y and facing (low byte) */ \
  X(field,  kEntrance,            268,  1)   /* entrance of the map being entered; cleared by the map loader */ \
  X(party,  kPartyOrder,          269,  6)   /* party order: up to six character numbers, the first negative ends it */ \
  X(script, kMapEvent,            275,  1)   /* the current map event; 9999 none (set by a new game) */ \
  X(script, kMessageGameState,    276,  1)   /* message game: 2 start, 3 running, 1 ended, 0 none */ \
  X(script, kMessageGameKind,     277,  1)   /* kind of the running message game */ \
  X(script, kMessageEntry,        278,  1)   /* message entry state: 9999 none, 10000 + entry */ \
  X(core,   kPlayTime,            280,  4)   /* play time in ms, 64-bit, 280 lowest */ \
  X(core,   kPlayHours,           284,  1)   /* whole hours of the play time */ \
  X(core,   kPlaySeconds,         285,  1)   /* seconds within the hour of the play time */ \
  X(script, kBustUpWord,          286,  1)   /* bust-up word cleared by the message end */ \
  X(menu,   kShopWeaponTab,       287,  1)   /* the sell screen's weapon tab is chosen */ \
  X(party,  kLastItemRef,         288,  1)   /* reference of the last item given or taken */ \
  X(script, kRandomDraw,          289,  1)   /* random number drawn before a variable test */ \
  X(field,  kViewCount,           290,  1)   /* number of viewports minus one (0 or 1) */ \
  X(field,  kViewChars,           291,  2)   /* field character that viewport i follows */ \
  X(script, kJumpLabel,           293,  1)   /* label of the last message jump to a map event; 9999 at a new game */ \
  X(field,  kContinueX,           294,  1)   /* continue position: x */ \
  X(field,  kContinueY,           295,  1)   /* continue position: y */ \
  X(field,  kContinueMake,        296,  2)   /* continue position: the creation (home) x, y */ \
  X(script, kRandomMax,           298,  1)   /* upper bound of a random text operand */ \
  X(field,  kFieldMap,            299,  1)   /* number of the current field map */ \
  X(field,  kFieldPlace,          300,  1)   /* place within the current field map */ \
  X(menu,   kShopRequest,         301,  1)   /* pending shop of the scripts; 0 none */ \
  X(party,  kPendingItem,         302,  1)   /* item number an add of item 0 takes */ \
  X(menu,   kShopKind,            303,  1)   /* shop kind: 0 item shop, 1 equipment shop */ \
  X(field,  kDamageFloorLock,     304,  1)   /* damage floors locked when non-zero */ \
  X(field,  kSwitchLock,          305,  1)   /* party switch locked when non-zero */ \
  X(script, kMessageSearchPos,    306,  1)   /* position a message search starts from */ \
  X(party,  kEnergyPool,          308,  2)   /* the energy pool, 32-bit */ \
  X(field,  kGraceSteps,          310,  1)   /* encounter grace steps */ \
  X(field,  kVisitedBits,         312,  3)   /* visited world-map points, bits from 1 */ \
  X(field,  kScriptFacing,        316,  1)   /* facing placed by a script (low byte) */ \
  X(script, kMessageGameParam,    317,  1)   /* parameter of the running message game (arena group, 250, 999) */ \
  X(script, kShownAmount,         318,  1)   /* the amount shown by the last item text, low 16 bits */ \
  X(field,  kBoxesReset,          319,  1)   /* when set, every box is closed first */ \
  X(field,  kBoxOpenBits,         320,  34)  /* opened treasure boxes: bit b in 320 + b / 16; words up to 392 are kept for them */ \
  X(party,  kChartCount,          393,  1)   /* chart counter; chart 1 is due when it equals kChartGoal */ \
  X(party,  kHpLow,               394,  8)   /* current HP of c, low word (high word kHpHigh) */ \
  X(party,  kHpLevelLow,          402,  8)   /* HP level word of c, low word (high word kHpLevelHigh) */ \
  X(party,  kEnergy,              410,  8)   /* current EN of c */ \
  X(party,  kEnLevel,             418,  8)   /* EN level word of c */ \
  X(party,  kResist,              426,  40)  /* five blocks of eight set to 0 by a new game (426, 434, 442, 450, 458 + c) */ \
  X(party,  kEquipPlace4,         466,  8)   /* equipment place 4 of c, -1 empty */ \
  X(party,  kStrLevel,            474,  8)   /* STR level word of c */ \
  X(party,  kVitLevel,            490,  8)   /* VIT level word of c */ \
  X(party,  kIntLevel,            498,  8)   /* INT level word of c */ \
  X(party,  kSpdLevel,            506,  8)   /* SPD level word of c */ \
  X(party,  kEquipPlace0,         514,  8)   /* equipment place 0 of c, -1 empty */ \
  X(party,  kEquipPlace1,         522,  8)   /* equipment place 1 of c, -1 empty */ \
  X(party,  kEquipPlace3,         530,  8)   /* equipment place 3 of c, -1 empty */ \
  X(party,  kBattleRow,           538,  8)   /* battle row of c: 0 front, else rear */ \
  X(party,  kHpPermLow,           546,  8)   /* HP permanent word of c, low word (high word kHpPermHigh) */ \
  X(party,  kEnPerm,              554,  8)   /* EN permanent word of c */ \
  X(party,  kStrPerm,             562,  8)   /* STR permanent word of c */ \
  X(party,  kVitPerm,             570,  8)   /* VIT permanent word of c */ \
  X(party,  kSpdPerm,             578,  8)   /* SPD permanent word of c */ \
  X(party,  kIntPerm,             586,  8)   /* INT permanent word of c */ \
  X(party,  kEquipPlace5,         594,  8)   /* equipment place 5 of c, -1 empty */ \
  X(party,  kSkillBits,           602,  120) /* skill bit field of c: 15 words at 602 + 15c */ \
  X(party,  kHpEquipLow,          722,  8)   /* HP equipment word of c, low word (high word kHpEquipHigh) */ \
  X(party,  kEnEquip,             730,  8)   /* EN equipment word of c */ \
  X(party,  kLevel,               738,  8)   /* level of c */ \
  X(party,  kExpToNext,           746,  16)  /* experience still needed by c, 32-bit at 746 + 2c */ \
  X(party,  kChartGoal,           762,  1)   /* chart goal (111 at a new game) */ \
  X(field,  kMapReset763,         763,  1)   /* cleared by a map load */ \
  X(battle, kBestLevel,           764,  1)   /* best level reached (a statistic) */ \
  X(party,  kCurrentQuest,        765,  1)   /* the current quest, written by slot saves */ \
  X(battle, kSkillCursor,         768,  8)   /* last cursor of c in the battle-skill list */ \
  X(party,  kCharWord776,         776,  8)   /* set to 3 by a new game */ \
  X(battle, kMagicCursor,         784,  8)   /* last cursor of c in the magic list */ \
  X(battle, kSkillGaugeMax,       792,  8)   /* skill gauge limit of c (100 at a new game) */ \
  X(battle, kSkillGauge,          800,  8)   /* skill gauge of c */ \
  X(party,  kTotalExp,            808,  16)  /* total experience of c, 32-bit at 808 + 2c */ \
  X(battle, kParalysisCount,      824,  8)   /* paralysis counter of c */ \
  X(battle, kPoisonCount,         832,  8)   /* poison counter of c */ \
  X(party,  kElementSlots,        864,  32)  /* four element slots of c at 864 + 4c, -1 empty */ \
  X(party,  kElementWords,        896,  40)  /* five element words of c (896, 904, 912, 920, 928 + c) */ \
  X(party,  kStrEquip,            936,  8)   /* STR equipment word of c */ \
  X(party,  kVitEquip,            944,  8)   /* VIT equipment word of c */ \
  X(party,  kSpdEquip,            952,  8)   /* SPD equipment word of c */ \
  X(party,  kIntEquip,            960,  8)   /* INT equipment word of c */ \
  X(party,  kAtkBonus,            968,  8)   /* ATK percentage of c */ \
  X(party,  kDefBonus,            976,  8)   /* DEF percentage of c */ \
  X(battle, kSemiAutoAction,      984,  8)   /* semi-automatic action of c: last command */ \
  X(battle, kSemiAutoData,        992,  8)   /* semi-automatic action of c: its item or skill */ \
  X(party,  kFormationWord,       1000, 1)   /* formation word, swapped with 1072 by the formation copy */ \
  X(device, kStatBattleValue,     1003, 2)   /* achievement counter: a value set by the battle rules, 32-bit */ \
  X(device, kStatEnergySpent,     1005, 2)   /* achievement counter: energy spent, 32-bit */ \
  X(device, kStatUnused1007,      1007, 2)   /* achievement counter without a caller, 32-bit */ \
  X(device, kStatOverkills,       1009, 1)   /* achievement counter: most overkills in a row */ \
  X(device, kStatBigDamage,       1010, 2)   /* achievement counter: largest damage of the battle display, 32-bit */ \
  X(device, kStatHits,            1012, 1)   /* achievement counter: most consecutive hits */ \
  X(battle, kTactic,              1013, 8)   /* tactic of c, 0..4 */ \
  X(battle, kStatusCount1021,     1021, 8)   /* status counter 38 of c */ \
  X(battle, kFloatCount,          1029, 8)   /* floating counter of c */ \
  X(device, kStatHarvests,        1037, 1)   /* achievement counter: plant-pot harvests */ \
  X(party,  kStatus,              1040, 8)   /* status bits of c */ \
  X(device, kStatRefines,         1048, 1)   /* achievement counter: energy refinements */ \
  X(device, kStatResultCount,     1049, 1)   /* achievement counter kept by the battle result */ \
  X(battle, kElementCharges,      1050, 5)   /* cannon element charges, element + 1 */ \
  X(device, kStatQuests,          1057, 1)   /* achievement counter: quests cleared */ \
  X(battle, kBattlesSinceVariant, 1058, 1)   /* battle set-ups since the last colour variant */ \
  X(battle, kChargeCount,         1071, 1)   /* number of cannon element charges */ \
  X(party,  kFormationCopy,       1072, 1)   /* copy of the formation word */ \
  X(device, kStatSteals,          1073, 2)   /* achievement counter: steals and battle results, 32-bit */ \
  X(device, kStatUnused1075,      1075, 2)   /* achievement counter without a caller, 32-bit */ \
  X(party,  kTopWeaponLevel,      1078, 1)   /* highest weapon level reached */ \
  X(battle, kBestTotalDamage,     1079, 3)   /* highest total damage in one battle, 48-bit */ \
  X(field,  kFloorDamagePattern,  1082, 1)   /* floor-damage spot: pattern */ \
  X(field,  kFloorDamageX,        1083, 1)   /* floor-damage spot: x */ \
  X(field,  kFloorDamageY,        1084, 1)   /* floor-damage spot: y */ \
  X(device, kStatSkills,          1085, 2)   /* achievement counter: skills used, 32-bit */ \
  X(script, kEncounterLock,       1088, 1)   /* encounters locked by a script */ \
  X(script, kTreasureLock,        1089, 1)   /* treasure locked by a script */ \
  X(script, kFieldEvent,          1090, 1)   /* the current event of the field; the back picture of effect 9 */ \
  X(field,  kEncounterCountdown,  1092, 1)   /* encounter countdown */ \
  X(party,  kLastHuntBig,         1093, 1)   /* big-monster flag of the hunt completed last */ \
  X(field,  kEncounterHold,       1094, 1)   /* encounter hold; a negative value is cleared */ \
  X(field,  kEatResult,           1095, 1)   /* 1 when the eaten id was negative */ \
  X(field,  kHiddenTileTimer,     1096, 1)   /* countdown that shows the hidden tiles */ \
  X(device, kStatPaces,           1097, 2)   /* achievement counter: paces walked, 32-bit */ \
  X(device, kStatDefeated,        1099, 2)   /* achievement counter: enemies defeated, 32-bit */ \
  X(device, kStatItems,           1101, 2)   /* achievement counter: items used, 32-bit */ \
  X(device, kStatTopDamage,       1103, 2)   /* achievement counter: largest damage dealt, 32-bit */ \
  X(device, kStatBoxes,           1105, 1)   /* achievement counter: boxes opened by scripts */ \
  X(field,  kEncounterTrigger,    1106, 1)   /* encounter trigger */ \
  X(field,  kGroupPicked,         1107, 1)   /* cleared whenever a monster group is picked */ \
  X(party,  kAutoQuestEvent,      1109, 1)   /* event of the automatic quest completed */ \
  X(field,  kContinueFacing,      1110, 1)   /* continue position: facing */ \
  X(field,  kScriptPos,           1111, 2)   /* position placed by a script: x, y */ \
  X(field,  kLogicalMapMark,      1114, 1)   /* 2 at a new game, 1 after a warp to logical map 1 */ \
  X(party,  kHpHigh,              1115, 8)   /* current HP of c, high word */ \
  X(party,  kHpLevelHigh,         1123, 8)   /* HP level word of c, high word */ \
  X(party,  kHpPermHigh,          1131, 8)   /* HP permanent word of c, high word */ \
  X(party,  kHpEquipHigh,         1139, 8)   /* HP equipment word of c, high word */ \
  X(party,  kEquipPlace6,         1219, 8)   /* equipment place 6 of c, -1 empty */ \
  X(party,  kEquipPlace7,         1227, 8)   /* equipment place 7 of c, -1 empty */ \
  X(party,  kEquipPlace8,         1235, 8)   /* equipment place 8 of c, -1 empty */ \
  X(party,  kCoinsHigh,           1249, 1)   /* coins, high word */ \
  X(menu,   kWorldMapWord,        1250, 1)   /* cleared when the world-map screen opens */ \
  X(party,  kAcceptedQuests,      1251, 6)   /* the six accepted quest slots; a generated hunt is 9001 + slot */ \
  X(party,  kHunterExp,           1257, 1)   /* hunter experience, read unsigned */ \
  X(party,  kBoardRefresh,        1258, 1)   /* quest board refresh counter 0..9 */ \
  X(party,  kBoardBits,           1259, 3)   /* 48-bit set of picked board positions */ \
  X(party,  kLastAccepted,        1262, 1)   /* the last accepted quest on request */ \
  X(party,  kQuestRecords,        1263, 39)  /* quest records, two bits each (1263 + r / 8) */ \
  X(party,  kHaveItemCount,       1302, 1)   /* number of entries of the owned-item list */ \
  X(party,  kHaveItemList,        1303, 335) /* the owned-item list, in order of first acquisition */ \
  X(party,  kWornWeaponInstance,  1694, 6)   /* instance number of the weapon worn by c (1694 + c, c 0..5; 0..3 wear weapons) */ \
  X(party,  kWeaponStock,         1700, 150) /* weapon stock places */ \
  X(party,  kWeaponWork,          1850, 1200) /* weapon work records n = 1..150, eight words at 1850 + 8(n - 1) */ \
  X(party,  kStatEnergyGained,    3188, 2)   /* energy gained, 32-bit */ \
  X(device, kStatBestiary,        3190, 1)   /* achievement counter: bestiary entries */ \
  X(device, kStatCaptures,        3191, 1)   /* achievement counter: monsters captured */ \
  X(party,  kEquipPlace2,         3192, 8)   /* equipment place 2 of c, -1 empty */ \
  X(party,  kPotSeed,             3201, 3)   /* seed planted in pot p */ \
  X(party,  kPotProduct,          3204, 3)   /* product item of pot p (above 99 a weapon) */ \
  X(party,  kPotYield,            3207, 3)   /* number of products pot p gives */ \
  X(party,  kPotTime,             3210, 18)  /* planting time of pot p: year, month, day, hour, minute, second (3210, 3213, ... + p) */ \
  X(device, kStatUnused3228,      3228, 1)   /* achievement counter; the plant-pot screen counts each planting here */ \
  X(party,  kCarriedMaterials,    3229, 6)   /* carried material slots */ \
  X(party,  kHomeMaterials,       3245, 100) /* home material slots */ \
  X(party,  kCarriedElements,     3450, 6)   /* element of the material in carried slot i */ \
  X(party,  kMaterialsPacked,     3467, 1)   /* 1 once the material lists of a loaded game were packed */ \
  X(field,  kTrapDestinations,    3470, 18)  /* trap destinations */ \
  X(field,  kTrapData,            3488, 48)  /* trap slots s (0..5): item, set time, set date, reserved (3488 + s onward) */ \
  X(field,  kTrapCurrent,         3536, 1)   /* current trap slot, -1 none */ \
  X(field,  kTrapState,           3537, 1)   /* current trap: 0 waiting, 1 caught, 2 nothing */ \
  X(field,  kTrapResults,         3538, 18)  /* trap slots s: catch result, bait, place (3538, 3544, 3550 + s) */ \
  X(field,  kTrapTimeLeft,        3556, 2)   /* stepped-on trap: minutes and seconds of its wait left, for its event */ \
  X(menu,   kBestiaryCursor,      3570, 1)   /* bestiary cursor row kept between openings */ \
  X(menu,   kCraftCursor,         3571, 1)   /* crafting-list cursor */ \
  X(menu,   kMaterialCursor,      3572, 1)   /* material-list cursor */ \
  X(party,  kHunts,               3600, 100) /* generated hunts j (0..4): state, size, target, count, experience, rewards, kills, habitat, title */ \
  X(field,  kPlayerActions,       3700, 1)   /* player action bits */ \
  X(field,  kControlledMember,    3701, 1)   /* the controlled party character (0 or 1) */ \
  X(field,  kSplitCleared,        3703, 1)   /* set when the party split must be cleared */ \
  X(field,  kCompanionImage,      3705, 1)   /* image of the companion that follows the party */ \
  X(field,  kTargetMarker,        3708, 3)   /* marked position: map key, cell x, cell y */ \
  X(field,  kTargetX,             3714, 2)   /* saved target x of party characters 0 and 1 */ \
  X(field,  kTargetY,             3716, 2)   /* saved target y of party characters 0 and 1 */ \
  X(field,  kSavedHp,             3718, 2)   /* saved field HP of party characters 0 and 1 */ \
  X(field,  kFallDamage,          3720, 2)   /* fall damage base of member m (3720 + m) */ \
  X(field,  kBootsWorn,           3722, 8)   /* member m wears boots when 3722 + m is above 0 */ \
  X(field,  kReturnMap,           3730, 2)   /* where party character k was last placed: map (place + 4 x map) */ \
  X(field,  kReturnX,             3732, 2)   /* where party character k was last placed: x */ \
  X(field,  kReturnY,             3734, 2)   /* where party character k was last placed: y */ \
  X(field,  kSpecialCount,        3736, 1)   /* number of special characters (0..20) */ \
  X(field,  kFloorRecords,        3998, 300) /* moving floor records, 3 words each (x, y, direction | speed << 8) for 100 floors over all maps */ \
  X(field,  kSpecialX,            3740, 20)  /* special character slot i: x */ \
  X(field,  kSpecialY,            3760, 20)  /* special character slot i: y */ \
  X(field,  kSpecialChara,        3780, 20)  /* special character slot i: character number, 0 empty */ \
  X(field,  kSpecialImage,        3800, 20)  /* special character slot i: image number */ \
  X(field,  kSpecialFacing,       3820, 20)  /* special character slot i: facing */ \
  X(field,  kRideState,           3871, 1)   /* ride state */ \
  X(field,  kPartyFacings,        3873, 1)   /* stored facing of party character k: low byte 0, high byte 1 */ \
  X(field,  kAbilityTimers,       3874, 18)  /* timed abilities: frames left at 3874 + 2a + slot */ \
  X(device, kTrophyMode,          3996, 1)   /* writing it sets the trophy number */ \
  X(device, kTrophyBit,           3997, 1)   /* writing it reports an achievement bit */ \
  X(menu,   kMonsterInfo,         5400, 113) /* information level of monster m: a byte of 5400 + m / 2 */ \
  X(script, kMessageSearchBase,   5800, 1)   /* third start of a message search */ \
  X(field,  kFieldMapCopy,        5802, 1)   /* copy of the field map, written by a warp */ \
  X(field,  kNewPlaceMarks,       5810, 6)   /* new-place marks of the 48 destinations, 2 bits each (5810 + k / 8) */ \
  X(script, kUnguardedWord,       5817, 1)   /* a word scripts write without the write protection */ \
  X(field,  kTrapsReady,          5910, 1)   /* when 1, every trap counts as ready */ \
  X(script, kUnshownPasses,       5999, 1)   /* writing it raises the count of passes without a flip */

// ---- scr_flg: the event flags (2,000 signed bytes) ----
#define MH_SCR_FLG_INDEXES(X) \
  X(script, kItemOpResult,        1,    1)   /* result of the item opcode; a script write of it turns the event character */ \
  X(party,  kItemResult,          2,    1)   /* result of the last item check: 0 none owned, 1 owned, 2 full */ \
  X(script, kBoxState,            3,    1)   /* state of the box being opened (99: no sound, no opened mark) */ \
  X(script, kEventBitFlags,       6,    4)   /* bit flags; bit (flag 10 & 31) of flags 6..9 */ \
  X(script, kEventBitNumber,      10,   1)   /* bit number used by flags 6..9 */ \
  X(field,  kViewLock,            13,   1)   /* view follow off */ \
  X(script, kFieldInputLock,      15,   1)   /* cleared when the field changes phase */ \
  X(field,  kSlideMap,            16,   1)   /* the map slides every step */ \
  X(field,  kGridSnap,            17,   1)   /* the player snaps to the walking grid */ \
  X(script, kScriptFlag20,        20,   1)   /* an event condition flag */ \
  X(script, kScriptFlag26,        26,   1)   /* a script flag read by the menus */ \
  X(field,  kReturnByScript,      27,   1)   /* return to the position in kReturnPos */ \
  X(field,  kFieldEntryMark,      28,   1)   /* set to 16 when the field opens */ \
  X(field,  kVehicle3Facing,      31,   1)   /* third vehicle facing */ \
  X(script, kLoopRunning,         35,   1)   /* the event loop is running */ \
  X(script, kEventRunning,        36,   1)   /* an event is running */ \
  X(field,  kVehicle,             37,   1)   /* vehicle in use: 1 ship, 2 airship (world steps of four cells), 5 third vehicle */ \
  X(battle, kNextArenaFight,      38,   1)   /* fight the next arena fight */ \
  X(field,  kShipFacing,          39,   1)   /* ship facing */ \
  X(field,  kAirshipFacing,       40,   1)   /* airship facing */ \
  X(party,  kFormationOrder,      41,   6)   /* party order copy (41 + k) */ \
  X(party,  kFormationRows,       47,   6)   /* battle row copy (47 + k) */ \
  X(field,  kWarpFade,            53,   1)   /* warp fade state */ \
  X(field,  kShipState,           54,   1)   /* ship ride state */ \
  X(script, kCancelNine,          55,   1)   /* cancel takes choice 9 in events of kind 4 */ \
  X(script, kTint,                56,   1)   /* script tint on; value - 1 = blend mode */ \
  X(field,  kAirshipState,        58,   1)   /* airship ride state */ \
  X(render, kScreenFill,          59,   1)   /* screen dark between effects, script fills: 0 clear, 1 black, 3 white, 2 and 4 partial */ \
  X(script, kNoOpeningEffect,     60,   1)   /* the field opens without its opening effect */ \
  X(field,  kAirshipArrival,      62,   1)   /* airship arrival: 2 lands on the world map; non-zero returns to kReturnPos */ \
  X(field,  kFieldEntryClear,     63,   1)   /* cleared when the field opens */ \
  X(script, kTintAlpha,           64,   1)   /* script tint opacity in percent */ \
  X(field,  kVehicle3State,       65,   1)   /* third vehicle ride state */ \
  X(script, kAutoEvent,           66,   1)   /* an automatic event is pending */ \
  X(menu,   kMapNameWait,         71,   1)   /* map-name banner wait */ \
  X(battle, kAfterBattle250,      72,   1)   /* set after battle number 250 */ \
  X(menu,   kArenaLongLoad,       81,   1)   /* a longer arena load; the crafting screen reads it as three capsules (kThreeCapsules) */ \
  X(party,  kHuntBoardQuery,      82,   1)   /* queried by scripts for the hunt board */ \
  X(script, kStoryFlag83,         83,   1)   /* a story flag set by an event */ \
  X(field,  kBoxGroups,           85,   5)   /* box groups counted in the play record when set */ \
  X(party,  kFirstCraft,          90,   7)   /* first-craft marks */ \
  X(core,   kLoadScreen,          101,  1)   /* loading screen: 0 black with the sign, 2 white, else plain black */ \
  X(device, kTitleMusic,          103,  1)   /* the title music plays on the field */ \
  X(script, kNoEncounters,        102,  1)   /* 1: no encounters anywhere */ \
  X(script, kStoryFlag104,        104,  2)   /* story flags read by the map music (104, 105) */ \
  X(script, kCavePassageOpen,     106,  1)   /* the cave's floor switch rolled the boulder out of the east passage */ \
  X(script, kStoryFlag120,        120,  3)   /* story flags read by the map music and the airship (120..122) */ \
  X(menu,   kArenaFourth,         128,  1)   /* the arena menu offers four entries */ \
  X(script, kMessageSkip,         136,  1)   /* message skip state */ \
  X(script, kNoSkip,              137,  1)   /* messages cannot be skipped (set by a new game) */ \
  X(field,  kWorldRide,           138,  2)   /* ride state of the first world; 139 stops map animation */ \
  X(party,  kDifficulty,          140,  1)   /* difficulty: 0 easy, 1 normal, 2 tough */ \
  X(battle, kGameOverChoice,      142,  1)   /* game-over choice; 2 after a give-up */ \
  X(battle, kArenaContinue,       143,  1)   /* the arena continues without asking */ \
  X(script, kSenmetuSelector,     159,  1)   /* selector of the group-defeat checks */ \
  X(device, kBestiaryLevel,       160,  1)   /* achievement level of the bestiary completion */ \
  X(device, kCaptureLevel,        161,  1)   /* achievement level of the captures */ \
  X(device, kRefineLevel,         164,  1)   /* achievement level of the energy refinements */ \
  X(device, kQuestLevel,          165,  1)   /* achievement level of the quests cleared */ \
  X(device, kHarvestLevel,        166,  1)   /* achievement level of the harvests */ \
  X(script, kRequestTasks,        169,  4)   /* guild requests' tasks: 169 Luka's flagstone lifted, 170 Sora's Keeper Borg beaten, 171 Garm's charm found, 172 Tiol's lost boy (1 searched for, 2 found) */ \
  X(script, kHistoryFlag,         177,  1)   /* story history display state */ \
  X(script, kStoryFlag178,        178,  1)   /* a story flag */ \
  X(script, kTickerBand,          179,  1)   /* 1: a dark band behind every ticker line */ \
  X(render, kNoClouds,            182,  1)   /* no drifting clouds */ \
  X(menu,   kNoWarpItems,         183,  1)   /* warp items refused */ \
  X(battle, kLevelTip,            187,  1)   /* level tip threshold */ \
  X(script, kAirshipParts,        190,  4)   /* Selim Island: the airship's parts taken (190..192), the airship built (193) */ \
  X(script, kGreatBirdLent,       175,  1)   /* Peto Island's rancher has lent the great bird, the third vehicle */ \
  X(battle, kDamageRecords,       201,  4)   /* damage record flags (201..204) */ \
  X(battle, kLevel100,            217,  1)   /* set from level 100 on */ \
  X(menu,   kMenuForbidden,       219,  1)   /* the menu is forbidden */ \
  X(battle, kTextDamage,          221,  2)   /* text code number sources (221, 222) */ \
  X(script, kHerbsPicked,         223,  5)   /* Luka Island's five clumps of herbs picked for quest 25 */ \
  X(script, kEventDone,           230,  167) /* event-done flags of events 0..166 (230 + e); those of 167..169 would be 397..399 */ \
  X(party,  kQuestAccepted,       397,  1)   /* set whenever a quest is accepted */ \
  X(party,  kQuestRecordFlags,    398,  2)   /* quest record flags (398, 399) */ \
  X(party,  kQuestState,          400,  179) /* state of quest q (400 + q) */ \
  X(party,  kKeyItemsOwned,       600,  73)  /* key items 465..537 owned (135 + id) */ \
  X(party,  kItemsOwned,          720,  465) /* items 0..464 owned (720 + id) */ \
  X(menu,   kNameGlyphs,          1352, 120) /* name of character c (0..5): ten 16-bit glyphs at 1352 + 20c */ \
  X(field,  kNoInMapWarp,         1600, 1)   /* in-map warps allowed while 0 */ \
  X(script, kBestiaryBits,        1601, 100) /* bestiary bits, two per monster */ \
  X(field,  kFieldFlag1702,       1702, 1)   /* party-switch permission of the field */ \
  X(party,  kPointKeyBought,      1711, 1)   /* purchases of the point-shop key row ever made */ \
  X(party,  kRecipeBits,          1800, 50)  /* recipe bits */

// ---- sys_save: the system record (signed bytes) ----
#define MH_SYS_SAVE_INDEXES(X) \
  X(core,   kFirstStartDone,      0,    1)   /* 1 once the first start has run */ \
  X(device, kMusicVolume,         2,    1)   /* music volume in percent */ \
  X(device, kVibration,           3,    1)   /* vibration on */ \
  X(device, kLastSlot,            4,    1)   /* the save slot last used */ \
  X(menu,   kTextSpeed,           6,    1)   /* text display speed 0..2 */ \
  X(field,  kSpeedUp,             9,    1)   /* walk fast */ \
  X(device, kTalkKey,             13,   1)   /* talk and action keys share a button */ \
  X(device, kContinueSaved,       17,   1)   /* 1 once a continue save was written */ \
  X(device, kTouchByPosition,     18,   1)   /* tell touches apart by position */ \
  X(core,   kGameCleared,         19,   1)   /* 1 once the game has been cleared */ \
  X(device, kSoundOff,            20,   1)   /* all sound off */ \
  X(core,   kFirstStartByte21,    21,   1)   /* given 1 at the first start; nothing reads it */ \
  X(battle, kBattleEffects,       22,   1)   /* display battle effects */ \
  X(core,   kFirstStartByte23,    23,   1)   /* given 0 at the first start; nothing reads it */ \
  X(field,  kMoveSpeedBits,       24,   1)   /* low four bits non-zero: scripted moves at double speed */ \
  X(party,  kDifficultyCopy,      25,   1)   /* copy of the difficulty flag */ \
  X(device, kEffectVolume,        26,   1)   /* effect volume in percent */ \
  X(device, kVoiceVolume,         27,   1)   /* voice volume in percent */ \
  X(device, kControlMode,         28,   1)   /* movement keys: 0/1 touch, 2 pad, 3 large pad */ \
  X(menu,   kHpShortcut,          29,   1)   /* HP restore shortcut */ \
  X(field,  kZoomMode,            30,   1)   /* zoom mode */ \
  X(device, kPadCursorShown,      31,   1)   /* 1 while a pad or keyboard drives the cursor */ \
  X(device, kReviewDone,          32,   1)   /* the store review page has been opened */ \
  X(core,   kStartCountdown,      37,   1)   /* below 3, counted down to 0 (0 becomes 2) at each title set-up */ \
  X(device, kLanguage,            41,   1)   /* 0 Japanese, 1 English */ \
  X(device, kPadSize,             42,   1)   /* on-screen pad at 120 percent */ \
  X(battle, kKeptPartyModels,     43,   1)   /* party models kept loaded after a battle, 0..3 */ \
  X(device, kButtonOpacity,       44,   1)   /* opacity of the field buttons in percent */ \
  X(battle, kBattleShortcuts,     45,   1)   /* battle shortcuts */ \
  X(device, kTapEffects,          46,   1)   /* display tap effects */ \
  X(menu,   kPointShopSeen,       47,   1)   /* the point-shop notice has been seen */ \
  X(device, kSignInUsed,          50,   1)   /* the achievement sign-in button was used */ \
  X(field,  kAutoMove,            51,   1)   /* automatic movement */ \
  X(party,  kBattlesForPoint,     52,   1)   /* battles since the last point award */ \
  X(battle, kBattleMenuPos,       53,   1)   /* battle menu position */ \
  X(field,  kEncounterAdjust,     54,   1)   /* encounter adjustment 0..4 */ \
  X(menu,   kSaveShortcut,        55,   1)   /* save shortcut */ \
  X(field,  kWorldMapButton,      56,   1)   /* world map button */ \
  X(field,  kEncounterWarning,    61,   1)   /* encounter warning display */ \
  X(device, kPadLayout,           62,   1)   /* pad layout read by the pad change check */ \
  X(menu,   kMenuTransparency,    63,   1)   /* menu transparency */ \
  X(battle, kRememberCommands,    64,   1)   /* remember battle commands */ \
  X(field,  kMiniMap,             65,   1)   /* mini map display 0..2 */ \
  X(device, kAutoSignIn,          66,   1)   /* automatic sign-in */ \
  X(menu,   kMenuPosition,        67,   1)   /* menu position */ \
  X(party,  kBattlesForBonus,     69,   1)   /* battles since the last bonus item */ \
  X(device, kAdvertStoryMark,     70,   1)   /* a story flag was set under the alternate advert thresholds */ \
  X(party,  kBattlesForTip,       81,   1)   /* battles since the last point tip */ \
  X(battle, kEnemySelection,      88,   1)   /* enemy selection in battles */ \
  X(battle, kNextBattleTip,       89,   1)   /* index of the next battle tip */ \
  X(party,  kHarvestTime,         90,   10)  /* UTC time of the last harvest check, five 16-bit values */ \
  X(device, kPadInUse,            101,  1)   /* a game pad is in use */ \
  X(device, kPadButtons,          102,  7)   /* pad button assignment, one byte per function */ \
  X(core,   kRandomLane1,         110,  16)  /* state of random lane 1: x, y, z, w, 32-bit each */ \
  X(party,  kPotLocked,           130,  3)   /* plant pots 0..2 locked */ \
  X(menu,   kExtraSkillSlot1,     133,  5)   /* first extra skill slot of c bought (133 + c, c 0..4) */ \
  X(core,   kFirstStartBytes138,  138,  2)   /* given 1 and 2 at the first start; nothing reads them */ \
  X(menu,   kExtraSkillSlot2,     143,  4)   /* second extra skill slot of c bought (143 + c, c 0..3; c 4 would be kItemMark) */ \
  X(device, kItemMark,            147,  1)   /* the mark of item 537 kept across saves */ \
  X(menu,   kExtraSkillSlot2Chr4, 148,  1)   /* second extra skill slot of character 4 bought (147 keeps the item mark) */ \
  X(device, kAdvertCounters,      165,  4)   /* occasion counters of the four advert kinds */ \
  X(core,   kAgreementAccepted,   199,  1)   /* the licence agreement has been accepted */ \
  X(device, kPadPosition,         200,  4)   /* on-screen pad position: x in 200-201, y in 202-203 */

// clang-format on

namespace hensu {
#define MH_SAVED_NAME(owner, name, first, count) inline constexpr int name = first;
MH_SCR_HENSU_INDEXES(MH_SAVED_NAME)
// Sizes within the entries above that code walks.
inline constexpr int kPartyPlaces = 6;       // places of kPartyOrder
inline constexpr int kSkillBitWords = 15;    // words of kSkillBits per character
inline constexpr int kWornWeaponChars = 6;   // characters with a kWornWeaponInstance word
inline constexpr int kHaveItemMax = 335;     // places of kHaveItemList
inline constexpr int kFloorRecordWords = 300;  // words of kFloorRecords
// Ranges and special numbers of the script writes, not elements of their own.
inline constexpr int kProtectedFirst = 18;   // first variable writable while protected
inline constexpr int kProtectedLast = 268;   // last variable writable while protected
inline constexpr int kQuestRecordFirst = 120;  // 120..310: a write of 1 records a quest
inline constexpr int kQuestRecordLast = 310;
inline constexpr int kQuestRecordSplit = 135;  // from here the other story flag
inline constexpr int kAcceptedQuestsLast = kAcceptedQuests + 5;
inline constexpr int kUnprotect = 9999;      // a write of 1 lifts the write protection
inline constexpr int kCount = 6000;          // variables in scr_hensu
// The monster group of the next battle (-1 none) is the message game's
// parameter word: an encounter and a message game both hand the battle its group.
inline constexpr int kBattleGroup = kMessageGameParam;
}  // namespace hensu

namespace flg {
MH_SCR_FLG_INDEXES(MH_SAVED_NAME)
// The same flag under the crafting screen's name: 1 gives it three capsules.
inline constexpr int kThreeCapsules = kArenaLongLoad;
// The same flag as the battle's rule: 1 a battle with a special rule, 2 an
// arena battle (the result screen's short variant).
inline constexpr int kBattleRule = kGameOverChoice;
// The adverts take the state of quest 79 as their switch to the alternate
// thresholds: a reader of a quest state, not an element of its own.
inline constexpr int kAlternateAdverts = kQuestState + 79;
// Ranges of the script writes, not elements of their own.
inline constexpr int kProtectedFirst = 53;   // 53..599 writable while protected
inline constexpr int kProtectedLast = 599;
// Marking an event done accepts events 0..169, so events 167..169 would mark
// kQuestAccepted and kQuestRecordFlags: event tables use numbers up to 166.
inline constexpr int kEventFlagsFirst = kEventDone;  // 230..399: event-done flags
inline constexpr int kEventFlagsLast = 399;
inline constexpr int kQuestLast = 600;       // end of the quest states a write records
inline constexpr int kStoryNoticeAbove = 438;  // first writes above it queue a story notice
inline constexpr int kBestiaryBytes = 100;   // bytes of kBestiaryBits
inline constexpr int kCount = 2000;          // flags in scr_flg
}  // namespace flg

namespace sys {
MH_SYS_SAVE_INDEXES(MH_SAVED_NAME)
#undef MH_SAVED_NAME
}  // namespace sys

namespace saved_index {

// One entry of the lists above, as the overlap check reads it.
struct Entry {
  const char* owner;
  const char* name;
  int first;
  int count;
};

#define MH_SAVED_ENTRY(owner, name, first, count) Entry{#owner, #name, first, count},
inline constexpr Entry kHensu[] = {MH_SCR_HENSU_INDEXES(MH_SAVED_ENTRY)};
inline constexpr Entry kFlg[] = {MH_SCR_FLG_INDEXES(MH_SAVED_ENTRY)};
inline constexpr Entry kSys[] = {MH_SYS_SAVE_INDEXES(MH_SAVED_ENTRY)};
#undef MH_SAVED_ENTRY

}  // namespace saved_index
