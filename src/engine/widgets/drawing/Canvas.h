#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/drawing/Quads.h"

struct Painting;
class UIRoot;
class Widget;

// Sits on a root's camera and hands it the root's widgets, in batches that are kept until something changes.
class Canvas final : public Overlay {
 public:
  std::span<const Batch> Batches() override;
  size_t SteadyBatches() const override { return m_steady; }

 private:
  struct Stamp {
    bool operator==(const Stamp&) const = default;

    WidgetChanges widgets;
    uint32_t tree = 0;
    uint32_t pose = 0;
    float pixelsPerUnit = 0;
  };

  // What a widget showed at the last rebuild, and for how many rebuilds it has shown that.
  struct Shown {
    std::shared_ptr<Texture> texture;
    std::vector<Quads::Quad> quads;
    int builds = 0;
  };

  void Rebuild(UIRoot& root, float pixelsPerUnit);
  // Tells whether the widget has shown something else lately, and notes what it shows now.
  bool HasChanged(const Widget& widget, const Painting& painting, std::unordered_map<const Widget*, Shown>& shown);

  std::vector<Batch> m_batches;
  Stamp m_stamp;
  size_t m_steady = 0;  // of the batches, from the first, those that the last rebuild left as they were
  std::unordered_map<const Widget*, Shown> m_shown;

  COMPONENT(Canvas, Overlay);
};
