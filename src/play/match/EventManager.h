/*
 * Declares the events of a match as free functions, so a sender and a listener need only this
 * header and not each other. The Delegate in a subscribing function has the same parameter list as
 * the raising function beside it, which makes that list the contract between the two sides.
 * Listeners subscribe before the event they wait for and unsubscribe when they are done, as
 * InGameUI does with the wind in Load and Clear.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "base/Math.h"
#include "core/CommonDefines.h"
#include "core/tables/RowsFwd.h"
#include "play/match/ScoreUpdateData.h"
#include "play/rules/RoundInfo.h"
#include "play/shooting/HitData.h"
#include "play/shooting/HitScoreData.h"

// Forward declarations are enough, because these types appear below only behind a pointer, a
// reference or a shared_ptr. A handler that reads their members must include the full definition
// itself.
class ArrowObject;
class Player;
struct NetworkStateEventArgs;
struct ShootData;

// How the archers, the arrows, the field, the match and the HUD hear of one another. Each event is a pair: the first
// function adds a handler, or with `add` false takes it off; the second calls every handler at once.
//
//   EventManager::SetChangeWind({this, &Clouds::OnWindChange}, true);
//
// A winner or a loser may be none, and so may the data of a score that was applied without a hit.
namespace EventManager {

using PlayerPtr = std::shared_ptr<Player>;

// Affects all listeners, not just those of the caller. Anyone who still wants events afterwards
// must subscribe again.
void Clear();

// The shot
void SetHitEvent(const Delegate<void(const HitData&)>& handler, bool add);
void Execute_HitEvent(const HitData& hit);
void SetHitEndEvent(const Delegate<void(ArrowObject*)>& handler, bool add);
void Execute_HitEndEvent(ArrowObject* arrow);
void SetHitScoreEvent(const Delegate<void(const HitScoreData&)>& handler, bool add);
void Execute_HitScoreEvent(const HitScoreData& hit);
void SetPullEvent(const Delegate<void(int64_t, bool)>& handler, bool add);
// The id is 64 bits wide; a handler that narrows it to int could confuse two ids that differ only
// in the upper half.
void ExecutePullEvent(int64_t id, bool isPull);
void SetShootEvent(const Delegate<void(int64_t, const std::shared_ptr<ShootData>&)>& handler, bool add);
void ExecuteShootEvent(int64_t id, const std::shared_ptr<ShootData>& shot);
void SetPullCompleteEvent(const Delegate<void()>& handler, bool add);
void ExecutePullCompleteEvent();
void SetForceTouch(const Delegate<void(float)>& handler, bool add);
void ExecuteEvent_ForceTouch(float forceRate);
void SetNextArrowEvent(const Delegate<void(int)>& handler, bool add);
void ExecuteEvent_NextArrow(int usedCount);
void SetScoreEvent(const Delegate<void(const RoundInfo&, const PlayerPtr&, const ScoreUpdateData*)>& handler, bool add);
// Raised with a null data pointer when there is no hit behind the score, so the round and the
// player are what a handler can use in that case.
void Execute_ScoreEvent(const RoundInfo& round, const PlayerPtr& player, const ScoreUpdateData* data);
void SetEndMissPlayEvent(const Delegate<void(int64_t)>& handler, bool add);
void ExecuteEvent_EndMissPlay(int64_t id);

// The match
void SetPlayStartEvent(const Delegate<void()>& handler, bool add);
void ExecuteEvent_PlayStart();
void SetPlayEndEvent(
    const Delegate<void(bool, CommonDefines::MatchEndType, const PlayerPtr&, const PlayerPtr&)>& handler, bool add);
void ExecuteEvent_PlayEnd(bool showResult, CommonDefines::MatchEndType endType, const PlayerPtr& winner,
                          const PlayerPtr& loser);
void SetRoundStartEvent(const Delegate<void(const RoundInfo&)>& handler, bool add);
void ExecuteEvent_RoundStart(const RoundInfo& round);
void SetRoundEndEvent(const Delegate<void(uint8_t, bool, const PlayerPtr&, bool)>& handler, bool add);
// setIndex holds 0 to 255; an int of 256 passed here would arrive as 0. The two flags are both
// bool, so a swap of them goes unnoticed by the compiler.
void ExecuteEvent_RoundEnd(uint8_t setIndex, bool showResult, const PlayerPtr& winner, bool readyToExtend);
void SetRoundScoreEvent(const Delegate<void(const RoundInfo&, const PlayerPtr&)>& handler, bool add);
void ExecuteEvent_RoundScore(const RoundInfo& round, const PlayerPtr& winner);
void SetRoundEndCSEndEvent(const Delegate<void()>& handler, bool add);
void ExecuteEvent_RoundEndCSEnd();
void SetTimeoutWarning(const Delegate<void(CommonDefines::TimeoutWarningLevel)>& handler, bool add);
void ExecuteEvent_TimeoutWarning(CommonDefines::TimeoutWarningLevel level);
void SetPauseEvent(const Delegate<void(bool)>& handler, bool add);
void ExecuteEvent_Pause(bool isPause);

// The field
void SetChangePlayTimeScale(const Delegate<void(float)>& handler, bool add);
void ExecuteEvent_ChagnePlayTimeScale(float scale);
void SetChangeWind(const Delegate<void(Vec3)>& handler, bool add);
// The vector comes by value, so a handler may keep or change its copy without touching the
// sender's.
void ExecuteEvent_ChangeWind(Vec3 wind);
void SetFactorChangeEvent(const Delegate<void(const RowPtr<TableHeader_RoundFactorGroup>&)>& handler, bool add);
void ExeucteEvent_ChangeFactor(const RowPtr<TableHeader_RoundFactorGroup>& factor);
void SetTargetUpdateEvent(const Delegate<void()>& handler, bool add);
void ExecuteEvent_TargetUpdated();
void SetEndSlowTimeEvent(const Delegate<void(bool)>& handler, bool add);
void ExecuteEvent_EndSlowTime(bool isEnoughFar);

// Equipment and the connection
void SetUpdateDurability(const Delegate<void()>& handler, bool add);
void ExecuteEvent_UpdateDurability();
void SetLoadedObject(const Delegate<void(bool)>& handler, bool add);
void ExecuteEvent_LoadedObject(bool isLoaded);
void SetNetEvent(const Delegate<void(const NetworkStateEventArgs&)>& handler, bool add);
void ExecuteEvent_NetEvent(const NetworkStateEventArgs& state);

}  // namespace EventManager
