/*
 * Loads each font once per run and picks, for a single character, a face that can draw it. Find
 * hands out only fonts that have a face, which GlyphFor and CapHeight rely on.
 */
#include "engine/widgets/text/Font.h"

#include <map>

#include "base/PerRun.h"
#include "engine/archives/Resources.h"
#include "engine/widgets/text/Typeface.h"

namespace {

// Korean, then Chinese, Japanese and others. They are large, so each is read only when a character is missing.
constexpr std::string_view kFallbacks[] = {"NanumSquareB", "DroidSansFallbackFull"};

struct LoadedFonts {
  std::map<std::string, Font, std::less<>> byName;
};

}  // namespace

const Font* Font::Find(std::string_view name) {
  auto& fonts = PerRun<LoadedFonts>().byName;
  auto found = fonts.find(name);
  if (found == fonts.end()) {
    // The entry is made before loading, so a name that fails stays in the map without a face and
    // is not loaded again. Map nodes do not move, so pointers handed out earlier stay valid.
    found = fonts.emplace(name, Font()).first;
    found->second.m_face = Resources::Load<Typeface>("Fonts/" + found->first);
  }
  return found->second.m_face ? &found->second : nullptr;
}

Font::Glyph Font::GlyphFor(char32_t character) const {
  const Typeface::Glyph own = m_face->Find(character);
  for (const std::string_view name : kFallbacks) {
    const Font* fallback = own.index == 0 ? Find(name) : nullptr;
    if (!fallback) continue;
    const Typeface::Glyph other = fallback->m_face->Find(character);
    if (other.index != 0) return {fallback->m_face.get(), other.index, other.advance};
  }
  // When no fallback has the character either, this is index 0, the font's own sign for a missing
  // glyph.
  return {m_face.get(), own.index, own.advance};
}

float Font::CapHeight() const { return m_face->CapHeight(); }
