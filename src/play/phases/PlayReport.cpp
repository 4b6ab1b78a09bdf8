/*
 * Turns a finished match into two notes: a local history of lost stages and play counts, and an
 * analytics event. Both entry points take the mode from GlobalData and the outcome from the match,
 * so they must run while the match, its players and the mode are still set. StageOf and IsSuccess
 * level out the difference between versus and single play for both paths.
 */
#include "play/phases/PlayReport.h"

#include <map>

#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "play/match/InGameManager.h"
#include "services/analytics/GoogleAnalytics.h"

namespace PlayReport {
namespace {

using AnalyticsDefine::Category;
using AnalyticsDefine::PlayTypeLabelValue;
using AnalyticsDefine::WinLoseLabelValue;
using CommonDefines::GameMode;
using CommonDefines::MatchEndType;
using LocalData::DataType;

struct HistoryKeys {
  DataType lostStage;
  DataType playCount;
};

// A mode without a row here leaves no history at all: SavePlayHistoryInLocal returns before it
// counts the play.
const std::map<GameMode, HistoryKeys> kHistoryKeys{
    {GameMode::Stage, {DataType::PrevPlayStageHistory_TimeRace, DataType::PlayCount_TimeRace}},
    {GameMode::PvP_Match, {DataType::PrevPlayStageHistory_Classic, DataType::PlayCount_Classic}},
    {GameMode::PvP_Bingo, {DataType::PrevPlayStageHistory_Bingo, DataType::PlayCount_Bingo}},
    {GameMode::PvP_ShootingRace, {DataType::PrevPlayStageHistory_Rush, DataType::PlayCount_Rush}},
    {GameMode::Saga, {DataType::PrevPlayStageHistory_Challenge, DataType::PlayCount_Challenge}},
};

int StageOf(const InGameManager& match) {
  return match.IsPvPMode() ? match.GetPvPTableID() : GlobalData::Instance().selected_stage_index;
}

// The game result holds one of two enums. In single play it is a ScoreGrade, and any grade but
// None is a success; in versus it is a ResultType, and only Win is, so a draw is no success.
bool IsSuccess(const InGameManager& match) {
  if (!match.IsPvPMode()) return match.GetGameResult() != static_cast<int>(CommonDefines::ScoreGrade::None);
  return match.GetGameResult() == static_cast<int>(CommonDefines::ResultType::Win);
}

// Without an end record the match is reported as lost. With one, an end type other than Draw or
// HasWinner becomes noplay.
WinLoseLabelValue VersusOutcome(const InGameManager& match) {
  if (!match.GetMatchEnd()) return WinLoseLabelValue::lose;
  switch (match.GetMatchEnd()->endType) {
    case MatchEndType::Draw: return WinLoseLabelValue::draw;
    case MatchEndType::HasWinner: return IsSuccess(match) ? WinLoseLabelValue::win : WinLoseLabelValue::lose;
    default: return WinLoseLabelValue::noplay;
  }
}

std::string GetMatchLabelValue(Category category, const InGameManager& match) {
  // A missing rival is labelled as Player, since only an AILevel above 0 makes it AI.
  const auto rival = UserManager::Instance().GetOtherPlayer(UserManager::LocalPlayer());
  const auto playType = rival && rival->AILevel > 0 ? PlayTypeLabelValue::AI : PlayTypeLabelValue::Player;
  return GetLabelValue(category, playType, VersusOutcome(match), match.IsExtendedMode() ? 1 : 0);
}

std::string GetStageLabelValue(Category category, const InGameManager& match) {
  const auto outcome = IsSuccess(match) ? WinLoseLabelValue::success : WinLoseLabelValue::fail;
  return GetLabelValue(category, PlayTypeLabelValue::Player, outcome, 0);
}

void Send(Category category, int stage, const std::string& label, int value) {
  GoogleAnalytics::SendEvent(EnumName(category), GetAcionValue(category, stage), label, value);
}

}  // namespace

void SavePlayHistoryInLocal(const InGameManager& match) {
  GlobalData& global = GlobalData::Instance();
  const auto found = kHistoryKeys.find(global.game_mode);
  if (found == kHistoryKeys.end()) return;
  const HistoryKeys keys = found->second;

  // A versus match without an end record neither clears nor sets the lost stage, yet it is still
  // counted as a play below. A versus draw with a record stores its stage like a loss.
  if (IsSuccess(match)) {
    LocalData::RemoveKey(keys.lostStage);
  } else if (!match.IsPvPMode() || match.GetMatchEnd()) {
    LocalData::SaveInt(keys.lostStage, StageOf(match));
  }
  LocalData::SaveInt(keys.playCount, LocalData::LoadInt(keys.playCount) + 1);

  if (global.game_mode != GameMode::Stage) global.SetFacebookLoginCount();
  global.UpdatePlayCountForFriendVsPopup();
}

void SendEndEventAnalytics(const InGameManager& match) {
  const auto send = [&match](Category category, int value) {
    const auto label = match.IsPvPMode() ? GetMatchLabelValue(category, match) : GetStageLabelValue(category, match);
    Send(category, StageOf(match), label, value);
  };
  const Player& player = *UserManager::LocalPlayer();
  switch (GlobalData::Instance().game_mode) {
    case GameMode::Stage: return send(Category::TimeRaceEnd, match.GetGamePoint());
    case GameMode::Saga: return send(Category::ChallengeEnd, match.GetGamePoint());
    case GameMode::PvP_Match:
      // The set index becomes a count once GetTotalCount is above 0: index 2 is then sent as 3.
      return send(Category::ClassicEnd, player.GetLastSetIndex() + (player.GetTotalCount() > 0 ? 1 : 0));
    case GameMode::PvP_ShootingRace: return send(Category::RushEnd, player.GetTotalScore());
    default: return Send(Category::User, 0, {}, 0);
  }
}

}  // namespace PlayReport
