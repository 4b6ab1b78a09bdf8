/*
 * Records each target's active state, panel depth and colour, then applies or undoes its command
 * from that record. Records and targets are matched by position, so dataTargets must not change
 * between Load and Execute.
 */
#include "shell/ui/locks/UIObjectConstraintData.h"

#include "engine/widgets/WidgetPanel.h"

namespace {

// Halves the colour and makes it opaque: (1, 0.8, 0.6, 0.5) becomes (0.5, 0.4, 0.3, 1).
Color TonedDown(const Color& color) { return {color.r / 2, color.g / 2, color.b / 2, 1}; }

void RestoreDepth(const SceneObject& target, std::optional<int> depth) {
  WidgetPanel* panel = target.GetComponent<WidgetPanel>();
  if (!panel) return;
  if (depth) return panel->SetDepth(*depth);
  // No recorded depth means that the panel was added by the lock, so it goes again.
  panel->DestroyComponent();
}

}  // namespace

void UIObjectConstraintData::Load() {
  m_dicOriginsObjs.clear();
  for (const auto& [command, target] : dataTargets) {
    DefaultData& origin = m_dicOriginsObjs.emplace_back();
    origin.active_state = target->IsActiveSelf();
    if (const WidgetPanel* panel = target->GetComponent<WidgetPanel>()) origin.depth = panel->Depth();
    if (const Widget* widget = target->GetComponent<Widget>()) origin.color = widget->GetColor();
  }
}

void UIObjectConstraintData::Execute(bool apply, int depth) {
  for (size_t i = 0; i < m_dicOriginsObjs.size(); ++i) {
    const auto& [command, target] = dataTargets[i];
    const DefaultData& origin = m_dicOriginsObjs[i];
    if (command == Command::OnOff) {
      // Inverts the recorded state while locked: a shown target hides, a hidden one appears, and
      // lifting restores either.
      target->SetActive(origin.active_state != apply);
    } else if (command == Command::ToneDown && origin.color) {
      target->GetComponent<Widget>()->SetColor(apply ? TonedDown(*origin.color) : *origin.color);
    } else if (command == Command::UpgradeDepth && apply) {
      target->GetOrAddComponent<WidgetPanel>().SetDepth(depth);
    } else if (command == Command::UpgradeDepth) {
      RestoreDepth(*target, origin.depth);
    }
  }
}
