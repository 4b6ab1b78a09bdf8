/*
 * Moves clips on once a frame: AdvanceAll has each active, playing player step its clip, pose the
 * targets and then call the events passed. Play and Start pose nothing; they set m_current,
 * m_isPlaying and m_isFirstStep, and the pose comes from the next Advance or from
 * PoseLateStarters, whichever is first. Times live in the entries of m_states, and m_current
 * points at one of them. When a clip that plays once reaches its end, End resets it and starts the
 * next in the queue.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/animation/Tintable.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace {

const FrameTask kAdvance(FrameTask::Clips, &Animation::AdvanceAll);
const FrameTask kPoseLateStarters(FrameTask::Simulation, &Animation::PoseLateStarters);

}  // namespace

bool Animation::Play(std::string_view name) {
  AnimationState* state = State(name);
  if (!state) return false;
  // Drops what PlayQueued lined up, even when this clip is already playing and is not started
  // anew.
  m_queue.clear();
  if (!m_isPlaying || m_current != state) Start(*state);
  return true;
}

void Animation::PlayQueued(std::string_view name) {
  if (m_isPlaying) {
    // The name is not checked here; End passes over names that have no clip.
    m_queue.emplace_back(name);
  } else {
    Play(name);
  }
}

void Animation::Stop() {
  // Playing implies that m_current is set: only Start raises the flag, and RemoveClip stops the
  // player before it clears the pointer.
  if (m_isPlaying) m_current->time = 0;
  m_isPlaying = false;
  m_queue.clear();
}

void Animation::Rewind(std::string_view name) {
  AnimationState* state = State(name);
  if (!state) return;
  state->time = 0;
  if (state != m_current) return;
  // The next Advance counts as a first step again, so an event at time 0 is called once more.
  m_isFirstStep = true;
  m_hasEnded = false;
}

void Animation::RewindAll() {
  for (const AnimationState& state : m_states) Rewind(state.name);
}

void Animation::Sample() {
  if (m_isPlaying) return Pose(*m_current);
  // Clips that do not play stand at 0, unless someone has set their time in order to show it.
  const auto moved = std::ranges::find_if(m_states, [](const AnimationState& state) { return state.time != 0; });
  if (moved != m_states.end()) m_current = &*moved;
  m_hasEnded &= moved == m_states.end();
  // An ended clip has its time back at 0, so posing it would snap from the last pose to the first.
  // m_hasEnded prevents that until a time is set by hand or a clip is started or rewound.
  if (const AnimationState* state = m_current ? m_current : State(); state && !m_hasEnded) Pose(*state);
}

void Animation::Sample(std::string_view name) {
  if (const AnimationState* state = State(name)) Pose(*state);
}

bool Animation::IsPlaying(std::string_view name) const { return m_isPlaying && m_current->clip == FindClip(name); }

AnimationState* Animation::State(std::string_view name) {
  const std::shared_ptr<AnimationClip> clip = FindClip(name);
  if (!clip) return nullptr;
  // Searches for the clip's own name, because the name passed in may be empty and stand for the
  // default.
  const auto found = std::ranges::find(m_states, clip->name, &AnimationState::name);
  if (found != m_states.end()) return &*found;
  // A list does not move its elements as it grows, so m_current and pointers handed out earlier
  // stay valid.
  return &m_states.emplace_back(AnimationState{.name = clip->name, .clip = clip, .wrapMode = clip->wrapMode});
}

std::vector<AnimationState*> Animation::States() {
  std::vector<AnimationState*> states;
  for (const std::shared_ptr<AnimationClip>& clip : m_clips) states.push_back(State(clip->name));
  return states;
}

std::shared_ptr<AnimationClip> Animation::DefaultClip() const { return FindClip({}); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (!name.empty() && name != clip->name) {
    // Renames a copy, since other players may hold the same clip.
    clip = std::make_shared<AnimationClip>(*clip);
    clip->name = std::move(name);
  }
  const auto namesake = std::ranges::find(m_clips, clip->name, &AnimationClip::name);
  if (namesake == m_clips.end()) return m_clips.push_back(std::move(clip));

  *namesake = clip;
  // The state object stays, with its time and speed, so pointers to it still work; a wrap mode set
  // by hand is overwritten.
  AnimationState& state = *State(clip->name);
  state.clip = clip;
  state.wrapMode = clip->wrapMode;
}

void Animation::RemoveClip(std::string_view name) {
  const AnimationState* state = State(name);
  if (!state) return;
  if (state == m_current) {
    Stop();
    m_current = nullptr;
  }
  // The state goes last because it holds the clip to erase. Pointers to it that callers kept are
  // dangling from then on.
  std::erase(m_clips, state->clip);
  m_states.remove_if([state](const AnimationState& other) { return &other == state; });
}

void Animation::AdvanceAll() {
  // A copy, because Advance reaches game code that may enable or disable players and so change the
  // roster; that is also why each is checked at its turn.
  for (Animation* player : std::vector(Roster<Animation>::Members())) {
    if (player->m_isPlaying && player->IsAlive() && player->IsActiveAndEnabled()) player->Advance();
  }
}

// What starts after the clips' turn would otherwise be drawn once in its old pose. Posing may show further players.
void Animation::PoseLateStarters() {
  const std::vector<Animation*>& players = Roster<Animation>::Members();
  for (size_t index = 0; index < players.size(); ++index) {
    // Sample leaves m_isFirstStep set, so the first Advance still calls the events at the starting
    // time.
    if (players[index]->m_isPlaying && players[index]->m_isFirstStep) players[index]->Sample();
  }
}

// Pose and Apply pass over a missing object or Tintable in silence, so such mistakes are raised as
// errors here.
void Animation::Validate() const {
  if (!defaultClip.empty() && defaultClip != "none" && !DefaultClip()) {
    throw std::runtime_error(Format("there is no clip \"{0}\"", defaultClip));
  }
  for (const std::shared_ptr<AnimationClip>& clip : m_clips) {
    for (const ClipTrack& track : clip->tracks) {
      const SceneObject* target = track.FindTarget(Node());
      if (!target)
        throw DataError(Format("{0}: there is no \"{1}\" below \"{2}\"", track.where, track.node, Node().name));
      if (track.NeedsTintable() && !target->GetComponent<Tintable>()) {
        throw DataError(
            Format("{0}: \"{1}\" has no colour, alpha or fill; make it a <Widget>", track.where, target->name));
      }
    }
  }
}

// Nothing is posed yet: code often plays another clip right after showing the object.
void Animation::OnEnable() {
  Roster<Animation>::Join(*this);
  // A clip chosen with Play in the same frame, even before the object was shown, wins over the
  // default one.
  const bool wasJustTold = m_isPlaying && m_startFrame == Time::FrameCount();
  if (!playAutomatically || wasJustTold || !DefaultClip()) return;
  // Without this, Play would let a default clip that is already playing go on instead of
  // restarting it.
  Stop();
  Rewind({});
  Play();
}

void Animation::OnDisable() {
  Roster<Animation>::Leave(*this);
  Stop();
}

std::shared_ptr<AnimationClip> Animation::FindClip(std::string_view name) const {
  if (name.empty()) name = defaultClip;
  // With no clips at all, begin() equals end() and the result is null.
  const auto found = name.empty() ? m_clips.begin() : std::ranges::find(m_clips, name, &AnimationClip::name);
  return found == m_clips.end() ? nullptr : *found;
}

void Animation::Start(AnimationState& state) {
  for (AnimationState& other : m_states) {
    if (&other != &state) other.time = 0;
  }
  // Running backwards from 0 would be over at once: at speed -1 a clip of length 2 starts at 2.
  if (state.speed < 0 && state.time == 0) state.time = state.Length();
  m_current = &state;
  m_isPlaying = true;
  m_isFirstStep = true;
  m_hasEnded = false;
  m_startFrame = Time::FrameCount();
}

// Posing and events both reach game code, which may play or stop anything; so the books are settled before either.
void Animation::Advance() {
  const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  const std::vector<AnimationClip::Cue> cues = m_current->Advance(seconds, std::exchange(m_isFirstStep, false));
  // Copied before End puts the time back to 0 or starts another clip, so that the final pose is
  // still the one shown.
  const AnimationState reached = *m_current;
  if (reached.IsAtEnd()) End();
  Pose(reached);
  for (const AnimationClip::Cue& cue : cues) {
    if (IsAlive()) Engine::Guarded(cue.method, [&] { Call(cue); });
  }
}

void Animation::End() {
  // Comes before the queue is read: the same clip may be queued, and would otherwise start at its
  // end.
  m_current->time = 0;
  m_isPlaying = false;
  m_hasEnded = true;
  while (!m_isPlaying && !m_queue.empty()) {
    if (AnimationState* next = State(m_queue.front())) Start(*next);
    m_queue.erase(m_queue.begin());
  }
}

void Animation::Pose(const AnimationState& state) {
  const std::shared_ptr<AnimationClip> clip = state.clip;
  const float time = state.PoseTime();
  if (m_boundClip != clip) {
    m_boundClip = clip;
    m_targets.assign(clip->tracks.size(), nullptr);
  }
  // Showing an object runs its hooks, and those may have this player pose another clip.
  for (size_t index = 0; index < clip->tracks.size() && IsAlive() && m_boundClip == clip; ++index) {
    const ClipTrack& track = clip->tracks[index];
    // An entry that is still empty is looked up at every pose, so an object added later is found.
    if (!m_targets[index]) m_targets[index] = track.FindTarget(Node());
    if (SceneObject* target = m_targets[index]) track.Apply(time, *target);
  }
}

// Not SendMessage: a clip that hides its object at the end must still be heard.
void Animation::Call(const AnimationClip::Cue& cue) {
  const std::any argument = cue.argument.empty() ? std::any() : cue.argument;
  NamedCall call(cue.method, argument);
  for (Ref<SceneObject> object = Node(); object; object = object->Parent()) {
    // The object and the count are checked at each step, since a receiver may destroy the one or
    // change the other. All components of an object get the call before WasTaken decides whether
    // to climb.
    for (size_t index = 0; object && index < object->Components().size(); ++index) {
      object->Components()[index]->Receive(call);
    }
    if (call.WasTaken()) return;
  }
  Log::Info(Format("Nothing takes the clip event {0} of {1}", cue.method, Node().Path()));
}
