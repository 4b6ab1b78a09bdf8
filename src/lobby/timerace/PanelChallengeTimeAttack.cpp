/*
 * Runs the time race's season screen. SetMapData loads the season and its stages, draws the map,
 * fills the list and asks for the ranking; when the presets are still missing it requests them and
 * returns, and OnRankProperties calls it again on the answer. The stage list in
 * m_list_challengeData feeds the map, the cells and the popup, so it is filled before any of them
 * is drawn. While the panel is open, EndinTimer updates the countdown and stamina every frame and
 * refits the road and the band to the screen.
 */
#include "lobby/timerace/PanelChallengeTimeAttack.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "core/messages/RankingRecords.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "lobby/single/UIObjectTimeRecord.h"
#include "lobby/timerace/PanelPopupRankingChallenge.h"
#include "lobby/timerace/TimeRaceProgress.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "lobby/timerace/UIObjectChallengeTimeAttack.h"
#include "lobby/timerace/UIObjectChallengeTimeAttackMap.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupNewVersion.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/visual/TallScreenGrowth.h"
#include "social/profile/UIObjectProfile.h"
#include "social/ranking/RankingManager.h"

namespace {

constexpr std::string_view kEndinTimer = "endin";
constexpr std::string_view kFlagSequence = "flag";
// The band of stages, as the layout has it at 9:16: its height and the pitch of its cells.
constexpr float kBandHeight = 156, kCellPitch = 150;
constexpr float kBandShare = 0.12f;  // of the height that a screen taller than 9:16 has more
// Reached at an extra height of 390, since 1 + 390 * 0.12 / 156 = 1.3.
constexpr float kLargestBand = 1.3f;
constexpr float kRoadRise = 30;      // about the map's middle, at 9:16
constexpr float kRiseShare = 0.15f;  // of the height that a taller screen has more, of which the map takes 0.6
constexpr float kBedLead = 4;        // the bed under a leg reaches this far past each of its ends

void ShowNewVersionNotice() {
  if (auto* notice = PopupUI::Instance().GetPanel<PanelPopupNewVersion>("PanelPopupNewVersion")) {
    notice->SetData(Enum_RankingType::Challenge);
    UIPopupPanelManager::PlayPopup(notice);
  }
}

}  // namespace

// Only stores both values: OnIn passes the callback to the menu and SetMapData reads the flag, so
// a later call changes nothing until one of them runs again.
void PanelChallengeTimeAttack::SetData(UIObjectMenu::ClickHook action, bool bNextStage) {
  m_callback = std::move(action);
  m_bPopupNextStage = bNextStage;
}

void PanelChallengeTimeAttack::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RankPropertiesResult, eMethodSequence::Second, &PanelChallengeTimeAttack::OnRankProperties);
  // Bound at First, while PanelPopupRankingChallenge binds the same message at Second: the popup's
  // handler reads the ranking data that this one stores.
  bind.On(GS2CProtocol::PeriodRankInfosResult, eMethodSequence::First, &PanelChallengeTimeAttack::OnRankRecords);
  bind.On(GS2CProtocol::GiftInfos, eMethodSequence::Third, &PanelChallengeTimeAttack::OnGiftsChanged);
  bind.On(GS2CProtocol::NotifyUserSocialGiftInfo, eMethodSequence::Third, &PanelChallengeTimeAttack::OnGiftsChanged);
}

void PanelChallengeTimeAttack::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnRanking).onClick = {this, &PanelChallengeTimeAttack::OnClickBtn};
  wrapContent->onInitializeItem = {this, &PanelChallengeTimeAttack::OnUpdateItem};
  // The list reuses these cells for whatever stages are in view. They are kept in m_listTrans as
  // well, so that FitBand can scale them.
  for (SceneObject* cell : wrapContent->Node().Children()) {
    m_listTrans.emplace_back(cell);
    TouchArea::Of(*cell).onClick = {this, &PanelChallengeTimeAttack::OnClickItem};
  }
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::TicketSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::All);
  if (Preferences::GetString(kVisitedKey).empty()) Preferences::SetString(kVisitedKey, "true");
}

void PanelChallengeTimeAttack::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  UpdateProfile();
  m_menu->SetMenuClickEvent(m_callback);
  m_menu->SetBadge();
  // Hidden before SetMapData, which may return without drawing the map when the presets are
  // missing.
  myFlag->SetActive(false);
  SetMapData();
  StartSequence(kEndinTimer, EndinTimer());
}

// Another popup may have changed the stamina, the gifts or the record while it lay on top, so all
// of them are refreshed here.
void PanelChallengeTimeAttack::OnFocus() {
  Super::OnFocus();
  UpdateProfile();
  m_menu->SetBadge();
  SetTimeAttackNoti();
  RedrawRecord();
}

void PanelChallengeTimeAttack::OnOut() {
  Super::OnOut();
  StopSequence(kEndinTimer);
  StartSequence(kFlagSequence, FlagSequence());
  m_list_challengeData.clear();
  wrapContent->ResetContents(0);
  scriptTimeRecord->Clear();
  m_profile->Clear();
}

void PanelChallengeTimeAttack::OnEventEscape() { m_menu->SetBackState(); }
void PanelChallengeTimeAttack::OnGiftsChanged() { m_menu->SetGiftboxBadge(); }

void PanelChallengeTimeAttack::UpdateProfile() {
  m_profile->SetData(UserManager::Instance().LocalUser());
  const Player& player = *UserManager::LocalPlayer();
  if (texMyPic) m_photo.Show(*texMyPic, player.FBUserID, player.NickName(), false);
}

// Safe to repeat is not assumed by callers alone: OnIn, ResetCallback and OnRankProperties each
// call this to rebuild the whole screen from the current season.
void PanelChallengeTimeAttack::SetMapData() {
  if (AccountNetworkFrame::Instance().challenge_preset.empty()) {
    AccountNetworkFrame::Instance().RequestRankProperties();
    RankingManager::Instance().SetRankProperty(false);
    return;
  }
  scriptTimeAttackMap->flag_action = {this, &PanelChallengeTimeAttack::ShowFlagAnimation};
  // With no season known, m_period and m_date keep their former values.
  if (const RankProperty* season = TimeRaceSeason::Latest()) {
    m_period = season->periodNumber;
    m_date = season->endDateTicks;
  }
  m_list_challengeData = TimeRaceSeason::Stages();
  // The map and the cells below are sized by the stage list, so it has to be filled by now.
  SetMapIcon();
  wrapContent->ResetContents(static_cast<int>(m_list_challengeData.size()));
  if (m_bPopupNextStage) PopupChallengeTimeAttackInfo();
  SetTimeAttackNoti();
  // The answer comes to OnRankRecords, which redraws the record. The call below shows what is
  // already held in the meantime.
  RankingManager::Instance().RequestRankRecord(Enum_RankingType::Challenge);
  RedrawRecord();
}

// SetData comes first because it sets the period by which SetBestRecoring looks up the player's
// item.
void PanelChallengeTimeAttack::RedrawRecord() {
  scriptTimeRecord->SetData();
  scriptTimeRecord->SetBestRecoring();
}

void PanelChallengeTimeAttack::SetMapIcon() {
  FitRoad();
  DrawProgress();
  AniUtility::ResetPlay(animMap);
}

void PanelChallengeTimeAttack::DrawProgress() {
  const SingleHistory* history = TimeRaceSeason::History();
  // Without a history the player stands at stage 0.
  const int current = history ? history->GetChallengeCurrentStage(true) : 0;
  TimeRaceProgress::Of(static_cast<int>(m_list_challengeData.size()), current)
      .Draw(sprMapLine, sprMapIcon, *myFlag, true);
}

// On a tall screen the map grows, and its road climbs and falls further, so that it does not run as a thin line
// through an empty sky; the stops keep their places across. It is reckoned from the screen rather than from the map,
// which is laid out a frame later. True when the road was laid anew.
bool PanelChallengeTimeAttack::FitRoad() {
  const float extra = TallScreenGrowth::ExtraHeight();
  // m_roadExtra starts at -1, so the first call lays the road even when the screen has no extra
  // height. Later calls do work only after the height has changed, which makes it cheap enough for
  // every frame.
  if (extra == m_roadExtra) return false;
  m_roadExtra = extra;
  // An extra height of 200 gives 30 + 200 * 0.15 = 60, so the stops alternate between -60 and 60.
  const float rise = kRoadRise + extra * kRiseShare;
  for (size_t i = 0; i < sprMapIcon.size(); ++i) {
    Vec3 at = sprMapIcon[i]->LocalPosition();
    at.y = i % 2 == 0 ? -rise : rise;
    sprMapIcon[i]->SetLocalPosition(at);
  }
  // Each leg joins stop i to stop i + 1, so there is one leg fewer than stops; a spare line sprite
  // is left as it is.
  for (size_t i = 0; i < sprMapLine.size() && i + 1 < sprMapIcon.size(); ++i) {
    const Vec3 from = sprMapIcon[i]->LocalPosition(), way = sprMapIcon[i + 1]->LocalPosition() - from;
    // From (0, -30) to (80, 30) the way is (80, 60): the leg is 100 long and turned by about 36.9
    // degrees.
    const float length = std::hypot(way.x, way.y);
    const Quat turn = Math::Euler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    sprMapLine[i]->Node().SetLocalPosition(from);
    sprMapLine[i]->Node().SetLocalRotation(turn);
    sprMapLine[i]->SetWidth(length);
    if (i >= sprMapBed.size()) continue;
    // The bed starts 4 before the stop, measured along the leg, and is 8 longer, so a leg of 100
    // gets a bed of 108. The division holds because neighbouring stops differ in height by twice
    // the rise, so the length is not zero.
    sprMapBed[i]->Node().SetLocalPosition(from - way / length * kBedLead);
    sprMapBed[i]->Node().SetLocalRotation(turn);
    sprMapBed[i]->SetWidth(length + 2 * kBedLead);
  }
  return true;
}

void PanelChallengeTimeAttack::PopupChallengeTimeAttackInfo() {
  // With an empty list the upper bound below would be -1, and std::clamp must not get a bound
  // below its lower one.
  if (m_list_challengeData.empty()) return;
  const int last = static_cast<int>(m_list_challengeData.size()) - 1;
  // The saved stage may lie past the end of this season's list: a saved 10 with 10 stages gives
  // index 9.
  const int index = std::clamp(Preferences::GetInt(UIObjectChallengeTimeAttack::kChosenStageKey), 0, last);
  UIObjectChallengeTimeAttack::OpenStage(m_list_challengeData[index], index, m_period);
}

// Plays the notice at most once per kNoticeInterval by the local clock. A missing or unreadable
// saved time counts as never shown.
void PanelChallengeTimeAttack::SetTimeAttackNoti() {
  const std::int64_t now = Clock::Now().Ticks();
  const std::optional<std::int64_t> shown = Text::TryParse<std::int64_t>(Preferences::GetString(kNoticeKey));
  if (shown && *shown >= now - kNoticeInterval) return;
  // Both SetMapData and OnFocus come here, so the time is saved before the popup plays, and the
  // next call finds it and returns.
  Preferences::SetString(kNoticeKey, ToText(now));
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupTimeAttackNoti"));
}

void PanelChallengeTimeAttack::ShowPopupFinish() {
  if (!GlobalData::Instance().IsAvailableRankInThisVersion) return ShowNewVersionNotice();
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupTimeAttackClear"));
}

// PanelPopupRankingChallenge calls this through the hook set in OnClickBtn. The flag is dropped
// first, or SetMapData would open a stage popup over the rebuilt map.
void PanelChallengeTimeAttack::ResetCallback() {
  m_bPopupNextStage = false;
  m_list_challengeData.clear();
  UpdateProfile();
  SetMapData();
}

void PanelChallengeTimeAttack::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (!GlobalData::Instance().IsAvailableRankInThisVersion) return ShowNewVersionNotice();
  auto* ranking = PopupUI::Instance().GetPanel<PanelPopupRankingChallenge>("PanelPopupRankingChallenge");
  ranking->SetData({this, &PanelChallengeTimeAttack::ResetCallback});
  UIPopupPanelManager::PlayPopup(ranking);
}

void PanelChallengeTimeAttack::OnClickItem(SceneObject& cell) {
  if (auto* stage = cell.GetComponent<UIObjectChallengeTimeAttack>()) stage->ShowInfo();
}

void PanelChallengeTimeAttack::OnUpdateItem(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  auto* stage = cell.GetComponent<UIObjectChallengeTimeAttack>();
  if (!stage || m_list_challengeData.empty()) return;
  const int count = static_cast<int>(m_list_challengeData.size());
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again: with 5 stages, -1 gives 4 and 7 gives 2. The check for an empty list above also
  // keeps the divisor from being 0.
  const int index = ((realIndex % count) + count) % count;
  stage->SetData(m_list_challengeData[index], index, m_period);
}

void PanelChallengeTimeAttack::OnRankProperties(const Pack_RankProperty& packet) {
  // A changed period is no failure here: it calls for the same rebuild with the new season.
  if (packet.errCode == ErrCode::ErrorNone || packet.errCode == ErrCode::RankProperty_period_Changed) SetMapData();
}

// On an error the ranking held so far stays. Otherwise the list and the player's own row are
// stored before the redraw, which reads both; a player who is not in the list keeps the former
// item.
void PanelChallengeTimeAttack::OnRankRecords(const Pack_RankRecord& packet) {
  if (packet.code != ErrCode::ErrorNone) return;
  RankingManager& rankings = RankingManager::Instance();
  rankings.SetRankData(packet.rankType, packet.list);
  const auto own = std::ranges::find(packet.list, UserManager::LocalPlayer()->SessionID, &RankUserItem::SessionID);
  if (own != packet.list.end()) rankings.SetMyItem(*own);
  RedrawRecord();
}

// Runs from OnIn until OnOut stops it. An m_date of 0 means the season's end is unknown, and the
// label is then left alone.
Sequence PanelChallengeTimeAttack::EndinTimer() {
  while (true) {
    if (m_date != 0) {
      const TimeSpan left(m_date - TimeRaceSeason::ServerNow());
      if (left.TotalSeconds() <= 0) RankingManager::Instance().SetRankProperty(false);
      labelRankingResetTime->SetText(GlobalData::GetEndinTime(left));
    }
    if (UserManager::LocalPlayer()->NeedStaminaUpdate()) {
      AccountNetworkFrame::Instance().RequestStamina();
      UpdateProfile();
    }
    m_profile->SetStaminaTimer();
    FitBand();
    co_await NextFrame();
  }
}

// On a tall screen the band of stages grows as a whole, its buttons with it, rather than staying a thin strip over a
// wide stretch of field. A season whose stages all fit in the band stands in its middle, not against its left end.
void PanelChallengeTimeAttack::FitBand() {
  // Progress is drawn again only when the road has been laid anew.
  if (FitRoad()) DrawProgress();
  // An extra height of 130 gives 1 + 130 * 0.12 / 156 = 1.1, so the band becomes 172 high and the
  // cells 165 apart.
  const float scale = std::min(1 + TallScreenGrowth::ExtraHeight() * kBandShare / kBandHeight, kLargestBand);
  auto* band = objScrollView->GetComponent<ScrollView>();
  if (!band) return;
  const int count = static_cast<int>(m_list_challengeData.size());
  bool isChanged = false;
  if (scale != m_bandScale) {
    isChanged = true;
    m_bandScale = scale;
    band->SetHeight(std::round(kBandHeight * scale));
    wrapContent->itemSize = static_cast<int>(std::round(kCellPitch * scale));
    for (const Ref<SceneObject>& cell : m_listTrans) cell->SetLocalScale({scale, scale, 1});
  }
  // Four stages at a pitch of 150 take 600 and fit a band 720 wide; five take 750 and do not. A
  // width of 0, as before layout, counts as not fitting.
  const bool fits =
      count > 0 && band->Width() > 0 && static_cast<float>(count * wrapContent->itemSize) <= band->Width();
  if (const Pivot start = fits ? Pivot::Center : Pivot::TopLeft; band->contentPivot != start) {
    isChanged = true;
    band->contentPivot = start;
  }
  // Done only after a change, since this runs every frame and would otherwise set up the cells
  // again each time.
  if (isChanged) wrapContent->ResetContents(count);
}

void PanelChallengeTimeAttack::ShowFlagAnimation() {
  myFlag->SetActive(true);
  // The clip has to be playing before FlagSequence starts, because that sequence puts on the other
  // clip as soon as it finds nothing playing.
  AniUtility::ResetPlay(flagAnim, FLAG_ANI_NAME[1]);
  StartSequence(kFlagSequence, FlagSequence());
}

// Waits for the current clip to end, then starts the first one in FLAG_ANI_NAME. Unlike EndinTimer
// it ends by itself.
Sequence PanelChallengeTimeAttack::FlagSequence() {
  while (flagAnim->IsPlaying()) co_await NextFrame();
  AniUtility::ResetPlay(flagAnim, FLAG_ANI_NAME[0]);
}
