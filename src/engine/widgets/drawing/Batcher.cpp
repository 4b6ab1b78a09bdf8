#include "engine/widgets/drawing/Batcher.h"

#include <algorithm>

#include "engine/render/Renderer.h"

void Batcher::Add(const std::shared_ptr<Texture>& texture, const Quads& quads) {
  const Rect extent = quads.Extent();
  Group& group = GroupFor(texture, extent);
  group.extents.push_back(extent);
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
    if (std::ranges::any_of(group.extents, [&](const Rect& other) { return Overlap(extent, other); })) break;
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
