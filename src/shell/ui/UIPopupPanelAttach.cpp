/*
 * Copies the attached templates under their targets when the panel awakes, and finds the copies by
 * template name.
 */
#include "shell/ui/UIPopupPanelAttach.h"

#include "core/Debug.h"

SceneObject* UIPopupPanelAttach::GetAttachedObject(std::string_view name) const {
  const auto found = m_dicAttached.find(name);
  return found == m_dicAttached.end() ? nullptr : found->second.Get();
}

void UIPopupPanelAttach::OnAwake() {
  Super::OnAwake();
  for (const auto& [target, original] : attachedData) {
    if (!original) continue;
    if (m_dicAttached.contains(original->name)) {
      // The first copy keeps the name; the second template is not built.
      Debug::LogError("Same Attached File Exist!!! : " + original->name);
    } else {
      m_dicAttached[original->name] = original->Instantiate(target);
    }
  }
}
