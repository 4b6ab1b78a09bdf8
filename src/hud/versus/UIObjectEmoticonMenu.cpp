/*
 * Opens and closes the emoticon picker and reports the choice. Init stores the callback, loads the
 * atlas and shows the mute button at the rival's position; the loaded atlas then gives each icon
 * its picture and type. A tap on an icon passes that type to the callback and closes the menu,
 * while the mute button flips a flag held by UserManager.
 */
#include "hud/versus/UIObjectEmoticonMenu.h"

#include "core/account/UserManager.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/Replay.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"

void UIObjectEmoticonMenu::OnCreate() {
  // The open and close buttons share a handler, which tells them apart by address.
  TouchArea::Of(*btnActivate).onClick = {this, &UIObjectEmoticonMenu::OnClickBtn};
  TouchArea::Of(*btnClose).onClick = {this, &UIObjectEmoticonMenu::OnClickBtn};
  for (IconData& icon : iconDatas)
    TouchArea::Of(*icon.objIcon).onClick = {this, &UIObjectEmoticonMenu::OnClickEmoticons};
  for (MuteData& mute : muteData) {
    if (mute.btnRoot) TouchArea::Of(*mute.btnRoot).onClick = {this, &UIObjectEmoticonMenu::OnClickMute};
  }
}

void UIObjectEmoticonMenu::Init(Delegate<void(int)> callback, int rival_pos) {
  // Only closes the menu; the callback and the atlas request are set again just below.
  Clear(false);
  m_clickCallback = std::move(callback);
  m_loaderAtlas.GetData(ResourceManager::GetEmoticonAtlasName(), {this, &UIObjectEmoticonMenu::OnResCallback},
                        SaveFlag::Global);
  for (int i = 0; i < std::ssize(muteData); ++i) {
    if (!muteData[i].btnRoot) continue;
    // With a rival_pos of 1, only the button of muteData[1] is shown. A position outside the list
    // hides them all.
    muteData[i].btnRoot->SetActive(i == rival_pos);
    muteData[i].objBlockChecked->SetActive(UserManager::Instance().IsBlockedEmoticon);
  }
}

void UIObjectEmoticonMenu::Clear(bool clear_all) {
  btnActivate->SetActive(true);
  objMenu->SetActive(false);
  // Closing the menu keeps the callback and the loader for the next opening; only a full clear
  // lets go of them.
  if (!clear_all) return;
  m_loaderAtlas.Clear();
  m_clickCallback = nullptr;
}

void UIObjectEmoticonMenu::SetActivateButton(bool is_shown) { btnActivate->SetActive(is_shown); }

// Each type that the table knows takes the next icon, in the order of the types.
void UIObjectEmoticonMenu::OnResCallback(std::shared_ptr<Atlas> atlas, const std::string& /*name*/) {
  size_t next = 0;
  for (int type = 0; type < static_cast<int>(Enum_Emoticon::Max) && next < iconDatas.size(); ++type) {
    const auto row = TableManager::GetEmoticonData(static_cast<Enum_Emoticon>(type));
    // A missing row uses up no icon: if types 0 and 2 have rows and 1 has none, they take icons 0
    // and 1.
    if (!row) continue;
    IconData& icon = iconDatas[next++];
    if (atlas) icon.sprIcon->SetAtlas(atlas);
    icon.sprIcon->SetSpriteName(row->BtnImgName);
    // Kept on the icon because its index need not equal its type; OnClickEmoticons reports this
    // value.
    icon.Type = row->Type;
  }
}

void UIObjectEmoticonMenu::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_BUTTON_EMOJ);
  if (&button == btnClose) return Clear(false);
  Replay(*objMenu);
  btnActivate->SetActive(false);
}

void UIObjectEmoticonMenu::OnClickEmoticons(SceneObject& icon) {
  for (const IconData& each : iconDatas) {
    if (each.objIcon != &icon) continue;
    // The type is handed over before the menu closes, and a tap without a callback only closes it.
    if (m_clickCallback) m_clickCallback(static_cast<int>(each.Type));
    break;
  }
  Clear(false);
}

void UIObjectEmoticonMenu::OnClickMute(SceneObject& button) {
  // A reference, so the flip changes the shared flag, which Init reads to set the check mark next
  // time.
  bool& isBlocked = UserManager::Instance().IsBlockedEmoticon;
  isBlocked = !isBlocked;
  for (MuteData& mute : muteData) {
    if (mute.btnRoot == &button) mute.objBlockChecked->SetActive(isBlocked);
  }
}
