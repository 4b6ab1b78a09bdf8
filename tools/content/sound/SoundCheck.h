#pragma once

#include <optional>
#include <string>

struct Recipe;
class Wave;

// What a listener would hold against a finished sound, decoded again from its file: silence, clipping, a level that
// is not the recipe's, a late start, a click at its end or at the seam of its loop.
std::optional<std::string> FindSoundFault(const Recipe& recipe, const Wave& sound);
