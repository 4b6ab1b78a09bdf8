/*
 * Shows one stage of the season's list as current, cleared or locked, and opens that stage's popup
 * on a tap. SetData has to come first: it stores the row, the index and the period that the taps
 * later pass on, and it settles the lock from the player's history. ShowInfo and OnClickBtn then
 * both end in OpenStage, which is static and so can open a stage without a cell.
 */
#include "lobby/timerace/UIObjectChallengeTimeAttack.h"

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/account/SingleHistory.h"
#include "core/tables/StageRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/PanelPopupChallengeTimeAttackInfo.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

// The cell itself takes the tap (the map's list hands it to ShowInfo); its buttons only where the layout makes them so.
void UIObjectChallengeTimeAttack::OnCreate() {
  for (SceneObject* button : {btnEnable.Get(), btnClear.Get()}) {
    if (button->GetComponent<TouchArea>())
      TouchArea::Of(*button).onClick = {this, &UIObjectChallengeTimeAttack::OnClickBtn};
  }
}

void UIObjectChallengeTimeAttack::SetData(RowPtr<TableHeader_ChallengeData> data, int index, int period) {
  m_challengeData = std::move(data);
  m_stageIndex = index;
  m_period = period;
  for (SceneObject* block : {objEnable.Get(), objClear.Get(), objLock.Get()}) block->SetActive(false);
  m_lock = false;

  // The list counts from 0 but the history is asked by stage number from 1, so index 2 is looked
  // up and shown as 3.
  const int stage = index + 1;
  const SingleHistory* history = TimeRaceSeason::History();
  // Without a history only the first stage is current and the rest fall through to locked. Current
  // is tested before cleared, so a stage that is both shows as current.
  const bool isCurrent = history ? history->GetChallengeCurrentStage(stage) : index == 0;
  if (isCurrent) {
    objEnable->SetActive(true);
    labelStageEnable->SetText(ToText(stage));
  } else if (history && history->GetChallengeClear(stage)) {
    objClear->SetActive(true);
    labelStageClear->SetText(ToText(stage));
  } else {
    objLock->SetActive(true);
    m_lock = true;
  }
}

void UIObjectChallengeTimeAttack::ShowInfo() {
  if (m_lock || !m_challengeData) return;
  Preferences::SetInt(kChosenStageKey, m_stageIndex);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_BUTTON);
  OpenStage(m_challengeData, m_stageIndex, m_period);
}

void UIObjectChallengeTimeAttack::OnClickBtn(SceneObject& button) {
  if (!m_challengeData) return;
  SoundManager::Instance().PlayBtnSE(button);
  OpenStage(m_challengeData, m_stageIndex, m_period);
}

void UIObjectChallengeTimeAttack::OpenStage(RowPtr<TableHeader_ChallengeData> data, int index, int period) {
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupChallengeTimeAttackInfo>("PanelPopupTimeAttackInfo");
  if (!popup || !data) return;
  UIPopupPanelManager::PlayPopup(popup);
  popup->SetData(*data, index, period);
}
