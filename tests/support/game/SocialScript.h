#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/SocialNetworkService.h"
#include "support/base/LoopbackServer.h"

// The social network, scripted: a player logged in with `friends` who play and `others` who do not. Every request is
// answered on a later frame, as the network would; friends' pictures are served by a local web server.
//
//   auto social = std::make_shared<SocialScript>();
//   social->AddFriends(500);
//   PlugOutside<SocialNetworkService>(social);
class SocialScript final : public SocialNetworkService {
 public:
  struct Friend {
    std::string id;
    std::string first;
    std::string last;
  };

  SocialScript();

  // Friends named "Friend 1" and on, with ids "fb1" and on; those who do not play are "Pal 1" with "pal1".
  void AddFriends(int count);
  void AddOthers(int count);

  std::optional<AccessToken> CurrentToken() const override { return token; }
  void LogIn(const std::vector<std::string>& readPermissions, Done done) override;
  void RefreshToken(Done done) override { Later(std::move(done), {}); }
  void Query(const std::string& graphPath, Done done) override;
  void SendAppRequest(const AppRequest& request, Done done) override;
  void ShareLink(const Link&, Done done) override { Later(std::move(done), {.postId = "post1"}); }
  void ShareToFeed(Done done) override { Later(std::move(done), {}); }
  void GetAppLink(Done done) override { Later(std::move(done), {}); }

  // Let the answer of the next invitation be this one.
  std::optional<Result> inviteAnswer;
  std::optional<AccessToken> token = AccessToken{"me", "token-secret", DateTime::MaxValue()};
  std::vector<Friend> friends;
  std::vector<Friend> others;
  std::vector<std::string> asked;
  std::vector<AppRequest> invitations;
  LoopbackServer pictures;

 private:
  void Later(Done done, Result result);
  Result FriendsAnswer(const std::vector<Friend>& list, bool withPictures) const;
};
