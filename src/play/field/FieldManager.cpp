/*
 * Builds the targets of a field and decides when they stand. Load takes the background first, then
 * the round factors and the targets that these name. During play a check by round, shot or time
 * picks a factor, ActivateFactor stores and announces it, and OnChangeFactor lets the targets test
 * themselves against it. That last step arrives through the event, so Init must have subscribed
 * before a check can change the targets.
 */
#include "play/field/FieldManager.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/tables/FieldRows.h"
#include "core/tables/RandomGenerator.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "play/field/ColliderCtrl.h"
#include "play/match/EventManager.h"
#include "shell/assets/IngameAssetsLoader.h"

namespace {

constexpr int kLoadFailed = -1;
constexpr int kAboveTen = 11;
constexpr float kMarginBehindTargets = 10;
constexpr float TARGET_END_DISTANCE = 20;
constexpr char kNoTargets[] = "0";

// Where and when a random target may appear
constexpr float kRandomSideRange = 6;
constexpr float kRandomNearest = 30;
constexpr float kRandomFarthest = 80;
constexpr float kRandomLongestDelay = 60;

std::vector<RowPtr<TableHeader_TargetData>> TargetsOf(const TableHeader_RoundFactorGroup& factor,
                                                      const RandomGenerator& random, int index) {
  const std::span<const int> ids = TableManager::GetTargetIDs(factor.TargetGroupID, random, index);
  // The group "0" stands for no targets on purpose and is not reported.
  if (ids.empty() && factor.TargetGroupID != kNoTargets) {
    Debug::LogError(Format("Not Exist TargetGroupID >> {0}", factor.TargetGroupID));
  }
  std::vector<RowPtr<TableHeader_TargetData>> rows;
  for (const int id : ids) {
    if (auto row = TableManager::GetData<TableHeader_TargetData>(id)) {
      rows.push_back(std::move(row));
    } else {
      // A missing row is logged and skipped, so the result can be shorter than the id list.
      Debug::LogError(Format("Not Exist TargetObject >> {0}", id));
    }
  }
  return rows;
}

}  // namespace

int FieldManager::Load(int seed, RowPtr<TableHeader_FieldData> data) {
  // Must be set before targets are added, because AddTarget asks Counts, which reads it.
  m_activatedFieldData = data;
  // LoadBG also refuses null data, which is why the lines below can use it unchecked.
  if (!LoadBG(data)) return kLoadFailed;
  const auto factors = TableManager::GetRoundsFactors(data->RoundFactorGroupID);
  m_listRoundFactors.assign(factors.begin(), factors.end());
  if (factors.empty()) {
    Debug::LogError("Not Exist Targets!");
    return kLoadFailed;
  }

  RandomGenerator random;
  random.Init(seed, CommonDefines::MAX_RANDOM_RANGE_FACTOR);
  int lowestScore = 0;
  // If no target row is found this stays -1, and the caller sees the same result as for a failed
  // load.
  int highestScore = kLoadFailed;
  float farthest = 0;
  for (int index = 0; const Factor& factor : factors) {
    // The index rises with each factor, even one without targets, so it always matches the
    // factor's place in the list.
    for (const RowPtr<TableHeader_TargetData>& row : TargetsOf(*factor, random, index++)) {
      TableManager::GetScoreRange(row->TargetScoreAreaGroupID, lowestScore, highestScore);
      if (row->IsRandomTarget == 0) {
        // A rejected target returns 0 and so cannot push the wall back.
        farthest = std::max(farthest, AddTarget(factor->Round, row));
      } else if (const TargetObject* target = AddRandomTarget(factor->Round, row)) {
        farthest = std::max(farthest, target->GetOriginPosZ());
        // An arrow that passes through can score more than one ring's worth, so 10 is raised to 11
        // while 12 would stay.
        if (!target->IsStopArrowMoving()) highestScore = std::max(highestScore, kAboveTen);
      }
    }
  }
  // With the farthest target at 70 this passes 80 and 20.
  scriptCollider->SetEnvs(farthest + kMarginBehindTargets, TARGET_END_DISTANCE);
  return highestScore;
}

bool FieldManager::LoadBG(const RowPtr<TableHeader_FieldData>& data) {
  const auto shape = data ? TableManager::GetData<TableHeader_FieldShapeData>(data->FieldShapeID) : nullptr;
  if (!shape) return false;
  // Remembered so that Clear can unload the scene data.
  m_fieldShapeName = shape->ResourceName;
  m_ambience.Load(*shape);
  return true;
}

float FieldManager::AddTarget(int factor_value, const RowPtr<TableHeader_TargetData>& data) {
  const bool standsByRound = Counts(Enum_RoundFactorType::RoundIndex);
  // An id is added once. On a field that counts by round, a repeat hands its factor value to the
  // existing target; its distance was counted the first time.
  if (TargetObject* existing = FindObject(data->ID)) {
    Debug::LogError(standsByRound ? Format("Exist Same Target ID!!{0}", data->ID) : "Exist Same Target ID!!");
    if (standsByRound) existing->UpdateRoundFactorValue(factor_value);
    return 0;
  }
  std::unique_ptr<TargetObject> target = TargetObject::GetTarget(data, *transTarget);
  if (!target) return 0;
  if (standsByRound) target->UpdateRoundFactorValue(factor_value);
  m_listTargets.push_back(std::move(target));
  return data->PosZ;
}

TargetObject* FieldManager::AddRandomTarget(int factor_value, const RowPtr<TableHeader_TargetData>& data) {
  if (data->CtrlAniStartDelay > 0) Debug::LogWarning("Ignore CtrlAniStartDelay");
  // Unlike AddTarget, this does not look for a target with the same id, so one row can appear
  // several times.
  std::unique_ptr<TargetObject> target = TargetObject::GetTarget(data, *transTarget);
  if (!target) return nullptr;
  target->UpdateRoundFactorValue(factor_value);
  const float x = Random::Range(-kRandomSideRange, kRandomSideRange);
  // Height comes from the target's own centre; only x, within 6 to either side, and z, from 30 to
  // 80, are drawn.
  target->SetPos(x, target->transCenter->LocalPosition().y, Random::Range(kRandomNearest, kRandomFarthest));
  target->SetCtrlAniStartDelay(Random::Range(0.f, kRandomLongestDelay));
  return m_listTargets.emplace_back(std::move(target)).get();
}

void FieldManager::Clear() {
  // Sequences such as MoveCloser work on the targets, so they stop before these are destroyed. The
  // move handles go too, as their keys are plain pointers to the targets.
  StopAllSequences();
  m_targetMoves.clear();
  animIntro->Stop();
  GlobalData::Instance().show_intro_camera = false;
  SwitchCameras(false);

  m_activatedFieldData = nullptr;
  m_activatedRoundFactor = nullptr;
  m_listRoundFactors.clear();
  FreeTeamMarks();
  for (const auto& target : m_listTargets) target->Clear();
  m_listTargets.clear();
  // The exchange empties the name, so a second Clear does not unload again.
  if (!m_fieldShapeName.empty()) IngameAssetsLoader::UnloadSceneData(std::exchange(m_fieldShapeName, {}));
  m_ambience.Clear();
  ClearEvent();
}

void FieldManager::SetEvents(bool add) {
  EventManager::SetRoundStartEvent({this, &FieldManager::OnRoundStart}, add);
  EventManager::SetChangePlayTimeScale({this, &FieldManager::OnTimeScaleChanged}, add);
  EventManager::SetFactorChangeEvent({this, &FieldManager::OnChangeFactor}, add);
  EventManager::SetChangeWind({this, &FieldManager::OnChangeWind}, add);
}

void FieldManager::OnRoundStart(const RoundInfo& info) {
  // ActivateMatchingFactor takes no new factor while one is active, so the old one must go first.
  m_activatedRoundFactor = nullptr;
  // set_count 0 is round 1.
  CheckRoundFactor(info.set_count + 1);
}

bool FieldManager::Counts(Enum_RoundFactorType type) const {
  return m_activatedFieldData && m_activatedFieldData->FactorApplyType == type;
}

void FieldManager::CheckRoundFactor(int round) {
  if (Counts(Enum_RoundFactorType::RoundIndex)) ActivateMatchingFactor(round);
}

void FieldManager::CheckShotFactor(int shot) {
  if (Counts(Enum_RoundFactorType::ShotIndex)) ActivateMatchingFactor(shot);
}

void FieldManager::ActivateMatchingFactor(int round) {
  for (const Factor& factor : m_listRoundFactors) {
    // A factor with Round 0 matches any round or shot.
    if (factor->Round != 0 && factor->Round != round) continue;
    if (m_activatedRoundFactor) {
      // The first match wins; a further one is only logged.
      Debug::LogError("Exist one more Round Factors !!");
    } else {
      ActivateFactor(factor);
    }
  }
}

void FieldManager::CheckTimeFactor(float elapsed_time) {
  if (!Counts(Enum_RoundFactorType::RoundTime)) return;
  const int seconds = Math::RoundToInt(elapsed_time);
  // Starting from the active factor means the choice never steps back. With factors at 0, 10 and
  // 30, an elapsed 12.4 rounds to 12 and picks 10.
  Factor latest = m_activatedRoundFactor;
  for (const Factor& factor : m_listRoundFactors) {
    if (seconds >= factor->Round && (!latest || latest->Round < factor->Round)) latest = factor;
  }
  // Called repeatedly with rising time, this announces a factor only when it changes.
  if (latest != m_activatedRoundFactor) ActivateFactor(latest);
}

void FieldManager::ActivateFactor(Factor factor) {
  // Stored before the event, so listeners that ask for ActivatedFactor get the new one.
  m_activatedRoundFactor = factor;
  EventManager::ExeucteEvent_ChangeFactor(factor);
}

void FieldManager::OnChangeFactor(Factor factor) {
  // A factor without targets leaves the current ones standing and sends no update.
  if (Text::Split(factor->TargetGroupID, ',').front() == kNoTargets) return;
  for (const auto& target : m_listTargets) target->CheckSetConditions(factor->Round);
  // Sent after the loop, when each target has settled its state.
  EventManager::ExecuteEvent_TargetUpdated();
}

void FieldManager::OnTimeScaleChanged(float scale) {
  for (const auto& target : m_listTargets) target->SetAniCtrlSpeed(scale);
}

void FieldManager::ResetAllTargetObjects() {
  for (const auto& target : m_listTargets) target->Activate();
}

void FieldManager::SetSimulateMode(bool enable) {
  for (const auto& target : m_listTargets) target->SetColliders(enable);
}

void FieldManager::CheckDeadObjects(const std::shared_ptr<Player>& player) {
  // Asks all loaded targets, including those that the current factor leaves out.
  for (const auto& target : m_listTargets) target->CheckDeath(player);
}
