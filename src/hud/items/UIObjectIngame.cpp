/*
 * Runs the bar of buttons and the arrow counter beside the match. SetPull decides which buttons
 * can be pressed, and both a new turn and a drawn bow go through it. SetArrowCount books the
 * quiver's wear, replaces an empty quiver and then redraws from scratch: ArrowClear sets the look
 * for a bow alone and ShowQuiver puts the arrows over it. Both also set m_equipType, the kind on
 * which the equipment screen opens.
 */
#include "hud/items/UIObjectIngame.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "economy/equipment/PanelEquipment.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/PanelInGameCommon.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "play/field/FieldManager.h"
#include "play/phases/TutorialManager.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShooterManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

using GameMode = CommonDefines::GameMode;

// Can be null when nothing of that kind is worn, so callers test it.
std::shared_ptr<GameItem> Equipped(Enum_EquipType type) { return UserManager::LocalPlayer()->GetEquipGameItem(type); }

bool IsNetPlay() { return GlobalData::Instance().IsNetPlay(); }

void RecordCount(const GameItem& quiver) {
  // Copies the id and the count, since the answer may come after the quiver has been changed. The
  // count is booked whether or not the request succeeded.
  const auto onRecorded = [id = quiver.TableID, count = quiver.DurablePoint](bool /*success*/) {
    UserManager::LocalPlayer()->AddItem(id, count);
  };
  NetworkManager::Instance().TrySendBuyItem(quiver.TableID, quiver.DurablePoint, onRecorded, /*isDelay=*/true);
}

}  // namespace

void UIObjectIngame::SetData() {
  Clear();
  SetArrowCount();
}

void UIObjectIngame::SetBackState(bool isGamePlaying) {
  // The back key acts as a press on the pause button, and only while that button is shown; in net
  // play a drawn bow hides it, so back then does nothing.
  if (isGamePlaying && btnPause->IsActiveSelf()) OnClickBtn(*btnPause);
}

void UIObjectIngame::CloseAllPopup() {
  if (equip_popup) equip_popup->Out();
  if (pause_popup) pause_popup->Out();
}

void UIObjectIngame::UpdateData(const PlayerPtr& nextPlayer) {
  SetPull(true);
  // Must come before SetArrowCount, which draws this very count.
  UserManager::LocalPlayer()->ClearDisplayUIArrowCount();
  SetArrowCount();
  m_player = nextPlayer;
}

void UIObjectIngame::SetItemButton() {
  if (!IsNetPlay()) return btnEquip->SetActive(false);
  objEquipTutorial->SetActive(TutorialManager::Instance().IsNeedPlayTutorial(TutorialManager::Type::IngameEquip));
}

void UIObjectIngame::SetItemEffect() {
  if (m_player && !IsNetPlay()) btnEquip->SetActive(false);
}

void UIObjectIngame::SetPull(bool enabled) {
  // During the intro a disabling call skips the intro and returns before it touches a button.
  if (GlobalData& session = GlobalData::Instance(); !enabled && session.show_intro_camera) {
    session.action_pullbow = false;  // this touch only skips the intro
    return FieldManager::Required().ShowIntroFadeOut();
  }
  // A new turn asks for the buttons while a finger may still hold the bow; they stay hidden until
  // it is let go.
  enabled = enabled && !IsBowDrawn();
  // Outside net play the pause button is left as it is.
  if (IsNetPlay()) btnPause->SetActive(enabled);
  objEmoticon->SetActive(enabled && IsNetPlay());
  btnEquip->SetActive(enabled && CanUseItems());
}

void UIObjectIngame::SetBowDrawn(bool isDrawn) {
  // Stored before SetPull, which reads it back through IsBowDrawn.
  m_isBowDrawn = isDrawn;
  SetPull(!isDrawn);
}

bool UIObjectIngame::IsBowDrawn() const {
  if (!m_isBowDrawn) return false;
  const ShooterManager* shooters = ShooterManager::Instance_noneCreate();
  const Shooter* own = shooters ? shooters->GetShooter(UserManager::LocalPlayer()) : nullptr;
  return own && own->IsPulling();  // a turn that ended under the drawn bow has let it down
}

void UIObjectIngame::SetArrowCount() {
  // Called again from within by the answer to the change of arrows: that call only draws.
  if (const auto quiver = Equipped(Enum_EquipType::Arrow); quiver && quiver->Wears() && !m_isChangingArrow) {
    // Booked before the swap, so that the spent quiver's count is recorded and not that of its
    // successor.
    RecordCount(*quiver);
    if (quiver->DurablePoint <= 0) EquipFirstArrow();
  }

  // From here on the worn items are fetched again, as the swap may have changed them.
  ArrowClear();
  ShowQuiver();
  const auto bow = Equipped(Enum_EquipType::Bow);
  btnEquipNotiBow->SetActive(bow && bow->Wears() && bow->DurablePoint <= 0);
}

void UIObjectIngame::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnPause) {
    OpenPause();
  } else {
    OpenEquipment(button);
  }
  if (&button == btnPause || &button == btnEquip) NetworkManager::Instance().ProcessDelayItems();
}

// Both mode fields count: in net play with game_mode2 set to Offline the pause button appears but
// the equipment button does not.
bool UIObjectIngame::CanUseItems() { return IsNetPlay() && GlobalData::Instance().game_mode2 != GameMode::Offline; }

void UIObjectIngame::SetListener() {
  for (SceneObject* button : {btnEquip, btnPause, btnEquipNotiBow, btnEquipNotiArrow}) {
    // The four buttons share one handler, which tells them apart by the address of the sender.
    TouchArea::Of(*button).onClick = {this, &UIObjectIngame::OnClickBtn};
  }
}

void UIObjectIngame::OpenEquipment(const SceneObject& button) {
  objEquipTutorial->SetActive(false);
  TutorialManager::Instance().CompleteTutorial(TutorialManager::Type::IngameEquip);
  auto* screen = PopupUI::Instance().GetPanel<PanelEquipment>("PanelEquipmentIngame");
  equip_popup = screen;
  UIPopupPanelManager::PlayPopup(equip_popup);
  // The tutorial is already marked as done at this point, even when no screen was found.
  if (!screen) return;
  // A warning opens on the worn item itself.
  const Enum_EquipType kind = &button == btnEquipNotiBow     ? Enum_EquipType::Bow
                              : &button == btnEquipNotiArrow ? Enum_EquipType::Arrow
                                                             : m_equipType;
  // The equipment button opens the list without picking an item; a warning button picks the worn
  // one.
  if (&button != btnEquip) screen->SetItemId(UserManager::LocalPlayer()->GetEquipId(kind));
  screen->SetScrollView(kind, true);
}

void UIObjectIngame::OpenPause() {
  if (GlobalData::Instance().game_mode == GameMode::PvP_Bingo) Preferences::SetInt("IngameBingoTutoPause", 1);
  pause_popup = PopupUI::Instance().GetPanel("PanelPopupPause");
  UIPopupPanelManager::PlayPopup(pause_popup);
}

void UIObjectIngame::ArrowClear() {
  labelArrowCount->SetText("");
  for (SceneObject* part : {objArrowIcon, objArrowCountRoot, objArrowCount, objArrowWarning, btnEquipNotiArrow}) {
    part->SetActive(false);
  }
  // The bow's own warning is missing from the list above because SetArrowCount sets it after every
  // redraw.
  objBowIcon->SetActive(true);
  m_equipType = Enum_EquipType::Bow;
}

void UIObjectIngame::ShowQuiver() {
  if (const auto quiver = Equipped(Enum_EquipType::Arrow); !quiver || !quiver->Wears()) {
    // With no quiver that wears, the bow icon from ArrowClear stays and the stage's panel, if
    // there is one, resets its notice.
    if (auto* stage = PopupUI::Instance().GetPanel<PanelInGameCommon>("InGameStage")) stage->SetNotiReset();
    return;
  }

  const Player& player = *UserManager::LocalPlayer();
  objBowIcon->SetActive(false);
  for (SceneObject* part : {objArrowIcon, objArrowCountRoot, objArrowCount}) part->SetActive(true);
  labelArrowCount->SetText(ToText(player.GetDisplayUIArrowCount()));

  if (!player.GetDurableEquipItem(Enum_EquipType::Arrow)) return;
  // While the arrow warning is up, the ordinary equipment button opens on arrows as well.
  m_equipType = Enum_EquipType::Arrow;
  objArrowWarning->SetActive(true);
  btnEquipNotiArrow->SetActive(true);
}

// The answer to the change calls SetArrowCount at once, and the first arrow may be the empty one again.
void UIObjectIngame::EquipFirstArrow() {
  GameItemList& owned = UserManager::Instance().LocalUser()->Items;
  // Puts the lowest table id first: of arrows 30 and 12, 12 is taken. This reorders the user's own
  // item list, not a copy.
  std::ranges::stable_sort(owned, {}, &GameItem::TableID);
  const auto first = std::ranges::find(owned, Enum_EquipType::Arrow, &GameItem::EquipType);
  // Without an arrow the empty quiver simply stays on.
  if (first == owned.end()) return;

  Player& player = *UserManager::LocalPlayer();
  // The player changes first, because the request below reads the worn ids from the player.
  player.ChangeEquipItem(*(*first)->TableInfo());
  // Covers an answer that arrives inside the call. Without it an empty first arrow would make each
  // answer ask for another change, without end.
  m_isChangingArrow = true;
  AccountNetworkFrame::Instance().RequestEquipItemChange(player.GetEquipGameItemIds());
  m_isChangingArrow = false;
}
