#pragma once
// Guarded access to the party's state in the saved arrays. The indexes are
// named in core/saved_index.h; a per-character value adds the character
// number (0-7) to its base.
#include <cstdint>

#include "core/saved_index.h"

struct GameLib;

namespace party_store {
// Word idx of scr_hensu; an index outside the array reads 0 and a write
// there is ignored, logged once per site.
int16_t var(const GameLib& gl, int idx, const char* site);
void set_var(GameLib& gl, int idx, int32_t value, const char* site);
// Character numbers 0-7; anything else is logged once per site.
bool chr_ok(int chr, const char* site);
}  // namespace party_store
