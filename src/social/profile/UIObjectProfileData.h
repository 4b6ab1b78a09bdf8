#pragma once

#include <string>

#include "core/tables/TableEnums.h"
#include "social/profile/UIObjectProfileBase.h"

class Label;
class Player;
class Sprite;

// The player's own card in the profile popup: id and level, the versus records of each rule, the league and the time
// race. The league and time-race figures are always the local player's.
class UIObjectProfileData final : public UIObjectProfileBase {
 public:
  struct Record {
    int wins = 0;
    int games = 0;
  };

  void SetData(const User& data) override;
  static Record GetHistory(const User& data, Enum_PlayHistoryType type);
  // "3/8 (37%)".
  static std::string RecordText(const Record& record);

 private:
  void UpdateProfileData(const Player& player);
  void UpdateChallengeRankData(const User& data);
  void UpdateLeagueRankData();
  void UpdateRecords(const User& data);
  void ShowWeeklyChips();

  Ref<Label> labelSessionID;
  Ref<Label> labelLv;
  Ref<Label> labelExp;
  Ref<Sprite> sprExpGauge;
  Ref<Label> labelRecordClassic;
  Ref<Label> labelRecordRush;
  Ref<Label> labelRecordBingo;
  Ref<Sprite> sprLeagueRankIcon;
  Ref<SceneObject> objLeagueRankIconDefault;
  Ref<Label> labelLeagueRank;
  Ref<Label> labelWeeklyWinningChips;
  Ref<Label> labelChallengeRank;
  Ref<Label> labelWeeklyChallenge;

  COMPONENT(UIObjectProfileData, UIObjectProfileBase, labelSessionID, labelLv, labelExp, sprExpGauge,
            labelRecordClassic, labelRecordRush, labelRecordBingo, sprLeagueRankIcon, objLeagueRankIconDefault,
            labelLeagueRank, labelWeeklyWinningChips, labelChallengeRank, labelWeeklyChallenge);
};
