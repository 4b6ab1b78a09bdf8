/*
 * Queues the notices of battles between friends, shows them one at a time in a floating panel, and
 * turns the player's answers into server requests or a match. Server lists and a timer fill one
 * queue for each kind of notice; Execute takes the next and holds it in m_ProcessingData until
 * OnDelayedExecute lets go of it. Notices put off during a match wait in m_listDelayedNotis for
 * ExecuteDelayedEvent. An accepted battle ends in ProcessStartMatch, which fills
 * m_activatedBattleInfo and GlobalData before the phase changes. The friend lists kept here supply
 * names, levels and the candidates for random recommendations.
 */
#include "social/friends/FriendVsManager.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/schedule/ExposureRule.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MatchNetworkFrame.h"
#include "play/match/Timer.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhasePvP.h"
#include "shell/startup/VersionManager.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/PanelPopUpFloatingVS.h"
#include "social/friends/PanelPopupExchange.h"
#include "social/friends/PanelPopupPvPSelect.h"

using CommonDefines::GameMode;
using CommonDefines::Phase;
using DisplayOrder = FriendVsManager::DisplayOrder;
using Noti = FriendVsManager::Noti;

namespace {

// A friend's refusal makes these kinds void; AddRefusalEvent takes them out of the queues.
constexpr std::array kBattleKinds{DisplayOrder::Noti_ReqMatch, DisplayOrder::Noti_LastConfirm,
                                  DisplayOrder::Noti_LastConfirmReply};

TimeSpan ConfigTime(std::string_view key) {
  return StaticUtil::StringToTimeSpan(TableManager::GetConfigValue<std::string>(key));
}

std::int64_t ServerTicks() { return GlobalData::Instance().GetServerTime().Ticks(); }

// The local player must exist whenever this is called.
Player& Me() { return *UserManager::LocalPlayer(); }

// Tests both sides, since the friend is the requester in some notices and the requested in others.
bool Names(const Noti& n, const std::string& fb_id) {
  return n->requester.fb_id == fb_id || n->requested.fb_id == fb_id;
}

// Calls `use` with the venue's row, of the table that its id names; false when the row is missing.
template <class Use>
bool WithStage(int id, Use use) {
  // The bingo test comes before the random test, here as in GetPlayableStageID, so both read an id
  // from the same table. `use` must accept all three row types.
  if (TableManager::IsBingoStage(id)) {
    const auto row = TableManager::GetData<TableHeader_BingoStageData>(id);
    if (row) use(*row);
    return row != nullptr;
  }
  if (TableManager::IsRandomStage(id)) {
    const auto row = TableManager::GetData<TableHeader_RandomStageData>(id);
    if (row) use(*row);
    return row != nullptr;
  }
  const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(id);
  if (row) use(*row);
  return row != nullptr;
}

// The chips a player must hold to enter: an entry fee of 100 and a rent of 20 need 120.
template <class Row>
int Fee(const Row& row) {
  return row.EntryFee + row.RentFee;
}

// A player exactly at the available level is not locked out.
bool IsRushLocked() { return Me().Level < TableManager::GetAvailableLevel(Enum_GameMode_Type::Rush); }

// Of the candidates, the dearest that the chips cover (the later of equals), else the one with the smallest id.
template <class Row>
int PickCandidate(const std::vector<const Row*>& candidates, std::int64_t chips) {
  // With fees of 100, 500 and 500 and 600 chips, the second 500 wins through the >=. With 50 chips
  // nothing is covered, and the lowest id comes back although its fee is out of reach; CheckFee
  // deals with the shortfall later. No candidates give 0, which the callers read as no venue.
  const Row* best = nullptr;
  for (const Row* row : candidates) {
    if (chips >= Fee(*row) && (!best || Fee(*row) >= Fee(*best))) best = row;
  }
  if (best) return best->ID;
  const auto lowest = std::ranges::min_element(candidates, {}, &Row::ID);
  return lowest == candidates.end() ? 0 : (*lowest)->ID;
}

// The friend's script puts the family name first.
bool IsFamilyNameFirst(std::string_view text) {
  // Decodes UTF-8: the lead byte gives the length and the top bits, and each further byte adds
  // six. EA B9 80 goes from 0xA to 0x2B9 to 0xAE40, a Hangul syllable.
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code = byte;
    std::size_t length = 1;
    if (byte >= 0xF0) {
      code = byte & 0x07;
      length = 4;
    } else if (byte >= 0xE0) {
      code = byte & 0x0F;
      length = 3;
    } else if (byte >= 0xC0) {
      code = byte & 0x1F;
      length = 2;
    }
    // A sequence cut off by the end of the text is decoded from the bytes there are; adding the
    // full length afterwards still ends the outer loop.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += length;
    const auto in = [code](char32_t from, char32_t to) { return code >= from && code <= to; };
    // Hangul syllables and letters, Chinese characters, and Japanese kana. A single such character
    // decides for the whole text.
    if (in(0xAC00, 0xD7A3) || in(0x3130, 0x3163) || in(0x1100, 0x1112) || in(0x4E00, 0x9FFF) || in(0x3040, 0x30FF)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Sets the kind alone; the caller fills in the sides and the venue that this kind needs.
Noti FriendVsManager::NotiData::GetEmpty(DisplayOrder order) {
  auto made = std::make_shared<NotiData>();
  made->order = order;
  return made;
}

// A reset tick of 0, as RequestReset sets it, makes the friend ready at once.
bool FriendVsManager::VsFriendData::IsRequestReady() const { return ServerTicks() >= RequstResetTick; }

void FriendVsManager::VsFriendData::SetDurationTime() {
  // The same setting gives battle notices their life in Execute, so the wait for a new request is
  // as long as such a notice stays up.
  RequstResetTick = ServerTicks() + ConfigTime("FriendFloatingPopUp_Duration").Ticks();
}

std::string FriendVsManager::OwnFbId() { return Me().FBUserID; }
std::int64_t FriendVsManager::OwnId() { return Me().SessionID; }

// --- Intake

void FriendVsManager::Initiailize() {
  // The queues accept notices from here on, but Execute shows none before SetPause(false).
  m_isInit = true;
  m_isPaused = true;
  FacebookInterface::Instance().RequestSimpleRavelinFriends({this, &FriendVsManager::OnResSimpleFriendLists},
                                                            TableManager::GetConfigValue<int>("FriendsListMaxCnt"));
}

// The server's list replaces all that is queued, recommendations and refusals included, but leaves
// alone the delayed notices and the one being processed. In each step the player's own move is
// skipped, so that a notice stands for something the friend did.
void FriendVsManager::UpdateInfos(const std::vector<RegistedFriendBattleInfo>& list) {
  if (m_isInit) {
    for (NotiList& notis : m_listNotis) notis.clear();
  }
  const std::int64_t own = OwnId();
  using Step = CommonDefines::EFriendBattleStep;
  for (const RegistedFriendBattleInfo& info : list) {
    switch (info.eStep) {
      case Step::Waiting:
        if (own != info.i64RequesterID) AddFightEvent(info, false);
        break;
      case Step::AcceptByRequestedUser:
        if (own != info.i64RequestedUserID) {
          AddFinalReplyEvent(info.i64RequestedUserID, info.strRequestedUserFBID, info.i32StageID, false);
        }
        break;
      case Step::FinalAcceptByRequester:
        if (own != info.i64RequesterID) AddLastConfirmReply(info);
        break;
      default: Debug::LogError("FriendVsManager::AddEvent : " + std::string(EnumName(info.eStep)));
    }
  }
  // The entries were added without executing, so the choice falls on the highest order in the
  // whole list and not on whichever entry came first.
  Execute();
}

void FriendVsManager::AddTail(const Noti& noti, bool execute_event) {
  if (!m_isInit) return;
  ListOf(noti->order).push_back(noti);
  // The cap comes before Execute and counts the new notice too, so with full queues the newcomer
  // may itself be dropped.
  ApplyCap();
  if (execute_event) Execute();
}

// Keeps the first `max` notices, counted from the highest order down and from the front of each
// queue. With a cap of 3, two notices at order 4, two at order 2 and one at order 0, both of order
// 4 and the front one of order 2 stay. A setting of 0 or less means no cap.
void FriendVsManager::ApplyCap() {
  const int max = TableManager::GetConfigValue<int>("FriendFloatingPopUp_MaxAmount");
  if (max <= 0 || !m_isInit) return;
  int kept = 0;
  for (int order = 4; order >= 0; --order) {
    NotiList& notis = m_listNotis.at(order);
    // The count runs on across the queues, so it must stay outside the loop.
    std::erase_if(notis, [&](const Noti&) { return ++kept > max; });
  }
}

void FriendVsManager::AddFightEvent(const RegistedFriendBattleInfo& info, bool execute_event) {
  // The venue asked for may be too dear or locked for this player, so a playable one of the same
  // kind can take its place.
  const int mapped = GetPlayableStageID(info.i32StageID);
  if (mapped <= 0) {
    Debug::LogError(Format("AddFightEvent : Not Exist Playable Stage >> {0}", info.i32StageID));
    // This stands before the m_isInit test, so the requester gets an answer even while the queues
    // are not yet open.
    return SendRejectFriendBattle(false, info.i64RequesterID, info.strRequesterFBID);
  }
  if (!m_isInit) return;
  // A repeated request between the same two players replaces the queued one and moves to the back.
  std::erase_if(ListOf(DisplayOrder::Noti_ReqMatch), [&](const Noti& n) {
    return n->requested.fb_id == info.strRequestedUserFBID && n->requester.fb_id == info.strRequesterFBID;
  });
  const Noti noti = NotiData::GetEmpty(DisplayOrder::Noti_ReqMatch);
  noti->key_value = mapped;
  // The id as it was asked for is kept, because ExecuteDelayedEvent maps it afresh.
  noti->prev_value = info.i32StageID;
  noti->requester = {info.i64RequesterID, info.strRequesterFBID};
  noti->requested = {info.i64RequestedUserID, info.strRequestedUserFBID};
  AddTail(noti, execute_event);
}

void FriendVsManager::AddFinalReplyEvent(std::int64_t requested_id, const std::string& requested_fb_id, int stage_id,
                                         bool execute_event) {
  const int mapped = GetPlayableStageID(stage_id);
  if (mapped < 1) {
    Debug::LogError(Format("AddFinalReplyEvent : Not Exist Playable Stage >> {0}", stage_id));
    // Here the player is the requester, hence true, and the refusal goes to the friend who had
    // accepted.
    return SendRejectFriendBattle(true, requested_id, requested_fb_id);
  }
  if (!m_isInit) return;
  // The requested side is enough to find a duplicate, as the requester in these notices is the
  // player.
  std::erase_if(ListOf(DisplayOrder::Noti_LastConfirm),
                [&](const Noti& n) { return n->requested.fb_id == requested_fb_id; });
  const Noti noti = NotiData::GetEmpty(DisplayOrder::Noti_LastConfirm);
  noti->key_value = mapped;
  noti->prev_value = stage_id;
  noti->requested = {requested_id, requested_fb_id};
  noti->requester = {OwnId(), OwnFbId()};
  AddTail(noti, execute_event);
}

void FriendVsManager::AddLastConfirmReply(const RegistedFriendBattleInfo& info) {
  if (!m_isInit) return;
  std::erase_if(ListOf(DisplayOrder::Noti_LastConfirmReply), [&](const Noti& n) {
    return n->requested.fb_id == info.strRequestedUserFBID && n->requester.fb_id == info.strRequesterFBID;
  });
  const Noti noti = NotiData::GetEmpty(DisplayOrder::Noti_LastConfirmReply);
  // The venue is not mapped again: the requester has finally accepted this one, and
  // ExecuteDelayedEvent leaves it alone too.
  noti->key_value = noti->prev_value = info.i32StageID;
  noti->requester = {info.i64RequesterID, info.strRequesterFBID};
  noti->requested = {info.i64RequestedUserID, info.strRequestedUserFBID};
  AddTail(noti, false);
}

void FriendVsManager::AddLoginEvent(const std::string& fb_id, bool execute_event) {
  // A friend whose notice of higher order is being processed needs no recommendation.
  if (OmitData(DisplayOrder::Noti_Recommendation, fb_id) || !m_isInit) return;
  std::erase_if(ListOf(DisplayOrder::Noti_Recommendation), [&](const Noti& n) { return n->requested.fb_id == fb_id; });
  const Noti noti = NotiData::GetEmpty(DisplayOrder::Noti_Recommendation);
  noti->requested.fb_id = fb_id;
  AddTail(noti, execute_event);
}

void FriendVsManager::AddRefusalEvent(const std::string& fb_id, bool is_by_requester) {
  // A refusal by the player is no news to the player.
  if (fb_id == OwnFbId()) return;
  // Lets the player challenge this friend again without waiting for the reset time.
  RequestReset(fb_id);
  const auto isTheFriends = [&](const Noti& n) {
    return (is_by_requester ? n->requester.fb_id : n->requested.fb_id) == fb_id;
  };
  if (m_isInit) {
    for (DisplayOrder order : kBattleKinds) std::erase_if(ListOf(order), isTheFriends);
  }
  // Battle notices that were put off are void as well; this comes before the OmitData test, so
  // they go even when no new notice is made.
  std::erase_if(m_listDelayedNotis, isTheFriends);
  if (OmitData(DisplayOrder::Noti_CantPlay, fb_id) || !m_isInit) return;

  const Noti noti = NotiData::GetEmpty(DisplayOrder::Noti_CantPlay);
  // The friend goes into the slot opposite to the one isTheFriends reads, and the other stays
  // empty. Execute takes whichever is filled, and the duplicate test below looks at the same slot.
  UnitData& slot = is_by_requester ? noti->requested : noti->requester;
  slot.fb_id = fb_id;
  std::erase_if(ListOf(DisplayOrder::Noti_CantPlay),
                [&](const Noti& n) { return (is_by_requester ? n->requested.fb_id : n->requester.fb_id) == fb_id; });
  AddTail(noti, true);
}

// --- Showing

bool FriendVsManager::OmitData(DisplayOrder order, const std::string& fb_id) const {
  // The comparison is strict, so a notice of the same order does not hold back another about the
  // same friend.
  return m_isInit && m_ProcessingData && m_ProcessingData->order > order && Names(m_ProcessingData, fb_id);
}

Noti FriendVsManager::GetData() {
  if (!m_isInit) return nullptr;
  // The highest order is served first, and within an order the front notice, so a recommendation
  // waits until no battle notice is queued.
  for (int order = 4; order >= 0; --order) {
    NotiList& notis = m_listNotis.at(order);
    if (notis.empty()) continue;
    Noti first = notis.front();
    notis.pop_front();
    return first;
  }
  return nullptr;
}

void FriendVsManager::Execute() {
  // m_ProcessingData stays set while a notice is up and for the short delay after its answer.
  // Calls in that time do nothing, so this may be called after each change to the queues.
  if (m_isPaused || m_ProcessingData) return;
  const Noti noti = GetData();
  if (!noti) return;
  m_ProcessingData = noti;
  const bool in_game = IsInGameState();
  const bool isOnline = noti->order == DisplayOrder::Noti_Recommendation;
  const TimeSpan configured =
      ConfigTime(isOnline ? "FriendOnlineFloatingPopUp_Duration" : "FriendFloatingPopUp_Duration");
  // A setting of zero or less falls back to the default life.
  const float life = configured.Ticks() > 0 ? static_cast<float>(configured.TotalSeconds()) : kDefaultLifeTime;

  std::string friendId;
  switch (noti->order) {
    case DisplayOrder::Noti_CantPlay:
      // AddRefusalEvent fills just one side, so the one that is not empty is the friend.
      friendId = noti->requested.fb_id.empty() ? noti->requester.fb_id : noti->requested.fb_id;
      break;
    case DisplayOrder::Noti_Recommendation:
    case DisplayOrder::Noti_LastConfirm: friendId = noti->requested.fb_id; break;
    // In a request and in a last confirmation the player is the requested side, so the friend is
    // the requester.
    default: friendId = noti->requester.fb_id;
  }
  // Once this notice is up, the friend's queued notices of lower order are out of date.
  RemoveData(noti->order, friendId);

  const auto [ok, close] = ActionsOf(noti->order, in_game);
  auto* panel = PopupUI::Instance().GetPanel<PanelPopUpFloatingVS>("PanelPopUpFloatingVS");
  if (panel) {
    panel->SetData(noti, in_game, life, ok, close);
    UIPopupPanelManager::PlayTopPopup(panel, UIPopupPanelManager::kTopFriendNotice);
  }
  // Restarts the countdown, so the next recommendation comes a full period after this notice and
  // not right behind it.
  SetRandomRecommandEvent(true);
}

void FriendVsManager::RemoveData(DisplayOrder order, const std::string& fb_id) {
  // Only a battle notice clears the queues below it; the delayed notices of lower order are
  // cleared for any kind. Notices of the same order stay.
  if (order >= DisplayOrder::Noti_ReqMatch) {
    for (int lower = 0; lower < static_cast<int>(order); ++lower) {
      std::erase_if(m_listNotis.at(lower), [&](const Noti& n) { return Names(n, fb_id); });
    }
  }
  std::erase_if(m_listDelayedNotis, [&](const Noti& n) { return n->order < order && Names(n, fb_id); });
}

// Returns the action for accepting and the one for closing. During a match, accepting a battle or
// a recommendation merely puts the notice off, while a refusal still goes out at once. Each action
// must in the end lead to ExecuteNext, or m_ProcessingData stays set and no further notice
// appears.
std::pair<FriendVsManager::NotiAction, FriendVsManager::NotiAction> FriendVsManager::ActionsOf(DisplayOrder order,
                                                                                               bool in_game) {
  const NotiAction next{this, &FriendVsManager::OnExecute_Next};
  const NotiAction later{this, &FriendVsManager::OnExecute_Later};
  switch (order) {
    case DisplayOrder::Noti_Recommendation:
      return {in_game ? later : NotiAction{this, &FriendVsManager::OnExecute_Recommendation}, next};
    case DisplayOrder::Noti_ReqMatch:
      return {in_game ? later : NotiAction{this, &FriendVsManager::OnExeucte_Reply},
              {this, &FriendVsManager::OnExecute_Reject}};
    case DisplayOrder::Noti_LastConfirm:
      return {in_game ? later : NotiAction{this, &FriendVsManager::OnExecute_Play},
              {this, &FriendVsManager::OnExecute_LastReject}};
    case DisplayOrder::Noti_LastConfirmReply:
      return {in_game ? later : NotiAction{this, &FriendVsManager::OnExecute_PlayByRequested},
              {this, &FriendVsManager::OnExecute_LastRejectReply}};
    default: return {next, next};
  }
}

// The notice is not released here but in OnDelayedExecute, so nothing new can take the panel
// during the delay.
void FriendVsManager::ExecuteNext() {
  Timer::Instance().AddTimerEvent({this, &FriendVsManager::OnDelayedExecute}, kNextNoticeDelay);
}

void FriendVsManager::OnDelayedExecute(int) {
  // Must come before Execute, which returns at once while a notice is held.
  m_ProcessingData.reset();
  Execute();
}

void FriendVsManager::SetPause(bool pause) {
  // The flag changes first because Execute tests it.
  m_isPaused = pause;
  if (!pause) {
    Execute();
    return PlayRandomRecommand();
  }
  auto* panel = PopupUI::Instance().GetPanel<PanelPopUpFloatingVS>("PanelPopUpFloatingVS");
  if (panel && panel->IsIn()) panel->SetClose();
}

// The phase can change while a notice is up. The panel then gets the matching actions, so that
// accepting does not start a second match during play, and does start one after it.
void FriendVsManager::UpdatePhaseState() {
  auto* panel = PopupUI::Instance().GetPanel<PanelPopUpFloatingVS>("PanelPopUpFloatingVS");
  if (!panel || !panel->IsIn()) return;
  const DisplayOrder order = panel->GetDisplayOrder();
  if (order == DisplayOrder::Max) return;
  const bool in_game = IsInGameState();
  const auto [ok, close] = ActionsOf(order, in_game);
  panel->UpdateState(in_game, ok, close);
}

void FriendVsManager::ExecuteDelayedEvent() {
  // Walking backwards and pushing to the front keeps the order: A and B put off in turn are pushed
  // as B, then A, and stand as A, B ahead of the rest.
  for (auto it = m_listDelayedNotis.rbegin(); it != m_listDelayedNotis.rend(); ++it) {
    const Noti& n = *it;
    if (n->order == DisplayOrder::Noti_LastConfirm || n->order == DisplayOrder::Noti_ReqMatch) {
      // Chips and level may have changed since the notice was put off, so the venue is chosen
      // again from the id first asked for.
      n->key_value = GetPlayableStageID(n->prev_value);
      if (n->key_value <= 0) {
        // With no playable venue left the friend gets a refusal, sent from the side the player has
        // in this kind of notice.
        n->order == DisplayOrder::Noti_LastConfirm ? RefuseAsRequester(n) : RefuseAsRequested(n);
        continue;
      }
    }
    if (m_isInit) ListOf(n->order).push_front(n);
  }
  // Cleared after the loop, because `n` refers into this list.
  m_listDelayedNotis.clear();
  Execute();
}

// --- Actions

void FriendVsManager::OnExecute_Next(const Noti&) { ExecuteNext(); }

void FriendVsManager::OnExecute_Later(const Noti& n) {
  // Kept without any word to the server; the friend hears nothing until ExecuteDelayedEvent brings
  // the notice back.
  m_listDelayedNotis.push_back(n);
  ExecuteNext();
}

void FriendVsManager::OnExecute_Recommendation(const Noti& n) {
  ShowStageSelectPopup(n->requested.fb_id, GetFriendNick(n->requested.fb_id), nullptr);
}

void FriendVsManager::ShowStageSelectPopup(const std::string& fb_id, const std::string& nick,
                                           Delegate<void(const std::string&)> callback) {
  const auto found = m_dicRavelinFriendList.find(fb_id);
  // A friend missing from the list gets level -1, and the tests for a level of at least 0 then
  // close both modes. This is the friend's level; the player's own lock is applied in
  // GetPlayableStageID.
  const int level = found == m_dicRavelinFriendList.end() ? -1 : found->second->FriendInfo.i32Level;
  const bool canRush = level >= 0 && level >= TableManager::GetAvailableLevel(Enum_GameMode_Type::Rush);
  const bool canBingo = level >= 0 && level >= TableManager::GetAvailableLevel(Enum_GameMode_Type::Bingo);
  auto* panel = PopupUI::Instance().GetPanel<PanelPopupPvPSelect>("PanelPopupSelectVenue");
  if (!panel) return;
  panel->SetData(fb_id, nick, canRush, canBingo, {this, &FriendVsManager::OnCallback_SelectStage}, std::move(callback));
  UIPopupPanelManager::PlayPopup(panel);
}

void FriendVsManager::OnCallback_SelectStage(const std::string& fb_id, int stage_id) {
  // An id of 0 or less sends no request, but the queue still moves on below.
  if (stage_id > 0) {
    MatchNetworkFrame::Instance().RequestFriendBattle(fb_id, stage_id);
    if (!m_dicRavelinFriendList.contains(fb_id)) {
      Debug::LogError("OnCallback_SelectStage : Not Exist ID in Ravelin Friend list >> " + fb_id);
    }
  }
  // A chooser opened from the friends list while a notice shows leaves that notice to its own answer.
  const auto* notice = PopupUI::Instance().GetPanel<PanelPopUpFloatingVS>("PanelPopUpFloatingVS");
  if (!notice || !notice->IsIn()) ExecuteNext();
}

// Calls `answer` with false when the venue has no row, and with true when the chips cover the fee;
// holding exactly the fee is enough. Otherwise the delegate goes to the exchange popup and nothing
// is answered here. If the popup has nothing to offer, the answer is false, which the callbacks
// turn into a refusal.
void FriendVsManager::CheckFee(const Noti& n, std::string_view step, Delegate<void(const Noti&, bool)> answer) {
  const std::optional<int> fee = GetTotalFee(n->key_value);
  if (!fee) {
    const bool isRandom = TableManager::IsRandomStage(n->key_value) && !TableManager::IsBingoStage(n->key_value);
    Debug::LogError(Format("{0} : Not Exist {1}Stage Info", step, isRandom ? "Random " : ""));
    return answer(n, false);
  }
  if (Me().Chip() >= *fee) return answer(n, true);
  auto* exchange = PopupUI::Instance().GetPanel<PanelPopupExchange>("PanelPopupExchange");
  if (exchange && exchange->IsExistItemToBuy(n, answer)) return UIPopupPanelManager::PlayPopup(exchange);
  Debug::LogError(Format("{0} : SetData", step));
  answer(n, false);
}

void FriendVsManager::OnExeucte_Reply(const Noti& n) {
  CheckFee(n, "OnExecute_Reply", {this, &FriendVsManager::OnCallback_Reply});
}

void FriendVsManager::OnExecute_Play(const Noti& n) {
  CheckFee(n, "OnExecute_Play", {this, &FriendVsManager::OnCallback_Play});
}

void FriendVsManager::OnCallback_Reply(const Noti& n, bool accept) {
  if (accept) {
    // The requester is told first, with the mapped venue, which may differ from the one asked for.
    MatchNetworkFrame::Instance().RequestReplyFriendBattle(n->requester.id, n->requester.fb_id, n->key_value);
    ProcessStartMatch(n->requester, n->key_value, n->requested);
  } else {
    RefuseAsRequested(n);
  }
  ExecuteNext();
}

void FriendVsManager::OnCallback_Play(const Noti& n, bool accept) {
  // No acceptance is sent here: the requester's final reply goes out later, in
  // SendStartFriendBattle.
  accept ? ProcessStartMatch(n->requester, n->key_value, n->requested) : RefuseAsRequester(n);
  ExecuteNext();
}

void FriendVsManager::OnExecute_Reject(const Noti& n) {
  RefuseAsRequested(n);
  ExecuteNext();
}

void FriendVsManager::OnExecute_LastRejectReply(const Noti& n) { OnExecute_Reject(n); }

void FriendVsManager::OnExecute_LastReject(const Noti& n) {
  RefuseAsRequester(n);
  ExecuteNext();
}

void FriendVsManager::OnExecute_PlayByRequested(const Noti& n) {
  // Makes SendStartFriendBattle send its message whichever side it is called for; ClearActivated
  // takes the flag back.
  IsForceRequestedSend = true;
  ProcessStartMatch(n->requester, n->key_value, n->requested);
  ExecuteNext();
}

// The player is the requested side, so the requester is the one to be told.
void FriendVsManager::RefuseAsRequested(const Noti& n) {
  SendRejectFriendBattle(false, n->requester.id, n->requester.fb_id);
}

// The player is the requester, so the requested friend is the one to be told.
void FriendVsManager::RefuseAsRequester(const Noti& n) {
  SendRejectFriendBattle(true, n->requested.id, n->requested.fb_id);
}

// --- Recommendations

void FriendVsManager::PlayRandomRecommand() {
  // A countdown already running is left alone, so that pausing and resuming does not keep putting
  // the recommendation off.
  if (!Timer::Instance().IsExist({this, &FriendVsManager::OnRandomRecommandNoti})) SetRandomRecommandEvent(true);
}

void FriendVsManager::SetRandomRecommandEvent(bool add) {
  if (m_dicFriendList.empty()) return;
  const Timer::Callback event{this, &FriendVsManager::OnRandomRecommandNoti};
  // Cleared before it is added, so at most one countdown is pending however often this is called.
  Timer::Instance().Clear(event);
  if (add) {
    // At least one poll of the timer: an event of no delay that schedules itself again would be due at once, for ever.
    const auto period = static_cast<float>(ConfigTime("FriendOnlineNoti_ResetTime").TotalSeconds());
    Timer::Instance().AddTimerEvent(event, std::max(period, kRecommendationTick));
  }
}

void FriendVsManager::OnRandomRecommandNoti(int) {
  // During a match nothing is recommended, but the timer is still set again below, so
  // recommendations resume afterwards.
  if (!IsInGameState()) {
    std::vector<std::string> candidates;
    for (const auto& [id, record] : m_dicRavelinFriendList) {
      // A positive front session id is what counts as being online, here and in
      // GetFriendOnlineCount.
      if (record->FriendInfo.i64FrontSessionID <= 0) continue;
      const auto named = [&](const Noti& n) { return Names(n, id); };
      const bool isQueued =
          std::ranges::any_of(m_listNotis, [&](const NotiList& l) { return std::ranges::any_of(l, named); });
      // Friends who already have a notice queued or in progress are passed over, so one friend
      // does not appear twice.
      if (!isQueued && !(m_ProcessingData && named(m_ProcessingData))) candidates.push_back(id);
    }
    if (!candidates.empty()) {
      const std::string& picked = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
      AddLoginEvent(picked, true);
      Debug::LogWarning("RandomRecommandEvent : " + picked);
    }
  }
  // Execute may have set the timer already during AddLoginEvent; setting it again replaces that
  // event and does not double it.
  SetRandomRecommandEvent(true);
}

// --- The battle

bool FriendVsManager::IsInGameState() {
  // Asks for an existing manager without creating one; with none there is no game.
  const PhaseManager* phases = PhaseManager::Instance_noneCreate();
  if (!phases) return false;
  switch (phases->CurrentPhase()) {
    case Phase::PvPMatcting: {
      const auto* versus = dynamic_cast<const PhasePvP*>(phases->GetPhase(Phase::PvPMatcting));
      // The matching phase counts as a game only once it reports the entered status; before that a
      // notice can still be acted upon.
      return versus && versus->IsEnterStatus();
    }
    case Phase::Play:
    case Phase::Tutorial: return true;
    default: return false;
  }
}

void FriendVsManager::ProcessStartMatch(const UnitData& requester, int stage_id, const UnitData& requested) {
  GameMode mode = GameMode::PvP_Match;
  int entry = 0;
  int rent = 0;
  int reward = 0;
  // Compiled once for each row type, since the mode is derived from different fields: bingo rows
  // set it outright, random rows by history type, the others by turn type. Where none applies, it
  // remains PvP_Match.
  const auto read = [&](const auto& row) {
    entry = row.EntryFee;
    rent = row.RentFee;
    reward = TableManager::GetRewardChip(&row);
    using Row = std::decay_t<decltype(row)>;
    if constexpr (std::is_same_v<Row, TableHeader_BingoStageData>) {
      mode = GameMode::PvP_Bingo;
    } else if constexpr (std::is_same_v<Row, TableHeader_RandomStageData>) {
      if (row.HistoryType == Enum_PlayHistoryType::Rush) mode = GameMode::PvP_ShootingRace;
    } else {
      if (row.TurnType == Enum_TurnType::Concurrent) mode = GameMode::PvP_ShootingRace;
    }
  };
  // A venue without a row can only come unmapped from a confirmation made before a log-in: the match cannot be set.
  if (!WithStage(stage_id, read)) {
    Debug::LogError(Format("ProcessStartMatch : Not Exist Stage Info >> {0}", stage_id));
    const bool isRequester = requester.fb_id == OwnFbId();
    const UnitData& opponent = isRequester ? requested : requester;
    return SendRejectFriendBattle(isRequester, opponent.id, opponent.fb_id);
  }
  // Max is no kind of notice; this record merely holds the two sides and the venue for
  // SendStartFriendBattle and SendRejectFriendBattle.
  m_activatedBattleInfo = NotiData::GetEmpty(DisplayOrder::Max);
  m_activatedBattleInfo->requester = requester;
  m_activatedBattleInfo->requested = requested;
  m_activatedBattleInfo->key_value = stage_id;
  GlobalData& global = GlobalData::Instance();
  // All of this must be in place before the phase changes.
  global.selected_pvp_id = stage_id;
  global.entry_fee = entry;
  global.rent_fee = rent;
  global.reward_chip = reward;
  global.game_mode = mode;
  // The phase changes from a timer event, not from inside the panel's handler that is still
  // running.
  Timer::Instance().AddTimerEvent({this, &FriendVsManager::OnDelayedChangePhase}, 0);
}

void FriendVsManager::OnDelayedChangePhase(int) { PhaseManager::Required().ChangePhase(Phase::PvPMatcting); }

bool FriendVsManager::IsFriendBattlePlayer(const std::string& fb_id) const {
  return m_activatedBattleInfo && Names(m_activatedBattleInfo, fb_id);
}

// The side is found by comparing ids, and the argument only decides whether that side may send
// now. A requester called with false sends nothing unless IsForceRequestedSend is set, yet the
// result is true: it says that a battle is set, not that a message went out.
bool FriendVsManager::SendStartFriendBattle(bool is_requester) {
  if (!m_activatedBattleInfo) return false;
  const NotiData& battle = *m_activatedBattleInfo;
  if (OwnFbId() == battle.requester.fb_id) {
    if (IsForceRequestedSend || is_requester) {
      MatchNetworkFrame::Instance().RequestFinalReplyFriendBattle(battle.requested.id, battle.requested.fb_id,
                                                                  battle.key_value);
    }
  } else if (IsForceRequestedSend || !is_requester) {
    MatchNetworkFrame::Instance().RequestStartFriendBattle(battle.requester.id, battle.requester.fb_id);
  }
  return true;
}

// Refuses the battle that is set, choosing the opponent from the side the player is on.
void FriendVsManager::SendRejectFriendBattle() {
  if (!m_activatedBattleInfo) return;
  const NotiData& battle = *m_activatedBattleInfo;
  if (OwnFbId() == battle.requester.fb_id)
    return SendRejectFriendBattle(true, battle.requested.id, battle.requested.fb_id);
  SendRejectFriendBattle(false, battle.requester.id, battle.requester.fb_id);
}

// `byRequester` tells which side the player is on and so which cancel message goes out. Without an
// opponent's id nothing is sent.
void FriendVsManager::SendRejectFriendBattle(bool byRequester, std::int64_t opponent_id,
                                             const std::string& opponent_fb_id) {
  if (opponent_fb_id.empty()) return Debug::LogError("SendRejectFriendBattle : Not Exist FB ID ");
  MatchNetworkFrame& frame = MatchNetworkFrame::Instance();
  byRequester ? frame.RequestCancelFriendBattleByRequester(opponent_id, opponent_fb_id)
              : frame.RequestCancelFriendBattleByRequestedUser(opponent_id, opponent_fb_id);
}

bool FriendVsManager::GetTargetServerInfo(std::string& ip, std::uint16_t& port,
                                          CommonDefines::EChangeServerType& type) {
  if (!m_targetServerInfo) {
    ip.clear();
    port = 0;
    type = CommonDefines::EChangeServerType::FriendBattle;
    return false;
  }
  ip = m_targetServerInfo->strServerIP;
  port = static_cast<std::uint16_t>(m_targetServerInfo->i32ServerPort);
  type = m_targetServerInfo->eChangeServerType;
  // The target can be read once; a second call returns false with an empty address and port 0.
  m_targetServerInfo.reset();
  return true;
}

void FriendVsManager::ClearActivated() {
  m_activatedBattleInfo.reset();
  m_targetServerInfo.reset();
  IsForceRequestedSend = false;
}

void FriendVsManager::Clear() {
  for (NotiList& notis : m_listNotis) notis.clear();
  m_listDelayedNotis.clear();
  m_ProcessingData.reset();
  // After this, notices stay hidden until SetPause(false) is called again.
  m_isPaused = true;
  ClearActivated();
  // Does not create a timer just to clear it. Pending events must go, or they would run against
  // the emptied state.
  if (Timer* timer = Timer::Instance_noneCreate()) {
    timer->Clear({this, &FriendVsManager::OnDelayedChangePhase});
    timer->Clear({this, &FriendVsManager::OnDelayedExecute});
    timer->Clear({this, &FriendVsManager::OnRandomRecommandNoti});
  }
  m_dicFriendList.clear();
  m_dicRavelinFriendList.clear();
  m_dicRavelinFriendInPage.clear();
  m_isGetFriends = false;
  m_isReadyToSend = false;
  ClearFriendsData();
}

// --- Venues

std::optional<int> FriendVsManager::GetTotalFee(int stage_id) {
  // Stays empty when the venue has no row, which keeps a missing venue apart from a free one,
  // whose fee is 0.
  std::optional<int> fee;
  WithStage(stage_id, [&](const auto& row) { fee = Fee(row); });
  return fee;
}

// Returns the id itself if the player can enter, else a substitute of the same kind, else 0. Asked
// for a venue of fee 500 with 300 chips, and with open ones of 100 and 200 to choose from, it
// returns the one of 200.
int FriendVsManager::GetPlayableStageID(int id) {
  const std::int64_t chips = Me().Chip();
  const bool rushLocked = IsRushLocked();
  const auto isOpen = [](const std::string& exposureId) {
    return ExposureRule::Instance().IsActivated(exposureId, true);
  };

  if (TableManager::IsBingoStage(id)) {
    const auto row = TableManager::GetData<TableHeader_BingoStageData>(id);
    // The venue asked for is tested for its fee alone; the friend challenge flag and the exposure
    // rule apply to substitutes.
    if (row && chips >= Fee(*row)) return id;
    std::vector<const TableHeader_BingoStageData*> candidates;
    for (const auto& other : TableManager::GetRows<TableHeader_BingoStageData>()) {
      if (other->IsFriendChallenge != 0 && other->HistoryType == Enum_PlayHistoryType::Bingo &&
          isOpen(TableManager::GetBingoStageExposureID(*other))) {
        candidates.push_back(other.get());
      }
    }
    return PickCandidate(candidates, chips);
  }

  if (TableManager::IsRandomStage(id)) {
    const auto row = TableManager::GetData<TableHeader_RandomStageData>(id);
    // Starts as a kind that stands for no venue, so an id without a row ends in an empty list and
    // 0.
    Enum_PlayHistoryType kind = Enum_PlayHistoryType::Max;  // no candidate
    if (row && !(rushLocked && row->HistoryType == Enum_PlayHistoryType::Rush)) {
      if (chips >= Fee(*row)) return id;
      kind = row->HistoryType;
    } else if (row) {
      // A locked Rush venue looks for Rush substitutes, which the filter below shuts out as well.
      // The result is 0: the player is not moved to another mode.
      kind = Enum_PlayHistoryType::Rush;
    }
    std::vector<const TableHeader_RandomStageData*> candidates;
    for (const auto& other : TableManager::GetRows<TableHeader_RandomStageData>()) {
      if (other->IsFriendChallenge != 0 && other->HistoryType == kind &&
          !(rushLocked && other->HistoryType == Enum_PlayHistoryType::Rush) &&
          isOpen(TableManager::GetRandomStageExposureID(*other))) {
        candidates.push_back(other.get());
      }
    }
    return PickCandidate(candidates, chips);
  }

  const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(id);
  // Whole matches any turn type, so an id without a row may be replaced by any friend venue that
  // is not locked.
  Enum_TurnType kind = Enum_TurnType::Whole;
  if (row && !(rushLocked && row->TurnType == Enum_TurnType::Concurrent)) {
    if (chips >= Fee(*row)) return id;
    kind = row->TurnType;
  } else if (row) {
    // As with Rush above, a locked concurrent venue finds no substitute and gives 0.
    kind = Enum_TurnType::Concurrent;
  }
  std::vector<const TableHeader_PvPStageInfo_New3*> candidates;
  for (const auto& other : TableManager::GetRows<TableHeader_PvPStageInfo_New3>()) {
    // The exposure rule is not asked for this table, unlike for the other two.
    if (other->IsFriendChallenge != 0 && !(rushLocked && other->TurnType == Enum_TurnType::Concurrent) &&
        (kind == Enum_TurnType::Whole || other->TurnType == kind)) {
      candidates.push_back(other.get());
    }
  }
  return PickCandidate(candidates, chips);
}

// --- Friend lists

void FriendVsManager::OnResSimpleFriendLists(bool success, const FacebookInterface::Result& result) {
  if (success) {
    // The raw answer carries paging addresses with the access token in them: only the count may be logged.
    if (const Json* data = result.values.Find("data"); data && data->IsArray()) {
      for (const Json& entry : data->Items()) {
        const std::string id = entry["id"].IsNull() ? "" : entry["id"].AsString();
        // An entry without an id cannot be stored or sent, so it is passed over; missing names
        // become empty texts.
        if (id.empty()) continue;
        const auto text = [&](std::string_view key) { return entry[key].IsNull() ? "" : entry[key].AsString(); };
        m_dicFriendList[id] = {text("first_name"), text("last_name")};
      }
      Debug::Log(Format("OnResSimpleFriendLists : {0} friends", data->Items().size()));
      m_isGetFriends = true;
      // The list and the call to SendFBFriendLists may come in either order. Whichever is second
      // sends: an early call has only set m_isReadyToSend, and this line makes up for it.
      if (m_isReadyToSend) SendFBFriendLists();
    } else {
      Debug::Log("OnResSimpleFriendLists : 0 friends");
    }
  } else {
    Debug::LogError("OnResSimpleFriendLists : " + result.error);
  }
  // Reached on success and failure alike.
  FacebookInterface::Instance().CancelRequestSimpleRavelinFriends({this, &FriendVsManager::OnResSimpleFriendLists});
}

void FriendVsManager::SendFBFriendLists() {
  m_isReadyToSend = true;
  if (!m_isGetFriends) return;
  std::vector<std::pair<std::string, std::string>> byName;
  for (const auto& [id, name] : m_dicFriendList) byName.emplace_back(name.first, id);
  // Sorted by first name; the stable sort leaves equal names in the order of the map.
  std::ranges::stable_sort(byName, {}, &std::pair<std::string, std::string>::first);
  std::vector<std::string> ids;
  for (auto& [name, id] : byName) ids.push_back(std::move(id));
  AccountNetworkFrame::Instance().RequestNotifySocialFriends(ids);
}

std::string FriendVsManager::GetFriendNick(const std::string& fb_id) const {
  const auto found = m_dicFriendList.find(fb_id);
  return found == m_dicFriendList.end() ? "" : found->second.first;
}

std::string FriendVsManager::GetFriendFullName(const std::string& fb_id) const {
  const auto found = m_dicFriendList.find(fb_id);
  if (found == m_dicFriendList.end()) return "";
  const NameData& name = found->second;
  // One part in such a script is enough to put the family name first.
  if (IsFamilyNameFirst(name.first) || IsFamilyNameFirst(name.last)) return Format("{0} {1}", name.last, name.first);
  return Format("{0} {1}", name.first, name.last);
}

void FriendVsManager::UpdateRavelinFriendList(const SocialFriendInfo& info, std::int16_t page_num) {
  FriendRecord& record = m_dicRavelinFriendList[info.strFBUserID];
  if (!record) record = std::make_shared<SocialFriendData>();
  // Only the server's part is overwritten, so RequstResetTick survives the update. The map and the
  // pages share the record, and a page already holding it sees the new values.
  record->FriendInfo = info;
  // A page number of 0 or less updates the friend without listing them on a page.
  if (page_num <= 0) return;
  std::vector<FriendRecord>& page = m_dicRavelinFriendInPage[page_num];
  if (std::ranges::find(page, record) != page.end()) return;
  // Another record of the same friend makes way for this one, so a page lists each friend once.
  std::erase_if(page, [&](const FriendRecord& held) { return held->FriendInfo.strFBUserID == info.strFBUserID; });
  page.push_back(record);
}

// The pointer leads into the map and must not be kept past Clear; null means that nothing is held
// for this page.
const std::vector<FriendVsManager::FriendRecord>* FriendVsManager::GetFriendDataInPage(std::int16_t page) const {
  const auto found = m_dicRavelinFriendInPage.find(page);
  return found == m_dicRavelinFriendInPage.end() ? nullptr : &found->second;
}

int FriendVsManager::GetFriendOnlineCount() const {
  return static_cast<int>(std::ranges::count_if(
      m_dicRavelinFriendList, [](const auto& entry) { return entry.second->FriendInfo.i64FrontSessionID > 0; }));
}

void FriendVsManager::SyncAllFriendData() {
  for (const auto& [id, record] : m_dicRavelinFriendList) {
    const SocialFriendInfo& info = record->FriendInfo;
    for (const FriendRow& row : m_listFriends) {
      // The search goes on after a match, so several rows of one friend are all updated.
      if (row->strFBUserID != id) continue;
      row->strNickName = info.strNickName;
      row->Level = info.i32Level;
      row->WinningChips = info.i64WinningChips;
      row->Revision = info.i32Revision;
      row->strBuildVersion = info.strBuildVersion;
      row->RequstResetTick = record->RequstResetTick;
      row->iWinCnt = info.i32WinCnt;
      row->iLoseCnt = info.i32LoseCnt;
      row->LastBattleTicks = info.i64LastBattleTicks;
      row->LastLoginTicks = info.i64LastLoginTicks;
      row->IsEqualRevision = ToText(row->Revision) == VersionManager::Instance().GetResourceVersion();
      row->IsEqualBuildVersion = VersionManager::IsBuildVersionOk(row->strBuildVersion);
      row->IsOnline = info.i64FrontSessionID > 0;
      // Called last, when the row's fields are all up to date.
      row->callback();
    }
  }
}

// Resets both the row on display and the record behind it; otherwise the next SyncAllFriendData
// would copy the old tick back into the row.
void FriendVsManager::RequestReset(const std::string& fb_id) {
  const auto row =
      std::ranges::find_if(m_listFriends, [&](const FriendRow& held) { return held->strFBUserID == fb_id; });
  if (row != m_listFriends.end()) {
    (*row)->RequstResetTick = 0;
    (*row)->callback();
  }
  if (const auto found = m_dicRavelinFriendList.find(fb_id); found != m_dicRavelinFriendList.end()) {
    found->second->RequstResetTick = 0;
  }
}

// Changes the record alone; the row on display follows with the next SyncAllFriendData.
void FriendVsManager::UpdateFriendRequestTime(const std::string& fb_id, std::int64_t ResetTick) {
  if (const auto found = m_dicRavelinFriendList.find(fb_id); found != m_dicRavelinFriendList.end()) {
    found->second->RequstResetTick = ResetTick;
  }
}

void FriendVsManager::ClearFriendsData() {
  WWWManager* downloads = WWWManager::Instance_noneCreate();
  for (const FriendRow& row : m_listFriends) {
    // The picture's address is read before the row is cleared.
    if (downloads && !row->imgUrl.empty()) downloads->Clear(row->imgUrl);
    row->Clear();
  }
  m_listFriends.clear();
}
