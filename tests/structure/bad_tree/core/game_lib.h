#pragma once
// Allowed: the ground aggregates a higher floor's state header.
#include "field/field_state.h"
struct GameLib {};
