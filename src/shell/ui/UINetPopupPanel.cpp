/*
 * Binds the panel's message listener once, adds it on OnIn and removes it when the panel closes.
 */
#include "shell/ui/UINetPopupPanel.h"

void UINetPopupPanel::CheckAwake() {
  if (!std::exchange(m_isAwaken, true)) OnAwake();
}

void UINetPopupPanel::OnAwake() {
  Listener().Initialize(*this);
  Listener().RemoveListener();
}

void UINetPopupPanel::OnIn(bool) {
  CheckAwake();
  Listener().AddListener();
}

void UINetPopupPanel::ReleaseHandler() {
  // A panel may be destroyed before its listener was initialized.
  if (Listener().IsInitialized()) Listener().RemoveListener();
}
