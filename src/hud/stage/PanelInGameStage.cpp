/*
 * Runs the HUD of a stage by reading the selected stage's row into a Mission and measuring the
 * player's total against it. SetData resets the board and holds the clock, which PlayStageIntro
 * releases after a short delay. From then on a score update plays the effect of the hit and brings
 * the number, the gauge and the medals up to the new total. The mission is not stored but looked
 * up wherever it is needed; without one, the parts that depend on it stay as they are.
 */
#include "hud/stage/PanelInGameStage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Format.h"
#include "base/Random.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/Replay.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/score/ScoreTexts.h"
#include "hud/score/UIObjectScoreEff.h"
#include "hud/stage/PanelPopupLastItem.h"
#include "hud/stage/UIObjectStageIntro.h"
#include "hud/turn/UIObjectTimer.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/match/ScoreUpdateData.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

namespace {

using PlayRules = CommonDefines::PlayRules;

constexpr float kStartDelay = 0.1f;  // the touch that skips the intro must not draw the bow
constexpr float kScoreCountTime = 0.4f;
constexpr float kMedalsApart = 50;  // a medal on the gauge is 46 wide
constexpr std::array kMedalSounds{AttachedSoundData::SE_MISSION_BRONZE, AttachedSoundData::SE_MISSION_SILVER,
                                  AttachedSoundData::SE_MISSION_GOLD};

// What the HUD needs of a stage, whichever table it comes from.
struct Mission {
  int stage = 0;
  // A localization key; its text has a place for the score to clear.
  std::string term;
  Enum_ConstraintType constraint{};
  int limit = 0;  // seconds or arrows
  int scoreToClear = 0;
  // The score at which the gauge is full.
  int goal = 0;
  std::vector<int> medalScores = {};  // from bronze to gold; a time race has none
};

template <class Row>
RowPtr<Row> SelectedStage() {
  return TableManager::GetData<Row>(GlobalData::Instance().selected_stage_index);
}

template <class Row>
Mission MissionOf(const Row& row) {
  return {row.ID,
          row.Title_Sub_Desc,
          row.ConstraintType,
          row.ConstraintValue,
          row.ClearConditionValue1,
          row.ClearConditionValue1};
}

// Both tables are asked with the same index, so a row alone does not tell the kind of stage; the
// rule has to agree with it.
std::optional<Mission> FindMission(PlayRules rule) {
  if (const auto row = SelectedStage<TableHeader_ChallengeData>(); row && rule == PlayRules::Stage)
    return MissionOf(*row);

  const auto row = SelectedStage<TableHeader_ChallengeSagaData>();
  if (!row || rule != PlayRules::Saga) return std::nullopt;
  Mission mission = MissionOf(*row);
  mission.medalScores = {row->ClearConditionValue1, row->ClearConditionValue2, row->ClearConditionValue3};
  // The gauge of a saga runs to the gold, not to the score that clears the stage. With medals at
  // 100, 200 and 300 it is full at 300, and clearing at 100 fills a third.
  mission.goal = row->ClearConditionValue3;
  return mission;
}

float ShareOfGoal(const Mission& mission, int score) {
  // A goal of zero or less counts as reached, which also keeps it out of the division. A score
  // above the goal stays at 1, so that the gauge does not outgrow its frame.
  return mission.goal > 0 ? Math::Clamp01(static_cast<float>(score) / mission.goal) : 1;
}

template <class Row>
void DescribeSelectedStage(UIObjectStageIntro& card) {
  const auto stage = SelectedStage<Row>();
  const auto field = stage ? TableManager::GetData<TableHeader_FieldData>(stage->FieldID) : nullptr;
  // The card keeps what it showed if either the stage or its field has no row.
  if (field) card.SetData(*stage, *field);
}

void SetClockRunning(bool isRunning) {
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->is_startGame = isRunning;
}

}  // namespace

void PanelInGameStage::SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) {
  Super::SetData(maxRound, maxFire, checkRoundTime, applyExtraScoreVoice);
  // The count only rises during a game, so without this reset the medals of the next one would
  // neither play nor sound.
  m_medalsShown = 0;
  ConnectEffects();
  SetCheckRoundTime(checkRoundTime);
  Init(maxRound);
}

void PanelInGameStage::PlayStageIntro() { StartSequence(delayTimer()); }

void PanelInGameStage::Clear() {
  Super::Clear();
  scriptTimer->Clear();
  scriptEffMiss->Clear();
  scriptEffScore->Clear();
  scriptEffCombo->Clear();
  scriptEffResult->Clear();
  // Ends a delayTimer that is still waiting, which would otherwise start the clock after the panel
  // has been cleared.
  StopAllSequences();
}

void PanelInGameStage::ReadyToShot() {
  scriptIngameItem->UpdateData(UserManager::LocalPlayer());
  Super::ReadyToShot();
}

void PanelInGameStage::UpdateTime(float time, float rate, bool isTurn) {
  // The time of a single turn goes to the base class alone; this timer shows that of the whole
  // stage.
  if (!isTurn) scriptTimer->SetTime(time, rate);
  Super::UpdateTime(time, rate, isTurn);
}

SequenceHandle PanelInGameStage::PlayFinishAnimation(bool isSuccess) {
  AniUtility::ResetPlay(aniCtrl, isSuccess ? "StageEndClear" : "StageEndFail");
  // The caller can wait on this handle for the end of the clip.
  return StartSequence("WaitForAnimation", WaitForAnimation());
}

Sequence PanelInGameStage::WaitForAnimation() {
  while (aniCtrl && aniCtrl->IsPlaying()) co_await NextFrame();
}

// The strip starts over empty, and shows what the offer of that kind gave.
void PanelInGameStage::ShowLastItem(Enum_ItemType type) {
  Replay(*objLastItem);
  objLastItemTime->SetActive(false);
  objLastItemArrow->SetActive(false);
  const auto offer = PanelPopupLastItem::FindOffer(type);
  // Without an offer the strip still plays, but with neither the time nor the arrows on it.
  if (!offer) return;
  const bool isTime = type == Enum_ItemType::SinglePlayTimeCountAdd;
  if (!isTime && type != Enum_ItemType::SinglePlayArrowCountAdd) return;
  (isTime ? objLastItemTime : objLastItemArrow)->SetActive(true);
  (isTime ? labelLastItemTime : labelLastItemArrow)->SetText(Format("+{0}", offer->Amount));
}

void PanelInGameStage::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnStageInfo, btnStageInfoClose}) {
    TouchArea::Of(*button).onClick = {this, &PanelInGameStage::OnClickBtn};
  }
}

void PanelInGameStage::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // OnOut passes the same handler with false, so the two calls have to stay a pair.
  EventManager::SetPauseEvent({this, &PanelInGameStage::OnPause}, true);
  objLastItem->SetActive(false);
  // Init may have run while the panel was still inactive, and PlaceMedals does nothing then.
  PlaceMedals();
}

void PanelInGameStage::OnOut() {
  Super::OnOut();
  EventManager::SetPauseEvent({this, &PanelInGameStage::OnPause}, false);
}

// A window that changes its size during the stage, as one on a desktop may, takes the medals along.
void PanelInGameStage::OnLateUpdate() {
  if (gauge->Width() != m_medalsGaugeWidth) PlaceMedals();
}

void PanelInGameStage::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Both buttons share this handler: the first opens the sheet, and the other closes it.
  ShowStageInfo(&button == btnStageInfo);
}

void PanelInGameStage::OnPause(bool isPause) { SetClockRunning(!isPause); }

void PanelInGameStage::Init(int /*maxRound*/) {
  SetClockRunning(false);  // until the intro has ended
  labelScore->SetText("0");
  // Set along with the label, because ProcessUpdateScore compares with it: after a first miss the
  // total is still 0, and the score does not bounce.
  GlobalData::Instance().saga_score = 0;

  const std::optional<Mission> mission = FindMission(m_rule);
  if (!mission) return;
  labelStage->SetText(ToText(mission->stage));
  labelGoal->SetText(ToText(mission->goal));
  // Filled from the inside out: the term's text takes the score to clear, and the result goes into
  // the general sentence.
  labelBasicMission->SetText(
      Format(Localization::Get("StageMissionDesc0"), Format(Localization::Get(mission->term), mission->scoreToClear)));
  ShowConstraint(mission->constraint, mission->limit);
  FillGauge(0);

  // The number of medal scores decides how many icons show: three in a saga, none in a time race,
  // where even grade 0 fails the test.
  for (size_t grade = 0; const Medal& medal : Medals()) {
    medal.icon.SetActive(grade++ < mission->medalScores.size());
    AniUtility::Reset(&medal.animation);
  }
  PlaceMedals();
}

// The gauge is as long as the screen allows, which is known once the panel is shown.
void PanelInGameStage::PlaceMedals() {
  // Noted before the checks below, or OnLateUpdate would find a difference and come back every
  // frame while there is nothing to place.
  m_medalsGaugeWidth = gauge->Width();
  const std::optional<Mission> mission = FindMission(m_rule);
  if (!mission || !Node().IsActiveInHierarchy()) return;
  std::vector<float> places;
  for (const int score : mission->medalScores) places.push_back(ShareOfGoal(*mission, score) * gauge->Width());
  places = SpreadMedals(std::move(places), kMedalsApart);
  for (size_t grade = 0; grade < places.size(); ++grade) {
    SceneObject& icon = Medals()[grade].icon;
    icon.SetLocalPosition({places[grade], icon.LocalPosition().y, 0});
  }
}

// Two passes. The first goes back from the gold and pushes the earlier medals left, the second
// goes forward and pushes right whatever fell before the start. With 50 apart, 200, 280 and 300
// become 200, 250 and 300. Where the room is too short the start wins: 10, 20 and 60 become -40,
// 10 and 60 after the first pass and 0, 50 and 100 after the second, so that even the gold moves.
std::vector<float> PanelInGameStage::SpreadMedals(std::vector<float> places, float apart) {
  // The test comes before the decrement, so the last round has grade 1, and a list of none or one
  // is left alone.
  for (size_t grade = places.size(); grade-- > 1;)
    places[grade - 1] = std::min(places[grade - 1], places[grade] - apart);
  for (size_t grade = 0; grade < places.size(); ++grade) {
    places[grade] = std::max(places[grade], grade > 0 ? places[grade - 1] + apart : 0.f);
  }
  return places;
}

void PanelInGameStage::PlayStart() {
  if (m_rule == PlayRules::Saga) DescribeSelectedStage<TableHeader_ChallengeSagaData>(*scriptStageIntro);
  if (m_rule == PlayRules::Stage) DescribeSelectedStage<TableHeader_ChallengeData>(*scriptStageIntro);
  // The sheet is filled now but stays shut until its button is touched.
  ShowStageInfo(false);
}

void PanelInGameStage::ResetTeamData(const RoundInfo& /*roundInfo*/, const PlayerPtr& nextPlayer, int /*maxFire*/) {
  scriptIngameItem->UpdateData(nextPlayer);
}

void PanelInGameStage::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) {
  Super::OnUpdateScore(info, player, data);
  // For such a target only the base class acts: no effect plays here, and the number, gauge and
  // medals are not brought up to date.
  if (data && data->target_obj && data->target_obj->GetRandomTarget()) return;
  if (data) PlayScoreEff(*data);
  if (player) ProcessUpdateScore(*player);
}

void PanelInGameStage::ShowPlayResult(MatchEndType /*endType*/, const PlayerPtr& /*winner*/,
                                      const PlayerPtr& /*loser*/) {
  ShowStageInfo(false);
  objFinishGame->SetActive(true);
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_FINISH);
  scriptEffResult->Activate(0);
}

// The order has to match medalScores and kMedalSounds, since one grade is used as the index into
// all three.
std::array<PanelInGameStage::Medal, 3> PanelInGameStage::Medals() const {
  return {{{*bronzeIcon, *aniClearBronze}, {*silverIcon, *aniClearSilver}, {*goldIcon, *aniClearGold}}};
}

void PanelInGameStage::ShowConstraint(Enum_ConstraintType type, int value) {
  if (type != Enum_ConstraintType::Time && type != Enum_ConstraintType::Count) return;  // the blocks stay as they are
  const bool isTimed = type == Enum_ConstraintType::Time;
  objScore->SetActive(true);
  objArrow->SetActive(!isTimed);
  objTimer->SetActive(isTimed);
  // The timer stands full until UpdateTime brings the first real value.
  if (isTimed) scriptTimer->SetTime(static_cast<float>(value), 1);
}

void PanelInGameStage::ShowStageInfo(bool isShown) {
  objStageIntro->SetActive(isShown);
  btnStageInfoClose->SetActive(isShown);
}

void PanelInGameStage::PlayScoreEff(const ScoreUpdateData& data) {
  const std::optional<Mission> mission = FindMission(m_rule);
  // With a limit of one the roll is fixed at 0 instead of drawn at random.
  const bool isSingleShot = mission && mission->limit == 1;
  PlayScoreSound(&data, isSingleShot ? 0 : Random::Range(0, kVoiceRolls));

  // In a timed stage the hits can follow each other faster than their effects end.
  scriptEffMiss->Clear();
  scriptEffScore->Clear();
  scriptEffCombo->Clear();

  // The order of the tests is the order of rank: an inner ten that also makes a combo shows the
  // combo's title, and the plain number is left for hits with neither.
  if (data.score <= 0) {
    scriptEffMiss->Activate(0);
  } else if (const auto title = ScoreTexts::ComboClip(UserManager::LocalPlayer()->GetComboCount())) {
    scriptEffCombo->Activate(*title, data.score);
  } else if (ScoreTexts::IsInnerTen(data.score, data.arg)) {
    scriptEffCombo->Activate(ScoreTexts::kInnerTenClip);
  } else {
    scriptEffScore->Activate(data.score);
  }
}

void PanelInGameStage::ProcessUpdateScore(const Player& player) {
  const std::optional<Mission> mission = FindMission(m_rule);
  if (!mission) return;

  const int score = player.GetTotalScore();
  // The exchange stores the new total and returns the old one, so the animation plays only when
  // the total has changed.
  if (std::exchange(GlobalData::Instance().saga_score, score) != score) AniUtility::ResetPlay(aniScore);
  labelScore->CountTo(score, kScoreCountTime);
  FillGauge(ShareOfGoal(*mission, score));

  // Several medals may be reached at once; only the best is heard.
  const size_t earned = std::ranges::count_if(mission->medalScores, [score](int needed) { return score >= needed; });
  // The count stands for the best medal as long as the scores rise from bronze to gold. A total
  // that has not reached a further medal ends here, and one that drops takes no medal back.
  if (earned <= m_medalsShown) return;
  // With medals at 100, 200 and 300, a jump from 50 to 250 makes earned 2: bronze and silver both
  // play, and the sound is that of index 1, the silver. Past the check above earned is at least 1,
  // so the index cannot go below zero.
  for (; m_medalsShown < earned; ++m_medalsShown) Medals()[m_medalsShown].animation.Play();
  SoundManager::Instance().PlaySE(kMedalSounds[earned - 1]);
}

void PanelInGameStage::FillGauge(float rate) { gauge->Node().SetLocalScale({rate, 1, 1}); }

Sequence PanelInGameStage::delayTimer() {
  co_await Seconds(kStartDelay);
  // Read after the wait, since the popup may have opened meanwhile. The clock then stays held
  // until OnPause(false) starts it.
  SetClockRunning(!(InGameUI::PopupState() & InGameUI::kPauseLock));  // the intro plays on behind the pause popup
  GlobalData::Instance().action_pullbow = true;
}
