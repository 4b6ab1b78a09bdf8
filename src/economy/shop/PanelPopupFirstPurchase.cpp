/*
 * Runs the first-purchase popup, which offers either the claim button or the way to the shop,
 * depending on a flag in GlobalData read at each opening. Its picture is downloaded on opening,
 * with m_url marking the one request whose answer is still wanted. Claiming only sends a request;
 * the popup closes when the server's answer reports success.
 */
#include "economy/shop/PanelPopupFirstPurchase.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/TableManager.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/UIObjectMenu.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"

void PanelPopupFirstPurchase::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RecvFirstPurchaseRewardResult, eMethodSequence::Third,
          &PanelPopupFirstPurchase::OnRequestRecieveFirstPurchaseReward);
}

void PanelPopupFirstPurchase::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnReward, btnClose, btnShop}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupFirstPurchase::OnClickBtn};
  }
}

void PanelPopupFirstPurchase::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const bool hasReward = GlobalData::Instance().HaveFristPurchaseReward;
  btnReward->SetActive(hasReward);
  btnShop->SetActive(!hasReward);
  // Hidden until the new download succeeds, so a picture from an earlier opening does not show
  // meanwhile.
  texImage->Node().SetActive(false);
  DropDownload();
  const std::string image = TableManager::GetConfigValue<std::string>("FirstPurchaseImgID");
  if (image.empty()) return;
  // Set before the load starts, because OnImageLoaded compares the answer's path with it.
  m_url = Format("{0}{1}", UrlData::GetFirstPurchaseUrl(), image);
  WWWManager::Instance().LoadWWWAsync(m_url, {this, &PanelPopupFirstPurchase::OnImageLoaded});
}

void PanelPopupFirstPurchase::OnOut() {
  Super::OnOut();
  DropDownload();
}

void PanelPopupFirstPurchase::DropDownload() {
  // The manager is told first, while m_url still names the request.
  if (!m_url.empty()) WWWManager::Instance().Clear(m_url);
  m_url.clear();
}

void PanelPopupFirstPurchase::OnImageLoaded(const WWWManager::WWWObject& answer) {
  // Ignores an answer for a download that was dropped or replaced.
  if (answer.path != m_url) return;
  if (WWWManager::IsSuccess(answer)) {
    // A body that cannot be made into a texture leaves the picture hidden.
    if (auto texture = Texture::FromFile(answer.Body())) {
      texImage->SetTexture(texture);
      texImage->Node().SetActive(true);
    }
  } else {
    WWWManager::Instance().Clear(m_url);  // no more tries
  }
  m_url.clear();
}

void PanelPopupFirstPurchase::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupFirstPurchase::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Returns without closing, so that the popup is still there if the claim fails.
  if (&button == btnReward) return AccountNetworkFrame::Instance().RequestRecieveFirstPurchaseReward();
  // When the shop is already the current menu, closing the popup is enough to reveal it.
  if (&button == btnShop && UIObjectMenu::GetMenuType() != UIObjectMenu::ActType::Shop) {
    UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Shop);
  }
  Out();
}

void PanelPopupFirstPurchase::OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& result) {
  // On an error the popup stays open and the button can be pressed again.
  if (result.errCode != ErrCode::ErrorNone) return;
  Out();
  GlobalData::Instance().ShowPopupGainedItemStatus(result.updatePlayerStat, result.updateItemAmount,
                                                   result.paybackInfos);
}
