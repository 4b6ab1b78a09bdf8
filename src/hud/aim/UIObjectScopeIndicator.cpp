/*
 * Keeps the ring over a followed scene object and moves the wind reading out of the targets' way.
 * Activate starts a repeating update that, together with the late update, carries the object's
 * place from the main camera's screen into the UI camera's world. Clear stops the following but
 * leaves the node's active state alone. The turn gauge and its colour run apart from this, through
 * UpdateTurnTime and ClearTimer.
 */
#include "hud/aim/UIObjectScopeIndicator.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "shell/animation/AniUtility.h"

namespace {

constexpr float kFollowInterval = 0.02f;
constexpr float kReadingGap = 196;  // from the ring's middle to the reading's, past the ring and its turn gauge
constexpr float kReadingGapAside = 236;

// How much of the box lies within the other.
float SharedArea(const Rect& a, const Rect& b) {
  // Clamping each side at zero matters: boxes apart by 2 and 3 would otherwise share (-2) * (-3) =
  // 6.
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
  return size.x * size.y;
}

}  // namespace

void UIObjectScopeIndicator::Activate(SceneObject* scope) {
  // Ends an earlier repeat first, so calling this again does not leave two running.
  Clear();
  m_followed = scope;
  Node().SetActive(scope != nullptr);
  if (scope) InvokeRepeating(&UIObjectScopeIndicator::IvkUpdatePos, 0, kFollowInterval);
}

void UIObjectScopeIndicator::UpdateTurnTime(float rate) {
  sprTurnGauge->SetFillAmount(rate);
  AnimationState& colour = *aniScopeColor->State();
  // The clip runs against the rate: at 0.25 the gauge is a quarter full and the clip stands at
  // 0.75.
  colour.SetNormalizedTime(1 - rate);
  aniScopeColor->Sample(colour.name);
  // A rate of zero does not switch the backing off; ClearTimer does.
  if (rate > 0) objScopeBack->SetActive(true);
}

void UIObjectScopeIndicator::ClearTimer() {
  sprTurnGauge->SetFillAmount(0);
  AniUtility::Reset(aniScopeColor);
  objScopeBack->SetActive(false);
}

void UIObjectScopeIndicator::Clear() {
  CancelInvoke(&UIObjectScopeIndicator::IvkUpdatePos);
  m_followed = nullptr;
  ClearTimer();
}

void UIObjectScopeIndicator::IvkUpdatePos() {
  const FieldManager* field = FieldManager::Instance_noneCreate();
  if (!m_followed || !field) return;

  const Camera* eye = field->GetMainCamera();  // none during the intro
  // The repeat goes on while the ring is hidden, so it shows again once there is a camera.
  Node().SetActive(eye != nullptr);
  if (!eye) return;

  const Vec3 onScreen = eye->WorldToScreen(m_followed->Position());
  // The ring must be placed before the reading, whose measures are taken relative to it.
  Node().SetPosition({Vec2(UIRoot::Of(Node())->GetCamera().ScreenToWorld(onScreen)), 0});
  PlaceWindReading(*eye);
}

void UIObjectScopeIndicator::PlaceWindReading(const Camera& eye) {
  const Widget* reading = objWindReading ? objWindReading->GetComponent<Widget>() : nullptr;
  const FieldManager* field = FieldManager::Instance_noneCreate();
  if (!reading || !field) return;

  // Each standing target's face, in the ring's own units.
  const Camera& ui = UIRoot::Of(Node())->GetCamera();
  const auto here = [&](Vec3 world) { return Vec2(Node().ToLocalPoint(ui.ScreenToWorld(eye.WorldToScreen(world)))); };
  std::vector<Rect> faces;
  for (const auto& target : field->Targets()) {
    if (!target->IsActivated() || !target->transCenter || !target->transCenter->IsActiveInHierarchy()) continue;
    if (eye.WorldToScreen(target->transCenter->Position()).z <= 0) continue;  // behind the eye
    const Vec3 centre = target->transCenter->Position();
    const Vec2 middle = here(centre);
    // Half the face's size comes from projecting points offset from its centre, so it shrinks with
    // distance. The absolute value keeps it positive if an axis comes out flipped.
    const Vec2 half = glm::abs(Vec2(here(centre + Vec3(target->width / 2, 0, 0)).x - middle.x,
                                    here(centre + Vec3(0, target->height / 2, 0)).y - middle.y));
    faces.push_back(Rect::Between(middle - half, middle + half));
  }

  const Vec2 size = reading->Size();
  const auto hiddenAt = [&](Vec2 side) {
    float hidden = 0;
    // Where two faces overlap, the shared part counts once for each.
    for (const Rect& face : faces) hidden += SharedArea(Rect::Between(side - size / 2.f, side + size / 2.f), face);
    return hidden;
  };
  // A side that stays clear is kept, so that the reading does not hop about while the targets move.
  if (hiddenAt(Vec2(objWindReading->LocalPosition())) == 0) return;

  // Listed by preference. Only a strictly smaller area replaces the best, so with 30, 10, 10 and
  // 20 hidden the second side, below, wins.
  const Vec2 sides[] = {{0, kReadingGap}, {0, -kReadingGap}, {-kReadingGapAside, 0}, {kReadingGapAside, 0}};
  Vec2 best = sides[0];
  float least = -1;
  for (const Vec2& side : sides) {
    const float hidden = hiddenAt(side);
    if (least < 0 || hidden < least) {
      best = side;
      least = hidden;
    }
    if (hidden == 0) break;
  }
  objWindReading->SetLocalPosition({best, 0});
}
