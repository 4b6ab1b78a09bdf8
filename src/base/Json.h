#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A text that is not JSON, or a value that is not what its reader asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. Integers keep all 64 bits and members keep their order. base/JsonMapping.h converts whole records.
//
//   const Json message = Json::Object{{"AppID", "6"}, {"PushOnOff", 1}};
//   const int code = Json::Parse(reply)["Result"].AsInt();
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::same_as<bool> Bool>
  Json(Bool value) : m_value(value) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Json(Integer value) : m_value(static_cast<int64_t>(value)) {}
  Json(float value);  // 0.1f is written as 0.1
  Json(double value) : m_value(value) {}
  Json(std::string text) : m_value(std::move(text)) {}
  Json(std::string_view text) : m_value(std::string(text)) {}
  Json(const char* text) : m_value(std::string(text)) {}
  Json(Array items) : m_value(std::move(items)) {}
  Json(Object members) : m_value(std::move(members)) {}

  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Without white space.
  std::string ToString() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsBool() const { return std::holds_alternative<bool>(m_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(m_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
  bool IsString() const { return std::holds_alternative<std::string>(m_value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_value); }

  // Booleans, numbers and texts convert into each other where they can ("12" reads as 12); the rest throws JsonError.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  std::string AsString() const;
  const Array& Items() const;
  const Object& Members() const;

  // A member that is missing, also because this is no object, is not found and reads as null.
  const Json* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const Json& operator[](std::string_view name) const;

  // Null becomes an object or an array on first use.
  void Set(std::string_view name, Json value);
  void Add(Json item);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_value;
};
