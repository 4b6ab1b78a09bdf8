// <Mesh> and <Material> in a template; docs/models.md has the syntax.

#include "engine/archives/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/ModelBuilder.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/ElementReader.h"

namespace {

// Both elements accept these, since MaterialOf reads them from either one; an attribute that it
// starts to read has to be listed here too.
const std::string kMaterialAttributes = "id shader tint texture tiling repeats twoSided queue reflectivity";

std::shared_ptr<Material> MaterialOf(const DataNode& element) {
  const auto shader = element.Get<std::string>("shader", "Lit");
  auto material = std::make_shared<Material>(shader);
  if (!material->shader) element.FailValue("shader", shader);
  material->name = element.Get<std::string>("id", "");
  // From here on the material's present value is the fallback, so a missing attribute leaves the
  // default alone.
  material->color = element.Get("tint", material->color);
  material->tiling = element.Get("tiling", material->tiling);
  material->isTwoSided = element.Get("twoSided", material->isTwoSided);
  material->renderQueue = element.Get("queue", material->renderQueue);
  material->reflectivity = element.Get("reflectivity", material->reflectivity);
  if (const std::string* path = element.Find("texture")) {
    material->texture = Resources::Load<Texture>(*path);
    if (!material->texture) element.FailValue("texture", *path);
    // Or-ed in, so this can turn repeating on but not off: an element without the attribute leaves
    // a texture that already repeats as it is.
    material->texture->repeats |= element.Get("repeats", false);
  }
  return material;
}

std::shared_ptr<Asset> ReadMaterial(const DataNode& element, SceneObject& node) {
  element.Allow(kMaterialAttributes);
  std::shared_ptr<Material> material = MaterialOf(element);
  // An object without a renderer is no error; the material is still returned as an asset.
  if (auto* renderer = node.GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
  return material;
}

std::shared_ptr<Asset> ReadMesh(const DataNode& element, SceneObject& node) {
  auto mesh = std::make_shared<Mesh>(ModelBuilder::Build(element, kMaterialAttributes + " visible"));
  auto* renderer = node.GetComponent<MeshRenderer>();
  // A renderer that already shows a mesh is left alone, so a second <Mesh> on the same object gets
  // a renderer of its own, while one that is still empty is filled.
  if (!renderer || renderer->mesh) renderer = &node.AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(MaterialOf(element));
  if (!element.Get("visible", true)) renderer->SetEnabled(false);
  return mesh;
}

const ElementReader kMaterial("Material", &ReadMaterial);
const ElementReader kMesh("Mesh", &ReadMesh);

}  // namespace
