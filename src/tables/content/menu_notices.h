#pragma once
// Lines of our own on the menu screens, each a {Japanese, English} pair: the
// notices for a record that could not be written and the words an empty
// screen shows in place of its rows. Rules kept here: both languages are
// given and neither is empty; each line fits the window it is drawn in
// (at most 24 full-width characters in Japanese, 40 letters in English).
#include <array>
#include <string_view>

namespace menu_notice_content {

struct Line {
  std::string_view ja, en;
  std::string_view in(bool japan) const { return japan ? ja : en; }
};

// The skill slot purchase whose system record could not be written: nothing
// was spent and the slot stays closed.
inline constexpr Line kSlotNotStored{"保存できませんでした。ＭＲＰは使われていません。",
                                     "Could not save. No MRP was spent."};

// "Write a review" on the title when the store's page did not open.
inline constexpr Line kStoreNotOpened{"ストアのページを開けませんでした。", "The store page could not be opened."};

// The tag under the icon of a quest board row that is taken on.
inline constexpr Line kQuestTakenTag{"受注中", "Taken"};

// The story log with no main-story quest begun yet.
inline constexpr Line kNoStoryYet{"メインストーリーはまだ始まっていません。", "The main story has not begun yet."};

// The items screen's tab with nothing in it.
inline constexpr Line kNoItems{"この種類のアイテムは持っていません。", "You have nothing of this kind."};

// The button that closes the agreement shown from the options screen.
inline constexpr Line kClose{"閉じる", "Close"};

// Every line above, for the check of the rules.
inline constexpr std::array<Line, 6> kAll{kSlotNotStored, kStoreNotOpened, kQuestTakenTag, kNoStoryYet, kNoItems, kClose};

}  // namespace menu_notice_content
