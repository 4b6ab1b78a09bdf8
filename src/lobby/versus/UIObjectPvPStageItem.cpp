/*
 * Runs the full stage card on top of the base card's scaling. An Activate overload lets the base
 * store the row and set the gold frame, then the private LoadData fills the tutorial locks, the
 * texts, the player count and the video offer. VideoTimer polls the offer's cooldown once a second
 * and swaps the buttons, while OnClickBtn flips the card, passes the touch on or starts a video.
 * The cards of this class share one set of carousel links, so SetParentTransform has to come
 * before Activate: without a parent both the scaling and VideoTimer stop.
 */
#include "lobby/versus/UIObjectPvPStageItem.h"

#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "core/GlobalData.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/UIObjectAssetLoadingStatus.h"
#include "online/account/AccountNetworkFrame.h"
#include "play/phases/TutorialManager.h"
#include "services/ads/VideoAdManager.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/locks/UIObjectConstraintCtrler.h"

namespace {

constexpr std::string_view kBingoRuleTutorialKey = "BingoRuleTutorial";
constexpr float kVideoTick = 1;

UIObjectBasePvPStageItem::CarouselLinks& Cards() {
  static UIObjectBasePvPStageItem::CarouselLinks links;
  return links;
}

void SetMusicVolume(float volume) {
  SoundManager& sound = SoundManager::Instance();
  if (AudioSource* music = sound.GetSourceBGM(); music && sound.IsPlayBGM()) music->SetVolume(volume);
}

// Everyone at the stage now: the last count that the server gave for it.
int PlayersAt(int stage_id) {
  // A stage missing from the list gives 0, which LoadData then replaces if the stage has a minimum
  // above 0.
  int players = 0;
  for (const MatchUserCountInfo& count : AccountNetworkFrame::Instance().GetUserCount()) {
    if (count.tableID == stage_id) players = count.playUserCount + count.waitUserCount;
  }
  return players;
}

}  // namespace

void UIObjectPvPStageItem::SetParentTransform(SceneObject* parent, SceneObject* target) {
  Cards().parent = parent;
  Cards().target = target;
}

SceneObject* UIObjectPvPStageItem::MessageTarget() { return Cards().target.Get(); }

void UIObjectPvPStageItem::OnCreate() {
  // One handler serves all five and tells them apart by address. The cooldown cover is among them
  // so that a touch on it can still reach the card when it is off the middle.
  for (SceneObject* button :
       {btnDetail.Get(), btnBack.Get(), btnVideoPlayInNormal.Get(), btnVideoPlayInGold.Get(), objVideoOff.Get()}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectPvPStageItem::OnClickBtn};
  }
}

void UIObjectPvPStageItem::CheckBtnState() {
  // Called from ScaleStep after each scale change; the card passes itself so that the screen can
  // ask about its state.
  if (SceneObject* target = MessageTarget()) target->SendMessage("OnCheckBtnState", this);
}

bool UIObjectPvPStageItem::GetParentLocalXPosition(float& x) const { return Cards().ParentLocalX(x); }

void UIObjectPvPStageItem::Activate(const RowPtr<TableHeader_BingoStageData>& row,
                                    const std::vector<bool>& /*icon_flags*/) {
  // The caller's flags are ignored. This pair reaches the emblem only, since the background needs
  // a list of four.
  UIObjectBasePvPStageItem::Activate(row, {false, true});
  // The base returns silently on a null row, so the row has to be tested again before it is read.
  if (!row) return;
  LoadData(row->ID, row->DisplayDataID, row->RentFee, TableManager::GetTotalFee(row), row->MinPlayersOnline,
           row->RangeForMinPlayersOnline, RewardType::VideoAd_FreeBingo);
}

void UIObjectPvPStageItem::Activate(const RowPtr<TableHeader_RandomStageData>& row,
                                    const std::vector<bool>& /*icon_flags*/) {
  // The base has to go first: it stores the row that IsClassicStage reads below to choose the kind
  // of video reward.
  UIObjectBasePvPStageItem::Activate(row, {false, true});
  if (!row) return;
  LoadData(row->ID, row->DisplayDataID, row->RentFee, TableManager::GetTotalFee(row), row->MinPlayersOnline,
           row->RangeForMinPlayersOnline,
           IsClassicStage() ? RewardType::VideoAd_FreeClassic : RewardType::VideoAd_FreeRush);
}

void UIObjectPvPStageItem::Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row,
                                    const std::vector<bool>& /*icon_flags*/) {
  UIObjectBasePvPStageItem::Activate(row, {false, true});
  if (!row) return;
  LoadData(row->ID, row->DisplayDataID, row->RentFee, TableManager::GetTotalFee(row), row->MinPlayersOnline,
           row->RangeForMinPlayersOnline,
           IsClassicStage() ? RewardType::VideoAd_FreeClassic : RewardType::VideoAd_FreeRush);
}

void UIObjectPvPStageItem::LoadData(int stage_id, int display_id, int rent_fee, int total_fee, int min_player,
                                    int min_player_range, RewardType video_type) {
  TutorialManager& tutorial = TutorialManager::Instance();
  scriptCtrlFieldID->Activate({&tutorial, &TutorialManager::IsInitTutorialStage});
  scriptCtrlFieldID->ExecuteConstraint(stage_id);
  scriptCtrlOnlyTutoField->Activate({&tutorial, &TutorialManager::IsApply});
  // During the initial tutorial this is true for stages other than the tutorial's own; outside it,
  // false for all.
  const bool onlyTutorial =
      tutorial.IsInTutorial(TutorialManager::Type::Init) && !tutorial.IsInitTutorialStage(stage_id);
  scriptCtrlOnlyTutoField->ExecuteConstraint(onlyTutorial ? 1 : 0);

  // A whole percentage, rounded down: a rent of 50 in a total of 1000 gives 5, while 5 in 1000
  // gives 0 and takes the same text as no rent. The test for 0 avoids a division by zero.
  const int share = total_fee == 0 ? 0 : rent_fee * 100 / total_fee;
  labelRentalFeeInfo->SetText(share <= 0 ? Localization::Get("StageSelect_RentalFeeInfo2")
                                         : Format(Localization::Get("StageSelect_RentalFeeInfo"), share));
  if (const auto display = TableManager::GetData<TableHeader_PvPStageDisplayData>(display_id)) {
    labelDesc->SetText(Localization::Get(display->Desc1));
  }
  int players = PlayersAt(stage_id);
  // Drawn once per load, so the number shown stays the same until the card is loaded again.
  if (players < min_player) players = Random::Range(min_player, min_player_range);
  labelPlayerCount->SetText(Format("{0:#,0}", players));
  CheckVideoActivated(video_type, stage_id);
}

void UIObjectPvPStageItem::SetGoldFrame(bool gold) {
  // The base's LoadData calls this before the video offer is set up; VideoTimer later asks whether
  // the gold clip is playing.
  AniUtility::ResetPlay(aniFrameGold.Get(), JACKPOT_CTRL_ANI[gold ? 1 : 0]);
}

void UIObjectPvPStageItem::Clear() {
  UIObjectBasePvPStageItem::Clear();
  // Stopped before the key below is reset, so the sequence does not go on with an empty reward.
  m_videoTimer.Stop();
  AniUtility::Reset(aniCtrl.Get(), ITEM_ANI[0]);
  AniUtility::Reset(aniFrameGold.Get(), JACKPOT_CTRL_ANI[0]);
  scriptLoading->Clear();
  m_bDetailState = false;
  m_videoKey = {RewardType::None, 0};
  m_videoStateStep = 0;
}

// A card turned to its info side does not count as selected, even in the middle.
bool UIObjectPvPStageItem::IsSelected() const { return !m_bDetailState && IsActivated(); }

void UIObjectPvPStageItem::ChangeState(bool to_detail) {
  // Asking for the side already shown plays neither the sound nor the flip.
  if (to_detail == m_bDetailState) return;
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_STAGE_INFO);
  AniUtility::ResetPlay(aniCtrl.Get(), ITEM_ANI[to_detail ? 0 : 1]);
  m_bDetailState = to_detail;
}

void UIObjectPvPStageItem::CheckVideoActivated(RewardType type, int id) {
  const bool exists = PeriodRewardManager::Instance().IsVideoRewardExist(type, id);
  // Switched on before the sequence starts, because VideoTimer ends as soon as it finds the root
  // inactive.
  objVideoRoot->SetActive(exists);
  // The old sequence ends here even when the new stage has no video, so a reused card never runs
  // two.
  m_videoTimer.Stop();
  if (!exists) return;
  m_videoKey = {type, id};
  m_videoStateStep = 0;
  m_videoTimer = StartSequence(VideoTimer());
}

Sequence UIObjectPvPStageItem::VideoTimer() {
  // m_videoStateStep limits the button switching to changes of state; the cooldown text is renewed
  // on each tick. With 2.5 s left, three ticks show a time and the fourth brings the play button.
  while (objVideoRoot->IsActiveSelf() && Cards().parent) {
    const TimeSpan cooldown = PeriodRewardManager::Instance().GetCooldownTime(m_videoKey.first, m_videoKey.second);
    if (cooldown.TotalSeconds() <= 0) {
      if (m_videoStateStep != 1) {
        m_videoStateStep = 1;
        objVideoOff->SetActive(false);
        // Read only on entering the ready state, so the gold frame must be set before the sequence
        // starts.
        const bool gold = aniFrameGold->IsPlaying(JACKPOT_CTRL_ANI[1]);
        btnVideoPlayInGold->SetActive(gold);
        btnVideoPlayInNormal->SetActive(!gold);
        labelVideoPlayRemainTime->SetText("");
      }
    } else {
      if (m_videoStateStep != 2) {
        m_videoStateStep = 2;
        objVideoOff->SetActive(true);
        btnVideoPlayInGold->SetActive(false);
        btnVideoPlayInNormal->SetActive(false);
      }
      labelVideoPlayRemainTime->SetText(GlobalData::GetRewardCenterTime(cooldown));
    }
    co_await Seconds(kVideoTick);
  }
  m_videoStateStep = 0;
}

void UIObjectPvPStageItem::OnClickBtn(SceneObject& button) {
  const bool isCentred = IsActivated();
  if (&button == btnDetail) {
    // Only the card in the middle opens its info side, whereas the back button below works at any
    // position.
    if (!isCentred) return;
    ChangeState(true);
    if (GlobalData::Instance().game_mode == CommonDefines::GameMode::PvP_Bingo) {
      // Writing the key is what counts: the base's Activate tests whether it exists, so the hint
      // stays hidden on later loads.
      Preferences::SetInt(kBingoRuleTutorialKey, 0);
      if (objBingoTuto) objBingoTuto->SetActive(false);
    }
    return;
  }
  if (&button == btnBack) return ChangeState(false);
  // Off the middle, the video's buttons are the card's own: the carousel takes the touch.
  if (!isCentred) {
    if (TouchArea* card = Node().GetComponent<TouchArea>(); card && card->onClick) card->onClick(Node());
    return;
  }
  // In the middle, the cover swallows the touch while the video cools down.
  if (&button == objVideoOff) return;
  PlayVideo();
}

void UIObjectPvPStageItem::PlayVideo() {
  SetMusicVolume(0);
  GlobalData& global = GlobalData::Instance();
  m_type = global.game_mode == CommonDefines::GameMode::PvP_Bingo ? RewardType::VideoAd_FreeBingo
           : IsClassicStage()                                     ? RewardType::VideoAd_FreeClassic
                                                                  : RewardType::VideoAd_FreeRush;
  // Names the screen, not this card, as the one to hear the outcome, with the stage's ID to tell
  // which card asked.
  const PeriodRewardManager::VideoArg requester{Cards().target, GetID()};
  // Kept in the globals before the consent test, because that branch returns without showing an ad
  // and the request would otherwise be lost.
  global.privacy_policy_pvp_stage_callback_key = requester;
  global.privacy_policy_pvp_stage_type = m_type;
  if (global.ShowTargerAdPopup()) {
    if (auto* consent = PopupUI::Instance().GetPanel<PanelPopupTargetedAd>("PanelPopupTargetedAd")) {
      consent->SetPopupContext("video_ad");
      UIPopupPanelManager::PlayPopup(consent);
    }
    return;
  }
  if (VideoAdManager* ads = VideoAdManager::Instance()) ads->ShowAds(m_type, requester);
}
