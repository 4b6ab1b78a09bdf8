#include "social/profile/UIObjectProfileData.h"

#include <algorithm>

#include "base/Format.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "online/account/AccountNetworkFrame.h"
#include "social/ranking/RankingManager.h"

namespace {

constexpr const char* kNoRank = "-";

// Within the level, from its row and the next; 0 without both.
float ProgressInLevel(const Player& player) {
  const auto level = TableManager::GetData<TableHeader_UserLevel>(player.Level);
  const auto next = TableManager::GetData<TableHeader_UserLevel>(player.Level + 1);
  if (!level || !next || next->RequireExp == level->RequireExp) return 0;
  return static_cast<float>(player.Exp - level->RequireExp) / static_cast<float>(next->RequireExp - level->RequireExp);
}

std::string IdLine(const Player& player) { return player.FBUserID.empty() ? "" : Format("ID : {0}", player.SessionID); }

// The local player's own row of the ranking, in its current period.
std::shared_ptr<RankUserItem> MyRow(Enum_RankingType type) {
  RankingManager& ranking = RankingManager::Instance();
  return ranking.GetMyItem(type, ranking.GetPeriodKeyFromProperty(type));
}

std::string RankText(Enum_RankingType type) {
  const std::shared_ptr<RankingManager::Ranking> list = RankingManager::Instance().GetRankData(type);
  const int rank = list && !list->empty() ? RankingManager::Instance().GetMyRanking(type) : -1;
  return rank > 0 ? Format("#{0}", rank) : kNoRank;
}

}  // namespace

void UIObjectProfileData::SetData(const User& data) {
  Super::SetData(data);
  if (!data || !data->playerData) return;
  UpdateProfileData(*data->playerData);
  UpdateChallengeRankData(data);
  UpdateLeagueRankData();
  UpdateRecords(data);
}

UIObjectProfileData::Record UIObjectProfileData::GetHistory(const User& data, Enum_PlayHistoryType type) {
  if (!data) return {};
  const auto history = std::ranges::find_if(
      data->Histories, [type](const std::shared_ptr<PlayHistory>& row) { return row && row->Type() == type; });
  if (history == data->Histories.end()) return {};
  return {(*history)->SecondCount, (*history)->FirstCount};
}

std::string UIObjectProfileData::RecordText(const Record& record) {
  const int percent = record.games > 0 ? record.wins * 100 / record.games : 0;
  return Format("{0}/{1} ({2}%)", record.wins, record.games, percent);
}

void UIObjectProfileData::UpdateProfileData(const Player& player) {
  labelSessionID->SetText(IdLine(player));
  labelLv->SetText(ToText(player.Level));
  const float progress = ProgressInLevel(player);
  labelExp->SetText(Format("{0}%", static_cast<int>(progress * 100)));
  sprExpGauge->SetFillAmount(progress);
}

void UIObjectProfileData::UpdateChallengeRankData(const User& data) {
  const auto race = std::ranges::find_if(data->SingleHistories, [](const std::shared_ptr<SingleHistory>& row) {
    return row && row->Type() == Enum_SinglePlayType::Challenge;
  });
  if (race != data->SingleHistories.end()) {
    labelWeeklyChallenge->SetText(
        Format("{0}/{1}", (*race)->GetChallengeCurrentStage(false), (*race)->GetTotalStage()));
  } else {
    labelWeeklyChallenge->SetText(Format("0/{0}", AccountNetworkFrame::Instance().challenge_preset.size()));
  }
  labelChallengeRank->SetText(MyRow(Enum_RankingType::Challenge) ? RankText(Enum_RankingType::Challenge) : kNoRank);
}

void UIObjectProfileData::UpdateLeagueRankData() {
  const std::shared_ptr<RankUserItem> mine = MyRow(Enum_RankingType::WinningChipsMyLeague);
  const std::shared_ptr<RankingManager::Ranking> league =
      RankingManager::Instance().GetRankData(Enum_RankingType::WinningChipsMyLeague);
  const auto showDefaultIcon = [this](bool isDefault) {
    sprLeagueRankIcon->Node().SetActive(!isDefault);
    objLeagueRankIconDefault->SetActive(isDefault);
  };
  if (!mine || !league) {
    labelLeagueRank->SetText(kNoRank);
    labelWeeklyWinningChips->SetText("0");
    return showDefaultIcon(true);
  }
  labelLeagueRank->SetText(RankText(Enum_RankingType::WinningChipsMyLeague));
  labelWeeklyWinningChips->SetText(Format("{0:#,0}", mine->Chip));
  const auto tier = TableManager::GetData<TableHeader_DetailInfoAndReward>(mine->SubGroupID);
  if (tier) sprLeagueRankIcon->SetSpriteName(tier->RankingIconImgID);
  showDefaultIcon(!tier);
}

void UIObjectProfileData::ShowWeeklyChips() {
  if (const auto mine = MyRow(Enum_RankingType::WinningChipsMyLeague)) {
    labelWeeklyWinningChips->SetText(Format("{0:#,0}", mine->Chip));
  }
}

void UIObjectProfileData::UpdateRecords(const User& data) {
  labelRecordClassic->SetText(RecordText(GetHistory(data, Enum_PlayHistoryType::ScoreCount)));
  ShowWeeklyChips();
  labelRecordRush->SetText(RecordText(GetHistory(data, Enum_PlayHistoryType::Rush)));
  labelRecordBingo->SetText(RecordText(GetHistory(data, Enum_PlayHistoryType::Bingo)));
}
