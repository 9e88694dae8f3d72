#pragma once
// The cobweb sheet (set1_031): nine 60 x 60 pieces, three to a row, laid
// out as the pieces of a web area sit: the corners, the edges and the
// middle. Neighbouring pieces join, so an area of any size shows one web.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <string>

#include "tools/paint.h"

namespace mhtools::art {

constexpr int kWebSheetNumber = 31;
constexpr int kWebPieces = 9, kWebCell = 60;

// The pieces' rectangles (x, y, w, h), piece k at (k % 3 * 60, k / 3 * 60).
constexpr std::array<int16_t, 4 * kWebPieces> web_cells() {
  std::array<int16_t, 4 * kWebPieces> t{};
  for (int k = 0; k < kWebPieces; ++k) {
    const size_t i = static_cast<size_t>(4 * k);
    t[i] = static_cast<int16_t>(k % 3 * kWebCell);
    t[i + 1] = static_cast<int16_t>(k / 3 * kWebCell);
    t[i + 2] = t[i + 3] = kWebCell;
  }
  return t;
}
inline constexpr std::array<int16_t, 4 * kWebPieces> kWebCells = web_cells();

// Piece n of the web sheet, when file is that sheet; false otherwise.
bool web_sheet_pattern(cairo_t* cr, const std::string& file, int n, double w, double h);

}  // namespace mhtools::art
