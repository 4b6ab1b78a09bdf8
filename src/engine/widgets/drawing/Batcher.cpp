#include "engine/widgets/drawing/Batcher.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace {

bool IsWithin(const Quads::Quad& quad, const Rect& uv) {
  return std::ranges::all_of(quad, [&](const Quads::Corner& corner) {
    return glm::all(glm::greaterThanEqual(corner.uv, uv.Min())) && glm::all(glm::lessThanEqual(corner.uv, uv.Max()));
  });
}

// Without the picture, a corner's colour times the flat one is stored in a byte; with it, the corner's colour is
// multiplied by the picture's in each pixel. The two agree where no channel of the product needs rounding (in each of
// red, green and blue, either factor is 0 or 1) and, unless the flat colour is white or black, where the corners
// agree, since the product of two colours drawn across a quad is not the colour across it of their products.
// Alpha is 1 in the flat colours drawn so.
std::optional<Color32> ExactProduct(Color32 tint, Color32 flat) {
  const auto times = [](uint8_t a, uint8_t b) -> std::optional<uint8_t> {
    if (a == 0 || b == 0) return uint8_t{0};
    if (a == 255) return b;
    if (b == 255) return a;
    return std::nullopt;
  };
  const auto r = times(tint.r, flat.r), g = times(tint.g, flat.g), b = times(tint.b, flat.b);
  if (!r || !g || !b) return std::nullopt;
  return Color32{*r, *g, *b, tint.a};
}

// The quad in one colour, the same to the pixel, if it can be.
std::optional<Quads::Quad> Plain(Quads::Quad quad, Color32 flat) {
  const auto isWhole = [](uint8_t channel) { return channel == 0 || channel == 255; };
  const Color32 first = Color32::From(quad[0].color);
  const bool mayVary = isWhole(flat.r) && isWhole(flat.g) && isWhole(flat.b);
  for (Quads::Corner& corner : quad) {
    const Color32 tint = Color32::From(corner.color);
    const std::optional<Color32> color = ExactProduct(tint, flat);
    if (!color || (!mayVary && tint != first)) return std::nullopt;
    corner.color = color->ToColor();
  }
  return quad;
}

}  // namespace

std::vector<Batcher::Piece> Batcher::Cut(const std::shared_ptr<Texture>& texture, const Quads& quads,
                                         const std::optional<FlatFill>& flat) {
  std::vector<Piece> pieces;
  const auto add = [&](const std::shared_ptr<Texture>& pieceTexture, Quads pieceQuads) {
    const Rect extent = pieceQuads.Extent();
    pieces.push_back({pieceTexture, std::move(pieceQuads), extent});
  };
  if (quads.IsEmpty()) return pieces;
  if (!flat || (flat->color.a != 0 && flat->color.a != 255)) {
    add(texture, quads);
    return pieces;
  }
  Quads plain, textured;
  for (const Quads::Quad& quad : quads.All()) {
    if (!IsWithin(quad, flat->uv)) {
      textured.Add(quad);
    } else if (flat->color.a == 0) {
      continue;  // draws nothing
    } else if (const std::optional<Quads::Quad> one = Plain(quad, flat->color)) {
      plain.Add(*one);
    } else {
      textured.Add(quad);
    }
  }
  // The plain part goes first. The quads of one painting never overlap, so their order does not show; and what comes
  // next over the middle of a sliced sprite can then still join the batch of its borders.
  if (!plain.IsEmpty()) add(nullptr, std::move(plain));
  if (!textured.IsEmpty()) add(texture, std::move(textured));
  return pieces;
}

void Batcher::Add(const Piece& piece, uint64_t id) { Take({.piece = id}, &piece); }

void Batcher::Add(Renderer& renderer, const std::optional<Rect>& clip, Vec2 clipSoftness) {
  Record::Given given{.renderer = renderer};
  if (clip) {
    given.clip = Rect::Between(ToWorld(clip->Min()), ToWorld(clip->Max()));
    given.clipSoftness = ToWorld(clipSoftness) - ToWorld({});
  }
  Take(std::move(given), nullptr);
}

int Batcher::BatchCount() const { return m_given.empty() ? 0 : m_given.back().batchCount; }

void Batcher::Take(Record::Given given, const Piece* piece) {
  m_isAsLast = m_isAsLast && IsAsLast(given);
  m_given.push_back(std::move(given));
  m_pieces.push_back(piece);
  if (m_isAsLast) {
    m_given.back().batchCount = m_last.given[m_given.size() - 1].batchCount;
  } else {
    BatchAllGiven();
  }
}

bool Batcher::IsAsLast(const Record::Given& given) const {
  if (m_given.size() >= m_last.given.size()) return false;
  const Record::Given& then = m_last.given[m_given.size()];
  // A renderer that has gone reads as none, so that another one in its place is not taken for it.
  return given.piece == then.piece && given.renderer.Get() == then.renderer.Get() && given.clip == then.clip &&
         given.clipSoftness == then.clipSoftness;
}

void Batcher::BatchAllGiven() {
  for (; m_batched < m_given.size(); ++m_batched) {
    Record::Given& given = m_given[m_batched];
    if (const Piece* piece = m_pieces[m_batched]) {
      Group& group = GroupFor(piece->texture, piece->extent);
      group.extents.Add(piece->extent);
      group.pieces.push_back(piece);
      group.made.pieces.push_back(piece->id);
    } else {
      Overlay::Batch& batch = m_groups.emplace_back().made.batch;
      batch.renderer = given.renderer;
      batch.clip = given.clip;
      batch.clipSoftness = given.clipSoftness;
    }
    given.batchCount = static_cast<int>(m_groups.size());
  }
}

Batcher::Group& Batcher::GroupFor(const std::shared_ptr<Texture>& texture, const Rect& extent) {
  Group* earliest = nullptr;
  for (Group& group : m_groups | std::views::reverse) {
    if (group.made.batch.renderer) break;
    if (group.made.batch.texture == texture) earliest = &group;
    if (group.extents.AnyOverlaps(extent)) break;
  }
  if (earliest) return *earliest;
  m_groups.emplace_back().made.batch.texture = texture;
  return m_groups.back();
}

MeshData Batcher::Vertices(const Group& group) const {
  MeshData data;
  for (const Piece* piece : group.pieces) {
    for (const Quads::Quad& quad : piece->quads.All()) {
      const auto first = static_cast<uint32_t>(data.vertices.size());
      for (const Quads::Corner& corner : quad) {
        Vertex& vertex = data.vertices.emplace_back();
        vertex.position = ToWorld(corner.position);
        vertex.uv = corner.uv;
        vertex.color = Color32::From(corner.color);
      }
      data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  return data;
}

Batcher::Record Batcher::Finish(std::span<const Made> previous) {
  if (m_isAsLast && m_given.size() == m_last.given.size()) return {std::move(m_given), std::move(m_last.made)};
  BatchAllGiven();
  Record record{std::move(m_given), {}};
  record.made.reserve(m_groups.size());
  for (Group& group : m_groups) {
    Overlay::Batch& batch = group.made.batch;
    if (!batch.renderer) {
      const auto samePieces = std::ranges::find_if(
          previous, [&](const Made& then) { return then.batch.mesh && then.pieces == group.made.pieces; });
      if (samePieces != previous.end()) {
        batch.mesh = samePieces->batch.mesh;
      } else {
        MeshData data = Vertices(group);
        const auto same = std::ranges::find_if(previous, [&](const Made& then) {
          return then.batch.mesh && then.batch.mesh->Data().vertices == data.vertices;
        });
        batch.mesh = same != previous.end() ? same->batch.mesh : std::make_shared<Mesh>(std::move(data));
      }
    }
    record.made.push_back(std::move(group.made));
  }
  return record;
}
