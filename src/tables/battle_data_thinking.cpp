// Monster skill sets and thinking tables, and the party auto-battle tables.
#include "tables/battle_data_tables.h"
#include "tables/content/monster_skill_sets.h"

// Holds the fixed rows that monster and party battle choices are drawn from, and the lookups that
// hand them out. Rows of unequal length are plain constant arrays in unnamed namespaces; a table
// of spans gathers each family, and a row's place in that table is its number. The row lookups
// turn a number into such a span, empty when the number is out of range, and chance_pick turns a
// row of pairs and a roll into one value. Nothing here is written after start-up, so the lookups
// can be called in whatever order suits the caller.
const std::array<std::array<int16_t, 5>, 400> BattleDataTables::monster_skill_tbl = monster_rows::monster_skill_tbl;

namespace {
// Rows of pairs, a limit and then the value it yields, the layout chance_pick reads. The last
// limit of each row is 100, so a roll of 0 to 99 finds a match in the last pair at the latest:
// {100, 0} gives 0 for every such roll. A limit over 127 would not compile here, since braces
// refuse a constant that does not fit int8_t.
constexpr int8_t btl_mon_tag_thk_tbl_0[] = {100, 0};
constexpr int8_t btl_mon_tag_thk_tbl_1[] = {100, 0};
constexpr int8_t btl_mon_tag_thk_tbl_2[] = {70, 0, 50, 6, 50, 4, 100, 3};
constexpr int8_t btl_mon_tag_thk_tbl_3[] = {70, 0, 50, 6, 50, 4, 50, 3, 50, 1, 100, 2};
}  // namespace

// The spans only point at the arrays above, which last as long as the program, so the views stay
// valid. The order is the row number: a row put in the middle would renumber the ones after it.
// The size has to grow with a new row; one initialiser too many does not compile, one too few
// leaves an empty span at the end.
const std::array<std::span<const int8_t>, 4> BattleDataTables::btl_mon_tag_thk_tbl{
    btl_mon_tag_thk_tbl_0, btl_mon_tag_thk_tbl_1, btl_mon_tag_thk_tbl_2, btl_mon_tag_thk_tbl_3,
};

namespace {
// Shape of a thinking row: a leading 0, runs of six numbers, then -1 as the end mark. This
// shortest form has one run, so 1 + 6 + 1 = 8 numbers. In every row the run just before the -1
// begins 0, 0.
constexpr int16_t btl_mon_thk_tbl_0[] = {0, 0, 0, 0, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_1[] = {0, 0, 0, 8, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_2[] = {0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_3[] = {0, 0, 0, 11, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_4[] = {0, 0, 0, 17, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_5[] = {0, 0, 0, 18, 0, 0, 0, -1};
// Two runs, so 1 + 12 + 1 = 14 numbers: first 2, 2, 36, 0, 0, 0 and then the closing 0, 0, 8, 0,
// 0, 0. Add a run as six whole numbers in front of the closing one, or the numbers behind it fall
// out of step.
constexpr int16_t btl_mon_thk_tbl_6[] = {0, 2, 2, 36, 0, 0, 0, 0, 0, 8, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_7[] = {0, 1, 50, 18, 0, 0, 0, 0, 0, 8, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_8[] = {0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_9[] = {0, 4, 1, 3, 0, 0, 1, 0, 0, 11, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_10[] = {0, 9, 50, 3, 0, 0, 1, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_11[] = {0, 1, 50, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_12[] = {0, 9, 50, 37, 0, 0, 1, 1, 50, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_13[] = {0, 11, 1, 36, 0, 0, 1, 4, 1, 37, 0, 0, 1, 0, 0, 17, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_14[] = {0, 4, 1, 36, 0, 0, 1, 1, 50, 40, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_15[] = {0, 1, 50, 48, 0, 0, 0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_16[] = {0, 1, 99, 18, 0, 0, 0, 11, 5, 49, 0, 0, 1, 11, 3, 33, 0, 0, 1, 0, 0, 5, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_17[] = {0, 1, 50, 48, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_18[] = {0, 2, 2, 37, 0, 0, 0, 1, 99, 21, 0, 0, 0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_19[] = {0, 4, 1, 33, 0, 0, 1, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_20[] = {0, 2, 4, 33, 0, 0, 0, 2, 2, 3, 0, 0, 0, 1, 50, 18, 0, 0, 0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_21[] = {0, 9, 50, 34, 0, 0, 1, 2, 3, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
// The run 4, 1, 107, 0, 255, 1 needs int16_t, as 255 is beyond int8_t. In these rows the fifth
// number of a run is non-zero only where the third is 107.
constexpr int16_t btl_mon_thk_tbl_22[] = {0, 4, 1, 107, 0, 255, 1, 1, 25, 43, 0, 0, 0, 1, 50, 35, 0, 0, 0, 2, 2, 36, 0, 0, 0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_23[] = {0, 0, 0, 19, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_24[] = {0, 11, 1, 3, 0, 0, 1, 2, 3, 32, 0, 0, 0, 4, 1, 45, 0, 0, 0, 0, 0, 19, 0, 0, 0, -1};
// Equal to row 4. Rows are found by place, so equal rows each keep a number of their own; dropping
// one would renumber the rows behind it.
constexpr int16_t btl_mon_thk_tbl_25[] = {0, 0, 0, 17, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_26[] = {0, 1, 20, 28, 0, 0, 0, 2, 5, 4, 0, 0, 0, 1, 75, 3, 0, 0, 1, 1, 50, 3, 0, 0, 1, 0, 0, 19, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_27[] = {0, 2, 3, 3, 0, 0, 0, 0, 0, 21, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_28[] = {0, 9, 50, 5, 0, 0, 1, 2, 3, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_29[] = {0, 9, 50, 3, 0, 0, 1, 2, 2, 18, 0, 0, 0, 0, 0, 9, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_30[] = {0, 4, 2, 4, 0, 0, 1, 4, 1, 4, 0, 0, 1, 2, 2, 32, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_31[] = {0, 11, 1, 3, 0, 0, 1, 2, 5, 3, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_32[] = {0, 9, 25, 5, 0, 0, 1, 9, 50, 5, 0, 0, 1, 2, 3, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_33[] = {0, 4, 2, 48, 0, 0, 0, 2, 4, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_34[] = {0, 11, 1, 4, 0, 0, 1, 4, 1, 36, 0, 0, 0, 2, 5, 4, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_35[] = {0, 2, 3, 3, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_36[] = {0, 4, 2, 4, 0, 0, 1, 4, 1, 34, 0, 0, 1, 9, 50, 4, 0, 0, 1, 9, 20, 3, 0, 0, 1, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_37[] = {0, 2, 4, 3, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_38[] = {0, 2, 2, 36, 0, 0, 0, 1, 50, 48, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_39[] = {0, 2, 2, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_40[] = {0, 4, 1, 48, 0, 0, 0, 1, 70, 5, 0, 0, 1, 1, 40, 4, 0, 0, 1, 0, 0, 17, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_41[] = {0, 1, 50, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_42[] = {0, 9, 30, 107, 0, 225, 1, 9, 60, 107, 0, 225, 1, 2, 3, 37, 0, 0, 0, 2, 2, 36, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_43[] = {0, 11, 11, 34, 0, 0, 1, 2, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_44[] = {0, 1, 50, 1, 0, 0, 0, 0, 0, 48, 0, 0, 0, -1};
// Rows 46 and 67 repeat this one, as rows 48, 49 and 62 repeat row 47. Nothing links the copies,
// so a change meant for all of them has to be made in each.
constexpr int16_t btl_mon_thk_tbl_45[] = {0, 9, 30, 107, 0, 225, 1, 9, 60, 107, 0, 225, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_46[] = {0, 9, 30, 107, 0, 225, 1, 9, 60, 107, 0, 225, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_47[] = {0, 9, 30, 107, 0, 211, 1, 2, 7, 107, 0, 209, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_48[] = {0, 9, 30, 107, 0, 211, 1, 2, 7, 107, 0, 209, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_49[] = {0, 9, 30, 107, 0, 211, 1, 2, 7, 107, 0, 209, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_50[] = {0, 9, 60, 107, 0, 188, 1, 9, 30, 107, 0, 218, 1, 2, 7, 107, 0, 188, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
// Differs from row 50 in one number, the fifth of the third run: 159 here, 188 there. Rows 52 and
// 63 are equal to this one.
constexpr int16_t btl_mon_thk_tbl_51[] = {0, 9, 60, 107, 0, 188, 1, 9, 30, 107, 0, 218, 1, 2, 7, 107, 0, 159, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_52[] = {0, 9, 60, 107, 0, 188, 1, 9, 30, 107, 0, 218, 1, 2, 7, 107, 0, 159, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_53[] = {0, 9, 60, 5, 0, 0, 1, 9, 30, 5, 0, 0, 1, 2, 3, 4, 0, 0, 0, 2, 2, 18, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_54[] = {0, 9, 60, 5, 0, 0, 1, 9, 30, 5, 0, 0, 1, 2, 3, 4, 0, 0, 0, 2, 2, 18, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_55[] = {0, 9, 60, 5, 0, 0, 1, 9, 30, 5, 0, 0, 1, 2, 3, 4, 0, 0, 0, 2, 2, 18, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_56[] = {0, 9, 60, 107, 0, 237, 1, 9, 30, 107, 0, 237, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_57[] = {0, 9, 60, 107, 0, 237, 1, 9, 30, 107, 0, 237, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_58[] = {0, 9, 60, 107, 0, 237, 1, 9, 30, 107, 0, 8, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_59[] = {0, 9, 60, 107, 0, 222, 1, 9, 30, 107, 0, 222, 1, 2, 2, 37, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_60[] = {0, 9, 60, 107, 0, 222, 1, 9, 30, 107, 0, 222, 1, 2, 2, 37, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_61[] = {0, 11, 1, 107, 0, 222, 1, 9, 60, 107, 0, 222, 1, 9, 30, 107, 0, 222, 1, 2, 2, 37, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_62[] = {0, 9, 30, 107, 0, 211, 1, 2, 7, 107, 0, 209, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_63[] = {0, 9, 60, 107, 0, 188, 1, 9, 30, 107, 0, 218, 1, 2, 7, 107, 0, 159, 0, 2, 2, 37, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_64[] = {0, 9, 60, 5, 0, 0, 1, 9, 30, 5, 0, 0, 1, 2, 3, 4, 0, 0, 0, 2, 2, 18, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_65[] = {0, 9, 60, 107, 0, 237, 1, 9, 30, 107, 0, 8, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_66[] = {0, 11, 1, 107, 0, 222, 1, 9, 60, 107, 0, 222, 1, 9, 30, 107, 0, 222, 1, 2, 2, 37, 0, 0, 0, 0, 0, 36, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_67[] = {0, 9, 30, 107, 0, 225, 1, 9, 60, 107, 0, 225, 1, 2, 7, 5, 0, 0, 0, 2, 2, 33, 0, 0, 0, 0, 0, 18, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_68[] = {0, 1, 99, 37, 0, 0, 0, 0, 0, 25, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_69[] = {0, 11, 1, 25, 0, 0, 1, 2, 2, 37, 0, 0, 0, 0, 0, 29, 0, 0, 0, -1};
constexpr int16_t btl_mon_thk_tbl_70[] = {0, 1, 99, 43, 0, 0, 0, 0, 0, 1, 0, 0, 0, -1};
}  // namespace

// Rows of 8 to 32 numbers can sit side by side because each span carries its own length.
const std::array<std::span<const int16_t>, 71> BattleDataTables::btl_mon_thk_tbl{
    btl_mon_thk_tbl_0, btl_mon_thk_tbl_1, btl_mon_thk_tbl_2, btl_mon_thk_tbl_3, btl_mon_thk_tbl_4, btl_mon_thk_tbl_5, btl_mon_thk_tbl_6, btl_mon_thk_tbl_7,
    btl_mon_thk_tbl_8, btl_mon_thk_tbl_9, btl_mon_thk_tbl_10, btl_mon_thk_tbl_11, btl_mon_thk_tbl_12, btl_mon_thk_tbl_13, btl_mon_thk_tbl_14, btl_mon_thk_tbl_15,
    btl_mon_thk_tbl_16, btl_mon_thk_tbl_17, btl_mon_thk_tbl_18, btl_mon_thk_tbl_19, btl_mon_thk_tbl_20, btl_mon_thk_tbl_21, btl_mon_thk_tbl_22, btl_mon_thk_tbl_23,
    btl_mon_thk_tbl_24, btl_mon_thk_tbl_25, btl_mon_thk_tbl_26, btl_mon_thk_tbl_27, btl_mon_thk_tbl_28, btl_mon_thk_tbl_29, btl_mon_thk_tbl_30, btl_mon_thk_tbl_31,
    btl_mon_thk_tbl_32, btl_mon_thk_tbl_33, btl_mon_thk_tbl_34, btl_mon_thk_tbl_35, btl_mon_thk_tbl_36, btl_mon_thk_tbl_37, btl_mon_thk_tbl_38, btl_mon_thk_tbl_39,
    btl_mon_thk_tbl_40, btl_mon_thk_tbl_41, btl_mon_thk_tbl_42, btl_mon_thk_tbl_43, btl_mon_thk_tbl_44, btl_mon_thk_tbl_45, btl_mon_thk_tbl_46, btl_mon_thk_tbl_47,
    btl_mon_thk_tbl_48, btl_mon_thk_tbl_49, btl_mon_thk_tbl_50, btl_mon_thk_tbl_51, btl_mon_thk_tbl_52, btl_mon_thk_tbl_53, btl_mon_thk_tbl_54, btl_mon_thk_tbl_55,
    btl_mon_thk_tbl_56, btl_mon_thk_tbl_57, btl_mon_thk_tbl_58, btl_mon_thk_tbl_59, btl_mon_thk_tbl_60, btl_mon_thk_tbl_61, btl_mon_thk_tbl_62, btl_mon_thk_tbl_63,
    btl_mon_thk_tbl_64, btl_mon_thk_tbl_65, btl_mon_thk_tbl_66, btl_mon_thk_tbl_67, btl_mon_thk_tbl_68, btl_mon_thk_tbl_69, btl_mon_thk_tbl_70,
};

namespace {
// Action rows, in the same pairs of limit and value as the tag rows. Rows 0 to 5 hold a single
// pair, so the roll decides nothing.
constexpr int8_t btl_mon_act_tbl_0[] = {100, 0};
constexpr int8_t btl_mon_act_tbl_1[] = {100, 3};
constexpr int8_t btl_mon_act_tbl_2[] = {100, 4};
constexpr int8_t btl_mon_act_tbl_3[] = {100, 5};
constexpr int8_t btl_mon_act_tbl_4[] = {100, 6};
constexpr int8_t btl_mon_act_tbl_5[] = {100, 7};
// Rows 6 to 12 share the roll between 0 and 3, leaning further towards 3 from row to row. Through
// chance_pick this one gives 0 for rolls 0-89 and 3 for 90-99; row 12, with a limit of 10, gives 0
// for 0-9 only.
constexpr int8_t btl_mon_act_tbl_6[] = {90, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_7[] = {75, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_8[] = {65, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_9[] = {50, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_10[] = {35, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_11[] = {25, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_12[] = {10, 0, 100, 3};
constexpr int8_t btl_mon_act_tbl_13[] = {80, 0, 50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_14[] = {60, 0, 50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_15[] = {60, 0, 75, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_16[] = {50, 0, 50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_17[] = {40, 0, 66, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_18[] = {30, 0, 50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_19[] = {20, 0, 50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_20[] = {10, 0, 60, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_21[] = {10, 0, 75, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_22[] = {90, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_23[] = {75, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_24[] = {65, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_25[] = {50, 3, 100, 4};
constexpr int8_t btl_mon_act_tbl_26[] = {50, 0, 100, 5};
constexpr int8_t btl_mon_act_tbl_27[] = {50, 0, 100, 6};
constexpr int8_t btl_mon_act_tbl_28[] = {50, 0, 100, 7};
constexpr int8_t btl_mon_act_tbl_29[] = {30, 0, 50, 5, 100, 6};
constexpr int8_t btl_mon_act_tbl_30[] = {20, 3, 100, 5};
constexpr int8_t btl_mon_act_tbl_31[] = {65, 4, 100, 5};
constexpr int8_t btl_mon_act_tbl_32[] = {50, 4, 100, 5};
constexpr int8_t btl_mon_act_tbl_33[] = {50, 5, 100, 6};
constexpr int8_t btl_mon_act_tbl_34[] = {100, 10};
constexpr int8_t btl_mon_act_tbl_35[] = {30, 0, 50, 3, 100, 10};
constexpr int8_t btl_mon_act_tbl_36[] = {34, 3, 50, 4, 100, 5};
constexpr int8_t btl_mon_act_tbl_37[] = {34, 5, 50, 6, 100, 7};
constexpr int8_t btl_mon_act_tbl_38[] = {100, 8};
constexpr int8_t btl_mon_act_tbl_39[] = {100, 9};
// Limits mark where a band ends, not how wide it is: through chance_pick, rolls 0-29 give 0, 30-56
// give 3 and 57-99 give 1.
constexpr int8_t btl_mon_act_tbl_40[] = {30, 0, 57, 3, 100, 1};
constexpr int8_t btl_mon_act_tbl_41[] = {80, 1, 50, 4, 100, 3};
constexpr int8_t btl_mon_act_tbl_42[] = {20, 3, 50, 4, 100, 1};
constexpr int8_t btl_mon_act_tbl_43[] = {50, 5, 100, 10};
constexpr int8_t btl_mon_act_tbl_44[] = {30, 0, 40, 3, 100, 7};
constexpr int8_t btl_mon_act_tbl_45[] = {30, 0, 50, 3, 100, 6};
constexpr int8_t btl_mon_act_tbl_46[] = {30, 0, 50, 5, 100, 7};
constexpr int8_t btl_mon_act_tbl_47[] = {30, 0, 50, 3, 100, 10};
constexpr int8_t btl_mon_act_tbl_48[] = {25, 4, 33, 5, 50, 6, 100, 7};
constexpr int8_t btl_mon_act_tbl_49[] = {100, 1};
}  // namespace

// A row from this table can go straight into chance_pick, as both deal in int8_t spans; the
// int16_t thinking rows do not convert to that type.
const std::array<std::span<const int8_t>, 50> BattleDataTables::btl_mon_act_tbl{
    btl_mon_act_tbl_0, btl_mon_act_tbl_1, btl_mon_act_tbl_2, btl_mon_act_tbl_3, btl_mon_act_tbl_4, btl_mon_act_tbl_5, btl_mon_act_tbl_6, btl_mon_act_tbl_7,
    btl_mon_act_tbl_8, btl_mon_act_tbl_9, btl_mon_act_tbl_10, btl_mon_act_tbl_11, btl_mon_act_tbl_12, btl_mon_act_tbl_13, btl_mon_act_tbl_14, btl_mon_act_tbl_15,
    btl_mon_act_tbl_16, btl_mon_act_tbl_17, btl_mon_act_tbl_18, btl_mon_act_tbl_19, btl_mon_act_tbl_20, btl_mon_act_tbl_21, btl_mon_act_tbl_22, btl_mon_act_tbl_23,
    btl_mon_act_tbl_24, btl_mon_act_tbl_25, btl_mon_act_tbl_26, btl_mon_act_tbl_27, btl_mon_act_tbl_28, btl_mon_act_tbl_29, btl_mon_act_tbl_30, btl_mon_act_tbl_31,
    btl_mon_act_tbl_32, btl_mon_act_tbl_33, btl_mon_act_tbl_34, btl_mon_act_tbl_35, btl_mon_act_tbl_36, btl_mon_act_tbl_37, btl_mon_act_tbl_38, btl_mon_act_tbl_39,
    btl_mon_act_tbl_40, btl_mon_act_tbl_41, btl_mon_act_tbl_42, btl_mon_act_tbl_43, btl_mon_act_tbl_44, btl_mon_act_tbl_45, btl_mon_act_tbl_46, btl_mon_act_tbl_47,
    btl_mon_act_tbl_48, btl_mon_act_tbl_49,
};

namespace {
}  // namespace

// Each row is seven pairs whose second numbers are 0 to 6, each once, so a row sets their order
// and their first numbers, not which values appear. A value whose first number is 0 stays listed,
// which keeps the row at 14 numbers. In the first row 50, 30, 13 and 7 add up to 100 and the last
// three pairs hold 0.
const std::array<std::array<int8_t, 14>, 15> BattleDataTables::job_brain_tbl_sub{{
    {50, 1, 30, 3, 13, 0, 7, 2, 0, 5, 0, 4, 0, 6},
    {50, 3, 30, 0, 13, 1, 7, 2, 0, 5, 0, 4, 0, 6},
    {38, 3, 38, 1, 14, 0, 10, 2, 0, 5, 0, 4, 0, 6},
    {25, 1, 20, 2, 25, 0, 15, 3, 20, 5, 0, 4, 0, 6},
    {30, 0, 25, 3, 20, 1, 10, 2, 20, 5, 0, 4, 0, 6},
    {25, 0, 20, 3, 25, 1, 15, 2, 20, 5, 0, 4, 0, 6},
    {100, 0, 0, 2, 0, 1, 0, 5, 0, 3, 0, 4, 0, 6},
    {100, 0, 0, 2, 0, 1, 0, 5, 0, 3, 0, 4, 0, 6},
    {100, 0, 0, 2, 0, 1, 0, 5, 0, 3, 0, 4, 0, 6},
    {34, 2, 11, 0, 10, 3, 10, 1, 10, 6, 25, 5, 0, 4},
    {25, 2, 20, 0, 10, 3, 10, 1, 10, 6, 25, 5, 0, 4},
    {30, 2, 15, 0, 10, 3, 10, 1, 10, 6, 25, 5, 0, 4},
    {40, 2, 35, 6, 25, 5, 0, 0, 0, 1, 0, 4, 0, 3},
    {30, 2, 45, 6, 25, 5, 0, 0, 0, 1, 0, 4, 0, 3},
    {35, 2, 40, 6, 25, 5, 0, 0, 0, 1, 0, 4, 0, 3}
}};

// Returns a view of the row, without copying it. A number outside 0-3 gives an empty span, which
// chance_pick answers with -1, so the two can be chained without a check in between.
std::span<const int8_t> BattleDataTables::mon_tag_thk_row(int row) {
  // The size is cast to int so that both sides are signed; against an unsigned size a negative row
  // would turn into a huge number. The test has to come before the subscript, because std::array's
  // operator[] need not check its index.
  if (row < 0 || row >= static_cast<int>(btl_mon_tag_thk_tbl.size())) return {};
  return btl_mon_tag_thk_tbl[row];
}

// Valid rows are 0 to 70. Code that reads up to the -1 mark must look at the size first, since the
// empty span given for a bad number has no -1 in it.
std::span<const int16_t> BattleDataTables::mon_thk_row(int row) {
  if (row < 0 || row >= static_cast<int>(btl_mon_thk_tbl.size())) return {};
  return btl_mon_thk_tbl[row];
}

// Row 49 is the last one and gives {100, 1}; 50 already gives an empty span.
std::span<const int8_t> BattleDataTables::mon_act_row(int row) {
  if (row < 0 || row >= static_cast<int>(btl_mon_act_tbl.size())) return {};
  return btl_mon_act_tbl[row];
}

// Skill sets count from 1, unlike the rows above, so 0 is out of range and gives nullptr, which
// the caller must check for. The result points into the table itself: it stays good for the whole
// run and is not the caller's to free.
const std::array<int16_t, 5>* BattleDataTables::monster_skill_set(int set_no) {
  // The upper test is > and not >=, because set 400 is valid when the table holds 400 sets.
  if (set_no < 1 || set_no > static_cast<int>(monster_skill_tbl.size())) return nullptr;
  // Shifts the number to the index: set 1 is entry 0 and set 400 is entry 399.
  return &monster_skill_tbl[set_no - 1];
}

// Walks the pairs from the front and returns the value beside the first limit above the roll, so
// the order of the pairs counts. The comparison is strict: with {90, 0, 100, 3} a roll of 89 gives
// 0 and a roll of 90 gives 3. For rolls of 0-99, a first limit of 90 therefore takes exactly 90 of
// the 100.
int BattleDataTables::chance_pick(std::span<const int8_t> pairs, int roll) {
  // An empty row or a lone number has no pair to read. The values in the pair rows above are zero
  // or more, so -1 cannot be mistaken for one of them. The check also keeps pairs.size() - 1 below
  // from wrapping round on an empty span.
  if (pairs.size() < 2) return -1;
  // Testing i + 1 keeps the read of the value inside the span; with three numbers the loop runs
  // once and does not take the odd last one for a limit.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (roll < pairs[i]) return pairs[i + 1];
  // Reached when no limit was above the roll, as with a roll of 100 against a last limit of 100:
  // the last number then serves as the default, so {100, 4} still gives 4.
  return pairs[pairs.size() - 1];
}

// Buff numbers count from 0, so the twelfth is 11. A negative number gets the same 0, a plain
// value and no sign of an error.
int32_t BattleDataTables::sort_mode(int buff) {
  // The twelfth buff (skill 29) has no entry of its own: it sorts like the others.
  if (buff < 0 || buff >= static_cast<int>(sort_mode_tbl.size())) return 0;
  return sort_mode_tbl[buff];
}

// The answer for a number out of range is 2 here but 0 in sort_mode, so the two lookups cannot
// share one default.
int32_t BattleDataTables::chk_flg(int buff) {
  // Likewise the twelfth buff tests btl_chr_stat (2), as every other buff does.
  if (buff < 0 || buff >= static_cast<int>(chk_flg_tbl.size())) return 2;
  return chk_flg_tbl[buff];
}

// A character number outside the table gives 0, just as an entry holding 0 would; a caller that
// must tell the two apart has to check the number first.
int32_t BattleDataTables::chr_brain_idx(int chr) {
  if (chr < 0 || chr >= static_cast<int>(chr_brain_idx_tbl.size())) return 0;
  return chr_brain_idx_tbl[chr];
}
