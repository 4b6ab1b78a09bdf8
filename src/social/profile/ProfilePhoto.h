#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"

class Picture;
class Texture;

// Keeps one player's photo in a picture: the default at once, and the real one when it arrives. It asks once for each
// player, so it may be called on every tick.
class ProfilePhoto : public Trackable {
 public:
  static constexpr int TRY_MAX_COUNT = 3;  // further tries of an address that has failed

  // `id` is the social network's; for a computer opponent it is a picture's address, or picks a stock picture. With
  // `hasStandIn` the picture stays empty until the photo comes, for the stand-in drawn behind it.
  void Show(Picture& picture, const std::string& id, const std::string& nick, bool isAi, bool hasStandIn = false);
  // Forgets the player: a photo still on its way lands nowhere, a failed download is not tried again, and the next
  // `Show` asks anew.
  void Clear();

 private:
  void Fetch(bool isAi);
  void Download(const std::string& address);
  void Receive(const std::string& id, std::shared_ptr<Texture> photo);

  Ref<Picture> m_picture;
  std::string m_fbUserID;  // whose photo is held or awaited
  std::shared_ptr<Texture> profilePic;
};
