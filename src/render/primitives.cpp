#include "render/primitives.h"

#include "core/game_system.h"

void Primitives2D::fillRectRGB(float sx, float sy, float szx, float szy, uint32_t col, int pri, int buff_mode) {
  (void)sx, (void)sy, (void)szx, (void)szy, (void)col, (void)pri, (void)buff_mode;
}
