/*
 * One table ties an object kind, and for some kinds an argument, to a path in the resources
 * folder. It serves both to look up a default's path and to decide what LoadDefaultData loads.
 * Image and Model read the maps filled there, so they give null before it has run and after Clear.
 */
#include "shell/assets/DefaultAssets.h"

#include <optional>

#include "core/tables/TableEnums.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace {

struct Default {
  ObjType type;
  const char* path;
  std::optional<int> arg;  // none: any
};

constexpr Default kDefaults[] = {
    {ObjType::Bow, "Default/bow"},
    {ObjType::Crosshair, "Default/aim"},
    {ObjType::Arm, "Default/arm"},
    {ObjType::Arrow, "Default/arrow"},
    {ObjType::ArrowAlternative, "Default/Change_arrow"},
    {ObjType::ItemIcons, "Default/IconBowBig", static_cast<int>(Enum_EquipType::Bow)},
    {ObjType::ItemIcons, "Default/IconArrowBig", static_cast<int>(Enum_EquipType::Arrow)},
    {ObjType::ItemIcons, "Default/IconScopeBig", static_cast<int>(Enum_EquipType::Crosshair)},
    {ObjType::ItemIcons, "Default/IconArmBig", static_cast<int>(Enum_EquipType::Arm)},
    {ObjType::NationalFlag, "Default/none"},
    {ObjType::Profile, "Default/ProfileDefault", 0},
    {ObjType::Profile, "Default/tem_00", 1},
    {ObjType::Profile, "Default/tem_01", 2},
};

}  // namespace

std::string DefaultAssets::GetDefaultObjectName(ObjType type, int arg) {
  for (const Default& entry : kDefaults) {
    // An entry without an argument takes on the caller's and so matches any. Profile with 1 gives
    // "Default/tem_00"; Profile with 3 matches nothing and gives an empty path.
    if (entry.type == type && entry.arg.value_or(arg) == arg) return entry.path;
  }
  return {};
}

void DefaultAssets::LoadDefaultData() {
  for (const Default& entry : kDefaults) {
    // The table does not tell textures from models, so each path is requested as both.
    m_images[entry.path] = Resources::Load<Texture>(entry.path);
    m_models[entry.path] = Resources::Load<Template>(entry.path);
  }
}

void DefaultAssets::Clear() {
  m_images.clear();
  m_models.clear();
}

std::shared_ptr<Texture> DefaultAssets::Image(const std::string& path) const {
  return m_images.contains(path) ? m_images.at(path) : nullptr;
}

std::shared_ptr<Template> DefaultAssets::Model(const std::string& path) const {
  return m_models.contains(path) ? m_models.at(path) : nullptr;
}
