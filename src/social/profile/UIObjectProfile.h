#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "social/profile/UIObjectProfileRecord.h"

class Player;
class Sprite;

// The top bar of every menu screen, "ItemBarMain": the player, the chips, and the hearts or tickets.
class UIObjectProfile final : public UIObjectProfileRecord {
 public:
  // How far the player has come within the level, from its row and the next level's; 0 at the top level.
  static float ProgressToNextLevel(const Player& player);

  // A bit for each block, and the three sets of them that screens use.
  NESTED_ENUM(VisualSet, Profile = 1, ProfileShort = 2, Stamina = 4, Ticket = 8, Chip = 16, Cash = 32, DefaultSet = 49,
              StaminaSet = 54, TicketSet = 58);

  void SetVisualSet(VisualSet type);
  bool IsApplyVisualAttrib(VisualSet type) const;
  void SetNetMode(bool is_online);

  void SetData(const User& data) override;
  void Clear() override;
  // Refreshes the countdowns to the next heart and the next ticket.
  void SetStaminaTimer();
  void SetStaminaTimer(bool enabled, TimeSpan staminaTime);
  // The buttons rest until the next SetData.
  void SetBlock(bool enabled) { m_block = enabled; }

 private:
  using Looks = std::vector<Ref<SceneObject>>;  // online, then offline

  void OnCreate() override;

  void ShowLook(const Looks& looks, VisualSet block);
  void ShowHearts();
  void ShowTickets(const Player* player);
  void ShowExperience(const Player* player);
  void UpdateHeartCountdown();
  void UpdateTicketCountdown();
  void OnClickBtn(SceneObject& button);

  Looks objProfileRoot;
  Looks objProfileShortRoot;
  OptionalRef<UIObjectProfileRecord> scriptProfileSub;
  OptionalRef<SceneObject> objOffline;
  OptionalRef<SceneObject> objPillSpring;  // keeps the pills beside the short portrait from stretching on a wide bar
  OptionalRef<Label> labelExp;
  OptionalRef<Sprite> sprExpGauge;
  Ref<SceneObject> objCashRoot;
  Ref<SceneObject> btnCash;
  Ref<Label> labelCash;
  Ref<SceneObject> objChipRoot;
  Ref<SceneObject> btnChip;
  Ref<Label> labelChip;
  Ref<SceneObject> objStaminaRoot;
  Ref<SceneObject> btnHeart;
  Ref<Label> labelHeart;
  Ref<SceneObject> objHeartRecoverTime;
  Ref<Label> labelHeartRecoverTime;
  Ref<SceneObject> objTicketRoot;
  Ref<SceneObject> btnTicket;
  Ref<Label> labelTicket;
  Ref<SceneObject> objTicketRecoverTime;
  Ref<Label> labelTicketRecoverTime;

  VisualSet m_visualSet = VisualSet::DefaultSet;
  bool m_isOnline = true;
  bool m_block = false;

  COMPONENT(UIObjectProfile, UIObjectProfileRecord, objProfileRoot, objProfileShortRoot, scriptProfileSub, objOffline,
            objPillSpring, labelExp, sprExpGauge, objCashRoot, btnCash, labelCash, objChipRoot, btnChip, labelChip,
            objStaminaRoot, btnHeart, labelHeart, objHeartRecoverTime, labelHeartRecoverTime, objTicketRoot, btnTicket,
            labelTicket, objTicketRecoverTime, labelTicketRecoverTime);
};
