#pragma once
// Field field; (a comment holds nothing)
#include "field/field.h"
class Hud {
  Field& field;
};
