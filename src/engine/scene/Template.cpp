/*
 * Registers a reader that parses .xml assets into templates, and turns a parsed document into a
 * prototype tree when one is first asked for: Expander spells the file out, TreeBuilder makes the
 * objects, and the root is stored for later copies.
 */
#include "engine/scene/Template.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/loading/Expander.h"
#include "engine/scene/loading/TreeBuilder.h"

namespace {

const AssetReader kReader(".xml", [](AssetFile file) -> std::shared_ptr<Asset> {
  return Template::Parse(std::move(file.name), file.bytes, file.source);
});

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string name, std::string_view xml, std::string_view file) {
  auto parsed = std::make_shared<Template>(DataNode::Parse(xml, file));
  parsed->name = std::move(name);
  return parsed;
}

Template::Template(DataNode document) : m_document(std::move(document)) {}

Template::~Template() = default;

SceneObject& Template::Root() const {
  if (m_root) return *m_root;
  if (std::exchange(m_isBuilding, true)) m_document.Fail("this template refers to itself");
  try {
    Expander expander;
    Blueprint blueprint = expander.Expand(*this);
    m_root = TreeBuilder().Build(blueprint);
  } catch (...) {
    // Without this, a failed build would make the next call report a self reference instead of
    // trying again.
    m_isBuilding = false;
    throw;
  }
  return *m_root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const { return Root().Instantiate(parent); }
