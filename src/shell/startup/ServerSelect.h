#pragma once

#include <string>
#include <vector>

#include "shell/ui/UIPopupPanel.h"

class CustomUIWrapContent;

// Lists the servers that the socket login can go to, and answers with the chosen one's address.
class ServerSelect final : public UIPopupPanel {
 public:
  void SetData(Delegate<void(const std::string& url)> callback);
  // Empty when out of range.
  static std::string GetCurrServerName(int index);

 private:
  void OnCreate() override;
  void OnOut() override;

  void OnUpdateItem(SceneObject& row, int wrapIndex, int realIndex);
  void OnClickBtn(SceneObject& row);

  Ref<CustomUIWrapContent> wrapContent;
  Delegate<void(const std::string&)> m_callback;
  std::vector<std::string> m_listServers;

  COMPONENT(ServerSelect, UIPopupPanel, wrapContent);
};
