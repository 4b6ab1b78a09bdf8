#pragma once

#include "core/AttachedSoundData.h"
#include "engine/scene/SceneObject.h"

class Camera;

// The start and round-end cut scenes of the rush and random panels.
namespace VersusRoundEnd {

// Plays the round end and resets the HUD's shared layer, which is then given the panel's camera again: another set
// may follow, and its aim needs that camera. Answers how long the cut scene lasts.
float Show(SceneObject& roundEndEff, Camera* panelCamera);
void PlayVoice(AttachedSoundData voice);

}  // namespace VersusRoundEnd
