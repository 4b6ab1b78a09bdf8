/*
 * Declares a component that follows billing events between OnEnable and OnDisable and hands them
 * to InAppManager, whose private handlers it can call as a friend.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/outside/BillingService.h"

// Passes the billing service's events on to InAppManager while it is enabled.
class InAppListener final : public Component {
 private:
  using Purchase = BillingService::Purchase;

  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  // True attaches and false detaches. Calls must stay paired, as OnEnable and OnDisable do, so
  // that a disabled listener gets no events.
  void Listen(bool isOn);

  void billingSupportedEvent();
  void billingNotSupportedEvent(const std::string& error);
  void queryInventorySucceededEvent(const std::vector<Purchase>& owned,
                                    const std::vector<BillingService::Product>& products);
  void queryInventoryFailedEvent(const std::string& error);
  void purchaseSucceededEvent(const Purchase& purchase);
  void purchaseFailedEvent(const std::string& error, int response);
  void consumePurchaseSucceededEvent(const Purchase& purchase);
  void consumePurchaseFailedEvent(const std::string& error);

  COMPONENT(InAppListener, Component);
};
