/*
 * Writes the round or the arrow count on the banner and brings it up. Both Activate overloads set
 * the text first and end in SetActivate, which shows the node, restarts the clip and plays the
 * sound.
 */
#include "hud/turn/UIObjectTurn.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "play/rules/RoundInfo.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

void UIObjectTurn::SetData(const UserData& /*data*/) { labelRound->SetText(""); }

void UIObjectTurn::Activate(const RoundInfo& roundInfo, const PlayerPtr& /*nextPlayer*/, bool /*isFirstRoundPlay*/) {
  // set_count starts from zero here, so 0 reads as round 1.
  labelRound->SetText(ToText(roundInfo.set_count + 1));
  SetActivate();
}

void UIObjectTurn::Activate(int currArrow, int maxArrow, const PlayerPtr& /*nextPlayer*/, bool /*isFirstRoundPlay*/) {
  labelRound->SetText(Format("{0}/{1}", currArrow, maxArrow));
  SetActivate();
}

void UIObjectTurn::OnAniTurnIn() { SoundManager::Instance().PlaySE(AttachedSoundData::UI_TURN_IN); }

void UIObjectTurn::SetActivate() {
  Node().SetActive(true);
  AniUtility::ResetPlay(aniCtrl, TURN_ANI_NAME);
  OnAniTurnIn();
}
