#pragma once
#include "core/game_lib.h"
