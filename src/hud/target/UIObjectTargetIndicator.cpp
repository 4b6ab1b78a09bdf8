/*
 * Runs SetUp once, whichever of OnCreate and Activate comes first.
 */
#include "hud/target/UIObjectTargetIndicator.h"

#include <utility>

void UIObjectTargetIndicator::CheckSetUp() {
  if (!std::exchange(m_isSetUp, true)) SetUp();
}
