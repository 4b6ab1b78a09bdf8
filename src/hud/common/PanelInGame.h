#pragma once

#include "hud/common/PanelInGameCommon.h"

class UIObjectIngame;
class UIObjectIngameNoti;
class UIObjectTargetIndicator;
struct Pack_ErrCode;
struct Pack_ErroCodeInt32;
struct Pack_PurchaseItems;
struct Pack_UseItem;

// A mode panel with an item bar, and perhaps a target indicator and recharge notices: all but the tutorial's.
class PanelInGame : public PanelInGameCommon {
 public:
  void UpdateEnv(int maxFire) override;
  void Clear() override;
  void ReadyToShot() override;
  void ResetPlayData() override;
  void SetNotiReset() override;
  void SetItemButtonClear() override;
  void SetArrowCount() override;

  // Answers about items, from the socket or from the account back end
  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void OnUseItemResult(const Pack_UseItem& packet);
  void OnUseItemCancelResult(const Pack_UseItem& packet);
  void OnRecoverItemResult(const Pack_ErroCodeInt32& packet);
  void OnEquipResult(const Pack_ErrCode& packet);

 protected:
  void OnEventEscape() override;
  void OnPull(int64_t id, bool isPull) override;
  void OnRoundEnd(uint8_t setIndex, bool showRoundResult, const PlayerPtr& winner, bool readyToExtend) override;
  void OnUpdateDurability() override;
  void UpdateArrow(int left, int max, const RoundInfo* roundInfo, const PlayerPtr& nextPlayer) override;
  void AddHit(bool myTeam, float rateX, float rateY) override;

  OptionalRef<UIObjectTargetIndicator> scriptTarget;
  Ref<UIObjectIngame> scriptIngameItem;
  OptionalRef<UIObjectIngameNoti> scriptIngameNoti;

 private:
  void OnEquipmentChanged();

  COMPONENT(PanelInGame, PanelInGameCommon, scriptTarget, scriptIngameItem, scriptIngameNoti);
};
