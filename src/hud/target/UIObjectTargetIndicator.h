#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Player;
struct RoundInfo;

// Base of the widgets that keep track of a turn's arrows and of where they hit.
class UIObjectTargetIndicator : public Component {
 public:
  virtual void Activate() { CheckSetUp(); }
  virtual void Clear() {}
  // The rates run from -1 to 1 across the target's face.
  virtual void AddHit(bool /*myTeam*/, float /*rateX*/, float /*rateY*/) {}
  virtual void UpdateData(int /*arrowsLeft*/, int /*totalCount*/, const RoundInfo* /*roundInfo*/,
                          const std::shared_ptr<Player>& /*nextPlayer*/) {}

 protected:
  void OnCreate() override { CheckSetUp(); }
  virtual void SetUp() {}  // runs once

 private:
  void CheckSetUp();

  bool m_isSetUp = false;

  COMPONENT(UIObjectTargetIndicator, Component);
};
