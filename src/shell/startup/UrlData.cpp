/*
 * Builds web addresses from hosts kept in the settings and a path for each. The Address helpers
 * join the two and, given a pair of settings, take the review one while IsReviewServer is true.
 * MakeServerList, GetServerType and VServerURL deal with the choice of a server. The review flag
 * and the chosen index live in one per-run Choice, so SetReviewServer has to be called before the
 * addresses it should affect are built.
 */
#include "shell/startup/UrlData.h"

#include <limits>

#include "base/Format.h"
#include "base/PerRun.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/tables/TableManager.h"
#include "engine/archives/Resources.h"

namespace UrlData {
namespace {

struct Choice {
  // Stays at the largest int until VServerURL has run, so it can't be taken for a real position in
  // the list.
  int activeServerIndex = std::numeric_limits<int>::max();
  bool toReviewServer = false;
};

std::string Address(std::string_view setting, const std::string& path) {
  std::string base = Settings::Get(setting);
  // The paths bring their own leading slash, so one at the end of the host is dropped. An unset
  // host gives an empty string rather than a bare path, which callers can test for.
  if (base.ends_with('/')) base.pop_back();
  return base.empty() ? base : base + path;
}

std::string Address(std::string_view liveSetting, std::string_view reviewSetting, const std::string& path) {
  return Address(IsReviewServer() ? reviewSetting : liveSetting, path);
}

std::string ConnectionInfo(std::string_view setting, ServerType type) {
  // Indexed by ServerType, so the order must follow the enum: ZM_QA is 2 and gives "qa". MAX has
  // no entry and must not be passed; VServerURL filters it out.
  constexpr const char* kFiles[] = {"dev", "orvane", "qa", "brackwell", "review", "release"};
  return Address(setting, Format("/{0}_ConInfo.txt?p={1}", kFiles[static_cast<int>(type)], CacheBuster()));
}

}  // namespace

void SetReviewServer(bool toReview) { PerRun<Choice>().toReviewServer = toReview; }
bool IsReviewServer() { return PerRun<Choice>().toReviewServer; }
int ActiveServerIndex() { return PerRun<Choice>().activeServerIndex; }
int CacheBuster() { return Random::Range(0, std::numeric_limits<int>::max()); }

std::string GetCheckReviewUrl() { return Address("pages_url", Format("/client_aos.html?v={0}", CacheBuster())); }
std::string GetMaintenanceUrl() { return Address("pages_url", "/maintenance_aos.html"); }
std::string GetLocalVersionUrl() { return Address("pages_url", "pages_test_url", "/version.html"); }
std::string GetExceptionServer() { return Address("pages_url", "pages_test_url", "/CrashLog.aspx"); }
std::string GetGCMUrl() { return Address("push_url", "push_test_url", "/pushReg.aspx"); }
// The lone slash puts a separator at the end, because WWWManager appends a page name such as
// "sagaCheck.aspx" directly.
std::string GetSagaServer() { return Address("saga_url", "saga_test_url", "/"); }

std::string GetLocalFileUrl(int targetVersion) {
  return Address("content_url", Format("/Localization/{0}.zip", targetVersion));
}
std::string GetHotdealUrl() { return Address("content_url", IsReviewServer() ? "/AOS/REVIEW/" : "/AOS/LIVE/"); }
std::string GetFirstPurchaseUrl() { return GetHotdealUrl(); }

std::string GetBrackwellInfoUrl() { return Address("publisher_url", "/smartphone-information"); }
std::string GetBrackwellPolicyUrl() { return Address("publisher_mobile_url", "/privacy"); }
std::string GetBrackwellTermsUrl() { return Address("publisher_mobile_url", "/terms-and-conditions"); }
std::string GetBrackwellUrl_MoreGames() { return Address("publisher_url", "/mobile/moregames/?model=android"); }
std::string GetBrackwellDefaultUrl() { return Address("publisher_url", "/games"); }
std::string GetVantisUrl(int64_t id) { return Address("ab_test_url", Format("/11?userid={0}", id)); }
std::string GetLandingPage() { return TableManager::GetConfigValue<std::string>("LandingPageURL"); }

std::vector<std::string> MakeServerList() {
  std::vector<std::string> list;
  for (const ServerType type : EnumValues<ServerType>()) {
    if (type != ServerType::MAX) list.push_back(EnumName(type));
  }
  if (const std::optional<std::string> extra = Resources::LoadText("server")) {
    // Windows line ends are turned into plain ones before the split, or names would keep a
    // carriage return. The types come first, so LIVE sits at position 5 and the first extra line
    // at 6.
    std::ranges::move(Text::Split(Text::Replace(*extra, "\r\n", "\n"), '\n'), std::back_inserter(list));
  }
  return list;
}

ServerType GetServerType(std::string_view serverName) {
  if (serverName.empty()) return IsReviewServer() ? ServerType::REVIEW : ServerType::LIVE;
  for (const ServerType type : EnumValues<ServerType>()) {
    if (EnumName(type) == serverName) return type;
  }
  return ServerType::MAX;
}

std::string VServerURL(const std::string& name, int index) {
  const ServerType type = GetServerType(name);
  const bool isExtraLine = type == ServerType::MAX;
  // A known or empty name stores its type and ignores the index: an empty name outside review
  // stores 5, for LIVE, wherever its line stood in the list.
  PerRun<Choice>().activeServerIndex = isExtraLine ? index : static_cast<int>(type);
  return isExtraLine ? name : ConnectionInfo("connection_info_url", type);
}

std::string VServerAlternativeURL() {
  // The empty name gives REVIEW or LIVE, and the stored server choice is left as it was.
  return ConnectionInfo(IsReviewServer() ? "connection_info_review_url" : "connection_info_live_url",
                        GetServerType(""));
}

}  // namespace UrlData
