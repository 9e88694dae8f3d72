#pragma once
// The works the game is built and tested with, each under the licence it is
// used under. The staff roll names every work in the section of its licence
// (the licence key appears in that section's heading in both languages), and
// the options screen's rights notice names the font.
#include <array>
#include <string_view>

namespace credits_content {

struct CreditedWork {
  std::string_view name;     // as the staff roll writes it
  std::string_view licence;  // a word of the heading of its licence section
};

inline constexpr std::array<CreditedWork, 14> credited_works{{
    {"SDL2", "zlib"},
    {"SDL2_mixer", "zlib"},
    {"zlib", "zlib"},
    {"libepoxy", "MIT"},
    {"fontconfig", "MIT"},
    {"tinygltf", "MIT"},
    {"nlohmann-json", "MIT"},
    {"GLM", "MIT"},
    {"stb", "MIT"},
    {"Dear ImGui", "MIT"},  // the benchmarks' overlay
    {"FreeType", "FreeType"},
    {"libpng", "libpng"},
    {"GoogleTest", "BSD"},
    {"Google Benchmark", "Apache"},
}};

// FreeType's licence asks for this acknowledgement, in this wording, in the
// documentation of software that uses it; the roll spreads it over rows.
inline constexpr std::string_view freetype_acknowledgement =
    "Portions of this software are copyright © 2022 The FreeType Project (www.freetype.org). All rights reserved.";

// The font the game renders its text with, and its licence.
inline constexpr std::string_view font_name_ja = "IPAゴシック";
inline constexpr std::string_view font_name_en = "IPA Gothic";
inline constexpr std::string_view font_licence_ja = "IPAフォントライセンスv1.0";
inline constexpr std::string_view font_licence_en = "IPA Font License";
inline constexpr std::string_view font_rights = "Copyright(c) Information-technology Promotion Agency, Japan (IPA), 2003-2011";
inline constexpr std::string_view font_licence_url = "https://moji.or.jp/ipafont/license/";

}  // namespace credits_content
