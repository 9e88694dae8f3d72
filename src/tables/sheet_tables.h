#pragma once
// Image sheet and pattern tables.
#include <array>
#include <cstdint>

struct SheetTables {};
