#include "engine/widgets/Toggle.h"

#include "engine/widgets/WidgetPanel.h"

namespace {

// The nearest panel, or else the top of the tree.
const SceneObject& ScopeOf(const SceneObject& object) {
  const SceneObject* scope = &object;
  while (scope->Parent() && !scope->GetComponent<WidgetPanel>()) scope = scope->Parent();
  return *scope;
}

}  // namespace

void Toggle::SetOn(bool isOn) {
  if (isOn && m_group != 0) SwitchOthersOff();
  if (std::exchange(m_isOn, isOn) == isOn) return;
  Show();
  changed(isOn);
  SendUpward(m_change);
}

void Toggle::OnClick() {
  SetOn(m_group != 0 || !m_isOn);
  Button::OnClick();
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(m_isOn);
  if (whenOff) whenOff->SetActive(!m_isOn);
}

void Toggle::SwitchOthersOff() {
  // Begins above this object, which may have been given a panel of its own to lift it.
  const SceneObject& scope = ScopeOf(Node().Parent() ? *Node().Parent() : Node());
  for (Toggle* other : scope.GetComponentsInChildren<Toggle>(Include::Inactive)) {
    if (other != this && other->m_group == m_group) other->SetOn(false);
  }
}
