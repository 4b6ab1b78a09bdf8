#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/SocialRecords.h"
#include "play/match/IngameData.h"
#include "play/shooting/ShootData.h"
#include "support/game/ScriptedPeer.h"

// The game server of versus play, scripted. It takes the transport's place, answers the socket login with a profile,
// finds a rival, and referees each match from the game's own requests to its end, as the real one would: it keeps the
// score, decides turns, sets, the shoot-off and the winner, plays the rival's shots and relays them.
//
//   VersusServer server;
//   server.rival.aiLevel = 1;        // a computer opponent; 0 is a person whose shots are relayed
//   server.rivalPoints = {9, 10};    // then 8 for every later shot
class VersusServer {
 public:
  struct Rival {
    std::int64_t id = 77;
    int aiLevel = 0;
    int level = 12;
    std::string nickName = "Robin";
  };
  static constexpr std::int64_t kPlayerId = 5;
  static constexpr const char* kVersionServer = "versus";  // at any port
  static constexpr int kRivalPoints = 8;

  VersusServer();

  // What the login hands over: the player's level on this server, and the name stored with the account.
  int level = 30;
  std::string nickName = "Ash";
  Rival rival;
  int seed = 4321;
  // The random field or bingo preset that the server draws for a match.
  int presetId = 1;
  // The rival's points, shot by shot, and its distance from the centre in a shoot-off (millimetres).
  std::deque<int> rivalPoints;
  std::uint16_t rivalDistance = 300;
  // How long the rival takes for a shot once its turn has begun; in a rush, between its shots.
  float rivalPause = 2.5f;
  // Whether the match end offers a rematch, and the level that the player reaches with it (0: no change).
  bool offersRematch = false;
  int levelAfterMatch = 0;
  // Answers held back until the test lets them go, as a slow server would.
  bool holdsEntry = false;
  bool holdsStart = false;
  // The rival's board in bingo; the player's is the first of those that the server offers.
  std::vector<std::uint16_t> rivalBoard{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

  // The match that the game asked for, and what its rule made of the row.
  int StageId() const { return m_stageId; }
  bool IsMatchOver() const { return m_isOver; }
  int Count(RmiID command) const { return peer.Count(command); }

  // The server's clock runs out for whoever holds the bow; in a rush, for the set.
  void TimeOut();
  // The rival walks out: the server tells the game, and ends the match in the player's favour.
  void RivalLeaves();
  // The rival shows an emoticon.
  void RivalEmoticon(int emoticon);
  // The rival asks for a rematch from its result screen.
  void RivalAsksRematch();
  // Lets go what was held back.
  void SendEntry();
  void SendStart();
  // Bingo as the HUD plays it: at each match's start the server offers the player's board among copies of it, and
  // answers the player's choice with the rival's board.
  void ServeBingoBoards(std::vector<std::uint16_t> playerBoard);
  int ChosenBingoBoard() const { return m_chosenBingoBoard; }

  ScriptedPeer peer;

  // Friends who play and their battles. ServeFriends answers the friend list, its pages and the steps of a battle
  // that the player takes; the friend's own steps are the functions below.
  void ServeFriends();
  std::vector<SocialFriendInfo> friendRecords;
  // The friend challenges the player, withdraws, refuses the player's challenge, or accepts it.
  void FriendChallenges(const SocialFriendInfo& from, int stage);
  void FriendWithdraws(const std::string& fbId);
  void FriendRefuses(const std::string& fbId);
  void FriendAccepts(const SocialFriendInfo& friendRecord, int stage);
  int FriendBattleStage() const { return m_friendStage; }

 private:
  static constexpr float kFriendConfirmDelay = 1;
  static constexpr float kFriendStartDelay = 1;
  void StartFriendBattle();
  std::optional<float> m_friendStartAt;
  int m_friendStage = 0;
  std::optional<Pack_FinalAcceptedFriendBattle> m_friendConfirm;
  float m_friendConfirmAt = 0;

  using Score = std::array<int, 2>;  // by team

  void AnswerLogin();
  void SendProfile();
  void OnMatchEnter(Message& body);
  void OnReadyToMatch();
  void OnRoundSync();
  void OnHitRequest(Message& body);
  void OnRelay(Message& body);
  void OnFrame();

  void StartMatch();
  // Only the rush shoots at once; the random rush takes turns like the random classic.
  bool IsRush() const { return m_data.rule_type == CommonDefines::PlayRules::ShootingRace; }
  int TeamOf(std::int64_t id) const { return id == kPlayerId ? 0 : 1; }
  std::int64_t IdOf(int team) const { return team == 0 ? kPlayerId : rival.id; }
  // Books one shot and answers its record, with the turn and set that follow it.
  void Referee(int team, HitSync hit);
  void AdvanceTurn(int team);
  void CloseSet();
  void PlayRival();
  void EndMatch(CommonDefines::MatchEndType type, int winnerTeam, bool isLeft = false);
  int CountLines(int team) const;

  int m_stageId = 0;
  IngameData m_data;
  bool m_isMatchOn = false;
  bool m_isOver = false;
  bool m_hasStarted = false;  // the match start has gone out
  std::optional<Pack_MatchEnd> m_end;
  std::uint16_t m_shotKey = 0;
  int m_set = 0;
  int m_team = 0;
  int m_arrowsInTurn = 0;
  bool m_isShootoff = false;
  std::array<Score, 8> m_setScores{};
  Score m_setPoints{};
  Score m_sums{};
  Score m_arrows{};
  std::array<std::uint16_t, 2> m_distance{65535, 65535};
  std::array<std::vector<int>, 2> m_called;
  std::optional<ShootData> m_lastShot;
  std::optional<float> m_rivalShotAt;
  std::optional<float> m_setEndsAt;
  int m_chosenBingoBoard = -1;
};
