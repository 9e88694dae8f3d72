// The game object's side of the host bridge: the contact mail, the news
// pop-up, the store review link and the network check.

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/log.h"
#include "platform/platform.h"

void Device::otoiawase_req() {
  binding.otoiawase_req(binding.contact_id);
  binding.tarvo_plugin_end();
}

void Device::news_window_ctrl() {
  if (news_flg != 0) return;  // one request until the pop-up is released
  news_flg = 1;
  // The left margin of the logical screen in device pixels. The renderer's
  // view_x is not there yet; this is the same value worked out from the
  // screen offset.
  const Core& c = g.core;
  const float view_x = c.screen_width != 0
                           ? static_cast<float>(c.screen_ofx) * static_cast<float>(g.platform.pixel_width()) /
                                 static_cast<float>(c.screen_width)
                           : 0.0f;
  const int x = static_cast<int>(view_x + 4.0f);
  const int y = g.platform.pixel_height() - 100;
  binding.news_req(x, y);
}

void Device::news_window_release() {
  if (news_flg == 0) return;
  binding.news_release();
  binding.tarvo_plugin_end();
  news_flg = 0;
}

void Device::news_window_release2() {
  if (news_flg == 0) return;
  binding.news_release2();
  binding.tarvo_plugin_end();
  news_flg = 0;
}

void Device::news_window_init() { news_flg = 0; }

bool Device::review_jump_set() {
  GameLib& gl = g.gameLibWork;
  // The review counts as done only when the store's page really opened.
  if (!binding.open_store_page(pack_name)) {
    plat::log_once("review-not-opened", "the store's review page did not open: the review is not marked as done");
    return false;
  }
  gl.review_flg = 0;
  back_draw_cnt = 3;
  gl.sys_save[sys::kReviewDone] = 1;
  setRecord(0, gl.sys_save, static_cast<int>(gl.sys_save.size()));
  data_idx_save_short(gl.kakin_hensu, 6, 0, static_cast<int>(gl.kakin_hensu.size()));
  if (gl.title_jump != 0) return true;
  // End a review message game that is running.
  if (gl.scr_hensu[hensu::kMessageGameKind] == 9) {
    gl.scr_hensu[hensu::kMessageGameState] = 1;
    gl.scr_hensu[hensu::kMessageGameKind] = 0;
  }
  gl.cptDrw &= ~cpt::kPointShop;  // the review link's draw request shares the bit
  return true;
}

int Device::jump_web_page2(const std::string& url, const std::string& error_url) {
  return binding.jump_web_page2(url, error_url);
}

int Device::network_act_chk(int mode) {
  if (mode == 0) {
    network_act = binding.netWorkCheck() != 0;
    return 1;
  }
  return network_act ? 1 : 0;
}

void Device::java_string_field_get(const std::string& field, bool is_static, const std::string& data) {
  (void)field;
  (void)is_static;
  (void)data;
}
