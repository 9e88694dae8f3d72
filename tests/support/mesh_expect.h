#pragma once
// Checks of single vertices of a flushed layer mesh.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene.h"

inline void expect_vert(const plat::Mesh& m, size_t k, float x, float y) {
  ASSERT_LT(k, m.verts2d.size());
  EXPECT_NEAR(m.verts2d[k].pos.x, x, 1e-3) << "vertex " << k;
  EXPECT_NEAR(m.verts2d[k].pos.y, y, 1e-3) << "vertex " << k;
}

// 2D layers keep their colours in bytes: a channel matches within half a step.
inline void expect_col(const plat::Mesh& m, size_t k, plat::Color c) {
  ASSERT_LT(k, plat::vertex_count(m));
  const plat::Color got = plat::vertex_color(m, k);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c[i], 0.5 / 255 + 1e-6) << "colour " << k << " channel " << i;
}
