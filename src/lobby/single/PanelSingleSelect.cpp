/*
 * Fills the single-player hub when it opens and keeps it fresh through a sequence that runs once a
 * frame from OnIn to OnOut. Saga progress comes from a request that calls the same method back,
 * and the league's end comes with a message that sets m_date, which the sequence counts down. The
 * survey is a chain: opening the form raises a flag for this run, the game's return to the front
 * starts the claim, and two network replies in turn lead to the chips being written and the survey
 * being marked as rewarded.
 */
#include "lobby/single/PanelSingleSelect.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/PerRun.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/single/UIObjectTimeRecord.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MessageBindings.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/OpenPage.h"
#include "shell/ui/boxes/PanelPopupNewVersion.h"
#include "shell/ui/locks/UIObjectConstraintCtrler.h"
#include "social/profile/UIObjectProfile.h"
#include "social/ranking/RankingManager.h"

using CommonDefines::PlayRules;

namespace {

constexpr std::string_view kTagConfig = "ModeNewTagVer2Single";
constexpr std::string_view kSurveySetting = "survey_url";
constexpr int kTagHot = 1;
constexpr int kTagNew = 2;

void Show(SceneObject& object, bool shown) { object.SetActive(shown); }

std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }

// Whether the survey form was opened in this run of the game.
struct SurveyClick {
  bool is_clickSurvey = false;
};

// Kept outside the panel because SendMail and IsSurveyClicked are static and have no instance to
// store it in.
bool& IsClickSurvey() { return PerRun<SurveyClick>().is_clickSurvey; }

// The chip league's season; an empty one while none is known, which reads as a new season coming.
RankProperty LeagueSeason() {
  // Handing out a copy spares the callers a null check while the season is unknown.
  const RankProperty* season = RankingManager::Instance().GetRankProperty(Enum_RankingType::WinningChipsMyLeague);
  return season ? *season : RankProperty{};
}

}  // namespace

void PanelSingleSelect::SetModeSelect(PlayRules type) {
  GlobalData& global = GlobalData::Instance();
  // Earlier selections are dropped before the mode is looked at, so they are gone even if the
  // switch leads nowhere.
  global.selected_stage_index = 0;
  global.selected_pvp_id = 0;
  global.selected_free_stage_id = 0;
  switch (type) {
    case PlayRules::Saga:
      // Until the saga data has been downloaded, the choice has no effect and the hub stays.
      if (global.sagadata_download_complete) PhaseManager::Required().ChangePhase(CommonDefines::Phase::Saga);
      return;
    case PlayRules::Stage: return SendMail();
    default: return Debug::LogError("Mode select error");
  }
}

bool PanelSingleSelect::IsSurveyClicked() { return IsClickSurvey(); }

// Without a form to fill in, there is nothing to reward: a box says why the card leads nowhere.
void PanelSingleSelect::SendMail() {
  const std::string address = Settings::Get(kSurveySetting);
  // Without an address the flag stays down, so a later return to the game claims nothing.
  if (!address.empty()) IsClickSurvey() = true;
  OpenPage(address);
}

void PanelSingleSelect::UpdateProfile() {
  // The profile bar is attached in OnAwake; a call before that is ignored.
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
}

// The argument plays no part; the method has it only to fit the callback that OnAwake hands to the
// constraint.
bool PanelSingleSelect::IsOfflineMode(int /*value*/) const { return !GlobalData::Instance().IsNetPlay(); }

bool PanelSingleSelect::ClickBottomMenu(UIObjectMenu::ActType /*type*/) { return true; }

void PanelSingleSelect::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RankPropertiesResult, eMethodSequence::Third, &PanelSingleSelect::OnRankProperties);
}

void PanelSingleSelect::OnAwake() {
  Super::OnAwake();
  for (const ModeData& mode : modeData) TouchArea::Of(*mode.objBtn).onClick = {this, &PanelSingleSelect::OnClickMode};
  for (SceneObject* button : {btnRanking.Get(), btnFreeChip.Get(), btnPurchaseReward.Get(),
                              btnRankingInPurchaseReward.Get(), btnFreeChipInPurchaseReward.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelSingleSelect::OnClickBtn};
  }
  if (!GlobalData::Instance().IsNetPlay()) scriptConstraintOffline->Activate({this, &PanelSingleSelect::IsOfflineMode});
  RankingManager::Instance().SetRankProperty(false);

  Show(*objChallengeLoading, !GlobalData::Instance().sagadata_download_complete);
  // The table's row count stands in as the total until SetSagaProgress has a record. With 100 rows
  // the label reads 0/100 and the bar is empty.
  labelChallengeProgress->SetText(Format("0/{0}", TableManager::GetRows<TableHeader_ChallengeSagaData>().size()));
  sprChallengeProgress->SetFillAmount(0);

  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::DefaultSet);
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::StaminaSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::All);
  // Hidden for now; OnIn decides whether the reward is on offer.
  Show(*objSurveyReward, false);
}

void PanelSingleSelect::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  UpdateProfile();
  // Relies on OnAwake having attached the menu and the profile, which are used from here on
  // without a null check.
  m_menu->SetMenuClickEvent({this, &PanelSingleSelect::ClickBottomMenu});
  m_menu->SetBadge();
  SetSagaProgress();
  SetModeLocks();
  // The reward is on offer only while it hasn't been received and there is a form to open.
  Show(*objSurveyReward, !GlobalData::Instance().IsSurvey && !Settings::Get(kSurveySetting).empty());
  CheckTag();
  UpdateChallengeRecord();
  scriptRecord->SetData();
  // OnOut stops the sequence by this same name, so the two strings must match.
  StartSequence("EndinTimer", EndinTimer());
}

void PanelSingleSelect::OnFocus() {
  Super::OnFocus();
  // Only the saga progress and the season's remaining time are refreshed here; locks, tags and the
  // survey mark stay as OnIn left them.
  SetSagaProgress();
  UpdateChallengeRecord();
}

void PanelSingleSelect::OnOut() {
  Super::OnOut();
  StopSequence("EndinTimer");
  scriptRecord->Clear();
  if (auto* downloads = WWWManager::Instance_noneCreate()) {
    // Names the same object and method as the request in SetSagaProgress, so that a late download
    // doesn't call into a panel that has gone out.
    downloads->CancelSagaCallback({this, &PanelSingleSelect::SetSagaProgress});
  }
}

void PanelSingleSelect::OnEventEscape() { m_menu->SetBackState(); }

void PanelSingleSelect::OnAppFocus(bool focused) {
  // The form opens outside the game, so regaining focus is the cue to claim. Losing focus does
  // nothing.
  if (focused) ClaimSurveyReward();
}

void PanelSingleSelect::OnRankProperties(const Pack_RankProperty& packet) {
  // Comes before the error check, so a failed reply doesn't leave touches blocked. In that case
  // m_date keeps its earlier value.
  PopupUI::Instance().StopTouchDefence(PopupUI::PACKET);
  if (packet.errCode != ErrCode::ErrorNone) return;
  UpdateChallengeRecord();
  m_date = LeagueSeason().endDateTicks;
}

void PanelSingleSelect::SetSagaProgress() {
  GlobalData& global = GlobalData::Instance();
  if (!global.sagadata_download_complete) {
    // The method is its own callback: the first call asks and leaves, and the call after the
    // download finds the flag set and goes on to fill in the numbers.
    WWWManager::Instance().RequestSagaInfo(UserManager::Instance().LocalUser()->ID(),
                                           {this, &PanelSingleSelect::SetSagaProgress});
    return;
  }
  // Reached only once the download is complete, so this hides the loading sign.
  Show(*objChallengeLoading, !global.sagadata_download_complete);
  const std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  if (!record) return;
  const std::vector<std::string> entries = Text::Split(record->sagadata, ',');
  // Entries above 0 count as cleared, and text that isn't a number counts as 0. For "3,0,2,x" that
  // makes 2 of 4, so the label reads 2/4 and the bar is half full.
  const auto cleared = std::ranges::count_if(
      entries, [](const std::string& entry) { return Text::TryParse<int>(entry).value_or(0) > 0; });
  labelChallengeProgress->SetText(Format("{0}/{1}", cleared, entries.size()));
  // An empty list would divide by zero, and without the cast the integer division would drop the
  // fraction.
  sprChallengeProgress->SetFillAmount(entries.empty() ? 0 : static_cast<float>(cleared) / entries.size());
}

void PanelSingleSelect::SetModeLocks() {
  const GlobalData& global = GlobalData::Instance();
  m_profile->SetNetMode(true);
  // Each mode has an on and an off object, and just one of the two is shown. The unlock objects
  // are optional, hence their null checks.
  const bool timeRace = global.EnableMode(PlayRules::Stage);
  Show(*objTimeraceOn, timeRace);
  Show(*objTimeraceOff, !timeRace);
  const bool saga = global.EnableMode(PlayRules::Saga);
  Show(*objChallengeOn, saga);
  Show(*objChallengeOff, !saga);
  if (objUnlockTimerace) Show(*objUnlockTimerace, false);
  if (objUnlockChallenge) Show(*objUnlockChallenge, false);
}

// The setting holds one number for each tag slot, separated by commas. "0,1,2" leaves the first
// slot bare, marks the second as hot and the third as new. An empty setting hides the tags in both
// lists.
void PanelSingleSelect::CheckTag() {
  const auto list = TableManager::GetConfigValue<std::string>(kTagConfig);
  if (list.empty()) {
    for (const auto& tags : {objNewTag, objHotTag}) {
      for (const Ref<SceneObject>& tag : tags) Show(*tag, false);
    }
    return;
  }
  const std::vector<std::string> values = Text::Split(list, ',');
  for (size_t i = 0; i < values.size(); ++i) {
    // An entry that isn't a number counts as 0 and shows no tag.
    const int value = Text::TryParse<int>(values[i]).value_or(0);
    // The two tag lists may differ in length from each other and from the setting, so each index
    // is checked on its own. Slots past the end of the setting keep their state.
    if (i < objHotTag.size()) Show(*objHotTag[i], value >= kTagHot);
    if (i < objNewTag.size()) {
      Show(*objNewTag[i], value == kTagNew);
      // A value of 2 also passes the hot test above, so the hot tag has to be hidden again for the
      // new one to stand alone.
      if (value == kTagNew && i < objHotTag.size()) Show(*objHotTag[i], false);
    }
  }
}

void PanelSingleSelect::UpdateChallengeRecord() {
  // Two labels show the same time, one for each look of the hub; only the one for the look in use
  // is written.
  Label& label = m_is_infirstpurchase ? *labelRankingResetTimePurchaseReward : *labelRankingResetTime;
  label.SetText(GlobalData::GetEndinTime(TimeSpan(LeagueSeason().endDateTicks - ServerNow())));
}

void PanelSingleSelect::OnClickMode(SceneObject& button) {
  // The button is matched by identity, not by name, so modeData must hold the very object that was
  // tapped.
  const auto mode = std::ranges::find(modeData, &button, [](const ModeData& data) { return data.objBtn.Get(); });
  if (mode == modeData.end()) return;
  if (GlobalData::Instance().EnableMode(mode->type)) {
    LogManager::SendLog(LogManager::eEventType::Select_Challenge, "Select Challenge");
    SetModeSelect(mode->type);
  } else {
    LogManager::SendLog(LogManager::eEventType::Gotosurvey, "Go to survey");
    // A mode that isn't enabled leads to the survey rather than to nothing.
    SendMail();
  }
}

void PanelSingleSelect::OnClickBtn(SceneObject& button) {
  PopupUI& popups = PopupUI::Instance();
  if (&button == btnRanking || &button == btnRankingInPurchaseReward) {
    // The version flag chooses between the ranking itself and a notice about a new version. The
    // button sound plays either way.
    if (GlobalData::Instance().IsAvailableRankInThisVersion) {
      UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRankingChip"));
    } else if (auto* notice = popups.GetPanel<PanelPopupNewVersion>("PanelPopupNewVersion")) {
      notice->SetData(Enum_RankingType::WinningChipsMyLeague);
      UIPopupPanelManager::PlayPopup(notice);
    }
    SoundManager::Instance().PlaySE(AttachedSoundData::UI_BUTTON);
  } else if (&button == btnFreeChip || &button == btnFreeChipInPurchaseReward) {
    UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRewardCenter2"));
    SoundManager::Instance().PlaySE(AttachedSoundData::UI_POPUP);
  } else if (&button == btnPurchaseReward) {
    UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupPurchaseReward"));
    SoundManager::Instance().PlaySE(AttachedSoundData::UI_POPUP);
  }
}

void PanelSingleSelect::ClaimSurveyReward() {
  // Three conditions stop a claim: the form wasn't opened in this run, the reward has been
  // received, or a claim is still on its way. The last matters because focus can come back several
  // times before a reply.
  if (!IsClickSurvey() || GlobalData::Instance().IsSurvey || m_isClaiming) return;
  // Raised before the request goes out, so that even an immediate reply would find it set and
  // could clear it for good.
  m_isClaiming = true;
  NetworkManager::Instance().TrySendSurveyReward(true, {this, &PanelSingleSelect::OnSurveyClaimed});
}

void PanelSingleSelect::OnSurveyClaimed(bool success) {
  if (!success) {
    // Lets the next return to the game try again. On success the flag stays up, since the chips
    // are still to be written.
    m_isClaiming = false;
    return;
  }
  // The request carries the new balance, not the gain: a player with 12000 chips sends 17000.
  const std::int64_t total =
      Checked::Add(UserManager::LocalPlayer()->Chip(), std::int64_t{kSurveyRewardChips}, "Chips with the survey");
  NetworkManager::Instance().TrySendUpdateChip(total, {this, &PanelSingleSelect::OnSurveyChipsWritten});
}

// Chips that never reached the account are no reward: the claim waits for the next return to the game.
void PanelSingleSelect::OnSurveyChipsWritten(bool success) {
  m_isClaiming = false;
  if (!success) return;
  // Set only now that the chips are written. From here on ClaimSurveyReward turns back at once and
  // OnIn keeps the reward mark hidden.
  GlobalData::Instance().IsSurvey = true;
  Show(*objSurveyReward, false);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
  if (auto* reward = PopupUI::Instance().GetPanel<PanelPopupRewardComplete>("PanelPopupRewardComplete")) {
    reward->SetData(PeriodRewardType::Survey);
    UIPopupPanelManager::PlayPopup(reward);
  }
  UpdateProfile();
}

// The loop has no end of its own; StopSequence in OnOut ends it.
Sequence PanelSingleSelect::EndinTimer() {
  while (true) {
    // While the season's end is unknown, the label keeps the text that UpdateChallengeRecord gave
    // it.
    if (m_date != 0) {
      const std::int64_t remaining = m_date - ServerNow();
      // The remainder turns negative once the season's end has passed, and m_date moves on only
      // when OnRankProperties brings a new end.
      if (remaining < 0) RankingManager::Instance().SetRankProperty(false);
      Label& label = m_is_infirstpurchase ? *labelRankingResetTimePurchaseReward : *labelRankingResetTime;
      label.SetText(GlobalData::GetEndinTime(TimeSpan(remaining)));
    }
    if (const std::shared_ptr<Player>& player = UserManager::LocalPlayer(); player && player->NeedStaminaUpdate()) {
      AccountNetworkFrame::Instance().RequestStamina();
    }
    const bool freeChip = PeriodRewardManager::Instance().IsAvailable(PeriodRewardManager::RewardType::FreeChip);
    // Both twins are set, so the mark is right whichever look of the hub is showing.
    Show(*objFreeChip, freeChip);
    Show(*objFreeChipInPurchaseReward, freeChip);
    if (const std::shared_ptr<Player>& player = UserManager::LocalPlayer(); player && player->NeedHeartUpdate()) {
      player->UpdateHeart();
      // The profile bar is filled again after the hearts change, so that it draws from the updated
      // player.
      UpdateProfile();
    }
    m_profile->SetStaminaTimer();
    // Hands control back until the next frame; without it the loop would never let the game go on.
    co_await NextFrame();
  }
}
