/*
 * Presses and lifts fingers and reads the drag events that result, each noted with its x position.
 * The moment of SetEvent matters, since a finger that is already down doesn't start a drag by
 * itself.
 */
#include "play/shooting/InputManager.h"

#include <gmock/gmock.h>

#include "base/Format.h"
#include "support/engine/Driver.h"

namespace {

class InputManagerTest : public Driver {
 protected:
  void Listen() {
    m_input.SetEvent([this](Vec3 at) { m_events.push_back(Format("start {0}", at.x)); }, {},
                     [this](Vec3 at) { m_events.push_back(Format("end {0}", at.x)); });
  }

  InputManager& m_input = *Spawn("<InputManager/>").GetComponent<InputManager>();
  std::vector<std::string> m_events;
};

TEST_F(InputManagerTest, ADragLastsUntilTheLastFingerIsLifted) {
  Listen();
  PressAt({100, 100}, 0);
  PressAt({300, 100}, 1);
  // The second finger takes the drag over, so nothing ends here and the end is later reported at
  // 300, not 100.
  Release(0);
  Step(2);
  EXPECT_THAT(m_events, testing::ElementsAre("start 100"));
  Release(1);
  Step(2);
  EXPECT_THAT(m_events, testing::ElementsAre("start 100", "end 300"));
}

TEST_F(InputManagerTest, AHeldFingerDragsOnlyWhenForcedAndAClearedDragHasNoEnd) {
  PressAt({100, 100});
  Listen();
  Step();
  EXPECT_TRUE(m_events.empty());
  m_input.ForceDragging();
  // Drops the running drag silently, so the release that follows has nothing to end.
  m_input.Clear();
  Release();
  Step(2);
  EXPECT_THAT(m_events, testing::ElementsAre("start 100"));
}

}  // namespace
