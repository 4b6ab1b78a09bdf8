#pragma once

#include <map>
#include <vector>

#include "economy/shop/UIObjectPaybackGiftItem.h"
#include "shell/ui/UIPopupPanel.h"

class CustomUIWrapContent;
class Widget;

// "PanelPopupItemList", every gain in one list, and "PanelPopupItemMax", a single payback.
class PanelPopupPaybackGift final : public UIPopupPanel {
 public:
  using Entry = UIObjectPaybackGiftItem::Entry;

  // The order of the list: balances after the items, and paybacks before what was simply given.
  static int SortValue(int itemId, bool isPayback);
  static int SortValue(CommonDefines::EPlayerStat stat);
  // Opens the panel of that name one level up with the gains.
  static void Show(const char* panelName, const std::vector<PaybackInfo>& paybacks, const std::map<int, int>& items,
                   const std::map<CommonDefines::EPlayerStat, int>& stats);

  void SetData(const std::vector<PaybackInfo>& paybacks, const std::map<int, int>& items,
               const std::map<CommonDefines::EPlayerStat, int>& stats);
  const std::vector<Entry>& Entries() const { return m_listData; }

 private:
  void OnCreate() override { SetUp(); }
  void OnOut() override;
  void OnEventEscape() override;
  void SetUp();
  void OnClickClose(SceneObject& button);
  void OnInitializeItem(SceneObject& slot, int wrapIndex, int realIndex);
  Widget* ListView() const;

  Ref<SceneObject> btnClose;
  OptionalRef<CustomUIWrapContent> wrapContent;
  OptionalRef<UIObjectPaybackGiftItem> scriptItemInfo;
  std::vector<Entry> m_listData;
  std::vector<Ref<UIObjectPaybackGiftItem>> m_listChilds;
  bool m_isSetUp = false;
  // The most that the list shows before it scrolls: the layout's, or else the list's height as first laid out.
  float m_listHeight = 0;

  COMPONENT(PanelPopupPaybackGift, UIPopupPanel, btnClose, wrapContent, scriptItemInfo, m_listHeight);
};
