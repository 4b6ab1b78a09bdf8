#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Math.h"
#include "core/messages/Message.h"

// Writes values into message bodies and reads them back, walking each record's FIELDS in order.
//
//   number                 its bytes, least significant first; an enum is a 32-bit number
//   DateTime               its ticks
//   text, list, map        a 32-bit count, then the bytes, the items, or each key and its value
//   optional, shared_ptr   one byte that says whether the value follows
//
// Reading throws MessageError for a body that is too short or holds an impossible value. A type that fits no kind does
// not compile.
namespace PacketConverter {

enum class eType { Value, DateTime, String, Vector, Struct, Nullable, List, Map };

template <class T>
consteval eType GetInternalType() {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return eType::Value;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return eType::DateTime;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return eType::String;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return eType::Vector;
  } else if constexpr (Record<T>) {
    return eType::Struct;
  } else if constexpr (requires(T value) { *value, value.reset(); }) {
    return eType::Nullable;
  } else if constexpr (requires { typename T::mapped_type; }) {
    return eType::Map;
  } else {
    static_assert(
        requires(T list) { list.emplace_back(); }, "This type cannot travel in a message");
    return eType::List;
  }
}

// The leaves of the walk.
void WriteBytes(const void* number, std::size_t size, Message& message);
void ReadBytes(void* number, std::size_t size, Message& message);
void WriteCount(std::size_t count, Message& message);
std::size_t ReadCount(Message& message);
void StringToMessage(std::string_view text, Message& message);
std::string MessageToString(Message& message);
bool MessageToBool(Message& message);
DateTime MessageToDateTime(Message& message);

// Appends one value.
template <class T>
void ToMessage(const T& value, Message& message) {
  constexpr eType kind = GetInternalType<T>();
  if constexpr (std::is_enum_v<T>) {
    ToMessage(static_cast<std::int32_t>(value), message);
  } else if constexpr (kind == eType::Value) {
    WriteBytes(&value, sizeof value, message);
  } else if constexpr (kind == eType::DateTime) {
    ToMessage(value.Ticks(), message);
  } else if constexpr (kind == eType::String) {
    StringToMessage(value, message);
  } else if constexpr (kind == eType::Vector) {
    for (const float component : {value.x, value.y, value.z}) ToMessage(component, message);
  } else if constexpr (kind == eType::Struct) {
    value.VisitFields([&](std::string_view, const auto& field) { ToMessage(field, message); });
  } else if constexpr (kind == eType::Nullable) {
    ToMessage(static_cast<bool>(value), message);
    if (value) ToMessage(*value, message);
  } else if constexpr (kind == eType::Map) {
    WriteCount(value.size(), message);
    for (const auto& [key, item] : value) {
      ToMessage(key, message);
      ToMessage(item, message);
    }
  } else {
    WriteCount(value.size(), message);
    for (const auto& item : value) ToMessage(item, message);
  }
}

// Reads one value. Fields that do not travel keep their defaults.
template <class T>
T ToPacket(Message& message) {
  constexpr eType kind = GetInternalType<T>();
  T value{};
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ToPacket<std::int32_t>(message));
  } else if constexpr (std::is_same_v<T, bool>) {
    value = MessageToBool(message);
  } else if constexpr (kind == eType::Value) {
    ReadBytes(&value, sizeof value, message);
  } else if constexpr (kind == eType::DateTime) {
    value = MessageToDateTime(message);
  } else if constexpr (kind == eType::String) {
    value = MessageToString(message);
  } else if constexpr (kind == eType::Vector) {
    for (float* component : {&value.x, &value.y, &value.z}) *component = ToPacket<float>(message);
  } else if constexpr (kind == eType::Struct) {
    value.VisitFields([&]<class Field>(std::string_view, Field& field) { field = ToPacket<Field>(message); });
  } else if constexpr (kind == eType::Nullable) {
    using Item = std::remove_cvref_t<decltype(*value)>;
    if (!MessageToBool(message)) return value;
    if constexpr (requires { typename T::element_type; }) {
      value = std::make_shared<Item>(ToPacket<Item>(message));
    } else {
      value = ToPacket<Item>(message);
    }
  } else if constexpr (kind == eType::Map) {
    for (std::size_t left = ReadCount(message); left > 0; --left) {
      const auto key = ToPacket<typename T::key_type>(message);
      value[key] = ToPacket<typename T::mapped_type>(message);
    }
  } else {
    for (std::size_t left = ReadCount(message); left > 0; --left) {
      value.push_back(ToPacket<typename T::value_type>(message));
    }
  }
  return value;
}

// Reads the arguments of a handler with these parameter types, in order.
template <class... Params>
std::tuple<std::remove_cvref_t<Params>...> ToArguments([[maybe_unused]] Message& message) {
  return {ToPacket<std::remove_cvref_t<Params>>(message)...};
}

}  // namespace PacketConverter
