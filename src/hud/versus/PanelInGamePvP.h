#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/tables/TableEnums.h"
#include "hud/common/PanelInGame.h"

class Animation;
class UIObjectEmoticon;
class UIObjectEmoticonMenu;
class UIObjectProfileIngame;
class UIObjectRushGameResult;
class UIObjectTargetDistance;
struct UserData;

// Base of every versus panel: the two player cards with their turn light, the emoticon menu and balloons, and the
// panel's own time-out warning.
class PanelInGamePvP : public PanelInGame {
 public:
  void SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) override;
  void SetProfileData() override;
  void Clear() override;

  void UpdateProfileData(const std::shared_ptr<UserData>& data);
  virtual void PlayEmoticon(int64_t srl, Enum_Emoticon type);
  void PlayAIEmoticon(Enum_Emoticon type);

  // Where a player sits on this HUD: in a rush or bingo the player is 0 and the rival 1, else by team.
  static std::optional<int> PositionOf(const Player& player);

  void BindMessages(MessageBindings& bind) const override;
  void OnPlayerData();
  void OnCompetitorData();

 protected:
  void OnTimeoutWarning(CommonDefines::TimeoutWarningLevel level) override;
  void Init(int maxRound) override;
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;

  void OnClickEmoticonMenu(int type);
  // The computer opponent's emoticon, a moment later; a new one replaces one that waits.
  void StartAIEmoticon(Enum_Emoticon type);
  void StopAIEmoticon() { m_aiEmoticon.Stop(); }
  void AnswerWithAIEmoticon(int answer);
  UIObjectEmoticon* BalloonAt(int position) const;

  // The distance to the field's farthest target; hidden on a field without one.
  static void ShowTargetDistance(UIObjectTargetDistance& distance);
  // The round end's cut scene; the match hears that it has ended once it has played, unless the panel is cleared
  // before.
  void PlayRoundEnd(SceneObject& roundEndEff);
  void CancelRoundEnd();
  // The random fields and the rush end alike: the field falls silent and the result plays.
  static void PlayFieldResult(UIObjectRushGameResult& result, MatchEndType endType, const PlayerPtr& winner,
                              const PlayerPtr& loser);
  // Puts away what the random fields and the rush show over the play, and a round end that still waits.
  void ClearFieldEffects(SceneObject& startEff, SceneObject& roundEndEff, UIObjectTargetDistance& distance,
                         UIObjectRushGameResult& result);
  // The calls of the start clip.
  void OnAniEventReady();
  void OnAniEventGo();
  void OnAniEventFinish();

  std::vector<Ref<UIObjectProfileIngame>> scriptProfile;
  Ref<UIObjectEmoticonMenu> scriptEmoticonMenu;
  std::vector<Ref<UIObjectEmoticon>> scriptEmoticon;
  OptionalRef<Animation> aniTimeoutWarning;

  int m_maxRound = 0;
  bool m_bRoundStarted = false;

 private:
  Sequence AIEmoticon(Enum_Emoticon type, float delay);
  void IvkRoundEndOver();
  SequenceHandle m_aiEmoticon;

  COMPONENT(PanelInGamePvP, PanelInGame, scriptProfile, scriptEmoticonMenu, scriptEmoticon, aniTimeoutWarning);
  MESSAGES(OnAniEventReady, OnAniEventGo, OnAniEventFinish);
};
