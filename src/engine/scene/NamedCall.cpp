/*
 * Lets the first offered method whose name matches take a call, and reads a text argument in
 * whichever of three string types it was sent.
 */
#include "engine/scene/NamedCall.h"

#include <stdexcept>

// A derived class offers its methods first, and hides those of its base.
bool NamedCall::Take(std::string_view name) {
  if (m_wasTaken || name != m_method) return false;
  return m_wasTaken = true;
}

bool NamedCall::ArgumentAsText(std::string_view& text) const {
  // any_cast matches the stored type exactly, so each string type needs its own try.
  if (const auto* owned = std::any_cast<std::string>(&m_argument)) return text = *owned, true;
  if (const auto* view = std::any_cast<std::string_view>(&m_argument)) return text = *view, true;
  if (const auto* literal = std::any_cast<const char*>(&m_argument)) return text = *literal, true;
  return false;
}

void NamedCall::FailArgument() const {
  throw std::invalid_argument("The message " + std::string(m_method) + " came with an argument of the wrong kind");
}
