/*
 * Shows the search for a rival and then the two stakes flowing into one pot. OnIn resets the
 * screen, and SetIntro, which has to follow it, fills in the player and the stage. Once a rival is
 * known, PlayOutro1 shows both profiles and starts the CountUp sequence, and PlayOutro2 plays the
 * closing animation. The stage id kept by LoadData gives PlayOutro1 its stakes, while CountUp
 * takes the pot from GlobalData.
 */
#include "lobby/versus/PanelVSMatching.h"

#include <cmath>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/UIObjectProfileRecord.h"

namespace {

std::string Chips(int chips) { return Format("{0:#,0}", chips); }

struct StageLook {
  int rewardChip = 0;
  std::string emblem;
  std::string background;
};

// Works for any row type that has both icon names; a missing row gives nullopt.
template <class Row>
std::optional<StageLook> LookOf(const RowPtr<Row>& row) {
  if (!row) return std::nullopt;
  return StageLook{TableManager::GetRewardChip(row), row->EmblemIconName, row->BGIconName};
}

// Bingo and random stages carry their own icons; a fixed stage shows its field's.
std::optional<StageLook> FindStage(int id) {
  if (TableManager::IsBingoStage(id)) return LookOf(TableManager::GetData<TableHeader_BingoStageData>(id));
  if (TableManager::IsRandomStage(id)) return LookOf(TableManager::GetData<TableHeader_RandomStageData>(id));
  const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(id);
  if (!row) return std::nullopt;
  const auto shape = TableManager::GetFieldShapeData(row->FieldDataID);
  return StageLook{TableManager::GetRewardChip(row), shape ? shape->EmblemIconName : "",
                   shape ? shape->BGIconName : ""};
}

// An unknown stage, including the id 0 set by OnIn, counts as a reward of 0.
int RewardChipOf(int id) {
  const std::optional<StageLook> stage = FindStage(id);
  return stage ? stage->rewardChip : 0;
}

}  // namespace

void PanelVSMatching::OnCreate() { TouchArea::Of(*btnBack).onClick = {this, &PanelVSMatching::OnClickBtn}; }

void PanelVSMatching::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  m_playChip_timer = 0;
  m_reward_chip = 0;
  // Forces the next LoadData to fill the screen even if the stage is the same as last time.
  m_activated_stage_id = 0;
  labelChip->SetText("");
  labelChipBackground->SetText("");
  if (texRolling) {
    if (texRes) texRolling->SetTexture(texRes);
  } else {
    Debug::LogWarning("Texture null");
  }
  btnBack->SetActive(true);
  AniUtility::SafePlay(aniCtrl.Get(), INTRO);
  SoundManager::Instance().PlayLoopClip(AttachedSoundData::UI_MULTI_SEARCHING);
}

void PanelVSMatching::OnOut() {
  Super::OnOut();
  loaderIconEmblem->Clear(false);
  loaderIconBG->Clear(false);
  scriptProfileMe->Clear();
  scriptProfileOther->Clear();
  AniUtility::SafeStop(aniCtrl.Get());
  m_activated_stage_id = 0;
  m_countUp.Stop();
  SoundManager::Instance().StopLoopClip(AttachedSoundData::UI_MULTI_SEARCHING);
}

void PanelVSMatching::OnEventEscape() {
  // Escape works only while the back button is visible, so it cannot cancel a second time after
  // OnClickBtn has hidden it.
  if (btnBack->IsActiveInHierarchy()) OnClickBtn(*btnBack);
}

void PanelVSMatching::SetIntro(int pvp_id, Delegate<void()> eventBack) {
  m_eventBack = std::move(eventBack);
  scriptProfileMe->SetData(UserManager::Instance().LocalUser());
  scriptProfileMe->HideLevel();
  LoadData(pvp_id);
}

void PanelVSMatching::LoadData(int stage_id) {
  // A repeated call for the stage on show changes nothing. An unknown stage returns before the id
  // is stored, so a later call can try again.
  if (stage_id == m_activated_stage_id) return;
  const std::optional<StageLook> stage = FindStage(stage_id);
  if (!stage) return;
  m_activated_stage_id = stage_id;

  // A stage without icons of its own keeps the trophy of the layout.
  if (!CommonDefines::IsEmptyString(stage->emblem)) {
    loaderIconEmblem->SetUIImage(ObjType::BgIcon, stage->emblem, SaveFlag::None, false, true);
  }
  if (!CommonDefines::IsEmptyString(stage->background)) loaderIconBG->SetUIImage(ObjType::BgIcon, stage->background);
  // Each side puts in half of the reward: 1000 gives 500 each, and an odd 1001 also gives 500.
  const int stake = stage->rewardChip / 2;
  labelMyChip->SetText(Chips(stake));
  labelRivalChipBackground->SetText(Chips(stake));
  labelChipBackground->SetText(Chips(stage->rewardChip));
  const bool isFree = GlobalData::Instance().selected_free_stage_id > 0;
  objMyFreeRoot->SetActive(isFree);
  objMyNormalRoot->SetActive(!isFree);
}

// Returns the length of the animation so that the caller can time what follows.
float PanelVSMatching::PlayOutro1() {
  if (!Node().IsActiveSelf()) Node().SetActive(true);
  const int stake = RewardChipOf(m_activated_stage_id) / 2;
  labelRivalChip->SetText(Chips(stake));
  // The starting stakes from which ShowPot subtracts.
  m_player1_chip = m_player2_chip = stake;

  const float length = AniUtility::SafePlay(aniCtrl.Get(), OUTRO1);
  UserManager& users = UserManager::Instance();
  scriptProfileMe->SetData(users.LocalUser());
  scriptProfileMe->HideLevel();
  scriptProfileOther->SetData(users.RivalUser());
  scriptProfileOther->HideLevel();

  SoundManager& sound = SoundManager::Instance();
  sound.StopLoopClip(AttachedSoundData::UI_MULTI_SEARCHING);
  sound.StopBGM();
  sound.PlaySE(AttachedSoundData::UI_MULTI_SEARCHING_DONE);
  // A count still running from an earlier call would write to the same labels, so it is stopped
  // first.
  m_countUp.Stop();
  m_countUp = StartSequence(CountUp());
  return length;
}

float PanelVSMatching::PlayOutro2() {
  if (!Node().IsActiveSelf()) Node().SetActive(true);
  const float length = AniUtility::SafePlay(aniCtrl.Get(), OUTRO2);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_START_1ON1);
  return length;
}

void PanelVSMatching::BackBtnActivate() {
  if (btnBack) btnBack->SetActive(true);
}

void PanelVSMatching::BackOut() {
  m_countUp.Stop();
  Out();
}

// Both outro clips raise this event, and the clip now playing decides the sound.
void PanelVSMatching::OnOutroAnimEvent() {
  const bool isRivalFound = aniCtrl->IsPlaying(OUTRO1);
  SoundManager::Instance().PlaySE(isRivalFound ? AttachedSoundData::SE_COINGET : AttachedSoundData::UI_MULTI_CUTIN);
}

void PanelVSMatching::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Hidden before the callback runs, so one search is cancelled once; BackBtnActivate brings the
  // button back.
  btnBack->SetActive(false);
  if (m_eventBack) m_eventBack();
}

Sequence PanelVSMatching::CountUp() {
  co_await Seconds(kCountUpDelay);
  const auto reward = static_cast<float>(GlobalData::Instance().reward_chip);
  m_playChip_timer = kCountUpTime;
  // Ends when the pot is full or the time is up, whichever comes first.
  while (m_reward_chip < reward && m_playChip_timer > 0) {
    m_playChip_timer -= Time::Delta();
    // With a reward of 1000 and a frame of 0.025 s the pot grows by 25. With a reward of 30 the
    // step is 0.75, which floors to 0 each time, so the timer has to end the loop.
    m_reward_chip = std::floor(std::min(m_reward_chip + Time::Delta() * reward, reward));
    ShowPot();
    co_await NextFrame();
  }
  // A fraction per frame is lost to the whole numbers, so a small pot would stop short of itself.
  m_reward_chip = reward;
  ShowPot();
}

// Takes half of the pot from each side, so the chips seem to move. With stakes of 500 and a pot of
// 400, each side shows 300; at a full pot of 1000 both show 0.
void PanelVSMatching::ShowPot() {
  const auto half = static_cast<int>(m_reward_chip * 0.5f);
  labelChip->SetText(Chips(static_cast<int>(m_reward_chip)));
  labelMyChip->SetText(Chips(m_player1_chip - half));
  labelRivalChip->SetText(Chips(m_player2_chip - half));
}
