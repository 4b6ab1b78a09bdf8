/*
 * Lists which table columns name assets, how to get the names out of a cell, and what kind of
 * asset each name must lead to. A row of kColumns joins a column to a Kind, which tests a loaded
 * asset by its dynamic type, and to a function that turns the cell's text into names.
 * ContentCheck::CheckAssetsOfTables walks the rows through All(), calls namesIn on the cells and
 * then matches on the assets found. Nothing here loads an asset or keeps state.
 */
#include "content_check/AssetColumns.h"

#include "base/Text.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "shell/assets/ResourceManager.h"

namespace {

using Names = std::vector<std::string>;

template <class T>
bool Is(const Asset& asset) {
  // The pointer form gives null for another type instead of throwing; classes derived from T match
  // too.
  return dynamic_cast<const T*>(&asset) != nullptr;
}

template <bool isScene>
bool IsTree(const Asset& asset) {
  // Is<Template> has to come first, as only its true result makes the static_cast valid.
  return Is<Template>(asset) && static_cast<const Template&>(asset).IsScene() == isScene;
}

constexpr AssetColumn::Kind kAnimation{"clip", Is<AnimationClip>};
constexpr AssetColumn::Kind kModel{"model", IsTree<false>};
constexpr AssetColumn::Kind kScene{"scene", IsTree<true>};
constexpr AssetColumn::Kind kSound{"sound", Is<AudioClip>};
constexpr AssetColumn::Kind kTexture{"texture", Is<Texture>};

Names One(const std::string& cell) { return {cell}; }
Names List(const std::string& cell) { return Text::Split(cell, ','); }

// Every target also needs the mark that shows its team.
Names TeamMark(const std::string&) { return {ResourceManager::TEAMEFFECT_RES_NAME}; }

// "<target type>,<points>,<target type>,<points>"
Names TargetIcons(const std::string& cell) {
  // "Bird,10,Fish,20" gives the icons of Bird and Fish, at i = 0 and 2. A last type without points
  // gives none.
  const Names parts = List(cell);
  Names icons;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) icons.push_back(ResourceManager::GetTargetTypeIconName(parts[i]));
  return icons;
}

// A shop card shows the card version of an item's icon.
Names CardIcon(const std::string& cell) { return {UIObjectShopItem::CardIconName(cell)}; }

// A column may have several rows, each a check of its own: a cell in IconID of ItemBase must lead
// to both the plain icon and the card icon.
constexpr AssetColumn kColumns[] = {
    {"ArmResource", "ResourceName", kModel, One},
    {"ArmResource", "SkinName", kTexture, One},
    {"ArrowResource", "ResourceName", kModel, One},
    {"ArrowResource", "SkinName", kTexture, One},
    {"BingoStageData", "BGIconName", kTexture, One},
    {"BingoStageData", "EmblemIconName", kTexture, One},
    {"BowResource", "ResourceName", kModel, One},
    {"BowResource", "SkinName", kTexture, One},
    {"ChallengeData", "StageImageAssetID", kTexture, TargetIcons},
    {"ChallengeSagaData", "StageImageAssetID", kTexture, TargetIcons},
    {"CrosshairResource", "ResourceName", kModel, One},
    {"CrosshairResource", "SkinName", kTexture, One},
    {"EmoticonData", "PlaySoundName", kSound, One},
    {"FieldShapeData", "BGIconName", kTexture, One},
    {"FieldShapeData", "EmblemIconName", kTexture, One},
    {"FieldShapeData", "EnvParticleName", kModel, List},
    {"FieldShapeData", "EnvSoundName", kSound, One},
    {"FieldShapeData", "IconTextureName", kTexture, One},
    {"FieldShapeData", "ResourceName", kScene, One},
    {"ItemBase", "IconID", kTexture, One},
    {"ItemBase", "IconID", kTexture, CardIcon},
    {"ItemDetail_Package", "IconID", kTexture, One},
    {"RandomStageData", "BGIconName", kTexture, One},
    {"RandomStageData", "EmblemIconName", kTexture, One},
    {"TargetData", "CtrlAniFileName", kAnimation, One},
    {"TargetData", "ID", kModel, TeamMark},
    {"TargetEffectData", "ActivateEffName", kModel, One},
    {"TargetEffectData", "ActivateSoundName", kSound, List},
    {"TargetEffectData", "DeathEffName", kModel, One},
    {"TargetEffectData", "DeathSoundName", kSound, List},
    {"TargetEffectData", "HitBaseSoundName", kSound, List},
    {"TargetEffectData", "HitEffName", kModel, One},
    {"TargetEffectData", "HitSoundName", kSound, List},
    {"TargetShapeData", "ResourceName", kModel, One},
};

}  // namespace

// The span points into a static array, so callers may keep it.
std::span<const AssetColumn> AssetColumn::All() { return kColumns; }
