#pragma once

#include <string_view>

#include "shell/ui/PopupUI.h"
#include "support/engine/Driver.h"

// The driver, with the whole game behind it. Nothing runs until a test starts it.
class GameDriver : public Driver {
 protected:
  // Starts the program as main does.
  void Launch();
  // From the launch into the main scene, by touch: without an account, or with one at a TestAccountServer.
  void StartOffline();
  void StartSignedIn();
  void AcceptTerms();
  void WaitForMainScene();
  // For one panel or manager alone: the shipped tables, plugged ports and a scene with nothing but a widget root.
  void StartEmpty();

  template <class T = UIPopupPanel>
  T& Panel(std::string_view name) {
    return *Ref<T>(PopupUI::Instance().GetPanel<T>(name));
  }
};
