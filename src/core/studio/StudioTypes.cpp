/*
 * Maps the platform and store enumerations to the names used outside the program. The two lookups
 * named ToString fall back to "unknown", whereas the receipt lookup throws for a store it does not
 * list.
 */
#include "core/studio/StudioTypes.h"

#include <stdexcept>

namespace ZelmoCommon {

using enum eStoreType;

std::string ConverteOSType::ToString(eOSType type) {
  switch (type) {
    case eOSType::eOSType_Android: return "android";
    case eOSType::eOSType_IOS: return "iOS";
    default: return "unknown";
  }
}

std::string ConverteStoreType::ToString(eStoreType type) {
  switch (type) {
    case eStoreType_Android: return "google";
    case eStoreType_IOS: return "apple";
    case eStoreType_Tstore: return "tstore";
    case eStoreType_NaverApp: return "nstore";
    case eStoreType_Amazon: return "amazon";
    default: return "unknown";
  }
}

// These names are not interchangeable with those of ConverteStoreType: Android is "GooglePlay"
// here and "google" there. Tstore has a name only there, and Facebook only here.
std::string ZelmoReceiptVerifyCommon::ToMarketTypeString(eStoreType type) {
  switch (type) {
    case eStoreType_Android: return "GooglePlay";
    case eStoreType_IOS: return "AppStore";
    case eStoreType_NaverApp: return "NaverApp";
    case eStoreType_Facebook: return "FaceBook";
    case eStoreType_Amazon: return "Amazon";
    default: throw std::logic_error("No market name for " + EnumName(type));
  }
}

}  // namespace ZelmoCommon
