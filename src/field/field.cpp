#include "field/field.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "device/device.h"
#include "field/field_state.h"
#include "render/render.h"

Field::Field(gameSystem& game)
    : MapFiles(game),
      MapTiles(game),
      MapSheets(game),
      LandHit(game),
      MapProbes(game),
      MapLoader(game),
      FieldChr(game),
      FieldChrDraw(game),
      FieldView(game),
      MapDraw(game),
      FieldTrap(game),
      FieldSpecialKeys(game),
      MiniMap(game),
      FloorLabel(game),
      WorldMap(game),
      TopObj(game),
      g(game) {}

void Field::coroutine_map_res_read_start(GameLib& gl) { map_res_read_start(gl); }
bool Field::coroutine_map_res_read_step(GameLib& gl) { return map_res_read_step(gl); }

void Field::map_chr_img_free(GameLib& gl) { g.render.map_chr_img_free(gl); }

void Field::map_chr_img_keep_room() {
  Render& r = g.render;
  // The character, monster and web sheets, the clouds' and the system
  // sheets, and the system textures: image slot n is texture slot n.
  for (int s : {0, 12, 14, 15, 16, kWebSlot, 11, 49, 39, 44}) r.keep_spare(s);
  for (int i = 0; i < 14; ++i) r.keep_spare(TextureStore::kSysTexFirst + i);
}
// The map music comes from the sound driver.
void Field::map_bgm_req_set(GameLib& gl) {
  (void)gl;
  g.device.map_bgm_req_set();
}

int Field::talk_chk(GameLib& gl) {
  // The same probe a finished step makes: the controlled character's place
  // and the way it moved.
  const int p = gl.fs().plyIdx & 1;
  const size_t u = static_cast<size_t>(p);
  return MapProbes::talk_chk(gl, p, gl.fs().gchr_x[u], gl.fs().gchr_y[u], gl.fs().gchr_move_muki[u], 0);
}

// The enclosure characters' areas, in cells: -1 outside every one; inside,
// 1 on the enclosure's own cell (one right of its left edge, two below its
// top), 0 on any other of its cells.
int Field::kakoi_wlk_chk(GameLib& gl, int mx, int my) {
  const int cnt = std::clamp<int>(gl.fs().kakoi_cnt, 0, static_cast<int>(gl.fs().kakoi_num.size()));
  for (int i = 0; i < cnt; ++i) {
    const int k = gl.fs().kakoi_num[static_cast<size_t>(i)];
    if (k < 0 || k >= 200) continue;
    const auto u = static_cast<size_t>(k);
    const int left = gl.fs().gchr_x[u] / 60, top = gl.fs().gchr_y[u] / 60;
    const int w = gl.fs().gchr_atr_size_x[u] / 60, h = gl.fs().gchr_atr_size_y[u] / 60;
    if (mx < left || mx >= left + w || my < top || my >= top + h) continue;
    return mx == left + 1 && my == top + 2 ? 1 : 0;
  }
  return -1;
}

// The map load's resets: the effect buffers, the battle wait conditions of
// the message games and the scripted-battle work.
void Field::effect_work_init(GameLib& gl) {
  (void)gl;
  g.render.efe_all_reset();
}
void Field::btl_wait_jyoken_reset(GameLib& gl) { g.hooks.field_events->btl_wait_jyoken_reset(gl); }
void Field::btl_eve_work_init(GameLib& gl) { gl.fs().btl_eve_work_clear(); }
// Waiting for the moving floors and the encounters.
int Field::bos_war_item_spc_chk(GameLib& gl, int kind) {
  (void)gl, (void)kind;
  return 0;
}

int8_t Field::move_muki_get(GameLib& gl, int srcX, int srcY, int dstX, int dstY) {
  (void)gl;
  const int dx = static_cast<int16_t>(dstX - srcX), dy = static_cast<int16_t>(dstY - srcY);
  if (std::abs(dx) < std::abs(dy)) return srcY < dstY ? 3 : 1;
  return dstX < srcX ? 2 : 0;
}

