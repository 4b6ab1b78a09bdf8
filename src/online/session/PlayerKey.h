#pragma once

#include <string>
#include <string_view>

// The secret of the socket login, kept enciphered with the device's key.
namespace PlayerKey {

void Save(std::string_view key);
// Empty when there is none, or it cannot be read.
std::string Load();

}  // namespace PlayerKey
