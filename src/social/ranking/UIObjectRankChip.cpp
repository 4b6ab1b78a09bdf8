/*
 * Supplies the two parts specific to a chip row: the amount with thousands separators, 1234567 as
 * 1,234,567, and the source of the level.
 */
#include "social/ranking/UIObjectRankChip.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/RankUserItem.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"

void UIObjectRankChip::ShowValue(const RankUserItem& user) { labelChip->SetText(Format("{0:#,0}", user.Chip)); }

int UIObjectRankChip::Level(const RankUserItem& user, bool isMine) const {
  return isMine ? UserManager::LocalPlayer()->Level : user.Level;
}
