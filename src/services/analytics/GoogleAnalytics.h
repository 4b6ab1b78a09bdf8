#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Http.h"
#include "services/SceneService.h"
#include "services/analytics/GARecords.h"

// Reports events to the web-analytics service, each as one request for its tracking pixel, one after the other.
// Nothing is queued before the first scene, or while the endpoint is off.
class GoogleAnalytics final : public SceneService<GoogleAnalytics> {
 public:
  // Category and action, and perhaps a label.
  static void SendEvent(const std::vector<std::string>& args);
  static void SendEvent(std::string category, std::string action, std::string label = {},
                        int value = GAEvent::kNoValue);
  static void SendEventPurchase(const std::string& productID, int cost);

  // A record that lacks something required is logged as an error and dropped.
  static void Add(const GAEvent& event);
  static void Add(const GAPurchaseItem& item);
  static void Add(const GALevel& level);
  static void Add(const GAUserTimer& timer);
  static void Dispatch();

  // The service's hash of a site or a visitor; random for fewer than three characters.
  static int Hash(std::string_view text);

  // The stored history of sessions. No hit carries it. Times are seconds since 1970.
  static int NumSessions();
  static std::string FirstSessionStartTime();
  static std::string LastSessionStartTime();

 private:
  static void Enqueue(const std::optional<GALevel>& level, const HttpFields& parameters);

  void OnStart() override;
  Sequence SendQueue();

  std::deque<std::string> requestQueue;  // addresses
  bool dispatchInProgress = false;

  COMPONENT(GoogleAnalytics, Component);
};
