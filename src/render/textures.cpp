#include "render/textures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/png_io.h"
#include "render/render.h"
#include "tables/tables.h"

int TextureStore::tex_getWidth(int no) const {
  const auto& t = texture_at(no);
  return t ? t->width : 0;
}

int TextureStore::tex_getHeight(int no) const {
  const auto& t = texture_at(no);
  return t ? t->height : 0;
}

bool TextureStore::slot_ok(int no, const char* what) const {
  if (no >= 0 && no < kSlots) return true;
  plat::log_once(std::string("texture-slot:") + what + ":" + std::to_string(no),
                 std::string(what) + ": texture slot " + std::to_string(no) + " is outside the table (0..199)");
  return false;
}

void TextureStore::release(int no) {
  plat::TextureRef& slot = tex_tbl[static_cast<size_t>(no)];
  if (!slot) return;
  g.platform.texture_released(*slot);
  // A released texture waits as the slot's spare, and the next picture built
  // into the slot takes it back with its pixels' room, so a map's pictures
  // read again into the slots they had allocate nothing. One still held
  // elsewhere (a material of the 2D layers keeps its slot's last texture
  // until its next run) waits aside until it is the only one left.
  // A spare made ahead (keep_spare) stays the spare: the released texture
  // waits aside when that place is free, for the next keep_spare to take,
  // instead of the one made ahead being thrown away. A free texture that
  // finds both places taken (the one aside come free while another takes
  // its place there, or the slot's own with the spare there and the one
  // aside still held) waits as the slot's reserve: a slot read twice while
  // its last texture is still held (the web sheet as a battle hands back to
  // its field) then turns its textures round instead of making one each
  // battle.
  const size_t k = static_cast<size_t>(no);
  if (no != kCaptureSlot) {
    take_free_aside(k);
    const bool aside_free = !aside_[k] || aside_[k].use_count() == 1;
    if (slot.use_count() != 1 || (spare_[k] && aside_free)) {
      if (aside_[k] && aside_free && !reserve_[k]) reserve_[k] = std::move(aside_[k]);
      aside_[k] = std::move(slot);
    } else if (!spare_[k]) {
      spare_[k] = std::move(slot);
    } else if (!reserve_[k]) {
      reserve_[k] = std::move(slot);  // free, with the spare there and the one aside still held
    }
  }
  slot.reset();
}

void TextureStore::take_free_aside(size_t k) {
  if (spare_[k]) return;
  if (reserve_[k]) spare_[k] = std::move(reserve_[k]);
  else if (aside_[k] && aside_[k].use_count() == 1) spare_[k] = std::move(aside_[k]);
}

plat::TextureRef TextureStore::take_spare(int no) {
  const size_t k = static_cast<size_t>(no);
  take_free_aside(k);
  plat::TextureRef tex = std::move(spare_[k]);
  spare_[k].reset();
  return tex ? tex : std::make_shared<plat::Texture>();
}

void TextureStore::keep_spare(int no) {
  if (no < 0 || no >= kSlots || no == kCaptureSlot) return;
  const size_t k = static_cast<size_t>(no);
  take_free_aside(k);
  if (!spare_[k]) spare_[k] = std::make_shared<plat::Texture>();
  spare_[k]->pixels.reserve(room_[k]);
}

// ---- building ------------------------------------------------------------------

int TextureStore::makeTexture(int no, std::span<const uint8_t> buff, int type) {
  char what[32];  // made without allocating: read every time, logged only on a failure
  std::snprintf(what, sizeof what, "texture slot %d", no);
  return make_texture_from(no, buff, type, what, {});
}

int TextureStore::make_texture_from(int no, std::span<const uint8_t> buff, int type, std::string_view kind,
                                    std::string_view name) {
  if (!slot_ok(no, "makeTexture")) return -1;
  deleteTexture(no);
  plat::TextureRef tex = take_spare(no);
  plat::RgbaImage img;
  img.pixels.swap(tex->pixels);
  std::string why;
  const bool ok = plat::read_png_rgba_into(buff, img, &why);
  tex->pixels.swap(img.pixels);
  if (!ok) {
    spare_[static_cast<size_t>(no)] = std::move(tex);
    std::string what(kind);
    if (!name.empty()) what.append(" \"").append(name).append("\"");
    plat::log_once("texture-decode:" + what, what + ": the picture does not decode (" + why + "); texture slot " +
                                                 std::to_string(no) + " stays empty");
    return -1;
  }
  room_[static_cast<size_t>(no)] = std::max(room_[static_cast<size_t>(no)], tex->pixels.size());
  tex->width = img.width;
  tex->height = img.height;
  tex->nearest = type == 0;
  tex->repeat = false;
  tex->native = 0;
  ++tex->generation;  // 1 for a new texture; a spare's count goes on, so no cache takes it for what it held
  tex_tbl[static_cast<size_t>(no)] = std::move(tex);
  // A fresh texture is spared from a deletion asked for earlier in the frame.
  cobj_tex_del_flg[static_cast<size_t>(no)] = false;
  return no;
}

int TextureStore::makeTexture(int no, const std::string& name, int type) {
  if (!slot_ok(no, "makeTexture")) return -1;
  deleteTexture(no);
  int len = 0;
  const std::vector<int8_t>& buf =
      g.core.sysFile.fread_buff(g.platform.resources(), name, len, g.japan, &g.gsys.res_unload_req_flg);
  if (len <= 0) return -1;
  // The bytes form would clear the deletion request; this one keeps it.
  const bool del = cobj_tex_del_flg[static_cast<size_t>(no)];
  const int r = make_texture_from(
      no, std::span(reinterpret_cast<const uint8_t*>(buf.data()), static_cast<size_t>(len)), type, name, {});
  cobj_tex_del_flg[static_cast<size_t>(no)] = del;
  return r;
}

void TextureStore::deleteTexture(int no) {
  if (no < 0 || no >= kSlots) return;
  release(no);
}

void TextureStore::deleteTexture2(int no) {
  if (no < 0 || no >= kSlots) return;
  release(no);
}

// ---- system textures --------------------------------------------------------------

void TextureStore::image_set_tbl(int idx) {
  if (idx < 0 || idx >= kSysTexCount) {
    plat::log_once("sys-tex:" + std::to_string(idx), "system texture " + std::to_string(idx) + " does not exist (0..14)");
    return;
  }
  const auto& names = g.japan ? g.tables.texture_tbl : g.tables.e_texture_tbl;
  sys_tex_name_.assign(names[static_cast<size_t>(idx)]);  // kept: the field's opening reloads these without allocating
  g.shared_data.sys_tex_font[static_cast<size_t>(idx)] = g.render.makeTexture_png(kSysTexFirst + idx, sys_tex_name_, 0);
}

int TextureStore::FontReq(int idx) {
  if (idx < 0 || idx >= kSysTexCount) {
    plat::log_once("sys-tex:" + std::to_string(idx), "system texture " + std::to_string(idx) + " does not exist (0..14)");
    return -1;
  }
  for (int no = kSysTexFirst; no <= kFontReqLast; ++no) {
    if (tex_tbl[static_cast<size_t>(no)]) continue;
    const auto& names = g.japan ? g.tables.texture_tbl : g.tables.e_texture_tbl;
    return makeTexture(no, std::string(names[static_cast<size_t>(idx)]), 1);
  }
  return -1;
}

void TextureStore::FontFree(int no) { deleteTexture(no); }

// ---- screen capture ----------------------------------------------------------------

void TextureStore::screen_capture() {
  // The engine layer gives the last rendered frame as a PNG file; it is read
  // back from the private files folder and removed again.
  release(kCaptureSlot);
  const std::string dir = g.platform.files_dir();
  if (dir.empty()) {
    plat::log_once("capture-dir", "screen capture: there is no private files folder to take the frame through");
    return;
  }
  const std::string path = dir + "capture_tmp.png";
  if (!g.platform.save_screenshot(path)) {
    plat::log_once("capture-frame", "screen capture: the back-end gave no frame; slot 197 stays empty");
    return;
  }
  std::vector<uint8_t> data;
  {
    std::ifstream f(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  auto img = plat::read_png_rgba(data);
  if (!img) {
    plat::log_once("capture-decode", "screen capture: the captured frame could not be read back");
    return;
  }
  auto tex = std::make_shared<plat::Texture>();
  tex->width = img->width;
  tex->height = img->height;
  tex->nearest = false;
  tex->pixels = std::move(img->pixels);
  tex->generation = 1;
  tex_tbl[kCaptureSlot] = std::move(tex);
}

void TextureStore::screen_capture_delete() { tex_tbl[kCaptureSlot].reset(); }

void TextureStore::capture_draw_start() {
  Render& r = g.render;
  if (!r.gcam || !r.gcam->camera) return;
  const float w = static_cast<float>(g.platform.pixel_width());
  const float h = static_cast<float>(g.platform.pixel_height());
  plat::Camera& c = *r.gcam->camera;
  c.px = 0;
  c.py = 0;
  c.pw = w;
  c.ph = h;
  c.orthographic_size = h * 0.5f;
  r.gcam->transform.position = glm::vec3(w * 0.5f, h * 0.5f, 5000.f);
  setClip2(0, 0, g.platform.pixel_width(), g.platform.pixel_height());
}

void TextureStore::capture_draw_end() {
  Render& r = g.render;
  r.req_flush(1);
  r.g2d_req_init(r.layer_zoom[static_cast<size_t>(r.cam_layer) & 7]);
  if (r.gcam && r.gcam->camera) {
    const int sw = g.core.screen_width, sh = g.core.screen_height;
    plat::Camera& c = *r.gcam->camera;
    c.pw = r.view_scale * static_cast<float>(sw);
    c.ph = r.view_scale * static_cast<float>(sh);
    c.px = (static_cast<float>(g.platform.pixel_width()) - c.pw) * 0.5f;
    c.py = (static_cast<float>(g.platform.pixel_height()) - c.ph) * 0.5f;
    c.orthographic_size = static_cast<float>(sh / 2);
    r.gcam->transform.position = glm::vec3(static_cast<float>(sw / 2), static_cast<float>(sh / 2), 5000.f);
  }
  r.setClip(0, 0, g.core.screen_width, g.core.screen_height);
}

void TextureStore::setClip2(int x, int y, int sx, int sy) {
  Render& r = g.render;
  r.clip_x = x;
  r.clip_y = y;
  r.clip_w = sx;
  r.clip_h = sy;
}
