#pragma once
// Achievements and the play statistics counters, with the notice banner.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class gameSystem;
struct GameLib;

class Achievements {
 public:
  static constexpr int kNotifyQueue = 10;
  static constexpr int kGcSaveSize = 16;

  explicit Achievements(gameSystem& g) : g(g) {}

  // ---- statistics counters and levels
  void Update_Counter(int idx, int32_t data);
  void trophy_data_chk(int idx);
  void tropy_data_analytics_achivement_req(int idx);
  void tropy_data_achivement_exec(int mode);
  void tropy_data_analytics_achivement_init();
  void tropy_data_analytics_achivement_exec(int mode) { tropy_data_achivement_exec(mode); }
  // The value a level row is measured on (completion in percent for the
  // bestiary entries).
  int32_t counter_value(int idx);

  // ---- achievement bits
  void trophy_set(int mode, int num);
  void scr_trophy_set(int mode, int num) { trophy_set(mode, num); }
  int trophy_set_sub(int mode, int num, int reset);
  int trophy_trans_chk() const;
  // The identifier of row {id, num}; "" when no row matches.
  std::string trophy_id_chk_trans(std::array<int8_t, 8>& buff, std::array<int8_t, 8>* buff_trans, int id, int num,
                                  int mode);
  int trophy_tbl_idx_get(int id, int num) const;
  void notify_achievement_msg_get(int id, int num, std::array<std::string, 1>& title,
                                  std::array<std::string, 1>& message) const;
  static int bit_data_get(const int8_t* bytes, int num, int len);
  static void bit_data_set(int8_t* bytes, int num, int len, bool set);
  static int bit_data_cnt_get(const int8_t* bytes, int chk, int len);

  // ---- the achievement record and the game-service hand-over
  void game_center_ctrl_init();
  int game_center_data_load();
  int game_center_data_save();
  int game_center_ctrl();  // 1 while the hand-over holds the frame

  // The platform game service: none exists in this build.
  int gc_isGameCenterAvailable() const { return 0; }
  void gc_reportAchievement(double, const std::string&) {}
  void gc_showLeaderboard() {}
  void gc_showTrophyboard() {}
  void gc_SignIn() {}
  void gc_SignOut() {}
  void gc_reportScore(int64_t, const std::string&) {}
  void gc_resetAchievement() {}
  void gc_achivement_ctrl(int) {}
  void gc_resign_in_chk() {}
  void scr_hensu_set_analytics_achivement_chk(int, int) {}
  void scr_flg_set_analytics_achivement_chk(int, int) {}
  void gc_notifyAchievement(const std::string& title, const std::string& message) { notify_req(title, message); }

  // ---- the notice banner
  void notify_ctrl_init();
  // Queues a banner; with ten already waiting the new one is dropped.
  void notify_req(std::string_view title, std::string_view message);
  void notify_ctrl();
  void setPosNotifyCtrl();
  int isNotifyCtrlIn();
  int isNotifyCtrlOut();

  // ---- state
  std::array<int8_t, 8> game_center_save{};
  std::array<int8_t, 8> game_center_save_trans{};
  std::array<int8_t, 8> game_center_save_back{};
  std::array<int8_t, 8> game_center_save_back_trans{};
  int32_t trppy_data_ana_ach_hidx = -1;
  int32_t trppy_data_ana_ach_fidx = -1;
  int32_t trppy_data_ana_ach_fmem = -1;
  int32_t game_center_access = 0;
  int32_t game_center_chk_timer = 0;
  int32_t gc_authenticateLocalPlayer_result = 0;
  int32_t loop_trophy = 0;
  int32_t idx_trophy = 0;
  int32_t code_trophy_num = 0;

  std::array<std::string, kNotifyQueue> notify_tit{};
  std::array<std::string, kNotifyQueue> notify_mes{};
  int32_t notify_req_idx = 0;
  int32_t notify_req_cnt = 0;
  int32_t notify_draw_idx = 0;
  int32_t notify_pha = 0;
  std::string notify_draw_tit;
  std::string notify_draw_mes;
  int32_t notify_x = 0, notify_y = 0, notify_w = 0;
  int32_t notify_h = 80, notify_th = 46, notify_mh = 34, notify_dy = 100, notify_spd = 20, notify_wait = 50;
  int32_t n_icon_x = 0, n_icon_w = 0;

 private:
  gameSystem& g;
  void notify_take_next();
  void notify_draw();
};
