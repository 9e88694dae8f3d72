#pragma once
// Menu prompts and answers, option, soft-key and dialog texts.
#include <array>
#include <cstdint>
#include <string>

struct MenuTextTables {
  // Soft-key label n of the 42-entry label table (pending: the static
  // option and soft-key texts; the blank label until they land).
  std::string soft_key_label(int n) const;
};
