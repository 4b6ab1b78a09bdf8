#include "hud/aim/UIObjectScopeIndicator.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "play/field/FieldManager.h"
#include "shell/animation/AniUtility.h"

namespace {

constexpr float kFollowInterval = 0.02f;

}  // namespace

void UIObjectScopeIndicator::Activate(SceneObject* scope) {
  Clear();
  m_followed = scope;
  Node().SetActive(scope != nullptr);
  if (scope) InvokeRepeating(&UIObjectScopeIndicator::IvkUpdatePos, 0, kFollowInterval);
}

void UIObjectScopeIndicator::UpdateTurnTime(float rate) {
  sprTurnGauge->SetFillAmount(rate);
  AnimationState& colour = *aniScopeColor->State();
  colour.SetNormalizedTime(1 - rate);
  aniScopeColor->Sample(colour.name);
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
  Node().SetActive(eye != nullptr);
  if (!eye) return;

  const Vec3 onScreen = eye->WorldToScreen(m_followed->Position());
  Node().SetPosition({Vec2(UIRoot::Of(Node())->GetCamera().ScreenToWorld(onScreen)), 0});
}
