/*
 * Gives each map number its place name in Japanese and in English, in two constant arrays of equal
 * length, so one index serves for either language.
 */
#pragma once
// Habitat names of the bestiary and the world map, by map number 0-53.
#include <array>
#include <string_view>

namespace bestiary_texts {
// The index is the map number, so taking a name out would give the later maps wrong names. That is
// why entries that name no place, such as 36 (a spare) and 52 (a row of dashes), still hold their
// position. Names repeat: 3, 4 and 5 share one, so a name cannot lead back to its map number.
inline constexpr std::array<std::string_view, 54> seisoku_point_name{
    "フィールド", "ルーメン島（海岸）", "ルーメン島（森）",
    "コーラル島（北部）", "コーラル島（北部）", "コーラル島（北部）",
    "コーラル島（洞窟）", "コーラル島（海岸）", "アッシュ島（北部）",
    "アッシュ島（南部）", "アッシュ島（洞窟）", "アッシュ島（遺跡）",
    "ミスト島（湿地）", "ミスト島（森）", "ミスト島（塔）",
    "ゲイル島（山頂）", "ゲイル島（北部）", "ゲイル島（海岸）",
    "フロスト島（南部）", "フロスト島（洞窟）", "フロスト島（森）",
    "エンバー島（山頂）", "エンバー島（洞窟）", "エンバー島（遺跡）",
    "ヴァーダント島（森）", "ヴァーダント島（湿地）", "ヴァーダント島（遺跡）",
    "ルーメン島（遺跡）", "コーラル島（塔）", "アッシュ島（地底）",
    "ミスト島（地底）", "エンバー島（風の塔）", "フロスト島（地底）",
    "エンバー島（塔）", "ヴァーダント島（沈んだ庭園）", "フロスト島（地底）",
    "予備06", "ギルド", "自宅",
    "酒場", "装備屋", "ルーメン島（山頂）",
    "コーラル島（湿地）", "アッシュ島（海岸）", "フロスト島（静寂の海岸）",
    "フロスト島（海岸）", "エンバー島（北部）", "ヴァーダント島（湿地）",
    "ヴァーダント島（遺跡）", "ルーメン島（遺跡）", "コーラル島（塔）",
    "アッシュ島（地底）", "－－－－－－－－－", "はじめから",
};
// Leaving out an entry still compiles: the names behind it move up by one and the last becomes an
// empty view. After an edit, count the entries and compare them with the Japanese list.
inline constexpr std::array<std::string_view, 54> e_seisoku_point_name{
    "Field", "Lumen Island (Shore)", "Lumen Island (Forest)",
    "Coral Island (North)", "Coral Island (North)", "Coral Island (North)",
    "Coral Island (Cave)", "Coral Island (Shore)", "Ash Island (North)",
    "Ash Island (South)", "Ash Island (Cave)", "Ash Island (Ruins)",
    "Mist Island (Marsh)", "Mist Island (Forest)", "Mist Island (Tower)",
    "Gale Island (Summit)", "Gale Island (North)", "Gale Island (Shore)",
    "Frost Island (South)", "Frost Island (Cave)", "Frost Island (Forest)",
    "Ember Island (Summit)", "Ember Island (Cave)", "Ember Island (Ruins)",
    "Verdant Island (Forest)", "Verdant Island (Marsh)", "Verdant Island (Ruins)",
    "Lumen Island (Ruins)", "Coral Island (Tower)", "Ash Island (Depths)",
    "Mist Island (Depths)", "Ember Island (Tower of Winds)", "Frost Island (Depths)",
    "Ember Island (Tower)", "Verdant Island (Sunken Garden)", "Frost Island (Depths)",
    "Spare 06", "The Guild", "Home",
    "Tavern", "Equipment shop", "Lumen Island (Summit)",
    "Coral Is. (Marsh)", "Ash Island (Shore)", "Frost Island (Shores of Silence)",
    "Ember Is. (North)", "Ember Island (North)", "Verdant Island (Marsh)",
    "Verdant Island (Ruins)", "Lumen Island (Ruins)", "Coral Island (Tower)",
    "Ash Island (Depths)", "---------", "From the beginning",
};
}  // namespace bestiary_texts
