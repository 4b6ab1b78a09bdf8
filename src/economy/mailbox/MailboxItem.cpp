/*
 * Wraps a copy of a gift record in a shared list entry, tagged with the type that the mailbox
 * later sorts and dispatches by.
 */
#include "economy/mailbox/MailboxItem.h"

std::shared_ptr<GiftItem> GiftItem::GetEmpty(MailboxType type, const GiftInfo& info) {
  auto item = std::make_shared<GiftItem>();
  item->type = type;
  item->giftInfo = info;
  return item;
}

std::shared_ptr<SocialGiftItem> SocialGiftItem::GetEmpty(MailboxType type, const UserSocialGiftInfo& info) {
  auto item = std::make_shared<SocialGiftItem>();
  item->type = type;
  item->socialGift = info;
  return item;
}
