/*
 * Writes the text, replays the component's node, then plays the attached sound unless it is None.
 */
#include "hud/versus/UIObjectMatchResult.h"

#include "engine/widgets/Label.h"
#include "hud/common/Replay.h"
#include "shell/sound/SoundManager.h"

void UIObjectMatchResult::Show(std::string_view text) {
  labelScore->SetText(text);
  Replay(Node());
  if (audioResult != AttachedSoundData::None) SoundManager::Instance().PlaySE(audioResult);
}
