#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files that the content build shipped, held against the digests that it wrote beside them (SHA256SUMS). A file
// whose bytes differ, or that is gone, is damaged: reinstalling mends it, and nothing the game does can.
namespace ShippedFiles {

// Paths under the content folder, such as "resources/Sounds/SE_READY.ogg". Checked once a process, when first asked;
// empty when there is no list, as in a content folder put together by hand.
const std::vector<std::string>& Damaged();
bool IsDamaged(std::string_view file);

// The damaged files that the game can do without: a sound stays silent, the stand-ins for what is on its way are not
// shown, and the few texts that may be missing are left out.
bool CanDoWithout(std::string_view file);

}  // namespace ShippedFiles
