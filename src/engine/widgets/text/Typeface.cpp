#include "engine/widgets/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kUsualCapHeight = 0.72f;

const AssetReader kReader(".ttf", [](AssetFile file) -> std::shared_ptr<Asset> {
  return std::make_shared<Typeface>(std::move(file));
});

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Spaces and the marks that join or shape letters are rightly drawn as nothing.
bool IsBlank(char32_t character) {
  return character <= 0x20 || (character >= 0x7F && character <= 0xA0) || character == 0xAD || character == 0x1680 ||
         (character >= 0x2000 && character <= 0x200F) || (character >= 0x2028 && character <= 0x202F) ||
         (character >= 0x205F && character <= 0x206F) || character == 0x3000 ||
         (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  bitmap.coverage.resize(size_t{source.width} * source.rows);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
  }
  return bitmap;
}

// Reads a font file on disk a piece at a time, as FreeType asks: only the tables that it keeps come into memory, and
// each glyph's outline only while it is loaded. A mapping of the file would page in nearly all of it.
unsigned long ReadPiece(FT_Stream stream, unsigned long offset, unsigned char* into, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: nonzero is an error
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got =
        pread(static_cast<int>(stream->descriptor.value), into + done, count - done, static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

void ClosePieces(FT_Stream stream) { close(static_cast<int>(stream->descriptor.value)); }

}  // namespace

struct Typeface::Face {
  // False when the file cannot be opened.
  bool OpenStream(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
      if (descriptor >= 0) close(descriptor);
      return false;
    }
    stream.descriptor.value = descriptor;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.read = &ReadPiece;
    stream.close = &ClosePieces;
    return true;
  }

  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

  std::string bytes;      // of a font that is not read from its file
  FT_StreamRec stream{};  // of one that is; the face closes it
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

// A font on disk is read from its file as glyphs are loaded, instead of kept whole in memory (0.7 MB for each of the
// interface's two).
Typeface::Typeface(AssetFile file) : m_face(std::make_unique<Face>()) {
  const bool isOnDisk = !file.path.empty();
  if (!isOnDisk) m_face->bytes = std::move(file.bytes);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(m_face->bytes.data());
  FT_Open_Args fromFile{};
  fromFile.flags = FT_OPEN_STREAM;
  fromFile.stream = &m_face->stream;
  if (FT_Init_FreeType(&m_face->library) ||
      (isOnDisk ? !m_face->OpenStream(file.path) || FT_Open_Face(m_face->library, &fromFile, 0, &m_face->face)
                : FT_New_Memory_Face(m_face->library, bytes, std::ssize(m_face->bytes), 0, &m_face->face)) ||
      !FT_IS_SCALABLE(m_face->face) || FT_Stroker_New(m_face->library, &m_face->stroker)) {
    throw std::runtime_error(file.source + ": the font is damaged");
  }
  const bool hasCapital = Find(U'H').index != 0;  // leaves the letter loaded
  m_capHeight = hasCapital ? m_face->ToEms(m_face->face->glyph->metrics.horiBearingY) : kUsualCapHeight;
}

Typeface::~Typeface() = default;

Typeface::Glyph Typeface::Find(char32_t character) const {
  const auto [entry, isNew] = m_glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (isNew) {
    glyph.index = FT_Get_Char_Index(m_face->face, character);
    const FT_GlyphSlot loaded = m_face->face->glyph;
    const bool isLoaded = !FT_Load_Glyph(m_face->face, glyph.index, FT_LOAD_NO_SCALE);
    // Some faces list a whole script but draw only part of it, so the next font must be asked for the rest.
    if (isLoaded && loaded->format == FT_GLYPH_FORMAT_OUTLINE && loaded->outline.n_points == 0 && !IsBlank(character)) {
      glyph.index = 0;
      FT_Load_Glyph(m_face->face, 0, FT_LOAD_NO_SCALE);
    }
    if (isLoaded) glyph.advance = m_face->ToEms(loaded->advance.x);
  }
  return glyph;
}

float Typeface::Kerning(uint32_t left, uint32_t right) const {
  FT_Vector kerning{};
  FT_Get_Kerning(m_face->face, left, right, FT_KERNING_UNSCALED, &kerning);
  return m_face->ToEms(kerning.x);
}

GlyphBitmap Typeface::Render(uint32_t glyph, float size, float shift, float outline) const {
  constexpr FT_UInt kPointsAsPixels = 72;
  FT_Face face = m_face->face;
  if (FT_Set_Char_Size(face, 0, ToFixed(size), kPointsAsPixels, kPointsAsPixels) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(face->glyph, &image)) return {};
  if (outline > 0) {
    FT_Stroker_Set(m_face->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&image, m_face->stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(image));
  }
  FT_Done_Glyph(image);
  return bitmap;
}
