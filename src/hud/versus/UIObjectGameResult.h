/*
 * Declares a match-end display with Play and Clear as its two public calls; Play takes the kind of
 * ending and both players. Its scene references cover one animation, a voice and an effect for
 * winning and for losing, a list of draw displays, and a name with trophies for each side.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/AttachedSoundData.h"
#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class Animation;
class Label;
class Player;

// A simpler end of a match, with trophies for each side. Scene data may use it; no panel does.
class UIObjectGameResult final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  // The order matters: objDrawDisplay is indexed by these values, so adding or moving an entry
  // means changing the scene's list to match.
  NESTED_ENUM(DrawDisplayType, QuitUser, NoPlay, ShootoffWin, ShootoffLose);
  struct PlayerData {
    Ref<Label> labelName;
    std::vector<Ref<SceneObject>> objTrophy;
    FIELDS(labelName, objTrophy);
  };
  static constexpr const char* ANI_NAME[] = {"SetResultWin",  "SetResultWinRivalOut", "SetResultLose",
                                             "SetResultDraw", "SetResultDrawNoplay",  "SetResultWinShootoffLose"};

  void Play(CommonDefines::MatchEndType end_type, const PlayerPtr& winner, const PlayerPtr& loser);
  void Clear();

 private:
  void ShowDisplay(DrawDisplayType type);
  void SetTrophies(int mine, int rival);

  Ref<SceneObject> objSelf;
  Ref<Animation> aniCtrl;
  AttachedSoundData audioWin = AttachedSoundData::VO_YOUWIN;
  AttachedSoundData audioLose = AttachedSoundData::VO_YOULOSE;
  AttachedSoundData audioWinSE = AttachedSoundData::SE_RESULT_WIN;
  AttachedSoundData audioLoseSE = AttachedSoundData::SE_RESULT_LOSE;
  std::vector<Ref<SceneObject>> objDrawDisplay;  // by DrawDisplayType
  std::vector<PlayerData> playerData;            // the player, the rival

  COMPONENT(UIObjectGameResult, Component, objSelf, aniCtrl, audioWin, audioLose, audioWinSE, audioLoseSE,
            objDrawDisplay, playerData);
};
