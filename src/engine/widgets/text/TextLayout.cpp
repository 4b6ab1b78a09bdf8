/*
 * Breaks a text into lines, shrinks it until it fits, cuts what still does not, and gives each
 * glyph its place. The Typesetter turns letters into cells measured in ems once, so trying another
 * font size only repeats the line breaking. Lines are ranges of indexes into those cells.
 * BreakLines must run before Balance and Place, since both work on the lines that it left.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text/Typeface.h"

namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kSlack = 0.01f;  // a text measured and then given exactly that room must fit

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsIdeograph(char32_t c) { return c >= 0x3040 && c <= 0x9FFF; }

// Sets one text at any size. Until it is placed everything is in ems.
class Typesetter {
 public:
  Typesetter(const RichText& text, const Font& font, const TextLayout::Options& options)
      : m_font(font), m_options(options), m_width(options.room.x) {
    m_cells.reserve(text.letters.size());
    for (const RichText::Letter& letter : text.letters) {
      if (letter.character == U'\r') continue;
      Cell cell = CellOf(letter);
      // Glyph indexes mean something only within one face, so there is no kerning across a change
      // to a fallback font. The kerning goes into the advance of the left cell.
      if (!m_cells.empty() && m_cells.back().glyph.face == cell.glyph.face) {
        m_cells.back().advance += cell.glyph.face->Kerning(m_cells.back().glyph.index, cell.glyph.index);
      }
      m_cells.push_back(cell);
    }
  }

  // Says whether the text fits with every word whole.
  bool BreakLines(float fontSize) {
    m_fontSize = fontSize;
    m_splitsWord = false;
    m_lines.clear();
    for (size_t start = 0; start < m_cells.size();) start = TakeLine(start);
    // The widths are checked as well, because a line can be too wide without a split word: when
    // wrapping is off, or when a single letter exceeds the room.
    return !m_splitsWord && m_lines.size() <= MaxLines() &&
           std::ranges::none_of(m_lines, [this](const Line& line) { return line.width > Room(); }) && !IsTooTall();
  }

  // Narrows the lines for as long as there are no more of them, so that no word is left alone on the last one.
  void Balance() {
    constexpr int kHalvings = 6;
    const size_t lines = m_lines.size();
    // An endless room has no half to start the search from.
    if (lines < 2 || !std::isfinite(m_width)) return;
    // `enough` starts at the full width, so it stays there if every narrower try fails. For a
    // width of 320 the search runs between 160 and 320, and six halvings bring it to within 2.5
    // units.
    float tooNarrow = m_width / 2, enough = m_width;
    for (int i = 0; i < kHalvings; ++i) {
      m_width = (tooNarrow + enough) / 2;
      (BreakLines(m_fontSize) && m_lines.size() == lines ? enough : tooNarrow) = m_width;
    }
    m_width = enough;
    // The last try may have been one that was too narrow, so the lines are broken again at the
    // width that was kept.
    BreakLines(m_fontSize);
  }

  TextLayout Place() {
    TextLayout layout;
    // Cutting comes first, since the line count and the size below are those of the lines that
    // remain.
    layout.isCut = CutToRoom() || IsTooTall();
    layout.fontSize = m_fontSize;
    layout.lineCount = static_cast<int>(m_lines.size());
    float width = 0;
    for (const Line& line : m_lines) width = std::max(width, line.width);
    layout.size = Vec2(width, m_options.lineHeight * static_cast<float>(m_lines.size())) * m_fontSize;

    // Capitals and digits are centred in their line, which is what looks centred on a button.
    Vec2 pen(0, -(m_options.lineHeight + m_font.CapHeight()) / 2);
    const auto put = [&](const Cell& cell) {
      layout.glyphs.push_back({cell.glyph, cell.letter, pen * m_fontSize, cell.advance * m_fontSize});
      pen.x += cell.advance;
    };
    for (const Line& line : m_lines) {
      // Lines are aligned within the widest line, not within the room: at 0.5, a line of 6 ems
      // under one of 10 starts at 2.
      pen.x = (width - line.width) * m_options.align;
      std::for_each(m_cells.begin() + line.begin, m_cells.begin() + line.end, put);
      if (line.hasEllipsis) put(EllipsisAfter(line));
      pen.y -= m_options.lineHeight;
    }
    return layout;
  }

 private:
  struct Cell {
    Font::Glyph glyph;
    RichText::Letter letter;
    float advance = 0;
  };
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    bool hasEllipsis = false;
  };

  Cell CellOf(const RichText::Letter& letter) const {
    // Control characters get the glyph of a space, but the cell keeps the character itself, by
    // which line breaks and tabs are recognised later.
    const Font::Glyph glyph = m_font.GlyphFor(letter.character < U' ' ? U' ' : letter.character);
    return {glyph, letter, glyph.advance + m_options.letterSpacing};
  }

  Cell EllipsisAfter(const Line& line) const {
    // The ellipsis takes colour, link and underline from the last letter kept, or from the line's
    // first cell if none is left. That cell exists, because a line is only started before the end
    // of the text.
    RichText::Letter letter = m_cells[std::max(line.end, line.begin + 1) - 1].letter;
    letter.character = kEllipsis;
    return CellOf(letter);
  }

  char32_t CharacterAt(size_t index) const { return m_cells[index].letter.character; }
  float Room() const { return (m_width + kSlack) / m_fontSize; }

  // The air above the first line and below the last may stick out.
  float HeightOf(size_t lines) const { return (m_options.lineHeight * static_cast<float>(lines - 1) + 1) * m_fontSize; }
  // Two lines of 1.2 ems at size 20 count as (1.2 + 1) * 20 = 44 units. Without lines, `lines - 1`
  // would wrap around, hence the first test.
  bool IsTooTall() const { return !m_lines.empty() && HeightOf(m_lines.size()) > m_options.room.y + kSlack; }

  size_t MaxLines() const {
    // At least one line is kept however low the room is, which is why Place still asks whether the
    // text is too tall.
    size_t lines = m_options.maxLines > 0 ? std::min<size_t>(m_options.maxLines, m_lines.size()) : m_lines.size();
    while (lines > 1 && HeightOf(lines) > m_options.room.y + kSlack) --lines;
    return lines;
  }

  bool MayBreakBefore(size_t index) const {
    // Needs an index above 0; TakeLine asks only for cells after the first of its line.
    const char32_t before = CharacterAt(index - 1);
    return IsSpace(before) || before == U'-' || IsIdeograph(CharacterAt(index));
  }

  // Returns where the next line starts.
  size_t TakeLine(size_t start) {
    size_t lastBreak = start;
    float width = 0;
    for (size_t i = start; i < m_cells.size(); ++i) {
      if (CharacterAt(i) == U'\n') {
        AddLine(start, i);
        return i + 1;
      }
      width += m_cells[i].advance;
      // The first cell is taken whatever its width, so every line moves forward and BreakLines
      // ends. Spaces may run over the edge, as AddLine trims them.
      if (!m_options.wrap || i == start || IsSpace(CharacterAt(i))) continue;
      // Noted before the width is tested, so that the very letter that overflows can start the
      // next line. With letters one wide and room for four, "ab cd" overflows at "d", goes back to
      // the break before "c" and leaves "ab".
      if (MayBreakBefore(i)) lastBreak = i;
      if (width > Room()) {
        m_splitsWord |= lastBreak == start;
        const size_t next = lastBreak == start ? i : lastBreak;
        AddLine(start, next);
        return next;
      }
    }
    AddLine(start, m_cells.size());
    return m_cells.size();
  }

  void AddLine(size_t begin, size_t end) {
    while (end > begin && IsSpace(CharacterAt(end - 1))) --end;
    Line& line = m_lines.emplace_back(Line{.begin = begin, .end = end});
    for (size_t i = begin; i < end; ++i) line.width += m_cells[i].advance;
  }

  bool CutToRoom() {
    if (const size_t lines = MaxLines(); lines < m_lines.size()) {
      m_lines.resize(lines);
      // This line gets an ellipsis even if it is short, as a sign that lines below it were
      // dropped.
      EndInEllipsis(m_lines.back());
    }
    for (Line& line : m_lines) {
      if (line.width > Room() && !line.hasEllipsis) EndInEllipsis(line);
    }
    return std::ranges::any_of(m_lines, &Line::hasEllipsis);
  }

  void EndInEllipsis(Line& line) {
    line.hasEllipsis = true;
    // The ellipsis is counted first, then cells are dropped until both fit and no space stands
    // before it. In a very narrow room it remains alone.
    line.width += EllipsisAfter(line).advance;
    while (line.end > line.begin && (line.width > Room() || IsSpace(CharacterAt(line.end - 1)))) {
      line.width -= m_cells[--line.end].advance;
    }
  }

  const Font& m_font;
  const TextLayout::Options& m_options;
  float m_width;
  std::vector<Cell> m_cells;
  std::vector<Line> m_lines;
  float m_fontSize = 0;
  bool m_splitsWord = false;
};

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const Font& font, const Options& options) {
  Typesetter typesetter(text, font, options);
  const float smallest = std::max(1.0f, std::min(options.minFontSize, options.fontSize));
  // Steps down by one and ends exactly on the smallest size: from 28 with a minimum of 26.5 it
  // tries 28, 27 and 26.5.
  float size = std::max(options.fontSize, smallest);
  while (!typesetter.BreakLines(size) && size > smallest) size = std::max(size - 1, smallest);
  if (options.wrap && options.align == 0.5f) typesetter.Balance();
  return typesetter.Place();
}

std::optional<uint16_t> TextLayout::LinkAt(Vec2 point) const {
  // Generous above and below, for a finger; the nearest line wins.
  const PlacedGlyph* nearest = nullptr;
  // A link counts only if the point is less than one font size above or below the middle of its
  // letters, taken as a third of an em over the baseline.
  float nearestDistance = fontSize;
  for (const PlacedGlyph& glyph : glyphs) {
    if (!glyph.letter.link || point.x < glyph.pen.x || point.x > glyph.pen.x + glyph.advance + kSlack) continue;
    const float distance = std::abs(point.y - (glyph.pen.y + fontSize / 3));
    if (distance < nearestDistance) {
      nearest = &glyph;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->letter.link : std::nullopt;
}
