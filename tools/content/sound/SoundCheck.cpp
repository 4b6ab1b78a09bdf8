/*
 * Checks a finished sound against its recipe and returns the first fault found, or nothing.
 * Silence, clipping and level are checked for every sound; after that a loop is judged by its
 * length and seam, and any other sound by its start and end.
 */
#include "content/sound/SoundCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "content/sound/Recipe.h"
#include "content/sound/Wave.h"

namespace {

constexpr float kSilence = -45;  // dB
constexpr float kFullScale = 0.99f;
constexpr float kLevelTolerance = 1.5f;  // dB
constexpr float kLatestStart = 0.15f;    // seconds
constexpr float kAudible = 0.01f;
constexpr float kSeamSurroundings = 0.02f;  // seconds
constexpr float kSeamTolerance = 2;

// A seam clicks when the step across it is far greater than any step near it.
bool SeamClicks(const std::vector<Wave::Frame>& frames) {
  const size_t reach = std::min(Wave::FramesIn(kSeamSurroundings), frames.size());
  const size_t last = frames.size() - 1;
  // Sets a floor: twice 0.005 is 0.01, so a seam step up to kAudible never counts as a click,
  // however quiet the surroundings.
  float usual = kAudible / kSeamTolerance;
  for (size_t i = 1; i < reach; ++i) {
    usual = std::max({usual, distance(frames[i], frames[i - 1]), distance(frames[last - i], frames[last - i + 1])});
  }
  return distance(frames.back(), frames.front()) > kSeamTolerance * usual;
}

}  // namespace

std::optional<std::string> FindSoundFault(const Recipe& recipe, const Wave& sound) {
  const float loudness = sound.Loudness();
  if (loudness < kSilence) return "is silent";
  if (sound.Peak() > kFullScale) return "clips";
  // A recipe level of -20 accepts loudness from -21.5 to -18.5 dB.
  if (std::abs(loudness - recipe.level) > kLevelTolerance) {
    return fmt::format("comes out at {:.1f} dB, not {}: its peaks are too sharp for that level", loudness,
                       recipe.level);
  }
  if (recipe.loop > 0) {
    if (sound.frames.size() != Wave::FramesIn(recipe.loop)) return "is not as long as its loop";
    if (SeamClicks(sound.frames)) return "clicks where it loops";
    // Loops skip the checks below, since their end runs into their start and need not be quiet.
    return std::nullopt;
  }
  const auto start = std::ranges::find_if(sound.frames, [](Wave::Frame frame) { return length(frame) > kAudible; });
  if (start - sound.frames.begin() > kLatestStart * Wave::kRate) return "starts late";
  if (length(sound.frames.back()) > kAudible) return "ends with a click";
  return std::nullopt;
}
