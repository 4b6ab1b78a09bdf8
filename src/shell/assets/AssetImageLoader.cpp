/*
 * Requests a texture by name and puts it on the picture when the callback brings it. One name is
 * remembered at a time, so that a new request or Clear can withdraw the one before.
 */
#include "shell/assets/AssetImageLoader.h"

#include "core/tables/CellText.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/ResourceManager.h"

void AssetImageLoader::OnCreate() {
  if (!texTarget) texTarget = GetComponent<Picture>();
}

void AssetImageLoader::SetUIImage(ObjType type, const std::string& name, int saveType, bool, bool makePixel, int arg) {
  // Must come before the name is overwritten, as it withdraws by the old name. The old texture
  // stays up meanwhile.
  Clear(false);
  m_filename = name;
  m_isMakePixel = makePixel;
  ResourceManager::Instance().GetImage(type, name, {this, &AssetImageLoader::OnResCallbackImg}, saveType, arg);
}

void AssetImageLoader::Clear(bool clearTarget) {
  if (CommonDefines::IsEmptyString(m_filename)) return;
  if (ResourceManager* manager = ResourceManager::Instance_noneCreate()) {
    manager->CancelReserve(m_filename, delegateImageLoading(this, &AssetImageLoader::OnResCallbackImg));
  }
  m_filename.clear();
  if (clearTarget && texTarget) texTarget->SetTexture(nullptr);
}

void AssetImageLoader::OnResCallbackImg(bool, std::shared_ptr<Texture> tex, const std::string&) {
  // A null texture hides the node; a later call with a texture shows it again.
  texTarget->Node().SetActive(tex != nullptr);
  if (!tex) return;
  texTarget->SetTexture(std::move(tex));
  if (m_isMakePixel) texTarget->SetNativeSize();
}
