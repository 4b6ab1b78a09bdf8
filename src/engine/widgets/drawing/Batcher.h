#pragma once

#include <span>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/drawing/Extents.h"
#include "engine/widgets/drawing/FlatFill.h"
#include "engine/widgets/drawing/Quads.h"

// Packs paintings, given from the back to the front, into few draw calls. Each joins the earliest batch with its
// texture that it can reach without passing under anything that it overlaps.
class Batcher {
 public:
  explicit Batcher(const Mat4& rootToWorld) : m_toWorld(rootToWorld) {}

  void Add(const std::shared_ptr<Texture>& texture, const Quads& quads);
  // The quads that lie where the picture is one colour are drawn without it, in a batch of their own, and the same to
  // the pixel; those where it is clear are left out.
  void Add(const std::shared_ptr<Texture>& texture, const Quads& quads, const std::optional<FlatFill>& flat);
  // Nothing passes a renderer, whose extent changes from frame to frame.
  void Add(Renderer& renderer, const std::optional<Rect>& clip, Vec2 clipSoftness);
  int BatchCount() const { return static_cast<int>(m_groups.size()); }

  // A mesh of `previous` that has not changed is kept, and so is not uploaded again.
  std::vector<Overlay::Batch> Finish(std::span<const Overlay::Batch> previous);

 private:
  struct Group {
    Overlay::Batch batch;
    MeshData data;
    Extents extents;
  };

  Group& GroupFor(const std::shared_ptr<Texture>& texture, const Rect& extent);
  Vec3 ToWorld(Vec2 point) const { return m_toWorld * Vec4(point, 0, 1); }

  Mat4 m_toWorld;
  std::vector<Group> m_groups;
};
