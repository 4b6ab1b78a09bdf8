#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

// Profile pictures for scripted friends, so that a list of them looks like one a player would see: a head and
// shoulders against a soft background, in a dozen looks, the same for an id every time.
namespace FriendPortraits {

// 128 x 128, as the social network serves them; each look is painted once.
const Image& Of(std::string_view id);
// The same as a PNG file's bytes.
const std::string& PngOf(std::string_view id);

}  // namespace FriendPortraits
