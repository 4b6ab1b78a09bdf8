/*
 * Fills one row of the mailbox list from a gift and empties it again. Activate stores the gift,
 * picks one reward widget, starts the countdown and then writes the texts and picture, which
 * differ between server mail and friends' gifts. A repeating call refreshes the remaining time
 * each second until the gift expires or the row is cleared. Clear stops that call, hides the
 * reward widgets and withdraws the photo callback, so it belongs before a row is used for another
 * gift.
 */
#include "economy/mailbox/UIObjectMailboxItem.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "core/CommonDefines.h"
#include "core/GlobalData.h"
#include "economy/mailbox/UIObjectMailReward.h"
#include "engine/archives/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "shell/assets/ResourceManager.h"
#include "social/friends/FriendVsManager.h"
#include "social/network/PhotoManager.h"

namespace {

constexpr float kTimeStep = 1.0f;
constexpr Color kExpiredColor = Color::Rgb(0xFF0000);
constexpr const char* kServerPicture = "Default/ProfileBrackwell";

// Kinds that are told by name and count when they come alone; the others get an icon.
bool IsTextReward(Enum_ItemType type) {
  return type == Enum_ItemType::Equipment || type == Enum_ItemType::ConsumableItem || type == Enum_ItemType::Package ||
         type == Enum_ItemType::Roulette;
}

// "Term|argument" fills the term's {0} with the second field alone; a description that is no term shows as it stands.
std::string ServerMessage(const std::string& description) {
  std::string text;
  if (const size_t bar = description.find('|'); bar != std::string::npos) {
    // "Gift|100|7" looks up the term "Gift" and fills it with "100"; what follows the second bar
    // is dropped.
    const size_t end = description.find('|', bar + 1);
    text = Format(Localization::Get(description.substr(0, bar)),
                  description.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
  } else {
    text = Localization::Get(description);
  }
  // An empty lookup falls back to the whole description, bars included.
  return text.empty() ? description : text;
}

}  // namespace

void UIObjectMailboxItem::OnCreate() {
  if (btnGet) TouchArea::Of(*btnGet).onClick = {this, &UIObjectMailboxItem::OnClickBtn};
}

void UIObjectMailboxItem::Activate(std::shared_ptr<MailboxItem> data, const std::vector<RewardData>* rewards,
                                   Action action) {
  m_giftData = std::move(data);
  // Without a gift only the rewards are dropped, and IvkUpdateTime and OnClickBtn do nothing while
  // the gift is null.
  if (!m_giftData) {
    m_rewardItems.clear();
    return;
  }
  SetRewardData(rewards);
  m_actionExecute = std::move(action);
  // The row may still be red from an expired gift shown before.
  labelRemainTime->SetColor(TIME_COLOR);

  // A countdown left over from an earlier gift would take a zero expiry date as long past and
  // replace "Permanent" with the expired text.
  CancelInvoke(&UIObjectMailboxItem::IvkUpdateTime);
  if (m_giftData->GetExpireDate().Ticks() == 0) {
    labelRemainTime->SetText("Permanent");
  } else {
    // The first call fills the label at once, since the repeat starts only after a second.
    IvkUpdateTime();
    InvokeRepeating(&UIObjectMailboxItem::IvkUpdateTime, kTimeStep, kTimeStep);
  }
  labelSenderNick->SetText(m_giftData->GetSenderNick());

  if (m_giftData->type == MailboxType::Mail) {
    texPhoto->SetTexture(Resources::Load<Texture>(kServerPicture));
    labelMsg->SetText(ServerMessage(m_giftData->GetDescription()));
    labelSendBtnMsg->SetText(Localization::Get("MailBox_BtnOpen"));
    return;
  }

  // Whatever is not Mail is taken to be a SocialGiftItem; the cast does not check it, so a new
  // mailbox type needs its own branch before this line.
  const auto& gift = static_cast<const SocialGiftItem&>(*m_giftData).socialGift;
  m_fbid = gift.strSenderFBID;
  // When GetPhoto returns false, the default picture stands in until OnCallbackPhoto brings a
  // texture. The id is kept so that Clear can withdraw this same request.
  if (!PhotoManager::Instance().GetPhoto(m_fbid, {this, &UIObjectMailboxItem::OnCallbackPhoto})) {
    texPhoto->SetTexture(ResourceManager::Instance().GetDefaultProfileImg(m_fbid, false));
  }
  std::string nick = m_giftData->GetSenderNick();
  // A sender without a nickname goes by the first name of the friend list.
  if (nick.empty()) nick = FriendVsManager::Instance().GetFriendNick(m_fbid);
  labelMsg->SetText(Format(Localization::Get(m_giftData->GetDescription()), nick));
  labelSendBtnMsg->SetText(Localization::Get(
      gift.eSocialType == CommonDefines::ESocialType::RequestChip ? "Button_Reply_Coin_Request" : "MailBox_BtnOpen"));
}

void UIObjectMailboxItem::SetRewardData(const std::vector<RewardData>* rewards) {
  // The row holds its own copy, so it does not depend on how long the caller's list lives.
  m_rewardItems = rewards ? *rewards : std::vector<RewardData>();
  if (m_rewardItems.empty()) return;

  RewardDataType look = RewardDataType::Icon;
  // Two or more rewards take the icon strip whatever their kinds; the kind matters only for a
  // single one.
  if (m_rewardItems.size() > 1) {
    look = RewardDataType::Icons;
  } else if (IsTextReward(m_rewardItems.front().type)) {
    look = RewardDataType::Text;
  }
  const auto slot = static_cast<size_t>(look);
  // Only the chosen widget is shown here and the others are not hidden; Clear does that. A look
  // without a widget in the list shows nothing.
  if (slot < scriptReward.size()) scriptReward[slot]->SetData(m_rewardItems);
}

void UIObjectMailboxItem::IvkUpdateTime() {
  if (!m_giftData) return;
  // The expiry date is brought to local time to match the clock. Exactly zero time left still
  // counts as running.
  const TimeSpan left = m_giftData->GetExpireDate().ToLocalTime() - Clock::Now();
  if (left < TimeSpan()) {
    labelRemainTime->SetColor(kExpiredColor);
    labelRemainTime->SetText(Localization::Get("MailBox_RewardExpiredTitle"));
    CancelInvoke(&UIObjectMailboxItem::IvkUpdateTime);
    return;
  }
  labelRemainTime->SetText(GlobalData::GetEndinTime(left));
}

void UIObjectMailboxItem::Clear() {
  m_rewardItems.clear();
  CancelInvoke(&UIObjectMailboxItem::IvkUpdateTime);
  m_actionExecute = {};
  for (const Ref<UIObjectMailReward>& widget : scriptReward) widget->Clear();
  m_giftData.reset();
  labelMsg->SetText("");
  // The id is set only for friends' gifts, so a row that has shown nothing but server mail has no
  // photo request to withdraw.
  if (!m_fbid.empty()) {
    PhotoManager::Instance().Clear(m_fbid, {this, &UIObjectMailboxItem::OnCallbackPhoto});
    m_fbid.clear();
  }
}

void UIObjectMailboxItem::OnClickBtn(SceneObject& obj) {
  if (m_giftData && &obj == btnGet && m_actionExecute) m_actionExecute(m_giftData);
}

void UIObjectMailboxItem::OnCallbackPhoto(const std::shared_ptr<Texture>& tex) {
  // A null texture leaves the picture already shown.
  if (tex) texPhoto->SetTexture(tex);
}
