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
  // What one painting gives to one batch: quads in root units that share a texture. Whoever paints keeps them from
  // one rebuild to the next, under an id that changes whenever they do.
  struct Piece {
    std::shared_ptr<Texture> texture;
    Quads quads;
    Rect extent;
    uint64_t id = 0;
  };
  // A batch, and the ids of the pieces that it was made of.
  struct Made {
    Overlay::Batch batch;
    std::vector<uint64_t> pieces;
  };

  // What a batcher was given, in order, and what it made of it.
  struct Record {
    struct Given {
      uint64_t piece = 0;  // or a renderer's turn
      Ref<Renderer> renderer;
      std::optional<Rect> clip;  // in world units
      Vec2 clipSoftness;
      int batchCount = 0;  // after it
    };

    std::vector<Given> given;
    std::vector<Made> made;
  };

  // A batcher given all that `last` was given, under the same root, makes the same again, and does no batching for it.
  explicit Batcher(const Mat4& rootToWorld, Record last = {}) : m_toWorld(rootToWorld), m_last(std::move(last)) {
    m_given.reserve(m_last.given.size());
    m_pieces.reserve(m_last.given.size());
  }

  // The pieces of a painting, to be added in this order. The quads that lie where the picture is one colour are drawn
  // without it, in a piece of their own, and the same to the pixel; those where it is clear are left out.
  static std::vector<Piece> Cut(const std::shared_ptr<Texture>& texture, const Quads& quads,
                                const std::optional<FlatFill>& flat);
  // The piece is read again in Finish. Its id may be given beside it, so that a piece that is not batched is not read.
  void Add(const Piece& piece) { Add(piece, piece.id); }
  void Add(const Piece& piece, uint64_t id);
  // Nothing passes a renderer, whose extent changes from frame to frame.
  void Add(Renderer& renderer, const std::optional<Rect>& clip, Vec2 clipSoftness);
  int BatchCount() const;

  // A batch of the same pieces as one of `previous`, or of the same vertices, keeps its mesh, which is then not
  // uploaded again; only the others are put together.
  Record Finish(std::span<const Made> previous);

 private:
  struct Group {
    Made made;
    std::vector<const Piece*> pieces;
    Extents extents;
  };

  void Take(Record::Given given, const Piece* piece);
  bool IsAsLast(const Record::Given& given) const;
  // Once what is given turns out to differ from the last time, all of it is batched.
  void BatchAllGiven();
  Group& GroupFor(const std::shared_ptr<Texture>& texture, const Rect& extent);
  Vec3 ToWorld(Vec2 point) const { return m_toWorld * Vec4(point, 0, 1); }
  MeshData Vertices(const Group& group) const;

  Mat4 m_toWorld;
  Record m_last;
  bool m_isAsLast = true;  // all that was given so far was given in the same order the last time
  std::vector<Record::Given> m_given;
  std::vector<const Piece*> m_pieces;  // of each given, or none for a renderer
  size_t m_batched = 0;                // of the given
  std::vector<Group> m_groups;
};
