#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class that knows its members' names:  ENUM(Medal, None, Bronze = 1, Silver, Gold);
// A value is an integer literal or the name of an earlier member. Inside a class, write NESTED_ENUM.
#define ENUM(Name, ...)            \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

#define NESTED_ENUM(Name, ...)     \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

// The members of one enum, in declaration order.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  template <NamedEnum E>
  static const EnumInfo& Of() {
    static const EnumInfo info(EnumDeclaration(E{}));
    return info;
  }

  explicit EnumInfo(std::string_view declaration);

  std::span<const Member> Members() const { return m_members; }
  std::string Name(int value) const;
  std::optional<int> Parse(std::string_view text) const;

 private:
  std::vector<Member> m_members;
};

// The first member with this value, or the number when there is none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumInfo::Of<E>().Name(static_cast<int>(value));
}

// Reads a member's exact name, or any number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const std::optional<int> value = EnumInfo::Of<E>().Parse(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Member& member : EnumInfo::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}
