#pragma once

#include <deque>
#include <vector>

#include "hud/target/UIObjectTargetIndicator.h"

class Label;
class Sprite;

// The arrows that are left and, on a small target, a dot for each hit.
class UIObjectTargetRecordIndicator final : public UIObjectTargetIndicator {
 public:
  static constexpr float TARGET_RADIUS = 66;

  void Clear() override { ClearRecords(); }
  void ClearRecords();
  void AddHit(bool myTeam, float rateX, float rateY) override;
  void UpdateData(int arrowsLeft, int totalCount, const RoundInfo* roundInfo,
                  const std::shared_ptr<Player>& nextPlayer) override;

 private:
  void SetUp() override;
  void CreateRecord();
  SceneObject& GetNewRecord();

  OptionalRef<Label> labelCurrArrow;  // in dark colours: give it a light ground
  OptionalRef<Sprite> sprCurrArrow;
  OptionalRef<SceneObject> objHitRecord;  // the dot to copy, a Sprite

  std::deque<Ref<SceneObject>> m_spareDots;
  std::vector<Ref<SceneObject>> m_shownDots;

  COMPONENT(UIObjectTargetRecordIndicator, UIObjectTargetIndicator, labelCurrArrow, sprCurrArrow, objHitRecord);
};
