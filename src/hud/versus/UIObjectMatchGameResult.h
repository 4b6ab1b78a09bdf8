/*
 * Declares the classic match's result panel, its scene data and the state that carries a result
 * from Play to the message handlers. Play records the winner, the last set and the shoot-off flag;
 * the handlers read these and advance the trophy counts as the clip proceeds. Clear prepares the
 * panel for another match.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/CommonDefines.h"
#include "hud/versus/VersusResultParts.h"

class Animation;

// The end of a classic match: who won, both cards with their trophies, and the points of every set.
class UIObjectMatchGameResult final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  using ResultData = VersusResultParts::ResultData;
  // Extends the shared card with its trophy count and shoot-off distance; FIELDS names the
  // inherited members along with the new ones.
  struct PlayerData : VersusResultParts::PlayerCard {
    Ref<Label> labelTrophy;
    Ref<Label> labelShootoffDistance;
    FIELDS(texPhoto, loaderFlag, labelName, sprProfile, aniPhotoScale, aniTrophy, labelTrophy, labelShootoffDistance);
  };
  struct SetResult {
    Ref<Label> labelScoreMe;     // team 0's
    Ref<Label> labelScoreRival;  // team 1's
    FIELDS(labelScoreMe, labelScoreRival);
  };
  // Chosen by index in Play: three or more sets, fewer sets, then endings that award no trophies.
  static constexpr const char* ANI_NAME[] = {"SetResult", "SetResult2", "SetResultNoTrophy"};
  static constexpr const char* PROFILE_BG_NAME[] = {"ProfileBackBlue", "ProfileBackRed"};
  static constexpr const char* ANI_SHOOTOFF_NAME[] = {"ShootOffResultInfoWin", "ShootOffResultInfoLose"};

  void Play(CommonDefines::MatchEndType end_type, const PlayerPtr& winner, const PlayerPtr& loser, bool is_extendmode);
  void Clear();
  void PlayPhotoScaleAni();

 private:
  void SetPlayerData();
  void SetSetScores();
  PlayerPtr TeamPlayer(int team) const;
  void OnAniEvent_Ready() {}
  void OnAniEvent_ScoreEffs();
  void OnAniEvent_ShowShootOffResult();
  void OnAniEvent_ShowResultText();
  void OnAniEvent_PhotoScale() { PlayPhotoScaleAni(); }
  void OnTrophyEvent();

  Ref<SceneObject> objSelf;
  Ref<Animation> aniCtrl;
  std::vector<ResultData> resultData;  // win, draw or no play, lose
  std::vector<PlayerData> playerData;  // by team
  std::vector<SetResult> setResult;
  Ref<Animation> aniShootOffResult;

  std::array<ProfilePhoto, 2> m_photos;
  PlayerPtr m_winner;
  // The winner's team, or the local player's team when there is no winner.
  int m_winner_pos_index = 0;
  // The set the next OnAniEvent_ScoreEffs will handle.
  int m_aniCount = 0;
  // Index of the last set played; -1 when no winner is shown.
  int m_playedSetCount = -1;
  bool m_isExtendMode = false;
  int m_summedTrophy1 = 0;
  int m_summedTrophy2 = 0;

  COMPONENT(UIObjectMatchGameResult, Component, objSelf, aniCtrl, resultData, playerData, setResult, aniShootOffResult);
  MESSAGES(OnAniEvent_Ready, OnAniEvent_ScoreEffs, OnAniEvent_ShowShootOffResult, OnAniEvent_ShowResultText,
           OnAniEvent_PhotoScale, OnTrophyEvent);
};
