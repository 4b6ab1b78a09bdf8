#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/pictures/Bitmap.h"

class Conversion;

// Draws one of a conversion's sources through rsvg-convert, with bled edges. Throws ContentError.
Bitmap DrawSvg(const Conversion& conversion, const std::filesystem::path& svg, std::vector<std::string> options);
