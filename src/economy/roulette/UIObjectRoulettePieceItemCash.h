/*
 * Declares a lamp that remembers its reward id, so that the board can ask each lamp in the light's
 * path whether the prize is there.
 */
#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Animation;
class AssetImageLoader;
class Label;
struct TableHeader_RoulettePannel;

// One lamp of the cash wheel's board: a prize that flashes as the light passes and glows when it is won.
class UIObjectRoulettePieceItemCash final : public Component {
 public:
  // The length of this clip on the board's first lamp sets the pace of the whole light show.
  static constexpr const char* kFlashClip = "MondayRoulette_Result";

  void SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data);
  void PlayEffect();
  void PlayReward();
  // A lamp without a row holds 0, so it answers true to an id of 0.
  bool GetReward(int id) const { return id == m_reward_id; }
  float GetAnimatinoPlayTime() const;
  int RewardId() const { return m_reward_id; }
  bool IsGlowing() const;

 private:
  Ref<SceneObject> objCash;
  Ref<SceneObject> objChip;
  Ref<SceneObject> objEquip;
  Ref<SceneObject> objStamina;
  Ref<Label> labelCash;
  Ref<Label> labelChip;
  Ref<Label> labelEquip;
  Ref<Label> labelStamina;
  Ref<AssetImageLoader> loaderIcon;
  Ref<Animation> animEffect;
  // Stays on after a win until the next SetData.
  Ref<SceneObject> rewardEffect;
  int m_reward_id = 0;

  COMPONENT(UIObjectRoulettePieceItemCash, Component, objCash, objChip, objEquip, objStamina, labelCash, labelChip,
            labelEquip, labelStamina, loaderIcon, animEffect, rewardEffect);
};
