#pragma once
// Message text, flow and window: the saved-array indexes they use and a few
// helpers shared by their sources.
#include <cstdint>
#include <string>
#include <string_view>

struct GameLib;

// Variables (scr_hensu) read and written by the message code.
namespace msg_hensu {
inline constexpr int kEventKind = 3;       // kind of the running event (0 none)
inline constexpr int kChoice = 4;          // the choice last taken
inline constexpr int kFieldEnd = 6;        // field-end request (6 = warp)
inline constexpr int kWindowStyle = 7;     // message window style (0 or 1)
inline constexpr int kMembersJoined = 31;  // party members who have joined
inline constexpr int kEventChr = 10;       // character an event concerns
inline constexpr int kCauseChr = 11;       // character that caused it
inline constexpr int kArenaDiff = 18, kArenaTier = 19, kArenaGroup = 48;  // arena group of %n9
inline constexpr int kBalloonChr = 84;
inline constexpr int kShopRow = 250;       // shop row of the header line
inline constexpr int kCoinsLo = 255, kCoinsHi = 1249;
inline constexpr int kRetryState = 261;    // battle-retry state
inline constexpr int kMapEvent = 275;
inline constexpr int kMsgGame = 276;       // message game state
inline constexpr int kMsgGameKind = 277;
inline constexpr int kWindowMode = 286;
inline constexpr int kJumpLabel = 293;
inline constexpr int kMapNum = 299;
inline constexpr int kShopReq = 301;
inline constexpr int kShopKind = 303;
inline constexpr int kMsgBase = 306;       // block the jump search falls back on
inline constexpr int kEnergyLo = 308;
inline constexpr int kFoundAmount = 318;
inline constexpr int kMsgBase2 = 5800;     // the common block of the jump search
inline constexpr int kCountLo = 1079;      // 48-bit count of %n8 (1079..1081)
inline constexpr int kCounter764 = 764;    // counter shown by %n8 with flag 221
}  // namespace msg_hensu

// Flags (scr_flg) read and written by the message code.
namespace msg_flg {
inline constexpr int kViewFollow = 13;
inline constexpr int kCancelNine = 55;     // cancel choice 9 in events of kind 4
inline constexpr int kBannerPass = 71;     // the map-name banner does not hold messages
inline constexpr int kSkipDone = 136;      // 2: the sequence was skipped
inline constexpr int kNoSkip = 137;
inline constexpr int kNoHistory = 177;
inline constexpr int kShowCount = 201, kShowDamage = 202, kShowCounter = 221, kShowBreak = 222;
}  // namespace msg_flg

// System record bytes.
namespace msg_sys {
inline constexpr int kTextSpeed = 6;
}

namespace msg_text {
// Key bits of the key words.
inline constexpr int64_t kUp = 0x1, kDown = 0x8, kSoft1 = 0x100, kSoft2 = 0x200, kSelect = 0x400;
inline constexpr int64_t kAnyMove = 0x4C9;
// Reveal units per visible character.
inline constexpr int kUnits = 20;
// Draw-request bits of the message.
inline constexpr int kReqWindow = 0x8, kReqBustUps = 0x200, kReqPage = 0x400;
// Executor passes.
inline constexpr int kDrawOnly = 0xFFFD, kExecOnly = 0xFFFE, kDrawExec = 0xFFFF;

// Number of UTF-8 code points in s.
int u8_len(std::string_view s);
// The first n code points of s.
std::string u8_head(std::string_view s, int n);
}  // namespace msg_text
