/*
 * Holds the selection, scroll position and loaded objects of a field editor as plain members with
 * starting values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/assets/IngameAssetsLoader.h"

// What a field editor keeps between its steps. The game ships no editor.
class MapToolScene final : public Component {
 public:
  enum class SelectMode { BG, Objects, Playing, Max };
  enum class DataType { ChallegeStage, EventStage, Max };

  // Starts on Max, which is past the real modes, so no mode is chosen yet; mDataType starts on a
  // real value instead.
  SelectMode mSelectMode = SelectMode::Max;
  Vec2 mScroll;
  DataType mDataType = DataType::ChallegeStage;
  int mSelectedID = -1;
  std::string mSelectedObjectName;
  int mSelectedFieldShapeID = 0;
  std::vector<Ref<SceneObject>> mlistData;
  IngameAssetsLoader m_loader;
  Ref<SceneObject> m_loadedObject;
  float m_posValue = 0;

  COMPONENT(MapToolScene, Component);
};
