// The fixed item tables: records, shops, effects, equipment, options, magic
// items and the point-shop catalogue.
#include "tables/content/item_values.h"
#include "tables/item_tables.h"

namespace {

// Rows of item_dat_tbl; {kind bits, sub-kind, use code[, equip mask]}.
constexpr int32_t dat_0[] = {144, -1, 1};
// The number in each dat_ name is the item id, because item_dat_tbl lists the rows in that order
// and is read by position. Rows 0 to 10 carry use codes one above their id, so dat_1 has code 2
// and dat_10 has code 11. Their kind 144 is 128 + 16, two kind bits set at once, so a test for
// either bit must mask the value instead of comparing the whole number.
constexpr int32_t dat_1[] = {144, -1, 2};
constexpr int32_t dat_2[] = {144, -1, 3};
constexpr int32_t dat_3[] = {144, -1, 4};
constexpr int32_t dat_4[] = {144, -1, 5};
constexpr int32_t dat_5[] = {144, -1, 6};
constexpr int32_t dat_6[] = {144, -1, 7};
constexpr int32_t dat_7[] = {144, -1, 8};
constexpr int32_t dat_8[] = {144, -1, 9};
constexpr int32_t dat_9[] = {144, -1, 10};
constexpr int32_t dat_10[] = {144, -1, 11};
// Rows 11 and 12 drop the 16 bit and keep 128. They are identical, use code 33 included, so this
// table alone can't tell the two items apart; the difference is in their effect rows, where eff_11
// ends in 25 and eff_12 in 50.
constexpr int32_t dat_11[] = {128, -1, 33};
constexpr int32_t dat_12[] = {128, -1, 33};
// Kind 144 again, but code 26 doesn't follow the id-plus-one pattern of rows 0 to 10. Its effect
// row, eff_13, is the one row of item_effect_no_tbl whose third number is 16.
constexpr int32_t dat_13[] = {144, -1, 26};
// Kind 32 without the 128 bit. For ids below 100 the 128 bit and the effect table agree: a row
// with the bit has a filled eff_ row, and a row without it has eff_ row {-1}. Setting or clearing
// the bit here therefore calls for the matching change in the eff_ row of the same number.
constexpr int32_t dat_14[] = {32, -1, 0};
constexpr int32_t dat_15[] = {32, -1, 0};
constexpr int32_t dat_16[] = {32, -1, 0};
// Rows 17 to 22 use kind 16 alone and a real sub-kind, 0, where the earlier rows hold -1. Rows 61
// to 66 repeat the same six use codes in the same order with sub-kind 1, so the use code and the
// sub-kind are both needed to identify one of these twelve items.
constexpr int32_t dat_17[] = {16, 0, 39};
constexpr int32_t dat_18[] = {16, 0, 40};
constexpr int32_t dat_19[] = {16, 0, 41};
constexpr int32_t dat_20[] = {16, 0, 42};
// The codes of this group are not a plain offset from the id. Ids 17 to 20 give 39 to 42, id 21
// steps back to 37, and id 22 goes on with 43. Code that works the use code out from the id would
// be wrong for this row.
constexpr int32_t dat_21[] = {16, 0, 37};
constexpr int32_t dat_22[] = {16, 0, 43};
// A plain row between two groups. It has to be here even though it holds nothing special, because
// removing it would move id 24 and all later ids down by one.
constexpr int32_t dat_23[] = {32, -1, 0};
// Rows 24 to 43 are twenty identical rows with use code 35. What each item does is told apart by
// its own row in the effect table, eff_24 to eff_43, so the item id has to be kept along with the
// use code when one of them is handled.
constexpr int32_t dat_24[] = {128, -1, 35};
constexpr int32_t dat_25[] = {128, -1, 35};
constexpr int32_t dat_26[] = {128, -1, 35};
constexpr int32_t dat_27[] = {128, -1, 35};
constexpr int32_t dat_28[] = {128, -1, 35};
constexpr int32_t dat_29[] = {128, -1, 35};
constexpr int32_t dat_30[] = {128, -1, 35};
constexpr int32_t dat_31[] = {128, -1, 35};
constexpr int32_t dat_32[] = {128, -1, 35};
constexpr int32_t dat_33[] = {128, -1, 35};
constexpr int32_t dat_34[] = {128, -1, 35};
constexpr int32_t dat_35[] = {128, -1, 35};
constexpr int32_t dat_36[] = {128, -1, 35};
constexpr int32_t dat_37[] = {128, -1, 35};
constexpr int32_t dat_38[] = {128, -1, 35};
constexpr int32_t dat_39[] = {128, -1, 35};
constexpr int32_t dat_40[] = {128, -1, 35};
constexpr int32_t dat_41[] = {128, -1, 35};
constexpr int32_t dat_42[] = {128, -1, 35};
constexpr int32_t dat_43[] = {128, -1, 35};
// Kind 16 like rows 17 to 22, but with sub-kind -1 and a use code, 44, that no other row has. A
// check on the kind bit alone would treat this item and those six as the same sort.
constexpr int32_t dat_44[] = {16, -1, 44};
// Rows 45 to 51 look like any other plain kind 32 row. What sets these seven apart is in
// item_shop_tbl, where the entries at the same positions all take their value from
// item_content::trap_goods_shops.
constexpr int32_t dat_45[] = {32, -1, 0};
constexpr int32_t dat_46[] = {32, -1, 0};
constexpr int32_t dat_47[] = {32, -1, 0};
constexpr int32_t dat_48[] = {32, -1, 0};
constexpr int32_t dat_49[] = {32, -1, 0};
constexpr int32_t dat_50[] = {32, -1, 0};
constexpr int32_t dat_51[] = {32, -1, 0};
// The use codes continue the run that rows 0 to 10 began: codes 1 to 11 belong to ids 0 to 10, and
// codes 12 to 19 to ids 52 to 59. Here the code is the id minus 40, as in 52 - 40 = 12 and 59 - 40
// = 19. The effect rows of the same numbers have 2 as their third number.
constexpr int32_t dat_52[] = {144, -1, 12};
constexpr int32_t dat_53[] = {144, -1, 13};
constexpr int32_t dat_54[] = {144, -1, 14};
constexpr int32_t dat_55[] = {144, -1, 15};
constexpr int32_t dat_56[] = {144, -1, 16};
constexpr int32_t dat_57[] = {144, -1, 17};
constexpr int32_t dat_58[] = {144, -1, 18};
constexpr int32_t dat_59[] = {144, -1, 19};
// This row equals rows 24 to 43 but stands outside their id range. A test on use code 35 includes
// id 60, while a test on ids 24 to 43 leaves it out.
constexpr int32_t dat_60[] = {128, -1, 35};
// The sub-kind 1 counterparts of rows 17 to 22. The id of a counterpart is 44 higher: id 17 with
// {16, 0, 39} pairs with id 61 with {16, 1, 39}, and id 22 pairs with id 66.
constexpr int32_t dat_61[] = {16, 1, 39};
constexpr int32_t dat_62[] = {16, 1, 40};
constexpr int32_t dat_63[] = {16, 1, 41};
constexpr int32_t dat_64[] = {16, 1, 42};
// The step back to code 37 happens here as it does at id 21, so the order of codes is the same in
// both groups and a change to one group's order should be made in the other too.
constexpr int32_t dat_65[] = {16, 1, 37};
constexpr int32_t dat_66[] = {16, 1, 43};
// Use code 45 belongs to this row alone. The kind lacks the 128 bit, so eff_67 is {-1} and the
// action is chosen by the code, not by an effect row. Its entry in item_shop_tbl is 252, which is
// bits 2 to 7.
constexpr int32_t dat_67[] = {16, -1, 45};  // the wayfarer's feather: the town list
// Rows 68 to 99 are 32 equal plain rows. They bring the table up to id 100, where equipment
// starts, and the effect table ends at the same point, with eff_99. The tables that cover
// equipment subtract 100 or more from the id, so the border must stay where it is.
constexpr int32_t dat_68[] = {32, -1, 0};
constexpr int32_t dat_69[] = {32, -1, 0};
constexpr int32_t dat_70[] = {32, -1, 0};
constexpr int32_t dat_71[] = {32, -1, 0};
constexpr int32_t dat_72[] = {32, -1, 0};
constexpr int32_t dat_73[] = {32, -1, 0};
constexpr int32_t dat_74[] = {32, -1, 0};
constexpr int32_t dat_75[] = {32, -1, 0};
constexpr int32_t dat_76[] = {32, -1, 0};
constexpr int32_t dat_77[] = {32, -1, 0};
constexpr int32_t dat_78[] = {32, -1, 0};
constexpr int32_t dat_79[] = {32, -1, 0};
constexpr int32_t dat_80[] = {32, -1, 0};
constexpr int32_t dat_81[] = {32, -1, 0};
constexpr int32_t dat_82[] = {32, -1, 0};
constexpr int32_t dat_83[] = {32, -1, 0};
constexpr int32_t dat_84[] = {32, -1, 0};
constexpr int32_t dat_85[] = {32, -1, 0};
constexpr int32_t dat_86[] = {32, -1, 0};
constexpr int32_t dat_87[] = {32, -1, 0};
constexpr int32_t dat_88[] = {32, -1, 0};
constexpr int32_t dat_89[] = {32, -1, 0};
constexpr int32_t dat_90[] = {32, -1, 0};
constexpr int32_t dat_91[] = {32, -1, 0};
constexpr int32_t dat_92[] = {32, -1, 0};
constexpr int32_t dat_93[] = {32, -1, 0};
constexpr int32_t dat_94[] = {32, -1, 0};
constexpr int32_t dat_95[] = {32, -1, 0};
constexpr int32_t dat_96[] = {32, -1, 0};
constexpr int32_t dat_97[] = {32, -1, 0};
constexpr int32_t dat_98[] = {32, -1, 0};
constexpr int32_t dat_99[] = {32, -1, 0};
// Equipment starts here, and the rows grow to four numbers because the equip mask is added. Ids
// 100 to 259 form four blocks of 40 in which the sub-kind is (id - 100) / 40 and the mask is 1
// shifted left by the sub-kind. For id 215, 115 / 40 gives sub-kind 2 and 1 << 2 gives mask 4,
// which is what dat_215 holds. The use code is -1 here, not the 0 of the plain rows.
constexpr int32_t dat_100[] = {1, 0, -1, 1};
constexpr int32_t dat_101[] = {1, 0, -1, 1};
constexpr int32_t dat_102[] = {1, 0, -1, 1};
constexpr int32_t dat_103[] = {1, 0, -1, 1};
constexpr int32_t dat_104[] = {1, 0, -1, 1};
constexpr int32_t dat_105[] = {1, 0, -1, 1};
constexpr int32_t dat_106[] = {1, 0, -1, 1};
constexpr int32_t dat_107[] = {1, 0, -1, 1};
constexpr int32_t dat_108[] = {1, 0, -1, 1};
constexpr int32_t dat_109[] = {1, 0, -1, 1};
constexpr int32_t dat_110[] = {1, 0, -1, 1};
constexpr int32_t dat_111[] = {1, 0, -1, 1};
constexpr int32_t dat_112[] = {1, 0, -1, 1};
constexpr int32_t dat_113[] = {1, 0, -1, 1};
constexpr int32_t dat_114[] = {1, 0, -1, 1};
constexpr int32_t dat_115[] = {1, 0, -1, 1};
constexpr int32_t dat_116[] = {1, 0, -1, 1};
constexpr int32_t dat_117[] = {1, 0, -1, 1};
constexpr int32_t dat_118[] = {1, 0, -1, 1};
constexpr int32_t dat_119[] = {1, 0, -1, 1};
constexpr int32_t dat_120[] = {1, 0, -1, 1};
constexpr int32_t dat_121[] = {1, 0, -1, 1};
constexpr int32_t dat_122[] = {1, 0, -1, 1};
constexpr int32_t dat_123[] = {1, 0, -1, 1};
constexpr int32_t dat_124[] = {1, 0, -1, 1};
constexpr int32_t dat_125[] = {1, 0, -1, 1};
constexpr int32_t dat_126[] = {1, 0, -1, 1};
constexpr int32_t dat_127[] = {1, 0, -1, 1};
constexpr int32_t dat_128[] = {1, 0, -1, 1};
constexpr int32_t dat_129[] = {1, 0, -1, 1};
constexpr int32_t dat_130[] = {1, 0, -1, 1};
// The row is the same as its neighbours, yet id 131 is treated apart elsewhere:
// soubi_item_narabi_chg_tbl places it directly after 100, and item_shop_tbl gives it the same full
// mask as id 100. Ids 171, 211 and 251 hold the same place in the other three blocks.
constexpr int32_t dat_131[] = {1, 0, -1, 1};
constexpr int32_t dat_132[] = {1, 0, -1, 1};
constexpr int32_t dat_133[] = {1, 0, -1, 1};
constexpr int32_t dat_134[] = {1, 0, -1, 1};
constexpr int32_t dat_135[] = {1, 0, -1, 1};
constexpr int32_t dat_136[] = {1, 0, -1, 1};
constexpr int32_t dat_137[] = {1, 0, -1, 1};
constexpr int32_t dat_138[] = {1, 0, -1, 1};
constexpr int32_t dat_139[] = {1, 0, -1, 1};
// Second block of 40, with sub-kind 1 and mask 2. In the tables that start at id 100 this block
// begins at position 40, so id 140 is read from position 140 - 100 = 40.
constexpr int32_t dat_140[] = {1, 1, -1, 2};
constexpr int32_t dat_141[] = {1, 1, -1, 2};
constexpr int32_t dat_142[] = {1, 1, -1, 2};
constexpr int32_t dat_143[] = {1, 1, -1, 2};
constexpr int32_t dat_144[] = {1, 1, -1, 2};
constexpr int32_t dat_145[] = {1, 1, -1, 2};
constexpr int32_t dat_146[] = {1, 1, -1, 2};
constexpr int32_t dat_147[] = {1, 1, -1, 2};
constexpr int32_t dat_148[] = {1, 1, -1, 2};
constexpr int32_t dat_149[] = {1, 1, -1, 2};
constexpr int32_t dat_150[] = {1, 1, -1, 2};
constexpr int32_t dat_151[] = {1, 1, -1, 2};
constexpr int32_t dat_152[] = {1, 1, -1, 2};
constexpr int32_t dat_153[] = {1, 1, -1, 2};
constexpr int32_t dat_154[] = {1, 1, -1, 2};
constexpr int32_t dat_155[] = {1, 1, -1, 2};
constexpr int32_t dat_156[] = {1, 1, -1, 2};
constexpr int32_t dat_157[] = {1, 1, -1, 2};
constexpr int32_t dat_158[] = {1, 1, -1, 2};
constexpr int32_t dat_159[] = {1, 1, -1, 2};
constexpr int32_t dat_160[] = {1, 1, -1, 2};
constexpr int32_t dat_161[] = {1, 1, -1, 2};
constexpr int32_t dat_162[] = {1, 1, -1, 2};
constexpr int32_t dat_163[] = {1, 1, -1, 2};
constexpr int32_t dat_164[] = {1, 1, -1, 2};
constexpr int32_t dat_165[] = {1, 1, -1, 2};
constexpr int32_t dat_166[] = {1, 1, -1, 2};
constexpr int32_t dat_167[] = {1, 1, -1, 2};
constexpr int32_t dat_168[] = {1, 1, -1, 2};
constexpr int32_t dat_169[] = {1, 1, -1, 2};
constexpr int32_t dat_170[] = {1, 1, -1, 2};
constexpr int32_t dat_171[] = {1, 1, -1, 2};
constexpr int32_t dat_172[] = {1, 1, -1, 2};
constexpr int32_t dat_173[] = {1, 1, -1, 2};
constexpr int32_t dat_174[] = {1, 1, -1, 2};
constexpr int32_t dat_175[] = {1, 1, -1, 2};
constexpr int32_t dat_176[] = {1, 1, -1, 2};
constexpr int32_t dat_177[] = {1, 1, -1, 2};
constexpr int32_t dat_178[] = {1, 1, -1, 2};
constexpr int32_t dat_179[] = {1, 1, -1, 2};
// Third block of 40. Sub-kind 2 goes with mask 4, so the two numbers are not interchangeable: the
// sub-kind counts the blocks, while the mask is a single bit to be tested with a bitwise and.
constexpr int32_t dat_180[] = {1, 2, -1, 4};
constexpr int32_t dat_181[] = {1, 2, -1, 4};
constexpr int32_t dat_182[] = {1, 2, -1, 4};
constexpr int32_t dat_183[] = {1, 2, -1, 4};
constexpr int32_t dat_184[] = {1, 2, -1, 4};
constexpr int32_t dat_185[] = {1, 2, -1, 4};
constexpr int32_t dat_186[] = {1, 2, -1, 4};
constexpr int32_t dat_187[] = {1, 2, -1, 4};
constexpr int32_t dat_188[] = {1, 2, -1, 4};
constexpr int32_t dat_189[] = {1, 2, -1, 4};
constexpr int32_t dat_190[] = {1, 2, -1, 4};
constexpr int32_t dat_191[] = {1, 2, -1, 4};
constexpr int32_t dat_192[] = {1, 2, -1, 4};
constexpr int32_t dat_193[] = {1, 2, -1, 4};
constexpr int32_t dat_194[] = {1, 2, -1, 4};
constexpr int32_t dat_195[] = {1, 2, -1, 4};
constexpr int32_t dat_196[] = {1, 2, -1, 4};
constexpr int32_t dat_197[] = {1, 2, -1, 4};
constexpr int32_t dat_198[] = {1, 2, -1, 4};
constexpr int32_t dat_199[] = {1, 2, -1, 4};
constexpr int32_t dat_200[] = {1, 2, -1, 4};
constexpr int32_t dat_201[] = {1, 2, -1, 4};
constexpr int32_t dat_202[] = {1, 2, -1, 4};
constexpr int32_t dat_203[] = {1, 2, -1, 4};
constexpr int32_t dat_204[] = {1, 2, -1, 4};
constexpr int32_t dat_205[] = {1, 2, -1, 4};
constexpr int32_t dat_206[] = {1, 2, -1, 4};
constexpr int32_t dat_207[] = {1, 2, -1, 4};
constexpr int32_t dat_208[] = {1, 2, -1, 4};
constexpr int32_t dat_209[] = {1, 2, -1, 4};
constexpr int32_t dat_210[] = {1, 2, -1, 4};
constexpr int32_t dat_211[] = {1, 2, -1, 4};
constexpr int32_t dat_212[] = {1, 2, -1, 4};
constexpr int32_t dat_213[] = {1, 2, -1, 4};
constexpr int32_t dat_214[] = {1, 2, -1, 4};
constexpr int32_t dat_215[] = {1, 2, -1, 4};
constexpr int32_t dat_216[] = {1, 2, -1, 4};
constexpr int32_t dat_217[] = {1, 2, -1, 4};
constexpr int32_t dat_218[] = {1, 2, -1, 4};
constexpr int32_t dat_219[] = {1, 2, -1, 4};
// Fourth and last block of 40, up to id 259, with mask 8. Its last id is position 159 in the
// 160-entry tables such as wep_str_tbl, so subtracting 100 from any higher id goes past their end.
constexpr int32_t dat_220[] = {1, 3, -1, 8};
constexpr int32_t dat_221[] = {1, 3, -1, 8};
constexpr int32_t dat_222[] = {1, 3, -1, 8};
constexpr int32_t dat_223[] = {1, 3, -1, 8};
constexpr int32_t dat_224[] = {1, 3, -1, 8};
constexpr int32_t dat_225[] = {1, 3, -1, 8};
constexpr int32_t dat_226[] = {1, 3, -1, 8};
constexpr int32_t dat_227[] = {1, 3, -1, 8};
constexpr int32_t dat_228[] = {1, 3, -1, 8};
constexpr int32_t dat_229[] = {1, 3, -1, 8};
constexpr int32_t dat_230[] = {1, 3, -1, 8};
constexpr int32_t dat_231[] = {1, 3, -1, 8};
constexpr int32_t dat_232[] = {1, 3, -1, 8};
constexpr int32_t dat_233[] = {1, 3, -1, 8};
constexpr int32_t dat_234[] = {1, 3, -1, 8};
constexpr int32_t dat_235[] = {1, 3, -1, 8};
constexpr int32_t dat_236[] = {1, 3, -1, 8};
constexpr int32_t dat_237[] = {1, 3, -1, 8};
constexpr int32_t dat_238[] = {1, 3, -1, 8};
constexpr int32_t dat_239[] = {1, 3, -1, 8};
constexpr int32_t dat_240[] = {1, 3, -1, 8};
constexpr int32_t dat_241[] = {1, 3, -1, 8};
constexpr int32_t dat_242[] = {1, 3, -1, 8};
constexpr int32_t dat_243[] = {1, 3, -1, 8};
constexpr int32_t dat_244[] = {1, 3, -1, 8};
constexpr int32_t dat_245[] = {1, 3, -1, 8};
constexpr int32_t dat_246[] = {1, 3, -1, 8};
constexpr int32_t dat_247[] = {1, 3, -1, 8};
constexpr int32_t dat_248[] = {1, 3, -1, 8};
constexpr int32_t dat_249[] = {1, 3, -1, 8};
constexpr int32_t dat_250[] = {1, 3, -1, 8};
constexpr int32_t dat_251[] = {1, 3, -1, 8};
constexpr int32_t dat_252[] = {1, 3, -1, 8};
constexpr int32_t dat_253[] = {1, 3, -1, 8};
constexpr int32_t dat_254[] = {1, 3, -1, 8};
constexpr int32_t dat_255[] = {1, 3, -1, 8};
constexpr int32_t dat_256[] = {1, 3, -1, 8};
constexpr int32_t dat_257[] = {1, 3, -1, 8};
constexpr int32_t dat_258[] = {1, 3, -1, 8};
constexpr int32_t dat_259[] = {1, 3, -1, 8};
// Kind 2 covers ids 260 to 310, 51 rows. Mask 63 is 1 + 2 + 4 + 8 + 16 + 32, so it matches each of
// the four masks of ids 100 to 259 and two further bits. With a sub-kind of -1 there is no block
// number here, and it must not be used as an index.
constexpr int32_t dat_260[] = {2, -1, 0, 63};
constexpr int32_t dat_261[] = {2, -1, 0, 63};
constexpr int32_t dat_262[] = {2, -1, 0, 63};
constexpr int32_t dat_263[] = {2, -1, 0, 63};
constexpr int32_t dat_264[] = {2, -1, 0, 63};
constexpr int32_t dat_265[] = {2, -1, 0, 63};
constexpr int32_t dat_266[] = {2, -1, 0, 63};
constexpr int32_t dat_267[] = {2, -1, 0, 63};
constexpr int32_t dat_268[] = {2, -1, 0, 63};
constexpr int32_t dat_269[] = {2, -1, 0, 63};
constexpr int32_t dat_270[] = {2, -1, 0, 63};
constexpr int32_t dat_271[] = {2, -1, 0, 63};
constexpr int32_t dat_272[] = {2, -1, 0, 63};
constexpr int32_t dat_273[] = {2, -1, 0, 63};
constexpr int32_t dat_274[] = {2, -1, 0, 63};
constexpr int32_t dat_275[] = {2, -1, 0, 63};
constexpr int32_t dat_276[] = {2, -1, 0, 63};
constexpr int32_t dat_277[] = {2, -1, 0, 63};
constexpr int32_t dat_278[] = {2, -1, 0, 63};
constexpr int32_t dat_279[] = {2, -1, 0, 63};
constexpr int32_t dat_280[] = {2, -1, 0, 63};
constexpr int32_t dat_281[] = {2, -1, 0, 63};
constexpr int32_t dat_282[] = {2, -1, 0, 63};
constexpr int32_t dat_283[] = {2, -1, 0, 63};
constexpr int32_t dat_284[] = {2, -1, 0, 63};
constexpr int32_t dat_285[] = {2, -1, 0, 63};
constexpr int32_t dat_286[] = {2, -1, 0, 63};
constexpr int32_t dat_287[] = {2, -1, 0, 63};
constexpr int32_t dat_288[] = {2, -1, 0, 63};
constexpr int32_t dat_289[] = {2, -1, 0, 63};
constexpr int32_t dat_290[] = {2, -1, 0, 63};
constexpr int32_t dat_291[] = {2, -1, 0, 63};
constexpr int32_t dat_292[] = {2, -1, 0, 63};
constexpr int32_t dat_293[] = {2, -1, 0, 63};
constexpr int32_t dat_294[] = {2, -1, 0, 63};
constexpr int32_t dat_295[] = {2, -1, 0, 63};
constexpr int32_t dat_296[] = {2, -1, 0, 63};
constexpr int32_t dat_297[] = {2, -1, 0, 63};
constexpr int32_t dat_298[] = {2, -1, 0, 63};
constexpr int32_t dat_299[] = {2, -1, 0, 63};
constexpr int32_t dat_300[] = {2, -1, 0, 63};
constexpr int32_t dat_301[] = {2, -1, 0, 63};
constexpr int32_t dat_302[] = {2, -1, 0, 63};
constexpr int32_t dat_303[] = {2, -1, 0, 63};
// Id 304 is the kind 2 row that the order table moves up, to the place directly after 260. It is
// also the one kind 2 id above 286 with a shop mask other than 0.
constexpr int32_t dat_304[] = {2, -1, 0, 63};
constexpr int32_t dat_305[] = {2, -1, 0, 63};
constexpr int32_t dat_306[] = {2, -1, 0, 63};
constexpr int32_t dat_307[] = {2, -1, 0, 63};
constexpr int32_t dat_308[] = {2, -1, 0, 63};
constexpr int32_t dat_309[] = {2, -1, 0, 63};
constexpr int32_t dat_310[] = {2, -1, 0, 63};
// Kind 4 covers ids 311 to 357, 47 rows. Together with the 51 rows of kind 2 that makes 98, the
// length of amr_def_tbl and amr_tex_chg_tbl, so both kinds share those tables with position id -
// 260. Id 311 is then position 51, and id 357 is position 97, the last.
constexpr int32_t dat_311[] = {4, -1, 0, 63};
constexpr int32_t dat_312[] = {4, -1, 0, 63};
constexpr int32_t dat_313[] = {4, -1, 0, 63};
constexpr int32_t dat_314[] = {4, -1, 0, 63};
constexpr int32_t dat_315[] = {4, -1, 0, 63};
constexpr int32_t dat_316[] = {4, -1, 0, 63};
constexpr int32_t dat_317[] = {4, -1, 0, 63};
constexpr int32_t dat_318[] = {4, -1, 0, 63};
constexpr int32_t dat_319[] = {4, -1, 0, 63};
constexpr int32_t dat_320[] = {4, -1, 0, 63};
constexpr int32_t dat_321[] = {4, -1, 0, 63};
constexpr int32_t dat_322[] = {4, -1, 0, 63};
constexpr int32_t dat_323[] = {4, -1, 0, 63};
constexpr int32_t dat_324[] = {4, -1, 0, 63};
constexpr int32_t dat_325[] = {4, -1, 0, 63};
constexpr int32_t dat_326[] = {4, -1, 0, 63};
constexpr int32_t dat_327[] = {4, -1, 0, 63};
constexpr int32_t dat_328[] = {4, -1, 0, 63};
constexpr int32_t dat_329[] = {4, -1, 0, 63};
constexpr int32_t dat_330[] = {4, -1, 0, 63};
constexpr int32_t dat_331[] = {4, -1, 0, 63};
constexpr int32_t dat_332[] = {4, -1, 0, 63};
constexpr int32_t dat_333[] = {4, -1, 0, 63};
constexpr int32_t dat_334[] = {4, -1, 0, 63};
constexpr int32_t dat_335[] = {4, -1, 0, 63};
constexpr int32_t dat_336[] = {4, -1, 0, 63};
constexpr int32_t dat_337[] = {4, -1, 0, 63};
constexpr int32_t dat_338[] = {4, -1, 0, 63};
constexpr int32_t dat_339[] = {4, -1, 0, 63};
constexpr int32_t dat_340[] = {4, -1, 0, 63};
constexpr int32_t dat_341[] = {4, -1, 0, 63};
constexpr int32_t dat_342[] = {4, -1, 0, 63};
constexpr int32_t dat_343[] = {4, -1, 0, 63};
constexpr int32_t dat_344[] = {4, -1, 0, 63};
constexpr int32_t dat_345[] = {4, -1, 0, 63};
constexpr int32_t dat_346[] = {4, -1, 0, 63};
constexpr int32_t dat_347[] = {4, -1, 0, 63};
constexpr int32_t dat_348[] = {4, -1, 0, 63};
constexpr int32_t dat_349[] = {4, -1, 0, 63};
constexpr int32_t dat_350[] = {4, -1, 0, 63};
// Id 351 plays the same part for kind 4 that id 304 plays for kind 2: it stands directly after 311
// in the order table and has the full shop mask, while the rows around it are not sold through
// item_shop_tbl.
constexpr int32_t dat_351[] = {4, -1, 0, 63};
constexpr int32_t dat_352[] = {4, -1, 0, 63};
constexpr int32_t dat_353[] = {4, -1, 0, 63};
constexpr int32_t dat_354[] = {4, -1, 0, 63};
constexpr int32_t dat_355[] = {4, -1, 0, 63};
constexpr int32_t dat_356[] = {4, -1, 0, 63};
constexpr int32_t dat_357[] = {4, -1, 0, 63};
// Kind 8 covers ids 358 to 464, 107 rows, the length of ace_use_skill_type_tbl, which is read with
// position id - 358. The sub-kind is real again and runs from 0 to 4. The third number in that
// table is the sub-kind plus 5, so a changed sub-kind here needs the same change there.
constexpr int32_t dat_358[] = {8, 0, 0, 63};
constexpr int32_t dat_359[] = {8, 0, 0, 63};
constexpr int32_t dat_360[] = {8, 0, 0, 63};
constexpr int32_t dat_361[] = {8, 0, 0, 63};
constexpr int32_t dat_362[] = {8, 0, 0, 63};
constexpr int32_t dat_363[] = {8, 0, 0, 63};
constexpr int32_t dat_364[] = {8, 0, 0, 63};
constexpr int32_t dat_365[] = {8, 0, 0, 63};
constexpr int32_t dat_366[] = {8, 0, 0, 63};
constexpr int32_t dat_367[] = {8, 0, 0, 63};
constexpr int32_t dat_368[] = {8, 0, 0, 63};
constexpr int32_t dat_369[] = {8, 0, 0, 63};
constexpr int32_t dat_370[] = {8, 0, 0, 63};
constexpr int32_t dat_371[] = {8, 0, 0, 63};
constexpr int32_t dat_372[] = {8, 0, 0, 63};
constexpr int32_t dat_373[] = {8, 0, 0, 63};
// Sub-kind 1 has 16 rows here, ids 374 to 389, but it is not one unbroken range: ids 445 to 464
// use it as well. Code that wants all the items of this sub-kind has to read the field, because
// the bounds of this run would leave out twenty ids.
constexpr int32_t dat_374[] = {8, 1, 0, 63};
constexpr int32_t dat_375[] = {8, 1, 0, 63};
constexpr int32_t dat_376[] = {8, 1, 0, 63};
constexpr int32_t dat_377[] = {8, 1, 0, 63};
constexpr int32_t dat_378[] = {8, 1, 0, 63};
constexpr int32_t dat_379[] = {8, 1, 0, 63};
constexpr int32_t dat_380[] = {8, 1, 0, 63};
constexpr int32_t dat_381[] = {8, 1, 0, 63};
constexpr int32_t dat_382[] = {8, 1, 0, 63};
constexpr int32_t dat_383[] = {8, 1, 0, 63};
constexpr int32_t dat_384[] = {8, 1, 0, 63};
constexpr int32_t dat_385[] = {8, 1, 0, 63};
constexpr int32_t dat_386[] = {8, 1, 0, 63};
constexpr int32_t dat_387[] = {8, 1, 0, 63};
constexpr int32_t dat_388[] = {8, 1, 0, 63};
constexpr int32_t dat_389[] = {8, 1, 0, 63};
// Sub-kind 2 has 20 rows, ids 390 to 409, four more than each of the two runs before it. The runs
// of kind 8 differ in length, so the division used for ids 100 to 259 doesn't work here and the
// sub-kind has to be read from the row.
constexpr int32_t dat_390[] = {8, 2, 0, 63};
constexpr int32_t dat_391[] = {8, 2, 0, 63};
constexpr int32_t dat_392[] = {8, 2, 0, 63};
constexpr int32_t dat_393[] = {8, 2, 0, 63};
constexpr int32_t dat_394[] = {8, 2, 0, 63};
constexpr int32_t dat_395[] = {8, 2, 0, 63};
constexpr int32_t dat_396[] = {8, 2, 0, 63};
constexpr int32_t dat_397[] = {8, 2, 0, 63};
constexpr int32_t dat_398[] = {8, 2, 0, 63};
constexpr int32_t dat_399[] = {8, 2, 0, 63};
constexpr int32_t dat_400[] = {8, 2, 0, 63};
constexpr int32_t dat_401[] = {8, 2, 0, 63};
constexpr int32_t dat_402[] = {8, 2, 0, 63};
constexpr int32_t dat_403[] = {8, 2, 0, 63};
constexpr int32_t dat_404[] = {8, 2, 0, 63};
constexpr int32_t dat_405[] = {8, 2, 0, 63};
constexpr int32_t dat_406[] = {8, 2, 0, 63};
constexpr int32_t dat_407[] = {8, 2, 0, 63};
constexpr int32_t dat_408[] = {8, 2, 0, 63};
constexpr int32_t dat_409[] = {8, 2, 0, 63};
// Sub-kind 3 has 19 rows, ids 410 to 428, one fewer than the run before it. Its partner rows in
// ace_use_skill_type_tbl count from 1 to 19 in their fifth number.
constexpr int32_t dat_410[] = {8, 3, 0, 63};
constexpr int32_t dat_411[] = {8, 3, 0, 63};
constexpr int32_t dat_412[] = {8, 3, 0, 63};
constexpr int32_t dat_413[] = {8, 3, 0, 63};
constexpr int32_t dat_414[] = {8, 3, 0, 63};
constexpr int32_t dat_415[] = {8, 3, 0, 63};
constexpr int32_t dat_416[] = {8, 3, 0, 63};
constexpr int32_t dat_417[] = {8, 3, 0, 63};
constexpr int32_t dat_418[] = {8, 3, 0, 63};
constexpr int32_t dat_419[] = {8, 3, 0, 63};
constexpr int32_t dat_420[] = {8, 3, 0, 63};
constexpr int32_t dat_421[] = {8, 3, 0, 63};
constexpr int32_t dat_422[] = {8, 3, 0, 63};
constexpr int32_t dat_423[] = {8, 3, 0, 63};
constexpr int32_t dat_424[] = {8, 3, 0, 63};
constexpr int32_t dat_425[] = {8, 3, 0, 63};
constexpr int32_t dat_426[] = {8, 3, 0, 63};
constexpr int32_t dat_427[] = {8, 3, 0, 63};
constexpr int32_t dat_428[] = {8, 3, 0, 63};
// Sub-kind 4 has 16 rows, ids 429 to 444. It is the highest sub-kind of kind 8, although it isn't
// the last run of the kind.
constexpr int32_t dat_429[] = {8, 4, 0, 63};
constexpr int32_t dat_430[] = {8, 4, 0, 63};
constexpr int32_t dat_431[] = {8, 4, 0, 63};
constexpr int32_t dat_432[] = {8, 4, 0, 63};
constexpr int32_t dat_433[] = {8, 4, 0, 63};
constexpr int32_t dat_434[] = {8, 4, 0, 63};
constexpr int32_t dat_435[] = {8, 4, 0, 63};
constexpr int32_t dat_436[] = {8, 4, 0, 63};
constexpr int32_t dat_437[] = {8, 4, 0, 63};
constexpr int32_t dat_438[] = {8, 4, 0, 63};
constexpr int32_t dat_439[] = {8, 4, 0, 63};
constexpr int32_t dat_440[] = {8, 4, 0, 63};
constexpr int32_t dat_441[] = {8, 4, 0, 63};
constexpr int32_t dat_442[] = {8, 4, 0, 63};
constexpr int32_t dat_443[] = {8, 4, 0, 63};
constexpr int32_t dat_444[] = {8, 4, 0, 63};
// Ids 445 to 464 go back to sub-kind 1. They can be told from ids 374 to 389 by their rows in
// ace_use_skill_type_tbl, where the fifth number is 99 in all twenty instead of a count from 1 to
// 16.
constexpr int32_t dat_445[] = {8, 1, 0, 63};
constexpr int32_t dat_446[] = {8, 1, 0, 63};
constexpr int32_t dat_447[] = {8, 1, 0, 63};
constexpr int32_t dat_448[] = {8, 1, 0, 63};
constexpr int32_t dat_449[] = {8, 1, 0, 63};
constexpr int32_t dat_450[] = {8, 1, 0, 63};
constexpr int32_t dat_451[] = {8, 1, 0, 63};
constexpr int32_t dat_452[] = {8, 1, 0, 63};
constexpr int32_t dat_453[] = {8, 1, 0, 63};
constexpr int32_t dat_454[] = {8, 1, 0, 63};
constexpr int32_t dat_455[] = {8, 1, 0, 63};
constexpr int32_t dat_456[] = {8, 1, 0, 63};
constexpr int32_t dat_457[] = {8, 1, 0, 63};
constexpr int32_t dat_458[] = {8, 1, 0, 63};
constexpr int32_t dat_459[] = {8, 1, 0, 63};
constexpr int32_t dat_460[] = {8, 1, 0, 63};
constexpr int32_t dat_461[] = {8, 1, 0, 63};
constexpr int32_t dat_462[] = {8, 1, 0, 63};
constexpr int32_t dat_463[] = {8, 1, 0, 63};
// The last equipment row. The 365-row tables cover ids 100 to 464, so this id is at position 364,
// their last. An item added after it as equipment would need those tables to grow and all later
// ids to move.
constexpr int32_t dat_464[] = {8, 1, 0, 63};
// From here the rows are plain kind 32 rows with three numbers again, and reading a fourth number
// from one of them would go past the end of its span. Ids 465 to 494 are thirty such rows; id 480
// among them is named in kakin_item_para.
constexpr int32_t dat_465[] = {32, -1, 0};
constexpr int32_t dat_466[] = {32, -1, 0};
constexpr int32_t dat_467[] = {32, -1, 0};
constexpr int32_t dat_468[] = {32, -1, 0};
constexpr int32_t dat_469[] = {32, -1, 0};
constexpr int32_t dat_470[] = {32, -1, 0};
constexpr int32_t dat_471[] = {32, -1, 0};
constexpr int32_t dat_472[] = {32, -1, 0};
constexpr int32_t dat_473[] = {32, -1, 0};
constexpr int32_t dat_474[] = {32, -1, 0};
constexpr int32_t dat_475[] = {32, -1, 0};
constexpr int32_t dat_476[] = {32, -1, 0};
constexpr int32_t dat_477[] = {32, -1, 0};
constexpr int32_t dat_478[] = {32, -1, 0};
constexpr int32_t dat_479[] = {32, -1, 0};
constexpr int32_t dat_480[] = {32, -1, 0};
constexpr int32_t dat_481[] = {32, -1, 0};
constexpr int32_t dat_482[] = {32, -1, 0};
constexpr int32_t dat_483[] = {32, -1, 0};
constexpr int32_t dat_484[] = {32, -1, 0};
constexpr int32_t dat_485[] = {32, -1, 0};
constexpr int32_t dat_486[] = {32, -1, 0};
constexpr int32_t dat_487[] = {32, -1, 0};
constexpr int32_t dat_488[] = {32, -1, 0};
constexpr int32_t dat_489[] = {32, -1, 0};
constexpr int32_t dat_490[] = {32, -1, 0};
constexpr int32_t dat_491[] = {32, -1, 0};
constexpr int32_t dat_492[] = {32, -1, 0};
constexpr int32_t dat_493[] = {32, -1, 0};
constexpr int32_t dat_494[] = {32, -1, 0};
// Ids 495 to 526 keep kind 32 but add a mask, so the kind does not tell how long a row is. The 32
// rows are four groups of eight: the sub-kind runs from 8 to 15 within a group and the mask
// doubles from group to group. All of them share use code 84, so sub-kind and mask together single
// out a row.
constexpr int32_t dat_495[] = {32, 8, 84, 1};
constexpr int32_t dat_496[] = {32, 9, 84, 1};
constexpr int32_t dat_497[] = {32, 10, 84, 1};
constexpr int32_t dat_498[] = {32, 11, 84, 1};
constexpr int32_t dat_499[] = {32, 12, 84, 1};
constexpr int32_t dat_500[] = {32, 13, 84, 1};
constexpr int32_t dat_501[] = {32, 14, 84, 1};
constexpr int32_t dat_502[] = {32, 15, 84, 1};
// Second group, mask 2. The sub-kind starts again at 8, so the id is 495 plus 8 for each earlier
// group plus the sub-kind less 8. Sub-kind 10 with mask 2 gives 495 + 8 + 2 = 505, and dat_505 is
// {32, 10, 84, 2}.
constexpr int32_t dat_503[] = {32, 8, 84, 2};
constexpr int32_t dat_504[] = {32, 9, 84, 2};
constexpr int32_t dat_505[] = {32, 10, 84, 2};
constexpr int32_t dat_506[] = {32, 11, 84, 2};
constexpr int32_t dat_507[] = {32, 12, 84, 2};
constexpr int32_t dat_508[] = {32, 13, 84, 2};
constexpr int32_t dat_509[] = {32, 14, 84, 2};
constexpr int32_t dat_510[] = {32, 15, 84, 2};
// Third group, mask 4. The masks 1, 2, 4 and 8 are the same four bits that ids 100 to 259 use for
// their blocks, in the same order, whereas the sub-kinds 8 to 15 do not overlap the 0 to 3 used
// there.
constexpr int32_t dat_511[] = {32, 8, 84, 4};
constexpr int32_t dat_512[] = {32, 9, 84, 4};
constexpr int32_t dat_513[] = {32, 10, 84, 4};
constexpr int32_t dat_514[] = {32, 11, 84, 4};
constexpr int32_t dat_515[] = {32, 12, 84, 4};
constexpr int32_t dat_516[] = {32, 13, 84, 4};
constexpr int32_t dat_517[] = {32, 14, 84, 4};
constexpr int32_t dat_518[] = {32, 15, 84, 4};
// Fourth group, mask 8. It ends at id 526, and with it end the rows that have a fourth number.
constexpr int32_t dat_519[] = {32, 8, 84, 8};
constexpr int32_t dat_520[] = {32, 9, 84, 8};
constexpr int32_t dat_521[] = {32, 10, 84, 8};
constexpr int32_t dat_522[] = {32, 11, 84, 8};
constexpr int32_t dat_523[] = {32, 12, 84, 8};
constexpr int32_t dat_524[] = {32, 13, 84, 8};
constexpr int32_t dat_525[] = {32, 14, 84, 8};
constexpr int32_t dat_526[] = {32, 15, 84, 8};
// Ids 527 to 537 are eleven plain rows. Six of them, 527, 530, 531, 532, 533 and 537, appear as
// the third number of a row in kakin_item_para, so these ids can't be renumbered without changing
// that table as well.
constexpr int32_t dat_527[] = {32, -1, 0};
constexpr int32_t dat_528[] = {32, -1, 0};
constexpr int32_t dat_529[] = {32, -1, 0};
constexpr int32_t dat_530[] = {32, -1, 0};
constexpr int32_t dat_531[] = {32, -1, 0};
constexpr int32_t dat_532[] = {32, -1, 0};
constexpr int32_t dat_533[] = {32, -1, 0};
constexpr int32_t dat_534[] = {32, -1, 0};
constexpr int32_t dat_535[] = {32, -1, 0};
constexpr int32_t dat_536[] = {32, -1, 0};
// The highest id with a row. Adding id 538 means a new array here, a new span in item_dat_tbl and
// a larger size in its type, and also one more price, since item_price_tbl has 538 entries too.
// The shop tables already have 539.
constexpr int32_t dat_537[] = {32, -1, 0};
// The eff_ rows go with item ids 0 to 99 by position. The first number is -1 when an item has no
// effect, and otherwise the row goes on with a second number, a third number that is a power of
// two, and then one to three values. As the length varies from one to six, a reader should look at
// the first number, and at the third, before it goes further into the row.
constexpr int32_t eff_0[] = {72, 0, 1, 50};
constexpr int32_t eff_1[] = {72, 0, 1, 150};
// The first number rises with the amount: 50 and 150 share 72, then 500 has 73, 1500 has 74, 5000
// has 75 and 9999 has 76. The amount is a separate field, so changing it doesn't change the first
// number.
constexpr int32_t eff_2[] = {73, 0, 1, 500};
constexpr int32_t eff_3[] = {74, 0, 1, 1500};
constexpr int32_t eff_4[] = {75, 0, 1, 5000};
constexpr int32_t eff_5[] = {76, 0, 1, 9999};
// Rows 6 to 10 go through 72 to 76 once more with 12 as the second number. The amounts are lower
// than those of the matching rows with 0, such as 300 against 500 for 73 and 3000 against 5000 for
// 75, until both series end at 9999.
constexpr int32_t eff_6[] = {72, 12, 1, 100};
constexpr int32_t eff_7[] = {73, 12, 1, 300};
constexpr int32_t eff_8[] = {74, 12, 1, 1000};
constexpr int32_t eff_9[] = {75, 12, 1, 3000};
constexpr int32_t eff_10[] = {76, 12, 1, 9999};
// Items 11 and 12 have the same kind and use code, so these two rows hold the whole difference
// between them: 77 against 78 and 25 against 50. The third number is 512, a different bit from the
// 1 of the rows above.
constexpr int32_t eff_11[] = {77, 0, 512, 25};
constexpr int32_t eff_12[] = {78, 0, 512, 50};
// The fourth number, 48640, is larger than a signed 16-bit integer can hold, whose limit is 32767.
// The rows of this table must therefore stay 32-bit, even though most of the other values are
// small.
constexpr int32_t eff_13[] = {79, 0, 16, 48640};
// A row for an item without an effect has one element. Reading its second or third number would be
// out of bounds, so the test for -1 has to come first. Rows 14 to 23 are of this form, and none of
// the items 14 to 23 has the 128 kind bit.
constexpr int32_t eff_14[] = {-1};
constexpr int32_t eff_15[] = {-1};
constexpr int32_t eff_16[] = {-1};
constexpr int32_t eff_17[] = {-1};
constexpr int32_t eff_18[] = {-1};
constexpr int32_t eff_19[] = {-1};
constexpr int32_t eff_20[] = {-1};
constexpr int32_t eff_21[] = {-1};
constexpr int32_t eff_22[] = {-1};
constexpr int32_t eff_23[] = {-1};
// Rows 24 to 31 are the longest, with six numbers, and they come in pairs. An even row has second
// number 0 and the odd row after it has 12, while the last four numbers of the pair are equal: 24
// and 25 both end in 4194304, 9, 0, 33. The third number is 1 << 22, so a narrow integer can't
// hold it.
constexpr int32_t eff_24[] = {220, 0, 4194304, 9, 0, 33};
// The rows of the pairs with second number 12 take their first numbers from a separate run, 5144
// to 5147, while the rows with 0 go up in steps of three: 220, 223, 226 and 229. Neither first
// number can be worked out from the other by a fixed offset.
constexpr int32_t eff_25[] = {5144, 12, 4194304, 9, 0, 33};
constexpr int32_t eff_26[] = {223, 0, 4194304, 10, 0, 33};
constexpr int32_t eff_27[] = {5145, 12, 4194304, 10, 0, 33};
constexpr int32_t eff_28[] = {226, 0, 4194304, 11, 0, 33};
constexpr int32_t eff_29[] = {5146, 12, 4194304, 11, 0, 33};
// The fourth number jumps to 15 here, after 9, 10 and 11 in the three pairs before. The pair must
// agree on it, so a change to this row belongs in eff_31 too.
constexpr int32_t eff_30[] = {229, 0, 4194304, 15, 0, 33};
constexpr int32_t eff_31[] = {5147, 12, 4194304, 15, 0, 33};
// The fifth number comes from item_content::capture_rate_up_level and is shared with eff_33, so
// one edit of the constant changes items 32 and 33 together. Since the array is constexpr, the
// constant must be usable at compile time. The fourth number is 1 in these two rows and 0 in
// eff_34 to eff_37, which have the same third number, so both numbers are needed to tell them
// apart.
constexpr int32_t eff_32[] = {232, 0, 8388608, 1, item_content::capture_rate_up_level};
constexpr int32_t eff_33[] = {5148, 12, 8388608, 1, item_content::capture_rate_up_level};
// These four rows are ordered differently from the pairs before them: both rows with second number
// 0 come first, with 25 and 50, and then both with 12. The partner of eff_34 is therefore eff_36,
// two rows on, and not the next row.
constexpr int32_t eff_34[] = {235, 0, 8388608, 0, 25};
constexpr int32_t eff_35[] = {236, 0, 8388608, 0, 50};
constexpr int32_t eff_36[] = {5149, 12, 8388608, 0, 25};
constexpr int32_t eff_37[] = {5150, 12, 8388608, 0, 50};
// Rows 38 to 40 have third number 8 and amounts of 20, 40 and 60, with first numbers 217 to 219.
// The value that changes is the fourth here, while in eff_34 to eff_37 it is the fifth, so the
// position of the amount depends on the third number.
constexpr int32_t eff_38[] = {217, 0, 8, 20, 0};
constexpr int32_t eff_39[] = {218, 0, 8, 40, 0};
constexpr int32_t eff_40[] = {219, 0, 8, 60, 0};
// The partners of rows 38 to 40 with second number 12. They stand three rows further on and have
// smaller amounts: 15 for 20, 30 for 40 and 50 for 60.
constexpr int32_t eff_41[] = {5151, 12, 8, 15, 0};
constexpr int32_t eff_42[] = {5152, 12, 8, 30, 0};
constexpr int32_t eff_43[] = {5153, 12, 8, 50, 0};
// Items 44 to 51 have no effect row of their own, which agrees with their kinds of 16 and 32 in
// the record table. The eight rows keep eff_52 at position 52.
constexpr int32_t eff_44[] = {-1};
constexpr int32_t eff_45[] = {-1};
constexpr int32_t eff_46[] = {-1};
constexpr int32_t eff_47[] = {-1};
constexpr int32_t eff_48[] = {-1};
constexpr int32_t eff_49[] = {-1};
constexpr int32_t eff_50[] = {-1};
constexpr int32_t eff_51[] = {-1};
// Rows 52 to 59 share second number 2 and third number 2. The first number changes at every second
// step after the first row: 72 for 50, 73 for 100 and 250, 74 for 500 and 1000, 75 for 2500 and
// 5000, and 76 for 10000. The top amount is one above the 9999 that ends the two earlier series.
constexpr int32_t eff_52[] = {72, 2, 2, 50};
constexpr int32_t eff_53[] = {73, 2, 2, 100};
constexpr int32_t eff_54[] = {73, 2, 2, 250};
constexpr int32_t eff_55[] = {74, 2, 2, 500};
constexpr int32_t eff_56[] = {74, 2, 2, 1000};
constexpr int32_t eff_57[] = {75, 2, 2, 2500};
constexpr int32_t eff_58[] = {75, 2, 2, 5000};
constexpr int32_t eff_59[] = {76, 2, 2, 10000};
// The first number, 5153, is also that of eff_43, but the second number is 0 where eff_43 has 12,
// and the amount is 100 where eff_43 has 50. The first number therefore does not identify an item,
// and a search by it would stop at eff_43.
constexpr int32_t eff_60[] = {5153, 0, 8, 100, 0};
// The rest of the table, rows 61 to 99, is made of rows without an effect. Items 61 to 67 still do
// something, through the use codes in their record rows, so -1 here doesn't mean that the item
// can't be used.
constexpr int32_t eff_61[] = {-1};
constexpr int32_t eff_62[] = {-1};
constexpr int32_t eff_63[] = {-1};
constexpr int32_t eff_64[] = {-1};
constexpr int32_t eff_65[] = {-1};
constexpr int32_t eff_66[] = {-1};
constexpr int32_t eff_67[] = {-1};
constexpr int32_t eff_68[] = {-1};
constexpr int32_t eff_69[] = {-1};
constexpr int32_t eff_70[] = {-1};
constexpr int32_t eff_71[] = {-1};
constexpr int32_t eff_72[] = {-1};
constexpr int32_t eff_73[] = {-1};
constexpr int32_t eff_74[] = {-1};
constexpr int32_t eff_75[] = {-1};
constexpr int32_t eff_76[] = {-1};
constexpr int32_t eff_77[] = {-1};
constexpr int32_t eff_78[] = {-1};
constexpr int32_t eff_79[] = {-1};
constexpr int32_t eff_80[] = {-1};
constexpr int32_t eff_81[] = {-1};
constexpr int32_t eff_82[] = {-1};
constexpr int32_t eff_83[] = {-1};
constexpr int32_t eff_84[] = {-1};
constexpr int32_t eff_85[] = {-1};
constexpr int32_t eff_86[] = {-1};
constexpr int32_t eff_87[] = {-1};
constexpr int32_t eff_88[] = {-1};
constexpr int32_t eff_89[] = {-1};
constexpr int32_t eff_90[] = {-1};
constexpr int32_t eff_91[] = {-1};
constexpr int32_t eff_92[] = {-1};
constexpr int32_t eff_93[] = {-1};
constexpr int32_t eff_94[] = {-1};
constexpr int32_t eff_95[] = {-1};
constexpr int32_t eff_96[] = {-1};
constexpr int32_t eff_97[] = {-1};
constexpr int32_t eff_98[] = {-1};
// The last row. Item ids from 100 up have no place in this table at all, so an id has to be
// checked against 100 before it is used as an index here.
constexpr int32_t eff_99[] = {-1};
// The yus_ rows have the same 160 positions as ids 100 to 259 and the same blocks of 40, so yus_0
// goes with id 100. A row without an entry is {-1, 0}, two elements long, and a filled row has
// four. The first number tells which form it is, and has to be tested before the third or fourth
// is read.
constexpr int8_t yus_0[] = {-1, 0};
constexpr int8_t yus_1[] = {-1, 0};
constexpr int8_t yus_2[] = {-1, 0};
// In all the filled rows the last three numbers are 100, 1 and 5, and just the first one varies.
// The element type is int8_t, whose largest value is 127, so 100 fits but a number such as 200
// would not compile inside the braces. Rows 3 and 4 of each block both begin with 33.
constexpr int8_t yus_3[] = {33, 100, 1, 5};
constexpr int8_t yus_4[] = {33, 100, 1, 5};
constexpr int8_t yus_5[] = {-1, 0};
constexpr int8_t yus_6[] = {-1, 0};
constexpr int8_t yus_7[] = {-1, 0};
constexpr int8_t yus_8[] = {-1, 0};
// Positions 9 to 12 of a block begin with 35, 34, 37 and 36. This order is the same in all four
// blocks and isn't ascending, so sorting it would give the items other entries. Ids 269 to 272 and
// 320 to 323, at the same offsets within their own kinds, have filled rows in soubi_kouka_tbl.
constexpr int8_t yus_9[] = {35, 100, 1, 5};
constexpr int8_t yus_10[] = {34, 100, 1, 5};
constexpr int8_t yus_11[] = {37, 100, 1, 5};
constexpr int8_t yus_12[] = {36, 100, 1, 5};
// Positions 13 to 15 are where the blocks differ from each other. This block has 1 and 13 and
// leaves the third place empty, while the second has 3, 32 and 4, the third 14, 24 and 1, and the
// fourth 12, 5 and 2.
constexpr int8_t yus_13[] = {1, 100, 1, 5};
constexpr int8_t yus_14[] = {13, 100, 1, 5};
// Position 15 is empty in this block and filled in the other three. That gives the first block 15
// filled rows and each of the others 17, counting position 26, which repeats this one.
constexpr int8_t yus_15[] = {-1, 0};
// Position 16 begins with 33 like positions 3 and 4. It isn't part of the repeat that follows,
// since position 27, eleven rows on, is empty.
constexpr int8_t yus_16[] = {33, 100, 1, 5};
constexpr int8_t yus_17[] = {-1, 0};
constexpr int8_t yus_18[] = {-1, 0};
constexpr int8_t yus_19[] = {-1, 0};
// Positions 20 to 26 repeat positions 9 to 15, eleven rows later: yus_20 equals yus_9, yus_24
// equals yus_13 and yus_26 equals yus_15. This holds in all four blocks, so a change to one of a
// pair of rows normally has to be made to the other.
constexpr int8_t yus_20[] = {35, 100, 1, 5};
constexpr int8_t yus_21[] = {34, 100, 1, 5};
constexpr int8_t yus_22[] = {37, 100, 1, 5};
constexpr int8_t yus_23[] = {36, 100, 1, 5};
constexpr int8_t yus_24[] = {1, 100, 1, 5};
constexpr int8_t yus_25[] = {13, 100, 1, 5};
// The repeat of the empty position 15. From here to the end of the block, position 39, the rows
// are {-1, 0}, and the empty rows keep the next block at position 40.
constexpr int8_t yus_26[] = {-1, 0};
constexpr int8_t yus_27[] = {-1, 0};
constexpr int8_t yus_28[] = {-1, 0};
constexpr int8_t yus_29[] = {-1, 0};
constexpr int8_t yus_30[] = {-1, 0};
constexpr int8_t yus_31[] = {-1, 0};
constexpr int8_t yus_32[] = {-1, 0};
constexpr int8_t yus_33[] = {-1, 0};
constexpr int8_t yus_34[] = {-1, 0};
constexpr int8_t yus_35[] = {-1, 0};
constexpr int8_t yus_36[] = {-1, 0};
constexpr int8_t yus_37[] = {-1, 0};
constexpr int8_t yus_38[] = {-1, 0};
constexpr int8_t yus_39[] = {-1, 0};
// The second block starts here, at id 140. Its first three rows are empty, as they are in each
// block.
constexpr int8_t yus_40[] = {-1, 0};
constexpr int8_t yus_41[] = {-1, 0};
constexpr int8_t yus_42[] = {-1, 0};
// Positions 3 and 4 of the second block, ids 143 and 144. They equal yus_3 and yus_4, forty rows
// earlier, which makes 33 one of the entries that don't depend on the block.
constexpr int8_t yus_43[] = {33, 100, 1, 5};
constexpr int8_t yus_44[] = {33, 100, 1, 5};
constexpr int8_t yus_45[] = {-1, 0};
constexpr int8_t yus_46[] = {-1, 0};
constexpr int8_t yus_47[] = {-1, 0};
constexpr int8_t yus_48[] = {-1, 0};
// The shared group 35, 34, 37, 36 for ids 149 to 152. After these four rows the block goes on with
// its own entries.
constexpr int8_t yus_49[] = {35, 100, 1, 5};
constexpr int8_t yus_50[] = {34, 100, 1, 5};
constexpr int8_t yus_51[] = {37, 100, 1, 5};
constexpr int8_t yus_52[] = {36, 100, 1, 5};
// The second block's own entries are 3, 32 and 4 at positions 53 to 55. All three places are
// filled, unlike in the first block, and yus_64 to yus_66 hold the same three again.
constexpr int8_t yus_53[] = {3, 100, 1, 5};
constexpr int8_t yus_54[] = {32, 100, 1, 5};
constexpr int8_t yus_55[] = {4, 100, 1, 5};
constexpr int8_t yus_56[] = {33, 100, 1, 5};
constexpr int8_t yus_57[] = {-1, 0};
constexpr int8_t yus_58[] = {-1, 0};
constexpr int8_t yus_59[] = {-1, 0};
constexpr int8_t yus_60[] = {35, 100, 1, 5};
constexpr int8_t yus_61[] = {34, 100, 1, 5};
constexpr int8_t yus_62[] = {37, 100, 1, 5};
constexpr int8_t yus_63[] = {36, 100, 1, 5};
// The second block's own entries once more, for ids 164 to 166. The row for id 164 equals that for
// id 153, and so on through the three.
constexpr int8_t yus_64[] = {3, 100, 1, 5};
constexpr int8_t yus_65[] = {32, 100, 1, 5};
constexpr int8_t yus_66[] = {4, 100, 1, 5};
constexpr int8_t yus_67[] = {-1, 0};
constexpr int8_t yus_68[] = {-1, 0};
constexpr int8_t yus_69[] = {-1, 0};
constexpr int8_t yus_70[] = {-1, 0};
constexpr int8_t yus_71[] = {-1, 0};
constexpr int8_t yus_72[] = {-1, 0};
constexpr int8_t yus_73[] = {-1, 0};
constexpr int8_t yus_74[] = {-1, 0};
constexpr int8_t yus_75[] = {-1, 0};
constexpr int8_t yus_76[] = {-1, 0};
constexpr int8_t yus_77[] = {-1, 0};
constexpr int8_t yus_78[] = {-1, 0};
constexpr int8_t yus_79[] = {-1, 0};
// The third block starts here, at id 180, and runs to yus_119.
constexpr int8_t yus_80[] = {-1, 0};
constexpr int8_t yus_81[] = {-1, 0};
constexpr int8_t yus_82[] = {-1, 0};
constexpr int8_t yus_83[] = {33, 100, 1, 5};
constexpr int8_t yus_84[] = {33, 100, 1, 5};
constexpr int8_t yus_85[] = {-1, 0};
constexpr int8_t yus_86[] = {-1, 0};
constexpr int8_t yus_87[] = {-1, 0};
constexpr int8_t yus_88[] = {-1, 0};
constexpr int8_t yus_89[] = {35, 100, 1, 5};
constexpr int8_t yus_90[] = {34, 100, 1, 5};
constexpr int8_t yus_91[] = {37, 100, 1, 5};
constexpr int8_t yus_92[] = {36, 100, 1, 5};
// The third block's own entries are 14, 24 and 1. The first number 1 also appears in the first
// block, in yus_13, so the first number doesn't tell which block a row is from.
constexpr int8_t yus_93[] = {14, 100, 1, 5};
constexpr int8_t yus_94[] = {24, 100, 1, 5};
constexpr int8_t yus_95[] = {1, 100, 1, 5};
constexpr int8_t yus_96[] = {33, 100, 1, 5};
constexpr int8_t yus_97[] = {-1, 0};
constexpr int8_t yus_98[] = {-1, 0};
constexpr int8_t yus_99[] = {-1, 0};
constexpr int8_t yus_100[] = {35, 100, 1, 5};
constexpr int8_t yus_101[] = {34, 100, 1, 5};
constexpr int8_t yus_102[] = {37, 100, 1, 5};
constexpr int8_t yus_103[] = {36, 100, 1, 5};
// The repeat of yus_93 to yus_95, for ids 204 to 206. After yus_106 the block has empty rows up to
// its end.
constexpr int8_t yus_104[] = {14, 100, 1, 5};
constexpr int8_t yus_105[] = {24, 100, 1, 5};
constexpr int8_t yus_106[] = {1, 100, 1, 5};
constexpr int8_t yus_107[] = {-1, 0};
constexpr int8_t yus_108[] = {-1, 0};
constexpr int8_t yus_109[] = {-1, 0};
constexpr int8_t yus_110[] = {-1, 0};
constexpr int8_t yus_111[] = {-1, 0};
constexpr int8_t yus_112[] = {-1, 0};
constexpr int8_t yus_113[] = {-1, 0};
constexpr int8_t yus_114[] = {-1, 0};
constexpr int8_t yus_115[] = {-1, 0};
constexpr int8_t yus_116[] = {-1, 0};
constexpr int8_t yus_117[] = {-1, 0};
constexpr int8_t yus_118[] = {-1, 0};
constexpr int8_t yus_119[] = {-1, 0};
// The fourth block starts here, at id 220. It is the last, since position 159 is id 259, the end
// of kind 1.
constexpr int8_t yus_120[] = {-1, 0};
constexpr int8_t yus_121[] = {-1, 0};
constexpr int8_t yus_122[] = {-1, 0};
constexpr int8_t yus_123[] = {33, 100, 1, 5};
constexpr int8_t yus_124[] = {33, 100, 1, 5};
constexpr int8_t yus_125[] = {-1, 0};
constexpr int8_t yus_126[] = {-1, 0};
constexpr int8_t yus_127[] = {-1, 0};
constexpr int8_t yus_128[] = {-1, 0};
constexpr int8_t yus_129[] = {35, 100, 1, 5};
constexpr int8_t yus_130[] = {34, 100, 1, 5};
constexpr int8_t yus_131[] = {37, 100, 1, 5};
constexpr int8_t yus_132[] = {36, 100, 1, 5};
// The fourth block's own entries are 12, 5 and 2. None of these first numbers appears in the other
// blocks.
constexpr int8_t yus_133[] = {12, 100, 1, 5};
constexpr int8_t yus_134[] = {5, 100, 1, 5};
constexpr int8_t yus_135[] = {2, 100, 1, 5};
constexpr int8_t yus_136[] = {33, 100, 1, 5};
constexpr int8_t yus_137[] = {-1, 0};
constexpr int8_t yus_138[] = {-1, 0};
constexpr int8_t yus_139[] = {-1, 0};
constexpr int8_t yus_140[] = {35, 100, 1, 5};
constexpr int8_t yus_141[] = {34, 100, 1, 5};
constexpr int8_t yus_142[] = {37, 100, 1, 5};
constexpr int8_t yus_143[] = {36, 100, 1, 5};
// The repeat of yus_133 to yus_135 for ids 244 to 246, and the last filled rows of the table.
constexpr int8_t yus_144[] = {12, 100, 1, 5};
constexpr int8_t yus_145[] = {5, 100, 1, 5};
constexpr int8_t yus_146[] = {2, 100, 1, 5};
// Thirteen empty rows bring the last block to its full 40. If they were left out of
// wep_yusen_kouka_tbl, the array would still compile, but its last spans would be empty, and
// reading the first number to look for -1 would be out of bounds.
constexpr int8_t yus_147[] = {-1, 0};
constexpr int8_t yus_148[] = {-1, 0};
constexpr int8_t yus_149[] = {-1, 0};
constexpr int8_t yus_150[] = {-1, 0};
constexpr int8_t yus_151[] = {-1, 0};
constexpr int8_t yus_152[] = {-1, 0};
constexpr int8_t yus_153[] = {-1, 0};
constexpr int8_t yus_154[] = {-1, 0};
constexpr int8_t yus_155[] = {-1, 0};
constexpr int8_t yus_156[] = {-1, 0};
constexpr int8_t yus_157[] = {-1, 0};
constexpr int8_t yus_158[] = {-1, 0};
constexpr int8_t yus_159[] = {-1, 0};
}  // namespace

// Spans are used because the rows have three or four numbers, and size() tells which. They point
// to the dat_ arrays in the unnamed namespace, which last as long as the program does, so nothing
// has to be kept alive or freed. The position in the list is the item id, and the compiler checks
// just the upper limit: a 539th span is an error, but a span left out moves the later ids down and
// leaves an empty one at the end.
const std::array<std::span<const int32_t>, 538> ItemTables::item_dat_tbl{
    std::span<const int32_t>(dat_0),
    std::span<const int32_t>(dat_1),
    std::span<const int32_t>(dat_2),
    std::span<const int32_t>(dat_3),
    std::span<const int32_t>(dat_4),
    std::span<const int32_t>(dat_5),
    std::span<const int32_t>(dat_6),
    std::span<const int32_t>(dat_7),
    std::span<const int32_t>(dat_8),
    std::span<const int32_t>(dat_9),
    std::span<const int32_t>(dat_10),
    std::span<const int32_t>(dat_11),
    std::span<const int32_t>(dat_12),
    std::span<const int32_t>(dat_13),
    std::span<const int32_t>(dat_14),
    std::span<const int32_t>(dat_15),
    std::span<const int32_t>(dat_16),
    std::span<const int32_t>(dat_17),
    std::span<const int32_t>(dat_18),
    std::span<const int32_t>(dat_19),
    std::span<const int32_t>(dat_20),
    std::span<const int32_t>(dat_21),
    std::span<const int32_t>(dat_22),
    std::span<const int32_t>(dat_23),
    std::span<const int32_t>(dat_24),
    std::span<const int32_t>(dat_25),
    std::span<const int32_t>(dat_26),
    std::span<const int32_t>(dat_27),
    std::span<const int32_t>(dat_28),
    std::span<const int32_t>(dat_29),
    std::span<const int32_t>(dat_30),
    std::span<const int32_t>(dat_31),
    std::span<const int32_t>(dat_32),
    std::span<const int32_t>(dat_33),
    std::span<const int32_t>(dat_34),
    std::span<const int32_t>(dat_35),
    std::span<const int32_t>(dat_36),
    std::span<const int32_t>(dat_37),
    std::span<const int32_t>(dat_38),
    std::span<const int32_t>(dat_39),
    std::span<const int32_t>(dat_40),
    std::span<const int32_t>(dat_41),
    std::span<const int32_t>(dat_42),
    std::span<const int32_t>(dat_43),
    std::span<const int32_t>(dat_44),
    std::span<const int32_t>(dat_45),
    std::span<const int32_t>(dat_46),
    std::span<const int32_t>(dat_47),
    std::span<const int32_t>(dat_48),
    std::span<const int32_t>(dat_49),
    std::span<const int32_t>(dat_50),
    std::span<const int32_t>(dat_51),
    std::span<const int32_t>(dat_52),
    std::span<const int32_t>(dat_53),
    std::span<const int32_t>(dat_54),
    std::span<const int32_t>(dat_55),
    std::span<const int32_t>(dat_56),
    std::span<const int32_t>(dat_57),
    std::span<const int32_t>(dat_58),
    std::span<const int32_t>(dat_59),
    std::span<const int32_t>(dat_60),
    std::span<const int32_t>(dat_61),
    std::span<const int32_t>(dat_62),
    std::span<const int32_t>(dat_63),
    std::span<const int32_t>(dat_64),
    std::span<const int32_t>(dat_65),
    std::span<const int32_t>(dat_66),
    std::span<const int32_t>(dat_67),
    std::span<const int32_t>(dat_68),
    std::span<const int32_t>(dat_69),
    std::span<const int32_t>(dat_70),
    std::span<const int32_t>(dat_71),
    std::span<const int32_t>(dat_72),
    std::span<const int32_t>(dat_73),
    std::span<const int32_t>(dat_74),
    std::span<const int32_t>(dat_75),
    std::span<const int32_t>(dat_76),
    std::span<const int32_t>(dat_77),
    std::span<const int32_t>(dat_78),
    std::span<const int32_t>(dat_79),
    std::span<const int32_t>(dat_80),
    std::span<const int32_t>(dat_81),
    std::span<const int32_t>(dat_82),
    std::span<const int32_t>(dat_83),
    std::span<const int32_t>(dat_84),
    std::span<const int32_t>(dat_85),
    std::span<const int32_t>(dat_86),
    std::span<const int32_t>(dat_87),
    std::span<const int32_t>(dat_88),
    std::span<const int32_t>(dat_89),
    std::span<const int32_t>(dat_90),
    std::span<const int32_t>(dat_91),
    std::span<const int32_t>(dat_92),
    std::span<const int32_t>(dat_93),
    std::span<const int32_t>(dat_94),
    std::span<const int32_t>(dat_95),
    std::span<const int32_t>(dat_96),
    std::span<const int32_t>(dat_97),
    std::span<const int32_t>(dat_98),
    std::span<const int32_t>(dat_99),
    std::span<const int32_t>(dat_100),
    std::span<const int32_t>(dat_101),
    std::span<const int32_t>(dat_102),
    std::span<const int32_t>(dat_103),
    std::span<const int32_t>(dat_104),
    std::span<const int32_t>(dat_105),
    std::span<const int32_t>(dat_106),
    std::span<const int32_t>(dat_107),
    std::span<const int32_t>(dat_108),
    std::span<const int32_t>(dat_109),
    std::span<const int32_t>(dat_110),
    std::span<const int32_t>(dat_111),
    std::span<const int32_t>(dat_112),
    std::span<const int32_t>(dat_113),
    std::span<const int32_t>(dat_114),
    std::span<const int32_t>(dat_115),
    std::span<const int32_t>(dat_116),
    std::span<const int32_t>(dat_117),
    std::span<const int32_t>(dat_118),
    std::span<const int32_t>(dat_119),
    std::span<const int32_t>(dat_120),
    std::span<const int32_t>(dat_121),
    std::span<const int32_t>(dat_122),
    std::span<const int32_t>(dat_123),
    std::span<const int32_t>(dat_124),
    std::span<const int32_t>(dat_125),
    std::span<const int32_t>(dat_126),
    std::span<const int32_t>(dat_127),
    std::span<const int32_t>(dat_128),
    std::span<const int32_t>(dat_129),
    std::span<const int32_t>(dat_130),
    std::span<const int32_t>(dat_131),
    std::span<const int32_t>(dat_132),
    std::span<const int32_t>(dat_133),
    std::span<const int32_t>(dat_134),
    std::span<const int32_t>(dat_135),
    std::span<const int32_t>(dat_136),
    std::span<const int32_t>(dat_137),
    std::span<const int32_t>(dat_138),
    std::span<const int32_t>(dat_139),
    std::span<const int32_t>(dat_140),
    std::span<const int32_t>(dat_141),
    std::span<const int32_t>(dat_142),
    std::span<const int32_t>(dat_143),
    std::span<const int32_t>(dat_144),
    std::span<const int32_t>(dat_145),
    std::span<const int32_t>(dat_146),
    std::span<const int32_t>(dat_147),
    std::span<const int32_t>(dat_148),
    std::span<const int32_t>(dat_149),
    std::span<const int32_t>(dat_150),
    std::span<const int32_t>(dat_151),
    std::span<const int32_t>(dat_152),
    std::span<const int32_t>(dat_153),
    std::span<const int32_t>(dat_154),
    std::span<const int32_t>(dat_155),
    std::span<const int32_t>(dat_156),
    std::span<const int32_t>(dat_157),
    std::span<const int32_t>(dat_158),
    std::span<const int32_t>(dat_159),
    std::span<const int32_t>(dat_160),
    std::span<const int32_t>(dat_161),
    std::span<const int32_t>(dat_162),
    std::span<const int32_t>(dat_163),
    std::span<const int32_t>(dat_164),
    std::span<const int32_t>(dat_165),
    std::span<const int32_t>(dat_166),
    std::span<const int32_t>(dat_167),
    std::span<const int32_t>(dat_168),
    std::span<const int32_t>(dat_169),
    std::span<const int32_t>(dat_170),
    std::span<const int32_t>(dat_171),
    std::span<const int32_t>(dat_172),
    std::span<const int32_t>(dat_173),
    std::span<const int32_t>(dat_174),
    std::span<const int32_t>(dat_175),
    std::span<const int32_t>(dat_176),
    std::span<const int32_t>(dat_177),
    std::span<const int32_t>(dat_178),
    std::span<const int32_t>(dat_179),
    std::span<const int32_t>(dat_180),
    std::span<const int32_t>(dat_181),
    std::span<const int32_t>(dat_182),
    std::span<const int32_t>(dat_183),
    std::span<const int32_t>(dat_184),
    std::span<const int32_t>(dat_185),
    std::span<const int32_t>(dat_186),
    std::span<const int32_t>(dat_187),
    std::span<const int32_t>(dat_188),
    std::span<const int32_t>(dat_189),
    std::span<const int32_t>(dat_190),
    std::span<const int32_t>(dat_191),
    std::span<const int32_t>(dat_192),
    std::span<const int32_t>(dat_193),
    std::span<const int32_t>(dat_194),
    std::span<const int32_t>(dat_195),
    std::span<const int32_t>(dat_196),
    std::span<const int32_t>(dat_197),
    std::span<const int32_t>(dat_198),
    std::span<const int32_t>(dat_199),
    std::span<const int32_t>(dat_200),
    std::span<const int32_t>(dat_201),
    std::span<const int32_t>(dat_202),
    std::span<const int32_t>(dat_203),
    std::span<const int32_t>(dat_204),
    std::span<const int32_t>(dat_205),
    std::span<const int32_t>(dat_206),
    std::span<const int32_t>(dat_207),
    std::span<const int32_t>(dat_208),
    std::span<const int32_t>(dat_209),
    std::span<const int32_t>(dat_210),
    std::span<const int32_t>(dat_211),
    std::span<const int32_t>(dat_212),
    std::span<const int32_t>(dat_213),
    std::span<const int32_t>(dat_214),
    std::span<const int32_t>(dat_215),
    std::span<const int32_t>(dat_216),
    std::span<const int32_t>(dat_217),
    std::span<const int32_t>(dat_218),
    std::span<const int32_t>(dat_219),
    std::span<const int32_t>(dat_220),
    std::span<const int32_t>(dat_221),
    std::span<const int32_t>(dat_222),
    std::span<const int32_t>(dat_223),
    std::span<const int32_t>(dat_224),
    std::span<const int32_t>(dat_225),
    std::span<const int32_t>(dat_226),
    std::span<const int32_t>(dat_227),
    std::span<const int32_t>(dat_228),
    std::span<const int32_t>(dat_229),
    std::span<const int32_t>(dat_230),
    std::span<const int32_t>(dat_231),
    std::span<const int32_t>(dat_232),
    std::span<const int32_t>(dat_233),
    std::span<const int32_t>(dat_234),
    std::span<const int32_t>(dat_235),
    std::span<const int32_t>(dat_236),
    std::span<const int32_t>(dat_237),
    std::span<const int32_t>(dat_238),
    std::span<const int32_t>(dat_239),
    std::span<const int32_t>(dat_240),
    std::span<const int32_t>(dat_241),
    std::span<const int32_t>(dat_242),
    std::span<const int32_t>(dat_243),
    std::span<const int32_t>(dat_244),
    std::span<const int32_t>(dat_245),
    std::span<const int32_t>(dat_246),
    std::span<const int32_t>(dat_247),
    std::span<const int32_t>(dat_248),
    std::span<const int32_t>(dat_249),
    std::span<const int32_t>(dat_250),
    std::span<const int32_t>(dat_251),
    std::span<const int32_t>(dat_252),
    std::span<const int32_t>(dat_253),
    std::span<const int32_t>(dat_254),
    std::span<const int32_t>(dat_255),
    std::span<const int32_t>(dat_256),
    std::span<const int32_t>(dat_257),
    std::span<const int32_t>(dat_258),
    std::span<const int32_t>(dat_259),
    std::span<const int32_t>(dat_260),
    std::span<const int32_t>(dat_261),
    std::span<const int32_t>(dat_262),
    std::span<const int32_t>(dat_263),
    std::span<const int32_t>(dat_264),
    std::span<const int32_t>(dat_265),
    std::span<const int32_t>(dat_266),
    std::span<const int32_t>(dat_267),
    std::span<const int32_t>(dat_268),
    std::span<const int32_t>(dat_269),
    std::span<const int32_t>(dat_270),
    std::span<const int32_t>(dat_271),
    std::span<const int32_t>(dat_272),
    std::span<const int32_t>(dat_273),
    std::span<const int32_t>(dat_274),
    std::span<const int32_t>(dat_275),
    std::span<const int32_t>(dat_276),
    std::span<const int32_t>(dat_277),
    std::span<const int32_t>(dat_278),
    std::span<const int32_t>(dat_279),
    std::span<const int32_t>(dat_280),
    std::span<const int32_t>(dat_281),
    std::span<const int32_t>(dat_282),
    std::span<const int32_t>(dat_283),
    std::span<const int32_t>(dat_284),
    std::span<const int32_t>(dat_285),
    std::span<const int32_t>(dat_286),
    std::span<const int32_t>(dat_287),
    std::span<const int32_t>(dat_288),
    std::span<const int32_t>(dat_289),
    std::span<const int32_t>(dat_290),
    std::span<const int32_t>(dat_291),
    std::span<const int32_t>(dat_292),
    std::span<const int32_t>(dat_293),
    std::span<const int32_t>(dat_294),
    std::span<const int32_t>(dat_295),
    std::span<const int32_t>(dat_296),
    std::span<const int32_t>(dat_297),
    std::span<const int32_t>(dat_298),
    std::span<const int32_t>(dat_299),
    std::span<const int32_t>(dat_300),
    std::span<const int32_t>(dat_301),
    std::span<const int32_t>(dat_302),
    std::span<const int32_t>(dat_303),
    std::span<const int32_t>(dat_304),
    std::span<const int32_t>(dat_305),
    std::span<const int32_t>(dat_306),
    std::span<const int32_t>(dat_307),
    std::span<const int32_t>(dat_308),
    std::span<const int32_t>(dat_309),
    std::span<const int32_t>(dat_310),
    std::span<const int32_t>(dat_311),
    std::span<const int32_t>(dat_312),
    std::span<const int32_t>(dat_313),
    std::span<const int32_t>(dat_314),
    std::span<const int32_t>(dat_315),
    std::span<const int32_t>(dat_316),
    std::span<const int32_t>(dat_317),
    std::span<const int32_t>(dat_318),
    std::span<const int32_t>(dat_319),
    std::span<const int32_t>(dat_320),
    std::span<const int32_t>(dat_321),
    std::span<const int32_t>(dat_322),
    std::span<const int32_t>(dat_323),
    std::span<const int32_t>(dat_324),
    std::span<const int32_t>(dat_325),
    std::span<const int32_t>(dat_326),
    std::span<const int32_t>(dat_327),
    std::span<const int32_t>(dat_328),
    std::span<const int32_t>(dat_329),
    std::span<const int32_t>(dat_330),
    std::span<const int32_t>(dat_331),
    std::span<const int32_t>(dat_332),
    std::span<const int32_t>(dat_333),
    std::span<const int32_t>(dat_334),
    std::span<const int32_t>(dat_335),
    std::span<const int32_t>(dat_336),
    std::span<const int32_t>(dat_337),
    std::span<const int32_t>(dat_338),
    std::span<const int32_t>(dat_339),
    std::span<const int32_t>(dat_340),
    std::span<const int32_t>(dat_341),
    std::span<const int32_t>(dat_342),
    std::span<const int32_t>(dat_343),
    std::span<const int32_t>(dat_344),
    std::span<const int32_t>(dat_345),
    std::span<const int32_t>(dat_346),
    std::span<const int32_t>(dat_347),
    std::span<const int32_t>(dat_348),
    std::span<const int32_t>(dat_349),
    std::span<const int32_t>(dat_350),
    std::span<const int32_t>(dat_351),
    std::span<const int32_t>(dat_352),
    std::span<const int32_t>(dat_353),
    std::span<const int32_t>(dat_354),
    std::span<const int32_t>(dat_355),
    std::span<const int32_t>(dat_356),
    std::span<const int32_t>(dat_357),
    std::span<const int32_t>(dat_358),
    std::span<const int32_t>(dat_359),
    std::span<const int32_t>(dat_360),
    std::span<const int32_t>(dat_361),
    std::span<const int32_t>(dat_362),
    std::span<const int32_t>(dat_363),
    std::span<const int32_t>(dat_364),
    std::span<const int32_t>(dat_365),
    std::span<const int32_t>(dat_366),
    std::span<const int32_t>(dat_367),
    std::span<const int32_t>(dat_368),
    std::span<const int32_t>(dat_369),
    std::span<const int32_t>(dat_370),
    std::span<const int32_t>(dat_371),
    std::span<const int32_t>(dat_372),
    std::span<const int32_t>(dat_373),
    std::span<const int32_t>(dat_374),
    std::span<const int32_t>(dat_375),
    std::span<const int32_t>(dat_376),
    std::span<const int32_t>(dat_377),
    std::span<const int32_t>(dat_378),
    std::span<const int32_t>(dat_379),
    std::span<const int32_t>(dat_380),
    std::span<const int32_t>(dat_381),
    std::span<const int32_t>(dat_382),
    std::span<const int32_t>(dat_383),
    std::span<const int32_t>(dat_384),
    std::span<const int32_t>(dat_385),
    std::span<const int32_t>(dat_386),
    std::span<const int32_t>(dat_387),
    std::span<const int32_t>(dat_388),
    std::span<const int32_t>(dat_389),
    std::span<const int32_t>(dat_390),
    std::span<const int32_t>(dat_391),
    std::span<const int32_t>(dat_392),
    std::span<const int32_t>(dat_393),
    std::span<const int32_t>(dat_394),
    std::span<const int32_t>(dat_395),
    std::span<const int32_t>(dat_396),
    std::span<const int32_t>(dat_397),
    std::span<const int32_t>(dat_398),
    std::span<const int32_t>(dat_399),
    std::span<const int32_t>(dat_400),
    std::span<const int32_t>(dat_401),
    std::span<const int32_t>(dat_402),
    std::span<const int32_t>(dat_403),
    std::span<const int32_t>(dat_404),
    std::span<const int32_t>(dat_405),
    std::span<const int32_t>(dat_406),
    std::span<const int32_t>(dat_407),
    std::span<const int32_t>(dat_408),
    std::span<const int32_t>(dat_409),
    std::span<const int32_t>(dat_410),
    std::span<const int32_t>(dat_411),
    std::span<const int32_t>(dat_412),
    std::span<const int32_t>(dat_413),
    std::span<const int32_t>(dat_414),
    std::span<const int32_t>(dat_415),
    std::span<const int32_t>(dat_416),
    std::span<const int32_t>(dat_417),
    std::span<const int32_t>(dat_418),
    std::span<const int32_t>(dat_419),
    std::span<const int32_t>(dat_420),
    std::span<const int32_t>(dat_421),
    std::span<const int32_t>(dat_422),
    std::span<const int32_t>(dat_423),
    std::span<const int32_t>(dat_424),
    std::span<const int32_t>(dat_425),
    std::span<const int32_t>(dat_426),
    std::span<const int32_t>(dat_427),
    std::span<const int32_t>(dat_428),
    std::span<const int32_t>(dat_429),
    std::span<const int32_t>(dat_430),
    std::span<const int32_t>(dat_431),
    std::span<const int32_t>(dat_432),
    std::span<const int32_t>(dat_433),
    std::span<const int32_t>(dat_434),
    std::span<const int32_t>(dat_435),
    std::span<const int32_t>(dat_436),
    std::span<const int32_t>(dat_437),
    std::span<const int32_t>(dat_438),
    std::span<const int32_t>(dat_439),
    std::span<const int32_t>(dat_440),
    std::span<const int32_t>(dat_441),
    std::span<const int32_t>(dat_442),
    std::span<const int32_t>(dat_443),
    std::span<const int32_t>(dat_444),
    std::span<const int32_t>(dat_445),
    std::span<const int32_t>(dat_446),
    std::span<const int32_t>(dat_447),
    std::span<const int32_t>(dat_448),
    std::span<const int32_t>(dat_449),
    std::span<const int32_t>(dat_450),
    std::span<const int32_t>(dat_451),
    std::span<const int32_t>(dat_452),
    std::span<const int32_t>(dat_453),
    std::span<const int32_t>(dat_454),
    std::span<const int32_t>(dat_455),
    std::span<const int32_t>(dat_456),
    std::span<const int32_t>(dat_457),
    std::span<const int32_t>(dat_458),
    std::span<const int32_t>(dat_459),
    std::span<const int32_t>(dat_460),
    std::span<const int32_t>(dat_461),
    std::span<const int32_t>(dat_462),
    std::span<const int32_t>(dat_463),
    std::span<const int32_t>(dat_464),
    std::span<const int32_t>(dat_465),
    std::span<const int32_t>(dat_466),
    std::span<const int32_t>(dat_467),
    std::span<const int32_t>(dat_468),
    std::span<const int32_t>(dat_469),
    std::span<const int32_t>(dat_470),
    std::span<const int32_t>(dat_471),
    std::span<const int32_t>(dat_472),
    std::span<const int32_t>(dat_473),
    std::span<const int32_t>(dat_474),
    std::span<const int32_t>(dat_475),
    std::span<const int32_t>(dat_476),
    std::span<const int32_t>(dat_477),
    std::span<const int32_t>(dat_478),
    std::span<const int32_t>(dat_479),
    std::span<const int32_t>(dat_480),
    std::span<const int32_t>(dat_481),
    std::span<const int32_t>(dat_482),
    std::span<const int32_t>(dat_483),
    std::span<const int32_t>(dat_484),
    std::span<const int32_t>(dat_485),
    std::span<const int32_t>(dat_486),
    std::span<const int32_t>(dat_487),
    std::span<const int32_t>(dat_488),
    std::span<const int32_t>(dat_489),
    std::span<const int32_t>(dat_490),
    std::span<const int32_t>(dat_491),
    std::span<const int32_t>(dat_492),
    std::span<const int32_t>(dat_493),
    std::span<const int32_t>(dat_494),
    std::span<const int32_t>(dat_495),
    std::span<const int32_t>(dat_496),
    std::span<const int32_t>(dat_497),
    std::span<const int32_t>(dat_498),
    std::span<const int32_t>(dat_499),
    std::span<const int32_t>(dat_500),
    std::span<const int32_t>(dat_501),
    std::span<const int32_t>(dat_502),
    std::span<const int32_t>(dat_503),
    std::span<const int32_t>(dat_504),
    std::span<const int32_t>(dat_505),
    std::span<const int32_t>(dat_506),
    std::span<const int32_t>(dat_507),
    std::span<const int32_t>(dat_508),
    std::span<const int32_t>(dat_509),
    std::span<const int32_t>(dat_510),
    std::span<const int32_t>(dat_511),
    std::span<const int32_t>(dat_512),
    std::span<const int32_t>(dat_513),
    std::span<const int32_t>(dat_514),
    std::span<const int32_t>(dat_515),
    std::span<const int32_t>(dat_516),
    std::span<const int32_t>(dat_517),
    std::span<const int32_t>(dat_518),
    std::span<const int32_t>(dat_519),
    std::span<const int32_t>(dat_520),
    std::span<const int32_t>(dat_521),
    std::span<const int32_t>(dat_522),
    std::span<const int32_t>(dat_523),
    std::span<const int32_t>(dat_524),
    std::span<const int32_t>(dat_525),
    std::span<const int32_t>(dat_526),
    std::span<const int32_t>(dat_527),
    std::span<const int32_t>(dat_528),
    std::span<const int32_t>(dat_529),
    std::span<const int32_t>(dat_530),
    std::span<const int32_t>(dat_531),
    std::span<const int32_t>(dat_532),
    std::span<const int32_t>(dat_533),
    std::span<const int32_t>(dat_534),
    std::span<const int32_t>(dat_535),
    std::span<const int32_t>(dat_536),
    std::span<const int32_t>(dat_537),
};

// The table stops at id 99, although item_dat_tbl goes on to 537, so the two can't be walked with
// one loop bound. For the ids it covers, a span of size 1 holding -1 means there is no effect. An
// example of a lookup: id 33 gives eff_33 with five numbers, of which the fourth is 1 and the
// fifth is the shared capture rate level.
const std::array<std::span<const int32_t>, 100> ItemTables::item_effect_no_tbl{
    std::span<const int32_t>(eff_0),
    std::span<const int32_t>(eff_1),
    std::span<const int32_t>(eff_2),
    std::span<const int32_t>(eff_3),
    std::span<const int32_t>(eff_4),
    std::span<const int32_t>(eff_5),
    std::span<const int32_t>(eff_6),
    std::span<const int32_t>(eff_7),
    std::span<const int32_t>(eff_8),
    std::span<const int32_t>(eff_9),
    std::span<const int32_t>(eff_10),
    std::span<const int32_t>(eff_11),
    std::span<const int32_t>(eff_12),
    std::span<const int32_t>(eff_13),
    std::span<const int32_t>(eff_14),
    std::span<const int32_t>(eff_15),
    std::span<const int32_t>(eff_16),
    std::span<const int32_t>(eff_17),
    std::span<const int32_t>(eff_18),
    std::span<const int32_t>(eff_19),
    std::span<const int32_t>(eff_20),
    std::span<const int32_t>(eff_21),
    std::span<const int32_t>(eff_22),
    std::span<const int32_t>(eff_23),
    std::span<const int32_t>(eff_24),
    std::span<const int32_t>(eff_25),
    std::span<const int32_t>(eff_26),
    std::span<const int32_t>(eff_27),
    std::span<const int32_t>(eff_28),
    std::span<const int32_t>(eff_29),
    std::span<const int32_t>(eff_30),
    std::span<const int32_t>(eff_31),
    std::span<const int32_t>(eff_32),
    std::span<const int32_t>(eff_33),
    std::span<const int32_t>(eff_34),
    std::span<const int32_t>(eff_35),
    std::span<const int32_t>(eff_36),
    std::span<const int32_t>(eff_37),
    std::span<const int32_t>(eff_38),
    std::span<const int32_t>(eff_39),
    std::span<const int32_t>(eff_40),
    std::span<const int32_t>(eff_41),
    std::span<const int32_t>(eff_42),
    std::span<const int32_t>(eff_43),
    std::span<const int32_t>(eff_44),
    std::span<const int32_t>(eff_45),
    std::span<const int32_t>(eff_46),
    std::span<const int32_t>(eff_47),
    std::span<const int32_t>(eff_48),
    std::span<const int32_t>(eff_49),
    std::span<const int32_t>(eff_50),
    std::span<const int32_t>(eff_51),
    std::span<const int32_t>(eff_52),
    std::span<const int32_t>(eff_53),
    std::span<const int32_t>(eff_54),
    std::span<const int32_t>(eff_55),
    std::span<const int32_t>(eff_56),
    std::span<const int32_t>(eff_57),
    std::span<const int32_t>(eff_58),
    std::span<const int32_t>(eff_59),
    std::span<const int32_t>(eff_60),
    std::span<const int32_t>(eff_61),
    std::span<const int32_t>(eff_62),
    std::span<const int32_t>(eff_63),
    std::span<const int32_t>(eff_64),
    std::span<const int32_t>(eff_65),
    std::span<const int32_t>(eff_66),
    std::span<const int32_t>(eff_67),
    std::span<const int32_t>(eff_68),
    std::span<const int32_t>(eff_69),
    std::span<const int32_t>(eff_70),
    std::span<const int32_t>(eff_71),
    std::span<const int32_t>(eff_72),
    std::span<const int32_t>(eff_73),
    std::span<const int32_t>(eff_74),
    std::span<const int32_t>(eff_75),
    std::span<const int32_t>(eff_76),
    std::span<const int32_t>(eff_77),
    std::span<const int32_t>(eff_78),
    std::span<const int32_t>(eff_79),
    std::span<const int32_t>(eff_80),
    std::span<const int32_t>(eff_81),
    std::span<const int32_t>(eff_82),
    std::span<const int32_t>(eff_83),
    std::span<const int32_t>(eff_84),
    std::span<const int32_t>(eff_85),
    std::span<const int32_t>(eff_86),
    std::span<const int32_t>(eff_87),
    std::span<const int32_t>(eff_88),
    std::span<const int32_t>(eff_89),
    std::span<const int32_t>(eff_90),
    std::span<const int32_t>(eff_91),
    std::span<const int32_t>(eff_92),
    std::span<const int32_t>(eff_93),
    std::span<const int32_t>(eff_94),
    std::span<const int32_t>(eff_95),
    std::span<const int32_t>(eff_96),
    std::span<const int32_t>(eff_97),
    std::span<const int32_t>(eff_98),
    std::span<const int32_t>(eff_99),
};

// The position is the item id less 100, so id 153 leads to yus_53, {3, 100, 1, 5}. The number in
// the yus_ name is the position and not the id, unlike in the dat_ and eff_ names, where the two
// are equal. An id outside 100 to 259 has no row here and has to be turned away before the
// subtraction is used as an index.
const std::array<std::span<const int8_t>, 160> ItemTables::wep_yusen_kouka_tbl{
    std::span<const int8_t>(yus_0),
    std::span<const int8_t>(yus_1),
    std::span<const int8_t>(yus_2),
    std::span<const int8_t>(yus_3),
    std::span<const int8_t>(yus_4),
    std::span<const int8_t>(yus_5),
    std::span<const int8_t>(yus_6),
    std::span<const int8_t>(yus_7),
    std::span<const int8_t>(yus_8),
    std::span<const int8_t>(yus_9),
    std::span<const int8_t>(yus_10),
    std::span<const int8_t>(yus_11),
    std::span<const int8_t>(yus_12),
    std::span<const int8_t>(yus_13),
    std::span<const int8_t>(yus_14),
    std::span<const int8_t>(yus_15),
    std::span<const int8_t>(yus_16),
    std::span<const int8_t>(yus_17),
    std::span<const int8_t>(yus_18),
    std::span<const int8_t>(yus_19),
    std::span<const int8_t>(yus_20),
    std::span<const int8_t>(yus_21),
    std::span<const int8_t>(yus_22),
    std::span<const int8_t>(yus_23),
    std::span<const int8_t>(yus_24),
    std::span<const int8_t>(yus_25),
    std::span<const int8_t>(yus_26),
    std::span<const int8_t>(yus_27),
    std::span<const int8_t>(yus_28),
    std::span<const int8_t>(yus_29),
    std::span<const int8_t>(yus_30),
    std::span<const int8_t>(yus_31),
    std::span<const int8_t>(yus_32),
    std::span<const int8_t>(yus_33),
    std::span<const int8_t>(yus_34),
    std::span<const int8_t>(yus_35),
    std::span<const int8_t>(yus_36),
    std::span<const int8_t>(yus_37),
    std::span<const int8_t>(yus_38),
    std::span<const int8_t>(yus_39),
    std::span<const int8_t>(yus_40),
    std::span<const int8_t>(yus_41),
    std::span<const int8_t>(yus_42),
    std::span<const int8_t>(yus_43),
    std::span<const int8_t>(yus_44),
    std::span<const int8_t>(yus_45),
    std::span<const int8_t>(yus_46),
    std::span<const int8_t>(yus_47),
    std::span<const int8_t>(yus_48),
    std::span<const int8_t>(yus_49),
    std::span<const int8_t>(yus_50),
    std::span<const int8_t>(yus_51),
    std::span<const int8_t>(yus_52),
    std::span<const int8_t>(yus_53),
    std::span<const int8_t>(yus_54),
    std::span<const int8_t>(yus_55),
    std::span<const int8_t>(yus_56),
    std::span<const int8_t>(yus_57),
    std::span<const int8_t>(yus_58),
    std::span<const int8_t>(yus_59),
    std::span<const int8_t>(yus_60),
    std::span<const int8_t>(yus_61),
    std::span<const int8_t>(yus_62),
    std::span<const int8_t>(yus_63),
    std::span<const int8_t>(yus_64),
    std::span<const int8_t>(yus_65),
    std::span<const int8_t>(yus_66),
    std::span<const int8_t>(yus_67),
    std::span<const int8_t>(yus_68),
    std::span<const int8_t>(yus_69),
    std::span<const int8_t>(yus_70),
    std::span<const int8_t>(yus_71),
    std::span<const int8_t>(yus_72),
    std::span<const int8_t>(yus_73),
    std::span<const int8_t>(yus_74),
    std::span<const int8_t>(yus_75),
    std::span<const int8_t>(yus_76),
    std::span<const int8_t>(yus_77),
    std::span<const int8_t>(yus_78),
    std::span<const int8_t>(yus_79),
    std::span<const int8_t>(yus_80),
    std::span<const int8_t>(yus_81),
    std::span<const int8_t>(yus_82),
    std::span<const int8_t>(yus_83),
    std::span<const int8_t>(yus_84),
    std::span<const int8_t>(yus_85),
    std::span<const int8_t>(yus_86),
    std::span<const int8_t>(yus_87),
    std::span<const int8_t>(yus_88),
    std::span<const int8_t>(yus_89),
    std::span<const int8_t>(yus_90),
    std::span<const int8_t>(yus_91),
    std::span<const int8_t>(yus_92),
    std::span<const int8_t>(yus_93),
    std::span<const int8_t>(yus_94),
    std::span<const int8_t>(yus_95),
    std::span<const int8_t>(yus_96),
    std::span<const int8_t>(yus_97),
    std::span<const int8_t>(yus_98),
    std::span<const int8_t>(yus_99),
    std::span<const int8_t>(yus_100),
    std::span<const int8_t>(yus_101),
    std::span<const int8_t>(yus_102),
    std::span<const int8_t>(yus_103),
    std::span<const int8_t>(yus_104),
    std::span<const int8_t>(yus_105),
    std::span<const int8_t>(yus_106),
    std::span<const int8_t>(yus_107),
    std::span<const int8_t>(yus_108),
    std::span<const int8_t>(yus_109),
    std::span<const int8_t>(yus_110),
    std::span<const int8_t>(yus_111),
    std::span<const int8_t>(yus_112),
    std::span<const int8_t>(yus_113),
    std::span<const int8_t>(yus_114),
    std::span<const int8_t>(yus_115),
    std::span<const int8_t>(yus_116),
    std::span<const int8_t>(yus_117),
    std::span<const int8_t>(yus_118),
    std::span<const int8_t>(yus_119),
    std::span<const int8_t>(yus_120),
    std::span<const int8_t>(yus_121),
    std::span<const int8_t>(yus_122),
    std::span<const int8_t>(yus_123),
    std::span<const int8_t>(yus_124),
    std::span<const int8_t>(yus_125),
    std::span<const int8_t>(yus_126),
    std::span<const int8_t>(yus_127),
    std::span<const int8_t>(yus_128),
    std::span<const int8_t>(yus_129),
    std::span<const int8_t>(yus_130),
    std::span<const int8_t>(yus_131),
    std::span<const int8_t>(yus_132),
    std::span<const int8_t>(yus_133),
    std::span<const int8_t>(yus_134),
    std::span<const int8_t>(yus_135),
    std::span<const int8_t>(yus_136),
    std::span<const int8_t>(yus_137),
    std::span<const int8_t>(yus_138),
    std::span<const int8_t>(yus_139),
    std::span<const int8_t>(yus_140),
    std::span<const int8_t>(yus_141),
    std::span<const int8_t>(yus_142),
    std::span<const int8_t>(yus_143),
    std::span<const int8_t>(yus_144),
    std::span<const int8_t>(yus_145),
    std::span<const int8_t>(yus_146),
    std::span<const int8_t>(yus_147),
    std::span<const int8_t>(yus_148),
    std::span<const int8_t>(yus_149),
    std::span<const int8_t>(yus_150),
    std::span<const int8_t>(yus_151),
    std::span<const int8_t>(yus_152),
    std::span<const int8_t>(yus_153),
    std::span<const int8_t>(yus_154),
    std::span<const int8_t>(yus_155),
    std::span<const int8_t>(yus_156),
    std::span<const int8_t>(yus_157),
    std::span<const int8_t>(yus_158),
    std::span<const int8_t>(yus_159),
};

// The empty braces set all 160 pairs to {0, 0}. This differs from wep_yusen_kouka_tbl, where a row
// without an entry begins with -1, so a test for -1 finds nothing here. The rows are fixed pairs
// and not spans, which means that both numbers can be read for any position below 160. The braces
// can't be dropped, since a const array of this type needs an initialiser.
const std::array<std::array<int8_t, 2>, 160> ItemTables::wep_fast_kouka_tbl{};

// Each id from 100 to 357 stands here exactly once, in an order that differs from the numbers in
// six places: 131 follows 100, 171 follows 140, 211 follows 180, 251 follows 220, 304 follows 260
// and 351 follows 311. Position 1 therefore holds 131, positions 2 to 31 hold 101 to 130, and from
// position 32, which holds 132, the value is again the position plus 100 until the next moved id.
// Kind 8, from id 358, is not covered.
const std::array<int32_t, 258> ItemTables::soubi_item_narabi_chg_tbl{
    100, 131, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130,
    132, 133, 134, 135, 136, 137, 138, 139, 140, 171, 141, 142, 143, 144, 145, 146,
    147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162,
    163, 164, 165, 166, 167, 168, 169, 170, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 211, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194,
    195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210,
    212, 213, 214, 215, 216, 217, 218, 219, 220, 251, 221, 222, 223, 224, 225, 226,
    227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242,
    243, 244, 245, 246, 247, 248, 249, 250, 252, 253, 254, 255, 256, 257, 258, 259,
    260, 304, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274,
    275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290,
    291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 305, 306, 307,
    308, 309, 310, 311, 351, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322,
    323, 324, 325, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338,
    339, 340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355,
    356, 357,
};

// The entries are bit masks by item id, and 0 means no bit is set. 1048575 is bits 0 to 19, all
// twenty. In each equipment run the lowest bit moves up step by step: 254 is bits 1 to 7, 252 is
// bits 2 to 7, and so on to 128, bit 7 alone. A second series goes from 32512, bits 8 to 14, to
// 16384, bit 14 alone, which stands twice. There are 539 entries, so position 538 exists here but
// not in item_dat_tbl or item_price_tbl.
const std::array<int32_t, 539> ItemTables::item_shop_tbl{
    1048575, 254, 248, 192, 512, 0, 252, 240, 224, 128, 0, 1048575, 240, 1048575, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1048575, 252, 1048575, 252, 1048575, 252, 1048575, 252,
    254, 248, 254, 0, 248, 0, 254, 248, 0, 254, 248, 0, 0, item_content::trap_goods_shops, item_content::trap_goods_shops, item_content::trap_goods_shops,
    item_content::trap_goods_shops, item_content::trap_goods_shops, item_content::trap_goods_shops, item_content::trap_goods_shops, 1048575, 254, 252, 248, 240, 224, 192, 0, 0, 0, 0, 0,
    0, 0, 0, 252, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 1048575, 254, 252, 248, 240, 224, 192, 128, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 32512, 32256, 31744, 30720, 28672, 24576, 16384, 16384, 0,
    0, 0, 0, 1048575, 0, 0, 0, 0, 0, 0, 0, 0, 1048575, 254, 252, 248,
    240, 224, 192, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32512,
    32256, 31744, 30720, 28672, 24576, 16384, 16384, 0, 0, 0, 0, 1048575, 0, 0, 0, 0,
    0, 0, 0, 0, 1048575, 254, 252, 248, 240, 224, 192, 128, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 32512, 32256, 31744, 30720, 28672, 24576, 16384, 16384, 0,
    0, 0, 0, 1048575, 0, 0, 0, 0, 0, 0, 0, 0, 1048575, 254, 252, 248,
    240, 224, 192, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32512,
    32256, 31744, 30720, 28672, 24576, 16384, 16384, 0, 0, 0, 0, 1048575, 0, 0, 0, 0,
    0, 0, 0, 0, 1048575, 254, 252, 248, 240, 224, 192, 128, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 32512, 32256, 31744, 30720, 28672, 24576, 16384, 16384, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1048575, 0, 0, 0, 0, 0, 0, 1048575, 254, 252, 248, 240, 224, 192, 128, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32512, 32256, 31744, 30720, 28672, 24576,
    16384, 16384, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1048575,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// The prices are copied from item_content::item_price, so that is where a price is changed. The
// source must be an array of the same type and length, 538 numbers of int32_t, because arrays of
// different sizes don't convert to each other. If the number of items changes, both declarations
// have to change together. The position is the item id, as in item_dat_tbl, and it is one entry
// shorter than the two shop tables.
const std::array<int32_t, 538> ItemTables::item_price_tbl = item_content::item_price;

// All 539 entries are -1, one for each position of item_shop_tbl, and the two tables must keep the
// same length so that one index fits both. The values have to be written out in full: if the list
// were cut short, the compiler would fill the end with 0 and not with -1, and those positions
// would no longer hold the same value as the rest.
const std::array<int32_t, 539> ItemTables::item_shop_jyoken_tbl{
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

// {coin price, item id} pairs; the coin prices are item_content::guild_coin_price.
const std::array<int16_t, 186> ItemTables::item_guild_shop_tbl = [] {
  // 186 numbers are 93 pairs of two. The array starts out as zeros, and the loop below then writes
  // to each position once, since the even positions get the prices and the odd ones the ids.
  std::array<int16_t, 186> t{};
  // The order of the ids decides which price each one gets. Ids 603 to 684 lie beyond the 538 rows
  // of item_dat_tbl, so an id from this list must not be used as an index there without a check.
  // Id 682 is left out of the run and stands last. Id 19 is listed twice, at k = 84 and k = 88,
  // with a separate price entry each time, so a search by id finds the first of them only; the
  // pair position identifies an offer, the id doesn't.
  constexpr std::array<int16_t, 93> ids{603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 626, 627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638, 639, 640, 641, 642, 643, 644, 645, 646, 647, 648, 649, 650, 651, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663, 664, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 677, 678, 679, 680, 681, 683, 684, 5, 11, 15, 19, 22, 17, 18, 19, 20, 21, 39, 682};
  // The bound 93 is the length of ids and half the length of t. It is written as a number in three
  // places that have to agree: the type of ids, this loop, and, doubled, the 186 in the table's
  // type. item_content::guild_coin_price must have at least 93 entries as well, because it is read
  // at each k.
  for (size_t k = 0; k < 93; ++k) {
    // The even positions get the prices. With k = 0 the price goes to t[0], and with k = 92 to
    // t[184], the last even position.
    t[2 * k] = item_content::guild_coin_price[k];
    // The id goes directly after its price. With k = 0, t[1] becomes 603, and with k = 92, t[185]
    // becomes 682, the last element. A reader of the table thus has to step by two, and take the
    // price first.
    t[2 * k + 1] = ids[k];
  }
  // The lambda is called where it is defined, and its result initialises the table. In this way
  // the table can be const and still be put together from two separate lists, and the prices can
  // be changed in item_content without touching the ids.
  return t;
}();

// One number for each of ids 100 to 259, at position id - 100. It is a copy of
// item_content::wep_str, whose type must be the same array of 160 int16_t, so values above 32767
// can't be stored.
const std::array<int16_t, 160> ItemTables::wep_str_tbl = item_content::wep_str;
// One number for each of ids 260 to 357, at position id - 260. The 98 entries span two kinds:
// positions 0 to 50 are the 51 items of kind 2, and positions 51 to 97 the 47 items of kind 4. The
// values come from item_content::amr_def and are changed there.
const std::array<int16_t, 98> ItemTables::amr_def_tbl = item_content::amr_def;

// The row is the item id less 100, and the comments in the table give ids, not positions: the row
// marked 303 is at position 203. Rows are found by counting, so a row added or removed in the
// middle shifts all the later ones under comments that still look right. In the weapon blocks the
// sixth, seventh, eighth and nineteenth rows are filled with 5, 5, 10 and 5, the same in each
// block. Ids 358 to 464 have rows of zeros, so looking them up is valid and adds nothing.
const std::array<std::array<int16_t, 8>, 365> ItemTables::equ_up_stat_tbl{{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 105
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 106
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 107
    {10, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 118
    {5, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 145
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 146
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 147
    {10, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 158
    {5, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 185
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 186
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 187
    {10, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 198
    {5, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 225
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 226
    {5, 0, 0, 0, 0, 0, 0, 0},
    // 227
    {10, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 238
    {5, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 303
    {0, 0, 0, 150, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    // 338
    {0, 0, 5, 0, 0, 0, 0, 0},
    // 339
    {0, 0, 10, 0, 0, 0, 0, 0},
    // 340
    {0, 0, 15, 0, 0, 0, 0, 0},
    // 341
    {0, 0, 0, 0, 5, 0, 0, 0},
    // 342
    {0, 0, 0, 0, 10, 0, 0, 0},
    // 343
    {0, 0, 0, 0, 15, 0, 0, 0},
    // 344
    {0, 0, 0, 0, 0, 5, 0, 0},
    // 345
    {0, 0, 0, 0, 0, 10, 0, 0},
    // 346
    {0, 0, 0, 0, 0, 15, 0, 0},
    // 347
    {0, 0, 0, 5, 0, 0, 0, 0},
    // 348
    {0, 0, 0, 10, 0, 0, 0, 0},
    // 349
    {0, 0, 0, 15, 0, 0, 0, 0},
    // 350
    {0, 0, 5, 5, 5, 5, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};

// It uses the same positions as equ_up_stat_tbl, id less 100, and a row of zeros means no entry,
// so the mark here is 0 and not -1. In the filled rows the first and third numbers are set. The
// codes 122, 121, 156 and 123 come in that order four times: with 25 at ids 269 to 272 and 280 to
// 283, in kind 2, and with 15 at ids 320 to 323 and 331 to 334, in kind 4. Code 155 with 50 stands
// at ids 324, 326, 329 and 337.
const std::array<std::array<int32_t, 4>, 365> ItemTables::soubi_kouka_tbl{{
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {122, 0, 25, 0},  // 269
    {121, 0, 25, 0},  // 270
    {156, 0, 25, 0},  // 271
    {123, 0, 25, 0},  // 272
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {122, 0, 25, 0},  // 280
    {121, 0, 25, 0},  // 281
    {156, 0, 25, 0},  // 282
    {123, 0, 25, 0},  // 283
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {122, 0, 15, 0},  // 320
    {121, 0, 15, 0},  // 321
    {156, 0, 15, 0},  // 322
    {123, 0, 15, 0},  // 323
    {155, 0, 50, 0},  // 324
    {0, 0, 0, 0},
    {155, 0, 50, 0},  // 326
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {155, 0, 50, 0},  // 329
    {0, 0, 0, 0},
    {122, 0, 15, 0},  // 331
    {121, 0, 15, 0},  // 332
    {156, 0, 15, 0},  // 333
    {123, 0, 15, 0},  // 334
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {155, 0, 50, 0},  // 337
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
}};

// Positions are the item id less 100, in four blocks of 40 that are all alike. The first 32
// entries of a block count from 0 to 31 and the last 8 are 0, so id 131 gives 31 but id 132 gives
// 0, the same as id 100. A result of 0 is therefore either the first item of the block or one of
// the last eight, and the value can't be turned back into an id. The block number has to come from
// the id or its sub-kind.
const std::array<uint8_t, 160> ItemTables::wep_tex_chg_tbl{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Positions are the item id less 260, and the numbering starts again at 0 for kind 4, at position
// 51. In the first part position 43, id 303, is 0 and position 44, id 304, is 43, so from there
// the value is no longer the position. The second part does the same near its end: id 349 gives
// 38, id 350 gives 0 and id 351 gives 39. Both kinds use the values 0 to 39, so the kind is needed
// along with the value to tell them apart.
const std::array<uint8_t, 98> ItemTables::amr_tex_chg_tbl{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
    40, 41, 42, 0, 43, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8,
    9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 0, 39, 0, 0, 0, 0, 0, 0,
};

// The position in this list is what links a name to its icon in para_icon_tbl and to its English
// text in e_add_para_name, so a new name has to be put at the same place in all three. The
// characters are full-width and take several bytes each, which means size() gives the number of
// bytes and not of characters, and cutting a name at a fixed length could split a character. The
// views refer to string literals, which last for the whole run.
const std::array<std::string_view, 41> ItemTables::add_para_name{
    "ＳＴＲアップ",
    "ＶＩＴアップ",
    "ＩＮＴアップ",
    "ＳＰＤアップ",
    "ＨＰアップ",
    "ＭＰアップ",
    "ＨＰリジェネ",
    "ＭＰリジェネ",
    "ＥＸＰアップ",
    "ＳＰアップ",
    "ＥＮＥＲＧＹアップ",
    "毒付与",
    "麻痺付与",
    "睡眠付与",
    "疲労付与",
    "憤怒付与",
    "怠惰付与",
    "高熱付与",
    "みにみに付与",
    "カウントダウン",
    "ブレイク",
    "気絶",
    "盗む",
    "クリティカル",
    "風邪付与",
    "メインアクセサリ",
    "火アクセサリ",
    "水アクセサリ",
    "風アクセサリ",
    "光アクセサリ",
    "刻アクセサリ",
    "沈黙付与",
    "捕獲率アップ",
    "火属性ダメージ増加",
    "水属性ダメージ増加",
    "土属性ダメージ増加",
    "風属性ダメージ増加",
    "火属性ダメージ軽減",
    "水属性ダメージ軽減",
    "土属性ダメージ軽減",
    "風属性ダメージ軽減",
};
// The English names in the order of add_para_name, so one index selects the same option in either
// language: index 8 is "EXP up" here and ＥＸＰアップ there. The elements follow two different orders
// within the list. The accessories go fire, water, wind, light, time, while the damage entries go
// fire, water, earth, wind, so an index can't be carried over from one group to the other by
// adding a constant.
const std::array<std::string_view, 41> ItemTables::e_add_para_name{
    "STR up",
    "VIT up",
    "INT up",
    "SPD up",
    "HP up",
    "MP up",
    "HP regenerate",
    "MP regenerate",
    "EXP up",
    "SP up",
    "Energy up",
    "Poison inflicted",
    "Paralysis inflicted",
    "Sleep inflicted",
    "Fatigue inflicted",
    "Rage inflicted",
    "Laziness inflicted",
    "Fever inflicted",
    "Mini-mini inflicted",
    "Countdown",
    "Break",
    "Fainting",
    "Steal",
    "Critical",
    "Cold inflicted",
    "Main accessories",
    "Fire accessories",
    "Water accessories",
    "Wind accessories",
    "Light accessories",
    "Time accessories",
    "Silence inflicted",
    "Capture rate up",
    "Fire-element damage up",
    "Water-element damage up",
    "Earth-element damage up",
    "Wind-element damage up",
    "Fire-element damage down",
    "Water-element damage down",
    "Earth-element damage down",
    "Wind-element damage down",
};
// The comments in this table count from 1, while the array index starts at 0, so the row marked
// 11, {289, 100}, is at index 10 and belongs to "Energy up". The second number is 50 for the six
// accessory entries, marked 26 to 31, and 100 for all the others. The first number isn't unique:
// rows 15 and 16 share 117, and rows 17 and 19 share 118, so an option can't be found again from
// its icon number.
const std::array<std::array<int32_t, 2>, 41> ItemTables::para_icon_tbl{{
    {92, 100},  // 1
    {93, 100},  // 2
    {94, 100},  // 3
    {95, 100},  // 4
    {96, 100},  // 5
    {97, 100},  // 6
    {98, 100},  // 7
    {99, 100},  // 8
    {100, 100},  // 9
    {101, 100},  // 10
    {289, 100},  // 11
    {102, 100},  // 12
    {103, 100},  // 13
    {104, 100},  // 14
    {117, 100},  // 15
    {117, 100},  // 16
    {118, 100},  // 17
    {106, 100},  // 18
    {118, 100},  // 19
    {111, 100},  // 20
    {113, 100},  // 21
    {108, 100},  // 22
    {352, 100},  // 23
    {351, 100},  // 24
    {112, 100},  // 25
    {81, 50},  // 26
    {70, 50},  // 27
    {71, 50},  // 28
    {72, 50},  // 29
    {73, 50},  // 30
    {74, 50},  // 31
    {335, 100},  // 32
    {336, 100},  // 33
    {337, 100},  // 34
    {338, 100},  // 35
    {339, 100},  // 36
    {340, 100},  // 37
    {341, 100},  // 38
    {342, 100},  // 39
    {343, 100},  // 40
    {344, 100},  // 41
}};

// The position is the item id less 358, and the comments give the ids. The third number is the
// item's sub-kind plus 5, and the fifth counts from 1 within the sub-kind. For id 392, position
// 34, the record row has sub-kind 2, so the third number is 7, and as the third item of its run it
// has 3. Ids 445 to 464 go back to 6, with 99 in place of a count, so these twenty rows are equal
// and the row alone doesn't identify the item.
const std::array<std::array<uint8_t, 6>, 107> ItemTables::ace_use_skill_type_tbl{{
    {2, 1, 5, 0, 1, 0},  // 358
    {2, 1, 5, 0, 2, 0},  // 359
    {2, 1, 5, 0, 3, 0},  // 360
    {2, 1, 5, 0, 4, 0},  // 361
    {2, 1, 5, 0, 5, 0},  // 362
    {2, 1, 5, 0, 6, 0},  // 363
    {2, 1, 5, 0, 7, 0},  // 364
    {2, 1, 5, 0, 8, 0},  // 365
    {2, 1, 5, 0, 9, 0},  // 366
    {2, 1, 5, 0, 10, 0},  // 367
    {2, 1, 5, 0, 11, 0},  // 368
    {2, 1, 5, 0, 12, 0},  // 369
    {2, 1, 5, 0, 13, 0},  // 370
    {2, 1, 5, 0, 14, 0},  // 371
    {2, 1, 5, 0, 15, 0},  // 372
    {2, 1, 5, 0, 16, 0},  // 373
    {2, 1, 6, 0, 1, 0},  // 374
    {2, 1, 6, 0, 2, 0},  // 375
    {2, 1, 6, 0, 3, 0},  // 376
    {2, 1, 6, 0, 4, 0},  // 377
    {2, 1, 6, 0, 5, 0},  // 378
    {2, 1, 6, 0, 6, 0},  // 379
    {2, 1, 6, 0, 7, 0},  // 380
    {2, 1, 6, 0, 8, 0},  // 381
    {2, 1, 6, 0, 9, 0},  // 382
    {2, 1, 6, 0, 10, 0},  // 383
    {2, 1, 6, 0, 11, 0},  // 384
    {2, 1, 6, 0, 12, 0},  // 385
    {2, 1, 6, 0, 13, 0},  // 386
    {2, 1, 6, 0, 14, 0},  // 387
    {2, 1, 6, 0, 15, 0},  // 388
    {2, 1, 6, 0, 16, 0},  // 389
    {2, 1, 7, 0, 1, 0},  // 390
    {2, 1, 7, 0, 2, 0},  // 391
    {2, 1, 7, 0, 3, 0},  // 392
    {2, 1, 7, 0, 4, 0},  // 393
    {2, 1, 7, 0, 5, 0},  // 394
    {2, 1, 7, 0, 6, 0},  // 395
    {2, 1, 7, 0, 7, 0},  // 396
    {2, 1, 7, 0, 8, 0},  // 397
    {2, 1, 7, 0, 9, 0},  // 398
    {2, 1, 7, 0, 10, 0},  // 399
    {2, 1, 7, 0, 11, 0},  // 400
    {2, 1, 7, 0, 12, 0},  // 401
    {2, 1, 7, 0, 13, 0},  // 402
    {2, 1, 7, 0, 14, 0},  // 403
    {2, 1, 7, 0, 15, 0},  // 404
    {2, 1, 7, 0, 16, 0},  // 405
    {2, 1, 7, 0, 17, 0},  // 406
    {2, 1, 7, 0, 18, 0},  // 407
    {2, 1, 7, 0, 19, 0},  // 408
    {2, 1, 7, 0, 20, 0},  // 409
    {2, 1, 8, 0, 1, 0},  // 410
    {2, 1, 8, 0, 2, 0},  // 411
    {2, 1, 8, 0, 3, 0},  // 412
    {2, 1, 8, 0, 4, 0},  // 413
    {2, 1, 8, 0, 5, 0},  // 414
    {2, 1, 8, 0, 6, 0},  // 415
    {2, 1, 8, 0, 7, 0},  // 416
    {2, 1, 8, 0, 8, 0},  // 417
    {2, 1, 8, 0, 9, 0},  // 418
    {2, 1, 8, 0, 10, 0},  // 419
    {2, 1, 8, 0, 11, 0},  // 420
    {2, 1, 8, 0, 12, 0},  // 421
    {2, 1, 8, 0, 13, 0},  // 422
    {2, 1, 8, 0, 14, 0},  // 423
    {2, 1, 8, 0, 15, 0},  // 424
    {2, 1, 8, 0, 16, 0},  // 425
    {2, 1, 8, 0, 17, 0},  // 426
    {2, 1, 8, 0, 18, 0},  // 427
    {2, 1, 8, 0, 19, 0},  // 428
    {2, 1, 9, 0, 1, 0},  // 429
    {2, 1, 9, 0, 2, 0},  // 430
    {2, 1, 9, 0, 3, 0},  // 431
    {2, 1, 9, 0, 4, 0},  // 432
    {2, 1, 9, 0, 5, 0},  // 433
    {2, 1, 9, 0, 6, 0},  // 434
    {2, 1, 9, 0, 7, 0},  // 435
    {2, 1, 9, 0, 8, 0},  // 436
    {2, 1, 9, 0, 9, 0},  // 437
    {2, 1, 9, 0, 10, 0},  // 438
    {2, 1, 9, 0, 11, 0},  // 439
    {2, 1, 9, 0, 12, 0},  // 440
    {2, 1, 9, 0, 13, 0},  // 441
    {2, 1, 9, 0, 14, 0},  // 442
    {2, 1, 9, 0, 15, 0},  // 443
    {2, 1, 9, 0, 16, 0},  // 444
    {2, 1, 6, 0, 99, 0},  // 445
    {2, 1, 6, 0, 99, 0},  // 446
    {2, 1, 6, 0, 99, 0},  // 447
    {2, 1, 6, 0, 99, 0},  // 448
    {2, 1, 6, 0, 99, 0},  // 449
    {2, 1, 6, 0, 99, 0},  // 450
    {2, 1, 6, 0, 99, 0},  // 451
    {2, 1, 6, 0, 99, 0},  // 452
    {2, 1, 6, 0, 99, 0},  // 453
    {2, 1, 6, 0, 99, 0},  // 454
    {2, 1, 6, 0, 99, 0},  // 455
    {2, 1, 6, 0, 99, 0},  // 456
    {2, 1, 6, 0, 99, 0},  // 457
    {2, 1, 6, 0, 99, 0},  // 458
    {2, 1, 6, 0, 99, 0},  // 459
    {2, 1, 6, 0, 99, 0},  // 460
    {2, 1, 6, 0, 99, 0},  // 461
    {2, 1, 6, 0, 99, 0},  // 462
    {2, 1, 6, 0, 99, 0},  // 463
    {2, 1, 6, 0, 99, 0},  // 464
}};

// The comments give the row's index, from 0 to 14. The third numbers all lie within the item ids 0
// to 537. In ten of the rows the fourth and fifth numbers add up to 100, as in 10 + 90, 3 + 97 and
// 5 + 95, so changing the fourth there means adjusting the fifth to keep the sum. Rows 1, 2, 3, 5
// and 12 have a fifth number of 5 or less instead. The second and sixth numbers are -1 throughout.
const std::array<std::array<int16_t, 6>, 15> ItemTables::kakin_item_para{{
    {50, -1, 10, 10, 90, -1},  // 0
    {300, -1, 531, 1, 5, -1},  // 1
    {600, -1, 527, 1, 1, -1},  // 2
    {200, -1, 530, 1, 1, -1},  // 3
    {10, -1, 59, 1, 99, -1},  // 4
    {500, -1, 537, 1, 1, -1},  // 5
    {50, -1, 533, 10, 90, -1},  // 6
    {10, -1, 21, 3, 97, -1},  // 7
    {10, -1, 18, 3, 97, -1},  // 8
    {10, -1, 19, 3, 97, -1},  // 9
    {10, -1, 20, 3, 97, -1},  // 10
    {10, -1, 17, 3, 97, -1},  // 11
    {100, -1, 480, 1, 4, -1},  // 12
    {100, -1, 60, 5, 95, -1},  // 13
    {20, -1, 532, 1, 99, -1},  // 14
}};

