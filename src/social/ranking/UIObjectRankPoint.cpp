/*
 * Fills one row of the archery-point ranking from a user record, including the flag where the row
 * has one.
 */
#include "social/ranking/UIObjectRankPoint.h"

#include "base/Format.h"
#include "core/account/RankUserItem.h"
#include "engine/widgets/Label.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/ResourceManager.h"

void UIObjectRankPoint::Activate(const RankUserItem& user, int rank, bool isMine) {
  // `rank` counts from 0, so 0 shows as 1.
  labelRank->SetText(rank == -1 ? std::string("-") : ToText(rank + 1));
  labelLv->SetText(ToText(user.Level));
  // Keeps tags in a player's name from being read as markup.
  labelName->SetMarkup(false);
  labelName->SetText(user.NickName.empty() ? "Guest" : user.NickName);
  labelPoint->SetText(Format("{0:#,0}", user.ArcheryPoint));
  if (!loaderFlag) return objMyRank->SetActive(isMine);
  if (user.Nation.empty()) {
    // Otherwise a reused row would keep the previous player's flag.
    loaderFlag->Clear();
  } else {
    loaderFlag->SetUIImage(ObjType::NationalFlag, ResourceManager::GetFlagResName(user.Nation));
  }
  objMyRank->SetActive(isMine);
}
