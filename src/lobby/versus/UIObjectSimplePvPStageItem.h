#pragma once

#include <cstdint>

#include "lobby/versus/UIObjectBasePvPStageItem.h"

// The small card of the friend-battle venues: a gold frame, and a lock while the chips do not cover the fees.
class UIObjectSimplePvPStageItem final : public UIObjectBasePvPStageItem {
 public:
  static void SetParentTransform(SceneObject* parent, SceneObject* target);

  void CheckBtnState() override;
  bool GetParentLocalXPosition(float& x) const override;
  void Activate(const RowPtr<TableHeader_BingoStageData>& row, const std::vector<bool>& icon_flags) override;
  void Activate(const RowPtr<TableHeader_RandomStageData>& row, const std::vector<bool>& icon_flags) override;
  void Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row, const std::vector<bool>& icon_flags) override;
  void SetGoldFrame(bool gold) override;
  void Clear() override;

  void UpdateLockState(std::int64_t chip);
  bool IsPlayable() const;

 private:
  Ref<SceneObject> objGoldFrame;
  Ref<SceneObject> objLock;

  COMPONENT(UIObjectSimplePvPStageItem, UIObjectBasePvPStageItem, objGoldFrame, objLock);
};
