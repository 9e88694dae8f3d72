/*
 * Makes skinned figures, flat shadows and small colour pictures in memory and writes them as
 * binary glTF and PNG files. A spec function picks the build, colours and clips; the build
 * functions append shapes to one MeshData, and figure_glb turns its arrays into views and
 * accessors of a Glb and adds nodes, materials, skin and clips. pack comes last, since it copies
 * the views and accessors into the document as they stand. Joint numbers, sub-mesh numbers and
 * node indexes are plain positions in parallel lists, so a change of order in one list must be
 * made in the others too. Monster models and their pictures share one hue function and one band
 * layout. write_models runs it all and stops at the first file that fails.
 */
#include "tools/model_gen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "tables/monster_model_names.h"
#include "tables/monster_tables.h"
#include "tools/png_write.h"

namespace mhtools {
namespace {

using json = nlohmann::json;

// glTF's codes for the element type of an accessor. Each must agree with the C++ type whose sizeof
// gives the view's byte length, or a reader would step through the data wrongly.
constexpr int kFloat = 5126, kUShort = 5123, kUInt = 5125;

// A monster's colour picture: three bands of kBandW x kBandW pixels side by
// side, the body's colour, the accent's and white; a part reads the middle
// of its band.
constexpr int kBandW = 8, kBands = 3;
// Band centres: 0.5/3, 1.5/3 and 2.5/3 fall at x = 4, 12 and 20 of the 24 pixels, four pixels from
// the nearest band edge, so filtering at full size does not mix in a neighbour.
constexpr float kMonsterBandBodyU = 0.5f / kBands, kMonsterBandAccentU = 1.5f / kBands,
                kMonsterBandWhiteU = 2.5f / kBands;

// Accumulates the binary chunk and the accessors pointing into it.
struct Glb {
  // Only grows: views hold byte offsets into it, so nothing may be inserted or removed before its
  // end.
  std::vector<uint8_t> bin;
  json accessors = json::array();
  json views = json::array();

  // Appends raw bytes and returns the index of the new view. A target of 0 leaves the field out,
  // as wanted for pictures, animation data and bind matrices; vertex data passes 34962 and indices
  // 34963.
  int add_view(const void* data, size_t bytes, int target) {
    while (bin.size() % 4) bin.push_back(0);
    // Taken after the padding, so each view starts on a multiple of 4 as float and 32-bit
    // accessors require: with 10 bytes present, two zeros are added and the offset is 12. The
    // padding is not counted in any view's length.
    const size_t off = bin.size();
    bin.insert(bin.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + bytes);
    json v = {{"buffer", 0}, {"byteOffset", off}, {"byteLength", bytes}};
    if (target) v["target"] = target;
    views.push_back(v);
    return static_cast<int>(views.size()) - 1;
  }
  // f holds whole elements of comps floats one after another, and count is elements, not floats:
  // 12 floats with comps 3 give 4. The caller must keep comps and type in step (3 with VEC3, 16
  // with MAT4).
  int add_floats(const std::vector<float>& f, int comps, const char* type, int target, bool minmax = false) {
    const int view = add_view(f.data(), f.size() * sizeof(float), target);
    json a = {{"bufferView", view}, {"componentType", kFloat}, {"count", f.size() / static_cast<size_t>(comps)},
              {"type", type}};
    // glTF demands bounds for vertex positions and animation times, so those callers set minmax.
    // The first element seeds both bounds, which is why an empty list is skipped.
    if (minmax && !f.empty()) {
      std::vector<float> lo(f.begin(), f.begin() + comps), hi = lo;
      for (size_t i = 0; i < f.size(); ++i) {
        // The component within its element: with comps 3, float 4 is component 1 of the second
        // element.
        const size_t c = i % static_cast<size_t>(comps);
        lo[c] = std::min(lo[c], f[i]);
        hi[c] = std::max(hi[c], f[i]);
      }
      a["min"] = lo;
      a["max"] = hi;
    }
    accessors.push_back(a);
    return static_cast<int>(accessors.size()) - 1;
  }
  int add_ushorts(const std::vector<uint16_t>& u, int comps, const char* type, int target) {
    const int view = add_view(u.data(), u.size() * sizeof(uint16_t), target);
    accessors.push_back({{"bufferView", view},
                         {"componentType", kUShort},
                         {"count", u.size() / static_cast<size_t>(comps)},
                         {"type", type}});
    return static_cast<int>(accessors.size()) - 1;
  }
  // Indices are 32-bit, so the vertex count of a figure is not held to 65,536.
  int add_indices(const std::vector<uint32_t>& u) {
    const int view = add_view(u.data(), u.size() * sizeof(uint32_t), 34963);
    accessors.push_back({{"bufferView", view}, {"componentType", kUInt}, {"count", u.size()}, {"type", "SCALAR"}});
    return static_cast<int>(accessors.size()) - 1;
  }
};

// Completes doc and lays out the file: a 12-byte header, then the JSON and binary chunks, each
// behind an 8-byte chunk header. Both chunks are padded to 4 bytes before any length is taken. A
// text of 101 bytes becomes 104 and a binary of 50 becomes 52, giving 12 + 8 + 104 + 8 + 52 = 184
// in all.
std::vector<uint8_t> pack(json& doc, Glb& g) {
  while (g.bin.size() % 4) g.bin.push_back(0);
  doc["buffers"] = json::array({{{"byteLength", g.bin.size()}}});
  doc["bufferViews"] = g.views;
  doc["accessors"] = g.accessors;
  // Serialized only after buffers, views and accessors are in doc. The text is then padded with
  // spaces, which JSON ignores; zero bytes would make it invalid.
  std::string text = doc.dump();
  while (text.size() % 4) text.push_back(' ');
  std::vector<uint8_t> out;
  // Writes the low byte first, the order the header fields have whatever the host's own order is.
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t total = 12 + 8 + static_cast<uint32_t>(text.size()) + 8 + static_cast<uint32_t>(g.bin.size());
  u32(0x46546C67);  // "glTF"
  u32(2);
  u32(total);
  u32(static_cast<uint32_t>(text.size()));
  u32(0x4E4F534A);  // "JSON"
  out.insert(out.end(), text.begin(), text.end());
  u32(static_cast<uint32_t>(g.bin.size()));
  u32(0x004E4942);  // "BIN\0"
  out.insert(out.end(), g.bin.begin(), g.bin.end());
  return out;
}

// Splits 0xRRGGBB into floats of 0..1 with alpha 1. A scale above 1 is clipped per channel:
// 0xC6403A at 1.3 has red 198/255 * 1.3 = 1.009, stored as 1. Equal arguments give identical
// floats, which band_of's exact comparison relies on.
glm::vec4 rgb(uint32_t c, float scale = 1.f) {
  return glm::vec4(std::min(1.f, ((c >> 16) & 255) / 255.f * scale), std::min(1.f, ((c >> 8) & 255) / 255.f * scale),
                   std::min(1.f, (c & 255) / 255.f * scale), 1.f);
}

// One vertex pool for the whole figure. Each vertex adds 3 pos, 2 uv, 4 col, 4 wgt and 4 jnt
// values; code that adds a vertex must append to all five, or the accessors' counts disagree and
// later vertices take the wrong attributes.
struct MeshData {
  std::vector<float> pos, uv, col, wgt;
  std::vector<uint16_t> jnt;
  // One index list per sub-mesh, all pointing into the shared vertices. The list's position picks
  // its material in figure_glb, which has four, so sub-mesh numbers must stay within 0..3.
  std::vector<std::vector<uint32_t>> subs;
  // A figure that takes its colours from a picture (monster_texture_png):
  // a part of a listed colour is baked in the listed grey and reads its
  // colour from the picture's band; every other part keeps its own colour
  // over the white band.
  struct Band {
    // base is the colour a build function passes in, grey what is baked in its place, and u the
    // band's centre in the picture.
    glm::vec4 base, grey;
    float u;
  };
  // Must be filled before the first shape is added, because colours are looked up while vertices
  // are made.
  std::vector<Band> bands;
  bool banded = false;
};

// The colour to bake for a part of colour c, and the texture coordinate
// that replaces uv when the figure is banded.
glm::vec4 band_of(const MeshData& m, glm::vec4 c, glm::vec2& uv) {
  // Without bands neither colour nor uv changes, so callers can tell from uv whether it was
  // replaced.
  if (!m.banded) return c;
  // Exact float comparison, first match wins. It works because the build function hands the same
  // vec4 values to the list and to the shapes; a colour altered on the way falls through to the
  // white band and keeps its own tone.
  for (const MeshData::Band& b : m.bands)
    if (b.base == c) {
      uv = {b.u, 0.5f};
      return b.grey;
    }
  uv = {kMonsterBandWhiteU, 0.5f};
  return c;
}

// A box of 24 vertices (4 per face, counter-clockwise seen from outside in
// the file's right-handed space) bound to one joint, into sub-mesh sub.
void add_box(MeshData& m, size_t sub, glm::vec3 c, glm::vec3 size, uint16_t joint, glm::vec4 colour) {
  // Half extents, as the corners are reached from the centre.
  const glm::vec3 h = size * 0.5f;
  struct Face {
    glm::vec3 n, u, v;
  };
  // For each face u x v = n, and this makes the corner order below counter-clockwise from outside:
  // for +x, y x z = x. An entry that breaks it would turn its face inside out.
  const Face faces[6] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                         {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                         {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  // A sub-mesh number beyond the end creates the lists up to it; ones skipped over stay empty and
  // would still become primitives, so figures fill 0 to 3 without gaps.
  if (m.subs.size() <= sub) m.subs.resize(sub + 1);
  // The negative value marks no band coordinate; band_of overwrites it only for banded figures.
  // Otherwise the corners below spread the whole picture over the face.
  glm::vec2 pinned(-1.f);
  colour = band_of(m, colour, pinned);
  for (const Face& f : faces) {
    // The four corners are not shared with other faces, so that each face can have its own shade
    // and keep hard edges.
    const uint32_t base = static_cast<uint32_t>(m.pos.size() / 3);
    // The front (-z) is lighter, the top a little, the rest darker.
    const float shade = f.n.z < 0 ? 1.f : (f.n.y > 0 ? 0.8f : 0.55f);
    const glm::vec4 col(glm::vec3(colour) * shade, colour.a);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& k : corners) {
      // n * h moves to the face's centre, and the dot products pick the half extent along u and v.
      // For size (0.6, 0.8, 0.35) the +x face's first corner is c + (0.3, -0.4, -0.175).
      const glm::vec3 p = c + f.n * h + f.u * (k.x * glm::dot(glm::abs(f.u), h)) + f.v * (k.y * glm::dot(glm::abs(f.v), h));
      m.pos.insert(m.pos.end(), {p.x, p.y, p.z});
      if (pinned.x >= 0) m.uv.insert(m.uv.end(), {pinned.x, pinned.y});
      else m.uv.insert(m.uv.end(), {(k.x + 1) / 2, (1 - k.y) / 2});
      m.col.insert(m.col.end(), {col.r, col.g, col.b, col.a});
      // Bound rigidly: one joint with weight 1, the other three slots zero. The number is a
      // position in the skin's joint list, not a node index in general.
      m.jnt.insert(m.jnt.end(), {joint, 0, 0, 0});
      m.wgt.insert(m.wgt.end(), {1.f, 0.f, 0.f, 0.f});
    }
    m.subs[sub].insert(m.subs[sub].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

// Brightens by 1.3 with each channel capped at 1 and alpha kept.
glm::vec4 with_glow(glm::vec4 c) { return glm::vec4(glm::min(glm::vec3(c) * 1.3f, glm::vec3(1.f)), c.a); }

// Light falling from the upper front left; a vertex's colour is its base
// colour lit by it (the figures are drawn unlit).
glm::vec4 lit(glm::vec4 c, glm::vec3 n) {
  const glm::vec3 light = glm::normalize(glm::vec3(0.45f, 0.7f, -0.6f));
  // Ranges from 0.42 for a surface turned away to 1 for one facing the light, so the dark side
  // keeps its hue. A normal pointing straight up has a dot product of 0.68 and gets 0.82. The
  // normal is normalized here, so callers may pass any length but zero.
  const float k = 0.42f + 0.58f * std::max(0.f, glm::dot(glm::normalize(n), light));
  return glm::vec4(glm::vec3(c) * k, c.a);
}

void add_vertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv, uint16_t joint, glm::vec4 colour) {
  // The band lookup runs before the lighting: a banded part bakes its lit grey, and the picture's
  // colour multiplied by it gives the shaded result. Looking up after lighting would match
  // nothing.
  const glm::vec4 col = lit(band_of(m, colour, uv), n);
  m.pos.insert(m.pos.end(), {p.x, p.y, p.z});
  m.uv.insert(m.uv.end(), {uv.x, uv.y});
  m.col.insert(m.col.end(), {col.r, col.g, col.b, col.a});
  m.jnt.insert(m.jnt.end(), {joint, 0, 0, 0});
  m.wgt.insert(m.wgt.end(), {1.f, 0.f, 0.f, 0.f});
}

// A triangle facing the way of `out` (counter-clockwise seen from there).
void add_tri(MeshData& m, size_t sub, uint32_t a, uint32_t b, uint32_t c, glm::vec3 out) {
  // Reads positions back from the pool, so all three vertices must already be added.
  auto at = [&](uint32_t i) { return glm::vec3(m.pos[3 * i], m.pos[3 * i + 1], m.pos[3 * i + 2]); };
  const glm::vec3 n = glm::cross(at(b) - at(a), at(c) - at(a));
  // Swapping two corners reverses the winding, so callers need not care about their order. A
  // triangle without area, as at a pole, gives a dot product of 0 and is left as it is.
  if (glm::dot(n, out) < 0) std::swap(b, c);
  m.subs[sub].insert(m.subs[sub].end(), {a, b, c});
}

// A grid of rings x segments vertices given by f(ring t, segment s) ->
// (position, outward normal), closed around the segments.
template <class F>
void add_surface(MeshData& m, size_t sub, int rings, int segs, uint16_t joint, glm::vec4 colour, F f) {
  // The grid has (rings + 1) x (segs + 1) vertices: the last column repeats the first position so
  // that the texture coordinate can run to 1 instead of jumping back at the seam. 10 rings and 16
  // segments make 187 vertices and 320 triangles.
  if (m.subs.size() <= sub) m.subs.resize(sub + 1);
  const uint32_t base = static_cast<uint32_t>(m.pos.size() / 3);
  // Numbered from 0 for this surface, whereas the indexes from id start at base.
  std::vector<glm::vec3> normals;
  for (int i = 0; i <= rings; ++i)
    for (int j = 0; j <= segs; ++j) {
      const auto [p, n] = f(float(i) / float(rings), float(j) / float(segs));
      add_vertex(m, p, n, {float(j) / float(segs), float(i) / float(rings)}, joint, colour);
      normals.push_back(n);
    }
  const auto id = [&](int i, int j) { return base + static_cast<uint32_t>(i * (segs + 1) + j); };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segs; ++j) {
      // The sum of two opposite corners' normals stands for the outward side of the whole cell. It
      // steers only the winding, so its length does not matter.
      const glm::vec3 out = normals[size_t(i * (segs + 1) + j)] + normals[size_t((i + 1) * (segs + 1) + j + 1)];
      add_tri(m, sub, id(i, j), id(i, j + 1), id(i + 1, j + 1), out);
      add_tri(m, sub, id(i, j), id(i + 1, j + 1), id(i + 1, j), out);
    }
}

void frame_of(glm::vec3 d, glm::vec3& u, glm::vec3& v) {
  // d must be a unit vector. The reference axis changes for steep directions, because the cross
  // product of a vertical d with y is zero and normalizing it would give NaN; upright legs take
  // this branch. u, v and d end up perpendicular to each other.
  const glm::vec3 ref = std::fabs(d.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  u = glm::normalize(glm::cross(d, ref));
  v = glm::cross(d, u);
}

// An ellipsoid of radii r around c.
void add_ellipsoid(MeshData& m, size_t sub, glm::vec3 c, glm::vec3 r, uint16_t joint, glm::vec4 colour) {
  add_surface(m, sub, 10, 16, joint, colour, [&](float t, float s) {
    // th climbs from the bottom pole at -90 degrees to the top at +90, and ph goes once round the
    // y axis.
    const float th = glm::pi<float>() * (t - 0.5f), ph = 2 * glm::pi<float>() * s;
    const glm::vec3 unit(std::cos(th) * std::cos(ph), std::sin(th), std::cos(th) * std::sin(ph));
    // The normal divides by the radii where the point multiplies by them: a flattened ellipsoid
    // then has normals leaning to its flat side, as its true surface does. It is not of unit
    // length, and no radius may be zero.
    return std::pair{c + unit * r, unit / r};
  });
}

// A capsule of radius r from a to b.
void add_capsule(MeshData& m, size_t sub, glm::vec3 a, glm::vec3 b, float r, uint16_t joint, glm::vec4 colour) {
  // Equal end points have no direction, so any axis will do; the capsule becomes a sphere.
  const glm::vec3 d = glm::length(b - a) > 1e-5f ? glm::normalize(b - a) : glm::vec3(0, 1, 0);
  glm::vec3 u, v;
  frame_of(d, u, v);
  add_surface(m, sub, 12, 16, joint, colour, [&](float t, float s) {
    // The first half of the rings is a's cap, the second b's.
    const float th = glm::pi<float>() * (t - 0.5f), ph = 2 * glm::pi<float>() * s;
    const glm::vec3 n = std::cos(th) * (std::cos(ph) * u + std::sin(ph) * v) + std::sin(th) * d;
    // Of the 13 rings, 0 to 5 lie around a and 6 to 12 around b. The tube's wall is simply the
    // strip between rings 5 and 6, from 15 degrees below the equator at a (radius 0.97 r) to the
    // full radius at b.
    return std::pair{(t < 0.5f ? a : b) + n * r, n};
  });
}

// A cone from a base disc of radius r around c to the apex.
void add_cone(MeshData& m, size_t sub, glm::vec3 c, glm::vec3 apex, float r, uint16_t joint, glm::vec4 colour) {
  // The apex must differ from c, as there is no fallback for a zero length here.
  const glm::vec3 d = glm::normalize(apex - c);
  const float len = glm::length(apex - c);
  glm::vec3 u, v;
  frame_of(d, u, v);
  add_surface(m, sub, 3, 14, joint, colour, [&](float t, float s) {
    const float ph = 2 * glm::pi<float>() * s;
    const glm::vec3 radial = std::cos(ph) * u + std::sin(ph) * v;
    // The slanted side's normal leans towards the apex by r for each len outward; a flat cone
    // therefore faces mostly along d.
    const glm::vec3 n = glm::normalize(radial * len + d * r);
    // With 3 rings t takes 0, 1/3, 2/3 and 1. The first two fall here: the disc's centre and its
    // rim at 0.98 r. The third gives k = 0.495, about halfway up the side, and the last is the
    // apex.
    if (t < 0.34f) return std::pair{c + radial * (r * t / 0.34f), -d};  // the base
    const float k = (t - 0.34f) / 0.66f;
    return std::pair{c + radial * (r * (1 - k)) + d * (len * k), n};
  });
}

// Node indexes of the figure.
enum Node { kRoot, kBody, kHead, kArmL, kArmR, kWeapon, kShadow, kMesh, kNodeCount };
// Offsets from the parent node, in the order of Node. The shapes are given in whole-figure
// coordinates, so moving a joint here changes the point its parts turn about, not where they rest.
const glm::vec3 kRest[kNodeCount] = {{0, 0, 0},     {0, 1.0f, 0},  {0, 0.75f, 0}, {0.45f, 0.1f, 0},
                                     {-0.45f, 0.1f, 0}, {0, -0.5f, 0}, {0, 0.01f, 0}, {0, 0, 0}};
// -1 marks a node without a parent in this table. The mesh node stays outside the skeleton; the
// skin's joints place its vertices.
const int kParent[kNodeCount] = {-1, kRoot, kBody, kBody, kBody, kArmR, kRoot, -1};
const char* const kNodeName[kNodeCount] = {"root", "body", "head", "arm_l", "arm_r", "weapon", "shadow", "mesh"};

// Adds the rest offsets up to the root: for kArmR (-0.45, 0.1, 0) + (0, 1, 0) + 0 = (-0.45, 1.1,
// 0). Plain sums suffice because no rest pose has a rotation or scale.
glm::vec3 bind_pos(int n) {
  glm::vec3 p(0);
  for (int i = n; i >= 0; i = kParent[i]) p += kRest[i];
  return p;
}

void add_motion(json& channels, json& samplers, Glb& g, const ClipSpec& c, bool full_pose) {
  auto channel = [&](int node, const char* path, const std::vector<float>& times, const std::vector<float>& values,
                     int comps) {
    // Key times need their bounds in the file, hence the last argument; key values do not.
    const int in = g.add_floats(times, 1, "SCALAR", 0, true);
    const int out = g.add_floats(values, comps, comps == 4 ? "VEC4" : "VEC3", 0);
    samplers.push_back({{"input", in}, {"output", out}, {"interpolation", "LINEAR"}});
    // The sampler just pushed is the last one, so it must be pushed before its channel. The index
    // counts within this clip's own sampler list.
    channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", node}, {"path", path}}}});
  };
  // Keeps the key times rising: a clip of length 0 would put all its keys at time 0, which glTF
  // does not allow.
  const float L = std::max(0.05f, c.length);
  // A translation key replaces the node's offset instead of adding to it, so every key has to
  // carry the rest position; the bob goes from y = 1 to 1.08 and back.
  const glm::vec3 b = kRest[kBody];
  const glm::quat id(1, 0, 0, 0);
  auto turn = [&](int node, std::initializer_list<glm::quat> qs, const std::vector<float>& times) {
    std::vector<float> v;
    // glTF stores x, y, z, w, while glm's constructor takes w first, as in id above.
    for (glm::quat q : qs) v.insert(v.end(), {q.x, q.y, q.z, q.w});
    channel(node, "rotation", times, v, 4);
  };
  // A joint no playing clip keys keeps the pose it was last given, so the
  // game's figures key each moving joint in every clip: a clip that ends
  // gives the figure back to the pose of the clip beneath it (a hit that
  // knocks the figure back gives way to the standing rest).
  if (c.motion == Motion::Bob)
    channel(kBody, "translation", {0, L / 2, L}, {b.x, b.y, b.z, b.x, b.y + 0.08f, b.z, b.x, b.y, b.z}, 3);
  else if (c.motion == Motion::Still || full_pose)
    channel(kBody, "translation", {0, L}, {b.x, b.y, b.z, b.x, b.y, b.z}, 3);
  // With full_pose each clip keys the body, the right arm and the root, moving or not. Without it
  // a clip keys just the joint its motion moves, except that Still holds the body so the clip has
  // a channel at all.
  if (c.motion == Motion::Swing)
    turn(kArmR, {id, glm::angleAxis(glm::radians(-100.f), glm::vec3(1, 0, 0)), id}, {0, L / 2, L});
  else if (full_pose)
    turn(kArmR, {id, id}, {0, L});
  // The fall has no key back to upright, so its last frame is the lying figure that a clamped clip
  // holds. Flinch is furthest back at 0.3 L and returns over the rest.
  if (c.motion == Motion::Fall)
    turn(kRoot, {id, glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0))}, {0, L});
  else if (c.motion == Motion::Flinch)  // a hit: thrown back a little, then upright again
    turn(kRoot, {id, glm::angleAxis(glm::radians(25.f), glm::vec3(1, 0, 0)), id}, {0, L * 0.3f, L});
  else if (full_pose)
    turn(kRoot, {id, id}, {0, L});
}

}  // namespace

ModelSpec body_spec() {
  ModelSpec s;
  s.name = "test/body";
  // Clips of this figure key only their own joint, unlike those of the party and the monsters.
  s.full_pose = false;
  s.clips = {{"idle", Motion::Bob, plat::WrapMode::Loop, 1.f},
             {"attack", Motion::Swing, plat::WrapMode::Once, 0.6f},
             {"down", Motion::Fall, plat::WrapMode::ClampForever, 0.5f}};
  return s;
}

// Expects c in 0..3. The colour tables mask it, but the name and the materials take the number as
// it is, so 5 would give the colours of 1 under another name.
ModelSpec party_spec(int c) {
  ModelSpec s;
  s.name = "cha/cha0" + std::to_string(c);
  static const uint32_t colours[4] = {0x3F66C0, 0xC6403A, 0x3F9C5A, 0x7D52B8};
  static const uint32_t hair[4] = {0xE3B23E, 0x6A3A24, 0x5F8FD8, 0xD85A84};
  s.build = Build::Hero;
  s.facing_node = true;
  s.figure_scale = kPartyFigureScale;
  s.color = colours[c & 3];
  s.accent = hair[c & 3];
  // Four distinct names, such as cha_02, cha_02h, cha_02a and cha_02w, so the figure gets a
  // material of its own for each sub-mesh.
  const std::string m = "cha_0" + std::to_string(c);
  s.body_material = m;
  s.head_material = m + "h";
  s.arm_material = m + "a";
  s.weapon_material = m + "w";
  using W = plat::WrapMode;
  // The clips of the party table; the resting, guarding, weak, casting and
  // victory poses loop, the death and the held attack stay on their last frame.
  s.clips = {{"wait00", Motion::Bob, W::Loop, 1.2f},    {"wait01", Motion::Bob, W::Once, 1.0f},
             {"dam00", Motion::Flinch, W::Once, 0.4f},  {"def00", Motion::Still, W::Loop, 1.0f},
             {"skl00", Motion::Bob, W::Loop, 0.8f},     {"skl01", Motion::Swing, W::Once, 0.8f},
             {"skl02", Motion::Swing, W::Once, 0.8f},   {"ijyo00", Motion::Bob, W::Loop, 1.6f},
             {"death", Motion::Fall, W::ClampForever, 0.6f}, {"win00", Motion::Bob, W::Loop, 0.8f},
             {"atk00", Motion::Swing, W::Once, 0.7f},   {"atk01", Motion::Swing, W::Once, 0.7f},
             {"atk02", Motion::Swing, W::ClampForever, 0.7f}, {"etc00", Motion::Bob, W::Once, 0.6f},
             {"etc01", Motion::Bob, W::Once, 0.6f},     {"etc02", Motion::Bob, W::Loop, 0.6f},
             {"etc03", Motion::Swing, W::Once, 0.6f},   {"etc04", Motion::Swing, W::Once, 0.6f},
             {"etc05", Motion::Fall, W::Once, 0.6f},    {"etc06", Motion::Fall, W::Once, 0.6f},
             {"etc07", Motion::Bob, W::Once, 0.6f},     {"etc08", Motion::Bob, W::Once, 0.6f},
             {"etc26", Motion::Still, W::Loop, 1.0f},   {"etc27", Motion::Still, W::Loop, 1.0f}};
  return s;
}

namespace {
// 0xRRGGBB of a colour given by hue, saturation and value (0..1).
uint32_t hsv(float hh, float sat, float val) {
  // The colour circle has six sections: i is the section, f the place within it, and the modulo
  // brings hue 1 back to 0. For (0.07, 0.6, 0.8), k = 0.42 lies in section 0, p = 0.32 and t =
  // 0.5216, giving 0xCC8552.
  const float k = hh * 6;
  const int i = static_cast<int>(k) % 6;
  const float f = k - std::floor(k), p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
  const float rgb3[6][3] = {{val, t, p}, {q, val, p}, {p, val, t}, {p, q, val}, {t, p, val}, {val, p, q}};
  // Clamped before rounding, so a channel stays within its 8 bits and cannot spill into the next
  // one.
  const auto b = [](float x) { return static_cast<uint32_t>(std::lround(std::clamp(x, 0.f, 1.f) * 255)); };
  return b(rgb3[i][0]) << 16 | b(rgb3[i][1]) << 8 | b(rgb3[i][2]);
}
// Each model's own hue, stepped by the golden ratio so neighbours differ.
float monster_hue(int n) { return std::fmod(0.07f + 0.618034f * static_cast<float>(n), 1.f); }
}  // namespace

// The look depends on n alone, so a model comes out the same on each run.
ModelSpec monster_spec(int n, const std::string& name) {
  ModelSpec s;
  s.name = name;
  // Colours from a hue of the monster's own, its accent a lighter tone.
  const float h = monster_hue(n);
  s.build = Build::Monster;
  s.facing_node = true;
  s.figure_scale = kMonsterFigureScale;
  // Body shapes repeat every kModelFamilies models; the hue tells such models apart.
  s.family = n % kModelFamilies;
  // The same hue, saturation and value as colour 0 in monster_texture_png. Change both together,
  // or the model's listed colours and its first picture part ways.
  s.color = hsv(h, 0.6f, 0.8f);
  s.accent = hsv(std::fmod(h + 0.1f, 1.f), 0.3f, 0.97f);
  // The monsters below the boss models wear their colour picture.
  s.banded = n < MonsterModelNames::kBossFirst;
  // One shared name makes figure_glb fold the four sub-meshes onto a single material.
  s.body_material = s.head_material = s.arm_material = s.weapon_material = "mon";
  using W = plat::WrapMode;
  s.clips = {{"wait00", Motion::Bob, W::Loop, 1.0f},  {"wait01", Motion::Bob, W::Once, 1.0f},
             {"act00", Motion::Swing, W::Once, 0.8f}, {"act01", Motion::Swing, W::Once, 0.8f},
             {"dam00", Motion::Flinch, W::Once, 0.4f},  {"death", Motion::Fall, W::ClampForever, 0.6f}};
  return s;
}

namespace {

// Joints: 0 root, 1 body, 2 head, 3 arm_l, 4 arm_r. Sub-meshes: 0 body,
// 1 head, 2 arms, 3 weapon. The figure's front faces -z; its right hand is
// at -x.
void build_hero(MeshData& m, const ModelSpec& spec) {
  const glm::vec4 cloth = rgb(spec.color), dark = rgb(spec.color, 0.6f), hair = rgb(spec.accent);
  const glm::vec4 skin(0.98f, 0.84f, 0.7f, 1.f), steel(0.86f, 0.88f, 0.93f, 1.f), leather(0.45f, 0.3f, 0.18f, 1.f);
  // Legs and shoes hang on the root, so they stay on the ground while the body bobs.
  for (float x : {0.13f, -0.13f}) {
    add_capsule(m, 0, {x, 0.1f, 0}, {x, 0.55f, 0}, 0.11f, 0, dark);  // legs on "root"
    add_ellipsoid(m, 0, {x, 0.06f, -0.05f}, {0.12f, 0.07f, 0.17f}, 0, leather);
  }
  add_capsule(m, 0, {0, 0.8f, 0}, {0, 1.15f, 0}, 0.27f, 1, cloth);  // torso on "body"
  add_ellipsoid(m, 0, {0, 0.72f, 0}, {0.3f, 0.12f, 0.24f}, 1, leather);  // belt
  add_ellipsoid(m, 1, {0, 1.72f, 0}, {0.27f, 0.27f, 0.26f}, 2, skin);    // head
  add_ellipsoid(m, 1, {0, 1.8f, 0.03f}, {0.3f, 0.24f, 0.29f}, 2, hair);  // hair over the crown
  // At x = 0.1 the head's surface lies near z = -0.24, so eyes centred there stand about half out
  // of it.
  for (float x : {0.1f, -0.1f}) add_ellipsoid(m, 1, {x, 1.72f, -0.24f}, {0.035f, 0.05f, 0.02f}, 2, {0.1f, 0.08f, 0.15f, 1});
  add_capsule(m, 2, {0.42f, 1.05f, 0}, {0.45f, 0.6f, 0}, 0.09f, 3, cloth);  // arms
  add_capsule(m, 2, {-0.42f, 1.05f, 0}, {-0.45f, 0.6f, 0}, 0.09f, 4, cloth);
  add_ellipsoid(m, 2, {0.45f, 0.52f, 0}, {0.08f, 0.08f, 0.08f}, 3, skin);
  add_ellipsoid(m, 2, {-0.45f, 0.52f, 0}, {0.08f, 0.08f, 0.08f}, 4, skin);
  // A sword held forward in the right hand: grip, guard, blade, point.
  add_capsule(m, 3, {-0.45f, 0.5f, 0.05f}, {-0.45f, 0.5f, -0.12f}, 0.03f, 4, leather);
  // The sword's parts are bound to the right arm's joint, so a swing of the arm carries them
  // along; the weapon node has no part in the skin.
  add_box(m, 3, {-0.45f, 0.5f, -0.15f}, {0.26f, 0.05f, 0.05f}, 4, rgb(0xE9B445));
  add_box(m, 3, {-0.45f, 0.5f, -0.5f}, {0.07f, 0.02f, 0.62f}, 4, steel);
  // The blade is centred at z = -0.5 with length 0.62 and ends at -0.81, where this cone starts.
  add_cone(m, 3, {-0.45f, 0.5f, -0.81f}, {-0.45f, 0.5f, -0.93f}, 0.04f, 4, steel);
}

void build_monster(MeshData& m, const ModelSpec& spec) {
  const glm::vec4 body = rgb(spec.color), shade = rgb(spec.color, 0.7f), accent = rgb(spec.accent);
  if (spec.banded) {
    m.banded = true;
    // The darker tone reads the same band as the body, with grey 0.7 equal to the scale used for
    // shade; a new picture thus recolours both. Eyes, pupils and horn are not listed and keep
    // their colours under every picture.
    m.bands = {{body, glm::vec4(1.f), kMonsterBandBodyU},
               {shade, glm::vec4(0.7f, 0.7f, 0.7f, 1.f), kMonsterBandBodyU},
               {accent, glm::vec4(1.f), kMonsterBandAccentU}};
  }
  const glm::vec4 eye(1, 1, 1, 1), pupil(0.1f, 0.08f, 0.14f, 1), horn(0.95f, 0.92f, 0.84f, 1);
  // c is the point midway between the eyes and gap half their distance. The pupil reaches 0.7 r +
  // 0.55 r = 1.25 r forward, a quarter of r beyond the eyeball, and so is not hidden inside it.
  const auto eyes = [&](glm::vec3 c, float gap, float r) {
    for (float s : {1.f, -1.f}) {
      add_ellipsoid(m, 1, c + glm::vec3(s * gap, 0, 0), glm::vec3(r), 2, eye);
      add_ellipsoid(m, 1, c + glm::vec3(s * gap, 0, -r * 0.7f), glm::vec3(r * 0.55f), 2, pupil);
    }
  };
  switch (spec.family % kModelFamilies) {
    case 0:  // slime: a wide drop of jelly
      // Each family fills all four sub-meshes and binds the part in sub-mesh 3 to the right arm's
      // joint, so the shared clips work on every shape.
      add_ellipsoid(m, 0, {0, 0.55f, 0}, {0.75f, 0.55f, 0.7f}, 1, body);
      add_cone(m, 1, {0, 0.95f, 0}, {0, 1.5f, 0.1f}, 0.32f, 2, body);
      eyes({0, 0.8f, -0.55f}, 0.22f, 0.12f);
      add_ellipsoid(m, 2, {0.55f, 0.35f, -0.2f}, {0.18f, 0.14f, 0.18f}, 3, shade);
      add_ellipsoid(m, 2, {-0.55f, 0.35f, -0.2f}, {0.18f, 0.14f, 0.18f}, 4, shade);
      add_ellipsoid(m, 3, {-0.5f, 0.3f, -0.45f}, {0.08f, 0.08f, 0.08f}, 4, accent);
      break;
    case 1:  // beast: four legs, long body, head forward, ears
      add_capsule(m, 0, {0, 0.85f, 0.45f}, {0, 0.9f, -0.35f}, 0.32f, 1, body);
      for (float x : {0.22f, -0.22f})
        for (float z : {0.45f, -0.3f}) add_capsule(m, 0, {x, 0.12f, z}, {x, 0.6f, z}, 0.1f, 0, shade);
      add_capsule(m, 0, {0, 0.95f, 0.75f}, {0, 1.3f, 1.05f}, 0.07f, 1, shade);  // tail
      add_ellipsoid(m, 1, {0, 1.3f, -0.75f}, {0.28f, 0.26f, 0.3f}, 2, body);
      add_ellipsoid(m, 1, {0, 1.2f, -1.02f}, {0.14f, 0.12f, 0.14f}, 2, accent);
      // The tips lean outward: the factor takes x from 0.16 to 0.208.
      for (float x : {0.16f, -0.16f}) add_cone(m, 1, {x, 1.48f, -0.7f}, {x * 1.3f, 1.78f, -0.68f}, 0.08f, 2, shade);
      eyes({0, 1.38f, -1.0f}, 0.13f, 0.06f);
      add_capsule(m, 2, {0.3f, 0.85f, -0.5f}, {0.32f, 0.55f, -0.6f}, 0.06f, 3, shade);
      add_capsule(m, 2, {-0.3f, 0.85f, -0.5f}, {-0.32f, 0.55f, -0.6f}, 0.06f, 4, shade);
      add_cone(m, 3, {-0.32f, 0.5f, -0.62f}, {-0.32f, 0.38f, -0.75f}, 0.05f, 4, horn);
      break;
    case 2:  // bird: round body, spread wings, beak, thin legs
      add_ellipsoid(m, 0, {0, 1.0f, 0}, {0.4f, 0.42f, 0.48f}, 1, body);
      add_ellipsoid(m, 0, {0, 0.9f, -0.25f}, {0.28f, 0.3f, 0.22f}, 1, accent);
      for (float x : {0.12f, -0.12f}) add_capsule(m, 0, {x, 0.05f, 0}, {x, 0.6f, 0}, 0.035f, 0, horn);
      add_ellipsoid(m, 1, {0, 1.55f, -0.15f}, {0.24f, 0.24f, 0.24f}, 2, body);
      add_cone(m, 1, {0, 1.52f, -0.36f}, {0, 1.48f, -0.62f}, 0.08f, 2, rgb(0xE9B445));
      eyes({0, 1.62f, -0.34f}, 0.11f, 0.05f);
      // Thin ellipsoids spanning x = 0.2 to 1.04, so each wing begins inside the round body and
      // leaves no gap when it turns.
      add_ellipsoid(m, 2, {0.62f, 1.1f, 0.05f}, {0.42f, 0.06f, 0.26f}, 3, shade);
      add_ellipsoid(m, 2, {-0.62f, 1.1f, 0.05f}, {0.42f, 0.06f, 0.26f}, 4, shade);
      add_cone(m, 3, {-0.9f, 1.1f, 0.05f}, {-1.15f, 1.05f, 0.1f}, 0.06f, 4, accent);
      break;
    case 3:  // golem: heavy rounded blocks of stone
      for (float x : {0.25f, -0.25f}) add_box(m, 0, {x, 0.3f, 0}, {0.3f, 0.6f, 0.35f}, 0, shade);
      add_ellipsoid(m, 0, {0, 1.05f, 0}, {0.55f, 0.5f, 0.4f}, 1, body);
      add_box(m, 1, {0, 1.7f, 0}, {0.38f, 0.32f, 0.36f}, 2, body);
      // These eyes use the accent instead of the white eye colour, so they change with the
      // picture.
      for (float x : {0.09f, -0.09f}) add_ellipsoid(m, 1, {x, 1.72f, -0.19f}, {0.05f, 0.035f, 0.02f}, 2, accent);
      add_capsule(m, 2, {0.62f, 1.25f, 0}, {0.7f, 0.55f, 0}, 0.17f, 3, shade);
      add_capsule(m, 2, {-0.62f, 1.25f, 0}, {-0.7f, 0.55f, 0}, 0.17f, 4, shade);
      add_ellipsoid(m, 3, {-0.7f, 0.4f, 0}, {0.22f, 0.2f, 0.22f}, 4, body);
      break;
    case 4:  // ghost: a floating cone of cloth with a round head
      // The base sits at y = 0.3, off the ground, and is bound to the body, so the entire ghost
      // floats up and down with the bob.
      add_cone(m, 0, {0, 0.3f, 0}, {0, 1.5f, 0}, 0.55f, 1, body);
      add_ellipsoid(m, 1, {0, 1.45f, 0}, {0.38f, 0.36f, 0.36f}, 2, body);
      for (float x : {0.13f, -0.13f}) add_ellipsoid(m, 1, {x, 1.5f, -0.33f}, {0.07f, 0.1f, 0.04f}, 2, pupil);
      add_capsule(m, 2, {0.35f, 1.1f, 0}, {0.7f, 0.8f, -0.25f}, 0.08f, 3, shade);
      add_capsule(m, 2, {-0.35f, 1.1f, 0}, {-0.7f, 0.8f, -0.25f}, 0.08f, 4, shade);
      add_ellipsoid(m, 3, {-0.75f, 0.78f, -0.3f}, {0.12f, 0.12f, 0.12f}, 4, with_glow(accent));
      break;
    default:  // dragon: body, neck and horned head, wings and a tail
      add_ellipsoid(m, 0, {0, 0.85f, 0.1f}, {0.45f, 0.5f, 0.55f}, 1, body);
      add_ellipsoid(m, 0, {0, 0.8f, -0.25f}, {0.3f, 0.38f, 0.22f}, 1, accent);
      for (float x : {0.25f, -0.25f}) add_capsule(m, 0, {x, 0.12f, 0.1f}, {x, 0.45f, 0.1f}, 0.13f, 0, shade);
      add_capsule(m, 0, {0, 0.6f, 0.55f}, {0, 0.3f, 1.2f}, 0.12f, 1, body);
      add_capsule(m, 1, {0, 1.3f, -0.2f}, {0, 1.7f, -0.35f}, 0.14f, 2, body);
      add_ellipsoid(m, 1, {0, 1.8f, -0.5f}, {0.24f, 0.2f, 0.32f}, 2, body);
      for (float x : {0.13f, -0.13f}) add_cone(m, 1, {x, 1.92f, -0.4f}, {x * 1.4f, 2.2f, -0.2f}, 0.06f, 2, horn);
      eyes({0, 1.88f, -0.72f}, 0.12f, 0.05f);
      // The wings are cones with their base discs at the shoulders, x = 0.35, tapering to x =
      // 1.25.
      add_cone(m, 2, {0.35f, 1.2f, 0.1f}, {1.25f, 1.6f, 0.35f}, 0.32f, 3, shade);
      add_cone(m, 2, {-0.35f, 1.2f, 0.1f}, {-1.25f, 1.6f, 0.35f}, 0.32f, 4, shade);
      add_cone(m, 3, {-0.4f, 0.6f, -0.3f}, {-0.45f, 0.45f, -0.5f}, 0.06f, 4, horn);
      break;
  }
}

}  // namespace

std::vector<uint8_t> figure_glb(const ModelSpec& spec) {
  Glb g;
  MeshData m;
  if (spec.build == Build::Hero) {
    build_hero(m, spec);
  } else if (spec.build == Build::Monster) {
    build_monster(m, spec);
  } else {
    // The plain box figure: head and arms are the one colour made lighter and darker, the head
    // clipped at full brightness.
    const glm::vec4 body = rgb(spec.color), head = rgb(spec.color, 1.3f), arm = rgb(spec.color, 0.8f);
    const glm::vec4 weapon(0.85f, 0.85f, 0.9f, 1.f);
    add_box(m, 0, {0, 1.0f, 0}, {0.6f, 0.8f, 0.35f}, 1, body);    // torso on "body"
    add_box(m, 0, {0, 0.3f, 0}, {0.45f, 0.6f, 0.3f}, 0, body);    // legs on "root"
    add_box(m, 1, {0, 1.75f, 0}, {0.45f, 0.45f, 0.45f}, 2, head); // head
    add_box(m, 2, {0.45f, 0.8f, 0}, {0.18f, 0.6f, 0.18f}, 3, arm);
    add_box(m, 2, {-0.45f, 0.8f, 0}, {0.18f, 0.6f, 0.18f}, 4, arm);
    add_box(m, 3, {-0.45f, 0.35f, -0.25f}, {0.08f, 0.08f, 0.6f}, 4, weapon);  // a blade in the right hand
  }

  json doc;
  doc["asset"] = {{"version", "2.0"}, {"generator", "mh-gen-assets model_gen"}};
  doc["scene"] = 0;
  json nodes = json::array();
  // Nodes are pushed in the order of the enum, so an enum value is also the node's index in the
  // file; children, joints and animation targets depend on that.
  for (int i = 0; i < kNodeCount; ++i) {
    json n = {{"name", kNodeName[i]}};
    if (kRest[i] != glm::vec3(0)) n["translation"] = json::array({kRest[i].x, kRest[i].y, kRest[i].z});
    json kids = json::array();
    for (int k = 0; k < kNodeCount; ++k)
      if (kParent[k] == i) kids.push_back(k);
    if (!kids.empty()) n["children"] = kids;
    nodes.push_back(n);
  }
  nodes[kMesh]["mesh"] = 0;
  nodes[kMesh]["skin"] = 0;
  json scene_nodes = json::array({kRoot, kMesh});
  // The extra node is pushed after the others, so its index is kNodeCount. It becomes the only
  // scene root, and its scale reaches the vertices through the joints beneath it.
  if (spec.facing_node) {
    json facing = {{"name", "facing"}, {"children", json::array({kRoot, kMesh})}};
    if (spec.figure_scale != 1.f) facing["scale"] = json::array({spec.figure_scale, spec.figure_scale, spec.figure_scale});
    nodes.push_back(facing);
    scene_nodes = json::array({kNodeCount});
  }
  doc["nodes"] = nodes;
  doc["scenes"] = json::array({{{"nodes", scene_nodes}}});

  // Materials, with an optional embedded texture on the body.
  const std::string names[4] = {spec.body_material, spec.head_material, spec.arm_material, spec.weapon_material};
  json materials = json::array();
  std::vector<int> sub_material(4);
  for (int i = 0; i < 4; ++i) {
    int found = -1;
    // Looks for a material already made under this name. Four equal names give one material and
    // the slots 0, 0, 0, 0; four different ones give 0, 1, 2, 3.
    for (size_t k = 0; k < materials.size(); ++k)
      if (materials[k]["name"] == names[i]) found = static_cast<int>(k);
    if (found < 0) {
      json mat = {{"name", names[i]}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 1}}}}};
      // Refers to texture 0, which is written further down under the same embed_texture condition;
      // the two must stay paired.
      if (i == 0 && spec.embed_texture) mat["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
      materials.push_back(mat);
      found = static_cast<int>(materials.size()) - 1;
    }
    sub_material[static_cast<size_t>(i)] = found;
  }
  doc["materials"] = materials;
  if (spec.embed_texture) {
    std::vector<uint8_t> picture;
    if (spec.texture_jpeg) {
      std::vector<uint8_t> rgb;
      for (int k = 0; k < 8 * 8; ++k)
        for (int sh : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(spec.texture_rgb >> sh));
      // The JPEG writer may hand over its output in several pieces, so the callback appends to the
      // vector.
      stbi_write_jpg_to_func(
          [](void* out, void* data, int n) {
            auto* v = static_cast<std::vector<uint8_t>*>(out);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + n);
          },
          &picture, 8, 8, 3, rgb.data(), 95);
    } else {
      // White leaves the vertex colours unchanged when the two are multiplied.
      std::vector<uint8_t> white(4 * 4 * 4, 255);
      picture = encode_png_rgba(4, 4, white);
    }
    // A picture needs only a view and no accessor; the image entry names the view directly.
    const int view = g.add_view(picture.data(), picture.size(), 0);
    doc["images"] = json::array(
        {{{"name", "skin"}, {"bufferView", view}, {"mimeType", spec.texture_jpeg ? "image/jpeg" : "image/png"}}});
    doc["samplers"] = json::array({{{"magFilter", 9728}, {"minFilter", 9728}}});
    doc["textures"] = json::array({{{"source", 0}, {"sampler", 0}}});
  }

  // Made once and shared by all sub-meshes; the primitives differ only in their indices and
  // material.
  const int pos = g.add_floats(m.pos, 3, "VEC3", 34962, true);
  const int uv = g.add_floats(m.uv, 2, "VEC2", 34962);
  const int col = g.add_floats(m.col, 4, "VEC4", 34962);
  const int jnt = g.add_ushorts(m.jnt, 4, "VEC4", 34962);
  const int wgt = g.add_floats(m.wgt, 4, "VEC4", 34962);
  json prims = json::array();
  for (size_t s = 0; s < m.subs.size(); ++s) {
    const int idx = g.add_indices(m.subs[s]);
    prims.push_back({{"attributes", {{"POSITION", pos}, {"TEXCOORD_0", uv}, {"COLOR_0", col}, {"JOINTS_0", jnt}, {"WEIGHTS_0", wgt}}},
                     {"indices", idx},
                     {"material", sub_material[s]}});
  }
  doc["meshes"] = json::array({{{"name", "figure"}, {"primitives", prims}}});

  // Joints root, body, head, arm_l, arm_r: inverse bind = move back from the
  // joint's bind position.
  std::vector<float> ibm;
  // This order gives the joint numbers the shapes were bound with (0 root to 4 arm_r). It must
  // match the skin's joint list below, because the matrices are paired with the joints by
  // position.
  const int joints[5] = {kRoot, kBody, kHead, kArmL, kArmR};
  for (int j : joints) {
    glm::mat4 inv(1.f);
    // For arm_r this is a move by (0.45, -1.1, 0), which brings the shoulder to the origin so that
    // the joint turns about it. The facing node's scale is left out here, and so it enlarges the
    // finished figure.
    inv[3] = glm::vec4(-bind_pos(j), 1.f);
    // glm keeps matrices column by column, the order glTF expects, so the 16 floats are copied
    // straight.
    const float* f = glm::value_ptr(inv);
    ibm.insert(ibm.end(), f, f + 16);
  }
  const int ibm_acc = g.add_floats(ibm, 16, "MAT4", 0);
  doc["skins"] = json::array({{{"joints", json::array({kRoot, kBody, kHead, kArmL, kArmR})},
                               {"inverseBindMatrices", ibm_acc},
                               {"skeleton", kRoot}}});

  json anims = json::array();
  for (const ClipSpec& c : spec.clips) {
    // Fresh lists for each clip, as sampler indexes count from 0 within one animation.
    json channels = json::array(), samplers = json::array();
    add_motion(channels, samplers, g, c, spec.full_pose);
    anims.push_back({{"name", c.name},
                     {"channels", channels},
                     {"samplers", samplers},
                     {"extras", {{"wrap", plat::wrap_mode_name(c.wrap)}}}});
  }
  // The key is left out for a figure without clips, because glTF does not permit an empty list.
  if (!anims.empty()) doc["animations"] = anims;
  return pack(doc, g);
}

std::vector<uint8_t> shadow_glb(float size) {
  Glb g;
  // A square on the ground, facing up (+y), counter-clockwise seen from above.
  const float h = size / 2;
  // The cross product of the first triangle's edges points to +y, which makes the upper side the
  // front.
  std::vector<float> pos = {-h, 0, -h, -h, 0, h, h, 0, h, h, 0, -h};
  std::vector<float> col(16, 0.f);
  // The colour starts as black with alpha 0; setting each fourth float makes it opaque, and the
  // material's factor of 0.5 then gives a half-transparent black.
  for (int i = 0; i < 4; ++i) col[static_cast<size_t>(i) * 4 + 3] = 1.f;
  std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
  json doc;
  doc["asset"] = {{"version", "2.0"}, {"generator", "mh-gen-assets model_gen"}};
  doc["scene"] = 0;
  doc["nodes"] = json::array({{{"name", "shadow_mesh"}, {"mesh", 0}}});
  doc["scenes"] = json::array({{{"nodes", json::array({0})}}});
  doc["materials"] = json::array(
      {{{"name", "shadow"}, {"alphaMode", "BLEND"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 0.5}}}}}});
  const int p = g.add_floats(pos, 3, "VEC3", 34962, true);
  const int c = g.add_floats(col, 4, "VEC4", 34962);
  const int i = g.add_indices(idx);
  doc["meshes"] = json::array(
      {{{"name", "shadow"},
        {"primitives", json::array({{{"attributes", {{"POSITION", p}, {"COLOR_0", c}}}, {"indices", i}, {"material", 0}}})}}});
  return pack(doc, g);
}

std::vector<uint8_t> monster_texture_png(int n, int c) {
  uint32_t body = 0, accent = 0;
  if (c == kGoldColour) {
    body = 0xE9B445, accent = 0xFFE69A;  // the gold ramp's mid and light
  } else {
    // Colour 0 keeps the model's own hue, and each further one steps on by the golden ratio,
    // wrapped into 0..1.
    const float h = std::fmod(monster_hue(n) + 0.618034f * static_cast<float>(c), 1.f);
    // The saturation varies a little with the colour: 0.6 for 0 and 1, 0.65 for 2, 0.55 for 3.
    body = hsv(h, c == 0 ? 0.6f : 0.55f + 0.05f * static_cast<float>(c % 3), 0.8f);
    accent = hsv(std::fmod(h + 0.1f, 1.f), 0.3f, 0.97f);
  }
  const uint32_t band[kBands] = {body, accent, 0xFFFFFF};
  std::vector<uint8_t> px;
  px.reserve(size_t{kBands} * kBandW * kBandW * 4);
  for (int y = 0; y < kBandW; ++y)
    for (int x = 0; x < kBands * kBandW; ++x) {
      // Integer division picks the band: x 0..7 is the body, 8..15 the accent, 16..23 white. All
      // rows are alike, which is why the models may read at v = 0.5.
      const uint32_t v = band[x / kBandW];
      px.insert(px.end(), {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255});
    }
  return encode_png_rgba(kBands * kBandW, kBandW, px);
}

std::vector<std::pair<int, int>> monster_textures() {
  std::vector<std::pair<int, int>> out;
  const auto add = [&](int n, int c) {
    // Boss models and numbers out of range get no picture, in line with monster_spec, which bands
    // only models below kBossFirst.
    if (n < 0 || n >= MonsterModelNames::kBossFirst) return;
    if (std::find(out.begin(), out.end(), std::pair{n, c}) == out.end()) out.emplace_back(n, c);
  };
  for (const auto& row : MonsterTables::monster_dat_tbl2) {
    // The row's first value packs the model in its low byte and the colour in the next: 0x0218 is
    // model 24, colour 2, entered as (23, 2).
    const int n = row[0] & 0xFF, c = (row[0] >> 8) & 0xFF;
    add(n == 24 ? 23 : n, c);
    // Each listed model also gets the gold picture once, since add drops repeated pairs.
    add(n == 24 ? 23 : n, kGoldColour);
  }
  // Puts the result in order of model, then colour, whatever the order of the table's rows.
  std::sort(out.begin(), out.end());
  return out;
}

// Returns the number of files written, or -1 at the first failure; files written before it stay on
// disk.
int write_models(const std::string& dir) {
  namespace fs = std::filesystem;
  int files = 0;
  auto put = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path p = fs::path(dir) / (name + ".glb");
    std::error_code ec;
    // An error here is not reported on its own; the result of write_file decides whether put
    // succeeds.
    fs::create_directories(p.parent_path(), ec);
    if (!write_file(p.string(), bytes)) return false;
    ++files;
    return true;
  };
  if (!put("test/body", figure_glb(body_spec()))) return -1;
  for (int c = 0; c < 4; ++c)
    if (!put("cha/cha0" + std::to_string(c), figure_glb(party_spec(c)))) return -1;
  if (!put("cha/S", shadow_glb())) return -1;
  for (int n = 0; n < 26; ++n) {
    const std::string name = std::string("mon/mon") + (n < 10 ? "0" : "") + std::to_string(n);
    if (!put(name, figure_glb(monster_spec(n, name)))) return -1;
  }
  // Both ends are included, and the file names come from the model table instead of being built
  // from the number.
  for (int n = MonsterModelNames::kBossFirst; n <= kLastModel; ++n) {
    const std::string name = MonsterModelNames::model(n);
    if (!put(name, figure_glb(monster_spec(n, name)))) return -1;
  }
  // The special battle's two great monsters stand on shadows of their own.
  for (const char* name : {"mon/shadow0", "mon/shadow1"})
    if (!put(name, shadow_glb(1.8f))) return -1;
  for (const auto& [n, c] : monster_textures()) {
    const fs::path p = fs::path(dir) / (MonsterModelNames::texture(n, c) + ".png");
    if (!write_file(p.string(), monster_texture_png(n, c))) return -1;
    ++files;
  }
  return files;
}

}  // namespace mhtools
