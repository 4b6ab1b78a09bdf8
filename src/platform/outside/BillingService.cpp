/*
 * Answers each billing request with an event raised through Engine::Post, never a return value, so
 * listeners must be subscribed to hear the outcome.
 */
#include "platform/outside/BillingService.h"

#include "engine/scene/Engine.h"

namespace {

constexpr char kUnavailable[] = "Billing is unavailable";

class LocalBilling final : public BillingService, public Trackable {
 public:
  void Init(const std::string&) override {
    Engine::Post({this, [this] { billingSupported(); }});
  }

  void QueryInventory(const std::vector<std::string>&) override {
    // The query succeeds with nothing owned and nothing for sale, so no error path runs.
    Engine::Post({this, [this] { queryInventorySucceeded({}, {}); }});
  }

  void PurchaseProduct(const std::string&, const std::string&) override {
    // Listeners get both a text and a response code.
    Engine::Post({this, [this] { purchaseFailed(kUnavailable, kResponseUnavailable); }});
  }

  void ConsumeProduct(const std::string&) override {
    Engine::Post({this, [this] { consumeFailed(kUnavailable); }});
  }
};

}  // namespace

std::shared_ptr<BillingService> BillingService::MakeStandIn() { return std::make_shared<LocalBilling>(); }
