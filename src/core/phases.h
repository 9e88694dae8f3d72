#pragma once
// Names of the phase numbers held in GameLib::gamPha (and bk_gamPha,
// a positive efe_end_next_pha): the screen each game pass runs. Phases without a handler
// run only the fixed frame head and tail.

namespace pha {

inline constexpr int kBoot = 0;
inline constexpr int kVersion = 2;              // falls into kLogoLoad
inline constexpr int kLogoLoad = 3;
inline constexpr int kLogo = 4;
inline constexpr int kTitleSetup = 5;           // falls into kTitleMenuSetup
inline constexpr int kTitleMenuSetup = 6;       // falls into kTitleMenu
inline constexpr int kTitleMenu = 7;
inline constexpr int kSplash = 9;
inline constexpr int kNoHandler10 = 10;         // no handler; the pause and flip checks still test it
inline constexpr int kGameStart = 11;
inline constexpr int kMapLoadWait = 12;
inline constexpr int kField = 13;
inline constexpr int kHelpSetup = 14;           // falls into kHelp
inline constexpr int kOptionsSetup = 17;        // falls into kOptions
inline constexpr int kHelp = 18;
inline constexpr int kOptions = 19;
inline constexpr int kLoadSetup = 20;           // falls into kLoad
inline constexpr int kLoad = 21;
inline constexpr int kSaveSetup = 24;           // falls into kSave
inline constexpr int kSave = 25;
inline constexpr int kBattleEntry = 32;
inline constexpr int kBattleMapSetup = 33;
inline constexpr int kBattle = 34;
inline constexpr int kBattleExit = 37;
inline constexpr int kGameOverSetup = 38;       // falls into kGameOver
inline constexpr int kGameOver = 39;
inline constexpr int kWorldMapSetup = 40;
inline constexpr int kWorldMap = 41;
inline constexpr int kStaffRollSetup = 42;      // falls into kStaffRoll
inline constexpr int kStaffRoll = 43;
inline constexpr int kClearNotice = 44;
inline constexpr int kBattleEndSetup = 47;
inline constexpr int kBattleSnapshot = 49;
inline constexpr int kClearNoticeStart = 50;
inline constexpr int kBattleStageSetup = 52;
inline constexpr int kNoHandler55 = 55;         // no handler; the battle panel is drawn in it
inline constexpr int kNoHandler56 = 56;         // no handler; the battle panel is drawn in it
inline constexpr int kNewGame = 57;
inline constexpr int kPadSetupStart = 58;       // falls into kPadSetup
inline constexpr int kPadSetup = 59;
inline constexpr int kMapChangeAfterBattle = 71;
inline constexpr int kBattleLoading = 75;
inline constexpr int kBattleCombatants = 76;
inline constexpr int kBattleStart = 77;
inline constexpr int kIntroStart = 78;          // falls into kIntro
inline constexpr int kIntro = 79;
inline constexpr int kPointShopStart = 80;      // falls into kPointShop
inline constexpr int kPointShop = 81;
inline constexpr int kSocialPage = 100;         // falls into kOpenLink
inline constexpr int kSocialQuestion = 101;
inline constexpr int kOpenLink = 102;
inline constexpr int kContact = 106;            // falls into kContactMail
inline constexpr int kContactMail = 107;        // falls into kTitleMenu
inline constexpr int kAgreementSetup = 112;     // falls into kAgreement
inline constexpr int kAgreement = 113;

}  // namespace pha

// End requests of the scripts (scr_hensu[hensu::kEndRequest]), which the
// end check turns into phase changes.
namespace end_req {

inline constexpr int kNone = 0;
inline constexpr int kTitle = 1;
inline constexpr int kMapReload = 2;
inline constexpr int kCommonOnly = 3;  // runs only the steps every request shares
inline constexpr int kWarp = 6;
inline constexpr int kClearNotice = 7;
inline constexpr int kDeferred = 8;    // becomes kCommonOnly one pass later
inline constexpr int kStaffRoll = 10;

}  // namespace end_req
