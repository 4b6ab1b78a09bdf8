#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/SceneService.h"

ENUM(eAchievementEvent, None, WinClassic, WinRush, FreeRoulettle, PremiumRoulettle);

// Reports achievements to the store's games service: four chains of three.
class PlayGameManager final : public SceneService<PlayGameManager> {
 public:
  // What happens while the player is signed out is not reported.
  void AchievementIncrement(eAchievementEvent evt);
  // Signs in first, if need be.
  void ShowAchievementUI();
  void LoginPlayGame();

 private:
  struct iAchievement {
    bool IsOneStep() const { return nextstep <= 1; }

    eAchievementEvent evt{};
    int nextstep = 0;  // the steps that it needs
    int point = 0;
    std::string idnr = {};
    std::string next = {};  // the next of its chain; empty for the last
    int currstep = 0;
    double lastUpdateTime = 0;  // as the games service last reported it
  };

  static std::vector<iAchievement> MakeAchievements();

  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnCreate() override;
  void OnStart() override;
  void Listen(bool isOn);

  void OnAuthenticated(const std::string& error);
  void OnPlayerLoaded(const std::string& error);
  void OnDataReloaded(const std::string& key);
  void OnReported(const std::string& id, const std::string& error);
  void OnIncremented(const std::string& id, const std::string& error);

  iAchievement* Find(const std::string& id);
  void SendNextReport();

  std::vector<iAchievement> m_dicAchievement;
  std::deque<std::string> m_arrSendAchievement;
  bool m_isConnected = false;
  bool m_isShowAchievement = false;

  COMPONENT(PlayGameManager, Component);
};
