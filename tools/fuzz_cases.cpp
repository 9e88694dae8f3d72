#include "tools/fuzz_cases.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/audio.h"
#include "tools/ui_templates.h"
#include "tools/asset_gen.h"
#include "tools/effect_gen.h"
#include "tools/map_source.h"
#include "tools/model_gen.h"
#include "tools/monster_data_gen.h"
#include "tools/script_asm.h"
#include "tools/sound_gen.h"

namespace mhtools {
namespace {

void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int k = 0; k < 4; ++k) v.push_back(static_cast<uint8_t>(x >> (8 * k)));
}
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void put_float(std::vector<uint8_t>& v, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  put32(v, u);
}

std::vector<uint8_t> text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// One triangle: three positions (36 bytes) then the binary data the case
// adds at byte 36.
std::vector<uint8_t> triangle_bin(const std::vector<uint8_t>& extra) {
  std::vector<uint8_t> bin;
  for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) put_float(bin, f);
  bin.insert(bin.end(), extra.begin(), extra.end());
  return bin;
}

// A model of one triangle mesh, with the accessors, views, attributes and
// the further parts the case gives (JSON fragments).
std::string triangle_json(size_t bin_size, const std::string& views, const std::string& accessors,
                          const std::string& attributes, const std::string& primitive_extra,
                          const std::string& rest) {
  return std::string("{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":") + std::to_string(bin_size) +
         "}],\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":36}" + views +
         "],\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}" + accessors +
         "],\"meshes\":[{\"name\":\"tri\",\"primitives\":[{\"attributes\":{\"POSITION\":0" + attributes + "}" +
         primitive_extra + "}]}]" + rest + "}";
}

std::vector<uint8_t> floats_bytes(std::initializer_list<float> fs) {
  std::vector<uint8_t> v;
  for (float f : fs) put_float(v, f);
  return v;
}

}  // namespace

std::vector<uint8_t> glb_container(const std::string& json, const std::vector<uint8_t>& bin) {
  std::string j = json;
  while (j.size() % 4) j.push_back(' ');
  std::vector<uint8_t> b = bin;
  while (b.size() % 4) b.push_back(0);
  std::vector<uint8_t> out;
  put32(out, 0x46546C67);  // "glTF"
  put32(out, 2);
  put32(out, static_cast<uint32_t>(12 + 8 + j.size() + (b.empty() ? 0 : 8 + b.size())));
  put32(out, static_cast<uint32_t>(j.size()));
  put32(out, 0x4E4F534A);  // "JSON"
  out.insert(out.end(), j.begin(), j.end());
  if (!b.empty()) {
    put32(out, static_cast<uint32_t>(b.size()));
    put32(out, 0x004E4942);  // "BIN"
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

std::vector<FuzzInput> gltf_regressions() {
  std::vector<FuzzInput> out;
  auto add = [&](const std::string& name, const std::vector<uint8_t>& extra, const std::string& views,
                 const std::string& accessors, const std::string& attributes, const std::string& prim,
                 const std::string& rest) {
    const std::vector<uint8_t> bin = triangle_bin(extra);
    out.push_back({"fuzz_gltf", name,
                   glb_container(triangle_json(bin.size(), views, accessors, attributes, prim, rest), bin)});
  };
  // A skin whose inverse-bind matrices claim 2^60 + 1 elements: 64 × 2^60
  // wraps to 0 in 64-bit arithmetic, so an unchecked bound passes.
  add("skin_count_wraps", std::vector<uint8_t>(64, 0), ",{\"buffer\":0,\"byteOffset\":36,\"byteLength\":64}",
      ",{\"bufferView\":1,\"componentType\":5126,\"count\":1152921504606846977,\"type\":\"MAT4\"}", "", "",
      ",\"nodes\":[{\"name\":\"j\"},{\"name\":\"m\",\"mesh\":0,\"skin\":0}],"
      "\"skins\":[{\"joints\":[0],\"inverseBindMatrices\":1}]");
  // An index accessor of 2^40 elements in a 6-byte view.
  add("index_count_huge", {0, 0, 1, 0, 2, 0}, ",{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}",
      ",{\"bufferView\":1,\"componentType\":5123,\"count\":1099511627776,\"type\":\"SCALAR\"}", "",
      ",\"indices\":1", "");
  // Texture coordinates of 10^12 elements without a buffer view.
  add("no_view_count_huge", {}, "", ",{\"componentType\":5126,\"count\":1000000000000,\"type\":\"VEC2\"}",
      ",\"TEXCOORD_0\":1", "", "");
  // FLOAT indices out of any index's range.
  add("float_indices", floats_bytes({-1.f, 5e9f, 0.f}), ",{\"buffer\":0,\"byteOffset\":36,\"byteLength\":12}",
      ",{\"bufferView\":1,\"componentType\":5126,\"count\":3,\"type\":\"SCALAR\"}", "", ",\"indices\":1", "");
  // A skinned triangle of one joint: its three joints' indices in `joints`
  // (of glTF component type `type`), each weighted 1 on its first joint.
  auto add_skinned = [&](const std::string& name, std::vector<uint8_t> joints, int type) {
    const std::string length = std::to_string(joints.size()), weights_at = std::to_string(36 + joints.size());
    const std::vector<uint8_t> w = floats_bytes({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    joints.insert(joints.end(), w.begin(), w.end());
    add(name, joints,
        ",{\"buffer\":0,\"byteOffset\":36,\"byteLength\":" + length + "},{\"buffer\":0,\"byteOffset\":" +
            weights_at + ",\"byteLength\":48}",
        ",{\"bufferView\":1,\"componentType\":" + std::to_string(type) +
            ",\"count\":3,\"type\":\"VEC4\"},"
            "{\"bufferView\":2,\"componentType\":5126,\"count\":3,\"type\":\"VEC4\"}",
        ",\"JOINTS_0\":1,\"WEIGHTS_0\":2", "",
        ",\"nodes\":[{\"name\":\"j\"},{\"name\":\"m\",\"mesh\":0,\"skin\":0}],\"skins\":[{\"joints\":[0]}]");
  };
  // FLOAT joints (-1, 70000) on a skinned triangle.
  add_skinned("float_joints", floats_bytes({-1.f, 70000.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}), 5126);
  // Unsigned-byte joints past the skin's one joint.
  add_skinned("joint_past_skin", {0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}, 5121);
  // An animation whose last key time is NaN.
  {
    std::vector<uint8_t> extra = floats_bytes({0.f, 0.5f, std::numeric_limits<float>::quiet_NaN()});
    const std::vector<uint8_t> v = floats_bytes({0, 0, 0, 1, 0, 0, 2, 0, 0});
    extra.insert(extra.end(), v.begin(), v.end());
    add("nan_key_time", extra,
        ",{\"buffer\":0,\"byteOffset\":36,\"byteLength\":12},{\"buffer\":0,\"byteOffset\":48,\"byteLength\":36}",
        ",{\"bufferView\":1,\"componentType\":5126,\"count\":3,\"type\":\"SCALAR\"},"
        "{\"bufferView\":2,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}",
        "", "",
        ",\"nodes\":[{\"name\":\"m\",\"mesh\":0}],\"animations\":[{\"name\":\"move\",\"samplers\":"
        "[{\"input\":1,\"output\":2}],\"channels\":[{\"sampler\":0,\"target\":{\"node\":0,\"path\":\"translation\"}}]}]");
  }
  // A buffer that names a file outside the model.
  out.push_back({"fuzz_gltf", "outside_buffer",
                 glb_container("{\"asset\":{\"version\":\"2.0\"},\"buffers\":[{\"byteLength\":8,\"uri\":\"/etc/hostname\"}]}",
                               {})});
  return out;
}

std::vector<FuzzInput> effect_regressions() {
  return {
      {"fuzz_effect", "rate_huge",
       text("{\"format\":\"mh-effect\",\"root\":{\"particles\":{\"rate_over_time\":1e12,\"duration\":1}}}")},
      {"fuzz_effect", "counts_huge",
       text("{\"format\":\"mh-effect\",\"root\":{\"particles\":{\"max_particles\":2000000000,"
            "\"bursts\":[{\"time\":0,\"count\":2000000000}]}}}")},
      {"fuzz_effect", "numbers_past_float",
       text("{\"root\":{\"particles\":{\"duration\":1e300,\"start_lifetime\":[1e39,-1e300],\"rate_over_time\":-1e300},"
            "\"scale\":1e40}}")},
  };
}

std::vector<uint8_t> png_target_input(uint8_t mode, const std::vector<uint8_t>& palette,
                                      const std::vector<int16_t>& table, int16_t first_pattern, uint8_t slot,
                                      const std::vector<uint8_t>& png) {
  std::vector<uint8_t> v;
  v.push_back(mode);
  put16(v, static_cast<uint32_t>(palette.size()));
  v.insert(v.end(), palette.begin(), palette.end());
  v.push_back(static_cast<uint8_t>(table.size()));
  for (int16_t t : table) put16(v, static_cast<uint16_t>(t));
  put16(v, static_cast<uint16_t>(first_pattern));
  v.push_back(slot);
  v.insert(v.end(), png.begin(), png.end());
  return v;
}

std::vector<FuzzInput> fuzz_corpus() {
  std::vector<FuzzInput> out;
  // Widget templates: the data set's own sources.
  for (const UiTemplateSource& t : ui_template_sources()) {
    std::string name = t.name;
    for (char& c : name)
      if (c == '/') c = '_';
    out.push_back({"fuzz_ui_template", name, std::vector<uint8_t>(t.text.begin(), t.text.end())});
  }
  // Scripts: the data set's assembled scripts, each map file behind the
  // common file as a map load joins them; the message page reader and the
  // Shift-JIS decoder take the same bytes.
  {
    const std::vector<ScriptSource> sources = script_sources();
    for (bool ja : {true, false}) {
      std::vector<uint8_t> common;
      std::map<std::string, int> names;
      for (const ScriptSource& src : sources) {
        if (src.number != 0) continue;
        AsmOptions opt;
        opt.japanese = ja;
        AsmResult r = assemble_script(src.source, opt);
        if (r.ok()) common = r.bytes, names = r.names;
      }
      for (const ScriptSource& src : sources) {
        AsmOptions opt;
        opt.japanese = ja;
        if (src.number != 0) opt.base = static_cast<int>(common.size()), opt.names = names;
        AsmResult r = assemble_script(src.source, opt);
        if (!r.ok()) continue;
        const std::string name = (ja ? "mstr_" : "emstr_") + std::to_string(src.number);
        std::vector<uint8_t> joined = src.number == 0 ? r.bytes : common;
        if (src.number != 0) joined.insert(joined.end(), r.bytes.begin(), r.bytes.end());
        out.push_back({"fuzz_script_load", name, joined});
        out.push_back({"fuzz_msg_page", name, r.bytes});
        out.push_back({"fuzz_sjis", name, r.bytes});
      }
    }
  }
  // Map builder sources: tilesets behind a 0 byte, maps behind a 1 byte with
  // their script after a NUL.
  {
    namespace fs = std::filesystem;
    const auto read = [](const fs::path& p) {
      std::ifstream f(p, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(map_source_dir(), ec)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".mht" && ext != ".mhm") continue;
      std::string text = read(e.path());
      if (ext == ".mhm") {
        // The script named by the source's "script FILE LABEL" line.
        const size_t at = text.find("\nscript ");
        if (at != std::string::npos) {
          const size_t b = at + 8, end = text.find(' ', b);
          text += std::string(1, '\0') + read(fs::path(script_source_dir()) / text.substr(b, end - b));
        }
      }
      std::vector<uint8_t> bytes{static_cast<uint8_t>(ext == ".mht" ? 0 : 1)};
      bytes.insert(bytes.end(), text.begin(), text.end());
      out.push_back({"fuzz_map_source", e.path().stem().string(), bytes});
    }
  }
  // The built maps' layer files (first byte: the layer type) and their
  // tileset attribute files.
  {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec) / ("mh-fuzz-maps-" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    if (!ec && write_maps(dir.string() + "/") > 0) {
      const auto read_bytes = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      };
      const std::pair<const char*, uint8_t> kSuffix[] = {{"_1_mp", 1}, {"_2_mp", 2}, {"_st_mp", 3}, {"_wp_mp", 4},
                                                         {"_ms_mp", 5}, {"_3_mp", 7}, {"_mp", 0}};
      for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() != ".bytes") continue;
        if (stem.find("_map_cel_mp") != std::string::npos) {
          out.push_back({"fuzz_tileset_attr", stem, read_bytes(e.path())});
          continue;
        }
        for (const auto& [suffix, type] : kSuffix) {
          const std::string s(suffix);
          if (stem.size() > s.size() && stem.compare(stem.size() - s.size(), s.size(), s) == 0) {
            std::vector<uint8_t> bytes{type};
            const auto body = read_bytes(e.path());
            bytes.insert(bytes.end(), body.begin(), body.end());
            out.push_back({"fuzz_map_layers", stem, bytes});
            break;
          }
        }
      }
    }
    fs::remove_all(dir, ec);
  }
  // Code lines of the text-code executor: the first byte picks the pass.
  for (const char* line :
       {"\xFE" "Hi %A(100,5)%F(150,3)%i(0,1,2)%y(40)%K(-5)%M105%V10",
        "\xFF" "%c(YAD=1,LSET=3,0,2,HALF=1,255,EQU_SET=0,2,3)%j(FON=10:100#FOF=10:4,1,2,3,200)",
        "\xFE" "%m5(R2,S4,*F(30,2),PC)+(U1.5)+L00%t(X3,Y4.5,D,0x1F)%X0(0,1)%Z(1,2,3)",
        "\x03" "AB%C2CD%G0%@Yes%@%O(-4)%W1%w2%N005%p(10,20)%E(1,10,0,0,0)%T(1,2,3,4,5,6,7)",
        // A pen carried to the ends of the int range, then a wide run and a new line.
        "\xFF" "%p(0x7FFFFC00,0x7FFFFF00)WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW%C2BB\nCD%p(-0x7FFFFC00,-0x7FFFFF00)AB%C2CD",
        // The same in the pass that centres each run on its pen.
        "\x09" "%p(0x7FFFFC00,0x7FFFFF00)WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW%C4BB\nCD%p(-0x7FFFFC00,-0x7FFFFF00)AB%C2CD"}) {
    const std::string s(line);
    out.push_back({"fuzz_text_codes", "line_" + std::to_string(static_cast<uint8_t>(s[0])) + "_" +
                   std::to_string(out.size()), std::vector<uint8_t>(s.begin(), s.end())});
  }
  // Condition-block lists: the first byte picks the header size (0: a
  // character list, made). Two characters whose think bytes 17 and 19 are
  // move types, a warp block, and a condition on the second.
  out.push_back({"fuzz_event_lists", "chars_wide_move_types",
                 {0, 255, 67, 3, 0xC0, 4, 5, 0, 1, 1, 0, 0, 17, 0, 0, 0, 0, 255, 62, 3, 0x81, 6, 5, 0, 1, 1, 0, 0, 19, 0,
                  0, 0, 0, 241, 106, 0, 228, 0, 1, 208, 2, 2, 1, 1, 3, 4, 0, 0, 0, 0, 0, 0, 254}});
  // Message-game parameter lists (the text after \G).
  {
    const char* lists[] = {"(G=1,P=3)\\K", "(G=0,F=5,ND=210)(W=3,D=40,C=221,L=7)\\E",
                           "(G=12,HDE=300,10,FON=105,WIN=0)\\K", "(G=0,K=220,NXT=211,COM=4,TGT=222)\\E",
                           "(G=7)\\K", "(G=11,P=9999)\\E", "(G=1,P="};
    int k = 0;
    for (const char* l : lists) {
      const std::string t(l);
      out.push_back({"fuzz_msg_game", "list_" + std::to_string(k++), std::vector<uint8_t>(t.begin(), t.end())});
    }
  }
  // Records: the first byte picks the record (0 = the system record, 6 =
  // the point record, 1 = save slot 2, 11 = the achievement record).
  {
    std::vector<uint8_t> sys(257, 0);
    sys[0] = 0;
    sys[1] = 1;
    sys[1 + 2] = 40;
    sys[1 + 26] = 60;
    out.push_back({"fuzz_records", "system_record", sys});
    std::vector<uint8_t> damaged = sys;
    damaged[1 + 2] = 127;   // music volume
    damaged[1 + 26] = static_cast<uint8_t>(-3);
    damaged[1 + 41] = 9;    // language
    out.push_back({"fuzz_records", "system_record_damaged", damaged});
    std::vector<uint8_t> points(41);
    points[0] = 6;
    for (size_t i = 1; i < points.size(); ++i) points[i] = static_cast<uint8_t>(i);
    out.push_back({"fuzz_records", "point_record", points});
    std::vector<uint8_t> slot(14001, 0);
    slot[0] = 1;
    out.push_back({"fuzz_records", "save_slot", slot});
    std::vector<uint8_t> slot_tmp = slot;
    slot_tmp[0] = 0x80 | 4;  // the continue save, with a stale temporary beside it
    slot_tmp.resize(7000);
    out.push_back({"fuzz_records", "continue_short_with_tmp", slot_tmp});
    // Continue saves (record 5) of the right length: one that loads (field
    // 2, the map the target provides, a cell inside it, leader 0, the other
    // places empty) and damaged twins of it.
    std::vector<uint8_t> cont(14001, 0);
    cont[0] = 4;
    auto word = [&cont](int idx, int v) {
      cont[1 + 2000 + 2 * idx] = static_cast<uint8_t>(v & 0xFF);
      cont[1 + 2000 + 2 * idx + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    word(299, 2);  // the field
    word(294, 3 * 60);  // the cell x, y
    word(295, 2 * 60);
    for (int i = 1; i < 6; ++i) word(269 + i, -1);  // party places after the leader
    cont[1 + 140] = 1;  // difficulty
    out.push_back({"fuzz_records", "continue_valid", cont});
    std::vector<uint8_t> far = cont;
    far[1 + 2000 + 2 * 299] = static_cast<uint8_t>(12133 & 0xFF);
    far[1 + 2000 + 2 * 299 + 1] = static_cast<uint8_t>(12133 >> 8);
    out.push_back({"fuzz_records", "continue_field_12133", far});
    std::vector<uint8_t> flipped = cont;
    flipped[1 + 2000 + 2 * 299 + 1] ^= 0x80;  // the field's sign bit
    flipped[1 + 2000 + 2 * 295 + 1] ^= 0x04;  // a high bit of the cell's y
    out.push_back({"fuzz_records", "continue_bits_flipped", flipped});
    std::vector<uint8_t> gc(17, 1);
    gc[0] = 11;
    out.push_back({"fuzz_records", "achievement_record", gc});
  }
  // Packed values: any bytes make a program.
  out.push_back({"fuzz_packed_values", "zeros", std::vector<uint8_t>(64, 0)});
  out.push_back({"fuzz_packed_values", "ramp", [] {
                   std::vector<uint8_t> v(256);
                   for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 37);
                   return v;
                 }()});
  // Pictures: small sheets of the data set, a raw sheet with a palette, and
  // the empty palette that once reached a copy from a null pointer.
  {
    int added = 0;
    for (const SheetSpec& s : sheet_catalogue()) {
      int w = 0, h = 0;
      sheet_size(s, w, h);
      if (w * h > 256 * 256 || added >= 3) continue;
      const std::vector<uint8_t> png = sheet_png(s);
      const std::vector<int16_t> table = {0, 0, 16, 16, 16, 0, 16, 16};
      out.push_back({"fuzz_png", "sheet_" + std::to_string(added), png_target_input(0, {}, table, 0, 5, png)});
      ++added;
    }
    const std::vector<uint8_t> raw = [] {
      for (const SheetSpec& s : sheet_catalogue()) {
        const std::vector<uint8_t> png = sheet_png(s);
        if (png.size() > 41 && std::memcmp(&png[37], "PLTE", 4) == 0 && png.size() < 60000) return png;
      }
      return std::vector<uint8_t>{};
    }();
    if (!raw.empty()) {
      out.push_back({"fuzz_png", "raw_sheet_palette",
                     png_target_input(1 | 4, palette_bytes(3), {0, 0, 8, 8}, 0, 6, raw)});
      out.push_back({"fuzz_png", "raw_sheet_empty_palette", png_target_input(1 | 4, {}, {}, 0, 6, raw)});
    }
  }
  // The monster data file, whole and cut short.
  {
    const std::vector<uint8_t> m = monster_data_bytes();
    out.push_back({"fuzz_monster_data", "monster_data", m});
    out.push_back({"fuzz_monster_data", "header_only", std::vector<uint8_t>(m.begin(), m.begin() + 4)});
    out.push_back({"fuzz_monster_data", "cut_short", std::vector<uint8_t>(m.begin(), m.begin() + m.size() / 3)});
  }
  // Models.
  out.push_back({"fuzz_gltf", "body", figure_glb(body_spec())});
  out.push_back({"fuzz_gltf", "shadow", shadow_glb()});
  {
    ModelSpec s = body_spec();
    s.embed_texture = true;
    out.push_back({"fuzz_gltf", "body_textured", figure_glb(s)});
    s.texture_jpeg = true;
    s.texture_rgb = 0x3060C0;
    out.push_back({"fuzz_gltf", "body_jpeg_textured", figure_glb(s)});
  }
  for (FuzzInput& f : gltf_regressions()) out.push_back(std::move(f));
  // Effect templates.
  out.push_back({"fuzz_effect", "touch_sparkle", text(touch_sparkle_json())});
  for (int n : {0, 1, 5}) out.push_back({"fuzz_effect", "battle_" + std::to_string(n), text(battle_effect_json(n))});
  out.push_back({"fuzz_effect", "named_parts",
                 text("{\"root\":{\"model\":\"shadow\",\"material\":{\"texture\":\"tex\"},\"mesh\":{\"quad\":[1,1]},"
                      "\"sound\":{\"clip\":\"snd\",\"play_on_awake\":true},\"trail\":{\"time\":0.5},"
                      "\"children\":[{\"particles\":{\"bursts\":[{\"time\":0,\"count\":30}],\"shape\":\"sphere\"}}]}}")});
  for (FuzzInput& f : effect_regressions()) out.push_back(std::move(f));
  // Scripted input.
  out.push_back({"fuzz_input_script", "touches_keys_pads",
                 text("# a short session\n0 touch down 0 480 320\n2 touch move 0 500 330\n3 touch up 0\n"
                      "5 key down Return\n6 key up Return\n8 pad down AButton\n9 pad up AButton\n"
                      "10 axis LeftStickX 0.8\n12 accel 0 -1 0\n")});
  out.push_back({"fuzz_input_script", "bad_line", text("0 touch down 0 480\n")});
  out.push_back({"fuzz_input_script", "control_bytes", text(std::string("0 key down \x01\x1b[2J\n", 15))});
  // Options, NUL-separated.
  auto args = [](std::initializer_list<std::string> a) {
    std::vector<uint8_t> v;
    for (const std::string& s : a) {
      v.insert(v.end(), s.begin(), s.end());
      v.push_back(0);
    }
    return v;
  };
  out.push_back({"fuzz_options", "full", args({"--headless", "--frames", "90", "--seed", "7", "--lang", "en",
                                               "--data", "/tmp/mh", "--dump", "r.txt", "--input", "s.txt"})});
  out.push_back({"fuzz_options", "lenient_numbers", args({"--frames", " 5", "--seed", "+5"})});
  out.push_back({"fuzz_options", "control_bytes", args({"--lang", "e\nn\x1b", "--bogus"})});
  out.push_back({"fuzz_options", "warp_and_values",
                 args({"--warp", "5,28,5", "--dump-values", "hensu.kPlayerActions,sys.kPadButtons+6,chr.2"})});
  // Sounds: the first byte chooses a clip (even) or the music pack (odd).
  {
    auto clip = [](std::vector<uint8_t> b) {
      b.insert(b.begin(), 0);
      return b;
    };
    const std::vector<int16_t> pcm = synth_sound(14);
    std::vector<int16_t> shortpcm(pcm.begin(), pcm.begin() + std::min<size_t>(pcm.size(), 2000));
    out.push_back({"fuzz_sound", "effect_wav", clip(plat::encode_wav(shortpcm, kSoundRate, 1))});
    out.push_back({"fuzz_sound", "stereo_wav", clip(plat::encode_wav(shortpcm, kSoundRate, 2))});
    out.push_back({"fuzz_sound", "ogg_head", clip(text(std::string("OggS\0\x02", 6) + std::string(22, '\0') +
                                                      "\x01vorbis" + std::string(23, '\0')))});
    const std::string tmp = (std::filesystem::temp_directory_path() / "mh-fuzz-seed.pack").string();
    if (plat::PackedFile::write(tmp, {{"bgm_01", plat::encode_wav(shortpcm, kSoundRate, 1)}, {"jin_02", {1, 2, 3}}})) {
      std::vector<uint8_t> pack;
      if (FILE* f = std::fopen(tmp.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) pack.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
      }
      std::filesystem::remove(tmp);
      pack.insert(pack.begin(), 1);
      out.push_back({"fuzz_sound", "music_pack", pack});
    }
  }
  // Trap records: the 86 trap words (destinations, devices and set times,
  // the current slot and its state, results), then key words for the menu.
  {
    const auto trap_seed = [&](const char* name, const std::map<int, int16_t>& words, std::vector<int64_t> keys) {
      std::vector<uint8_t> b(86 * 2, 0);
      for (int k = 0; k < 6; ++k) b[static_cast<size_t>(2 * k)] = b[static_cast<size_t>(2 * k + 1)] = 0xFF;  // no map
      b[66 * 2] = b[66 * 2 + 1] = 0xFF;                                                                   // no slot
      for (const auto& [w, v] : words) std::memcpy(&b[static_cast<size_t>(2 * w)], &v, 2);
      for (int64_t key : keys) {
        const auto* kb = reinterpret_cast<const uint8_t*>(&key);
        b.insert(b.end(), kb, kb + 8);
      }
      out.push_back({"fuzz_trap_records", name, b});
    };
    trap_seed("empty", {}, {0, 1, 2, 4, 8, 0x10, 0x20});
    // Slot 0 set on map 2 with device 1 an hour ago, its catch waiting;
    // slot 3 set as well.
    trap_seed("set", {{0, 2}, {6, 31}, {12, 27}, {18, 1}, {36, 10}, {42, 2026}, {48, 12}, {54, 27},
                      {3, 2}, {9, 20}, {15, 20}, {21, 2}, {66, 0}, {67, 1}, {68, 0x4005}, {74, 1}, {80, 2}},
              {8, 8, 0x10, 0, 4, 0x20, 2, 1});
  }
  // The packed-file check: switches, script buffer size / 4, split, then
  // the file and its hash file (or the rest after the true digest).
  {
    const auto packed = [&](const char* name, uint8_t sw, uint8_t room, uint8_t cut, const std::string& bytes) {
      std::vector<uint8_t> b{sw, room, cut};
      b.insert(b.end(), bytes.begin(), bytes.end());
      out.push_back({"fuzz_packed_check", name, b});
    };
    packed("true_digest", 2, 16, 200, "music pack bytes and a tail");
    packed("wrong_digest", 0, 16, 128, "0123456789abcdef0123456789abcdef");
    packed("check_skipped", 1, 2, 100, "anything at all");
    packed("hash_missing", 4, 64, 255, "only the file");
    packed("empty_files", 2, 0, 0, "");
  }
  return out;
}

}  // namespace mhtools
