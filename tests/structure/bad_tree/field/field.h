/*
 * The field stands above the menu, so this include points down the floors.
 */
#pragma once
#include "menu/menu.h"
class Field {};
