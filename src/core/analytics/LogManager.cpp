/*
 * Turns game events into named dashboard records and lets most of them out only once. SendLog
 * works out the final name, checks a flag stored in Preferences under that name, tells the
 * attribution port of milestones and hands the record to UserLogManager. SendLog and Login set the
 * endpoint first, because UserLogManager drops records while the writer has no URL.
 */
#include "core/analytics/LogManager.h"

#include "base/DeviceId.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/Debug.h"
#include "core/ServerAddresses.h"
#include "core/account/AccountManager.h"
#include "core/analytics/CUserLogWriter.h"
#include "core/analytics/UserLogManager.h"
#include "core/ports/AttributionPort.h"
#include "core/ports/SocialPort.h"
#include "engine/input/Device.h"

namespace LogManager {
namespace {

struct GameEvent {
  // Serves both as the dashboard name and as the Preferences key of the once-only flag.
  std::string name;
  std::string material = "-1";
  bool everySend = false;
};

GameEvent Describe(eEventType type, const std::string& parm) {
  using enum eEventType;
  const std::string name = EnumName(type);
  // The parameter takes the place of "n": Stage_n_Complete with "5" becomes "Stage_5_Complete", so
  // each stage has a flag of its own.
  if (Text::Contains(name, "_n_")) {
    const bool isTotal = type == Stage_n_Complete_total || type == Stage_n_fail_total;
    return {Text::Replace(name, "_n_", "_" + parm + "_"), parm, isTotal};
  }

  switch (type) {
    case ad_click:
    case ad_impression:
    case ad_reward:
    case AdsReview: return {.name = name, .everySend = true};
    // Here the parameter itself becomes the name, so each distinct value goes out once.
    case Select_Challenge:
    case Gotosurvey: return {parm, Device::Current().name};
    // The name stays fixed and the parameter is only the material, so after the first bow a
    // purchase of another one is not sent.
    case Purchase_bow:
    case Purchase_arrow:
    case Purchase_gear:
    case Purchase_scope:
    case Repair_bow:
    case Refill_arrows:
    case Equip_1:
    case Equip_2:
    case Equip_3:
    case Equip_4: return {name, parm};
    case Tutorial: return {parm};
    default: return {name};
  }
}

// Compares final names, after the stage number is filled in. The "_total" stage events repeat, so
// their milestones are reported on each completion.
void TriggerMilestone(std::string_view eventName) {
  const AttributionPort& attribution = PerRun<AttributionPort>();
  if (eventName == "Tutorial_enter") attribution.TutorialStart();
  if (eventName == "Deploy_15") attribution.Tutorial_Completed();
  if (eventName == "Stage_1_Complete_total") attribution.Stage_1_Completed();
  if (eventName == "Stage_5_Complete_total") attribution.Stage_5_Completed();
  if (eventName == "Stage_10_Complete_total") attribution.Stage_10_Completed();
}

void SetEndpoint() { UserLog::WebAPI::CUserLogWriter::SetApiURL(CommonDefines::LogServerURL()); }

}  // namespace

void SendLog(eEventType type, const FormatArg& parm) {
  SetEndpoint();
  const std::string parmText = ToText(parm);
  const GameEvent event = Describe(type, parmText);
  const bool wasSent = Preferences::GetInt(event.name) != 0;
  if (wasSent && !event.everySend) return;

  // The flag marks the attempt, not the delivery. Trying again after a failed post is left to the
  // record cache.
  if (!wasSent) Preferences::SetInt(event.name, 1);
  Debug::Log(Format("Log : {0}, {1}", event.name, parmText));
  TriggerMilestone(event.name);
  TrySendLog(event.name, event.everySend, event.material);
}

void TrySendLog(const std::string& eventName, bool everySend, const std::string& parm) {
  UserLogManager::Instance().SendLogEvent(eventName, everySend, parm);
}

void Login() {
  SetEndpoint();
  Debug::Log(Format("Try Send Login UserLog : PID({0}), GoogleID({1}), DeviceID({2})", AccountManager::Instance().PID(),
                    PerRun<SocialPort>().UserID(), DeviceId::Unique()));
  UserLogManager::Instance().Login();
}

}  // namespace LogManager
