#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
struct TableHeader_BingoStageData;
struct TableHeader_PvPStageInfo_New3;
struct TableHeader_RandomStageData;

// A versus stage's card in a carousel: its fees, its prize, its icons, an event stage's remaining time, and the scale
// that grows as the card nears the middle, where it becomes the selection.
class UIObjectBasePvPStageItem : public Component {
 public:
  static constexpr float kFullScaleDistance = 20;
  static constexpr float kScalePerUnit = 0.003f;
  static constexpr float kFarScale = 0.75f;
  static constexpr float kSelectedShare = 0.9f;
  static constexpr float kScaleInterval = 0.01f;
  static constexpr float kMinMove = 0.1f;

  // The carousel's moving parent and the screen that hears the cards; each kind of card keeps its own.
  struct CarouselLinks {
    Ref<SceneObject> parent;
    Ref<SceneObject> target;

    bool ParentLocalX(float& x) const;
  };

  // Icon flags: [0] and [1] for the emblem, [2] and [3] for the background: load at once, pixel-perfect.
  virtual void CheckBtnState() {}
  virtual bool GetParentLocalXPosition(float& /*x*/) const { return false; }
  virtual void Activate(const RowPtr<TableHeader_BingoStageData>& row, const std::vector<bool>& icon_flags);
  virtual void Activate(const RowPtr<TableHeader_RandomStageData>& row, const std::vector<bool>& icon_flags);
  virtual void Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row, const std::vector<bool>& icon_flags);
  virtual void SetGoldFrame(bool /*gold*/) {}
  virtual void Clear();

  void LoadData(int stage_id, int total_fee, bool show_goldframe);
  int GetID() const;
  bool IsActivated() const;
  bool IsClassicStage() const;
  void UpdateRandomRemainTime();

  const RowPtr<TableHeader_PvPStageInfo_New3>& FixedRow() const { return m_targetData; }
  const RowPtr<TableHeader_RandomStageData>& RandomRow() const { return m_targetRandomData; }
  const RowPtr<TableHeader_BingoStageData>& BingoRow() const { return m_targetBingoData; }

 protected:
  Ref<SceneObject> trans;
  Ref<AssetImageLoader> loaderIconEmblem;
  Ref<AssetImageLoader> loaderIconBG;
  Ref<Label> labelEntryFee;
  Ref<Label> labelPrize;
  Ref<SceneObject> objRandomStage;
  Ref<SceneObject> objRandomStageTimeRoot;
  Ref<Label> labelRandomInfo;
  Ref<Label> labelRandomRemainTime;
  OptionalRef<SceneObject> objBingoTuto;

  RowPtr<TableHeader_PvPStageInfo_New3> m_targetData;
  RowPtr<TableHeader_RandomStageData> m_targetRandomData;
  RowPtr<TableHeader_BingoStageData> m_targetBingoData;
  float m_prevPosX = std::numeric_limits<float>::lowest();
  float m_fMaxScaleValue = 1;
  std::string m_exposureKey;

 private:
  // An event stage: bingo or random rows share their look.
  void ActivateEvent(const std::string& key, const std::string& label, const std::string& emblem,
                     const std::string& background, const std::vector<bool>& icon_flags);
  void SetIcons(const std::string& emblem, const std::string& background, const std::vector<bool>& icon_flags);
  void ScaleStep();

  COMPONENT(UIObjectBasePvPStageItem, Component, trans, loaderIconEmblem, loaderIconBG, labelEntryFee, labelPrize,
            objRandomStage, objRandomStageTimeRoot, labelRandomInfo, labelRandomRemainTime, objBingoTuto);
};
