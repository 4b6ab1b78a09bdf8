/*
 * Turns the text typed into the popup into an action. OK passes it to Submit, which lowercases it,
 * compares it whole with the delete word and otherwise looks for a command word and a number
 * behind the first space. Deleting sends the request first and wipes the local preferences only if
 * that succeeds. The saga command rewrites the local save, while the purse commands send new
 * totals, not differences, through the network manager.
 */
#include "services/options/PanelPopupDeleteAccount.h"

#include <limits>

#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/NetworkManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

constexpr std::string_view kDeleteWord = "delete";
constexpr int kTopGrade = 3;

// The text after the first space, up to the next one.
std::string_view SecondWord(std::string_view text) {
  // For "chip 500 x" the view becomes "500 x" and then "500". Two spaces in a row give an empty
  // word. The result points into the caller's string, which must outlive it.
  const size_t first = text.find(' ');
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first + 1);
  return text.substr(0, text.find(' '));
}

// None when the sum would not fit or would be below zero.
std::optional<std::int64_t> NewBalance(std::int64_t balance, std::int64_t amount) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Tested before adding, since signed overflow is undefined. With amount 10 a balance above kMax
  // - 10 is refused; a negative amount is held against kMin the same way.
  if (amount > 0 ? balance > kMax - amount : balance < kMin - amount) return std::nullopt;
  const std::int64_t total = balance + amount;
  return total < 0 ? std::nullopt : std::optional(total);
}

}  // namespace

void PanelPopupDeleteAccount::OnCreate() {
  Super::OnCreate();
  for (SceneObject* button : {btnClose.Get(), btnOk.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupDeleteAccount::OnClickBtn};
  }
}

void PanelPopupDeleteAccount::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  objInput->SetValue("");
}

void PanelPopupDeleteAccount::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();
  if (Submit(labelText->GetText())) Out();
}

bool PanelPopupDeleteAccount::Submit(std::string_view typed) {
  const std::string text = Text::ToLower(typed);
  Debug::Log("text: " + text);
  if (text == kDeleteWord) {
    DeleteAccount();
    // True even when the request failed: the popup closes and the message tells of it.
    return true;
  }
  const std::string_view word = SecondWord(text);
  if (Text::Contains(text, "clear")) {
    if (const auto count = Text::TryParse<int>(word)) ClearSaga(*count);
  } else if (Text::Contains(text, "chip") || Text::Contains(text, "cash")) {
    if (const auto amount = Text::TryParse<std::int64_t>(word)) AddToPurse(Text::Contains(text, "chip"), *amount);
  }
  return false;
}

void PanelPopupDeleteAccount::DeleteAccount() {
  if (!NetworkManager::Instance().RequestDelete()) return PanelPopupMessage::ShowOk({}, "Failed to delete");
  Preferences::DeleteAll();
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupDeleteComplete"));
}

void PanelPopupDeleteAccount::ClearSaga(int count) {
  GlobalData& global = GlobalData::Instance();
  if (Preferences::GetString("SagaData").empty()) return;
  std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  // Stored text that yields no record is replaced by a fresh one, and no grades are set in this
  // call.
  if (!record) return global.CreateSagaDataInLocal();

  std::vector<std::string> grades = Text::Split(record->sagadata, ',');
  for (size_t i = 0; i < grades.size(); ++i) {
    // With count 2, "1,0,0" becomes "3,3,0". The first stage is set even for a count of 0 or less,
    // and a count past the end stops at the list's size.
    if (i == 0 || static_cast<int>(i) < count) grades[i] = std::to_string(kTopGrade);
  }
  record->sagadata = Text::Join(grades, ",");
  record->time = Clock::UtcNow().Ticks();
  global.SaveSagaDataInLocal(*record);
}

// A total that would overflow or fall below zero is never written to the account.
void PanelPopupDeleteAccount::AddToPurse(bool isChip, std::int64_t amount) {
  const Player& player = *UserManager::LocalPlayer();
  const auto total = NewBalance(isChip ? player.Chip() : player.Cash(), amount);
  if (!total) return;
  NetworkManager& network = NetworkManager::Instance();
  isChip ? network.UpdateChip(*total) : network.UpdateCash(*total);
  network.UpdateProfile();
}
