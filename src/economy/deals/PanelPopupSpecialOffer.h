/*
 * Declares the popup's state and its ways in: deals arrive through SetData or SetDatas, and the
 * shown product and whether it can be bought are read back through ShownProduct and IsBuyEnabled.
 * Purchase answers come in by OnPurchaseItemResult and picture downloads by OnWWWCallback, while
 * OnPurchaseConfirmed closes the popup.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/UINetPopupPanel.h"

// These types are named here just as template arguments and references, so declaring them is
// enough and the header stays light to include.
class Animation;
class EventData;
class Label;
class Picture;
class Sprite;
struct Pack_PurchaseItems;

// "PanelPopupSpecialOffer": one hot deal, or a row of them to page through, with its banner, price and countdown.
class PanelPopupSpecialOffer final : public UINetPopupPanel {
 public:
  using DealPtr = std::shared_ptr<EventData>;

  void SetData(const DealPtr& deal);
  // False when none of the deals has an active schedule of its own.
  bool SetDatas(const std::vector<DealPtr>& list);
  // The argument is a copy on purpose: the other overload takes a reference, and one to
  // m_list_data_origin itself would change under the callee if it rewrote that member.
  bool SetDatas() { return SetDatas(std::vector(m_list_data_origin)); }
  void SetData(int type, int store_id, const std::string& img_name, const std::string& strDayofWeek, int hotdeal_id);

  void UpdateBtnDisplay();
  void EnableOkButton(bool enable);
  bool IsBuyEnabled() const { return m_isBuyEnabled; }
  int ShownProduct() const { return m_targetStoreID; }

  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& answer);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnFocus() override;
  void OnEventEscape() override;

  void ShowCurrent();
  void OnClickBtn(SceneObject& button);
  void OnPurchaseConfirmed() { Out(); }
  void Buy();
  void OnWWWCallback(const WWWManager::WWWObject& request);
  void DropDownload();
  void ShowTime(TimeSpan span);
  Sequence RemainingTime();
  void RestartCountdown();

  Ref<Picture> texImage;
  Ref<SceneObject> btnBuy;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> objBuy;  // the shop-link look of the buy button
  Ref<Label> labelPrice;
  Ref<Sprite> sprMoneyType;
  Ref<SceneObject> objTimer;
  Ref<Label> labelRemainTimeNumber;
  Ref<SceneObject> objArrow;
  Ref<SceneObject> btnLeft;
  Ref<SceneObject> btnRight;
  Ref<Animation> animScroll;

  // Starts at 0, so ShownProduct() gives 0 on a new panel.
  int m_targetStoreID = 0;
  std::string m_url;
  int m_playType = 0;
  DateTime m_EndTime;
  TimeSpan m_ts;
  int m_DayResult = 0;
  bool m_bIsScheduleTimer = false;
  std::string m_hotdealKey;
  bool m_useUtc = false;
  // Starts false, so IsBuyEnabled() denies a purchase on a new panel.
  bool m_isBuyEnabled = false;
  std::vector<DealPtr> m_listEventData;
  int m_listCurrID = 0;
  std::vector<DealPtr> m_list_data_origin;

  COMPONENT(PanelPopupSpecialOffer, UINetPopupPanel, texImage, btnBuy, btnClose, objBuy, labelPrice, sprMoneyType,
            objTimer, labelRemainTimeNumber, objArrow, btnLeft, btnRight, animScroll);
};
