#pragma once

#include <string_view>

#include "engine/render/shapes/Surface.h"

struct DataNode;

// One kind of element that makes a single surface, such as <Lathe> or <Box>.
struct ShapeReader {
  // Null for any other tag.
  static const ShapeReader* Find(std::string_view tag);

  std::string_view tag;
  std::string_view attributes;
  Surface (*read)(const DataNode& element, uint32_t seed);
};
