/*
 * Fills and empties the numbered image slots that hold a map's graphics. On a map change,
 * monster_sheets reads the map's row of the monster table, loads its sheets into slots 14 to 16
 * and records in the field state which slot each row entry draws from. On a pause, map_img_free
 * deletes slots by game phase, and map_img_set loads them again, one step per call, chosen by the
 * core's step counter. The two must agree on slots: what the free deletes in a phase has to come
 * back in that phase. gatya_img_load_flg carries one such fact across the pause.
 */
#include "field/map_sheets.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/def.h"
#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field_state.h"
#include "platform/platform.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
// Passed to the renderer when a sheet takes no palette; the monster table uses the same value in
// its palette column.
constexpr int kNoPal = 120;
constexpr int kMonSlot0 = 14;
constexpr int kMonsterSheetBase = 9999;
constexpr int kLotterySlot = 48;
}  // namespace

// The palette of images 26 to 28, passed as 0 to 2, or -1 for none. Image 27 with ofs 1 gives 72;
// image 28 has no palette at all.
int MapSheets::bos_pal_num_get(int img, int ofs) {
  static constexpr std::array<std::array<int, 2>, 3> kRows{{{48, -1}, {67, 72}, {-1, -1}}};
  static constexpr std::array<int, 3> kLen{1, 2, 1};
  if (img < 0 || img > 2 || ofs < 0 || ofs >= kLen[static_cast<size_t>(img)]) return -1;
  return kRows[static_cast<size_t>(img)][static_cast<size_t>(ofs)];
}

// Both tables are reset first, so entries after an early exit stay marked free. put_dat is indexed
// by table entry, while use_img and pat_tbl are indexed by slot.
void MapSheets::monster_sheets(GameLib& gl, int map, bool check_len) {
  for (auto& e : gl.fs().map_mon_put_dat) e = {static_cast<int16_t>(kFree), 0};
  gl.fs().map_mon_use_img.fill(static_cast<int16_t>(kFree));
  const auto& tbl = WorldTables::map_mon_png_tbl;
  // A map past the table has no monster sheets (also for the caller that
  // does not compare the number: a row past the table is never read).
  (void)check_len;
  if (map < 0 || map >= static_cast<int>(tbl.size())) return;
  const auto row = tbl[static_cast<size_t>(map)];
  // A row holds triples of image, flag and palette; the bound on 3 * j + 2 keeps a short row from
  // being read past its end.
  for (int j = 0; j < kMonEntries && 3 * j + 2 < static_cast<int>(row.size()); ++j) {
    const int img = row[static_cast<size_t>(3 * j)];
    if (img == -1) break;
    const int flag = row[static_cast<size_t>(3 * j + 1)];
    const int ofs = row[static_cast<size_t>(3 * j + 2)];
    // The palette is stored plus one, so palette 0 differs from none: image 5 with palette 2 gives
    // 773, without a palette 5.
    const int key = img | ((ofs == kNoPal ? 0 : ofs + 1) << 8);
    int l = -1;
    // Slots fill from the front and none is emptied in this loop, so a sheet already held is found
    // before a free slot.
    for (int s = 0; s < kMonSlots; ++s) {
      const int held = gl.fs().map_mon_use_img[static_cast<size_t>(s)];
      if (held == kFree || held == key) {
        l = s;
        break;
      }
    }
    // A fourth distinct sheet ends the whole row, even if a later entry could share a loaded slot.
    if (l < 0) return;
    int pal = kNoPal;
    if (ofs != kNoPal) {
      // Lower images compute the palette, so image 5 with ofs 2 gets 37; images above 28 keep
      // none.
      if (img < 26) pal = img + 16 * ofs;
      else if (img <= 28) {
        pal = bos_pal_num_get(img - 26, ofs);
        if (pal < 0) pal = kNoPal;
      }
    }
    const auto ul = static_cast<size_t>(l);
    // Entries that share image and palette load the sheet once and then just point at its slot.
    if (gl.fs().map_mon_use_img[ul] == kFree) {
      g.render.image_ptn_set_name(gl, "set", kMonSlot0 + l, {}, -1, kMonsterSheetBase + img, pal);
      gl.fs().map_mon_use_img[ul] = static_cast<int16_t>(key);
    }
    gl.fs().map_mon_put_dat[static_cast<size_t>(j)] = {static_cast<int16_t>(kMonSlot0 + l), static_cast<int16_t>(flag)};
    const int mw = MonsterTables::get_mon_image_size(img, 0);
    const int mh = MonsterTables::get_mon_image_size(img, 1);
    gl.fs().map_mon_pat_tbl[ul] = {0, 0, static_cast<int16_t>(mw), static_cast<int16_t>(mh), 0, 0};
  }
}

// The web sheet comes with the map's character sheets (a battle's
// background takes its slot meanwhile).
void MapSheets::map_chr_img_set2(GameLib& gl, int map) {
  monster_sheets(gl, map, true);
  g.field.cobweb_img_set(gl);
}

void MapSheets::map_chr_img_set(GameLib& gl, int map) {
  g.render.image_ptn_set_name_png(gl, "set", 0, {}, -1, 2, kNoPal);
  g.render.image_ptn_set_name_png(gl, "set1", 12, {}, -1, 20, kNoPal);
  monster_sheets(gl, map, false);
  g.field.cobweb_img_set(gl);
}

// The font entries become -1 along with the deletion, so no index to a deleted texture remains in
// the shared data.
void MapSheets::app_image_delate(GameLib& gl) {
  (void)gl;
  for (int i = 0; i < 14; ++i) {
    g.render.deleteTexture2(TextureStore::kSysTexFirst + i);
    g.shared_data.sys_tex_font[static_cast<size_t>(i)] = -1;
  }
  g.platform.unload_unused_resources();
}

void MapSheets::map_img_free(GameLib& gl) {
  Render& r = g.render;
  // Must run before slot 48 is deleted below. A 1 is kept, so a second free before the reload,
  // which finds the slot empty, does not lose the fact.
  if (gl.fs().gatya_img_load_flg != 1) gl.fs().gatya_img_load_flg = r.chk_use_image(gl, kLotterySlot) != 0 ? 1 : 0;
  for (int s : {39, 59, 31, 48, 58, 52, 44, 53}) r.image_delete(gl, s);
  const bool field = gl.gamPha == pha::kField, world = gl.gamPha == pha::kWorldMap;
  if (field) app_image_delate(gl);
  for (int s : {35, 36, 46, 47, 54, 55, 56}) r.image_delete(gl, s);
  if (field || world) {
    for (int s : {0, 12, 11, 49, 51, 50, 57}) r.image_delete(gl, s);
    // Slots 1 and 2 stay loaded on field maps from 1 up, because map_img_set reloads them just for
    // the world map and map 0.
    if (world || gl.scr_hensu[hensu::kFieldMap] < 1) {
      r.image_delete(gl, 1);
      r.image_delete(gl, 2);
    }
  }
  // The glyph fonts stay: they are rebuilt from the font file on demand.
  g.platform.collect_garbage();
  g.platform.collect_garbage();
  g.platform.unload_unused_resources();
}

// Runs the step that map_img_set_cnt names, without advancing it here. Returns 1 when the step is
// finished and 0 when the caller has to call again.
int MapSheets::map_img_set(GameLib& gl) {
  Render& r = g.render;
  const Tables& t = g.tables;
  const int cnt = g.core.map_img_set_cnt;
  const bool field = gl.gamPha == pha::kField, world = gl.gamPha == pha::kWorldMap;
  bool ran = true;
  switch (cnt) {
    case Def::IMG_MAP_SET_FONT:
      // The glyph fonts were kept over the pause; nothing to load.
      break;
    case Def::IMG_MAP_SET_JYOU:
      r.image_ptn_set_name_png(gl, "set", 52, t.sys00_ptn, 0, 6, kNoPal);
      r.image_ptn_set_name_png(gl, "set", 44, t.sys01_ptn, 358, 5, kNoPal);
      r.image_ptn_set_name_png(gl, "set", 31, t.sys05_ptn, 399, 19, kNoPal);
      if (gl.fs().gatya_img_load_flg != 0) {
        r.image_ptn_set_name_png(gl, "set", 48, t.sys03_ptn, 391, 20, kNoPal);
        r.image_ptn_set_name_png(gl, "set", 58, t.sys04_ptn, 394, 26, kNoPal);
        // Cleared once the sheets are back, so the next free looks at the slot afresh.
        gl.fs().gatya_img_load_flg = 0;
      }
      r.image_ptn_set_name_png(gl, "set", 59, t.sys06_ptn, 400, 25, kNoPal);
      r.image_ptn_set_name_png(gl, "set1", 39, {}, -1, 25, kNoPal);
      if (field) r.app_image_load();
      r.menu_bup_img_set(gl);
      break;
    case Def::IMG_MAP_SET_HIJYOU: {
      const int map = gl.scr_hensu[hensu::kFieldMap];
      if (field || world) {
        map_chr_img_set(gl, map);
        r.char_font_set(gl, map == 0 ? 32 : 64);
        g.field.gctrl_map_png_set(gl, map, gl.scr_hensu[hensu::kFieldPlace]);
      }
      if (world) {
        const auto& imgs = WorldTables::world_map_img_tbl;
        const int w = std::clamp(g.field.get_now_world(gl), 0, static_cast<int>(imgs.size()) - 1);
        r.image_ptn_set_name_png(gl, "set", 1, {}, -1, imgs[static_cast<size_t>(w)], kNoPal);
      } else if (map < 1) {
        r.image_ptn_set_name_png(gl, "set", 1, t.worldmap_ptn, 444, 11, kNoPal);
        r.image_ptn_set_name_png(gl, "set", 2, t.worldmap_ptn, 450, 21, kNoPal);
      }
      break;
    }
    default:
      ran = false;
      break;
  }
  g.platform.collect_garbage();
  g.platform.collect_garbage();
  g.platform.unload_unused_resources();
  if (ran) {
    gl.reset_cnt = 0;
    return 1;
  }
  // An unknown step number waits: starting from 0, nine calls return 0 and the tenth returns 1 and
  // clears the counter.
  if (gl.reset_cnt >= 9 && gl.reset_cnt <= 254) {
    gl.reset_cnt = 0;
    return 1;
  }
  ++gl.reset_cnt;
  return 0;
}

void MapSheets::map_png_set(GameLib& gl, int map, int pal) {
  Render& r = g.render;
  g.device.game_q_save_wait = 3;
  r.image_delete(gl, 42);
  r.image_ptn_set_name(gl, "set1", 42, {}, -1, kMonsterSheetBase + map, pal < 0 ? kNoPal : pal);
  // No map of this game limits throws, so no map sets the throw limits.
  gl.fs().trwWlk[0] = -1;
  // Map 0 has no sheet for slot 29; for the others the index starts at 9999 with map 1.
  if (map == 0) return;
  r.image_ptn_set_name(gl, "set1", 29, g.tables.map_ex_ptn, 1406, 9998 + map, kNoPal);
}
