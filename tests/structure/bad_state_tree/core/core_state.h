/*
 * State of the lowest floor, so the menu's hud() above it may add to sysTim.
 */
#pragma once
struct CoreLib {
  int sysTim = 0;
};
