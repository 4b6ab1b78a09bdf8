#pragma once

#include <string>

// The studio's service endpoints. Each is empty while the setting of its service is.
namespace ZelmoCommon::ServerURL {

std::string PushService();
std::string PushToFriend();
std::string PushOnOff();
std::string PushToPeer();
std::string DirectPush();
std::string VersionCheck();
std::string UseCouponKR();
std::string UseCouponEN();

}  // namespace ZelmoCommon::ServerURL
