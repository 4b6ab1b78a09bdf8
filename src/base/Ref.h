#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

// The name of a class without its scopes. The class may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]<"));
  return name.substr(name.rfind(':') + 1);
}

// Base of everything that a Ref or a Delegate can point at.
class Trackable {
 public:
  Trackable();
  Trackable(const Trackable&) : Trackable() {}  // a copy is another object
  Trackable& operator=(const Trackable&) { return *this; }

  bool IsAlive() const { return m_life != nullptr; }

 protected:
  ~Trackable();

  // Makes every Ref read as none before the memory goes.
  void Expire();

 private:
  friend class AnyRef;

  std::shared_ptr<const void> m_life;
};

// What all Refs share, and what code that does not know the target's class holds.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Trackable* target);

  Trackable* Target() const { return m_life.expired() ? nullptr : m_target; }

 protected:
  [[noreturn]] static void ThrowNone(std::string_view typeName);

 private:
  Trackable* m_target = nullptr;
  std::weak_ptr<const void> m_life;
};

// A pointer that owns nothing and reads as none once its object is gone. Following an empty one throws, so that the
// fault costs one hook and not the process. Holding a Ref<T> needs only a declaration of T.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(target) {}
  Ref(T& target) : AnyRef(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : AnyRef(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return Target() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowNone(TypeName<T>());
    return *target;
  }
};
