#pragma once

#include <array>
#include <string>

namespace CommonDefines {

// The base addresses of the account and the analytics web APIs; empty when they are off.
std::string ServerURL();
std::string LogServerURL();

// The ServerGroup names, lower-cased in value order.
inline constexpr std::array ServerGroupString = {"orvane", "dev", "qa", "brackwell", "review", "release"};

}  // namespace CommonDefines
