#pragma once

#include <string>

// Ids of this installation, made at first use and kept apart from the preferences, which the game wipes.
namespace DeviceId {

// 32 hexadecimal digits: the device as the account server knows it.
std::string Unique();
// 16 hexadecimal digits, unrelated to Unique(): the key of the local saves comes from it.
std::string Secure();

}  // namespace DeviceId
