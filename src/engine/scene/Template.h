#pragma once

#include <memory>

#include "engine/archives/Asset.h"
#include "engine/scene/DataNode.h"

class SceneObject;

// A tree of objects, or a scene, as an XML file describes it; docs/templates.md has the syntax.
class Template final : public Asset {
 public:
  // Both throw DataError.
  static std::shared_ptr<Template> Parse(std::string name, std::string_view xml, std::string_view file = "text");
  // The tree that copies are made from, built on first use. It belongs to no scene and none of its hooks ever runs.
  SceneObject& Root() const;

  explicit Template(DataNode document);
  ~Template() override;

  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  bool IsScene() const { return m_document.tag == "Scene"; }
  const DataNode& Document() const { return m_document; }

 private:
  DataNode m_document;
  mutable std::unique_ptr<SceneObject> m_root;
  mutable bool m_isBuilding = false;
};
