/*
 * Wraps the billing service and publishes its outcomes as three shared events: inventory checked,
 * purchase ended and consume ended. Requests go straight to the service, and answers return
 * through InAppListener into the private handlers. The instance and the events sit in per-run
 * state, so code can subscribe before the manager exists.
 */
#include "economy/store/InAppManager.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "base/Settings.h"
#include "core/Debug.h"
#include "economy/store/InAppListener.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"

namespace {

struct Shared {
  Ref<InAppManager> instance;
  Event<void(bool)> inventoryChecked;
  InAppManager::PurchaseEvent purchaseEnded;
  Event<void(const std::string&)> consumeEnded;
};

// The time stamp is when the game made the record, not when the product was bought.
PurchasedProductInfo MakeRecord(const BillingService::Purchase& purchase) {
  return {purchase.productId, purchase.originalJson, purchase.signature, Clock::UtcNow().Ticks()};
}

// The store's dialog can keep the game away for longer than the server waits for a ping.
void ExtendPing(bool extend) { AccountNetworkFrame::Instance().RequestNotifyExtendCheckPingTime(extend); }

}  // namespace

InAppManager& InAppManager::Instance() {
  Ref<InAppManager>& instance = PerRun<Shared>().instance;
  if (!instance) {
    SceneObject& node = SceneObject::Create("InAppManager");
    node.KeepAcrossScenes();
    // The listener sits on the node that is kept across scenes, so billing events still arrive
    // after a scene change.
    node.AddComponent<InAppListener>();
    instance = node.AddComponent<InAppManager>();
  }
  return *instance;
}

InAppManager* InAppManager::Instance_noneCreate() { return PerRun<Shared>().instance; }
Event<void(bool)>& InAppManager::OnCheckInventoryCompleteEvent() { return PerRun<Shared>().inventoryChecked; }
InAppManager::PurchaseEvent& InAppManager::OnPurchaseCompleteEvent() { return PerRun<Shared>().purchaseEnded; }
Event<void(const std::string&)>& InAppManager::OnConsumeCompleteEvent() { return PerRun<Shared>().consumeEnded; }

void InAppManager::Init(std::vector<std::string> products) {
  // Stored before billing starts, because the billing-supported event triggers a query that reads
  // this list.
  m_arrayProduct = std::move(products);
  Outside<BillingService>().Init(Settings::Get("store_public_key"));
}

void InAppManager::QueryInventory(const std::vector<std::string>& products) {
  // Reading the list also empties it, so the products given to Init serve a single query.
  const std::vector<std::string> kept = std::exchange(m_arrayProduct, {});
  Outside<BillingService>().QueryInventory(products.empty() ? kept : products);
}

void InAppManager::PurchaseItem(const std::string& productId, const std::string& payload, std::string_view) {
  // Extended before the store is asked. OnPurchase and OnPurchaseError each end the extension,
  // whatever the outcome.
  ExtendPing(true);
  ActivatedProductID = productId;
  Outside<BillingService>().PurchaseProduct(productId, payload);
}

void InAppManager::ConsumeItem(const std::string& productId) { Outside<BillingService>().ConsumeProduct(productId); }

// Subscriptions to the shared events survive this, since they are not part of the manager.
void InAppManager::Clear() {
  m_arrayProduct.clear();
  IsAvailable = false;
  ActivatedProductID.clear();
  m_listPurchasedProducts.clear();
  m_dictStoreProductInfo.clear();
}

std::string InAppManager::GetStoreProductFormatedPrice(const std::string& storeProductId) const {
  const auto found = m_dictStoreProductInfo.find(storeProductId);
  return found == m_dictStoreProductInfo.end() ? "" : found->second.formattedPrice;
}

void InAppManager::OnPurchase(const BillingService::Purchase& purchase) {
  ExtendPing(false);
  // Nobody would settle it: the store keeps it owned, and the next start-up restores it.
  if (OnPurchaseCompleteEvent().IsEmpty()) return;
  const PurchasedProductInfo record = MakeRecord(purchase);
  // The record is a local, so handlers must copy what they want to keep. ActivatedProductID stays
  // set, as the product is still to be consumed.
  OnPurchaseCompleteEvent()(true, &record, "", false);
}

void InAppManager::OnPurchaseError(const std::string& error, bool isCanceled) {
  ExtendPing(false);
  OnPurchaseCompleteEvent()(false, nullptr, error, isCanceled);
  // Cleared after the event, so handlers can still read which product failed.
  ActivatedProductID.clear();
}

void InAppManager::OnConsumeProduct(const std::string& id) {
  OnConsumeCompleteEvent()(id);
  ActivatedProductID.clear();
}

void InAppManager::OnAddPurchasedProduct(const BillingService::Purchase& purchase) {
  // Keeps product ids unique, so a repeated inventory query does not list a purchase twice. The
  // first record stays, with its time stamp.
  if (std::ranges::count(m_listPurchasedProducts, purchase.productId, &PurchasedProductInfo::productID) > 0) return;
  m_listPurchasedProducts.push_back(MakeRecord(purchase));
  Debug::Log(Format("AddPurchase >> {0} {1}", purchase.state, purchase.productId));
}

void InAppManager::OnAddStoreProductInfo(const BillingService::Product& product) {
  Debug::Log(product.productId + "," + product.price);
  // Replaces any earlier entry, so a new query refreshes the price. The currency fields are left
  // empty.
  m_dictStoreProductInfo[product.productId] = {product.price, product.title, product.description};
}
