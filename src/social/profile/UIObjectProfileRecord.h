#pragma once

#include "social/profile/UIObjectProfileBase.h"

// Adds the level, which is the count of saga stages cleared on this device, and the wins and losses in the kind of
// versus stage that is selected.
class UIObjectProfileRecord : public UIObjectProfileBase {
 public:
  void SetData(const User& data) override;
  void Clear() override;
  void HideLevel();

 private:
  OptionalRef<Label> labelLv;
  OptionalRef<Label> labelRecord;

  COMPONENT(UIObjectProfileRecord, UIObjectProfileBase, labelLv, labelRecord);
};
