#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "social/network/PhotoManager.h"

class Label;
class Picture;
class Toggle;

// One friend of the gift list: picture, first name and a check box.
class UIObjectFriendGiftData final : public Component {
 public:
  struct FriendGiftData {
    static std::shared_ptr<FriendGiftData> GetEmpty(std::string fb_id, std::string name, bool check) {
      return std::make_shared<FriendGiftData>(FriendGiftData{std::move(fb_id), std::move(name), check});
    }

    std::string fbid;
    std::string nick;
    bool is_Checked = false;
  };
  using Entry = std::shared_ptr<FriendGiftData>;

  // Shared by every row: the new state of a check box.
  static void SetToggleCallback(Delegate<void(bool)> callback);

  void SetData(const Entry& entry);
  void Clear();
  void UpdateCheckState();
  const Entry& Data() const { return m_data; }

 private:
  void OnCreate() override;
  void OnCallbackPhoto(const std::string& fb_id, const std::shared_ptr<Texture>& picture);
  void OnToggle(bool isOn);

  Ref<Toggle> toggle;
  Ref<Picture> texPhoto;
  Ref<Label> labelName;

  Entry m_data;
  PhotoManager::Callback m_photoCallback;  // kept, so that the photo cache can be told to forget it

  COMPONENT(UIObjectFriendGiftData, Component, toggle, texPhoto, labelName);
};
