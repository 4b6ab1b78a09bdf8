/*
 * Runs the choice of a bingo card against a clock. Show forgets the last choice, fills the cards
 * and starts a sequence that waits for the intro, fills the timer sprite and ends in StartGame,
 * which sends the selected card. A tap only moves m_selectedOffset, and DirectPlay goes to
 * StartGame without a clock. Finish pulses the chosen card and then fades the choice out.
 */
#include "hud/versus/UIObjectBingoIntroEff.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "hud/board/UIObjectScoreMarker.h"
#include "online/session/MatchNetworkFrame.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int kRowLength = 4;

}  // namespace

void UIObjectBingoIntroEff::OnCreate() {
  // All cards share one handler, which finds the tapped one by comparing addresses.
  for (SceneObject* board : objBoard) TouchArea::Of(*board).onClick = {this, &UIObjectBingoIntroEff::OnClickBtn};
}

void UIObjectBingoIntroEff::Offer(const Boards& boards) {
  size_t card = 0;
  // The map hands out its boards in ascending key order, and the key itself is not passed on.
  // Boards beyond the last marker are dropped; with fewer boards, the later markers keep what they
  // had.
  for (const auto& [offset, numbers] : boards) {
    if (card >= scriptMarker.size()) break;
    scriptMarker[card++]->SetData(numbers);
  }
}

void UIObjectBingoIntroEff::DirectPlay(const Boards& boards) {
  Offer(boards);
  StartGame();
}

void UIObjectBingoIntroEff::Show(const Boards& boards) {
  // -1 stands for no choice. Without this reset, a clock that runs out would send the card picked
  // in an earlier round instead of the first one.
  m_selectedOffset = -1;
  for (UIObjectScoreMarker* marker : scriptMarker) marker->SetEnabled(false);
  Offer(boards);
  for (SceneObject* board : objBoard) {
    board->SetLocalPosition(Vec3(0));
    board->SetLocalScale(Vec3(1));
  }
  sprTimer->SetFillAmount(0);
  // A clock left from an earlier Show must not reach StartGame beside the new one.
  m_timer.Stop();
  // The value that SafePlay returns becomes the delay, so the countdown waits for the intro.
  m_timer = StartSequence(SetTimer(AniUtility::SafePlay(aniSelf, "BingoIntro")));
}

Sequence UIObjectBingoIntroEff::SetTimer(float delay) {
  co_await Seconds(delay);
  const auto choice = StaticUtil::StringToTimeSpan(TableManager::GetConfigValue<std::string>("SelectBingoBoardTime"));
  const auto total = static_cast<float>(choice.TotalSeconds());
  float remaining = total;
  for (float last = Time::RealNow(); remaining > 0; co_await NextFrame()) {
    // Real time between frames is subtracted, so the frame rate does not change the length of the
    // choice. With a total of 10 and 4 remaining, the fill is 1 - 4 / 10 = 0.6. The last frame can
    // push remaining below zero, and max keeps the fill at 1. A configured time of zero skips the
    // loop and starts at once.
    const float now = Time::RealNow();
    remaining -= now - last;
    last = now;
    sprTimer->SetFillAmount(total > 0 ? 1 - std::max(remaining, 0.f) / total : 1);
  }
  sprTimer->SetFillAmount(1);
  StartGame();
}

void UIObjectBingoIntroEff::OnClickBtn(SceneObject& card) {
  SoundManager::Instance().PlayBtnSE(card);
  for (int i = 0; i < std::ssize(objBoard) && i < std::ssize(scriptMarker); ++i) {
    if (objBoard[i] != &card) continue;
    // The old mark goes off before the new one comes on, so tapping the selected card again leaves
    // it marked.
    if (m_selectedOffset >= 0 && m_selectedOffset < std::ssize(scriptMarker)) {
      scriptMarker[m_selectedOffset]->SetEnabled(false);
    }
    scriptMarker[i]->SetEnabled(true);
    m_selectedOffset = i;
  }
}

// Sends the chosen card; the rival's arrives on its own.
void UIObjectBingoIntroEff::StartGame() {
  // StartGame is public and may come before the time is up; the countdown must not then start the
  // game again.
  m_timer.Stop();
  if (scriptMarker.empty()) return;
  // With no valid choice, the first card is taken and marked as if it had been tapped.
  if (m_selectedOffset < 0 || m_selectedOffset >= std::ssize(scriptMarker)) {
    m_selectedOffset = 0;
    scriptMarker[0]->SetEnabled(true);
  }
  const std::vector<uint16_t> numbers = scriptMarker[m_selectedOffset]->GetData();
  Debug::LogWarning(Format("My Bingo offset = {0}", m_selectedOffset));
  std::string list = "list = ";
  for (const uint16_t number : numbers) list += Format("{0}, ", number);
  Debug::LogWarning(list);
  // Only the rows that the card has.
  for (size_t row = 0; row + kRowLength <= numbers.size() && row < 4 * kRowLength; row += kRowLength) {
    // Sixteen numbers give rows at 0, 4, 8 and 12. Ten would give rows at 0 and 4, and the last
    // two would appear only in the list above.
    std::string line;
    for (size_t i = row; i < row + kRowLength; ++i) line += Format("[{0}]", numbers[i]);
    Debug::LogWarning(line);
  }
  UserManager::LocalPlayer()->AddBingoData(numbers);
  MatchNetworkFrame::Instance().RequestBingoBlockSelect(m_selectedOffset);
}

// The chosen card pulses, and the choice fades once it has.
void UIObjectBingoIntroEff::Finish() {
  const float wait = m_selectedOffset >= 0 && m_selectedOffset < std::ssize(scriptMarker)
                         ? scriptMarker[m_selectedOffset]->PlayAnimation()
                         : 0;
  // A repeated Finish replaces the pending fade instead of adding a second one.
  CancelInvoke(&UIObjectBingoIntroEff::IvkFinish);
  Invoke(&UIObjectBingoIntroEff::IvkFinish, wait);
}

// A choice made at once was never shown, and its fade would bring it up only to take it away.
void UIObjectBingoIntroEff::IvkFinish() {
  if (Node().IsActiveInHierarchy()) AniUtility::SafePlay(aniSelf, "BingoOutro");
}

void UIObjectBingoIntroEff::Clear() {
  // m_selectedOffset is left alone, so SelectedOffset still answers until the next Show.
  m_timer.Stop();
  CancelInvoke(&UIObjectBingoIntroEff::IvkFinish);
  for (UIObjectScoreMarker* marker : scriptMarker) marker->Clear();
}
