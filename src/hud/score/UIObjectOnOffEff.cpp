#include "hud/score/UIObjectOnOffEff.h"

#include "engine/animation/Animation.h"
#include "hud/common/Replay.h"
#include "shell/animation/AniUtility.h"

void UIObjectOnOffEff::Activate(int /*score*/) { Show({}); }

void UIObjectOnOffEff::Clear() {
  CancelInvoke(&UIObjectOnOffEff::IvkPlayEnd);
  objSelf->SetActive(false);
}

void UIObjectOnOffEff::Show(std::string_view clip) {
  CancelInvoke(&UIObjectOnOffEff::IvkPlayEnd);  // the end of the last showing would cut this one short
  Replay(*objSelf);
  Invoke(&UIObjectOnOffEff::IvkPlayEnd, AniUtility::SafePlay(aniSelf, clip));
}
