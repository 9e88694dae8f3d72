#pragma once
// A screen stands above the field and the menu toolkit.
#include "field/field.h"
#include "menu/menu.h"
#include "screens/screens.h"
class ShopScreen {};
