#pragma once

#include <cstdint>
#include <string_view>

// The tags that tell what a collider is made of.
namespace CommonDefines {

inline constexpr char TARGET_COL_TAG[] = "target";

// The EnvMaterials value of a collider's tag, or 0.
uint8_t GetMatIndex(std::string_view tag);

}  // namespace CommonDefines
