#pragma once

#include <string_view>

// Lists a record's fields once, in a public section. Table columns, message bodies, JSON and layouts all walk it:
//
//   struct Reward {
//     int ID = 0;
//     std::string Name;
//     FIELDS(ID, Name);
//   };
//   reward.VisitFields([](std::string_view name, auto& field) { ... });
#define FIELDS(...)                                               \
  template <class Visitor>                                        \
  void VisitFields(Visitor&& visitor) {                           \
    VisitNamed(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                               \
  template <class Visitor>                                        \
  void VisitFields(Visitor&& visitor) const {                     \
    VisitNamed(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                               \
  using IsRecord = void

template <class T>
concept Record = requires {
  typename T::IsRecord;
};

constexpr bool IsBetweenNames(char c) { return c == ',' || c == ' '; }

// Takes the first name off a list such as "a, b, c". Every listing of a record's or a component's fields walks its
// names, so this scans by hand: find_first_of asks the set again for each letter.
constexpr std::string_view TakeName(std::string_view& names) {
  size_t end = 0;
  while (end < names.size() && !IsBetweenNames(names[end])) ++end;
  size_t next = end;
  while (next < names.size() && IsBetweenNames(names[next])) ++next;
  const std::string_view name = names.substr(0, end);
  names.remove_prefix(next);
  return name;
}

template <class Visitor, class... Values>
void VisitNamed([[maybe_unused]] Visitor&& visitor, [[maybe_unused]] std::string_view names, Values&&... values) {
  (visitor(TakeName(names), values), ...);
}
