// Special characters (objects whose place survives map changes and saves,
// kept in slots of the saved variables), the vanishing box countdown and
// the warp helper character.
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"

namespace {

// Keeps the special-character slots in the saved variables, where a slot holds a character number
// or 0 for empty and parallel entries hold its position, picture and facing. Searching and saving
// stop at the stored count, so a slot beyond it is ignored. The box countdown and the helper's
// removal work only on the live character arrays.
constexpr int32_t kHidden = 0x20, kRemoved = 0x10;

// The slots in use: the count, limited to the 20 slots.
int slots_used(const GameLib& gl) {
  // The count comes from saved data, so it is bounded before it serves as a loop limit: -3 gives 0
  // and 25 gives 20.
  const int n = gl.scr_hensu[hensu::kSpecialCount];
  return n < 0 ? 0 : n > Field::kSpecialSlots ? Field::kSpecialSlots : n;
}

}  // namespace

void Field::sp_chr_init(GameLib& gl) {
  for (int i = 0; i < kSpecialSlots; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kSpecialChara + i)] = 0;
  gl.scr_hensu[hensu::kSpecialCount] = 0;
}

int Field::sp_chr_idx_get(GameLib& gl, int chr) {
  const int n = slots_used(gl);
  for (int i = 0; i < n; ++i) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kSpecialChara + i)];
    // Since 0 marks an empty slot, asking for character 0 gives -1.
    if (c != 0 && c == chr) return i;
  }
  return -1;
}

// Mode 0 copies the live state of every filled slot; any other mode copies only the first slot
// holding chr.
void Field::chr_lift_save(GameLib& gl, int map, int place, int chr, int mode) {
  (void)map, (void)place;
  auto& v = gl.scr_hensu;
  const int n = slots_used(gl);
  for (int i = 0; i < n; ++i) {
    const int c = v[static_cast<size_t>(hensu::kSpecialChara + i)];
    if (c == 0 || (mode != 0 && c != chr)) continue;
    // The number indexes the character arrays below, so an invalid one is logged and its slot left
    // unchanged.
    if (c < 0 || c >= kChrMax) {
      plat::log_once("field-special-chr", "field: special character slot " + std::to_string(i) + " names character " +
                                              std::to_string(c) + ", which does not exist");
      continue;
    }
    const size_t k = static_cast<size_t>(c);
    v[static_cast<size_t>(hensu::kSpecialX + i)] = gl.fs().gchr_x[k];
    v[static_cast<size_t>(hensu::kSpecialY + i)] = gl.fs().gchr_y[k];
    v[static_cast<size_t>(hensu::kSpecialImage + i)] = gl.fs().gchr_image_num[k];
    v[static_cast<size_t>(hensu::kSpecialFacing + i)] = gl.fs().gchr_muki[k];
    if (mode != 0) return;
  }
}

void Field::tbox_tmp_think(GameLib& gl, int chr) {
  if (chr < 0 || chr >= kChrMax) return;
  const size_t b = static_cast<size_t>(chr);
  if ((gl.fs().gchr_flg[b] & kRemoved) != 0 || gl.fs().gchr_think_cnt[b] <= 0) return;
  const int left = --gl.fs().gchr_think_cnt[b];
  gl.fs().gchr_flg[b] &= ~kHidden;
  // Blinks at the end: counts 4, 2 and 0 hide the box, 5, 3 and 1 show it. At 0 it is also marked
  // removed, which stops later calls.
  if (left <= 5 && left % 2 == 0) gl.fs().gchr_flg[b] |= kHidden;
  if (left == 0) gl.fs().gchr_flg[b] |= kRemoved;
}

void Field::worp_chr_clr(GameLib& gl) {
  const int c = gl.fs().worp_chr_idx;
  if (c >= 1 && c < kChrMax) gl.fs().gchr_flg[static_cast<size_t>(c)] |= kRemoved;
}
