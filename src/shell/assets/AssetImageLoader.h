#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "shell/assets/AssetTypes.h"

class Picture;

// Fills a picture by asset name: with the kind's default at once, or hidden when there is none, then with the texture.
class AssetImageLoader final : public Component {
 public:
  // Panels always redraw within the frame, so `updateImmediately` asks for nothing more.
  void SetUIImage(ObjType type, const std::string& name, int saveType = SaveFlag::None, bool updateImmediately = false,
                  bool makePixel = false, int arg = 0);
  void Clear(bool clearTarget = true);

  Ref<Picture> texTarget;

 private:
  void OnCreate() override;
  void OnResCallbackImg(bool isDefault, std::shared_ptr<Texture> tex, const std::string& resName);

  std::string m_filename;
  bool m_isMakePixel = false;

  COMPONENT(AssetImageLoader, Component, texTarget);
};
