// Captured-monster materials: the carried list (6 slots, each with an
// element) and the home list (100 slots) in the saved variables. A material
// is one word (level << 9) | monster, read unsigned; 0 is an empty slot.
#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"

namespace {

constexpr int kCarriedSlots = 6;
constexpr int kHomeSlots = 100;

int list_first(int mode) { return mode == 0 ? hensu::kCarriedMaterials : hensu::kHomeMaterials; }
int list_size(int mode) { return mode == 0 ? kCarriedSlots : kHomeSlots; }

uint16_t word_at(const GameLib& gl, int idx) { return static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(idx)]); }
void set_word(GameLib& gl, int idx, int w) { gl.scr_hensu[static_cast<size_t>(idx)] = static_cast<int16_t>(w); }

// Moves the occupied slots of [first, first + n) from slot `from` on to the
// front, in their order; with elements, each carried element goes along.
void pack(GameLib& gl, int first, int n, int from, bool elements) {
  for (int s = std::max(from, 0); s < n; ++s) {
    if (word_at(gl, first + s) != 0) continue;
    for (int t = s + 1; t < n; ++t) {
      if (word_at(gl, first + t) == 0) continue;
      set_word(gl, first + s, word_at(gl, first + t));
      set_word(gl, first + t, 0);
      if (elements) {
        gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + s)] =
            gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + t)];
      }
      break;
    }
  }
}

}  // namespace

int Party::sozai_word(int mon_no, int lv) { return ((lv << 9) | (mon_no & 0x1FF)) & 0xFFFF; }

int Party::sozai_ref_word(const GameLib& gl, int ref) const {
  if (ref >= 0 && ref < kHomeSlots) return word_at(gl, hensu::kHomeMaterials + ref);
  if (ref >= 9000 && ref < 9000 + kCarriedSlots) return word_at(gl, hensu::kCarriedMaterials + ref - 9000);
  return 0;
}

int Party::monster_element(GameLib& gl, int mon_no) {
  // The monster data's element (value 7 of the monster's record), as the
  // monster loader leaves it in element 13 of the monster work.
  int32_t zoku = 0;
  if (!g.party.monster_data_value(gl, mon_no, 7, zoku)) zoku = 0;
  if (zoku < 0 || zoku > 4) {
    plat::log_once("party-material-element",
                   "monster " + std::to_string(mon_no) + " has element " + std::to_string(zoku) + "; taken as none");
    zoku = 0;
  }
  gl.zukan_monster_dat_tbl[13] = zoku;
  return zoku;
}

int Party::get_have_sozai_num(GameLib& gl, int mode, int mon_no) {
  if (mode != 0 && mode != 1) return 0;
  int n = 0;
  for (int s = 0; s < list_size(mode); ++s) {
    const int w = word_at(gl, list_first(mode) + s);
    if (w != 0 && (mon_no == -1 || (w & 0x1FF) == mon_no)) ++n;
  }
  return n;
}

int Party::have_sozai_add(GameLib& gl, int mon_no, int lv, int zoku, int mode, int sidx) {
  if (mode != 0 && mode != 1) return 1;
  const int first = list_first(mode), n = list_size(mode);
  if (sidx >= 0) {
    if (sidx < n) set_word(gl, first + sidx, sozai_word(mon_no, lv));
    return 1;
  }
  for (int s = 0; s < n; ++s) {
    if (word_at(gl, first + s) != 0) continue;
    set_word(gl, first + s, sozai_word(mon_no, lv));
    if (mode == 0) set_word(gl, hensu::kCarriedElements + s, zoku);
    return 0;
  }
  return 1;
}

void Party::have_sozai_add_first(GameLib& gl, int mon_no, int lv, int zoku) {
  auto& v = gl.scr_hensu;
  if (get_have_sozai_num(gl, 0, -1) >= kCarriedSlots) {
    // Carried slot 5 goes to the front of the home list. Callers hold at
    // most 105 materials here, so home slot 99 is free.
    for (int n = kHomeSlots - 1; n > 0; --n) v[static_cast<size_t>(hensu::kHomeMaterials + n)] = v[static_cast<size_t>(hensu::kHomeMaterials + n - 1)];
    v[static_cast<size_t>(hensu::kHomeMaterials)] = v[static_cast<size_t>(hensu::kCarriedMaterials + 5)];
  }
  for (int n = kCarriedSlots - 2; n >= 0; --n) {
    v[static_cast<size_t>(hensu::kCarriedMaterials + n + 1)] = v[static_cast<size_t>(hensu::kCarriedMaterials + n)];
    v[static_cast<size_t>(hensu::kCarriedElements + n + 1)] = v[static_cast<size_t>(hensu::kCarriedElements + n)];
  }
  set_word(gl, hensu::kCarriedMaterials, sozai_word(mon_no, lv));
  set_word(gl, hensu::kCarriedElements, zoku);
}

void Party::have_sozai_add_idx(GameLib& gl, int idx, int mon_no, int lv, int zoku, int mode) {
  (void)mode;
  if (idx < 0 || idx >= kCarriedSlots) return;
  set_word(gl, hensu::kCarriedMaterials + idx, sozai_word(mon_no, lv));
  set_word(gl, hensu::kCarriedElements + idx, zoku);
}

void Party::have_sozai_del(GameLib& gl, int idx, int mode, int pack_flg) {
  if ((mode != 0 && mode != 1) || idx < 0 || idx >= list_size(mode)) return;
  const int first = list_first(mode);
  if (word_at(gl, first + idx) == 0) return;
  set_word(gl, first + idx, 0);
  if (mode == 1 && pack_flg == 0) pack(gl, first, kHomeSlots, idx, false);
}

void Party::home_sozai_pack(GameLib& gl) { pack(gl, hensu::kHomeMaterials, kHomeSlots, 0, false); }

void Party::sozai_all_pack(GameLib& gl) {
  // The home list is packed too, so an older save with gaps refills whole.
  home_sozai_pack(gl);
  pack(gl, hensu::kCarriedMaterials, kCarriedSlots, 0, true);
  const int c = get_have_sozai_num(gl, 0, -1), h = get_have_sozai_num(gl, 1, -1);
  if (h < 1 || c > 5) return;
  const int moves = std::min(kCarriedSlots - c, h);
  for (int i = 0; i < moves; ++i) {
    const int w = word_at(gl, hensu::kHomeMaterials);
    const int mon = w & 0x1FF;
    gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(mon);
    const int zoku = monster_element(gl, mon);
    have_sozai_add(gl, mon, w >> 9, zoku, 0, -1);
    have_sozai_del(gl, 0, 1, 0);
  }
}
