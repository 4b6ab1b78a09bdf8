/*
 * Declares the balloon, whose whole state hangs on m_targetData: Activate sets it, Clear empties
 * it, and both the picture's callback and Shown read it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"
#include "shell/assets/AssetLoader.h"

class Animation;
class Atlas;
class AudioClip;
class Sprite;
struct TableHeader_EmoticonData;

// The balloon beside a player's card that shows an emoticon with its voice, or why it does not.
class UIObjectEmoticon final : public Component {
 public:
  struct EmoticonData {
    // Activate compares this with the requested state, so the order of the entries in
    // dataEmoticons does not matter.
    CommonDefines::EmoticonStateType type = CommonDefines::EmoticonStateType::Normal;
    Ref<SceneObject> objRoot;
    FIELDS(type, objRoot);
  };

  void Activate(CommonDefines::EmoticonStateType type, const RowPtr<TableHeader_EmoticonData>& data);
  void Clear();

  // Null while no balloon is up. The reference follows the member, so copy it to keep the row past
  // a Clear.
  const RowPtr<TableHeader_EmoticonData>& Shown() const { return m_targetData; }

 private:
  void IvkPlayEnd() { Clear(); }
  void OnResCallbackAtlas(std::shared_ptr<Atlas> atlas, const std::string& name);
  void OnResCallback(std::shared_ptr<AudioClip> clip, const std::string& name);

  Ref<Sprite> sprBase;
  std::vector<EmoticonData> dataEmoticons;
  OptionalRef<Animation> aniSelf;

  // Negative means not measured yet, since 0 is a valid length.
  float m_fPlayTime = -1;  // the clip's length, once known
  RowPtr<TableHeader_EmoticonData> m_targetData;
  AssetLoaderSound m_loaderSound;
  AssetLoaderAtlas m_loaderAtlas;

  COMPONENT(UIObjectEmoticon, Component, sprBase, dataEmoticons, aniSelf);
};
