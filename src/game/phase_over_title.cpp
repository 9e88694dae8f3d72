// Screens over the title (help, options, load, save, point shop) and the
// phases that leave the game for a moment (social page, contact mail). Each
// screen is an entry phase (its init sets the per-pass phase and the
// dispatcher continues into it) and a per-pass phase that draws only while
// its control step has not changed the phase.
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "device/device.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "platform/log.h"
#include "render/render.h"
#include "screens/screens.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// The maker's page is a setting of the build; this build has none, so the
// social icon opens nothing and says so.
constexpr const char* kNoSocialPage = "this build has no support page: the social icon opens nothing";

}  // namespace

// ---- help (14, 18) ------------------------------------------------------------------
void Flow::phase_help_setup(GameLib& gl) { g.menu.menu_help_init(gl); }
void Flow::phase_help(GameLib& gl) {
  Menu& m = g.menu;
  g.screens.title.draw_title(gl);
  m.menu_help_ctrl(gl);
  if (gl.gamPha != pha::kHelp) return;
  g.screens.title.title_menu_back(gl);
  m.menu_help_draw(gl);
  if (gl.title_jump != 0) m.cock_waku_draw(gl, 0);
}

// ---- options (17, 19) -----------------------------------------------------------------
void Flow::phase_options_setup(GameLib& gl) { g.menu.menu_option_init(gl); }
void Flow::phase_options(GameLib& gl) {
  Menu& m = g.menu;
  g.screens.title.draw_title(gl);
  if (gl.sub_menu_flg == 1) m.menu_setting_ctrl(gl);
  else if (gl.sub_menu_flg == 0) m.menu_option_ctrl(gl);
  if (gl.gamPha != pha::kOptions) return;
  g.screens.title.title_menu_back(gl);
  if (gl.sub_menu_flg == 1) m.menu_setting_draw(gl);
  else if (gl.sub_menu_flg == 0) m.menu_option_draw(gl);
  if (gl.title_jump != 0) m.cock_waku_draw(gl, 0);
}

// ---- load (20, 21) ---------------------------------------------------------------------
void Flow::phase_load_setup(GameLib& gl) { g.menu.menu_load_init(gl); }
void Flow::phase_load(GameLib& gl) {
  Menu& m = g.menu;
  g.screens.title.draw_title(gl);
  m.menu_load_ctrl(gl);
  if (gl.gamPha != pha::kLoad) return;
  g.screens.title.title_menu_back(gl);
  m.menu_load_draw(gl);
  if (gl.title_jump != 0) m.cock_waku_draw(gl, 0);
}

// ---- save after a cleared game (24, 25) ------------------------------------------------
void Flow::phase_save_setup(GameLib& gl) { g.menu.menu_save_init(gl); }
void Flow::phase_save(GameLib& gl) {
  Menu& m = g.menu;
  g.render.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  m.menu_save_ctrl(gl);
  if (gl.gamPha != pha::kSave) return;
  g.screens.title.title_menu_back(gl);
  m.menu_save_draw(gl);
  if (gl.title_jump != 0 || gl.clr_save_flg != 0) m.cock_waku_draw(gl, 0);
}

// ---- point shop with the review page (80, 81) -------------------------------------------
void Flow::phase_point_shop_start(GameLib& gl) {
  g.screens.open_hosted(gl, g.screens.review);
  gl.gamPha = pha::kPointShop;
}
void Flow::phase_point_shop(GameLib& gl) {
  Menu& m = g.menu;
  g.screens.title.draw_title(gl);
  m.kakin_chk_ctrl(gl);
  if (gl.gamPha != pha::kPointShop) return;
  m.kakin_menu_draw(gl, 0);
  m.cock_waku_draw(gl, 0);
}

// ---- social page (100, 102) -------------------------------------------------------------
void Flow::phase_social_page(GameLib& gl) {
  g.device.news_window_release();
  gl.gamPha = pha::kOpenLink;
}
void Flow::phase_open_link(GameLib& gl) {
  gl.gamPha = pha::kTitleSetup;
  g.render.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  plat::log_info(kNoSocialPage);
}

// ---- contact mail (106, 107) ------------------------------------------------------------
void Flow::phase_contact(GameLib& gl) {
  g.device.news_window_release();
  gl.gamPha = pha::kContactMail;
}
void Flow::phase_contact_mail(GameLib& gl) {
  gl.gamPha = pha::kTitleMenu;
  g.core.otoiawase_wait = 8;  // the title ignores input for 8 passes
  g.device.otoiawase_req();
}

// ---- screens nothing enters ---------------------------------------------------------------

// Nothing sets phases 101 or 112 (113 follows only from 112): these do nothing.
void Flow::phase_social_question(GameLib& gl) { (void)gl; }
void Flow::phase_agreement_setup(GameLib& gl) { (void)gl; }
void Flow::phase_agreement(GameLib& gl) { (void)gl; }
