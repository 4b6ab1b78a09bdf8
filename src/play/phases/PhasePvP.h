#pragma once

#include <optional>
#include <string>

#include "core/messages/ErrCode.h"
#include "core/messages/MatchRecords.h"
#include "play/phases/BasePhase.h"
#include "shell/assets/IngameAssetsLoader.h"

class PanelVSMatching;
class Player;
struct Pack_ErrCode;
struct Pack_FrontServerRegistResult;
struct Pack_Int64;
struct Pack_String;
struct Pack_FinalAcceptedFriendBattle;

// From a chosen versus stage through matchmaking and loading into the match, and from its end to the result.
// Every step waits for the game server's answer, so none of them may leave the player without a way back.
class PhasePvP final : public BasePhase {
 public:
  NESTED_ENUM(State, None, CheckServerState, FriendMatchEnter, ChangeServer, CompleteChangeServer, MatchEnter, GetRival,
              AssetLoad, MakeFields, SendReadyToStart, WaitForStart, ReadyToStart, StartPlay, ShowResult);

  void BindMessages(MessageBindings& bind) const override;

  // One step is pending at a time; the last request wins.
  void ChangeState(State target, float delay = 0);
  State TargetState() const { return m_targetState; }
  // Whether the player is busy with a match, for a friend's invitation.
  bool IsEnterStatus() const { return !m_isResultState || m_isRematchStart; }
  bool IsMatchEntered() const { return m_isMatchEntered; }

  // The matchmaking view's Back.
  void onClickBack();
  void BackToMainMenu();
  void BingoTutorialEnd() { ChangeState(State::CheckServerState); }

  // The result screen's answers.
  void onEndResult(CommonDefines::PhasePlayEndType command);
  void onChipAniEnd();

  bool PreloadFields(int seed, int fieldId);
  void SetReadyToStart();
  static void ReserveObject(const Player& player);

 private:
  void OnEnter(const PhaseArgument& arg) override;
  void OnLeave(CommonDefines::Phase nextPhase) override;
  void ClearDelayedFuncs();
  void IvkChangeState();
  void IvkShowLoadingPopup();
  void HideLoadingPopup();
  void ClearForFriendBattle();
  void SendStartEventAnalytics() const;
  void OnResCallbackScene(const std::string& sceneName);

  void CheckServerState();
  void SendMatchEnter();
  void GetRival();
  void AssetLoad();
  void MakeFields();
  void SendReadyToStart();
  void ReadyToStart();
  void StartPlay();
  void ShowResult();
  // Gives the match up on the server; the phase stays, and the player can go back.
  void LeaveMatch(std::string_view error);
  float RestOfOutro() const;

  void OnMatchEnter(const Pack_ErrCode& packet);
  void OnMatchCancel(const Pack_ErrCode& packet);
  void OnMatchInfo(const Pack_MatchInfo& packet);
  void OnMatchStart();
  void OnMatchEnd(const Pack_MatchEnd& packet);
  void OnPlayerLeave(const Pack_Int64& packet);
  void OnRematchResult(const Pack_ErrCode& packet);
  void OnEmoticon(std::int64_t id, int value);
  void OnChangeFrontServer() { ChangeState(State::ChangeServer); }
  void OnRegistResult(const Pack_FrontServerRegistResult& packet);
  // A friend battle: the switch to the server that the pair is sent to, and the partner's answers in matchmaking.
  void ChangeServer();
  void OnFinalAcceptedFriendBattle(const Pack_FinalAcceptedFriendBattle& packet);
  void OnErrorFriendBattle(const Pack_ErrCode& packet);
  void OnRefusedFriendBattle(const Pack_String& packet);

  Ref<PanelVSMatching> _VSMatchingPopup;
  bool m_isMatchEntered = false;
  int m_nSeed = 0;
  float m_fOutroCSTime = 0;
  bool m_isResultState = false;
  bool m_isRematchStart = false;
  State m_targetState = State::None;
  std::optional<VersusResult> m_resultData;
  IngameAssetsLoader m_loader;
  CommonDefines::EChangeServerType m_ServerType = CommonDefines::EChangeServerType::FriendBattle;

  COMPONENT(PhasePvP, BasePhase);
};
