#pragma once

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

class Animation;
class Label;
class Player;
class UIObjectRoundScoreProfile;

// The end of a set: both players' points, who won it, and the trophy that flies to the board.
class UIObjectSetEndEff final : public Component {
 public:
  struct PlayerData {
    Ref<Label> labelScore;
    Ref<UIObjectRoundScoreProfile> profileScore;
    FIELDS(labelScore, profileScore);
  };
  // Team 0 won the set, team 1 won it, nobody did.
  static constexpr const char* SETEND_ANI_NAMES[] = {"RoundResultWin", "RoundResultLose", "RoundResultDraw"};

  // `type`: 0 the player won the set, 1 the rival did, 2 nobody.
  void Show(int type, uint8_t set_index, Delegate<void(bool)> callback, bool ready_to_extend);
  void UpdateData(const Player& player, uint8_t target_set);
  void Clear();

 private:
  void IvkDelay();
  void OnAniEvent_UpdateMine();
  void OnAniEvent_UpdateRival();
  void OnAniEvent_DrawMine();
  void OnAniEvent_DrawRival();
  void OnAniEvent_AppearTrophy();
  void OnAniEvent_GetTrophySE();

  Ref<Animation> aniSetEnd;
  Ref<Label> labelSetCount;
  std::vector<Ref<SceneObject>> objResultText;
  std::vector<PlayerData> playerData;  // by team

  uint8_t m_setIndex = 0;
  bool m_bisExtend = false;
  Delegate<void(bool)> m_callback;

  COMPONENT(UIObjectSetEndEff, Component, aniSetEnd, labelSetCount, objResultText, playerData);
  MESSAGES(OnAniEvent_UpdateMine, OnAniEvent_UpdateRival, OnAniEvent_DrawMine, OnAniEvent_DrawRival,
           OnAniEvent_AppearTrophy, OnAniEvent_GetTrophySE);
};
