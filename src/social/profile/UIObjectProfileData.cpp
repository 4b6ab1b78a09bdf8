/*
 * Turns account data and ranking rows into the texts and icons of the profile cards. The full
 * card's SetData lets the base write name and photo, then runs one update per block. The order
 * matters for the weekly chips label, which the league block writes first and the records block
 * may write again. Level and versus records come from the account passed in, while places and
 * chips are looked up in RankingManager for the local player.
 */
#include "social/profile/UIObjectProfileData.h"

#include <algorithm>

#include "base/Format.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "social/profile/UIObjectProfile.h"
#include "social/ranking/RankingManager.h"

namespace {

// The local player's place in that ranking, from 1, or -1 when the list is missing or does not hold the player.
int LocalPosition(const RankingManager::Ranking* ranking) {
  if (!ranking) return -1;
  // The list's own order is the ranking, so the player found at index 4 is in place 5.
  const auto mine = std::ranges::find(*ranking, UserManager::LocalPlayer()->SessionID, &RankUserItem::SessionID);
  return mine == ranking->end() ? -1 : static_cast<int>(mine - ranking->begin()) + 1;
}

std::string RankText(int position) { return position > 0 ? Format("#{0}", position) : std::string("-"); }

// The local player's own row of the season that is running now; null without one.
std::shared_ptr<RankUserItem> OwnRow(Enum_RankingType type) {
  RankingManager& rankings = RankingManager::Instance();
  // The key picks the season, so a row from another period is not returned as the current one.
  return rankings.GetMyItem(type, rankings.GetPeriodKeyFromProperty(type));
}

std::string IdLine(const Player& player) {
  // Blank without an FBUserID, yet the number printed is the SessionID.
  return player.FBUserID.empty() ? std::string() : Format("ID : {0}", player.SessionID);
}

}  // namespace

UIObjectProfileData::Record UIObjectProfileData::GetHistory(const UserData& data, Enum_PlayHistoryType type) {
  // Entries may be null, so the pointer is tested before Type() is called.
  const auto found =
      std::ranges::find_if(data.Histories, [type](const auto& history) { return history && history->Type() == type; });
  if (found == data.Histories.end()) return {};
  // FirstCount holds the games and SecondCount the wins; they swap places here to fit Record,
  // which starts with the wins.
  return {(*found)->SecondCount, (*found)->FirstCount};
}

void UIObjectProfileData::SetData(const User& data) {
  Super::SetData(data);
  if (!data || !data->playerData) return;
  UpdateProfileData(*data->playerData);
  UpdateChallengeRankData(*data);
  UpdateLeagueRankData();
  UpdateRecords(*data);
}

void UIObjectProfileData::UpdateProfileData(const Player& player) {
  if (labelSessionID) labelSessionID->SetText(IdLine(player));
  if (labelLv) labelLv->SetText(Format("{0}", player.Level));
  const float progress = UIObjectProfile::ProgressToNextLevel(player);
  // The cast drops the fraction: a progress of 0.379 shows as 37%.
  if (labelExp) labelExp->SetText(Format("{0}%", static_cast<int>(progress * 100)));
  if (sprExpGauge) sprExpGauge->SetFillAmount(progress);
}

void UIObjectProfileData::UpdateChallengeRankData(const UserData& data) {
  const auto history = std::ranges::find_if(data.SingleHistories, [](const auto& single) {
    return single && single->Type() == Enum_SinglePlayType::Challenge;
  });
  if (labelWeeklyChallenge) {
    // With a Challenge history the label reads current over total stage. Without one it reads 0
    // over the number of presets, or 0/0 when there is no network frame to count them in.
    if (history != data.SingleHistories.end()) {
      labelWeeklyChallenge->SetText(
          Format("{0}/{1}", (*history)->GetChallengeCurrentStage(false), (*history)->GetTotalStage()));
    } else {
      const auto* frame = AccountNetworkFrame::Instance_noneCreate();
      labelWeeklyChallenge->SetText(Format("0/{0}", frame ? frame->challenge_preset.size() : 0));
    }
  }
  if (!labelChallengeRank) return;
  const auto ranking = RankingManager::Instance().GetRankData(Enum_RankingType::Challenge);
  const bool hasOwnRow = OwnRow(Enum_RankingType::Challenge) != nullptr;
  // A place needs both an own row in the running season and a hit in the list; if either is
  // missing the label shows "-".
  labelChallengeRank->SetText(RankText(hasOwnRow ? LocalPosition(ranking.get()) : -1));
}

void UIObjectProfileData::UpdateLeagueRankData() {
  const auto own = OwnRow(Enum_RankingType::WinningChipsMyLeague);
  const auto league = RankingManager::Instance().GetRankData(Enum_RankingType::WinningChipsMyLeague);
  // The tier comes from the own row's SubLeagueID, so without that row there is no tier to look
  // up.
  const auto tier = own ? TableManager::GetData<TableHeader_DetailInfoAndReward>(own->SubLeagueID) : nullptr;
  if (labelLeagueRank) labelLeagueRank->SetText(RankText(own && league ? LocalPosition(league.get()) : -1));
  if (labelWeeklyWinningChips) {
    labelWeeklyWinningChips->SetText(own && league ? Format("{0:#,0}", own->Chip) : std::string("0"));
  }
  // One flag drives both icons, so the tier's icon and the default one are not shown together.
  const bool showIcon = own && league && tier;
  if (sprLeagueRankIcon) {
    sprLeagueRankIcon->Node().SetActive(showIcon);
    if (showIcon) sprLeagueRankIcon->SetSpriteName(tier->RankingIconImgID);
  }
  if (objLeagueRankIconDefault) objLeagueRankIconDefault->SetActive(!showIcon);
}

void UIObjectProfileData::UpdateRecords(const UserData& data) {
  const auto show = [&data](OptionalRef<Label>& label, Enum_PlayHistoryType type) {
    if (!label) return;
    const Record record = GetHistory(data, type);
    // The test on games avoids a division by zero, and the integer division rounds down: 2 wins in
    // 3 games give 200 / 3 = 66%.
    const int percent = record.games > 0 ? record.wins * 100 / record.games : 0;
    label->SetText(Format("{0}/{1} ({2}%)", record.wins, record.games, percent));
  };
  show(labelRecordClassic, Enum_PlayHistoryType::ScoreCount);
  // The weekly chips are written again between the rule lines, from the own row alone.
  ShowWeeklyWinningChips();
  show(labelRecordRush, Enum_PlayHistoryType::Rush);
  show(labelRecordBingo, Enum_PlayHistoryType::Bingo);
}

void UIObjectProfileData::ShowWeeklyWinningChips() {
  if (!labelWeeklyWinningChips) return;
  // UpdateLeagueRankData writes "0" when the league list is missing even if the own row exists;
  // this puts the row's real chips in its place. Without an own row the earlier text stays.
  if (const auto own = OwnRow(Enum_RankingType::WinningChipsMyLeague)) {
    labelWeeklyWinningChips->SetText(Format("{0:#,0}", own->Chip));
  }
}

void UIObjectProfileSimpleData::SetData(const User& data) {
  Super::SetData(data);
  if (!data || !data->playerData) return;
  if (labelFacebookID) labelFacebookID->SetText(IdLine(*data->playerData));
  if (labelLv) labelLv->SetText(Format("{0}", data->playerData->Level));
}

void UIObjectProfilePopupStarter::OnCreate() {
  if (btnProfile) TouchArea::Of(*btnProfile).onClick = {this, [](SceneObject&) {}};
}
