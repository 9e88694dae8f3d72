#include "tables/feature_tables.h"
