#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Event.h"

// The app store's in-app billing. The stand-in knows no products, and every purchase fails as unavailable.
class BillingService {
 public:
  NESTED_ENUM(PurchaseState, Purchased, Canceled, Refunded);

  // The JSON and the signature prove the purchase: keep them out of the log.
  struct Purchase {
    std::string productId;
    std::string originalJson = {};
    std::string signature = {};
    PurchaseState state = PurchaseState::Purchased;
  };

  struct Product {
    std::string productId;
    std::string price = {};
    std::string title = {};
    std::string description = {};
  };

  static constexpr int kResponseUnavailable = 3;
  static constexpr int kResponseUserCanceled = -1005;

  static std::shared_ptr<BillingService> MakeStandIn();
  virtual ~BillingService() = default;

  virtual void Init(const std::string& publicKey) = 0;
  virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
  virtual void PurchaseProduct(const std::string& productId, const std::string& payload) = 0;
  virtual void ConsumeProduct(const std::string& productId) = 0;

  Event<void()> billingSupported;
  Event<void(const std::string& error)> billingNotSupported;
  Event<void(const std::vector<Purchase>& owned, const std::vector<Product>& products)> queryInventorySucceeded;
  Event<void(const std::string& error)> queryInventoryFailed;
  Event<void(const Purchase&)> purchaseSucceeded;
  Event<void(const std::string& error, int response)> purchaseFailed;
  Event<void(const Purchase&)> consumeSucceeded;
  Event<void(const std::string& error)> consumeFailed;
};
