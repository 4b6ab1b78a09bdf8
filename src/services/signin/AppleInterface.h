#pragma once

#include <string>

#include "core/ComponentSingleton.h"

// Sign in with Apple, for attaching that account to the game's.
class AppleInterface final : public ComponentSingleton<AppleInterface> {
 public:
  using Callback = Delegate<void(const std::string&, const std::string&)>;

  void Login(Callback callback = {}) { SignIn(std::move(callback), true); }
  // Asks whether an Apple account is attached already.
  void CheckLogin(Callback callback = {}) { SignIn(std::move(callback), false); }
  static void Clear();
  static void OnCredentialState(std::string_view state, std::string_view error);

 private:
  void OnCreate() override { Node().KeepAcrossScenes(); }

  void SignIn(Callback callback, bool attaches);

  Callback m_callback;  // kept for a server answer that does not exist yet

  COMPONENT(AppleInterface, ComponentSingleton);
};
