#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/Ref.h"

// Who a delegate calls, whatever its signature.
class AnyDelegate {
 public:
  // False when empty, and once the object is gone.
  explicit operator bool() const { return m_callable && (!m_hasOwner || m_owner.Target()); }

  // The same method on the same object, or the same function. A lambda equals only its copies.
  bool operator==(const AnyDelegate& other) const;

 protected:
  using Code = std::array<uintptr_t, 2>;  // the bits of a pointer to a member or to a function

  AnyDelegate() = default;
  AnyDelegate(std::shared_ptr<const void> callable, const Trackable* owner, Code code);

  std::shared_ptr<const void> m_callable;

 private:
  AnyRef m_owner;
  bool m_hasOwner = false;
  Code m_code{};
};

template <class Signature>
class Delegate;

// A callback. Calling an empty one, or one whose object is gone, does nothing and gives a default value.
//
//   {this, &Shooter::OnShoot}        a method; making it again gives an equal delegate
//   {this, [this, id] { ... }}       a lambda that lives as long as its owner
//   [id] { ... }  or  &Function      with no owner: capture nothing that can die
template <class R, class... Args>
class Delegate<R(Args...)> : public AnyDelegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(R (*function)(Args...))
      : AnyDelegate(function ? Store(function) : nullptr, nullptr, {std::bit_cast<uintptr_t>(function)}) {}

  template <class F>
  requires(!std::is_base_of_v<AnyDelegate, F> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F callable)
      : AnyDelegate(Store(std::move(callable)), nullptr, {}) {}

  template <class F>
  requires std::is_invocable_r_v<R, F&, Args...> && std::is_class_v<F> Delegate(const Trackable* owner, F callable)
      : AnyDelegate(Store(std::move(callable)), owner, {}) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T*, Args...> Delegate(T* object,
                                                                                                          Method method)
      : AnyDelegate(Store([object, method](Args... args) { return R((object->*method)(std::forward<Args>(args)...)); }),
                    object, std::bit_cast<Code>(method)) {}

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto callable = m_callable;  // the call may overwrite or destroy this delegate
    return (*static_cast<const Function*>(callable.get()))(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<R(Args...)>;

  static std::shared_ptr<const void> Store(Function function) {
    return std::make_shared<Function>(std::move(function));
  }
};
