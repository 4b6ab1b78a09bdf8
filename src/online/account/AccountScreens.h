#pragma once

struct Pack_ErroCodeInt32;
struct Pack_NotifyProgressiveVideoADInfo;
struct Pack_PurchaseItems;
struct Pack_RewardProgressiveVideoADResult;
struct Pack_UseItem;

// What the account back end tells the panels. Asking for a panel makes it, so each must bear these calls while it is
// hidden, has never been shown and has no match behind it.
namespace AccountScreens {

void UpdateProfile();
void UpdateOnlineCount();
void CloseHeartRecharge();

// To the HUD; a purchase also to the heart popup, the offer popups and the time race's reset
void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
void OnUseItemResult(const Pack_UseItem& packet);
void OnRecoverItemResult(const Pack_ErroCodeInt32& packet);

// To the reward centre
void OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& packet);
void OnRewardProgressiveVideoADResult(const Pack_RewardProgressiveVideoADResult& packet);

}  // namespace AccountScreens
