#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

class UIPopupPanel;

// Decides which panels show, in which order, and which has the focus and the back key. Level 0 is the screen of the
// current phase, each popup stands one level up, and top popups float above them all. It lives with its scene.
// Given no panel, an operation does nothing.
class UIPopupPanelManager final : public Component {
 public:
  using Panels = std::vector<Ref<UIPopupPanel>>;

  // Top popups lie in this order. All but the two connection notices swallow the back key.
  static constexpr int kTopFriendNotice = 0;
  static constexpr int kTopRivalNotice = 1;
  static constexpr int kTopOwnNotice = 2;
  static constexpr int kTopLoading = 10;
  static constexpr int kTopError = 20;

  static UIPopupPanelManager& Instance();

  // At the current level, as soon as it is free.
  static void Play(UIPopupPanel* panel, Panels subPanels = {});
  // One level up.
  static void PlayPopup(UIPopupPanel* panel, bool hide_prev = false);
  static void PlayPopup(UIPopupPanel* panel, Panels subPanels, bool hide_prev = false);
  // Beside those of the current level.
  static void PlayAdd(UIPopupPanel* panel);
  static void PlayTopPopup(UIPopupPanel* panel, int depth_value);

  // With `close_all` the top popups too.
  static void CloseAll(bool close_all);
  static void CloseCurrLevel();
  // Those among `next_panels` stay open, to be taken up by the next set.
  static void CloseCurrLevel(const Panels& next_panels);

  static int CurrentLevel();
  static UIPopupPanel* CurrentMainPopupPanel();
  static bool IsProcessed();
  static int OneLevelDepth();

 private:
  struct UIPopupPanelSet {
    Ref<UIPopupPanel> mainPanel;
    Panels subPanels;
    bool isHidePrev = false;
  };
  struct Entry {
    Ref<UIPopupPanel> panel;
    int value = 0;  // in a level its depth, among the top popups its rank
  };
  struct Level {
    Ref<UIPopupPanel> mainPanel;
    std::deque<UIPopupPanelSet> queue;
    std::vector<Entry> shown;
  };

  static UIPopupPanelManager* Find();

  void OnUpdate() override;
  void OnLateUpdate() override {
    UpdateCurrentLevel();
    UpdateBackdrop();
  }

  Level& Current() { return m_levels[m_iCurrentLevel]; }
  int LevelToDepth(int level, bool isSub = false, int subCount = 0) const;
  void LevelUp();
  void LevelDown();
  void Focus(bool isFocus);
  void PlaySet(UIPopupPanelSet set);
  void PopupPanelIn(const UIPopupPanelSet& set, int level);
  void PopupPanelIn(UIPopupPanel& panel, int depth);
  void RebuildTopPanelsDepth(UIPopupPanel* activated_popup);
  void UpdateCurrentLevel();
  // While screens below the current level are hidden, the game's backdrop stands in for them, just above the highest
  // of them, so that no popup floats on a bare screen.
  void UpdateBackdrop();
  // The popups right on the backdrop leave their own dimmer off, since the backdrop comes dimmed; the others have it.
  void StandOnBackdrop(Panels standing);
  void CloseAllPopup(bool close_all);
  void CloseCurrPopups(const Panels& next_panels);
  void LeaveLevel();

  int oneLevelDepth = 100;
  int m_iCurrentLevel = 0;
  // Panels call back in from their hooks, so levels must keep their addresses, and lists are walked as copies.
  std::deque<Level> m_levels{1};
  std::vector<Entry> m_listTopPopup;
  Ref<UIPopupPanel> m_backdrop;
  int m_backdropDepth = 0;
  Panels m_onBackdrop;

  COMPONENT(UIPopupPanelManager, Component, oneLevelDepth);
};
