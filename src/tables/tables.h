#pragma once
// The tables built with the game object (constructor-built) and the static
// tables. Each group of tables lives in its own source file.
#include <array>
#include <cstdint>
#include <string>

#include "tables/achievement_tables.h"
#include "tables/battle_data_tables.h"
#include "tables/feature_tables.h"
#include "tables/input_tables.h"
#include "tables/item_tables.h"
#include "tables/layout_tables.h"
#include "tables/map_area_tables.h"
#include "tables/menu_text_tables.h"
#include "tables/monster_tables.h"
#include "tables/party_tables.h"
#include "tables/sheet_tables.h"
#include "tables/sound_tables.h"
#include "tables/title_tables.h"
#include "tables/world_tables.h"

struct Tables : SheetTables, LayoutTables, InputTables, SoundTables, PartyTables, MonsterTables, TitleTables, AchievementTables,
                MapAreaTables, ItemTables, BattleDataTables, WorldTables, FeatureTables, MenuTextTables {
  // Small shared constants of the game object.
  static constexpr int32_t ONE_PAGE_SAVE = 10;
  static constexpr std::array<int32_t, 20> col_tbl{0xFFFFFF, 0x202020, 0xFF7676, 0x1FC2FF, 0x00FF7E, 0xFF9C00, 0xFFFC00,
                                                   0xFF92D5, 0xD79FFF, 0x00F6FF, 0xFFFFFF, 0xFFFF00, 0x00CC00, 0xEE66FF,
                                                   0x00FFFF, 0x3F3F3F, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  // Pixel sizes (width, height) of the system pictures.
  static constexpr std::array<int32_t, 14> image_file_size{114, 114, 114, 114, 256, 256, 256,
                                                           256, 256, 256, 256, 256, 256, 256};
};
