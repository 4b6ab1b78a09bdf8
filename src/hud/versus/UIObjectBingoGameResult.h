/*
 * Declares the end screen of a bingo match. Play takes the way the match ended with its winner and
 * loser, the same three arguments as UIObjectGameResult::Play, and Clear takes none. The
 * OnAniEvent methods are private and listed in MESSAGES, apart from the fields, which COMPONENT
 * and FIELDS list.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class Animation;
class Label;
class Picture;
class Player;
class UIObjectBingoScoreProfile;

// The end of a bingo match: both final cards and a mark for every line.
class UIObjectBingoGameResult final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  struct ResultData {
    std::vector<Ref<SceneObject>> objs;
    // May be absent, unlike a Ref, so it has to be tested before use.
    OptionalRef<Label> labelSub;
    void SetActive(bool is_active, std::string_view sub_data);
    FIELDS(objs, labelSub);
  };
  struct PlayerData {
    OptionalRef<Picture> texPhoto;
    Ref<Label> labelName;
    OptionalRef<Animation> aniPhotoScale;
    Ref<UIObjectBingoScoreProfile> scriptBingoscore;
    FIELDS(texPhoto, labelName, aniPhotoScale, scriptBingoscore);
  };
  struct BingoResult {
    Ref<SceneObject> objBingoLineMe;
    Ref<SceneObject> objBingoLineRival;
    FIELDS(objBingoLineMe, objBingoLineRival);
  };
  static constexpr const char* ANI_NAME[] = {"BingoResult", "SetResultNoTrophy"};

  void Play(CommonDefines::MatchEndType end_type, const PlayerPtr& winner, const PlayerPtr& loser);
  void Clear();

 private:
  void SetPlayerData();
  void SetSetScores();
  // Has nothing to do, yet it is listed in MESSAGES, so the two have to be removed or renamed
  // together.
  void OnAniEvent_Ready() {}
  void OnAniEvent_ScoreEffs();
  void OnAniEvent_ShowResultText();
  void OnAniEvent_PhotoScale();

  Ref<SceneObject> objSelf;
  Ref<Animation> aniCtrl;
  std::vector<ResultData> resultData;  // win, draw or no play, lose
  std::vector<PlayerData> playerData;  // the player, the rival
  std::vector<BingoResult> bingoResult;

  PlayerPtr m_winner;
  // Does not own what it points to. If it is aimed at an element of playerData, resizing that
  // vector leaves it dangling.
  PlayerData* m_winnerData = nullptr;
  int m_nAniEvent = 0;
  int m_nwincount = 0;

  COMPONENT(UIObjectBingoGameResult, Component, objSelf, aniCtrl, resultData, playerData, bingoResult);
  MESSAGES(OnAniEvent_Ready, OnAniEvent_ScoreEffs, OnAniEvent_ShowResultText, OnAniEvent_PhotoScale);
};
