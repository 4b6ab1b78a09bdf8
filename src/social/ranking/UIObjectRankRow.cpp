/*
 * Draws the parts common to ranking rows and leaves the value, and if needed the level, to the
 * derived class through ShowValue and Level. Activate sets everything at once except the Facebook
 * photo, which arrives later through OnPhoto. Since rows are reused, m_fbUserID records whose
 * photo the row is waiting for or showing.
 */
#include "social/ranking/UIObjectRankRow.h"

#include <array>

#include "base/Format.h"
#include "core/account/RankUserItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/ResourceManager.h"
#include "social/network/FacebookInterface.h"

namespace {

constexpr std::array<const char*, 3> kTop3{UIObjectRankRow::rank1st, UIObjectRankRow::rank2nd,
                                           UIObjectRankRow::rank3rd};

}  // namespace

int UIObjectRankRow::Level(const RankUserItem& user, bool /*isMine*/) const { return user.Level; }

void UIObjectRankRow::Activate(const RankUserItem& user, int rank, bool isMine) {
  labelRank->SetText(rank == -1 ? std::string("-") : ToText(rank + 1));
  // The lower bound matters because -1 means no place and would index before the array. Ranks 0, 1
  // and 2 get a medal.
  const bool isTop = rank >= 0 && rank < std::ssize(kTop3);
  objTop3->SetActive(isTop);
  if (isTop) sprTop3->SetSpriteName(kTop3[rank]);
  labelLv->SetText(ToText(Level(user, isMine)));
  // Keeps tags in a player's name from being read as markup.
  labelName->SetMarkup(false);
  labelName->SetText(user.NickName.empty() ? "Guest" : user.NickName);
  ShowValue(user);

  // A recycled row must not keep the flag of the player it showed before.
  if (loaderFlag) {
    if (user.Nation.empty()) {
      loaderFlag->Clear();
    } else {
      loaderFlag->SetUIImage(ObjType::NationalFlag, ResourceManager::GetFlagResName(user.Nation));
    }
  }
  objMyRank->SetActive(isMine);
  ShowPhoto(user);
}

void UIObjectRankRow::ShowPhoto(const RankUserItem& user) {
  if (!texPhoto) return;
  // The default picture stands in until a photo arrives, and stays for players without a Facebook
  // id.
  texPhoto->SetTexture(ResourceManager::Instance().GetDefaultProfileImg(user.NickName, false));
  // A photo is kept only for the same non-empty id; two players without an id must not share one.
  if (user.FBUserID.empty() || user.FBUserID != m_fbUserID) {
    m_fbUserID.clear();
    profilePic.reset();
  }
  if (profilePic) return texPhoto->SetTexture(profilePic);
  if (user.FBUserID.empty()) return;
  // Set before the request, because OnPhoto compares against it. The callback captures its own
  // copy of the id, as this field may change before the answer comes.
  m_fbUserID = user.FBUserID;
  FacebookInterface::Instance().GetFacebookPhoto(
      m_fbUserID,
      {this, [this, id = m_fbUserID](const SocialNetworkService::Result& answer) { OnPhoto(id, answer.texture); }});
}

// A late answer for the player that the row showed before is dropped.
void UIObjectRankRow::OnPhoto(const std::string& id, std::shared_ptr<Texture> photo) {
  if (id != m_fbUserID) return;
  profilePic = std::move(photo);
  if (texPhoto) texPhoto->SetTexture(profilePic);
}
