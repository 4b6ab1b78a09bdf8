#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/startup/WWWManager.h"

class EventData;
class Picture;
class Texture;

// The lobby's hot-deal icon: the picture of the schedule it shows, and on a touch the offers of the lobby banner.
class UIObjectHotdealShopItem final : public Component {
 public:
  static constexpr std::string_view kDefaultImage = "PackageSmall";

  void Activate();
  void SetHotdealIcon(const std::string& key);
  void Clear();
  bool HasOffers() const { return !m_listActivatedEvent.empty(); }

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);
  void OnWWWCallback(const WWWManager::WWWObject& request);

  Ref<SceneObject> objSelf;
  Ref<Picture> texImage;
  std::vector<std::shared_ptr<EventData>> m_listActivatedEvent;
  std::string m_url;
  std::shared_ptr<Texture> m_defaultTex;
  std::shared_ptr<Texture> m_saveTex;

  COMPONENT(UIObjectHotdealShopItem, Component, objSelf, texImage);
};
