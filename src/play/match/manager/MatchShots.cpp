// From a released string to a hit record, and from a hit record to an arrow in flight.

#include <algorithm>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/TableManager.h"
#include "online/session/SessionManager.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/match/Timer.h"
#include "play/rules/PlayRule.h"
#include "play/shooting/AIShootData.h"
#include "play/shooting/ArrowManager.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterManager.h"

namespace {

bool IsRush() { return GlobalData::Instance().game_mode == CommonDefines::GameMode::PvP_ShootingRace; }

void StoreResult(Player& shooter, const Pack_HitSync& record) {
  shooter.AddShotData(record.arrowCount, record.hit.shotedList, record.hit.distanceFromCenter, record.extendMatch);
}

// In a shoot-off the opponent aims for a distance from the centre, so its points must be those of the ring there.
void RescoreByDistance(HitInfo& hit, uint16_t millimetres) {
  const auto target = TableManager::GetData<TableHeader_TargetData>(hit.targetId);
  // Without a measured distance, or without a radius to divide by, the points stay as they came.
  if (millimetres == Player::kNoDistance || !target || target->Radius <= 0) return;

  constexpr float kRingCount = 10;
  // The radius is in metres. With 0.5 a ring is 0.5 * 1000 * 0.1 = 50 mm wide; at 120 mm, 120 / 50
  // = 2.4 is floored to 2, which gives 10 - 2 = 8 points. From 500 mm outwards the result is 0,
  // and max keeps it from going below.
  const float ringWidth = target->Radius * 1000 * 0.1f;
  const auto points = static_cast<int16_t>(std::max(kRingCount - std::floor(millimetres / ringWidth), 0.f));
  if (points == hit.point) return;
  Debug::LogError(Format("Change Score   >> {0} To {1} cause Dis : {2}", hit.point, points, millimetres));
  hit.point = points;
}

}  // namespace

void InGameManager::OnPull(int64_t id, bool isPull) {
  if (GlobalData::Instance().action_pullbow) scriptShooters->PullBow(id, isPull);
}

void InGameManager::ProcessPull(int64_t id, bool isPull) {
  // The local player's bow is left alone here, as a message must not move it against the player's
  // own hand.
  if (!UserManager::Instance().IsLocalPlayer(id)) scriptShooters->PullBow(id, isPull);
}

// There are three ways from here. Offline, a record made on the spot goes through SetFireEvent,
// and the arrow starts from there. In PvP the hit goes to the server and the arrow starts at once,
// so its record catches up later. In other net play the server is told, but the local record
// starts the arrow as it does offline.
void InGameManager::OnShoot(int64_t id, const ShotPtr& shot) {
  const PlayerPtr shooter = UserManager::Instance().GetPlayerData(id);
  if (!shooter) return;
  if (!GlobalData::Instance().IsNetPlay()) return SetFireEvent(MakeLocalRecord(id, GetHitSync(shooter, *shot)));

  if (!UserManager::Instance().IsLocalPlayer(shooter)) {
    if (shooter->AILevel > 0) ProcessSetFire(id, shot, false);  // a person's shot arrives relayed
    return;
  }

  HitSync hit = GetHitSync(shooter, *shot);
  if (IsPvPMode()) {
    // Zeroed before sending, so a shot released after the end of the match reports no points.
    // ProcessFireEvent does the same to the record that comes in.
    CheckScoreAfterMatchEnd(hit.shotedList);
    SessionManager::Instance().SendMessage(C2GSProtocol::HitRequest, Pack_HitRequest{hit});
    ProcessSetFire(id, shot, false);  // the arrow does not wait for the server's record
  } else {
    // A shot without results is sent as one default HitInfo, so the server gets an entry for a
    // miss too.
    const Pack_SingleHitRequest request{shot->listResults.empty() ? std::vector{HitInfo{}} : hit.shotedList};
    SessionManager::Instance().SendMessage(C2GSProtocol::HitSingleRequest, request);
    // The hit is moved away only now, after the request has taken its copy of the list.
    SetFireEvent(MakeLocalRecord(id, std::move(hit)));
  }
}

// Keeps the order of the results, which matters because later steps read the last entry as the
// place where the arrow ended. A result that the field cannot resolve is left out, so the list may
// be shorter than listResults.
HitSync InGameManager::GetHitSync(const PlayerPtr& shooter, const ShootData& shot) const {
  HitSync hit{.distanceFromCenter = GetShootoffDistance(shooter, shot)};
  for (const ShootResult& result : shot.listResults) {
    if (const std::optional<HitInfo> info = fieldManger->GetNetHitInfo(shooter->TeamIndex, result)) {
      hit.shotedList.push_back(*info);
    } else {
      Debug::LogError("Not Exist Hit Data !!!!");
    }
  }
  return hit;
}

uint16_t InGameManager::GetShootoffDistance(const PlayerPtr& shooter, const ShootData& shot) const {
  if (!IsExtendedMode() || shot.listResults.empty()) return Player::kNoDistance;

  const ShootResult& last = shot.listResults.back();
  const TargetObject* target = fieldManger->FindObject(last.id);
  const Shooter* archer = scriptShooters->GetShooter(shooter);
  // A last hit that scores nothing has no distance either, just like a shot outside the shoot-off.
  if (!target || !archer || target->GetScore(last.hitScoreIndex) <= 0) return Player::kNoDistance;

  // The flight direction scaled to the arrow's length. Added to the attach position, it gives the
  // point from which the distance to the centre is measured.
  const Vec3 shaft = Math::Normalized(shot.fireDirectDestPos - shot.firePos) * archer->CurrArrowLength();
  const Vec3 tip = target->GetAttachPos(last.hitLocalPos, true) + shaft;
  return fieldManger->GetLengthToTargetCenter(shooter->TeamIndex, tip, target);
}

// Fills in what a server record would carry, with the next turn, set and shot count taken from the
// rule. The rule must exist.
Pack_HitSync InGameManager::MakeLocalRecord(int64_t id, HitSync hit) const {
  const PlayRule& rule = *m_activatedPlayRule;
  // Read before the hit is moved into the record: the initialisers run in order, and setCount
  // comes after the move.
  const bool isTimeout = hit.timeOut;
  return {.hitSessionID = id,
          .hit = std::move(hit),
          .turnIndex = static_cast<int8_t>(rule.CalcNextTeamIndex()),
          .setCount = rule.CalcNextSetIndex(isTimeout),
          .arrowCount = rule.CalcNextShotCount()};
}

void InGameManager::CheckScoreAfterMatchEnd(std::vector<HitInfo>& hits) const {
  if (!IsPvPMode() || !m_matchEndData) return;
  // The entries stay in the list and lose only their points, so the shot keeps its targets but
  // adds nothing.
  for (HitInfo& hit : hits) hit.point = 0;
}

void InGameManager::SetFireEvent(const Pack_HitSync& record) {
  Debug::Log(
      Format("next turn >> {0} set >> {1} arrow COUNT: {2}", record.turnIndex, record.setCount, record.arrowCount));
  ProcessFireEvent(record);
}

// Each record passes here, from the server or from MakeLocalRecord. It is taken by value because
// its points may be zeroed and its hits rescored on the way.
void InGameManager::ProcessFireEvent(Pack_HitSync record) {
  if (!m_activatedPlayRule) return;

  const int64_t id = record.hitSessionID;
  const uint16_t key = record.arrowCount;
  // Once IsPlayerExit is set no shooter is looked up. The rule still learns the next turn and set,
  // and the shot is then abandoned.
  const PlayerPtr shooter = IsPlayerExit ? nullptr : UserManager::Instance().GetPlayerData(id);
  // Before the rule sees it: an old record would rewind the set and the turn.
  if (shooter && !shooter->UpdateShotKey(key)) return Debug::LogError(Format("Same Shot Key Error!!! {0}", key));
  m_activatedPlayRule->SetNextInfo(record);
  if (!shooter) return AbandonShot();

  // Taken out of the player, so that one saved shot cannot serve two records.
  const ShotPtr shot = std::exchange(shooter->SavedShootData, nullptr);
  CheckScoreAfterMatchEnd(record.hit.shotedList);

  if (record.hit.timeOut) {
    Debug::Log(Format("time out >> {0}", id));
    // An arrow may already be flying when the time-out is recorded. It gets the key under which
    // the result is stored next, so that ProcessHitEnd clears that result by it.
    if (shooter->FiredArrow) shooter->FiredArrow->SetShotKey(key);
    StoreResult(*shooter, record);
    return OnTurnTimeOut(shooter);
  }

  const bool isLocal = UserManager::Instance().IsLocalPlayer(shooter);
  if (isLocal) shooter->ReduceDurability();

  if (IsPvPMode()) {
    InGameUI::Required().SetItemButtonClear();
    if (isLocal) return ProcessOwnVersusRecord(shooter, record, shot);
    if (shooter->AILevel > 0) return ProcessAIRecord(shooter, std::move(record));
    StoreResult(*shooter, record);  // the arrow comes with the relayed shot
  } else if (shot) {
    // Outside PvP the arrow starts only now. The key must be on the shot first, since
    // ProcessSetFire compares it with older keys, and the result must be stored before the arrow
    // can land and ask for it.
    shot->shotKey = key;
    StoreResult(*shooter, record);
    ProcessSetFire(id, shot, false);
    InGameUI::Required().SetArrowCount();
  }
}

void InGameManager::ProcessOwnVersusRecord(const PlayerPtr& shooter, const Pack_HitSync& record, const ShotPtr& shot) {
  // Without the saved shot there is nothing to relay, so the points are booked at once and the
  // state machine is sent to ShootEnd, as no landing will do it.
  if (!shot) {
    Debug::LogError(Format("Not Exist Shoot Data! {0}", record.hitSessionID));
    ApplyScoreImmediately(shooter, record.hit.SumPoints());
    scriptShooters->ClearShootEvent(shooter);
    return SetState(GameState::ShootEnd);
  }

  // OnShoot started the arrow before the server had given the shot its key, so the key is added
  // afterwards, to the arrow here and to the shot below.
  if (shooter->FiredArrow) shooter->FiredArrow->SetShotKey(record.arrowCount);
  StoreResult(*shooter, record);
  InGameUI::Required().SetArrowCount();
  shot->shotKey = record.arrowCount;

  ShootData relayed = *shot;  // our own arrow still replays the original
  if (IsRush()) AdjustPlayerPosInShotData(relayed, shooter, true);
  SessionManager::Instance().SendRelayMessage(CommonDefines::RelayProtocol::OnFire, record.hitSessionID, relayed);
}

void InGameManager::ProcessAIRecord(const PlayerPtr& shooter, Pack_HitSync record) {
  std::vector<HitInfo>& hits = record.hit.shotedList;
  if (hits.empty()) {
    Debug::LogError("No AI score data!");
    hits.emplace_back();  // a miss, so that the turn still passes
  }
  Debug::Log(Format("AI TargetScore  >> {0}", hits.back().point));
  // Rescored before the result is stored, because ProcessAIShot reads the points to aim for from
  // the store.
  if (record.extendMatch) RescoreByDistance(hits.back(), record.hit.distanceFromCenter);
  StoreResult(*shooter, record);

  // A shot that cannot be played now is played when the opponent's turn begins.
  Shooter* archer = scriptShooters->GetShooter(shooter);
  if (!m_activatedPlayRule->IsValidShot(record.arrowCount)) {
    Debug::LogError(Format("AI invalid shot {0}", record.arrowCount));
  } else if (!archer || !archer->IsActivated()) {
    Debug::LogError("AI Not Activated!!");
  } else {
    ProcessAIShot(*archer, shooter, record.arrowCount);
  }
}

// Works backwards from the stored result: the last hit names the target and the points,
// CalcRandomPos looks for a spot that fits them, and the archer shoots at it under the same key.
// If no spot is found, the points are booked without an arrow.
void InGameManager::ProcessAIShot(Shooter& archer, const PlayerPtr& player, uint16_t shotKey) {
  const auto result = player->GetShotData(shotKey);
  if (!result || result->listHitInfos.empty()) return Debug::LogError("Not Exist ShotData!!!");

  const HitInfo goal = result->listHitInfos.back();
  // The record that announces the shoot-off still scores its shot by rings: it carries no distance.
  const bool aimsByDistance = result->is_extend && result->shootoffDistance != Player::kNoDistance;
  if (auto aim = fieldManger->CalcRandomPos(goal.targetId, goal.point, result->shootoffDistance, aimsByDistance)) {
    aim->shot_key = shotKey;
    return archer.SetAIShoot(*aim);
  }

  ApplyScoreImmediately(player, player->ExecuteShotScore(shotKey));
  if (player == GetTurnPlayer()) {  // no arrow will fly to end this turn
    // For a real arrow OnMakeArrowEvent makes this call. It will not run here, so the arrow is
    // counted by hand before the shot is abandoned.
    m_activatedPlayRule->NextArrow(*player);
    AbandonShot();
  }
}

void InGameManager::SetFire(int64_t id, const ShootData& data) {
  Debug::Log(Format("shootdata  arrived >> {0} shot key >> {1}", id, data.shotKey));
  // Copied into shared ownership, because the shot is used after this call has returned and its
  // points may be moved in the rush.
  ProcessSetFire(id, std::make_shared<ShootData>(data), true);
}

void InGameManager::ProcessSetFire(int64_t id, const ShotPtr& shot, bool isRelayed) {
  const PlayerPtr player = UserManager::Instance().GetPlayerData(id);
  if (!m_activatedPlayRule || !player) return;

  const bool isLocal = UserManager::Instance().IsLocalPlayer(player);
  // A remote player is a person on another device. An AI opponent is neither local nor remote,
  // since its shots are made on this device.
  const bool isRemote = !isLocal && player->AILevel <= 0;
  if (isRelayed && !isRemote) {
    ProcessDelayedShotEvent(player);  // the echo of a shot that has flown here already
    return;
  }

  if (isRelayed && IsRush()) AdjustPlayerPosInShotData(*shot, player, false);
  if (isLocal || (isRemote && m_activatedPlayRule->IsRivalShotStop(player))) Timer::Instance().SetTargetsAniCtrl(true);
  // Has to come before MakeArrow: it may clear the player's shoot event, and the new shot must not
  // be cleared with it.
  CheckNeedSkipArrow(player, shot->shotKey);
  scriptShooters->MakeArrow({this, &InGameManager::OnMakeArrowEvent}, player, shot);
}

// Shots can arrive faster than they are shown. The older ones are then scored without their flight.
void InGameManager::CheckNeedSkipArrow(const PlayerPtr& player, uint16_t shotKey) {
  const std::vector<uint16_t> olderKeys = player->GetPrevShotKey(shotKey);
  if (olderKeys.empty()) return;

  uint16_t flyingKey = 0;
  // The player lets go of the arrow before it is freed, so that FiredArrow never points to an
  // arrow that is back with ArrowManager.
  if (ArrowObject* arrow = std::exchange(player->FiredArrow, nullptr)) {
    flyingKey = arrow->ShotKey();
    ApplyScoreImmediately(player, player->ExecuteShotScore(flyingKey));
    ArrowManager::Required().Free(arrow);
  }
  scriptShooters->ClearShootEvent(player);
  // If arrow 3 is flying and the older keys are 3 and 4, the score of 3 is booked above and that
  // of 4 here. With 3 as the only older key, 3 > 3 fails and nothing is booked twice. With no
  // arrow in flight flyingKey is 0, so the last older key is always booked.
  if (olderKeys.back() > flyingKey) ApplyScoreImmediately(player, player->ExecuteShotScore(olderKeys.back()));
  for (const uint16_t key : olderKeys) player->ClearShotData(key);
}

void InGameManager::OnMakeArrowEvent(float /*time*/, const ShotPtr& shot, const PlayerPtr& shooter) {
  if (!m_activatedPlayRule) return;

  // The rule counts the arrow before it is asked for the fire type, so the answer already includes
  // this arrow.
  m_activatedPlayRule->NextArrow(*shooter);
  const bool hasTurn = shooter == GetTurnPlayer();
  scriptShooters->ShootArrow(shooter, m_activatedPlayRule->GetCurrFireType(*shooter), shot, hasTurn);
  // An arrow from a player without the turn flies too, but it must not stop the turn timer or
  // change the state.
  if (hasTurn) {
    ClearTimer(TimerType::Turn);
    SetState(GameState::Move);
  }
}

// In the rush each device has its own player on the first stand, so a shot changes stands on its way across. Of the two
// devices, the one that plays for the second team moves it.
void InGameManager::AdjustPlayerPosInShotData(ShootData& shot, const PlayerPtr& shooter, bool isOutgoing) const {
  UserManager& users = UserManager::Instance();
  const PlayerPtr opponent = users.GetOtherPlayer(shooter);
  // Goes on when the shooter is local and in the second team, or remote and in the first. Both
  // happen on the second team's device: the first case is its outgoing shot, the other the
  // incoming one. On the first team's device both shots return here.
  if (!opponent || users.IsLocalPlayer(shooter) == (shooter->TeamIndex == 0)) return;

  // Say the stands are at x = 0 and x = 3 and the local player is at 0. An outgoing shot has
  // across = 3 - 0 and moves from 0 to 3, where the other device shows this archer. An incoming
  // one has across = 0 - 3, and subtracting it moves the shot from 0 to 3, where the opponent
  // stands here. All three points move alike, so the direction is kept.
  const Vec3 across = m_activatedPlayRule->GetPlayerPos(opponent) - m_activatedPlayRule->GetPlayerPos(shooter);
  for (Vec3* point : {&shot.firePos, &shot.fireDirectDestPos, &shot.fireDestPos})
    *point += isOutgoing ? across : -across;
}
