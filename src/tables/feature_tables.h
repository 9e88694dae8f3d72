#pragma once
// Option and system-menu tables, scripts and messages, greetings and profiles, crafting, lottery pot, arena and farm, battle stage and display tables, name input, staff roll and help pages.
#include <array>
#include <cstdint>
#include <string>

struct FeatureTables {
};
