/*
 * Turns game milestones, purchases and session ends into attribution events. All of them pass
 * through Track, which drops them while the service is disabled. The milestones and the revenue
 * event take their tokens from the settings, while the session event has a fixed name.
 */
#include "services/analytics/AttributionManager.h"

#include "base/Settings.h"
#include "core/Debug.h"
#include "platform/outside/AttributionService.h"
#include "platform/outside/Outside.h"

namespace AttributionManager {
namespace {

constexpr std::string_view kProductPrefix = "com.ravelin.";

void Track(const AttributionService::TrackedEvent& event) {
  if (Outside<AttributionService>().IsEnabled()) Outside<AttributionService>().Track(event);
}

// The name goes only to the log, which is written even when Track drops the event; the service
// gets the token.
void TrackMilestone(std::string_view name, std::string_view tokenSetting) {
  Debug::Log(Format("Attribution : {0}", name));
  Track({Settings::Get(tokenSetting)});
}

}  // namespace

void TutorialStart() { TrackMilestone("TutorialStart", "attribution_tutorial_start"); }
void Tutorial_Completed() { TrackMilestone("Tutorial_Completed", "attribution_tutorial_completed"); }
void Stage_1_Completed() { TrackMilestone("Stage_1_Completed", "attribution_stage_1"); }
void Stage_5_Completed() { TrackMilestone("Stage_5_Completed", "attribution_stage_5"); }
void Stage_10_Completed() { TrackMilestone("Stage_10_Completed", "attribution_stage_10"); }

void Revenue(double price, std::string_view productID, int totalPlayTime, int level) {
  Debug::Log(Format("Attribution : Revenue {0} {1}", price, productID));
  // Only the local view moves past the prefix, so the caller's text stays whole. An ID without the
  // prefix is sent unchanged.
  if (productID.starts_with(kProductPrefix)) productID.remove_prefix(kProductPrefix.size());
  Track({Settings::Get("attribution_revenue"),
         {{"product_id", std::string(productID)}, {"total_play_time", ToText(totalPlayTime)}, {"level", ToText(level)}},
         AttributionService::Revenue{price, "USD"}});
}

void SessionFinished(int sessionLength, int64_t chips, int64_t cash, int stamina, int totalPlayTime) {
  Track({"bw_session_finished",
         {{"session_length", ToText(sessionLength)},
          {"chip", ToText(chips)},
          {"cash", ToText(cash)},
          {"stamina", ToText(stamina)},
          {"total_play_time", ToText(totalPlayTime)}}});
}

}  // namespace AttributionManager
