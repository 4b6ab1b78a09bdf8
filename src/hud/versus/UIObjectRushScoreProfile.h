/*
 * Declares the profile that the rush board writes to; the board picks the clip, the profile only
 * plays it.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Animation;
class Label;
class Player;

// One player's total on the rush and random boards.
class UIObjectRushScoreProfile final : public Component {
 public:
  Vec3 GetEffDestPos(const Player& player) const;
  void UpdateScore(int score, std::string_view gain_ani);
  void Clear();

 private:
  // Starts at "0" with both clips stopped, before a board has called it.
  void OnCreate() override { Clear(); }

  Ref<Label> labelTotalPoints;
  OptionalRef<Animation> aniScoreEff;
  OptionalRef<Animation> aniGainScore;

  COMPONENT(UIObjectRushScoreProfile, Component, labelTotalPoints, aniScoreEff, aniGainScore);
};
