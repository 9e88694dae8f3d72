#pragma once
// The places of the generated hunts j (0-4) inside their block of the
// event variables, and the quest states.
#include "core/saved_index.h"

namespace hunt {
inline constexpr int kSlots = 5;
inline constexpr int kState = hensu::kHunts + 0;      // 0 none, 1 on the board, 2 taken on, 3 being made
inline constexpr int kBig = hensu::kHunts + 5;        // 1 for a big-monster hunt
inline constexpr int kMonster = hensu::kHunts + 10;   // target monster
inline constexpr int kCount = hensu::kHunts + 15;     // number to defeat or capture
inline constexpr int kExp = hensu::kHunts + 20;       // hunter experience granted
inline constexpr int kItemCount = hensu::kHunts + 25; // number of reward items
inline constexpr int kItems = hensu::kHunts + 30;     // ten reward items per hunt (kItems + 10j)
inline constexpr int kKills = hensu::kHunts + 80;     // number reached so far
inline constexpr int kHabitat = hensu::kHunts + 85;   // habitat map shown on the board
inline constexpr int kTitle = hensu::kHunts + 90;     // title row 154-177
inline constexpr int kHabitat2 = hensu::kHunts + 95;  // habitat map read by the completion test
inline constexpr int kItemsPerHunt = 10;
inline constexpr int kBase = 9000;  // hunt j is quest number 9000 + j; a slot holds 9001 + j
}  // namespace hunt

namespace quest {
inline constexpr int kSlots = 6;
inline constexpr int kNotTaken = 0, kTaken = 1, kDone = 2, kReopened = 3;
inline constexpr int kExpCap = 30000;
inline constexpr int kTopRank = 7;
inline constexpr int kRecordLastAccepted = 998;
inline constexpr int kRecordFindOffered = 999;
inline constexpr int kRecordWords = 39;  // words of two-bit records from hensu::kQuestRecords
}  // namespace quest
