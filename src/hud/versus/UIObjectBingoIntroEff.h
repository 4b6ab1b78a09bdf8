#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

class Animation;
class Sprite;
class UIObjectScoreMarker;

// The choice of a bingo card among those that the server offers.
class UIObjectBingoIntroEff final : public Component {
 public:
  using Boards = std::map<int, std::vector<uint16_t>>;

  // With a clock, from the intro on.
  void Show(const Boards& boards);
  // At once, with the card chosen so far.
  void DirectPlay(const Boards& boards);
  void StartGame();
  void Finish();
  void Clear();

  int SelectedOffset() const { return m_selectedOffset; }

 private:
  void OnCreate() override;
  void IvkFinish();
  void OnClickBtn(SceneObject& card);
  void Offer(const Boards& boards);
  Sequence SetTimer(float delay);

  std::vector<Ref<UIObjectScoreMarker>> scriptMarker;
  std::vector<Ref<SceneObject>> objBoard;
  Ref<Sprite> sprTimer;
  Ref<Animation> aniSelf;

  int m_selectedOffset = -1;
  SequenceHandle m_timer;

  COMPONENT(UIObjectBingoIntroEff, Component, scriptMarker, objBoard, sprTimer, aniSelf);
};
