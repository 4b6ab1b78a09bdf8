/*
 * Shows how a match ended. Play writes both names, turns the end type and the match's flags into
 * one display or a row of trophies, and starts the matching animation and sounds. ShowDisplay only
 * switches things on, so Clear has to run before the next Play, or an old display would stay up
 * beside the new one.
 */
#include "hud/versus/UIObjectGameResult.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "play/match/InGameManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

using EndType = CommonDefines::MatchEndType;

namespace {

constexpr int kFullTrophies = 5;

}  // namespace

void UIObjectGameResult::ShowDisplay(DrawDisplayType type) {
  const auto index = static_cast<size_t>(type);
  // A type without an object in the list shows nothing.
  if (index < objDrawDisplay.size()) objDrawDisplay[index]->SetActive(true);
}

void UIObjectGameResult::SetTrophies(int mine, int rival) {
  // Index 0 is the local player and 1 the rival, the same order as playerData.
  const int counts[] = {mine, rival};
  for (int side = 0; side < 2 && side < std::ssize(playerData); ++side) {
    const auto& trophies = playerData[side].objTrophy;
    // Lights the first ones and turns the rest off: a count of 3 out of 5 leaves 0 to 2 on. A
    // count above the number of trophies lights them all.
    for (int i = 0; i < std::ssize(trophies); ++i) trophies[i]->SetActive(i < counts[side]);
  }
}

void UIObjectGameResult::Play(EndType end_type, const PlayerPtr& winner, const PlayerPtr& /*loser*/) {
  objSelf->SetActive(true);
  UserManager& users = UserManager::Instance();
  // Both players have to exist here: their names, and in a draw their scores, are read through
  // these pointers.
  const PlayerPtr me = UserManager::LocalPlayer();
  const PlayerPtr rival = UserManager::RivalPlayer();
  if (playerData.size() >= 2) {
    playerData[0].labelName->SetText(me->NickName());
    playerData[1].labelName->SetText(rival->NickName());
  }
  // Null when there is no match manager; both flags below are then false and a win or loss shows
  // trophies.
  const auto* match = InGameManager::Instance_noneCreate();
  const bool isLeft = match && match->IsUnearnedWin();
  const bool isShootoff = match && match->IsExtendedMode();
  // A winner that is neither player reads as a draw.
  if (end_type == EndType::HasWinner && !(winner && users.GetPlayerData(winner->SessionID))) end_type = EndType::Draw;
  SoundManager& sounds = SoundManager::Instance();
  switch (end_type) {
    case EndType::HasWinner:
      if (users.IsLocalPlayer(winner)) {
        // A rival who left takes precedence over a shootoff, so a match with both flags shows
        // QuitUser. Either way the display replaces the trophies, and the sounds stay the same.
        if (isLeft || isShootoff) {
          ShowDisplay(isLeft ? DrawDisplayType::QuitUser : DrawDisplayType::ShootoffWin);
          AniUtility::SafePlay(aniCtrl, ANI_NAME[1]);
        } else {
          // An ordinary win shows the full row against none, not the points actually scored.
          SetTrophies(kFullTrophies, 0);
          AniUtility::SafePlay(aniCtrl, ANI_NAME[0]);
        }
        sounds.PlaySE(audioWinSE);
        sounds.PlaySE(audioWin);
      } else {
        // Only the shootoff matters on the losing side; isLeft is not looked at here.
        if (isShootoff) {
          ShowDisplay(DrawDisplayType::ShootoffLose);
          AniUtility::SafePlay(aniCtrl, ANI_NAME[5]);
        } else {
          SetTrophies(0, kFullTrophies);
          AniUtility::SafePlay(aniCtrl, ANI_NAME[2]);
        }
        sounds.PlaySE(audioLoseSE);
        sounds.PlaySE(audioLose);
      }
      break;
    case EndType::NoPlay:
      // Has an animation but no sound of its own, as has a draw.
      ShowDisplay(DrawDisplayType::NoPlay);
      AniUtility::SafePlay(aniCtrl, ANI_NAME[4]);
      break;
    case EndType::Draw:
      // A draw names no winner or loser: the set points are the player's and the rival's.
      SetTrophies(me->GetTotalScore(), rival->GetTotalScore());
      AniUtility::SafePlay(aniCtrl, ANI_NAME[3]);
      break;
    default: break;
  }
}

void UIObjectGameResult::Clear() {
  for (SceneObject* display : objDrawDisplay) display->SetActive(false);
  for (PlayerData& side : playerData) side.labelName->SetText("");
  SetTrophies(0, 0);
  // The animation stops before its object is switched off, so the next Play starts from a stopped
  // one.
  AniUtility::SafeStop(aniCtrl);
  objSelf->SetActive(false);
}
