#pragma once

#include <cstdint>
#include <memory>

#include "core/CommonDefines.h"
#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

class Camera;
class Player;
struct HitData;
struct RoundInfo;
struct ScoreUpdateData;
struct ShootData;

// Base of the panel that each mode shows over the field. InGameUI drives it through these operations, and from SetData
// to OnOut it hears the match's events.
class PanelInGameCommon : public UINetPopupPanel {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  using MatchEndType = CommonDefines::MatchEndType;
  enum class RoundResult { Won, Lost, Drawn };

  // Setting up
  virtual void SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice);
  virtual void SetRule(CommonDefines::PlayRules /*rule*/) {}
  virtual void SetProfileData() {}
  virtual void UpdateEnv(int maxFire) { m_nMaxFire = maxFire; }
  virtual void PlayStageIntro() {}
  virtual void Clear();
  void SetCheckRoundTime(float time) { m_fCheckRoundTime = time; }
  void AddEvent();
  void ClearEvent() { SetEvents(false); }

  // A turn
  void ActivateData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer);
  virtual void ReadyToShot() {}
  virtual void UpdateTime(float time, float rate, bool isTurn);
  virtual void ResetPlayData() {}
  virtual void SetInputed(bool /*pressed*/) {}
  // Runs until the end-of-stage animation has stopped; a panel without one has nothing to wait for.
  virtual SequenceHandle PlayFinishAnimation(bool /*isSuccess*/) { return {}; }

  // Items
  virtual void SetNotiReset() {}
  virtual void SetItemButtonClear() {}
  virtual void SetArrowCount() {}
  virtual void ShowLastItem(Enum_ItemType /*type*/) {}

  Camera* GetUICam();

 protected:
  // An announcer's roll, from 0 to below this, chooses between "nine" and "nine points".
  static constexpr int kVoiceRolls = 10000;

  void OnOut() override;

  // The match's events
  virtual void OnTimeoutWarning(CommonDefines::TimeoutWarningLevel level);
  virtual void OnTargetUpdated() {}
  virtual void OnPull(int64_t /*id*/, bool /*isPull*/) {}
  virtual void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data);
  virtual void OnRoundStart(const RoundInfo& /*info*/) {}
  virtual void OnRoundEnd(uint8_t setIndex, bool showRoundResult, const PlayerPtr& winner, bool readyToExtend);
  virtual void OnPlayEnd(bool showResult, MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser);
  virtual void OnUpdateDurability() {}

  // What a mode shows for them
  virtual void Init(int /*maxRound*/) {}
  virtual void PlayStart() {}
  virtual void Shoot(bool /*isMine*/) {}
  virtual void ResetTeamData(const RoundInfo& /*roundInfo*/, const PlayerPtr& /*nextPlayer*/, int /*maxFire*/) {}
  // Within a turn there is neither round nor player.
  virtual void UpdateArrow(int /*left*/, int /*max*/, const RoundInfo* /*roundInfo*/, const PlayerPtr& /*next*/) {}
  // The rates run from -1 to 1 across the target's face.
  virtual void AddHit(bool /*myTeam*/, float /*rateX*/, float /*rateY*/) {}
  virtual void ShowRoundEndEff(RoundResult /*type*/, uint8_t /*setIndex*/, bool /*readyToExtend*/) {}
  virtual void ShowPlayResult(MatchEndType /*endType*/, const PlayerPtr& /*winner*/, const PlayerPtr& /*loser*/) {}

  // Hides the shared layer's scope and lends it this panel's camera.
  void ConnectEffects();
  void CheckTimeoutWarning(float time, float checkTime);
  // The announcer and the crowd. It also keeps the shooter's combo count, so call it before reading that.
  void PlayScoreSound(const ScoreUpdateData* data, int voiceRoll);

  int m_nMaxFire = 0;           // arrows in a turn; 0 for no limit
  float m_fCheckRoundTime = 0;  // seconds left on the round's clock when its warning begins
  bool m_bUseExtraScoreVoice = false;

 private:
  void SetEvents(bool add);
  void OnShoot(int64_t shooterId, const std::shared_ptr<ShootData>& data);
  void OnArrowHit(const HitData& data);
  void OnUpdateRoundScore(const RoundInfo& info, const PlayerPtr& player) { OnUpdateScore(info, player, nullptr); }
  void OnPlayStart() { PlayStart(); }
  void OnUpdateArrow(int usedCount) { UpdateArrow(m_nMaxFire - usedCount, m_nMaxFire, nullptr, nullptr); }

  Ref<Camera> m_UICamera;

  COMPONENT(PanelInGameCommon, UINetPopupPanel);
};
