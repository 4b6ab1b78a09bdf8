/*
 * Lets the player choose a venue for a friend battle and hands the choice to the caller through
 * two callbacks. SetData supplies the friend and the callbacks; OnIn then works out the tab locks
 * and loads the classic tab. LoadData collects the venues of a mode from the tables, sorts them
 * and centres the list, which calls OnUpdateItem to fill the cards. Centring, arrows and tab
 * changes all end in CheckVenue, which keeps m_prevSelectedID and the arrows in step. OnOut resets
 * the mode, friend and callbacks, so SetData is needed again before the next opening.
 */
#include "social/friends/PanelPopupPvPSelect.h"

#include <algorithm>

#include "base/Text.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/schedule/ExposureRule.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/versus/UIObjectSimplePvPStageItem.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/UIScrollViewSmooth.h"
#include "social/profile/UIObjectProfileBase.h"

using CommonDefines::GameMode;

namespace {

std::int64_t Chips() { return UserManager::LocalPlayer()->GetDisplayChipValue(); }

bool IsOpen(const std::string& exposureId) { return ExposureRule::Instance().IsActivated(exposureId, true); }

UIObjectSimplePvPStageItem* CardOf(SceneObject& slot) { return slot.GetComponent<UIObjectSimplePvPStageItem>(); }

}  // namespace

// Puts the tab in its unchosen look and remembers in m_targetInactiveObj which object SetActive
// has to hide and show. A choice made earlier is not kept, so the caller applies it again
// afterwards.
void PanelPopupPvPSelect::TypeData::SetDefaults(bool is_locked) {
  objInactiveNormal->SetActive(!is_locked);
  if (objInactiveLocked) objInactiveLocked->SetActive(is_locked);
  m_targetInactiveObj = is_locked && objInactiveLocked ? Ref<SceneObject>(objInactiveLocked.Get()) : objInactiveNormal;
}

void PanelPopupPvPSelect::TypeData::SetActive(bool is_active) {
  objActive->SetActive(is_active);
  if (m_targetInactiveObj) m_targetInactiveObj->SetActive(!is_active);
}

// The lock is read from the scene, not from a flag. The chosen tab reads as locked too, because
// SetActive hides the same object; a click on it therefore loads nothing.
bool PanelPopupPvPSelect::TypeData::IsLocked() const { return !objInactiveNormal->IsActiveSelf(); }

void PanelPopupPvPSelect::SetData(const std::string& target_fb_id, const std::string& nick, bool playable_rush,
                                  bool playable_bingo, Delegate<void(const std::string&, int)> callback,
                                  Delegate<void(const std::string&)> callback2) {
  m_target_fb_id = target_fb_id;
  // RefreshLocks reads both flags during OnIn, so they have to be set before the popup comes in.
  m_isFriendCanPlayRush = playable_rush;
  m_isFriendCanPlayBingo = playable_bingo;
  m_callback = std::move(callback);
  m_callback2 = std::move(callback2);
  scriptProfile->SetPlayerData(target_fb_id, nick, "", false);
}

void PanelPopupPvPSelect::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelPopupPvPSelect::OnLocalPlayerData);
}

void PanelPopupPvPSelect::OnAwake() {
  Super::OnAwake();
  // The order classic, rush, bingo is the one that Tab and RefreshLocks count on. The classic tab
  // has no locked object, and RefreshLocks never locks it.
  typeData[0] = {objClassicOff, {}, objClassicOn, {}};
  typeData[1] = {objRushOff, objRushLocked.Get(), objRushOn, {}};
  typeData[2] = {objBingoOff, objBingoLocked.Get(), objBingoOn, {}};
  for (SceneObject* button :
       {btnClose.Get(), btnLeft.Get(), btnRight.Get(), btnClassic.Get(), btnRush.Get(), btnBingo.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupPvPSelect::OnClick};
  }
  wrapContent->onInitializeItem = {this, &PanelPopupPvPSelect::OnUpdateItem};
  for (SceneObject* slot : wrapContent->Node().Children()) {
    m_listItems.emplace_back(slot);
    TouchArea::Of(*slot).onClick = {this, &PanelPopupPvPSelect::OnClickItem};
  }
  scriptCenter->onCenter = {this, &PanelPopupPvPSelect::OnCenter};
}

void PanelPopupPvPSelect::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Shared by the whole card class, so it is set before LoadData fills cards and taken back in
  // OnOut.
  UIObjectSimplePvPStageItem::SetParentTransform(wrapContent->Node().Parent(), &Node());
  m_prevSelectedID = 0;
  RefreshLocks();
  LoadData(GameMode::PvP_Match);
}

void PanelPopupPvPSelect::OnOut() {
  Super::OnOut();
  // LoadData returns at once for the mode already active. Without this reset the next opening
  // would leave the classic tab empty.
  m_activatedMode = GameMode::None;
  for (const Ref<SceneObject>& slot : m_listItems) {
    if (UIObjectSimplePvPStageItem* card = slot ? CardOf(*slot) : nullptr) card->Clear();
  }
  m_listData.clear();
  scriptProfile->Clear();
  m_prevSelectedID = 0;
  m_callback = nullptr;
  m_callback2 = nullptr;
  m_target_fb_id.clear();
  m_isFriendCanPlayRush = m_isFriendCanPlayBingo = true;
  UIObjectSimplePvPStageItem::SetParentTransform(nullptr, nullptr);
}

void PanelPopupPvPSelect::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClick(*btnClose);
}

// A changed chip balance alters which cards can be played. Only the cards are updated; the centred
// venue and the tabs stay as they are.
void PanelPopupPvPSelect::OnLocalPlayerData() {
  for (const Ref<SceneObject>& slot : m_listItems) {
    if (UIObjectSimplePvPStageItem* card = slot ? CardOf(*slot) : nullptr) card->UpdateLockState(Chips());
  }
}

PanelPopupPvPSelect::TypeData& PanelPopupPvPSelect::Tab(GameMode mode) {
  switch (mode) {
    case GameMode::PvP_ShootingRace: return typeData[1];
    case GameMode::PvP_Bingo: return typeData[2];
    default: return typeData[0];
  }
}

// A tab is locked if the player's level is too low or the friend cannot play that mode. Every tab
// comes out unchosen, so a caller must mark the active one again, as LoadData and the click
// handlers do.
void PanelPopupPvPSelect::RefreshLocks() {
  const int level = UserManager::LocalPlayer()->Level;
  typeData[0].SetDefaults(false);
  typeData[1].SetDefaults(level < TableManager::GetAvailableLevel(Enum_GameMode_Type::Rush) || !m_isFriendCanPlayRush);
  typeData[2].SetDefaults(level < TableManager::GetAvailableLevel(Enum_GameMode_Type::Bingo) ||
                          !m_isFriendCanPlayBingo);
}

void PanelPopupPvPSelect::LoadData(GameMode target_mode) {
  if (target_mode == m_activatedMode) return;
  m_activatedMode = target_mode;
  for (TypeData& tab : typeData) tab.SetActive(false);
  Tab(target_mode).SetActive(true);

  m_listData.clear();
  if (target_mode == GameMode::PvP_Bingo) {
    for (const auto& row : TableManager::GetRows<TableHeader_BingoStageData>()) {
      if (row->IsFriendChallenge != 0 && row->HistoryType == Enum_PlayHistoryType::Bingo &&
          IsOpen(TableManager::GetBingoStageExposureID(*row))) {
        // The factor of ten with one added puts these rows between the plain stages: display order
        // 3 gives 31, after the plain stage with ID 3 at 30 and before ID 4 at 40.
        m_listData.push_back({row->ID, row->DisplayOrder * 10 + 1, TableManager::GetTotalFee(row)});
      }
    }
  } else {
    const bool rush = target_mode == GameMode::PvP_ShootingRace;
    for (const auto& row : TableManager::GetRows<TableHeader_PvPStageInfo_New3>()) {
      // Comparing the test with rush serves both tabs: the rush tab keeps rows that pass it, the
      // classic tab those that fail it.
      if (row->IsFriendChallenge != 0 && (row->TurnType == Enum_TurnType::Concurrent) == rush) {
        m_listData.push_back({row->ID, row->ID * 10, TableManager::GetTotalFee(row)});
      }
    }
    for (const auto& row : TableManager::GetRows<TableHeader_RandomStageData>()) {
      if (row->IsFriendChallenge != 0 && (row->HistoryType == Enum_PlayHistoryType::Rush) == rush &&
          IsOpen(TableManager::GetRandomStageExposureID(*row))) {
        m_listData.push_back({row->ID, row->DisplayOrder * 10 + 1, TableManager::GetTotalFee(row)});
      }
    }
  }
  std::ranges::stable_sort(m_listData, {}, &StageData::showOrder);
  const int start = StartIndex();
  wrapContent->SetCenter(static_cast<int>(m_listData.size()), start, true);
  if (auto* smooth = scriptCenter->Node().GetComponentInParent<UIScrollViewSmooth>()) {
    smooth->Initialize(m_listItems, static_cast<int>(m_listData.size()));
  }
  objEmptyNoti->SetActive(m_listData.empty());
  // With no venues the ID is 0, and CheckVenue sets the arrow for an empty list before it looks at
  // the ID.
  CheckVenue(m_listData.empty() ? 0 : m_listData[start].ID);
}

// Picks the dearest venue the player can pay for, or the first if there is none. Fees of 100, 500,
// 500 and 2000 with 600 chips give index 2, as a tie goes to the later one. Starting best at -1
// lets a free venue count. Random stages are passed over unless the setting includes them.
int PanelPopupPvPSelect::StartIndex() const {
  const bool include_random = TableManager::GetConfigValue<bool>("IsSortRandomStage");
  const std::int64_t chips = Chips();
  int index = 0;
  int best = -1;
  for (int i = 0; i < static_cast<int>(m_listData.size()); ++i) {
    const StageData& venue = m_listData[i];
    if (TableManager::IsRandomStage(venue.ID) && !include_random) continue;
    if (venue.totalFee >= best && chips >= venue.totalFee) {
      best = venue.totalFee;
      index = i;
    }
  }
  return index;
}

void PanelPopupPvPSelect::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  if (m_listData.empty()) return;
  const int count = static_cast<int>(m_listData.size());
  // Wraps indices on both sides: with 4 venues, -1 becomes 3 and 4 becomes 0.
  const int index = ((realIndex % count) + count) % count;
  UIObjectSimplePvPStageItem* card = CardOf(slot);
  if (!card) return;
  card->Clear();
  const int id = m_listData[index].ID;
  // The ID alone tells which table holds the venue, because a StageData does not record its
  // source.
  if (TableManager::IsBingoStage(id)) {
    card->Activate(TableManager::GetData<TableHeader_BingoStageData>(id), {});
  } else if (TableManager::IsRandomStage(id)) {
    card->Activate(TableManager::GetData<TableHeader_RandomStageData>(id), {});
  } else {
    card->Activate(TableManager::GetData<TableHeader_PvPStageInfo_New3>(id), {});
  }
  card->UpdateLockState(Chips());
}

void PanelPopupPvPSelect::OnClickItem(SceneObject& slot) {
  SoundManager::Instance().PlayBtnSE(slot);
  UIObjectSimplePvPStageItem* card = CardOf(slot);
  if (!card || !card->IsActivated() || !card->IsPlayable()) return;
  // OnOut clears the friend's ID and both callbacks, so copies are taken before Out. The callbacks
  // run after the popup has been told to close.
  const std::string friendId = m_target_fb_id;
  const auto callback = m_callback;
  const auto callback2 = m_callback2;
  const int venue = card->GetID();
  Out();
  callback(friendId, venue);
  callback2(friendId);
}

void PanelPopupPvPSelect::OnCenter(SceneObject& slot) {
  if (UIObjectSimplePvPStageItem* card = CardOf(slot)) CheckVenue(card->GetID());
}

void PanelPopupPvPSelect::OnCheckBtnState(UIObjectSimplePvPStageItem* card) {
  if (card && card->IsActivated()) CheckVenue(card->GetID());
}

void PanelPopupPvPSelect::CheckVenue(int venueId) {
  // An empty tab hides only the way back; the other arrow leads nowhere and keeps its state.
  if (m_listData.empty()) return btnLeft->SetActive(false);
  if (venueId <= 0) return;
  // The tick is felt only on a change from one venue to another. The first venue after OnIn is
  // silent because the old ID is 0, and repeated reports of the same venue are silent too.
  if (venueId != m_prevSelectedID) {
    if (m_prevSelectedID != 0) HapticManager::Instance().Play(HapticManager::Type::Selection);
    m_prevSelectedID = venueId;
  }
  const auto found = std::ranges::find(m_listData, venueId, &StageData::ID);
  if (found == m_listData.end()) return;
  btnLeft->SetActive(found != m_listData.begin());
  btnRight->SetActive(std::next(found) != m_listData.end());
}

// Gives -1 if the remembered venue is not in this tab, as in an empty one, and both arrows then do
// nothing.
int PanelPopupPvPSelect::CentredIndex() const {
  const auto found = std::ranges::find(m_listData, m_prevSelectedID, &StageData::ID);
  return found == m_listData.end() ? -1 : static_cast<int>(found - m_listData.begin());
}

void PanelPopupPvPSelect::Centre(int index) {
  // Slots are named after the item that they show.
  const std::string name = ToText(index);
  for (const Ref<SceneObject>& slot : m_listItems) {
    if (slot && slot->name == name && slot->IsActiveSelf()) {
      scriptCenter->CenterOn(*slot);
      // Called directly so that the arrows and the remembered ID follow at once. If OnCenter
      // reports the same venue later, nothing changes. If no active slot shows the item, the
      // method ends without moving.
      return CheckVenue(m_listData.at(index).ID);
    }
  }
}

void PanelPopupPvPSelect::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  const int centred = CentredIndex();
  if (&button == btnLeft.Get()) {
    if (centred > 0) Centre(centred - 1);
  } else if (&button == btnRight.Get()) {
    if (centred >= 0 && centred + 1 < static_cast<int>(m_listData.size())) Centre(centred + 1);
  } else if (&button == btnClassic.Get()) {
    if (!typeData[0].IsLocked()) LoadData(GameMode::PvP_Match);
  } else if (&button == btnRush.Get()) {
    // Locks are worked out afresh at the click, since the level may have risen while the popup was
    // open. That brings back the unchosen look of the active tab, so it is marked as chosen again
    // before the lock is tested.
    RefreshLocks();
    Tab(m_activatedMode).SetActive(true);
    if (!typeData[1].IsLocked()) LoadData(GameMode::PvP_ShootingRace);
  } else if (&button == btnBingo.Get()) {
    RefreshLocks();
    Tab(m_activatedMode).SetActive(true);
    if (!typeData[2].IsLocked()) LoadData(GameMode::PvP_Bingo);
  } else if (&button == btnClose.Get()) {
    const auto callback = m_callback;
    Out();
    // An empty ID and venue 0 tell the caller that nothing was chosen; the second callback is not
    // called.
    callback("", 0);
  }
}
