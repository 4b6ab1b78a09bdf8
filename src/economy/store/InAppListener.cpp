/*
 * Connects the billing service's events to InAppManager. Listen attaches or detaches one fixed set
 * of handlers, and each handler logs its event and passes the outcome on. When billing turns out
 * to be supported, the handler starts the inventory query itself, and the answer comes back
 * through the two query handlers.
 */
#include "economy/store/InAppListener.h"

#include "core/Debug.h"
#include "economy/store/InAppManager.h"
#include "platform/outside/Outside.h"

void InAppListener::Listen(bool isOn) {
  // One helper serves both directions, so the attached and detached handlers cannot drift apart.
  // It is generic because the events have different signatures.
  const auto follow = [this, isOn](auto& event, auto handler) {
    if (isOn) return event += {this, handler};
    event -= {this, handler};
  };
  BillingService& billing = Outside<BillingService>();
  follow(billing.billingSupported, &InAppListener::billingSupportedEvent);
  follow(billing.billingNotSupported, &InAppListener::billingNotSupportedEvent);
  follow(billing.queryInventorySucceeded, &InAppListener::queryInventorySucceededEvent);
  follow(billing.queryInventoryFailed, &InAppListener::queryInventoryFailedEvent);
  follow(billing.purchaseSucceeded, &InAppListener::purchaseSucceededEvent);
  follow(billing.purchaseFailed, &InAppListener::purchaseFailedEvent);
  follow(billing.consumeSucceeded, &InAppListener::consumePurchaseSucceededEvent);
  follow(billing.consumeFailed, &InAppListener::consumePurchaseFailedEvent);
}

void InAppListener::billingSupportedEvent() {
  InAppManager::Instance().IsAvailable = true;
  Debug::Log("billingSupportedEvent");
  // Called without products, so it asks about the list that Init stored.
  InAppManager::Instance().QueryInventory();
}

void InAppListener::billingNotSupportedEvent(const std::string& error) {
  Debug::LogError("billingNotSupportedEvent : " + error);
  // No query follows in this case, so the inventory check is reported as failed; anyone waiting
  // for it would otherwise get no answer.
  InAppManager::OnCheckInventoryCompleteEvent()(false);
}

void InAppListener::queryInventorySucceededEvent(const std::vector<Purchase>& owned,
                                                 const std::vector<BillingService::Product>& products) {
  Debug::Log(Format("queryInventorySucceededEvent : {0} :: {1}", products.size(), owned.size()));
  InAppManager& manager = InAppManager::Instance();
  // Purchases and product details are stored before the event is raised, so its handlers find both
  // lists filled.
  for (const Purchase& purchase : owned) manager.OnAddPurchasedProduct(purchase);
  for (const BillingService::Product& product : products) manager.OnAddStoreProductInfo(product);
  InAppManager::OnCheckInventoryCompleteEvent()(true);
}

void InAppListener::queryInventoryFailedEvent(const std::string& error) {
  Debug::Log("queryInventoryFailedEvent : " + error);
  InAppManager::OnCheckInventoryCompleteEvent()(false);
}

void InAppListener::purchaseSucceededEvent(const Purchase& purchase) {
  Debug::Log(Format("purchaseSucceededEvent : {0} {1}", purchase.productId, purchase.state));
  InAppManager::Instance().OnPurchase(purchase);
}

void InAppListener::purchaseFailedEvent(const std::string& error, int response) {
  Debug::LogError(Format("purchaseFailedEvent : {0} : {1}", error, response));
  // A cancelled purchase takes the error path too, with a flag that lets handlers tell it from a
  // real failure.
  InAppManager::Instance().OnPurchaseError(error, response == BillingService::kResponseUserCanceled);
}

void InAppListener::consumePurchaseSucceededEvent(const Purchase& purchase) {
  Debug::Log("consumePurchaseSucceededEvent : " + purchase.productId);
  InAppManager::Instance().OnConsumeProduct(purchase.productId);
}

void InAppListener::consumePurchaseFailedEvent(const std::string& error) {
  Debug::Log("consumePurchaseFailedEvent : " + error);
  // Failure goes through the same method as success, so ActivatedProductID is cleared here as
  // well. The error text goes no further than the log.
  InAppManager::Instance().OnConsumeProduct({});
}
