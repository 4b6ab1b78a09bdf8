/*
 * Shows one item's model on a small stage, drawn by its own camera into a texture that pictures
 * display. Activate clears the stage, picks the background and asks the loader of the item's kind
 * for a model; the four load callbacks all end in ProcessCallback, which places the model and
 * starts its animation. ShowOn fits the texture to the picture's shape and hands it out, and
 * FrameItem adjusts the camera whenever the shape or the item changes. OnAwaken has to run first,
 * as it makes the texture.
 */
#include "economy/equipment/RenderTextureManager.h"

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "play/match/EventManager.h"

namespace {

// The model of the item's kind; the scene counts it as a load until it is there. An item without one is logged.
template <class Row>
void LoadModel(const TableHeader_ItemBase& item, AssetLoaderOf<Row>& loader,
               typename AssetLoaderOf<Row>::delegateEquipObject onLoaded, std::string_view missing) {
  if (const auto row = TableManager::GetItemShapeData<Row>(item.ID)) {
    // Raised before the loader is asked, so that a model delivered at once still reports true
    // after this false.
    EventManager::ExecuteEvent_LoadedObject(false);
    return loader.GetDataNoDefault(row, onLoaded);
  }
  // No load event is raised on this path, so nothing is left waiting for a model that won't come.
  Debug::LogError(Format(missing, item.ID));
}

}  // namespace

void RenderTextureManager::OnAwaken() {
  m_texture = Texture::RenderTarget(textureSize, textureSize);
  m_texture->name = TEX_NAME;
  cameraPreview->target = m_texture;
  // The camera draws this layer alone, which is why ProcessCallback moves the whole model onto it.
  cameraPreview->layers = LayerMask::Only(Layer::Preview);
  objSelf->SetActive(false);
  objBg->SetActive(false);
  objBgPremium->SetActive(false);
}

void RenderTextureManager::OnDestroyed() { ClearObject(); }

// Returns true only if a new texture was made; pictures then still hold the old one until they are
// given the new, as ShowOn does. A picture with no size yet changes nothing.
bool RenderTextureManager::FitTo(Vec2 pictureSize) {
  constexpr float kTallest = 0.4f, kWidest = 2, kCloseEnough = 0.04f;
  if (pictureSize.x <= 0 || pictureSize.y <= 0 || !m_texture) return false;
  const float aspect = std::clamp(pictureSize.x / pictureSize.y, kTallest, kWidest);
  const float current = static_cast<float>(m_texture->Width()) / static_cast<float>(m_texture->Height());
  // Differences under 4% keep the texture: from a square, a picture of aspect 1.03 changes
  // nothing, while 1.05 makes a new one.
  if (std::abs(aspect / current - 1) < kCloseEnough) return false;
  // The shorter side keeps the texture's size; the camera keeps the square's view across it.
  const auto side = static_cast<float>(textureSize);
  // The old texture is kept for now because pictures may still show it; the one retired before it
  // gives up its place here.
  m_retired = std::move(m_texture);
  // With a textureSize of 512, an aspect of 0.5 gives 512 by 1024 and an aspect of 2 gives 1024 by
  // 512.
  m_texture = Texture::RenderTarget(static_cast<int>(std::round(side * std::max(aspect, 1.f))),
                                    static_cast<int>(std::round(side / std::min(aspect, 1.f))));
  m_texture->name = TEX_NAME;
  cameraPreview->target = m_texture;
  FrameItem();
  return true;
}

// A picture taller than the equipment screen's at 9:16 brings the item closer, rather than leaving it small amid more
// of the stage; the camera then sees that much less far across than on a square. A bow or a sight, which fills the
// stage across already as it turns, comes less close than an arrow or a bracer.
void RenderTextureManager::FrameItem() {
  constexpr float kUsualTallest = 0.85f, kClosestWide = 1.25f, kClosest = 1.5f;
  if (!m_texture || m_texture->Height() <= 0) return;
  const float aspect = static_cast<float>(m_texture->Width()) / static_cast<float>(m_texture->Height());
  // A square gives 0.85, raised to 1, so the view is unchanged. An aspect of 0.6 gives 1.25 and a
  // result of 0.8 for any item. At 0.4, FitTo's lower limit, the sum is 1.45: a wide item stops at
  // 1.25, another goes on to about 0.69.
  cameraPreview->narrowestAspect = 1 / std::clamp(1 + kUsualTallest - aspect, 1.f, m_isWide ? kClosestWide : kClosest);
}

void RenderTextureManager::ShowOn(Picture& picture, Picture& premiumTwin) {
  // Fitting comes first because it may replace m_texture. Its result isn't needed, since the loop
  // compares each picture's texture anyway.
  FitTo((premiumTwin.Node().IsActiveInHierarchy() ? premiumTwin : picture).Size());
  for (Picture* shown : {&picture, &premiumTwin}) {
    if (shown->GetTexture() != m_texture) shown->SetTexture(m_texture);
  }
}

void RenderTextureManager::Activate(const TableHeader_ItemBase& item) {
  ClearObject();
  objSelf->SetActive(true);
  const bool isPremium = item.EquipClass == Enum_EquipClass::Premium;
  objBgPremium->SetActive(isPremium);
  objBg->SetActive(!isPremium);
  // Must be set before FrameItem, which reads it to choose the limit.
  m_isWide = item.EquipType == Enum_EquipType::Bow || item.EquipType == Enum_EquipType::Crosshair;
  FrameItem();

  switch (item.EquipType) {
    case Enum_EquipType::Bow:
      return LoadModel(item, m_loaderBow, {this, &RenderTextureManager::OnBow}, "Not Exist Bow Data >>{0}");
    case Enum_EquipType::Arrow:
      return LoadModel(item, m_loaderArrow, {this, &RenderTextureManager::OnArrow}, "Not Exist Arrow Data >>{0}");
    case Enum_EquipType::Crosshair:
      return LoadModel(item, m_loaderCrosshair, {this, &RenderTextureManager::OnCrosshair},
                       "Not Exist Crosshair Data >>{0}");
    case Enum_EquipType::Arm: return LoadModel(item, m_loaderArm, {this, &RenderTextureManager::OnArm}, "{0}");
    default: return;
  }
}

void RenderTextureManager::Clear() {
  ClearObject();
  objSelf->SetActive(false);
}

// Also run by Activate and OnDestroyed. The pointer is reset after Destroy, so calling this twice
// in a row does no harm.
void RenderTextureManager::ClearObject() {
  if (m_loadedObject) m_loadedObject->Destroy();
  m_loadedObject = nullptr;
  if (aniCtrl) aniCtrl->Stop();
  m_loaderBow.Clear();
  m_loaderArrow.Clear();
  m_loaderCrosshair.Clear();
  m_loaderArm.Clear();
}

void RenderTextureManager::OnBow(const RowPtr<TableHeader_BowResource>&, SceneObject* model) {
  ProcessCallback(model, CtrlType::Bow);
}

void RenderTextureManager::OnArrow(const RowPtr<TableHeader_ArrowResource>&, SceneObject* model) {
  ProcessCallback(model, CtrlType::Arrow);
}

void RenderTextureManager::OnCrosshair(const RowPtr<TableHeader_CrosshairResource>&, SceneObject* model) {
  ProcessCallback(model, CtrlType::Crosshair);
}

void RenderTextureManager::OnArm(const RowPtr<TableHeader_ArmResource>&, SceneObject* model) {
  ProcessCallback(model, CtrlType::Arm);
}

void RenderTextureManager::ProcessCallback(SceneObject* model, CtrlType type) {
  // Comes before the early returns, so the false raised in LoadModel is answered even when the
  // model is null or has no stage.
  EventManager::ExecuteEvent_LoadedObject(true);
  // A second delivery replaces the first model, unless the loader handed back the same object,
  // which must survive.
  if (m_loadedObject && m_loadedObject.Get() != model) m_loadedObject->Destroy();
  m_loadedObject = model;
  if (!model) return;

  const auto slot = static_cast<size_t>(type);
  // A kind without an entry in ctrlData leaves the model unplaced, but m_loadedObject already
  // holds it, so ClearObject will still destroy it.
  if (slot >= ctrlData.size()) return;
  const AniData& stage = ctrlData[slot];
  model->SetParent(stage.transObjRoot.Get(), Keep::LocalPose);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalScale({1, 1, 1});
  model->SetLocalRotation(Quat(1, 0, 0, 0));
  model->SetLayerRecursively(Layer::Preview);
  model->SetActive(true);

  if (type == CtrlType::Arm) {
    // Inactive children are searched too, and the clip is tested first, so an arm model without it
    // just stays still.
    if (auto* own = model->GetComponentInChildren<Animation>(Include::Inactive); own && own->State(SHOP_ARM_ANI_NAME)) {
      own->Rewind(SHOP_ARM_ANI_NAME);
      own->Play(SHOP_ARM_ANI_NAME);
    }
  }
  // This moves the stage rather than the model, so it runs for arms as well, on top of their own
  // clip.
  if (aniCtrl) aniCtrl->Play(stage.aniClip);
}
