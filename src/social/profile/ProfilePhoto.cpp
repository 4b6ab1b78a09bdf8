/*
 * Puts a player's photo into a picture and swaps in the real one once it is available. Show resets
 * the state when the ID changes and calls Fetch, which picks the social network, a web download or
 * a stock image. Each source ends in Receive, which compares IDs so that a late photo of an
 * earlier player is dropped.
 */
#include "social/profile/ProfilePhoto.h"

#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/WWWManager.h"
#include "social/network/FacebookInterface.h"

namespace {

// Matches in any letter case and anywhere in the text, not just at its start.
bool IsAddress(const std::string& id) {
  const std::string lower = Text::ToLower(id);
  return Text::Contains(lower, "http://") || Text::Contains(lower, "https://");
}

}  // namespace

void ProfilePhoto::Show(Picture& picture, const std::string& id, const std::string& nick, bool isAi, bool hasStandIn) {
  m_picture = picture;
  const bool isNewPlayer = id != m_fbUserID;
  if (isNewPlayer) {
    m_fbUserID = id;
    profilePic = nullptr;
  }
  if (profilePic || !hasStandIn) {
    picture.SetTexture(profilePic ? profilePic : ResourceManager::Instance().GetDefaultProfileImg(nick, isAi));
  } else {
    picture.SetTexture(nullptr);
  }
  if (isNewPlayer && !id.empty()) Fetch(isAi);
}

void ProfilePhoto::Fetch(bool isAi) {
  const std::string id = m_fbUserID;
  if (!isAi) {
    FacebookInterface::Instance().GetFacebookPhoto(
        id, {this, [this, id](const SocialNetworkService::Result& answer) { Receive(id, answer.texture); }});
  } else if (IsAddress(id)) {
    Download(id);
  } else {
    // The ID's length picks the image, so the same ID keeps the same one: "abc" has length 3 and
    // gives 1, "abcd" gives 2.
    Receive(id, ResourceManager::Instance().GetDefaultImage(ObjType::Profile, id.size() % 2 == 1 ? 1 : 2));
  }
}

// The web queue repeats a failed request until it is told to stop, so the callback has to outlive this object.
void ProfilePhoto::Download(const std::string& address) {
  const auto onAnswer = [self = Ref<ProfilePhoto>(this), address,
                         failures = 0](const WWWManager::WWWObject& answer) mutable {
    if (!WWWManager::IsSuccess(answer)) {
      const bool isAwaited = self && self->m_fbUserID == address;
      // The count lives in the callback across repeats. Failures one to three let the queue go on
      // and the fourth stops it, as does any failure once the player has changed or this object is
      // gone.
      if (++failures > TRY_MAX_COUNT || !isAwaited) WWWManager::Instance().Clear(answer.path);
    } else if (const auto photo = Texture::FromFile(answer.Body()); photo && self) {
      self->Receive(address, photo);
    }
  };
  WWWManager::Instance().LoadWWWAsync(address, onAnswer);
}

void ProfilePhoto::Clear() {
  m_picture = nullptr;
  m_fbUserID.clear();
  profilePic = nullptr;
}

void ProfilePhoto::Receive(const std::string& id, std::shared_ptr<Texture> photo) {
  if (id != m_fbUserID) return;
  profilePic = std::move(photo);
  if (m_picture) m_picture->SetTexture(profilePic);
}
