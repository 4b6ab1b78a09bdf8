/*
 * Holds the state of a stage result between its calls: what SetData was given, what the server's
 * answer added, and the widgets bound by COMPONENT. SetData must come first, because the packet
 * handler looks up the ranking item by m_period and the win or loss follows from m_grade. The
 * answer then settles m_show_finish and m_change_period, which the layout and the buttons read.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/CommonDefines.h"
#include "platform/outside/SocialNetworkService.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Animation;
class Label;
class RankUserItem;
class Sprite;
struct Pack_ErrCode;
struct Pack_SingleResult;

// How a time-race stage ended. It waits for the game server's word on the run before it shows the way on.
class PanelPopupTimeRaceResult final : public UIPopupPanelAttach {
 public:
  using ScoreGrade = CommonDefines::ScoreGrade;
  using EndCallback = Delegate<void(CommonDefines::PhasePlayEndType)>;

  // Before the server's answer. The points are not shown.
  void SetData(int stage, ScoreGrade grade, int game_point, EndCallback eventResult, int period, bool is_first_clear);
  void onAnimEventClearText();
  // The season ended during the play: every button leads back to the map.
  bool IsSeasonChanged() const { return m_change_period; }

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnOut() override;

  // A grade other than None is a win, so the initial None counts as a failure.
  bool IsCleared() const { return m_grade != ScoreGrade::None; }
  void HideResult();
  void OfferShare();
  void SetMapIcon();
  void PlayResult();
  Sequence RunningTime();
  void ResumeMusic();

  void OnSingleEndResult(const Pack_SingleResult& packet);
  void OnShareFacebookAck(const Pack_ErrCode& packet);
  void OnClickBtn(SceneObject& button);
  void Share();
  void OnShareLinkCallback(bool success, const SocialNetworkService::Result& result);

  Ref<SceneObject> objClear;
  Ref<SceneObject> objClear2;
  Ref<SceneObject> objFail;
  Ref<SceneObject> objFail2;
  Ref<SceneObject> objNotClear;
  Ref<SceneObject> objAllClear;
  Ref<SceneObject> btnMenu;
  Ref<SceneObject> btnNext;
  Ref<SceneObject> btnRetry;
  Ref<SceneObject> btnFinish;
  Ref<SceneObject> btnFBShare;
  Ref<SceneObject> objFBShareBonus;
  Ref<Label> labelFBShareBonus;
  // The flag moves between neighbouring icons, so five legs need six entries here; with fewer, the
  // flag is not moved on the last leg.
  std::vector<Ref<SceneObject>> sprMapIcon;
  std::vector<Ref<Sprite>> sprMapLine;
  Ref<SceneObject> myFlag;
  Ref<Animation> animStart;
  Ref<Label> labelMyStatus;
  Ref<Label> labelMyRecord;

  EndCallback m_eventResult;
  ScoreGrade m_grade = ScoreGrade::None;
  int m_stage_index = 0;
  int m_period = 0;
  bool m_is_first_clear = false;
  bool m_change_period = false;
  bool m_show_finish = false;
  // Set by PlayResult; onAnimEventClearText reads it to choose the sound and haptics.
  bool m_isWin = false;
  bool m_activeShare = false;
  // Null until the server's answer has been handled, which is why RunningTime and the finish check
  // test it first.
  std::shared_ptr<RankUserItem> userItem;

  COMPONENT(PanelPopupTimeRaceResult, UIPopupPanelAttach, objClear, objClear2, objFail, objFail2, objNotClear,
            objAllClear, btnMenu, btnNext, btnRetry, btnFinish, btnFBShare, objFBShareBonus, labelFBShareBonus,
            sprMapIcon, sprMapLine, myFlag, animStart, labelMyStatus, labelMyRecord);
  MESSAGES(onAnimEventClearText);
};
