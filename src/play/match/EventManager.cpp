/*
 * Delivers the match events through one shared set of typed slots. Each public function picks its
 * slot from the Slots object that Bus returns: a subscribing function passes it to Set, which adds
 * or removes the handler, and a raising function calls it with the arguments unchanged. No
 * arguments are stored here, so a handler added after an event was raised does not hear of it and
 * must read the current state elsewhere. A subscription lasts until it is removed or Clear drops
 * them all.
 */
#include "play/match/EventManager.h"

#include "base/Event.h"
#include "base/PerRun.h"

namespace EventManager {
namespace {

// One slot for each event pair. A new event needs a member here and two functions that are also
// declared in the header; Clear needs no change, because it replaces the whole struct.
struct Slots {
  Event<void(const HitData&)> eventHit;
  Event<void(ArrowObject*)> eventHitEnd;
  Event<void(const HitScoreData&)> eventHitScore;
  Event<void(int64_t, bool)> eventPull;
  Event<void(int64_t, const std::shared_ptr<ShootData>&)> eventShoot;
  Event<void()> eventPullComplete;
  Event<void(float)> eventForceTouch;
  Event<void(int)> eventNextArrow;
  Event<void(const RoundInfo&, const PlayerPtr&, const ScoreUpdateData*)> eventScore;
  Event<void(int64_t)> eventEndMissPlay;
  Event<void()> eventPlayStart;
  Event<void(bool, CommonDefines::MatchEndType, const PlayerPtr&, const PlayerPtr&)> eventPlayEnd;
  Event<void(const RoundInfo&)> eventRoundStart;
  Event<void(uint8_t, bool, const PlayerPtr&, bool)> eventRoundEnd;
  Event<void(const RoundInfo&, const PlayerPtr&)> eventRoundScore;
  Event<void()> eventRoundEndCSEnd;
  Event<void(CommonDefines::TimeoutWarningLevel)> eventTimeoutWarning;
  Event<void(bool)> eventPause;
  Event<void(float)> eventChangePlayTimeScale;
  Event<void(Vec3)> eventChangeWind;
  Event<void(const RowPtr<TableHeader_RoundFactorGroup>&)> eventChangeFactor;
  Event<void()> eventTargetUpdated;
  Event<void(bool)> eventEndSlowTime;
  Event<void()> eventUpdateDurability;
  Event<void(bool)> eventLoadedObject;
  Event<void(const NetworkStateEventArgs&)> eventNetEvent;
};

// Adding and raising must reach the same Slots, or a handler would sit in one object while the
// event is raised on another. That is why no function here keeps slots of its own.
Slots& Bus() { return PerRun<Slots>(); }

// Signature is deduced from the slot and from the handler, and the two must agree. Passing a
// Delegate<void(int)> for a slot of void(float) therefore fails to compile instead of converting
// the argument.
template <class Signature>
void Set(Event<Signature>& event, const Delegate<Signature>& handler, bool add) {
  if (add) {
    event += handler;
  } else {
    event -= handler;
  }
}

}  // namespace

// Assigning an empty Slots resets all the events in one step, without asking the owners of the
// handlers.
void Clear() { Bus() = {}; }

void SetHitEvent(const Delegate<void(const HitData&)>& handler, bool add) { Set(Bus().eventHit, handler, add); }
// The hit is passed by reference and not copied here; a handler that needs it after the call must
// take its own copy.
void Execute_HitEvent(const HitData& hit) { Bus().eventHit(hit); }

void SetHitEndEvent(const Delegate<void(ArrowObject*)>& handler, bool add) { Set(Bus().eventHitEnd, handler, add); }
// The bare pointer carries no ownership, so receiving it does not keep the arrow alive.
void Execute_HitEndEvent(ArrowObject* arrow) { Bus().eventHitEnd(arrow); }

void SetHitScoreEvent(const Delegate<void(const HitScoreData&)>& handler, bool add) {
  Set(Bus().eventHitScore, handler, add);
}
void Execute_HitScoreEvent(const HitScoreData& hit) { Bus().eventHitScore(hit); }

void SetPullEvent(const Delegate<void(int64_t, bool)>& handler, bool add) { Set(Bus().eventPull, handler, add); }
// Both values of isPull arrive through this one event, so a handler must test the flag and not
// take each call for the same thing.
void ExecutePullEvent(int64_t id, bool isPull) { Bus().eventPull(id, isPull); }

void SetShootEvent(const Delegate<void(int64_t, const std::shared_ptr<ShootData>&)>& handler, bool add) {
  Set(Bus().eventShoot, handler, add);
}
// Copying the shared_ptr lets a handler keep the shot after the event. The handlers share one
// ShootData that is not const, so a change made by one is seen by whoever reads it later.
void ExecuteShootEvent(int64_t id, const std::shared_ptr<ShootData>& shot) { Bus().eventShoot(id, shot); }

void SetPullCompleteEvent(const Delegate<void()>& handler, bool add) { Set(Bus().eventPullComplete, handler, add); }
void ExecutePullCompleteEvent() { Bus().eventPullComplete(); }

void SetForceTouch(const Delegate<void(float)>& handler, bool add) { Set(Bus().eventForceTouch, handler, add); }
void ExecuteEvent_ForceTouch(float forceRate) { Bus().eventForceTouch(forceRate); }

void SetNextArrowEvent(const Delegate<void(int)>& handler, bool add) { Set(Bus().eventNextArrow, handler, add); }
void ExecuteEvent_NextArrow(int usedCount) { Bus().eventNextArrow(usedCount); }

void SetScoreEvent(const Delegate<void(const RoundInfo&, const PlayerPtr&, const ScoreUpdateData*)>& handler,
                   bool add) {
  Set(Bus().eventScore, handler, add);
}
void Execute_ScoreEvent(const RoundInfo& round, const PlayerPtr& player, const ScoreUpdateData* data) {
  // Nothing is filtered for null here: a handler must test data before reading it, and copy what
  // it wants to keep, since the pointer gives no hold on the object.
  Bus().eventScore(round, player, data);
}

void SetEndMissPlayEvent(const Delegate<void(int64_t)>& handler, bool add) {
  Set(Bus().eventEndMissPlay, handler, add);
}
void ExecuteEvent_EndMissPlay(int64_t id) { Bus().eventEndMissPlay(id); }

void SetPlayStartEvent(const Delegate<void()>& handler, bool add) { Set(Bus().eventPlayStart, handler, add); }
void ExecuteEvent_PlayStart() { Bus().eventPlayStart(); }

void SetPlayEndEvent(
    const Delegate<void(bool, CommonDefines::MatchEndType, const PlayerPtr&, const PlayerPtr&)>& handler, bool add) {
  Set(Bus().eventPlayEnd, handler, add);
}
void ExecuteEvent_PlayEnd(bool showResult, CommonDefines::MatchEndType endType, const PlayerPtr& winner,
                          const PlayerPtr& loser) {
  // winner and loser have the same type, so swapping them here or in a handler still compiles;
  // only the position tells them apart.
  Bus().eventPlayEnd(showResult, endType, winner, loser);
}

void SetRoundStartEvent(const Delegate<void(const RoundInfo&)>& handler, bool add) {
  Set(Bus().eventRoundStart, handler, add);
}
void ExecuteEvent_RoundStart(const RoundInfo& round) { Bus().eventRoundStart(round); }

void SetRoundEndEvent(const Delegate<void(uint8_t, bool, const PlayerPtr&, bool)>& handler, bool add) {
  Set(Bus().eventRoundEnd, handler, add);
}
void ExecuteEvent_RoundEnd(uint8_t setIndex, bool showResult, const PlayerPtr& winner, bool readyToExtend) {
  Bus().eventRoundEnd(setIndex, showResult, winner, readyToExtend);
}

void SetRoundScoreEvent(const Delegate<void(const RoundInfo&, const PlayerPtr&)>& handler, bool add) {
  Set(Bus().eventRoundScore, handler, add);
}
void ExecuteEvent_RoundScore(const RoundInfo& round, const PlayerPtr& winner) { Bus().eventRoundScore(round, winner); }

void SetRoundEndCSEndEvent(const Delegate<void()>& handler, bool add) { Set(Bus().eventRoundEndCSEnd, handler, add); }
void ExecuteEvent_RoundEndCSEnd() { Bus().eventRoundEndCSEnd(); }

void SetTimeoutWarning(const Delegate<void(CommonDefines::TimeoutWarningLevel)>& handler, bool add) {
  Set(Bus().eventTimeoutWarning, handler, add);
}
// None is sent as well, by InGameUI::Play, so a handler must accept it as a level and not assume
// that each call is a warning.
void ExecuteEvent_TimeoutWarning(CommonDefines::TimeoutWarningLevel level) { Bus().eventTimeoutWarning(level); }

void SetPauseEvent(const Delegate<void(bool)>& handler, bool add) { Set(Bus().eventPause, handler, add); }
// Calls are neither counted nor compared with the last value: two calls with true followed by one
// with false reach the handlers as exactly those three calls.
void ExecuteEvent_Pause(bool isPause) { Bus().eventPause(isPause); }

void SetChangePlayTimeScale(const Delegate<void(float)>& handler, bool add) {
  Set(Bus().eventChangePlayTimeScale, handler, add);
}
void ExecuteEvent_ChagnePlayTimeScale(float scale) { Bus().eventChangePlayTimeScale(scale); }

void SetChangeWind(const Delegate<void(Vec3)>& handler, bool add) { Set(Bus().eventChangeWind, handler, add); }
// An unchanged wind is passed on too. InGameUI::OnWindChange makes its own comparison with the
// wind it last accepted.
void ExecuteEvent_ChangeWind(Vec3 wind) { Bus().eventChangeWind(wind); }

void SetFactorChangeEvent(const Delegate<void(const RowPtr<TableHeader_RoundFactorGroup>&)>& handler, bool add) {
  Set(Bus().eventChangeFactor, handler, add);
}
void ExeucteEvent_ChangeFactor(const RowPtr<TableHeader_RoundFactorGroup>& factor) { Bus().eventChangeFactor(factor); }

void SetTargetUpdateEvent(const Delegate<void()>& handler, bool add) { Set(Bus().eventTargetUpdated, handler, add); }
// Carries no data, so a handler has to look up for itself what has changed.
void ExecuteEvent_TargetUpdated() { Bus().eventTargetUpdated(); }

void SetEndSlowTimeEvent(const Delegate<void(bool)>& handler, bool add) { Set(Bus().eventEndSlowTime, handler, add); }
void ExecuteEvent_EndSlowTime(bool isEnoughFar) { Bus().eventEndSlowTime(isEnoughFar); }

void SetUpdateDurability(const Delegate<void()>& handler, bool add) { Set(Bus().eventUpdateDurability, handler, add); }
void ExecuteEvent_UpdateDurability() { Bus().eventUpdateDurability(); }

void SetLoadedObject(const Delegate<void(bool)>& handler, bool add) { Set(Bus().eventLoadedObject, handler, add); }
void ExecuteEvent_LoadedObject(bool isLoaded) { Bus().eventLoadedObject(isLoaded); }

void SetNetEvent(const Delegate<void(const NetworkStateEventArgs&)>& handler, bool add) {
  Set(Bus().eventNetEvent, handler, add);
}
void ExecuteEvent_NetEvent(const NetworkStateEventArgs& state) { Bus().eventNetEvent(state); }

}  // namespace EventManager
