/*
 * Turns records into addresses of a tracking pixel and fetches them one at a time. Each Add checks
 * its record and builds the parameters, and Enqueue adds the page, visitor and random number and
 * appends the address to requestQueue. Add sends nothing by itself: Dispatch must follow, as it
 * does in SendEvent and SendEventPurchase. SendQueue then empties the queue, with
 * dispatchInProgress keeping it to one run at a time.
 */
#include "services/analytics/GoogleAnalytics.h"

#include "base/HttpTransfer.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "core/UnixTime.h"
#include "core/analytics/LogManager.h"

namespace {

using Http::Escape;

constexpr char kEndpointSetting[] = "analytics_pixel_url";

// Characters above 0xFFFF become two units: U+1F600 gives 0xD83D and 0xDE00. Hash works on these
// units, not on bytes.
std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : Text::Decode(text)) {
    if (character > 0xFFFF) units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
    units += static_cast<char16_t>(character > 0xFFFF ? 0xDC00 + (character & 0x3FF) : character);
  }
  return units;
}

// The service's cookie, already escaped. Its three session times stay empty and its session count 0.
std::string VisitorValue() {
  return Format(
      "__utma%3D{0}.{1}....0%3B%2B__utmz%3D{0}..0.1.utmcsr%3D(direct)%7Cutmccn%3D(direct)%7Cutmcmd%3D(none)%3B",
      GoogleAnalytics::Hash(Settings::Get("analytics_site")), GoogleAnalytics::Hash(CommonDefines::DeviceID()));
}

std::string LabelPart(const std::string& label) { return label.empty() ? "" : "*" + Escape(label); }

}  // namespace

void GoogleAnalytics::OnStart() { LogManager::SendLog(LogManager::eEventType::_App_Start); }

void GoogleAnalytics::SendEvent(const std::vector<std::string>& args) {
  if (!Instance()) return;
  if (args.size() != 2 && args.size() != 3) {
    return Debug::LogError(Format("Analytics argument count error!! : {0}", args.size()));
  }
  SendEvent(args[0], args[1], args.size() == 3 ? args[2] : "");
}

void GoogleAnalytics::SendEvent(std::string category, std::string action, std::string label, int value) {
  if (!Instance()) return;
  Debug::Log("GoogleAnalytics : sendEvent : " + category);
  Add(GAEvent{std::move(category), std::move(action), std::move(label), value});
  Dispatch();
}

void GoogleAnalytics::SendEventPurchase(const std::string& productID, int cost) {
  // The product ID serves as both the SKU and the name.
  Add(GAPurchaseItem{productID, productID, static_cast<double>(cost)});
  Dispatch();
}

void GoogleAnalytics::Add(const GAEvent& event) {
  if (event.category.empty() || event.action.empty()) {
    return Debug::LogError("An analytics event needs a category and an action");
  }
  // Category "Ad", action "Show", label "Lobby" and value 3 give "5(Ad*Show*Lobby)(3)"; without
  // label and value it is "5(Ad*Show)".
  const std::string value = event.value == GAEvent::kNoValue ? "" : Format("({0})", event.value);
  HttpFields parameters = {{"utmt", "event"},
                           {"utme", Format("5({0}*{1}{2}){3}", Escape(event.category), Escape(event.action),
                                           LabelPart(event.label), value)}};
  if (event.isNonInteraction) parameters.emplace_back("utmni", "1");
  Enqueue(event.level, parameters);
}

void GoogleAnalytics::Add(const GAPurchaseItem& item) {
  HttpFields parameters = {{"utmt", "item"},
                           {"utmtid", Escape("(not set)")},
                           {"utmipc", Escape(item.sku)},
                           {"utmipn", Escape(item.productName)},
                           {"utmipr", ToText(item.price)},
                           {"utmiqt", ToText(item.quantity)}};
  if (!item.category.empty()) parameters.emplace_back("utmiva", Escape(item.category));
  Enqueue(std::nullopt, parameters);
}

void GoogleAnalytics::Add(const GALevel& level) { Enqueue(level, {}); }

void GoogleAnalytics::Add(const GAUserTimer& timer) {
  if (timer.startTime == 0 || timer.stopTime == 0) return Debug::LogError("An analytics timer needs both times");
  // Times are in seconds and the hit wants milliseconds: 100 to 103 gives 3000, which appears
  // twice in the text, once as a field and once as the value.
  const int64_t milliseconds = (timer.stopTime - timer.startTime) * 1000;
  const std::string text = Format("14(90!{0}*{1}*{2}{3})(90!{2})", Escape(timer.variable), Escape(timer.category),
                                  milliseconds, LabelPart(timer.label));
  Enqueue(timer.level, {{"utmt", "event"}, {"utme", text}});
}

void GoogleAnalytics::Enqueue(const std::optional<GALevel>& level, const HttpFields& parameters) {
  const std::string endpoint = Settings::Get(kEndpointSetting);
  if (!Instance() || endpoint.empty()) return;
  if (level && level->pageName.empty()) return Debug::LogError("An analytics level needs a name");

  // The title is always the active scene, while the page is the record's level if it has one. The
  // random number makes repeated hits differ, so that a cache doesn't answer them.
  std::string address =
      Format("{0}/__utm.gif?utmdt={1}&utmp={2}&utmcc={3}&utmn={4}", endpoint, Escape(Scenes::ActiveName()),
             Escape(level.value_or(GALevel()).pageName), VisitorValue(), Random::Range(1'000'000'000, 2'000'000'000));
  // Values are appended as they are, so each Add must escape the caller's text first.
  for (const auto& [key, value] : parameters) address += "&" + key + "=" + value;
  Instance()->requestQueue.push_back(std::move(address));
}

void GoogleAnalytics::Dispatch() {
  GoogleAnalytics* self = Instance();
  // A running SendQueue also picks up addresses that are added while it waits, so it needs no
  // second start.
  if (self && !self->requestQueue.empty() && !self->dispatchInProgress) self->StartSequence(self->SendQueue());
}

Sequence GoogleAnalytics::SendQueue() {
  dispatchInProgress = true;
  co_await EndOfFrame();
  while (!requestQueue.empty()) {
    const HttpTransfer transfer(HttpRequest::Get(requestQueue.front()));
    // Removed before the outcome is known, so a failed hit is logged and not sent again.
    requestQueue.pop_front();
    while (!transfer.IsDone()) co_await NextFrame();
    if (transfer.Response().Ok()) {
      Debug::Log("Google Analytic Request Sent");
    } else {
      Debug::LogWarning("GoogleAnalytics WWW failure: " + transfer.Response().error);
    }
  }
  dispatchInProgress = false;
}

int GoogleAnalytics::Hash(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  // The length counts UTF-16 units. VisitorValue hashes anew for each hit, so a text this short
  // gives a different number every time.
  if (units.size() < 3) return Random::Range(10'000'000, 99'999'999);
  int hash = 0;
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    // Runs from the last unit to the first. The mask keeps 22 bits, so the sum fits in an int and
    // never turns negative. A text that ends in "a" (97) starts with 97 + 97 * 16384 = 1589345.
    hash = ((hash & 0x3FFFFF) << 6) + *unit + (*unit << 14);
    // Folds bits 21 to 27 back into the lowest seven, since the next mask would drop most of them.
    hash ^= (hash & 0xFE00000) >> 21;
  }
  return hash;
}

int GoogleAnalytics::NumSessions() { return Preferences::GetInt("gaNumSessions"); }

std::string GoogleAnalytics::FirstSessionStartTime() {
  constexpr char kKey[] = "gaFirstSessionStartTime";
  // The time is stored at the first call, not when a session starts.
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, ToText(Utility::CurrentUtcTime()));
  return Preferences::GetString(kKey);
}

std::string GoogleAnalytics::LastSessionStartTime() {
  // The fallback is evaluated even when a last time is stored, so this call can also store the
  // first time.
  return Preferences::GetString("gaLastSessionStartTime", FirstSessionStartTime());
}
