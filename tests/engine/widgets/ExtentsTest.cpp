#include "engine/widgets/drawing/Extents.h"

#include <gtest/gtest.h>

namespace {

// Whether an area overlaps any of those held is the same answer as testing each of them, wherever they lie.
TEST(ExtentsTest, FindsAnOverlapAsTestingEachAreaWould) {
  Extents extents;
  EXPECT_FALSE(extents.AnyOverlaps({0, 0, 10, 10}));
  extents.Add({0, 0, 64, 64});             // ends on the squares' edges
  extents.Add({-5000, -5000, 20000, 10});  // over more squares than are held apart
  extents.Add({1e8f, 1e8f, 64, 64});       // too far off for squares
  const struct {
    Rect area;
    bool overlaps;
  } cases[] = {
      {{10, 10, 2, 2}, true},          // inside the first
      {{64, 0, 10, 10}, false},        // beside it, touching
      {{63.5f, 63.5f, 10, 10}, true},  // over its corner, in the next squares
      {{300, 300, 10, 10}, false},     // near nothing
      {{300, -4995, 10, 10}, true},    // the long one
      {{1e8f + 8, 1e8f + 8, 8, 8}, true},
      {{-1e12f, 200, 2e12f, 10}, false},  // too large for squares itself
      {{-1e12f, 0, 2e12f, 10}, true},
  };
  for (const auto& [area, overlaps] : cases) {
    SCOPED_TRACE(testing::Message() << area.x << " " << area.y << " " << area.width << " " << area.height);
    EXPECT_EQ(extents.AnyOverlaps(area), overlaps);
  }
}

}  // namespace
