#pragma once
// The script buffer's byte format and the saved-array indexes that the
// interpreter, the guarded writes and the notices use by name.
#include <cstdint>

#include "core/saved_index.h"

namespace hensu {
inline constexpr int kFieldState = 0;         // 3 after a map load, 2 while an event starts
inline constexpr int kEventScanPos = 2;       // event-list scan position
inline constexpr int kEndRequest2 = 7;        // cleared with the end request at a map load
inline constexpr int kEventChr = 10;          // character an event concerns (200 none)
inline constexpr int kCauseChr = 11;          // character that caused the event (200 none)
inline constexpr int kRandomKind = 12;        // special write: 2 kept, 3 random, 14 parameter code
inline constexpr int kMapEventList = 15;      // position of the map's event list
inline constexpr int kProtectedFirst = 18;    // first variable writable while protected
inline constexpr int kProtectedLast = 268;    // last variable writable while protected
inline constexpr int kStatSum = 50;           // 9999 writes character 1's unequipped statistics sum
inline constexpr int kWorldX = 251;           // world position (0 writes the place's cell position)
inline constexpr int kWorldY = 252;
inline constexpr int kRandomMod = 257;        // range of the random draw into variable 289
inline constexpr int kMusicOnTitle = 259;     // 99 after a music request on the title
inline constexpr int kPlace = 260;            // the current place
inline constexpr int kMapEvent = 275;         // current map event
inline constexpr int kMapEventMsg = 278;      // its message entry (9999 none)
inline constexpr int kMsgCode = 288;          // event message code source (6666)
inline constexpr int kRandomOut = 289;        // the random draw of variable 257
inline constexpr int kActX = 294;             // acting position
inline constexpr int kActY = 295;
inline constexpr int kField = 299;            // current field number
inline constexpr int kMapInField = 300;       // place within the field
inline constexpr int kShop = 301;             // opens the shop screen
inline constexpr int kEnergyLo = 308;         // energy pool (32 bits, low word first)
inline constexpr int kBoxAmount = 318;        // amount of the last opened box
inline constexpr int kQuestRecordFirst = 120;  // 120..310: quest records on a write of 1
inline constexpr int kQuestRecordLast = 310;
inline constexpr int kQuestRecordSplit = 135;  // from here the other story flag
inline constexpr int kFieldOfEvent = 1090;    // field whose event 9998 looks up
inline constexpr int kQuestAccepted = 1251;   // 1251..1256: accepted quests + 1
inline constexpr int kQuestAcceptedLast = 1256;
inline constexpr int kQuestNumber = 1262;     // quest record number (997 resets the last accepted)
inline constexpr int kQuestRecordValue = 1263;  // writes the record of variable 1262
inline constexpr int kStatQuestsDone = 1057;  // statistic: board quests completed
inline constexpr int kStatBoxesOpened = 1105;  // statistic: boxes opened
inline constexpr int kEnergyEarnedLo = 3188;  // energy earned total (32 bits)
inline constexpr int kTrophyLatch = 3996;     // latches an achievement number
inline constexpr int kTrophySet = 3997;       // reports the latched achievement
inline constexpr int kBestiaryInfo = 5400;    // 5400 + m / 2: bestiary levels, one byte per monster
inline constexpr int kFree5817 = 5817;        // written without protection
inline constexpr int kUnshownPasses = 5999;   // raises not_flip_cnt
inline constexpr int kUnprotect = 9999;       // 1 lifts the write protection
inline constexpr int kCount = 6000;
}  // namespace hensu

namespace flg {
inline constexpr int kFacingTurn = 1;      // writing it turns the event character
inline constexpr int kItemOp = 1;          // result of the item opcode (the same flag)
inline constexpr int kItemResult = 2;      // item_chk result
inline constexpr int kBoxState = 3;        // box state (99: no sound, no opened mark)
inline constexpr int kViewStop = 13;
inline constexpr int kEventStart = 36;     // set while an event starts
inline constexpr int kVehicle = 37;        // vehicle in use (1, 2, 5)
inline constexpr int kAirFacing = 40;
inline constexpr int kBoatFacing = 31;
inline constexpr int kWritable27 = 27;     // writable while protected
inline constexpr int kProtectedFirst = 53;  // 53..599 writable while protected
inline constexpr int kProtectedLast = 599;
inline constexpr int kVehicle1 = 54;
inline constexpr int kVehicle2 = 58;
inline constexpr int kAirship = 62;
inline constexpr int kVehicle3 = 65;
inline constexpr int kEventFlagsFirst = 230;  // 230..399: event-done flags
inline constexpr int kEventFlagsLast = 399;
inline constexpr int kStoryFlag398 = 398;
inline constexpr int kStoryFlag399 = 399;
inline constexpr int kQuestFirst = 400;     // 400 + q: quest state
inline constexpr int kQuestLast = 600;
inline constexpr int kStoryNoticeAbove = 438;  // first writes above it queue a story notice
inline constexpr int kReviewMark = 479;     // sets system-record byte 70
inline constexpr int kBestiaryBytes = 100;
inline constexpr int kCount = 2000;
}  // namespace flg

namespace scrfmt {
inline constexpr int kBufferSize = 210240;
inline constexpr int kLabels = 200;
inline constexpr int kReturnDepth = 7;
inline constexpr uint8_t kMarker0 = 0xFF, kMarker1 = 0xFC;
inline constexpr bool is_ref(int b) { return b >= 0xFC && b <= 0xFE; }
}  // namespace scrfmt
