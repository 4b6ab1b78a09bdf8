/*
 * Layers panels on a stack of levels, each with a main panel, a list of what it has shown and a
 * queue of waiting sets. Play uses the current level and PlayPopup goes one up first; both pass
 * through PlaySet to PopupPanelIn, which lists and opens the panels. Panels close themselves;
 * UpdateCurrentLevel then finds the main panel gone and plays the next set or steps down. Top
 * popups are listed apart, at depths above the current level. Loops that call into panels run over
 * copies of the lists, because a panel's hooks may change them.
 */
#include "shell/ui/UIPopupPanelManager.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/outside/AdPlaceholder.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"

namespace {

constexpr int kSubPanelStep = 10;
constexpr std::string_view kBackdropPanel = "PanelHiddenBackdrop";
constexpr std::string_view kDimmer = "dimmer";  // of the popup frame

bool IsOpen(const UIPopupPanel* panel) { return panel && panel->_activeSelf(); }

void ShowDimmer(UIPopupPanel& panel, bool isShown) {
  if (SceneObject* dimmer = panel.Node().FindChild(kDimmer)) dimmer->SetActive(isShown);
}

}  // namespace

UIPopupPanelManager* UIPopupPanelManager::Find() {
  auto& known = PerRun<Ref<UIPopupPanelManager>>();
  // Searches again once the known manager is gone. The closing calls use Find rather than
  // Instance, so that they never create a manager.
  if (!known) known = Scenes::FindComponent<UIPopupPanelManager>();
  return known;
}

UIPopupPanelManager& UIPopupPanelManager::Instance() {
  UIPopupPanelManager* found = Find();
  return found ? *found : SceneObject::Create("_UIPopupPanelManager").AddComponent<UIPopupPanelManager>();
}

void UIPopupPanelManager::Play(UIPopupPanel* panel, Panels subPanels) {
  if (panel) Instance().PlaySet({panel, std::move(subPanels)});
}

void UIPopupPanelManager::PlayPopup(UIPopupPanel* panel, bool hide_prev) { PlayPopup(panel, Panels(), hide_prev); }

void UIPopupPanelManager::PlayPopup(UIPopupPanel* panel, Panels subPanels, bool hide_prev) {
  if (!panel) return;
  UIPopupPanelManager& self = Instance();
  // Comes before PlaySet, so that the set goes to the new level and does not wait behind the open
  // one.
  self.LevelUp();
  self.PlaySet({panel, std::move(subPanels), hide_prev});
}

void UIPopupPanelManager::PlayAdd(UIPopupPanel* panel) {
  if (!panel) return;
  UIPopupPanelManager& self = Instance();
  const int listed = static_cast<int>(self.Current().shown.size());
  // The main panel takes no step, hence the minus one. With a level depth of 1000, on level 1 with
  // a main panel and one sub panel at 1100, the new one gets 1110.
  self.PopupPanelIn(*panel, self.LevelToDepth(self.m_iCurrentLevel, true, listed - 1));
}

void UIPopupPanelManager::PlayTopPopup(UIPopupPanel* panel, int depth_value) {
  if (!panel) return;
  UIPopupPanelManager& self = Instance();
  const auto isListed = [panel](const Entry& entry) { return entry.panel == panel; };
  // A listed popup keeps its first depth_value. Closing does not take it off the list;
  // CloseAll(true) does.
  if (std::ranges::none_of(self.m_listTopPopup, isListed)) self.m_listTopPopup.push_back({panel, depth_value});
  self.RebuildTopPanelsDepth(panel);
}

void UIPopupPanelManager::CloseAll(bool close_all) {
  if (UIPopupPanelManager* self = Find()) self->CloseAllPopup(close_all);
}

void UIPopupPanelManager::CloseCurrLevel() {
  UIPopupPanelManager* self = Find();
  if (!self) return;
  for (const Entry& entry : std::vector(self->Current().shown)) {
    if (entry.panel) entry.panel->Out();
  }
  self->LeaveLevel();
}

void UIPopupPanelManager::CloseCurrLevel(const Panels& next_panels) {
  if (UIPopupPanelManager* self = Find()) self->CloseCurrPopups(next_panels);
}

int UIPopupPanelManager::CurrentLevel() { return Instance().m_iCurrentLevel; }

UIPopupPanel* UIPopupPanelManager::CurrentMainPopupPanel() { return Instance().Current().mainPanel; }

bool UIPopupPanelManager::IsProcessed() {
  return CurrentLevel() == 0 && !CurrentMainPopupPanel() && Instance().Current().queue.empty();
}

int UIPopupPanelManager::OneLevelDepth() { return Instance().oneLevelDepth; }

void UIPopupPanelManager::OnUpdate() {
  // The connection notices can be open with nothing to see, so they must not block the back key;
  // another open top popup does.
  const auto swallowsKey = [](const Entry& top) {
    return top.value != kTopRivalNotice && top.value != kTopOwnNotice && IsOpen(top.panel);
  };
  if (!Input::IsBackPressed() || std::ranges::any_of(m_listTopPopup, swallowsKey)) return;
  if (AdPlaceholder::IsShowing()) return;  // the key closes the ad, not what lies under it
  if (IsOpen(Current().mainPanel)) Current().mainPanel->SetEscape();
}

int UIPopupPanelManager::LevelToDepth(int level, bool isSub, int subCount) const {
  return level * oneLevelDepth + (isSub ? oneLevelDepth / 10 + kSubPanelStep * subCount : 0);
}

void UIPopupPanelManager::LevelUp() {
  // Works on the current level, so it precedes the step up. Levels left behind stay in m_levels
  // and are used again.
  Focus(false);
  if (++m_iCurrentLevel == std::ssize(m_levels)) m_levels.emplace_back();
}

void UIPopupPanelManager::LevelDown() {
  m_iCurrentLevel = std::max(0, m_iCurrentLevel - 1);
  Focus(true);
}

void UIPopupPanelManager::Focus(bool isFocus) {
  std::erase_if(Current().shown, [](const Entry& entry) { return !IsOpen(entry.panel); });
  for (const auto& [panel, depth] : std::vector(Current().shown)) {
    // A hook of an earlier panel may have closed this one since the copy was made.
    if (!IsOpen(panel)) continue;
    if (isFocus) {
      panel->Focus();
      panel->RebuildDepth(depth);
    } else {
      panel->LostFocus();
    }
  }
}

void UIPopupPanelManager::PlaySet(UIPopupPanelSet set) {
  Level& level = Current();
  // mainPanel stays set until UpdateCurrentLevel sees it closed, so a set played right after the
  // panel's Out waits its turn as well.
  if (level.mainPanel || !level.queue.empty()) return level.queue.push_back(std::move(set));
  PopupPanelIn(set, m_iCurrentLevel);
  // The level may have risen, so open top popups have to move above it.
  RebuildTopPanelsDepth(nullptr);
}

void UIPopupPanelManager::PopupPanelIn(const UIPopupPanelSet& set, int level) {
  m_levels[level].mainPanel = set.mainPanel;
  // Hides the panels of the levels below, not just of the previous one; they come back when their
  // own level gets focus.
  for (int below = 0; set.isHidePrev && below < level; ++below) {
    for (const Entry& entry : std::vector(m_levels[below].shown)) {
      if (entry.panel) entry.panel->SetForceHide();
    }
  }
  if (set.mainPanel) PopupPanelIn(*set.mainPanel, LevelToDepth(level));
  for (int count = 0; UIPopupPanel * sub : set.subPanels) {
    if (sub) PopupPanelIn(*sub, LevelToDepth(level, true, count++));
  }
}

void UIPopupPanelManager::PopupPanelIn(UIPopupPanel& panel, int depth) {
  const auto isListed = [&](const Entry& entry) { return entry.panel == &panel && entry.value == depth; };
  if (std::ranges::none_of(Current().shown, isListed)) Current().shown.push_back({panel, depth});
  // Set by CloseCurrPopups for a panel kept open: it is refocused and layered anew without OnIn.
  // The mark serves one showing.
  if (std::exchange(panel.SetRecycle, false)) {
    panel.Focus();
    panel.RebuildDepth(depth);
    return;
  }
  // Closed first, so that OnOut and ReleaseHandler run before the next OnIn.
  if (panel.IsIn()) panel.OutNow();
  panel.SetIn(depth);
}

void UIPopupPanelManager::RebuildTopPanelsDepth(UIPopupPanel* activated_popup) {
  std::ranges::stable_sort(m_listTopPopup, {}, &Entry::value);
  for (int level = m_iCurrentLevel; const Entry& top : std::vector(m_listTopPopup)) {
    // On level 1, with a level depth of 1000, the listed popups get 2000, 3000 and so on; a closed
    // one keeps its slot.
    const int depth = LevelToDepth(++level);
    if (!top.panel) continue;
    if (top.panel == activated_popup && !top.panel->IsIn()) {
      top.panel->SetIn(depth);
    } else {
      top.panel->RebuildDepth(depth);
    }
  }
}

void UIPopupPanelManager::UpdateCurrentLevel() {
  Level& level = Current();
  // After a first-out close the next set starts while the old panel still animates.
  if (IsOpen(level.mainPanel) && !level.mainPanel->IsFirstOut()) return;
  level.mainPanel = nullptr;
  if (level.queue.empty()) return LevelDown();
  const UIPopupPanelSet next = std::move(level.queue.front());
  level.queue.pop_front();
  PopupPanelIn(next, m_iCurrentLevel);
}

void UIPopupPanelManager::CloseAllPopup(bool close_all) {
  const auto closeNow = [](std::vector<Entry>& entries) {
    // The list is emptied before its panels close, so a popup opened by a hook goes into a fresh
    // list.
    for (const Entry& entry : std::exchange(entries, {})) {
      if (entry.panel) entry.panel->OutNow();
    }
  };
  for (Level& level : m_levels) level.queue.clear();
  for (size_t level = 0; level < m_levels.size(); ++level) closeNow(m_levels[level].shown);
  for (Level& level : m_levels) level.mainPanel = nullptr;
  m_iCurrentLevel = 0;
  if (close_all) closeNow(m_listTopPopup);
}

void UIPopupPanelManager::CloseCurrPopups(const Panels& next_panels) {
  bool keepsAny = false;
  for (const Entry& entry : std::vector(Current().shown)) {
    if (!entry.panel) continue;
    entry.panel->SetRecycle = std::ranges::count(next_panels, entry.panel.Get(), &Ref<UIPopupPanel>::Get) > 0;
    keepsAny |= entry.panel->SetRecycle;
    if (!entry.panel->SetRecycle) entry.panel->Out();
  }
  // With a kept panel the level is dropped now, and the next Play takes that panel over through
  // SetRecycle. With none kept, UpdateCurrentLevel leaves the level once the main panel has
  // closed.
  if (keepsAny) LeaveLevel();
}

void UIPopupPanelManager::LeaveLevel() {
  // Drops the waiting sets too, and has to precede LevelDown, which changes the current level.
  Current() = {};
  LevelDown();
}

void UIPopupPanelManager::UpdateBackdrop() {
  int highestHidden = -1;
  for (int level = 0; level < m_iCurrentLevel; ++level) {
    for (const Entry& entry : m_levels[level].shown) {
      if (IsOpen(entry.panel) && entry.panel != m_backdrop && entry.panel->IsHide()) highestHidden = level;
    }
  }
  if (highestHidden >= 0 && !m_backdrop) m_backdrop = PopupUI::Instance().GetPanel(kBackdropPanel);
  if (highestHidden < 0 || !m_backdrop) {
    if (IsOpen(m_backdrop)) m_backdrop->OutNow();
    return StandOnBackdrop({});
  }
  // With a level depth of 1000 and level 0 hidden this is 999, just under the main panel of level
  // 1.
  const int depth = LevelToDepth(highestHidden + 1) - 1;
  if (!m_backdrop->IsIn()) {
    m_backdrop->SetIn(depth);
  } else if (depth != m_backdropDepth) {
    m_backdrop->RebuildDepth(depth);
  }
  m_backdropDepth = depth;

  // A level between may have closed already, while the popup that it opened stands a level higher.
  Panels standing;
  for (int level = highestHidden + 1; standing.empty() && level <= m_iCurrentLevel; ++level) {
    for (const Entry& entry : m_levels[level].shown) {
      if (IsOpen(entry.panel)) standing.push_back(entry.panel);
    }
  }
  StandOnBackdrop(std::move(standing));
}

void UIPopupPanelManager::StandOnBackdrop(Panels standing) {
  const auto isStanding = [&](const Ref<UIPopupPanel>& panel) {
    return std::ranges::count(standing, panel.Get(), &Ref<UIPopupPanel>::Get) > 0;
  };
  // Panels that no longer stand on the backdrop get their dimmer back, closed ones too, so that a
  // later showing has it.
  for (const Ref<UIPopupPanel>& panel : m_onBackdrop) {
    if (panel && !isStanding(panel)) ShowDimmer(*panel, true);
  }
  for (const Ref<UIPopupPanel>& panel : standing) ShowDimmer(*panel, false);
  m_onBackdrop = std::move(standing);
}
