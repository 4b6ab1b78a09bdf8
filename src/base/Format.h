#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/Enum.h"

// A pattern or a number that cannot be read.
class FormatError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One value for Format. It may point at the caller's value, so it lives only for that call.
struct FormatArg {
  struct Enumerator {
    const EnumInfo* info;
    int value;
  };
  struct Custom {
    const void* object;
    std::string (*toString)(const void* object, std::string_view pattern);
  };

  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
  FormatArg(std::same_as<bool> auto flag) : value(flag) {}
  FormatArg(std::floating_point auto number) : value(number) {}
  FormatArg(std::signed_integral auto number) : value(int64_t{number}) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T number) : value(uint64_t{number}) {}
  template <NamedEnum E>
  FormatArg(E member) : value(Enumerator{&EnumInfo::Of<E>(), static_cast<int>(member)}) {}
  template <class T>
  requires requires(const T& object) { object.ToString(std::string_view()); }
  FormatArg(const T& object)
      : value(Custom{&object, [](const void* self, std::string_view pattern) {
                       return static_cast<const T*>(self)->ToString(pattern);
                     }}) {}

  std::variant<std::string_view, bool, int64_t, uint64_t, float, double, Enumerator, Custom> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills a run-time pattern such as "{0:#,0} of {1,2:D2}", the same in every locale. Throws FormatError.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

// What "{0}" gives.
std::string ToText(const FormatArg& value);
