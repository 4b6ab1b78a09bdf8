/*
 * Runs the saga's stage road: it loads the grades, hands them to the trail and places the player's
 * marker by them. When a new stage has just been won, the marker starts one stage back and walks
 * to the current one under a cover, and the trail then opens. Otherwise the marker stands at its
 * goal at once. A second sequence updates hearts and their timer each frame until the panel is
 * hidden. SetData has to come before the showing, because OnIn passes on its callbacks and flag.
 */
#include "lobby/saga/PanelSagaSelect.h"

#include "base/Clock.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Picture.h"
#include "lobby/saga/SagaTrail.h"
#include "lobby/saga/UIObjectChallenge.h"
#include "online/session/MessageBindings.h"
#include "social/profile/UIObjectProfile.h"

using CommonDefines::GameMode;

namespace {

// In world units; the step is for one frame and one axis.
constexpr float kMarkerHeight = 0.12f;
// A gap of 0.35 on one axis takes 100 frames. The axes move separately, so the path is diagonal
// until the shorter one is done.
constexpr float kMarkerStep = 0.0035f;

constexpr std::string_view kVisitedKey = "unlock_challenge";

bool IsOfflineChoice() { return GlobalData::Instance().game_mode2 == GameMode::Offline; }
// Drops whatever lies beyond two decimals, so 1.234 and 1.238 both give 123 and count as the same
// place.
int Hundredths(float value) { return static_cast<int>(value * 100); }

// One grade for each stage of the table. The saved record is made to fit.
SagaGrades LoadGrades() {
  GlobalData& global = GlobalData::Instance();
  std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  std::vector<int> grades = record ? record->Grades() : std::vector<int>();
  // Fits the list to the table: 40 saved grades and 50 stages gain ten zeros, while a longer list
  // loses its tail. Code that indexes by stage can then rely on the length.
  grades.resize(TableManager::GetRows<TableHeader_ChallengeSagaData>().size());
  if (record) {
    record->SetGrades(grades);
    record->time = Clock::UtcNow().Ticks();
    global.SaveSagaDataInLocal(*record);
  } else {
    // With no record yet, one is created, and the grades returned are all zero.
    global.CreateSagaDataInLocal();
  }
  return {grades};
}

}  // namespace

void PanelSagaSelect::SetData(UIObjectMenu::ClickHook action, Delegate<void()> actionStart, bool bNextStage) {
  m_callback = std::move(action);
  m_actionStart = std::move(actionStart);
  m_bPopupNextStage = bNextStage;
}

void PanelSagaSelect::UpdateProfile() {
  if (m_profile) m_profile->SetData(UserManager::Instance().LocalUser());
}

void PanelSagaSelect::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelSagaSelect::OnPurchaseItemResult);
  bind.On(GS2CProtocol::GiftInfos, eMethodSequence::Third, &PanelSagaSelect::OnGiftsChanged);
  bind.On(GS2CProtocol::NotifyUserSocialGiftInfo, eMethodSequence::Third, &PanelSagaSelect::OnGiftsChanged);
}

void PanelSagaSelect::OnAwake() {
  Super::OnAwake();
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::StaminaSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::All);
  m_menu->Node().SetActive(!IsOfflineChoice());
  GetAttachedObject("ItemBarBottom_Offline")->SetActive(IsOfflineChoice());

  trail->Build();
  if (Preferences::GetString(kVisitedKey).empty()) Preferences::SetString(kVisitedKey, "true");
}

void PanelSagaSelect::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  GlobalData& global = GlobalData::Instance();
  if (!IsOfflineChoice()) {
    m_menu->SetMenuClickEvent(m_callback);
    m_menu->SetBadge();
  }
  if (global.game_mode != GameMode::Offline) global.game_mode = GameMode::Saga;
  m_profile->SetNetMode(global.game_mode != GameMode::Offline);

  // Read and cleared in one step, so the walk plays once and the next showing starts with the
  // marker in place.
  const bool isOpening = std::exchange(global.challenge_move_event, false);
  // Must come before the uses of trail->Grades() below, which would otherwise still give the
  // stages of the last showing.
  trail->SetStages(LoadGrades(), m_actionStart, isOpening);
  trail->MoveLastStage();
  const int current = trail->Grades().CurrentStage();
  LogManager::SendLog(LogManager::eEventType::Stage_n_Select, current);
  // With 7 of 50 stages cleared the current one is 8, so an opening puts the marker on 7 and lets
  // it walk to 8.
  PlaceMarker(isOpening ? current - 1 : current);
  UpdateProfile();

  objCover->SetActive(isOpening);
  if (isOpening) {
    // The walk opens the next stage's popup itself when it ends, which is why the other branch
    // must not do so during an opening.
    StartSequence(WalkToCurrentStage());
  } else if (m_bPopupNextStage) {
    PopupSagaInfo();
  }
  StartSequence(EndinTimer());
}

void PanelSagaSelect::OnFocus() {
  Super::OnFocus();
  GlobalData& global = GlobalData::Instance();
  global.SetNewItemData();
  m_profile->SetNetMode(global.IsNetPlay());
  if (global.IsNetPlay()) m_menu->SetBadge();
  UpdateProfile();
  trail->ComputeAreaMemoryPool();
}

void PanelSagaSelect::OnOut() {
  Super::OnOut();
  LogManager::SendLog(LogManager::eEventType::Stage_n_Close_Popup, trail->Grades().CurrentStage());
  if (GlobalData::Instance().IsNetPlay()) m_profile->Clear();
  // EndinTimer has no end of its own and is stopped here.
  StopAllSequences();
}

void PanelSagaSelect::OnEventEscape() { m_menu->SetBackState(); }
void PanelSagaSelect::OnGiftsChanged() { m_menu->SetGiftboxBadge(); }

void PanelSagaSelect::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  if (packet.errCode == ErrCode::ErrorNone) UpdateProfile();
}

void PanelSagaSelect::PlaceMarker(int stage) {
  const SceneObject* node = trail->NodeOf(stage);
  // A stage without a node leaves the marker and its picture untouched.
  if (!node) return;
  objMyPic->SetPosition(node->Position() + kUp * kMarkerHeight);
  const Player& player = *UserManager::LocalPlayer();
  m_photo.Show(*texMyPic, player.FBUserID, player.NickName(), false);
}

void PanelSagaSelect::PopupSagaInfo() {
  // The stored key is the stage last chosen, so after stage 7 the popup for stage 8 opens.
  const int next = Preferences::GetInt(UIObjectChallenge::kChosenStageKey) + 1;
  UIObjectChallenge::OpenStage(next, trail->Grades(), m_actionStart);
}

// False once the marker has arrived.
bool PanelSagaSelect::StepMarkerTowards(const SceneObject& node) {
  const Vec3 from = objMyPic->Position();
  const Vec3 foot = node.Position();
  // The marker floats kMarkerHeight above its node, so that height is taken off before the two are
  // compared.
  if (Hundredths(from.x) == Hundredths(foot.x) && Hundredths(from.y - kMarkerHeight) == Hundredths(foot.y)) {
    return false;
  }
  const Vec3 goal = foot + kUp * kMarkerHeight;
  // MoveTowards stops at the goal instead of passing it, so the marker cannot swing back and forth
  // around the node. Depth is not stepped but taken over at once.
  const Vec3 to{Math::MoveTowards(from.x, goal.x, kMarkerStep), Math::MoveTowards(from.y, goal.y, kMarkerStep), goal.z};
  objMyPic->SetPosition(to);
  return to != goal;  // at some heights, rounding keeps the hundredths apart even there
}

Sequence PanelSagaSelect::WalkToCurrentStage() {
  const Ref<SceneObject> node = trail->NodeOf(trail->Grades().CurrentStage());
  while (node && StepMarkerTowards(*node)) co_await NextFrame();
  // Open returns the length of the opening in seconds; finishing it sooner would cut it short.
  co_await Seconds(trail->Open());
  trail->FinishOpening();
  if (m_bPopupNextStage) PopupSagaInfo();
  // Lifted last, so that touches stay held off until the popup has been asked for.
  objCover->SetActive(false);
}

Sequence PanelSagaSelect::EndinTimer() {
  while (true) {
    // The player is looked up anew each frame and may be absent. The shared pointer keeps it alive
    // through the update and is let go before the wait.
    if (const std::shared_ptr<Player> player = UserManager::LocalPlayer(); player && player->NeedHeartUpdate()) {
      player->UpdateHeart();
      UpdateProfile();
    }
    m_profile->SetStaminaTimer();
    // Gives control back once per frame; without it the loop would never return.
    co_await NextFrame();
  }
}
