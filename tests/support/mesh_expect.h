#pragma once
// Checks of single vertices of a flushed layer mesh.
#include <gtest/gtest.h>

#include "platform/scene.h"

inline void expect_vert(const plat::Mesh& m, size_t k, float x, float y) {
  ASSERT_LT(k, m.vertices.size());
  EXPECT_NEAR(m.vertices[k].x, x, 1e-3) << "vertex " << k;
  EXPECT_NEAR(m.vertices[k].y, y, 1e-3) << "vertex " << k;
}

inline void expect_col(const plat::Mesh& m, size_t k, plat::Color c) {
  ASSERT_LT(k, m.colors.size());
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.colors[k][i], c[i], 1e-6) << "colour " << k << " channel " << i;
}
