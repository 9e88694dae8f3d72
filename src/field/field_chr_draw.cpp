// Field character drawing and balloons.
#include "field/field_chr_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// A negative index turns into a huge size_t here, so an index has to be range-checked before it
// gets this far.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
bool chr_ok(int c) { return c >= 0 && c < 200; }
// Both are cuts for draw_ptn_sub2. The larger one goes under an airship more than 36 dots up.
constexpr int kShadowSmall = 260, kShadowLarge = 262;
// The great bird is drawn at twice its cut's size, its bottom middle on the
// cell's; its rider at 60 %, this far above the cell.
constexpr int kBirdZoom = 200, kBirdDx = 36, kBirdDy = 38;
constexpr int kBirdRiderZoom = 60, kBirdRiderLift = 62;
// The bubble has five frames, 127 to 131 (kBubbleFirst plus 0..4), so the mark at 132 comes
// straight after them.
constexpr int kBubbleFirst = 127, kProximityMark = 132;
// The second story flag of the airship draws the controlled member at 60 %.
constexpr int kPlayerTranslucent = flg::kStoryFlag120 + 1;
// The cut table is flat, six values per cut, in the order chr_rect reads them: u, v, width,
// height, x anchor, y anchor. Valid cut numbers are therefore 0 to kChrPatterns - 1.
constexpr int kChrPatterns = static_cast<int>(SheetTables::chr_ptn.size() / 6);

// A diagonal facing shows the frames of its side (4 and 7 right, 5 and 6 left).
int side_facing(int d) {
  if (d == 4 || d == 7) return 0;
  if (d == 5 || d == 6) return 2;
  return d & 3;
}

}  // namespace

// ---- pattern lookups -----------------------------------------------------------------------

int FieldChrDraw::chr_pat_get_sub(int set, int muki, int cnt) {
  // Narrowing to 16 bits keeps a negative table word usable. With the top bit set, the low 15 bits
  // are the cut itself, whatever the facing or count: 0x8105 gives cut 261. Otherwise the word
  // names a set, looked up by facing and count.
  const int s = static_cast<uint16_t>(set);
  if ((s & 0x8000) != 0) return s & 0x7FFF;
  return WorldTables::chr_ptn_cut(s, side_facing(muki), cnt);
}

int FieldChrDraw::chr_pat_get(const GameLib& gl, int image, int muki, int cnt) const {
  // The -1 for an unknown image travels on as a cut number, and the sprite primitives drop it.
  if (image < 0 || image >= static_cast<int>(gl.image_ptn.size())) return -1;
  return chr_pat_get_sub(gl.image_ptn[at(image)], muki, cnt);
}

bool FieldChrDraw::airship_top_chk(const GameLib& gl, int num) const {
  // The controlled member is judged by the vehicle flag and air_ship_ofy, other characters by
  // image 109 and their own z. Since z holds 4096 units per dot, both tests begin at 48 dots.
  if (num == gl.fs().plyIdx) return gl.scr_flg[flg::kVehicle] == 2 && gl.fs().air_ship_ofy > 47;
  if (!chr_ok(num)) return false;
  return gl.fs().gchr_image_num[at(num)] == 109 && gl.fs().gchr_z[at(num)] / 4096 >= 48;
}

int FieldChrDraw::check_up_ptn(const GameLib& gl, int num) const {
  if (num < 0 || !chr_ok(num)) return -1;
  // A balloon set directly on the character wins over the one its event would give.
  if (gl.fs().gchr_fuk[at(num)] != -1) return gl.fs().gchr_fuk[at(num)];
  // The unsigned cast keeps event numbers above 127 from becoming negative offsets into scr_hensu.
  const int eve = static_cast<uint8_t>(gl.fs().gchr_eve[at(num)]);
  if (eve == 0) return -1;
  // Each event number has a balloon word (the event's own kind).
  const int idx = hensu::kBoardChanged + eve;
  const int k = idx < static_cast<int>(gl.scr_hensu.size()) ? gl.scr_hensu[at(idx)] : 0;
  return k != 0 ? k : -1;
}

// Rounds down to whole dots: 60 across and 60 down is 84.85, returned as 84. Squaring in double
// avoids integer overflow of the squares.
int FieldChrDraw::get_distance(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

bool FieldChrDraw::obj_draw_chk(const GameLib& gl, int num) const {
  // The acting character is held back except in action states 4 and 11. After that, effects 3 and
  // 4 hide everyone but character 1 for as long as ply_efe_cnt is not negative.
  if (num == gl.fs().ply_act_num && gl.fs().ply_act_flg != 4 && gl.fs().ply_act_flg != 11) return false;
  return num == 1 || gl.fs().ply_efe_cnt < 0 || (gl.fs().ply_efe_num != 3 && gl.fs().ply_efe_num != 4);
}

int FieldChrDraw::ply_disp_chk(const GameLib& gl, int num) const {
  // The negative answer is -1, not 0, so callers must compare the result and not use it as a truth
  // value.
  return chr_ok(num) && (gl.fs().gchr_flg[at(num)] & 1) != 0 && gl.fs().gchr_char_type[at(num)] == 1 ? 1 : -1;
}

// ---- visibility -----------------------------------------------------------------------------

bool FieldChrDraw::chk_scr_area(const GameLib& gl, int num, int x, int y, int ofs) const {
  if (!chr_ok(num)) return false;
  int w = gl.fs().gchr_atr_size_x[at(num)], h = gl.fs().gchr_atr_size_y[at(num)];
  // A character without a width counts as one 60 by 60 cell. Only the width is tested, and the
  // height is replaced along with it.
  if (w < 1) w = h = 60;
  const bool zoomed = g.field.field_zoomed();
  const int sw = g.core.screen_width;
  const int views = gl.scr_hensu[hensu::kViewCount] != 0 ? 2 : 1;
  for (int v = 0; v < views; ++v) {
    int ox = gl.fs().v2_scr_x[at(v)], oy = gl.fs().v2_scr_y[at(v)];
    int sx = gl.fs().v2_scr_put_dot_size_x[at(v)], sy = gl.fs().v2_scr_put_dot_size_y[at(v)];
    // A zoomed field shows more of the map, so the box grows by half a screen width on either
    // side, by 380 dots above and by the remaining 260 below, then is held inside the scroll
    // limits. The origin must be settled first because the size limits are measured from it.
    if (zoomed) {
      ox = std::max(ox - sw / 2, gl.fs().scr_min_x);
      oy = std::max(oy - 380, gl.fs().scr_min_y);
      sx = std::min(sx + sw, gl.fs().scr_max_x - ox);
      sy = std::min(sy + 640, gl.fs().scr_max_y - oy);
    }
    // A plain box overlap, widened by 60 dots plus ofs, so a sprite that reaches past its own box
    // is not dropped while part of it still shows.
    if (ox - ofs - 60 < x + w && x < ox + sx + ofs + 60 && oy - ofs - 60 < y + h && y < oy + sy + ofs + 60)
      return true;
  }
  if (gl.scr_flg[flg::kViewLock] != 0) {
    return gl.fs().scr_x - ofs - 60 < x + w && x < gl.fs().view_x + gl.fs().scr_put_dot_size_x + ofs + 60 &&
           gl.fs().scr_y - ofs - 60 < y + h && y < gl.fs().scr_y + gl.fs().scr_put_dot_size_y + ofs + 60;
  }
  return false;
}

bool FieldChrDraw::chk_scr_area(const GameLib& gl, int num, int x, int y, int ofs, int mod) const {
  int w, h;
  // With a nonzero mod the size comes from the first tama entry and num is not looked at, so it
  // need not be a valid character number.
  if (mod != 0) {
    w = gl.fs().tama_size_x[0];
    h = gl.fs().tama_size_y[0];
  } else {
    if (!chr_ok(num)) return false;
    // These characters pass wherever they stand. The position test below is for the rest.
    if (((num == 0 || num == 1) && gl.scr_flg[flg::kFieldInputLock] != 0) || num == gl.fs().ply_act_num ||
        (gl.fs().gchr_flg[at(num)] & chrf::kAlwaysActive) != 0)
      return true;
    w = gl.fs().gchr_atr_size_x[at(num)];
    h = gl.fs().gchr_atr_size_y[at(num)];
    if (w < 1) w = h = 60;
  }
  // Unlike the five-argument overload, this one does not widen the box for a zoomed field.
  const int views = gl.scr_hensu[hensu::kViewCount] != 0 ? 2 : 1;
  for (int v = 0; v < views; ++v) {
    const int ox = gl.fs().v2_scr_x[at(v)], oy = gl.fs().v2_scr_y[at(v)];
    if (ox - ofs - 60 < x + w && x < ox + gl.fs().v2_scr_put_dot_size_x[at(v)] + ofs && oy - ofs - 60 < y + h &&
        y < oy + gl.fs().v2_scr_put_dot_size_y[at(v)] + ofs)
      return true;
  }
  return false;
}

bool FieldChrDraw::chk_scr_area(const GameLib& gl, int num, int ofs) const {
  if (!chr_ok(num)) return false;
  // The trailing 0 selects the six-argument overload, with its exemptions. Dropping it would still
  // compile but would silently pick the zoom-aware test that the draw passes use.
  return chk_scr_area(gl, num, gl.fs().gchr_x[at(num)], gl.fs().gchr_y[at(num)], ofs, 0);
}

// ---- the passes -------------------------------------------------------------------------------

bool FieldChrDraw::considered(const GameLib& gl, int c) const {
  // The position arrays are indexed before chk_scr_area makes its own range check, so c must
  // already be a valid slot. The passes ensure this by looping below chr_count.
  return g.field.gchr_chk_life(gl, c) && chk_scr_area(gl, c, gl.fs().gchr_x[at(c)], gl.fs().gchr_y[at(c)], 0);
}

namespace {
int chr_count(const GameLib& gl) {
  const int n = gl.fs().eveChrCnt;
  if (n > 200 || n < 0)
    plat::log_once("eve-chr-cnt-" + std::to_string(n),
                   "character count " + std::to_string(n) + " is outside 0..200: only the record's slots are used");
  // The passes start at this value minus one and index 200-slot arrays, so 250 becomes 200, and -3
  // becomes 0, which runs no loop at all.
  return std::clamp(n, 0, 200);
}
// char_disp leaves out whatever matches here and char_disp_sub draws it, so both must go on using
// the same test.
bool rides_airship_pass(const GameLib& gl, int c) {
  return gl.fs().gchr_image_num[at(c)] == 92 || (c == gl.fs().plyIdx && gl.scr_flg[flg::kVehicle] == 2);
}
}  // namespace

void FieldChrDraw::char_disp_sub2(GameLib& gl) {
  // Counting down requests the low character numbers last. char_disp skips type 15, which is left
  // to this pass.
  for (int c = chr_count(gl) - 1; c >= 0; --c)
    if (considered(gl, c) && gl.fs().gchr_char_type[at(c)] == 15) gchr_disp(gl, c);
}

void FieldChrDraw::char_disp_sub(GameLib& gl) {
  for (int c = chr_count(gl) - 1; c >= 0; --c)
    if (considered(gl, c) && rides_airship_pass(gl, c)) gchr_disp(gl, c);
}

void FieldChrDraw::char_disp(GameLib& gl) {
  // Cleared on every pass, so the index is only good for the characters this pass considered.
  gl.fs().gchr_rinsetu_idx = -1;
  int list[200];
  int cnt = 0;
  const int p = gl.fs().plyIdx;
  const bool p_ok = chr_ok(p);
  for (int c = chr_count(gl) - 1; c >= 0; --c) {
    if (!considered(gl, c)) continue;
    const size_t k = at(c);
    if (gl.fs().gchr_char_type[k] == 15 || rides_airship_pass(gl, c)) continue;
    // Being near means at most 60 dots on each axis, not a true distance. When several qualify,
    // the lowest number stays, because the loop counts down and the last match overwrites the
    // others.
    if (p_ok && (gl.fs().gchr_spc_type[k] == 1 || gl.fs().gchr_spc_type[k] == 2) &&
        std::abs(gl.fs().gchr_x[at(p)] - gl.fs().gchr_x[k]) <= 60 && std::abs(gl.fs().gchr_y[at(p)] - gl.fs().gchr_y[k]) <= 60 && c != p)
      gl.fs().gchr_rinsetu_idx = c;
    const int w = gl.fs().gchr_atr_size_x[k];
    const int t = gl.fs().gchr_char_type[k];
    // Only sprites one cell wide (60 to 119 dots) and outside these four types wait for sorting.
    // The rest are drawn at once, before the traps and before every sorted character. The list
    // cannot overflow, as chr_count never exceeds 200.
    if (w >= 60 && w <= 119 && t != 2 && t != 11 && t != 12 && t != 14) list[cnt++] = c;
    else gchr_disp(gl, c);
  }
  g.field.trap_chr_draw(gl, gl.scr_hensu[hensu::kLogicalMap]);
  // By y, characters of equal y in the order they were listed (a stable
  // insertion, which keeps the order of the exchange sort it replaces).
  for (int i = 1; i < cnt; ++i) {
    const int c = list[i];
    const int y = gl.fs().gchr_y[at(c)];
    int j = i;
    // The strict comparison is what keeps ties stable: y values 300, 120, 300 become 120, 300, 300
    // with the first 300 still ahead of the second.
    for (; j > 0 && y < gl.fs().gchr_y[at(list[j - 1])]; --j) list[j] = list[j - 1];
    list[j] = c;
  }
  // Smallest y first, so a character lower on the map is drawn over the one behind it.
  for (int i = 0; i < cnt; ++i) gchr_disp(gl, list[i]);
}

// ---- one character ----------------------------------------------------------------------------

void FieldChrDraw::chr_screen_pos(const GameLib& gl, int n, bool with_ofs, int& sx, int& sy) const {
  const size_t k = at(n);
  sx = gl.fs().gchr_x[k] - gl.fs().scr_x + gl.fs().map_write_ofx + gl.fs().map_stop_err_ofx - g.core.screen_ofx;
  // Height is taken off y at 4096 units per dot: a z of 81920 raises the sprite by 20 dots. Code
  // that needs the ground position has to add z back.
  sy = gl.fs().gchr_y[k] - gl.fs().scr_y + gl.fs().map_write_ofy - g.core.screen_ofy - gl.fs().gchr_z[k] / 4096;
  // Balloons pass false here, so they do not follow the per-character offsets or the add_pru
  // shift.
  if (with_ofs) {
    sx += gl.fs().gchr_ofs_x[k];
    if (gl.fs().gchr_add_pru_cnt[k] != 0) sx += gl.fs().gchr_add_pru[k];
    sy += gl.fs().gchr_ofs_y[k];
  }
}

void FieldChrDraw::gchr_disp(GameLib& gl, int num) {
  if (!chr_ok(num)) return;
  const size_t n = at(num);
  Render& r = g.render;
  const int image = static_cast<uint8_t>(gl.fs().gchr_image_num[n]);
  const int32_t fl = gl.fs().gchr_flg[n];
  // Position 0,0 counts as not placed, so a character standing exactly there is not drawn. One
  // with only a single coordinate at zero is.
  if (image == 0 || (fl & chrf::kHidden) != 0 || (gl.fs().gchr_x[n] == 0 && gl.fs().gchr_y[n] == 0)) return;
  // A blinking character is drawn only on odd ticks of sysTim.
  if ((fl & chrf::kBlinks) != 0 && (gl.sysTim & 1) == 0) return;
  // The sheet table is indexed by image further down, so this check has to come first.
  if (image >= static_cast<int>(WorldTables::chr_ptn_idx_tbl.size())) {
    plat::log_once("chr-image-" + std::to_string(image),
                   "character image " + std::to_string(image) + " has no sheet: not drawn");
    return;
  }

  int alpha = gl.fs().gchr_alpha[n];
  if ((fl & chrf::kZoomAlpha) != 0) {
    const float zm = r.layer_zoom[1];
    // The opacity follows the zoom of layer 1: 10 below 1.05, 60 at 1.25, and capped at 100 from
    // 1.45 upwards.
    alpha = zm < 1.05f ? 10 : std::min(100, static_cast<int>((zm - 1.f) * 200.f) + 10);
  }
  int sx, sy;
  chr_screen_pos(gl, num, true, sx, sy);
  const int z = gl.fs().gchr_z[n] / 4096;
  const int sheet = WorldTables::chr_ptn_idx_tbl[at(image)][1];
  const bool world = WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap]);
  // Images 58 to 61 leave this at -1, which keeps them out of the glow step at the end.
  int pat = -1;
  bool person = false;

  if (image >= 62) {
    pat = chr_pat_get(gl, image, gl.fs().gchr_muki[n], gl.fs().gchr_ptn_cnt[n]);
    // Images 83 to 86 fill the character's whole box with 60-dot tiles: a box of 180 by 120 takes
    // three columns and two rows. They return before the glow.
    if (image >= 83 && image <= 86) {
      for (int i = 0; i * 60 < gl.fs().gchr_atr_size_x[n]; ++i)
        for (int j = 0; j * 60 < gl.fs().gchr_atr_size_y[n]; ++j)
          gchr_draw_chr(gl, sheet, sx + i * 60, sy + j * 60, pat, alpha, 100, false, 0);
      return;
    }
    gl.trans_mode = gl.fs().gchr_ang[n];
    // Facing 0 has no art of its own for these two images. Adding 4 selects the mirrored mode in
    // chr_rect.
    if ((image == 108 || image == 109) && gl.fs().gchr_muki[n] == 0) gl.trans_mode = static_cast<int16_t>(4 + gl.fs().gchr_ang[n]);
    if (image == 109) {
      const int shp = z > 36 ? kShadowLarge : kShadowSmall;
      // sy already has the height taken off, so adding z puts the shadow back on the ground while
      // the ship stays up.
      const int shx = z > 36 ? sx + 18 : sx + 10, shy = z > 36 ? sy + z + 40 : sy + z + 36;
      // High above the world map the ship goes to the top queue, to be drawn by top_draw_chr_disp.
      // Shadow and body fill both of its places, and the shadow must be requested first to end up
      // underneath.
      if (world && airship_top_chk(gl, num)) {
        top_draw_chr_req(gl, 53, shx, shy, shp, 70, 100, 0, 1);
        top_draw_chr_req(gl, sheet, sx, sy, pat, 100, 100, 0, 0);
        gl.trans_mode = 0;
        return;
      }
      // The ship's turn or mirror mode must not reach the shadow, so it is set aside for this one
      // call.
      const int tm = gl.trans_mode;
      gl.trans_mode = 0;
      r.draw_ptn_sub2(gl, shp, shx, shy, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
      gl.trans_mode = static_cast<int16_t>(tm);
    }
    if (image == 110) rect_zoom = kBirdZoom;  // the great bird, waiting for its rider
    gchr_draw_chr(gl, sheet, image == 110 ? sx + kBirdDx : sx, image == 110 ? sy + kBirdDy : sy, pat, alpha, 100, false, 0);
    // rect_zoom is a member read by every chr_rect call, so leaving it at 200 would enlarge all
    // the sprites that follow.
    rect_zoom = 100;
  } else if (image >= 58) {
    const auto& put = gl.fs().map_mon_put_dat[at(image - 58)];
    const int slot = put[0];
    // 9999 marks an empty entry. The pattern rows begin at slot 14, so slot 16 reads row 2.
    if (slot != 9999 && slot - 14 >= 0 && slot - 14 < static_cast<int>(gl.fs().map_mon_pat_tbl.size())) {
      const int16_t* row = gl.fs().map_mon_pat_tbl[at(slot - 14)].data();
      // Flag 8 becomes transform mode 4 in draw_chr_trans, the mirrored drawing.
      if ((put[1] & 0xFF) != 0) draw_chr_trans(gl, slot, sx, sy, row, 8, 100);
      else draw_chr_tbl(gl, slot, sx, sy, row);
    }
  } else {
    person = true;
    // A talk facing other than -1 overrides the stored facing for drawing only; gchr_muki is not
    // changed.
    int d = gl.fs().gchr_talk_flg[n] != -1 ? gl.fs().gchr_talk_flg[n] : gl.fs().gchr_muki[n];
    if ((fl & chrf::kSpins) != 0) {
      // The turn is written back to the record, so the character moves on by one facing per draw,
      // and this also overrides a talk facing.
      gl.fs().gchr_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + 1) % 4);
      d = gl.fs().gchr_muki[n];
    }
    const int cnt = gl.fs().gchr_ptn_cnt[n];
    pat = chr_pat_get(gl, image, d, cnt);
    if (num == gl.fs().plyIdx && world && gl.scr_flg[flg::kVehicle] != 0) {
      // On the world map the riding member is drawn as its vehicle.
      const int ride = gl.scr_flg[flg::kVehicle];
      gl.trans_mode = static_cast<int16_t>(d == 0 ? 4 : 0);
      if (ride == 1) {
        draw_chr(gl, 11, sx, sy, chr_pat_get(gl, 108, d, cnt), false, 0);
      } else if (ride == 2) {
        const int vp = chr_pat_get(gl, 109, d, cnt);
        // The same step as for a waiting airship: the small shadow up to 36 dots, the large one
        // above. Here the height is in air_ship_ofy and not yet part of sy, so the shadow needs no
        // correction.
        const bool small = gl.fs().air_ship_ofy < 37;
        const int shp = small ? kShadowSmall : kShadowLarge;
        const int shx = small ? sx + 10 : sx + 18, shy = small ? sy + 36 : sy + 40;
        const int a = gl.scr_flg[kPlayerTranslucent] != 0 ? 60 : 100;
        if (airship_top_chk(gl, num)) {
          top_draw_chr_req(gl, 53, shx, shy, shp, 70, 100, 0, 1);
          // The image mode records whether half scale is on now (0) or off (2), because the render
          // flag may have changed by the time the queue is drawn.
          top_draw_chr_req(gl, 11, sx, sy - gl.fs().air_ship_ofy, vp, a, 100, 0, r.chr_draw_scale_half_flg == 0 ? 2 : 0);
        } else {
          const int tm = gl.trans_mode;
          gl.trans_mode = 0;
          r.draw_ptn_sub2(gl, shp, shx, shy, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
          gl.trans_mode = static_cast<int16_t>(tm);
          gchr_draw_chr(gl, 11, sx, sy - gl.fs().air_ship_ofy, vp, a, 100, false, 0);
        }
      } else if (ride == 5) {
        // The great bird glides low with its rider in the saddle: seen from
        // behind the rider sits in front of the bird's head; from the front
        // and the side the rider's legs are hidden by its body and wings.
        // Both face the same way (mirrored facing right); the rider is drawn
        // smaller, seated on the saddle.
        const auto rider = [&] {
          rect_zoom = kBirdRiderZoom;
          gchr_draw_chr(gl, sheet, sx, sy - kBirdRiderLift, pat, 100, 100, false, 0);
        };
        // Facing 1 is the one case where the rider is drawn after the bird and so on top of it.
        // rider() leaves its own zoom behind, which is why the bird's is set just before its own
        // draw.
        if (d != 1) rider();
        rect_zoom = kBirdZoom;
        gchr_draw_chr(gl, 11, sx + kBirdDx, sy + kBirdDy, chr_pat_get(gl, 110, d, cnt), 100, 100, false, 0);
        if (d == 1) rider();
        rect_zoom = 100;
      }
      // Riding ends here, without the shadow, the standing pose and the glow that a walking member
      // gets.
      gl.trans_mode = 0;
      return;
    }
    gl.trans_mode = static_cast<int16_t>(d == 0 ? 4 + gl.fs().gchr_ang[n] : gl.fs().gchr_ang[n]);
    // Standing still means that the position equals the object position.
    const bool still = gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n];
    // Images 1 to 10 keep their standing pose 16 sets after the walking one. For a word with the
    // top bit set, the 16 is added to the cut number instead. Image 1 also waits until
    // mini_map_wait is 0.
    if (image <= 10 && still && (image != 1 || gl.fs().mini_map_wait == 0))
      pat = chr_pat_get_sub(gl.image_ptn[at(image)] + 16, d, cnt);
    const bool kage = image <= 44 && (fl & chrf::kNoShadow) == 0;
    r.chr_draw_scale_half_flg = 1;
    if (num == gl.fs().plyIdx && gl.scr_flg[kPlayerTranslucent] != 0) alpha = 60;
    // z is passed as the shadow offset, which cancels the lift already in sy and keeps the shadow
    // on the ground under a raised character.
    gchr_draw_chr(gl, sheet, sx, sy, pat, alpha, 100, kage, z);
  }

  // Additive glow: the same sprite drawn again at part of the opacity.
  if (gl.fs().gchr_blend_add_cnt[n] != 0 && pat >= 0) {
    // This mode sends gchr_draw_chr down the alpha path even at full opacity, where chr_rect turns
    // it into the blend flag. It must go back to 0, or later sprites would be added as well.
    g.shared_data.alpha_mode = 1;
    if (!person) gl.trans_mode = gl.fs().gchr_ang[n];
    // With alpha 100, a blend number of 40 and a count of 2, the sprite is added twice more at 40.
    // No shadow is repeated.
    for (int i = 0; i < gl.fs().gchr_blend_add_cnt[n]; ++i)
      gchr_draw_chr(gl, sheet, sx, sy, pat, alpha * gl.fs().gchr_blend_add_num[n] / 100, 100, false, 0);
    g.shared_data.alpha_mode = 0;
  }
  gl.trans_mode = 0;
  // Cleared for the next caller, since the flag halves whatever chr_rect draws on the alpha path.
  r.chr_draw_scale_half_flg = 0;
}

// ---- sprite primitives ------------------------------------------------------------------------

void FieldChrDraw::gchr_draw_chr(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage,
                                 int kage_ofy) {
  // The log takes the request before any checks, so it also holds cuts that are then dropped as
  // out of range.
  if (chr_draw_log != nullptr) chr_draw_log->push_back({idx, x, y, pat, alpha, gl.trans_mode, kage});
  if (alpha == 100 && rgb_alpha == 100 && g.shared_data.alpha_mode != 1) draw_chr(gl, idx, x, y, pat, kage, kage_ofy);
  else draw_chr_alpha(gl, idx, x, y, pat, alpha, rgb_alpha, kage, kage_ofy);
}

void FieldChrDraw::draw_chr(GameLib& gl, int idx, int x, int y, int pat, bool kage, int kage_ofy) {
  if (pat < 0 || pat >= kChrPatterns) return;
  chr_rect(gl, idx, x, y, &SheetTables::chr_ptn[at(pat * 6)], 100, 100, kage, kage_ofy, false);
}

void FieldChrDraw::draw_chr_alpha(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, bool kage,
                                  int kage_ofy) {
  if (pat < 0 || pat >= kChrPatterns) return;
  chr_rect(gl, idx, x, y, &SheetTables::chr_ptn[at(pat * 6)], alpha, rgb_alpha, kage, kage_ofy, true);
}

void FieldChrDraw::draw_chr_tbl(GameLib& gl, int idx, int x, int y, const int16_t* row) {
  // The row comes from the caller and not from the cut table, so no cut number is checked. It must
  // hold at least six values.
  chr_rect(gl, idx, x, y, row, 100, 100, false, 0, false);
}

void FieldChrDraw::draw_chr_trans(GameLib& gl, int idx, int x, int y, const int16_t* row, int flg, int alpha) {
  (void)alpha;
  int mode = 0;
  // A single bit picks the mode, bit number plus one: 1 gives 1 and 8 gives 4. Zero or combined
  // bits match nothing and leave mode 0.
  for (int b = 0; b < 7; ++b)
    if (flg == (1 << b)) mode = b + 1;
  gl.trans_mode = static_cast<int16_t>(mode);
  chr_rect(gl, idx, x, y, row, 100, 100, false, 0, false);
  // The mode ends at 0 and the caller's previous value is not restored.
  gl.trans_mode = 0;
}

void FieldChrDraw::view_span(const GameLib& gl, int& lo, int& hi) const {
  // Gives the horizontal limits for cropping. With a 960-dot screen and view and no offset they
  // are 0 to 960, and -480 to 1440 when zoomed.
  lo = -g.core.screen_ofx;
  hi = gl.fs().scr_put_dot_size_x;
  if (g.field.field_zoomed()) {
    lo -= g.core.screen_width / 2;
    hi += g.core.screen_width / 2;
  }
}

void FieldChrDraw::draw_chr_sub_sub(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoomX,
                                    int zoomY, bool zoomFlg) {
  if (pat < 0 || pat >= kChrPatterns) {
    plat::log_once("chr-cut-" + std::to_string(pat),
                   "field cut " + std::to_string(pat) + " is outside the character cuts: not drawn");
    return;
  }
  // Besides skipping an empty sprite, this protects the divisions by zoom in the cropping below.
  if (zoomX < 1 || zoomY < 1) return;
  const int16_t* p = &SheetTables::chr_ptn[at(pat * 6)];
  int u = p[0], v = p[1], w = p[2], h = p[3];
  // The drawn box: shrunk about the middle of the bottom edge below 100 %.
  int dw = w * zoomX / 100, dh = h * zoomY / 100;
  // A 60 by 60 cut at 50 % moves 15 right and 30 down, so its feet stay in place. At 100 % and
  // above nothing moves and the box grows from its top left corner.
  if (zoomX < 100 || zoomY < 100) {
    x += (w - dw) / 2;
    y += h - dh;
  }
  if (!zoomFlg) {
    int lo, hi;
    view_span(gl, lo, hi);
    const int bottom = gl.fs().draw_chr_line;
    if (x + dw <= lo || x >= hi || y >= bottom) return;
    // Cut in sheet pixels, so that what stays shows the same part of the cut.
    if (x < lo) {
      // Screen dots are turned back into sheet pixels: 15 dots hidden at 50 % zoom cut 30 pixels,
      // so a 60-pixel cut begins 30 further on and keeps 30.
      const int cut = (lo - x) * 100 / zoomX;
      u += cut;
      w -= cut;
      x = lo;
    }
    // Runs after the left edge on purpose, as it relies on the x and w already cut there.
    if (x + w * zoomX / 100 > hi) w = (hi - x) * 100 / zoomX;
    if (y + h * zoomY / 100 > bottom) h = (bottom - y) * 100 / zoomY;
    if (w <= 0 || h <= 0) return;
  }
  const int type = idx >= 0 && idx < static_cast<int>(gl.img_type_tbl.size()) ? gl.img_type_tbl[at(idx)] : 0;
  if (type != 1 && type != 2) return;
  const int tex = g.render.slot_tex(idx);
  if (tex < 0) return;
  g.render.SprReqSubF(tex, x + gl.fs().scr_ofs_x, y + gl.fs().scr_ofs_y, u, v, w, h, 0, 0, static_cast<float>(zoomX) / 100.f,
                      static_cast<float>(zoomY) / 100.f, 0, pri, 0, alpha, 100);
}

void FieldChrDraw::draw_chr(GameLib& gl, int idx, int x, int y, int pat, int pri) {
  draw_chr_sub_sub(gl, idx, x, y, pat, pri, 100, 100, 100);
}

void FieldChrDraw::draw_chr_sub(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoom) {
  draw_chr_sub_sub(gl, idx, x, y, pat, pri, alpha, zoom, zoom);
}

void FieldChrDraw::draw_chr_center(GameLib& gl, int idx, int x, int y, int pat, int pri, int alpha, int zoom) {
  // The cut's size cannot be looked up for a bad number. Passing it on lets draw_chr_sub_sub log
  // it and draw nothing.
  if (pat < 0 || pat >= kChrPatterns) return draw_chr_sub_sub(gl, idx, x, y, pat, pri, alpha, zoom, zoom);
  const int16_t* p = &SheetTables::chr_ptn[at(pat * 6)];
  draw_chr_sub_sub(gl, idx, x - p[2] / 2, y - p[3] / 2, pat, pri, alpha, zoom, zoom);
}

void FieldChrDraw::chr_rect(GameLib& gl, int idx, int x, int y, const int16_t* p, int alpha, int rgb_alpha,
                            bool kage, int kage_ofy, bool alpha_path) {
  Render& r = g.render;
  SHARED_DATA& sd = g.shared_data;
  const int u = p[0], v = p[1], ax = p[4], ay = p[5];
  int w = p[2];
  const int h = p[3];
  const int left = x - ax;
  int lo, hi;
  view_span(gl, lo, hi);
  // Only the horizontal position is tested here; nothing is dropped or cut by y.
  if (left + w < lo || left > hi) return;
  if (left + w > hi) w = hi - left;  // cut at the view's right edge
  if (w <= 0 || h <= 0) return;

  const int tm = gl.trans_mode;
  if (kage) {
    // The shadow goes out before the sprite so that it lies beneath, and with mode 0 so that it is
    // neither mirrored nor turned.
    gl.trans_mode = 0;
    const int shx = alpha_path ? left + gl.fs().scr_ofs_x + 11 : x + gl.fs().scr_ofs_x + 9;
    const int shy = y + gl.fs().scr_ofs_y + kage_ofy + (alpha_path ? 36 : 34);
    // On the alpha path the shadow fades with its owner: at alpha 60 it is drawn at 42.
    r.draw_ptn_sub2(gl, kShadowSmall, shx, shy, 100, 100, 0, alpha_path ? 70 * alpha / 100 : 70, 100, 0, 0, 0, 0, 0, 0);
    gl.trans_mode = static_cast<int16_t>(tm);
  }
  const int type = idx >= 0 && idx < static_cast<int>(gl.img_type_tbl.size()) ? gl.img_type_tbl[at(idx)] : 0;
  int px = left + gl.fs().scr_ofs_x, py = y + gl.fs().scr_ofs_y - ay;
  // A 60 by 60 cut moves 30 left and 60 up at zoom 200, and 12 right and 24 down at zoom 60, so
  // the middle of its bottom edge stays put.
  if (rect_zoom != 100) {  // scaled about the bottom middle
    px += w * (100 - rect_zoom) / 200;
    py += h * (100 - rect_zoom) / 100;
  }
  if (type == 2 || (type == 1 && rect_zoom != 100)) {  // a scaled sprite takes the sprite path
    const int tex = r.slot_tex(idx);
    if (tex < 0) return;
    // The mirror flag is shared with other drawing, so its old value is kept and put back after
    // the request.
    const int8_t hanten = sd.sprite_hanten_flg;
    int turn = 0;
    if (alpha_path) {
      // Mode 4 mirrors; on the alpha path other modes turn by quarters, so 1 is 90 degrees and 3
      // is 270. The plain path mirrors but does not turn.
      if (tm == 4) sd.sprite_hanten_flg = 1;
      else turn = (tm & 3) * 90;
    } else if (tm == 4) {
      sd.sprite_hanten_flg = 1;
    }
    // On the alpha path the half-scale flag takes precedence over rect_zoom.
    const int zoom = alpha_path && r.chr_draw_scale_half_flg != 0 ? 50 : rect_zoom;
    r.SprReqSub(tex, px, py, u, v, w, h, 0, 0, zoom, zoom, turn, 0, sd.alpha_mode == 1 ? 4096 : 0, alpha, rgb_alpha);
    sd.sprite_hanten_flg = hanten;
  } else if (type == 1) {
    r.IdrawImageNumCut(idx, px, py, u, v, w, h);
  }
}

// ---- the top queue ----------------------------------------------------------------------------

void FieldChrDraw::top_draw_chr_init(GameLib& gl) { gl.fs().top_draw_cnt = 0; }

// Holds up to two sprites for drawing after the ordinary passes. Drawing does not empty the queue,
// so top_draw_chr_init has to run before new requests are made.
void FieldChrDraw::top_draw_chr_req(GameLib& gl, int idx, int x, int y, int pat, int alpha, int rgb_alpha, int kage,
                                    int img_mode) {
  if (gl.fs().top_draw_cnt < 0 || gl.fs().top_draw_cnt >= 2) return;  // a third request is dropped
  const size_t k = at(gl.fs().top_draw_cnt++);
  gl.fs().top_draw_idx[k] = idx;
  gl.fs().top_draw_x[k] = x;
  gl.fs().top_draw_y[k] = y;
  gl.fs().top_draw_pat[k] = static_cast<int16_t>(pat);
  gl.fs().top_draw_alpha[k] = alpha;
  gl.fs().top_draw_rgb_alpha[k] = rgb_alpha;
  gl.fs().top_draw_kage[k] = kage;
  // The transform mode is stored with the request, because gl.trans_mode is reset before the queue
  // is drawn.
  gl.fs().top_draw_mode[k] = gl.trans_mode;
  gl.fs().top_draw_img_mode[k] = static_cast<int16_t>(img_mode);
}

void FieldChrDraw::top_draw_chr_disp(GameLib& gl) {
  Render& r = g.render;
  const int n = std::clamp<int>(gl.fs().top_draw_cnt, 0, 2);
  for (int i = 0; i < n; ++i) {
    const size_t k = at(i);
    gl.trans_mode = gl.fs().top_draw_mode[k];
    const int mode = gl.fs().top_draw_img_mode[k];
    // Mode 1 is a ready cut, used for the airship's shadow. Modes 0 and 2 are character sprites
    // with half scale on and off.
    if (mode == 1) {
      r.draw_ptn_sub2(gl, gl.fs().top_draw_pat[k], gl.fs().top_draw_x[k], gl.fs().top_draw_y[k], 100, 100, 0, gl.fs().top_draw_alpha[k],
                      gl.fs().top_draw_rgb_alpha[k], 0, 0, 0, 0, 0, 0);
    } else {
      r.chr_draw_scale_half_flg = mode == 0 ? 1 : 0;
      gchr_draw_chr(gl, gl.fs().top_draw_idx[k], gl.fs().top_draw_x[k], gl.fs().top_draw_y[k], gl.fs().top_draw_pat[k],
                    gl.fs().top_draw_alpha[k], gl.fs().top_draw_rgb_alpha[k], gl.fs().top_draw_kage[k] != 0, 0);
      r.chr_draw_scale_half_flg = 0;
    }
  }
  gl.trans_mode = 0;
}

// ---- balloons ---------------------------------------------------------------------------------

void FieldChrDraw::draw_balloon(GameLib& gl, int c) {
  Render& r = g.render;
  const size_t n = at(c);
  int sx, sy;
  chr_screen_pos(gl, c, false, sx, sy);
  // Proximity balloons run their counter here, while the others only read theirs and have it
  // counted down by fukidasi_ctrl in mode 100.
  if ((gl.fs().gchr_flg[n] & chrf::kBalloon) != 0) {
    const int p = gl.fs().plyIdx;
    if (!chr_ok(p)) return;
    const int d = get_distance(gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)], gl.fs().gchr_x[n], gl.fs().gchr_y[n]);
    int8_t& m = gl.fs().gchr_fuk_move_cnt[n];
    // Leaving the 120-dot range zeroes the counter, so the balloon plays its opening again on the
    // next approach.
    if (d >= 120) {
      m = 0;
      return;
    }
    // The counter starts at 12, falls by one per draw and then rests at -1, which means open. It
    // cannot rest at 0, since 0 would start the opening again.
    if (m == 0) m = 12;
    else if (m > 0 && --m == 0) m = -1;
    // While opening, 12 gives frame 0, 11 to 8 frame 1, 7 to 4 frame 2 and 3 to 1 frame 3. Once
    // open, frames 3 and 4 alternate every four ticks.
    const int f = m >= 1 ? 3 - ((m / 4) & 3) : 3 + ((gl.sysTim >> 2) & 1);
    const int dy = f == 2 ? 4 : 0;
    r.draw_ptn(gl, kBubbleFirst + f, sx, sy - dy - 60);
    if (f > 2 || m <= 0) r.draw_ptn(gl, kProximityMark, sx, sy - 60);
    return;
  }
  const int k = check_up_ptn(gl, c);
  if (k == -1) return;
  const int m = gl.fs().gchr_fuk_move_cnt[n];
  const int f = m >= 1 ? 3 - ((m / 4) & 3) : 3 + ((gl.sysTim >> 2) & 1);
  const int dy = f == 2 ? 4 : 0;
  r.draw_ptn(gl, kBubbleFirst + f, sx + 3, sy - dy - 60);
  // The content waits until the bubble has reached frame 3, so it does not float over a half-open
  // one.
  if (f > 2 || m == 0) {
    if (k < 1 || k > static_cast<int>(WorldTables::hukidasi_ptn_tbl.size())) {
      plat::log_once("balloon-kind-" + std::to_string(k), "balloon kind " + std::to_string(k) + " has no content");
      return;
    }
    const auto& row = WorldTables::hukidasi_ptn_tbl[at(k - 1)];
    // Kinds count from 1, hence row k - 1. A second cut other than -1 alternates with the first
    // every four ticks.
    const int ptn = row[1] != -1 && ((gl.sysTim >> 2) & 1) != 0 ? row[1] : row[0];
    r.draw_ptn(gl, ptn, sx + 4, sy - 60);
  }
}

void FieldChrDraw::fukidasi_draw(GameLib& gl) {
  for (int c = chr_count(gl) - 1; c >= 0; --c) {
    if ((gl.fs().gchr_flg[at(c)] & 1) == 0 || (gl.fs().gchr_flg[at(c)] & chrf::kHidden) != 0) continue;
    if (!chk_scr_area(gl, c, gl.fs().gchr_x[at(c)], gl.fs().gchr_y[at(c)], 0)) continue;
    // A character without an image can still carry a proximity balloon, but no other kind.
    if (gl.fs().gchr_image_num[at(c)] == 0 && (gl.fs().gchr_flg[at(c)] & chrf::kBalloon) == 0) continue;
    draw_balloon(gl, c);
  }
}

void FieldChrDraw::fukidasi_ctrl(GameLib& gl, int mode) {
  // One argument has three uses: -1 removes every balloon, 100 advances them by one step, and any
  // value also removes the balloons whose group equals it. A balloon in group 100 is therefore
  // gone at the next step.
  const auto group = static_cast<int8_t>(mode);
  for (size_t c = 0; c < 200; ++c) {
    if (mode == -1) {
      gl.fs().gchr_fuk[c] = -1;
      gl.fs().gchr_fuk_move_cnt[c] = 0;
    }
    if (gl.fs().gchr_fuk_mode[c] == group && gl.fs().gchr_fuk[c] != -1) {
      gl.fs().gchr_fuk[c] = -1;
      gl.fs().gchr_fuk_mode[c] = -1;
    }
    // Up to 99, the group number is also the time left: a balloon set to 3 goes to 2, 1 and 0 and
    // is removed on the fourth step. Higher groups do not run out, and their opening counter is
    // not advanced here.
    if (mode == 100 && gl.fs().gchr_fuk[c] != -1 && gl.fs().gchr_fuk_mode[c] <= 99) {
      const int m = gl.fs().gchr_fuk_mode[c];
      if (m != -2 && m != -3) {  // -2 and -3 stay until cleared
        if (m - 1 < 0) {
          gl.fs().gchr_fuk_mode[c] = -1;
          gl.fs().gchr_fuk[c] = -1;
        } else {
          gl.fs().gchr_fuk_mode[c] = static_cast<int8_t>(m - 1);
        }
      }
      if (gl.fs().gchr_fuk_move_cnt[c] > 0) --gl.fs().gchr_fuk_move_cnt[c];
    }
  }
}
