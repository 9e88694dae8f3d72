#pragma once
// Allowed: core and its own folder's state headers.
#include "core/types.h"
#include "field/map_state.h"
#include "field/field.h"
struct FieldLib {};
