#pragma once

#include "social/profile/UIObjectProfileBase.h"

class Label;

// Another player's short card in the profile popup: name, photo, id line and level.
class UIObjectProfileSimpleData final : public UIObjectProfileBase {
 public:
  void SetData(const User& data) override;

 private:
  Ref<Label> labelFacebookID;
  Ref<Label> labelLv;

  COMPONENT(UIObjectProfileSimpleData, UIObjectProfileBase, labelFacebookID, labelLv);
};
