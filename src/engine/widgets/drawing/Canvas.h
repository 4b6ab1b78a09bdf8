#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/drawing/Batcher.h"
#include "engine/widgets/drawing/Placement.h"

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

  // What every painting is made from, beside its widget and where that stands. When any of it changes, all are
  // painted again.
  struct Ground {
    bool operator==(const Ground&) const = default;

    float pixelsPerUnit = 0;
    Vec2 screenCorner;
    std::shared_ptr<Texture> glyphPage;
    uint32_t terms = 0;
  };

  // Where a widget stood and how it was laid out, which with its paint stamp is all that its painting comes from.
  struct Source {
    bool operator==(const Source&) const = default;

    uint32_t ground = 0;
    uint64_t paintStamp = 0;
    Rect rect;
    Mat4 matrix{1};
    Color tint;
    Rect clip;
    bool isInClippingPanel = false;
    Rect fadeRect;
    Vec2 fadeWidth;
  };

  // What a widget showed at the last rebuild, and for how many rebuilds it has shown that.
  struct Shown {
    explicit Shown(const Widget& of) : widget(&of) {}
    Shown(Shown&&) noexcept = default;
    Shown& operator=(Shown&&) noexcept = default;

    const Widget* widget = nullptr;
    Source source;
    std::vector<Batcher::Piece> pieces;  // the batchers read them where they are, so a Shown only ever moves
    uint64_t firstPiece = 0;             // the id of the first; the others follow it
    Rect extent;                         // of them all
    int builds = 0;
  };
  // What the last rebuild showed, as the next one takes it over.
  struct Last {
    std::vector<Shown> shown;
    size_t next = 0;
    bool isIndexed = false;
    std::unordered_map<const Widget*, size_t> at;  // of those from `next` on, once one came out of order
  };

  void Rebuild(UIRoot& root, float pixelsPerUnit);
  // Paints the widget again only if something that its painting comes from has changed, and counts how long it has
  // shown the same.
  const Shown& Show(const Placement& placement, Vec2 screenCorner, float pixelsPerUnit, Last& last);
  static std::optional<Shown> Take(const Widget& widget, Last& last);
  bool ShowsAsBefore(const Placement& placement, const Last& last) const;

  std::vector<Batch> m_batches;
  std::vector<Batcher::Made> m_made;  // the same, with what each was made of
  Batcher::Record m_back, m_front;    // what the last rebuild gave its batchers
  Stamp m_stamp;
  size_t m_steady = 0;  // of the batches, from the first, those that the last rebuild left as they were
  Ground m_ground;
  uint32_t m_grounds = 0;  // counts the changes of the ground
  Mat4 m_toWorld{1};
  std::vector<Shown> m_shown;  // in the order in which the last rebuild found them
  Placement::Kept m_walk;      // of the last rebuild, whose parts it takes over where nothing has changed
  uint64_t m_lastPiece = 0;

  COMPONENT(Canvas, Overlay);
};
