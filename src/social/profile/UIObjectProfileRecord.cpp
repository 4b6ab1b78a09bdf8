/*
 * Adds the level and the versus record to the base profile. The level is read from GlobalData, not
 * from the account given, while the record is searched in that account's histories under the kind
 * of the selected stage.
 */
#include "social/profile/UIObjectProfileRecord.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/PlayHistory.h"
#include "core/account/UserData.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"

namespace {

template <class Row>
Enum_PlayHistoryType HistoryTypeOf(int stageId) {
  const auto row = TableManager::GetData<Row>(stageId);
  // A stage id without a table row falls back to x10, so the search still has a kind to look for.
  return row ? row->HistoryType : Enum_PlayHistoryType::x10;
}

Enum_PlayHistoryType SelectedHistoryType() {
  const int id = GlobalData::Instance().selected_pvp_id;
  if (TableManager::IsBingoStage(id)) return HistoryTypeOf<TableHeader_BingoStageData>(id);
  if (TableManager::IsRandomStage(id)) return HistoryTypeOf<TableHeader_RandomStageData>(id);
  return HistoryTypeOf<TableHeader_PvPStageInfo_New3>(id);
}

std::string RecordText(const UserData& user) {
  const auto found = std::ranges::find(user.Histories, SelectedHistoryType(), &PlayHistory::Type);
  const PlayHistory history = found == user.Histories.end() ? PlayHistory() : **found;
  // Losses are games less wins: FirstCount 10 and SecondCount 4 read W4 L6.
  return Format("[f0dd3b]W{0}[-] [b5b5b5]L{1}[-]", history.SecondCount, history.FirstCount - history.SecondCount);
}

}  // namespace

void UIObjectProfileRecord::SetData(const User& data) {
  if (!data) return;
  Super::SetData(data);
  const GlobalData& global = GlobalData::Instance();
  if (labelLv && global.GetSagaDataInLocal()) labelLv->SetText(ToText(global.GetLv()));
  if (labelRecord) labelRecord->SetText(RecordText(*data));
}

void UIObjectProfileRecord::Clear() {
  Super::Clear();
  if (labelLv) labelLv->SetText({});
}

void UIObjectProfileRecord::HideLevel() {
  // Switches off the label's parent, so whatever else sits under that node disappears too.
  if (labelLv) labelLv->Node().Parent()->SetActive(false);
}
