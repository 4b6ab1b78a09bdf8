#pragma once

#include <memory>

#include "core/tables/TableEnums.h"
#include "social/profile/UIObjectProfileBase.h"

class Player;
class Sprite;
struct PlayHistory;

// The local player's full card in the profile popup: id, level and experience, the record of each versus rule, the
// league's rank and weekly chips, and the time race's progress and rank. Ranks and weekly figures are always the
// local player's own, whoever's data is shown.
class UIObjectProfileData final : public UIObjectProfileBase {
 public:
  void SetData(const User& data) override;

  // The wins and the games of that rule; both 0 without a record.
  struct Record {
    int wins = 0;
    int games = 0;
  };
  static Record GetHistory(const UserData& data, Enum_PlayHistoryType type);

 private:
  void UpdateProfileData(const Player& player);
  void UpdateChallengeRankData(const UserData& data);
  void UpdateLeagueRankData();
  void UpdateRecords(const UserData& data);
  void ShowWeeklyWinningChips();

  OptionalRef<Label> labelSessionID;
  OptionalRef<Label> labelLv;
  OptionalRef<Label> labelExp;
  OptionalRef<Sprite> sprExpGauge;
  OptionalRef<Label> labelRecordClassic;
  OptionalRef<Label> labelRecordRush;
  OptionalRef<Label> labelRecordBingo;
  OptionalRef<Sprite> sprLeagueRankIcon;
  OptionalRef<SceneObject> objLeagueRankIconDefault;
  OptionalRef<Label> labelLeagueRank;
  OptionalRef<Label> labelWeeklyWinningChips;
  OptionalRef<Label> labelChallengeRank;
  OptionalRef<Label> labelWeeklyChallenge;

  COMPONENT(UIObjectProfileData, UIObjectProfileBase, labelSessionID, labelLv, labelExp, sprExpGauge,
            labelRecordClassic, labelRecordRush, labelRecordBingo, sprLeagueRankIcon, objLeagueRankIconDefault,
            labelLeagueRank, labelWeeklyWinningChips, labelChallengeRank, labelWeeklyChallenge);
};

// Another player's short card in the profile popup: name, photo, id and level.
class UIObjectProfileSimpleData final : public UIObjectProfileBase {
 public:
  void SetData(const User& data) override;

 private:
  OptionalRef<Label> labelFacebookID;
  OptionalRef<Label> labelLv;

  COMPONENT(UIObjectProfileSimpleData, UIObjectProfileBase, labelFacebookID, labelLv);
};

// A button that would open the profile popup; it takes the touch and opens nothing.
class UIObjectProfilePopupStarter final : public Component {
 public:
  bool isShowMine = true;

 private:
  void OnCreate() override;

  OptionalRef<SceneObject> btnProfile;

  COMPONENT(UIObjectProfilePopupStarter, Component, btnProfile, isShowMine);
};
