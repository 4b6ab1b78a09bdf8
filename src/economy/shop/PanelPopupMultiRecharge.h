#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
class Sprite;
class UIObjectShopItem;
struct Pack_ErrCode;
struct Pack_PrivacyPolicyUpdateResult;
struct Pack_PurchaseItems;

// Out of hearts or tickets: the packs that refill them, and a free play for a video while its cooldown allows.
class PanelPopupMultiRecharge final : public UINetPopupPanel {
 public:
  // The layout of a stamina: without the video button while its video is switched off.
  static const char* PanelNameFor(Enum_ProductFamily family);
  // Shows the layout for that stamina; by default the one that its video option picks.
  static void ShowFor(Enum_ProductFamily family, Delegate<void()> action, const char* panelName = nullptr);

  void SetProductType(Enum_ProductFamily type) { m_productFamily = type; }
  void SetAction(Delegate<void()> action) { m_action = std::move(action); }
  void LoadData();
  void Clear();

  void OnVideoComplete(PeriodRewardManager::VideoOutcome outcome);
  void OnVideoFailed(PeriodRewardManager::VideoOutcome outcome);

  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& result);
  void OnSAGAStartResultWithVideoAd(const Pack_ErrCode& result);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void OnHeartVideo(bool isRewarded);
  void ShowCards();
  Sequence EndInTimer();
  PeriodRewardManager::VideoArg Requester();

  Ref<SceneObject> btnClose;
  Ref<Label> labelTitle;
  std::vector<Ref<UIObjectShopItem>> shopItems;
  OptionalRef<SceneObject> btnVideo;
  OptionalRef<SceneObject> objVideoOff;
  OptionalRef<Label> labelVideoRemainTime;
  OptionalRef<Label> labelVideoOn;
  OptionalRef<Label> labelVideoOff;
  // In the cards' place when none is sold: the family's own picture, in a burst of light.
  OptionalRef<SceneObject> objNoPack;
  OptionalRef<Sprite> sprNoPack;

  Enum_ProductFamily m_productFamily = Enum_ProductFamily::Hearts;
  Delegate<void()> m_action;  // kept for the caller; the video already pays the play
  PeriodRewardType m_type = PeriodRewardType::None;
  std::vector<RowPtr<TableHeader_Store_New4>> m_listData;

  COMPONENT(PanelPopupMultiRecharge, UINetPopupPanel, btnClose, labelTitle, shopItems, btnVideo, objVideoOff,
            labelVideoRemainTime, labelVideoOn, labelVideoOff, objNoPack, sprNoPack);
  MESSAGES(OnVideoComplete, OnVideoFailed);
};
