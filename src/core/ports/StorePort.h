#pragma once

#include <functional>
#include <string>

// The app store's own price texts. InAppManager answers it.
struct StorePort {
  // Empty while the store has reported nothing for the product.
  std::function<std::string(const std::string& productId)> GetStoreProductFormatedPrice = [](const std::string&) {
    return std::string();
  };
};
