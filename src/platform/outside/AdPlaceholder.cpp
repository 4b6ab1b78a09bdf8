/*
 * Runs a card that counts down and then reports whether it was watched to the end. Show creates
 * the card and stores the callback; OnUpdate, the skip button and the back key all finish through
 * Close.
 */
#include "platform/outside/AdPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "engine/archives/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"

void AdPlaceholder::Show(Done done) {
  SceneObject& card = Resources::Load<Template>("UI/AdPlaceholder")->Instantiate();
  card.KeepAcrossScenes();  // whoever waits for the ad must hear its end
  card.GetComponent<AdPlaceholder>()->m_done = std::move(done);
}

bool AdPlaceholder::IsShowing() { return Scenes::FindComponent<AdPlaceholder>() != nullptr; }

void AdPlaceholder::OnCreate() {
  TouchArea::Of(*btnSkip).onClick = {this, [this](SceneObject&) { Close(false); }};
}

void AdPlaceholder::OnUpdate() {
  // The cap keeps the bar from overfilling on a long frame.
  m_elapsed = std::min(m_elapsed + Time::UnscaledDelta(), kSeconds);
  spriteProgress->SetFillAmount(m_elapsed / kSeconds);
  // Rounded up and never below 1: after 1.2 of 3 seconds, 1.8 remain and the label shows 2.
  labelSeconds->SetText(ToText(std::max(1, static_cast<int>(std::ceil(kSeconds - m_elapsed)))));
  // Returning here keeps a back press in the same frame from closing the card twice.
  if (m_elapsed >= kSeconds) return Close(true);
  if (Input::IsBackPressed()) Close(false);
}

void AdPlaceholder::Close(bool wasWatched) {
  Node().Destroy();
  // The callback is taken out of m_done before it runs.
  std::exchange(m_done, nullptr)(wasWatched);
}
