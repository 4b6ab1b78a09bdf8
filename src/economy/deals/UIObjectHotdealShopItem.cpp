/*
 * Shows the picture of a scheduled hot deal on an icon and starts the lobby's banner events when
 * it is touched. SetHotdealIcon finds the deal through the id at the end of the key and loads its
 * picture, which OnWWWCallback puts on the icon. The events come separately from Activate, so a
 * touch does nothing until that has found some.
 */
#include "economy/deals/UIObjectHotdealShopItem.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealPicture.h"
#include "economy/deals/EventScheduleManager.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"

void UIObjectHotdealShopItem::OnCreate() {
  TouchArea::Of(*objSelf).onClick = {this, &UIObjectHotdealShopItem::OnClickBtn};
  m_defaultTex = Resources::Load<Texture>(Format("Default/{0}", kDefaultImage));
  m_saveTex = m_defaultTex;
  texImage->SetTexture(m_defaultTex);
}

void UIObjectHotdealShopItem::Activate() {
  m_listActivatedEvent = EventScheduleManager::Instance().CheckDatas(EventData::ExposureType::Entrance_Main_MiniBanner);
}

void UIObjectHotdealShopItem::SetHotdealIcon(const std::string& key) {
  if (key.empty()) return objSelf->SetActive(false);
  objSelf->SetActive(true);
  // The last downloaded picture, or the default before the first one, stands in while the new one
  // loads.
  texImage->SetTexture(m_saveTex);
  GlobalData& global = GlobalData::Instance();
  ++global.popup_cnt;
  global.hotdealKey = key;

  const std::vector<std::string> fields = Text::Split(key, '_');
  const std::optional<int> id = fields.empty() ? std::nullopt : Text::TryParse<int>(fields.back());
  const auto schedule = id ? TableManager::GetData<TableHeader_HotdealEventSchedule>(*id) : nullptr;
  const auto deal = schedule ? TableManager::GetData<TableHeader_Hotdeal_New3>(schedule->HotdealTableID) : nullptr;
  if (!deal) return;
  const std::string url = UrlData::GetHotdealUrl() + deal->IconImgID;
  // Only a change of address clears the earlier one; asking for the same picture again leaves it
  // in place.
  if (!m_url.empty() && m_url != url) WWWManager::Instance().Clear(m_url);
  m_url = url;
  WWWManager::Instance().LoadWWWAsync(m_url, {this, &UIObjectHotdealShopItem::OnWWWCallback});
}

void UIObjectHotdealShopItem::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == objSelf && !m_listActivatedEvent.empty()) {
    EventScheduleManager::Instance().ExecuteScheduledEvents(m_listActivatedEvent);
  }
}

void UIObjectHotdealShopItem::Clear() { DealPicture::Drop(m_url); }

void UIObjectHotdealShopItem::OnWWWCallback(const WWWManager::WWWObject& request) {
  if (auto texture = DealPicture::Take(request, m_url)) {
    texImage->SetTexture(texture);
    m_saveTex = texture;
  }
}
