/*
 * Shows one balloon at a time. Activate clears the old one, turns on the root that matches the
 * state and, for a normal emoticon, loads its picture and voice, which arrive through callbacks.
 * With an animation, the balloon clears itself after the clip's length; without one, it stays
 * until Clear.
 */
#include "hud/versus/UIObjectEmoticon.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/tables/SocialRows.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"

using State = CommonDefines::EmoticonStateType;

void UIObjectEmoticon::Activate(State type, const RowPtr<TableHeader_EmoticonData>& data) {
  // Checked before Clear, so a refused request leaves the present balloon alone.
  if (static_cast<size_t>(type) >= dataEmoticons.size() || !data) return;
  Clear();
  m_targetData = data;
  for (const EmoticonData& look : dataEmoticons) look.objRoot->SetActive(look.type == type);
  Node().SetActive(true);

  if (type == State::Normal) {
    sprBase->SetSpriteName("");
    m_loaderAtlas.GetData(ResourceManager::GetEmoticonAtlasName(), {this, &UIObjectEmoticon::OnResCallbackAtlas},
                          SaveFlag::Global);
    m_loaderSound.GetData(data->PlaySoundName, {this, &UIObjectEmoticon::OnResCallback}, SaveFlag::Global);
  }
  if (aniSelf) {
    // Measured on first use and kept; without a default clip the length is 0.
    if (m_fPlayTime < 0) m_fPlayTime = aniSelf->DefaultClip() ? aniSelf->DefaultClip()->length : 0;
    Invoke(&UIObjectEmoticon::IvkPlayEnd, m_fPlayTime);
  }
}

void UIObjectEmoticon::Clear() {
  Node().SetActive(false);
  m_loaderAtlas.Clear();
  m_loaderSound.Clear();
  m_targetData = nullptr;
  // Otherwise the end of an old balloon could close the next one early.
  CancelInvoke(&UIObjectEmoticon::IvkPlayEnd);
}

void UIObjectEmoticon::OnResCallbackAtlas(std::shared_ptr<Atlas> atlas, const std::string& /*name*/) {
  // After Clear there is no row left to take the picture's name from.
  if (!m_targetData) return;
  if (atlas) sprBase->SetAtlas(atlas);
  sprBase->SetSpriteName(m_targetData->PlayImgName1);
}

void UIObjectEmoticon::OnResCallback(std::shared_ptr<AudioClip> clip, const std::string& name) {
  if (!clip) return Debug::LogError(Format("Not Exist Sound >> {0}", name));
  SoundManager::Instance().PlaySE(clip);
}
