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

void Batcher::Add(const std::shared_ptr<Texture>& texture, const Quads& quads, const std::optional<FlatFill>& flat) {
  if (!flat || (flat->color.a != 0 && flat->color.a != 255)) return Add(texture, quads);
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
  if (!plain.IsEmpty()) Add(nullptr, plain);
  if (!textured.IsEmpty()) Add(texture, textured);
}

void Batcher::Add(const std::shared_ptr<Texture>& texture, const Quads& quads) {
  const Rect extent = quads.Extent();
  Group& group = GroupFor(texture, extent);
  group.extents.Add(extent);
  for (const Quads::Quad& quad : quads.All()) {
    const auto first = static_cast<uint32_t>(group.data.vertices.size());
    for (const Quads::Corner& corner : quad) {
      Vertex& vertex = group.data.vertices.emplace_back();
      vertex.position = ToWorld(corner.position);
      vertex.uv = corner.uv;
      vertex.color = Color32::From(corner.color);
    }
    group.data.indices.insert(group.data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void Batcher::Add(Renderer& renderer, const std::optional<Rect>& clip, Vec2 clipSoftness) {
  Overlay::Batch& batch = m_groups.emplace_back().batch;
  batch.renderer = renderer;
  if (!clip) return;
  batch.clip = Rect::Between(ToWorld(clip->Min()), ToWorld(clip->Max()));
  batch.clipSoftness = ToWorld(clipSoftness) - ToWorld({});
}

Batcher::Group& Batcher::GroupFor(const std::shared_ptr<Texture>& texture, const Rect& extent) {
  Group* earliest = nullptr;
  for (Group& group : m_groups | std::views::reverse) {
    if (group.batch.renderer) break;
    if (group.batch.texture == texture) earliest = &group;
    if (group.extents.AnyOverlaps(extent)) break;
  }
  if (earliest) return *earliest;
  m_groups.emplace_back().batch.texture = texture;
  return m_groups.back();
}

std::vector<Overlay::Batch> Batcher::Finish(std::span<const Overlay::Batch> previous) {
  std::vector<Overlay::Batch> batches;
  for (Group& group : m_groups) {
    if (!group.batch.renderer) {
      const auto same = std::ranges::find_if(previous, [&](const Overlay::Batch& batch) {
        return batch.mesh && batch.mesh->Data().vertices == group.data.vertices;
      });
      group.batch.mesh = same != previous.end() ? same->mesh : std::make_shared<Mesh>(std::move(group.data));
    }
    batches.push_back(std::move(group.batch));
  }
  return batches;
}
