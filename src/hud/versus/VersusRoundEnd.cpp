/*
 * Restarts the round-end cut scene with its sound, resets the shared effect layer and reports the
 * clip's length.
 */
#include "hud/versus/VersusRoundEnd.h"

#include "engine/animation/Animation.h"
#include "hud/common/Replay.h"
#include "hud/common/UIEffectManager.h"
#include "shell/sound/SoundManager.h"

namespace VersusRoundEnd {

float Show(SceneObject& roundEndEff, Camera* panelCamera) {
  Replay(roundEndEff);
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_FINISH);
  if (UIEffectManager* effects = UIEffectManager::Instance()) {
    // The camera is set after the clearing, so that it is still in place when this returns.
    effects->Clear();
    effects->SetUICamera(panelCamera);
  }
  const auto* animation = roundEndEff.GetComponent<Animation>();
  const auto clip = animation ? animation->DefaultClip() : nullptr;
  // Without an Animation or a default clip the answer is 0, which leaves the caller nothing to
  // wait for.
  return clip ? clip->length : 0;
}

void PlayVoice(AttachedSoundData voice) { SoundManager::Instance().PlaySE(voice); }

}  // namespace VersusRoundEnd
