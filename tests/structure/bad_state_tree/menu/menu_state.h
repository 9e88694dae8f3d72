/*
 * The menu's own state; walk() on the field floor above may also write mnuFlg.
 */
#pragma once
struct MenuLib {
  int mnuFlg = 0;
};
