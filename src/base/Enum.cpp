#include "base/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "base/Text.h"

EnumInfo::EnumInfo(std::string_view declaration) {
  int next = 0;
  while (!declaration.empty()) {
    const std::string_view member = Text::TakeUntil(declaration, ',');
    const size_t equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view written = Text::Trim(member.substr(equals + 1));
      const std::optional<int> value =
          written.starts_with("0x") ? std::stoi(std::string(written), nullptr, 16) : Parse(written);
      if (!value) throw std::logic_error("An ENUM value must be a number or an earlier member: " + std::string(member));
      next = *value;
    }
    m_members.push_back({Text::Trim(member.substr(0, equals)), next++});
  }
}

std::string EnumInfo::Name(int value) const {
  const auto member = std::ranges::find(m_members, value, &Member::value);
  return member == m_members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumInfo::Parse(std::string_view text) const {
  const auto member = std::ranges::find(m_members, Text::Trim(text), &Member::name);
  return member == m_members.end() ? Text::TryParse<int>(text) : member->value;
}
