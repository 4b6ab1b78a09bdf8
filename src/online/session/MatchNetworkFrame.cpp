/*
 * Links the socket messages of a match to the game. Requests go out through the session or
 * NetworkManager, and BindMessages names the handler for each incoming message. Handlers pass
 * match events to the InGameManager if there is one, write the opponent's data into the rival
 * user, and hand friend battles to FriendVsManager. An agreed friend battle ends by placing its
 * stage and fees in GlobalData.
 */
#include "online/session/MatchNetworkFrame.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/Packable.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MessageBindings.h"
#include "online/session/SessionManager.h"
#include "online/session/UnnumberedRecord.h"
#include "play/match/InGameManager.h"
#include "play/shooting/ShootData.h"
#include "social/friends/FriendVsManager.h"

namespace {

namespace To = C2GSProtocol;
using CommonDefines::RelayProtocol;

// Takes no packet at all for a bare command such as MatchVerifyConnectionOK.
void Send(RmiID command, const auto&... packet) { SessionManager::Instance().SendMessage(command, packet...); }

// Null outside the main scene.
InGameManager* Match() { return InGameManager::Instance_noneCreate(); }

// Callers count on a rival user being there.
UserData& Rival() { return *UserManager::Instance().RivalUser(); }

// Of the rival's items only the ids of the worn ones travel.
void EquipRival() {
  UserData& rival = Rival();
  for (const int id : rival.playerData->EquipIdList) rival.Items.push_back(GameItem::MakeCompetitorDummy(id));
  // Sorted by table id before the equipment list is built; equal ids keep the order in which they
  // are worn.
  std::ranges::stable_sort(rival.Items, {}, &GameItem::TableID);
  rival.playerData->MakeEquipGameList(rival.Items);
}

void SetItemState(const Pack_UseItem& use, Enum_ConsumeItemState state) {
  // A session id that belongs to no known player is ignored.
  if (const auto player = UserManager::Instance().GetPlayerData(use.sessionID)) {
    player->SetConsumeItemState(use.tableID, state);
  }
}

// The three stage tables have different row types but are read in the same way, so the caller
// picks the row type.
template <class StageRow>
void SelectStage(int id) {
  const auto stage = TableManager::GetData<StageRow>(id);
  // An unknown id leaves the former selection whole, as nothing is written before this check.
  if (!stage) return;
  GlobalData& session = GlobalData::Instance();
  session.reward_chip = TableManager::GetRewardChip(stage);
  session.rent_fee = TableManager::GetRentFee(stage);
  session.entry_fee = TableManager::GetEntryFee(stage);
  session.selected_pvp_id = id;
}

}  // namespace

void MatchNetworkFrame::Init() {
  // Can be called again without harm to the bindings: the listener is initialised only once.
  if (!Listener().IsInitialized()) Listener().Initialize(*this);
}

void MatchNetworkFrame::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  using Frame = MatchNetworkFrame;
  // The handler's type is left open, because some handlers take a packet and others take nothing.
  const auto on = [&bind](RmiID command, auto handler) { bind.On(command, eMethodSequence::First, handler); };

  on(MatchCompetitorInfo, &Frame::OnCompetitorData);
  on(MatchCompetitorHistory, &Frame::OnCompetitorPvPHistory);
  on(CompetitorEquipChanged, &Frame::OnCompetitorEquipChanged);

  // The namespace is spelled out because the plain name would find this class's own method
  // MatchInfo first.
  on(GS2CProtocol::MatchInfo, &Frame::MatchInfo);
  on(MatchStart, &Frame::OnMatchStart);
  on(RoundStart, &Frame::OnRoundSync);
  on(HitAndTurnSync, &Frame::OnShoot);
  on(TimeOutPenalty, &Frame::OnPenalty);
  on(MatchPlayerLeave, &Frame::OnPlayerLeave);
  on(MatchEnd, &Frame::OnMatchEnd);
  on(MatchVerifyConnection, &Frame::OnVerifyConnection);
  on(NotifyRandomStageField, &Frame::OnNotifyRandomStageField);
  // Bingo and random stages announce their field with the same packet, so one handler serves both.
  on(NotifyBingoStageField, &Frame::OnNotifyRandomStageField);
  on(NotifyBingoBlockInfo, &Frame::OnNotifyBingoBlockInfo);
  // Relayed messages have ids of their own, RelayProtocol instead of RmiID, and so are bound by a
  // separate call.
  bind.OnRelay(RelayProtocol::OnPull, eMethodSequence::First, &Frame::OnPull);
  bind.OnRelay(RelayProtocol::OnFire, eMethodSequence::First, &Frame::OnFire);

  on(UseItemResult, &Frame::OnUseItemResult);
  on(UseItemCancelResult, &Frame::OnUseItemCancelResult);
  on(AutoRecoverResult, &Frame::OnItemAutoRecover);

  on(NotifyErrorFriendBattle, &Frame::OnErrorFriendBattle);
  on(NotifyRequestedFriendBattleInfo, &Frame::OnRequestedFriendBattle);
  on(NotifyRefusedFriendBattleByRequestedUser, &Frame::OnRefusedFriendBattleByRequestedUser);
  on(NotifyRefusedFriendBattleByRequester, &Frame::OnRefusedFriendBattleByRequester);
  on(NotifyAcceptedFriendBattleByRequestedUser, &Frame::OnAcceptedFriendBattleByRequestedUser);
  on(NotifyFinalAcceptedFriendBattleByRequester, &Frame::OnFinalAcceptedFriendBattle);
}

// The callback is the same method that BindMessages ties to UseItemResult, so an item takes effect
// in one way whether the result comes through NetworkManager or as a socket message.
void MatchNetworkFrame::RequestUseItem(int tableId) {
  NetworkManager::Instance().RequestUseItem({this, &MatchNetworkFrame::OnUseItemResult}, tableId);
}

void MatchNetworkFrame::RequestItemAutoRecoverUpdate(int tableId, bool isAuto) {
  NetworkManager::Instance().RequestItemAutoRecoverUpdate({this, &MatchNetworkFrame::OnItemAutoRecover},
                                                          {tableId, isAuto});
}

// Has no callback: the answer comes as UseItemCancelResult, and the item's state stays as it is
// until then.
void MatchNetworkFrame::RequestUseItemCancel(int tableId) { Send(To::UseItemCancel, Pack_Int32{tableId}); }

void MatchNetworkFrame::RequestBingoBlockSelect(int offset) {
  Send(To::SelectBingoBlockRequest, Pack_SelectBingoBlockRequest{offset});
}

// The emoticon travels under the relay id OnNextShot, for which this class binds no handler.
void MatchNetworkFrame::RequestPlayEmoticon(std::int64_t id, int value) {
  SessionManager::Instance().SendRelayMessage(RelayProtocol::OnNextShot, id, value);
}

void MatchNetworkFrame::RequestStartFreeBattle(int id) {
  Send(To::MatchEnterRequestWithVideoAd, Pack_MatchRequest{id});
}

// Opens the exchange for a friend battle. The invited player accepts or refuses, the requester
// then confirms or withdraws, and each of these answers has its own request below.
void MatchNetworkFrame::RequestFriendBattle(const std::string& fbId, int stageId) {
  Send(To::NotifyRequestFriendBattle, Pack_RequestFriendBattle{fbId, stageId});
}

// The packet takes the Facebook id before the user id, the reverse of the parameters; the other
// friend battle replies do the same.
void MatchNetworkFrame::RequestReplyFriendBattle(std::int64_t id, const std::string& fbId, int targetStageId) {
  Send(To::NotifyAcceptFriendBattleByRequestedUser, Pack_AcceptFriendBattleInfo{fbId, id, targetStageId});
}

void MatchNetworkFrame::RequestCancelFriendBattleByRequestedUser(std::int64_t opponentId,
                                                                 const std::string& opponentFbId) {
  Send(To::NotifyRefuseFriendBattleByRequestedUser, Pack_RefuseFriendBattleInfo{opponentFbId, opponentId});
}

// The requester's confirmation is needed after the friend has accepted; the friend's acceptance
// alone does not settle the battle.
void MatchNetworkFrame::RequestFinalReplyFriendBattle(std::int64_t id, const std::string& fbId, int stageId) {
  Send(To::NotifyFinalAcceptFriendBattleByRequester, Pack_FinalAcceptFriendBattleInfo{fbId, id, stageId});
}

void MatchNetworkFrame::RequestCancelFriendBattleByRequester(std::int64_t id, const std::string& fbId) {
  Send(To::NotifyRefuseFriendBattleByRequester, Pack_RefuseFriendBattleInfo{fbId, id});
}

void MatchNetworkFrame::RequestStartFriendBattle(std::int64_t id, const std::string& fbId) {
  Send(To::NotifyStartFriendBattle, Pack_StartFriendBattleInfo{fbId, id});
}

// Takes no packet: the message being handled is unpacked straight into the existing rival player.
// EquipRival must come after it, as it reads the worn ids that have just arrived.
void MatchNetworkFrame::OnCompetitorData() {
  Player& rival = *UserManager::RivalPlayer();
  Packable::SetMessage(rival, Listener().InvokeMessage);
  Debug::LogWarning(Format("competitor : {0} Index : {1}", rival.SessionID, rival.TeamIndex));
  EquipRival();
}

void MatchNetworkFrame::OnCompetitorPvPHistory() {
  Packable::SetMessage(*UnnumberedRecord(Rival().Histories), Listener().InvokeMessage);
}

void MatchNetworkFrame::OnCompetitorEquipChanged() {
  // EquipRival appends, so without this the old equipment would stay beside the new.
  Rival().Items.clear();
  EquipRival();
}

void MatchNetworkFrame::MatchInfo(const Pack_MatchInfo& packet) {
  // A message that comes when there is no match is dropped; the handlers below do the same.
  if (Match()) Match()->SetMatchInfo(packet);
}

// The message carries no team, so team 0 is set as the starting one every time.
void MatchNetworkFrame::OnMatchStart() {
  if (Match()) Match()->SetStartTeamIndex(0);
}

void MatchNetworkFrame::OnRoundSync() {
  if (Match()) Match()->ProcessReadyToShot();
}

void MatchNetworkFrame::OnShoot(const Pack_HitSync& packet) {
  if (Match()) Match()->SetFireEvent(packet);
}

void MatchNetworkFrame::OnPenalty(const Pack_TimeOutPenalty& packet) {
  if (Match()) Match()->SetPenaltyEvent(packet);
}

void MatchNetworkFrame::OnPlayerLeave(const Pack_Int64& /*packet*/) {
  if (Match()) Match()->SetPlayerOut();
  // Done even without a match, since the displayed chips belong to the player and not to the
  // scene.
  UserManager::LocalPlayer()->ClearDisplayChip();
}

// The rank request and the chip display do not depend on a match, so they are handled even if the
// scene is gone; only the closing of the game needs it.
void MatchNetworkFrame::OnMatchEnd(const Pack_MatchEnd& packet) {
  if (packet.needPropertyUpdate) AccountNetworkFrame::Instance().RequestRankProperties();
  UserManager::LocalPlayer()->ClearDisplayChip();
  if (Match()) Match()->SetGameEnd(packet);
}

// Replies at once with an empty message, whether or not a match is loaded.
void MatchNetworkFrame::OnVerifyConnection() { Send(To::MatchVerifyConnectionOK); }

void MatchNetworkFrame::OnNotifyRandomStageField(const Pack_MatchRandomStageField& packet) {
  if (Match()) Match()->SetMatchRandomInfo(packet);
}

void MatchNetworkFrame::OnNotifyBingoBlockInfo(const Pack_NotifyBingoBlockInfo& packet) {
  if (Match()) Match()->SetBingoBlockInfo(packet);
}

void MatchNetworkFrame::OnPull(std::int64_t id, bool isPull) {
  if (Match()) Match()->ProcessPull(id, isPull);
}

void MatchNetworkFrame::OnFire(std::int64_t id, const ShootData& data) {
  if (Match()) Match()->SetFire(id, data);
}

// Has three outcomes: a reserved item is only marked, any other error is only logged, and success
// uses the item up for the user named by the session id, who need not be the local player. An
// unknown user or item is passed over.
void MatchNetworkFrame::OnUseItemResult(const Pack_UseItem& packet) {
  if (packet.errCode == ErrCode::ReservedUseItem) return SetItemState(packet, Enum_ConsumeItemState::Reserve);
  if (packet.errCode != ErrCode::ErrorNone) return Debug::LogError(packet.errCode);

  const auto user = UserManager::Instance().GetUserData(packet.sessionID);
  if (const auto item = user ? FindItem(user->Items, packet.tableID) : nullptr) user->playerData->UseItem(*item);
}

// Takes back the mark of a reserved item. If the cancelling failed, the item stays reserved.
void MatchNetworkFrame::OnUseItemCancelResult(const Pack_UseItem& packet) {
  if (packet.errCode == ErrCode::ErrorNone) SetItemState(packet, Enum_ConsumeItemState::None);
}

void MatchNetworkFrame::OnItemAutoRecover(const Pack_ErroCodeInt32& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return Debug::LogError(Format("OnItemAutoRecover : {0}", packet.errCode));
  // The local equipment list is built anew from the items, but only after a success.
  UserManager::LocalPlayer()->MakeEquipGameList(UserManager::Instance().LocalUser()->Items);
}

void MatchNetworkFrame::OnErrorFriendBattle(const Pack_ErrCode& packet) {
  Debug::LogError(Format("OnNotifyErrorFriendBattle : {0}", packet.errCode));
}

void MatchNetworkFrame::OnRequestedFriendBattle(const Pack_RequestedFriendBattleInfo& packet) {
  FriendVsManager::Instance().AddFightEvent(packet.cRequestedFriendBattleInfo, true);
}

// The flag tells who refused: false for the invited player, and true, in the next handler, for the
// requester.
void MatchNetworkFrame::OnRefusedFriendBattleByRequestedUser(const Pack_String& packet) {
  FriendVsManager::Instance().AddRefusalEvent(packet.str, false);
}

void MatchNetworkFrame::OnRefusedFriendBattleByRequester(const Pack_String& packet) {
  FriendVsManager::Instance().AddRefusalEvent(packet.str, true);
}

void MatchNetworkFrame::OnAcceptedFriendBattleByRequestedUser(const Pack_AcceptedFriendBattleInfo& packet) {
  FriendVsManager::Instance().AddFinalReplyEvent(packet.i64RequestedUserID, packet.strRequestedUserFBID,
                                                 packet.i32StageID, true);
}

// Bingo and random stages are tested first, and every other id is looked up among the PvP stages.
// An id found in no table changes nothing.
void MatchNetworkFrame::OnFinalAcceptedFriendBattle(const Pack_FinalAcceptedFriendBattle& packet) {
  const int id = packet.i32StageID;
  if (TableManager::IsBingoStage(id)) {
    SelectStage<TableHeader_BingoStageData>(id);
  } else if (TableManager::IsRandomStage(id)) {
    SelectStage<TableHeader_RandomStageData>(id);
  } else {
    SelectStage<TableHeader_PvPStageInfo_New3>(id);
  }
}
