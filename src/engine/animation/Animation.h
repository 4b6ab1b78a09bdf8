#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

// Plays clips on its object and those below it. A <Clip> element adds one. An empty name means the default clip.
class Animation final : public Component {
 public:
  // Stops the other clips and goes on from this one's time, so a clip that is playing does not restart. False when
  // there is no such clip.
  bool Play(std::string_view name = {});
  void PlayQueued(std::string_view name);
  void Stop();  // the pose stays
  void Rewind(std::string_view name);
  void RewindAll();
  void Sample();                       // applies the current pose now
  void Sample(std::string_view name);  // the pose of this clip at its time, playing or not
  bool IsPlaying() const { return m_isPlaying; }
  bool IsPlaying(std::string_view name) const;

  // These work while the object is inactive too. Null when there is no such clip.
  AnimationState* State(std::string_view name = {});
  std::vector<AnimationState*> States();
  std::shared_ptr<AnimationClip> DefaultClip() const;
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);  // replaces one of that name
  void RemoveClip(std::string_view name);

  // The turns of all players in a frame.
  static void AdvanceAll();
  static void PoseLateStarters();

  std::string defaultClip;        // the first clip when empty
  bool playAutomatically = true;  // restarts the default clip whenever the object is shown
  bool ignoreTimeScale = false;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
  void Start(AnimationState& state);
  void Advance();
  void End();
  void Pose(const AnimationState& state);
  void Call(const AnimationClip::Cue& cue);

  std::vector<std::shared_ptr<AnimationClip>> m_clips;
  std::list<AnimationState> m_states;   // made on first use; callers keep pointers to them
  AnimationState* m_current = nullptr;  // playing, or played last
  std::vector<std::string> m_queue;
  bool m_isPlaying = false;
  bool m_isFirstStep = false;
  bool m_hasEnded = false;
  int64_t m_startFrame = -1;

  std::shared_ptr<AnimationClip> m_boundClip;
  std::vector<Ref<SceneObject>> m_targets;  // one for each track of the bound clip

  COMPONENT(Animation, Component, m_clips, defaultClip, playAutomatically, ignoreTimeScale);
};
