#pragma once

#include <cstdint>
#include <memory>

#include "base/Math.h"
#include "core/VolatileComponentSingleton.h"
#include "core/tables/TableEnums.h"

class PanelInGameCommon;
class PanelInGamePvP;
class Player;
class UIPopupPanel;
struct IngameData;
struct RoundInfo;

// The one way from the match and the archers to the HUD. Without a loaded match its operations do nothing.
class InGameUI final : public VolatileComponentSingleton<InGameUI> {
 public:
  // While any bit of PopupState is set, the archer ignores touches.
  static constexpr int kPauseLock = 0x01;
  static constexpr int kTutorialLock = 0x10;
  static int& PopupState();

  // The values of PlayModeBGM
  static constexpr int kStopMusic = 0;
  static constexpr int kLastSetMusic = 1;

  // For the match
  void Load(const IngameData& data, float checkRoundTime, bool applyExtraScoreVoice);
  void Play();
  void Clear();
  void Activate(const RoundInfo& roundInfo, const std::shared_ptr<Player>& nextPlayer);
  void ReadyToShot();
  void ShotInputEnd() { m_bShowWindData = false; }
  void UpdateTimer(float time, float rate, bool isTurn);
  void PlayModeBGM(int type);
  void UpdateEnvs(int maxFireCount);
  void ShowLastItem(Enum_ItemType type);
  void SetItemButtonClear();
  void SetArrowCount();
  void ChallengeStart();

  // For the archer. A null scope hides it.
  void ShowScope(SceneObject* scope);
  bool CheckShootCancel() const;
  void ResetAiming();
  void ReadyToShootGauge(Vec3 aimPos);

  void PlayEmoticon(int64_t id, int emoticonValue);
  void PlayAIEmoticon(int emoticonValue);

  PanelInGameCommon* ModePanel() const;

  bool IsValidDragging = false;  // a touch is held on the HUD's input area

 private:
  void OnAwaken() override { PopupState() = 0; }
  PanelInGamePvP* ShownVersusPanel() const;
  void OnWindChange(Vec3 wind);
  void OnInputAreaPress(bool pressed);

  Ref<UIPopupPanel> scriptGameUICommon;
  Ref<PanelInGameCommon> scriptGameUI;
  bool m_bShowWindData = false;
  Vec3 m_currWindPower{0};

  COMPONENT(InGameUI, Component);
};
