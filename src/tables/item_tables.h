#pragma once
// Item records, shops, effects, equipment and item texts.
#include <array>
#include <cstdint>
#include <string>

struct ItemTables {
};
