/*
 * Lets the player pick a stage of the current game mode and start a match on it. LoadData builds
 * and sorts the rows, and the wrapping carousel calls OnUpdateItem to draw them into a fixed set
 * of slots. Cards report the middle stage through OnCheckBtnState. A tap on the selected card runs
 * ExecutePlayGame, which may wait for a download, and then PlayGame, which checks the chips and
 * changes the phase. The choice and its fees travel to matchmaking in GlobalData, so they must be
 * written before that change.
 */
#include "lobby/versus/PanelPvPSelect.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventData.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/schedule/ExposureRule.h"
#include "economy/shop/PanelPopupShop.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/UIObjectAssetLoadingStatus.h"
#include "lobby/versus/UIObjectPvPStageItem.h"
#include "lobby/versus/VersusLevelUp.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/boxes/PanelPopupNewVersion.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/UIScrollViewSmooth.h"
#include "shell/ui/locks/UIObjectConstraintCtrler.h"
#include "social/profile/UIObjectProfile.h"
#include "social/ranking/RankingManager.h"

using CommonDefines::GameMode;
using ExposureType = EventData::ExposureType;
using RewardType = PeriodRewardManager::RewardType;

namespace {

constexpr std::string_view kUnlockRushKey = "unlock_rush";

GameMode Mode() { return GlobalData::Instance().game_mode; }

std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }

// Returns a copy, so callers need no null check: without a season they get a default RankProperty.
RankProperty LeagueSeason() {
  const RankProperty* season = RankingManager::Instance().GetRankProperty(Enum_RankingType::WinningChipsMyLeague);
  return season ? *season : RankProperty{};
}

std::int64_t Chips() {
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  return player ? player->Chip() : 0;
}

bool IsOpenNow(const std::string& key) { return ExposureRule::Instance().IsActivated(key, true); }

// Lets the video handlers pass over outcomes of videos that do not pay for a stage.
bool IsFreeVideo(RewardType type) {
  return type == RewardType::VideoAd_FreeClassic || type == RewardType::VideoAd_FreeRush ||
         type == RewardType::VideoAd_FreeBingo;
}

// The refusal of targeted ads is told above every other popup of the screen.
constexpr int kConsentRefusedDepth = 2;

void ShowConsentRefused() {
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage");
  box->SetData(CommonDefines::MessageType::OK, Localization::Get("ConsentTargetedVideoAdOfferWallNo"),
               PanelPopupMessage::Callback{});
  UIPopupPanelManager::PlayTopPopup(box, kConsentRefusedDepth);
}

// Does nothing unless background music has a source and is playing.
void SetMusicVolume(float volume) {
  SoundManager& sound = SoundManager::Instance();
  if (AudioSource* music = sound.GetSourceBGM(); music && sound.IsPlayBGM()) music->SetVolume(volume);
}

struct StageFees {
  int reward = 0;
  int rent = 0;
  int entry = 0;
};

// Bingo and random ids are recognised first, and whatever is left is looked up as a fixed stage.
// The generic lambda serves all three tables because their rows share the fee field names. An id
// without a row gives nullopt, which PlayGame takes as a reason to stop.
std::optional<StageFees> FeesOf(int id) {
  const auto fees = [](const auto& row) -> std::optional<StageFees> {
    if (!row) return std::nullopt;
    return StageFees{TableManager::GetRewardChip(row), row->RentFee, row->EntryFee};
  };
  if (TableManager::IsBingoStage(id)) return fees(TableManager::GetData<TableHeader_BingoStageData>(id));
  if (TableManager::IsRandomStage(id)) return fees(TableManager::GetData<TableHeader_RandomStageData>(id));
  return fees(TableManager::GetData<TableHeader_PvPStageInfo_New3>(id));
}

}  // namespace

// Fills one of the three row pointers and leaves the others null; StartIndex and OnUpdateItem tell
// the kind of stage by which one is set.
PanelPvPSelect::StageData PanelPvPSelect::StageData::GetEmpty(const RowPtr<TableHeader_PvPStageInfo_New3>& row) {
  return {
      .ID = row->ID, .showOrder = row->ID * 10, .totalFee = TableManager::GetTotalFee(row), .tablePvPStageInfo = row};
}

// DisplayOrder 3 gives 31, which sorts after the fixed stage with ID 3 (30) and before the one
// with ID 4 (40).
PanelPvPSelect::StageData PanelPvPSelect::StageData::GetEmpty(const RowPtr<TableHeader_RandomStageData>& row) {
  return {.ID = row->ID,
          .showOrder = row->DisplayOrder * 10 + 1,
          .totalFee = TableManager::GetTotalFee(row),
          .tableRandomStageData = row};
}

PanelPvPSelect::StageData PanelPvPSelect::StageData::GetEmpty(const RowPtr<TableHeader_BingoStageData>& row) {
  return {.ID = row->ID,
          .showOrder = row->DisplayOrder * 10 + 1,
          .totalFee = TableManager::GetTotalFee(row),
          .tableBingoStageData = row};
}

void PanelPvPSelect::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  Super::BindMessages(bind);
  bind.On(PlayerData, eMethodSequence::Third, &PanelPvPSelect::OnLocalPlayerData);
  bind.On(RankPropertiesResult, eMethodSequence::Third, &PanelPvPSelect::OnRankProperties);
  bind.On(GiftInfos, eMethodSequence::Second, &PanelPvPSelect::OnGiftsChanged);
  bind.On(NotifyUserSocialGiftInfo, eMethodSequence::Second, &PanelPvPSelect::OnGiftsChanged);
  bind.On(NotifyFirstPurchaseReward, eMethodSequence::Third, &PanelPvPSelect::OnFirstPurchaseChanged);
  bind.On(RecvFirstPurchaseRewardResult, eMethodSequence::Third, &PanelPvPSelect::OnFirstPurchaseChanged);
  bind.On(PrivacyPolicyUpdateResult, eMethodSequence::Third, &PanelPvPSelect::OnPrivacyPolicyUpdateResult);
}

void PanelPvPSelect::OnAwake() {
  Super::OnAwake();
  // All these buttons share one handler, which tells them apart by address, so a new button needs
  // both an entry here and a branch in OnClickBtn.
  for (SceneObject* button : {btnLeft.Get(), btnRight.Get(), btnRanking.Get(), btnRankingInPurchaseReward.Get(),
                              btnFreeChip.Get(), btnFreeChipInPurchaseReward.Get(), btnPurchaseReward.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPvPSelect::OnClickBtn};
  }
  wrapContent->onInitializeItem = {this, &PanelPvPSelect::OnUpdateItem};
  // The slots are gathered once and stay the same for the panel's life; scrolling changes the
  // stage a slot shows, not the slot. That is why the click handler is bound to the slot and looks
  // up the card at the time of the tap.
  for (SceneObject* slot : wrapContent->Node().Children()) {
    m_listItems.emplace_back(slot);
    TouchArea::Of(*slot).onClick = {this, &PanelPvPSelect::OnClickItem};
  }
  scriptConstraintLevel->Activate({&TutorialManager::Instance(), &TutorialManager::IsInitTutorialLevel});
  GlobalData& global = GlobalData::Instance();
  if (LocalData::LoadString(LocalData::DataType::New_Equipment).empty()) global.SetNewItemData();
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::DefaultSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::All);
  RankingManager::Instance().SetRankProperty(false);
}

void PanelPvPSelect::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  AccountNetworkFrame::Instance().RequestPvPUserCount(false);
  // The cards share this setting through a static call, so it is made before LoadData activates
  // them and is reset to null in OnOut.
  UIObjectPvPStageItem::SetParentTransform(wrapContent->Node().Parent(), &Node());
  m_profile->SetData(UserManager::Instance().LocalUser());
  m_menu->SetMenuClickEvent({this, &PanelPvPSelect::ClickBottomMenu});
  m_menu->SetBadge();
  // Before the carousel fills: its middle card reports itself while it does, and a download that ends starts only
  // the stage that is still in the middle.
  m_prevSelectedID = 0;
  LoadData();
  ShowLevelup();
  CheckUpMenuState();
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  scriptConstraintLevel->ExecuteConstraint(player ? player->Level : 0);
  const GameMode mode = Mode();
  // A mode that is neither rush nor bingo counts as classic here.
  EventScheduleManager::Instance().PlayScheduledEvent(mode == GameMode::PvP_ShootingRace ? ExposureType::Entrance_Rush
                                                      : mode == GameMode::PvP_Bingo      ? ExposureType::Entrance_Bingo
                                                                                    : ExposureType::Entrance_Classic);
}

void PanelPvPSelect::OnFocus() {
  Super::OnFocus();
  m_profile->SetData(UserManager::Instance().LocalUser());
  m_menu->SetBadge();
  UpdateChallengeRecord();
  CheckUpMenuState();
}

void PanelPvPSelect::OnOut() {
  for (const Ref<SceneObject>& slot : m_listItems) {
    if (UIObjectPvPStageItem* card = slot ? CardOf(*slot) : nullptr) card->Clear();
  }
  m_listData.clear();
  // Countdown loops without an end of its own, so it has to be stopped by name.
  StopSequence("Countdown");
  m_profile->Clear();
  m_prevSelectedID = 0;
  // The loader, the stage id and the gauge describe one download and are reset together. An id
  // left behind would make ExecutePlayGame turn away taps on the next visit.
  m_loader.Clear();
  m_nAssetDownloadingStage = 0;
  m_scriptStatus = nullptr;
  // selected_pvp_id is not reset with it, because StartIndex uses it to reopen the carousel on the
  // stage last played.
  GlobalData::Instance().curStageID = 0;
  UIObjectPvPStageItem::SetParentTransform(nullptr, nullptr);
  EventScheduleManager::Instance().ClearADEvent();
  Super::OnOut();
}

void PanelPvPSelect::OnEventEscape() { m_menu->SetBackState(); }

bool PanelPvPSelect::ClickBottomMenu(UIObjectMenu::ActType type) {
  if (type == UIObjectMenu::ActType::MainMenu) PhaseManager::Required().ChangePhase(CommonDefines::Phase::MainMenu);
  return true;
}

// Rebuilds the rows from the tables, then centres the carousel and restarts the texts that depend
// on the season. The order matters: StartIndex returns a position in the sorted list, so filtering
// and sorting must be finished first.
void PanelPvPSelect::LoadData() {
  const GameMode mode = Mode();
  // Written once, on the first visit in rush mode; later visits find a value and leave it alone.
  if (mode == GameMode::PvP_ShootingRace && Preferences::GetString(kUnlockRushKey).empty()) {
    Preferences::SetString(kUnlockRushKey, "true");
  }
  m_listData.clear();
  if (mode == GameMode::PvP_Bingo) {
    for (const auto& row : TableManager::GetRows<TableHeader_BingoStageData>()) {
      // A bingo row must pass both tests: the right history type and an exposure rule that is
      // active now.
      if (row->HistoryType == Enum_PlayHistoryType::Bingo && IsOpenNow(TableManager::GetBingoStageExposureID(*row))) {
        m_listData.push_back(StageData::GetEmpty(row));
      }
    }
  } else {
    const bool isRush = mode == GameMode::PvP_ShootingRace;
    for (const auto& row : TableManager::GetRows<TableHeader_PvPStageInfo_New3>()) {
      // Comparing two booleans serves both modes: with isRush true just the concurrent rows pass,
      // with isRush false just the others. Fixed stages have no exposure check, unlike the random
      // ones below.
      if ((row->TurnType == Enum_TurnType::Concurrent) == isRush) m_listData.push_back(StageData::GetEmpty(row));
    }
    for (const auto& row : TableManager::GetRows<TableHeader_RandomStageData>()) {
      if ((row->HistoryType == Enum_PlayHistoryType::Rush) == isRush &&
          IsOpenNow(TableManager::GetRandomStageExposureID(*row))) {
        m_listData.push_back(StageData::GetEmpty(row));
      }
    }
  }
  // Event stages with the same DisplayOrder have equal keys, and the stable sort keeps them in
  // table order.
  std::ranges::stable_sort(m_listData, {}, &StageData::showOrder);

  const auto count = static_cast<int>(m_listData.size());
  wrapContent->SetCenter(count, StartIndex(), true);
  if (auto* view =
          wrapContent->Node().Parent() ? wrapContent->Node().Parent()->GetComponent<UIScrollViewSmooth>() : nullptr) {
    // The second argument is the last valid index: 4 for five rows, and 0 rather than -1 for an
    // empty list.
    view->Initialize(m_listItems, std::max(count - 1, 0));
  }
  UpdateChallengeRecord();
  SetMDate();
  StartSequence("Countdown", Countdown());
}

// Tries in turn the tutorial's stage, the stage last played, the dearest stage the player can
// afford and finally the first row. A played stage that is no longer listed, such as an event that
// has closed, falls through to the search by fee.
int PanelPvPSelect::StartIndex() const {
  const auto indexOf = [this](int id) -> std::optional<int> {
    const auto row = std::ranges::find(m_listData, id, &StageData::ID);
    if (row == m_listData.end()) return std::nullopt;
    return static_cast<int>(row - m_listData.begin());
  };
  TutorialManager& tutorial = TutorialManager::Instance();
  // During the first tutorial no other stage is offered as a substitute: if the tutorial's stage
  // is not in the list, the result is -1.
  if (tutorial.IsInTutorial(TutorialManager::Type::Init)) return indexOf(tutorial.GetTutorialPvPID()).value_or(-1);
  const int played = GlobalData::Instance().selected_pvp_id;
  if (played != 0) {
    if (const std::optional<int> index = indexOf(played)) return *index;
  }
  const bool sortsRandom = TableManager::GetConfigValue<bool>("IsSortRandomStage");
  const std::int64_t chips = Chips();
  int best = -1;
  int bestFee = 0;
  for (size_t i = 0; i < m_listData.size(); ++i) {
    const StageData& row = m_listData[i];
    // Unless the setting is on, event stages are left out of the search. A bingo list has no fixed
    // stages, so it then opens on its first row.
    if (!row.tablePvPStageInfo && !sortsRandom) continue;
    // The >= lets the later of two equal fees win. With 500 chips and total fees of 100, 300, 300
    // and 1000, best moves through 0, 1 and 2, and the last row is too dear, so index 2 is
    // returned.
    if (row.totalFee >= bestFee && chips >= row.totalFee) {
      bestFee = row.totalFee;
      best = static_cast<int>(i);
    }
  }
  // best is still -1 when nothing is affordable or the list is empty; both become 0.
  return std::max(best, 0);
}

// Inactive children are searched too, so a hidden card can still be cleared or filled.
UIObjectPvPStageItem* PanelPvPSelect::CardOf(const SceneObject& slot) const {
  return slot.GetComponentInChildren<UIObjectPvPStageItem>(Include::Inactive);
}

void PanelPvPSelect::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  if (m_listData.empty()) return;
  const auto count = static_cast<int>(m_listData.size());
  // The carousel's index can be negative or run past the end, and % keeps the sign in C++. With
  // five rows, -1 becomes -1 + 5 = 4, the last row, and 7 becomes 2.
  const int index = ((realIndex % count) + count) % count;
  const StageData& row = m_listData[static_cast<size_t>(index)];
  UIObjectPvPStageItem* card = CardOf(slot);
  if (!card) return;
  // This slot is about to show another row, so the download gauge must let go of it first;
  // otherwise OnProgress would draw on the wrong stage's card.
  if (m_scriptStatus && m_scriptStatus.Get() == &card->LoadingStatus()) m_scriptStatus = nullptr;
  card->Clear();
  if (Mode() == GameMode::PvP_Bingo && row.tableBingoStageData) {
    card->Activate(row.tableBingoStageData, {});
  } else if (row.tableRandomStageData) {
    card->Activate(row.tableRandomStageData, {});
  } else {
    card->Activate(row.tablePvPStageInfo, {});
    // Picks the gauge up again when the downloading stage scrolls back into a slot. Just this
    // branch needs it, because ExecutePlayGame downloads for fixed stages alone.
    if (row.ID == m_nAssetDownloadingStage) m_scriptStatus = &card->LoadingStatus();
  }
}

// Keeps m_prevSelectedID equal to the stage in the middle, which OnLoadingEnd relies on, and shows
// an arrow only where there is a neighbour.
void PanelPvPSelect::OnCheckBtnState(UIObjectPvPStageItem* card) {
  if (!card || !card->IsActivated()) return;
  const int id = card->GetID();
  if (id == -1) return;
  if (id != m_prevSelectedID) {
    // An id of 0 means the panel has just opened, so the first card to report itself gives no
    // haptic tick.
    if (m_prevSelectedID != 0) HapticManager::Instance().Play(HapticManager::Type::Selection);
    m_prevSelectedID = id;
  }
  if (m_listData.empty()) {
    btnLeft->SetActive(false);
    btnRight->SetActive(false);
    return;
  }
  const auto row = std::ranges::find(m_listData, id, &StageData::ID);
  if (row == m_listData.end()) return;
  // The list does not wrap for the arrows: of three rows the first shows only the right arrow, the
  // second both and the third only the left.
  btnLeft->SetActive(row != m_listData.begin());
  btnRight->SetActive(row + 1 != m_listData.end());
}

void PanelPvPSelect::OnClickItem(SceneObject& slot) {
  UIObjectPvPStageItem* card = CardOf(slot);
  if (!card) return;
  // No sound is played on this path because ExecutePlayGame plays it once the tutorial check has
  // passed.
  if (card->IsSelected()) return ExecutePlayGame(slot, card->GetID());
  if (!card->IsActivated()) SoundManager::Instance().PlayBtnSE(slot);
  card->ChangeState(false);
}

// Reads the row index from the slot's name, the same convention SetItemCenter searches by, so
// slots must not be renamed for other purposes. Before anything has been centred the wrap's own
// middle item is used, and a name that is not a number counts as 0.
int PanelPvPSelect::CentredIndex() const {
  const SceneObject* centred = scriptCenter->CenteredObject();
  if (!centred) centred = wrapContent->GetCenterItem();
  return centred ? Text::TryParse<int>(centred->name).value_or(0) : 0;
}

// Can only reach a row that an active slot is showing at the moment; for any other index nothing
// happens.
void PanelPvPSelect::SetItemCenter(int index) {
  const auto item = std::ranges::find_if(m_listItems, [name = std::to_string(index)](const Ref<SceneObject>& slot) {
    return slot && slot->name == name && slot->IsActiveSelf();
  });
  if (item != m_listItems.end()) scriptCenter->CenterOn(**item);
}

void PanelPvPSelect::OnClickBtn(SceneObject& button) {
  PopupUI& popups = PopupUI::Instance();
  SoundManager& sound = SoundManager::Instance();
  if (&button == btnLeft || &button == btnRight) {
    sound.PlayBtnSE(button);
    const int index = CentredIndex();
    // The limits match the arrows in OnCheckBtnState: no step goes below 0 or past the last row.
    if (&button == btnLeft && index > 0) SetItemCenter(index - 1);
    if (&button == btnRight && index + 1 < static_cast<int>(m_listData.size())) SetItemCenter(index + 1);
    return;
  }
  if (&button == btnRanking || &button == btnRankingInPurchaseReward) {
    sound.PlayBtnSE(button);
    // Where ranking is unavailable, the button opens a notice about the new version instead of the
    // ranking popup.
    if (GlobalData::Instance().IsAvailableRankInThisVersion) {
      UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRankingChip"));
    } else if (auto* notice = popups.GetPanel<PanelPopupNewVersion>("PanelPopupNewVersion")) {
      notice->SetData(Enum_RankingType::WinningChipsMyLeague);
      UIPopupPanelManager::PlayPopup(notice);
    }
    return;
  }
  sound.PlaySE(AttachedSoundData::UI_POPUP);
  if (&button == btnFreeChip || &button == btnFreeChipInPurchaseReward) {
    return UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupRewardCenter2"));
  }
  if (&button == btnPurchaseReward) UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupPurchaseReward"));
}

// Decides whether a stage can start at once. PlayGame is called directly for bingo and random
// stages and for fixed stages with nothing to fetch; otherwise the start is left to OnLoadingEnd.
// The free entry from OnVideoComplete comes through here as well, so it obeys the same download
// rule.
void PanelPvPSelect::ExecutePlayGame(SceneObject& slot, int stage_id) {
  GlobalData::Instance().curStageID = stage_id;
  TutorialManager& tutorial = TutorialManager::Instance();
  // In the first tutorial a tap on any stage but the tutorial's is dropped without a sound.
  if (tutorial.IsInTutorial(TutorialManager::Type::Init) && !tutorial.IsInitTutorialStage(stage_id)) return;
  SoundManager::Instance().PlayBtnSE(slot);
  UIObjectPvPStageItem* card = CardOf(slot);
  // One download runs at a time. A tap on another stage plays an effect on its card, and a second
  // tap on the downloading stage is ignored.
  if (m_nAssetDownloadingStage != 0) {
    if (m_nAssetDownloadingStage != stage_id && card) card->LoadingStatus().PlayEffOtherAssetLoading();
    return;
  }
  if (Mode() != GameMode::PvP_Bingo && !TableManager::IsRandomStage(stage_id)) {
    const auto stage = TableManager::GetData<TableHeader_PvPStageInfo_New3>(stage_id);
    if (!stage) return;
    const auto seed = static_cast<int>(Time::RealNow() * 1000);
    const bool mustDownload =
        m_loader.CheckExistPreDownloadData(seed, TableManager::GetData<TableHeader_FieldData>(stage->FieldDataID),
                                           {this, &PanelPvPSelect::OnProgress}, {this, &PanelPvPSelect::OnLoadingEnd});
    if (mustDownload) {
      // A non-zero id marks the download as running; OnUpdateItem also uses it to find the card
      // that should carry the gauge.
      m_nAssetDownloadingStage = stage_id;
      m_scriptStatus = card ? &card->LoadingStatus() : nullptr;
      if (m_scriptStatus) m_scriptStatus->UpdateAssetLoadingGauge(0);
      return;
    }
  }
  PlayGame(stage_id);
}

void PanelPvPSelect::OnProgress(float rate) {
  // The gauge is null while the stage has no card on show; the download goes on without it.
  if (m_scriptStatus) m_scriptStatus->UpdateAssetLoadingGauge(rate);
}

void PanelPvPSelect::OnLoadingEnd() {
  // Compared before the id is reset, as the next line wipes it. If stage 3 was loading and stage 5
  // is now in the middle, nothing starts and the player has to tap stage 3 again.
  const bool isStillCentred = m_nAssetDownloadingStage == m_prevSelectedID;
  m_nAssetDownloadingStage = 0;
  if (m_scriptStatus) m_scriptStatus->Clear();
  m_scriptStatus = nullptr;
  if (isStillCentred) PlayGame(m_prevSelectedID);
}

void PanelPvPSelect::PlayGame(int stage_id) {
  const std::optional<StageFees> fees = FeesOf(stage_id);
  if (!fees) return;
  GlobalData& global = GlobalData::Instance();
  // A video pays for its own stage only; a video whose stage never started is spent.
  const bool isFree = global.selected_free_stage_id != 0 && global.selected_free_stage_id == stage_id;
  // A matching free id is kept on purpose: PanelVSMatching reads it later to show the free entry
  // layout.
  if (!isFree) global.selected_free_stage_id = 0;
  // A paid entry needs both fees at once: with an entry fee of 100 and a rent of 10, 109 chips are
  // too few and 110 are enough. The fees are recorded here but not taken from the player's
  // balance.
  if (isFree || Chips() >= fees->entry + fees->rent) {
    global.reward_chip = fees->reward;
    global.rent_fee = fees->rent;
    global.entry_fee = fees->entry;
    global.selected_pvp_id = stage_id;
    PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
    return PhaseManager::Required().ChangePhase(CommonDefines::Phase::PvPMatcting);
  }
  // Short of chips: the offer of the rule's entrance, or else the chip shop.
  std::optional<ExposureType> point;
  // Unlike OnIn, this has no default: a mode outside these three gets no offer and goes straight
  // to the shop.
  if (Mode() == GameMode::PvP_Match) point = ExposureType::Entrance_Classic;
  if (Mode() == GameMode::PvP_ShootingRace) point = ExposureType::Entrance_Rush;
  if (Mode() == GameMode::PvP_Bingo) point = ExposureType::Entrance_Bingo;
  EventScheduleManager& deals = EventScheduleManager::Instance();
  const EventScheduleManager::DealPtr offer = point ? deals.GetScheduledEvent(*point) : nullptr;
  if (offer) return deals.ExecuteScheduledEvent(offer);
  OpenShopChip();
}

void PanelPvPSelect::OpenShopChip() {
  auto* shop = PopupUI::Instance().GetPanel<PanelPopupShop>("PanelShopBack");
  if (!shop) return;
  shop->Show(Enum_ShopCategoryType::Chip, true);
}

// Returns null when the stage has been scrolled out of the slots, so callers must check the
// result.
SceneObject* PanelPvPSelect::SlotShowing(int stage_id) const {
  for (const Ref<SceneObject>& slot : m_listItems) {
    const UIObjectPvPStageItem* card = slot ? CardOf(*slot) : nullptr;
    if (card && slot->IsActiveSelf() && card->GetID() == stage_id) return slot.Get();
  }
  return nullptr;
}

void PanelPvPSelect::OnVideoComplete(PeriodRewardManager::VideoOutcome outcome) {
  const auto [type, stageId] = outcome;
  if (!IsFreeVideo(type)) return;
  SetMusicVolume(1);
  PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
  if (SceneObject* slot = SlotShowing(stageId)) {
    // Set before the start because PlayGame compares this id with the stage to waive the fees. It
    // also has to outlast a download, after which PlayGame runs from OnLoadingEnd.
    GlobalData::Instance().selected_free_stage_id = stageId;
    ExecutePlayGame(*slot, stageId);
  }
}

void PanelPvPSelect::OnVideoFailed(PeriodRewardManager::VideoOutcome outcome) {
  if (!IsFreeVideo(outcome.first)) return;
  SetMusicVolume(1);
  PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
}

void PanelPvPSelect::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  const GlobalData& global = GlobalData::Instance();
  // Policy results for purposes other than ads are passed over, as are failed ones.
  if (packet.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::Ad) return;
  if (CenterRewards::IsVideoAllowed()) {
    return CenterRewards::ShowVideo(global.privacy_policy_pvp_stage_type, global.privacy_policy_pvp_stage_callback_key);
  }
  // The card silenced the music for a video that will not come.
  SetMusicVolume(1);
  ShowConsentRefused();
}

void PanelPvPSelect::OnLocalPlayerData() {
  m_profile->SetData(UserManager::Instance().LocalUser());
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  // A changed level can open or close features, so the constraints are checked again; without a
  // player the level counts as 0.
  scriptConstraintLevel->ExecuteConstraint(player ? player->Level : 0);
}

void PanelPvPSelect::OnRankProperties(const Pack_RankProperty& packet) {
  // Lifted before the error check, so a failed reply does not leave the screen blocked.
  PopupUI::Instance().StopTouchDefence(PopupUI::PACKET);
  if (packet.errCode != ErrCode::ErrorNone) return;
  UpdateChallengeRecord();
  SetMDate();
}

void PanelPvPSelect::OnGiftsChanged() { m_menu->SetGiftboxBadge(); }

void PanelPvPSelect::OnFirstPurchaseChanged() { CheckUpMenuState(); }

void PanelPvPSelect::UpdateChallengeRecord() {
  // Each layout has its own timer label, and the flag set by CheckUpMenuState picks the one in
  // use.
  Label& label = m_is_infirstpurchase ? *labelRankingResetTimeInPurchase : *labelRankingResetTime;
  label.SetText(GlobalData::GetEndinTime(TimeSpan(LeagueSeason().endDateTicks - ServerNow())));
}

void PanelPvPSelect::SetMDate() { m_date = LeagueSeason().endDateTicks; }

// Switches between the normal and the first purchase layout. The effect and the active icon appear
// only when that layout is shown and a reward is waiting; the normal icon is their exact opposite.
void PanelPvPSelect::CheckUpMenuState() {
  const GlobalData& global = GlobalData::Instance();
  m_is_infirstpurchase = global.IsAvailableFirstPurchaseUI();
  objRootInPurchaseReward->SetActive(m_is_infirstpurchase);
  objRootInNormal->SetActive(!m_is_infirstpurchase);
  const bool active = m_is_infirstpurchase && global.HaveFristPurchaseReward;
  objPurchaseRewardEffect->SetActive(active);
  objPurchaseRewardActive->SetActive(active);
  objPurchaseRewardNormal->SetActive(!active);
}

void PanelPvPSelect::SetFreeChipBtn() {
  objFreeChip->SetActive(PeriodRewardManager::Instance().IsAvailable(RewardType::FreeChip));
}

void PanelPvPSelect::ShowLevelup() { VersusLevelUp::ShowIfRisen(); }

Sequence PanelPvPSelect::Countdown() {
  while (true) {
    // Zero stands for no known season end, in which case the label is left as it is.
    if (m_date != 0) {
      const std::int64_t remaining = m_date - ServerNow();
      // Past the end of the season this repeats on each pass, twice a second, until
      // OnRankProperties stores a later date through SetMDate.
      if (remaining < 0) RankingManager::Instance().SetRankProperty(false);
      Label& label = m_is_infirstpurchase ? *labelRankingResetTimeInPurchase : *labelRankingResetTime;
      label.SetText(GlobalData::GetEndinTime(TimeSpan(remaining)));
    }
    // Availability is polled here, so the free chip mark follows a change within one interval
    // without a message.
    SetFreeChipBtn();
    co_await Seconds(kCountdownInterval);
  }
}
