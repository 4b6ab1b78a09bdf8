#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Measures what installs lead to. As it stands it is the stand-in, which keeps what it is told and sends nothing.
class AttributionService {
 public:
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  struct TrackedEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters = {};
    std::optional<Revenue> revenue = {};
  };

  static std::shared_ptr<AttributionService> MakeStandIn() { return std::make_shared<AttributionService>(); }
  virtual ~AttributionService() = default;

  virtual bool IsEnabled() const { return true; }
  virtual void Track(const TrackedEvent& event) { tracked.push_back(event); }

  std::vector<TrackedEvent> tracked;
};
