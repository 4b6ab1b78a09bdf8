/*
 * Shows the player's progress and, on OK, queues an unlock popup for each mode that opened between
 * the earlier level and the present one. SetData supplies the earlier level and has to be called
 * before OK is pressed; left at 0, it would announce the modes from level 1 up again. The reward
 * helpers work on a row the caller passes in and do not touch the popup's widgets.
 */
#include "lobby/menus/PanelPopupLevelup.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/RewardRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/PanelPopupUnlock.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

void PanelPopupLevelup::SetRewardType(const TableHeader_Reward& row) {
  // Cleared first, so the list describes the latest row only.
  m_listType.clear();
  if (row.Cash > 0) m_listType.push_back(Enum_ItemType::Cash);
  if (row.Chip > 0) m_listType.push_back(Enum_ItemType::Chip);
  if (row.Stamina > 0) m_listType.push_back(Enum_ItemType::Stamina);
}

std::string PanelPopupLevelup::GetRewardName(Enum_ItemType type) {
  switch (type) {
    case Enum_ItemType::Cash: return "Cash";
    case Enum_ItemType::Chip: return "Chip";
    case Enum_ItemType::Stamina: return "Stamina";
    default: return "";
  }
}

int PanelPopupLevelup::GetRewardValue(const TableHeader_Reward& row, Enum_ItemType type) {
  switch (type) {
    case Enum_ItemType::Cash: return row.Cash;
    case Enum_ItemType::Chip: return row.Chip;
    case Enum_ItemType::Stamina: return row.Stamina;
    default: return 0;
  }
}

std::string PanelPopupLevelup::UnlockPopupOf(Enum_GameMode_Type mode) {
  switch (mode) {
    case Enum_GameMode_Type::Bingo: return "PanelPopupUnlockBingo";
    case Enum_GameMode_Type::Timeattack: return "PanelPopupUnlockTimeRace";
    case Enum_GameMode_Type::Rush: return "PanelPopupUnlockRush";
    // The challenge popup is announced only in the lock test; otherwise the empty name makes
    // OnClickBtn pass over the mode.
    case Enum_GameMode_Type::Challenge: return PerRun<ABTestPort>().IsChallengeLockTest() ? "PanelPopupUnlockSaga" : "";
    default: return "";
  }
}

void PanelPopupLevelup::OnAwake() {
  Super::OnAwake();
  // OnClickBtn is virtual, so the press reaches the override of a derived popup.
  TouchArea::Of(*btnOk).onClick = {this, &PanelPopupLevelup::OnClickBtn};
}

void PanelPopupLevelup::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_LEVELUP);
  // Shows the stage, while the unlocks in OnClickBtn go by Level.
  labelLevel->SetText(std::to_string(UserManager::LocalPlayer()->GetStage()));
}

void PanelPopupLevelup::OnEventEscape() {
  // Escape counts as OK, but only while the button can be seen.
  if (btnOk->IsActiveInHierarchy()) OnClickBtn(*btnOk);
}

// Several modes opened at once give several popups, in the table's order.
void PanelPopupLevelup::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button != btnOk) return;
  const int level = UserManager::LocalPlayer()->Level;
  for (const auto& row : TableManager::GetRows<TableHeader_ModeUnlockLevel_New2>()) {
    // The earlier level is excluded and the new one included: from 4 to 7, rows for 5, 6 and 7 are
    // announced and the row for 4 is not.
    if (row->LV <= m_pre_level || row->LV > level) continue;
    const std::string name = UnlockPopupOf(row->GameMode);
    auto* popup = name.empty() ? nullptr : PopupUI::Instance().GetPanel<PanelPopupUnlock>(name);
    if (!popup) continue;
    // The mode is set before the popup is played, so it is known when the popup comes in.
    popup->SetData(row->GameMode);
    UIPopupPanelManager::PlayPopup(popup);
  }
  Out();
}
