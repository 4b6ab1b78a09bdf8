/*
 * Shows an arrow model and replays a computed shot with it. Load fetches the model and
 * OnResCallback puts it in place; Shoot stores the shot and starts the sequence Fly, which moves
 * the arrow each frame and announces the hits it has reached. Hits and their points are separate
 * events, since the points may become known later; CheckScoreEvents catches up on those. Listeners
 * may stop the arrow or return it to the pool in the middle of an announcement, so the code
 * compares or tests m_shootData again after raising events. Clear ends all this and makes the
 * arrow ready for its next use.
 */
#include "play/shooting/ArrowObject.h"

#include <algorithm>
#include <limits>

#include "core/Debug.h"
#include "core/SceneUtility.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "engine/animation/Animation.h"
#include "play/effects/BaseEffect.h"
#include "play/effects/EffectManager.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/Timer.h"
#include "play/shooting/HitData.h"
#include "play/shooting/HitScoreData.h"
#include "play/shooting/ShootData.h"
#include "shell/animation/AniUtility.h"
#include "shell/animation/Bezier.h"
#include "shell/assets/AssetLoaderEquip.h"

namespace {

const Vec3 DISPLAY_POS{0, 0, 0.9f};  // of the model, whose origin is its middle
const Vec3 DISPLAY_ROT{0, 90, 0};    // of an arrow on a bow

// Where the arrow rests in its target now; none when the target has left the field.
std::optional<Vec3> AttachPoint(const ShootResult& result) {
  // Asked anew at each call, so the point moves with the target.
  const TargetObject* target = FieldManager::Required().FindObject(result.id);
  return target ? std::optional(target->GetAttachPos(result.hitLocalPos, true)) : std::nullopt;
}

}  // namespace

ArrowObject::ArrowObject() : m_loader(std::make_unique<AssetLoaderArrow>()) {}
ArrowObject::~ArrowObject() = default;

float ArrowObject::GetTotalFlightTime(Vec3 start, Vec3 dest, float velocity) {
  // Without speed the arrow never arrives, and the division by zero is avoided.
  return velocity == 0 ? std::numeric_limits<float>::max() : glm::distance(start, dest) / velocity;
}

void ArrowObject::Load(RowPtr<TableHeader_ArrowResource> row, ShapeCallback callback, bool use_alternative) {
  // Stored before the request, so that it is in place however soon the loader answers.
  m_callbackShape = std::move(callback);
  Node().SetActive(true);
  if (use_alternative) {
    AssetLoaderArrow::GetAlternativeData(row, {this, &ArrowObject::OnResCallback}, SaveFlag::Ingame);
  } else {
    m_loader->GetData(row, {this, &ArrowObject::OnResCallback}, SaveFlag::Ingame);
  }
}

void ArrowObject::OnResCallback(RowPtr<TableHeader_ArrowResource> row, SceneObject* model) {
  // The clip name has to be read before ClearShape, which drops the old animation. The new model
  // then goes on with the same clip.
  const std::string playing = AniUtility::GetPlayingAniClipName(m_aniShape);
  ClearShape();
  if (model) Fit(*model, *row);
  if (!playing.empty()) AniUtility::ResetPlay(m_aniShape, playing);
  // The member is emptied before the call, so a callback that starts another Load does not lose
  // the callback it has just set. It is called without a model too.
  std::exchange(m_callbackShape, {})(*this);
}

void ArrowObject::Fit(SceneObject& model, const TableHeader_ArrowResource& row) {
  m_objArrowShape = model;
  model.SetParent(&Node(), Keep::LocalPose);
  model.SetLocalPosition(DISPLAY_POS);
  model.SetLocalRotation({});
  model.SetActive(true);
  m_aniShape = model.GetComponentInChildren<Animation>(Include::Inactive);
  AniUtility::SafeStop(m_aniShape);

  m_transShapeHeader = Utility::FindChild(&model, row.HeadNodeName);
  if (!m_transShapeHeader) return Debug::LogError("Not Exist arrow head node ");
  // transHeader takes over the head's world pose, so users of HeadTrans need not know the model's
  // node names.
  transHeader->SetPosition(m_transShapeHeader->Position());
  transHeader->SetRotation(m_transShapeHeader->Rotation());
  const SceneObject* center = Utility::FindChild(&model, row.CenterNodeName);
  // The length is twice the way from the middle to the head: 0.45 between them gives 0.9. Without
  // a centre node the model's own origin counts as the middle.
  m_fLength = 2 * glm::distance((center ? *center : model).Position(), m_transShapeHeader->Position());
}

void ArrowObject::ClearShape() {
  if (m_objArrowShape) {
    m_objArrowShape->SetActive(false);
    m_objArrowShape->Destroy();
  }
  m_objArrowShape = m_transShapeHeader = nullptr;
  m_aniShape = nullptr;
}

Vec3 ArrowObject::GetHeadDiffPosFromCenter() const {
  // In the arrow's own space, so it does not change with the flight; zero while there is no head
  // node.
  return m_transShapeHeader ? Node().ToLocalPoint(m_transShapeHeader->Position()) : Vec3();
}

void ArrowObject::SetDisplayMode(SceneObject* parent) {
  Node().SetParent(parent, Keep::LocalPose);
  Node().SetLocalPosition({});
  Node().SetLocalEulerAngles(DISPLAY_ROT);
}

void ArrowObject::Shoot(std::int64_t shooter_id, std::shared_ptr<ShootData> data, float velocity) {
  // Ends an earlier flight and its effects before their handles are overwritten below.
  Stop();
  m_shootData = std::move(data);
  m_shooterID = shooter_id;
  m_fVelocity = velocity;
  m_hitSubIndex = 0;
  m_isStopped = false;
  // A material is kept just for a flight that ends in the scenery; one that ends in a target has
  // None.
  m_hitEndMat = m_shootData->StoppingResult() ? CommonDefines::EnvMaterials::None
                                              : static_cast<CommonDefines::EnvMaterials>(m_shootData->matIndex);

  Node().SetLocalPosition(m_shootData->firePos);
  // The arrow points at the aimed spot, not at the one the wind takes it to.
  Node().SetRotation(Math::LookRotation(m_shootData->fireDirectDestPos - m_shootData->firePos));
  EffectManager& effects = EffectManager::Required();
  m_effTrail = effects.Play(EffectType::Trail, Node());
  m_effLine = effects.Play(EffectType::Line, Node());
  AniUtility::ResetPlay(m_aniShape, "rotate");
  Debug::Log(Format("Shoot Time >> {0}", Timer::Instance().GetGameTime()));
  // Started last, since the flight reads the fields set above.
  m_flight = StartSequence(Fly(m_shootData, UserManager::Instance().IsLocalPlayer(shooter_id)));
}

// Only the player's own shot was computed on this field, so only it can follow the curve. Any other goes from hit to
// hit.
Sequence ArrowObject::Fly(std::shared_ptr<ShootData> shot, bool isCurved) {
  const float start = Timer::Instance().GetGameTime();
  // The first stretch runs from the launch point to the first hit, or to the end of the flight if
  // nothing is hit.
  Section section{GetTargetShootResult(0), shot->firePos};
  int reached = 0;
  // The time is tested before the frame is awaited, so one pass runs beyond the lifetime and a hit
  // at its very end is still announced. With a lifetime of 1.0, a time of 0.99 passes the test,
  // and the next frame at 1.02 covers the hit at 1.0.
  for (float time = 0; time <= shot->lifeTime && !m_isStopped;) {
    co_await NextFrame();
    time = Timer::Instance().GetGameTime() - start;
    // Moved before the hits are announced, because the arrow's position stands in for a target
    // that has gone.
    Node().SetLocalPosition(isCurved ? PointOnCurve(time) : PointOnSection(section, time));
    // The parameter shot keeps this list alive even if a listener clears the arrow.
    reached += ExecuteHitEvent(shot->listResults, time, reached);
    if (m_shootData != shot) co_return;  // a listener has put the arrow back into the pool
  }
  EventManager::Execute_HitEndEvent(this);
}

Vec3 ArrowObject::PointOnCurve(float time) const {
  const ShootData& shot = *m_shootData;
  // The curve is timed by the straight way to the aimed spot, not by the lifetime, so a flight
  // that is cut short covers just a part of it. With a full time of 2 s and a lifetime of 1.5 s,
  // the arrow stays at 1.5 / 2 = 0.75 of the curve from then on. Start and aim in the same place
  // give a full time of 0, and the curve's end is taken.
  const float fullTime = GetTotalFlightTime(shot.firePos, shot.fireDirectDestPos, m_fVelocity);
  const Bezier curve{shot.firePos, shot.fireDirectDestPos, shot.fireDestPos};
  return curve.GetPointAtTime(fullTime > 0 ? std::min(shot.lifeTime, time) / fullTime : 1);
}

Vec3 ArrowObject::PointOnSection(Section& section, float time) const {
  const ShootData& shot = *m_shootData;
  if (const ShootResult* goal = GetTargetShootResult(time); goal != section.goal) {
    // Reached only when a hit has been passed, so there is one before the new goal, or a last one
    // if no goal is left. The new stretch starts where the arrow is but counts from the time of
    // that hit. With hits at 0.4 and 1.0, a frame at 0.5 is (0.5 - 0.4) / 0.6, about 0.17 of the
    // way to the second.
    const ShootResult& passed = goal ? *std::prev(goal) : shot.listResults.back();
    section = {goal, Node().LocalPosition(), passed.hitTime};
  }
  // The end is worked out each frame, so the arrow follows a moving target. If the target has
  // gone, the arrow heads for the end of the flight instead.
  const Vec3 end = section.goal ? AttachPoint(*section.goal).value_or(shot.fireDestPos) : shot.fireDestPos;
  const float length = (section.goal ? section.goal->hitTime : shot.lifeTime) - section.startTime;
  // A stretch without duration stays at its start instead of dividing by zero.
  return Math::Lerp(section.start, end, length > 0 ? (time - section.startTime) / length : 0);
}

const ShootResult* ArrowObject::GetTargetShootResult(float flight_time) const {
  if (!m_shootData) return nullptr;
  const std::vector<ShootResult>& results = m_shootData->listResults;
  // Relies on the list being in order of time. A hit at exactly this time is still ahead. The
  // pointer leads into the shot's own list and is good only as long as that list.
  const auto next = std::ranges::find_if(results, [&](const ShootResult& hit) { return hit.hitTime >= flight_time; });
  return next == results.end() ? nullptr : &*next;
}

int ArrowObject::ExecuteHitEvent(const std::vector<ShootResult>& results, float time, int index) {
  int next = index;
  // One frame may pass several hits: with hits at 0.4, 0.5 and 1.0, a time of 0.6 and index 0, two
  // are announced and 2 is returned. The shot is tested each time, because a listener may have
  // cleared the arrow.
  while (m_shootData && next < std::ssize(results) && results[next].hitTime <= time) {
    const ShootResult& result = results[next++];
    TargetObject* target = FieldManager::Required().FindObject(result.id);
    EventManager::Execute_HitEvent(HitData::GetData(this, target, result.hitScoreIndex,
                                                    AttachPoint(result).value_or(Node().Position()),
                                                    target ? target->GetColliderMaterial(result.hitScoreIndex) : 0));
    // next already counts the hit just announced, so its points may be announced as well.
    CheckHitScoreEvent(UserManager::Instance().GetPlayerData(m_shooterID), next);
  }
  return next - index;
}

void ArrowObject::CheckHitScoreEvent(const std::shared_ptr<Player>& shooter, int play_index) {
  // This copy keeps the shot alive while listeners run and lets the loop notice that the arrow has
  // been cleared or shot again.
  const std::shared_ptr<ShootData> shot = m_shootData;
  if (!shooter || !shot) return;
  for (int index = m_hitSubIndex; index < play_index && m_shootData == shot; ++index) {
    const std::shared_ptr<HitInfo> info = shooter->GetShotInfo(shot->shotKey, index);
    // The points are not known yet. m_hitSubIndex stays, so a later call tries again from here.
    if (!info) return;
    if (info->IsSpent()) {
      ++m_hitSubIndex;
      continue;
    }
    // Matched by target and not by position in the list, which works because each target is in it
    // once.
    const auto result = std::ranges::find(shot->listResults, info->targetId, &ShootResult::id);
    if (result == shot->listResults.end()) {
      Debug::LogError("Not Exist Local Hit Data");
      continue;
    }
    // Counted before the event, so a listener that calls back in does not announce this hit again,
    // and the zero set by Clear is not counted up afterwards.
    ++m_hitSubIndex;
    EventManager::Execute_HitScoreEvent(HitScoreData::GetData(shooter, info, result->hitScoreIndex,
                                                              AttachPoint(*result).value_or(Node().Position()), this,
                                                              index + 1 == play_index));
    info->MarkSpent();
  }
}

bool ArrowObject::CheckScoreEvents() {
  const std::shared_ptr<Player> shooter = UserManager::Instance().GetPlayerData(m_shooterID);
  if (!shooter || !m_shootData) return false;
  // Key 0 means that the record is still to come, so the caller has to ask again.
  if (ShotKey() == 0) {
    Debug::Log(Format("Not arrived shot data from server : {0}", m_shooterID));
    return true;
  }
  if (IsValidArrow()) {
    CheckHitScoreEvent(shooter, static_cast<int>(m_shootData->listResults.size()));
  } else if (m_hitSubIndex++ == 0) {
    EventManager::Execute_HitScoreEvent(HitScoreData::GetData(shooter, nullptr, -1, {}, nullptr, false));
  }
  return false;
}

void ArrowObject::SetStop(const HitData& data) {
  Stop();
  // Lets the loop in Fly end without waiting for another frame. Stop alone does not set it.
  m_isStopped = true;
  AniUtility::ResetPlay(m_aniShape, "hit");
  m_bIsAttached = bool(data.target);
  if (!m_bIsAttached) return;
  Node().SetPosition(data.hitWorldPos);
  data.target->AttachArrow(*this);
}

void ArrowObject::Stop() {
  m_flight.Stop();
  // Does not create the manager, as Stop also runs while the scene is being taken down.
  if (EffectManager* effects = EffectManager::Instance_noneCreate()) {
    effects->Free(m_effTrail);
    effects->Free(m_effLine);
  }
  // Forgotten, so that a second Stop does not give the same effects back again.
  m_effTrail = m_effLine = nullptr;
}

void ArrowObject::Clear(SceneObject* parent) {
  Stop();
  // The target has to drop the arrow from its list before the pool can lend it out again.
  if (holder) holder->ForgetArrow(*this);
  ClearShape();
  m_loader->Clear();
  m_callbackShape = nullptr;

  Node().SetActive(false);
  Node().SetParent(parent, Keep::LocalPose);
  Node().SetLocalPosition({});
  Node().SetLocalRotation({});
  // Parents such as a bow or a target may have changed the pose and scale, so each use starts from
  // a neutral one.
  Node().SetLocalScale(Vec3(1));

  // From here on a flight that is still on the call stack sees that its shot has gone. m_fVelocity
  // and m_isStopped may stay, since Shoot sets both.
  m_shootData = nullptr;
  m_shooterID = 0;
  m_hitSubIndex = 0;
  m_hitEndMat = CommonDefines::EnvMaterials::None;
  m_bIsAttached = false;
}

std::uint16_t ArrowObject::ShotKey() const { return m_shootData ? m_shootData->shotKey : 0; }

void ArrowObject::SetShotKey(std::uint16_t key) {
  // Written into the shared shot, so its other holders see the key too.
  if (m_shootData) m_shootData->shotKey = key;
}

// A shot that hits nothing is not valid in this sense, though it still flies.
bool ArrowObject::IsValidArrow() const { return m_shootData && !m_shootData->listResults.empty(); }
