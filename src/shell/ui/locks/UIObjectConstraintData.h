#pragma once

#include <optional>
#include <vector>

#include "shell/ui/locks/UIObjectConstraintCtrler.h"

// What a lock does to some parts of a screen:  <dataTargets command="ToneDown" target="icon"/>
class UIObjectConstraintData final : public Component {
 public:
  NESTED_ENUM(Command, None, UpgradeDepth, OnOff, ToneDown);

  struct TargetData {
    Command command = Command::None;
    Ref<SceneObject> target;
    FIELDS(command, target);
  };

  UIObjectConstraintCtrler::Type ApplyType() const { return applyType; }
  // Records the state to which every lift returns.
  void Load();
  void Execute(bool apply, int depth);

 private:
  struct DefaultData {
    std::optional<int> depth;  // of its own panel
    bool active_state = true;
    std::optional<Color> color;  // of its widget
  };

  UIObjectConstraintCtrler::Type applyType = UIObjectConstraintCtrler::Type::Level;
  std::vector<TargetData> dataTargets;
  std::vector<DefaultData> m_dicOriginsObjs;  // one for each target

  COMPONENT(UIObjectConstraintData, Component, applyType, dataTargets);
};
