// The monster data file: read whole by the game, then values looked up by
// monster number and column (also past the records the file holds), and
// the monster work rows the battle builds from it in every form.
#include <cstdint>
#include <span>

#include "battle/battle_state.h"
#include "fuzz_support.h"
#include "battle/battle.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "tables/monster_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ResourceGame game;
  const std::span<const uint8_t> bytes(data, size);
  GameLib& gl = game.t.gl();
  Party& party = game.t.g().party;
  fuzz::write_file(game.path("set1_022.bytes"), bytes);
  party.monster_data_all_read(gl);

  const int records = MonsterTables::monster_file_records(bytes);
  const int values = MonsterTables::monster_file_values(bytes);
  for (int diff : {0, 2}) {
    gl.scr_flg[flg::kDifficulty] = static_cast<int8_t>(diff);
    for (int m : {-1, 0, 1, 199, 200, 248, 249, 300, 400, 401, 1023, records - 1, records})
      for (int k : {-1, 0, 1, 16, values - 1, values, 65535}) {
        int32_t out = 0;
        (void)party.monster_data_value(gl, m, k, out);
        (void)MonsterTables::monster_file_value(bytes, m, k, out);
        (void)MonsterTables::monster_file_value(bytes, MonsterTables::monster_row_for(m, diff), k, out);
      }
    Battle& b = game.t.g().battle;
    for (int m : {0, 1, 199, 200, 248, 249, 300, 346, 400, 401, records - 1, records}) {
      b.monster_set(gl, 0x8000 + (m & 0x7FFF), 0);
      b.monster_set(gl, 0x8000 + (m & 0x7FFF), 1);
      b.shoukan_mon_set(gl, m);
    }
    gl.bs().btl_esc_flg = diff != 0;
    gl.bs().now_monster_group_tbl = {0, 200, static_cast<int16_t>(records), 401};
    b.monster_set(gl, 0, 0);
    gl.zukan_monster_group_tbl[0] = 300;
    b.monster_set(gl, -1, 0);
    b.monster_set(gl, -2, 0);
  }
  return 0;
}
