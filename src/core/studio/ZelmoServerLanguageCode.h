#pragma once

#include <string>
#include <vector>

// The language codes of the push service.
namespace ZelmoCommon::ZelmoServerLanguageCode {

inline constexpr char strEn[] = "En";
inline constexpr char strKo[] = "Ko";

// English and Korean, then the others by alphabet.
std::vector<std::string> PushLanguageCode();
// From the number of the device's language; English where the service has no code for it.
std::string ConvertToLanguageCode(int systemLanguage);

}  // namespace ZelmoCommon::ZelmoServerLanguageCode
