/*
 * Lists the prizes of one wheel kind, two to a line, and for the premium and luxury kinds also
 * previews selected items one at a time. SetData chooses the layout and fills the lines that
 * OnAwake collected, so it needs OnAwake to have run. The left and right buttons step through
 * m_list_previewItem, and SetPreviewItem updates the picture, name, effects and durability
 * together. While the panel is open and has the focus, a sequence reattaches the preview texture
 * every frame.
 */
#include "economy/roulette/PanelPopupRouletteInfo.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/equipment/RenderTextureManager.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRouletteInfo.h"
#include "economy/roulette/UIObjectRouletteItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"

using enum Enum_RouletteType;

namespace {

constexpr Color kDurabilityColor = Color::Rgb(0xA5CE28);

// Takes direct children only, in scene order, which becomes the order of the prize lines. Children
// without the component are passed over.
std::vector<Ref<UIObjectRouletteInfo>> RowsOf(const SceneObject& list) {
  std::vector<Ref<UIObjectRouletteInfo>> rows;
  for (SceneObject* child : list.Children()) {
    if (auto* row = child->GetComponent<UIObjectRouletteInfo>()) rows.emplace_back(row);
  }
  return rows;
}

// Only the lines that hold prizes show.
void ShowLines(const std::vector<Ref<UIObjectRouletteInfo>>& rows, size_t count) {
  for (size_t line = 0; line < rows.size(); ++line) rows[line]->Node().SetActive(line < count);
}

// Changes the height alone and leaves the object active; a scale of 0 flattens it.
void SetScaleY(SceneObject& object, float scale) {
  Vec3 current = object.LocalScale();
  current.y = scale;
  object.SetLocalScale(current);
}

}  // namespace

void PanelPopupRouletteInfo::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnFreeExit, btnGoldExit, btnLeft, btnRight}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupRouletteInfo::OnClickBtn};
  }
  m_listFree = RowsOf(*wrapFreeContent);
  m_listGold = RowsOf(*wrapGoldContent);
}

void PanelPopupRouletteInfo::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Called once directly because FollowPreview waits a frame before its first turn.
  ShowPreview();
  StartSequence("Preview", FollowPreview());
}

void PanelPopupRouletteInfo::OnOut() {
  Super::OnOut();
  StopSequence("Preview");
}

// The equipment screen beneath may have left the preview another shape, and a new window or a new stage gives it a
// new texture; while this is on top, it follows.
void PanelPopupRouletteInfo::ShowPreview() {
  if (RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate()) {
    preview->ShowOn(*texItemView, *texItemViewPremium);
  }
}

Sequence PanelPopupRouletteInfo::FollowPreview() {
  while (true) {
    // The wait hands control back on each round; without it this loop would never return. The
    // focus test leaves the preview alone while another panel is in front.
    co_await NextFrame();
    if (IsFocus()) ShowPreview();
  }
}

void PanelPopupRouletteInfo::OnEventEscape() {
  if (btnFreeExit->IsActiveInHierarchy()) return OnClickBtn(*btnFreeExit);
  if (btnGoldExit->IsActiveInHierarchy()) OnClickBtn(*btnGoldExit);
}

void PanelPopupRouletteInfo::SetData(bool is_free_info) { SetData(is_free_info ? FreeRoulette : PremiumRoulette); }

// Pairs the pieces two to a line, and an odd last piece fills both halves of its line. Five pieces
// give (0,1), (2,3) and (4,4), and three lines show. Pieces beyond the available lines are left
// out, and an empty list hides every line.
void PanelPopupRouletteInfo::FillRows(const std::vector<Ref<UIObjectRouletteInfo>>& rows,
                                      const std::vector<RowPtr<TableHeader_RoulettePannel>>& pieces, bool is_gold) {
  const size_t count = pieces.size();
  for (size_t i = 0; i < count && i / 2 < rows.size(); i += 2) {
    rows[i / 2]->SetData(pieces[i], pieces[std::min(i + 1, count - 1)], is_gold);
  }
  ShowLines(rows, (count + 1) / 2);
}

void PanelPopupRouletteInfo::SetData(Enum_RouletteType menu) {
  const bool isGold = menu == PremiumRoulette || menu == LuxuryRoulette;
  // An unknown kind returns before anything changes, so the earlier content stays.
  if (!isGold && menu != FreeRoulette && menu != CashRoulette) return;
  const auto roulette = RouletteRows::LastOf(menu);
  // A kind without a wheel row gets an empty list of the same type, which hides all lines.
  const auto pieces = roulette ? RouletteRows::PiecesOf(*roulette) : decltype(RouletteRows::PiecesOf({})){};

  m_gold_info = isGold;
  objGoldInfo->SetActive(isGold);
  objFreeInfo->SetActive(!isGold);
  m_listReward.clear();
  // The cash wheel shares the free layout. m_listReward is already empty here, so OnUpdateItem has
  // nothing to fill for these kinds.
  if (!isGold) return FillRows(m_listFree, pieces, false);

  m_list_previewItem.clear();
  FillRows(m_listGold, pieces, true);
  m_listReward = pieces;
  for (const auto& piece : pieces) {
    // Only pieces with RewardPreviewID 1 are previewed, each by the first item of its reward. A
    // missing reward, item or item row skips the piece, so this list can be shorter than the list
    // of prizes.
    const auto reward = piece->RewardPreviewID == 1 ? RouletteRows::RewardOf(*piece) : nullptr;
    const auto first = reward ? RouletteRows::FirstItemOf(*reward) : std::nullopt;
    if (auto item = first ? TableManager::GetData<TableHeader_ItemBase>(first->first) : nullptr) {
      m_list_previewItem.push_back(std::move(item));
    }
  }
  m_previewItemIndex = 0;
  if (!m_list_previewItem.empty()) SetPreviewItem(m_list_previewItem.front());
}

void PanelPopupRouletteInfo::OnClickBtn(SceneObject& btn) {
  if (&btn == btnFreeExit || &btn == btnGoldExit) {
    SoundManager::Instance().PlayBtnSE(btn);
    return Out();
  }
  const int count = static_cast<int>(m_list_previewItem.size());
  // Protects the indexing below when no piece offers a preview.
  if (count == 0) return;
  // Both directions wrap around: with three items, left from 0 goes to 2 and right from 2 goes to
  // 0.
  if (&btn == btnLeft) m_previewItemIndex = m_previewItemIndex == 0 ? count - 1 : m_previewItemIndex - 1;
  if (&btn == btnRight) m_previewItemIndex = m_previewItemIndex >= count - 1 ? 0 : m_previewItemIndex + 1;
  const auto& item = m_list_previewItem[m_previewItemIndex];
  SetPreviewItem(item);
  SoundManager::Instance().PlaySE(item->EquipType == Enum_EquipType::Arrow ? AttachedSoundData::UI_EQUIP_ARROW
                                                                           : AttachedSoundData::UI_EQUIP_BOW);
}

void PanelPopupRouletteInfo::OnUpdateItem(SceneObject& go, int /*wrapIndex*/, int realIndex) {
  auto* cell = go.GetComponent<UIObjectRouletteItem>();
  const int count = static_cast<int>(m_listReward.size());
  if (!cell || count == 0) return;
  // The index may be negative, and % keeps the sign in C++. With five prizes, -1 % 5 is -1, adding
  // 5 gives 4, and the second % brings sums of 5 or more back into range.
  cell->SetData(m_listReward[((realIndex % count) + count) % count]->RewardID, m_gold_info);
}

void PanelPopupRouletteInfo::SetPreviewItem(const RowPtr<TableHeader_ItemBase>& item) {
  if (!item) return;
  // The class decides which of the two frames and name labels is used. The other one is hidden and
  // its text emptied, so nothing of the previous item remains.
  const bool isPremium = item->EquipClass == Enum_EquipClass::Premium;
  if (RenderTextureManager* preview = RenderTextureManager::Instance_noneCreate()) {
    preview->Activate(*item);
  } else if (auto* loader = (isPremium ? *texItemViewPremium : *texItemView).Node().GetComponent<AssetImageLoader>()) {
    // Without the preview stage the frame shows the item's icon.
    loader->SetUIImage(ObjType::ItemIcons, item->IconID, SaveFlag::Global, false, false,
                       static_cast<int>(item->EquipType));
  }
  objTexPremium->SetActive(isPremium);
  objTexStandard->SetActive(!isPremium);
  const std::string name = Localization::Get(item->ItemDisplayName);
  labelItemNamePremium->SetText(isPremium ? name : "");
  labelItemNamePremium->Node().SetActive(isPremium);
  labelItemName->SetText(isPremium ? "" : name);
  labelItemName->Node().SetActive(!isPremium);
  ShowEffects(*item);
  ShowDurability(*item);
}

void PanelPopupRouletteInfo::ShowEffects(const TableHeader_ItemBase& item) {
  // Despite its name, objEffectNone has full height when the item has effects and is flattened
  // when it has none.
  SetScaleY(*objEffectNone, 0);
  for (const Ref<SceneObject>& row : objEffect) row->SetActive(false);
  const std::vector<std::string> tokens = Text::Split(item.EffectID, ',');
  if (tokens.empty() || tokens.front().empty() || tokens.front() == "none") return;

  SetScaleY(*objEffectNone, 1);
  // The four effect lists share one index, so the others must be at least as long as objEffect. A
  // row without a token, or whose token has no table row, is hidden and emptied; tokens beyond the
  // last row are ignored.
  for (size_t i = 0; i < objEffect.size(); ++i) {
    const auto effect = i < tokens.size() ? TableManager::GetData<TableHeader_ItemEffect>(tokens[i]) : nullptr;
    objEffect[i]->SetActive(effect != nullptr);
    sprEffect[i]->SetSpriteName(effect ? EnumName(effect->EffectType) : "");
    labelEffect1[i]->SetText(effect ? Localization::Get(effect->EffectDisplayDesc) : "");
    labelEffect2[i]->SetText(effect ? GlobalData::GetItemEffect(effect->EffectType, effect->Value) : "");
  }
}

void PanelPopupRouletteInfo::ShowDurability(const TableHeader_ItemBase& item) {
  labelDurability->SetColor(kDurabilityColor);
  const int durability = item.DefaultDurability;
  // For a bow, zero or less means it never wears out. Otherwise the default fills both numbers, so
  // 50 is passed as 50 and 50, because this is a table row and not a used item.
  if (item.EquipType == Enum_EquipType::Bow) {
    labelDurability->SetText(durability <= 0 ? Localization::Get("Equip_DurabilityInfinity")
                                             : Format(Localization::Get("Equip_Durability"), durability, durability));
  } else if (item.EquipType == Enum_EquipType::Arrow) {
    // For an arrow the number is an amount, and exactly 0 selects the free text.
    labelDurability->SetText(durability != 0 ? Format(Localization::Get("Equip_Amount"), durability)
                                             : Localization::Get("Equip_AmountFree"));
  } else {
    labelDurability->SetText("");
    labelDurability->Node().SetLocalScale({0, 0, 0});
    return;
  }
  // Undoes the zero scale that an item of another type may have left on the label.
  labelDurability->Node().SetLocalScale({1, 1, 1});
}
