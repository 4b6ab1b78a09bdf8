/*
 * Declares a reusable list row that shares ownership of its gift and hands that gift to the
 * caller's action when the button is pressed.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/mailbox/MailboxItem.h"
#include "economy/mailbox/RewardData.h"
#include "engine/scene/Component.h"

class Label;
class Picture;
class Texture;
class UIObjectMailReward;

// One gift in the mailbox list: who sent it, its message, how long it lasts, what it gives, and the collect button.
class UIObjectMailboxItem final : public Component {
 public:
  // The order of these values is the index into scriptReward, so both must change together.
  NESTED_ENUM(RewardDataType, Icon, Text, Icons);
  using Action = Delegate<void(const std::shared_ptr<MailboxItem>&)>;
  static constexpr Color TIME_COLOR = Color::Rgb(0xFFD82C);

  void Activate(std::shared_ptr<MailboxItem> data, const std::vector<RewardData>* rewards, Action action);
  void Clear();
  // Zero stands for a row that holds no gift.
  std::int64_t GiftID() const { return m_giftData ? m_giftData->GetID() : 0; }

  void OnClickBtn(SceneObject& obj);
  void OnCallbackPhoto(const std::shared_ptr<Texture>& tex);
  void IvkUpdateTime();

 private:
  void OnCreate() override;
  void SetRewardData(const std::vector<RewardData>* rewards);

  Ref<Label> labelSenderNick;
  Ref<Label> labelRemainTime;
  Ref<Label> labelMsg;
  Ref<Label> labelSendBtnMsg;
  // The button may be absent; the row then shows its gift but cannot be clicked.
  OptionalRef<SceneObject> btnGet;
  Ref<Picture> texPhoto;
  std::vector<Ref<UIObjectMailReward>> scriptReward;  // by RewardDataType

  // Null while the row is empty, which the timer and the click handler both check.
  std::shared_ptr<MailboxItem> m_giftData;
  std::vector<RewardData> m_rewardItems;
  Action m_actionExecute;
  // The sender's id under which the photo was requested, empty when there is no request to
  // withdraw.
  std::string m_fbid;

  COMPONENT(UIObjectMailboxItem, Component, labelSenderNick, labelRemainTime, labelMsg, labelSendBtnMsg, btnGet,
            texPhoto, scriptReward);
};
