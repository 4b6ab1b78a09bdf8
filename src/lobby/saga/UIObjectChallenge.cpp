/*
 * Dresses one stage button from a stage number and the grades, and opens the stage's popup on a
 * tap. SetDate picks one of three looks: next to play, cleared or locked. The number label doubles
 * as state, since an empty text means that the button ignores taps. SetClear lays a locked look
 * over the one from SetDate, and OpenChallenge brings back the current look from the stage and
 * grades that SetDate stored.
 */
#include "lobby/saga/UIObjectChallenge.h"

#include <array>

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/saga/PanelPopupSagaLock.h"
#include "lobby/saga/PanelPopupStageInfo.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using CommonDefines::ScoreGrade;

namespace {

constexpr std::string_view CLEAR = "BtnStageClear";
constexpr std::string_view CLEAR_HARD = "BtnStageClearHard";
constexpr std::string_view CURRENT = "BtnStageSelect";
constexpr std::string_view CURRENT_HARD = "BtnStageSelectHard";
constexpr std::string_view LOCK = "BtnStageLock";
constexpr std::string_view LOCK_HARD = "BtnStageLockHard";
// Indexed by the numeric value of a ScoreGrade, so the order must follow that enum, and a new
// grade needs an entry here.
constexpr std::array kMedalOfGrade{"", "IconMedalBronze", "IconMedalSilver", "IconMedalGold"};

constexpr Vec3 kNumberPosition{0, 11, 0};

}  // namespace

void UIObjectChallenge::OpenStage(int stage, const SagaGrades& grades, const Delegate<void()>& actionStart) {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(stage);
  if (!row) return;
  // A level below 1 counts as 1. With an UnlockLevel of 10, a player at level 9 gets the lock
  // popup and one at level 10 goes on to the stage.
  if (std::max(UserManager::LocalPlayer()->Level, 1) < row->UnlockLevel) {
    return PanelPopupSagaLock::Show(row->UnlockLevel);
  }
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupStageInfo>("PanelPopupStageInfo");
  popup->SetData(stage, grades);
  popup->SetStartAction(actionStart);
  UIPopupPanelManager::PlayPopup(popup);
}

void UIObjectChallenge::OnCreate() { TouchArea::Of(*btnChallenge).onClick = {this, &UIObjectChallenge::OnClickBtn}; }

// Icons are reused for other stages, so both effects go out here; SetDate lights the selection
// again where it belongs.
void UIObjectChallenge::OnDisable() {
  objPaticle->SetActive(false);
  objSelectEff->SetActive(false);
}

void UIObjectChallenge::Init() {
  // A reused icon may carry a number that was moved, scaled or hidden, so all three are set back.
  SceneObject& number = labelChallengeNum->Node();
  number.SetLocalPosition(kNumberPosition);
  number.SetLocalScale(Vec3(1));
  number.SetActive(true);
}

void UIObjectChallenge::SetDate(int stage, const SagaGrades& list_data) {
  // The index and the grades must be stored first, because ShowMedal, IsHard and ShowAsCurrent
  // read them from the members.
  m_index = stage;
  m_list_data = list_data;
  m_bButtonLock = false;
  objPaticle->SetActive(false);
  ShowMedal();
  // Tested before the grade, so the next stage looks current whatever grade it holds.
  if (stage == list_data.NextStage()) return ShowAsCurrent();

  objSelectEff->SetActive(false);
  const bool isCleared = list_data.Of(stage) != ScoreGrade::None;
  labelChallengeNum->SetText(isCleared ? ToText(stage) : "");
  if (isCleared) {
    sprChallengeIcon->SetSpriteName(IsHard() ? CLEAR_HARD : CLEAR);
  } else {
    sprChallengeIcon->SetSpriteName(IsHard() ? LOCK_HARD : LOCK);
  }
}

void UIObjectChallenge::SetClear() {
  // Emptying the number also makes the button deaf to taps until OpenChallenge or SetDate writes
  // it again.
  labelChallengeNum->SetText({});
  sprMedalIcon->SetSpriteName({});
  sprChallengeIcon->SetSpriteName(LOCK);
  objSelectEff->SetActive(false);
}

void UIObjectChallenge::PlayClearAnimation() {
  animClear->Play();
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_MAP_SELECT);
}

float UIObjectChallenge::GetAnimationTime() const { return animClear->State("ChallengeUnlock")->Length(); }

void UIObjectChallenge::OpenChallenge() {
  // Leaves the button lock alone: taps stay blocked until SetLock or SetDate releases them.
  objPaticle->SetActive(true);
  ShowMedal();
  ShowAsCurrent();
}

bool UIObjectChallenge::IsHard() const {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(m_index);
  // A stage without a table row counts as not hard.
  return row && row->Ishardflag != 0;
}

void UIObjectChallenge::ShowMedal() {
  const ScoreGrade grade = m_list_data.Of(m_index);
  objMedalIcon->SetActive(grade != ScoreGrade::None);
  sprMedalIcon->SetSpriteName(kMedalOfGrade[static_cast<size_t>(grade)]);
}

void UIObjectChallenge::ShowAsCurrent() {
  labelChallengeNum->SetText(ToText(m_index));
  sprChallengeIcon->SetSpriteName(IsHard() ? CURRENT_HARD : CURRENT);
  objSelectEff->SetActive(true);
}

void UIObjectChallenge::OnClickBtn(SceneObject& button) {
  // Cleared stages and the current one show their number; a locked stage has none.
  const bool isOpen = !labelChallengeNum->GetText().empty();
  if (m_bButtonLock || !isOpen) return;
  SoundManager::Instance().PlayBtnSE(button);
  if (!TableManager::GetData<TableHeader_ChallengeSagaData>(m_index)) return;
  // Stored before the level check in OpenStage, so the choice is remembered even when the lock
  // popup appears.
  Preferences::SetInt(kChosenStageKey, m_index);
  OpenStage(m_index, m_list_data, m_actionStart);
}
