#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/Format.h"
#include "base/Text.h"

namespace {

using Parsed = nlohmann::ordered_json;

// Values are walked by recursion, so a hostile text must not choose how deep that goes.
constexpr int kMaxDepth = 100;
constexpr int kNumberTooLarge = 406;  // the parser's error for a number beyond a double

// Builds our values straight from the parser's events. Parsing into the parser's own ordered objects would look each
// member up among those before it, so that a wide object took quadratic time. Of two members with one name, the
// second value counts, in the place of the first.
class Builder final : public nlohmann::json_sax<Parsed> {
 public:
  Json Take() { return std::move(m_root); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(Parsed::binary_t&) override { return false; }  // JSON text has none
  bool start_object(size_t) override { return Open(true); }
  bool key(std::string& name) override {
    m_open.back().name = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& error) override {
    if (error.id == kNumberTooLarge) throw JsonError("A number in the JSON text is too large");
    throw JsonError(Format("The text is not JSON (at byte {0})", byte));
  }

 private:
  struct Container {
    bool isObject;
    Json::Object members;
    Json::Array items;
    std::string name;                                  // of the member whose value comes next
    std::unordered_map<std::string, size_t> position;  // of each member
  };

  bool Add(Json value) {
    if (m_open.empty()) {
      m_root = std::move(value);
      return true;
    }
    Container& container = m_open.back();
    if (!container.isObject) {
      container.items.push_back(std::move(value));
    } else if (const auto [at, isNew] = container.position.emplace(container.name, container.members.size()); isNew) {
      container.members.emplace_back(std::move(container.name), std::move(value));
    } else {
      container.members[at->second].second = std::move(value);
    }
    return true;
  }

  bool Open(bool isObject) {
    if (m_open.size() >= kMaxDepth) throw JsonError("The JSON text is nested too deeply");
    m_open.push_back({.isObject = isObject});
    return true;
  }

  bool Close() {
    Container container = std::move(m_open.back());
    m_open.pop_back();
    return container.isObject ? Add(std::move(container.members)) : Add(std::move(container.items));
  }

  Json m_root;
  std::vector<Container> m_open;
};

std::string Write(std::monostate) { return "null"; }
std::string Write(bool value) { return value ? "true" : "false"; }
std::string Write(int64_t value) { return std::to_string(value); }
std::string Write(double value) { return std::isfinite(value) ? Format("{0:R}", value) : "null"; }
std::string Write(const std::string& text) {
  return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

std::string Write(const Json::Array& items) {
  std::vector<std::string> texts;
  for (const Json& item : items) texts.push_back(item.ToString());
  return "[" + Text::Join(texts, ",") + "]";
}

std::string Write(const Json::Object& members) {
  std::vector<std::string> texts;
  for (const auto& [name, value] : members) texts.push_back(Write(name) + ":" + value.ToString());
  return "{" + Text::Join(texts, ",") + "}";
}

// The value itself stays out of the text, which may end up in the log.
[[noreturn]] void ThrowNot(const char* wanted) { throw JsonError(Format("The JSON value is not {0}", wanted)); }

template <class T>
T Require(const std::optional<T>& value, const char* wanted) {
  if (!value) ThrowNot(wanted);
  return *value;
}

}  // namespace

Json::Json(float value) : m_value(Text::TryParse<double>(Format("{0:R}", value)).value_or(value)) {}

Json Json::Parse(std::string_view text) {
  Builder builder;
  if (!Parsed::sax_parse(text, &builder)) throw JsonError("The text is not JSON");
  return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::ToString() const {
  return std::visit([](const auto& value) { return Write(value); }, m_value);
}

bool Json::AsBool() const {
  if (IsBool()) return std::get<bool>(m_value);
  if (IsString()) return Require(Text::TryParse<bool>(AsString()), "true or false");
  return AsDouble() != 0;
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) ThrowNot("a 32-bit integer");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (IsInteger()) return std::get<int64_t>(m_value);
  if (IsString()) return Require(Text::TryParse<int64_t>(AsString()), "an integer");
  const double value = std::nearbyint(AsDouble());
  if (!(std::abs(value) < 0x1p63)) ThrowNot("a 64-bit integer");
  return static_cast<int64_t>(value);
}

double Json::AsDouble() const {
  if (IsBool()) return std::get<bool>(m_value);
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(m_value));
  if (IsString()) return Require(Text::TryParse<double>(AsString()), "a number");
  if (!IsNumber()) ThrowNot("a number");
  return std::get<double>(m_value);
}

std::string Json::AsString() const {
  if (IsString()) return std::get<std::string>(m_value);
  if (IsBool()) return ToText(std::get<bool>(m_value));
  if (!IsNumber()) ThrowNot("a text");
  return ToString();
}

const Json::Array& Json::Items() const {
  if (!IsArray()) ThrowNot("an array");
  return std::get<Array>(m_value);
}

const Json::Object& Json::Members() const {
  if (!IsObject()) ThrowNot("an object");
  return std::get<Object>(m_value);
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
  return found == Members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json value) {
  if (IsNull()) m_value.emplace<Object>();
  if (!IsObject()) ThrowNot("an object");
  Object& members = std::get<Object>(m_value);
  if (const auto found = std::ranges::find(members, name, &Object::value_type::first); found != members.end()) {
    found->second = std::move(value);
  } else {
    members.emplace_back(name, std::move(value));
  }
}

void Json::Add(Json item) {
  if (IsNull()) m_value.emplace<Array>();
  if (!IsArray()) ThrowNot("an array");
  std::get<Array>(m_value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const { return m_value == other.m_value; }
