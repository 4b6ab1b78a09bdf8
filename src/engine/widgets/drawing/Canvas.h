#pragma once

#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/WidgetChanges.h"

class UIRoot;

// Sits on a root's camera and hands it the root's widgets, in batches that are kept until something changes.
class Canvas final : public Overlay {
 public:
  std::span<const Batch> Batches() override;

 private:
  struct Stamp {
    bool operator==(const Stamp&) const = default;

    WidgetChanges widgets;
    uint32_t tree = 0;
    uint32_t pose = 0;
    float pixelsPerUnit = 0;
  };

  void Rebuild(UIRoot& root, float pixelsPerUnit);

  std::vector<Batch> m_batches;
  Stamp m_stamp;

  COMPONENT(Canvas, Overlay);
};
