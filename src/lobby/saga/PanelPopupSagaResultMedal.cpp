/*
 * Answers the cues of the saga result's clip with sounds, vibration and the failure message,
 * choosing by the grade that SetGameResult stored beforehand. A cue that belongs to the other
 * outcome does nothing. Show and ShowLevelup both measure a level against GlobalData's pre_level,
 * and raise that mark when they announce.
 */
#include "lobby/saga/PanelPopupSagaResultMedal.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "lobby/menus/PanelPopupLevelup.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

constexpr bool kHideBelow = true;

// The popup must take the old mark before it is overwritten, or it would see no rise. With
// pre_level 4 and level 6 it gets 4, and the mark becomes 6, so the same level no longer passes
// the callers' check.
void AnnounceLevel(std::string_view panelName, int level) {
  GlobalData& global = GlobalData::Instance();
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupLevelup>(panelName);
  if (popup) popup->SetData(global.pre_level);
  global.pre_level = level;
  UIPopupPanelManager::PlayPopup(popup, kHideBelow);
}

}  // namespace

// With an empty unlock list pre_level stays where it was, so a later call still measures from the
// old mark. Unlike ShowLevelup, this one goes on from a mark of 0.
void PanelPopupSagaResultMedal::Show() {
  GlobalData& global = GlobalData::Instance();
  const int cleared = global.GetLv();
  global.SetUnlockItemList();
  if (global.pre_level < 0 || global.pre_level >= cleared) return;
  if (global.GetUnlockItemList().empty()) return global.SetUnlockItemList();
  AnnounceLevel("PanelPopupLevelupUnlock", cleared);
}

void PanelPopupSagaResultMedal::ShowLevelup() {
  GlobalData& global = GlobalData::Instance();
  const int level = UserManager::LocalPlayer()->Level;
  if (global.pre_level <= 0 || global.pre_level >= level) return;
  const bool hasUnlocked = !global.GetUnlockItemList().empty();
  if (!hasUnlocked) global.SetUnlockItemList();
  AnnounceLevel(hasUnlocked ? "PanelPopupLevelupUnlock" : "PanelPopupLevelup", level);
}

void PanelPopupSagaResultMedal::PlaySoundClear() {
  SoundManager::Instance().PlaySE(IsCleared() ? AttachedSoundData::SE_MISSIONCLEAR : AttachedSoundData::SE_MISSIONFAIL);
}

void PanelPopupSagaResultMedal::ShowMedalTake() {
  if (!IsCleared()) return;
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_MEDAL_TAKE);
  HapticManager::Instance().Play(HapticManager::Type::Notification_success);
}

void PanelPopupSagaResultMedal::ShowMedalLost() {
  if (!IsCleared()) SoundManager::Instance().PlaySE(AttachedSoundData::SE_MEDAL_LOST);
}

void PanelPopupSagaResultMedal::ShowBrokenHeart() {
  if (IsCleared()) return;
  objFailMessage->SetActive(true);
  HapticManager::Instance().Play(HapticManager::Type::Notification_error);
}

void PanelPopupSagaResultMedal::ShowMenu() {
  if (const PhaseManager* phases = PhaseManager::Instance_noneCreate()) phases->PlayBGM();
}
