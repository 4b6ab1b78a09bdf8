#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UIObjectConstraintData;
class WidgetPanel;

// One kind of lock on one screen: a blocking overlay, and the parts below it that change while it applies.
class UIObjectConstraintCtrler final : public Component {
 public:
  NESTED_ENUM(Type, Level, Mode, TutoField, OnlyTutoField, OfflineField);
  using delegateFunc = Delegate<bool(int value)>;  // true when the lock must apply

  void Activate(delegateFunc func);
  void Load();
  void ExecuteConstraint(int value);
  void Execute(bool apply);

 private:
  OptionalRef<WidgetPanel> uiCollider;
  Type applyType = Type::Level;
  bool m_isLoaded = false;
  bool m_isApplied = false;
  delegateFunc m_Func;
  std::vector<Ref<UIObjectConstraintData>> m_listData;

  COMPONENT(UIObjectConstraintCtrler, Component, uiCollider, applyType);
};
