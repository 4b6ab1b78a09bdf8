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

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  const size_t next = names.find_first_not_of(", ", name.size());
  names.remove_prefix(next == std::string_view::npos ? names.size() : next);
  return name;
}

template <class Visitor, class... Values>
void VisitNamed([[maybe_unused]] Visitor&& visitor, [[maybe_unused]] std::string_view names, Values&&... values) {
  (visitor(TakeName(names), values), ...);
}
