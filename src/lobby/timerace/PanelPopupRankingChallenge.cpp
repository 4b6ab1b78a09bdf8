/*
 * Shows the season's ranking, the player's own row and last record, the reward and the time left,
 * and offers the reset. OnIn asks for the ranking and shows the loading sign until OnRankRecords
 * calls SetRanking, or calls SetRanking directly when no request goes out. SetRanking takes the
 * list from RankingManager into m_listRank, which OnUpdateItem then reads as cells come into view.
 * A completed reset runs CallbackChallengeReset, which tells the opener and closes the popup.
 */
#include "lobby/timerace/PanelPopupRankingChallenge.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/PanelPopupReset.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/FixedScrollObject.h"
#include "social/ranking/RankingManager.h"
#include "social/ranking/UIObjectRankChallenge.h"
#include "social/ranking/UIObjectRankReward.h"

namespace {

using Ranking = std::vector<RankUserItem>;
constexpr std::string_view kCountdown = "countdown";

// Splits the time into parts: 93784 seconds give 1d 2h 3min 4s.
std::string DaysToSeconds(std::int64_t ticks) {
  const TimeSpan time(ticks);
  return Format("{0}d {1}h {2}min {3}s", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
}

}  // namespace

void PanelPopupRankingChallenge::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RankPropertiesResult, eMethodSequence::Second, &PanelPopupRankingChallenge::OnRankProperties);
  bind.On(GS2CProtocol::PeriodRankInfosResult, eMethodSequence::Second, &PanelPopupRankingChallenge::OnRankRecords);
}

void PanelPopupRankingChallenge::OnAwake() {
  Super::OnAwake();
  // One handler serves all four buttons and tells them apart by their address.
  for (SceneObject* button : {btnClose, btnInfo, btnInfoClose, btnReset}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupRankingChallenge::OnClickBtn};
  }
  objInfo->SetActive(false);
}

void PanelPopupRankingChallenge::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  objMyRank->SetActive(false);
  objLoading->SetActive(true);
  // Stands until SetRanking finds the player's row.
  labelMyLastRecord->SetTerm("TImeAttack_RecordNone");
  // When this returns false no answer is awaited, so the loading sign goes and the ranking already
  // held is shown.
  if (!RankingManager::Instance().RequestRankRecord(Enum_RankingType::Challenge)) {
    objLoading->SetActive(false);
    SetRanking();
  }
  SetResetOffer();
  StartSequence(kCountdown, Countdown());
}

void PanelPopupRankingChallenge::OnFocus() {
  Super::OnFocus();
  SetResetOffer();
}

void PanelPopupRankingChallenge::OnOut() {
  Super::OnOut();
  myRankingObject->Clear();
  fixedObject->Clear();
  // Lets go of the list while the popup is closed. OnUpdateItem checks for this before it reads a
  // row.
  m_listRank.reset();
  m_listRankProperty.clear();
  StopSequence(kCountdown);
}

void PanelPopupRankingChallenge::OnEventEscape() {
  // Escape closes the info page first, and only a second press closes the popup.
  if (objInfo->IsActiveSelf()) return OnClickBtn(*btnInfoClose);
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

// Changes nothing on screen; an unchanged property is a normal answer, and any other error is
// logged.
void PanelPopupRankingChallenge::OnRankProperties(const Pack_RankProperty& packet) {
  if (packet.errCode == ErrCode::ErrorNone || packet.errCode == ErrCode::RankProperty_Same) return;
  Debug::LogError(Format("OnRankProperties : {0}", EnumName(packet.errCode)));
}

void PanelPopupRankingChallenge::OnRankRecords(const Pack_RankRecord& packet) {
  // Any answer ends the loading, a failed one too.
  objLoading->SetActive(false);
  // A request made too soon is accepted as well, since the ranking held from before can still be
  // shown.
  const bool isAccepted = packet.code == ErrCode::ErrorNone || packet.code == ErrCode::RankRecord_Request_Wait_More;
  if (isAccepted && packet.rankType == Enum_RankingType::Challenge) SetRanking();
}

void PanelPopupRankingChallenge::SetRanking() {
  RankingManager& rankings = RankingManager::Instance();
  labelMyLastRecord->SetTerm("TImeAttack_RecordNone");
  m_listRank = rankings.GetRankData(Enum_RankingType::Challenge);
  m_listRankProperty = rankings.GetRankProperty();

  const std::int64_t me = UserManager::Instance().LocalUser()->ID();
  // With no list this is an empty iterator, which must not be compared with anything; the
  // condition below therefore tests the list first.
  const auto own = m_listRank ? std::ranges::find(*m_listRank, me, &RankUserItem::SessionID) : Ranking::iterator();
  if (m_listRank && own != m_listRank->end()) {
    const int index = static_cast<int>(own - m_listRank->begin());
    myRankingObject->Activate(*own, index, true);
    fixedObject->Activate(index);
    // The row itself may be far out of view, but the record is the player's all the same.
    ShowMyLastRecord(*own);
  } else {
    myRankingObject->Clear();
    fixedObject->Clear();
  }

  const bool hasRows = m_listRank && !m_listRank->empty();
  objEmpty->SetActive(!hasRows);
  objList->SetActive(hasRows);
  if (hasRows) {
    // Set before ResetContents, which needs the handler to fill the cells.
    wrapContent->onInitializeItem = {this, &PanelPopupRankingChallenge::OnUpdateItem};
    wrapContent->ResetContents(static_cast<int>(m_listRank->size()));
  }

  if (const RankProperty* season = TimeRaceSeason::Latest()) {
    m_rank = *season;
    m_date = season->endDateTicks;
    // Only the first reward entry is shown; with none, the reward part stays as it was.
    if (!season->detailIdList.empty()) rankReward->SetData(season->detailIdList.front());
  }
}

void PanelPopupRankingChallenge::ShowMyLastRecord(const RankUserItem& row) {
  labelMyLastRecord->SetText(DaysToSeconds(row.GetCallengeClearTicks()));
}

void PanelPopupRankingChallenge::OnUpdateItem(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  auto* row = cell.GetComponent<UIObjectRankChallenge>();
  if (!row || !m_listRank || m_listRank->empty()) return;
  const int count = static_cast<int>(m_listRank->size());
  // Brings any index into the list, negative ones too: with 10 rows, -1 gives 9 and 12 gives 2.
  const int index = ((realIndex % count) + count) % count;
  const RankUserItem& user = (*m_listRank)[index];
  const bool isMine = UserManager::Instance().IsLocalPlayer(user.SessionID);
  if (isMine) ShowMyLastRecord(user);
  // Cells are reused, so what the former player left in the row is cleared before the new one is
  // shown.
  row->Clear();
  row->Activate(user, index, isMine);
}

// The reset is on offer once stage 1 has been cleared. OnFocus asks again, as this may have
// changed under another popup.
void PanelPopupRankingChallenge::SetResetOffer() {
  const SingleHistory* history = TimeRaceSeason::History();
  enable_reset = history && history->GetChallengeClear(1);
  objResetDisable->SetActive(!enable_reset);
}

void PanelPopupRankingChallenge::OnClickBtn(SceneObject& button) {
  SoundManager& sound = SoundManager::Instance();
  if (&button == btnClose) {
    sound.PlaySE(AttachedSoundData::UI_BACKWARD);
    Out();
  } else if (&button == btnInfo) {
    sound.PlaySE(AttachedSoundData::UI_POPUP);
    objInfo->SetActive(true);
  } else if (&button == btnInfoClose) {
    sound.PlaySE(AttachedSoundData::UI_BUTTON);
    objInfo->SetActive(false);
  } else if (&button == btnReset && enable_reset) {
    sound.PlaySE(AttachedSoundData::UI_BUTTON);
    // Checked before the popup opens, so that a player who cannot buy gets an error message
    // instead.
    if (!UserManager::Instance().IsPurchasable(PanelPopupReset::GetStoreID())) {
      return PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"));
    }
    auto* reset = PopupUI::Instance().GetPanel<PanelPopupReset>("PanelPopupReset");
    reset->SetData({this, &PanelPopupRankingChallenge::CallbackChallengeReset});
    UIPopupPanelManager::PlayPopup(reset);
  }
}

void PanelPopupRankingChallenge::CallbackChallengeReset() {
  // The opener rebuilds its screen before this popup closes.
  if (m_callback) m_callback();
  Out();
}

Sequence PanelPopupRankingChallenge::Countdown() {
  while (true) {
    // The end is unknown until SetRanking has found a season, and the label is left alone until
    // then.
    if (m_date != 0) labelEndin->SetText(GlobalData::GetEndinTime(TimeSpan(m_date - TimeRaceSeason::ServerNow())));
    co_await NextFrame();
  }
}
