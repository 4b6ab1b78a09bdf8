#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/VolatileComponentSingleton.h"
#include "core/tables/RowsFwd.h"
#include "shell/assets/AssetLoaderEquip.h"

class Animation;
class Camera;
class Picture;
class Texture;

// Turns one piece of equipment on a small stage of its own, whose camera draws into the texture "UIRenderTex".
class RenderTextureManager final : public VolatileComponentSingleton<RenderTextureManager> {
 public:
  // Where a kind's model hangs, and the stage clip that shows it off.
  struct AniData {
    Ref<SceneObject> transObjRoot;
    std::string aniClip;
    FIELDS(transObjRoot, aniClip);
  };
  NESTED_ENUM(CtrlType, Bow, Arrow, Crosshair, Arm);

  static constexpr char TEX_NAME[] = "UIRenderTex";
  static constexpr char SHOP_ARM_ANI_NAME[] = "shop";

  void Activate(const TableHeader_ItemBase& item);
  void Clear();
  // Gives the texture the shape of the picture that shows it, between 1:2 and 2:1, so that a tall or a wide picture
  // shows the whole item with more of the stage around it rather than cutting it; a very tall one has it a little
  // closer too. True when the texture is a new one.
  bool FitTo(Vec2 pictureSize);
  // For the panel on top, each frame: fits the texture to whichever of the two pictures shows, and shows the texture
  // on both, which a refit or a new stage would otherwise leave on a texture that nothing draws any more.
  void ShowOn(Picture& picture, Picture& premiumTwin);

  const std::shared_ptr<Texture>& RenderTexture() const { return m_texture; }
  SceneObject* LoadedObject() const { return m_loadedObject.Get(); }

 private:
  void OnAwaken() override;
  void OnDestroyed() override;

  void FrameItem();
  void ClearObject();
  void ProcessCallback(SceneObject* model, CtrlType type);
  void OnBow(const RowPtr<TableHeader_BowResource>& row, SceneObject* model);
  void OnArrow(const RowPtr<TableHeader_ArrowResource>& row, SceneObject* model);
  void OnCrosshair(const RowPtr<TableHeader_CrosshairResource>& row, SceneObject* model);
  void OnArm(const RowPtr<TableHeader_ArmResource>& row, SceneObject* model);

  Ref<SceneObject> objSelf;
  Ref<Animation> aniCtrl;
  Ref<SceneObject> objBg;
  Ref<SceneObject> objBgPremium;
  Ref<Camera> cameraPreview;
  std::vector<AniData> ctrlData;  // the stage slots, by CtrlType
  int textureSize = 512;

  Ref<SceneObject> m_loadedObject;
  std::shared_ptr<Texture> m_texture;
  bool m_isWide = false;               // the item on the stage is a bow or a sight
  std::shared_ptr<Texture> m_retired;  // the one before a refit, kept while a frame in flight may still draw it
  AssetLoaderBow m_loaderBow;
  AssetLoaderArrow m_loaderArrow;
  AssetLoaderArm m_loaderArm;
  AssetLoaderCrosshair m_loaderCrosshair;

  COMPONENT(RenderTextureManager, Component, objSelf, aniCtrl, objBg, objBgPremium, cameraPreview, ctrlData,
            textureSize);
};
