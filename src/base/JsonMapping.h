#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Fields.h"
#include "base/Json.h"

// Converts between Json and booleans, numbers, texts, enums, date-times, FIELDS records, and optionals, lists, maps
// and pairs of these.
//
//   const std::string text = ToJson(saga).ToString();
//   const auto copy = FromJson<JSONSaga>(Json::Parse(text));
//
// An enum is written as its number and read by number or name; a date-time is ISO 8601 text; a map is an object;
// a pair has the members "Key" and "Value". Reading ignores unknown members, leaves the default where a member is
// missing or null, and throws JsonError for a value that does not convert.

namespace JsonKind {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Pair = std::same_as<T, std::pair<typename T::first_type, typename T::second_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list, typename T::value_type item) {
  list.push_back(item);
};

}  // namespace JsonKind

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json::Object members;
    value.VisitFields([&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
    return members;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToString("o");
  } else if constexpr (JsonKind::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (JsonKind::Pair<T>) {
    return Json::Object{{"Key", ToJson(value.first)}, {"Value", ToJson(value.second)}};
  } else if constexpr (JsonKind::Map<T>) {
    Json::Object members;
    for (const auto& [key, item] : value) members.emplace_back(ToJson(key).AsString(), ToJson(item));
    return members;
  } else if constexpr (JsonKind::List<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return items;
  } else {
    return Json(value);
  }
}

template <class T>
T FromJson(const Json& json);

// Reads into a value that already exists.
template <class T>
void FromJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (Record<T>) {
    if (!json.IsObject()) throw JsonError("The JSON value is not an object");
    value.VisitFields([&](std::string_view name, auto& field) {
      try {
        FromJson(json[name], field);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
      }
    });
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::integral<T>) {
    if (!std::in_range<T>(json.AsInt64())) throw JsonError("The JSON number is out of range");
    value = static_cast<T>(json.AsInt64());
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (NamedEnum<T>) {
    const std::optional<T> member = ParseEnum<T>(json.AsString());
    if (!member) throw JsonError("The JSON value is not a member of the enumeration");
    value = *member;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::optional<DateTime> time = DateTime::TryParse(json.AsString());
    if (!time) throw JsonError("The JSON value is not a date");
    value = *time;
  } else if constexpr (JsonKind::Optional<T>) {
    FromJson(json, value.emplace());
  } else if constexpr (JsonKind::Pair<T>) {
    FromJson(json["Key"], value.first);
    FromJson(json["Value"], value.second);
  } else if constexpr (JsonKind::Map<T>) {
    value.clear();
    for (const auto& [name, item] : json.Members()) FromJson(item, value[FromJson<typename T::key_type>(name)]);
  } else if constexpr (JsonKind::List<T>) {
    value.clear();
    for (const Json& item : json.Items()) value.push_back(FromJson<typename T::value_type>(item));
  } else {
    static_assert(std::same_as<T, Json>, "This type has no JSON form; a record needs FIELDS");
    value = json;
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}
