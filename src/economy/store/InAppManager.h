#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/studio/StudioTypes.h"
#include "economy/store/PurchasedProductInfo.h"
#include "engine/scene/Component.h"
#include "platform/outside/BillingService.h"

// Buys, lists and consumes the products that the app store sells for real money, one purchase at a time.
class InAppManager final : public Component {
 public:
  using PurchasedProductInfo = ::PurchasedProductInfo;

  struct StoreProductInfo {
    std::string formattedPrice;
    std::string title;
    std::string description;
    std::string currencySymbol = {};
    std::string currencyCode = {};
  };

  // `data` is null on a failure.
  using PurchaseEvent =
      Event<void(bool result, const PurchasedProductInfo* data, const std::string& error, bool isCanceled)>;

  static InAppManager& Instance();
  static InAppManager* Instance_noneCreate();

  static Event<void(bool result)>& OnCheckInventoryCompleteEvent();
  static PurchaseEvent& OnPurchaseCompleteEvent();
  // The id is empty when consuming failed.
  static Event<void(const std::string& id)>& OnConsumeCompleteEvent();

  // Starts billing; the store is then asked about these products.
  void Init(std::vector<std::string> products);
  // With no products, those given to Init.
  void QueryInventory(const std::vector<std::string>& products = {});
  void PurchaseItem(const std::string& productId, const std::string& payload, std::string_view spot);
  void ConsumeItem(const std::string& productId);
  void Clear();

  static ZelmoCommon::eStoreType GetStoreType() { return ZelmoCommon::eStoreType::eStoreType_Android; }
  // Empty for a product that the store did not report.
  std::string GetStoreProductFormatedPrice(const std::string& storeProductId) const;
  // Owned and not consumed. Whoever restores one removes it.
  std::vector<PurchasedProductInfo>& GetPurchasedList() { return m_listPurchasedProducts; }

  bool IsAvailable = false;
  std::string ActivatedProductID;  // from the request until it fails or is consumed
  bool IsBuySoundDisable = false;

 private:
  friend class InAppListener;

  void OnPurchase(const BillingService::Purchase& purchase);
  void OnPurchaseError(const std::string& error, bool isCanceled);
  void OnConsumeProduct(const std::string& id);
  void OnAddPurchasedProduct(const BillingService::Purchase& purchase);
  void OnAddStoreProductInfo(const BillingService::Product& product);

  std::vector<std::string> m_arrayProduct;
  std::map<std::string, StoreProductInfo> m_dictStoreProductInfo;
  std::vector<PurchasedProductInfo> m_listPurchasedProducts;

  COMPONENT(InAppManager, Component);
};
