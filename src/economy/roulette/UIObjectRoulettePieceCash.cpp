/*
 * Deals the prizes to the lamps and runs one of two endless sequences over them, the idle show or
 * the spin. SetPieceItems deals and starts the idle show; SetData has to name the prize before
 * PlaySpin's light may stop. The callback reports the stop once, and the winning lamp goes on
 * flashing until a sequence is stopped by name. The length of the first lamp's flash paces both.
 */
#include "economy/roulette/UIObjectRoulettePieceCash.h"

#include <algorithm>

#include "base/Random.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRoulettePieceItemCash.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int kPatterns = 4;
constexpr int kMirrorPattern = 3;
constexpr int kRandomPattern = 2;
// This row follows a closed loop, 0 to 3, then 5, 9 down to 6, and 4, so the light can wrap back
// to 0.
constexpr int kRunningRow = 1;
constexpr float kTickingFrom = 2.5f;
// A lamp without its flash clip still paces the light, so that the spin ends.
constexpr float kLeastFlash = 0.1f;
// The idle show's mirrored pairs, by step; step 9 lights the whole board.
constexpr std::array<std::array<int, 2>, 10> kMirrored{
    {{1, 2}, {0, 3}, {4, 5}, {6, 9}, {7, 8}, {6, 9}, {4, 5}, {0, 3}, {1, 2}, {-1, -1}}};

// The light slows down in steps of half a second; the last pace holds.
float WaitFor(float elapsed, float flash, float last) {
  // With a flash of 0.5 seconds, the light at 1.2 seconds waits 0.5 / 6, about 0.08, and at 3.2
  // seconds a full second.
  constexpr std::array<std::pair<float, float>, 7> kPace{
      {{0.5f, 10}, {1.0f, 8}, {1.5f, 6}, {2.0f, 4}, {2.5f, 2}, {3.0f, 1}, {3.5f, 0.5f}}};
  for (const auto& [until, parts] : kPace) {
    if (elapsed < until) return flash / parts;
  }
  return last;
}

}  // namespace

float UIObjectRoulettePieceCash::FlashTime() const {
  return std::max(objPiece.empty() ? 0 : objPiece.front()->GetAnimatinoPlayTime(), kLeastFlash);
}

void UIObjectRoulettePieceCash::Flash(int lamp) {
  if (lamp >= 0 && lamp < static_cast<int>(objPiece.size())) objPiece[lamp]->PlayEffect();
}

void UIObjectRoulettePieceCash::SetPiece(UIObjectRoulettePieceItemCash& piece, int n,
                                         std::vector<RowPtr<TableHeader_RoulettePannel>>& list) {
  piece.SetData(list[n]);
  // Dealt rows leave the list, so none lands on two lamps.
  list.erase(list.begin() + n);
}

void UIObjectRoulettePieceCash::SetPieceItems(const TableHeader_Roulette_New& roulette_data) {
  std::vector<RowPtr<TableHeader_RoulettePannel>> list = RouletteRows::PiecesOf(roulette_data);
  const int count = std::min(static_cast<int>(list.size()), static_cast<int>(objPiece.size()));
  for (int lamp = 0; lamp < count; ++lamp) {
    // The last row is drawn only once it is alone: ten rows on ten lamps put it on the last lamp.
    SetPiece(*objPiece[lamp], RouletteRows::DrawBelowLast(static_cast<int>(list.size())), list);
  }
  for (int lamp = count; lamp < static_cast<int>(objPiece.size()); ++lamp) objPiece[lamp]->SetData(nullptr);
  StopSequence("DefaultAnimation");
  StopSequence("RewardAnimation");
  StartSequence("DefaultAnimation", DefaultAnimation());
}

void UIObjectRoulettePieceCash::PlaySpin(RouletteCashRewardCallback callback) {
  m_callback = std::move(callback);
  StopSequence("DefaultAnimation");
  StopSequence("RewardAnimation");
  StartSequence("RewardAnimation", RewardAnimation());
}

Sequence UIObjectRoulettePieceCash::DefaultAnimation() {
  const float flash = FlashTime();
  int pattern = Random::Range(0, kPatterns);
  int step = 0;
  while (true) {
    if (pattern < kRandomPattern) {
      Flash(_pattern[pattern][step]);
    } else if (pattern == kRandomPattern) {
      Flash(_pattern[0][Random::Range(0, kLamps)]);
    } else if (step == kLamps - 1) {
      for (int lamp = 0; lamp < kLamps; ++lamp) Flash(lamp);
    } else {
      for (const int lamp : kMirrored[step]) Flash(lamp);
    }
    // Two flash lengths let each flash finish, with a pause, before the next step.
    co_await Seconds(2 * flash);
    if (++step >= kLamps) {
      step = 0;
      pattern = Random::Range(0, kPatterns);
    }
  }
}

Sequence UIObjectRoulettePieceCash::RewardAnimation() {
  const float flash = FlashTime();
  SoundManager& sound = SoundManager::Instance();
  sound.PlayLoopClip(AttachedSoundData::UI_ROULETTE_CASH_PIN);
  bool isLooping = true;
  int step = 0;
  float elapsed = 0;
  float wait = flash / 10;
  bool isFound = false;
  bool isJustFound = false;
  int stepsPastTime = 0;  // a board without the prize stops after one more lap, wherever the light is
  while (true) {
    const int lamp = _pattern[kRunningRow][step];
    Flash(lamp);
    wait = WaitFor(elapsed, flash, wait);
    // The step no longer advances after the stop, so this pass flashes the same lamp again and
    // starts its glow once; later passes only flash it.
    if (isJustFound) {
      wait = 2 * flash;
      objPiece[lamp]->PlayReward();
      isJustFound = false;
    } else if (isFound) {
      wait = 2 * flash;
    }
    elapsed += wait;
    co_await Seconds(wait);
    if (isFound) continue;

    const bool holdsPrize = objPiece[lamp]->GetReward(m_rewardId);
    // The counter rises only on lamps without the prize once the time is up. A prize on the board
    // is met within ten steps, so only a missing one lets the count reach 11.
    if (elapsed >= kSpinTime && (holdsPrize || ++stepsPastTime > kLamps)) {
      isFound = isJustFound = true;
      if (isLooping) sound.StopLoopClip(AttachedSoundData::UI_ROULETTE_CASH_PIN);
      isLooping = false;
      if (m_callback) m_callback();
      continue;
    }
    if (elapsed >= kTickingFrom) {
      // From here the looping sound gives way to one tick for each step, which follows the slowing
      // light.
      if (isLooping) sound.StopLoopClip(AttachedSoundData::UI_ROULETTE_CASH_PIN);
      isLooping = false;
      sound.PlaySE(AttachedSoundData::UI_ROULETTE_CASH_PIN);
    }
    step = (step + 1) % kLamps;
  }
}
