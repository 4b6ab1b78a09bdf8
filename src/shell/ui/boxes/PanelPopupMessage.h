#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "shell/ui/UIPopupPanel.h"

class Label;

// The message box, with OK or with OK and Cancel. Its caller sets it up and then shows it.
class PanelPopupMessage : public UIPopupPanel {
 public:
  using Type = CommonDefines::MessageType;
  using Callback = Delegate<void(bool isOk)>;
  using CallbackVoid = Delegate<void()>;  // runs on either answer

  // Sets up the box "PanelPopupMessage" with an OK button and shows it one level up. The title may be empty.
  static void ShowOk(std::string_view title, std::string_view message, CallbackVoid callback = {});

  void SetData(Type type, std::string_view title, std::string_view message, Callback callback);
  void SetData(Type type, std::string_view message, Callback callback);
  void SetData(Type type, std::string_view title, std::string_view message, CallbackVoid callback);
  void SetData(Type type, std::string_view message, CallbackVoid callback);
  void SetData(Type type, std::string_view message);
  void SetMsg(Type type, std::string_view message);
  void SetMsg(Type type, std::string_view title, std::string_view message);
  void Clear();
  void SetAutoClose(float time);

  void OnClickBtn(SceneObject& obj);
  void SetCancel();
  void ExecuteCallback(bool enabled);

 private:
  struct Layout {
    Type type;
    bool hasTitle;
  };

  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override { SetCancel(); }

  void SetLayout(Layout layout);
  void ApplyLayout();
  Sequence AutoClose(float time);

  Ref<SceneObject> objTitle;
  Ref<SceneObject> objTitleNone;
  Ref<SceneObject> objTitleOk;
  Ref<SceneObject> objTitleOkCancel;
  Ref<SceneObject> objTitleNoneOk;
  Ref<SceneObject> objTitleNoneOkCacnel;
  Ref<SceneObject> btnTitleOk;
  std::vector<Ref<SceneObject>> btnTitleOkCancel;
  Ref<SceneObject> btnTitleNoneOk;
  std::vector<Ref<SceneObject>> btnTitleNoneOkCancel;
  Ref<Label> labelTitle;
  Ref<Label> labelTitleMessage;
  Ref<Label> labelTitleNoneMessage;

  Callback m_callback;
  CallbackVoid m_voidcallback;
  std::optional<Layout> m_layout;
  bool m_hasStaleCallbacks = false;  // they belong to an earlier showing

  COMPONENT(PanelPopupMessage, UIPopupPanel, objTitle, objTitleNone, objTitleOk, objTitleOkCancel, objTitleNoneOk,
            objTitleNoneOkCacnel, btnTitleOk, btnTitleOkCancel, btnTitleNoneOk, btnTitleNoneOkCancel, labelTitle,
            labelTitleMessage, labelTitleNoneMessage);
};
