/*
 * Draws one line of the gained-items list from an Entry whose kind decides which of its fields are
 * read. Activate clears the line, looks up name and icon through GainedItems, and then writes the
 * count, so nothing stays from an earlier entry.
 */
#include "economy/shop/UIObjectPaybackGiftItem.h"

#include "base/Format.h"
#include "economy/shop/GainedItems.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIObjectPaybackGiftItem::Activate(const Entry& entry, bool isPixelSize) {
  Clear();
  objPaybackRoot->SetActive(entry.kind == Kind::Payback);
  GainedItems::Look look;
  int count = 0;
  switch (entry.kind) {
    case Kind::Payback: {
      const PaybackInfo& payback = entry.dataPaybackInfo;
      look = GainedItems::OfItem(payback.itemID);
      count = payback.giveCount;
      // With nothing paid back, the result icon, arrow and chip text stay as Clear left them,
      // although the payback root is shown.
      if (payback.paybackCount > 0) {
        ShowIcon(*sprIconResult, "IconChipBig", isPixelSize);
        if (objResultArrow) objResultArrow->SetActive(true);
        labelResultData->SetText(Format("{0:#,0}", payback.paybackChip));
      }
      break;
    }
    case Kind::Update:
      look = GainedItems::OfItem(entry.tableid);
      // An item without a name falls back to the raw amount.
      count = look.name.empty() ? entry.amount : GainedItems::ShownAmount(entry.tableid, entry.amount);
      break;
    case Kind::Stat:
      look = GainedItems::OfStat(entry.type);
      count = entry.amount;
      break;
  }
  labelData->SetText(look.name);
  if (!look.icon.empty()) ShowIcon(*sprIcon, look.icon, isPixelSize);
  // Zero or less prints nothing, while a single item still prints "x1".
  labelCount->SetText(count > 0 ? Format("x{0}", count) : "");
}

// Leaves objPaybackRoot alone, because Activate sets it from the kind on each call.
void UIObjectPaybackGiftItem::Clear() {
  labelData->SetText({});
  labelCount->SetText({});
  labelResultData->SetText({});
  sprIcon->Node().SetActive(false);
  sprIconResult->Node().SetActive(false);
  if (objResultArrow) objResultArrow->SetActive(false);
}

// The lines keep the size of their layout even at "pixel size": the big icons are drawn larger than a line.
void UIObjectPaybackGiftItem::ShowIcon(Sprite& sprite, const std::string& name, bool /*isPixelSize*/) {
  sprite.Node().SetActive(true);
  sprite.SetSpriteName(name);
}
