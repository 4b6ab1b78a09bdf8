/*
 * Runs the profile popup, which shows either the local player's card or the opponent's. Show
 * stores the choice and opens the popup, then OnIn activates the matching card and fills it from
 * UserManager. Server messages bound in BindMessages fill it again when they concern the card on
 * display.
 */
#include "social/profile/PanelPopupProfile.h"

#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "services/achievements/PlayGameManager.h"
#include "shell/animation/AnimationPlayIgnoreTimeScale.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/profile/UIObjectProfileData.h"
#include "social/ranking/RankingManager.h"

void PanelPopupProfile::Show(bool show_mine) {
  // Set before the popup opens, because OnIn reads it to choose the card.
  m_isShowMine = show_mine;
  UIPopupPanelManager::PlayPopup(this);
}

void PanelPopupProfile::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Second, &PanelPopupProfile::OnMine);
  bind.On(GS2CProtocol::MatchCompetitorInfo, eMethodSequence::Second, &PanelPopupProfile::OnRival);
  bind.On(GS2CProtocol::MyRankItemResult, eMethodSequence::Second, &PanelPopupProfile::OnMine);
  bind.On(GS2CProtocol::PeriodRankInfosResult, eMethodSequence::Second, &PanelPopupProfile::OnMine);
}

void PanelPopupProfile::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupProfile::OnClickClose};
  TouchArea::Of(*btnClose2).onClick = {this, &PanelPopupProfile::OnClickClose};
  TouchArea::Of(*btnGoogleAchievement).onClick = {this, &PanelPopupProfile::OnClickAchievement};
  btnGoogleAchievement->SetActive(true);
}

void PanelPopupProfile::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  RankingManager& rankings = RankingManager::Instance();
  rankings.RequestRankRecord(Enum_RankingType::WinningChipsMyLeague);
  rankings.RequestRankRecord(Enum_RankingType::Challenge);
  scriptMine->Node().SetActive(m_isShowMine);
  scriptRival->Node().SetActive(!m_isShowMine);
  // Fills the card with the data already held, without waiting for the rankings requested above.
  Fill();
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_POPUP);
  if (m_animation) StartSequence(AnimationPlayIgnoreTimeScale::Play(m_animation.Get(), {}, true));
}

void PanelPopupProfile::Fill() {
  UserManager& users = UserManager::Instance();
  // The two cards have different types, so one side is cast to the shared base to give the
  // conditional a common type.
  UIObjectProfileBase& card = m_isShowMine ? static_cast<UIObjectProfileBase&>(*scriptMine) : *scriptRival;
  const auto& user = m_isShowMine ? users.LocalUser() : users.RivalUser();
  card.SetData(user);
  card.SetPopupProfileData(user);
}

// Messages about the local player are ignored while the opponent's card is up, and OnRival does
// the reverse.
void PanelPopupProfile::OnMine() {
  if (m_isShowMine) Fill();
}

void PanelPopupProfile::OnRival() {
  if (!m_isShowMine) Fill();
}

void PanelPopupProfile::OnEventEscape() {
  // Escape works while either close button is visible. Both share one handler, so btnClose can
  // stand for the other.
  if (btnClose->IsActiveInHierarchy() || btnClose2->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupProfile::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupProfile::OnClickAchievement(SceneObject& /*button*/) {
  // The ping time-out is stretched before the achievements screen opens over the game.
  if (auto* frame = AccountNetworkFrame::Instance_noneCreate()) frame->RequestNotifyExtendCheckPingTime(true);
  if (PlayGameManager* games = PlayGameManager::Instance()) games->ShowAchievementUI();
}
