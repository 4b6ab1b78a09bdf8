/*
 * Declares the picker, which knows nothing of what happens to a chosen emoticon: it hands the type
 * as an int to the delegate given to Init. Clear(false) only closes the menu, and Clear(true) also
 * drops the delegate and the atlas request.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "shell/assets/AssetLoader.h"

class Atlas;
class Sprite;

// The player's emoticon picker, with the button that mutes the rival's emoticons.
class UIObjectEmoticonMenu final : public Component {
 public:
  struct MuteData {
    // May be absent for a position; Init and OnCreate then skip the entry.
    OptionalRef<SceneObject> btnRoot;
    Ref<SceneObject> objBlockChecked;
    FIELDS(btnRoot, objBlockChecked);
  };
  struct IconData {
    Ref<SceneObject> objIcon;
    Ref<Sprite> sprIcon;
    // Not listed in FIELDS: OnResCallback fills it from the table, and it reads Smile until then.
    Enum_Emoticon Type = Enum_Emoticon::Smile;
    FIELDS(objIcon, sprIcon);
  };

  void Init(Delegate<void(int)> callback, int rival_pos);
  void Clear(bool clear_all);
  void SetActivateButton(bool is_shown);

  const std::vector<IconData>& Icons() const { return iconDatas; }

 private:
  void OnCreate() override;
  void OnResCallback(std::shared_ptr<Atlas> atlas, const std::string& name);
  void OnClickBtn(SceneObject& button);
  void OnClickEmoticons(SceneObject& icon);
  void OnClickMute(SceneObject& button);

  Ref<SceneObject> btnActivate;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> objMenu;
  std::vector<MuteData> muteData;  // by position on the HUD
  std::vector<IconData> iconDatas;

  AssetLoaderAtlas m_loaderAtlas;
  // Empty before Init and after a full clear, so it is tested before each call.
  Delegate<void(int)> m_clickCallback;

  COMPONENT(UIObjectEmoticonMenu, Component, btnActivate, btnClose, objMenu, muteData, iconDatas);
};
