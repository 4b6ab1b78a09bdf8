#include "base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/Text.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 1000;
constexpr size_t npos = std::string_view::npos;

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
  throw FormatError(fmt::format("Bad format pattern \"{}\"", pattern));
}

// A number as the digits that a person would write. Rounding these, not the binary value, takes 0.15f to 0.2.
class Decimal {
 public:
  template <std::integral Integer>
  explicit Decimal(Integer value) : m_digits(std::to_string(value)), m_isNegative(m_digits.starts_with('-')) {
    if (m_isNegative) m_digits.erase(0, 1);
    m_point = Count();
    DropTrailingZeros();
  }

  template <std::floating_point Real>
  explicit Decimal(Real value) : m_isNegative(value < 0) {
    char buffer[32];
    std::string_view text(buffer,
                          std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
    m_digits = Text::TakeUntil(text, 'e');
    std::erase(m_digits, '.');
    m_point = Text::Parse<int>(text) + 1;
    DropTrailingZeros();
  }

  // Halves go away from zero.
  void KeepDigits(int count) {
    if (count >= Count()) return;
    const bool roundsUp = count >= 0 && m_digits[count] >= '5';
    m_digits.resize(std::max(count, 0));
    if (roundsUp) {
      while (m_digits.ends_with('9')) m_digits.pop_back();
      if (m_digits.empty()) {
        m_digits = "1";
        ++m_point;
      } else {
        ++m_digits.back();
      }
    }
    DropTrailingZeros();
  }
  void KeepDecimals(int count) { KeepDigits(m_point + count); }

  std::string Sign() const { return m_isNegative && !m_digits.empty() ? "-" : ""; }
  int Exponent() const { return m_point - 1; }

  std::string Unsigned(int minWholeDigits, int minDecimals, bool isGrouped) const {
    std::string text;
    for (int left = std::max(m_point, minWholeDigits); left > 0; --left) {
      text += DigitAt(m_point - left);
      if (isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(Count() - m_point, minDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(m_point + i);
    return text;
  }

  std::string Scientific() const {
    return fmt::format("{}{}{}{}E{:+03}", Sign(), m_digits[0], Count() > 1 ? "." : "", m_digits.substr(1), Exponent());
  }

 private:
  int Count() const { return static_cast<int>(m_digits.size()); }
  char DigitAt(int index) const { return index >= 0 && index < Count() ? m_digits[index] : '0'; }

  void DropTrailingZeros() {
    while (m_digits.ends_with('0')) m_digits.pop_back();
    if (m_digits.empty()) m_point = 0;
  }

  std::string m_digits;  // without zeros at either end, so none for zero
  bool m_isNegative;
  int m_point = 0;  // how many digits stand before the decimal point
};

// A letter and perhaps a precision, such as "D2" or "n0".
struct StandardPattern {
  static std::optional<StandardPattern> Parse(std::string_view pattern) {
    if (pattern.empty()) return StandardPattern{'G', std::nullopt};
    const char letter = Text::ToUpper(pattern)[0];
    if (letter < 'A' || letter > 'Z' || pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != npos) {
      return std::nullopt;
    }
    return StandardPattern{letter, Text::TryParse<int>(pattern.substr(1))};
  }

  char letter;
  std::optional<int> precision;
};

// A picture such as "#,0.##", with any text before and after it.
std::string FormatByPicture(Decimal number, std::string_view pattern) {
  const size_t first = pattern.find_first_of("#0.");
  const size_t last = pattern.find_last_of("#0");
  if (last == npos) ThrowBadPattern(pattern);
  std::string_view decimals = pattern.substr(first, last + 1 - first);
  const std::string_view whole = Text::TakeUntil(decimals, '.');
  if (whole.find_first_not_of("#0,") != npos || decimals.find_first_not_of("#0") != npos) ThrowBadPattern(pattern);

  const std::string_view forcedWhole = whole.substr(std::min(whole.find('0'), whole.size()));
  const auto minWholeDigits = static_cast<int>(forcedWhole.size() - std::ranges::count(forcedWhole, ','));
  const auto minDecimals = static_cast<int>(decimals.rfind('0') + 1);
  number.KeepDecimals(static_cast<int>(decimals.size()));
  return number.Sign()
      .append(pattern.substr(0, first))
      .append(number.Unsigned(minWholeDigits, minDecimals, whole.find(',') != npos))
      .append(pattern.substr(last + 1));
}

std::string FormatFixed(Decimal number, std::string_view pattern) {
  const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern);
  if (!standard) return FormatByPicture(number, pattern);
  if (standard->letter != 'F' && standard->letter != 'N') ThrowBadPattern(pattern);
  const int decimals = standard->precision.value_or(2);
  number.KeepDecimals(decimals);
  return number.Sign() + number.Unsigned(1, decimals, standard->letter == 'N');
}

template <std::integral Integer>
std::string FormatValue(Integer value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  const Decimal number(value);
  if (const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern)) {
    const int width = std::max(standard->precision.value_or(1), 1);
    if (standard->letter == 'D') return number.Sign() + number.Unsigned(width, 0, false);
    if (pattern[0] == 'x') return fmt::format("{:0{}x}", static_cast<uint64_t>(value), width);
    if (pattern[0] == 'X') return fmt::format("{:0{}X}", static_cast<uint64_t>(value), width);
  }
  return FormatFixed(number, pattern);
}

template <std::floating_point Real>
std::string FormatValue(Real value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  constexpr int kDigits = std::is_same_v<Real, float> ? kFloatDigits : kDoubleDigits;
  const bool isRoundTrip = pattern == "R" || pattern == "r";
  Decimal number(value);
  if (!isRoundTrip) number.KeepDigits(kDigits);
  if (!isRoundTrip && !pattern.empty()) return FormatFixed(number, pattern);
  if (number.Exponent() >= kDigits || number.Exponent() < -4) return number.Scientific();
  return number.Sign() + number.Unsigned(1, 0, false);
}

std::string FormatValue(std::string_view text, std::string_view) { return std::string(text); }
std::string FormatValue(bool flag, std::string_view) { return flag ? "True" : "False"; }

std::string FormatValue(FormatArg::Enumerator member, std::string_view pattern) {
  return pattern == "d" || pattern == "D" ? std::to_string(member.value) : member.info->Name(member.value);
}

std::string FormatValue(FormatArg::Custom custom, std::string_view pattern) {
  return custom.toString(custom.object, pattern);
}

std::string FormatArgument(const FormatArg& arg, std::string_view pattern) {
  return std::visit([pattern](auto value) { return FormatValue(value, pattern); }, arg.value);
}

// What stands between two braces: "index[,width][:pattern]". A negative width aligns to the left.
std::optional<std::string> FormatItem(std::string_view item, std::initializer_list<FormatArg> args) {
  std::string_view head = Text::TakeUntil(item, ':');
  const bool hasWidth = Text::Contains(head, ",");
  const std::optional<size_t> index = Text::TryParse<size_t>(Text::TakeUntil(head, ','));
  const std::optional<int> width = hasWidth ? Text::TryParse<int>(head) : 0;
  if (!index || *index >= args.size() || !width || *width > kMaxWidth || *width < -kMaxWidth) return std::nullopt;

  std::string text = FormatArgument(args.begin()[*index], item);
  const int padding = hasWidth ? std::abs(*width) - static_cast<int>(Text::Length(text)) : 0;
  if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
  return text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string result;
  std::string_view rest = pattern;
  for (size_t brace = 0; (brace = rest.find_first_of("{}")) != npos;) {
    result += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t end = rest.find('}');
    if (end == 0 || end == npos) ThrowBadPattern(pattern);
    const std::optional<std::string> item = FormatItem(rest.substr(1, end - 1), args);
    if (!item) ThrowBadPattern(pattern);
    result += *item;
    rest.remove_prefix(end + 1);
  }
  return result.append(rest);
}

std::string ToText(const FormatArg& value) { return FormatArgument(value, {}); }
