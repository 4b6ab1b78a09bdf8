/*
 * Looks both addresses up in the settings on each call.
 */
#include "core/ServerAddresses.h"

#include "base/Settings.h"

namespace CommonDefines {

std::string ServerURL() { return Settings::Get("account_url"); }
std::string LogServerURL() { return Settings::Get("log_api_url"); }

}  // namespace CommonDefines
