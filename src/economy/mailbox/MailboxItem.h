#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/SocialRecords.h"

// Where a mailbox entry came from. Friend gifts sort first.
ENUM(MailboxType, FriendGift, Mail, Max);

// One entry of the mailbox list: a gift of the server or of a friend.
class MailboxItem {
 public:
  virtual ~MailboxItem() = default;

  virtual std::int64_t GetID() const { return 0; }
  virtual DateTime GetExpireDate() const { return DateTime(); }
  virtual DateTime GetCreateDate() const { return DateTime(); }
  virtual std::string GetDescription() const { return {}; }
  virtual std::string GetSenderNick() const { return {}; }
  virtual std::string GetFBID() const { return {}; }

  MailboxType type = MailboxType::Mail;
};

// A gift of the server: rewards, compensation and the like.
class GiftItem final : public MailboxItem {
 public:
  static std::shared_ptr<GiftItem> GetEmpty(MailboxType type, const GiftInfo& info);

  std::int64_t GetID() const override { return giftInfo.id; }
  DateTime GetExpireDate() const override { return DateTime(giftInfo.expireDateTicks, DateTimeKind::Utc); }
  DateTime GetCreateDate() const override { return DateTime(giftInfo.createDateTicks, DateTimeKind::Utc); }
  std::string GetDescription() const override { return giftInfo.description; }
  std::string GetSenderNick() const override { return "Brackwell"; }

  GiftInfo giftInfo;
};

// A gift of a friend: coins, coins sent on request, an invite reward, or a request for coins.
class SocialGiftItem final : public MailboxItem {
 public:
  static std::shared_ptr<SocialGiftItem> GetEmpty(MailboxType type, const UserSocialGiftInfo& info);

  std::int64_t GetID() const override { return socialGift.i64GiftID; }
  DateTime GetExpireDate() const override { return DateTime(socialGift.i64ExpireTimeTicks, DateTimeKind::Utc); }
  DateTime GetCreateDate() const override { return DateTime(socialGift.i64CreateTimeTicks, DateTimeKind::Utc); }
  std::string GetDescription() const override { return socialGift.strDescriptionKey; }
  std::string GetSenderNick() const override { return socialGift.strSenderNickName; }
  // Empty, as for the server's gifts: the row reads the sender's id from the gift itself.

  UserSocialGiftInfo socialGift;
};
