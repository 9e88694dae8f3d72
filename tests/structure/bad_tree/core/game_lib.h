#pragma once
#include "menu/menu.h"
struct GameLib {};
