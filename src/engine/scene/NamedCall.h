#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ParseValue.h"

// A call by method name on its way through an object's components; see MESSAGES.
class NamedCall {
 public:
  NamedCall(std::string_view method, const std::any& argument) : m_method(method), m_argument(argument) {}

  bool WasTaken() const { return m_wasTaken; }

  template <class T, class Owner, class R>
  void Offer(T* object, std::string_view name, R (Owner::*method)()) {
    if (Take(name)) (object->*method)();
  }

  template <class T, class Owner, class R, class Parameter>
  void Offer(T* object, std::string_view name, R (Owner::*method)(Parameter)) {
    if (Take(name)) (object->*method)(Argument<std::remove_cvref_t<Parameter>>());
  }

 private:
  bool Take(std::string_view name);
  bool ArgumentAsText(std::string_view& text) const;
  [[noreturn]] void FailArgument() const;

  // Clips carry their arguments as text, so text converts to whatever the method takes.
  template <class T>
  T Argument() const {
    if (const T* exact = std::any_cast<T>(&m_argument)) return *exact;
    T value{};
    if (!m_argument.has_value()) return value;
    std::string_view text;
    if constexpr (std::is_same_v<T, std::string_view>) {
      if (ArgumentAsText(text)) return text;
    } else if constexpr (requires { ParseValue(text, value); }) {
      if (ArgumentAsText(text) && ParseValue(text, value)) return value;
    }
    FailArgument();
  }

  std::string_view m_method;
  const std::any& m_argument;
  bool m_wasTaken = false;
};
