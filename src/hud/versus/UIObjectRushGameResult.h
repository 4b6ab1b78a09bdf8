/*
 * Declares the result screen as a small state holder driven by clip events. Play writes m_winner,
 * m_endtype and m_winner_pos_index, the event handlers only read them, and Clear resets the first
 * two, which makes HasWinner false and so puts the index out of use.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/CommonDefines.h"
#include "hud/versus/VersusResultParts.h"

class Animation;

// The end of a rush or random-field match: who won, and both players' totals.
class UIObjectRushGameResult final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  using ResultData = VersusResultParts::ResultData;
  // PlayerCard registers no fields of its own, so FIELDS has to name the inherited members along
  // with the score label.
  struct PlayerData : VersusResultParts::PlayerCard {
    Ref<Label> labelScore;
    FIELDS(texPhoto, loaderFlag, labelName, sprProfile, aniPhotoScale, aniTrophy, labelScore);
  };
  // Indexed like playerData: blue for the local player, red for the rival.
  static constexpr const char* PROFILE_BG_NAME[] = {"ProfileBackBlue", "ProfileBackRed"};

  void Play(CommonDefines::MatchEndType end_type, const PlayerPtr& winner, const PlayerPtr& loser);
  void Clear();
  void PlayPhotoScaleAni();

 private:
  void SetPlayerData();
  void SetBar();
  // Both halves are needed: a winner may be stored although the match ended in another way, such
  // as NoPlay.
  bool HasWinner() const { return m_endtype == CommonDefines::MatchEndType::HasWinner && m_winner; }
  bool IsMineWon() const;
  void OnAniEvent_WinnerEffect();
  void OnAniEvent_Score();
  void OnAniEvent_WinSnd();
  void OnAniEvent_ShowResultText();
  void OnAniEvent_PhotoScale() { PlayPhotoScaleAni(); }

  Ref<SceneObject> objSelf;
  Ref<Animation> aniCtrl;
  std::vector<Ref<Sprite>> sprScoreLight;
  std::vector<Ref<Label>> labelScore;
  std::vector<ResultData> resultData;  // win, draw or no play, lose
  std::vector<PlayerData> playerData;  // the player, the rival

  // One photo loader for each card, at the same index as playerData.
  std::array<ProfilePhoto, 2> m_photos;
  PlayerPtr m_winner;
  CommonDefines::MatchEndType m_endtype = CommonDefines::MatchEndType::None;
  // 0 when the local player won, otherwise 1.
  int m_winner_pos_index = 1;

  COMPONENT(UIObjectRushGameResult, Component, objSelf, aniCtrl, sprScoreLight, labelScore, resultData, playerData);
  MESSAGES(OnAniEvent_WinnerEffect, OnAniEvent_Score, OnAniEvent_WinSnd, OnAniEvent_ShowResultText,
           OnAniEvent_PhotoScale);
};
