/*
 * Takes a panel from opening to closing. SetIn activates it, calls OnIn and sets its depths;
 * SetOut calls OnOut and ReleaseHandler, then StopPanel, either at once or when the animation has
 * ended. Hiding is apart from closing: the object stays active but is moved to hidePosition until
 * RestoreHide brings it back. The waiting is done in named sequences, so that reopening or
 * disabling the panel can cancel it.
 */
#include "shell/ui/UIPopupPanel.h"

#include "engine/animation/Animation.h"
#include "engine/archives/Resources.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/WidgetPanel.h"
#include "shell/startup/DontClearTex.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

constexpr std::string_view kWaitAndOut = "WaitAnimationAndOut";
constexpr std::string_view kWaitAndStop = "WaitAnimationAndStop";
constexpr std::string_view kApplyAnchors = "IvkApplyAnchors";
constexpr float kAnchorSettleTime = 0.01f;

}  // namespace

void UIPopupPanel::SetIn(int depth) {
  Init();
  StartPanel();
  OnIn(m_inCount == 0);
  m_isIn = m_isFocus = true;
  RebuildDepth(depth);
  ++m_inCount;
  eventIn();
  if (isAutomaticallyOut) StartSequence(kWaitAndOut, WaitAnimationAndOut());
}

void UIPopupPanel::SetOut(bool isFirstOut, bool isOutNow) {
  m_isIn = false;
  m_isOut = true;
  // An inactive panel has nothing to close, so only the flags above change.
  if (!_activeSelf()) return;
  m_isFirstOut = isFirstOut;
  OnOut();
  ReleaseHandler();
  // This way skips eventOut; eventStopPanel still fires.
  if (isOutNow) return StopPanel();
  eventOut();
  StartSequence(kWaitAndStop, WaitAnimationAndStop());
}

void UIPopupPanel::Init() {
  if (std::exchange(m_isInit, true)) return;
  m_isIn = true;
  m_initPosition = _localPosition();
  for (WidgetPanel* panel : Node().GetComponentsInChildren<WidgetPanel>(Include::Inactive)) {
    // Taken once, before BuildDepth alters the depths, so that later showings start from the same
    // numbers.
    m_dicDepth.emplace_back(panel, panel->Depth());
  }
}

void UIPopupPanel::StartPanel() {
  // A close may still be waiting for its animation, and would switch off the panel just reopened.
  StopSequence(kWaitAndStop);
  m_isOut = m_isFirstOut = false;
  SetActive(true);
  if (IsHide()) RestoreHide();
  // StopPanel clears the hide flags without moving the panel back, so its place must be set here.
  _localPosition(m_initPosition);
}

void UIPopupPanel::StopPanel() {
  m_isFirstOut = m_isOut = m_isHide = m_isAppliedHide = m_isInRestoration = false;
  m_lastHidePosition = {};
  StopSequence(kApplyAnchors);
  ReleaseTextures();
  OnStopPanel();
  SetActive(false);
  // Comes last, so that a handler that shows the panel again is not undone by the steps above.
  eventStopPanel();
}

void UIPopupPanel::ReleaseTextures() {
  const std::vector<Picture*> pictures = Node().GetComponentsInChildren<Picture>();
  for (Picture* picture : pictures) {
    if (!picture->GetComponent<DontClearTex>()) picture->SetTexture(nullptr);
  }
  if (!pictures.empty()) Resources::UnloadUnused();
}

void UIPopupPanel::RebuildDepth(int depth) {
  if (depth != 0) BuildDepth(depth);
}

void UIPopupPanel::BuildDepth(int depth) {
  const int levelDepth = UIPopupPanelManager::OneLevelDepth();
  for (const auto& [panel, authored] : m_dicDepth) {
    // With a level depth of 1000, a widget authored at 2005 and a panel depth of 3000 give 3005:
    // the remainder keeps the widget within the panel's level.
    if (panel) panel->SetDepth(depth + authored % levelDepth);
  }
}

void UIPopupPanel::Focus() {
  RestoreHide();
  OnFocus();
  m_isFocus = true;
}

void UIPopupPanel::LostFocus() {
  Hide();
  OnLostFocus();
  m_isFocus = false;
}

void UIPopupPanel::Hide() {
  if (m_isHide || !isLostFocusHide) return;
  MoveOutOfSight();
  m_isHide = true;
}

void UIPopupPanel::SetForceHide() {
  if (m_isAppliedHide) return;
  MoveOutOfSight();
  OnForceHide();
  m_isAppliedHide = true;
}

void UIPopupPanel::MoveOutOfSight() {
  // A panel hidden in both ways keeps its first position; without this test hidePosition itself
  // would be saved. The callers therefore set their flags after this call.
  if (!IsHide()) m_lastHidePosition = _localPosition();
  _localPosition(hidePosition);
}

void UIPopupPanel::RestoreHide() {
  const Vec3 position = std::exchange(m_lastHidePosition, {});
  if (!IsHide()) return;
  _localPosition(position);
  m_isHide = m_isAppliedHide = false;
  // Stays set until the sequence reaches OnRestoreForceHide; an override that skips its base
  // leaves IsCompleteRestoration false.
  m_isInRestoration = true;
  StopSequence(kApplyAnchors);
  StartSequence(kApplyAnchors, IvkApplyAnchors());
}

bool UIPopupPanel::IsInOrOutAnimationPlaying() const { return m_currentAnimation && m_currentAnimation->IsPlaying(); }

void UIPopupPanel::OnDisable() {
  for (const std::string_view name : {kWaitAndOut, kWaitAndStop, kApplyAnchors}) StopSequence(name);
}

void UIPopupPanel::OnDestroy() {
  m_dicDepth.clear();
  ReleaseHandler();
}

void UIPopupPanel::Validate() const {
  if (!GetComponent<WidgetPanel>()) throw std::logic_error("a panel's root needs a WidgetPanel, to be layered by");
  for (const Picture* picture : Node().GetComponentsInChildren<Picture>(Include::Inactive)) {
    if (!picture->GetTexture() || picture->GetComponent<DontClearTex>()) continue;
    throw std::logic_error(picture->Node().Path() + " needs DontClearTex, or it is blank from the second showing on");
  }
}

Sequence UIPopupPanel::WaitAnimationAndOut() {
  while (IsInOrOutAnimationPlaying()) co_await NextFrame();
  Out();
}

Sequence UIPopupPanel::WaitAnimationAndStop() {
  while (IsInOrOutAnimationPlaying()) co_await NextFrame();
  StopPanel();
}

// A widget panel's update covers the anchors within it.
Sequence UIPopupPanel::IvkApplyAnchors() {
  for (const auto& [panel, authored] : m_dicDepth) {
    if (panel) panel->UpdateAnchors();
  }
  co_await Seconds(kAnchorSettleTime);
  co_await EndOfFrame();
  OnRestoreForceHide();
}
