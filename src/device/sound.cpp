#include "device/sound.h"

#include "core/game_system.h"

// ---- sound driver: waiting for the mixer code. The flags the frame driver
// reads are kept so its pause and focus sequences run as they will.
void SoundDriver::snd_init() { snd_init_flg = true; }
void SoundDriver::snd_table_set() {}
void SoundDriver::snd_table_trans() {}
void SoundDriver::snd_table_release(int mode) { (void)mode; }
void SoundDriver::snd_resume(int bgm, int steps) {
  (void)bgm;
  (void)steps;
}
void SoundDriver::se_stop(int ch) { (void)ch; }
void SoundDriver::bgm_stop() {}

