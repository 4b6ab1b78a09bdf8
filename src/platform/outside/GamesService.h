#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

// The store's games service, which keeps achievements. The stand-in stays signed out.
class GamesService {
 public:
  struct Achievement {
    std::string id;
    int completedSteps = 0;
    int totalSteps = 0;
    double lastUpdateTime = 0;
  };

  // What dataReloaded names once Achievements is fresh.
  static constexpr char kAllAchievementsKey[] = "AllAchievementMetadata";

  static std::shared_ptr<GamesService> MakeStandIn();
  virtual ~GamesService() = default;

  virtual void EnableDebugLog(bool /*isOn*/) {}
  virtual bool IsSignedIn() const = 0;
  virtual void Authenticate() = 0;
  virtual void ShowAchievements() = 0;
  virtual void UnlockAchievement(const std::string& id, bool showNotification) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps) = 0;
  virtual std::vector<Achievement> Achievements() const = 0;

  // An empty error is a success.
  Event<void(const std::string& error)> authenticated;
  Event<void(const std::string& error)> playerLoaded;
  Event<void(const std::string& key)> dataReloaded;
  Event<void(const std::string& id, const std::string& error)> unlocked;
  Event<void(const std::string& id, const std::string& error)> incremented;
};
