#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "shell/ui/UIPopupPanel.h"

class Animation;
class AssetImageLoader;
class Label;
class Picture;
class UIObjectProfileRecord;

// Shown while a versus match is arranged: the search, then both players and their stakes flowing into the pot, then
// the start. The versus phase feeds it and waits the lengths of its clips; its one input is Back.
class PanelVSMatching final : public UIPopupPanel {
 public:
  static constexpr std::string_view INTRO = "VsMatchingIntro";
  static constexpr std::string_view OUTRO1 = "VsMatchingOutro1";
  static constexpr std::string_view OUTRO2 = "VsMatchingOutro2";

  void SetIntro(int pvp_id, Delegate<void()> eventBack);
  void LoadData(int stage_id);
  // Both return the length of their clip, in seconds.
  float PlayOutro1();
  float PlayOutro2();
  void BackBtnActivate();
  void BackOut();

 private:
  static constexpr float kCountUpDelay = 0.583f;
  static constexpr float kCountUpTime = 1.3f;

  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnClickBtn(SceneObject& button);
  void OnOutroAnimEvent();
  Sequence CountUp();
  void ShowPot();

  Ref<UIObjectProfileRecord> scriptProfileMe;
  Ref<UIObjectProfileRecord> scriptProfileOther;
  OptionalRef<Picture> texRolling;
  std::shared_ptr<Texture> texRes;  // rolls behind the search
  Ref<SceneObject> btnBack;
  Ref<Animation> aniCtrl;
  Ref<Label> labelMyChip;
  Ref<Label> labelRivalChip;
  Ref<Label> labelRivalChipBackground;
  Ref<Label> labelChip;
  Ref<Label> labelChipBackground;
  Ref<AssetImageLoader> loaderIconEmblem;
  Ref<AssetImageLoader> loaderIconBG;
  Ref<SceneObject> objMyFreeRoot;
  Ref<SceneObject> objMyNormalRoot;

  Delegate<void()> m_eventBack;
  int m_activated_stage_id = 0;
  float m_reward_chip = 0;
  float m_playChip_timer = 0;
  int m_player1_chip = 0;
  int m_player2_chip = 0;
  SequenceHandle m_countUp;

  COMPONENT(PanelVSMatching, UIPopupPanel, scriptProfileMe, scriptProfileOther, texRolling, texRes, btnBack, aniCtrl,
            labelMyChip, labelRivalChip, labelRivalChipBackground, labelChip, labelChipBackground, loaderIconEmblem,
            loaderIconBG, objMyFreeRoot, objMyNormalRoot);
  MESSAGES(OnOutroAnimEvent);
};
