#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "core/Singleton.h"

class SceneObject;
class UIPopupPanel;

// The panels of the active scene by name, the overlay that holds off input, and the connection notices.
class PopupUI : public Singleton<PopupUI> {
 public:
  // Why input is held off. The overlay has no time limit: it stays until every reason is released.
  NESTED_ENUM(TOUCH_DEFENCE_TYPE, ALL = 0, MANUAL = 1, PACKET = 2, CONNECTION = 4, INAPP = 8);
  using enum TOUCH_DEFENCE_TYPE;

  // One that the scene lacks is made, hidden, from the template "UI/<name>". Null when there is no such template.
  UIPopupPanel* GetPanel(std::string_view panelName);
  // Throws std::bad_cast for a panel of another class.
  template <class T>
  T* GetPanel(std::string_view panelName) {
    UIPopupPanel* panel = GetPanel(panelName);
    return panel ? &dynamic_cast<T&>(*panel) : nullptr;
  }
  static std::string MakeResourcesPath(std::string_view panelName);
  void InitData();
  void Clear();

  void PlayTouchDefence(TOUCH_DEFENCE_TYPE type);
  void StopTouchDefence(TOUCH_DEFENCE_TYPE type);
  void RestoreTouchDefence() { ShowDefense(); }
  void ShowDefense();
  bool IsTouchDefended() const { return m_defence_type != 0; }

  void NetworkOffline(bool is_mine) { ShowNotice(is_mine, false); }
  void NetworkOnline(bool is_mine) { ShowNotice(is_mine, true); }
  void ClearNetworkStates();

 private:
  UIPopupPanel* CreatePanel(std::string_view panelName);
  void ShowNotice(bool isMine, bool isOnline);

  bool mIsAwaken = false;
  std::string mSceneName;
  int m_defence_type = 0;
  Ref<SceneObject> m_uiRoot2D;
  std::map<std::string, Ref<UIPopupPanel>, std::less<>> m_dictPanel;
  Ref<UIPopupPanel> m_panelTouchDefense;
};
