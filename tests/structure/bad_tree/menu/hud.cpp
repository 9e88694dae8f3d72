// #include "field/field.h" in a comment includes nothing
#include "field/field_state.h"
#include "menu/menu.h"

#include "field/field.h"
