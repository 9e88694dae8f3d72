#include "tables/menu_text_tables.h"

std::string MenuTextTables::soft_key_label(int n) const {
  (void)n;
  return {};
}
