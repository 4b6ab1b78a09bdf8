#pragma once

#include <cstdint>
#include <string>

#include "shell/ui/UIPopupPanel.h"

class Label;
class TextInput;

// Deletes the account once the player has typed "delete". The same box takes three hidden commands: "clear N" gives
// the first N saga stages gold, "chip N" and "cash N" add to the purse.
class PanelPopupDeleteAccount final : public UIPopupPanel {
 public:
  // What OK does with this text; false when it leaves the popup open.
  bool Submit(std::string_view typed);

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;

  void OnClickBtn(SceneObject& button);
  static void DeleteAccount();
  static void ClearSaga(int count);
  static void AddToPurse(bool isChip, std::int64_t amount);

  Ref<TextInput> objInput;
  Ref<Label> labelText;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnOk;
  OptionalRef<Label> labelTestText;

  COMPONENT(PanelPopupDeleteAccount, UIPopupPanel, objInput, labelText, btnClose, btnOk, labelTestText);
};
