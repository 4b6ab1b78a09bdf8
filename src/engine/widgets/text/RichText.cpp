/*
 * Splits markup into tags and runs of ordinary text. Each tag changes the state of the pen, and
 * each letter of a run is stored as a copy of that pen. Colours nest on a stack, while underline
 * and link are plain states that a later tag overwrites.
 */
#include "engine/widgets/text/RichText.h"

#include <algorithm>
#include <cctype>

#include "base/Text.h"

namespace {

// Digits only: "[gold]" is a word in brackets, not a colour of the palette.
std::optional<Color> ParseColor(std::string_view tag) {
  const bool isHex = std::ranges::all_of(tag, [](unsigned char c) { return std::isxdigit(c); });
  return isHex && (tag.size() == 6 || tag.size() == 8) ? Color::Parse(tag) : std::nullopt;
}

class Parser {
 public:
  RichText Parse(std::string_view rest) {
    while (!rest.empty()) {
      const size_t close = rest.front() == '[' ? rest.find(']') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
        rest.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1, so a bracket that opened no tag goes into the run and the loop
      // always moves on. In "[a[u]b" the tag "a[u" is refused, "[a" becomes text, and "[u]" is
      // then read as a tag.
      const std::string_view run = rest.substr(0, rest.find('[', 1));
      rest.remove_prefix(run.size());
      m_pen.color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
      for (const char32_t character : Text::Decode(run)) {
        m_pen.character = character;
        m_text.letters.push_back(m_pen);
      }
    }
    return std::move(m_text);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view kLink = "url=";
    if (const auto color = ParseColor(tag)) {
      m_colors.push_back(*color);
    } else if (tag == "-") {
      // A "[-]" with nothing to close is still a tag and leaves no letters.
      if (!m_colors.empty()) m_colors.pop_back();
    } else if (tag == "u" || tag == "/u") {
      m_pen.isUnderlined = tag == "u";
    } else if (tag.starts_with(kLink)) {
      // The size before the push is the index of the link added next.
      m_pen.link = static_cast<uint16_t>(m_text.links.size());
      m_text.links.emplace_back(tag.substr(kLink.size()));
    } else if (tag == "/url") {
      m_pen.link.reset();
    } else {
      return false;
    }
    return true;
  }

  RichText m_text;
  RichText::Letter m_pen;
  std::vector<Color> m_colors;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Parse(markup); }

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  for (const char32_t character : Text::Decode(text)) plain.letters.emplace_back().character = character;
  return plain;
}
