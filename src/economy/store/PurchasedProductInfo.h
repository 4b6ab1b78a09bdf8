#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A purchase that the store has reported, with the receipt that proves it. Never log the receipt.
struct PurchasedProductInfo {
  static constexpr char SIGNATURE_KEY[] = "Signature";

  PurchasedProductInfo() = default;
  PurchasedProductInfo(std::string id, std::string_view data, std::string_view signature, int64_t key);
  // From the record as JSON; what is absent stays empty. Throws JsonError.
  explicit PurchasedProductInfo(std::string_view text);

  // The receipt's signature; empty when it has none.
  std::string GetTransactionID() const;

  std::string productID;
  std::string receipt;
  int64_t purchaseKey = 0;  // the UTC ticks at which the record was made
};
