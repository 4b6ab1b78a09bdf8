/*
 * Runs the lobby: turns taps into phase changes and popups, and keeps the season, free chip, free
 * spin and deal displays current. OnAwake hooks up the buttons and finds the profile and menu;
 * OnIn fills the screen and starts two sequences, one per frame for countdowns and one per second
 * for event tags, which OnOut stops. Server messages and OnFocus refresh single parts in between.
 * CheckUpMenuState picks one of two layouts, and the flag it stores decides which of the paired
 * widgets the timers write to.
 */
#include "lobby/versus/PanelModeSelect.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealClock.h"
#include "economy/deals/EventData.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/deals/UIObjectHotdealShopItem.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/schedule/ExposureRule.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/PanelPopupUnlock.h"
#include "lobby/saga/PanelPopupSagaLock.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "services/options/NewsfeedManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupNewVersion.h"
#include "shell/ui/locks/UIObjectConstraintCtrler.h"
#include "social/friends/FriendVsManager.h"
#include "social/network/FacebookInterface.h"
#include "social/profile/UIObjectProfile.h"
#include "social/ranking/RankingManager.h"

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::PlayRules;
using ExposureType = EventData::ExposureType;
using RewardType = PeriodRewardManager::RewardType;

namespace {

constexpr std::string_view kTagConfig = "ModeNewTagVer2";
constexpr std::string_view kUnlockRushKey = "unlock_rush";
constexpr std::string_view kUnlockBingoKey = "unlock_challenge";
constexpr std::string_view kLoginCountKey = "Login_Count";
constexpr std::string_view kRatePopupKey = "UpdateRatePopup";
constexpr int kShowInLobby = 0;
constexpr int kShowOnMiniBanner = 1;
// Slots index the layout's tag lists, and the first two are also positions in the comma-separated
// kTagConfig value, so moving one means changing the layout and the config with it.
constexpr size_t kClassicSlot = 0;
constexpr size_t kRushSlot = 1;
constexpr size_t kBingoSlot = 2;  // shows only its event tag: bingo stages have no configured tag

void Show(SceneObject& object, bool shown) { object.SetActive(shown); }

std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }

// Returned by value, with defaults when no season is known, so callers can read endDateTicks
// without a null check.
RankProperty LeagueSeason() {
  const RankProperty* season = RankingManager::Instance().GetRankProperty(Enum_RankingType::WinningChipsMyLeague);
  return season ? *season : RankProperty{};
}

// An empty key list counts as closed.
bool IsAnyOpen(const std::vector<std::string>& keys) {
  const ExposureRule& rules = ExposureRule::Instance();
  return std::ranges::any_of(keys, [&rules](const std::string& key) { return rules.IsActivated(key, true); });
}

// The lobby's deals of one place whose schedule and conditions hold now, by their schedule keys. `useUtc` becomes the
// last passing schedule's.
std::vector<std::string> ActiveDealKeys(int showLocation, ExposureType type, bool& useUtc) {
  std::vector<std::string> keys;
  for (const auto& schedule : TableManager::GetRows<TableHeader_HotdealEventSchedule>()) {
    const auto deal = TableManager::GetData<TableHeader_Hotdeal_New3>(schedule->HotdealTableID);
    if (!deal || deal->IsDisplay <= 0 || deal->ShowLocation != showLocation) continue;
    // The flag comes from the rule's text: it is set when ConditionClear appears anywhere in it.
    const bool utc = schedule->ExposureRule.find("ConditionClear") != std::string::npos;
    const std::string key = DealClock::ScheduleKey(*schedule);
    if (!ExposureRule::Instance().IsActivated(key, schedule->ExposureRule, utc)) continue;
    if (!EventData::IsActivated(deal, type)) continue;
    // Written only for a schedule that passed every check, so the caller's value survives when
    // nothing is open.
    useUtc = utc;
    keys.push_back(key);
  }
  return keys;
}

int Level() {
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  return player ? player->Level : 0;
}

}  // namespace

// Choices left from an earlier mode are zeroed first, in the error case too, so none is carried
// into the phase entered.
void PanelModeSelect::SetModeSelect(PlayRules type) {
  GlobalData& global = GlobalData::Instance();
  global.selected_stage_index = 0;
  global.selected_pvp_id = 0;
  global.selected_free_stage_id = 0;
  // The three versus modes enter the same phase, so game_mode is what tells them apart and must be
  // set before the change. Single has its own phase and leaves game_mode as it was.
  const auto versus = [&global](GameMode mode) {
    global.game_mode = mode;
    PhaseManager::Required().ChangePhase(Phase::PvPSelect);
  };
  switch (type) {
    case PlayRules::MatchPoints: return versus(GameMode::PvP_Match);
    case PlayRules::Bingo: return versus(GameMode::PvP_Bingo);
    case PlayRules::ShootingRace: return versus(GameMode::PvP_ShootingRace);
    case PlayRules::Single: return PhaseManager::Required().ChangePhase(Phase::SingleSelect);
    default: return Debug::LogError("Mode select error");
  }
}

void PanelModeSelect::UpdateOnlineCount() {
  labelOnlineCount->SetText(
      Format(Localization::Get("Lobby_OnlineCount"), FriendVsManager::Instance().GetFriendOnlineCount()));
}

// The argument is there for the constraint's callback and plays no part in the answer.
bool PanelModeSelect::IsOfflineMode(int /*value*/) const { return !GlobalData::Instance().IsNetPlay(); }

// OnLocalPlayerData and OnRankProperties take the new values from UserManager and RankingManager,
// not from a packet, so those managers must have stored them before these handlers run.
void PanelModeSelect::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  Super::BindMessages(bind);
  bind.On(PlayerData, eMethodSequence::Third, &PanelModeSelect::OnLocalPlayerData);
  bind.On(RankPropertiesResult, eMethodSequence::Third, &PanelModeSelect::OnRankProperties);
  bind.On(GiftInfos, eMethodSequence::Second, &PanelModeSelect::OnRewardGiftInfos);
  bind.On(NotifyUserSocialGiftInfo, eMethodSequence::Second, &PanelModeSelect::OnUserSocialGiftInfo);
  bind.On(NotifyFirstPurchaseReward, eMethodSequence::Second, &PanelModeSelect::OnNotifyFirstPurchaseReward);
  bind.On(RecvFirstPurchaseRewardResult, eMethodSequence::Second,
          &PanelModeSelect::OnRequestRecieveFirstPurchaseReward);
  bind.On(ResultHotdealConditionUpdate, eMethodSequence::Second, &PanelModeSelect::OnResultHotdealConditionUpdate);
}

// Deletes every preference before the restart, so the login count, the chosen time-race stage and
// the unlock keys go as well.
void PanelModeSelect::LogOut() {
  Preferences::DeleteAll();
  BasePhase::ResetApplication();
}

void PanelModeSelect::UpdateRatePopup() {
  if (!Preferences::HasKey(kRatePopupKey)) Preferences::SetInt(kRatePopupKey, 1);
}

// The four counters are added up and the sum must exceed 1, so two plays of one mode pass just as
// one play in each of two modes does. Bingo plays are not counted.
bool PanelModeSelect::CheckEachGamePlayedMoreThan2Times() const {
  using LocalData::DataType;
  return LocalData::LoadInt(DataType::PlayCount_Challenge) + LocalData::LoadInt(DataType::PlayCount_Classic) +
             LocalData::LoadInt(DataType::PlayCount_Rush) + LocalData::LoadInt(DataType::PlayCount_TimeRace) >
         1;
}

void PanelModeSelect::SetHotdealMainEnterance() {
  EventScheduleManager& deals = EventScheduleManager::Instance();
  deals.CheckDatas(ExposureType::Entrance_Main);
  bool useUtc = false;
  if (!ActiveDealKeys(kShowInLobby, ExposureType::Entrance_Main, useUtc).empty()) {
    deals.PlayScheduledEvent(ExposureType::Entrance_Main);
  }
}

// Offers rush to a player who has never played it. The cycle since the last showing must have
// passed, the other four modes must have enough plays between them, and the level must already
// allow rush; the first condition that fails ends the call with nothing saved.
void PanelModeSelect::ShowNoRushPlay() {
  using LocalData::DataType;
  const TimeSpan cycle =
      StaticUtil::StringToTimeSpan(TableManager::GetConfigValue<std::string>("NoRushPlayPopUp_Cycle_Time"));
  const auto shownAt = static_cast<std::int64_t>(LocalData::LoadFloat(DataType::DelayTime_Rush));
  const std::int64_t now = Clock::UtcNow().Ticks();
  if (now - shownAt < cycle.Ticks()) return;
  const int otherPlays =
      LocalData::LoadInt(DataType::PlayCount_TimeRace) + LocalData::LoadInt(DataType::PlayCount_Challenge) +
      LocalData::LoadInt(DataType::PlayCount_Classic) + LocalData::LoadInt(DataType::PlayCount_Bingo);
  if (otherPlays < TableManager::GetConfigValue<int>("NoRushPlayCount")) return;
  if (Level() < TableManager::GetAvailableLevel(Enum_GameMode_Type::Rush)) return;
  if (LocalData::LoadInt(DataType::PlayCount_Rush) != 0) return;

  LocalData::SaveFloat(DataType::DelayTime_Rush, static_cast<float>(now));
  if (auto* unlock = PopupUI::Instance().GetPanel<PanelPopupUnlock>("PanelPopupUnlockRush")) {
    unlock->SetData(Enum_GameMode_Type::Rush);
    UIPopupPanelManager::PlayPopup(unlock);
  }
}

void PanelModeSelect::OnAwake() {
  Super::OnAwake();
  for (const ModeData& mode : modeData) TouchArea::Of(*mode.objBtn).onClick = {this, &PanelModeSelect::OnClickMode};
  for (SceneObject* button :
       {btnPurchaseReward.Get(), btnRanking.Get(), btnRankingInPurchaseReward.Get(), btnFreeChip.Get(),
        btnFreeChipInPurchaseReward.Get(), btnMiniGame.Get(), btnNews.Get(), btnOffline.Get(), BtnVsFriends.Get()}) {
    if (button) TouchArea::Of(*button).onClick = {this, &PanelModeSelect::OnClickBtn};
  }
  RankingManager::Instance().SetRankProperty(false);
  GlobalData& global = GlobalData::Instance();
  global.SetNewItemData();

  // Looked up here because OnIn, OnFocus and the message handlers use the profile and the menu
  // without a null check.
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::DefaultSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::MainMenu);

  AccountNetworkFrame& account = AccountNetworkFrame::Instance();
  account.RequestMyRankRecord();
  if (const std::shared_ptr<Player>& player = UserManager::LocalPlayer(); player && player->NeedStaminaUpdate()) {
    account.RequestStamina();
  }
  // Offline the setup ends here: no level constraint, no newsfeed callback, no online count and no
  // step of the login counter.
  if (!global.IsNetPlay()) {
    scriptConstraintOffline->Activate({this, &PanelModeSelect::IsOfflineMode});
    return;
  }
  scriptConstraintLevel->Activate({&TutorialManager::Instance(), &TutorialManager::IsInitTutorialLevel});
  GameNewsfeed::delegateBoardReaded = {this, &PanelModeSelect::UpdateNewsfeedInfo};
  labelOnlineCount->SetText(Format(Localization::Get("Lobby_OnlineCount"), 0));
  Preferences::SetInt(kLoginCountKey, Preferences::GetInt(kLoginCountKey) + 1);
}

void PanelModeSelect::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Cleared before ShowFreeRoulette, which adds one when it opens its popup; a later reset would
  // lose that count.
  GlobalData::Instance().popup_cnt = 0;
  UpdateNewsfeedInfo();
  m_profile->SetData(UserManager::Instance().LocalUser());
  m_menu->SetBadge();
  Show(*btnOffline, false);
  SetButtonEnabled(true);
  UpdateChallengeRecord();
  ShowFreeRoulette();
  CheckFacebookLogin(false);
  EventScheduleManager::Instance().PlayScheduledEvent(ExposureType::Entrance_Main);
  // The deal and m_date are set before the sequences start, because FrameTimer reads both from its
  // first pass.
  SetHotdealTimer();
  SetMDate();
  StartSequence("FrameTimer", FrameTimer());
  StartSequence("SecondTimer", SecondTimer());
  CheckTag();
  NewOptionCheck();
  Invoke(&PanelModeSelect::UpdateOnlineCount, kOnlineCountDelay);
  FriendVsManager::Instance().SetPause(false);
  CheckUpMenuState();
}

void PanelModeSelect::OnFocus() {
  Super::OnFocus();
  if (GlobalData::Instance().IsNetPlay()) {
    m_profile->SetData(UserManager::Instance().LocalUser());
    m_menu->SetBadge();
  }
  UpdateChallengeRecord();
  NewOptionCheck();
  UpdateOnlineCount();
  SetHotdealTimer();
  CheckUpMenuState();
}

// Ends what OnIn started. Left running, FrameTimer would go on writing labels and requesting
// stamina, and the delayed online count could still fire after the panel is left.
void PanelModeSelect::OnOut() {
  Super::OnOut();
  // Zeroed because CheckTag writes these only when the config has a list; with an empty list an
  // old state would bring its tag back.
  m_tagStateClassic = 0;
  m_tagStateRush = 0;
  scriptHotdeal->Clear();
  EventScheduleManager::Instance().ClearADEvent();
  if (GlobalData::Instance().IsNetPlay()) m_profile->Clear();
  StopSequence("FrameTimer");
  StopSequence("SecondTimer");
  CancelInvoke(&PanelModeSelect::UpdateOnlineCount);
}

void PanelModeSelect::OnEventEscape() {
  if (GlobalData::Instance().IsActiveNewsFeed) return;
  BasePhase::PopupQuit(CommonDefines::MessageType::OKCANCEL, Localization::Get("MessageBox_ExitTitle"),
                       Localization::Get("MessageBox_Exit"));
}

void PanelModeSelect::OnLocalPlayerData() {
  m_profile->SetData(UserManager::Instance().LocalUser());
  scriptConstraintLevel->ExecuteConstraint(Level());
}

void PanelModeSelect::OnRankProperties(const Pack_RankProperty& packet) {
  // Comes before the error check, so a failed reply ends the touch defence too.
  PopupUI::Instance().StopTouchDefence(PopupUI::PACKET);
  if (packet.errCode != ErrCode::ErrorNone) return;
  UpdateChallengeRecord();
  SetMDate();
}

void PanelModeSelect::OnRewardGiftInfos(const Pack_Gift& /*packet*/) { m_menu->SetGiftboxBadge(); }

void PanelModeSelect::OnUserSocialGiftInfo(const Pack_UserSocialGiftInfo& /*packet*/) { m_menu->SetGiftboxBadge(); }

void PanelModeSelect::OnNotifyFirstPurchaseReward(const Pack_Bool& /*packet*/) { CheckUpMenuState(); }

void PanelModeSelect::OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& /*packet*/) {
  CheckUpMenuState();
}

void PanelModeSelect::OnResultHotdealConditionUpdate(const Pack_ResultUpdateHotdealCondition& /*packet*/) {
  SetHotdealTimer();
}

void PanelModeSelect::OnClickMode(SceneObject& button) {
  // The entry is found by the address of its button; a button that is not in modeData is dropped
  // without a sound.
  const auto mode = std::ranges::find(modeData, &button, [](const ModeData& data) { return data.objBtn.Get(); });
  if (mode == modeData.end()) return;
  SoundManager::Instance().PlayBtnSE(button);
  const GlobalData& global = GlobalData::Instance();
  if (global.EnableMode(mode->type)) return SetModeSelect(mode->type);
  if (auto* lock = PopupUI::Instance().GetPanel<PanelPopupSagaLock>("PanelPopupSagaLock")) {
    lock->SetData(global.ModeUnlockLevel(mode->type));
    UIPopupPanelManager::PlayPopup(lock);
  }
}

void PanelModeSelect::OnClickBtn(SceneObject& button) {
  PopupUI& popups = PopupUI::Instance();
  SoundManager& sound = SoundManager::Instance();
  GlobalData& global = GlobalData::Instance();
  if (&button == btnRanking || &button == btnRankingInPurchaseReward) {
    if (global.IsAvailableRankInThisVersion) {
      UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRankingChip"));
    } else if (auto* notice = popups.GetPanel<PanelPopupNewVersion>("PanelPopupNewVersion")) {
      notice->SetData(Enum_RankingType::WinningChipsMyLeague);
      UIPopupPanelManager::PlayPopup(notice);
    }
    return sound.PlaySE(AttachedSoundData::UI_BUTTON);
  }
  if (&button == btnFreeChip || &button == btnFreeChipInPurchaseReward) {
    UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRewardCenter2"));
    return sound.PlaySE(AttachedSoundData::UI_POPUP);
  }
  if (&button == btnPurchaseReward) {
    UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupPurchaseReward"));
    return sound.PlaySE(AttachedSoundData::UI_POPUP);
  }
  if (&button == btnMiniGame) {
    UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRoulette"));
    return sound.PlaySE(AttachedSoundData::UI_BUTTON);
  }
  if (&button == btnOffline) {
    sound.PlaySE(AttachedSoundData::UI_BUTTON);
    return BasePhase::ResetApplication();
  }
  if (&button == BtnVsFriends) {
    UIPopupPanelManager::PlayPopup(
        popups.GetPanel(FacebookInterface::IsLoggedIn() ? "PanelPopupVsFriend" : "PanelPopupFacebookGift"));
    // Only the Facebook gift popup, shown to a player who is not logged in, adds to popup_cnt.
    if (!FacebookInterface::IsLoggedIn()) ++global.popup_cnt;
    return sound.PlaySE(AttachedSoundData::UI_POPUP);
  }
  // Of the buttons hooked up in OnAwake only btnNews gets this far; it makes a sound and opens
  // nothing.
  sound.PlaySE(AttachedSoundData::UI_BUTTON);
}

// The argument goes to the profile only; how rush and bingo look depends on EnableMode. Each of
// the two shows exactly one of its on and off objects.
void PanelModeSelect::SetButtonEnabled(bool enabled) {
  const GlobalData& global = GlobalData::Instance();
  m_profile->SetNetMode(enabled);
  const bool rush = global.EnableMode(PlayRules::ShootingRace);
  Show(*objRushOn, rush);
  Show(*objRushOff, !rush);
  // Hidden first, so the mark shows only while rush is open and no text is stored under its key.
  Show(*objUnlockRush, false);
  if (rush && Preferences::GetString(kUnlockRushKey).empty()) Show(*objUnlockRush, true);
  const bool bingo = global.EnableMode(PlayRules::Bingo);
  Show(*objBingoOn, bingo);
  Show(*objBingoOff, !bingo);
  if (bingo && Preferences::GetString(kUnlockBingoKey).empty()) Show(*objUnlockBingo, true);
}

// Each number in the config sets one slot: 2 shows new, another positive number shows hot, and 0
// or text that is no number shows neither. With 1,2 classic gets hot and rush gets new. The event
// check runs last, so that an open event can cover the tags just set.
void PanelModeSelect::CheckTag() {
  const auto list = TableManager::GetConfigValue<std::string>(kTagConfig);
  if (list.empty()) {
    for (const auto* tags : {&objNewTag, &objHotTag}) {
      for (const Ref<SceneObject>& tag : *tags) Show(*tag, false);
    }
  } else {
    const std::vector<std::string> values = Text::Split(list, ',');
    for (size_t i = 0; i < values.size(); ++i) {
      const int value = Text::TryParse<int>(values[i]).value_or(0);
      if (i == kClassicSlot) m_tagStateClassic = value;
      if (i == kRushSlot) m_tagStateRush = value;
      // For a value of 2 hot is switched on here and off again below, where the new tag takes its
      // place.
      if (i < objHotTag.size()) Show(*objHotTag[i], value > 0);
      if (i < objNewTag.size()) {
        Show(*objNewTag[i], value == kTagNew);
        if (value == kTagNew && i < objHotTag.size()) Show(*objHotTag[i], false);
      }
    }
  }
  CheckEventStageState();
}

// An open event hides the other two tags. Once it closes, the stored state brings the right one
// back; hot is tested first, so a state of 3 shows as hot. A state of 0 touches neither tag, so
// whatever the event hid stays hidden.
void PanelModeSelect::ShowEventTag(size_t slot, bool isEventOpen, int tagState) {
  if (slot >= objEventTag.size()) return;
  Show(*objEventTag[slot], isEventOpen);
  SceneObject* hot = slot < objHotTag.size() ? objHotTag[slot].Get() : nullptr;
  SceneObject* fresh = slot < objNewTag.size() ? objNewTag[slot].Get() : nullptr;
  if (isEventOpen) {
    if (hot) Show(*hot, false);
    if (fresh) Show(*fresh, false);
  } else if ((tagState & kTagHot) != 0) {
    if (hot) Show(*hot, true);
    if (fresh) Show(*fresh, false);
  } else if ((tagState & kTagNew) != 0) {
    if (hot) Show(*hot, false);
    if (fresh) Show(*fresh, true);
  }
}

// Called by CheckTag and then by SecondTimer, so the tags follow an event that opens or closes
// within about a second.
void PanelModeSelect::CheckEventStageState() {
  ShowEventTag(kClassicSlot, IsAnyOpen(TableManager::GetRandomStagesExposureIDList(Enum_PlayHistoryType::ScoreCount)),
               m_tagStateClassic);
  ShowEventTag(kRushSlot, IsAnyOpen(TableManager::GetRandomStagesExposureIDList(Enum_PlayHistoryType::Rush)),
               m_tagStateRush);
  ShowEventTag(kBingoSlot, IsAnyOpen(TableManager::GetBingoStagesExposureIDList(Enum_PlayHistoryType::Bingo)), 0);
}

// Draws one open mini banner deal at random, so each call may show a different one. The key and
// the UTC flag change only when a deal was found, and m_bIsHotdealTimer says whether they count.
void PanelModeSelect::SetHotdealTimer() {
  scriptHotdeal->Activate();
  m_bIsHotdealTimer = false;
  bool useUtc = m_useUtc;
  const std::vector<std::string> keys =
      ActiveDealKeys(kShowOnMiniBanner, ExposureType::Entrance_Main_MiniBanner, useUtc);
  if (!keys.empty()) {
    m_useUtc = useUtc;
    m_bIsHotdealTimer = true;
    m_hotdealKey = keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
  }
  Show(*objHotdealTimer, m_bIsHotdealTimer);
  if (!m_bIsHotdealTimer) return scriptHotdeal->SetHotdealIcon("");
  scriptHotdeal->SetHotdealIcon(m_hotdealKey);
  // With no time left to count, only the countdown is hidden; the icon stays.
  if (ExposureRule::Instance().GetRemainTime(m_hotdealKey, m_useUtc).Ticks() == 0) Show(*objHotdealTimer, false);
}

// Called on every pass of FrameTimer. Once the time is up, a new draw is made among the deals
// still open, and the timer is hidden if there are none.
void PanelModeSelect::ShowHotdealCountdown() {
  if (!m_bIsHotdealTimer) return;
  const TimeSpan remaining = ExposureRule::Instance().GetRemainTime(m_hotdealKey, m_useUtc);
  labelHotdealTimer->SetText(GlobalData::GetHotDealRecordTimeShort(remaining));
  if (remaining.TotalSeconds() <= 0) SetHotdealTimer();
}

// The two roots are never shown together. The active look needs both the first-purchase screen and
// a reward; with the screen but no reward the normal look is used.
void PanelModeSelect::CheckUpMenuState() {
  const GlobalData& global = GlobalData::Instance();
  m_is_infirstpurchase = global.IsAvailableFirstPurchaseUI();
  Show(*objRootInPurchaseReward, m_is_infirstpurchase);
  Show(*objRootInNormal, !m_is_infirstpurchase);
  const bool active = m_is_infirstpurchase && global.HaveFristPurchaseReward;
  Show(*objPurchaseRewardEffect, active);
  Show(*objPurchaseRewardActive, active);
  Show(*objPurchaseRewardNormal, !active);
}

// Asked anew on each write, so the season text goes to the other label once CheckUpMenuState has
// switched layouts.
Label& PanelModeSelect::SeasonLabel() const {
  return m_is_infirstpurchase ? *labelRankingResetTimePurchaseReward : *labelRankingResetTime;
}

void PanelModeSelect::UpdateChallengeRecord() {
  SeasonLabel().SetText(GlobalData::GetEndinTime(TimeSpan(LeagueSeason().endDateTicks - ServerNow())));
}

// Keeps a copy of the end for FrameTimer, which doesn't look the season up itself, so this must be
// called again whenever the season changes.
void PanelModeSelect::SetMDate() { m_date = LeagueSeason().endDateTicks; }

void PanelModeSelect::SetFreeChipBtn() {
  const bool ready = PeriodRewardManager::Instance().IsAvailable(RewardType::FreeChip);
  Show(m_is_infirstpurchase ? *objFreeChipInPurchaseReward : *objFreeChip, ready);
}

void PanelModeSelect::ShowFreeSpinCountdown() {
  const TimeSpan cooldown = PeriodRewardManager::Instance().GetCooldownTime(RewardType::FreeRoulette, 0);
  labelMiniGameReadyTime->SetText(GlobalData::GetEndinTime(cooldown));
  const bool ready = cooldown.TotalSeconds() <= 0;
  Show(*objMiniGameReady, ready);
  Show(labelMiniGameReadyTime->Node(), !ready);
}

void PanelModeSelect::NewOptionCheck() {
  const GlobalData& global = GlobalData::Instance();
  // The same as asking whether the count is above the saved number: with a count of 3 and 2 saved,
  // 2 >= 2 shows the mark; with 3 saved it is hidden.
  Show(*objNewOption, global.new_option_cnt - 1 >= LocalData::LoadInt(LocalData::DataType::New_Option));
}

// Opens the roulette unasked, once. The flag lives in GlobalData, so leaving the lobby and coming
// back doesn't open it again. Offline play, the Init tutorial and an unavailable spin hold it back
// without setting the flag, so a later OnIn can still open it.
void PanelModeSelect::ShowFreeRoulette() {
  GlobalData& global = GlobalData::Instance();
  if (!global.IsNetPlay() || TutorialManager::Instance().IsInTutorial(TutorialManager::Type::Init)) return;
  if (global.show_free_roulette || !PeriodRewardManager::Instance().IsAvailable(RewardType::FreeRoulette)) return;
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRoulette"));
  global.show_free_roulette = true;
  ++global.popup_cnt;
}

void PanelModeSelect::CheckFacebookLogin(bool /*isLogin*/) {
  if (GlobalData::Instance().IsNetPlay()) Show(*BtnVsFriends, true);
}

// Hides the button in every case, also when the newsfeed callback calls it; a layout without the
// button only gets a log line.
void PanelModeSelect::UpdateNewsfeedInfo() {
  if (!btnNews) return Debug::Log("btnNews is null");
  Show(*btnNews, false);
}

Sequence PanelModeSelect::FrameTimer() {
  while (true) {
    // 0 stands for no known season, so the label is then left alone.
    if (m_date != 0) {
      const std::int64_t remaining = m_date - ServerNow();
      // A season that has ended is refreshed through RankingManager; m_date moves on once
      // OnRankProperties or OnIn calls SetMDate.
      if (remaining < 0) RankingManager::Instance().SetRankProperty(false);
      SeasonLabel().SetText(GlobalData::GetEndinTime(TimeSpan(remaining)));
    }
    // OnAwake asks only once, so stamina that falls due while the lobby is open is requested from
    // here.
    if (const std::shared_ptr<Player>& player = UserManager::LocalPlayer(); player && player->NeedStaminaUpdate()) {
      AccountNetworkFrame::Instance().RequestStamina();
    }
    SetFreeChipBtn();
    ShowFreeSpinCountdown();
    ShowHotdealCountdown();
    co_await NextFrame();
  }
}

Sequence PanelModeSelect::SecondTimer() {
  while (true) {
    CheckEventStageState();
    co_await Seconds(1);
  }
}
