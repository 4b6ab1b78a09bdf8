/*
 * Shows a literal text or the localized text of a term, and lays it out only when asked. The shown
 * string, its parsed form and its layouts are kept in m_cache, which the const methods fill step
 * by step; a change of text, size or markup calls Reset, which drops it all and asks for a new
 * measurement. Measuring, painting and finding links share the layouts through SetIn. CountTo
 * changes the text over several frames and lands on its target even when interrupted.
 */
#include "engine/widgets/Label.h"

#include <array>
#include <cctype>
#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/layout/LayoutBox.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/TextPainter.h"

namespace {

// Even lengths keep whatever is centred beside a label on whole units.
float RoundUpToEven(float length) { return std::ceil(length / 2) * 2; }

}  // namespace

// What follows from the text. A layout pass asks for it in unlimited room, then in its width, then in its rectangle.
struct Label::Cache {
  struct Setting {
    // No real room is negative, so the first request for a slot always differs from this and is
    // laid out.
    Vec2 room{-1};
    TextLayout layout;
  };

  std::string shown;
  uint32_t termsVersion = 0;
  std::optional<RichText> text;
  std::array<Setting, 3> settings;  // by the number of limited sides
};

Label::Label() = default;
Label::~Label() = default;

std::string_view Label::Term() const {
  // "$shop" is a term, "$5" is plain text. For "$" alone, m_text[1] is the terminating zero, which
  // is no letter.
  const bool isTerm = !m_isLiteral && m_text.starts_with('$') && std::isalpha(static_cast<unsigned char>(m_text[1]));
  return isTerm ? std::string_view(m_text).substr(1) : std::string_view();
}

const std::string& Label::GetText() const {
  const std::string_view term = Term();
  // A term's text also goes stale when the localization changes; a literal's does not. The
  // returned reference lasts only as long as the cache.
  if (!m_cache || (!term.empty() && m_cache->termsVersion != Localization::Version())) {
    m_cache = std::make_unique<Cache>();
    m_cache->shown = term.empty() ? m_text : Localization::Get(term);
    if (!term.empty()) m_cache->termsVersion = Localization::Version();
  }
  return m_cache->shown;
}

void Label::SetText(std::string_view text) {
  // Comes first, because ending a count writes its target into m_text, which is compared next.
  StopCount();
  // The same characters may have stood for a term until now, so equal text alone is not enough to
  // return.
  if (m_isLiteral && m_text == text) return;
  m_text = text;
  m_isLiteral = true;
  Reset();
}

void Label::CountTo(int to, float seconds) {
  // Read before SetText replaces it. During a running count this is the number shown at the
  // moment, so a new count goes on from there; a term or a text that is no number starts from 0.
  const int from = Term().empty() ? Text::TryParse<int>(m_text).value_or(0) : 0;
  // The target is in place at once, for the cases in which no count follows.
  SetText(ToText(to));
  if (from == to || seconds <= 0 || !IsActiveAndEnabled()) return;
  m_countTarget = to;
  m_count = StartSequence(Count(from, to, seconds));
}

Sequence Label::Count(int from, int to, float seconds) {
  for (float time = 0; time < seconds; time += Time::UnscaledDelta()) {
    const float share = time / seconds;
    // The cast drops the fraction: from 0 to 10 at a share of 0.55 gives 5.
    m_text = ToText(from + static_cast<int>(static_cast<float>(to - from) * share));
    Reset();
    co_await NextFrame();
  }
  // The share stays below 1 in the loop, so the exact target is written here.
  StopCount();
}

void Label::StopCount() {
  m_count.Stop();
  // Taking the target out makes a second call change nothing.
  if (const std::optional<int> target = std::exchange(m_countTarget, std::nullopt)) {
    m_text = ToText(*target);
    Reset();
  }
}

void Label::OnDisable() {
  // Leaves the target in the text rather than a number from the middle of the count.
  StopCount();
  Widget::OnDisable();
}

void Label::SetTerm(std::string_view key) {
  StopCount();
  // An empty key is not compared, since Term is empty for literal text too, which must still be
  // cleared.
  if (!key.empty() && Term() == key) return;
  m_text = key.empty() ? "" : "$" + std::string(key);
  m_isLiteral = false;
  Reset();
}

void Label::SetFontSize(float size) {
  if (std::exchange(m_fontSize, size) != size) Reset();
}

void Label::SetMarkup(bool markup) {
  if (std::exchange(m_markup, markup) != markup) Reset();
}

void Label::Reset() {
  m_cache.reset();
  InvalidateMeasure();
}

void Label::Validate() const {
  if (!Font::Find(m_font)) throw std::runtime_error("there is no font \"" + m_font + "\"");
  if (!Term().empty() && !Localization::Has(Term())) throw std::runtime_error("there is no term \"" + m_text + "\"");
}

const TextLayout& Label::SetIn(Vec2 room) const {
  // Must come before m_cache is used: it creates the cache, or replaces one whose term is out of
  // date.
  const std::string& shown = GetText();
  if (!m_cache->text) m_cache->text = m_markup ? RichText::Parse(shown) : RichText::Plain(shown);

  // Unlimited room uses slot 0, a width of 200 without a height slot 1, a full rectangle slot 2,
  // so these requests do not push each other out.
  Cache::Setting& setting = m_cache->settings[std::isfinite(room.x) + std::isfinite(room.y)];
  // The font is looked up only when the room has changed. If there is none, the slot keeps its old
  // room and layout, and the next call tries again.
  const Font* font = setting.room != room ? Font::Find(m_font) : nullptr;
  if (font) {
    setting = {room, TextLayout::Of(*m_cache->text, *font,
                                    {.fontSize = m_fontSize,
                                     .minFontSize = m_minFontSize,
                                     .room = room,
                                     .maxLines = m_maxLines,
                                     .wrap = m_wrap,
                                     .align = ShareOf(m_align).x,
                                     .lineHeight = m_lineHeight,
                                     .letterSpacing = m_letterSpacing})};
  }
  return setting.layout;
}

const TextLayout& Label::Printed() const { return SetIn(InnerRect().Size()); }

Need Label::Measure(const LayoutBox& box, int axis) const {
  // The width has to be settled before axis 1 is measured, because the height depends on where the
  // lines wrap in that width.
  if (axis == 0) return Need{RoundUpToEven(SetIn(Vec2(kInfinity)).size.x), 0} + box.Padding(axis);
  // An empty label keeps its line, so that nothing jumps when it is filled.
  const float height = SetIn({SizeInThisPass().x - box.Padding(0), kInfinity}).size.y;
  // Rounding goes up to the next even number, so 101 becomes 102 before the padding is added.
  return Need::Exactly(RoundUpToEven(std::max(height, m_fontSize * m_lineHeight)) + box.Padding(axis));
}

Vec2 Label::PrintedSize() const { return Printed().size; }
bool Label::IsCut() const { return Printed().isCut; }

Rect Label::PrintedRect() const {
  const Rect inner = InnerRect();
  const Vec2 size = PrintedSize();
  // Alignment shares out the room left over: a text 60 wide in 200 with a share of 0.5 starts 70
  // from the left.
  const Vec2 corner = inner.Min() + (inner.Size() - size) * ShareOf(m_align);
  return Rect::Between(corner, corner + size);
}

std::string Label::LinkAt(Vec2 screenPoint) const {
  const Rect printed = PrintedRect();
  // Measured from the top left corner of the printed text with y still pointing up, so points
  // inside it have a y of 0 or less.
  const Vec2 point = UIRoot::ScreenToLocal(Node(), screenPoint) - Vec2(printed.x, printed.Max().y);
  const std::optional<uint16_t> link = Printed().LinkAt(point);
  // Printed has filled m_cache->text by now, so the link's index can be looked up in it.
  return link ? m_cache->text->links[*link] : "";
}

void Label::Paint(Painting& painting) const {
  const Rect printed = PrintedRect();
  TextPainter painter(Printed(), {printed.x, printed.Max().y}, painting);
  // Added from back to front: the shadow, the outline, then the letters. The shadow is widened by
  // the outline too, so that it matches the outlined text.
  if (m_shadow != Vec2(0)) painter.AddSilhouette(m_shadow, m_outline, m_shadowColor);
  if (m_outline > 0) painter.AddSilhouette({}, m_outline, m_outlineColor);
  painter.AddLetters(GetColor().WithAlpha(1), m_gradient);
}
