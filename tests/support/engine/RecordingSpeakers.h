/*
 * Stands in for the real speakers and plays nothing: each start adds an entry to one list, and
 * later changes of gain or stops are written into that same entry. A voice is the entry's place
 * counted from one, so entries must not be removed or reordered while voices are in use.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speakers.h"

// Notes all that is played during this run.
class RecordingSpeakers final : public Speakers {
 public:
  struct Sound {
    std::string name;
    float gain = 0;
    bool loop = false;
    bool isStopped = false;  // by the game; running out does not count
  };

  static std::shared_ptr<RecordingSpeakers> PlugIn() {
    auto speakers = std::make_shared<RecordingSpeakers>();
    Plug(speakers);
    return speakers;
  }

  // In the order of starting, with a clip that was played twice named twice.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds) names.push_back(sound.name);
    return names;
  }

  // Throws when that clip was never played.
  Sound Last(std::string_view name) const {
    for (auto sound = sounds.rbegin(); sound != sounds.rend(); ++sound) {
      if (sound->name == name) return *sound;
    }
    throw std::out_of_range(std::string(name) + " was never played");
  }

  Voice Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) override {
    sounds.push_back({clip->name, gain, loop});
    // The first sound becomes voice 1 and lives at index 0, hence the "voice - 1" below.
    return static_cast<Voice>(sounds.size());
  }
  void SetGain(Voice voice, float gain) override {
    // Overwrites the starting gain; a voice that was never given out throws.
    if (voice != kNoVoice) sounds.at(voice - 1).gain = gain;
  }
  void Stop(Voice voice) override {
    if (voice != kNoVoice) sounds.at(voice - 1).isStopped = true;
  }

  std::vector<Sound> sounds;
};
