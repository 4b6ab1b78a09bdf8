#pragma once

#include <map>

#include "core/ComponentSingleton.h"

// The computer opponent's temper: whether it answers a situation with an emoticon, and with which.
class AIManager final : public ComponentSingleton<AIManager> {
 public:
  enum class AI_EMOTICON_TYPE {
    NONE,
    LOW_WIND_AI,
    LOW_WIND_PLAYER,
    HIGH_WIND_AI,
    HIGH_WIND_PLAYER,
    SET_END_AI,
    SET_END_PLAYER,
    SET_END_DRAW,
    RETURN_EMOTICON,
    RESULT_AI,
    RESULT_PLAYER,
  };
  static constexpr int kNoReaction = -1;

  // An Enum_Emoticon value, or kNoReaction.
  int GetEmoticon(AI_EMOTICON_TYPE type) const;
  float GetDelayTime() const;
  // Off while the opponent has its hands on the bow.
  void SetEmoticon(bool enabled) { m_bEmoticon = enabled; }

 private:
  void OnAwake() override;

  std::map<AI_EMOTICON_TYPE, int> m_rates;  // percent
  bool m_bEmoticon = true;

  COMPONENT(AIManager, Component);
};
