/*
 * Shows one entry of the gift list and keeps its check box and the entry's is_Checked in step in
 * both directions. SetData binds an entry and asks PhotoManager for the picture, Clear withdraws
 * that request, and a tap goes through OnToggle to the shared callback.
 */
#include "social/friends/UIObjectFriendGiftData.h"

#include "base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Toggle.h"

namespace {

Delegate<void(bool)>& SharedToggleCallback() { return PerRun<Delegate<void(bool)>>(); }

}  // namespace

void UIObjectFriendGiftData::SetToggleCallback(Delegate<void(bool)> callback) {
  SharedToggleCallback() = std::move(callback);
}

void UIObjectFriendGiftData::OnCreate() {
  toggle->SetOn(false);
  toggle->changed += {this, &UIObjectFriendGiftData::OnToggle};
}

void UIObjectFriendGiftData::SetData(const Entry& entry) {
  // Clear needs the old entry's id and the old callback to withdraw the photo request, so it runs
  // before both are replaced.
  Clear();
  m_data = entry;
  m_photoCallback = {
      this, [this, id = entry->fbid](const std::shared_ptr<Texture>& picture) { OnCallbackPhoto(id, picture); }};
  // Until the friend's own picture comes, the row shows the stand-in drawn behind it.
  PhotoManager::Instance().GetPhoto(entry->fbid, m_photoCallback);
  labelName->SetText(entry->nick);
  UpdateCheckState();
}

void UIObjectFriendGiftData::OnCallbackPhoto(const std::string& fb_id, const std::shared_ptr<Texture>& picture) {
  // A recycled row may show someone else by now.
  if (!m_data || m_data->fbid != fb_id || !picture) return;
  texPhoto->SetTexture(picture);
}

void UIObjectFriendGiftData::Clear() {
  if (m_data) PhotoManager::Instance().Clear(m_data->fbid, m_photoCallback);
  m_data.reset();
  texPhoto->SetTexture(nullptr);
}

void UIObjectFriendGiftData::UpdateCheckState() {
  if (m_data && toggle->IsOn() != m_data->is_Checked) toggle->SetOn(m_data->is_Checked);
}

void UIObjectFriendGiftData::OnToggle(bool isOn) {
  // A toggle set from the entry by UpdateCheckState already matches it and stops here, without
  // reaching the shared callback.
  if (!m_data || m_data->is_Checked == isOn) return;
  m_data->is_Checked = isOn;
  SharedToggleCallback()(isOn);
}
