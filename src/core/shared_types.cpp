/*
 * Fills one window's state from a short number list, using fixed defaults for missing entries.
 */
#include "core/shared_types.h"

void SetumeiWinCtrl::set(const int32_t* para, int cnt, int32_t ofx) {
  pos = -1;
  num = cnt >= 1 ? para[0] : -1;
  if (cnt >= 2) {
    pos = para[1];
    x = para[1];
    // With ofx 20, 10001 gives x = 618 and 10000 gives -20; pos keeps the raw code.
    if (x == 10001)
      x = ofx + 598;
    else if (x == 10000)
      x = -ofx;
  } else {
    x = -1;
  }
  y = cnt >= 3 ? para[2] : 88;
  w = cnt >= 4 ? para[3] : 362;
  h = cnt >= 5 ? para[4] : 392;
  type = cnt >= 6 ? para[5] : 0;
  fsize = 32;
  fcol = 0xFFFFFF;
  tofy = 14;
  tady = 36;
  iofy = 92;
  iady = 36;
  tcol = 0xFFFF;
}
