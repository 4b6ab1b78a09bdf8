#pragma once

#include "economy/roulette/UIObjectRouletteMode.h"

class UIObjectRoulettePieceCash;

// The cash wheel: a ring of lamps instead of a turning board, spun with a ticket, cash or chips.
class UIObjectRouletteModeCash final : public Component {
 public:
  static constexpr const char* ANI_REWARD_NAME = "RouletteResult";
  static constexpr const char* ANI_COLLECT_NAME = "RouletteItemCollect";

  void Clear();
  void View(RouletteRewardCallback callback, RouletteEndCallback end_callback);
  void OnClickBtn(SceneObject& btn);
  void RequestRoulette();
  void SetPiece();
  void Spin(const Pack_ResultRoulette& packet);
  void PlayResultAnimation();
  void OnPurchaseFail();
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);

  bool IsSpinRequested() const { return is_spin; }

 private:
  void OnCreate() override;
  void SpinButton(bool enabled);
  // The spin was refused, too dear or not paid: the wheel and the popup's exit are given back.
  void GiveSpinBack();
  void EndEnabled(bool enabled) const;
  void ShowPrice();
  Sequence Collect(Ref<Animation> animation);

  Ref<SceneObject> btnSpin;
  Ref<SceneObject> objBtnSpinDisabled;
  Ref<SceneObject> objDefault;
  Ref<SceneObject> objResult;
  Ref<SceneObject> btnInfo;
  Ref<SceneObject> btnCollect;
  Ref<UIObjectRoulettePieceCash> roulettePiece;
  Ref<UIObjectRouletteReward> scriptReward;
  Ref<Animation> animCollect;
  Ref<Animation> animReward;
  Ref<Label> labelPrice;
  OptionalRef<Sprite> sprPrice;

  bool is_spin = false;
  bool m_bCollect = false;
  RouletteRewardCallback m_callback;
  RouletteEndCallback m_end_callback;
  int store_id = 0;

  COMPONENT(UIObjectRouletteModeCash, Component, btnSpin, objBtnSpinDisabled, objDefault, objResult, btnInfo,
            btnCollect, roulettePiece, scriptReward, animCollect, animReward, labelPrice, sprPrice);
};
