#pragma once
// Reads back what the text operations queued: each glyph's character, the pen
// position it was drawn from (the top-left of its text line) and its colour.
#include <string>
#include <vector>

#include "core/game_system.h"
#include "render/render.h"

struct DrawnGlyph {
  std::string ch;
  float x = 0, y = 0;  // pen position: left edge, top of the text line
  plat::Color col;
};

inline std::vector<DrawnGlyph> queued_glyphs(Render& r) {
  std::vector<DrawnGlyph> out;
  const float sx = static_cast<float>(r.font_size) / 31.0f;
  for (const auto& e : r.font_str_req_dict) {
    plat::GlyphInfo gi;
    r.tex_font_res[e.pos.font_idx]->info(e.code, FontText::kGlyphSize, gi);
    out.push_back({e.pos.str, e.pos.x - gi.left * sx, e.pos.y + gi.top * sx - 28.0f * sx, e.pos.col});
  }
  return out;
}

// The pen x of every glyph drawn in colour col, in drawing order.
inline std::vector<float> pens_in(Render& r, plat::Color col) {
  std::vector<float> xs;
  for (const auto& d : queued_glyphs(r))
    if (d.col == col) xs.push_back(d.x);
  return xs;
}
