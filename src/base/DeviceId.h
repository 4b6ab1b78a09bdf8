#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ids of this installation, made at first use and kept apart from the preferences, which the game wipes.
namespace DeviceId {

// 32 hexadecimal digits: the device as the account server knows it.
std::string Unique();
// 16 hexadecimal digits, unrelated to Unique(): the key of the local saves comes from it.
std::string Secure();

// The 48 digits of both in a stored device-id file, where they can still be read; a damaged file may hold capitals,
// a byte-order mark, other line ends or junk beside them. None for a file with no id, or two different ones.
std::optional<std::string> Read(std::string_view stored);

}  // namespace DeviceId
