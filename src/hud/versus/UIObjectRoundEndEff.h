#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class Player;
struct RoundInfo;
class UIObjectRoundEndScoreProfile;

// A summary of the rounds so far, with a cursor on the current one. Scene data may use it; no panel does.
class UIObjectRoundEndEff final : public Component {
 public:
  static constexpr float CursorWidth = 40;

  void Show(int round);
  void Clear() { Node().SetActive(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRoundScore(const RoundInfo& info, const std::shared_ptr<Player>& player);

  Ref<Label> labelRound;
  Ref<SceneObject> objActiveTurn;
  std::vector<Ref<UIObjectRoundEndScoreProfile>> scores;

  int m_currRound = 0;
  float m_orgActiveTurnPosX = 0;

  COMPONENT(UIObjectRoundEndEff, Component, labelRound, objActiveTurn, scores);
};
