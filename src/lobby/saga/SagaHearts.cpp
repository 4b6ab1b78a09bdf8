/*
 * Changes the hearts and play count of a saga record, then saves it locally and sends it to the
 * server. Each function works on its own copy, so a caller's record goes out of date and must be
 * read again. OfferMore changes nothing and just picks a popup to show.
 */
#include "lobby/saga/SagaHearts.h"

#include <algorithm>
#include <limits>

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupMultiRecharge.h"
#include "lobby/saga/PanelPopupStamina.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace SagaHearts {
namespace {

void Store(const JSONSaga& record) {
  GlobalData::Instance().SaveSagaDataInLocal(record);
  WWWManager::Instance().RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, record);
}

void CountPlay(JSONSaga& record) {
  // Stops at the largest int, as one more would overflow.
  if (GlobalData::Instance().IsNetPlay() && record.totalplaycount < std::numeric_limits<int>::max()) {
    ++record.totalplaycount;
  }
}

}  // namespace

void PayForPlay(JSONSaga record) {
  --record.stamina;
  // Starts the recovery clock only if it is not running: going from 5 hearts to 4 sets it, and
  // going from 4 to 3 keeps the earlier start.
  if (record.recovertime == 0) record.recovertime = Clock::UtcNow().Ticks();
  CountPlay(record);
  Store(record);
}

void CountFreePlay(JSONSaga record) {
  CountPlay(record);
  Store(record);
}

void Refill(JSONSaga record) {
  // With a maximum of 5, a record of 2 rises to 5 and one of 7 stays at 7.
  record.stamina = std::max(record.stamina, TableManager::GetConfigValue<int>("ChallengeSaga_Stamina_Max"));
  record.recovertime = 0;
  record.time = Clock::UtcNow().Ticks();
  Store(record);
}

void OfferMore(const Delegate<void()>& playForFree) {
  if (GlobalData::Instance().IsNetPlay()) {
    PanelPopupMultiRecharge::ShowFor(Enum_ProductFamily::Hearts, playForFree);
  } else if (UserManager::Instance().IsPurchasable(PanelPopupStamina::GetStoreID())) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupStamina"));
  }
}

}  // namespace SagaHearts
