#include "tables/item_tables.h"
