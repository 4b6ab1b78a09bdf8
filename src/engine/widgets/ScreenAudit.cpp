/*
 * Walks the placed widgets of every root and writes a line for each fault it can see, then adds
 * the terms that lookups missed. Taking those terms clears them, so the next audit starts afresh.
 */
#include "engine/widgets/ScreenAudit.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/drawing/Placement.h"

namespace {

constexpr float kFaint = 0.05f;
constexpr float kAirAroundLine = 8;

struct SeenText {
  const Label* label;
  Rect ink;
  int panel;
};

std::string Describe(const Label& label) { return Format("{0} \"{1}\"", label.Node().Path(), label.GetText()); }

Rect InkOf(const Label& label, const Placement& placement) {
  const Rect printed = label.PrintedRect();
  return placement.ToRoot(Insets{{1, kAirAroundLine}, {1, kAirAroundLine}}.Shrink(printed));
}

void Audit(UIRoot& root, std::vector<std::string>& findings) {
  std::vector<SeenText> seen;
  for (const Placement& placement : Placement::Under(root, Placement::Buttons::AtRest)) {
    // Widgets that are nearly invisible or parked are left out of every check.
    if (placement.tint.a < kFaint || UIRoot::IsParked(*placement.object)) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(placement.widget); sprite && sprite->IsMissing()) {
      findings.push_back(Format("missing sprite: {0} \"{1}\"", sprite->Node().Path(), sprite->SpriteName()));
    }
    const auto* label = dynamic_cast<const Label*>(placement.widget);
    if (!label || label->GetText().empty()) continue;
    if (label->IsCut()) findings.push_back("cut text: " + Describe(*label));

    const Rect ink = InkOf(*label, placement);
    // Text that reaches beyond its clip is expected inside a clipping panel, such as a scrolled
    // list, and is a finding elsewhere. Either way it is not compared for overlaps.
    if (!placement.clip.Contains(ink.Min()) || !placement.clip.Contains(ink.Max())) {
      if (!placement.isInClippingPanel) findings.push_back("text off screen: " + Describe(*label));
      continue;
    }
    // Comparing only with labels seen before reports each pair once. Text on different panels may
    // lie on top of each other.
    for (const SeenText& other : seen) {
      if (other.panel != placement.order.panel || !Overlap(ink, other.ink)) continue;
      findings.push_back("text overlaps: " + Describe(*other.label) + " and " + Describe(*label));
    }
    seen.push_back({label, ink, placement.order.panel});
  }
}

}  // namespace

std::vector<std::string> ScreenAudit::Findings() {
  std::vector<std::string> findings;
  for (UIRoot* root : UIRoot::All()) Audit(*root, findings);
  for (const std::string& term : Localization::TakeMissing()) findings.push_back("missing term: " + term);
  return findings;
}
