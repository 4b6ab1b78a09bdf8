#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

// Where one clip stands in one player.
struct AnimationState {
  float Length() const { return clip->length; }
  float NormalizedTime() const;
  void SetNormalizedTime(float share);

  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;
  float speed = 1;  // may be zero or negative
  WrapMode wrapMode = WrapMode::Once;
};

// Plays clips on its object and those below it. A <Clip> element adds one. An empty name means the default clip.
class Animation final : public Component {
 public:
  // Stops the other clips. False when there is no such clip.
  bool Play(std::string_view name = {});
  void PlayQueued(std::string_view name);
  void Stop();
  void Rewind(std::string_view name);
  void RewindAll();
  void Sample();  // applies the current pose now
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // These work while the object is inactive too. Null when there is no such clip.
  AnimationState* State(std::string_view name);
  std::vector<AnimationState*> States();
  std::shared_ptr<AnimationClip> DefaultClip() const;
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);

  std::string defaultClip;        // the first clip when empty
  bool playAutomatically = true;  // restarts the default clip whenever the object is shown
  bool ignoreTimeScale = false;

 private:
  std::vector<std::shared_ptr<AnimationClip>> m_clips;

  COMPONENT(Animation, Component, m_clips, defaultClip, playAutomatically, ignoreTimeScale);
};
