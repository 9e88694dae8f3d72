#pragma once
// Screen layouts, portraits, colours and digits.
#include <array>
#include <cstdint>

struct LayoutTables {};
