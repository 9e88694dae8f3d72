// The field may not open a screen itself.
#include "field/field.h"
#include "screens/shop_screen.h"
