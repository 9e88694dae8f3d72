#include "render/pipeline2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/core.h"
#include "core/game_system.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {
constexpr int kTextured = 1;
bool textured(int32_t flg) { return (flg & 0xF) == kTextured; }
}  // namespace

// ---- start-up ------------------------------------------------------------------

void Pipeline2D::g2d_init(int w, int h) {
  plat::Scene& scene = g.platform.scene();
  if (g.core.camera && g.core.camera->camera) g.core.camera->camera->culling_mask = 0;
  gcam_tbl[0] = gobj2d_tbl[0] = nullptr;
  for (int i = 1; i <= kLayers; ++i) {
    plat::SceneObject* cam = scene.create("camera " + std::to_string(i));
    cam->camera = std::make_unique<plat::Camera>();
    cam->camera->clear = plat::ClearFlags::DepthOnly;
    if (i == 1) cam->camera->background = plat::Color(0, 0, 0, 1);
    cam->active = false;
    gcam_tbl[i] = cam;

    plat::SceneObject* mesh = scene.create("mesh " + std::to_string(i));
    mesh->renderer = std::make_unique<plat::MeshRenderer>();
    mesh->renderer->mesh = std::make_shared<plat::Mesh>();
    mesh->layer = i;
    mesh->active = false;
    gobj2d_tbl[i] = mesh;
    layer_zoom[i] = 1.0f;
  }
  mtl_dict.clear();
  mtl_idx = 0;
  // Every material the cache can hold is made now, so that the frames
  // that meet a new one allocate nothing.
  while (static_cast<int>(mtl_pool_.size()) < kMaterials) mtl_pool_.push_back(std::make_shared<plat::Material>());
  pofs = 0;
  draw_pofs = 0;
  g.render.tex_font_init();
  for (auto& c : save_clip) c.fill(0);
  disp_width = w;
  disp_height = h;
  g.render.setClip(-g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height);
  save_clip_idx = 0;
  clip_enable_flg = true;
}

// ---- frame protocol --------------------------------------------------------------

void Pipeline2D::req_init() {
  for (int i = 1; i <= kLayers; ++i) {
    if (gcam_tbl[i]) gcam_tbl[i]->active = false;
    if (gobj2d_tbl[i]) gobj2d_tbl[i]->active = false;
  }
  req_cnt = 0;
  g3d_req_cnt = 0;
  run_spans_.clear();
  cam_layer = 1;
  if (g.gameLibWork.game_end_flg == 4) g.gameLibWork.game_end_flg = 0;
}

void Pipeline2D::attach_layer() {
  gobj2d->layer = cam_layer;
  gcam->active = true;
  gobj2d->active = true;
}

bool Pipeline2D::bind_layer() {
  plat::Mesh* from = gobj2d ? gobj2d->renderer->mesh.get() : nullptr;
  if (cam_layer < 1 || cam_layer > kLayers || !gcam_tbl[cam_layer]) {
    plat::log_once("layer-limit", "more than 7 layers in one pass; the extra layers are not drawn");
    gcam = gobj2d = nullptr;
    req_room_ = 0;
    return false;
  }
  gcam = gcam_tbl[cam_layer];
  gobj2d = gobj2d_tbl[cam_layer];
  bind_request_lists(from);
  return true;
}

void Pipeline2D::g2d_req_init(float zoom) {
  if (!bind_layer()) return;
  g2d_camera_init(zoom);
  attach_layer();
}

void Pipeline2D::g2d_req_init(float zoom, float x, float y, float w, float h, float cx, float cy) {
  if (!bind_layer()) return;
  g2d_camera_init(zoom, view_x + view_scale * x, view_y + (640 - (y + h)) * view_scale, view_scale * w,
                  view_scale * h, 0, h, cx, cy);
  attach_layer();
}

void Pipeline2D::g2d_camera_init(float zoom) {
  if (!gcam) return;
  plat::Camera& c = *gcam->camera;
  c.depth = static_cast<float>(cam_layer);
  c.culling_mask = 1u << cam_layer;
  const float pw = static_cast<float>(g.platform.pixel_width());
  const float ph = static_cast<float>(g.platform.pixel_height());
  if (disp_width > 0 && disp_height > 0 && pw > 0 && ph > 0) {
    view_scale = std::min(pw / static_cast<float>(disp_width), ph / static_cast<float>(disp_height));
    const float bx = (pw - view_scale * static_cast<float>(disp_width)) * 0.5f;
    const float by = (ph - view_scale * static_cast<float>(disp_height)) * 0.5f;
    c.px = bx;
    c.py = by;
    c.pw = view_scale * static_cast<float>(disp_width);
    c.ph = view_scale * static_cast<float>(disp_height);
    view_x = bx;
    view_y = by;
  }
  c.orthographic = true;
  c.orthographic_size = static_cast<float>(disp_height / 2) / (zoom != 0 ? zoom : 1.0f);
  c.near_clip = 0.3f;
  c.far_clip = 5001.f;
  gcam->transform.position = glm::vec3(static_cast<float>(disp_width / 2) + 0.5f,
                                       static_cast<float>(disp_height / 2) + 0.5f, 5000.f);
  gcam->transform.rotation = g.core.screen_rotate ? glm::quat(0, 0, 1, 0) : glm::quat(0, 1, 0, 0);
}

void Pipeline2D::g2d_camera_init(float zoom, float x, float y, float w, float h, float w2, float h2, float cx,
                                 float cy) {
  (void)w2;
  if (!gcam) return;
  plat::Camera& c = *gcam->camera;
  c.depth = static_cast<float>(cam_layer);
  c.culling_mask = 1u << cam_layer;
  c.px = x;
  c.py = y;
  c.pw = w;
  c.ph = h;
  c.orthographic = true;
  c.orthographic_size = h2 * 0.5f / (zoom != 0 ? zoom : 1.0f);
  c.near_clip = 0.3f;
  c.far_clip = 5001.f;
  gcam->transform.position = glm::vec3(cx + 0.5f, cy + 0.5f, 5000.f);
  gcam->transform.rotation = glm::quat(0, 1, 0, 0);
}

void Pipeline2D::req_end() { end_cam_layer = cam_layer > 1 ? cam_layer - 1 : cam_layer; }

void Pipeline2D::g2d_camera_enable() {
  for (int i = 1; i <= kLayers; ++i)
    if (gcam_tbl[i]) gcam_tbl[i]->camera->enabled = true;
}

void Pipeline2D::g2d_camera_disable() {
  for (int i = 1; i <= kLayers; ++i)
    if (gcam_tbl[i]) gcam_tbl[i]->camera->enabled = false;
}

// ---- flush -------------------------------------------------------------------

namespace {
// A run's index list at n indices; one that outgrows its room takes twice
// as much, and at least room for 1,024 quads, so that a run that grows a
// little frame by frame (a scroll, a walker coming into view, a page of
// results longer than any before) does not reallocate each time.
void grow_indices(std::vector<uint32_t>& idx, size_t n) {
  constexpr size_t kGrownRoom = 6 * 1024;
  if (n > idx.capacity()) idx.reserve(std::max(2 * n, kGrownRoom));
  idx.resize(n);
}

// The indices of q quads whose corners start at vertex b, each quad the
// triangles 0-1-2 and 2-3-0: two quads a step, their twelve indices kept in
// three 16-byte words that are stored and moved on by eight vertices.
void write_quad_indices(uint32_t* I, size_t q, uint32_t b) {
  using Words4 = uint32_t __attribute__((vector_size(16)));
  Words4 w0 = Words4{0, 1, 2, 2} + b, w1 = Words4{3, 0, 4, 5} + b, w2 = Words4{6, 6, 7, 4} + b;
  size_t k = 0;
  for (; k + 2 <= q; k += 2, I += 12) {
    std::memcpy(I, &w0, sizeof w0);
    std::memcpy(I + 4, &w1, sizeof w1);
    std::memcpy(I + 8, &w2, sizeof w2);
    w0 += 8, w1 += 8, w2 += 8;
  }
  if (k < q) {  // the last quad of an odd run: the first six of the twelve
    std::memcpy(I, &w0, sizeof w0);
    std::memcpy(I + 4, &w1, 2 * sizeof(uint32_t));
  }
}
}  // namespace

size_t Pipeline2D::bound_layer_slot() const {
  for (size_t k = 1; k <= static_cast<size_t>(kLayers); ++k)
    if (gobj2d_tbl[k] == gobj2d) return k;
  return 0;  // a mesh that is none of the layers'
}

void Pipeline2D::set_submesh_count(plat::Mesh& m, int runs) {
  auto& subs = m.submeshes;
  const size_t layer = bound_layer_slot();
  auto& sig = index_sig_[layer];
  // Each layer keeps the sub-meshes it gave up, so that a run count that
  // comes and goes brings back the same lists with their room.
  auto& spare = spare_submeshes_[layer];
  // At a layer's first flush: room for more runs than a screen shows, so
  // that a frame with more textures in the layer than any before (a battle's
  // effects and numbers) allocates nothing.
  if (spare.capacity() < kRunRoom) {
    spare.reserve(kRunRoom);
    while (spare.size() < kSpareRuns) spare.emplace_back().indices.reserve(kRunIndexReserve);
  }
  if (sig.capacity() < kRunRoom) sig.reserve(kRunRoom);
  if (subs.capacity() < kRunRoom) subs.reserve(kRunRoom);
  if (sig.size() < static_cast<size_t>(runs)) sig.resize(static_cast<size_t>(runs), kNoIndexSig);
  while (subs.size() > static_cast<size_t>(runs)) {
    spare.push_back(std::move(subs.back()));
    subs.pop_back();
  }
  while (subs.size() < static_cast<size_t>(runs)) {
    sig[subs.size()] = kNoIndexSig;  // whatever list comes in was written for another run
    if (spare.empty()) {
      subs.emplace_back().indices.reserve(kRunIndexReserve);
    } else {
      subs.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }
}

void Pipeline2D::req_flush(int mode) {
  (void)mode;  // only the in-order flush is used
  g.render.dynamic_font_pos_recalc();
  if (!gobj2d) {
    // No layer bound (past the seventh): the requests have nowhere to go.
    req_refused += req_cnt;
    req_cnt = 0;
    run_spans_.clear();
    return;
  }
  plat::MeshRenderer& r = *gobj2d->renderer;
  plat::Mesh& m = *r.mesh;
  // The mesh is rebuilt in place: its lists keep their storage from frame to
  // frame, and its materials stay where the runs' materials are the same.

  const int n = std::min(req_cnt, req_room_);

  // First pass: where the runs end (a run ends when the flags change, or,
  // for textured requests, the texture), how many vertices and indices.
  // Per run: its indices (mtl_tcnt), last request (mtl_s, until the runs are
  // recorded), kind (mtl_flg) and its last request's texture (mtl_tno).
  int runs = 0;
  size_t verts = 0;
  const int32_t* F = req_flg.data();
  const int32_t* T = req_tno.data();
  const int32_t* Q = req_vcnt.data();
  int32_t* M = req_mtl.data();
  // The runs queued whole are taken whole; the requests between them are
  // read one by one.
  const Span* S = run_spans_.data();
  size_t ns = run_spans_.size();
  while (ns > 0 && S[ns - 1].first + S[ns - 1].n > n) --ns;  // never past the room (kept so)
  size_t sp = 0;
  for (int i = 0; i < n;) {
    const bool at_span = sp < ns && S[sp].first == i;
    const int32_t flg = at_span ? S[sp].flg : F[i], tno = at_span ? S[sp].tno : T[i];
    // Plain requests do not split on the texture: the last one's is taken as the run's.
    const bool tex = textured(flg);
    int j = i, tris = 0;
    int32_t last_tno = tno;
    for (;;) {
      if (sp < ns && S[sp].first == j) {
        const Span& s = S[sp];
        if (s.flg != flg || (tex && s.tno != tno)) break;
        j += s.n;
        last_tno = s.tno;
        ++sp;
        if (j >= n) break;
        continue;
      }
      // The requests up to the next run queued whole: the run's end, its
      // requests numbered with the run and its triangles counted, eight
      // requests at a time while all eight belong to it.
      const int stop = sp < ns ? S[sp].first : n, from = j;
      for (; j + 8 <= stop; j += 8) {
        int same = 0, three = 0;
        for (int k = 0; k < 8; ++k) {
          same += (F[j + k] == flg) & (!tex | (T[j + k] == tno));
          three += Q[j + k] == 3;
        }
        if (same != 8) break;
        for (int k = 0; k < 8; ++k) M[j + k] = runs;
        tris += three;
      }
      for (; j < stop && F[j] == flg && (!tex || T[j] == tno); ++j) {
        M[j] = runs;
        tris += Q[j] == 3;
      }
      if (j > from) last_tno = T[j - 1];
      if (j < stop || j >= n) break;
    }
    if (runs == static_cast<int>(mtl_tcnt.size())) grow_runs();
    const int q = j - i;
    mtl_tcnt[runs] = 6 * q - 3 * tris;
    mtl_s[runs] = j - 1;
    mtl_flg[runs] = flg;
    mtl_tno[runs] = last_tno;
    verts += static_cast<size_t>(4 * q - tris);
    i = j;
    ++runs;
  }
  const std::vector<int32_t>& run_end = mtl_s;

  // The vertices are in the mesh already, four per request: a triangle's
  // fourth is a gap, closed here (forwards: a vertex only ever moves down).
  plat::Vertex2D* V = m.verts2d.data();
  if (verts != 4 * static_cast<size_t>(n)) {
    size_t to = 0;
    sp = 0;
    for (int k = 0; k < n;) {
      if (sp < ns && S[sp].first == k) {  // a run queued whole: quads only
        const size_t from = 4 * static_cast<size_t>(k), len = 4 * static_cast<size_t>(S[sp].n);
        if (to != from) std::copy(V + from, V + from + len, V + to);
        to += len;
        k += S[sp++].n;
        continue;
      }
      for (const int stop = sp < ns ? S[sp].first : n; k < stop; ++k) {
        const size_t from = 4 * static_cast<size_t>(k), len = Q[k] == 3 ? 3 : 4;
        if (to != from)
          for (size_t e = 0; e < len; ++e) V[to + e] = V[from + e];
        to += len;
      }
    }
  }
  m.verts2d.resize(verts);
  m.vertices.clear();
  m.uv.clear();
  m.colors.clear();
  m.colors8.clear();

  // Each run's sub-mesh in one pass over the runs: its depth, its indices
  // (a quad is the triangles 0-1-2 and 2-3-0; plain runs have no texture
  // coordinates) and its material.
  set_submesh_count(m, runs);
  const size_t layer = bound_layer_slot();
  uint64_t* sig = index_sig_[layer].data();
  std::vector<int64_t>& keys = material_keys_[layer];
  uint64_t& keys_epoch = material_keys_epoch_[layer];
  // The runs' materials and their keys take the room the sub-meshes have,
  // so that a layer with more runs than at any flush before (the first
  // battle's effects and numbers) allocates nothing. A run new to the layer
  // has no key and no material yet.
  if (r.materials.capacity() < kRunRoom) r.materials.reserve(kRunRoom);
  if (keys.capacity() < kRunRoom) keys.reserve(kRunRoom);
  if (keys_epoch != mtl_epoch_) keys.assign(keys.size(), -1);
  if (keys.size() < static_cast<size_t>(runs)) keys.resize(static_cast<size_t>(runs), -1);
  r.materials.resize(static_cast<size_t>(runs));
  const bool keys_stand = keys_epoch == mtl_epoch_;
  plat::SubMesh* subs = m.submeshes.data();
  uint32_t base = 0;
  int i = 0;
  sp = 0;
  for (int run = 0; run < runs; ++run) {
    const size_t k = static_cast<size_t>(run);
    std::vector<uint32_t>& idx = subs[k].indices;
    const int last = run_end[run];
    mtl_s[run] = 0x2000000;  // the run's last request is taken; the entry is left as a finished flush leaves it
    const size_t q = static_cast<size_t>(last - i + 1);
    const int32_t flg = mtl_flg[run];
    const bool tex = textured(flg);
    const bool quads_only = static_cast<size_t>(mtl_tcnt[run]) == 6 * q;
    const size_t len = quads_only ? 4 * q : static_cast<size_t>(4 * q - (6 * q - mtl_tcnt[run]) / 3);
    subs[k].depth = req_depth(i);
    // The run's indices count from its first vertex.
    subs[k].base_vertex = base;
    if (!tex)
      for (plat::Vertex2D *v = V + base, *e = v + len; v != e; ++v) v->uv = glm::vec2(0, 0);
    if (quads_only) {
      // A run of quads only has the same list wherever it starts: the quads
      // the list holds already keep their indices, and only those it lacks
      // are written (none when the run is as long as at the last flush).
      const size_t have = sig[k] == kNoIndexSig ? 0 : std::min<size_t>(sig[k], idx.size() / 6);
      if (have != q || idx.size() != 6 * q) {
        grow_indices(idx, 6 * q);
        if (q > have) write_quad_indices(idx.data() + 6 * have, q - have, static_cast<uint32_t>(4 * have));
        sig[k] = q;
      }
      base += static_cast<uint32_t>(len);
      i = last + 1;
    } else {
      sig[k] = kNoIndexSig;
      grow_indices(idx, static_cast<size_t>(mtl_tcnt[run]));
      uint32_t* I = idx.data();
      uint32_t at = 0;  // the next vertex, from the run's first
      while (sp < ns && S[sp].first < i) ++sp;
      while (i <= last) {
        if (sp < ns && S[sp].first == i) {  // a run queued whole: quads only
          const size_t sq = static_cast<size_t>(S[sp].n);
          write_quad_indices(I, sq, at);
          I += 6 * sq;
          at += static_cast<uint32_t>(4 * sq);
          i += S[sp++].n;
          continue;
        }
        for (const int stop = std::min(last + 1, sp < ns ? S[sp].first : n); i < stop; ++i) {
          I[0] = at, I[1] = at + 1, I[2] = at + 2;
          if (Q[i] != 3) {
            I[3] = at + 2, I[4] = at + 3, I[5] = at;
            I += 6;
            at += 4;
          } else {
            I += 3;
            at += 3;
          }
        }
      }
      base += at;
    }
    // The material: a run with the material of the layer's run of the last
    // flush keeps it (unless the cache was emptied or rebuilt since), its
    // texture checked.
    const int dblend = (flg >> 4) & 0xF;
    const int tno = tex ? mtl_tno[run] : 0;
    const int bind = tex ? 1 : 0, combine = tex && tno > 197 ? 1 : 0;
    const int64_t key = material_key(0, 1, dblend, 1, bind, combine, 0, tno);
    plat::MaterialRef& have = r.materials[k];
    if (keys_stand && keys[k] == key && have) {
      if (bind == 1) {
        const plat::TextureRef& t = g.render.texture_at(tno);
        if (have->texture != t) have->texture = t;
      }
      continue;
    }
    const plat::MaterialRef& mat = material(0, 1, dblend, 1, bind, combine, 0, tno, 0);
    if (have != mat) have = mat;
    keys[k] = key;
  }
  keys_epoch = mtl_epoch_;
  ++m.generation;
  set_request_room();
  run_spans_.clear();

  if (req_cnt > 0 || g3d_req_cnt > 0) {
    req_cnt = 0;
    g3d_req_cnt = 0;
    ++cam_layer;
  }
}

// ---- materials -----------------------------------------------------------------

std::string Pipeline2D::shader_name(int zwrite_idx, int dblend_idx, int bind_idx, int combine_idx) {
  std::string s;
  if (zwrite_idx == 0) s += "zw0";
  s += "db" + std::to_string(dblend_idx) + "bi" + std::to_string(bind_idx);
  if (bind_idx == 1) s += "co" + std::to_string(combine_idx);
  return s;
}

plat::MaterialRef Pipeline2D::loadMaterial(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx,
                                           int bind_idx, int combine_idx, int light_idx) {
  (void)properties_idx;
  if (cull_idx != 1 || light_idx != 0) return nullptr;
  const std::string name = shader_name(zwrite_idx, dblend_idx, bind_idx, combine_idx);
  if (!g.platform.has_shader(name)) {
    plat::log_once("shader:" + name, "no shader named \"" + name + "\"; its sub-meshes are not drawn");
    return nullptr;
  }
  plat::MaterialRef m;
  if (!mtl_pool_.empty()) {
    m = std::move(mtl_pool_.back());
    mtl_pool_.pop_back();
  } else {
    m = std::make_shared<plat::Material>();
  }
  m->shader = name;
  return m;
}

plat::MaterialRef Pipeline2D::makeMaterial(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx,
                                           int bind_idx, int combine_idx, int light_idx, int tno, int reset_mode) {
  return material(properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx, tno, reset_mode);
}

int64_t Pipeline2D::material_key(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx, int bind_idx,
                                 int combine_idx, int light_idx, int tno) {
  const int32_t state = zwrite_idx * 10 + properties_idx + dblend_idx * 100 + cull_idx * 1000 + bind_idx * 10000 +
                        combine_idx * 100000 + light_idx * 1000000;
  return static_cast<int64_t>(state) * 1000 + tno;
}

const plat::MaterialRef& Pipeline2D::material(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx,
                                              int bind_idx, int combine_idx, int light_idx, int tno, int reset_mode) {
  static const plat::MaterialRef kNone;
  const int64_t key = material_key(properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx, tno);
  int32_t entry = mtl_dict.find(key);
  if (entry >= 0 && reset_mode != 0) {
    // Rebuilt in the same entry; whoever holds the old one keeps it.
    ++mtl_epoch_;
    mtl_tbl[static_cast<size_t>(entry)] =
        loadMaterial(properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx);
  } else if (entry < 0) {
    if (mtl_idx >= kMaterials || !mtl_dict.insert(key, mtl_idx)) {
      plat::log_once("material-limit", "more than 500 different materials; further ones are not cached");
      ++req_refused;
      return kNone;
    }
    entry = mtl_idx++;
    mtl_tbl[static_cast<size_t>(entry)] =
        loadMaterial(properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx);
  }
  const plat::MaterialRef& mat = mtl_tbl[static_cast<size_t>(entry)];
  if (mat && bind_idx == 1) {
    const plat::TextureRef& t = g.render.texture_at(tno);
    if (mat->texture != t) mat->texture = t;
  }
  return mat;
}

void Pipeline2D::deleteMaterial() {
  ++mtl_epoch_;
  for (auto& m : mtl_tbl) m.reset();
  mtl_dict.clear();
  mtl_idx = 0;
}

int Pipeline2D::KasanMaterialChk(const std::string& mat_name) {
  return mat_name == "mon08_2 (Instance)" || mat_name == "mon08_g_2 (Instance)" ? 1 : 0;
}

// ---- vertex routines -------------------------------------------------------------

void Pipeline2D::set_request_room() {
  if (!gobj2d) {
    req_room_ = 0;
    return;
  }
  plat::Mesh& m = *gobj2d->renderer->mesh;
  req_vert.data_ = req_uv.data_ = req_col.data_ = m.verts2d.data();
  req_room_ = static_cast<int32_t>(std::min(m.verts2d.size() / 4, req_flg.size()));
}

void Pipeline2D::bind_request_lists(plat::Mesh* from) {
  plat::Mesh& m = *gobj2d->renderer->mesh;
  // Requests queued for the layer bound before (bound again without a
  // flush) come along, as the layer's own.
  if (from && from != &m && req_cnt > 0) {
    const size_t n = 4 * static_cast<size_t>(req_cnt);
    if (m.verts2d.size() < n) m.verts2d.resize(n);
    std::copy_n(from->verts2d.begin(), n, m.verts2d.begin());
  }
  set_request_room();
}

void Pipeline2D::grow_to(int count) {
  // The request arrays double (once; the room stays); the mesh's lists take
  // the requests asked for (their storage doubles as it needs).
  if (req_flg.size() < static_cast<size_t>(count)) {
    size_t n = std::max<size_t>(req_flg.size(), kRequests);
    while (n < static_cast<size_t>(count)) n *= 2;
    req_tno.resize(n);
    req_vcnt.resize(n);
    req_flg.resize(n);
    req_mtl.resize(n);
    g.render.font_str_req_dict.reserve(n);
  }
  plat::Mesh& m = *gobj2d->renderer->mesh;
  const size_t entries = 4 * static_cast<size_t>(count);
  // The mesh's room follows the request arrays' (a page with more text than
  // any before, the battle's results, then grows nothing in its frame).
  const size_t room = 4 * req_flg.size();
  if (m.verts2d.capacity() < room) m.verts2d.reserve(room);
  if (m.verts2d.size() < entries) m.verts2d.resize(entries);
  set_request_room();
}

bool Pipeline2D::req_put_quads(int n, int32_t flg, int32_t tno, const glm::vec2* corners, const glm::vec2* uv,
                               const plat::Rgba8* col) {
  if (n <= 0) return gobj2d != nullptr;
  const int i0 = req_alloc_run(n);
  if (i0 < 0) return false;
  plat::Vertex2D* v = req_quad(static_cast<size_t>(i0));
  for (size_t e = 0, entries = 4 * static_cast<size_t>(n); e < entries; ++e) v[e] = {corners[e], uv[e], col[e]};
  req_end_run(n, flg, tno);
  return true;
}

int Pipeline2D::grow_requests() {
  if (!gobj2d) {
    ++req_refused;
    return -1;
  }
  grow_to(req_cnt + 1);
  return req_cnt;
}

int Pipeline2D::grow_run(int n) {
  if (!gobj2d) {
    req_refused += std::max(n, 0);
    return -1;
  }
  if (n > 0) grow_to(req_cnt + n);
  return req_cnt;
}


void Pipeline2D::grow_runs() {
  const size_t n = 2 * mtl_tcnt.size();
  mtl_tcnt.resize(n);
  mtl_flg.resize(n);
  mtl_tno.resize(n);
  mtl_s.resize(n);
}

int32_t MaterialIndex::find(int64_t key) const {
  for (size_t s = slot(key), k = 0; k < kSlots; ++k, s = (s + 1) % kSlots) {
    if (entries_[s] == 0) return -1;
    if (keys_[s] == key) return entries_[s] - 1;
  }
  return -1;
}

bool MaterialIndex::insert(int64_t key, int32_t entry) {
  for (size_t s = slot(key), k = 0; k < kSlots; ++k, s = (s + 1) % kSlots)
    if (entries_[s] == 0) {
      keys_[s] = key;
      entries_[s] = entry + 1;
      return true;
    }
  return false;
}

const float* Pipeline2D::bind_draw_offsets() {
  draw_ofs = &g.core.draw_ofx;
  draw_ofs_y = &g.core.draw_ofy;
  return draw_ofs;
}

void Pipeline2D::roll_vert(Quad<glm::vec2> vert, float roll, float rcx, float rcy) {
  const float theta = static_cast<float>(static_cast<double>(roll) * M_PI / 180.0);
  const double c = std::cos(static_cast<double>(theta));
  const double s = std::sin(static_cast<double>(theta));
  const double cx = static_cast<double>(g.core.draw_ofx) + rcx;
  const double cy = static_cast<double>(g.core.draw_ofy) + rcy;
  for (size_t k = 0; k < 4; ++k) {
    glm::vec2& p = vert[k];
    const double dx = p.x - cx, dy = p.y - cy;
    p.x = static_cast<float>(c * dx + s * dy + cx);
    p.y = static_cast<float>(cy - (s * dx - c * dy));
  }
}

