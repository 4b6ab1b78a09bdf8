/*
 * Fills one gained-item entry from a player stat or an item id. GainedItems supplies the icon and
 * name, and Show puts them on the sprite and label.
 */
#include "economy/shop/UIObjectGetItemData.h"

#include "base/Format.h"
#include "core/tables/TableManager.h"
#include "economy/shop/GainedItems.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"

void UIObjectGetItemData::SetData(CommonDefines::EPlayerStat stat, int amount) {
  const GainedItems::Look look = GainedItems::OfStat(stat);
  Show(look.icon, look.name.empty() ? "" : Format(Localization::Get("ReceiveReward_info"), amount, look.name));
}

void UIObjectGetItemData::SetData(int itemId, int amount) {
  const GainedItems::Look look = GainedItems::OfItem(itemId);
  // An unnamed item loses its icon as well, while an unnamed stat loses only its text.
  if (look.name.empty()) return Show({}, {});
  const int shown = GainedItems::ShownAmount(itemId, amount);
  // A shown amount of 1 gives the bare name; 2 gives the localized text with the amount.
  Show(look.icon, shown < 2 ? look.name : Format(Localization::Get("ReceiveReward_info"), shown, look.name));
}

void UIObjectGetItemData::Show(const std::string& icon, const std::string& text) {
  sprIcon->Node().SetActive(!icon.empty());
  if (!icon.empty()) {
    sprIcon->SetSpriteName(icon);
    sprIcon->SetNativeSize();
  }
  labelDesc->SetText(text);
}
