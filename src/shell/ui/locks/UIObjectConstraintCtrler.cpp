/*
 * Asks the stored condition whether the lock applies, then switches the overlay and passes changes
 * on to the matching data components. Load must come before the first Execute, since the targets'
 * unlocked state is recorded there.
 */
#include "shell/ui/locks/UIObjectConstraintCtrler.h"

#include "engine/widgets/WidgetPanel.h"
#include "shell/ui/locks/UIObjectConstraintData.h"

void UIObjectConstraintCtrler::Activate(delegateFunc func) {
  m_Func = std::move(func);
  Load();
}

void UIObjectConstraintCtrler::Load() {
  if (std::exchange(m_isLoaded, true)) return;
  for (UIObjectConstraintData* data : Node().GetComponentsInChildren<UIObjectConstraintData>()) {
    if (data->ApplyType() != applyType) continue;
    data->Load();
    m_listData.emplace_back(data);
  }
}

void UIObjectConstraintCtrler::ExecuteConstraint(int value) {
  if (m_Func) Execute(m_Func(value));
}

void UIObjectConstraintCtrler::Execute(bool apply) {
  if (uiCollider) uiCollider->Node().SetActive(apply);
  if (std::exchange(m_isApplied, apply) == apply) return;
  // One above the overlay, so that raised targets stand over it; 0 when lifting, where recorded
  // depths are used instead.
  const int depth = apply && uiCollider ? uiCollider->Depth() + 1 : 0;
  for (const Ref<UIObjectConstraintData>& data : m_listData) data->Execute(apply, depth);
}
