// The host bridge on a host without the Android plug-ins: each request is
// logged and answered as such a host would answer it. Calls that reach the
// platform are guarded so that a failing host never stops the game.
#include "device/binding.h"

#include <exception>

#include "platform/log.h"
#include "platform/platform.h"

namespace {

// Runs a host call; a failure is logged and the fallback answer returned.
template <class T, class F>
T guarded(const char* what, T fallback, F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    plat::log_warn(std::string("host call failed (") + what + "): " + e.what());
  } catch (...) {
    plat::log_warn(std::string("host call failed (") + what + ")");
  }
  return fallback;
}

}  // namespace

// ---- paths, identity and version

std::string Binding::get_mem_path() {
  if (no != 0) return {};
  return guarded<std::string>("files folder", {}, [&] {
    std::string dir = platform_.files_dir();
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
  });
}

std::string Binding::get_package_name() {
  if (no != 0) return {};
  return package_name;
}

std::string Binding::ver_str_get() {
  if (no != 0) return {};
  return guarded<std::string>("version code", {}, [&] {
    if (version_code < 0) {
      plat::log_warn("host has no version code; the version text stays empty");
      return std::string();
    }
    return format_version(version_code);
  });
}

std::string Binding::format_version(int32_t code) {
  return std::to_string(code / 100) + "." + std::to_string(code % 100 / 10) + "." + std::to_string(code % 10);
}

std::string Binding::model_name_get() {
  if (no != 0) return {};
  return "Android";
}

// The developer studio's plug-in does not exist: every query through it
// answers 0 or nothing.
void Binding::qel_plugin_init() {}
std::string Binding::get_sdcard_path() { return {}; }
void Binding::qel_plugin_end() {}
int Binding::galaxy_chk() { return 0; }
int Binding::sdcard_read_chk() { return 0; }
int Binding::get_used_heap(int* arr) {
  (void)arr;  // left untouched
  return 0;
}

// ---- contact mail, news pop-up and links

void Binding::otoiawase_req(const std::string& contact) {
  if (no != 0) return;
  guarded<int>("contact mail", 0, [&] {
    ++requests;
    plat::log_info("contact mail (" + contact + ") requested: this host has no contact-mail plug-in");
    return 0;
  });
}

void Binding::news_req(int x, int y) {
  if (no != 0) return;
  ++requests;
  if (!has_activity) {
    // Without an activity the pop-up is never created.
    plat::log_info("news pop-up requested: this host has no news plug-in");
    return;
  }
  has_news_popup = true;
  if (IsAdOpen) {
    plat::log_info("news pop-up: hide");
    IsAdOpen = false;
  } else {
    adv_view_x = x;
    adv_view_y = y - 74;
    plat::log_info("news pop-up: show at " + std::to_string(adv_view_x) + "," + std::to_string(adv_view_y));
    IsAdOpen = true;
  }
}

void Binding::news_release() {
  if (no != 0) return;
  ++requests;
  if (!has_activity) return;
  has_news_popup = true;
  if (IsAdOpen) plat::log_info("news pop-up: hide");
  IsAdOpen = false;
}

void Binding::news_release2() { news_release(); }

// Nothing here holds the host's activity or plug-in objects, so there is
// nothing to dispose.
void Binding::tarvo_plugin_end() {}

int Binding::jump_web_page2(const std::string& url, const std::string& error_url) {
  (void)url;
  (void)error_url;
  return 0;  // opens nothing
}

int Binding::netWorkCheck() {
  if (no != 0) return 0;
  return 1;
}

bool Binding::open_store_page(const std::string& pack_name) {
  if (no != 0) return false;
  ++requests;
  const std::string url = store_url_prefix + pack_name;
  return guarded<bool>("store page", false, [&] {
    const bool ok = platform_.open_url(url);
    if (!ok) plat::log_warn("the store page could not be opened: " + url);
    return ok;
  });
}

// ---- consent dialog

void Binding::eulaView() {
  if (no != 0) return;
  guarded<int>("consent dialog", 0, [&] {
    ++requests;
    plat::log_info(has_activity ? "consent dialog requested"
                                : "consent dialog requested: this host has no consent plug-in");
    return 0;
  });
}
