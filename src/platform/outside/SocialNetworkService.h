#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Json.h"

class Texture;

// The social network. With the stand-in every dialog is cancelled, so nobody is ever logged in.
class SocialNetworkService {
 public:
  struct AccessToken {
    std::string userId;
    std::string text;
    DateTime expires;  // UTC
    std::vector<std::string> permissions = {};
  };

  struct Result {
    bool IsSuccess() const { return error.empty() && !isCancelled; }

    std::string error = {};
    bool isCancelled = false;
    Json values = {};
    std::string raw = {};
    std::string postId = {};                // of a share
    std::shared_ptr<Texture> texture = {};  // of a picture query
  };

  struct AppRequest {
    std::string message;
    std::vector<std::string> recipients = {};  // none: the player picks them
    std::vector<std::string> filters = {};
    std::optional<int> maxRecipients = {};
  };

  struct Link {
    std::string url;
    std::string title;
    std::string description;
    std::string photoUrl;
  };

  using Done = Delegate<void(const Result&)>;

  static std::shared_ptr<SocialNetworkService> MakeStandIn();
  virtual ~SocialNetworkService() = default;

  // The service keeps it from run to run.
  virtual std::optional<AccessToken> CurrentToken() const = 0;
  bool IsLoggedIn() const { return CurrentToken().has_value(); }

  // Counts the app as opened, once the service has started.
  virtual void ActivateApp() {}
  virtual void LogIn(const std::vector<std::string>& readPermissions, Done done) = 0;
  virtual void RefreshToken(Done done) = 0;
  virtual void Query(const std::string& graphPath, Done done) = 0;
  virtual void SendAppRequest(const AppRequest& request, Done done) = 0;
  virtual void ShareLink(const Link& link, Done done) = 0;
  virtual void ShareToFeed(Done done) = 0;
  virtual void GetAppLink(Done done) = 0;
};
