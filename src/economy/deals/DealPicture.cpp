#include "economy/deals/DealPicture.h"

#include "engine/render/Texture.h"

namespace DealPicture {

std::shared_ptr<Texture> Take(const WWWManager::WWWObject& request, std::string& url) {
  if (request.path != url) {
    // A banner that this one has moved on from: the queue would try it again every frame, for ever.
    if (!WWWManager::IsSuccess(request)) WWWManager::Instance().Clear(request.path);
    return nullptr;
  }
  std::shared_ptr<Texture> picture;
  if (WWWManager::IsSuccess(request)) {
    picture = Texture::FromFile(request.Body());
  } else {
    WWWManager::Instance().Clear(url);
  }
  url.clear();
  return picture;
}

void Drop(std::string& url) {
  if (!url.empty()) WWWManager::Instance().Clear(url);
  url.clear();
}

}  // namespace DealPicture
