// The menus' portraits of the playable characters: a body pattern with eye
// and mouth patterns laid over it at the body's sheet origin.
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "render/render.h"
#include "tables/layout_tables.h"

namespace {

// Draws a character's portrait by putting a body pattern down first and laying an eye and a mouth
// pattern over it. Both draw methods turn a character number from 0 to 4 into pattern numbers and
// return without drawing when ptn_sheet_loaded finds no image for the first of them. They then use
// the first two values of a pattern's cut to move the patches onto the body.
constexpr int16_t kBupBase[5] = {811, 865, 919, 973, 1027};
// Indexed by hyoujyou: eye patch, then mouth patch. Zero lays no patch, and expression 4 shares
// the patches of expression 1.
constexpr int kExpr[5][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {1, 1}};

}  // namespace

bool Menu::ptn_sheet_loaded(GameLib& gl, int ptn) const {
  // Both the pattern and the slot it yields are range-checked before they index anything; a slot
  // holding -1 counts as not loaded.
  if (ptn < 0 || ptn >= static_cast<int>(gl.all_idx.size())) return false;
  const int slot = gl.all_idx[static_cast<size_t>(ptn)];
  return slot >= 0 && slot < static_cast<int>(g.shared_data.all_img.size()) &&
         g.shared_data.all_img[static_cast<size_t>(slot)] != -1;
}

void Menu::menu_bup_draw(GameLib& gl, int x, int y, int chr, int hyoujyou, int tere, int alpha) {
  if (chr < 0 || chr > 4 || hyoujyou < 0 || hyoujyou > 4) return;
  const int base = kBupBase[chr];
  if (!ptn_sheet_loaded(gl, base)) return;
  Render& r = g.render;
  const auto cut = [&](int p, int k) { return static_cast<int>(gl.all_ptn[static_cast<size_t>(4 * p + k)]); };
  // The patches go where the message portraits put them on the same figure.
  const auto& ofs = LayoutTables::face_ptn_ofs_tbl;
  const auto& pos = LayoutTables::face_pos_tbl[static_cast<size_t>(chr)];
  r.draw_ptn_sub2(gl, base + 53, x, y, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  // The patch positions count from the cut of base, while the body drawn is base + 53. With cuts
  // starting at 10 and 4, the patches move 6 pixels right.
  const int X = x + cut(base, 0) - cut(base + 53, 0), Y = y + cut(base, 1) - cut(base + 53, 1);
  const int e = kExpr[hyoujyou][0], m = kExpr[hyoujyou][1];
  int eye = -1;
  // A nonzero tere picks its eyes from entries 36 to 39, even for expression 0, which otherwise
  // has no eye patch.
  if (tere != 0)
    eye = base + ofs[static_cast<size_t>(e + 36)];
  else if (e >= 1)
    eye = base + ofs[static_cast<size_t>(e - 1)];
  const int mouth = m >= 1 ? base + ofs[static_cast<size_t>(m + 17)] : -1;
  if (eye >= 0) r.draw_ptn_sub2(gl, eye, X + pos[0], Y + pos[1], 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  if (mouth >= 0) r.draw_ptn_sub2(gl, mouth, X + pos[2], Y + pos[3], 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
}

void Menu::menu_bup_draw_sub2(GameLib& gl, int x, int y, int chr, int mode, int f_hyoujyou, int m_hyoujyou,
                              int gray_flg, int ofs_w, int sin) {
  if (chr < 0 || chr > 4) return;
  const int p0 = LayoutTables::stat_bup_start_tbl[static_cast<size_t>(chr)];
  if (!ptn_sheet_loaded(gl, p0)) return;
  Render& r = g.render;
  int bright = 100;
  if (gray_flg == 1) bright = 50;
  if (gray_flg == 2) bright = r.icade_col_par_get();
  if (gray_flg == 3) bright = r.icade_col_par_get() * 50 / 100;
  int add = 0;
  switch (mode) {
    case 0: add = 8; break;
    case 2: add = 1; break;
    case 5: add = 13; break;
    case 6: add = 12; break;
    case 8: add = 14; break;
    default: break;
  }
  const int p = p0 + add;
  r.draw_ptn_sub2(gl, p, x, y, 100, 100, 0, 100, bright, -(ofs_w / 2), 0, ofs_w, 0, 0, 0);
  int f = f_hyoujyou - 1;
  // Character 0 and sin -2 skip this switch; sin -1 reads the script variable instead. Above 84,
  // f_hyoujyou 0 gives patch 3 and f_hyoujyou 1 gives patch 4.
  if (chr > 0 && sin != -2) {
    const int v = sin == -1 ? gl.scr_hensu[static_cast<size_t>(hensu::kFaceExpression + chr)] : sin;
    if (v > 84) f = f < 0 ? 3 : f_hyoujyou + 3;
  }
  // Mouths follow the eyes in the same run of patterns: m_hyoujyou 1 gives patch 7, or 8 in mode
  // 0.
  const int m = m_hyoujyou != 0 ? m_hyoujyou + 6 + (mode == 0 ? 1 : 0) : -1;
  const int X = x + ofs_w / 2 - gl.all_ptn[static_cast<size_t>(4 * p)];
  const int Y = y - gl.all_ptn[static_cast<size_t>(4 * p + 1)];
  const auto& o = LayoutTables::stat_hyoujyou_ofs_tbl[static_cast<size_t>(chr)];
  const int first = LayoutTables::stat_hyoujyou_start_tbl[static_cast<size_t>(chr)];
  if (f >= 0) r.draw_ptn_sub2(gl, first + f, X + o[0], Y + o[1], 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  if (m >= 0) r.draw_ptn_sub2(gl, first + m, X + o[2], Y + o[3], 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
}
