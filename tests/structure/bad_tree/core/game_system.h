/*
 * Reaches from core up to the field's header, which pulls in the menu's in turn.
 */
#pragma once
#include "core/game_lib.h"
#include "field/field.h"
class gameSystem {};
