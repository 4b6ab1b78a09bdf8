#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "core/Singleton.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/SocialRecords.h"
#include "social/network/FacebookInterface.h"

class Texture;

// Friends who play, and the battles between them. It keeps the friends' names from the social network and their records
// from the server, page by page; it turns the server's friend-battle messages into floating notices, shown one at a
// time and held back during a match; it maps each venue to one the player can pay for, and starts the agreed match.
class FriendVsManager : public Singleton<FriendVsManager> {
 public:
  // A higher kind is shown first.
  NESTED_ENUM(DisplayOrder, Noti_CantPlay, Noti_Recommendation, Noti_ReqMatch, Noti_LastConfirm, Noti_LastConfirmReply,
              Max);

  struct UnitData {
    std::int64_t id = 0;
    std::string fb_id;
  };

  // One notice. A refusal holds a withdrawing requester in `requested` and a refusing friend in `requester`.
  struct NotiData {
    static std::shared_ptr<NotiData> GetEmpty(DisplayOrder order);

    DisplayOrder order = DisplayOrder::Noti_CantPlay;
    int key_value = 0;   // the venue to play, one the player can pay for
    int prev_value = 0;  // the venue as the server sent it
    UnitData requester;
    UnitData requested;
  };
  using Noti = std::shared_ptr<NotiData>;
  using NotiAction = Delegate<void(const Noti&)>;

  struct NameData {
    std::string first;
    std::string last;
  };

  struct SocialFriendData {
    std::int64_t RequstResetTick = 0;  // from when the friend may be challenged again; 0: now
    SocialFriendInfo FriendInfo;
  };
  using FriendRecord = std::shared_ptr<SocialFriendData>;

  // One row of the versus-friends list.
  struct VsFriendData {
    bool IsRequestReady() const;
    void SetDurationTime();
    void Clear() { tex.reset(); }

    std::string strFBUserID;
    std::string strNickName;
    int Level = 0;
    std::int64_t WinningChips = 0;  // below 0: the row shows the records against the player instead
    bool IsOnline = false;
    std::string strBuildVersion;
    int Revision = 0;
    bool IsRavelinFriend = false;
    std::string imgUrl;
    std::int64_t RequstResetTick = 0;
    bool IsEqualBuildVersion = false;
    bool IsEqualRevision = false;
    int iWinCnt = 0;
    int iLoseCnt = 0;
    std::int64_t LastLoginTicks = 0;
    std::int64_t LastBattleTicks = 0;
    std::shared_ptr<Texture> tex;  // shared with the list's picture map, which downloaded it
    Delegate<void()> callback;     // redraws the widget that shows the row
  };
  using FriendRow = std::shared_ptr<VsFriendData>;

  static constexpr int kFriendsPerPage = 20;
  static constexpr float kNextNoticeDelay = 0.1f;
  static constexpr float kRecommendationTick = 0.01f;  // the timer's poll
  static constexpr float kDefaultLifeTime = 5;

  // --- Notices and battles

  // Spelled so by the login that calls it.
  void Initiailize();
  void UpdateInfos(const std::vector<RegistedFriendBattleInfo>& list);
  void AddFightEvent(const RegistedFriendBattleInfo& info, bool execute_event);
  void AddFinalReplyEvent(std::int64_t requested_id, const std::string& requested_fb_id, int stage_id,
                          bool execute_event);
  void AddLastConfirmReply(const RegistedFriendBattleInfo& info);
  void AddLoginEvent(const std::string& fb_id, bool execute_event);
  void AddRefusalEvent(const std::string& fb_id, bool is_by_requester);
  void SetTargetServerInfo(const Pack_ChangeFrontServerInfo& data) { m_targetServerInfo = data; }

  // A pause closes an open notice as if its time ran out.
  void SetPause(bool pause);
  bool IsPaused() const { return m_isPaused; }
  void ExecuteDelayedEvent();
  void PlayRandomRecommand();
  void UpdatePhaseState();
  void ShowStageSelectPopup(const std::string& fb_id, const std::string& nick,
                            Delegate<void(const std::string&)> callback);

  bool IsFriendVSActivated() const { return m_activatedBattleInfo != nullptr; }
  bool IsFriendBattlePlayer(const std::string& fb_id) const;
  bool IsForceRequestedSend = false;
  bool SendStartFriendBattle(bool is_requester);
  void SendRejectFriendBattle();
  void SendRejectFriendBattle(bool byRequester, std::int64_t opponent_id, const std::string& opponent_fb_id);
  bool GetTargetServerInfo(std::string& ip, std::uint16_t& port, CommonDefines::EChangeServerType& type);
  void ClearActivated();
  void Clear();

  // The venue to play instead of `id`, one the player can pay for where there is one; 0 for none.
  static int GetPlayableStageID(int id);
  // Of a bingo, random or versus venue; none when it has no row.
  static std::optional<int> GetTotalFee(int stage_id);
  static bool IsInGameState();

  const Noti& ProcessingData() const { return m_ProcessingData; }
  const Noti& ActivatedBattle() const { return m_activatedBattleInfo; }
  const std::deque<Noti>& Notis(DisplayOrder order) const { return m_listNotis.at(static_cast<int>(order)); }
  const std::vector<Noti>& DelayedNotis() const { return m_listDelayedNotis; }

  // --- Friend lists

  void OnResSimpleFriendLists(bool success, const FacebookInterface::Result& result);
  void SendFBFriendLists();
  std::string GetFriendNick(const std::string& fb_id) const;
  std::string GetFriendFullName(const std::string& fb_id) const;
  int FriendCount() const { return static_cast<int>(m_dicFriendList.size()); }
  // Pages hold 20 friends.
  int MaxPage() const { return FriendCount() == 0 ? 0 : (FriendCount() + kFriendsPerPage - 1) / kFriendsPerPage; }
  bool IsGetFriends() const { return m_isGetFriends; }
  std::int16_t CurFriendsPage() const { return m_CurFriendsPage; }
  void SetFriendsPage(std::int16_t page) { m_CurFriendsPage = page; }
  void ResetFriendsPage() { m_CurFriendsPage = 1; }
  void UpdateRavelinFriendList(const SocialFriendInfo& info, std::int16_t page_num);
  const std::vector<FriendRecord>* GetFriendDataInPage(std::int16_t page) const;
  const std::map<std::string, FriendRecord>& FriendOnlineList() const { return m_dicRavelinFriendList; }
  int GetFriendOnlineCount() const;
  void SyncAllFriendData();
  void RequestReset(const std::string& fb_id);
  void UpdateFriendRequestTime(const std::string& fb_id, std::int64_t ResetTick);
  void ClearFriendsData();

  std::vector<FriendRow> m_listFriends;
  std::string strFriendsPaging;

 private:
  using NotiList = std::deque<Noti>;

  void AddTail(const Noti& noti, bool execute_event);
  void ApplyCap();
  bool OmitData(DisplayOrder order, const std::string& fb_id) const;
  Noti GetData();
  void Execute();
  void ExecuteNext();
  void RemoveData(DisplayOrder order, const std::string& fb_id);
  // The OK and close actions of a notice, in a match or out of one.
  std::pair<NotiAction, NotiAction> ActionsOf(DisplayOrder order, bool in_game);
  NotiList& ListOf(DisplayOrder order) { return m_listNotis.at(static_cast<int>(order)); }

  void OnExecute_Recommendation(const Noti& n);
  void OnCallback_SelectStage(const std::string& fb_id, int stage_id);
  void OnExeucte_Reply(const Noti& n);
  void OnExecute_Play(const Noti& n);
  void OnCallback_Reply(const Noti& n, bool accept);
  void OnCallback_Play(const Noti& n, bool accept);
  void OnExecute_Reject(const Noti& n);
  void OnExecute_LastReject(const Noti& n);
  void OnExecute_LastRejectReply(const Noti& n);
  void OnExecute_PlayByRequested(const Noti& n);
  void OnExecute_Later(const Noti& n);
  void OnExecute_Next(const Noti& n);
  // Pays for the venue when it can, or offers a chip pack; `answer` gets whether the player goes on.
  void CheckFee(const Noti& n, std::string_view step, Delegate<void(const Noti&, bool)> answer);
  void RefuseAsRequested(const Noti& n);
  void RefuseAsRequester(const Noti& n);

  void SetRandomRecommandEvent(bool add);
  void OnRandomRecommandNoti(int);
  void ProcessStartMatch(const UnitData& requester, int stage_id, const UnitData& requested);
  void OnDelayedChangePhase(int);
  void OnDelayedExecute(int);

  static std::string OwnFbId();
  static std::int64_t OwnId();

  std::array<NotiList, 5> m_listNotis;
  bool m_isInit = false;
  bool m_isPaused = true;
  std::vector<Noti> m_listDelayedNotis;
  Noti m_ProcessingData;
  Noti m_activatedBattleInfo;
  std::optional<Pack_ChangeFrontServerInfo> m_targetServerInfo;

  bool m_isGetFriends = false;
  bool m_isReadyToSend = false;
  std::map<std::string, NameData> m_dicFriendList;
  std::map<std::string, FriendRecord> m_dicRavelinFriendList;
  std::map<std::int16_t, std::vector<FriendRecord>> m_dicRavelinFriendInPage;
  std::int16_t m_CurFriendsPage = 1;
};
