#include "device/device.h"

#include "core/game_system.h"

Device::Device(gameSystem& game) : binding(game.platform), g(game) {}

// ---- input: waiting for the key word, touch and on-screen button code.
void Device::key_old_posi_work_init() {}
void Device::sys_key_init(int width, int height) {
  (void)width;
  (void)height;
}
void Device::sys_key_req_init() {}

// ---- sound driver: waiting for the mixer code. The flags the frame driver
// reads are kept so its pause and focus sequences run as they will.
void Device::snd_init() { snd_init_flg = true; }
void Device::snd_table_set() {}
void Device::snd_table_trans() {}
void Device::snd_table_release(int mode) { (void)mode; }
void Device::snd_resume(int bgm, int steps) {
  (void)bgm;
  (void)steps;
}
void Device::se_stop(int ch) { (void)ch; }
void Device::bgm_stop() {}

// ---- adverts and achievements: waiting for their code.
void Device::advert_init() {}
void Device::advert_frame_step() {}
void Device::game_center_ctrl_init() {}
