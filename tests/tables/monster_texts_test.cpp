// Monster names and the bestiary's ecology notes with their fallback lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/font.h"
#include "tables/tables.h"

namespace {

using T = Tables;

// Counts characters where size() counts bytes; a kana or kanji takes three bytes in UTF-8, so the
// Japanese limits need this.
size_t chars(std::string_view s) { return plat::utf8_length(s); }

std::set<int> empty_ids() {
  std::set<int> e{16, 17, 40, 41, 64, 65, 77, 83, 112, 113, 131, 143, 155, 167, 179, 187, 242, 342};
  // Each start adds five ids, 19 to 23 for the first, so the whole set comes to 18 + 25 + 5 = 48.
  for (int b : {19, 43, 67, 91, 115})
    for (int i = b; i < b + 5; ++i) e.insert(i);
  for (int i = 195; i <= 199; ++i) e.insert(i);
  return e;
}

TEST(MonsterTextsTest, NameKindsAndForm) {
  static_assert(T::monster_name_tbl.size() == 402 && T::e_monster_name_tbl.size() == 402);
  const auto empty = empty_ids();
  ASSERT_EQ(empty.size(), 48u);
  int named = 0, boss = 0;
  for (int i = 0; i < 402; ++i) {
    SCOPED_TRACE(i);
    for (bool ja : {true, false}) {
      const auto n = T::monster_name(i, ja);
      if (empty.count(i)) EXPECT_EQ(n, "");
      else if ((i >= 249 && i <= 299) || (i >= 349 && i <= 400)) EXPECT_EQ(n, "boss");
      else if (i == 401) EXPECT_EQ(n, "400");
      else {
        EXPECT_FALSE(n.empty());
        EXPECT_NE(n, "boss");
        for (char c : std::string_view("\n%{}@$#")) EXPECT_EQ(n.find(c), std::string_view::npos);
      }
    }
    const auto ja = T::monster_name_tbl[i], en = T::e_monster_name_tbl[i];
    if (!ja.empty() && ja != "boss" && i != 401) {
      ++named;
      EXPECT_LE(chars(ja), 10u) << ja;
      EXPECT_LE(en.size(), 21u + 1u) << en;  // a Greek letter takes two bytes
      for (size_t p = 0; p < en.size(); ++p) {
        const unsigned char c = en[p];
        if (c >= 0x80) {
          // A Greek letter may stand only as the last character, and the tail takes both of its
          // bytes. Without the break below, the second byte would be tested as a tail of its own
          // and fail.
          const auto tail = en.substr(p);
          EXPECT_TRUE(tail == "α" || tail == "β" || tail == "γ") << en;
          break;
        }
        EXPECT_TRUE(std::isalpha(c) || c == ' ' || c == '-' || c == '\'') << en;
      }
    }
    if (ja == "boss") ++boss;
  }
  // The 402 entries split into 48 empty ones, 103 "boss", the single "400" at id 401 and these
  // 250.
  EXPECT_EQ(named, 250);
  EXPECT_EQ(boss, 103);
  for (int k = 0; k <= 48; ++k)
    for (bool ja : {true, false}) EXPECT_EQ(T::monster_name(300 + k, ja), T::monster_name(200 + k, ja)) << k;
  for (auto [a, b] : {std::pair{18, 227}, {42, 230}, {66, 233}, {90, 236}, {114, 239}})
    for (bool ja : {true, false}) EXPECT_EQ(T::monster_name(a, ja), T::monster_name(b, ja)) << a;
  EXPECT_EQ(T::monster_name(402, true), "");
  EXPECT_EQ(T::monster_name(-1, false), "");
}

TEST(MonsterTextsTest, NoteKeysAndTexts) {
  // Rows are compared by index, so a row added to the tables needs its key at the same place here.
  // The list holds 62 monster ids, then 15 negative keys for the general notes that the lookup
  // falls back on.
  const std::vector<int> keys = [] {
    std::vector<int> k{4, 9, 26, 34, 48, 58, 98, 107, 123, 139, 151, 159, 171, 1, 3, 7, 14, 25, 33, 38, 51, 55, 62,
                       100, 103, 111, 126, 134, 146, 162, 174, 200};
    for (int m = 202; m <= 214; ++m) k.push_back(m);
    for (int m = 216; m <= 232; ++m) k.push_back(m);
    for (int f : {-1, -2, -3, -10, -11, -12, -20, -21, -22, -30, -31, -32, -40, -41, -42}) k.push_back(f);
    return k;
  }();
  ASSERT_EQ(keys.size(), 77u);
  for (size_t i = 0; i < 77; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(T::mon_msg_tbl[i].mon_no, keys[i]);
    EXPECT_EQ(T::e_mon_msg_tbl[i].mon_no, keys[i]);
    for (const auto* t : {&T::mon_msg_tbl[i], &T::e_mon_msg_tbl[i]}) EXPECT_FALSE(t->like_msg.empty());
    // General rows keep their text in like_msg even when it is about a place: NoteLookup reads
    // keys -40 to -42 from that field.
    if (keys[i] < 0) {
      EXPECT_EQ(T::mon_msg_tbl[i].place_msg, "");
      EXPECT_EQ(T::e_mon_msg_tbl[i].place_msg, "");
    }
    for (const auto& s : {T::mon_msg_tbl[i].like_msg, T::mon_msg_tbl[i].place_msg}) {
      if (s.empty()) continue;
      EXPECT_GE(chars(s), 6u);
      EXPECT_LE(chars(s), 20u);
      // No byte below 0x80 means no ASCII at all, so even digits, blanks and punctuation must be
      // full-width.
      for (unsigned char c : s) EXPECT_GE(c, 0x80u) << s;
    }
    const auto& e = T::e_mon_msg_tbl[i];
    // Bytes equal characters here, because the loop below admits only ASCII letters and a few
    // signs.
    EXPECT_LE(e.like_msg.size(), 58u);
    EXPECT_LE(e.place_msg.size(), 59u);
    for (const auto& s : {e.like_msg, e.place_msg})
      for (unsigned char c : s) EXPECT_TRUE(std::isalpha(c) || std::string_view(" .,'-;").find(c) != std::string_view::npos) << s;
  }
  // 60 of the listed monsters have a row of their own.
  int own = 0;
  // The sign is tested first, so general keys never reach the check. Two of the 62 monster ids
  // have no row.
  for (int k : keys) own += k >= 0 && T::mon_zukan_narabi_tbl_chk(k, true);
  EXPECT_EQ(own, 60);
}

struct Case {
  int m;
  int32_t bits;
  int like_key, place_key;
};

TEST(MonsterTextsTest, NoteLookup) {
  // The result is used directly as an index, so a key named in the cases must exist in the table.
  auto row_of = [](int key) {
    for (size_t i = 0; i < 77; ++i)
      if (T::mon_msg_tbl[i].mon_no == key) return static_cast<int>(i);
    return -1;
  };
  std::string like = "x", place = "y";
  EXPECT_EQ(T::get_mon_setume(4, true, {}, like, place), 1);
  EXPECT_EQ(like, T::mon_msg_tbl[0].like_msg);
  EXPECT_EQ(place, T::mon_msg_tbl[0].place_msg);
  EXPECT_EQ(T::get_mon_setume(4, false, {}, like, place), 1);
  EXPECT_EQ(like, T::e_mon_msg_tbl[0].like_msg);
  EXPECT_EQ(T::get_mon_setume(-1, true, {}, like, place), 1);
  EXPECT_EQ(like, T::mon_msg_tbl[row_of(-1)].like_msg);
  EXPECT_EQ(place, "");
  like = "keep", place = "this";
  // An unknown key returns 0 and must leave both strings untouched, hence the marker values set
  // just before.
  EXPECT_EQ(T::get_mon_setume(-5, true, {}, like, place), 0);
  EXPECT_EQ(like, "keep");
  EXPECT_EQ(place, "this");
  // The expected keys step down by m % 3 within a group. Monster 5 gives 2, so the beast group at
  // -20 yields -22 and the place group at -40 yields -42; monster 13 gives 1, hence -31 and -41.
  // Nature starts at -1.
  const Case cases[] = {
      {5, 0x10000, -22, -42},          // beast only
      {6, 0x400, -30, -40},            // dragon
      {0, 0x40000, -1, -40},           // matter reads as nature
      {13, 0x400 | 0x20000, -31, -41}, // dragon wins over bird
      {201, 0, -1, -40},               // no class: nature
      {17, 0x20000, -12, -42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    int asked = 0;
    // The lookup must ask for the flags exactly once and for the right monster; the calls above
    // pass no source, as their key alone settles the result.
    const auto flags = [&](int m) {
      ++asked;
      EXPECT_EQ(m, c.m);
      return c.bits;
    };
    EXPECT_EQ(T::get_mon_setume(c.m, true, flags, like, place), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(like, T::mon_msg_tbl[row_of(c.like_key)].like_msg);
    EXPECT_EQ(place, T::mon_msg_tbl[row_of(c.place_key)].like_msg);
  }
  // The authored records agree with the worked cases of the bestiary.
  EXPECT_EQ(T::authored_flag_word(5) & 0x78400, 0x10000);
  // The mask keeps bits 0x400, 0x8000, 0x10000, 0x20000 and 0x40000, so equality also shows that
  // no second one of them is set.
  EXPECT_EQ(T::authored_flag_word(6) & 0x78400, 0x400);
  EXPECT_EQ(T::authored_flag_word(0) & 0x78400, 0x40000);
}

}  // namespace
