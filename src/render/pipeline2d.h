#pragma once
// The 2D request pipeline: drawing operations append requests (a textured or
// plain quad, or a plain triangle) to the current layer; a flush turns the
// layer's requests into one mesh with one sub-mesh per run of requests that
// share a material, shown by the layer's orthographic camera. Up to seven
// layers per pass, later ones drawn over earlier ones.
//
// A request's corners, coordinates and colours are written straight into
// the layer mesh's 2D vertices, four per request, so the flush copies
// nothing: it finds the runs, closes the gaps that triangles leave (when
// the layer has any), gives each run its first vertex and depth, writes
// the indices a run's list lacks (a list counts from its run's first
// vertex, so a run of quads that moved keeps it) and hands out the runs'
// materials.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"

class gameSystem;

// The four entries of one request in one of the columns of the layer
// mesh's vertices (corners, texture coordinates or colours, a vertex
// apart), or in an array of the caller's own. Assigning to it writes the
// entries.
template <class T>
class Quad {
 public:
  Quad(T* p, size_t stride = sizeof(T)) : p_(reinterpret_cast<unsigned char*>(p)), stride_(stride) {}  // NOLINT
  Quad(std::array<T, 4>& a) : Quad(a.data()) {}  // NOLINT: implicit, like a reference
  Quad(const Quad&) = default;
  T& operator[](size_t k) const { return *reinterpret_cast<T*>(p_ + k * stride_); }
  void fill(const T& v) const { (*this)[0] = (*this)[1] = (*this)[2] = (*this)[3] = v; }
  const Quad& operator=(const std::array<T, 4>& a) const {
    (*this)[0] = a[0], (*this)[1] = a[1], (*this)[2] = a[2], (*this)[3] = a[3];
    return *this;
  }
  const Quad& operator=(const Quad& o) const { return *this = std::array<T, 4>{o[0], o[1], o[2], o[3]}; }
  std::array<T, 4> values() const { return {(*this)[0], (*this)[1], (*this)[2], (*this)[3]}; }

 private:
  unsigned char* p_;
  size_t stride_;
};

// Request i of the bound layer in one column of its mesh's vertices: the
// member at `Member` of each Vertex2D.
template <class T, size_t Member>
class QuadList {
 public:
  Quad<T> operator[](size_t i) const {
    return Quad<T>(reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(data_ + 4 * i) + Member),
                   sizeof(plat::Vertex2D));
  }

 private:
  friend class Pipeline2D;
  plat::Vertex2D* data_ = nullptr;
};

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

// n copies of v from p on, eight a step as two 16-byte stores (the
// compiler's cheap vectorising leaves a plain loop of an unknown count at
// one store an entry). GCC's and Clang's vector type, SSE2 or NEON.
inline void fill_words(int32_t* p, int n, int32_t v) {
  using Words4 = int32_t __attribute__((vector_size(16)));
  const Words4 w = Words4{} + v;
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    std::memcpy(p + k, &w, sizeof w);
    std::memcpy(p + k + 4, &w, sizeof w);
  }
  for (; k < n; ++k) p[k] = v;
}

// Asks for the cache lines 2 KB past `at` (about 25 quads ahead of a
// writer filling a layer's list), to be written. A list past the
// second-level cache (some 6,000 quads and more) otherwise waits at each
// line for it to be read in before its first store lands. A hint never
// faults, past the list's end too (the address is only computed, as a
// number, so no pointer leaves its array).
inline void write_ahead(const void* at) {
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(at) + 2048), 1, 3);
}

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

  // ---- the requests of the current layer: their entries in the layer
  // mesh's lists, and their kind, texture and size of their own
  QuadList<glm::vec2, offsetof(plat::Vertex2D, pos)> req_vert;
  QuadList<glm::vec2, offsetof(plat::Vertex2D, uv)> req_uv;
  QuadList<plat::Rgba8, offsetof(plat::Vertex2D, color)> req_col;  // filled from Colors
  // Request i's four vertices whole (the fastest way to write them).
  plat::Vertex2D* req_quad(size_t i) const { return req_vert.data_ + 4 * i; }
  std::vector<int32_t> req_tno = std::vector<int32_t>(kRequests);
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
  // Binds layer cam_layer's camera and mesh for the requests that follow;
  // false (nothing bound) past the seventh layer.
  bool bind_layer();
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
  int req_alloc() { return req_cnt < req_room_ ? req_cnt : grow_requests(); }
  // The depth of request i of a layer: its place in the layer, as far as
  // the layer camera's range reaches. A run's corners take its first
  // request's depth (the flush gives it to the run's sub-mesh).
  static float req_depth(int i) { return static_cast<float>(i < kRequests ? i : kRequests - 1); }
  // The four corners, moved by the frame's draw offset. Inline, as set_uv.
  void set_vert(Quad<glm::vec2> vert, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                float y3) {
    const float ox = *(draw_ofs ? draw_ofs : bind_draw_offsets()), oy = *draw_ofs_y;
    put_vert(vert, x0 + ox, y0 + oy, x1 + ox, y1 + oy, x2 + ox, y2 + oy, x3 + ox, y3 + oy);
  }
  void roll_vert(Quad<glm::vec2> vert, float roll, float rcx, float rcy);
  // Texture coordinates of the pixel box (x, y, w, h) of sheet tno, mirrored
  // left-right when hanten is not 0; all zero without a sheet. Inline: the
  // drawing code calls it for every textured request.
  void set_uv(Quad<glm::vec2> uv, int tno, float x, float y, float w, float h, int hanten) {
    const plat::Texture* t =
        tno >= 0 && static_cast<size_t>(tno) < uv_slots.size() ? uv_slots[static_cast<size_t>(tno)].get() : nullptr;
    // Requests come by the thousand, mostly from one sheet after another:
    // the reciprocals of the last sheet's size are kept.
    if (t != uv_tex || !t || t->width != uv_w || t->height != uv_h) {
      if (!t || t->width <= 0 || t->height <= 0) {
        uv.fill(glm::vec2(0, 0));
        return;
      }
      uv_tex = t;
      uv_w = t->width;
      uv_h = t->height;
      uv_iw = 1.f / static_cast<float>(uv_w);
      uv_ih = 1.f / static_cast<float>(uv_h);
    }
    put_uv(uv, uv_iw, uv_ih, pofs, x, y, w, h, hanten);
  }

  // ---- runs: many requests of one kind and one sheet at once, for drawing
  // code that queues them by the hundred (as a draw list reserves room for
  // its primitives). req_alloc_run reserves room for n requests and returns
  // the first one's number; the caller writes each one's corners,
  // coordinates (through a RunBox) and colours, then req_end_run gives them
  // their kind flg and texture tno and adds them to req_cnt. A run is kept
  // as one block: its requests' own kind, texture and size entries are not
  // written (req_kind reads a request's through its run), and the flush
  // takes it whole. -1 (and counted) with no layer bound.
  int req_alloc_run(int n) {
    if (n <= 0 || req_room_ < req_cnt + n) {
      if (grow_run(n) < 0 || n <= 0) return n <= 0 && gobj2d ? req_cnt : -1;
    }
    return req_cnt;
  }
  void req_end_run(int n, int32_t flg, int32_t tno) {
    if (n <= 0 || req_cnt + n > req_room_) return;
    if (run_spans_.size() < run_spans_.capacity()) {
      run_spans_.push_back({req_cnt, n, flg, tno});
    } else {
      // More runs than the list has room for: their requests take their
      // entries one by one, eight a store.
      fill_words(req_flg.data() + req_cnt, n, flg);
      fill_words(req_tno.data() + req_cnt, n, tno);
      fill_words(req_vcnt.data() + req_cnt, n, 4);
    }
    req_cnt += n;
  }
  // Request i's kind, texture and size (3 or 4 corners), whether it was
  // queued alone or in a run.
  struct RequestKind {
    int32_t flg, tno, vcnt;
  };
  RequestKind req_kind(int i) const {
    auto s = std::upper_bound(run_spans_.begin(), run_spans_.end(), i,
                              [](int k, const Span& r) { return k < r.first; });
    if (s != run_spans_.begin() && i < (s - 1)->first + (s - 1)->n) return {(s - 1)->flg, (s - 1)->tno, 4};
    const size_t k = static_cast<size_t>(i);
    return {req_flg[k], req_tno[k], req_vcnt[k]};
  }
  // Appends n quads kept from an earlier frame as one run of kind flg on
  // texture tno: their corners, texture coordinates and colours, four of
  // each per quad. False (and counted) with no layer bound.
  bool req_put_quads(int n, int32_t flg, int32_t tno, const glm::vec2* corners, const glm::vec2* uv,
                     const plat::Rgba8* col);
  // What set_vert and set_uv look up for each request, looked up once: the
  // draw offset and the sheet's size.
  struct RunBox {
    float ox = 0, oy = 0, iw = 0, ih = 0, pofs = 0;
    bool sheet = false;
    // The corners of a request (moved by the draw offset).
    void vert(Quad<glm::vec2> v, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
              float y3) const {
      put_vert(v, x0 + ox, y0 + oy, x1 + ox, y1 + oy, x2 + ox, y2 + oy, x3 + ox, y3 + oy);
    }
    // A request's four vertices at once: the axis-aligned box (x0, y0) to
    // (x1, y1) (moved by the draw offset), the coordinates uv and colour c.
    static void put_box(plat::Vertex2D* q, float x0, float y0, float x1, float y1, const std::array<glm::vec2, 4>& uv,
                        plat::Rgba8 c) {
      write_ahead(q);
      q[0] = {{x0, y0}, uv[0], c};
      q[1] = {{x1, y0}, uv[1], c};
      q[2] = {{x1, y1}, uv[2], c};
      q[3] = {{x0, y1}, uv[3], c};
    }
    void box(plat::Vertex2D* q, float x0, float y0, float x1, float y1, const std::array<glm::vec2, 4>& uv,
             plat::Rgba8 c) const {
      put_box(q, x0 + ox, y0 + oy, x1 + ox, y1 + oy, uv, c);
    }
    // Texture coordinates of the pixel box (x, y, w, h) of the sheet.
    void uv_of(Quad<glm::vec2> u, float x, float y, float w, float h, int hanten) const {
      if (sheet) put_uv(u, iw, ih, pofs, x, y, w, h, hanten);
      else u.fill(glm::vec2(0, 0));
    }
    // The texture coordinates of the pixel box, once for a run that
    // repeats one picture: assign them to each request's.
    std::array<glm::vec2, 4> coords_of(float x, float y, float w, float h, int hanten) const {
      std::array<glm::vec2, 4> c{};
      uv_of(c, x, y, w, h, hanten);
      return c;
    }
  };
  RunBox run_box(int tno) {
    RunBox b;
    b.ox = *(draw_ofs ? draw_ofs : bind_draw_offsets());
    b.oy = *draw_ofs_y;
    const plat::Texture* t =
        tno >= 0 && static_cast<size_t>(tno) < uv_slots.size() ? uv_slots[static_cast<size_t>(tno)].get() : nullptr;
    if (!t || t->width <= 0 || t->height <= 0) return b;
    // The reciprocals of the sheet's size, kept per slot (a run a sheet, a
    // frame drawing the same sheets as the last).
    SheetScale& s = sheet_scales_[static_cast<size_t>(tno) % sheet_scales_.size()];
    if (s.w != t->width || s.h != t->height) s = {t->width, t->height, 1.f / static_cast<float>(t->width),
                                                  1.f / static_cast<float>(t->height)};
    b.iw = s.iw;
    b.ih = s.ih;
    b.pofs = pofs;
    b.sheet = true;
    return b;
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
  // Requests the bound layer has room for; its lists and the request arrays
  // grow past it.
  int32_t req_room_ = 0;
  int grow_requests();
  int grow_run(int n);
  // The runs queued since the layer's last flush, in request order (as
  // many as fit; the requests of those past them have their own entries).
  struct Span {
    int32_t first, n, flg, tno;
  };
  std::vector<Span> run_spans_ = [] {
    std::vector<Span> v;
    v.reserve(256);
    return v;
  }();
  void grow_to(int count);
  static void put_vert(Quad<glm::vec2> vert, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                       float y3) {
    vert[0] = {x0, y0};
    vert[1] = {x1, y1};
    vert[2] = {x2, y2};
    vert[3] = {x3, y3};
  }
  static void put_uv(Quad<glm::vec2> uv, float iw, float ih, float pofs, float x, float y, float w, float h,
                     int hanten) {
    float uL = (pofs + x) * iw;
    float uR = (x + w - pofs) * iw;
    const float vT = 1 - (pofs + y) * ih;
    const float vB = 1 - (y + h - pofs) * ih;
    if (hanten != 0) std::swap(uL, uR);
    uv[0] = {uL, vT};
    uv[1] = {uR, vT};
    uv[2] = {uR, vB};
    uv[3] = {uL, vB};
  }
  // Points the request lists at the bound layer's mesh (bringing along the
  // requests queued for the layer bound before, if any).
  void bind_request_lists(plat::Mesh* from);
  void set_request_room();
  void grow_runs();
  // The layer mesh's sub-meshes set to `runs`, those taken away kept (with
  // their index storage) for when the layer needs them again.
  void set_submesh_count(plat::Mesh& m, int runs);
  std::array<std::vector<plat::SubMesh>, kLayers + 1> spare_submeshes_;
  static constexpr size_t kRunIndexReserve = 6 * 512;  // a new run's room: 512 quads (a page of results)
  static constexpr size_t kRunRoom = 64;    // runs a layer has room for at its first flush
  // Runs made ready then: a battle frame's busiest layer has about 25.
  static constexpr size_t kSpareRuns = 40;
  // Per layer and run, how many quads the run's index list holds in the
  // pattern of a run of quads only (its indices counted from the run's first
  // vertex), or kNoIndexSig: a run of quads keeps those and writes only the
  // quads it has more than the list.
  static constexpr uint64_t kNoIndexSig = ~uint64_t{0};
  std::array<std::vector<uint64_t>, kLayers + 1> index_sig_;
  // The bound layer's number (1 to 7), 0 for a mesh of none of them.
  size_t bound_layer_slot() const;
  // The cache's material for those properties and texture (makeMaterial
  // without a share of it taken).
  const plat::MaterialRef& material(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx, int bind_idx,
                                    int combine_idx, int light_idx, int tno, int reset_mode);
  static int64_t material_key(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx, int bind_idx,
                              int combine_idx, int light_idx, int tno);
  // Per layer and run, the material key of the last flush; they stand while
  // the cache has not been emptied or an entry rebuilt (mtl_epoch_).
  std::array<std::vector<int64_t>, kLayers + 1> material_keys_;
  std::array<uint64_t, kLayers + 1> material_keys_epoch_{};
  uint64_t mtl_epoch_ = 0;
  // Materials made ahead of time, handed out as new keys come.
  std::vector<plat::MaterialRef> mtl_pool_;
  std::span<const plat::TextureRef> uv_slots;
  // The sheet of the last set_uv and the reciprocals of its size.
  const plat::Texture* uv_tex = nullptr;
  int32_t uv_w = 0, uv_h = 0;
  float uv_iw = 0.f, uv_ih = 0.f;
  // Per texture slot, the last size run_box met and its reciprocals.
  struct SheetScale {
    int32_t w = 0, h = 0;
    float iw = 0.f, ih = 0.f;
  };
  std::array<SheetScale, 256> sheet_scales_{};
  void attach_layer();
};
