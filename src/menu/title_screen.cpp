// The title screen's picture (background, drifting clouds, the logo revealed
// in slices, the image at the foot), the menu background of the screens over
// the title, and the step from a title menu row to the phase that serves it.
#include <algorithm>
#include <array>

#include "core/game_system.h"
#include "core/phases.h"
#include "menu/menu_draw.h"
#include "platform/platform.h"

namespace {

constexpr int kLogoPtn = 456;
constexpr int kCloudPtn = 461;
constexpr int kBackSlot = 2;    // background picture
constexpr int kBottomSlot = 3;  // image at the foot of the screen
constexpr int kCloudSlots = 10;
constexpr int32_t kSub = 65535;  // cloud x and speed are in 1/65535 pixel
constexpr int kSliceW = 10;      // the logo is revealed in slices this wide

}  // namespace

void MenuDraw::draw_title_init(GameLib& gl) {
  Core& c = g.core;
  gl.title_bg_cnt2 = 0;
  gl.title_bg_use.fill(0);

  // The layout differs from start to start, but the game's own sequence of
  // random lane 0 is the same as if the title had drawn nothing.
  const int64_t sx = gl.srnd_x[0], sy = gl.srnd_y[0], sz = gl.srnd_z[0], sw = gl.srnd_w[0];
  const int skip = g.platform.local_time().millisecond % 100;
  for (int i = 0; i < skip; ++i) c.srnd(gl);
  static constexpr std::array<int32_t, 4> kBase{200, 400, 600, 800};
  const auto& ys = g.tables.title_bg_y_tbl;
  const auto& spds = g.tables.title_bg_spd_tbl;
  for (size_t i = 0; i < 3; ++i) {
    gl.title_bg_use[i] = 1;
    const int32_t base = kBase[static_cast<size_t>(c.srnd(gl) % 4)];
    gl.title_bg_x[i] = (30 * static_cast<int32_t>(i) + base) * kSub;
    gl.title_bg_y[i] = ys[static_cast<size_t>(c.srnd(gl) % 4)];
    gl.title_bg_spd[i] = spds[static_cast<size_t>(c.srnd(gl) % 3)];
  }
  gl.srnd_x[0] = sx;
  gl.srnd_y[0] = sy;
  gl.srnd_z[0] = sz;
  gl.srnd_w[0] = sw;
}

void MenuDraw::draw_title(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;

  // Background, stretched over the widest screen; a picture that is not
  // loaded has no size to scale by and is not drawn.
  r.clip_enable_flg = false;
  const int bg = r.slot_tex(kBackSlot);
  if (bg >= 0) {
    const int w = r.tex_getWidth(bg), h = r.tex_getHeight(bg);
    if (w > 0 && h > 0)
      r.SprReqSubF(bg, -88, -40, -1, 0, w, h, 0, 0, 1136.0f / static_cast<float>(w), 720.0f / static_cast<float>(h),
                   0, 0, 0, 100, 100);
  }
  r.clip_enable_flg = true;

  // A new cloud at the right edge every 1000 frames, while a slot is free.
  // These draws advance random lane 0.
  const auto& ys = g.tables.title_bg_y_tbl;
  const auto& spds = g.tables.title_bg_spd_tbl;
  if (gl.title_bg_cnt2 % 1000 == 0) {
    for (size_t i = 0; i < kCloudSlots; ++i) {
      if (gl.title_bg_use[i] != 0) continue;
      gl.title_bg_use[i] = 1;
      gl.title_bg_x[i] = c.screen_width * kSub;
      gl.title_bg_y[i] = ys[static_cast<size_t>(c.srnd(gl) % 4)];
      gl.title_bg_spd[i] = spds[static_cast<size_t>(c.srnd(gl) % 3)];
      break;
    }
  }
  if (++gl.title_bg_cnt2 >= 30000) gl.title_bg_cnt2 = 0;

  PtnSource cloud;
  const bool cloud_ok = ptn_source(kCloudPtn, cloud);
  for (size_t i = 0; i < kCloudSlots; ++i) {
    if (gl.title_bg_use[i] == 0) continue;
    if (cloud_ok)
      r.SprReqSubRGB(cloud.tex, gl.title_bg_x[i] / kSub, gl.title_bg_y[i], cloud.x, cloud.y, cloud.w, cloud.h, 0, 0,
                     1.0f, 1.0f, 0, 0, 0, 100, 0xFFFFFF);
    gl.title_bg_x[i] -= gl.title_bg_spd[i];
    // Freed once wholly left of the visible area.
    if (gl.title_bg_x[i] / kSub < -(c.screen_ofx + cloud.w)) gl.title_bg_use[i] = 0;
  }

  // The logo, revealed slice by slice from the left.
  PtnSource logo;
  const int top = 10 - c.screen_ofy;
  if (gl.logo_cnt == -1) {
    r.draw_ptn_sub(gl, kLogoPtn, 480 - r.get_ptn_width(gl, kLogoPtn) / 2, top, 100, 100, 0);
  } else if (ptn_source(kLogoPtn, logo)) {
    const int cnt = ++gl.logo_cnt;
    const int left = 480 - logo.w / 2;
    const int slices = (logo.w + kSliceW - 1) / kSliceW;
    int done = 0;
    for (int i = 0; i < slices && i < cnt; ++i) {
      const int a = (cnt - i) * 2;
      const int sx = kSliceW * i;
      if (a > 100) {
        done = i + 1;
        if (sx + kSliceW >= logo.w) gl.logo_cnt = -1;
        continue;
      }
      const int w = std::min(sx + kSliceW, logo.w) - sx;
      r.SprReqSub(logo.tex, left + sx, top, logo.x + sx, logo.y, w, logo.h, 0, 0, 100, 100, 0, 0, 0, a, 100);
    }
    if (done >= 1)
      r.SprReqSub(logo.tex, left, top, logo.x, logo.y, std::min(kSliceW * done, logo.w), logo.h, 0, 0, 100, 100, 0,
                  0, 0, 100, 100);
  } else {
    // No logo picture: the counter still runs (a tap shows the menu).
    ++gl.logo_cnt;
  }

  const int bottom = r.slot_tex(kBottomSlot);
  if (bottom >= 0) r.java__drawImageNum(kBottomSlot, 480 - r.tex_getWidth(bottom) / 2, c.screen_ofy + 610);
}

void MenuDraw::title_menu_back(GameLib& gl) {
  if (gl.menu_act_time != 0 || gl.title_menu_end_flg == 0) draw_menu_back(gl);
}

void MenuDraw::changeNextPhasePhaTit(GameLib& gl, int entry, int mode) {
  (void)mode;
  Device& d = g.device;
  switch (entry) {
    case 1:  // continue
      d.bgm_stop();
      d.snd_stop(0);
      for (int slot : {1, 2, 9, 3, 10}) g.render.image_delete(gl, slot);
      d.game_load(gl, 3);
      gl.not_flip_cnt = 2;
      break;
    case 2:  // load
      gl.gamPha = pha::kLoadSetup;
      gl.selMnu = 8;
      gl.title_jump = 1;
      gl.selGrp = 1;
      gl.selSys = 1;
      break;
    case 3:  // options
      gl.sftKeyChg = 0;
      gl.selOpt = 0;
      gl.selOptSta = 0;
      gl.gamPha = pha::kOptionsSetup;
      gl.selMnu = 8;
      gl.title_jump = 1;
      gl.selGrp = 4;
      gl.selSys = 4;
      break;
    case 4:  // help
      gl.help_idx = 0;
      gl.help_sub_idx = 0;
      gl.help_idx_sta = 0;
      gl.sftKeyChg = 0;
      gl.selMnu = 8;
      gl.gamPha = pha::kHelpSetup;
      gl.title_jump = 1;
      gl.selGrp = 3;
      gl.selSys = 3;
      break;
    case 5:  // review
      gl.gamPha = pha::kPointShopStart;
      gl.title_jump = 1;
      break;
    default:  // new game, and any row outside the menu
      gl.gamPha = pha::kNewGame;
      gl.sftKeyChg = 3;
      g.shared_data._selNum = -1;
      gl.selVec = 1;
      gl.selNum = 1;
      gl.selMax = 2;
      gl.selXlen = 1;
      gl.selLoopMode = 0;
      gl.genFlg = 0;
      break;
  }
}
