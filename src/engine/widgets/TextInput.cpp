/*
 * Collects typed characters into a value and mirrors it in a label, with a caret while typing.
 * Each frame's text is decoded and handed to Type one character at a time, then new touches are
 * checked. Changes of value or typing state end in Show, which picks between value and
 * placeholder.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float kPlaceholderAlpha = 0.5f;
constexpr std::string_view kCaret = "|";

}  // namespace

void TextInput::SetValue(std::string_view value) {
  // Once the limit is reached, a newly typed character is cut off again here.
  m_value = m_maxLength > 0 ? Text::Substring(value, 0, m_maxLength) : std::string(value);
  Show();
}

void TextInput::SetTyping(bool isTyping) {
  if (std::exchange(m_isTyping, isTyping) == isTyping) return;
  Device::Current().isTyping = isTyping;
  Show();
}

void TextInput::OnClick() {
  SetTyping(true);
  TouchArea::OnClick();
}

void TextInput::OnCreate() {
  label->SetMarkup(false);
  Show();
}

void TextInput::OnUpdate() {
  if (!m_isTyping) return;
  for (const char32_t character : Text::Decode(Input::TypedText())) {
    // Typing can end midway: of "ab", return, "cd" arriving in one frame, "cd" is dropped.
    if (m_isTyping) Type(character);
  }
  const auto beginsElsewhere = [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && At(touch.position) != this;
  };
  if (std::ranges::any_of(Input::Touches(), beginsElsewhere)) SetTyping(false);
}

void TextInput::Type(char32_t character) {
  if (character == U'\n') {
    // Typing ends before the handlers run, so they find the label without its caret.
    SetTyping(false);
    submitted(m_value);
    SendUpward(m_submit);
  } else if (character == U'\b') {
    if (!m_value.empty()) SetValue(Text::Substring(m_value, 0, Text::Length(m_value) - 1));
  } else if (character >= U' ') {
    // Other control characters match no branch and are ignored.
    SetValue(m_value + Text::Encode({&character, 1}));
  }
}

void TextInput::Show() {
  if (!label) return;
  const bool showsPlaceholder = m_value.empty() && !m_isTyping;
  label->SetAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);
  if (!showsPlaceholder) {
    label->SetText(m_isTyping ? m_value + std::string(kCaret) : m_value);
  } else if (m_placeholder.starts_with('$')) {
    label->SetTerm(m_placeholder.substr(1));
  } else {
    label->SetText(m_placeholder);
  }
}
