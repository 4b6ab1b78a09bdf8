#include "base/Delegate.h"

AnyDelegate::AnyDelegate(std::shared_ptr<const void> callable, const Trackable* owner, Code code)
    : m_callable(std::move(callable)), m_owner(owner), m_hasOwner(owner != nullptr), m_code(code) {}

bool AnyDelegate::operator==(const AnyDelegate& other) const {
  if (m_callable == other.m_callable) return true;
  return m_code != Code{} && m_code == other.m_code && m_owner.Target() == other.m_owner.Target();
}
