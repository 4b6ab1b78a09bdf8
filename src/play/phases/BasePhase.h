#pragma once

#include <string>

#include "base/Fields.h"
#include "online/session/MessageListener.h"
#include "play/phases/PhaseArgument.h"
#include "shell/startup/ComponentObject.h"

enum class NetworkState;
struct ErrorInfo;
struct Pack_PurchaseItems;

// A top-level mode of the main scene. Its object shows, and it hears socket messages, only while it is current.
class BasePhase : public ComponentObject, public IMessageListener {
 public:
  struct PhaseEnvInfo {
    std::string bgmAudioClipName;  // an AttachedSoundData name; empty for silence
    float bgmVolume = 1;

    FIELDS(bgmAudioClipName, bgmVolume);
  };

  void Init();
  void Enter(const PhaseArgument& arg);
  void Leave(CommonDefines::Phase nextPhase);
  void BindMessages(MessageBindings& bind) const override;

  static void MoveModeSelect();

  // Ways out of the session. An error or update box that is already showing keeps its text.
  static void ProcessNetError(NetworkState state);
  static void ProcessNetError(const ErrorInfo& /*error*/) {}
  static void ProcessError(const std::string& title, const std::string& text);
  static void ToUpdateLandingPage(const std::string& title, const std::string& text);
  static void PopupQuit(CommonDefines::MessageType type, const std::string& title, const std::string& text);
  // Clears every service and starts again from the title.
  static void ResetApplication();
  static void QuitApplication();

  PhaseEnvInfo defaultInfo;

 protected:
  virtual void OnInit() {}
  virtual void OnEnter(const PhaseArgument& arg) = 0;
  virtual void OnLeave(CommonDefines::Phase nextPhase) = 0;
  void Validate() const override;

 private:
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);

  COMPONENT(BasePhase, ComponentObject, defaultInfo);
};
