#include "device/adverts.h"

#include "core/game_system.h"

// Waiting for the advert code.
void Adverts::advert_init() {}
void Adverts::advert_frame_step() {}
