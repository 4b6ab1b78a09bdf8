#pragma once

#include <memory>
#include <string_view>

class Asset;
class SceneObject;
struct DataNode;

// Teaches templates an element that describes its node and is no child of it, such as <Mesh> or <Clip>:
//   const ElementReader kClip("Clip", &ReadClip);
// Readers run once for each template, when its whole tree stands and the nodes' values are set, before references are
// wired. They may add components; what those keep must be in listed fields, or copies will lack it. Fields can name
// the returned asset (it may be null) by the element's id.
class ElementReader {
 public:
  using Function = std::shared_ptr<Asset> (*)(const DataNode& element, SceneObject& node);

  ElementReader(std::string_view tag, Function read);

  static Function Find(std::string_view tag);
};
