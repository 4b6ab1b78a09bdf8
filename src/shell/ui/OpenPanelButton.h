#pragma once

#include <string>

#include "engine/widgets/Button.h"

// A button that opens a popup by its name, with no code behind it.
class OpenPanelButton final : public Button {
 public:
  void OnClick() override;
  void Validate() const override;

  std::string panel;

  COMPONENT(OpenPanelButton, Button, panel);
};
