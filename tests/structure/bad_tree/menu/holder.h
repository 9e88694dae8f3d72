/*
 * Holds a Field by value, which needs the complete class and not just a forward declaration.
 */
#pragma once
#include "field/field.h"
class Holder {
  Field field;
};
