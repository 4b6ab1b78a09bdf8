#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "core/messages/ItemRecords.h"

// The popups that show what a reward gave. Each call takes its panel from PopupUI, fills it and plays it with
// UIPopupPanelManager; texts arrive translated.
struct RewardPopupPort {
  using Str = const std::string&;
  using Stats = std::map<CommonDefines::EPlayerStat, int>;
  using Items = std::map<int, int>;
  using Paybacks = std::vector<PaybackInfo>;

  // "PanelPopupMessage" of type OK; the title and the callback may be empty.
  std::function<void(Str title, Str text, Delegate<void()> onOk)> ShowMessage = [](Str, Str, Delegate<void()>) {};
  // "PanelPopupItem"
  std::function<void(Str title, CommonDefines::EPlayerStat stat, int amount)> ShowStat =
      [](Str, CommonDefines::EPlayerStat, int) {};
  std::function<void(Str title, int itemId, int count)> ShowItem = [](Str, int, int) {};
  // "PanelPopupItemMax"
  std::function<void(const PaybackInfo&)> ShowPayback = [](const PaybackInfo&) {};
  // "PanelPopupItemList"
  std::function<void(const Paybacks&, const Items&, const Stats&)> ShowList = [](const Paybacks&, const Items&,
                                                                                 const Stats&) {};
};
