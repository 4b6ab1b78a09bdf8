#include "engine/render/StaticScenery.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"

namespace {

struct Batch {
  std::shared_ptr<Material> material;
  Layer layer;
  MeshData data;
};

bool CanMerge(const MeshRenderer& renderer) {
  return renderer.ClassName() == TypeName<MeshRenderer>() && renderer.IsEnabled() && renderer.mesh &&
         renderer.aboutToDraw.IsEmpty();
}

}  // namespace

void StaticScenery::OnStart() {
  const Mat4 toLocal = glm::inverse(Node().WorldMatrix());
  std::vector<Batch> batches;
  for (MeshRenderer* renderer : Node().GetComponentsInChildren<MeshRenderer>()) {
    if (!CanMerge(*renderer)) continue;
    auto batch = std::ranges::find_if(batches, [&](const Batch& each) {
      return each.layer == renderer->Node().layer && each.material->LooksLike(*renderer->SharedMaterial());
    });
    if (batch == batches.end()) batch = batches.insert(batch, {renderer->SharedMaterial(), renderer->Node().layer});
    batch->data.Append(renderer->mesh->Data(), toLocal * renderer->Node().WorldMatrix());
    renderer->SetEnabled(false);
  }

  for (Batch& batch : batches) {
    SceneObject& merged = SceneObject::Create("Merged", &Node());
    merged.layer = batch.layer;
    auto& renderer = merged.AddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(batch.data));
    renderer.SetSharedMaterial(batch.material);
  }
}
