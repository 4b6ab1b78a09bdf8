#pragma once

#include "engine/scene/Component.h"

class UIObjectBingoGainScore;
class UIObjectOnOffEff;
struct ScoreUpdateData;

// What one arrow did in bingo: a number called, a miss, or a turn run out.
class UIObjectBingoScoreEff final : public Component {
 public:
  void UpdateScore(const ScoreUpdateData& data);
  void Clear();

 private:
  Ref<UIObjectBingoGainScore> scoreEff;
  Ref<UIObjectOnOffEff> scoreTimeOutEff;
  Ref<UIObjectOnOffEff> scoreMissedEff;

  COMPONENT(UIObjectBingoScoreEff, Component, scoreEff, scoreTimeOutEff, scoreMissedEff);
};
