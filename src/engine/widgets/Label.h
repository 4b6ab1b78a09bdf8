#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Sequence.h"
#include "engine/widgets/Widget.h"

struct TextLayout;

// Text, with colour markup such as "[FE9D72]warm[-]". In a layout, text="$Key" shows a term and follows the language.
class Label final : public Widget {
 public:
  Label();
  ~Label() override;

  const std::string& GetText() const;
  void SetText(std::string_view text);
  void SetTerm(std::string_view key);
  // Counts from the number shown (0 for other text) to `to`, in real time, and ends on it exactly; at once when the
  // label is hidden. Hiding the label or setting its text ends the count.
  void CountTo(int to, float seconds);
  void SetFontSize(float size);
  void SetMarkup(bool markup);  // off for text that a player wrote

  Vec2 PrintedSize() const;
  Rect PrintedRect() const;
  bool IsCut() const;
  std::string LinkAt(Vec2 screenPoint) const;  // empty where there is none

  void Paint(Painting& painting) const override;
  void Validate() const override;

 private:
  struct Cache;

  Need Measure(const LayoutBox& box, int axis) const override;
  std::string_view Term() const;
  const TextLayout& SetIn(Vec2 room) const;
  const TextLayout& Printed() const;
  void Reset();
  void OnDisable() override;
  Sequence Count(int from, int to, float seconds);
  void StopCount();

  std::string m_text;
  bool m_isLiteral = false;  // set by code, so "$5" or "$Bob" is no term
  std::string m_font = "Lato-Bold";
  float m_fontSize = 28;
  float m_minFontSize = 22;
  Pivot m_align = Pivot::Center;
  bool m_wrap = false;
  int m_maxLines = 0;
  float m_lineHeight = 1.2f;
  float m_letterSpacing = 0;
  bool m_markup = true;
  float m_outline = 0;
  Color m_outlineColor{0, 0, 0, 1};
  Vec2 m_shadow;
  Color m_shadowColor{0, 0, 0, 0.4f};
  Color m_gradient;

  mutable std::unique_ptr<Cache> m_cache;
  SequenceHandle m_count;
  std::optional<int> m_countTarget;

  COMPONENT(Label, Widget, m_text, m_isLiteral, m_font, m_fontSize, m_minFontSize, m_align, m_wrap, m_maxLines,
            m_lineHeight, m_letterSpacing, m_markup, m_outline, m_outlineColor, m_shadow, m_shadowColor, m_gradient);
};
