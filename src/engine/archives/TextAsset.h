#pragma once

#include <string>

#include "engine/archives/Asset.h"

// A .txt, .json, .csv or .glsl file, as it is.
class TextAsset final : public Asset {
 public:
  std::string text;
};
