#pragma once

#include "online/session/MessageListener.h"
#include "shell/ui/UIPopupPanel.h"

// A panel that receives server messages between OnIn and OnOut.
class UINetPopupPanel : public UIPopupPanel, public IMessageListener {
 public:
  void CheckAwake();

 protected:
  // Runs once, before anything else: the place to bind buttons, after calling the base.
  virtual void OnAwake();

  void OnCreate() override { CheckAwake(); }
  void OnIn(bool isFirstCall) override;
  void ReleaseHandler() override;

 private:
  bool m_isAwaken = false;

  COMPONENT(UINetPopupPanel, UIPopupPanel);
};
