#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/SocialRecords.h"
#include "online/session/MessageListener.h"

struct ShootData;

// Sends the requests of a match and of friend battles, and hands the server's messages to the match and the account
// model before any phase or panel sees them. It keeps no state.
class MatchNetworkFrame final : public Singleton<MatchNetworkFrame>, public IMessageListener {
 public:
  void Init();
  void BindMessages(MessageBindings& bind) const override;

  // Settled by NetworkManager
  void RequestUseItem(int tableId);
  void RequestItemAutoRecoverUpdate(int tableId, bool isAuto);

  // In a match
  void RequestUseItemCancel(int tableId);
  void RequestBingoBlockSelect(int offset);
  void RequestPlayEmoticon(std::int64_t id, int value);
  void RequestStartFreeBattle(int id);

  // The handshake of a friend battle
  void RequestFriendBattle(const std::string& fbId, int stageId);
  void RequestReplyFriendBattle(std::int64_t id, const std::string& fbId, int targetStageId);
  void RequestCancelFriendBattleByRequestedUser(std::int64_t opponentId, const std::string& opponentFbId);
  void RequestFinalReplyFriendBattle(std::int64_t id, const std::string& fbId, int stageId);
  void RequestCancelFriendBattleByRequester(std::int64_t id, const std::string& fbId);
  void RequestStartFriendBattle(std::int64_t id, const std::string& fbId);

 private:
  void OnCompetitorData();
  void OnCompetitorPvPHistory();
  void OnCompetitorEquipChanged();

  void MatchInfo(const Pack_MatchInfo& packet);
  void OnMatchStart();
  void OnRoundSync();
  void OnShoot(const Pack_HitSync& packet);
  void OnPenalty(const Pack_TimeOutPenalty& packet);
  void OnPlayerLeave(const Pack_Int64& packet);
  void OnMatchEnd(const Pack_MatchEnd& packet);
  void OnVerifyConnection();
  void OnNotifyRandomStageField(const Pack_MatchRandomStageField& packet);
  void OnNotifyBingoBlockInfo(const Pack_NotifyBingoBlockInfo& packet);
  void OnPull(std::int64_t id, bool isPull);
  void OnFire(std::int64_t id, const ShootData& data);

  void OnUseItemResult(const Pack_UseItem& packet);
  void OnUseItemCancelResult(const Pack_UseItem& packet);
  void OnItemAutoRecover(const Pack_ErroCodeInt32& packet);

  void OnErrorFriendBattle(const Pack_ErrCode& packet);
  void OnRequestedFriendBattle(const Pack_RequestedFriendBattleInfo& packet);
  void OnRefusedFriendBattleByRequestedUser(const Pack_String& packet);
  void OnRefusedFriendBattleByRequester(const Pack_String& packet);
  void OnAcceptedFriendBattleByRequestedUser(const Pack_AcceptedFriendBattleInfo& packet);
  void OnFinalAcceptedFriendBattle(const Pack_FinalAcceptedFriendBattle& packet);
};
