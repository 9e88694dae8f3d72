/*
 * Turns glTF binary bytes into a Model, and a Model into scene objects. Loading parses the bytes
 * with tinygltf, then builds textures, materials, meshes, skins, nodes and clips in that order, so
 * that a material can look up its texture and a node its mesh and skin by index; geometry, node
 * transforms and keys are mirrored on the way. instantiate() creates a root and one object per
 * node, and reset() returns such a set to the rest state if its shape still matches. Both rely on
 * one layout: the root at 0, node i at i + 1.
 */
#include "platform/model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/gltf.h"
#include "platform/log.h"
#include "platform/png_io.h"
#include "platform/quoted.h"

namespace plat {

const std::vector<std::string>& model_shader_names() {
  static const std::vector<std::string> names = {"model",         "model_alpha",    "model_skinned",
                                                 "model_skinned_alpha", "model_add", "particle_alpha",
                                                 "particle_add"};
  return names;
}

// Gives one matrix per joint, in the skin's joint order. The inverse bind matrix is applied first
// and the joint's world matrix second, so skinned points come out in world space. A null joint
// yields the identity, and a joint without an inverse bind matrix uses the identity for it.
std::vector<glm::mat4> Skin::joint_matrices() const {
  std::vector<glm::mat4> m(joints.size(), glm::mat4(1.f));
  for (size_t i = 0; i < joints.size(); ++i)
    if (joints[i]) m[i] = joints[i]->world_matrix() * (i < inverse_bind.size() ? inverse_bind[i] : glm::mat4(1.f));
  return m;
}

// Blends each vertex over up to four joints on the CPU and returns as many positions as the mesh
// has vertices. The mesh itself is not changed.
std::vector<glm::vec3> skin_vertices(const Mesh& mesh, const Skin& skin) {
  const std::vector<glm::mat4> jm = skin.joint_matrices();
  std::vector<glm::vec3> out(mesh.vertices.size());
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    const glm::vec4 p(mesh.vertices[v], 1.f);
    // A vertex without joint data, or a skin without joints, keeps its mesh position, which no
    // joint's world matrix has moved.
    if (v >= mesh.joints.size() || v >= mesh.weights.size() || jm.empty()) {
      out[v] = mesh.vertices[v];
      continue;
    }
    glm::vec4 acc(0);
    float wsum = 0;
    for (int k = 0; k < 4; ++k) {
      const float w = mesh.weights[v][k];
      const size_t j = mesh.joints[v][k];
      if (w <= 0 || j >= jm.size()) continue;
      acc += jm[j] * p * w;
      wsum += w;
    }
    // Dividing by the weights actually used makes up for influences that were skipped. With
    // weights 0.5, 0.25 and 0.25, the last on a joint out of range, the sum is 0.75 and the first
    // two count as 2/3 and 1/3. With no usable weight the position stays as it is.
    out[v] = wsum > 0 ? glm::vec3(acc) / wsum : mesh.vertices[v];
  }
  return out;
}

namespace {

// glTF is right-handed; the engine is left-handed. Mirroring x maps one to
// the other.
glm::vec3 mirror_pos(glm::vec3 p) { return glm::vec3(-p.x, p.y, p.z); }
// Mirroring x keeps a turn about the x axis and reverses turns about y and z, so +90 degrees about
// y becomes -90 degrees.
glm::quat mirror_rot(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }
// Applies the mirror on both sides of the matrix, which negates exactly the entries where either
// the row or the column, but not both, is 0. A translation of (5, 2, 1) in column 3 becomes (-5,
// 2, 1), while the diagonal stays.
glm::mat4 mirror_mat(glm::mat4 m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if ((r == 0) != (c == 0)) m[c][r] = -m[c][r];
  return m;
}

// Types not listed here, such as MAT2 and MAT3, give 0, which accessor_view() treats as
// unreadable.
int component_count(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR: return 1;
    case TINYGLTF_TYPE_VEC2: return 2;
    case TINYGLTF_TYPE_VEC3: return 3;
    case TINYGLTF_TYPE_VEC4: return 4;
    case TINYGLTF_TYPE_MAT4: return 16;
    default: return 0;
  }
}

// Largest element count an accessor without a buffer view (all zeros) may
// declare: such an accessor is stored in no bytes, so its count is capped
// apart from the file's size.
constexpr uint64_t kMaxZeroElements = uint64_t{1} << 20;

// Where an accessor's elements lie in its buffer, with every size checked in
// 64-bit arithmetic that cannot wrap. data is null for an accessor without a
// buffer view (its elements are zeros).
struct AccessorView {
  const unsigned char* data = nullptr;
  uint64_t count = 0;
  // Bytes from the start of one element to the start of the next; at least comps * csize, and more
  // when the data is interleaved.
  uint64_t stride = 0;
  int comps = 0;
  // Bytes per component, so 2 for an unsigned short.
  int csize = 0;
};

// Both helpers return false when the result does not fit in 64 bits. out may be the same variable
// as an input, as in the running span below.
bool add_u64(uint64_t a, uint64_t b, uint64_t& out) { return !__builtin_add_overflow(a, b, &out); }
bool mul_u64(uint64_t a, uint64_t b, uint64_t& out) { return !__builtin_mul_overflow(a, b, &out); }

// Resolves an accessor through its buffer view to a pointer into the model's buffer, and returns
// false if any index, size or range does not hold. The pointer stays valid only while the model
// keeps that buffer unchanged. The readers below rely on these checks and do no range checks of
// their own.
bool accessor_view(const tinygltf::Model& m, int accessor, AccessorView& v) {
  if (accessor < 0 || accessor >= static_cast<int>(m.accessors.size())) return false;
  const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(accessor)];
  v.comps = component_count(a.type);
  if (v.comps == 0) return false;
  v.csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
  if (v.csize <= 0) return false;
  v.count = a.count;
  uint64_t elem = 0;
  if (!mul_u64(static_cast<uint64_t>(v.csize), static_cast<uint64_t>(v.comps), elem)) return false;
  if (a.bufferView < 0) {
    v.data = nullptr;
    v.stride = elem;
    // The readers size their output from this count, so it must be limited here, where no buffer
    // bounds it.
    return v.count <= kMaxZeroElements;
  }
  if (a.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
  const tinygltf::BufferView& bv = m.bufferViews[static_cast<size_t>(a.bufferView)];
  if (bv.buffer < 0 || bv.buffer >= static_cast<int>(m.buffers.size())) return false;
  const std::vector<unsigned char>& buf = m.buffers[static_cast<size_t>(bv.buffer)].data;
  // The view must lie inside its buffer, the elements inside the view.
  uint64_t view_end = 0;
  if (!add_u64(bv.byteOffset, bv.byteLength, view_end) || view_end > buf.size()) return false;
  // A byteStride of 0 means the elements are packed without gaps.
  v.stride = bv.byteStride ? bv.byteStride : elem;
  if (v.stride < elem) return false;
  // Needed apart from the range check below, which an accessor of no elements skips: the pointer
  // formed at the end must still lie within the buffer.
  if (a.byteOffset > bv.byteLength) return false;
  // The last element needs only its own size, not a full stride. Three vec3 floats at stride 16
  // take 16 * 2 + 12 = 44 bytes; with an accessor offset of 4 the view must hold at least 48. A
  // count of 0 is left out because count - 1 would wrap.
  if (v.count > 0) {
    uint64_t span = 0, last = 0;
    if (!mul_u64(v.stride, v.count - 1, span) || !add_u64(span, elem, span) ||
        !add_u64(span, a.byteOffset, last) || last > bv.byteLength)
      return false;
  }
  v.data = buf.data() + bv.byteOffset + a.byteOffset;
  return true;
}

// An accessor's values as floats (normalised integers scaled to 0..1 or -1..1,
// other integers as they are), comps per element. False when it cannot be read.
bool read_floats(const tinygltf::Model& m, int accessor, std::vector<float>& out, int& comps) {
  AccessorView view;
  if (!accessor_view(m, accessor, view)) return false;
  const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(accessor)];
  comps = view.comps;
  // view.count × comps fits: the count is bounded by the buffer's bytes (or
  // by kMaxZeroElements).
  out.assign(static_cast<size_t>(view.count) * static_cast<size_t>(comps), 0.f);
  if (!view.data) return true;  // all zeros (sparse accessors are not used)
  const size_t csize = static_cast<size_t>(view.csize);
  for (size_t i = 0; i < view.count; ++i) {
    // Elements are a stride apart, but in out they are packed: component c of element i goes to i
    // * comps + c.
    const unsigned char* p = view.data + view.stride * i;
    for (int c = 0; c < comps; ++c) {
      const unsigned char* q = p + static_cast<size_t>(c) * csize;
      float v = 0;
      switch (a.componentType) {
        // Copied byte by byte because q need not be aligned for a float; the wider integers below
        // are read the same way.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = a.normalized ? *q / 255.f : *q; break;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
          const int8_t s = static_cast<int8_t>(*q);
          // The signed range has one more value below zero than above, so -128 / 127 would fall
          // just under -1 and is clamped. The short case clamps -32768 in the same way.
          v = a.normalized ? std::max(s / 127.f, -1.f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? s / 65535.f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          int16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? std::max(s / 32767.f, -1.f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t s;
          std::memcpy(&s, q, 4);
          // The normalised flag is not applied here, and a float holds whole numbers exactly only
          // up to 2^24, so indices go through read_uints() instead.
          v = static_cast<float>(s);
          break;
        }
        // Other component types, double and signed int among them, are refused. out has already
        // been resized and may be used only after a true result.
        default: return false;
      }
      out[i * static_cast<size_t>(comps) + static_cast<size_t>(c)] = v;
    }
  }
  return true;
}

// An accessor of unsigned integers (glTF allows UNSIGNED_BYTE, UNSIGNED_SHORT
// and UNSIGNED_INT for indices, the first two for joints), read exactly.
bool read_uints(const tinygltf::Model& m, int accessor, bool allow_u32, std::vector<uint32_t>& out, int& comps) {
  AccessorView view;
  if (!accessor_view(m, accessor, view)) return false;
  const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(accessor)];
  // Normalised values stand for fractions and so cannot serve as indices.
  if (a.normalized) return false;
  const int ct = a.componentType;
  // Joint numbers are read with allow_u32 false, which limits them to 16 bits, so they fit the
  // mesh's u16vec4 without loss.
  if (ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
      !(allow_u32 && ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
    return false;
  comps = view.comps;
  out.assign(static_cast<size_t>(view.count) * static_cast<size_t>(comps), 0u);
  // An accessor without a buffer view reads as zeros, which assign() has already written.
  if (!view.data) return true;
  const size_t csize = static_cast<size_t>(view.csize);
  for (size_t i = 0; i < view.count; ++i)
    for (int c = 0; c < comps; ++c) {
      const unsigned char* q = view.data + view.stride * i + static_cast<size_t>(c) * csize;
      uint32_t v = 0;
      if (csize == 1) v = *q;
      else if (csize == 2) {
        uint16_t s;
        std::memcpy(&s, q, 2);
        v = s;
      } else std::memcpy(&v, q, 4);
      out[i * static_cast<size_t>(comps) + static_cast<size_t>(c)] = v;
    }
  return true;
}

// Indices must be scalars; an accessor of any other shape is refused even though its integers
// could be read.
bool read_indices(const tinygltf::Model& m, int accessor, std::vector<uint32_t>& out) {
  int comps = 0;
  return read_uints(m, accessor, true, out, comps) && comps == 1;
}

// An empty list passes, so callers that need values must test for that themselves.
bool all_finite(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float f) { return std::isfinite(f); });
}

// The loader reads no file but the bytes it is given: a buffer or image that
// names another file is refused.
bool no_file_exists(const std::string&, void*) { return false; }
std::string no_expand(const std::string& path, void*) { return path; }
// Only the first 64 characters of the path go into the message, which keeps a long name in a file
// from flooding the log.
bool no_read(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err) *err += "an outside file is not read: \"" + path.substr(0, 64) + "\"\n";
  return false;
}
bool no_write(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Why each image of the file being read was left without pixels, by image
// index ("" where it decoded).
using ImageNotes = std::vector<std::string>;

bool looks_like_jpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// Embedded pictures are read when they are PNG files. One that is not is
// not fatal: the materials that use it go without their texture, and the
// model's build says so (below). JPEG pictures are not decoded: the image
// library at hand (stb_image 2.27) writes past its Huffman tables on a
// damaged JPEG, and a model file is outside data.
bool load_image(tinygltf::Image* image, const int idx, std::string*, std::string*, int, int,
                const unsigned char* bytes, int size, void* user) {
  // A negative size becomes an empty span instead of wrapping to a huge one.
  const std::span<const uint8_t> data(bytes, static_cast<size_t>(std::max(size, 0)));
  std::string why = "a JPEG picture, which this build does not read";
  std::optional<RgbaImage> img;
  if (!looks_like_jpeg(data)) img = read_png_rgba(data, &why);
  if (!img) {
    auto* notes = static_cast<ImageNotes*>(user);
    // The notes grow to fit the index, so a failure at image 3 makes the list four long with ""
    // for those before it. The upper bound keeps that growth limited.
    if (notes && idx >= 0 && idx < (1 << 20)) {
      if (notes->size() <= static_cast<size_t>(idx)) notes->resize(static_cast<size_t>(idx) + 1);
      (*notes)[static_cast<size_t>(idx)] = why;
    }
    image->width = image->height = 0;
    image->image.clear();
    // Success is reported although there are no pixels, since false would make the whole load
    // fail. The zero size is what build_model() recognises as a picture left out.
    return true;
  }
  image->width = img->width;
  image->height = img->height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(img->pixels);
  return true;
}

}  // namespace

namespace {

// Declared ahead because from_glb_checked() calls it before its definition.
std::shared_ptr<Model> build_model(const tinygltf::Model& gm, const std::string& name, const ImageNotes& notes,
                                   std::string* error);

}  // namespace

// Wraps from_glb_checked() so that an exception becomes a null result with a message in error.
// When error is null the failure is shown by the null result alone.
std::shared_ptr<Model> Model::from_glb(std::span<const uint8_t> bytes, const std::string& name, std::string* error) {
  // Nothing a file holds may throw past the loader: a failed allocation or a
  // library error is a file that cannot be read.
  try {
    return from_glb_checked(bytes, name, error);
  } catch (const std::exception& e) {
    if (error) *error = std::string("the model cannot be read: ") + e.what();
  } catch (...) {
    if (error) *error = "the model cannot be read";
  }
  return nullptr;
}

// Parses the bytes with the outside world shut off by the callbacks above, then hands the parsed
// model to build_model(). It may throw, for example when memory runs out, so callers go through
// from_glb().
std::shared_ptr<Model> Model::from_glb_checked(std::span<const uint8_t> bytes, const std::string& name,
                                               std::string* error) {
  tinygltf::TinyGLTF loader;
  ImageNotes notes;
  // The loader keeps a plain pointer to notes, so notes must outlive the parsing; load_image()
  // receives it as user.
  loader.SetImageLoader(load_image, &notes);
  loader.SetFsCallbacks(tinygltf::FsCallbacks{no_file_exists, no_expand, no_read, no_write, nullptr});
  loader.SetStoreOriginalJSONForExtrasAndExtensions(false);
  tinygltf::Model gm;
  std::string err, warn;
  bool ok = false;
  // A glTF binary starts with a 12-byte header, so nothing shorter can be one. The upper bound
  // keeps the cast to unsigned int below from cutting the size.
  if (bytes.size() >= 12 && bytes.size() < (1ull << 31)) {
    try {
      ok = loader.LoadBinaryFromMemory(&gm, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()), "");
    } catch (const std::exception& e) {
      err = e.what();
      ok = false;
    }
  } else {
    err = "too short or too long for a glTF binary";
  }
  if (!ok) {
    if (error) *error = err.empty() ? "not a glTF binary" : err;
    return nullptr;
  }
  return build_model(gm, name, notes, error);
}

namespace {

// Builds the parts in the file's own order and keeps a place for those it cannot use, a null image
// or an index of -1, so that the indices in the file still hold. A bad texture or channel is
// dropped, but an index past the vertices or a weighted joint the skin lacks fails the whole
// model.
std::shared_ptr<Model> build_model(const tinygltf::Model& gm, const std::string& name, const ImageNotes& notes,
                                   std::string* error) {
  using MeshPart = Model::MeshPart;
  using SkinPart = Model::SkinPart;
  using Node = Model::Node;
  auto model = std::make_shared<Model>();
  model->set_name(name);

  // Textures from the images.
  std::vector<TextureRef> images;
  for (const tinygltf::Image& im : gm.images) {
    // Pixels must be exactly four bytes each: a 2 x 2 picture has 16 bytes. Anything else,
    // including the empty images load_image() leaves, becomes a null entry.
    if (im.width <= 0 || im.height <= 0 || im.image.size() != size_t(im.width) * size_t(im.height) * 4) {
      // Each image adds exactly one entry, so the present size is this image's index.
      const size_t i = images.size();
      std::string why = i < notes.size() ? notes[i] : std::string();
      if (why.empty()) why = im.uri.empty() ? "it holds no picture" : "it names an outside file";
      log_once("model-image:" + name + ":" + std::to_string(i),
               "model " + quoted(name) + ": image " + std::to_string(i) +
                   (im.name.empty() ? std::string() : " " + quoted(im.name)) + " is left out (" + why +
                   "); its materials go without a texture");
      images.push_back(nullptr);
      continue;
    }
    auto t = std::make_shared<Texture>();
    t->width = im.width;
    t->height = im.height;
    t->pixels = im.image;
    images.push_back(std::move(t));
  }
  // Follows texture index to image index and returns null when either is out of range or the image
  // was left out, so the material simply has no texture.
  auto texture_of = [&](int tex_index) -> TextureRef {
    if (tex_index < 0 || tex_index >= static_cast<int>(gm.textures.size())) return nullptr;
    const tinygltf::Texture& t = gm.textures[static_cast<size_t>(tex_index)];
    if (t.source < 0 || t.source >= static_cast<int>(images.size())) return nullptr;
    TextureRef ref = images[static_cast<size_t>(t.source)];
    if (ref && t.sampler >= 0 && t.sampler < static_cast<int>(gm.samplers.size())) {
      const tinygltf::Sampler& s = gm.samplers[static_cast<size_t>(t.sampler)];
      ref->nearest = s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
      ref->repeat = s.wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT || s.wrapT == TINYGLTF_TEXTURE_WRAP_REPEAT;
    }
    return ref;
  };

  for (const tinygltf::Material& gmat : gm.materials) {
    auto mat = std::make_shared<Material>();
    mat->name = gmat.name;
    const auto& f = gmat.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) mat->color = Color(f[0], f[1], f[2], f[3]);
    mat->texture = texture_of(gmat.pbrMetallicRoughness.baseColorTexture.index);
    // Only BLEND selects the alpha shader; every other mode, MASK included, takes the plain one.
    // The skinned variants are chosen later, in instantiate() and reset(), when it is known
    // whether a node has a skin.
    mat->shader = gmat.alphaMode == "BLEND" ? "model_alpha" : "model";
    mat->render_queue = gmat.alphaMode == "BLEND" ? 3000 : 2000;
    model->edit_materials().push_back(std::move(mat));
  }

  for (const tinygltf::Mesh& gmesh : gm.meshes) {
    MeshPart part;
    part.mesh = std::make_shared<Mesh>();
    Mesh& mesh = *part.mesh;
    for (const tinygltf::Primitive& prim : gmesh.primitives) {
      // Strips, fans, lines and points are skipped. A mode of -1 means none was set and counts as
      // triangles.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;
      auto pos_it = prim.attributes.find("POSITION");
      if (pos_it == prim.attributes.end()) continue;
      std::vector<float> pos, uv, col, wgt;
      std::vector<uint32_t> jnt;
      int pc = 0, uc = 0, cc = 0, jc = 0, wc = 0;
      if (!read_floats(gm, pos_it->second, pos, pc) || pc != 3) continue;
      const size_t n = pos.size() / 3;
      // An optional attribute counts only if it has one element for each of the n positions. The
      // component count is left for the caller to test, and a failed attribute falls back to a
      // default below.
      auto attr = [&](const char* nm, std::vector<float>& v, int& c) {
        auto it = prim.attributes.find(nm);
        return it != prim.attributes.end() && read_floats(gm, it->second, v, c) && v.size() / size_t(std::max(c, 1)) == n;
      };
      const bool has_uv = attr("TEXCOORD_0", uv, uc) && uc == 2;
      const bool has_col = attr("COLOR_0", col, cc) && (cc == 3 || cc == 4);
      auto joints_attr = [&]() {
        auto it = prim.attributes.find("JOINTS_0");
        return it != prim.attributes.end() && read_uints(gm, it->second, false, jnt, jc) && jc == 4 &&
               jnt.size() / 4 == n;
      };
      const bool has_skin = joints_attr() && attr("WEIGHTS_0", wgt, wc) && wc == 4 && all_finite(wgt);
      // All primitives of a mesh share one vertex list, so each one's indices are shifted by the
      // vertices already there. After a primitive of 24 vertices, index 5 of the next becomes 29.
      const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
      const bool was_skinned = !mesh.joints.empty();
      // The joint lists must stay as long as the vertex list. When the first skinned primitive
      // follows unskinned ones, the earlier vertices are filled in here, bound fully to joint 0.
      if (has_skin && !was_skinned && first > 0) {
        mesh.joints.resize(first, glm::u16vec4(0));
        mesh.weights.resize(first, glm::vec4(1, 0, 0, 0));
      }
      for (size_t i = 0; i < n; ++i) {
        mesh.vertices.push_back(mirror_pos(glm::vec3(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2])));
        // glTF's uv origin is the top-left corner, ours the bottom-left.
        mesh.uv.push_back(has_uv ? glm::vec2(uv[i * 2], 1.f - uv[i * 2 + 1]) : glm::vec2(0));
        if (has_col)
          mesh.colors.push_back(Color(col[i * static_cast<size_t>(cc)], col[i * static_cast<size_t>(cc) + 1],
                                      col[i * static_cast<size_t>(cc) + 2],
                                      cc == 4 ? col[i * static_cast<size_t>(cc) + 3] : 1.f));
        else
          mesh.colors.push_back(Color(1.f));
        if (has_skin) {
          mesh.joints.push_back(glm::u16vec4(jnt[i * 4], jnt[i * 4 + 1], jnt[i * 4 + 2], jnt[i * 4 + 3]));
          glm::vec4 w(wgt[i * 4], wgt[i * 4 + 1], wgt[i * 4 + 2], wgt[i * 4 + 3]);
          w = glm::max(w, glm::vec4(0));
          const float s = w.x + w.y + w.z + w.w;
          // Weights are scaled to sum to 1 after negatives are cut to 0: (2, 2, 0, -1) becomes
          // (0.5, 0.5, 0, 0). If nothing is left, or the sum overflows, the vertex goes to its
          // first listed joint with full weight.
          mesh.weights.push_back(s > 0 && std::isfinite(s) ? w / s : glm::vec4(1, 0, 0, 0));
        } else if (!mesh.joints.empty()) {
          mesh.joints.push_back(glm::u16vec4(0));
          mesh.weights.push_back(glm::vec4(1, 0, 0, 0));
        }
      }
      SubMesh sub;
      std::vector<uint32_t> idx;
      if (prim.indices >= 0) {
        // The vertices stay in the mesh without a sub-mesh. Later primitives are not disturbed,
        // because their offset is taken from the list's actual size.
        if (!read_indices(gm, prim.indices, idx)) continue;
      } else {
        idx.resize(n);
        for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(i);
      }
      // Drops one or two leftover indices, so 7 become 6 and the loop below can read whole
      // triangles.
      idx.resize(idx.size() - idx.size() % 3);
      bool bad = false;
      for (size_t i = 0; i < idx.size(); i += 3) {
        // Tested against this primitive's own n, before the shift; otherwise a bad index could
        // land on another primitive's vertices and go unnoticed.
        if (idx[i] >= n || idx[i + 1] >= n || idx[i + 2] >= n) bad = true;
        // Mirroring turns the winding over; swap two corners back.
        sub.indices.push_back(first + idx[i]);
        sub.indices.push_back(first + idx[i + 2]);
        sub.indices.push_back(first + idx[i + 1]);
      }
      if (bad) {
        if (error) *error = "mesh \"" + gmesh.name + "\" has indices past its vertices";
        return nullptr;
      }
      mesh.submeshes.push_back(std::move(sub));
      // Pushed together with the sub-mesh, so materials[k] belongs to submeshes[k]. An index of -1
      // later draws with no_material().
      part.materials.push_back(prim.material >= 0 && prim.material < static_cast<int>(model->edit_materials().size())
                                   ? prim.material
                                   : -1);
    }
    model->edit_meshes().push_back(std::move(part));
  }

  for (const tinygltf::Skin& gs : gm.skins) {
    SkinPart sp;
    // A bad joint keeps its slot as -1, because vertices and inverse bind matrices refer to joints
    // by position in this list.
    for (int j : gs.joints) sp.joints.push_back(j >= 0 && j < static_cast<int>(gm.nodes.size()) ? j : -1);
    std::vector<float> m;
    int c = 0;
    if (gs.inverseBindMatrices >= 0 && read_floats(gm, gs.inverseBindMatrices, m, c) && c == 16) {
      for (size_t i = 0; i + 16 <= m.size(); i += 16) sp.inverse_bind.push_back(mirror_mat(glm::make_mat4(&m[i])));
    }
    // Makes the list match the joints: missing matrices become the identity, surplus ones are cut.
    sp.inverse_bind.resize(sp.joints.size(), glm::mat4(1.f));
    model->edit_skins().push_back(std::move(sp));
  }

  model->edit_nodes().resize(gm.nodes.size());
  for (size_t i = 0; i < gm.nodes.size(); ++i) {
    const tinygltf::Node& gn = gm.nodes[i];
    Node& nd = model->edit_nodes()[i];
    nd.name = gn.name;
    nd.mesh = gn.mesh >= 0 && gn.mesh < static_cast<int>(model->edit_meshes().size()) ? gn.mesh : -1;
    nd.skin = gn.skin >= 0 && gn.skin < static_cast<int>(model->edit_skins().size()) ? gn.skin : -1;
    if (gn.matrix.size() == 16) {
      glm::mat4 m(1.f);
      // glTF and glm both store matrices column by column, so the 16 values can be copied straight
      // across.
      for (int k = 0; k < 16; ++k) glm::value_ptr(m)[k] = static_cast<float>(gn.matrix[static_cast<size_t>(k)]);
      m = mirror_mat(m);
      glm::vec3 s, t, skew;
      glm::vec4 persp;
      glm::quat q;
      // The rest pose holds only position, rotation and scale, so skew and perspective are
      // dropped. If the matrix cannot be taken apart, the node keeps its default transform.
      if (glm::decompose(m, s, q, t, skew, persp)) {
        nd.rest.position = t;
        nd.rest.set_rotation(q);
        nd.rest.scale = s;
      }
    } else {
      if (gn.translation.size() == 3)
        nd.rest.position = mirror_pos(glm::vec3(gn.translation[0], gn.translation[1], gn.translation[2]));
      if (gn.rotation.size() == 4)
        nd.rest.set_rotation(mirror_rot(glm::quat(static_cast<float>(gn.rotation[3]), static_cast<float>(gn.rotation[0]),
                                                  static_cast<float>(gn.rotation[1]),
                                                  static_cast<float>(gn.rotation[2]))));
      // Scale needs no mirroring, since it lies on the diagonal that mirror_mat() leaves alone
      // too.
      if (gn.scale.size() == 3) nd.rest.scale = glm::vec3(gn.scale[0], gn.scale[1], gn.scale[2]);
    }
  }
  // A skinned mesh may only name joints its skin has (a joint of no weight
  // does not count).
  for (const Node& nd : model->nodes()) {
    // Mesh and skin meet only in a node, so this check has to wait until the nodes are built; the
    // same mesh may be used with different skins.
    if (nd.mesh < 0 || nd.skin < 0) continue;
    const Mesh& mesh = *model->meshes()[static_cast<size_t>(nd.mesh)].mesh;
    const size_t joints = model->skins()[static_cast<size_t>(nd.skin)].joints.size();
    for (size_t v = 0; v < mesh.joints.size() && v < mesh.weights.size(); ++v)
      for (int k = 0; k < 4; ++k)
        if (mesh.weights[v][k] > 0 && mesh.joints[v][k] >= joints) {
          if (error) *error = "node \"" + nd.name.substr(0, 64) + "\" names a joint its skin does not have";
          return nullptr;
        }
  }
  // Links are turned round from child lists to parent indices. If two nodes claim the same child,
  // the one with the lower index keeps it, and a node listing itself is ignored.
  for (size_t i = 0; i < gm.nodes.size(); ++i)
    for (int c : gm.nodes[i].children)
      if (c >= 0 && c < static_cast<int>(gm.nodes.size()) && static_cast<size_t>(c) != i &&
          model->edit_nodes()[static_cast<size_t>(c)].parent < 0)
        model->edit_nodes()[static_cast<size_t>(c)].parent = static_cast<int>(i);
  // A node that is its own ancestor would loop: cut such links.
  for (size_t i = 0; i < model->edit_nodes().size(); ++i) {
    int p = model->edit_nodes()[i].parent;
    for (size_t steps = 0; p >= 0; ++steps) {
      // Walks up from node i. Coming back to i means a loop through i itself; taking more steps
      // than there are nodes means the walk is caught in a loop further up. Either way node i
      // loses its parent and will hang under the instance's root.
      if (static_cast<size_t>(p) == i || steps > model->edit_nodes().size()) {
        model->edit_nodes()[i].parent = -1;
        break;
      }
      p = model->edit_nodes()[static_cast<size_t>(p)].parent;
    }
  }

  for (const tinygltf::Animation& ga : gm.animations) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = ga.name;
    // The wrap mode comes from an optional "wrap" string in the animation's extras; without one
    // the clip keeps its default.
    if (ga.extras.IsObject() && ga.extras.Has("wrap") && ga.extras.Get("wrap").IsString())
      parse_wrap_mode(ga.extras.Get("wrap").Get<std::string>(), clip->wrap);
    for (const tinygltf::AnimationChannel& gc : ga.channels) {
      if (gc.sampler < 0 || gc.sampler >= static_cast<int>(ga.samplers.size())) continue;
      if (gc.target_node < 0 || gc.target_node >= static_cast<int>(gm.nodes.size())) continue;
      const tinygltf::AnimationSampler& gsmp = ga.samplers[static_cast<size_t>(gc.sampler)];
      AnimChannel ch;
      ch.node = gc.target_node;
      if (gc.target_path == "translation") ch.path = AnimChannel::Path::Translation;
      else if (gc.target_path == "rotation") ch.path = AnimChannel::Path::Rotation;
      else if (gc.target_path == "scale") ch.path = AnimChannel::Path::Scale;
      else continue;
      const bool cubic = gsmp.interpolation == "CUBICSPLINE";
      // Cubic channels are played as linear ones: their key values are kept and their tangents
      // dropped.
      ch.interp = gsmp.interpolation == "STEP" ? AnimChannel::Interp::Step : AnimChannel::Interp::Linear;
      std::vector<float> in, out;
      int ic = 0, oc = 0;
      if (!read_floats(gm, gsmp.input, in, ic) || ic != 1) continue;
      if (!read_floats(gm, gsmp.output, out, oc)) continue;
      // A NaN or infinite key would pass the order check and break sampling.
      if (!all_finite(in) || !all_finite(out)) continue;
      const int want = ch.path == AnimChannel::Path::Rotation ? 4 : 3;
      if (oc != want) continue;
      const size_t per = cubic ? 3 : 1;
      // Cubic keys hold three values each: in-tangent, value, out-tangent. Four rotation keys
      // therefore need 4 * 4 = 16 floats when linear and 48 when cubic. The exact match keeps the
      // indexing below inside out.
      if (out.size() != in.size() * per * static_cast<size_t>(oc)) continue;
      for (size_t k = 0; k < in.size(); ++k) {
        // Picks the middle value of a cubic triple: for key 2 of a cubic translation this is (2 *
        // 3 + 1) * 3 = 21.
        const float* v = &out[(k * per + (cubic ? 1 : 0)) * static_cast<size_t>(oc)];
        glm::vec4 val;
        if (ch.path == AnimChannel::Path::Rotation) {
          glm::quat q = mirror_rot(safe_rotation(glm::quat(v[3], v[0], v[1], v[2])));
          // Stored as x, y, z, w, although glm's quaternion constructor takes w first.
          val = glm::vec4(q.x, q.y, q.z, q.w);
        } else if (ch.path == AnimChannel::Path::Translation) {
          val = glm::vec4(mirror_pos(glm::vec3(v[0], v[1], v[2])), 0);
        } else {
          val = glm::vec4(v[0], v[1], v[2], 0);
        }
        // Stops at the first key that goes back in time and keeps those before it, so times 0, 1,
        // 0.5, 2 leave 0 and 1. Equal times are allowed.
        if (!ch.times.empty() && in[k] < ch.times.back()) break;  // keys must not run backwards
        ch.times.push_back(in[k]);
        ch.values.push_back(val);
      }
      if (ch.times.empty()) continue;
      // The clip lasts as long as its longest channel.
      clip->length = std::max(clip->length, ch.times.back());
      clip->channels.push_back(std::move(ch));
    }
    model->edit_clips().push_back(std::move(clip));
  }
  return model;
}

}  // namespace

// Reads the named resource and parses it. A failure returns null, fills error when given, and is
// logged once per name, so asking again for a missing model does not repeat the message.
std::shared_ptr<Model> Model::load(const ResourceFolder& folder, const std::string& name, std::string* error) {
  auto bytes = folder.read(name, ResourceKind::Model);
  if (!bytes) {
    if (error) *error = "no model resource \"" + name + "\"";
    log_once("model-missing-" + name, "model \"" + name + "\" is not in the resource folder");
    return nullptr;
  }
  std::string err;
  auto m = from_glb(*bytes, name, &err);
  if (!m) {
    if (error) *error = err;
    log_once("model-bad-" + name, "model \"" + name + "\" cannot be read: " + err);
  }
  return m;
}

// Returns the first clip of that name, or null. The pointer is not owning and must not outlive the
// clip.
const AnimationClip* Model::clip(const std::string& n) const {
  for (const ClipPtr& c : clips_)
    if (c->name == n) return c.get();
  return nullptr;
}

// Names need not be unique; the lowest index wins, and -1 means no match.
int Model::find_node(const std::string& n) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// The root of an instance is named after the model's last path part.
std::string_view root_name_of(const std::string& model_name) {
  // For "props/lamp" this gives "lamp", and a name without a slash is returned whole. The result
  // is a view into model_name and is valid only as long as that string.
  std::string_view n = model_name;
  if (auto slash = n.find_last_of('/'); slash != std::string_view::npos) n = n.substr(slash + 1);
  return n;
}

// The material a sub-mesh without one draws with.
const Material& no_material() {
  static const Material m = [] {
    Material d;
    d.shader = "model";
    d.render_queue = 2000;
    return d;
  }();
  return m;
}

// Expects the unskinned name. Anything but "model_alpha" maps to "model_skinned", even
// "model_skinned_alpha", so the mapping must be applied once to a fresh copy of the model's
// material.
const char* skinned_shader(const std::string& shader) {
  return shader == "model_alpha" ? "model_skinned_alpha" : "model_skinned";
}

}  // namespace

// For callers that do not need the list of created objects, and so will not call reset() with it.
SceneObject* Model::instantiate(Scene& scene, SceneObject* parent, int layer) const {
  std::vector<SceneObject*> made;
  return instantiate(scene, made, parent, layer);
}

// Creates the objects and lists them in made, the root first and then the nodes in model order.
// reset() depends on that order, so a caller that reuses the instance must keep the list
// unchanged.
SceneObject* Model::instantiate(Scene& scene, std::vector<SceneObject*>& made, SceneObject* parent,
                                int layer) const {
  made.clear();
  SceneObject* root = scene.create(std::string(root_name_of(name_)), parent);
  root->layer = layer;
  made.reserve(nodes_.size() + 1);
  made.push_back(root);
  std::vector<SceneObject*> objs(nodes_.size(), nullptr);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    objs[i] = scene.create(nodes_[i].name);
    objs[i]->layer = layer;
    objs[i]->transform = nodes_[i].rest;
    made.push_back(objs[i]);
  }
  // Parents are set in a second pass because a node's parent may come later in the list. Nodes
  // without a parent go under the root.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const int p = nodes_[i].parent;
    scene.set_parent(objs[i], p >= 0 && static_cast<size_t>(p) < objs.size() ? objs[static_cast<size_t>(p)] : root);
  }
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& nd = nodes_[i];
    if (nd.mesh < 0) continue;
    const MeshPart& part = meshes_[static_cast<size_t>(nd.mesh)];
    auto r = std::make_unique<MeshRenderer>();
    r->mesh = part.mesh;
    const bool skinned = nd.skin >= 0 && !part.mesh->joints.empty();
    for (int mi : part.materials) {
      // Each instance gets its own material copies, so changing a colour on one does not show on
      // others. The mesh stays shared.
      auto copy = std::make_shared<Material>(mi >= 0 ? *materials_[static_cast<size_t>(mi)] : no_material());
      if (skinned) copy->shader = skinned_shader(copy->shader);
      r->materials.push_back(std::move(copy));
    }
    objs[i]->renderer = std::move(r);
    if (skinned) {
      auto sk = std::make_unique<Skin>();
      const SkinPart& sp = skins_[static_cast<size_t>(nd.skin)];
      // Joints become pointers to this instance's own node objects. A null one keeps its slot, and
      // joint_matrices() gives it the identity.
      for (int j : sp.joints) sk->joints.push_back(j >= 0 && static_cast<size_t>(j) < objs.size() ? objs[static_cast<size_t>(j)] : nullptr);
      sk->inverse_bind = sp.inverse_bind;
      objs[i]->skin = std::move(sk);
    }
  }
  if (!clips_.empty()) {
    std::vector<Transform> rest;
    for (const Node& nd : nodes_) rest.push_back(nd.rest);
    // The animator gets the objects without the root, in node order, since channels name their
    // target by node index.
    root->animator = std::make_unique<Animator>(objs, std::move(rest));
    for (const ClipPtr& c : clips_) root->animator->add_clip(c);
  }
  return root;
}

// Returns an earlier instance to its first state for reuse. It works in two phases: first it
// compares the tree with the model and returns false at any difference, having changed nothing;
// then it writes names, transforms, materials and joints back. The root's own parent is left as it
// is.
bool Model::reset(std::span<SceneObject* const> made, int layer) const {
  if (made.size() != nodes_.size() + 1) return false;
  SceneObject* root = made[0];
  // Node k sits at made[k + 1], after the root; an index outside the nodes, such as -1, gives
  // null.
  const auto node_obj = [&](int k) -> SceneObject* {
    return k >= 0 && static_cast<size_t>(k) < nodes_.size() ? made[static_cast<size_t>(k) + 1] : nullptr;
  };
  const auto parent_of = [&](size_t i) {
    SceneObject* p = node_obj(nodes_[i].parent);
    return p ? p : root;
  };
  const auto is_made = [&](const SceneObject* o) { return std::find(made.begin(), made.end(), o) != made.end(); };
  // The shape first, so that a tree that fails is left as it was.
  size_t children = 0;
  for (SceneObject* o : made) {
    // Objects made by instantiate() have none of these parts, so finding one means the instance
    // was given something that reset() would not undo.
    if (!o || o->camera || o->particles || o->trail || o->sound || !o->tracks.empty()) return false;
    if (o != root && o->animator) return false;
    children += o->children.size();
  }
  // Every node hangs under a made object, the one it has in the model: with
  // as many children in all as there are nodes, nothing else hangs there.
  if (children != nodes_.size()) return false;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    SceneObject* o = made[i + 1];
    // Comparing with the model's parent finds moved nodes. Together with the child count this
    // leaves no room for a stranger: with 3 nodes, a fourth child anywhere in the tree makes the
    // total 4 and was refused above.
    if (o->parent != parent_of(i) || !is_made(o->parent)) return false;
    const Node& nd = nodes_[i];
    if (nd.mesh < 0) {
      if (o->renderer || o->skin) return false;
      continue;
    }
    const MeshPart& part = meshes_[static_cast<size_t>(nd.mesh)];
    // The material count must match because the loop further down writes r.materials[k] for each
    // of the part's materials.
    if (!o->renderer || o->renderer->mesh != part.mesh || o->renderer->materials.size() != part.materials.size())
      return false;
    const bool skinned = nd.skin >= 0 && !part.mesh->joints.empty();
    if (skinned != static_cast<bool>(o->skin)) return false;
    if (skinned && o->skin->joints.size() != skins_[static_cast<size_t>(nd.skin)].joints.size()) return false;
  }
  // The root must have an animator with this model's clips if there are any, and none if there are
  // not.
  if (clips_.empty() ? static_cast<bool>(root->animator) : !root->animator || !root->animator->has_clips(clips_))
    return false;

  const std::string_view rn = root_name_of(name_);
  if (root->name != rn) root->name.assign(rn);
  root->active = true;
  root->layer = layer;
  root->transform = Transform{};
  // The children lists again in node order (their room is kept).
  for (SceneObject* o : made) o->children.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    SceneObject* o = made[i + 1];
    const Node& nd = nodes_[i];
    if (o->name != nd.name) o->name = nd.name;
    o->active = true;
    o->layer = layer;
    o->transform = nd.rest;
    // The parent was checked above and every children list has just been emptied, so each node is
    // added once.
    o->parent->children.push_back(o);
    if (nd.mesh < 0) continue;
    const MeshPart& part = meshes_[static_cast<size_t>(nd.mesh)];
    MeshRenderer& r = *o->renderer;
    r.enabled = true;
    r.kind = RendererKind::Mesh;
    const bool skinned = static_cast<bool>(o->skin);
    for (size_t k = 0; k < part.materials.size(); ++k) {
      // The copy starts from the model's unskinned material, which is why the skinned shader has
      // to be set again afterwards.
      const int mi = part.materials[k];
      const Material& from = mi >= 0 ? *materials_[static_cast<size_t>(mi)] : no_material();
      MaterialRef& m = r.materials[k];
      // A copy held elsewhere too is left to its holder.
      if (m && m.use_count() == 1) *m = from;
      else m = std::make_shared<Material>(from);
      if (skinned) m->shader = skinned_shader(m->shader);
    }
    if (skinned) {
      const SkinPart& sp = skins_[static_cast<size_t>(nd.skin)];
      // Rewrites the pointers in place, in case they were changed since; the equal lengths were
      // checked above.
      for (size_t j = 0; j < sp.joints.size(); ++j) o->skin->joints[j] = node_obj(sp.joints[j]);
    }
  }
  // Skips the root, so that the animator again sees objects indexed by node.
  if (root->animator) root->animator->reset(made.subspan(1));
  return true;
}

// Loads a PNG resource as a texture. A missing or unreadable one gives null and a message logged
// once per name, under separate keys for the two cases, so callers must be ready for null.
TextureRef load_texture(const ResourceFolder& folder, const std::string& name) {
  auto bytes = folder.read(name, ResourceKind::Image);
  if (!bytes) {
    log_once("texture-missing-" + name, "texture \"" + name + "\" is not in the resource folder");
    return nullptr;
  }
  std::string why;
  auto img = read_png_rgba(*bytes, &why);
  if (!img) {
    log_once("texture-bad-" + name, "texture \"" + name + "\" is not a readable PNG (" + why + ")");
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->width = img->width;
  t->height = img->height;
  t->pixels = std::move(img->pixels);
  return t;
}

}  // namespace plat
