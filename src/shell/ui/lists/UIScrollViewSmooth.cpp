/*
 * Turns the first drag event of a press into one step of the carousel. Drag reads the centred
 * slot's name as an index, picks a neighbour by the direction of the finger, and has scriptCenter
 * centre the slot bearing that name.
 */
#include "shell/ui/lists/UIScrollViewSmooth.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/widgets/CenterOnChild.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

UIScrollViewSmooth::UIScrollViewSmooth() { movement = Movement::Horizontal; }

void UIScrollViewSmooth::Initialize(std::vector<Ref<SceneObject>> itemList, int max_count) {
  m_listItems = std::move(itemList);
  m_maxCount = max_count;
}

void UIScrollViewSmooth::SetItemCenter(int index) {
  const auto item = std::ranges::find_if(m_listItems, [name = std::to_string(index)](const Ref<SceneObject>& slot) {
    // Inactive slots may still bear an old index, so they are passed over; without a match nothing
    // moves.
    return slot && slot->name == name && slot->IsActiveSelf();
  });
  if (item != m_listItems.end()) scriptCenter->CenterOn(**item);
}

void UIScrollViewSmooth::Press(bool isPressed) {
  m_dragCount = 0;
  ScrollView::Press(isPressed);
}

void UIScrollViewSmooth::Drag() {
  // The count restarts with each Press, so later drag events of the same press are ignored, even
  // if the first found no centred item.
  if (!IsPressed() || ++m_dragCount > 1) return;
  const SceneObject* centered = wrapContent->GetCenterItem();
  const std::optional<int> index = centered ? Text::TryParse<int>(centered->name) : std::nullopt;
  if (index) SetItemCenter(TakeFingerTravel() < 0 ? std::min(*index + 1, m_maxCount) : std::max(*index - 1, 0));
}
