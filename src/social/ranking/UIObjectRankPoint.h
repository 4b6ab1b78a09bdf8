/*
 * Declares a row widget that a single Activate call fills from a user record.
 */
#pragma once

#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
class RankUserItem;

// A row of the archery-point ranking.
class UIObjectRankPoint final : public Component {
 public:
  // `rank` counts from 0; -1 shows a dash.
  void Activate(const RankUserItem& user, int rank, bool isMine);

 private:
  Ref<Label> labelRank;
  Ref<Label> labelLv;
  Ref<Label> labelName;
  Ref<Label> labelPoint;
  Ref<SceneObject> objMyRank;
  // Activate skips the flag when this is not set.
  OptionalRef<AssetImageLoader> loaderFlag;

  COMPONENT(UIObjectRankPoint, Component, labelRank, labelLv, labelName, labelPoint, objMyRank, loaderFlag);
};
