#pragma once

#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Animation;
class Label;
class Sprite;
class UIObjectRoulettePiece;
class UIObjectRouletteReward;
struct Pack_PurchaseItems;
struct Pack_ResultRoulette;

using RouletteRewardCallback = Delegate<void(bool is_colelct)>;
using RouletteEndCallback = Delegate<void(bool enabled)>;
using RouletteFreeSpinEndEvent = Delegate<void(bool is_vedio)>;

// One turning wheel inside the roulette popup: it shows the price, gets the spin paid, asks the server for it, turns
// the board to the prize that the server names and lets the player collect it. It runs the gold and luxury wheels.
class UIObjectRouletteMode : public Component {
 public:
  static constexpr const char* ANI_NAME[] = {"RouletteFrameDefault", "RouletteFrameSpin", "RouletteFrameResult"};
  static constexpr const char* ANI_NAME_BOARD[] = {"RouletteRotationStart1", "RouletteRotationStart6"};
  static constexpr const char* ANI_COLLECT_NAME = "RouletteItemCollect";

  virtual void Clear();
  virtual void View(RouletteRewardCallback callback, RouletteEndCallback end_callback, Enum_RouletteType menu);
  virtual void SetFreePinEndEvent(RouletteFreeSpinEndEvent /*callback*/) {}
  virtual void RequestRoulette();
  virtual void Spin(const Pack_ResultRoulette& packet);
  virtual void PlayResultAnimation();
  virtual void CollectEnd();
  virtual void OnPurchaseItemResult(const Pack_PurchaseItems& packet);

  void OnClickBtn(SceneObject& btn);
  void SetPiece();
  void OnPurchaseFail();

  bool IsSpinRequested() const { return is_spin; }
  Enum_RouletteType Kind() const { return m_menu; }
  // The board's angle, in degrees from 0 to 360.
  float BoardAngle() const;

 protected:
  void OnCreate() override;
  bool IsPaidKind() const { return m_menu != Enum_RouletteType::FreeRoulette; }
  void SpinButton(bool enabled);
  // The spin was refused or not paid: the wheel and the popup's exit are given back.
  void GiveSpinBack();
  void ShowPrices();
  void EndEnabled(bool enabled) const;

  Ref<SceneObject> btnInfo;
  Ref<SceneObject> btnSpin;
  Ref<SceneObject> objBtnSpinDisabled;
  Ref<SceneObject> btnCollect;
  Ref<SceneObject> objRoulette;
  Ref<UIObjectRoulettePiece> roulettePiece;
  Ref<UIObjectRouletteReward> scriptReward;
  Ref<SceneObject> objInfoDefault;
  Ref<SceneObject> objInfoResult;
  Ref<Animation> animSpin;
  Ref<Animation> animSpinBoard;  // on a turntable inside the board, which the board takes over when it stops
  Ref<Animation> animCollect;
  Ref<Label> labelPrice;
  Ref<Label> labelPriceDisable;
  OptionalRef<Sprite> sprPrice;  // the free wheel shows no price
  OptionalRef<Sprite> sprPriceDisable;

  bool is_spin = false;
  bool b_half = false;
  bool m_bCollect = false;
  Enum_RouletteType m_menu = Enum_RouletteType::PremiumRoulette;
  RouletteRewardCallback m_callback;
  RouletteEndCallback m_end_callback;
  int store_id = 0;

 private:
  Sequence RouletteSpin(Ref<Animation> animation);
  Sequence RouletteCollect(Ref<Animation> animation);
  void BuySpin();

  COMPONENT(UIObjectRouletteMode, Component, btnInfo, btnSpin, objBtnSpinDisabled, btnCollect, objRoulette,
            roulettePiece, scriptReward, objInfoDefault, objInfoResult, animSpin, animSpinBoard, animCollect,
            labelPrice, labelPriceDisable, sprPrice, sprPriceDisable);
};
