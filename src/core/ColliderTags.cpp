/*
 * Compares a tag with three material names: "rock" gives 2, while "Max" or an unknown tag gives 0.
 */
#include "core/ColliderTags.h"

#include "core/CommonDefines.h"

namespace CommonDefines {

uint8_t GetMatIndex(std::string_view tag) {
  for (const EnvMaterials material : {EnvMaterials::ground, EnvMaterials::rock, EnvMaterials::wood}) {
    if (tag == EnumName(material)) return static_cast<uint8_t>(material);
  }
  return 0;
}

}  // namespace CommonDefines
