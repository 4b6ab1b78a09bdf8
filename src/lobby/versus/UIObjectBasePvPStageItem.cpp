/*
 * Fills a stage card from one of three kinds of table row and ties its scale to its distance from
 * the carousel's middle. An Activate overload stores its row, sets the look and ends in LoadData,
 * which runs ScaleStep at once and then on a timer. ScaleStep asks the derived class for the
 * parent's x and stops the timer when there is none. Activate leaves rows of the other two kinds
 * in place, so Clear has to run before a card is reused for another kind.
 */
#include "lobby/versus/UIObjectBasePvPStageItem.h"

#include <cmath>

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/schedule/ExposureRule.h"
#include "engine/widgets/Label.h"
#include "shell/assets/AssetImageLoader.h"

namespace {

constexpr std::string_view kBingoRuleTutorialKey = "BingoRuleTutorial";

bool Flag(const std::vector<bool>& flags, size_t index) { return index < flags.size() && flags[index]; }

}  // namespace

// Without a parent x stays untouched, so the result must be tested before x is used.
bool UIObjectBasePvPStageItem::CarouselLinks::ParentLocalX(float& x) const {
  if (!parent) return false;
  x = parent->LocalPosition().x;
  return true;
}

void UIObjectBasePvPStageItem::Activate(const RowPtr<TableHeader_BingoStageData>& row,
                                        const std::vector<bool>& icon_flags) {
  if (!row) return;
  // Stored before LoadData, whose first ScaleStep may already report the card to a screen that
  // asks for its ID.
  m_targetBingoData = row;
  ActivateEvent(TableManager::GetBingoStageExposureID(*row), row->LabelDisplayName, row->EmblemIconName,
                row->BGIconName, icon_flags);
  // The key's presence decides, not its value: a stored 0 hides the hint too.
  if (objBingoTuto) objBingoTuto->SetActive(!Preferences::HasKey(kBingoRuleTutorialKey));
  LoadData(0, TableManager::GetTotalFee(row), row->IsGoldFrame > 0);
}

void UIObjectBasePvPStageItem::Activate(const RowPtr<TableHeader_RandomStageData>& row,
                                        const std::vector<bool>& icon_flags) {
  if (!row) return;
  m_targetRandomData = row;
  ActivateEvent(TableManager::GetRandomStageExposureID(*row), row->LabelDisplayName, row->EmblemIconName,
                row->BGIconName, icon_flags);
  if (objBingoTuto) objBingoTuto->SetActive(false);
  LoadData(0, TableManager::GetTotalFee(row), row->IsGoldFrame > 0);
}

void UIObjectBasePvPStageItem::Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row,
                                        const std::vector<bool>& icon_flags) {
  if (!row) return;
  m_targetData = row;
  objRandomStage->SetActive(false);
  labelRandomInfo->SetText("");
  labelRandomRemainTime->SetText("0s");
  if (objBingoTuto) objBingoTuto->SetActive(false);
  // Fixed rows take their icons from the field's shape; without a shape the loaders are not
  // touched.
  if (const auto shape = TableManager::GetFieldShapeData(row->FieldDataID)) {
    SetIcons(shape->EmblemIconName, shape->BGIconName, icon_flags);
  }
  LoadData(0, TableManager::GetTotalFee(row), row->JackpotIndex > 0);
}

void UIObjectBasePvPStageItem::ActivateEvent(const std::string& key, const std::string& label,
                                             const std::string& emblem, const std::string& background,
                                             const std::vector<bool>& icon_flags) {
  objRandomStage->SetActive(true);
  labelRandomInfo->SetTerm(label);
  m_exposureKey = key;
  if (ExposureRule::Instance().GetRemainTime(m_exposureKey, true).TotalSeconds() <= 0) {
    // An empty key makes UpdateRandomRemainTime return at once, so an event with no time left has
    // no countdown.
    m_exposureKey.clear();
    objRandomStageTimeRoot->SetActive(false);
  } else {
    UpdateRandomRemainTime();
    objRandomStageTimeRoot->SetActive(true);
  }
  SetIcons(emblem, background, icon_flags);
}

void UIObjectBasePvPStageItem::SetIcons(const std::string& emblem, const std::string& background,
                                        const std::vector<bool>& icon_flags) {
  // Flags count in pairs: a list of two serves the emblem alone, and the background gets false
  // twice, as it needs four.
  const bool emblemFlags = icon_flags.size() > 1;
  const bool backgroundFlags = icon_flags.size() > 3;
  if (!CommonDefines::IsEmptyString(emblem)) {
    loaderIconEmblem->SetUIImage(ObjType::BgIcon, emblem, SaveFlag::None, emblemFlags && Flag(icon_flags, 0),
                                 emblemFlags && Flag(icon_flags, 1));
  }
  if (!CommonDefines::IsEmptyString(background)) {
    loaderIconBG->SetUIImage(ObjType::BgIcon, background, SaveFlag::None, backgroundFlags && Flag(icon_flags, 2),
                             backgroundFlags && Flag(icon_flags, 3));
  }
}

void UIObjectBasePvPStageItem::LoadData(int /*stage_id*/, int total_fee, bool show_goldframe) {
  labelEntryFee->SetText(Format("{0:#,0}", total_fee));
  labelPrize->SetText(Format("{0:#,0}", total_fee * 2));
  m_fMaxScaleValue = 1;
  SetGoldFrame(show_goldframe);
  // Cancelled first so that a second load leaves one timer running. The direct ScaleStep spares
  // the card a first interval at its old scale.
  CancelInvoke(&UIObjectBasePvPStageItem::ScaleStep);
  ScaleStep();
  InvokeRepeating(&UIObjectBasePvPStageItem::ScaleStep, kScaleInterval, kScaleInterval);
}

void UIObjectBasePvPStageItem::ScaleStep() {
  float parentX = 0;
  if (!GetParentLocalXPosition(parentX)) {
    Debug::LogError("Clear UIObjectPvPStageItem Data !!!!!!!!!!!!!!!!!!!");
    return CancelInvoke(&UIObjectBasePvPStageItem::ScaleStep);
  }
  // Comes before the movement test, so the countdown goes on while the carousel stands still.
  UpdateRandomRemainTime();
  // Measured from the last position handled, so slow drift adds up: steps of 0.04 pass at the
  // third, 0.12. The lowest float as a start lets the first step through.
  if (std::abs(m_prevPosX - parentX) < kMinMove) return;
  m_prevPosX = parentX;

  // A card at 300 is centred when the parent stands at -300: the sum is 0.
  const float distance = std::abs(trans->LocalPosition().x + parentX);
  // Full size up to 20 units, then a linear fall: at 120 units t is 0.3 and the scale 0.925; from
  // about 353 units on it stays at 0.75.
  const float t =
      distance < kFullScaleDistance ? 0 : std::clamp((distance - kFullScaleDistance) * kScalePerUnit, 0.f, 1.f);
  const float scale = m_fMaxScaleValue + (kFarScale - m_fMaxScaleValue) * t;
  trans->SetLocalScale({scale, scale, trans->LocalScale().z});
  // Must follow the new scale, because IsActivated reads the scale back.
  CheckBtnState();
}

int UIObjectBasePvPStageItem::GetID() const {
  if (m_targetBingoData) return m_targetBingoData->ID;
  if (m_targetRandomData) return m_targetRandomData->ID;
  if (m_targetData) return m_targetData->ID;
  return -1;
}

// With a maximum of 1 the scale must exceed 0.9, so the card lies within about 153 units of the
// middle.
bool UIObjectBasePvPStageItem::IsActivated() const { return trans->LocalScale().x > kSelectedShare * m_fMaxScaleValue; }

bool UIObjectBasePvPStageItem::IsClassicStage() const {
  if (m_targetRandomData) return m_targetRandomData->HistoryType != Enum_PlayHistoryType::Rush;
  // A bingo card or an empty one has neither row and counts as classic.
  return !m_targetData || m_targetData->HistoryType != Enum_PlayHistoryType::Rush;
}

void UIObjectBasePvPStageItem::UpdateRandomRemainTime() {
  if (m_exposureKey.empty()) return;
  const TimeSpan remain = ExposureRule::Instance().GetRemainTime(m_exposureKey, true);
  labelRandomRemainTime->SetText(remain.TotalSeconds() > 0 ? GlobalData::GetEndinTime(remain) : "0s");
}

void UIObjectBasePvPStageItem::Clear() {
  CancelInvoke(&UIObjectBasePvPStageItem::ScaleStep);
  // Makes the next ScaleStep compute the scale even if the carousel has not moved since.
  m_prevPosX = std::numeric_limits<float>::lowest();
  m_fMaxScaleValue = 1;
  loaderIconEmblem->Clear();
  loaderIconBG->Clear();
  m_targetData.reset();
  m_targetRandomData.reset();
  m_targetBingoData.reset();
  m_exposureKey.clear();
}
