/*
 * Writes a set of numbers into the labels and keeps them for GetData.
 */
#include "hud/board/UIObjectScoreMarker.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "shell/animation/AniUtility.h"

void UIObjectScoreMarker::SetData(std::vector<uint16_t> numbers) {
  _list = std::move(numbers);
  // With five labels and three numbers the last two labels are emptied. Numbers beyond the labels
  // are kept but not shown.
  for (size_t i = 0; i < labelScores.size(); ++i) labelScores[i]->SetText(i < _list.size() ? ToText(_list[i]) : "");
}

void UIObjectScoreMarker::Clear() {
  SetData({});
  objContent->SetLocalPosition(Vec3(0));
  objContent->SetLocalScale(Vec3(1));
}

void UIObjectScoreMarker::SetEnabled(bool isSelected) { objSelect->SetActive(isSelected); }

float UIObjectScoreMarker::PlayAnimation() { return AniUtility::SafePlay(aniSelf, {}); }
