/*
 * Two parallel read-only tables turn an item id into its display name, one per language, with the
 * id itself as the array index and no search or conversion step. A caller picks the table for the
 * language and indexes it; the same id must mean the same item in both, so an insertion, removal
 * or reorder has to be made in the two together. Both are inline constexpr, so every source file
 * that includes this header shares one copy, and nothing has to be initialised at run time before
 * the first lookup. The views point at string literals, which live as long as the program.
 */
#pragma once
// Item names by id 0-537, Japanese and English. An id without an item holds
// "" in both; the reserve accessories and the spare skill-unlock slots hold
// the placeholder "予備" / "Spare". The accessories 358-444 bear the names of
// their magic (skill id - 358); 427 and 428 have names of their own.
// Fixed wording of the game, in both languages: 98 "1 MRP", 480 (the point
// shop's key), 527 and 528 (the amulets), 531 and 536 (the Creation Ticket).
#include <array>
#include <string_view>

namespace item_content {
// Position alone ties a name to its id; the trailing numbers are only comments. Deleting a gap
// line such as 247 would still compile, but would move every later name down one id and leave 537
// as a default view whose data() is null, unlike the "" entries. The size is the highest id plus
// one, and operator[] does not check it, so an id must be within 0-537 before use. Names are not
// unique keys: 23 and 480 read the same. Ids 98, 99 and 533 use full-width letters, which do not
// compare equal to ASCII ones. size() counts bytes, not characters.
inline constexpr std::array<std::string_view, 538> item_nam{
    "薬草",  // 0
    "上薬草",  // 1
    "特薬草",  // 2
    "霊薬草",  // 3
    "仙薬草",  // 4
    "神薬草",  // 5
    "回復薬（小）",  // 6
    "回復薬（中）",  // 7
    "回復薬（大）",  // 8
    "回復薬（特）",  // 9
    "回復薬（神）",  // 10
    "蘇生の水",  // 11
    "蘇生の霊水",  // 12
    "万能薬",  // 13
    "月長石",  // 14
    "紅玉",  // 15
    "金剛石",  // 16
    "STRの種",  // 17
    "VITの種",  // 18
    "INTの種",  // 19
    "SPDの種",  // 20
    "HPの種",  // 21
    "万能の種",  // 22
    "財宝庫のカギ",  // 23
    "毒の小瓶",  // 24
    "毒霧の煙玉",  // 25
    "しびれ玉",  // 26
    "しびれ煙玉",  // 27
    "眠り玉",  // 28
    "眠り煙玉",  // 29
    "沈黙玉",  // 30
    "沈黙煙玉",  // 31
    "誘引の粉",  // 32
    "誘引の煙玉",  // 33
    "脱力の粉",  // 34
    "強脱力の粉",  // 35
    "脱力の煙玉",  // 36
    "超音爆弾",  // 37
    "捕獲石",  // 38
    "上捕獲石",  // 39
    "特上捕獲石",  // 40
    "特製捕獲ネット",  // 41
    "超捕獲ネット",  // 42
    "極上捕獲ネット",  // 43
    "魔除けの香",  // 44
    "小型トラップ",  // 45
    "中型トラップ",  // 46
    "大型トラップ",  // 47
    "ムロクのエサ",  // 48
    "極上のエサ",  // 49
    "ムロク寄せの甘い果実",  // 50
    "霜降り肉",  // 51
    "携帯チャージャー50",  // 52
    "携帯チャージャー100",  // 53
    "携帯チャージャー250",  // 54
    "携帯チャージャー500",  // 55
    "携帯チャージャー1000",  // 56
    "携帯チャージャー2500",  // 57
    "携帯チャージャー5000",  // 58
    "携帯チャージャー10000",  // 59
    "アルティメット捕縛玉",  // 60
    "STRの実",  // 61
    "VITの実",  // 62
    "INTの実",  // 63
    "SPDの実",  // 64
    "HPの実",  // 65
    "万能の実",  // 66
    "旅人の羽根",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "",  // 71
    "",  // 72
    "",  // 73
    "",  // 74
    "",  // 75
    "",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "",  // 80
    "",  // 81
    "",  // 82
    "",  // 83
    "",  // 84
    "",  // 85
    "",  // 86
    "",  // 87
    "",  // 88
    "",  // 89
    "",  // 90
    "",  // 91
    "",  // 92
    "",  // 93
    "",  // 94
    "",  // 95
    "",  // 96
    "",  // 97
    "１ＭＲＰ",  // 98
    "２ＭＲＰ",  // 99
    "ブロードソード",  // 100
    "ショートソード",  // 101
    "ロングソード",  // 102
    "ハンターソード",  // 103
    "捕獲者の剣",  // 104
    "フランベルジュ",  // 105
    "クレイモア",  // 106
    "ツヴァイハンダー",  // 107
    "ミスリルソード",  // 108
    "アクアブレード",  // 109
    "フレイムブレード",  // 110
    "ウィンドブレード",  // 111
    "アースブレード",  // 112
    "剛力の剣",  // 113
    "雷鳴の剣",  // 114
    "ルーンソード",  // 115
    "狩王の剣",  // 116
    "ドラゴンスレイヤー",  // 117
    "守護者の大剣",  // 118
    "ダマスカスソード",  // 119
    "タイダルソード",  // 120
    "煉獄の剣",  // 121
    "嵐の剣",  // 122
    "ガイアブレード",  // 123
    "覇王の剣",  // 124
    "紫電の剣",  // 125
    "オリハルコンソード",  // 126
    "妖刀ムラマサ",  // 127
    "聖剣エクスカリバー",  // 128
    "魔剣ラグナロク",  // 129
    "天叢雲剣",  // 130
    "木刀",  // 131
    "",  // 132
    "",  // 133
    "",  // 134
    "",  // 135
    "",  // 136
    "",  // 137
    "",  // 138
    "",  // 139
    "ショートスピア",  // 140
    "ジャベリン",  // 141
    "ロングスピア",  // 142
    "ハンタースピア",  // 143
    "捕獲者の槍",  // 144
    "パルチザン",  // 145
    "ハルバード",  // 146
    "グレイブ",  // 147
    "ミスリルスピア",  // 148
    "アクアランス",  // 149
    "フレイムランス",  // 150
    "ウィンドランス",  // 151
    "アースランス",  // 152
    "賢者の槍",  // 153
    "静寂の槍",  // 154
    "疾風の槍",  // 155
    "狩王の槍",  // 156
    "トライデント",  // 157
    "守護者の長槍",  // 158
    "ダマスカススピア",  // 159
    "激流の槍",  // 160
    "炎竜の槍",  // 161
    "嵐の槍",  // 162
    "大地の槍",  // 163
    "大賢者の槍",  // 164
    "無音の槍",  // 165
    "迅雷の槍",  // 166
    "神槍グングニル",  // 167
    "聖槍ロンギヌス",  // 168
    "魔槍ゲイボルグ",  // 169
    "天沼矛",  // 170
    "竹槍",  // 171
    "",  // 172
    "",  // 173
    "",  // 174
    "",  // 175
    "",  // 176
    "",  // 177
    "",  // 178
    "",  // 179
    "ハンドガン",  // 180
    "リボルバー",  // 181
    "マスケット",  // 182
    "ハンターガン",  // 183
    "捕獲者の銃",  // 184
    "ライフル",  // 185
    "カービン",  // 186
    "マグナム",  // 187
    "ミスリルガン",  // 188
    "アクアブラスター",  // 189
    "フレイムブラスター",  // 190
    "ウィンドブラスター",  // 191
    "アースブラスター",  // 192
    "眠りの魔銃",  // 193
    "狙撃銃",  // 194
    "剛弾の銃",  // 195
    "狩王の銃",  // 196
    "魔導銃",  // 197
    "守護者の長銃",  // 198
    "ダマスカスガン",  // 199
    "激流の銃",  // 200
    "烈火の銃",  // 201
    "暴風の銃",  // 202
    "岩砕の銃",  // 203
    "夢幻の魔銃",  // 204
    "鷹の目",  // 205
    "破城砲",  // 206
    "試作魔導銃7号",  // 207
    "月弓アルテミス",  // 208
    "光槍ブリューナク",  // 209
    "天の火砲",  // 210
    "水鉄砲",  // 211
    "",  // 212
    "",  // 213
    "",  // 214
    "",  // 215
    "",  // 216
    "",  // 217
    "",  // 218
    "",  // 219
    "レザークロー",  // 220
    "アイアンクロー",  // 221
    "スチールクロー",  // 222
    "ハンタークロー",  // 223
    "捕獲者の爪",  // 224
    "タイガークロー",  // 225
    "ベアクロー",  // 226
    "グリフォンクロー",  // 227
    "ミスリルクロー",  // 228
    "アクアクロー",  // 229
    "フレイムクロー",  // 230
    "ウィンドクロー",  // 231
    "アースクロー",  // 232
    "毒蛇の爪",  // 233
    "生命の爪",  // 234
    "鉄壁の爪",  // 235
    "狩王の爪",  // 236
    "ドラゴンクロー",  // 237
    "守護者の鉤爪",  // 238
    "ダマスカスクロー",  // 239
    "激流の爪",  // 240
    "烈火の爪",  // 241
    "暴風の爪",  // 242
    "岩砕の爪",  // 243
    "猛毒の爪",  // 244
    "不死鳥の爪",  // 245
    "金剛の爪",  // 246
    "",  // 247
    "フェンリルクロー",  // 248
    "ベヒモスクロー",  // 249
    "天狼の爪",  // 250
    "猫の手",  // 251
    "",  // 252
    "",  // 253
    "",  // 254
    "",  // 255
    "",  // 256
    "",  // 257
    "",  // 258
    "",  // 259
    "旅人の服",  // 260
    "レザーアーマー",  // 261
    "ハードレザー",  // 262
    "チェインメイル",  // 263
    "スケイルメイル",  // 264
    "ブレストプレート",  // 265
    "プレートメイル",  // 266
    "ナイトアーマー",  // 267
    "ミスリルメイル",  // 268
    "水鏡の鎧",  // 269
    "耐火の鎧",  // 270
    "風除けの鎧",  // 271
    "岩壁の鎧",  // 272
    "狩人の胸当て",  // 273
    "ハンターズジャケット",  // 274
    "ルーンアーマー",  // 275
    "魔獣皮の鎧",  // 276
    "ドラゴンメイル",  // 277
    "守護者の鎧",  // 278
    "ダマスカスメイル",  // 279
    "深海の鎧",  // 280
    "炎帝の鎧",  // 281
    "天風の鎧",  // 282
    "大地の鎧",  // 283
    "聖騎士の鎧",  // 284
    "魔導士の法衣",  // 285
    "オリハルコンメイル",  // 286
    "剣士の服",  // 287
    "槍士の服",  // 288
    "銃士の服",  // 289
    "拳士の服",  // 290
    "竜鱗の鎧",  // 291
    "竜骨の鎧",  // 292
    "竜王の鎧",  // 293
    "精霊の衣",  // 294
    "大精霊の衣",  // 295
    "精霊王の衣",  // 296
    "影の外套",  // 297
    "闇夜の外套",  // 298
    "日蝕の外套",  // 299
    "聖者の鎧",  // 300
    "熾天使の鎧",  // 301
    "神々の鎧",  // 302
    "ムロクの着ぐるみ",  // 303
    "布の服",  // 304
    "",  // 305
    "",  // 306
    "",  // 307
    "",  // 308
    "",  // 309
    "",  // 310
    "バンダナ",  // 311
    "レザーキャップ",  // 312
    "ハードキャップ",  // 313
    "チェインコイフ",  // 314
    "アイアンヘルム",  // 315
    "サレット",  // 316
    "ナイトヘルム",  // 317
    "グレートヘルム",  // 318
    "ミスリルヘルム",  // 319
    "水鏡の冠",  // 320
    "耐火の兜",  // 321
    "風除けの帽子",  // 322
    "岩壁の兜",  // 323
    "魂守りの冠",  // 324
    "狩人の帽子",  // 325
    "護符の額当て",  // 326
    "ルーンヘルム",  // 327
    "ドラゴンヘルメット",  // 328
    "不死鳥の冠",  // 329
    "ダマスカスヘルム",  // 330
    "深海の冠",  // 331
    "炎帝の兜",  // 332
    "天風の帽子",  // 333
    "大地の兜",  // 334
    "聖騎士の兜",  // 335
    "魔導士の帽子",  // 336
    "天使の輪",  // 337
    "力の鉢巻",  // 338
    "剛力の鉢巻",  // 339
    "怪力の鉢巻",  // 340
    "知恵の帽子",  // 341
    "英知の帽子",  // 342
    "叡智の冠",  // 343
    "俊足の羽飾り",  // 344
    "疾風の羽飾り",  // 345
    "神速の羽飾り",  // 346
    "頑丈な兜",  // 347
    "鉄壁の兜",  // 348
    "要塞の兜",  // 349
    "ムロク耳",  // 350
    "麦わら帽子",  // 351
    "",  // 352
    "",  // 353
    "",  // 354
    "",  // 355
    "",  // 356
    "",  // 357
    "プレス",  // 358
    "プレスライン",  // 359
    "ハイプレス",  // 360
    "ヘビーライン",  // 361
    "プレスオール",  // 362
    "スターダスト",  // 363
    "メテオライン",  // 364
    "メテオフォール",  // 365
    "メテオレイン",  // 366
    "流星群",  // 367
    "プロテクト",  // 368
    "ワード",  // 369
    "プロテクトオール",  // 370
    "ワードオール",  // 371
    "シールド",  // 372
    "マジックシールド",  // 373
    "ヒート",  // 374
    "ヒートライン",  // 375
    "フレア",  // 376
    "フレアライン",  // 377
    "ヒートオール",  // 378
    "バーン",  // 379
    "バーンライン",  // 380
    "インフェルノ",  // 381
    "ボルケーノ",  // 382
    "プロミネンス",  // 383
    "パワーアップ",  // 384
    "パワーオール",  // 385
    "マインドアップ",  // 386
    "マインドオール",  // 387
    "ブレイブ",  // 388
    "ブレイブオール",  // 389
    "アクア",  // 390
    "アクアライン",  // 391
    "スプラッシュ",  // 392
    "スプラッシュライン",  // 393
    "アクアオール",  // 394
    "フロスト",  // 395
    "フロストライン",  // 396
    "ブリザード",  // 397
    "タイダルウェイブ",  // 398
    "メイルシュトローム",  // 399
    "ヒール",  // 400
    "ハイヒール",  // 401
    "メガヒール",  // 402
    "ギガヒール",  // 403
    "フルヒール",  // 404
    "ヒールオール",  // 405
    "ハイヒールオール",  // 406
    "メガヒールオール",  // 407
    "ギガヒールオール",  // 408
    "フルヒールオール",  // 409
    "ストーン",  // 410
    "ストーンライン",  // 411
    "ロック",  // 412
    "ロックライン",  // 413
    "ストーンオール",  // 414
    "クエイク",  // 415
    "ランドスライド",  // 416
    "アースファング",  // 417
    "アースクエイク",  // 418
    "ガイアブレイク",  // 419
    "リバイブ",  // 420
    "ハイリバイブ",  // 421
    "フルリバイブ",  // 422
    "キュア",  // 423
    "キュアオール",  // 424
    "リジェネ",  // 425
    "リジェネオール",  // 426
    "マナリジェネ",  // 427
    "マナリジェネオール",  // 428
    "ウインド",  // 429
    "ウインドライン",  // 430
    "ゲイル",  // 431
    "ゲイルライン",  // 432
    "ウインドオール",  // 433
    "サイクロン",  // 434
    "トルネード",  // 435
    "テンペスト",  // 436
    "ハリケーン",  // 437
    "エアリアル",  // 438
    "ガードアップ",  // 439
    "ガードオール",  // 440
    "クイック",  // 441
    "クイックオール",  // 442
    "フォートレス",  // 443
    "フォートレスオール",  // 444
    "予備",  // 445
    "予備",  // 446
    "予備",  // 447
    "予備",  // 448
    "予備",  // 449
    "予備",  // 450
    "予備",  // 451
    "予備",  // 452
    "予備",  // 453
    "予備",  // 454
    "予備",  // 455
    "予備",  // 456
    "予備",  // 457
    "予備",  // 458
    "予備",  // 459
    "予備",  // 460
    "予備",  // 461
    "予備",  // 462
    "予備",  // 463
    "予備",  // 464
    "ハンター証",  // 465
    "古びた地図",  // 466
    "村長の手紙",  // 467
    "封印の石板",  // 468
    "月光の鍵",  // 469
    "太陽の鍵",  // 470
    "船の乗船券",  // 471
    "灯台のランプ",  // 472
    "ムロク研究日誌",  // 473
    "壊れた羅針盤",  // 474
    "謎の卵",  // 475
    "王家の紋章",  // 476
    "精霊の笛",  // 477
    "古代文字の解読書",  // 478
    "ムロク研究所の入館証",  // 479
    "財宝庫のカギ",  // 480
    "",  // 481
    "",  // 482
    "",  // 483
    "",  // 484
    "",  // 485
    "",  // 486
    "",  // 487
    "",  // 488
    "",  // 489
    "",  // 490
    "",  // 491
    "",  // 492
    "",  // 493
    "",  // 494
    "武器破壊",  // 495
    "天翔斬",  // 496
    "予備",  // 497
    "峰打ち",  // 498
    "捕縛斬",  // 499
    "鞘打ち",  // 500
    "竜縛り",  // 501
    "予備",  // 502
    "流星槍",  // 503
    "竜殺し",  // 504
    "予備",  // 505
    "石突き打ち",  // 506
    "投げ縄槍",  // 507
    "柄払い",  // 508
    "獣縛り",  // 509
    "予備",  // 510
    "散弾",  // 511
    "封印弾",  // 512
    "予備",  // 513
    "網弾",  // 514
    "捕獲弾",  // 515
    "麻酔弾",  // 516
    "鳥もち弾",  // 517
    "予備",  // 518
    "獣神撃",  // 519
    "足止め爪",  // 520
    "予備",  // 521
    "押さえ込み",  // 522
    "締め上げ",  // 523
    "ワイルドキャプチャー",  // 524
    "威圧",  // 525
    "予備",  // 526
    "経験値のお守り",  // 527
    "お金のお守り",  // 528
    "コインの護符",  // 529
    "盗賊のお守り",  // 530
    "武器庫開放の札",  // 531
    "剥奪の鍛冶具",  // 532
    "成長剤Ｚ",  // 533
    "ハンター記念メダル",  // 534
    "謎のメダル",  // 535
    "生成チケット",  // 536
    "四次元タンク",  // 537
};
// Must match item_nam entry for entry, yet the compiler checks only that neither list exceeds 538,
// not that the rows agree. Weapon families start 40 ids apart, which helps to check alignment:
// Mithril Sword 108, Spear 148, Gun 188, Claw 228. For the magic accessories, 400 - 358 = 42 gives
// the skill id behind "Heal", and the last, 444, gives 86. empty() detects ids without an item,
// such as 68 or 481, but not the reserved ones: "Spare" is ordinary non-empty text and differs
// between the languages, so a filter for it must compare with the right table's word.
inline constexpr std::array<std::string_view, 538> e_item_nam{
    "Herb",  // 0
    "Fine Herb",  // 1
    "Rare Herb",  // 2
    "Spirit Herb",  // 3
    "Sage Herb",  // 4
    "Divine Herb",  // 5
    "Restore Potion (S)",  // 6
    "Restore Potion (M)",  // 7
    "Restore Potion (L)",  // 8
    "Restore Potion (XL)",  // 9
    "Restore Potion (XXL)",  // 10
    "Revival Water",  // 11
    "Holy Revival Water",  // 12
    "Panacea",  // 13
    "Moonstone",  // 14
    "Ruby",  // 15
    "Diamond",  // 16
    "STR Seed",  // 17
    "VIT Seed",  // 18
    "INT Seed",  // 19
    "SPD Seed",  // 20
    "HP Seed",  // 21
    "Wonder Seed",  // 22
    "Storehouse Key",  // 23
    "Poison Vial",  // 24
    "Poison Smoke Bomb",  // 25
    "Paralysis Ball",  // 26
    "Paralysis Smoke Bomb",  // 27
    "Sleep Ball",  // 28
    "Sleep Smoke Bomb",  // 29
    "Silence Ball",  // 30
    "Silence Smoke Bomb",  // 31
    "Lure Powder",  // 32
    "Lure Smoke Bomb",  // 33
    "Limp Powder",  // 34
    "Strong Limp Powder",  // 35
    "Limp Smoke Bomb",  // 36
    "Super Sound Bomb",  // 37
    "Capture Gem",  // 38
    "Fine Capture Gem",  // 39
    "Superb Capture Gem",  // 40
    "Special Capture Net",  // 41
    "Super Capture Net",  // 42
    "Supreme Capture Net",  // 43
    "Monster Repellent",  // 44
    "Small Trap",  // 45
    "Medium Trap",  // 46
    "Large Trap",  // 47
    "Murok Feed",  // 48
    "Choice Feed",  // 49
    "Murok-Luring Fruit",  // 50
    "Marbled Meat",  // 51
    "Portable Charger 50",  // 52
    "Portable Charger 100",  // 53
    "Portable Charger 250",  // 54
    "Portable Charger 500",  // 55
    "Portable Charger 1000",  // 56
    "Portable Charger 2500",  // 57
    "Portable Charger 5000",  // 58
    "Portable Charger 10000",  // 59
    "Ultimate Capture Gem",  // 60
    "STR Fruit",  // 61
    "VIT Fruit",  // 62
    "INT Fruit",  // 63
    "SPD Fruit",  // 64
    "HP Fruit",  // 65
    "Wonder Fruit",  // 66
    "Wayfarer's Feather",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "",  // 71
    "",  // 72
    "",  // 73
    "",  // 74
    "",  // 75
    "",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "",  // 80
    "",  // 81
    "",  // 82
    "",  // 83
    "",  // 84
    "",  // 85
    "",  // 86
    "",  // 87
    "",  // 88
    "",  // 89
    "",  // 90
    "",  // 91
    "",  // 92
    "",  // 93
    "",  // 94
    "",  // 95
    "",  // 96
    "",  // 97
    "1 MRP",  // 98
    "2 MRP",  // 99
    "Broadsword",  // 100
    "Short Sword",  // 101
    "Long Sword",  // 102
    "Hunter Sword",  // 103
    "Trapper's Sword",  // 104
    "Flamberge",  // 105
    "Claymore",  // 106
    "Zweihander",  // 107
    "Mithril Sword",  // 108
    "Aqua Blade",  // 109
    "Flame Blade",  // 110
    "Wind Blade",  // 111
    "Earth Blade",  // 112
    "Sword of Might",  // 113
    "Thunderclap Sword",  // 114
    "Rune Sword",  // 115
    "Hunt King's Sword",  // 116
    "Dragonslayer",  // 117
    "Guardian's Greatsword",  // 118
    "Damascus Sword",  // 119
    "Tidal Sword",  // 120
    "Purgatory Blade",  // 121
    "Storm Sword",  // 122
    "Gaia Blade",  // 123
    "Conqueror's Sword",  // 124
    "Violet Lightning",  // 125
    "Orichalcum Sword",  // 126
    "Muramasa",  // 127
    "Excalibur",  // 128
    "Ragnarok",  // 129
    "Ama-no-Murakumo",  // 130
    "Wooden Sword",  // 131
    "",  // 132
    "",  // 133
    "",  // 134
    "",  // 135
    "",  // 136
    "",  // 137
    "",  // 138
    "",  // 139
    "Short Spear",  // 140
    "Javelin",  // 141
    "Long Spear",  // 142
    "Hunter Spear",  // 143
    "Trapper's Spear",  // 144
    "Partisan",  // 145
    "Halberd",  // 146
    "Glaive",  // 147
    "Mithril Spear",  // 148
    "Aqua Lance",  // 149
    "Flame Lance",  // 150
    "Wind Lance",  // 151
    "Earth Lance",  // 152
    "Sage's Spear",  // 153
    "Spear of Silence",  // 154
    "Gale Spear",  // 155
    "Hunt King's Spear",  // 156
    "Trident",  // 157
    "Guardian's Long Spear",  // 158
    "Damascus Spear",  // 159
    "Torrent Spear",  // 160
    "Fire Drake Spear",  // 161
    "Storm Spear",  // 162
    "Spear of the Earth",  // 163
    "Archsage's Spear",  // 164
    "Soundless Spear",  // 165
    "Lightning Spear",  // 166
    "Gungnir",  // 167
    "Longinus",  // 168
    "Gae Bolg",  // 169
    "Ama-no-Nuboko",  // 170
    "Bamboo Spear",  // 171
    "",  // 172
    "",  // 173
    "",  // 174
    "",  // 175
    "",  // 176
    "",  // 177
    "",  // 178
    "",  // 179
    "Handgun",  // 180
    "Revolver",  // 181
    "Musket",  // 182
    "Hunter Gun",  // 183
    "Trapper's Gun",  // 184
    "Rifle",  // 185
    "Carbine",  // 186
    "Magnum",  // 187
    "Mithril Gun",  // 188
    "Aqua Blaster",  // 189
    "Flame Blaster",  // 190
    "Wind Blaster",  // 191
    "Earth Blaster",  // 192
    "Slumber Gun",  // 193
    "Sniper Rifle",  // 194
    "Heavy Slug Gun",  // 195
    "Hunt King's Gun",  // 196
    "Magitech Gun",  // 197
    "Guardian's Long Gun",  // 198
    "Damascus Gun",  // 199
    "Torrent Gun",  // 200
    "Blaze Gun",  // 201
    "Hurricane Gun",  // 202
    "Rockbreaker Gun",  // 203
    "Dreamland Gun",  // 204
    "Hawkeye",  // 205
    "Siege Cannon",  // 206
    "Prototype No 7",  // 207
    "Artemis",  // 208
    "Brionac",  // 209
    "Heaven's Cannon",  // 210
    "Water Pistol",  // 211
    "",  // 212
    "",  // 213
    "",  // 214
    "",  // 215
    "",  // 216
    "",  // 217
    "",  // 218
    "",  // 219
    "Leather Claw",  // 220
    "Iron Claw",  // 221
    "Steel Claw",  // 222
    "Hunter Claw",  // 223
    "Trapper's Claw",  // 224
    "Tiger Claw",  // 225
    "Bear Claw",  // 226
    "Griffon Claw",  // 227
    "Mithril Claw",  // 228
    "Aqua Claw",  // 229
    "Flame Claw",  // 230
    "Wind Claw",  // 231
    "Earth Claw",  // 232
    "Viper Claw",  // 233
    "Claw of Life",  // 234
    "Bulwark Claw",  // 235
    "Hunt King's Claw",  // 236
    "Dragon Claw",  // 237
    "Guardian's Talons",  // 238
    "Damascus Claw",  // 239
    "Torrent Claw",  // 240
    "Blaze Claw",  // 241
    "Hurricane Claw",  // 242
    "Rockbreaker Claw",  // 243
    "Venom Claw",  // 244
    "Phoenix Claw",  // 245
    "Adamant Claw",  // 246
    "",  // 247
    "Fenrir Claw",  // 248
    "Behemoth Claw",  // 249
    "Sirius Claw",  // 250
    "Cat's Paw",  // 251
    "",  // 252
    "",  // 253
    "",  // 254
    "",  // 255
    "",  // 256
    "",  // 257
    "",  // 258
    "",  // 259
    "Traveler's Garb",  // 260
    "Leather Armor",  // 261
    "Hard Leather",  // 262
    "Chain Mail",  // 263
    "Scale Mail",  // 264
    "Breastplate",  // 265
    "Plate Mail",  // 266
    "Knight Armor",  // 267
    "Mithril Mail",  // 268
    "Tidewater Armor",  // 269
    "Fireproof Armor",  // 270
    "Windbreak Armor",  // 271
    "Stonewall Armor",  // 272
    "Hunter's Vest",  // 273
    "Hunter's Jacket",  // 274
    "Rune Armor",  // 275
    "Beast-Hide Armor",  // 276
    "Dragon Mail",  // 277
    "Guardian's Armor",  // 278
    "Damascus Mail",  // 279
    "Abyssal Armor",  // 280
    "Blazeguard Armor",  // 281
    "Skywind Armor",  // 282
    "Earthen Armor",  // 283
    "Paladin Armor",  // 284
    "Sorcerer's Robe",  // 285
    "Orichalcum Mail",  // 286
    "Swordsman's Garb",  // 287
    "Lancer's Garb",  // 288
    "Gunner's Garb",  // 289
    "Brawler's Garb",  // 290
    "Dragonscale Mail",  // 291
    "Dragonbone Mail",  // 292
    "Dragonlord Mail",  // 293
    "Spirit Vestment",  // 294
    "Great Spirit Robe",  // 295
    "Spirit King Robe",  // 296
    "Shadow Cloak",  // 297
    "Night Cloak",  // 298
    "Eclipse Cloak",  // 299
    "Saint's Armor",  // 300
    "Seraph Armor",  // 301
    "Divine Armor",  // 302
    "Murok Costume",  // 303
    "Cloth Tunic",  // 304
    "",  // 305
    "",  // 306
    "",  // 307
    "",  // 308
    "",  // 309
    "",  // 310
    "Bandana",  // 311
    "Leather Cap",  // 312
    "Hard Cap",  // 313
    "Chain Coif",  // 314
    "Iron Helm",  // 315
    "Sallet",  // 316
    "Knight Helm",  // 317
    "Great Helm",  // 318
    "Mithril Helm",  // 319
    "Tidewater Circlet",  // 320
    "Fireproof Helm",  // 321
    "Windbreak Hat",  // 322
    "Stonewall Helm",  // 323
    "Soulguard Circlet",  // 324
    "Hunter's Hat",  // 325
    "Warding Headband",  // 326
    "Rune Helm",  // 327
    "Dragon Helmet",  // 328
    "Phoenix Crown",  // 329
    "Damascus Helm",  // 330
    "Circlet of the Abyss",  // 331
    "Blazeguard Helm",  // 332
    "Skywind Hat",  // 333
    "Earthen Helm",  // 334
    "Paladin Helm",  // 335
    "Sorcerer's Hat",  // 336
    "Angel's Halo",  // 337
    "Power Headband",  // 338
    "Might Headband",  // 339
    "Titan Headband",  // 340
    "Wisdom Hat",  // 341
    "Sage Hat",  // 342
    "Crown of Insight",  // 343
    "Swift Plume",  // 344
    "Gale Plume",  // 345
    "Tempest Plume",  // 346
    "Sturdy Helm",  // 347
    "Bulwark Helm",  // 348
    "Fortress Helm",  // 349
    "Murok Ears",  // 350
    "Straw Hat",  // 351
    "",  // 352
    "",  // 353
    "",  // 354
    "",  // 355
    "",  // 356
    "",  // 357
    "Press",  // 358
    "Press Line",  // 359
    "High Press",  // 360
    "Heavy Line",  // 361
    "Press All",  // 362
    "Stardust",  // 363
    "Meteor Line",  // 364
    "Meteor Fall",  // 365
    "Meteor Rain",  // 366
    "Starfall",  // 367
    "Protect",  // 368
    "Ward",  // 369
    "Protect All",  // 370
    "Ward All",  // 371
    "Shield",  // 372
    "Spell Shield",  // 373
    "Heat",  // 374
    "Heat Line",  // 375
    "Flare",  // 376
    "Flare Line",  // 377
    "Heat All",  // 378
    "Burn",  // 379
    "Burn Line",  // 380
    "Inferno",  // 381
    "Volcano",  // 382
    "Prominence",  // 383
    "Power Up",  // 384
    "Power All",  // 385
    "Mind Up",  // 386
    "Mind All",  // 387
    "Brave",  // 388
    "Brave All",  // 389
    "Aqua",  // 390
    "Aqua Line",  // 391
    "Splash",  // 392
    "Splash Line",  // 393
    "Aqua All",  // 394
    "Frost",  // 395
    "Frost Line",  // 396
    "Blizzard",  // 397
    "Tidal Wave",  // 398
    "Maelstrom",  // 399
    "Heal",  // 400
    "High Heal",  // 401
    "Mega Heal",  // 402
    "Giga Heal",  // 403
    "Full Heal",  // 404
    "Heal All",  // 405
    "High Heal All",  // 406
    "Mega Heal All",  // 407
    "Giga Heal All",  // 408
    "Full Heal All",  // 409
    "Stone",  // 410
    "Stone Line",  // 411
    "Rock",  // 412
    "Rock Line",  // 413
    "Stone All",  // 414
    "Quake",  // 415
    "Landslide",  // 416
    "Earth Fang",  // 417
    "Earthquake",  // 418
    "Gaia Break",  // 419
    "Revive",  // 420
    "High Revive",  // 421
    "Full Revive",  // 422
    "Cure",  // 423
    "Cure All",  // 424
    "Regen",  // 425
    "Regen All",  // 426
    "Mana Regen",  // 427
    "Mana Regen All",  // 428
    "Wind",  // 429
    "Wind Line",  // 430
    "Gale",  // 431
    "Gale Line",  // 432
    "Wind All",  // 433
    "Cyclone",  // 434
    "Tornado",  // 435
    "Tempest",  // 436
    "Hurricane",  // 437
    "Aerial",  // 438
    "Guard Up",  // 439
    "Guard All",  // 440
    "Quick",  // 441
    "Quick All",  // 442
    "Fortress",  // 443
    "Fortress All",  // 444
    "Spare",  // 445
    "Spare",  // 446
    "Spare",  // 447
    "Spare",  // 448
    "Spare",  // 449
    "Spare",  // 450
    "Spare",  // 451
    "Spare",  // 452
    "Spare",  // 453
    "Spare",  // 454
    "Spare",  // 455
    "Spare",  // 456
    "Spare",  // 457
    "Spare",  // 458
    "Spare",  // 459
    "Spare",  // 460
    "Spare",  // 461
    "Spare",  // 462
    "Spare",  // 463
    "Spare",  // 464
    "Hunter's License",  // 465
    "Old Map",  // 466
    "Elder's Letter",  // 467
    "Sealed Tablet",  // 468
    "Moonlight Key",  // 469
    "Sunlight Key",  // 470
    "Boat Ticket",  // 471
    "Lighthouse Lamp",  // 472
    "Murok Research Notes",  // 473
    "Broken Compass",  // 474
    "Mysterious Egg",  // 475
    "Royal Crest",  // 476
    "Spirit Flute",  // 477
    "Ancient Script Primer",  // 478
    "Murok Institute Pass",  // 479
    "Storehouse Key",  // 480
    "",  // 481
    "",  // 482
    "",  // 483
    "",  // 484
    "",  // 485
    "",  // 486
    "",  // 487
    "",  // 488
    "",  // 489
    "",  // 490
    "",  // 491
    "",  // 492
    "",  // 493
    "",  // 494
    "Weapon Break",  // 495
    "Sky Slash",  // 496
    "Spare",  // 497
    "Flat-of-Blade Capture",  // 498
    "Binding Cut",  // 499
    "Sheath Blow",  // 500
    "Dragon Bind",  // 501
    "Spare",  // 502
    "Meteor Lance",  // 503
    "Dragon Slayer",  // 504
    "Spare",  // 505
    "Butt Strike",  // 506
    "Lasso Lance",  // 507
    "Shaft Sweep",  // 508
    "Beast Bind",  // 509
    "Spare",  // 510
    "Scatter Shot",  // 511
    "Seal Shot",  // 512
    "Spare",  // 513
    "Net Shot",  // 514
    "Capture Shot",  // 515
    "Tranquilizer",  // 516
    "Lime Shot",  // 517
    "Spare",  // 518
    "Beast God Blow",  // 519
    "Hobble Claw",  // 520
    "Spare",  // 521
    "Pin Down",  // 522
    "Choke Hold",  // 523
    "Wild Capture",  // 524
    "Intimidate",  // 525
    "Spare",  // 526
    "Experience Amulet",  // 527
    "Gold Amulet",  // 528
    "Charm of Coins",  // 529
    "Bandit Amulet",  // 530
    "Weapon Store Release",  // 531
    "Deprivation Tool",  // 532
    "Growth Herbs Z",  // 533
    "Hunter Memorial Medal",  // 534
    "Mysterious Medal",  // 535
    "Creation Ticket",  // 536
    "Fourth Dimension Tank",  // 537
};
}  // namespace item_content
