#include "engine/render/CameraPass.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/gtc/matrix_access.hpp>
#include <utility>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace {

// The meshes that renderers joined into one call, kept from frame to frame, so that their buffers are too.
struct Joined {
  std::deque<Mesh> meshes;
};

// Kept from frame to frame, so that its buffers are too.
struct Sky {
  Mesh mesh;
  Material material{"Sky"};
  int revision = 0;  // of the sheet that the mesh holds
};

}  // namespace

CameraPass::CameraPass(const Camera& camera, GlDevice& device, Graphics::Cost& cost, std::optional<Color> under)
    : m_camera(camera),
      m_device(device),
      m_cost(cost),
      m_view(camera.ViewMatrix(), camera.ProjectionMatrix()),
      m_under(camera.clear == Camera::Clear::Depth ? under : std::optional(camera.background)) {}

void CameraPass::Draw() {
  Overlay* overlay = m_camera.GetComponent<Overlay>();
  const auto batches = overlay && overlay->IsEnabled() ? overlay->Batches() : std::span<const Overlay::Batch>();

  // A mirror draws a pass of its own in here, so nothing of this one may have begun.
  const std::vector<Renderer*> visible = FindVisible(batches);
  for (Renderer* renderer : visible) renderer->aboutToDraw(m_camera);

  m_items.reserve(2 * visible.size() + 2);  // a mesh's solid and translucent sections go apart, and the sky's
  std::vector<Renderer*> joining;
  for (Renderer* renderer : visible) {
    if (renderer->JoinsOthers()) {
      joining.push_back(renderer);
    } else {
      Add(*renderer);
    }
  }
  AddJoined(joining);
  const Atmosphere* atmosphere = Atmosphere::Current();
  bool isFilled = false;
  if (atmosphere && m_camera.clear == Camera::Clear::Sky && !m_camera.orthographic) {
    Sky& sky = PerRun<Sky>();
    const Atmosphere::SkySheet& sheet = atmosphere->Sky(m_view);
    if (std::exchange(sky.revision, sheet.revision) != sheet.revision) sky.mesh.SetData(sheet.mesh);
    const size_t before = m_items.size();
    Add(sky.mesh, sky.material, Mat4(1));
    // The sky's solid sheet reaches past every edge of the picture and is drawn first.
    isFilled = std::any_of(m_items.begin() + static_cast<std::ptrdiff_t>(before), m_items.end(),
                           [](const Item& item) { return !item.call.blends; });
  }

  // The world that a camera begins the picture with is what the frame budget weighs, and shrinks while it must.
  const bool isWorld = !m_items.empty() && !m_view.isMirrored;
  const bool startsPicture = isWorld && !m_camera.target && m_camera.clear != Camera::Clear::Depth;
  m_cost.drawsWorld |= startsPicture;
  GlDevice::Pass pass{
      .view = m_view,
      .lighting = atmosphere ? atmosphere->Light() : Lighting(),
      .time = Time::Now(),
      .target = m_camera.target.get(),
      .clear = m_camera.clear == Camera::Clear::Depth ? std::nullopt : std::optional(m_camera.background),
      .smoothsEdges = isWorld && Graphics::SmoothsWorld(),
      .isFilled = isFilled,
      .scale = startsPicture ? Graphics::WorldScale() : 1.f,
  };
  const bool isPlainUnder = m_under && m_items.empty() && !m_camera.motionBlur;
  m_device.BeginPass(pass);
  DrawItems(std::nullopt, false);
  if (m_camera.motionBlur) m_device.BlurMotion();

  if ((pass.smoothsEdges || pass.scale != 1) && !batches.empty()) {
    pass.clear.reset();
    pass.smoothsEdges = false;
    pass.scale = 1;
    m_device.BeginPass(pass);
  }
  if (overlay && !isPlainUnder) overlay->kept = {};
  DrawOverlay(isPlainUnder && overlay ? batches.subspan(LayKept(*overlay, batches, pass)) : batches);
}

std::vector<Renderer*> CameraPass::FindVisible(std::span<const Overlay::Batch> overlay) const {
  std::vector<Renderer*> visible;
  for (Renderer* renderer : Roster<Renderer>::Members()) {
    const auto isItsTurn = [&](const Overlay::Batch& batch) { return batch.renderer.Get() == renderer; };
    if (m_camera.layers.Has(renderer->Node().layer) && m_view.CanSee(renderer->WorldBounds()) &&
        std::ranges::none_of(overlay, isItsTurn)) {
      visible.push_back(renderer);
    }
  }
  return visible;
}

void CameraPass::Add(Renderer& renderer) {
  if (const Mesh* mesh = renderer.Geometry(m_view)) Add(*mesh, *renderer.SharedMaterial(), renderer.Placement());
}

// The driver's cost of a call is that of some seventy triangles: the flags' cloths, made afresh each frame anyway,
// are laid out in the world and drawn together, one call for each look.
void CameraPass::AddJoined(std::span<Renderer* const> joining) {
  std::deque<Mesh>& meshes = PerRun<Joined>().meshes;
  size_t used = 0;
  std::vector<bool> isJoined(joining.size());
  for (size_t first = 0; first < joining.size(); ++first) {
    if (isJoined[first]) continue;
    const Material& look = *joining[first]->SharedMaterial();
    MeshData data;
    for (size_t other = first; other < joining.size(); ++other) {
      if (isJoined[other] || !joining[other]->SharedMaterial()->LooksLike(look)) continue;
      isJoined[other] = true;
      if (const Mesh* mesh = joining[other]->Geometry(m_view)) data.Append(mesh->Data(), joining[other]->Placement());
    }
    Mesh& joined = used < meshes.size() ? meshes[used] : meshes.emplace_back();
    ++used;
    joined.SetData(std::move(data));
    Add(joined, look, Mat4(1));
  }
}

void CameraPass::Add(const Mesh& mesh, const Material& material, const Mat4& placement) {
  if (!material.shader || material.color.a <= 0 || mesh.IndexCount() == 0) return;
  Item item{.call = {.mesh = &mesh, .material = &material, .placement = placement},
            .queue = material.renderQueue,
            .order = DistanceTo(mesh.LocalBounds().Transformed(placement))};

  if (material.shader->blend != Shader::Blend::Solid || material.color.a < 1) {
    item.call.blends = true;
    item.order = -item.order;
    if (item.queue == Material::kOpaqueQueue) item.queue = Material::kBlendedQueue;
    m_items.push_back(std::move(item));
    return;
  }
  AddSections(item, false);
  item.call.blends = true;
  item.order = -item.order;
  item.queue = std::max(item.queue, material.shader->isBehindAll ? Material::kSkyQueue + 1 : Material::kShadowQueue);
  AddSections(item, true);
}

namespace {

// A triangle whose front is turned away from the eye by less than this (the sine of the angle) is left to the driver,
// which rounds its corners to the pixel grid first.
constexpr float kClearlyAway = 0.02f;
// How far along the world's x a corner of full sway moves at most as it is drawn (the mesh vertex shader's sway).
constexpr float kSwayReach = 0.4f;

// What of a mesh's sections in sight the driver would throw away unseen: triangles that face away from the eye where
// the driver culls those, and runs of them that lie wholly outside the picture. Worked out in the mesh's own space.
// Those that are left keep their order, so the picture is the same.
class TriangleCulling {
 public:
  TriangleCulling(const View& view, const Mat4& placement, bool cullsBack) {
    const Mat4 toClip = view.viewProjection * placement;
    for (size_t plane = 0; plane < m_planes.size(); ++plane) m_planes[plane] = view.Planes()[plane] * placement;
    // Where the picture's x, y and w are all zero is the eye; the sign of the area that the driver finds for a
    // triangle is that of the turn its corners make seen from there, times the sign of the mapping.
    const glm::mat3 linear(Vec3(glm::row(toClip, 0)), Vec3(glm::row(toClip, 1)), Vec3(glm::row(toClip, 3)));
    const Vec3 offset(toClip[3][0], toClip[3][1], toClip[3][3]);
    const float determinant = glm::determinant(linear);
    if (!cullsBack || !std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return;
    // The driver draws clockwise triangles in front unless exactly one of the view and the placement mirrors.
    const bool frontIsClockwise = view.isMirrored == (glm::determinant(placement) < 0);
    m_eye = -glm::inverse(glm::transpose(linear)) * offset;
    m_away = (determinant > 0) == frontIsClockwise ? 1.f : -1.f;
    m_swayReach = glm::inverse(glm::mat3(placement)) * Vec3(kSwayReach, 0, 0);
    if (!std::isfinite(glm::length(m_swayReach))) m_away = 0;
  }

  // Writes the kept corners from `out` on and returns where they end.
  uint32_t* Keep(const Mesh::Section& section, uint32_t* out) const {
    const uint32_t* corners = section.indices.data();
    if (section.runs.empty()) return std::copy(section.indices.begin(), section.indices.end(), out);
    const bool isWhollyInside = Encloses(section.bounds);
    const float margin =
        kClearlyAway * (glm::distance(m_eye, section.bounds.Center()) + glm::length(section.bounds.Size()) / 2);
    const size_t count = section.faces.size();
    const Vec4* faces = section.faces.data();
    // A face's height over the eye, times m_away, is its dot product with this.
    const Vec4 eye(-m_away * m_eye, m_away);
    const std::span<const Mesh::SwayingFace> swaying = section.swaying;
    size_t nextSwaying = 0;
    for (size_t run = 0; run < section.runs.size(); ++run) {
      const size_t first = run * Mesh::kRunSize, end = std::min(count, first + Mesh::kRunSize);
      if (!isWhollyInside && !CanSee(section.runs[run])) continue;
      while (nextSwaying < swaying.size() && swaying[nextSwaying].triangle < first) ++nextSwaying;
      const size_t swayingAt = nextSwaying < swaying.size() ? swaying[nextSwaying].triangle : count;
      if (swayingAt >= end) {
        for (size_t triangle = first; triangle < end; ++triangle) {
          CopyTriangle(corners + 3 * triangle, out);
          out += glm::dot(faces[triangle], eye) > margin ? 0 : 3;
        }
        continue;
      }
      for (size_t triangle = first; triangle < end; ++triangle) {
        bool isAway = glm::dot(faces[triangle], eye) > margin;
        if (nextSwaying < swaying.size() && swaying[nextSwaying].triangle == triangle) {
          isAway = isAway && SwaysAway(swaying[nextSwaying], margin);
          ++nextSwaying;
        }
        CopyTriangle(corners + 3 * triangle, out);
        out += isAway ? 0 : 3;
      }
    }
    return out;
  }

 private:
  // Three stores: a copy of so few through the library calls memmove for each triangle.
  static void CopyTriangle(const uint32_t* from, uint32_t* to) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
  }

  // Moving each corner by up to its own sway along one direction changes the triple product of the corners seen from
  // the eye (the normal's cross product times the eye's height over the plane) by a sum linear in each move, as two
  // moves along the same direction span no volume; and the cross product's length by at most twice the moves times
  // the two edges. So a triangle that faces away by more than that whatever its sway faces away as it is drawn. A
  // blade's foot stays put, so only its tip counts, which moves along the blade's own breadth.
  bool SwaysAway(const Mesh::SwayingFace& face, float margin) const {
    if (m_away == 0) return false;
    const Vec3 a = face.corners[0] - m_eye, b = face.corners[1] - m_eye, c = face.corners[2] - m_eye;
    const Vec3 bc = glm::cross(b, c);
    const float height = m_away * glm::dot(a, bc);
    const auto [swayA, swayB, swayC] = face.sways;
    const float turn = swayA * std::abs(glm::dot(m_swayReach, bc)) +
                       swayB * std::abs(glm::dot(m_swayReach, glm::cross(c, a))) +
                       swayC * std::abs(glm::dot(m_swayReach, glm::cross(a, b)));
    const float most = std::max({swayA, swayB, swayC});
    const float longest = face.normalLength + 2 * glm::length(m_swayReach) * most * face.edges;
    return height - turn > margin * longest;
  }

  bool CanSee(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), half = bounds.Size() / 2.f;
    return std::ranges::all_of(m_planes, [&](Vec4 plane) {
      return glm::dot(plane, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

  bool Encloses(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), half = bounds.Size() / 2.f;
    return std::ranges::all_of(m_planes, [&](Vec4 plane) {
      return glm::dot(plane, Vec4(centre, 1)) - glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
  }

  std::array<Vec4, 6> m_planes;
  Vec3 m_eye{0};
  Vec3 m_swayReach{0};  // the most that a corner sways, in the mesh's own space
  float m_away = 0;     // 1 or -1: the sign of a triangle's height over the eye that the driver culls; 0: none culled
};

}  // namespace

// However many sections are in sight, they make one draw call.
void CameraPass::AddSections(const Item& whole, bool translucent) {
  Item item{.call = whole.call, .queue = whole.queue, .order = whole.order};
  const std::span<const Mesh::Section> sections = item.call.mesh->Sections();
  std::vector<std::pair<float, const Mesh::Section*>> seen;
  size_t corners = 0;
  for (const Mesh::Section& section : sections) {
    if (section.isTranslucent != translucent) continue;
    const Bounds bounds = section.bounds.Transformed(item.call.placement);
    if (!m_view.CanSee(bounds)) continue;
    seen.emplace_back(translucent ? -DistanceTo(bounds) : DistanceTo(bounds), &section);
    corners += section.indices.size();
  }
  if (seen.empty()) return;

  if (sections.size() > 1 || !sections.front().runs.empty()) {
    std::ranges::sort(seen);
    const TriangleCulling culling(m_view, item.call.placement, !item.call.material->isTwoSided);
    // Written over at once, so not cleared first.
    item.indices = std::make_unique_for_overwrite<uint32_t[]>(corners);
    uint32_t* kept = item.indices.get();
    for (const auto& [order, section] : seen) kept = culling.Keep(*section, kept);
    item.indexCount = static_cast<size_t>(kept - item.indices.get());
    if (item.indexCount == 0) return;
  }
  m_items.push_back(std::move(item));
}

void CameraPass::DrawItems(const std::optional<GlDevice::Clip>& clip, bool isFlat) {
  std::ranges::stable_sort(m_items, {}, [](const Item& item) { return std::pair(item.queue, item.order); });
  // The sky is drawn first, over the whole picture, and the world over it: behind all, it would be tested against the
  // depth of every pixel, which a software renderer pays for one by one, to show the same.
  std::ranges::stable_partition(m_items, &CameraPass::IsBehindAll);
  for (Item& item : std::exchange(m_items, {})) {
    item.call.indices = std::span(item.indices.get(), item.indexCount);
    item.call.clip = clip;
    item.call.testsDepth = !(isFlat && item.call.blends) && !IsBehindAll(item);
    Submit(item.call);
  }
}

bool CameraPass::IsBehindAll(const Item& item) { return item.call.material->shader->isBehindAll; }

void CameraPass::DrawOverlay(std::span<const Overlay::Batch> batches) {
  Material flat("Transparent");
  for (const Overlay::Batch& batch : batches) {
    const auto clip = batch.clip ? std::optional(GlDevice::Clip{*batch.clip, batch.clipSoftness}) : std::nullopt;
    if (batch.renderer && batch.renderer->IsActiveAndEnabled()) {
      Add(*batch.renderer);
      DrawItems(clip, true);
    } else if (batch.mesh && batch.mesh->IndexCount() > 0) {
      flat.texture = batch.texture;
      Submit({.mesh = batch.mesh.get(), .material = &flat, .testsDepth = false, .clip = clip});
    }
  }
}

namespace {

bool IsSame(const Overlay::Batch& a, const Overlay::Batch& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.clip == b.clip && a.clipSoftness == b.clipSoftness &&
         !a.renderer && !b.renderer;
}

}  // namespace

// The steady batches are drawn into the overlay's picture when they change, on what the canvas holds before them, and
// the picture is laid in their place: the same pixels for one copy. Tells how many batches it stands for.
size_t CameraPass::LayKept(Overlay& overlay, std::span<const Overlay::Batch> batches, const GlDevice::Pass& pass) {
  Overlay::Kept& kept = overlay.kept;
  const size_t steady = std::min(overlay.SteadyBatches(), batches.size());
  if (steady == 0) {
    kept = {};
    return 0;
  }
  const glm::ivec2 size = m_device.CanvasSize();
  const bool isSameSize = kept.picture && kept.picture->Width() == size.x && kept.picture->Height() == size.y;
  const std::span<const Overlay::Batch> back = batches.first(steady);
  if (!isSameSize || kept.under != *m_under || !std::ranges::equal(back, kept.batches, IsSame)) {
    if (!isSameSize) kept.picture = Texture::RenderTarget(size.x, size.y);
    GlDevice::Pass keeping = pass;
    keeping.target = kept.picture.get();
    keeping.clear = m_under;
    keeping.smoothsEdges = false;
    m_device.BeginPass(keeping);
    DrawOverlay(back);
    GlDevice::Pass goingOn = pass;
    goingOn.clear.reset();
    goingOn.smoothsEdges = false;
    m_device.BeginPass(goingOn);
    kept.batches.assign(back.begin(), back.end());
    kept.under = *m_under;
  }
  m_device.Lay(*kept.picture);
  for (const Overlay::Batch& batch : back) {
    if (batch.texture) m_device.Saw(*batch.texture);
  }
  return steady;
}

void CameraPass::Submit(const GlDevice::Call& call) {
  ++m_cost.drawCalls;
  m_cost.triangles += static_cast<int>(call.indices.empty() ? call.mesh->IndexCount() : call.indices.size()) / 3;
  m_device.Draw(call);
}

float CameraPass::DistanceTo(const Bounds& bounds) const { return glm::distance(m_view.eye, bounds.Center()); }
