#pragma once

#include "base/Delegate.h"
#include "shell/ui/UINetPopupPanel.h"

// The two pages that explain bingo: before the first bingo match, and from the pause popup.
class PanelPopupBingoInfo final : public UINetPopupPanel {
 public:
  NESTED_ENUM(STEP, TYPE1, TYPE2);

  // Runs once the player has read the rules; the pause popup sets none.
  void SetCallback(Delegate<void()> action) { m_callback = std::move(action); }
  STEP CurrentStep() const { return cur_step; }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  void OnClickBtn(SceneObject& button);
  void ShowStep(STEP step);
  // Closed by the player, who has seen the rules: whoever waits for that may go on.
  void Finish();

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnNext1;
  Ref<SceneObject> btnNext2;
  Ref<SceneObject> objStep1;
  Ref<SceneObject> objStep2;

  Delegate<void()> m_callback;
  STEP cur_step = STEP::TYPE1;

  COMPONENT(PanelPopupBingoInfo, UINetPopupPanel, btnClose, btnNext1, btnNext2, objStep1, objStep2);
};
