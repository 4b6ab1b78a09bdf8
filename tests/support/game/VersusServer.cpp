/*
 * Referees versus matches in the game server's place. The game's packets reach handlers on `peer`;
 * an entry leads to StartMatch, readiness to SendStart, and hits of both sides to Referee, which
 * scores them, passes the turn and reports back. Team 0 is the player and team 1 the rival.
 * Whatever depends on time is a deadline in an optional, checked by OnFrame, where an empty one
 * means that nothing is due. EndMatch stores the result in `m_end` and leaves it to its callers to
 * send it.
 */
#include "support/game/VersusServer.h"

#include <algorithm>
#include <numeric>

#include "base/Clock.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/Packable.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/scene/Time.h"
#include "play/field/FieldManager.h"
#include "shell/startup/VersionManager.h"

namespace {

using namespace CommonDefines;
namespace From = C2GSProtocol;
namespace To = GS2CProtocol;

// The largest 16-bit value stands for "no distance", so a measured distance below it wins a
// shoot-off by plain comparison.
constexpr std::uint16_t kNoDistance = 65535;
constexpr const char* kGameServer = "game";

// The bingo lines, as cells of a board in row order.
constexpr std::array<std::array<int, 4>, 10> kLines{{{0, 1, 2, 3},
                                                     {4, 5, 6, 7},
                                                     {8, 9, 10, 11},
                                                     {12, 13, 14, 15},
                                                     {0, 4, 8, 12},
                                                     {1, 5, 9, 13},
                                                     {2, 6, 10, 14},
                                                     {3, 7, 11, 15},
                                                     {3, 6, 9, 12},
                                                     {0, 5, 10, 15}}};
constexpr int kBingoLinesToWin = 3;

// The preset counts for bingo and random stages; other stages carry their rules in their own row.
// A missing row gives nullopt, which StartMatch turns into default rules.
std::optional<IngameData> RulesOf(int stageId, int presetId) {
  if (TableManager::IsBingoStage(stageId)) {
    const auto preset = TableManager::GetData<TableHeader_BingoStagePreset>(presetId);
    return preset ? std::optional(IngameData::GetData(*preset)) : std::nullopt;
  }
  if (TableManager::IsRandomStage(stageId)) {
    const auto preset = TableManager::GetData<TableHeader_RandomStagePreset>(presetId);
    return preset ? std::optional(IngameData::GetData(*preset)) : std::nullopt;
  }
  const auto stage = TableManager::GetData<TableHeader_PvPStageInfo_New3>(stageId);
  return stage ? std::optional(IngameData::GetData(*stage)) : std::nullopt;
}

// Gives 0 while there is no field or no active target.
int TargetId() {
  const FieldManager* field = FieldManager::Instance_noneCreate();
  const auto* target = field ? field->GetActivatedObject() : nullptr;
  return target ? target->ID() : 0;
}

}  // namespace

VersusServer::VersusServer() {
  peer.holdsLink = true;
  peer.onFrame = [this] { OnFrame(); };
  AnswerLogin();
  peer.On(From::MatchEnterRequest, [this](Message& body) { OnMatchEnter(body); });
  peer.On(From::MatchEnterRequestWithVideoAd, [this](Message& body) { OnMatchEnter(body); });
  peer.On(From::MatchEnterCancel, [this](Message&) {
    m_isMatchOn = false;
    peer.Send(To::MatchEnterCancel, Pack_ErrCode{});
  });
  peer.On(From::ReadyToMatch, [this](Message&) { OnReadyToMatch(); });
  peer.On(From::RoundSync, [this](Message&) { OnRoundSync(); });
  peer.On(From::HitRequest, [this](Message& body) { OnHitRequest(body); });
  peer.On(From::RelayRequest, [this](Message& body) { OnRelay(body); });
  peer.On(From::MatchLeave, [this](Message&) {
    // A player who walks out of a match under way loses it to the rival.
    if (m_isMatchOn && m_hasStarted && !m_isOver) EndMatch(MatchEndType::HasWinner, 1, true);
    // EndMatch has set `m_isOver` by now, so a player who just walked out gets the notice below as
    // well. The result stays in `m_end`, where the next RoundSync finds it.
    m_isMatchOn = false;
    // After the end, leaving is answered with the player's own leave notice.
    if (m_isOver) peer.Send(To::MatchPlayerLeave, Pack_Int64{kPlayerId});
  });
  peer.On(From::ReMatchRequest, [this](Message&) {
    peer.Send(To::ReMatchResult, Pack_ErrCode{});
    // A rematch skips the entry and keeps `m_stageId`, so it is played on the same stage.
    m_isMatchOn = true;
    StartMatch();
  });
}

// A request made in the moment of connecting never leaves the game, so the servers speak first, as real ones do.
void VersusServer::AnswerLogin() {
  // One peer plays both servers, told apart by host name: the game server registers the player and
  // sends the profile, the version server sends the revisions.
  peer.onConnected = [this](const std::string& ip, uint16_t /*port*/) {
    SessionManager::Instance().SetSessionState(SessionManager::eSessionState::Online);
    if (ip == kGameServer) {
      peer.Send(To::RegistResult, Pack_FrontServerRegistResult{Clock::UtcNow().Ticks()});
      return SendProfile();
    }
    if (ip != kVersionServer) return;
    // The version sent is the one shipped with the game, so nothing newer is on offer.
    const VersionManager::Revisions shipped = VersionManager::LoadAttachedVersion({}).value();
    const std::string assets = "versus/" + shipped.asset + ".av";
    peer.Send(VS2CProtocol::VersionResult,
              Pack_VersionResult{.resUrl = "versus/" + shipped.resource + ".res", .assetUrl = assets + "," + assets});
  };
  peer.On(C2VSProtocol::AuthRequest, [this](Message&) {
    // This names the game server as the next host, so the connection that follows takes the other
    // branch of onConnected.
    peer.Send(VS2CProtocol::AuthResult,
              Pack_Authorization_Result{{}, "versus-player", "versus-key", "versus-ticket", kGameServer, 6000, 9});
  });
}

void VersusServer::SendProfile() {
  // A copy, so the level, name and id given here don't touch the local player until the game takes
  // in the packet.
  Player profile = *UserManager::LocalPlayer();
  profile.SessionID = kPlayerId;
  profile.Level = level;
  profile.SetNickName(nickName);
  profile.TeamIndex = 0;
  peer.SendBody(To::PlayerData, Packable::GetMessage(profile));
}

void VersusServer::OnMatchEnter(Message& body) {
  m_stageId = PacketConverter::ToPacket<Pack_MatchRequest>(body).pvpTableID;
  m_isMatchOn = true;
  // With `holdsEntry` the player stays in matchmaking until the test calls SendEntry. The match
  // already counts as on, so a cancel in between still has something to switch off.
  if (!holdsEntry) SendEntry();
}

void VersusServer::SendEntry() {
  peer.Send(To::MatchEnterResult, Pack_ErrCode{});
  StartMatch();
}

void VersusServer::StartMatch() {
  const std::optional<IngameData> data = RulesOf(m_stageId, presetId);
  // An unknown stage or preset is played by default rules; it doesn't throw.
  m_data = data.value_or(IngameData{});
  m_isOver = false;
  m_hasStarted = false;
  m_end.reset();
  // Everything from here down to the deadlines belongs to one match. A rematch uses the same
  // object, so a value left out of this reset would leak into it, such as an old shot relayed as
  // the rival's. `m_isMatchOn` is not set here; the callers do that.
  m_shotKey = 0;
  m_set = m_team = m_arrowsInTurn = 0;
  m_isShootoff = false;
  m_setScores = {};
  m_setPoints = m_sums = m_arrows = {};
  m_distance = {kNoDistance, kNoDistance};
  m_called = {};
  m_lastShot.reset();
  m_rivalShotAt.reset();
  m_setEndsAt.reset();

  Player opponent;
  opponent.SessionID = rival.id;
  opponent.AILevel = rival.aiLevel;
  opponent.Level = rival.level;
  opponent.SetNickName(rival.nickName);
  opponent.TeamIndex = 1;
  // The rival wears the player's own items, so its table ids are ones the game already has.
  for (const auto& item : UserManager::LocalPlayer()->GetEquipGameItemEnumerable()) {
    opponent.EquipIdList.push_back(item->TableID);
  }
  peer.SendBody(To::MatchCompetitorInfo, Packable::GetMessage(opponent));
  // The field's preset goes out ahead of MatchInfo, and just for stages that have presets.
  if (TableManager::IsBingoStage(m_stageId)) {
    peer.Send(To::NotifyBingoStageField, Pack_MatchRandomStageField{presetId});
  } else if (TableManager::IsRandomStage(m_stageId)) {
    peer.Send(To::NotifyRandomStageField, Pack_MatchRandomStageField{presetId});
  }
  peer.Send(To::MatchInfo, Pack_MatchInfo{.pvpTableID = m_stageId, .randomSeed = seed});
}

void VersusServer::OnReadyToMatch() {
  if (!holdsStart) SendStart();
}

void VersusServer::SendStart() {
  m_hasStarted = true;
  peer.Send(To::MatchStart);
  // The set's clock starts with the match. With a round time of 12, OnFrame calls TimeOut twelve
  // seconds from now; 0 means no clock.
  if (IsRush() && m_data.round_time > 0) m_setEndsAt = Time::Now() + static_cast<float>(m_data.round_time);
  // In a rush both sides shoot at the same time, so the rival's first shot is timed here. Where
  // turns alternate, OnRoundSync does it.
  if (IsRush()) m_rivalShotAt = Time::Now() + rivalPause;
}

void VersusServer::OnRoundSync() {
  // After the end, a request for the next round is answered with the stored result, so a game that
  // asks late still learns how the match ended.
  if (m_end) return peer.Send(To::MatchEnd, *m_end);
  peer.Send(To::RoundStart);
  // The rival's pause begins once the game has asked for the round, so its shot can't come before
  // RoundStart.
  if (!IsRush() && m_team == 1) m_rivalShotAt = Time::Now() + rivalPause;
}

// The game reports where its own arrow landed, and the report is scored as it stands.
void VersusServer::OnHitRequest(Message& body) { Referee(0, PacketConverter::ToPacket<Pack_HitRequest>(body).hit); }

void VersusServer::OnRelay(Message& body) {
  const auto command = PacketConverter::ToPacket<RelayProtocol>(body);
  // The command is read first because the arguments depend on it: an id and a shot are what OnFire
  // carries.
  if (command != RelayProtocol::OnFire) return;
  const auto [id, shot] = PacketConverter::ToArguments<std::int64_t, ShootData>(body);
  // Kept so that Referee can show it again as the rival's arrow.
  if (id == kPlayerId) m_lastShot = shot;
}

void VersusServer::OnFrame() {
  if (!m_isMatchOn || m_isOver) return;
  // The set's end comes before the rival's shot. TimeOut clears that shot, so when both fall due
  // in one frame the rival doesn't score after the bell.
  if (m_setEndsAt && Time::Now() >= *m_setEndsAt) {
    m_setEndsAt.reset();
    TimeOut();
  }
  if (m_rivalShotAt && Time::Now() >= *m_rivalShotAt) {
    // Cleared before the shot, so one deadline gives one arrow. A rush then sets the next one,
    // unless the match has just ended.
    m_rivalShotAt.reset();
    PlayRival();
    if (IsRush() && !m_isOver) m_rivalShotAt = Time::Now() + rivalPause;
  }
}

void VersusServer::PlayRival() {
  // Scripted points are used up from the front. With {10, 0} the rival scores 10, then misses,
  // then goes back to `kRivalPoints`.
  const int points = rivalPoints.empty() ? kRivalPoints : rivalPoints.front();
  if (!rivalPoints.empty()) rivalPoints.pop_front();
  // The distance matters in a shoot-off and for an arrow that scores; otherwise it is marked as
  // absent.
  HitSync hit{.distanceFromCenter = m_isShootoff && points > 0 ? rivalDistance : kNoDistance};
  // The computer needs a target to aim at even to miss it.
  if (points > 0 || rival.aiLevel > 0) hit.shotedList.push_back({TargetId(), static_cast<std::int16_t>(points)});
  Referee(1, hit);
}

void VersusServer::TimeOut() {
  if (m_isOver) return;
  // In a rush the clock ends the set for both sides, so no turn passes and Referee isn't asked.
  // The record carries a time-out and the number of sets now finished.
  if (IsRush()) {
    m_rivalShotAt.reset();
    ++m_set;
    Pack_HitSync record{.hitSessionID = kPlayerId,
                        .hit = {.timeOut = true},
                        .turnIndex = 0,
                        .setCount = static_cast<std::uint8_t>(m_set),
                        .arrowCount = ++m_shotKey};
    peer.Send(To::HitAndTurnSync, record);
    if (m_set >= m_data.max_round) {
      // The totals decide: 30 to 20 gives team 0, and equal sums give -1, which becomes a draw.
      const int winner = m_sums[0] == m_sums[1] ? -1 : (m_sums[0] > m_sums[1] ? 0 : 1);
      EndMatch(winner < 0 ? MatchEndType::Draw : MatchEndType::HasWinner, winner);
      peer.Send(To::MatchEnd, *m_end);
    }
    return;
  }
  m_rivalShotAt.reset();
  // Where turns alternate, running out of time is an arrow without points by the side whose turn
  // it is, so the turn passes in the usual way.
  Referee(m_team, {.timeOut = true});
}

void VersusServer::Referee(int team, HitSync hit) {
  // Hits that come in after the end, or with no match on, are dropped and leave the score as it
  // was.
  if (m_isOver || !m_isMatchOn) return;
  const int points = hit.timeOut ? 0 : hit.SumPoints();
  // The index stops at the last slot, because `m_set` can run past the array. The totals in
  // `m_sums` don't depend on it.
  m_setScores[std::min<size_t>(m_set, m_setScores.size() - 1)][team] += points;
  m_sums[team] += points;
  ++m_arrows[team];
  // A miss in the shoot-off gets the greatest distance, so it loses to a measured hit, and two
  // misses are level.
  if (m_isShootoff) m_distance[team] = hit.timeOut || points == 0 ? kNoDistance : hit.distanceFromCenter;
  // In bingo the points are the number that was hit, and it is called on both boards whoever shot
  // it. A miss calls nothing.
  if (m_data.rule_type == PlayRules::Bingo && points > 0) {
    m_called[0].push_back(points);
    m_called[1].push_back(points);
  }

  // The record names the shooter, but its turn and set are filled in after AdvanceTurn. With one
  // arrow a turn, the player's hit goes out with the player's id and turn 1, which tells the game
  // who shoots next.
  Pack_HitSync record{.hitSessionID = IdOf(team), .hit = hit, .arrowCount = ++m_shotKey};
  if (!IsRush()) AdvanceTurn(team);
  record.turnIndex = static_cast<std::int8_t>(IsRush() ? 0 : m_team);
  record.setCount = static_cast<std::uint8_t>(m_set);
  // Already true on the arrow that closed the last set level, so the game learns of the shoot-off
  // from that record.
  record.extendMatch = m_isShootoff;
  peer.Send(To::HitAndTurnSync, record);
  // A rival of AI level 0 has no arrow of its own to show, so the player's last shot is relayed
  // under the rival's id with the new shot key. Before the player's first shot there is nothing to
  // relay.
  if (team == 1 && rival.aiLevel == 0 && m_lastShot) {
    ShootData relayed = *m_lastShot;
    relayed.shotKey = record.arrowCount;
    peer.Send(To::RelayResult, RelayProtocol::OnFire, rival.id, relayed);
  }
  // Sent after the hit, so the game knows the last arrow before it hears the result.
  if (m_end) peer.Send(To::MatchEnd, *m_end);
}

void VersusServer::AdvanceTurn(int team) {
  switch (m_data.rule_type) {
    case PlayRules::Bingo: {
      // Both boards are counted after either side's arrow, since a called number can finish a line
      // on each. If both reach the goal at once, the one with more lines wins and equal counts are
      // a draw.
      const int mine = CountLines(0), theirs = CountLines(1);
      if (mine >= kBingoLinesToWin || theirs >= kBingoLinesToWin) {
        EndMatch(mine == theirs ? MatchEndType::Draw : MatchEndType::HasWinner, mine > theirs ? 0 : 1);
      }
      m_team = 1 - team;
      return;
    }
    case PlayRules::RandomMatch_Classic:
    case PlayRules::RandomMatch_Rush:
      m_team = 1 - team;
      // The match ends when both sides have shot their arrows: with `max_round` at 2, after the
      // fourth arrow in all. The sums over the whole match decide, not the sets.
      if (m_arrows[0] >= m_data.max_round && m_arrows[1] >= m_data.max_round) {
        const int winner = m_sums[0] == m_sums[1] ? -1 : (m_sums[0] > m_sums[1] ? 0 : 1);
        EndMatch(winner < 0 ? MatchEndType::Draw : MatchEndType::HasWinner, winner);
      }
      return;
    default:
      if (m_isShootoff) {
        // Team 0 opens the shoot-off, so the decision waits for team 1's arrow.
        if (team == 0) {
          m_team = 1;
        } else {
          // The smaller distance wins: 40 against 65 gives team 0. Equal distances end in a draw,
          // with no second shoot-off.
          const int winner = m_distance[0] == m_distance[1] ? -1 : (m_distance[0] < m_distance[1] ? 0 : 1);
          EndMatch(winner < 0 ? MatchEndType::Draw : MatchEndType::HasWinner, winner);
        }
        return;
      }
      // With three arrows a turn the first two return here and the third passes the turn. A
      // setting of 0 is treated as one arrow.
      if (++m_arrowsInTurn < std::max(1, m_data.fire_per_turn)) return;
      m_arrowsInTurn = 0;
      // The set closes after team 1's turn, when both sides have shot the same number of arrows.
      if (team == 0) {
        m_team = 1;
      } else {
        m_team = 0;
        CloseSet();
      }
  }
}

// Must run before `m_set` moves on, as it reads the score of the set just played. A level set
// gives a point to both: 10 to 7 makes 1:0, and 9 to 9 then makes 2:1.
void VersusServer::CloseSet() {
  const Score& set = m_setScores[std::min<size_t>(m_set, m_setScores.size() - 1)];
  if (set[0] >= set[1]) ++m_setPoints[0];
  if (set[1] >= set[0]) ++m_setPoints[1];
  ++m_set;
  // All sets are played, even when one side can no longer be caught.
  if (m_set < m_data.max_round) return;
  if (m_setPoints[0] != m_setPoints[1])
    return EndMatch(MatchEndType::HasWinner, m_setPoints[0] > m_setPoints[1] ? 0 : 1);
  // Reached when the set points are level, as after a win, a loss and a tie in three sets, 2:2.
  // AdvanceTurn has already given the turn back to team 0.
  m_isShootoff = true;
}

void VersusServer::EndMatch(MatchEndType type, int winnerTeam, bool isLeft) {
  m_isOver = true;
  // The new level goes out here, ahead of the result that the caller sends. The exchange sets it
  // back to 0, so it applies to one match.
  if (levelAfterMatch > 0) {
    level = std::exchange(levelAfterMatch, 0);
    SendProfile();
  }
  // Both deadlines are dropped, so no shot or time-out of this match is left over for a rematch.
  m_rivalShotAt.reset();
  m_setEndsAt.reset();
  // No rematch is offered once somebody has left. For a draw the winner's id is 0 and `winnerTeam`
  // isn't used; the chips go with a win of team 0.
  m_end = Pack_MatchEnd{.reMatch = offersRematch && !isLeft,
                        .leftUser = isLeft,
                        .endType = type,
                        .winnerSessionID = type == MatchEndType::HasWinner ? IdOf(winnerTeam) : 0,
                        .youEarnedChip = type == MatchEndType::HasWinner && winnerTeam == 0 ? 100 : 0};
}

void VersusServer::RivalLeaves() {
  // The notice of leaving comes before the result, which gives the match to the player.
  peer.Send(To::MatchPlayerLeave, Pack_Int64{rival.id});
  EndMatch(MatchEndType::HasWinner, 0, true);
  peer.Send(To::MatchEnd, *m_end);
}

void VersusServer::RivalAsksRematch() { peer.Send(To::CompetitorReMatchrequested); }

void VersusServer::RivalEmoticon(int emoticon) {
  // The emoticon travels as a relayed OnNextShot command, with the rival as its sender.
  peer.Send(To::RelayResult, RelayProtocol::OnNextShot, rival.id, emoticon);
}

int VersusServer::CountLines(int team) const {
  const std::vector<std::uint16_t>& board = team == 1 ? rivalBoard : UserManager::LocalPlayer()->GetBingoData();
  // The lines refer to cells 0 to 15, so a shorter board, such as an empty one, counts as having
  // no lines.
  if (board.size() < 16) return 0;
  const std::vector<int>& called = m_called[team];
  // A line is complete when its four numbers have all been called. On a board numbered 1 to 16 in
  // order, the calls 1, 2, 3 and 4 fill the first row and give one line.
  return static_cast<int>(std::ranges::count_if(kLines, [&](const auto& line) {
    return std::ranges::all_of(line, [&](int cell) { return std::ranges::find(called, board[cell]) != called.end(); });
  }));
}

void VersusServer::ServeBingoBoards(std::vector<std::uint16_t> playerBoard) {
  peer.On(From::ReadyToMatch, [this, playerBoard](Message&) {
    // A missing or zero setting still offers one board.
    const int amount = std::max(TableManager::GetConfigValue<int>("SelectBingoBoardAmount"), 1);
    // The boards lie end to end in one list: three offers of 16 cells make 48 numbers. They are
    // all the same board, so the player's choice doesn't change the match.
    Pack_NotifyBingoBlockInfo offer;
    for (int i = 0; i < amount; ++i)
      offer.blockList.insert(offer.blockList.end(), playerBoard.begin(), playerBoard.end());
    peer.Send(To::NotifyBingoBlockInfo, offer);
    // The start goes through the usual path, after the boards, so `holdsStart` works for bingo
    // too.
    OnReadyToMatch();
  });
  peer.On(From::SelectBingoBlockRequest, [this](Message& body) {
    // Kept as the game sent it. The rival's board is the answer that lets the game go on.
    m_chosenBingoBoard = PacketConverter::ToPacket<Pack_SelectBingoBlockRequest>(body).selectBlockOffset;
    peer.Send(To::NotifyOpponentBingoBlockInfo, Pack_NotifyOpponentBingoBlockInfo{1, rivalBoard});
  });
}

void VersusServer::ServeFriends() {
  peer.On(From::NotifySocialFriendFBIDs,
          [this](Message&) { peer.Send(To::NotifySocialFriendInfo, Pack_SocialFriendInfo{friendRecords}); });
  peer.On(From::SocialFriendInfoInPageReq, [this](Message& body) {
    const int page = PacketConverter::ToPacket<Pack_Int16>(body).i16Value;
    Pack_SocialFriendInfoInPage answer{.i16PageNum = static_cast<std::int16_t>(page)};
    // Pages count from 1 and hold 20 records. Of 45 records, page 2 has those at 20 to 39 and page
    // 3 the last five; a page past the end is answered empty.
    for (int i = (page - 1) * 20; i < std::min<int>(page * 20, static_cast<int>(friendRecords.size())); ++i) {
      answer.listSocialFriendInfo.push_back(friendRecords[i]);
    }
    peer.Send(To::SocialFriendInfoInPageAck, answer);
  });
  // The player accepts a friend's challenge: the friend, as its requester, confirms a moment later, from its own
  // matchmaking.
  peer.On(From::NotifyAcceptFriendBattleByRequestedUser, [this](Message& body) {
    const auto accepted = PacketConverter::ToPacket<Pack_AcceptFriendBattleInfo>(body);
    m_friendStage = accepted.i32StageID;
    m_friendConfirm = Pack_FinalAcceptedFriendBattle{accepted.strRequesterFBID, accepted.i64RequesterID, m_friendStage};
    // The confirmation is left to a later frame, and the stage is remembered for the battle that
    // follows.
    m_friendConfirmAt = Time::Now() + kFriendConfirmDelay;
  });
  peer.onFrame = [this] {
    // This function takes the place of the one set in the constructor, so it must call OnFrame
    // itself, or rivals and set clocks would stand still.
    OnFrame();
    if (m_friendConfirm && Time::Now() >= m_friendConfirmAt) {
      peer.Send(To::NotifyFinalAcceptedFriendBattleByRequester, *m_friendConfirm);
      // Cleared once sent, so the friend confirms a single time.
      m_friendConfirm.reset();
    }
    // The game's word that it has arrived can be lost in the moment of its new link: a while after the move the
    // battle starts all the same, as the server of the battle does once both players have registered.
    if (m_friendStartAt && Time::Now() >= *m_friendStartAt) StartFriendBattle();
  };
  // The player confirms a battle that the friend accepted.
  peer.On(From::NotifyFinalAcceptFriendBattleByRequester, [this](Message& body) {
    m_friendStage = PacketConverter::ToPacket<Pack_FinalAcceptFriendBattleInfo>(body).i32StageID;
    // The new address has the same host name, so the game's new link comes back to this peer and
    // is greeted with registration and profile again.
    peer.Send(To::NotifyRequestChangeFrontServer,
              Pack_ChangeFrontServerInfo{kGameServer, 6001, EChangeServerType::FriendBattle});
    m_friendStartAt = Time::Now() + kFriendStartDelay;
  });
  // Both sides are ready: the pair moves to the server of the battle, which starts it once the player is there.
  peer.On(From::NotifyStartFriendBattle, [this](Message&) {
    peer.Send(To::NotifyRequestChangeFrontServer,
              Pack_ChangeFrontServerInfo{kGameServer, 6001, EChangeServerType::FriendBattle});
    m_friendStartAt = Time::Now() + kFriendStartDelay;
  });
  // The usual way into the battle; the deadline in onFrame is the other, and StartFriendBattle
  // copes with both.
  peer.On(From::NotifyCompleteChangeFrontServer, [this](Message&) { StartFriendBattle(); });
}

void VersusServer::StartFriendBattle() {
  m_friendStartAt.reset();
  // The word of arrival and the deadline may both lead here. The first one starts the battle, and
  // this check keeps a second from resetting a match under way.
  if (m_isMatchOn) return;
  m_stageId = m_friendStage;
  m_isMatchOn = true;
  StartMatch();
}

void VersusServer::FriendChallenges(const SocialFriendInfo& from, int stage) {
  // The player is named by both the network's id and the session id that SendProfile gave out.
  peer.Send(To::NotifyRequestedFriendBattleInfo,
            Pack_RequestedFriendBattleInfo{{.strRequesterFBID = from.strFBUserID,
                                            .i64RequesterID = from.i64OwnerID,
                                            .i32StageID = stage,
                                            .strRequestedUserFBID = UserManager::LocalPlayer()->FBUserID,
                                            .i64RequestedUserID = kPlayerId,
                                            .bIsOnlineOpponent = true}});
}

void VersusServer::FriendWithdraws(const std::string& fbId) {
  peer.Send(To::NotifyRefusedFriendBattleByRequester, Pack_String{fbId});
}

void VersusServer::FriendRefuses(const std::string& fbId) {
  peer.Send(To::NotifyRefusedFriendBattleByRequestedUser, Pack_String{fbId});
}

void VersusServer::FriendAccepts(const SocialFriendInfo& friendRecord, int stage) {
  // The friend's yes to a challenge by the player. The game's confirmation is answered by a
  // handler from ServeFriends, so that must have been called for the battle to start.
  peer.Send(To::NotifyAcceptedFriendBattleByRequestedUser,
            Pack_AcceptedFriendBattleInfo{friendRecord.strFBUserID, friendRecord.i64OwnerID, stage});
}
