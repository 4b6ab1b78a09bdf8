/*
 * Turns what a designer set on a placed target into a row of the target table, the same kind of
 * row TargetObject is built from.
 */
#include "play/field/layout/PlacedTarget.h"

#include "core/CommonDefines.h"
#include "core/tables/CellText.h"

// Fields not named here, such as TeamCheck, keep the row's defaults.
TableHeader_TargetData PlacedTarget::MakeRow(int id, int shapeId) const {
  using Attrib = CommonDefines::TargetAttribs;
  const auto bit = [](bool isSet, Attrib attrib) { return isSet ? static_cast<int>(attrib) : 0; };
  // "pack" and a clip "move" give "pack#move", which TargetObject::GetCtrlAniName cuts back to
  // "move".
  const std::string archive = aniAssetBaseName.empty() ? "" : aniAssetBaseName + "#";
  const Vec3 place = _position();
  return {.ID = id,
          .ShapeID = shapeId,
          .SpecialScoreIndex = SpecialScoreIndex,
          .Life = Life,
          .PosX = place.x,
          .PosY = place.y,
          .PosZ = place.z,
          .CtrlAniFileName = aniFileName ? archive + aniFileName->name : CommonDefines::NULL_DOC_STRING,
          .Attrib = bit(IsTrapTarget, Attrib::IsTrap) | bit(IsInactiveInDeath, Attrib::IsInactiveInDeath) |
                    bit(IsPenetrative, Attrib::IsPenetrative) | bit(IsDeathRevival, Attrib::IsDeathRevival),
          .CtrlAniStartDelay = CtrlAniStartDelay,
          .DeathDelay = DeathDelay,
          .RegenDelay = RegenDelay};
}
