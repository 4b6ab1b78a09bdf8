/*
 * Takes a versus match from the search for a rival through loading to the start of play, and shows
 * the result when the play returns. It is a state machine: ChangeState names the next step and
 * schedules it, and IvkChangeState runs it. Some steps lead straight to the next, while others
 * wait for a server message, whose handler sets the following state. A rematch starts from the
 * result screen and joins the same path at GetRival. m_isMatchEntered decides whether leaving
 * needs the server's answer, and m_isResultState separates the result and rematch road from a
 * first match.
 */
#include "play/phases/PhasePvP.h"

#include "base/Preferences.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Localization.h"
#include "hud/versus/PanelPopupBingoInfo.h"
#include "lobby/versus/PanelVSMatching.h"
#include "lobby/versus/PanelVSResult.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/Authenticator.h"
#include "online/session/MessageBindings.h"
#include "online/session/SessionManager.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "play/match/IngameData.h"
#include "play/phases/PhaseManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/friends/FriendVsManager.h"

using CommonDefines::GameMode;
using CommonDefines::Phase;

namespace {

constexpr float kLoadingPopupDelay = 1;
// Past that the held screen is drawn again: the next one, or the field, takes longer than it should to be built.
constexpr std::chrono::milliseconds kHeldScreen{1000};
constexpr std::string_view kBingoGuideShownKey = "IngameBingoTutorial";

void Send(RmiID command, const auto&... packet) { SessionManager::Instance().SendMessage(command, packet...); }

GameMode Mode() { return GlobalData::Instance().game_mode; }

PanelVSResult* ResultScreen() { return PopupUI::Instance().GetPanel<PanelVSResult>("PanelVSResult"); }

struct MatchRows {
  IngameData data;
  RowPtr<TableHeader_FieldData> field;
};

// The rows that the server's choice for this match names: a bingo or random preset, or the versus stage itself.
std::optional<MatchRows> FindMatchRows() {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  if (!match) return std::nullopt;
  const int stageId = match->GetPvPTableID();
  // Gives nothing when the row is missing or names no field. The field row itself can still be
  // null in a returned value, so AssetLoad tests that separately.
  const auto rowsOf = [](const auto& row, int fieldId) -> std::optional<MatchRows> {
    if (!row || fieldId == 0) return std::nullopt;
    return MatchRows{IngameData::GetData(*row), TableManager::GetData<TableHeader_FieldData>(fieldId)};
  };
  // Bingo is decided first, by mode, and always draws its preset from the random ID. In other
  // modes the stage ID decides between a random preset and the stage's own row.
  if (Mode() == GameMode::PvP_Bingo) {
    const auto preset = TableManager::GetData<TableHeader_BingoStagePreset>(match->GetRandomID());
    Debug::LogWarning(Format("bingo Field : {0}", preset ? preset->FieldID : 0));
    return rowsOf(preset, preset ? preset->FieldID : 0);
  }
  if (TableManager::IsRandomStage(stageId)) {
    const auto preset = TableManager::GetData<TableHeader_RandomStagePreset>(match->GetRandomID());
    Debug::LogWarning(Format("random Field : {0}", preset ? preset->FieldID : 0));
    return rowsOf(preset, preset ? preset->FieldID : 0);
  }
  const auto stage = TableManager::GetData<TableHeader_PvPStageInfo_New3>(stageId);
  return rowsOf(stage, stage ? stage->FieldDataID : 0);
}

}  // namespace

void PhasePvP::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  constexpr eMethodSequence kSequence = eMethodSequence::Second;
  BasePhase::BindMessages(bind);
  bind.On(MatchEnterResult, kSequence, &PhasePvP::OnMatchEnter);
  bind.On(GS2CProtocol::MatchEnterCancel, kSequence, &PhasePvP::OnMatchCancel);
  bind.On(MatchInfo, kSequence, &PhasePvP::OnMatchInfo);
  bind.On(MatchStart, kSequence, &PhasePvP::OnMatchStart);
  bind.On(MatchEnd, kSequence, &PhasePvP::OnMatchEnd);
  bind.On(MatchPlayerLeave, kSequence, &PhasePvP::OnPlayerLeave);
  bind.On(ReMatchResult, kSequence, &PhasePvP::OnRematchResult);
  bind.On(NotifyRequestChangeFrontServer, kSequence, &PhasePvP::OnChangeFrontServer);
  bind.On(RegistResult, kSequence, &PhasePvP::OnRegistResult);
  bind.OnRelay(CommonDefines::RelayProtocol::OnNextShot, kSequence, &PhasePvP::OnEmoticon);
  bind.On(NotifyFinalAcceptedFriendBattleByRequester, kSequence, &PhasePvP::OnFinalAcceptedFriendBattle);
  bind.On(NotifyErrorFriendBattle, kSequence, &PhasePvP::OnErrorFriendBattle);
  bind.On(NotifyRefusedFriendBattleByRequester, kSequence, &PhasePvP::OnRefusedFriendBattle);
  // Shares its handler with the message above: whichever side refused, the way out is the same.
  bind.On(NotifyRefusedFriendBattleByRequestedUser, kSequence, &PhasePvP::OnRefusedFriendBattle);
}

// Entered in two ways. A VersusResult means that a play has come back and its result is to be
// shown; any other argument starts the search for a rival.
void PhasePvP::OnEnter(const PhaseArgument& arg) {
  m_isMatchEntered = false;
  m_isRematchStart = false;
  if (const auto* result = std::get_if<VersusResult>(&arg)) {
    // The result covers the whole screen: the match's last frame stays until it comes, and the field goes first, so
    // that the result's pictures never share the memory with it. A rematch loads the field again.
    Graphics::HoldFrame(kHeldScreen, Graphics::NextScreen::Apart);
    m_loader.Clear();
    m_resultData = *result;
    m_isResultState = true;
    return ChangeState(State::ShowResult);
  }
  m_isResultState = false;
  if (Mode() == GameMode::PvP_Bingo && !Preferences::HasKey(kBingoGuideShownKey)) {
    // Written before the setting is read, so this branch runs once for the stored preferences,
    // whether or not the guide appears.
    Preferences::SetInt(kBingoGuideShownKey, 1);
    if (TableManager::GetConfigValue<int>("BingoGuidePopUpOnOff") == 1) {
      if (auto* rules = PopupUI::Instance().GetPanel<PanelPopupBingoInfo>("PanelPopupBingoInfo")) {
        rules->SetCallback({this, &PhasePvP::BingoTutorialEnd});
        // No state is scheduled on this road: the search waits until the guide calls
        // BingoTutorialEnd.
        return UIPopupPanelManager::PlayPopup(rules);
      }
      return BingoTutorialEnd();
    }
  }
  ChangeState(State::CheckServerState);
}

// Undoes what the phase holds, so that the next entry starts from nothing. Pending steps are
// cancelled first, or one could fire after another phase has taken over.
void PhasePvP::OnLeave(Phase nextPhase) {
  ClearDelayedFuncs();
  // A rematch plays on from the result screen, which has to go with the phase.
  if (PanelVSResult* result = ResultScreen(); result && result->IsIn()) result->Out();
  // A failed load or a notice that the player left must not leave the input blocked behind it.
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
  Graphics::ReleaseFrame();
  // Play needs the users and the field that were just loaded, so they stay for it. For any other
  // phase the match is over or given up, and both are dropped.
  if (nextPhase != Phase::Play) {
    UserManager::Instance().Clear();
    m_loader.Clear();
    // Read before the flag is reset below: delayed friend events run here when the matching is
    // abandoned, not when the result is left, since PhasePlay has already run them at the end of
    // the play.
    if (!m_isResultState) FriendVsManager::Instance().ExecuteDelayedEvent();
  }
  m_isMatchEntered = false;
  m_nSeed = 0;
  m_targetState = State::None;
  m_isResultState = false;
  m_isRematchStart = false;
  m_resultData.reset();
  m_ServerType = CommonDefines::EChangeServerType::FriendBattle;
  GlobalData::Instance().selected_free_stage_id = 0;
}

// Keeps at most one step pending: a newer call replaces an older one that has not run yet.
// m_targetState changes at once, even when the step itself waits for the delay, so handlers that
// test it see the coming state.
void PhasePvP::ChangeState(State target, float delay) {
  Debug::LogWarning(Format("PhasePvP ChangeState : {0}", target));
  m_targetState = target;
  CancelInvoke(&PhasePvP::IvkChangeState);
  Invoke(&PhasePvP::IvkChangeState, delay);
}

void PhasePvP::ClearDelayedFuncs() {
  CancelInvoke(&PhasePvP::IvkChangeState);
  CancelInvoke(&PhasePvP::IvkShowLoadingPopup);
}

// Runs the step that m_targetState names at this moment. The state is not reset afterwards, so it
// keeps its value while the phase waits for a message; after SendReadyToStart, for example, it
// stays there until the match starts or ends.
void PhasePvP::IvkChangeState() {
  switch (m_targetState) {
    case State::None:
    case State::WaitForStart: return;
    case State::CheckServerState: return CheckServerState();
    case State::FriendMatchEnter:
      if (FriendVsManager::Instance().SendStartFriendBattle(true)) return;
      Debug::LogError("SendStartFriendBattle Error??");
      // A friend battle that could not be sent is given up by the same road as the back button,
      // which also rejects it and clears the friend state.
      return onClickBack();
    case State::ChangeServer: return ChangeServer();
    case State::CompleteChangeServer:
      return AccountNetworkFrame::Instance().RequestCompleteChangeFrontServer(m_ServerType);
    case State::MatchEnter: return SendMatchEnter();
    case State::GetRival: return GetRival();
    case State::AssetLoad: return AssetLoad();
    case State::MakeFields: return MakeFields();
    case State::SendReadyToStart: return SendReadyToStart();
    case State::ReadyToStart: return ReadyToStart();
    case State::StartPlay: return StartPlay();
    case State::ShowResult: return ShowResult();
  }
}

void PhasePvP::CheckServerState() {
  _VSMatchingPopup = PopupUI::Instance().GetPanel<PanelVSMatching>("PanelVSMatching");
  if (_VSMatchingPopup) {
    UIPopupPanelManager::Play(_VSMatchingPopup.Get());
    _VSMatchingPopup->SetIntro(GlobalData::Instance().selected_pvp_id, {this, &PhasePvP::onClickBack});
  }
  // Either request leaves the machine waiting: the next step comes when OnMatchInfo sets GetRival.
  ChangeState(FriendVsManager::Instance().IsFriendVSActivated() ? State::FriendMatchEnter : State::MatchEnter);
}

void PhasePvP::SendMatchEnter() {
  const GlobalData& session = GlobalData::Instance();
  const Pack_MatchRequest request{session.selected_pvp_id};
  // A positive selected_free_stage_id picks the video request; OnLeave sets it back to 0, so the
  // choice holds for one visit.
  const bool isPaidByVideo = session.selected_free_stage_id > 0;
  Send(isPaidByVideo ? C2GSProtocol::MatchEnterRequestWithVideoAd : C2GSProtocol::MatchEnterRequest, request);
}

// Starts the closing animation and records when it will end, so that a later start message can
// wait for the rest of it. A rematch takes the delay from the result screen instead, since no
// matching screen is in use; with neither screen the delay is 0.
void PhasePvP::GetRival() {
  float delay = 0;
  if (m_isResultState) {
    if (const PanelVSResult* result = ResultScreen()) delay = result->GetRetryAniDelay();
  } else if (_VSMatchingPopup) {
    delay = _VSMatchingPopup->PlayOutro1();
  }
  m_fOutroCSTime = Time::Now() + delay;
  ChangeState(State::AssetLoad, delay);
}

// The matching screen stays on the screen as it was while the field is built, and every large picture leaves the
// card first, the lobby's and the matching screen's own, which come back once the field stands.
void PhasePvP::AssetLoad() {
  Graphics::HoldFrame(kHeldScreen, Graphics::NextScreen::Apart);
  // Loading that ends within a second shows no blocking popup, because HideLoadingPopup cancels
  // this call.
  Invoke(&PhasePvP::IvkShowLoadingPopup, kLoadingPopupDelay);
  const std::optional<MatchRows> rows = FindMatchRows();
  if (!rows || !rows->field) return LeaveMatch("Not Exist PvP Field Data!!");
  // True from PreloadFields means that the load is under way and OnResCallbackScene will go on to
  // MakeFields. On false no callback is awaited, so the step is scheduled here.
  if (!PreloadFields(m_nSeed, rows->field->ID)) ChangeState(State::MakeFields);
}

bool PhasePvP::PreloadFields(int seed, int fieldId) {
  return m_loader.LoadData(seed, TableManager::GetData<TableHeader_FieldData>(fieldId),
                           {this, &PhasePvP::OnResCallbackScene});
}

void PhasePvP::OnResCallbackScene(const std::string& /*sceneName*/) { ChangeState(State::MakeFields); }

void PhasePvP::MakeFields() {
  GlobalData::Instance().pre_level = UserManager::LocalPlayer()->Level;
  // Looked up again rather than kept from AssetLoad, since loading may have taken many frames and
  // the match may be gone by now; FindMatchRows gives nothing in that case.
  const std::optional<MatchRows> rows = FindMatchRows();
  InGameManager* match = InGameManager::Instance_noneCreate();
  // Evaluated from left to right, so Load is reached only with both the rows and a match at hand.
  const bool isLoaded = rows && match && match->Load(rows->data, rows->field);
  // Released on success and failure alike, before either road goes on.
  Graphics::ReleaseFrame();
  if (isLoaded) {
    // The matching screen covers the field until the match starts: drawn beneath it, the field would bring its
    // pictures, meshes and smoothed frame onto the card beside the matching screen's.
    if (Camera* field = FieldManager::Required().GetMainCamera()) field->Node().SetActive(false);
    return ChangeState(State::SendReadyToStart);
  }
  // Load may have failed halfway, so the match is emptied before the server is told.
  if (match) match->Clear();
  LeaveMatch("Load Field Error");
}

// Gives up after a failed load, but does not change the phase itself. It tells the server, and
// OnPlayerLeave goes back once the local player's leaving is reported, which needs
// m_isMatchEntered to be still set.
void PhasePvP::LeaveMatch(std::string_view error) {
  Debug::LogError(error);
  Graphics::ReleaseFrame();
  HideLoadingPopup();
  Send(C2GSProtocol::MatchLeave);
}

void PhasePvP::SendReadyToStart() {
  // OnMatchEnd clears the flag, so a match that ended during loading gets no ready message.
  if (m_isMatchEntered) Send(C2GSProtocol::ReadyToMatch);
}

// Time left of the animation that GetRival started. If that began at 10 with a delay of 1.5, it
// ends at 11.5: a start message at 11 waits 0.5, and one at 12 gives -0.5, which is raised to 0.
float PhasePvP::RestOfOutro() const { return std::max(0.f, m_fOutroCSTime - Time::Now()); }

void PhasePvP::SetReadyToStart() { ChangeState(State::ReadyToStart, RestOfOutro()); }

// The loading popup goes before the second closing animation, which would otherwise play behind
// it. After a result there is no matching screen to close, so the play starts without a delay.
void PhasePvP::ReadyToStart() {
  HideLoadingPopup();
  const float delay = !m_isResultState && _VSMatchingPopup ? _VSMatchingPopup->PlayOutro2() : 0;
  ChangeState(State::StartPlay, delay);
}

// The match's interface and field draw from pictures of their own: the matching screen's leave the card before they
// come.
void PhasePvP::StartPlay() {
  Graphics::HoldFrame(kHeldScreen, Graphics::NextScreen::Apart);
  SoundManager::Instance().SetEvnBGMVolume(1);
  // Runs this phase's OnLeave before the next line, so the fields that OnLeave resets are already
  // empty below. Naming Play is what keeps the loaded field and the users, and PhaseManager
  // remembers this phase for the return.
  PhaseManager::Required().ChangePhase(Phase::Play);
  // MakeFields switched the field's camera off while the matching screen covered it; here it is
  // needed again.
  FieldManager::Required().ShowMainCamera();
  GlobalData::Instance().SetUnlockItemList();
  FriendVsManager::Instance().ClearActivated();
  SendStartEventAnalytics();
  Graphics::ReleaseFrame();
}

void PhasePvP::ShowResult() {
  // OnEnter held the match's last frame to bridge the gap, and the result or the next phase has to
  // be drawn from here on.
  Graphics::ReleaseFrame();
  PanelVSResult* result = ResultScreen();
  if (result && m_resultData && m_resultData->matchEnd) {
    result->SetData(GlobalData::Instance().selected_pvp_id, *m_resultData->matchEnd, m_resultData->isPlayerExit,
                    {this, &PhasePvP::onEndResult}, {this, &PhasePvP::onChipAniEnd});
    UIPopupPanelManager::Play(result);
  } else {
    // A match without its end record has nothing to show: back to the stages rather than an empty screen.
    Debug::LogError("PhasePvP ShowResult without a match end");
    PhaseManager::Required().ChangePhase(Phase::PvPSelect);
  }
  m_resultData.reset();
}

void PhasePvP::IvkShowLoadingPopup() {
  // Relies on the order in which State declares its values: a state placed after WaitForStart lets
  // no popup appear, so the position of a new state matters here.
  if (m_targetState <= State::WaitForStart) PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
}

void PhasePvP::HideLoadingPopup() {
  // Cancels a popup still to come as well as closing one already showing; without the cancel, a
  // load that ends early would be followed by a block on the input.
  CancelInvoke(&PhasePvP::IvkShowLoadingPopup);
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
}

void PhasePvP::onClickBack() {
  // Once entered, the player may leave only with the server's consent: the phase stays until
  // OnMatchCancel brings the answer.
  if (m_isMatchEntered) return Send(C2GSProtocol::MatchEnterCancel);
  if (FriendVsManager::Instance().IsFriendVSActivated()) {
    // Sent before ClearForFriendBattle, which clears the activated friend battle that the
    // rejection is about.
    FriendVsManager::Instance().SendRejectFriendBattle();
    ClearForFriendBattle();
    return BackToMainMenu();
  }
  // Without a connection no entry answer will ever come: let the player out.
  if (!SessionManager::Instance().IsConnected()) {
    if (_VSMatchingPopup) _VSMatchingPopup->BackOut();
    return BackToMainMenu();
  }
  // Connected but not yet entered: the answer to the entry request is still due, so nothing is
  // left and the back button is made usable again for another try.
  if (_VSMatchingPopup) _VSMatchingPopup->BackBtnActivate();
}

// Goes to PvPSelect, not to the MainMenu phase. The assets and the match are cleared here because
// OnLeave does not clear them itself.
void PhasePvP::BackToMainMenu() {
  ResourceManager::Instance().ClearIngameAssets();
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->Clear();
  ClearDelayedFuncs();
  PhaseManager::Required().ChangePhase(Phase::PvPSelect);
}

// Closes the matching screen and ends the friend battle's activation, but stays in the phase; its
// callers follow it with BackToMainMenu.
void PhasePvP::ClearForFriendBattle() {
  if (_VSMatchingPopup) {
    _VSMatchingPopup->BackBtnActivate();
    _VSMatchingPopup->BackOut();
  }
  FriendVsManager::Instance().ClearActivated();
}

void PhasePvP::onEndResult(CommonDefines::PhasePlayEndType command) {
  using Answer = CommonDefines::PhasePlayEndType;
  switch (command) {
    case Answer::RetryGame: return;  // the result screen asks for the rematch itself
    case Answer::ToPvPSelectPhase: return PhaseManager::Required().ChangePhase(Phase::PvPSelect);
    // No argument is passed, so the phase entered finds no VersusResult and begins a new search.
    case Answer::ToPvPMatchingPhase: return PhaseManager::Required().ChangePhase(Phase::PvPMatcting);
    default: return Debug::LogError(Format("PhasePvP onEndResult >> {0}", command));
  }
}

void PhasePvP::onChipAniEnd() {
  using enum EventData::ExposureType;
  const GameMode mode = Mode();
  const auto point = mode == GameMode::PvP_Bingo          ? Result_Bingo
                     : mode == GameMode::PvP_ShootingRace ? Result_Rush
                                                          : Result_Classic;
  EventScheduleManager::Instance().PlayScheduledEvent(point);
}

void PhasePvP::ReserveObject(const Player& player) {
  for (const auto& [type, name] : player.GetEquipResources()) {
    ResourceManager::Instance().LoadSceneObject(name, SaveFlag::Ingame);
  }
}

void PhasePvP::SendStartEventAnalytics() const {
  using AnalyticsDefine::Category;
  // Bingo is counted as classic here, because only the shooting race has a category of its own.
  const Category category = Mode() == GameMode::PvP_ShootingRace ? Category::RushStart : Category::ClassicStart;
  const Player* rival = UserManager::RivalPlayer().get();
  using AnalyticsDefine::PlayTypeLabelValue;
  const PlayTypeLabelValue playType = m_isResultState               ? PlayTypeLabelValue::Rematch
                                      : rival && rival->AILevel > 0 ? PlayTypeLabelValue::AI
                                                                    : PlayTypeLabelValue::Player;
  GoogleAnalytics::SendEvent(EnumName(category), GetAcionValue(category, GlobalData::Instance().selected_pvp_id),
                             ToText(static_cast<int>(playType)));
}

// Success only marks the match as entered, and the machine moves on with OnMatchInfo. A refusal
// shows a message whose button leads back, so the phase stays until the player answers.
void PhasePvP::OnMatchEnter(const Pack_ErrCode& packet) {
  if (packet.errCode == ErrCode::ErrorNone) {
    m_isMatchEntered = true;
    return;
  }
  Debug::LogError(ToText(packet.errCode));
  const PanelPopupMessage::CallbackVoid backToMenu{this, &PhasePvP::BackToMainMenu};
  using Localization::Get;
  switch (packet.errCode) {
    case ErrCode::Error_Inactive_stage_request:
      return PanelPopupMessage::ShowOk(Get("MessageBox_EventStageCloseTitle"), Get("MessageBox_EventStageClose"),
                                       backToMenu);
    case ErrCode::MatchStateMismatch:
      // The server is told to drop its stale match at once, without waiting for the player to
      // close the message.
      Send(C2GSProtocol::MatchLeave);
      return PanelPopupMessage::ShowOk(Get("MessageBox_NoMatchPlayerTitle"), Get("Match_Error"), backToMenu);
    default: return PanelPopupMessage::ShowOk(Get("Network_Cutoff"), ToText(packet.errCode), backToMenu);
  }
}

void PhasePvP::OnMatchCancel(const Pack_ErrCode& packet) {
  // Done before the code is examined, so that the player can press back again even when the
  // default case below keeps the phase.
  if (_VSMatchingPopup) _VSMatchingPopup->BackBtnActivate();
  const PanelPopupMessage::CallbackVoid leave{this, [this] {
                                                m_isMatchEntered = false;
                                                BackToMainMenu();
                                              }};
  using Localization::Get;
  switch (packet.errCode) {
    case ErrCode::ErrorNone:
      if (_VSMatchingPopup) _VSMatchingPopup->BackOut();
      // An accepted cancel leaves at once. The two refusals below pass the same callback to a
      // message box, which delays it until the player confirms.
      return leave();
    case ErrCode::Error_Inactive_stage_request:
      return PanelPopupMessage::ShowOk(Get("MessageBox_EventStageCloseTitle"), Get("MessageBox_EventStageClose"),
                                       leave);
    case ErrCode::Stage_AI_Off_And_ExpireTime:
      return PanelPopupMessage::ShowOk(Get("MessageBox_NoMatchPlayerTitle"), Get("Match_Error"), leave);
    default: return Debug::LogError(Format("MatchCancel >> {0}", packet.errCode));
  }
}

void PhasePvP::OnMatchInfo(const Pack_MatchInfo& packet) {
  m_nSeed = packet.randomSeed;
  // Set here too, because a rematch comes without OnMatchEnter: OnEnter cleared the flag when the
  // result arrived, and the ready message needs it.
  m_isMatchEntered = true;
  ChangeState(State::GetRival);
}

void PhasePvP::OnMatchStart() { SetReadyToStart(); }

void PhasePvP::OnMatchEnd(const Pack_MatchEnd& /*packet*/) {
  m_isMatchEntered = false;
  // The end can arrive while this side still waits for the start. No start message is then
  // awaited: the machine goes on to the play, and a ready message that is still pending is
  // cancelled by the change of state.
  if (m_targetState == State::SendReadyToStart) SetReadyToStart();
}

void PhasePvP::OnPlayerLeave(const Pack_Int64& packet) {
  // The rival's leaving is ignored here, as is the player's own when no match is entered, so a
  // late message cannot end a new search.
  if (m_isMatchEntered && UserManager::Instance().IsLocalPlayer(packet.bigInt)) BackToMainMenu();
}

// Agreement alone loads nothing: the rematch begins when OnMatchInfo brings its seed.
void PhasePvP::OnRematchResult(const Pack_ErrCode& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return;
  m_isRematchStart = true;
  FriendVsManager::Instance().UpdatePhaseState();
}

void PhasePvP::OnEmoticon(std::int64_t id, int value) {
  // The local player's own emoticon is skipped, and outside the result state there is no screen
  // here to show one.
  if (UserManager::Instance().IsLocalPlayer(id) || !m_isResultState) return;
  if (PanelVSResult* result = ResultScreen(); result && result->IsIn()) {
    result->PlayEmoticon(id, static_cast<Enum_Emoticon>(value));
  }
}

// Last part of a server change: the new connection is registered, so the ping that ChangeServer
// stopped starts again before the change is reported as complete.
void PhasePvP::OnRegistResult(const Pack_FrontServerRegistResult& packet) {
  if (packet.code != ErrCode::ErrorNone) return;
  Authenticator::Instance().ConnectPing(false);
  ChangeState(State::CompleteChangeServer);
}

void PhasePvP::ChangeServer() {
  std::string ip;
  std::uint16_t port = 0;
  // Fills in the address and also m_ServerType, which CompleteChangeServer later sends with its
  // request.
  if (!FriendVsManager::Instance().GetTargetServerInfo(ip, port, m_ServerType)) {
    Debug::LogError("ChangeServer:GetTargetServerInfo Error");
    return onClickBack();
  }
  // Stopped before the connection is replaced, and started again only in OnRegistResult. Once
  // connected, the callback registers with the new server, and its answer carries the machine on.
  Authenticator::Instance().StopPing();
  SessionManager::Instance().ConnectGameServer(
      ip, port, {this, [] { Authenticator::Instance().RegistFrontServer(); }}, [](const ErrorInfo&) {}, false);
}

void PhasePvP::OnFinalAcceptedFriendBattle(const Pack_FinalAcceptedFriendBattle& packet) {
  FriendVsManager::Instance().SendStartFriendBattle(false);
  if (_VSMatchingPopup) _VSMatchingPopup->LoadData(packet.i32StageID);
}

void PhasePvP::OnErrorFriendBattle(const Pack_ErrCode& packet) {
  // The error can come after the battle was given up, and then there is nothing left to leave.
  if (!FriendVsManager::Instance().IsFriendVSActivated()) return;
  const auto leave = [this] {
    ClearForFriendBattle();
    BackToMainMenu();
  };
  // A closed stage is explained first, and the player leaves on confirming it. Any other error
  // leaves at once.
  if (packet.errCode != ErrCode::Error_Inactive_stage_request) return leave();
  using Localization::Get;
  PanelPopupMessage::ShowOk(Get("MessageBox_EventStageCloseTitle"), Get("MessageBox_EventStageClose"), {this, leave});
}

void PhasePvP::OnRefusedFriendBattle(const Pack_String& packet) {
  // A refusal from someone outside the current friend battle must not end it.
  if (!FriendVsManager::Instance().IsFriendBattlePlayer(packet.str)) return;
  ClearForFriendBattle();
  BackToMainMenu();
}
