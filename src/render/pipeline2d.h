#pragma once
// The 2D request pipeline: drawing operations append requests (a textured or
// plain quad, or a plain triangle) to the current layer; a flush turns the
// layer's requests into one mesh with one sub-mesh per run of requests that
// share a material, shown by the layer's orthographic camera. Up to seven
// layers per pass, later ones drawn over earlier ones.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"

class gameSystem;

// Material keys to entries of the material cache: open addressing over a
// table twice the cache's size, so a key seen for the first time costs no
// allocation. Keys are never removed (a reset rebuilds the same entry).
class MaterialIndex {
 public:
  static constexpr int kSlots = 1024;
  // The entry of key, or -1.
  int32_t find(int64_t key) const;
  // Adds key (not present yet) for entry; false when the table is full.
  bool insert(int64_t key, int32_t entry);
  size_t count(int64_t key) const { return find(key) >= 0 ? 1 : 0; }
  void clear() { entries_.fill(0); }

 private:
  static size_t slot(int64_t key) { return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 54); }
  std::array<int64_t, kSlots> keys_{};
  std::array<int32_t, kSlots> entries_{};  // entry + 1; 0 an empty slot
};

class Pipeline2D {
 public:
  // A layer starts with room for kRequests requests and kRuns material runs
  // and grows (doubling) when a pass asks for more, so no request is
  // refused while a layer is bound. Requests past the first kRequests of a
  // layer share the last depth of the layer camera's range.
  static constexpr int kRequests = 5000;
  static constexpr int kLayers = 7;
  static constexpr int kRuns = 500;
  static constexpr int kMaterials = 500;
  static constexpr int kClipStack = 10;

  explicit Pipeline2D(gameSystem& g) : g(g) {}

  // ---- request arrays of the current layer
  std::vector<int32_t> req_tno = std::vector<int32_t>(kRequests);
  std::vector<std::array<glm::vec3, 4>> req_vert = std::vector<std::array<glm::vec3, 4>>(kRequests);
  std::vector<std::array<glm::vec2, 4>> req_uv = std::vector<std::array<glm::vec2, 4>>(kRequests);
  std::vector<std::array<plat::Rgba8, 4>> req_col = std::vector<std::array<plat::Rgba8, 4>>(kRequests);  // filled from Colors
  std::vector<int32_t> req_vcnt = std::vector<int32_t>(kRequests);
  std::vector<int32_t> req_flg = std::vector<int32_t>(kRequests);
  std::vector<int32_t> req_mtl = std::vector<int32_t>(kRequests);
  int32_t req_cnt = 0;
  int32_t g3d_req_cnt = 0;

  // ---- layers
  int32_t cam_layer = 0;
  int32_t end_cam_layer = 0;
  std::array<plat::SceneObject*, 8> gcam_tbl{};
  std::array<plat::SceneObject*, 8> gobj2d_tbl{};
  plat::SceneObject* gcam = nullptr;
  plat::SceneObject* gobj2d = nullptr;
  std::array<float, 8> layer_zoom{};
  int32_t disp_width = 0, disp_height = 0;
  float view_scale = 1.f, view_x = 0.f, view_y = 0.f;

  // ---- insets and clip
  float pofs = 0.f;
  float draw_pofs = 0.f;
  int32_t clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
  bool clip_enable_flg = true;
  std::array<std::array<int32_t, 4>, kClipStack> save_clip{};
  int32_t save_clip_idx = 0;

  // ---- material cache and per-run work of a flush
  std::array<plat::MaterialRef, kMaterials> mtl_tbl{};
  int32_t mtl_idx = 0;
  MaterialIndex mtl_dict;
  std::vector<int32_t> mtl_tcnt = std::vector<int32_t>(kRuns), mtl_flg = std::vector<int32_t>(kRuns),
                       mtl_tno = std::vector<int32_t>(kRuns), mtl_s = std::vector<int32_t>(kRuns);

  // Requests refused because a limit was reached (a request with no layer
  // bound, layers per pass, cached materials).
  int64_t req_refused = 0;

  // ---- frame protocol
  void g2d_init(int w, int h);
  void req_init();
  void g2d_req_init(float zoom);
  void g2d_req_init(float zoom, float x, float y, float w, float h, float cx, float cy);
  void g2d_camera_init(float zoom);
  void g2d_camera_init(float zoom, float x, float y, float w, float h, float w2, float h2, float cx, float cy);
  void req_flush(int mode);
  void req_end();
  void g2d_camera_enable();
  void g2d_camera_disable();

  // ---- materials
  plat::MaterialRef makeMaterial(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx, int bind_idx,
                                 int combine_idx, int light_idx, int tno, int reset_mode);
  plat::MaterialRef loadMaterial(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx, int bind_idx,
                                 int combine_idx, int light_idx);
  void deleteMaterial();
  static int KasanMaterialChk(const std::string& mat_name);
  static std::string shader_name(int zwrite_idx, int dblend_idx, int bind_idx, int combine_idx);

  // ---- vertex routines shared by every drawing operation
  // Reserves the next request slot of the current layer, growing the layer
  // when it is full; -1 (and counted) when no layer is bound.
  int req_alloc() { return gobj2d && req_cnt < static_cast<int>(req_flg.size()) ? req_cnt : grow_requests(); }
  // The depth of request i of a layer: its place in the layer, as far as
  // the layer camera's range reaches.
  static float req_depth(int i) { return static_cast<float>(i < kRequests ? i : kRequests - 1); }
  // The four corners, moved by the frame's draw offset; z is the request's
  // place in the layer. Inline, as set_uv.
  void set_vert(std::array<glm::vec3, 4>& vert, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                float y3) {
    const float ox = *(draw_ofs ? draw_ofs : bind_draw_offsets()), oy = *draw_ofs_y;
    const float z = req_depth(req_cnt);
    vert[0] = glm::vec3(x0 + ox, y0 + oy, z);
    vert[1] = glm::vec3(x1 + ox, y1 + oy, z);
    vert[2] = glm::vec3(x2 + ox, y2 + oy, z);
    vert[3] = glm::vec3(x3 + ox, y3 + oy, z);
  }
  void roll_vert(std::array<glm::vec3, 4>& vert, float roll, float rcx, float rcy);
  // Texture coordinates of the pixel box (x, y, w, h) of sheet tno, mirrored
  // left-right when hanten is not 0; all zero without a sheet. Inline: the
  // drawing code calls it for every textured request.
  void set_uv(std::array<glm::vec2, 4>& uv, int tno, float x, float y, float w, float h, int hanten) {
    const plat::Texture* t =
        tno >= 0 && static_cast<size_t>(tno) < uv_slots.size() ? uv_slots[static_cast<size_t>(tno)].get() : nullptr;
    if (!t || t->width <= 0 || t->height <= 0) {
      uv.fill(glm::vec2(0, 0));
      return;
    }
    // Requests come by the thousand, mostly from one sheet after another:
    // the reciprocals of the last sheet's size are kept.
    if (t != uv_tex || t->width != uv_w || t->height != uv_h) {
      uv_tex = t;
      uv_w = t->width;
      uv_h = t->height;
      uv_iw = 1.f / static_cast<float>(uv_w);
      uv_ih = 1.f / static_cast<float>(uv_h);
    }
    float uL = (pofs + x) * uv_iw;
    float uR = (x + w - pofs) * uv_iw;
    const float vT = 1 - (pofs + y) * uv_ih;
    const float vB = 1 - (y + h - pofs) * uv_ih;
    if (hanten != 0) std::swap(uL, uR);
    uv[0] = glm::vec2(uL, vT);
    uv[1] = glm::vec2(uR, vT);
    uv[2] = glm::vec2(uR, vB);
    uv[3] = glm::vec2(uL, vB);
  }
  // The texture slots set_uv reads (the renderer's sheet table).
  void bind_uv_slots(std::span<const plat::TextureRef> slots) { uv_slots = slots; }
  void set_pofs(float ofs) { pofs = ofs; }
  void set_tex_pofs(float ofs) { pofs = ofs; }
  void set_draw_pofs(float ofs) { draw_pofs = ofs; }

 private:
  gameSystem& g;
  // The frame's draw offset (kept by the game frame), bound on first use.
  const float* draw_ofs = nullptr;
  const float* draw_ofs_y = nullptr;
  const float* bind_draw_offsets();
  int grow_requests();
  void grow_runs();
  // The layer mesh's sub-meshes set to `runs`, those taken away kept (with
  // their index storage) for when the layer needs them again.
  void set_submesh_count(plat::Mesh& m, int runs);
  std::array<std::vector<plat::SubMesh>, kLayers + 1> spare_submeshes_;
  static constexpr size_t kRunIndexReserve = 6 * 128;  // a new run's room: 128 quads
  // Per layer and run, where the run's quad indices were last written (first
  // vertex, quads), or kNoIndexSig: a run of quads that has not moved keeps
  // its index list as it is.
  static constexpr uint64_t kNoIndexSig = ~uint64_t{0};
  std::array<std::vector<uint64_t>, kLayers + 1> index_sig_;
  // The bound layer's number (1 to 7), 0 for a mesh of none of them.
  size_t bound_layer_slot() const;
  // Materials made ahead of time, handed out as new keys come.
  std::vector<plat::MaterialRef> mtl_pool_;
  std::span<const plat::TextureRef> uv_slots;
  // The sheet of the last set_uv and the reciprocals of its size.
  const plat::Texture* uv_tex = nullptr;
  int32_t uv_w = 0, uv_h = 0;
  float uv_iw = 0.f, uv_ih = 0.f;
  void attach_layer();
};
