/*
 * Builds each service address from a base held in the settings and a fixed path. The public
 * functions differ only in the setting and path they hand to Endpoint, and the four push pages
 * share one setting.
 */
#include "core/studio/ServerURL.h"

#include "base/Settings.h"

namespace ZelmoCommon::ServerURL {
namespace {

// An empty base is returned as it is, so callers can test for an empty address instead of getting
// a bare "/PushOnOff.aspx". The slash is added here, so the setting should not end in one.
std::string Endpoint(std::string_view setting, const char* path) {
  const std::string base = Settings::Get(setting);
  return base.empty() ? base : base + "/" + path;
}

}  // namespace

std::string PushService() { return Endpoint("studio_push_url", "PushService.aspx"); }
std::string PushToFriend() { return Endpoint("studio_push_url", "PushToFriend.aspx"); }
std::string PushOnOff() { return Endpoint("studio_push_url", "PushOnOff.aspx"); }
std::string PushToPeer() { return Endpoint("studio_push_url", "PushToPeer.aspx"); }
std::string DirectPush() { return Endpoint("studio_direct_push_url", "App/DirectPushFromApp"); }
std::string VersionCheck() { return Endpoint("studio_resource_url", "VersionCheck.aspx"); }
std::string UseCouponKR() { return Endpoint("studio_coupon_url", "UseCoupon_KR.aspx"); }
std::string UseCouponEN() { return Endpoint("studio_coupon_url", "UseCoupon_EN.aspx"); }

}  // namespace ZelmoCommon::ServerURL
