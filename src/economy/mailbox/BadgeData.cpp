/*
 * Switches the root before touching the label, so a zero or negative count leaves the old text in
 * the hidden badge.
 */
#include "economy/mailbox/BadgeData.h"

#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace {

constexpr int kMostShown = 99;

}  // namespace

void BadgeData::SetData(int count) const {
  objRoot->SetActive(count > 0);
  if (count <= 0) return;
  labelCount->SetText(count <= kMostShown ? Format("{0}", count) : Format("{0}+", kMostShown));
}
