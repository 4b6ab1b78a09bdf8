/*
 * Draws one invite row from a friend record and passes a press of its button on, as the friend's
 * id, to a callback shared by the rows. The record is held by shared pointer, so its owner can
 * change it and call UpdateData to redraw the row.
 */
#include "social/friends/UIObjectFriendData.h"

#include "base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"

namespace {

Delegate<void(const std::string&)>& SharedCallback() { return PerRun<Delegate<void(const std::string&)>>(); }

}  // namespace

void UIObjectFriendData::SetCallback(Delegate<void(const std::string&)> callback) {
  SharedCallback() = std::move(callback);
}

void UIObjectFriendData::OnCreate() { TouchArea::Of(*btnInvite).onClick = {this, &UIObjectFriendData::OnClickInvite}; }

void UIObjectFriendData::SetData(const Friend& data) {
  Clear();
  m_data = data;
  UpdateData();
}

void UIObjectFriendData::UpdateData() {
  if (!m_data) return;
  texPhoto->Node().SetActive(m_data->tex != nullptr);
  texPhoto->SetTexture(m_data->tex);
  labelName->SetText(m_data->name);
  UpdateBtnState(m_data->is_sendable);
}

void UIObjectFriendData::UpdateBtnState(bool sendable) {
  btnInvite->SetActive(sendable);
  objCantInvite->SetActive(!sendable);
}

void UIObjectFriendData::Clear() {
  m_data.reset();
  texPhoto->SetTexture(nullptr);
}

void UIObjectFriendData::OnClickInvite(SceneObject&) {
  // A cleared row has no id to pass on, so a press does nothing.
  if (m_data) SharedCallback()(m_data->id);
}
