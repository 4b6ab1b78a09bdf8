#include "engine/render/StaticScenery.h"

#include <algorithm>

#include "engine/physics/MeshCollider.h"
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
  std::vector<std::pair<MeshRenderer*, size_t>> parts;  // and the batch each joins
  for (MeshRenderer* renderer : Node().GetComponentsInChildren<MeshRenderer>()) {
    if (!CanMerge(*renderer)) continue;
    auto batch = std::ranges::find_if(batches, [&](const Batch& each) {
      return each.layer == renderer->Node().layer && each.material->LooksLike(*renderer->SharedMaterial());
    });
    if (batch == batches.end()) batch = batches.insert(batch, {renderer->SharedMaterial(), renderer->Node().layer});
    parts.emplace_back(renderer, batch - batches.begin());
  }

  // Each merged mesh is set aside at its full size at once, so that growing it never holds it twice.
  std::vector<std::pair<size_t, size_t>> sizes(batches.size());
  for (const auto& [renderer, batch] : parts) {
    sizes[batch].first += renderer->mesh->Data().vertices.size();
    sizes[batch].second += renderer->mesh->Data().indices.size();
  }
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    batches[batch].data.vertices.reserve(sizes[batch].first);
    batches[batch].data.indices.reserve(sizes[batch].second);
  }
  for (const auto& [renderer, batch] : parts) {
    batches[batch].data.Append(renderer->mesh->Data(), toLocal * renderer->Node().WorldMatrix());
    renderer->SetEnabled(false);
    // The merged mesh draws the part from now on; unless rays are cast at it or something else holds it, its own
    // triangles would only take room.
    if (renderer->mesh.use_count() == 1 && !renderer->GetComponent<MeshCollider>()) renderer->mesh.reset();
  }

  // Nothing but the renderer reads a merged mesh, so it lives on the card alone once drawn.
  for (Batch& batch : batches) {
    SceneObject& merged = SceneObject::Create("Merged", &Node());
    merged.layer = batch.layer;
    auto& renderer = merged.AddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(batch.data));
    renderer.mesh->KeepOnlyOnCard();
    renderer.SetSharedMaterial(batch.material);
  }
}
