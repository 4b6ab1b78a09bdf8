#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Label;
class Picture;
class Texture;

// One friend who does not play yet, with an invite button that turns into a mark once the invitation went out.
class UIObjectFriendData final : public Component {
 public:
  struct FriendData {
    std::string id;
    std::string name;
    std::string img_url;
    std::shared_ptr<Texture> tex;  // shared with the panel's picture map
    bool is_sendable = true;
  };
  using Friend = std::shared_ptr<FriendData>;

  // Shared by every row: invites the friend with this id.
  static void SetCallback(Delegate<void(const std::string&)> callback);

  void SetData(const Friend& data);
  void UpdateData();
  void UpdateBtnState(bool sendable);
  std::string GetID() const { return m_data ? m_data->id : std::string(); }
  void Clear();

 private:
  void OnCreate() override;
  void OnClickInvite(SceneObject& button);

  Ref<SceneObject> btnInvite;
  Ref<Picture> texPhoto;
  Ref<Label> labelName;
  Ref<SceneObject> objCantInvite;

  Friend m_data;

  COMPONENT(UIObjectFriendData, Component, btnInvite, texPhoto, labelName, objCantInvite);
};
