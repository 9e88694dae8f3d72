// Map layer drawing and the field view.
#include "field/map_draw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Draws the tile layers of the field for one or two viewports, interleaved with the characters,
// and the reduced cells of the mini map. For each view, gctrl_v2_ctrl_draw pushes the view's
// state, scrolls, and writes passes 0, 2, 1 and 3 in that order around the character draws, then
// pops the state. A pass goes through gctrl_scr_map_write into gctrl_map_write, which walks the
// cells and hands each one to cell_blit for the base or the upper sheet. Passes 0 to 3 keep the
// quads they produced and replay them while the key and the cell codes stay equal.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kBaseSlot = 50, kUpperSlot = 51;
// -1 read as an unsigned 16-bit code. cell_blit drops it, but pass 0 swaps it for the filler tile
// before that.
constexpr int kEmpty = 0xFFFF;
constexpr int kMarkerPattern = 140;
// The second word of the world ride state stops the tile animation.
constexpr int kTileAnimOff = flg::kWorldRide + 1;

// Floor division and its non-negative remainder (positions left of or
// above the map start in the cell to their left or above).
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Pairs with floor_div: for -10 and 60 the cell is -1 and the remainder 50, so a walk starts 50
// pixels into cell -1.
int pos_mod(int a, int b) { return ((a % b) + b) % b; }

// The menu-lock states in which the mini map stays up under a script lock.
bool mini_map_lock_state(int s) { return s == 26 || s == 27 || s == 39 || s == 40; }

}  // namespace

// gctrl_map_write widens its walk and view_edges its limits on this same test. If the two
// disagreed, added cells would be dropped or edges left unfilled.
bool MapDraw::field_zoomed() const { return g.render.layer_zoom[1] != 1.0f || g.render.zoom_normal_flg != 0; }


// ---- the whole view ------------------------------------------------------------------------

void MapDraw::gctrl_v2_ctrl_draw(GameLib& gl) {
  Field& f = g.field;
  Render& r = g.render;
  const int sw = g.core.screen_width, sh = g.core.screen_height;
  gl.fs().top_draw_cnt = 0;
  const int views = gl.scr_hensu[hensu::kViewCount] != 0 ? 2 : 1;
  for (int i = 0; i < views; ++i) {
    gl.fs().v2_scr_idx = i;
    gl.fs().v2_scr_chr = gl.scr_hensu[at(hensu::kViewChars + i)];
    f.v2_scr_push(gl, i);
    // Held for the whole view, so the clip is switched back on by the same decision that switched
    // it off.
    const bool zoomed = field_zoomed();
    if (zoomed) r.clip_enable_flg = false;
    const int c = gl.fs().v2_scr_chr;
    // gchr_x and gchr_y are indexed by this number. Outside 0 to 199 the scroll is skipped and the
    // view is still drawn where it stood.
    if (c >= 0 && c < 200) {
      f.gctrl_scroll_map(gl, gl.fs().gchr_x[at(c)], gl.fs().gchr_y[at(c)], 0, 0, views == 2 ? sw / 2 : sw, sh, 0);
    } else {
      plat::log_once("view-chr-" + std::to_string(c), "viewport " + std::to_string(i) + " follows character " +
                                                          std::to_string(c) + ", outside the record: it keeps still");
    }
    // Taken before the drawing branch resets mini_map_posi to -1 at its end.
    gl.fs().mini_map_posi_w = gl.fs().mini_map_posi;
    if (gl.scr_flg[flg::kScreenFill] != 0) {
      r.setColor(0, 0, 0, 255);
      r.fillRectRGB(0, 0, 1, 1, 0xFF000000u, 0, 0);
    } else {
      const int ox = gl.fs().v2_scr_ofs_x[at(i)], oy = gl.fs().v2_scr_ofs_y[at(i)];
      // Pass 0 is the ground. Pass 2 holds the upper codes below the cover limit and comes before
      // char_disp; pass 1 holds those from the limit up and comes after it, followed by the second
      // upper grid in pass 3. Changing the order changes what covers the characters.
      gctrl_scr_map_write(gl, ox, oy, 0);
      f.char_disp_sub2(gl);
      gctrl_scr_map_write(gl, ox, oy, 2);
      f.cobweb_draw(gl);
      f.char_disp(gl);
      gctrl_scr_map_write(gl, ox, oy, 1);
      gctrl_scr_map_write(gl, ox, oy, 3);
      f.char_disp_sub(gl);
      if (gl.fs().ply_next_pos_disp_x >= 0 && gl.fs().ply_next_pos_disp_y >= 0 && gl.fs().ply_next_talk_id != 9999) {
        const int mx = gl.fs().ply_next_pos_disp_x - gl.fs().scr_x + gl.fs().map_write_ofx + gl.fs().map_stop_err_ofx - g.core.screen_ofx;
        const int my = gl.fs().ply_next_pos_disp_y - gl.fs().scr_y + gl.fs().map_write_ofy - g.core.screen_ofy + 32;
        // The table index moves on every 4 ticks and wraps after 10 steps, a cycle of 40 ticks:
        // sysTim 46 gives 11 % 10 = 1.
        const int alpha = 100 - WorldTables::mark_alpha_tbl[at((gl.sysTim / 4) % 10)];
        r.draw_ptn_sub2(gl, kMarkerPattern, mx, my, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
      }
      f.fukidasi_draw(gl);
      f.map_top_obj_chk(gl);
      f.map_top_obj_draw(gl);
      f.top_draw_chr_disp(gl);
      gl.fs().mini_map_posi = -1;
    }
    if (zoomed) r.clip_enable_flg = true;
    f.v2_scr_pop(gl, i);
  }

  const bool lock = g.core.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0;
  // A script lock hides the mini map except in the states mini_map_lock_state lists; the other
  // conditions hide it whatever the lock says.
  const bool hide_mini = gl.gamPha == pha::kWorldMap ||
                         (gl.gamPha == pha::kField && (gl.mnuFlg != 0 || gl.scr_flg[flg::kTint] != 0)) ||
                         gl.scr_hensu[hensu::kShopRequest] != 0 ||
                         (lock && !mini_map_lock_state(gl.scr_hensu[hensu::kEventKind])) ||
                         gl.scr_flg[flg::kAutoEvent] == 2 || gl.fs().auto_eve_chk_set_flg > 1;
  if (!hide_mini) {
    if (views == 1) {
      f.mini_map_draw(gl);
    } else {
      // The view loop above has popped its state, so each view is pushed again here. The mini map
      // is drawn just for a view that follows plyIdx.
      for (int i = views - 1; i >= 0; --i) {
        gl.fs().v2_scr_idx = i;
        gl.fs().v2_scr_chr = gl.scr_hensu[at(hensu::kViewChars + i)];
        f.v2_scr_push(gl, i);
        if (gl.fs().v2_scr_chr == gl.fs().plyIdx) f.mini_map_draw(gl);
        f.v2_scr_pop(gl, i);
      }
    }
  }
  if (views == 2) {
    r.setColor(255, 255, 255, 255);
    // A white bar two pixels wide, one on each side of the second view's left edge.
    r.fillRectRGB(gl.fs().v2_scr_ofs_x[1] - 1, gl.fs().v2_scr_ofs_y[1], 2, gl.fs().v2_scr_put_dot_size_y[1], 0xFFFFFFFFu, 0, 0);
  }
  f.map_floor_num_sp_get(gl);
  if (f.map_floor_num_flo_get(gl) != 0) f.map_floor_num_draw(gl);
  r.req_flush(1);
  // The clamp keeps cam_layer inside 0 to 7 before it indexes layer_zoom. The flush comes first,
  // so requests already queued go out before the new setup.
  r.g2d_req_init(r.layer_zoom[at(std::clamp(r.cam_layer, 0, 7))]);
  f.map_top_obj_draw2(gl);
  f.top_half_draw(gl);
}

// ---- scroll and write one layer ------------------------------------------------------------

void MapDraw::gctrl_scr_map_write(GameLib& gl, int x, int y, int pass) {
  if (!g.field.scroll_step(gl, pass)) return;
  int dx = 0, dy = 0;
  if (pass >= 0 && pass <= 3 && gl.efe_draw_flg == 7 && gl.efe_draw_time >= 2) {
    // The elapsed time picks one of six offsets: start 20 and time 13 give 7, hence entry 1.
    // pos_mod keeps the index in range even if the time exceeds the start.
    const auto& sp = WorldTables::shake_pos_tbl[at(pos_mod(gl.efe_draw_st_time - gl.efe_draw_time, 6))];
    dx = sp[0];
    dy = sp[1];
    // Pass 0 is written first, so the black fill goes in once, ahead of the tiles of the shaken
    // view.
    if (pass == 0) {
      g.shared_data.fill_tex_no = -1;
      g.render.fillRectRGB(-g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height,
                           0xFF000000u, 0, 0);
    }
  }
  // The shake moves the scroll position, not the place on screen, so the view's frame stays still
  // while its content shifts.
  gctrl_map_write(gl, 0, x, y, gl.fs().scr_x + dx, gl.fs().scr_y + dy, gl.fs().scr_put_size_x, gl.fs().scr_put_size_y, pass);
}

// ---- the cell loop ----------------------------------------------------------------------------

void MapDraw::gctrl_map_write(GameLib& gl, int mode, int wx, int wy, int sx, int sy, int cx, int cy, int pass) {
  (void)mode;
  if (gl.fs().map_size_x == 0) return;
  Render& r = g.render;
  SHARED_DATA& sd = g.shared_data;
  r.setColor(0, 0, 0, 255);
  wx -= g.core.screen_ofx;
  wy -= g.core.screen_ofy;
  // Exclusive right and bottom ends of the walk in pixels. They must move together with any change
  // to the cell counts.
  int a = wx + cx * 60, b = wy + cy * 60;
  const bool mini = pass == 999;
  const int z = std::max(1, mini_map_zoom);
  // Changed for the duration of the walk and put back at both later exits, the replay's and the
  // normal one. A new exit must do the same, and reset pofs.
  const int saved_3gs = sd.sys_flag_3gs;
  int family = -1, list = 0;
  bool anim = false;
  if (mini) {
    a /= z;
    b /= z;
    if (sd.sys_flag_3gs != 0) sd.sys_flag_3gs = 1;
  } else {
    sd.sys_flag_3gs = 0;
    family = g.field.gctrl_map_png_idx_get(gl);
    // Passes 2 and 3 share animation list 2.
    list = std::min(pass, 2);
    anim = family >= 0 && gl.scr_flg[kTileAnimOff] == 0 &&
           family < static_cast<int>(WorldTables::map_ani_ofs_tbl.size());
  }
  const AniFrame* ani = anim ? &ani_frame(family, list, gl.sysTim) : nullptr;

  int i0 = floor_div(sx, 60), j0 = floor_div(sy, 60);
  const bool zoomed = field_zoomed();
  if (zoomed && !mini) {
    // Adds half the cell count on every side. With cx 17, hx is 9 and the walk spans 35 columns;
    // wx steps back 540 pixels together with i0, so each cell keeps its place on screen.
    const int hx = (cx + 1) / 2, hy = (cy + 1) / 2;
    i0 -= hx;
    j0 -= hy;
    wx -= hx * 60;
    wy -= hy * 60;
    a += hx * 60;
    b += hy * 60;
  }

  const int map = gl.scr_hensu[hensu::kFieldMap];
  const int parts_map = gl.fs().null_parts_map_num;
  int over = kEmpty;
  if (pass == 0) {
    const int p = gl.fs().plyIdx & 1;
    // The tile for cells outside the scroll limits, used by the base layer alone. It depends on
    // the area the player's character stands in.
    over = WorldTables::map_over_tile(map, g.field.map_stop_area_chk(gl, gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)]));
  }
  int filler = 0;
  if (parts_map >= 0 && parts_map < static_cast<int>(WorldTables::map_null_parts_idx_tbl.size()))
    filler = WorldTables::map_null_parts_idx_tbl[at(parts_map)];
  // Codes below this limit belong to pass 2, the others to pass 1. The default is 153, so code 160
  // waits for pass 1.
  int cover = 9 * 17;
  if (parts_map >= 0 && parts_map < static_cast<int>(WorldTables::map_kabuse_start_tbl.size()))
    cover = WorldTables::map_kabuse_start_tbl[at(parts_map)] * 17;
  int hidden = -1, shown = -1;
  // While the timer runs, one base code is shown as another, in pass 0 and on the mini map. The
  // mini map reads the row of family 0, having no family of its own.
  if (gl.scr_hensu[hensu::kHiddenTileTimer] > 0) {
    const int fam = mini ? 0 : family;
    if (fam >= 0 && fam < static_cast<int>(WorldTables::kakusi_yuka_tbl.size())) {
      const auto row = WorldTables::kakusi_yuka_tbl[at(fam)];
      if (row.size() >= 2 && row[0] != -1) {
        hidden = row[0];
        shown = row[1];
      }
    }
  }
  // Cells drawn come from inside the scroll limits and inside the grids.
  const int lim_x0 = std::max(0, gl.fs().scr_min_x / 60), lim_x1 = std::min<int>(256, gl.fs().scr_max_x / 60);
  // The upper limits are exclusive: scr_max_y 1200 gives 20, so rows 0 to 19 are read. The cap of
  // 256 keeps the indices inside the grids.
  const int lim_y0 = std::max(0, gl.fs().scr_min_y / 60), lim_y1 = std::min<int>(256, gl.fs().scr_max_y / 60);

  // Must be set before quads_key, which records it as one of the inputs.
  r.pofs = 0.5f;
  // The base layer's sheet and the view's edges, for every cell of the pass.
  Pass P;
  P.pass = pass;
  P.anim = !mini && anim;
  P.ani = ani;
  P.cover = cover;
  if (pass == 0) P.base = base_sheet(gl);
  else P.base.view = view_edges(gl);

  // The tile layers' quads are kept from frame to frame (the mini map's
  // small cells and a logged walk are written as they come).
  KeptQuads* kept = nullptr;
  QuadsKey key;
  if (!mini && pass >= 0 && pass <= 3 && map_blit_log == nullptr) {
    // One set per view and pass: view 1 with pass 2 uses index 6. Two views therefore don't
    // overwrite each other's quads.
    kept = &kept_[at(std::clamp(gl.fs().v2_scr_idx, 0, 1) * 4 + pass)];
    // Whatever the walk's output depends on has to be here, in quads_key or among the compared
    // cells. An input left out would let an outdated picture be replayed.
    const int walk[22] = {wx, wy, a, b, sx, sy, i0, j0, map, parts_map, over, filler,
                          hidden, shown, lim_x0, lim_x1, lim_y0, lim_y1, family, list, zoomed ? 1 : 0, anim ? 1 : 0};
    key = quads_key(gl, P, walk);
    // The key is compared first: an equal key means the same walk, so the cell range stored with
    // the quads still applies.
    if (kept->valid && kept->key == key && cells_unchanged(gl, *kept, pass)) {
      for (const KeptQuads::Run& run : kept->runs) {
        // A run with a count holds finished quads. A count of 0 marks an animated cell, with first
        // as its index in anim; it is blitted again with the current frame. Going through the runs
        // in sequence preserves the drawing order.
        if (run.n > 0) {
          const size_t q = 4 * static_cast<size_t>(run.first);
          r.req_put_quads(run.n, run.flg, run.tno, &kept->corners[q], &kept->uv[q], &kept->col[q]);
        } else {
          const KeptQuads::Cell& c = kept->anim[at(run.first)];
          cell_blit(gl, P, c.t, c.i, c.j, c.x, c.y, c.u, c.v, c.w, c.h);
        }
      }
      // Replayed quads bypass base_blit, which would have named the sheet's texture, so it is
      // named here.
      if (kept->map_tex) sd.map_write_texture = P.base.slot & 0x7FFF;
      r.pofs = 0.f;
      sd.sys_flag_3gs = saved_3gs;
      return;
    }
    kept->valid = false;
    // A view that scrolls draws each position once: its quads are kept
    // from the second frame at one position on.
    const bool again = kept->seen_valid && kept->seen == key;
    // With a view at rest, the first frame just notes the key, the second records and the third
    // replays. A changed cell under the same key is recorded again at once.
    kept->seen = key;
    kept->seen_valid = true;
    if (!again) kept = nullptr;
  }
  if (kept != nullptr) {
    kept->runs.clear();
    kept->anim.clear();
    if (kept->runs.capacity() == 0) {
      // Room for a zoomed view's cells, so that a walk one column wider
      // than the last makes no room in its frame.
      kept->runs.reserve(2048);
      if (walked_runs_.capacity() < 2048) walked_runs_.reserve(2048);
      kept->anim.reserve(1024);
      kept->corners.reserve(4 * 2048);
      kept->uv.reserve(4 * 2048);
      kept->col.reserve(4 * 2048);
      kept->cells.reserve(64 * 64 * sizeof(int32_t));
    }
    // base_blit sets this when it names the texture, so after the walk it tells whether a replay
    // has to do so too.
    map_tex_named_ = false;
  }
  // Requests from this mark up to req_cnt form the static run being collected.
  int run_from = r.req_cnt;
  bool keepable = kept != nullptr;

  // Pixels skipped inside the first cell: sx 130 starts in cell 2 at offset 10, so the first
  // column is 50 wide.
  const int u0 = pos_mod(sx, 60), v0 = pos_mod(sy, 60);
  int colw = 60 - u0, cu = u0;
  int x = wx;
  int i_end = i0, j_end = j0;
  for (int i = i0; x < a; ++i) {
    int rowh = 60 - v0, cv = v0;
    int y = wy;
    int j = j0;
    for (; y < b; ++j) {
      // The value for cells outside the limits: the surrounding tile in pass 0, and in the other
      // cases a code that draws nothing.
      int t = pass == 0 ? over : (mini ? kEmpty : -1);
      if (i >= lim_x0 && i < lim_x1 && j >= lim_y0 && j < lim_y1) {
        if (pass == 1 || pass == 2 || pass == 3) {
          const int16_t raw = pass == 3 ? gl.fs().map_ex2_data[at(i)][at(j)] : gl.fs().map_ex_data[at(i)][at(j)];
          // Reading the code as unsigned keeps values above 32767 positive, while -1 stays the
          // mark for no tile.
          t = raw == -1 ? -1 : static_cast<uint16_t>(raw);
        } else {
          t = gl.fs().map_data_put[at(i)][at(j)];
          if (hidden >= 0 && t == hidden) t = shown;
        }
      }
      // The cast catches both -1 and 0xFFFF, including a surrounding tile that is empty.
      if (pass == 0 && static_cast<int16_t>(t) == -1) t = filler;
      if (mini) {
        if (t != kEmpty) drawImageMapSml(gl, t, x, y, cu, cv, colw, rowh);
      } else if (kept != nullptr && t != kEmpty && P.anim && P.ani->animates(t)) {
        // An animated cell: written again every frame, in its place.
        if (r.req_cnt > run_from) kept->runs.push_back({run_from, r.req_cnt - run_from, -1, -1});
        // Pushed before the cell itself, so the current size of anim is the index the cell is
        // about to get.
        kept->runs.push_back({static_cast<int32_t>(kept->anim.size()), 0, 0, 0});
        kept->anim.push_back({t, i, j, x, y, cu, cv, colw, rowh});
        cell_blit(gl, P, t, i, j, x, y, cu, cv, colw, rowh);
        // Skips the requests the animated cell just made; otherwise they would be kept as static
        // quads as well and drawn twice.
        run_from = r.req_cnt;
      } else {
        cell_blit(gl, P, t, i, j, x, y, cu, cv, colw, rowh);
      }
      if (!mini) {
        y += rowh;
        rowh = std::min(60, b - y);
      } else {
        y += rowh / z;
        // The cut is counted in source pixels. With z 4 a cell takes 15 on screen; at y 90 and b
        // 100 it overshoots by 5, so 60 - 5 * 4 = 40 source pixels remain, drawn 10 high.
        rowh = y + 60 / z > b ? 60 - (y + 60 / z - b) * z : 60;
      }
      cv = 0;
    }
    i_end = i + 1;
    j_end = j;
    if (!mini) {
      x += colw;
      colw = std::min(60, a - x);
    } else {
      x += colw / z;
      colw = x + 60 / z > a ? 60 - (x + 60 / z - a) * z : 60;
    }
    cu = 0;
  }
  if (kept != nullptr) {
    if (r.req_cnt > run_from) kept->runs.push_back({run_from, r.req_cnt - run_from, -1, -1});
    kept->ci0 = std::max(i0, lim_x0);
    // Never below ci0, so a walk that misses the map leaves an empty range: nothing is copied, and
    // the comparison succeeds on the key alone.
    kept->ci1 = std::max(kept->ci0, std::min(i_end, lim_x1));
    kept->cj0 = std::max(j0, lim_y0);
    kept->cj1 = std::max(kept->cj0, std::min(j_end, lim_y1));
    keep_cells(gl, *kept, pass);
    keepable = keepable && keep_requests(*kept, r.req_cnt);
    kept->key = key;
    kept->map_tex = map_tex_named_;
    // Stays false when the requests could not be copied; the next frame then walks the cells
    // again.
    kept->valid = keepable;
  }
  r.pofs = 0.f;
  sd.sys_flag_3gs = saved_3gs;
}

// Swaps in the animation's current tile before the cover test, so the tile shown, not the stored
// code, decides between passes 1 and 2. Pass 3 has no cover test.
void MapDraw::cell_blit(GameLib& gl, const Pass& p, int t, int i, int j, int x, int y, int u, int v, int w, int h) {
  if (t == kEmpty) return;
  if (p.anim && t >= 0 && t < static_cast<int>(p.ani->shown.size())) t = p.ani->shown[at(t)];
  if (p.pass == 0) {
    base_blit(gl, p.base, t, x, y, u, v, w, h);
  } else if (i >= 0 && j >= 0 && t != -1 && (p.pass != 2 || t < p.cover) && (p.pass != 1 || t >= p.cover)) {
    upper_blit(gl, p.base.view, t, x, y, u, v, w, h);
  }
}

// ---- the kept quads -------------------------------------------------------------------------

MapDraw::QuadsKey MapDraw::quads_key(GameLib& gl, const Pass& p, const int (&walk)[22]) const {
  const Render& r = g.render;
  const SHARED_DATA& sd = g.shared_data;
  QuadsKey k;
  size_t n = 0;
  for (const int v : walk) k.v[n++] = v;
  const int upper = p.pass == 0 ? -1 : g.render.slot_tex(kUpperSlot);
  const int tex = p.pass == 0 ? (p.base.slot == -1 ? -1 : p.base.slot & 0x7FFF) : upper;
  const int haba = gl.fs().map_haba > 0 ? gl.fs().map_haba : 17;
  // The 22 values of the walk and the 18 here take 40 entries of k.v, which has to grow with any
  // value added.
  for (const int v : {p.pass, p.cover, p.base.slot, haba, upper, p.base.view.bottom, p.base.view.top,
                      p.base.view.left, static_cast<int>(g.core.draw_pos_bai_flg),
                      static_cast<int>(g.core.draw_cut_bai_flg), static_cast<int>(sd.sys_2d_ofs_x),
                      static_cast<int>(sd.sys_2d_ofs_y), static_cast<int>(sd.offwidth),
                      static_cast<int>(sd.offheight), static_cast<int>(sd.sprite_hanten_flg), r.clip_enable_flg ? 1 : 0,
                      r.gobj2d != nullptr ? 1 : 0, tex >= 0 && r.texture_at(tex) ? 1 : 0})
    k.v[n++] = v;
  // Sheet sizes, offsets, insets and the clip, as the writers take them.
  const Pipeline2D::RunBox ub = g.render.run_box(tex);
  // Float inputs are kept apart so that they compare without rounding, for example an offset of
  // 0.5.
  size_t m = 0;
  for (const float v : {r.draw_pofs, r.pofs, static_cast<float>(r.clip_x), static_cast<float>(r.clip_y),
                        static_cast<float>(r.clip_w), static_cast<float>(r.clip_h), ub.ox, ub.oy, ub.iw, ub.ih,
                        ub.sheet ? 1.f : 0.f})
    k.f[m++] = v;
  return k;
}

// Gives a column as raw bytes and its cell size through bytes, 4 for the base grid and 2 for the
// upper ones. Cells of one column lie next to each other by j, which lets the callers handle a
// column as one block.
const uint8_t* MapDraw::cell_column(const GameLib& gl, int pass, int i, size_t& bytes) const {
  if (pass == 0) {
    bytes = sizeof(int32_t);
    return reinterpret_cast<const uint8_t*>(gl.fs().map_data_put[at(i)].data());
  }
  bytes = sizeof(int16_t);
  const auto& col = pass == 3 ? gl.fs().map_ex2_data[at(i)] : gl.fs().map_ex_data[at(i)];
  return reinterpret_cast<const uint8_t*>(col.data());
}

// Walks the packed copy in the order keep_cells wrote it, column after column without gaps: 20
// rows of the base layer take 80 bytes per column. Both methods have to change together.
bool MapDraw::cells_unchanged(const GameLib& gl, const KeptQuads& k, int pass) const {
  const uint8_t* kept = k.cells.data();
  for (int i = k.ci0; i < k.ci1; ++i) {
    size_t bytes = 0;
    const uint8_t* col = cell_column(gl, pass, i, bytes);
    const size_t len = bytes * static_cast<size_t>(k.cj1 - k.cj0);
    if (std::memcmp(kept, col + bytes * at(k.cj0), len) != 0) return false;
    kept += len;
  }
  return true;
}

// Needs ci0 to cj1 set beforehand, as they decide which codes are copied.
void MapDraw::keep_cells(const GameLib& gl, KeptQuads& k, int pass) {
  k.cells.clear();
  for (int i = k.ci0; i < k.ci1; ++i) {
    size_t bytes = 0;
    const uint8_t* col = cell_column(gl, pass, i, bytes);
    k.cells.insert(k.cells.end(), col + bytes * at(k.cj0), col + bytes * at(k.cj1));
  }
}

// Copies the vertices of the walk's requests back out of the renderer. On false, k may be half
// filled, so the caller must leave it invalid. It refuses when the requests run past the
// renderer's request array.
bool MapDraw::keep_requests(KeptQuads& k, int last) {
  const Render& r = g.render;
  if (r.gobj2d == nullptr || last > static_cast<int>(r.req_flg.size())) return false;
  k.corners.clear();
  k.uv.clear();
  k.col.clear();
  // The walk's runs of requests split where the kind or the texture changes.
  std::vector<KeptQuads::Run>& walked = walked_runs_;
  // Swapping leaves the walk's runs in the scratch list and reuses its old buffer for the result,
  // so neither has to allocate anew.
  walked.swap(k.runs);
  k.runs.clear();
  for (const KeptQuads::Run& w : walked) {
    if (w.n == 0) {
      k.runs.push_back(w);
      continue;
    }
    for (int q = w.first; q < w.first + w.n; ++q) {
      const size_t i = at(q);
      const Pipeline2D::RequestKind kind = r.req_kind(q);
      // Replay assumes four vertices per request, so one of another kind makes the whole set
      // unusable.
      if (kind.vcnt != 4) return false;
      const int32_t flg = kind.flg, tno = kind.tno;
      // Textures 3, 3, 3, 7, 7 become runs of 3 and 2. Testing w.first first avoids back() on an
      // empty list and stops a run from joining across an animated cell.
      if (q == w.first || k.runs.back().flg != flg || k.runs.back().tno != tno)
        k.runs.push_back({static_cast<int32_t>(k.corners.size() / 4), 0, flg, tno});
      ++k.runs.back().n;
      for (const plat::Vertex2D* v = r.req_quad(i); v != r.req_quad(i) + 4; ++v) {
        k.corners.push_back(v->pos);
        k.uv.push_back(v->uv);
        k.col.push_back(v->color);
      }
    }
  }
  return true;
}

// Keeps one table per list. A new family rebuilds it, a new time refreshes the animated codes, and
// otherwise it is returned as it is, so two views at the same time share the work.
const MapDraw::AniFrame& MapDraw::ani_frame(int family, int list, int32_t tim) {
  AniFrame& a = ani_frame_[std::clamp(list, 0, 2)];
  if (a.family != family) {
    // The codes with entries in the family's list, each shown as itself until worked out.
    a.family = family;
    a.animated.clear();
    for (const auto& e : WorldTables::map_ani_ofs_tbl[at(family)][at(std::clamp(list, 0, 2))])
      if (e.size() >= 3 && e[0] >= 0 && e[1] > 0) a.animated.push_back(e[0]);
    // The table reaches just to the highest animated code, and is empty if there is none.
    // cell_blit leaves codes beyond it as they are.
    int top = -1;
    for (int c : a.animated) top = std::max(top, c);
    a.shown.resize(static_cast<size_t>(top + 1));
    for (size_t c = 0; c < a.shown.size(); ++c) a.shown[c] = static_cast<int32_t>(c);
    a.moves.assign(a.shown.size(), 0);
    for (int c : a.animated) a.moves[at(c)] = 1;
  } else if (a.tim == tim) {
    return a;
  }
  a.tim = tim;
  for (int c : a.animated) a.shown[at(c)] = WorldTables::map_ani_tile(family, list, c, tim);
  return a;
}

// ---- blits ----------------------------------------------------------------------------------------

MapDraw::View MapDraw::view_edges(const GameLib& gl) const {
  View e{gl.fs().scr_put_dot_size_y, -g.core.screen_ofy, -g.core.screen_ofx};
  if (field_zoomed()) {
    // Half a screen more on each side, to match the extra cells of a zoomed walk: a height of 600
    // adds 300 above and below.
    e.bottom += g.core.screen_height / 2;
    e.top -= g.core.screen_height / 2;
    e.left -= g.core.screen_width / 2;
  }
  return e;
}

bool MapDraw::map_cell_visible(const GameLib& gl, int x, int y, int w, int h) const {
  return view_edges(gl).shows(x, y, w, h);
}

// Looks up the sheet once for a whole pass instead of for each cell. With slot -1 the writer stays
// unset, and base_blit returns before using it.
MapDraw::BaseSheet MapDraw::base_sheet(GameLib& gl) {
  BaseSheet b;
  b.view = view_edges(gl);
  b.slot = g.shared_data.all_img[kBaseSlot];
  // The fallback of 17 tiles per row also prevents a division by zero in the blits.
  b.haba = gl.fs().map_haba > 0 ? gl.fs().map_haba : 17;
  if (b.slot != -1) b.writer = g.render.sheet_writer(b.slot & 0x7FFF);
  return b;
}

void MapDraw::base_blit(GameLib& gl, const BaseSheet& b, int t, int x, int y, int u, int v, int w, int h) {
  (void)gl;
  if (t < 0 || !b.view.shows(x, y, w, h) || b.slot == -1) return;
  g.shared_data.map_write_texture = b.slot & 0x7FFF;
  map_tex_named_ = true;
  log_blit(0, t, x, y, u, v, w, h);
  // The code counts tiles row by row: 40 on a sheet 17 wide is column 6, row 2, so the source
  // starts at 360, 120.
  b.writer.put(x, y, u + (t % b.haba) * 60, v + (t / b.haba) * 60, w, h);
}

// Gathers the sheet for this single tile; loops over many cells should take base_sheet once and
// call base_blit.
void MapDraw::drawImageMap(GameLib& gl, int t, int x, int y, int u, int v, int w, int h) {
  base_blit(gl, base_sheet(gl), t, x, y, u, v, w, h);
}

void MapDraw::drawImageMapUP(GameLib& gl, int t, int x, int y, int u, int v, int w, int h) {
  upper_blit(gl, view_edges(gl), t, x, y, u, v, w, h);
}

void MapDraw::upper_blit(GameLib& gl, const View& view, int t, int x, int y, int u, int v, int w, int h) {
  if (t < 0 || !view.shows(x, y, w, h)) return;
  const int haba = gl.fs().map_haba > 0 ? gl.fs().map_haba : 17;
  // Logged before the texture is looked up, so the log also lists tiles that a missing sheet keeps
  // off the screen.
  log_blit(1, t, x, y, u, v, w, h);
  const int tex = g.render.slot_tex(kUpperSlot);
  if (tex < 0) return;
  g.render.SprReq(tex, x, y, u + (t % haba) * 60, v + (t / haba) * 60, w, h, 0, 0, 100, 100, 0, 0, 0);
}

void MapDraw::drawImageMapSml(GameLib& gl, int t, int x, int y, int u, int v, int w, int h) {
  if (t < 0 || x + w < -g.core.screen_ofx || y + h < -g.core.screen_ofy || y >= gl.fs().scr_put_dot_size_y) return;
  const int slot = g.shared_data.all_img[kBaseSlot];
  const int haba = gl.fs().map_haba > 0 ? gl.fs().map_haba : 17;
  const int tex = slot == -1 ? -1 : slot & 0x7FFF;
  g.shared_data.map_write_texture = tex;
  log_blit(2, t, x, y, u, v, w, h);
  const int z = std::max(1, mini_map_zoom);
  // w and h stay in source pixels, and the divided sizes give the reduced target: 60 at z 4
  // becomes 15.
  drawAtPointMapBuff_WriteScale(tex, x, y, u + (t % haba) * 60, v + (t / haba) * 60, w, h, w / z, h / z, 1);
}

void MapDraw::drawAtPointMapBuff_WriteScale(int tex, int x, int y, int u, int v, int w, int h, int dw, int dh,
                                            int mode) {
  if (g.core.draw_cut_bai_flg != 0) {
    u *= 2;
    v *= 2;
    w *= 2;
    h *= 2;
  }
  if (g.core.draw_pos_bai_flg != 0) {
    x *= 2;
    y *= 2;
  }
  // Added after the doubling, so these offsets count as final pixels and are not doubled
  // themselves.
  if (mode == 1) {
    x += g.shared_data.sys_2d_ofs_x + g.shared_data.offwidth;
    y += g.shared_data.sys_2d_ofs_y + g.shared_data.offheight;
  }
  if (tex == -1) return;
  // w may have been doubled above while dw was not: 60 becomes 120, and a target of 15 gives
  // 0.125. A width of 0 takes scale 1 to avoid dividing by zero.
  const float scx = (dw == w || w == 0) ? 1.f : static_cast<float>(dw) / static_cast<float>(w);
  const float scy = (dh == h || h == 0) ? 1.f : static_cast<float>(dh) / static_cast<float>(h);
  const plat::Color white{1, 1, 1, 1};
  g.render.drawImage(tex, static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v),
                     static_cast<float>(w), static_cast<float>(h), scx, scy, 0, 0, 0, white, white, white, white, 0, 0);
}
