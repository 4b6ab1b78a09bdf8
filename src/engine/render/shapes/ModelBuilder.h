#pragma once

#include <vector>

#include "engine/render/shapes/Paint.h"

struct DataNode;
class Terrain;

// Turns the shapes inside a <Mesh> element into triangles. Throws DataError.
class ModelBuilder {
 public:
  // `otherAttributes` are those of the element that the caller reads itself.
  static MeshData Build(const DataNode& mesh, std::string_view otherAttributes);

 private:
  // A run of vertices whose shadow is still to be cast: that must wait until it stands where it will stay.
  struct Caster {
    size_t first;
    size_t count;
    float strength;
  };

  struct Piece {
    void Add(const Piece& other, const Mat4& transform = Mat4(1));

    MeshData mesh;
    std::vector<Caster> casters;
  };

  explicit ModelBuilder(const DataNode& mesh);

  // `ground` is the terrain that the element stands on, if any.
  Piece Place(const DataNode& element, const Paint& paint, const Terrain* ground);
  Piece Make(const DataNode& element, const Paint& inherited, const Terrain* ground);
  Piece MakeChildren(const DataNode& element, const Paint& paint, const Terrain* ground);
  Piece MakeTerrain(const DataNode& element, const Paint& paint, const Paint& inherited);
  Piece MakeScatter(const DataNode& element, const Paint& paint, const Terrain* ground);
  Piece MakeModel(const DataNode& element, const Paint& inherited);
  void CastShadows(Piece& piece, const Terrain* ground) const;

  Color m_shadowColor;
  Vec2 m_shadowSlant;
  int m_depth = 0;
};
