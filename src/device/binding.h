#pragma once
// The bridge to the host application. On the desktop there is no Android
// activity and none of the host's plug-ins: every call answers as a host
// without that plug-in would, and logs what was asked. URL opening goes to
// the platform.
#include <cstdint>
#include <string>

namespace plat {
class Platform;
}

class Binding {
 public:
  explicit Binding(plat::Platform& platform) : platform_(platform) {}

  int32_t no = 0;  // off switch; nothing sets it
  bool IsAdOpen = false;
  bool has_activity = false;    // no Android activity on the desktop
  bool has_news_popup = false;  // the news pop-up object exists
  // Where the host was last asked to show the news pop-up.
  int32_t adv_view_x = 0, adv_view_y = 0;

  // Settings of the build (moved out of the code into the host's settings).
  std::string contact_id = "MHDESK01";
  std::string store_url_prefix = "market://details?id=";
  int32_t version_code = 100;
  std::string package_name = "game.murok.hunters";

  std::string get_mem_path();
  std::string get_package_name();
  std::string ver_str_get();
  static std::string format_version(int32_t code);
  std::string model_name_get();
  void qel_plugin_init();
  std::string get_sdcard_path();
  void qel_plugin_end();
  int galaxy_chk();
  int sdcard_read_chk();
  int get_used_heap(int* arr);

  void otoiawase_req(const std::string& contact);
  void news_req(int x, int y);
  void news_release();
  void news_release2();
  void tarvo_plugin_end();
  int jump_web_page2(const std::string& url, const std::string& error_url);
  int netWorkCheck();
  bool open_store_page(const std::string& pack_name);
  void eulaView();

  void offline_bunner_view_on() {}
  void offline_bunner_view_off() {}
  void analytics_create() {}
  void analytics_destroy() {}
  void analytics_send(const std::string&, const std::string&, const std::string&, int) {}
  void preference_stat_set(const std::string&, int) {}
  void gcm_start() {}
  void gcm_add() {}
  void gcm_delete() {}
  void gcm_alarm() {}
  int xplay_chk() { return 0; }
  int xplay_key_chk() { return 0; }
  int isEnglishMode() { return 0; }
  int preference_stat_chk(const std::string&) { return 0; }
  int gcm_stat_get() { return 0; }

  // Count of host requests made (tests read it).
  int requests = 0;

 private:
  plat::Platform& platform_;
};
