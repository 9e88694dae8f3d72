// 3D views between 2D layers, the 3D camera, the per-slot setters and the
// requests that take 3D vertices.
#include <cmath>

#include "core/core.h"
#include "core/game_system.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "render/effect_host.h"
#include "render/objects3d.h"
#include "render/render.h"

namespace {
constexpr float kDeg = 0.017453292f;

// Falls back to the core screen width while disp_width is zero or negative, so that the ratio in
// cam_aspect_chk and the pixel scale in drawLine3 do not depend on disp_width having been set.
float logical_w(gameSystem& g) {
  return static_cast<float>(g.render.disp_width > 0 ? g.render.disp_width : g.core.screen_width);
}
float logical_h(gameSystem& g) {
  return static_cast<float>(g.render.disp_height > 0 ? g.render.disp_height : g.core.screen_height);
}
}  // namespace

// ---- views ------------------------------------------------------------------------

void Objects3D::g3d_req_init(float x, float y, float w, float h, float c_near, float c_far) {
  // Opens a 3D view on a rectangle given in logical units with y counted down from the top.
  // Without a bound layer nothing changes and the previous view stays.
  Render& r = g.render;
  if (!r.bind_layer()) return;
  const float sh = static_cast<float>(g.core.screen_height);
  // The viewport counts y from the bottom, so the rectangle is flipped by its lower edge. With a
  // screen height of 640, y 100, h 200 and view_scale 2, the lower edge lies (640 - 300) * 2 = 680
  // device pixels above view_y.
  g3d_camera_init(r.view_x + r.view_scale * x, r.view_y + (sh - (y + h)) * r.view_scale, r.view_scale * w,
                  r.view_scale * h, c_near, c_far);
  r.gcam->active = true;
  if (r.gobj2d) {
    r.gobj2d->layer = r.cam_layer;
    r.gobj2d->active = true;
  }
}

// Puts the layer's camera into a known start state: at the origin, unrotated, orthographic with a
// half height of 3. The draw3d_camera calls move it afterwards, so they must come after this one
// or their pose is lost.
void Objects3D::g3d_camera_init(float x, float y, float w, float h, float c_near, float c_far) {
  Render& r = g.render;
  if (!r.gcam || !r.gcam->camera) return;
  plat::Camera& c = *r.gcam->camera;
  c.depth = static_cast<float>(r.cam_layer);
  // The mask holds the one bit of cam_layer, so this camera shows just the objects that g3d_req
  // has moved to that layer. The shift needs a layer number from 0 to 31.
  c.culling_mask = 1u << r.cam_layer;
  // Our cameras keep their viewport in device pixels.
  c.px = x;
  c.py = y;
  c.pw = w;
  c.ph = h;
  c.near_clip = c_near;
  c.far_clip = c_far;
  c.orthographic = true;
  c.orthographic_size = 3;
  r.gcam->transform.position = glm::vec3(0, 0, 0);
  // The all-zero quaternion is no rotation: the identity stands for it.
  r.gcam->transform.rotation = glm::quat(1, 0, 0, 0);
}

// The negative near plane is possible because the view starts orthographic: objects up to 50 units
// behind the camera plane are still inside the range.
void Objects3D::draw3d_start(float x, float y, float w, float h) { draw3d_start_sub(x, y, w, h, -50, 1000); }

void Objects3D::draw3d_start_sub(float x, float y, float w, float h, float c_near, float c_far) {
  // Flushing comes before the new view is bound, so that 2D requests queued so far are not carried
  // over into the 3D view. draw3d_end does the same on the way back to 2D.
  g.render.req_flush(1);
  g3d_req_init(x, y, w, h, c_near, c_far);
}

void Objects3D::draw3d_end() {
  g.render.req_flush(1);
  g.render.g2d_req_init(1);
}

// ---- camera -----------------------------------------------------------------------

void Objects3D::draw3d_camera2(glm::vec3 cam, glm::quat rot, glm::vec3 up, float fov) {
  (void)up;  // the rotation set next decides the orientation
  plat::SceneObject* c = g.render.gcam;
  if (!c || !c->camera) return;
  // This overload is the one that applies the shake and refits the viewport. cam_aspect_chk
  // overwrites the rectangle that g3d_camera_init stored, so after this call the view fills the
  // centred picture area instead.
  c->transform.position = shake_cam_chk(cam);
  c->transform.rotation = rot;
  c->camera->field_of_view = fov;
  cam_aspect_chk();
}

void Objects3D::draw3d_camera(glm::vec3 cam, glm::vec3 look, glm::vec3 up) {
  plat::SceneObject* c = g.render.gcam;
  if (!c) return;
  c->transform.position = cam;
  // Equal points give a zero-length direction, which has no rotation; the camera then moves but
  // keeps the one it had.
  if (look != cam) c->transform.rotation = efe::host::look_rotation(look - cam, up);
}

void Objects3D::draw3d_camera(const glm::mat4& mat) {
  plat::SceneObject* c = g.render.gcam;
  if (!c) return;
  // The camera's world matrix is the inverse of its world-to-camera matrix.
  const glm::mat4 w = glm::inverse(mat);
  // The last column of the world matrix is the camera's position. The other three are its axes,
  // normalized below because quat_cast expects a pure rotation and any scale in mat would distort
  // the result. mat must be invertible.
  c->transform.position = glm::vec3(w[3]);
  c->transform.rotation = glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(w[0])), glm::normalize(glm::vec3(w[1])),
                                                   glm::normalize(glm::vec3(w[2]))));
}

glm::vec3 Objects3D::draw3d_camera_pos_get() const {
  const plat::SceneObject* c = g.render.gcam;
  // Gives the world position, so a parent's transform is included, whereas the setters above write
  // the local transform. Without a camera the origin is returned.
  return c ? efe::host::world_position(c) : glm::vec3(0, 0, 0);
}

glm::quat Objects3D::draw3d_camera_rot_get() const {
  const plat::SceneObject* c = g.render.gcam;
  return c ? efe::host::world_rotation(c) : glm::quat(1, 0, 0, 0);
}

// Returns the position with the shake offset added and advances the shake by one step. It counts
// calls rather than time, so a second call in the same frame makes the shake run faster.
glm::vec3 Objects3D::shake_cam_chk(glm::vec3 v) {
  if (cam_shake_flg) {
    // One cycle takes eight calls: 0 and 1 push up, 2 and 3 rest, 4 and 5 push right and down, 6
    // and 7 rest.
    const int k = (cam_shake_time / 2) % 4;
    if (k == 2) {
      v.x += 0.2f;
      v.y -= 0.1f;
    } else if (k == 0) {
      v.y += 0.1f;
    }
    ++cam_shake_time;
    return v;
  }
  // The short shake runs down by itself and is held while cam_shake_flg is set, since that branch
  // returns first. Starting from 6, the calls see 6, 5, 4, 3, 2, 1 and shift the camera at 5, 4
  // and 1.
  if (cam_shake_time2 > 0) {
    const int old = cam_shake_time2--;
    if ((old & 2) == 0) {
      v.x += 0.01f;
      v.y += 0.01f;
    }
  }
  return v;
}

// Fits the logical picture into the window without distorting it and centres it, leaving bars on
// the two sides that are too long. Nothing changes while the window has no size.
void Objects3D::cam_aspect_chk() {
  plat::SceneObject* o = g.render.gcam;
  if (!o || !o->camera) return;
  plat::Camera& c = *o->camera;
  const float pw = static_cast<float>(g.platform.pixel_width());
  const float ph = static_cast<float>(g.platform.pixel_height());
  if (pw <= 0 || ph <= 0) return;
  const float cr = logical_h(g) / logical_w(g);
  const float d = ph / pw;
  float vx = 0, vy = 0, vw = 1, vh = 1;
  // The window is wider than the picture, so the bars go left and right. For a 960 x 640 picture
  // in 1920 x 1080 pixels, vw is 0.5625 / 0.6667 = 0.84375: a viewport 1620 pixels wide starting
  // at 150.
  if (cr > d) {
    vw = d / cr;
    vx = (1 - vw) / 2;
  } else {
    vh = cr / d;
    vy = (1 - vh) / 2;
  }
  c.px = vx * pw;
  c.py = vy * ph;
  c.pw = vw * pw;
  c.ph = vh * ph;
}

// Viewport coordinates: x and y 0..1 over the camera's viewport (y up), z the
// distance in front of the camera.
glm::vec3 Objects3D::world_to_viewport(glm::vec3 p) const {
  const plat::SceneObject* o = g.render.gcam;
  if (!o || !o->camera) return p;
  const plat::Camera& c = *o->camera;
  // The point is first brought into camera space, where z is the distance ahead; a negative z in
  // the result marks a point behind the camera.
  const glm::vec3 l = glm::vec3(glm::inverse(o->world_matrix()) * glm::vec4(p, 1));
  const float aspect = c.ph > 0 ? c.pw / c.ph : 1.5f;
  float hh = c.orthographic_size;
  // Half the visible height: fixed for an orthographic camera, growing with distance in
  // perspective. At half height 3, a point 1.5 above the axis gets y = (0.5 + 1) / 2 = 0.75.
  if (!c.orthographic) hh = l.z * std::tan(c.field_of_view * kDeg / 2);
  // A perspective point level with the camera has no visible height to divide by, so it is
  // reported at the centre of the view.
  if (hh == 0) return glm::vec3(0.5f, 0.5f, l.z);
  return glm::vec3((l.x / (hh * aspect) + 1) / 2, (l.y / hh + 1) / 2, l.z);
}

glm::vec3 Objects3D::viewport_to_world(glm::vec3 v) const {
  const plat::SceneObject* o = g.render.gcam;
  if (!o || !o->camera) return v;
  const plat::Camera& c = *o->camera;
  const float aspect = c.ph > 0 ? c.pw / c.ph : 1.5f;
  float hh = c.orthographic_size;
  if (!c.orthographic) hh = v.z * std::tan(c.field_of_view * kDeg / 2);
  // Undoes world_to_viewport step by step, so the half height and aspect must be worked out the
  // same way in both. A y of 0.75 at half height 3 gives 0.5 * 3 = 1.5 again. In perspective, z 0
  // gives the camera position whatever x and y are.
  const glm::vec3 l((v.x * 2 - 1) * hh * aspect, (v.y * 2 - 1) * hh, v.z);
  return glm::vec3(o->world_matrix() * glm::vec4(l, 1));
}

// ---- objects on the view ------------------------------------------------------------

namespace {

// The object and everything below it go on the camera's layer in the draw
// order given (walked in place: this runs every frame for each model shown).
void put_on_layer(plat::SceneObject* n, int layer, int queue) {
  n->layer = layer;
  if (n->renderer)
    for (auto& m : n->renderer->materials)
      if (m) m->render_queue = queue;
  for (plat::SceneObject* c : n->children) put_on_layer(c, layer, queue);
}

}  // namespace

void Objects3D::g3d_req(plat::SceneObject* gobj) {
  if (!gobj) return;
  Render& r = g.render;
  // The running request count becomes the render queue, so objects requested later get a higher
  // place in the draw order. All parts of one object share the same number.
  put_on_layer(gobj, r.cam_layer, r.g3d_req_cnt);
  ++r.g3d_req_cnt;
}

void Objects3D::g3d_del_req(plat::SceneObject* gobj) {
  if (!gobj) return;
  // Walked in place: a fallen monster is hidden in the frame it falls.
  gobj->for_each_in_hierarchy([](plat::SceneObject* n) {
    // The object is not destroyed: the next g3d_req on it sets both layer and queue again for the
    // whole hierarchy and so brings it back.
    n->layer = kHiddenLayer;
    if (!n->renderer) return;
    for (auto& m : n->renderer->materials)
      if (m) m->render_queue = 200;
  });
}

// ---- slot setters ---------------------------------------------------------------------

void Objects3D::M_postScale(int cobj_num, float x, float y, float z) {
  // Replaces the scale instead of multiplying it. It is the local scale, while the two setters
  // below work in world space.
  if (plat::SceneObject* o = cobj(cobj_num)) o->transform.scale = glm::vec3(x, y, z);
}

void Objects3D::M_postTranslate2(int cobj_num, float x, float y, float z) {
  if (plat::SceneObject* o = cobj(cobj_num)) efe::host::set_world_position(o, glm::vec3(x, y, z));
}

void Objects3D::M_postRotate(int cobj_num, float x, float y, float z) {
  if (plat::SceneObject* o = cobj(cobj_num)) efe::host::set_world_rotation(o, efe::host::euler_deg(glm::vec3(x, y, z)));
}

void Objects3D::g3d_col_set_sub(plat::SceneObject* obj, plat::Color col) {
  if (!obj) return;
  obj->for_each_in_hierarchy([&col](plat::SceneObject* n) {
    if (!n->renderer) return;
    for (auto& m : n->renderer->materials)
      if (m) m->color = col;
  });
}

void Objects3D::g3d_col_set_sub2(plat::SceneObject* obj, plat::Color col, const std::string& ren_name) {
  if (!obj) return;
  obj->for_each_in_hierarchy([&col, &ren_name](plat::SceneObject* n) {
    // The name must match exactly. A node that does not match is just left uncoloured, and all
    // nodes sharing the name are coloured.
    if (!n->renderer || n->name != ren_name) return;
    for (auto& m : n->renderer->materials)
      if (m) m->color = col;
  });
}

void Objects3D::g3d_col_set(int gobj_idx, plat::Color col) { g3d_col_set_sub(cobj(gobj_idx), col); }

void Objects3D::g3d_col_set2(int gobj_idx, plat::Color col, const std::string& ren_name) {
  g3d_col_set_sub2(cobj(gobj_idx), col, ren_name);
}

void Objects3D::g3d_animation(plat::SceneObject* gobj, float time, bool loop) {
  if (!gobj) return;
  if (loop) {
    const float len = efe::host::anim_default_length(gobj);
    // Wraps the time into one pass: 5 s in a 2 s animation shows 1 s. The length test keeps fmod
    // from dividing by zero, which would give NaN.
    if (len > 0) time = std::fmod(time, len);
  }
  efe::host::anim_set_default_time(gobj, time);
}

void Objects3D::M_animate2(int cobj_num) {
  plat::SceneObject* o = cobj(cobj_num);
  if (!o) return;
  const auto s = static_cast<size_t>(cobj_num);
  // Frames count from the slot's start frame at 30 per second. With start 30, time 45 and end 60
  // this is frame 75; a set stop flag holds it at 60, which is 2 s. Without the flag it runs on
  // past the end frame.
  int f = cobj_ani_tim[s] + cobj_ani_st[s];
  if (f >= cobj_ani_ed[s] && cobj_ani_stop[s] != 0) f = cobj_ani_ed[s];
  g3d_animation(o, static_cast<float>(f) / 30.f, cobj_ani_loop_flg[s]);
}

// ---- 3D-space requests --------------------------------------------------------------

void Objects3D::set_vert3(std::array<glm::vec3, 4>& vert, float x0, float y0, float z0, float x1, float y1, float z1,
                          float x2, float y2, float z2, float x3, float y3, float z3) {
  vert[0] = glm::vec3(x0, y0, z0);
  vert[1] = glm::vec3(x1, y1, z1);
  vert[2] = glm::vec3(x2, y2, z2);
  vert[3] = glm::vec3(x3, y3, z3);
}

void Objects3D::fillRect3(glm::vec3 ver0, glm::vec3 ver1, glm::vec3 ver2, glm::vec3 ver3, int flg, plat::Color col0,
                          plat::Color col1, plat::Color col2, plat::Color col3) {
  Render& r = g.render;
  // A negative index means there is no free request and the shape is dropped. req_cnt goes up only
  // after all fields are filled in.
  const int i = r.req_alloc();
  if (i < 0) return;
  // Requests store 2D corners, so the z of each vertex is discarded here.
  r.req_vert[static_cast<size_t>(i)] = {glm::vec2(ver0), glm::vec2(ver1), glm::vec2(ver2), glm::vec2(ver3)};
  r.req_col[static_cast<size_t>(i)] = {col0, col1, col2, col3};
  r.req_vcnt[static_cast<size_t>(i)] = 4;
  r.req_flg[static_cast<size_t>(i)] = flg;
  ++r.req_cnt;
}

void Objects3D::fillTriangle3(glm::vec3 ver0, glm::vec3 ver1, glm::vec3 ver2, int flg, plat::Color col0,
                              plat::Color col1, plat::Color col2) {
  Render& r = g.render;
  const int i = r.req_alloc();
  if (i < 0) return;
  // The fourth corner and colour are only fillers for the fixed-size arrays; the vertex count of 3
  // marks the shape as a triangle.
  r.req_vert[static_cast<size_t>(i)] = {glm::vec2(ver0), glm::vec2(ver1), glm::vec2(ver2), glm::vec2(0, 0)};
  r.req_col[static_cast<size_t>(i)] = {col0, col1, col2, col2};
  r.req_vcnt[static_cast<size_t>(i)] = 3;
  r.req_flg[static_cast<size_t>(i)] = flg;
  ++r.req_cnt;
}

// Draws a line as a band h logical pixels thick. Both ends are projected to the screen, the band
// is built lying flat, turned about its start, and its corners are taken back to world space, so
// the thickness does not shrink with distance.
void Objects3D::drawLine3(glm::vec3 ver0, glm::vec3 ver1, plat::Color col0, plat::Color col1, float h) {
  Render& r = g.render;
  const glm::vec3 p0 = world_to_viewport(ver0), p1 = world_to_viewport(ver1);
  const float W = logical_w(g), H = logical_h(g);
  // Viewport y points up and screen y down, hence 1 - y. Taking off h / 2 centres the band on the
  // line.
  const float x0 = p0.x * W - 0.5f, y0 = (1 - p0.y) * H - h / 2;
  const float x1 = p1.x * W - 0.5f, y1 = (1 - p1.y) * H - h / 2;
  // The extra pixel keeps a line with identical ends visible as a band one pixel long.
  const float len = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)) + 1;
  std::array<glm::vec2, 4> c{glm::vec2(x0, y0), glm::vec2(x0 + len, y0), glm::vec2(x0 + len, y0 + h),
                             glm::vec2(x0, y0 + h)};
  // The y difference is reversed because screen y grows downwards: a line going straight up gives
  // +90 degrees, and the turn below moves its far end to a smaller y.
  const double ang = std::atan2(static_cast<double>(y0 - y1), static_cast<double>(x1 - x0)) / 0.017453292519943295;
  if (ang != 0) {
    // The same turn as the 2D bands (counter-clockwise on the screen).
    const double t = ang * 0.017453292519943295, cs = std::cos(t), sn = std::sin(t);
    const double cx = x0 + 0.5, cy = y0 + h / 2;
    for (auto& p : c) {
      const double dx = p.x - cx, dy = p.y - cy;
      p = glm::vec2(static_cast<float>(cs * dx + sn * dy + cx), static_cast<float>(cy - (sn * dx - cs * dy)));
    }
  }
  const int i = r.req_alloc();
  if (i < 0) return;
  // Adds back the 0.5 taken off x above. Corners 0 and 3 use the depth of the first end and
  // corners 1 and 2 that of the second, so that in perspective each end of the band returns to its
  // own distance.
  auto back = [&](glm::vec2 s, float depth) { return viewport_to_world(glm::vec3((s.x + 0.5f) / W, 1 - s.y / H, depth)); };
  r.req_vert[static_cast<size_t>(i)] = {glm::vec2(back(c[0], p0.z)), glm::vec2(back(c[1], p1.z)), glm::vec2(back(c[2], p1.z)),
                                        glm::vec2(back(c[3], p0.z))};
  r.req_col[static_cast<size_t>(i)] = {col0, col1, col1, col0};
  r.req_vcnt[static_cast<size_t>(i)] = 4;
  r.req_flg[static_cast<size_t>(i)] = 0;
  ++r.req_cnt;
}
