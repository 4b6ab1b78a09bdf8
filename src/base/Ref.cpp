/*
 * Tells whether an object lives by a shared token: the Trackable owns it, an AnyRef holds it
 * weakly, and releasing it empties the refs.
 */
#include "base/Ref.h"

#include <stdexcept>
#include <string>

Trackable::Trackable() : m_life(std::make_shared<char>()) {}

Trackable::~Trackable() = default;

void Trackable::Expire() { m_life.reset(); }

AnyRef::AnyRef(const Trackable* target) : m_target(const_cast<Trackable*>(target)) {
  if (target) m_life = target->m_life;
}

void AnyRef::ThrowNone(std::string_view typeName) {
  throw std::logic_error("Followed an empty Ref<" + std::string(typeName) + ">");
}
