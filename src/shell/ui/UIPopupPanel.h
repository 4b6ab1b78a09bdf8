#pragma once

#include <utility>
#include <vector>

#include "base/Event.h"
#include "shell/startup/ComponentObject.h"

class WidgetPanel;

// Base of every screen and popup. Fetch one from PopupUI, give it its data, show it through UIPopupPanelManager; it
// closes itself with Out. An override of OnIn or OnOut calls its base first.
class UIPopupPanel : public ComponentObject {
 public:
  // A depth of 0 leaves the inner depths as they are.
  void In(int depth = 0) { SetIn(depth); }
  void SetIn(int depth);
  // After a first-out close the manager counts the panel as gone at once.
  void Out(bool isFirstOut = false) { SetOut(isFirstOut, false); }
  void OutNow() { SetOut(false, true); }
  void SetOut(bool isFirstOut, bool isOutNow);
  void SetEscape() { OnEventEscape(); }

  void Init();
  void StartPanel();
  void StopPanel();
  void RebuildDepth(int depth);
  void BuildDepth(int depth);

  void Focus();
  void LostFocus();
  void Hide();
  void SetForceHide();
  void RestoreHide();
  void OnAniFinish() { OnAniEnd(!m_isOut); }

  bool IsIn() const { return _activeSelf() && m_isIn; }
  bool IsFirstOut() const { return m_isFirstOut; }
  bool IsInOrOutAnimationPlaying() const;
  bool IsStopAnimation() const { return _activeSelf() && !IsInOrOutAnimationPlaying() && !m_isOut; }
  bool IsFocus() const { return m_isFocus; }
  bool IsCompleteRestoration() const { return !m_isInRestoration && m_isFocus; }
  bool IsHide() const { return m_isAppliedHide || m_isHide; }

  bool isAutomaticallyOut = false;
  bool isLostFocusHide = false;
  Vec3 hidePosition{-100000, 0, 0};
  bool SetRecycle = false;  // stays open across a change of level

  Event<void()> eventIn;
  Event<void()> eventOut;
  Event<void()> eventStopPanel;

 protected:
  virtual void ReleaseHandler() {}  // on every close, and on destruction
  virtual void OnIn(bool /*isFirstCall*/) {}
  virtual void OnOut() {}
  virtual void OnFocus() {}  // a popup above has closed
  virtual void OnLostFocus() {}
  virtual void OnStopPanel() {}
  virtual void OnAniEnd(bool /*isInAni*/) {}
  virtual void OnEventEscape() {}
  virtual void OnForceHide() {}
  virtual void OnRestoreForceHide() { m_isInRestoration = false; }

  void OnDisable() override;
  void OnDestroy() override;
  void Validate() const override;

 private:
  void MoveOutOfSight();
  void ReleaseTextures();
  Sequence WaitAnimationAndOut();
  Sequence WaitAnimationAndStop();
  Sequence IvkApplyAnchors();

  OptionalRef<Animation> m_currentAnimation;                 // a close waits for it
  std::vector<std::pair<Ref<WidgetPanel>, int>> m_dicDepth;  // as authored
  Vec3 m_initPosition;
  Vec3 m_lastHidePosition;
  int m_inCount = 0;
  bool m_isInit = false;
  bool m_isIn = false;
  bool m_isFirstOut = false;
  bool m_isOut = false;
  bool m_isFocus = false;
  bool m_isHide = false;
  bool m_isAppliedHide = false;
  bool m_isInRestoration = false;

  COMPONENT(UIPopupPanel, ComponentObject, isAutomaticallyOut, isLostFocusHide, hidePosition, m_currentAnimation);
  MESSAGES(OnAniFinish);
};
