#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

class AssetImageLoader;
class Label;
class Picture;
class Sprite;
class UIObjectRouletteInfo;
struct TableHeader_ItemBase;
struct TableHeader_RoulettePannel;

// Everything one wheel can give: a plain list for the free and cash wheels; for the gold and luxury wheels a gold list
// and their equipment to browse, with its name, effects and durability.
class PanelPopupRouletteInfo final : public UINetPopupPanel {
 public:
  static constexpr const char* TEX_NAME = "UIRenderTex";

  void SetData(Enum_RouletteType menu);
  void SetData(bool is_free_info);
  void SetPreviewItem(const RowPtr<TableHeader_ItemBase>& item);
  // Fills a recycled row with one prize; the lists here hold a row for every line, so nothing recycles them.
  void OnUpdateItem(SceneObject& go, int wrapIndex, int realIndex);

  int PreviewIndex() const { return m_previewItemIndex; }
  const std::vector<RowPtr<TableHeader_ItemBase>>& PreviewItems() const { return m_list_previewItem; }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnClickBtn(SceneObject& btn);
  void FillRows(const std::vector<Ref<UIObjectRouletteInfo>>& rows,
                const std::vector<RowPtr<TableHeader_RoulettePannel>>& pieces, bool is_gold);
  void ShowEffects(const TableHeader_ItemBase& item);
  void ShowDurability(const TableHeader_ItemBase& item);
  void ShowPreview();
  Sequence FollowPreview();

  Ref<SceneObject> objFreeInfo;
  Ref<SceneObject> objGoldInfo;
  Ref<SceneObject> btnFreeExit;
  Ref<SceneObject> btnGoldExit;
  Ref<SceneObject> wrapFreeContent;
  Ref<SceneObject> wrapGoldContent;
  Ref<SceneObject> objTexStandard;
  Ref<SceneObject> objTexPremium;
  Ref<Picture> texItemView;
  Ref<Picture> texItemViewPremium;
  Ref<Label> labelItemName;
  Ref<Label> labelItemNamePremium;
  Ref<Label> labelDurability;
  std::vector<Ref<SceneObject>> objEffect;
  std::vector<Ref<Sprite>> sprEffect;
  std::vector<Ref<Label>> labelEffect1;
  std::vector<Ref<Label>> labelEffect2;
  Ref<SceneObject> objEffectNone;
  Ref<SceneObject> btnLeft;
  Ref<SceneObject> btnRight;

  std::vector<Ref<UIObjectRouletteInfo>> m_listFree;
  std::vector<Ref<UIObjectRouletteInfo>> m_listGold;
  std::vector<RowPtr<TableHeader_RoulettePannel>> m_listReward;
  std::vector<RowPtr<TableHeader_ItemBase>> m_list_previewItem;
  int m_previewItemIndex = 0;
  bool m_gold_info = false;

  COMPONENT(PanelPopupRouletteInfo, UINetPopupPanel, objFreeInfo, objGoldInfo, btnFreeExit, btnGoldExit,
            wrapFreeContent, wrapGoldContent, objTexStandard, objTexPremium, texItemView, texItemViewPremium,
            labelItemName, labelItemNamePremium, labelDurability, objEffect, sprEffect, labelEffect1, labelEffect2,
            objEffectNone, btnLeft, btnRight);
};
