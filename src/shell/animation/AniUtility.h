#pragma once

#include <string>
#include <string_view>

class Animation;

// Restarts and resets of a clip player. Without a player each does nothing.
namespace AniUtility {

// Restarts the clip, or the default clip when there is none of that name, and gives its length in seconds.
float SafePlay(Animation* anictrl, std::string_view ani_name);

// Plays from the start and shows the first pose at once.
void ResetPlay(Animation* anictrl, std::string_view ani_name);
void ResetPlay(Animation* anictrl);

// Shows the first pose and stops.
void Reset(Animation* anictrl, std::string_view ani_name);
void Reset(Animation* anictrl);

// Shows the last pose of the default clip.
void KeepEndFrame(Animation* anictrl);
void SafeStop(Animation* anictrl);

// Empty when nothing plays.
std::string GetPlayingAniClipName(Animation* anictrl);

}  // namespace AniUtility
