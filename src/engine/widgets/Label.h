#pragma once

#include <string>

#include "engine/widgets/Widget.h"

// Text, with colour markup such as "[FE9D72]warm[-]". In a layout, text="$Key" shows a term and follows the language.
class Label final : public Widget {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  void SetTerm(std::string_view key);
  void SetFontSize(float size);
  Vec2 PrintedSize() const;
  std::string LinkAt(Vec2 screenPoint) const;  // empty where there is none

 private:
  std::string m_text;
  float m_fontSize = 28;

  COMPONENT(Label, Widget, m_text, m_fontSize);
};
