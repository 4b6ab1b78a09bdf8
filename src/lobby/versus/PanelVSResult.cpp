/*
 * Fills and runs the result screen in three stages. SetData turns the match record into a result,
 * labels and flags. OnIn reads those, so it has to run later; it starts the matching clip and the
 * named sequences that count the chips. From then on button presses, server messages and clip
 * events change the flags, and UpdateRematchState picks between the rematch and search buttons.
 * Each way out ends in ClosePopup, which hands the chosen next phase to the delegate from SetData.
 * OnOut stops the sequences by name, so a sequence added here needs its name in that list too.
 */
#include "lobby/versus/PanelVSResult.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/rewards/PanelPopupRewardAgain.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/shop/PanelPopupShop.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "hud/versus/UIObjectEmoticon.h"
#include "hud/versus/UIObjectEmoticonMenu.h"
#include "lobby/versus/VersusLevelUp.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MatchNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "online/session/SessionManager.h"
#include "play/match/AIManager.h"
#include "play/phases/PhaseManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"
#include "social/profile/UIObjectProfileRecord.h"

using CommonDefines::GameMode;
using CommonDefines::PhasePlayEndType;
using CommonDefines::ResultType;
using RewardType = PeriodRewardManager::RewardType;

namespace {

// The day and the number of wins counted on it belong together: OnShowLevelup sets the count back
// to 0 when it stores a new day.
constexpr std::string_view kSaveRateDayKey = "SaveRateDay";
constexpr std::string_view kRateWinCountKey = "RateWinCnt";
constexpr int kShareRow = 6;
constexpr int kRushShareRow = 7;

// Groups the digits in thousands: 12500 becomes "12,500", and 0 stays "0".
std::string Chips(std::int64_t chips) { return Format("{0:#,0}", chips); }

// Without a local player this is 0, so any stage with a fee counts as too expensive.
std::int64_t MyChips() {
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  return player ? player->Chip() : 0;
}

bool IsOnline() { return GlobalData::Instance().IsNetPlay(); }

// The parts of a stage row this screen needs, gathered in one shape because three different tables
// hold stages. The zeros also serve as the look of a stage that isn't found.
struct StageLook {
  int totalFee = 0;
  int winnerExp = 0;
  int loserExp = 0;
  int drawExp = 0;
  int displayId = 0;
  std::string emblem;
  std::string background;
};

// The icon names come in as arguments because the plain versus rows don't carry them; FindStage
// takes those from the field's shape row.
template <class Row>
StageLook LookOf(const Row& row, std::string emblem, std::string background) {
  return {TableManager::GetTotalFee(row),
          row->WinnerExp,
          row->LoserExp,
          row->DrawExp,
          row->DisplayDataID,
          std::move(emblem),
          std::move(background)};
}

// The id decides the table: bingo and random stages are tested first, and every other id is looked
// up among the plain versus stages. An id without a row gives nullopt. A plain stage without a
// shape row still gives its fee and experience, with empty icon names.
std::optional<StageLook> FindStage(int id) {
  if (TableManager::IsBingoStage(id)) {
    const auto row = TableManager::GetData<TableHeader_BingoStageData>(id);
    return row ? std::optional(LookOf(row, row->EmblemIconName, row->BGIconName)) : std::nullopt;
  }
  if (TableManager::IsRandomStage(id)) {
    const auto row = TableManager::GetData<TableHeader_RandomStageData>(id);
    return row ? std::optional(LookOf(row, row->EmblemIconName, row->BGIconName)) : std::nullopt;
  }
  const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(id);
  if (!row) return std::nullopt;
  const auto shape = TableManager::GetFieldShapeData(row->FieldDataID);
  return LookOf(row, shape ? shape->EmblemIconName : "", shape ? shape->BGIconName : "");
}

// The refusal of targeted ads is told above every other popup of the screen.
constexpr int kConsentRefusedDepth = 2;

int Config(std::string_view key) { return TableManager::GetConfigValue<int>(key); }

int VideoViews() { return LocalData::LoadInt(LocalData::DataType::ResultVideoViewCount); }

// The day's count of result videos starts again on a new day.
void RestartVideoCountOnNewDay() {
  // The short date is compared as text, so any difference from the saved one starts the count
  // again, not just a later day.
  const std::string today = Clock::Now().ToString("d");
  if (LocalData::LoadString(LocalData::DataType::ResultVideoUpdateTime) == today) return;
  LocalData::SaveString(LocalData::DataType::ResultVideoUpdateTime, today);
  LocalData::SaveInt(LocalData::DataType::ResultVideoViewCount, 0);
}

}  // namespace

void PanelVSResult::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  Super::BindMessages(bind);
  bind.On(MatchPlayerLeave, eMethodSequence::Fourth, &PanelVSResult::OnPlayerLeave);
  bind.On(CompetitorReMatchrequested, eMethodSequence::Third, &PanelVSResult::OnRivalAsksRematch);
  bind.On(MatchInfo, eMethodSequence::Third, &PanelVSResult::OnRematchAccepted);
  bind.On(ShareFaceBookAck, eMethodSequence::Second, &PanelVSResult::OnShareAck);
  bind.On(PeriodRewardResult, eMethodSequence::Fourth, &PanelVSResult::OnPeriodRewardResult);
  bind.On(PrivacyPolicyUpdateResult, eMethodSequence::Third, &PanelVSResult::OnPrivacyPolicyUpdateResult);
}

void PanelVSResult::OnCreate() {
  Super::OnCreate();
  // All five buttons share one handler, which tells them apart by the object it is given.
  for (SceneObject* button : {btnRematch.Get(), btnSearch.Get(), btnBack.Get(), btnFBShare.Get(), btnShowVideo.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelVSResult::OnClickBtn};
  }
}

// Must run before the panel comes in, since OnIn chooses its clip and buttons from the result and
// flags set here. An unknown stage doesn't stop it: the fee and experience then count as 0.
void PanelVSResult::SetData(int stage_id, const Pack_MatchEnd& matchend_data, bool is_player_exit,
                            EndResult eventResult, Delegate<void()> eventChipAniEnd) {
  SoundManager::Instance().StopBGM();
  m_stageId = stage_id;
  const StageLook stage = FindStage(stage_id).value_or(StageLook{});
  m_totalFee = stage.totalFee;
  if (!CommonDefines::IsEmptyString(stage.emblem))
    loaderIconEmblem->SetUIImage(ObjType::BgIcon, stage.emblem, SaveFlag::None, false, true);
  if (!CommonDefines::IsEmptyString(stage.background)) loaderIconBG->SetUIImage(ObjType::BgIcon, stage.background);
  // The pot holds both players' stakes, so one player's share of a rematch is half: a pot of
  // 20,000 shows 10,000.
  labelRematchChip->SetText(Chips(GlobalData::Instance().reward_chip / 2));

  m_eventResult = std::move(eventResult);
  m_eventChipAniEnd = std::move(eventChipAniEnd);
  m_isPlayerExit = is_player_exit;
  // A rematch needs both the server's offer in the record and a rival who is still there.
  m_isRematchable = matchend_data.reMatch && !is_player_exit;
  m_isAIExit = m_activeShare = false;
  m_clickableShowVideo = true;
  // ShowBonus can switch a mark on but not off, so the marks of an earlier match have to be
  // cleared here. The share button likewise comes back only in the branch for a win.
  for (SceneObject* hidden :
       {objMessageBoxMe.Get(), objMessageBoxOther.Get(), objWinMyBonus.Get(), objLoseMyBonus.Get(),
        objWinRivalBonus.Get(), objLoseRivalBonus.Get(), btnFBShare.Get()}) {
    hidden->SetActive(false);
  }
  PrepareVideo();

  UserManager& users = UserManager::Instance();
  // A record that names neither player is shown as a draw.
  const std::shared_ptr<Player> winner = matchend_data.endType == CommonDefines::MatchEndType::HasWinner
                                             ? users.GetPlayerData(matchend_data.winnerSessionID)
                                             : nullptr;
  const std::shared_ptr<Player>& me = UserManager::LocalPlayer();
  const std::shared_ptr<Player>& rival = UserManager::RivalPlayer();
  // The item effects are worked out before the bonus rates are read below.
  if (winner) winner->CalcEquipGameItemEffects();
  if (winner && users.IsLocalPlayer(winner)) {
    GlobalData& global = GlobalData::Instance();
    // Counts the player's own wins only; a loss or a draw leaves it as it was.
    ++global.market_rate_count;
    if (FacebookInterface::IsLoggedIn()) {
      btnFBShare->SetActive(true);
      const bool hasBonus = global.FBShareReward() > 0;
      objFBShareBonus->SetActive(hasBonus);
      if (hasBonus) {
        // The config value is the id of a reward row, and the row holds the chips. Without that
        // row the label reads "0".
        const auto reward = TableManager::GetData<TableHeader_Reward>(Config("RewardForFacebookShareCompleted"));
        labelFBShareBonus->SetText(reward ? ToText(reward->Chip) : "0");
      }
    }
    m_resultType = ResultType::Win;
    labelExp->SetText(Format("+{0:#,0}", stage.winnerExp));
    // The winner's items pay by the prize rate and the loser's by the cheer-up rate, whichever
    // side the player is on. Both are percentages of the same total fee.
    ShowBonus(*objWinMyBonus, *labelWinMyBonus, winner->BonusPrizeRate());
    if (rival) ShowBonus(*objLoseRivalBonus, *labelLoseRivalBonus, rival->BonusCheerUpRate());
  } else if (winner) {
    m_resultType = ResultType::Lose;
    labelExp->SetText(Format("+{0:#,0}", stage.loserExp));
    if (me) {
      me->CalcEquipGameItemEffects();
      ShowBonus(*objLoseMyBonus, *labelLoseMyBonus, me->BonusCheerUpRate());
    }
    ShowBonus(*objWinRivalBonus, *labelWinRivalBonus, winner->BonusPrizeRate());
  } else {
    // Reached for a draw and also when the named winner isn't among the known players. No bonus
    // marks are shown in either case.
    m_resultType = ResultType::Draw;
    labelExp->SetText(Format("+{0:#,0}", stage.drawExp));
  }
  // Comes last because the positions depend on which of the video and share buttons ended up
  // visible.
  LayoutBottom();
}

// The rate is in percent and the fraction is cut off: a rate of 2.5 on a total fee of 1,010 is
// 25.25 and gives 25.
int PanelVSResult::Bonus(float rate) const { return static_cast<int>(rate * static_cast<float>(m_totalFee) / 100); }

void PanelVSResult::ShowBonus(SceneObject& mark, Label& label, float rate) {
  if (rate <= 0) return;
  mark.SetActive(true);
  label.SetText(Format("+{0:#,0}", Bonus(rate)));
}

// Gives the length of the rematch clip, or 0 when the animation has no such clip.
float PanelVSResult::GetRetryAniDelay() const {
  const AnimationState* rematch = aniCtrl->State(ANI_NAME[2]);
  return rematch ? rematch->Length() : 0;
}

// Brings the prepared screen to life. Against the AI, UpdateRematchState also starts the wait
// after which the AI goes, so that time runs from the moment the panel opens.
void PanelVSResult::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  UpdateRematchState();
  scriptEmoticonMenu->Init({this, &PanelVSResult::OnClickEmoticonMenu}, -1);
  ClearBalloons();
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_CLASSIC_RESULT);
  if (const PhaseManager* phases = PhaseManager::Instance_noneCreate()) phases->PlayBGM();
  // The clip at index 2 is left out here; it belongs to an accepted rematch and is played by
  // OnRematchAccepted.
  const std::string_view clip = m_resultType == ResultType::Win    ? ANI_NAME[0]
                                : m_resultType == ResultType::Lose ? ANI_NAME[1]
                                                                   : ANI_NAME[3];
  AniUtility::ResetPlay(aniCtrl.Get(), clip);
  AniUtility::Reset(aniChipTower.Get(), ANINAME_RESULT_CHIPTOWER);  // the result clip starts it
  m_reserveExit = false;

  const GlobalData& global = GlobalData::Instance();
  labelChip->SetText(Chips(global.reward_chip));
  labelChipBackground->SetText(Chips(global.reward_chip));
  labelMyChip->SetText("0");
  labelRivalChip->SetText("0");
  // The pot runs down whatever the result; PotToWinner itself decides who gets the chips. The rent
  // sequence below is started only when there is a fee to show.
  StartSequence("Pot", PotToWinner());
  objRentalFee->SetActive(global.rent_fee != 0);
  if (global.rent_fee != 0) {
    labelRentalFee->SetText("-0");
    StartSequence("Rent", RentalFees());
  }
  UserManager& users = UserManager::Instance();
  scriptProfileMe->SetData(users.LocalUser());
  scriptProfileOther->SetData(users.RivalUser());

  if (users.IsAIPlay()) {
    AIManager* ai = AIManager::Instance_noneCreate();
    if (ai) ai->SetEmoticon(true);
    using Situation = AIManager::AI_EMOTICON_TYPE;
    // A draw is treated like a win of the AI when its emoticon is chosen. A negative answer means
    // that it stays silent.
    const Situation situation = m_resultType == ResultType::Win ? Situation::RESULT_PLAYER : Situation::RESULT_AI;
    const int emoticon = ai ? ai->GetEmoticon(situation) : AIManager::kNoReaction;
    if (emoticon >= 0) StartSequence("AIEmoticon", AIEmoticon(static_cast<Enum_Emoticon>(emoticon)));
  }
}

void PanelVSResult::OnOut() {
  Super::OnOut();
  m_isPlayerExit = m_isAIExit = false;
  m_totalFee = 0;
  scriptProfileMe->Clear();
  scriptProfileOther->Clear();
  loaderIconEmblem->Clear(false);
  loaderIconBG->Clear(false);
  scriptEmoticonMenu->Clear(true);
  ClearBalloons();
  // VideoCheck loops without an end of its own and is ended by this list. The others write to
  // labels and buttons after their waits, so they may not outlive the screen.
  for (std::string_view sequence : {"Rent", "Pot", "Rematch", "AIBusy", "AIEmoticon", "VideoCheck"}) {
    StopSequence(sequence);
  }
  AniUtility::Reset(aniCtrl.Get());
  // Names the same handler as the request in Share, so that an answer still on its way doesn't
  // reach a closed panel.
  FacebookInterface::Instance().CancelShareLink({this, &PanelVSResult::OnShared});
  // The share text of a rush match quotes these points, so they are kept until the screen goes
  // out.
  GlobalData::Instance().rush_point = 0;
}

// Goes through the Back button's own handler, so the same rules for leaving apply. While that
// button is hidden, Escape does nothing.
void PanelVSResult::OnEventEscape() {
  if (btnBack->IsActiveInHierarchy()) OnClickBtn(*btnBack);
}

// The panel goes out first and the delegate is told afterwards, so the next phase is announced
// only once the way out has begun.
void PanelVSResult::ClosePopup(PhasePlayEndType type) {
  Out();
  if (m_eventResult) m_eventResult(type);
}

void PanelVSResult::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  EventScheduleManager::Instance().ClearADEvent();
  const bool isAI = UserManager::Instance().IsAIPlay();
  if (&button == btnBack) {
    m_clickableShowVideo = false;
    // With nobody left to tell, the screen closes at once. Otherwise the server gets MatchLeave
    // first and the panel stays up: m_reserveExit makes OnPlayerLeave close it when the answer
    // comes.
    if (!IsOnline() || m_isPlayerExit || !m_isRematchable) return ClosePopup(PhasePlayEndType::ToPvPSelectPhase);
    m_reserveExit = true;
    return SessionManager::Instance().SendMessage(C2GSProtocol::MatchLeave);
  }
  if (&button == btnRematch) {
    // A player who can't pay the stage's fee is sent to the shop and stays on this screen, so the
    // button can be pressed again after buying chips.
    if (MyChips() < m_totalFee) return OpenShopChip();
    if (!IsOnline()) return ClosePopup(PhasePlayEndType::RetryGame);
    // The AI is sent no request. Only the player's message appears, and AIBusy later replaces the
    // rematch button with the search.
    if (isAI) return SetRematchUI(true);
    if (!m_isRematchable) return;
    // Refreshes the buttons before anything is sent. If that hides the rematch button, the rival
    // is gone and the screen closes instead of asking.
    UpdateRematchState();
    if (!btnRematch->IsActiveSelf()) return ClosePopup(PhasePlayEndType::ToPvPSelectPhase);
    m_clickableShowVideo = false;
    SessionManager::Instance().SendMessage(C2GSProtocol::ReMatchRequest);
    SetRematchUI(true);
    // Allows one request per match: another press ends at the check of this flag above.
    m_isRematchable = false;
    return;
  }
  if (&button == btnSearch) {
    if (MyChips() < m_totalFee) return OpenShopChip();
    m_clickableShowVideo = false;
    return ClosePopup(PhasePlayEndType::ToPvPMatchingPhase);
  }
  if (&button == btnFBShare) return Share();
  // The flag is down once the player has chosen to leave or asked for a rematch, so no video
  // starts over that. SetSearchUI raises it again when the rival is gone.
  if (&button == btnShowVideo && m_clickableShowVideo) ShowVideo();
}

void PanelVSResult::OpenShopChip() {
  if (auto* shop = PopupUI::Instance().GetPanel<PanelPopupShop>("PanelShopBack")) {
    shop->Show(Enum_ShopCategoryType::Chip, true);
  }
}

// Shows either the rematch or the search button, not both. Against the AI the rematch is offered
// first and AIBusy takes it away later. Against a person it depends on the rival's presence and
// the server's offer.
void PanelVSResult::UpdateRematchState() {
  if (UserManager::Instance().IsAIPlay()) {
    btnRematch->SetActive(true);
    btnSearch->SetActive(false);
    StartSequence("AIBusy", AIBusy());
    return;
  }
  const bool possible = !m_isPlayerExit && m_isRematchable;
  btnRematch->SetActive(possible);
  btnSearch->SetActive(!possible);
  if (!possible) SetSearchUI();
}

// The message appears in the rival's box, as if the rival had answered. With no rematch to wait
// for, the video may be started again.
void PanelVSResult::SetSearchUI() {
  objMessageBoxOther->SetActive(true);
  labelMessageOther->SetText(Localization::Get("VSResult_MessageBox1"));
  m_clickableShowVideo = true;
}

void PanelVSResult::SetRematchUI(bool mine) {
  if (mine) {
    // Asking for a rematch withdraws the share offer. The row is laid out again only if the button
    // was really showing.
    const bool wasShown = btnFBShare->IsActiveSelf();
    btnFBShare->SetActive(false);
    if (wasShown) LayoutBottom();
  }
  (mine ? objMessageBoxMe : objMessageBoxOther)->SetActive(true);
  (mine ? labelMessageMe : labelMessageOther)->SetText(Localization::Get("VSResult_MessageBox2"));
}

// The packet isn't read: any leave message counts, including the one that follows the player's own
// MatchLeave. The flag is set before UpdateRematchState, which reads it to swap the buttons.
void PanelVSResult::OnPlayerLeave(const Pack_Int64& /*packet*/) {
  m_isPlayerExit = true;
  UpdateRematchState();
  if (m_reserveExit) ClosePopup(PhasePlayEndType::ToPvPSelectPhase);
}

void PanelVSResult::OnRivalAsksRematch() { SetRematchUI(false); }

void PanelVSResult::OnRematchAccepted() {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_MULTI_SEARCHING_DONE);
  AniUtility::ResetPlay(aniCtrl.Get(), ANI_NAME[2]);
  AniUtility::Reset(aniChipTower.Get(), ANINAME_REMATCH_CHIPTOWER);
  // Both sequences write the same pot and player labels as the rematch count, so they have to stop
  // before it starts or the numbers would flicker between them.
  StopSequence("Rent");
  StopSequence("Pot");
  StartSequence("Rematch", RematchCountUp());
}

void PanelVSResult::OnShareAck(const Pack_ErrCode& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return;
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupShareReward"));
}

// Builds the post from a table row with translated texts. The rush text gets the points as a third
// argument. The stage is looked up again because SetData keeps only its id and fee; if it or its
// display row is missing, the stage name is left empty.
void PanelVSResult::Share() {
  m_activeShare = true;
  const bool isRush = GlobalData::Instance().game_mode == GameMode::PvP_ShootingRace;
  const auto post = TableManager::GetData<TableHeader_SNSShareData>(isRush ? kRushShareRow : kShareRow);
  if (!post) return;
  const std::optional<StageLook> stage = FindStage(m_stageId);
  const auto display = TableManager::GetData<TableHeader_PvPStageDisplayData>(stage ? stage->displayId : 0);
  const std::string stageName = display ? Localization::Get(display->StageDisplayName) : "";
  const std::shared_ptr<Player>& me = UserManager::LocalPlayer();
  const std::string nickName = me ? me->NickName() : "";
  const std::string body =
      isRush ? Format(Localization::Get(post->Body), nickName, stageName, GlobalData::Instance().rush_point)
             : Format(Localization::Get(post->Body), nickName, stageName);
  FacebookInterface::Instance().RequestShareLink({this, &PanelVSResult::OnShared}, UrlData::GetLandingPage(),
                                                 Localization::Get(post->Title), body, post->IconURL);
}

void PanelVSResult::OnShared(bool success, const SocialNetworkService::Result& result) {
  // The exchange lowers the flag while testing it, so one share can be claimed only once even if a
  // second answer arrives. A failed result is turned away before that and leaves the flag up.
  if (!result.IsSuccess() || !std::exchange(m_activeShare, false)) return;
  if (!success) return;
  btnFBShare->SetActive(false);
  LayoutBottom();
  const GameMode mode = GlobalData::Instance().game_mode;
  using Share = CommonDefines::ESocialShareType;
  // A bingo share claims nothing.
  if (mode == GameMode::PvP_Match) AccountNetworkFrame::Instance().RequestShareFacebook(Share::WinClassicMatch);
  if (mode == GameMode::PvP_ShootingRace) AccountNetworkFrame::Instance().RequestShareFacebook(Share::WinRushMatch);
}

void PanelVSResult::ShowVideo() {
  // When consent has to be asked for, the video doesn't start here; OnPrivacyPolicyUpdateResult
  // carries on once the answer is in.
  if (CenterRewards::AskConsentFirst()) return;
  CenterRewards::ShowVideo(RewardType::FreeChipVideo_GameResult);
}

void PanelVSResult::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  const GlobalData& global = GlobalData::Instance();
  // Policy answers asked for any reason other than ads are not meant for this screen.
  if (packet.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::Ad) return;
  if (CenterRewards::IsVideoAllowed()) return CenterRewards::ShowVideo(RewardType::FreeChipVideo_GameResult);
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage");
  box->SetData(CommonDefines::MessageType::OK, Localization::Get("ConsentTargetedVideoAdOfferWallNo"),
               PanelPopupMessage::Callback{});
  UIPopupPanelManager::PlayTopPopup(box, kConsentRefusedDepth);
}

// The button stays hidden until the first check. When the config switches the offer off, the check
// isn't started at all. The day's count is renewed before that check reads it.
void PanelVSResult::PrepareVideo() {
  btnShowVideo->SetActive(false);
  if (!TableManager::GetConfigValue<bool>("GameResultVideoAd")) return;
  const int reward = CenterRewards::ChipsOf(RewardType::FreeChipVideo_GameResult);
  objVideoRewardRoot->SetActive(reward > 0);
  labelVideoReward->SetText(reward > 0 ? Format("+{0:#,0}", reward) : "");
  RestartVideoCountOnNewDay();
  StartSequence("VideoCheck", VideoCheck());
}

// The label counts videos already watched, not those left: two of five read "(2/5)", and at five
// the button goes. As this runs twice a second, the row is laid out again only when the button
// appears or disappears.
void PanelVSResult::CheckVideo() {
  const int limit = Config("GameResultVideoAdCnt");
  const int count = VideoViews();
  const bool wasShown = btnShowVideo->IsActiveSelf();
  const bool shown = count < limit;
  btnShowVideo->SetActive(shown);
  if (shown) {
    labelVideoChanceCount->SetText(
        Format("{0} ({1}/{2})", Localization::Get("GameResult_VideoAdChance"), count, limit));
  }
  if (wasShown != shown) LayoutBottom();
}

Sequence PanelVSResult::VideoCheck() {
  while (true) {
    CheckVideo();
    co_await Seconds(kVideoCheckInterval);
  }
}

// Counts a finished result video and offers the next. With a limit of 3 and one view saved, the
// count becomes 2 and another video is offered if available. The next result makes it 3: the offer
// closes and the completion popup appears.
void PanelVSResult::OnPeriodRewardResult(const Pack_PeriodResult& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return;
  if (packet.requestTableID != CenterRewards::CenterId(RewardType::FreeChipVideo_GameResult)) return;
  m_clickableShowVideo = true;
  const int count = VideoViews() + 1;
  LocalData::SaveInt(LocalData::DataType::ResultVideoViewCount, count);
  PopupUI& popups = PopupUI::Instance();
  auto* again = popups.GetPanel<PanelPopupRewardAgain>("PanelPopupRewardAgain");
  if (count < Config("GameResultVideoAdCnt")) {
    if (again && !again->IsIn() && PeriodRewardManager::Instance().IsAvailable(RewardType::FreeChipVideo_GameResult)) {
      again->SetData(RewardType::FreeChipVideo_GameResult);
      UIPopupPanelManager::PlayPopup(again);
    }
    return;
  }
  if (again && again->IsIn()) again->Out();
  // Hides the used-up button at once instead of at the next half-second check.
  CheckVideo();
  if (auto* complete = popups.GetPanel<PanelPopupRewardComplete>("PanelPopupRewardComplete")) {
    complete->SetData(RewardType::FreeChipVideo_GameResult);
    UIPopupPanelManager::PlayPopup(complete);
  }
}

// Places the visible buttons leftwards from the anchor, each by its centre. With the anchor at
// 600, a video button 200 wide goes to 500 and leaves the edge at 390, so a share button 100 wide
// goes to 340. Without the video button it would go to 550.
void PanelVSResult::LayoutBottom() {
  float x = transBottomAnchor->LocalPosition().x;
  if (btnShowVideo->IsActiveSelf()) {
    const Vec3 at = btnShowVideo->LocalPosition();
    btnShowVideo->SetLocalPosition({x - sprVideoBtn->Width() / 2, at.y, at.z});
    x -= sprVideoBtn->Width() + kLayoutGap;
  }
  if (btnFBShare->IsActiveSelf()) {
    const Vec3 at = btnFBShare->LocalPosition();
    btnFBShare->SetLocalPosition({x - sprShareBtn->Width() / 2, at.y, at.z});
  }
}

void PanelVSResult::OnClickEmoticonMenu(int type) {
  const auto emoticon = static_cast<Enum_Emoticon>(type);
  UserManager& users = UserManager::Instance();
  // Read before the emoticon plays, so that playing it can't change the answer. The player sees
  // their own balloon even when nothing is sent.
  const bool maySend = users.IsAvailableSendEmoticon();
  const std::shared_ptr<Player>& me = UserManager::LocalPlayer();
  if (me) PlayEmoticon(me->SessionID, emoticon);
  if (maySend && IsOnline() && me) MatchNetworkFrame::Instance().RequestPlayEmoticon(me->SessionID, type);
}

void PanelVSResult::ClearBalloons() {
  for (const Ref<UIObjectEmoticon>& balloon : scriptEmoticon) balloon->Clear();
}

// An unknown emoticon or fewer than two balloons shows nothing. Any user other than the local
// player uses the second balloon.
void PanelVSResult::PlayEmoticon(std::int64_t userId, Enum_Emoticon type) {
  const auto row = TableManager::GetEmoticonData(type);
  if (!row || scriptEmoticon.size() < 2) return;
  UserManager& users = UserManager::Instance();
  scriptEmoticon[users.IsLocalPlayer(userId) ? 0 : 1]->Activate(users.GetEmotionState(userId), row);
}

void PanelVSResult::PlayAIEmoticon(Enum_Emoticon type) {
  const auto row = TableManager::GetEmoticonData(type);
  if (!row || scriptEmoticon.size() < 2) return;
  const std::shared_ptr<Player>& me = UserManager::LocalPlayer();
  const bool isRush = GlobalData::Instance().game_mode == GameMode::PvP_ShootingRace;
  const size_t balloon = isRush || (me && me->TeamIndex == 0) ? 1 : 0;
  scriptEmoticon[balloon]->Activate(CommonDefines::EmoticonStateType::Normal, row);
}

void PanelVSResult::OnPlayCrownSound() { SoundManager::Instance().PlaySE(AttachedSoundData::SE_CLASSIC_RESULT_WIN); }

void PanelVSResult::OnPlaySound() { SoundManager::Instance().PlaySE(AttachedSoundData::SE_COINGET); }

void PanelVSResult::OnPlayBGM() {
  if (const PhaseManager* phases = PhaseManager::Instance_noneCreate()) phases->PlayBGM();
}

// The result and rematch clips share this event, so the clip now playing decides which way the
// chip tower moves.
void PanelVSResult::OnPlayChipTower() {
  const bool isRematch = aniCtrl->IsPlaying(ANI_NAME[2]);
  AniUtility::ResetPlay(aniChipTower.Get(), isRematch ? ANINAME_REMATCH_CHIPTOWER : ANINAME_RESULT_CHIPTOWER);
}

// The delegate is told first, whatever the result. Then a win is counted for the day, from the
// configured level upwards; below that level a new day still clears the count. The level-up comes
// last.
void PanelVSResult::OnShowLevelup() {
  if (m_eventChipAniEnd) m_eventChipAniEnd();
  if (m_resultType == ResultType::Win) {
    const int today = Clock::UtcNow().DayOfYear();
    if (Preferences::GetInt(kSaveRateDayKey) != today) {
      Preferences::SetInt(kSaveRateDayKey, today);
      Preferences::SetInt(kRateWinCountKey, 0);
    }
    const std::shared_ptr<Player>& me = UserManager::LocalPlayer();
    if (me && me->Level >= Config("RatePopUpLevel")) {
      Preferences::SetInt(kRateWinCountKey, Preferences::GetInt(kRateWinCountKey) + 1);
    }
  }
  VersusLevelUp::ShowIfRisen();
}

// Counts one player's fee up but shows both, hence the doubling. With a fee of 500 and a pot of
// 20,000 it ends on "-1,000" and 19,000. The cap at the full fee makes the last step exact.
Sequence PanelVSResult::RentalFees() {
  co_await Seconds(kRentDelay);
  const GlobalData& global = GlobalData::Instance();
  const auto rent = static_cast<float>(global.rent_fee);
  float fee = 0;
  while (fee < rent) {
    fee = std::min(fee + Time::Delta() / kRentTime * rent, rent);
    const auto both = static_cast<std::int64_t>(fee) * 2;
    labelChip->SetText(Chips(global.reward_chip - both));
    labelRentalFee->SetText("-" + Chips(both));
    co_await NextFrame();
  }
}

Sequence PanelVSResult::PotToWinner() {
  co_await Seconds(kPotDelay);
  const GlobalData& global = GlobalData::Instance();
  // Starts where the rent count ended: 20,000 less two fees of 500 is 19,000.
  const auto pot = static_cast<float>(global.reward_chip - 2 * global.rent_fee);
  if (m_resultType == ResultType::Draw) {
    // In a draw each side gets its half at once, 10,000 less 500 is 9,500, while the pot still
    // runs down below.
    const int half = global.reward_chip / 2 - global.rent_fee;
    labelMyChip->SetText(Chips(half));
    labelRivalChip->SetText(Chips(half));
  }
  Label& winnerChip = m_resultType == ResultType::Lose ? *labelRivalChip : *labelMyChip;
  float left = pot;
  for (float t = 0; left > 0; t += Time::Delta()) {
    // Rounding up keeps the two labels adding to the whole pot in every frame. With 19,000 and
    // half the time gone, 9,500 are left and the winner has 9,500. At zero the label is emptied
    // and the winner has everything.
    left = std::max(pot * (1 - t / kPotTime), 0.f);
    labelChip->SetText(left > 0 ? Chips(static_cast<std::int64_t>(std::ceil(left))) : "");
    if (m_resultType != ResultType::Draw) winnerChip.SetText(Chips(static_cast<std::int64_t>(pot - std::ceil(left))));
    co_await NextFrame();
  }
  labelChip->SetText("");
}

Sequence PanelVSResult::RematchCountUp() {
  co_await Seconds(kRematchDelay);
  const auto reward = static_cast<float>(GlobalData::Instance().reward_chip);
  labelMyChip->SetText(Chips(static_cast<std::int64_t>(reward / 2)));
  labelRivalChip->SetText(Chips(static_cast<std::int64_t>(reward / 2)));
  float pot = 0;
  // The pot grows by its full size per second, so it normally fills before this limit. The limit
  // matters for small pots: 40 chips at 0.02 seconds a frame add 0.8, which rounds down to 0
  // again, and only the timer ends the loop.
  float timer = kRematchTime;
  while (pot < reward && timer > 0) {
    timer -= Time::Delta();
    pot = std::floor(std::min(pot + Time::Delta() * reward, reward));
    labelChip->SetText(Chips(static_cast<std::int64_t>(pot)));
    labelMyChip->SetText(Chips(static_cast<std::int64_t>(pot * 0.5f)));
    labelRivalChip->SetText(Chips(static_cast<std::int64_t>(pot * 0.5f)));
    co_await NextFrame();
  }
  // The whole numbers lose a fraction every frame: end on the full pot.
  labelChip->SetText(Chips(static_cast<std::int64_t>(reward)));
  labelMyChip->SetText(Chips(static_cast<std::int64_t>(reward * 0.5f)));
  labelRivalChip->SetText(Chips(static_cast<std::int64_t>(reward * 0.5f)));
}

// After a random wait the AI has gone: the search replaces the rematch, and the flag keeps an
// emoticon that is still waiting from appearing.
Sequence PanelVSResult::AIBusy() {
  co_await Seconds(Random::Range(kAIBusyMin, kAIBusyMax));
  btnRematch->SetActive(false);
  btnSearch->SetActive(true);
  SetSearchUI();
  m_isAIExit = true;
}

Sequence PanelVSResult::AIEmoticon(Enum_Emoticon type) {
  const AIManager* ai = AIManager::Instance_noneCreate();
  co_await Seconds(ai ? ai->GetDelayTime() : 1);
  // Checked after the wait, because the AI may have left in the meantime.
  if (!m_isAIExit) PlayAIEmoticon(type);
}
