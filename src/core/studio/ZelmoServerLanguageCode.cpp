/*
 * Translates device language numbers into push codes and lists the distinct codes, both from a
 * single table.
 */
#include "core/studio/ZelmoServerLanguageCode.h"

#include <array>
#include <string_view>

namespace ZelmoCommon::ZelmoServerLanguageCode {
namespace {

// The position is the language number, so entries must not be sorted or removed. The "En" at 27,
// 28, 32 and 33 fills places without a code of their own.
constexpr std::array<std::string_view, 40> kCodeByLanguage = {
    "Af", "Ar", "Ba", "Be", "Bu", "Ca", "Ch", "Cz", "Da", "Du", "En", "Es", "Fa", "Fi",
    "Fr", "Ge", "Gr", "He", "Hu", "Ic", "In", "It", "Ja", "Ko", "La", "Li", "No", "En",
    "En", "Ro", "Ru", "Se", "En", "En", "Sp", "Sw", "Th", "Tu", "Uk", "Vi"};

}  // namespace

std::vector<std::string> PushLanguageCode() {
  std::vector<std::string> codes = {strEn, strKo};
  for (const std::string_view code : kCodeByLanguage) {
    // Skips the two codes already at the front, and with them the repeated "En" entries.
    if (code != strEn && code != strKo) codes.emplace_back(code);
  }
  return codes;
}

std::string ConvertToLanguageCode(int systemLanguage) {
  // Number 23 gives "Ko", while -1 and 40 lie outside the table and give "En".
  const bool isKnown = systemLanguage >= 0 && systemLanguage < std::ssize(kCodeByLanguage);
  return std::string(isKnown ? kCodeByLanguage[systemLanguage] : strEn);
}

}  // namespace ZelmoCommon::ZelmoServerLanguageCode
