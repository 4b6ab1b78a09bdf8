/*
 * Signs the player in to the games service and reports achievement progress to it.
 * AchievementIncrement queues the ids that an event moves forward, SendNextReport sends the front
 * one, and the service's reply calls SendNextReport again until the queue is empty. Step counts
 * are kept locally to tell which achievements are still open, and OnDataReloaded overwrites them
 * with the service's own. Nothing is queued until a sign-in has succeeded and set m_isConnected.
 */
#include "services/achievements/PlayGameManager.h"

#include <algorithm>
#include <utility>

#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/GamesService.h"
#include "platform/outside/Outside.h"

namespace {

constexpr char kFirstRunKey[] = "PlayGameLogined";
constexpr char kSignedInKey[] = "PlayGameServicesLogin";
constexpr float kSignInDelay = 0.5f;

GamesService& Service() { return Outside<GamesService>(); }

void LogOutcome(std::string_view what, const std::string& error) {
  Debug::Log(Format("Games service, {0}: {1}", what, error.empty() ? "done" : error));
}

}  // namespace

std::vector<PlayGameManager::iAchievement> PlayGameManager::MakeAchievements() {
  using enum eAchievementEvent;
  // Rows of one event must stand together, because the chain is linked between neighbours, and
  // their order must match that of the ids in the settings.
  std::vector<iAchievement> all = {
      {WinClassic, 1, 30},       {WinClassic, 100, 70},     {WinClassic, 1000, 150},     {WinRush, 1, 30},
      {WinRush, 100, 70},        {WinRush, 1000, 150},      {FreeRoulettle, 1, 30},      {FreeRoulettle, 100, 70},
      {FreeRoulettle, 200, 145}, {PremiumRoulettle, 1, 30}, {PremiumRoulettle, 100, 70}, {PremiumRoulettle, 200, 150}};
  const std::vector<std::string> ids = Text::Words(Settings::Get("achievement_ids"));
  // Ids and rows pair up by position. With 5 ids only the first 5 rows remain, and ids beyond the
  // last row are ignored.
  all.resize(std::min(all.size(), ids.size()));
  for (size_t i = 0; i < all.size(); ++i) all[i].idnr = ids[i];
  // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap round for an empty
  // list.
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i].evt == all[i + 1].evt) all[i].next = all[i + 1].idnr;
  }
  return all;
}

void PlayGameManager::OnCreate() {
  SceneService::OnCreate();
  m_dicAchievement = MakeAchievements();
}

void PlayGameManager::OnStart() {
  Service().EnableDebugLog(false);
  if (Preferences::HasKey(kFirstRunKey)) return;
  // Stored before the attempt, so the automatic sign-in happens on the first run only, even if it
  // fails.
  Preferences::SetInt(kFirstRunKey, 1);
  Invoke(&PlayGameManager::LoginPlayGame, kSignInDelay);
}

void PlayGameManager::Listen(bool isOn) {
  // Adding and removing share one list of handlers, so OnDisable takes off exactly what OnEnable
  // put on.
  const auto follow = [this, isOn](auto& event, auto handler) {
    if (isOn) return event += {this, handler};
    event -= {this, handler};
  };
  follow(Service().authenticated, &PlayGameManager::OnAuthenticated);
  follow(Service().playerLoaded, &PlayGameManager::OnPlayerLoaded);
  follow(Service().dataReloaded, &PlayGameManager::OnDataReloaded);
  follow(Service().unlocked, &PlayGameManager::OnReported);
  follow(Service().incremented, &PlayGameManager::OnIncremented);
}

void PlayGameManager::AchievementIncrement(eAchievementEvent evt) {
  if (!m_isConnected) return;
  for (const iAchievement& achievement : m_dicAchievement) {
    const bool isOpen = achievement.currstep < achievement.nextstep;
    // One event can queue several ids: a first classic win queues the achievements of 1, 100 and
    // 1000 steps if all three are open.
    if (achievement.evt == evt && isOpen) m_arrSendAchievement.push_back(achievement.idnr);
  }
  SendNextReport();
}

void PlayGameManager::ShowAchievementUI() {
  if (Service().IsSignedIn()) return Service().ShowAchievements();
  // Set before the sign-in, because OnAuthenticated reads it. A failed sign-in leaves it set, so
  // the next successful one opens the list.
  m_isShowAchievement = true;
  LoginPlayGame();
}

void PlayGameManager::LoginPlayGame() {
  if (!Service().IsSignedIn()) Service().Authenticate();
}

void PlayGameManager::OnAuthenticated(const std::string& error) {
  LogOutcome("sign-in", error);
  if (!error.empty()) return;
  if (std::exchange(m_isShowAchievement, false)) Service().ShowAchievements();
  m_isConnected = true;
  if (!Preferences::HasKey(kSignedInKey)) Preferences::SetInt(kSignedInKey, 1);
}

void PlayGameManager::OnPlayerLoaded(const std::string& error) {
  AccountNetworkFrame::Instance().RequestNotifyExtendCheckPingTime(false);
  LogOutcome("player", error);
}

void PlayGameManager::OnDataReloaded(const std::string& key) {
  LogOutcome(key, {});
  if (key != GamesService::kAllAchievementsKey) return;
  for (const GamesService::Achievement& theirs : Service().Achievements()) {
    iAchievement* ours = Find(theirs.id);
    if (!ours) continue;
    ours->lastUpdateTime = theirs.lastUpdateTime;
    const bool hasAllSteps = theirs.totalSteps > 0 && theirs.completedSteps >= theirs.totalSteps;
    const bool isUnlocked = ours->IsOneStep() && theirs.lastUpdateTime > 0;
    // A one-step achievement with an update time counts as complete even when the service gives no
    // step totals. One with 40 of 100 steps gets currstep 40 and stays open.
    ours->currstep = hasAllSteps || isUnlocked ? ours->nextstep : theirs.completedSteps;
  }
}

void PlayGameManager::OnReported(const std::string& id, const std::string& error) {
  LogOutcome(id, error);
  SendNextReport();
}

void PlayGameManager::OnIncremented(const std::string& id, const std::string& error) {
  // Steps are counted only once the service has accepted them. A failed report is not queued
  // again, but the queue still moves on.
  if (iAchievement* achievement = Find(id); achievement && error.empty()) ++achievement->currstep;
  OnReported(id, error);
}

PlayGameManager::iAchievement* PlayGameManager::Find(const std::string& id) {
  const auto found = std::ranges::find(m_dicAchievement, id, &iAchievement::idnr);
  return found == m_dicAchievement.end() ? nullptr : &*found;
}

void PlayGameManager::SendNextReport() {
  if (m_arrSendAchievement.empty()) return;
  iAchievement* achievement = Find(m_arrSendAchievement.front());
  m_arrSendAchievement.pop_front();
  if (!achievement) return;
  if (!achievement->IsOneStep()) return Service().IncrementAchievement(achievement->idnr, 1);
  // A one-step achievement is counted when it is sent, not when the reply comes, so another event
  // in the meantime does not queue it again.
  ++achievement->currstep;
  Service().UnlockAchievement(achievement->idnr, true);
}
