/*
 * Runs the wheel popup: the tab table decides which bar and wheel show, m_menu holds the current
 * kind, and actions and results are passed on to that kind's widget. OnAwake finds the parts of
 * all three bars; at each opening SetMenu chooses the kind before ViewWheel hands the widget its
 * callbacks. A granted free claim or a consumed roulette purchase leads to RequestRoulette, and a
 * good ResultRoulette message hides the exit and calls the wheel's Spin. The wheel reports back
 * through SetProfile and EnabledButton. What OnIn starts or subscribes to, OnOut stops or removes.
 */
#include "economy/roulette/PanelPopupRoulette.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ConfigValues.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/roulette/UIObjectRouletteMode.h"
#include "economy/roulette/UIObjectRouletteModeCash.h"
#include "economy/roulette/UIObjectRouletteModeFree.h"
#include "economy/store/InAppManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/profile/UIObjectProfile.h"

using enum Enum_RouletteType;

namespace {

// Seconds between two checks in EndinTimer, so the countdown text can be about half a second
// behind.
constexpr float kTick = 0.5f;
constexpr PeriodRewardType kFreeReward = PeriodRewardType::FreeRoulette;
constexpr PeriodRewardType kVideoSpin = PeriodRewardType::VideoAd_FreeSpin;
// Volume of the running music while the popup is open; closing sets it to 1.0.
constexpr float kMusicBeside = 0.6f;
constexpr int kTagHot = 1;
constexpr int kTagNew = 2;
constexpr int kConsentNoticeDepth = 2;  // above the wheels and the consent popup, below the loading overlay

// A tab of the list: shown, with its wheel and that wheel's ticket in the game data.
RowPtr<TableHeader_Roulette_New> WheelOfTab(const TableHeader_RouletteArray_New& tab) {
  // Null stands for a hidden tab, a missing wheel row or a missing ticket row alike. SetMenu
  // relies on this when it reads the ticket's name without checking it again.
  if (tab.DisplayOption != 1) return nullptr;
  const auto wheel = TableManager::GetData<TableHeader_Roulette_New>(tab.RouletteID);
  return wheel && TableManager::GetData<TableHeader_ItemBase>(wheel->NeedItemID) ? wheel : nullptr;
}

// Position 1 belongs to the free wheel. The check also guards the per-position arrays of a TabBar,
// whose indices run from 0 to 4: a row with Order 5 is refused before it can index past their end.
bool IsPaidPosition(int order) { return order >= 2 && order <= PanelPopupRoulette::kMostTabs; }

// A name that is not found, or an object without the wanted component, gives an empty Ref.
// SceneObject needs its own branch because it is the object itself and not a component on it.
template <class T>
Ref<T> Find(SceneObject& root, const std::string& name) {
  SceneObject* found = root.FindDescendant(name);
  if constexpr (std::is_same_v<T, SceneObject>) {
    return Ref<SceneObject>(found);
  } else {
    return Ref<T>(found ? found->GetComponent<T>() : nullptr);
  }
}

// Empty refs are normal here: the two-tab bar has nothing at positions 3 and 4, yet the loops over
// all bars touch those entries too.
void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void PanelPopupRoulette::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::ResultRoulette, eMethodSequence::Third, &PanelPopupRoulette::OnResultRoulette);
  bind.On(GS2CProtocol::PeriodRewardResult, eMethodSequence::Third, &PanelPopupRoulette::OnPeriodRewardResult);
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, eMethodSequence::Third,
          &PanelPopupRoulette::OnPrivacyPolicyUpdateResult);
}

void PanelPopupRoulette::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnExit).onClick = {this, &PanelPopupRoulette::OnClickBtn};
  // Every bar is resolved though at most one shows, so later code can write to all of them without
  // asking which is in use. With tabs = 3, m_bars[1] gets objTabRoulette3 and the buttons
  // btnMenu3_1 to btnMenu3_3.
  for (int tabs = kLeastTabs; tabs <= kMostTabs; ++tabs) {
    TabBar& bar = m_bars[tabs - kLeastTabs];
    bar.root = Find<SceneObject>(Node(), Format("objTabRoulette{0}", tabs));
    for (int position = 1; position <= tabs; ++position) {
      // The bar's root and its buttons must exist in the layout, as they are dereferenced at once;
      // the labels and marks looked up below are tested before use. Buttons are stored from 0, so
      // position 2 is buttons[1], while the label and mark arrays are indexed by the position
      // itself.
      Ref<SceneObject> button = Find<SceneObject>(*bar.root, Format("btnMenu{0}_{1}", tabs, position));
      TouchArea::Of(*button).onClick = {this, &PanelPopupRoulette::OnClickBtn};
      bar.buttons.push_back(button);
    }
    bar.objFreeBtn = Find<SceneObject>(*bar.root, Format("objFreeBtn{0}", tabs));
    bar.objFreeOn = Find<SceneObject>(*bar.root, Format("objFreeOn{0}", tabs));
    bar.objFreeOff = Find<SceneObject>(*bar.root, Format("objFreeOff{0}", tabs));
    bar.objFreeBadge = Find<SceneObject>(*bar.root, Format("objFreeBadge{0}", tabs));
    bar.labelRemainFree = Find<Label>(*bar.root, Format("labelRemainFree{0}", tabs));
    // Starts at 2 because the free tab has the looks found above instead; entries 0 and 1 of these
    // arrays stay empty.
    for (int position = 2; position <= tabs; ++position) {
      bar.labelName[position] = Find<Label>(*bar.root, Format("labelTab{0}Name{1}", tabs, position));
      bar.labelNameOn[position] = Find<Label>(*bar.root, Format("labelTabOn{0}Name{1}", tabs, position));
      bar.objNew[position] = Find<SceneObject>(*bar.root, Format("objCategory{0}Btn{1}New", tabs, position));
      bar.objHot[position] = Find<SceneObject>(*bar.root, Format("objCategory{0}Btn{1}Hot", tabs, position));
      bar.objFree[position] = Find<SceneObject>(*bar.root, Format("objCategory{0}Btn{1}Free", tabs, position));
    }
  }
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::TicketSet);
}

void PanelPopupRoulette::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  RefreshProfile();
  // Must come before ViewWheel, which picks the widget by the m_menu that is set here.
  SetMenu();
  ViewWheel();
  // The resting state, the same as after EnabledButton(true).
  tabCategory->SetActive(false);
  btnExit->SetActive(true);
  SetRouletteBgm(false);
  StartSequence("EndinTimer", EndinTimer());
  // Each subscription has its removal in OnOut, so store events reach this panel only between
  // opening and closing.
  InAppManager::OnPurchaseCompleteEvent() += {this, &PanelPopupRoulette::OnInAppPurchase};
  InAppManager::OnConsumeCompleteEvent() += {this, &PanelPopupRoulette::OnInAppConsume};
}

void PanelPopupRoulette::OnOut() {
  Super::OnOut();
  EventScheduleManager::Instance().ClearADEvent();
  SetRouletteBgm(true);
  // All wheels are cleared and not just the current one, since the player may have looked at
  // several tabs.
  for (const Ref<UIObjectRouletteMode>& wheel : modeRoulette) wheel->Clear();
  modeRouletteCash->Clear();
  StopSequence("EndinTimer");
  InAppManager::OnPurchaseCompleteEvent() -= {this, &PanelPopupRoulette::OnInAppPurchase};
  InAppManager::OnConsumeCompleteEvent() -= {this, &PanelPopupRoulette::OnInAppConsume};
}

void PanelPopupRoulette::OnEventEscape() {
  // Escape follows the exit button: while a spin hides the button, the key does nothing.
  if (btnExit->IsActiveInHierarchy()) OnClickBtn(*btnExit);
}

void PanelPopupRoulette::RefreshProfile() { m_profile->SetData(UserManager::Instance().LocalUser()); }

// Slots follow the kind's number less one, so kind 2 is modeRoulette[1]. The zero that m_menu
// holds before the first SetMenu gives slot -1 and so null. The cash wheel is a widget of another
// type, which is why callers handle CashRoulette before they ask here.
UIObjectRouletteMode* PanelPopupRoulette::CurrentWheel() const {
  const int slot = static_cast<int>(m_menu) - 1;
  if (m_menu == CashRoulette || slot < 0 || slot >= static_cast<int>(modeRoulette.size())) return nullptr;
  return modeRoulette[slot];
}

// The free wheel can be turned by the periodic free spin or by a video spin, so either one opens
// its tab.
bool PanelPopupRoulette::IsFreeOrVideoAvailable() const {
  const PeriodRewardManager& rewards = PeriodRewardManager::Instance();
  return rewards.IsAvailable(kFreeReward) || rewards.IsAvailable(kVideoSpin);
}

// The countdown is wanted only if the free spin still waits, no video spin can replace it, and the
// player is not on the free wheel itself. The answer depends on m_menu, so it can change when the
// tab does.
bool PanelPopupRoulette::IsCooling() const {
  const PeriodRewardManager& rewards = PeriodRewardManager::Instance();
  return rewards.GetCooldownTime(kFreeReward) > TimeSpan() && m_menu != FreeRoulette &&
         !rewards.IsAvailable(kVideoSpin);
}

// The base look of the free tab. SetMenu and MenuAction apply it first and then lay the cooling or
// selected look over it, so those two need to change only what differs.
void PanelPopupRoulette::FreeTabsAvailable() {
  for (const TabBar& bar : m_bars) {
    Show(bar.objFreeBtn, true);
    Show(bar.objFreeBadge, true);
    Show(bar.objFreeOff, false);
    Show(bar.objFreeOn, false);
  }
}

// Leaves objFreeOn alone and relies on FreeTabsAvailable having hidden it when the menu was last
// set.
void PanelPopupRoulette::FreeTabsCooling() {
  const std::string left = GlobalData::GetEndinTime(PeriodRewardManager::Instance().GetCooldownTime(kFreeReward));
  for (const TabBar& bar : m_bars) {
    if (bar.labelRemainFree) bar.labelRemainFree->SetText(left);
    Show(bar.objFreeBtn, false);
    Show(bar.objFreeOff, true);
    Show(bar.objFreeBadge, false);
  }
}

void PanelPopupRoulette::FreeTabsSelected() {
  for (const TabBar& bar : m_bars) {
    Show(bar.objFreeOn, true);
    Show(bar.objFreeBadge, false);
  }
}

// Turns one toggle on and the others off: position 2 switches on buttons[1]. A position beyond the
// bar switches them all off, and nothing happens until a bar has been chosen.
void PanelPopupRoulette::SetToggle(int position) {
  if (m_barInUse < 0) return;
  const std::vector<Ref<SceneObject>>& buttons = m_bars[m_barInUse].buttons;
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
    if (auto* toggle = buttons[k]->GetComponent<Toggle>()) toggle->SetOn(k + 1 == position);
  }
}

// Positions may come straight from the table: position 1 and anything above 4 are ignored.
void PanelPopupRoulette::ShowFreeMarkers(int position, bool shown) {
  if (!IsPaidPosition(position)) return;
  for (const TabBar& bar : m_bars) Show(bar.objFree[position], shown);
}

// Only switches a root on; both callers hide all four roots beforehand, or two wheels could show
// at once.
void PanelPopupRoulette::ShowRoot(Enum_RouletteType kind) {
  switch (kind) {
    case FreeRoulette: objRouletteFree->SetActive(true); break;
    case PremiumRoulette: objRoulettePremium->SetActive(true); break;
    case LuxuryRoulette: objRouletteLuxury->SetActive(true); break;
    case CashRoulette: objRouletteCash->SetActive(true); break;
  }
}

// Chooses the bar by the number of shown tabs, and the wheel by one rule: the free wheel if it can
// be turned now, otherwise the table's default tab. It does not start the wheel's widget;
// ViewWheel must follow.
void PanelPopupRoulette::SetMenu() {
  int tabs = 0;
  int defaultPosition = 1;
  int defaultWheel = 1;
  for (const auto& tab : TableManager::GetRows<TableHeader_RouletteArray_New>()) {
    // Counted by DisplayOption alone, so a tab whose wheel or ticket row is missing still takes
    // part in choosing the bar, though it gets no caption.
    if (tab->DisplayOption == 1) ++tabs;
    const auto wheel = WheelOfTab(*tab);
    if (wheel && IsPaidPosition(tab->Order)) {
      const auto ticket = TableManager::GetData<TableHeader_ItemBase>(wheel->NeedItemID);
      const std::string caption = Localization::Get(ticket->ItemDisplayName);
      for (const TabBar& bar : m_bars) {
        if (bar.labelName[tab->Order]) bar.labelName[tab->Order]->SetText(caption);
        if (bar.labelNameOn[tab->Order]) bar.labelNameOn[tab->Order]->SetText(caption);
        Show(bar.objHot[tab->Order], tab->Tag == kTagHot);
        Show(bar.objNew[tab->Order], tab->Tag == kTagNew);
      }
    }
    // If several rows are marked as default the last one wins; if none is, position 1 and wheel 1
    // stand.
    if (tab->Default == 1) {
      defaultPosition = tab->Order;
      defaultWheel = tab->RouletteID;
    }
  }

  for (const TabBar& bar : m_bars) bar.root->SetActive(false);
  // Three tabs give index 1, the three-tab bar. A count outside 2 to 4 leaves every bar hidden.
  if (tabs >= kLeastTabs && tabs <= kMostTabs) {
    m_barInUse = tabs - kLeastTabs;
    m_bars[m_barInUse].root->SetActive(true);
  }

  for (SceneObject* root : {objRouletteFree, objRoulettePremium, objRouletteLuxury, objRouletteCash}) {
    root->SetActive(false);
  }
  FreeTabsAvailable();
  if (IsCooling()) FreeTabsCooling();

  const bool isFree = IsFreeOrVideoAvailable();
  if (isFree) {
    m_menu = FreeRoulette;
    objRouletteFree->SetActive(true);
    SetToggle(1);
    FreeTabsSelected();
  } else {
    const auto wheel = TableManager::GetData<TableHeader_Roulette_New>(defaultWheel);
    m_menu = wheel ? wheel->RouletteType : FreeRoulette;
    // This branch is reached only when neither a free nor a video spin is ready, so the free root
    // stays hidden even if the default, or the fallback for a missing row, is the free wheel.
    if (m_menu != FreeRoulette) ShowRoot(m_menu);
    SetToggle(defaultPosition);
    ShowFreeMarkers(defaultPosition, false);
  }
  SetMenuFreeBadge(isFree ? 1 : defaultPosition);
}

// The index is a tab position, not a wheel id. All markers are cleared first, then set on the
// other paid tabs whose ticket the player holds: with index 2 and tickets for wheels at 2 and 3,
// only 3 is marked. The cash wheel never gets a marker here.
void PanelPopupRoulette::SetMenuFreeBadge(int index) {
  for (int position = 2; position <= kMostTabs; ++position) ShowFreeMarkers(position, false);
  const GlobalData& global = GlobalData::Instance();
  for (const auto& tab : TableManager::GetRows<TableHeader_RouletteArray_New>()) {
    const auto wheel = WheelOfTab(*tab);
    if (!wheel || !IsPaidPosition(tab->Order) || tab->Order == index) continue;
    const Enum_RouletteType kind = wheel->RouletteType;
    if ((kind == PremiumRoulette || kind == LuxuryRoulette) && global.HaveRouletteTicket(kind)) {
      ShowFreeMarkers(tab->Order, true);
    }
  }
}

// Looks the tab up by its Order. The roots are hidden before the result is tested, so an index
// without a wheel leaves none showing and m_menu as it was.
void PanelPopupRoulette::MenuAction(int index) {
  const auto tabs = TableManager::GetRows<TableHeader_RouletteArray_New>();
  const auto tab = std::ranges::find(tabs, index, &TableHeader_RouletteArray_New::Order);
  const auto wheel = tab == tabs.end() ? nullptr : TableManager::GetData<TableHeader_Roulette_New>((*tab)->RouletteID);
  SetMenuFreeBadge(index);
  FreeTabsAvailable();
  // m_menu still names the wheel being left at this point. Coming from the free wheel this is
  // false, and the cooling look follows from the next round of EndinTimer.
  if (IsCooling()) {
    const std::string left = GlobalData::GetEndinTime(PeriodRewardManager::Instance().GetCooldownTime(kFreeReward));
    for (const TabBar& bar : m_bars) {
      if (bar.labelRemainFree) bar.labelRemainFree->SetText(left);
      Show(bar.objFreeBtn, false);
      Show(bar.objFreeBadge, false);
    }
  }
  for (SceneObject* root : {objRouletteFree, objRoulettePremium, objRouletteLuxury, objRouletteCash}) {
    root->SetActive(false);
  }
  if (!wheel) return;
  if (wheel->RouletteType == FreeRoulette) {
    if (!IsFreeOrVideoAvailable()) return;
    objRouletteFree->SetActive(true);
    m_menu = FreeRoulette;
    SetView();
    // Has to come after FreeTabsAvailable above, which hides objFreeOn.
    FreeTabsSelected();
    return;
  }
  ShowRoot(wheel->RouletteType);
  // Set before SetView, which would otherwise start the widget of the previous tab.
  m_menu = wheel->RouletteType;
  SetView();
}

// Gives the current widget its ways back into this panel. Only the free wheel also gets an end
// event, since only it can send the player on to another tab.
void PanelPopupRoulette::ViewWheel() {
  if (m_menu == CashRoulette) {
    modeRouletteCash->View({this, &PanelPopupRoulette::SetProfile}, {this, &PanelPopupRoulette::EnabledButton});
    return;
  }
  UIObjectRouletteMode* wheel = CurrentWheel();
  if (!wheel) return;
  wheel->View({this, &PanelPopupRoulette::SetProfile}, {this, &PanelPopupRoulette::EnabledButton}, m_menu);
  if (m_menu == FreeRoulette) wheel->SetFreePinEndEvent({this, &PanelPopupRoulette::FreeSpinEndEvent});
}

void PanelPopupRoulette::SetView() { ViewWheel(); }

void PanelPopupRoulette::OnClickBtn(SceneObject& btn) {
  SoundManager::Instance().PlayBtnSE(btn);
  if (&btn == btnExit) {
    Out();
    // OnOut does not reset m_menu, so it still names the wheel the player has just left.
    return PlayOfferAfter(m_menu);
  }
  if (m_barInUse < 0) return;
  const std::vector<Ref<SceneObject>>& buttons = m_bars[m_barInUse].buttons;
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
    // Buttons are known by address, and the index plus one is the tab's position.
    if (&btn == buttons[k]) return MenuAction(k + 1);
  }
}

void PanelPopupRoulette::PlayOfferAfter(Enum_RouletteType kind) {
  using Point = EventData::ExposureType;
  EventScheduleManager& deals = EventScheduleManager::Instance();
  switch (kind) {
    case FreeRoulette: deals.CheckData(Point::After_FreeRoulette); return;  // checked, never shown
    case PremiumRoulette: return deals.PlayScheduledEvent(Point::After_PrimeumRoulette);
    case LuxuryRoulette: return deals.PlayScheduledEvent(Point::After_LuxuryRoulette);
    case CashRoulette: return deals.PlayScheduledEvent(Point::After_CashRoulette);
    default: return;
  }
}

// The exit and tabCategory are always switched opposite to each other. Every failure path that
// ends a started action must get here with true, or the player is left with neither the exit nor
// Escape.
void PanelPopupRoulette::EnabledButton(bool enabled) {
  btnExit->SetActive(enabled);
  tabCategory->SetActive(!enabled);
}

void PanelPopupRoulette::SetProfile(bool is_collect) {
  RefreshProfile();
  if (!is_collect) return;
  if (m_menu == FreeRoulette) {
    // The loop never ends by itself, so the old one is stopped before a new one starts.
    StopSequence("EndinTimer");
    StartSequence("EndinTimer", EndinTimer());
  }
  for (const auto& tab : TableManager::GetRows<TableHeader_RouletteArray_New>()) {
    const auto wheel = TableManager::GetData<TableHeader_Roulette_New>(tab->RouletteID);
    // Matched by kind, not by position, so each tab that leads to the wheel just collected from
    // loses its marker.
    if (wheel && wheel->RouletteType == m_menu) ShowFreeMarkers(tab->Order, false);
  }
}

// Moves the player to another tab after a free spin, if the configuration asks for it. Step 0 acts
// after a plain free spin, step 1 after a video spin, and any other or missing value never. With
// step 1 and target 3, a video spin opens tab 3 and a plain one changes nothing. The target is a
// tab position and must be above 1, as 1 is the free tab itself.
void PanelPopupRoulette::FreeSpinEndEvent(bool is_vedio) {
  const std::optional<int> step = ConfigValues::FindInt("FreeSpinSwitchStep");
  if (!step || !((*step == 0 && !is_vedio) || (*step == 1 && is_vedio))) return;
  const std::optional<int> to = ConfigValues::FindInt("FreeSpinSwitchID");
  if (!to || *to <= 1) return;
  MenuAction(*to);
  // MenuAction does not touch the toggles, so a switch made in code has to set them itself.
  SetToggle(*to);
  ShowFreeMarkers(*to, false);
}

Sequence PanelPopupRoulette::EndinTimer() {
  while (true) {
    // Checked before the wait, so a fresh start does not lose half a second before the first text.
    if (IsCooling()) FreeTabsCooling();
    co_await Seconds(kTick);
  }
}

void PanelPopupRoulette::SetRouletteBgm(bool isExit) {
  SoundManager& sound = SoundManager::Instance();
  if (!rouletteBgm) rouletteBgm = sound.GetAudioClip(AttachedSoundData::AMB_ROULETTE);
  // Without a clip in the music source there is nothing to turn down. The volume returns to a
  // fixed 1.0, not to a remembered value.
  if (AudioSource* music = sound.GetSourceBGM(); music && music->Clip()) {
    music->SetVolume(isExit ? 1.0f : kMusicBeside);
  }
  isExit ? sound.StopEnvBGM(rouletteBgm) : sound.PlayEnvBGM(rouletteBgm);
}

void PanelPopupRoulette::OnPurchaseFail() {
  if (m_menu == CashRoulette) return modeRouletteCash->OnPurchaseFail();
  if (UIObjectRouletteMode* wheel = CurrentWheel()) wheel->OnPurchaseFail();
}

void PanelPopupRoulette::RequestRoulette() {
  if (m_menu == CashRoulette) return modeRouletteCash->RequestRoulette();
  if (UIObjectRouletteMode* wheel = CurrentWheel()) wheel->RequestRoulette();
}

void PanelPopupRoulette::OnResultRoulette(const Pack_ResultRoulette& packet) {
  if (packet.code != ErrCode::ErrorNone) {
    Debug::LogWarning("OnResultRoulette : " + EnumName(packet.code));
    // The wheel is set up again and the exit returned only once the player closes the box.
    PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"), [this] {
      SetView();
      EnabledButton(true);
    });
    return;
  }
  HapticManager::Instance().Play(HapticManager::Type::Impact_medium);
  tabCategory->SetActive(true);
  // The same state as EnabledButton(false), set before Spin; the exit comes back when
  // EnabledButton(true) is called.
  btnExit->SetActive(false);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_ROULETTE_START);
  if (m_menu == CashRoulette) return modeRouletteCash->Spin(packet);
  if (UIObjectRouletteMode* wheel = CurrentWheel()) wheel->Spin(packet);
}

void PanelPopupRoulette::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  // Results that come in while the panel is closed are dropped.
  if (!IsIn()) return;
  if (m_menu == CashRoulette) return modeRouletteCash->OnPurchaseItemResult(packet);
  if (UIObjectRouletteMode* wheel = CurrentWheel()) wheel->OnPurchaseItemResult(packet);
}

void PanelPopupRoulette::OnPeriodRewardResult(const Pack_PeriodResult& packet) {
  if (packet.errCode != ErrCode::ErrorNone) {
    Debug::LogWarning("OnPeriodRewardResult : " + EnumName(packet.errCode));
    // Leaves through the exit button's own handler, so its sound and the offer after the wheel
    // follow as with a tap.
    PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"), [this] { OnClickBtn(*btnExit); });
    return;
  }
  const auto center = TableManager::GetData<TableHeader_RewardCenter_New>(packet.requestTableID);
  // Other periodic rewards arrive in the same message, so only a claim of the free roulette type
  // may start a spin.
  if (center && center->CenterType == Enum_Periodic_RewardType::FreeRouletteItem) RequestRoulette();
}

void PanelPopupRoulette::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  const GlobalData& global = GlobalData::Instance();
  // The same consent answer can belong to another request; only one asked for on account of an ad
  // concerns the wheel.
  if (packet.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::Ad) return;
  // Null if the list is empty or its first widget is of another type. The notice below still shows
  // then, but no video is started.
  auto* free = dynamic_cast<UIObjectRouletteModeFree*>(modeRoulette.empty() ? nullptr : modeRoulette[0].Get());
  if (!CenterRewards::IsVideoAllowed()) {
    auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage");
    box->SetData(CommonDefines::MessageType::OK, Format(Localization::Get("ConsentTargetedVideoAdOfferWallNo"), ""),
                 PanelPopupMessage::CallbackVoid{});
    UIPopupPanelManager::PlayTopPopup(box, kConsentNoticeDepth);
    // A refusal plays no video: the free wheel takes the spin back, and the exit shows again.
    if (free) free->OnVideoFailed({kVideoSpin, 0});
    return;
  }
  // Names the free wheel's object as the requester, so the outcome goes to that widget and not to
  // this panel.
  if (free) CenterRewards::ShowVideo(kVideoSpin, {Ref<SceneObject>(&free->Node()), 0});
}

void PanelPopupRoulette::OnInAppPurchase(bool result, const PurchasedProductInfo* /*data*/,
                                         const std::string& /*error*/, bool /*is_canceled*/) {
  // Success starts nothing yet: the spin waits for OnInAppConsume. A failure gives the exit back
  // at once.
  if (result) return;
  EnabledButton(true);
  OnPurchaseFail();
}

void PanelPopupRoulette::OnInAppConsume(const std::string& product_id) {
  // An empty id is taken as a failed consumption and handled like a failed purchase.
  if (product_id.empty()) {
    EnabledButton(true);
    OnPurchaseFail();
    return;
  }
  const auto item = TableManager::GetItemData(TableManager::GetInAppItemID(product_id));
  // Only a roulette product starts a spin, and not while the free wheel is current, whose spins
  // are not bought.
  if (item && item->ItemType == Enum_ItemType::Roulette && m_menu != FreeRoulette) RequestRoulette();
}
