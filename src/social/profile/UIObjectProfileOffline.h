/*
 * Declares the offline ticket display, which takes its count from SetData and its countdown from
 * SetStaminaTimer.
 */
#pragma once

#include "base/DateTime.h"
#include "social/profile/UIObjectProfileRecord.h"

// The tickets as offline play shows them. Its buttons lead nowhere.
class UIObjectProfileOffline final : public UIObjectProfileRecord {
 public:
  void SetData(const User& data) override;
  // Replaces the inherited clearing, so name and level keep their texts.
  void Clear() override {}
  void SetStaminaTimer(bool enabled, TimeSpan staminaTime);

 private:
  void OnCreate() override;

  Ref<SceneObject> btnCash;
  Ref<SceneObject> btnChip;
  Ref<SceneObject> btnStamina;
  // Without this label SetData returns at once and does not hide the timer either.
  OptionalRef<Label> labelStamina;
  Ref<Label> labelStaminaRecoverTime;
  Ref<SceneObject> objStaminaRecoverTime;

  COMPONENT(UIObjectProfileOffline, UIObjectProfileRecord, btnCash, btnChip, btnStamina, labelStamina,
            labelStaminaRecoverTime, objStaminaRecoverTime);
};
