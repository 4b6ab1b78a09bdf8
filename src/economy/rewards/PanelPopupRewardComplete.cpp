/*
 * Shows the amount of a reward that was just earned, chosen by the type given through SetData.
 * OnIn does the work: it puts the default look back, then lets the type's branch pay or look up
 * the amount and adjust title and icon. The survey and medal branches change the purse as part of
 * showing, while the others just display. OnOut clears the type, so it must be set again before
 * each showing.
 */
#include "economy/rewards/PanelPopupRewardComplete.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/RewardRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/CenterRewards.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/NetworkManager.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/UIObjectProfile.h"

using enum PeriodRewardType;

void PanelPopupRewardComplete::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnOk).onClick = {this, &PanelPopupRewardComplete::OnClickBtn};
}

void PanelPopupRewardComplete::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Set back at each showing, since a medal changes the title and a cash step changes the icon and
  // the unit text.
  labelTitle->SetTerm("Congratulations!");
  sprCoin->SetSpriteName("IconRewardCoin");
  labelCoinText->SetActive(true);
  labelCashText->SetActive(false);

  switch (m_rewardType) {
    case Survey:
      ShowAmount(kSurveyChips);
      UserManager::LocalPlayer()->SetChip(
          Checked::Add(UserManager::LocalPlayer()->Chip(), std::int64_t{kSurveyChips}, "Chips with the survey"));
      break;
    case SuccessInGame: ShowAmount(PayMedal()); break;
    case SuccessiveVideo: ShowLadderStep(); break;
    default: ShowAmount(CenterRewards::ChipsOf(m_rewardType)); break;
  }
  // Hearts and the purse that the reward fills, as over the saga and the hub: no league record.
  if (auto* profile = GetAttachedScript<UIObjectProfile>("ItemBarMain")) {
    profile->SetVisualSet(UIObjectProfile::VisualSet::StaminaSet);
  }
  // Comes after the switch, because the survey and medal branches may have changed the purse that
  // the bar shows.
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardComplete::OnOut() {
  Super::OnOut();
  m_rewardType = None;
}

void PanelPopupRewardComplete::OnEventEscape() {
  if (btnOk->IsActiveInHierarchy()) OnClickBtn(*btnOk);
}

void PanelPopupRewardComplete::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupRewardComplete::ShowAmount(std::int64_t amount) { labelCoin->SetText(Format("{0:#,0}", amount)); }

// Paid before it is shown: chips that the server refused are shown as none.
std::int64_t PanelPopupRewardComplete::PayMedal() {
  const GlobalData& global = GlobalData::Instance();
  const auto stage = TableManager::GetItemDetailData<TableHeader_ChallengeSagaData>(global.curStageID);
  // A stage that is not in the table pays nothing, and the popup shows 0.
  if (!stage) return 0;
  int amount = 0;
  switch (global.curGrade) {
    case CommonDefines::ScoreGrade::Bronze:
      amount = stage->BronzeMedalCoinReward;
      labelTitle->SetTerm("SagaReward_Bronze_Title");
      break;
    case CommonDefines::ScoreGrade::Silver:
      amount = stage->SilverMedalCoinReward;
      labelTitle->SetTerm("SagaReward_Silver_Title");
      break;
    case CommonDefines::ScoreGrade::Gold:
      amount = stage->GoldMedalCoinReward;
      labelTitle->SetTerm("SagaReward_Gold_Title");
      break;
    // Other grades keep the amount at 0 and the default title.
    default: break;
  }
  if (amount <= 0) return 0;
  // What a full purse cannot hold is not paid, and so not shown.
  const Player& player = *UserManager::LocalPlayer();
  const std::int64_t total = Checked::Add(player.Chip(), std::int64_t{amount}, "Chips with a medal");
  // Taken from the sum actually reached, not from the table. With 900 chips and a medal of 500, a
  // sum held to 1000 would give 100 here.
  const std::int64_t paid = total - player.Chip();
  return NetworkManager::Instance().UpdateChip(total) ? paid : 0;
}

void PanelPopupRewardComplete::ShowLadderStep() {
  // Relies on the position having moved on already: after the claim of step 3 it is 3, which is
  // also the number of the row just earned.
  const auto reward = CenterRewards::LadderReward(GlobalData::Instance().SequenceID());
  if (!reward) return;
  // Chips go first; a row without them is shown as cash, with the icon and unit text swapped to
  // match.
  if (reward->Chip > 0) return ShowAmount(reward->Chip);
  ShowAmount(reward->Cash);
  sprCoin->SetSpriteName("IconRewardCash");
  labelCoinText->SetActive(false);
  labelCashText->SetActive(true);
}
