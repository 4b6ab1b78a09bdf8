/*
 * Shows a prize on one lamp and plays its two effects: a short flash for the passing light and a
 * glow for the win. SetData resets both the look and the glow, and keeps the reward id that the
 * board compares to find where to stop.
 */
#include "economy/roulette/UIObjectRoulettePieceItemCash.h"

#include "base/Format.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRoulettePieceItem.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "shell/assets/AssetImageLoader.h"

void UIObjectRoulettePieceItemCash::SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data) {
  for (SceneObject* look : {objCash, objChip, objEquip, objStamina, rewardEffect}) look->SetActive(false);
  loaderIcon->Clear();
  // Taken from the row itself, so the light can stop here even if the reward is not found.
  m_reward_id = pannel_data ? pannel_data->RewardID : 0;
  const auto reward = pannel_data ? RouletteRows::RewardOf(*pannel_data) : nullptr;
  if (!reward) return;

  if (const auto first = RouletteRows::FirstItemOf(*reward)) {
    objEquip->SetActive(true);
    if (const auto item = TableManager::GetData<TableHeader_ItemBase>(first->first)) {
      labelEquip->SetText(Format("{0:#,0}", item->DefaultDurability));
      loaderIcon->SetUIImage(ObjType::ItemIcons, item->IconID, SaveFlag::Global, false, false,
                             static_cast<int>(item->EquipType));
    }
  } else {
    UIObjectRoulettePieceItem::ShowFirstAmount({{*objCash, *labelCash, reward->Cash},
                                                {*objChip, *labelChip, reward->Chip},
                                                {*objStamina, *labelStamina, reward->Stamina}});
  }
}

void UIObjectRoulettePieceItemCash::PlayEffect() {
  // In the fastest phase a lap lasts about one clip length, so the clip may still be running when
  // the light returns; rewinding starts it over.
  animEffect->Rewind(kFlashClip);
  animEffect->Play(kFlashClip);
}

void UIObjectRoulettePieceItemCash::PlayReward() {
  // Switching off first restarts a glow that is already on.
  rewardEffect->SetActive(false);
  rewardEffect->SetActive(true);
}

bool UIObjectRoulettePieceItemCash::IsGlowing() const { return rewardEffect->IsActiveSelf(); }

float UIObjectRoulettePieceItemCash::GetAnimatinoPlayTime() const {
  AnimationState* flash = animEffect->State(kFlashClip);
  // The board raises a 0 to its own least flash length.
  return flash ? flash->Length() : 0;
}
