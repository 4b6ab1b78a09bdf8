/*
 * Fills and runs the floating notice for friend battles. SetData keeps the notice, its life time
 * and two callbacks, and picks the text and buttons by the kind of notice. OnIn then starts the
 * timer from the stored life time, so the data has to be set before the panel comes in. A click
 * and the end of the time finish alike: they copy the callback and the notice, leave the screen,
 * and call back last, because OnOut clears those members.
 */
#include "social/friends/PanelPopUpFloatingVS.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/UIObjectProfileBase.h"

using DisplayOrder = FriendVsManager::DisplayOrder;

namespace {

// Cut by character, not by byte: names come in any script.
std::string ShortName(const std::string& name) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t length = 1;
    const auto byte = static_cast<unsigned char>(name[i]);
    // The lead byte of a UTF-8 character tells its length: from 0xF0 four bytes, from 0xE0 three,
    // from 0xC0 two, and below that one. An accented letter that starts with 0xC3 is thus kept
    // together as two bytes.
    if (byte >= 0xF0)
      length = 4;
    else if (byte >= 0xE0)
      length = 3;
    else if (byte >= 0xC0)
      length = 2;
    characters.push_back(name.substr(i, length));
    i += length;
  }
  // A name of exactly 16 characters stays whole, while one of 17 comes back as its first 15, with
  // no mark for the cut.
  if (static_cast<int>(characters.size()) <= PanelPopUpFloatingVS::kNameLimit) return name;
  std::string cut;
  for (int k = 0; k < PanelPopUpFloatingVS::kNameCut; ++k) cut += characters[k];
  return cut;
}

// A template because random and versus venues have different row types that share DisplayDataID.
// Without a display row the name is left empty, but the mode is still filled in.
template <class Row>
std::string Fill(const Row& row, bool isRush, const std::string& format) {
  const auto display = TableManager::GetData<TableHeader_PvPStageDisplayData>(row.DisplayDataID);
  const std::string name = display ? Localization::Get(display->StageDisplayName) : "";
  return Format(format, name, Localization::Get(isRush ? "ModeSelect_Rush" : "ModeSelect_Classic"));
}

}  // namespace

// The id decides the kind of venue: bingo, then random, and versus for what remains. If the venue
// has no row, the format comes back with its placeholders unfilled.
std::string PanelPopUpFloatingVS::GetNotiText(int stage_id, const std::string& format) {
  if (TableManager::IsBingoStage(stage_id)) {
    const auto row = TableManager::GetData<TableHeader_BingoStageData>(stage_id);
    if (!row) return format;
    const auto display = TableManager::GetData<TableHeader_PvPStageDisplayData>(row->DisplayDataID);
    return Format(format, display ? Localization::Get(display->StageDisplayName) : "",
                  Localization::Get("ModeSelect_Bingo"));
  }
  if (TableManager::IsRandomStage(stage_id)) {
    const auto row = TableManager::GetData<TableHeader_RandomStageData>(stage_id);
    return row ? Fill(*row, row->HistoryType == Enum_PlayHistoryType::Rush, format) : format;
  }
  const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(stage_id);
  return row ? Fill(*row, row->TurnType == Enum_TurnType::Concurrent, format) : format;
}

void PanelPopUpFloatingVS::OnCreate() {
  Super::OnCreate();
  for (SceneObject* button : {btnLater.Get(), btnChallenge.Get(), btnPlay.Get(), btnClose.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopUpFloatingVS::OnClick};
  }
}

void PanelPopUpFloatingVS::SetData(const Noti& data, bool is_ingame, float life_time, NotiAction callback_ok,
                                   NotiAction callback_close) {
  // The profile shows the other side of the battle: the requester, unless that is empty or the
  // player, and otherwise the requested friend under the same test.
  const std::string own = UserManager::LocalPlayer()->FBUserID;
  std::string shown;
  if (!data->requester.fb_id.empty() && data->requester.fb_id != own) {
    shown = data->requester.fb_id;
  } else if (!data->requested.fb_id.empty() && data->requested.fb_id != own) {
    shown = data->requested.fb_id;
  }
  if (shown.empty()) {
    Debug::LogError("Not Exist Profile Data~~~~");
    scriptProfile->Clear();
  } else {
    scriptProfile->SetPlayerData(shown, ShortName(FriendVsManager::Instance().GetFriendFullName(shown)), "", false);
  }

  m_data = data;
  m_fLifeTime = life_time;
  // An earlier notice may have hidden some of these, so they all come back on first and each case
  // below only turns off what it does not use.
  btnLater->SetActive(true);
  btnChallenge->SetActive(true);
  btnPlay->SetActive(true);
  switch (data->order) {
    case DisplayOrder::Noti_CantPlay:
      labelState->SetText(Localization::Get("FloatingMsg_FriendChallengeUnable"));
      btnLater->SetActive(false);
      btnChallenge->SetActive(false);
      btnPlay->SetActive(false);
      break;
    case DisplayOrder::Noti_Recommendation:
      labelState->SetText(Localization::Get("FloatingMsg_FriendOnlineNoti"));
      btnPlay->SetActive(false);
      break;
    case DisplayOrder::Noti_ReqMatch:
      labelState->SetText(GetNotiText(data->key_value, Localization::Get("FloatingMsg_FriendChallengeNoti")));
      btnChallenge->SetActive(false);
      break;
    // Both final confirmations land here and share one text.
    default:
      labelState->SetText(GetNotiText(data->key_value, Localization::Get("FloatingMsg_FinalAcceptNoti")));
      btnChallenge->SetActive(false);
  }
  UpdateState(is_ingame, std::move(callback_ok), std::move(callback_close));
}

// Touches neither the text nor the timer, so a notice that is open when the phase changes keeps
// its remaining time. In a match the player can only put the notice off; outside one the same
// callback slot belongs to the challenge or play button.
void PanelPopUpFloatingVS::UpdateState(bool is_ingame, NotiAction callback_ok, NotiAction callback_close) {
  if (!m_data) return;
  m_callback = std::move(callback_ok);
  m_callback_close = std::move(callback_close);
  switch (m_data->order) {
    // This kind has no answer buttons to switch, but its callbacks are already stored above, so
    // closing it or running out of time still reports back.
    case DisplayOrder::Noti_CantPlay: return;
    case DisplayOrder::Noti_Recommendation:
      btnLater->SetActive(is_ingame);
      btnChallenge->SetActive(!is_ingame);
      return;
    default: btnLater->SetActive(is_ingame); btnPlay->SetActive(!is_ingame);
  }
}

DisplayOrder PanelPopUpFloatingVS::GetDisplayOrder() const { return m_data ? m_data->order : DisplayOrder::Max; }

void PanelPopUpFloatingVS::SetClose() {
  // OnOut empties this callback, so a call after the panel has left does nothing.
  if (!m_callback_close) return;
  const NotiAction close = m_callback_close;
  const Noti data = m_data;
  Out();
  close(data);
}

void PanelPopUpFloatingVS::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  AniUtility::ResetPlay(aniFloating.Get(), ANINAME_FLOATING_INTRO);
  // Drops a timer still running from an earlier showing, which would otherwise close this notice
  // too soon.
  CancelInvoke(&PanelPopUpFloatingVS::IvkCheckLifeTime);
  Invoke(&PanelPopUpFloatingVS::IvkCheckLifeTime, m_fLifeTime);
}

void PanelPopUpFloatingVS::OnOut() {
  Super::OnOut();
  m_callback = nullptr;
  m_callback_close = nullptr;
  m_data.reset();
  m_fLifeTime = 0;
  CancelInvoke(&PanelPopUpFloatingVS::IvkCheckLifeTime);
}

void PanelPopUpFloatingVS::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Later, challenge and play all run the same callback; what it does depends on what was last
  // bound for the phase.
  const NotiAction action = &button == btnClose.Get() ? m_callback_close : m_callback;
  const Noti data = m_data;
  Out();
  if (data) action(data);
}
