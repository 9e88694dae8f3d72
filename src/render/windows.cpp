#include "render/windows.h"

#include "core/game_system.h"

void Windows::setClip(int x, int y, int sx, int sy) {
  Render& r = g.render;
  r.clip_x = x;
  r.clip_y = y;
  r.clip_w = sx;
  r.clip_h = sy;
}
