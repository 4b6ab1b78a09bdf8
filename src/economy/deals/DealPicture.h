#pragma once

#include <memory>
#include <string>

#include "shell/startup/WWWManager.h"

class Texture;

// The banner of a deal, downloaded by its address; a failed download leaves the queue so that it is not tried again.
namespace DealPicture {

// Takes a finished download for the banner at `url`: the picture, or none when it failed or is not a picture; `url`
// is then cleared. A download of another banner, which this one has moved on from, only leaves the queue.
std::shared_ptr<Texture> Take(const WWWManager::WWWObject& request, std::string& url);
// Gives up the download of the banner at `url`, if any.
void Drop(std::string& url);

}  // namespace DealPicture
