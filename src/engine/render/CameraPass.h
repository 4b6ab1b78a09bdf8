#pragma once

#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/GlDevice.h"

// One camera's share of a frame: finds what it sees, puts that in order and draws it, and then its overlay.
class CameraPass {
 public:
  // `under`: the colour that the canvas holds when this camera begins, if it is all of one.
  CameraPass(const Camera& camera, GlDevice& device, Graphics::Cost& cost, std::optional<Color> under = {});

  void Draw();

 private:
  struct Item {
    GlDevice::Call call;
    std::unique_ptr<uint32_t[]> indices;  // of those in sight, where not all: the first indexCount
    size_t indexCount = 0;
    int queue = 0;
    float order = 0;  // solid things near to far, blended ones far to near
  };

  std::vector<Renderer*> FindVisible(std::span<const Overlay::Batch> overlay) const;
  void Add(Renderer& renderer);
  void AddJoined(std::span<Renderer* const> joining);
  void Add(const Mesh& mesh, const Material& material, const Mat4& placement);
  void AddSections(const Item& whole, bool translucent);
  void DrawItems(const std::optional<GlDevice::Clip>& clip, bool isFlat);
  static bool IsBehindAll(const Item& item);
  void DrawOverlay(std::span<const Overlay::Batch> batches);
  size_t LayKept(Overlay& overlay, std::span<const Overlay::Batch> batches, const GlDevice::Pass& pass);
  void Submit(const GlDevice::Call& call);
  float DistanceTo(const Bounds& bounds) const;

  const Camera& m_camera;
  GlDevice& m_device;
  Graphics::Cost& m_cost;
  View m_view;
  std::optional<Color> m_under;
  std::vector<Item> m_items;
};
