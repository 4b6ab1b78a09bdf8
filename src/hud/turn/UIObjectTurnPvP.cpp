/*
 * Adds the player's name and photo to the turn banner. A default picture goes up at once, and a
 * photo replaces it when a request succeeds. A computer opponent's id is either a web address to
 * download or a key to a stock face; a person's id is looked up on Facebook. Answers arrive later,
 * so each carries the id it was asked for and is dropped once the banner has moved on to another
 * player.
 */
#include "hud/turn/UIObjectTurnPvP.h"

#include "base/Text.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/WWWManager.h"
#include "social/network/FacebookInterface.h"

namespace {

bool IsWebAddress(std::string_view photoId) {
  const std::string lower = Text::ToLower(photoId);
  return Text::Contains(lower, "http://") || Text::Contains(lower, "https://");
}

}  // namespace

void UIObjectTurnPvP::SetData(const UserData& data) {
  Super::SetData(data);
  if (labelName) labelName->SetText(data.playerData->NickName());
  if (texPhoto) ShowPhotoOf(*data.playerData);
}

void UIObjectTurnPvP::ShowPhotoOf(const Player& player) {
  // The kept photo belongs to m_fbUserID and goes when the id changes. The same player's next turn
  // reuses it without a request.
  if (player.FBUserID != m_fbUserID) profilePic = nullptr;
  m_fbUserID = player.FBUserID;
  if (profilePic) return texPhoto->SetTexture(profilePic);

  const ResourceManager& resources = ResourceManager::Instance();
  const bool isComputer = player.AILevel > 0;
  texPhoto->SetTexture(resources.GetDefaultProfileImg(player.NickName(), isComputer));
  if (m_fbUserID.empty()) return;

  if (isComputer && !IsWebAddress(m_fbUserID)) {
    using enum CommonDefines::DefaultProfileType;
    // The id's length picks the face, so an opponent keeps the same one: 3 characters give the
    // man, 4 the woman.
    const auto face = m_fbUserID.size() % 2 == 1 ? Facebook_Man : Facebook_Woman;
    texPhoto->SetTexture(resources.GetDefaultImage(ObjType::Profile, static_cast<int>(face)));
  } else if (IsEnabled()) {
    isComputer ? Download(TRY_MAX_COUNT) : RequestSocialPhoto();
  }
}

void UIObjectTurnPvP::RequestSocialPhoto() {
  const auto onAnswer = [this, id = m_fbUserID](const SocialNetworkService::Result& result) {
    OnCallbackDownload(id, result.texture);
  };
  FacebookInterface::Instance().GetFacebookPhoto(m_fbUserID, {this, onAnswer});
}

void UIObjectTurnPvP::Download(int repeatsLeft) {
  // Starting with TRY_MAX_COUNT repeats left means up to four attempts, the first and three more.
  // They stop early if the banner now shows someone else.
  const auto onAnswer = [this, address = m_fbUserID, repeatsLeft](const WWWManager::WWWObject& request) {
    if (WWWManager::IsSuccess(request)) return OnCallbackDownload(address, Texture::FromFile(request.Body()));
    WWWManager::Instance().Clear(request.path);  // or the queue would try for ever
    if (repeatsLeft > 0 && address == m_fbUserID) Download(repeatsLeft - 1);
  };
  WWWManager::Instance().LoadWWWAsync(m_fbUserID, {this, onAnswer});
}

void UIObjectTurnPvP::OnCallbackDownload(const std::string& photoId, std::shared_ptr<Texture> photo) {
  // Without a photo the default picture stays up.
  if (!photo || photoId != m_fbUserID) return;
  profilePic = std::move(photo);
  texPhoto->SetTexture(profilePic);
}
