#pragma once

#include <string_view>

#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Animation;
class GameItem;
class Label;
class Sprite;
struct Pack_ErroCodeInt32;

// Offers a refill when the arrows run low and a repair when the bow breaks, and then says how that went. Each step
// lasts as long as its clip. It stands above objRechargeNoti, so that it keeps running while that is hidden.
class UIObjectIngameNoti final : public Component {
 public:
  // Makes the offer that is due, if any.
  void Show();
  // Hides the notice, and lets offers that were declined be made again.
  void ResetBowNoti();

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);

  void OfferArrows();
  void OfferRepair();
  void ShowOffer(const GameItem& item, std::string_view term, std::string_view captionTerm);
  void ShowPrice(std::string_view icon, int price);

  void BuyArrows();
  void BuyRepair();
  void RepairAutomatically(const GameItem& bow);
  bool Repair(const GameItem& bow);
  void OnRecoverItemResult(const Pack_ErroCodeInt32& packet);
  void Decline();

  void ShowMessage(std::string_view term, void (UIObjectIngameNoti::*next)());
  void Play(std::string_view clip, void (UIObjectIngameNoti::*next)());
  void Finish();
  void FinishAndCheckBow();

  Ref<SceneObject> objRechargeNoti;
  Ref<Animation> aniCtrl;
  Ref<SceneObject> objBowWarning;
  Ref<Label> labelRecharge;  // the offer
  Ref<Label> labelName;
  Ref<Sprite> sprIcon;
  Ref<Label> labelPrice;
  Ref<SceneObject> btnRechargeOk;
  Ref<Label> labelRechargeOk;
  Ref<SceneObject> btnRechargeLater;
  Ref<Label> labelNoti;  // how it went

  Enum_EquipType m_type = Enum_EquipType::Bow;
  bool m_playing_noti = false;
  bool m_show_bow_noti = true;
  bool m_show_arrow_noti = true;
  bool m_isRepaired = false;

  COMPONENT(UIObjectIngameNoti, Component, objRechargeNoti, aniCtrl, objBowWarning, labelRecharge, labelName, sprIcon,
            labelPrice, btnRechargeOk, labelRechargeOk, btnRechargeLater, labelNoti);
};
