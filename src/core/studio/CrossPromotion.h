/*
 * Declares the enumerations and plain records exchanged with the cross-promotion service. Each
 * record holds only data with default values and names its members again in FIELDS, so a member
 * added to a record has to be considered there as well.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"
#include "base/Fields.h"

// The records of the studio's cross-promotion service.
namespace ZelmoCommon {

ENUM(CPM_OpenStoreType, android, ios, facebook, amazon);
ENUM(CPM_EventType, Regist, Login, LevelUp, Tutorial);

namespace CrossPromotion {
ENUM(eInAppActionState, RegistrationPromotionUser, CompletePromotionUser, CompletePaymentUser);
// Count closes the list and is no action of its own.
ENUM(eInAppAction, Login, PlayAllContents, Count);
}  // namespace CrossPromotion

struct CPM_PromotionInfoRequest {
  std::string UID;
  std::string ProfileURL;

  FIELDS(UID, ProfileURL);
};

struct CPM_PromotionInfo {
  std::string PromotionKey;
  int64_t BeginTimeSpan = 0;
  int64_t EndTimeSpan = 0;
  std::string ClientToUrl;
  std::string ClientToImageUrl;
  std::string ClientToOpenStores;

  FIELDS(PromotionKey, BeginTimeSpan, EndTimeSpan, ClientToUrl, ClientToImageUrl, ClientToOpenStores);
};

struct CPM_EventRequest {
  CPM_EventType EventType{};
  std::string UID;
  double Value = 0;

  FIELDS(EventType, UID, Value);
};

}  // namespace ZelmoCommon
