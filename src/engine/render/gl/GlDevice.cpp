#include "engine/render/gl/GlDevice.h"

#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "base/Heap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlCanvas.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

using Clock = std::chrono::steady_clock;

// Pictures drawn by no camera for this long give up the card's copy. Uploading one again costs a frame or two, so only
// large pictures that have clearly left the screen are dropped: never one that the last frame drew, however long that
// frame took, or a slow frame would upload again all that it shows, and be as slow again.
constexpr Clock::duration kIdlePicture = std::chrono::seconds(3);
constexpr size_t kLargePicture = size_t{1} << 20;
// A frame or two may pass between a screen's last frame and the first of the next, while it loads.
constexpr int kUnusedFrames = 2;
// By then a new screen has uploaded what it shows, and what its loading and first frames left free can go back.
constexpr int kSettlingFrames = 10;
// A software renderer fills no pixel until it is handed the triangles sent. Handed over every so many, its threads
// fill what came first while the rest is still sent, instead of waiting for the frame's end: 1 to 2 ms less a game
// frame on a quiet machine. Far fewer a hand-over, and waking its threads costs more than it gains.
constexpr size_t kTrianglesPerHandOver = 2000;

// What the card holds for each asset that is still alive.
template <class Resource>
class Copies {
 public:
  Resource& Of(const Trackable& asset, const auto&... arguments) {
    Entry& entry = m_entries[&asset];
    if (!entry.asset.Target()) {
      entry = {AnyRef(&asset), std::make_unique<Resource>(arguments...)};
      if (const auto past = m_past.find(&asset); past != m_past.end() && past->second.asset.Target()) {
        entry.screens = past->second.screens;
      }
    }
    entry.lastUsed = m_now;
    entry.lastFrame = m_frame;
    entry.screens.Saw(m_screen);
    return *entry.resource;
  }

  bool Has(const Trackable& asset) const {
    const auto found = m_entries.find(&asset);
    return found != m_entries.end() && found->second.asset.Target();
  }

  size_t Bytes() const {
    size_t bytes = 0;
    for (const auto& [asset, entry] : m_entries) bytes += entry.asset.Target() ? entry.resource->Bytes() : 0;
    return bytes;
  }

  void DropDead() {
    std::erase_if(m_entries, [](const auto& entry) { return !entry.second.asset.Target(); });
    std::erase_if(m_past, [](const auto& past) { return !past.second.asset.Target(); });
  }

  // Lets go of large copies that have not been used for a while, nor by the frame before this one, though their
  // assets live on: a picture that only one screen shows then costs nothing while another is open, and is uploaded
  // again when it is shown next. Tells whether any went.
  bool DropIdle(Clock::time_point now, Clock::duration idle, size_t largerThan) {
    m_now = now;
    ++m_frame;
    return Drop([&](const Entry& entry) {
      return now - entry.lastUsed > idle && m_frame - entry.lastFrame > 1 && entry.resource->Bytes() > largerThan;
    });
  }

  // The same for copies that the last few frames have not used, without waiting: for when much is about to be
  // uploaded, so that the screen that is left and the one that replaces it are never on the card together. Tells
  // whether any went.
  bool DropUnused(int frames, size_t largerThan) {
    return Drop(
        [&](const Entry& entry) { return m_frame - entry.lastFrame > frames && entry.resource->Bytes() > largerThan; });
  }

  // The screen shown now is left. Of the large copies, only those that its last frame drew and that the screen before
  // it drew as well stay, such as the sheet that every screen shows, and only if they are to be kept. Tells whether
  // any went.
  bool LeaveScreen(size_t largerThan, bool keepsShared) {
    const bool dropped = Drop([&](const Entry& entry) {
      const bool isShared = keepsShared && entry.lastFrame == m_frame && entry.screens.IsShared(m_screen);
      return !isShared && entry.resource->Bytes() > largerThan;
    });
    ++m_screen;
    return dropped;
  }

 private:
  // The screens, counted from the first, that drew an asset: the last one, and whether the one before it did too.
  struct Screens {
    void Saw(int64_t screen) {
      if (screen == last) return;
      isShared = screen == last + 1;
      last = screen;
    }
    bool IsShared(int64_t screen) const { return last == screen && isShared; }

    int64_t last = -2;
    bool isShared = false;
  };
  struct Entry {
    AnyRef asset;
    std::unique_ptr<Resource> resource;
    Clock::time_point lastUsed;
    int64_t lastFrame = 0;
    Screens screens;
  };
  struct Past {
    AnyRef asset;
    Screens screens;
  };

  // Keeps what is known of the screens that drew each copy that goes, for when its asset is shown again.
  bool Drop(const auto& isGoing) {
    return std::erase_if(m_entries, [&](const auto& each) {
             const Entry& entry = each.second;
             if (!entry.asset.Target() || !isGoing(entry)) return false;
             m_past[each.first] = {entry.asset, entry.screens};
             return true;
           }) > 0;
  }

  Clock::time_point m_now = Clock::now();
  int64_t m_frame = 0;
  int64_t m_screen = 0;

  std::unordered_map<const Trackable*, Entry> m_entries;
  std::unordered_map<const Trackable*, Past> m_past;
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GlCanvas& Sized(std::optional<GlCanvas>& canvas, glm::ivec2 size) {
  size = glm::max(size, 1);
  if (!canvas || canvas->Size() != size) canvas.emplace(size);
  return *canvas;
}

void SetLighting(GlProgram& program, const Lighting& lighting) {
  program.Set("uToSun", lighting.toSun);
  program.Set("uSunLight", lighting.sunLight);
  program.Set("uSkyLight", lighting.skyLight);
  program.Set("uGroundLight", lighting.groundLight);
  program.Set("uHaze", lighting.haze);
  program.Set("uHazeRange", Vec2(lighting.hazeStart, 1 / lighting.hazeDepth));
}

}  // namespace

struct GlDevice::State {
  GlCanvas& CanvasOf(const Texture& target) { return targets.Of(target, glm::ivec2(target.Width(), target.Height())); }

  void Bind(const Texture& texture, int unit) {
    if (!texture.IsRenderTarget()) {
      if (!textures.Has(texture)) {
        const size_t bytes = size_t{4} * texture.Width() * texture.Height();
        // The batches change what is drawn with, which is set after the pictures are bound.
        if (bytes > kLargePicture && stillLeaving > 0) stillLeaving = CycleBatches(Heap::InUse(), stillLeaving);
        MakeRoomFor(bytes);
      }
      glActiveTexture(GL_TEXTURE0 + unit);
      return textures.Of(texture).Bind(texture);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint drawingOn = 0;  // making or resolving a canvas binds it
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingOn);
    glBindTexture(GL_TEXTURE_2D, CanvasOf(texture).Resolve());
    glBindFramebuffer(GL_FRAMEBUFFER, drawingOn);
    glViewport(0, 0, canvas->Size().x, canvas->Size().y);
  }

  // A new screen is coming in. The heap is otherwise kept between frames, since the renderer's work lists are
  // cheaper in memory that stays, but what the last screen and the loading of this one left free is handed back.
  void MakeRoomFor(size_t bytes) {
    if (bytes > kLargePicture && textures.DropUnused(kUnusedFrames, kLargePicture)) malloc_trim(0);
  }

  // The renderer gives a deleted picture's storage back only once its batches of work no longer name the picture,
  // which can be frames later. Four batches of clears in a row let the map's pictures go in most starts, but in about
  // one in ten its sheets (39 MB) stayed until the stage's first frames had drawn, on top of the stage's pictures and
  // smoothed frame, and in about half its sky (4.7 MB) until the end; more clears did not help. Batches that each draw
  // a pixel from no picture, on a canvas of one pixel, let them go when they follow one another without a wait, so
  // they are sent until the heap shows what left given back, or for at most so many.
  // Gives what is still to come back: the storage that the batches did not see given back.
  size_t CycleBatches(size_t heldBefore, size_t leaving) {
    constexpr int kMostBatches = 16;
    constexpr size_t kSlack = size_t{1} << 20;  // what else the heap may take or give back meanwhile
    GLint drawingOn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingOn);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    GlCanvas& scratch = Sized(this->scratch, {1, 1});
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    for (int batch = 0; batch < kMostBatches && Heap::InUse() + leaving > heldBefore + kSlack; ++batch) {
      scratch.Bind(false, Color(0, 0, 0, 0));
      FillWith(ShaderSources::kCopyFragment, 0);
      glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawingOn);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    const size_t back = heldBefore - std::min(heldBefore, Heap::InUse());
    return back + kSlack >= leaving ? 0 : leaving - back;
  }

  GlMesh& MeshOf(const Mesh& mesh) {
    if (!meshes.Has(mesh)) {
      MakeRoomFor(mesh.Data().vertices.size() * sizeof(Vertex) + mesh.Data().indices.size() * sizeof(uint32_t));
    }
    return meshes.Of(mesh);
  }

  GlProgram& Use(const std::string& defines, std::string_view vertex, std::string_view fragment) {
    GlProgram& program = programs.try_emplace({fragment.data(), defines}, defines, vertex, fragment).first->second;
    program.Use();
    return program;
  }

  void Scissor(const Rect& area) const {
    const auto toPixel = [&](Vec2 corner) {
      const Vec4 clip = pass->view.viewProjection * Vec4(corner, 0, 1);
      return glm::ivec2(glm::round(glm::clamp((Vec2(clip) / clip.w + 1.f) / 2.f, 0.f, 1.f) * Vec2(canvas->Size())));
    };
    const glm::ivec2 corner = toPixel(area.Min()), size = glm::max(toPixel(area.Max()) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
  }

  void FillWith(std::string_view fragment, GLuint texture) {
    Use("", ShaderSources::kFullScreenVertex, fragment);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  Copies<GlMesh> meshes;
  Copies<GlTexture> textures;
  Copies<GlCanvas> targets;
  std::map<std::pair<const char*, std::string>, GlProgram> programs;
  GlVertexArrayName noVertices;
  // What a pass drew on the smaller canvas, stretched over the whole frame: before the next pass begins, and before
  // the frame is shown or read.
  void LandReduced() {
    if (!std::exchange(isReducedPending, false)) return;
    const GLuint world = reduced->Resolve();
    frame->Bind(false, std::nullopt);
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    FillWith(ShaderSources::kCopyFragment, world);
    canvas = &*frame;
  }

  std::optional<GlCanvas> frame;
  std::optional<GlCanvas> reduced;
  std::optional<GlCanvas> streaks;
  std::optional<GlCanvas> scratch;  // for CycleBatches
  std::optional<Pass> pass;
  GlCanvas* canvas = nullptr;
  GlPacer pacer{kTrianglesPerHandOver};
  int framesUntilTrim = 0;   // none: no screen has come in since the heap was last handed back
  size_t stillLeaving = 0;   // of the pictures that the last screen let go of, what the renderer has not given back
  bool hasSmoothed = false;  // in the frame being drawn
  bool hasReduced = false;   // the same
  bool isReducedPending = false;
};

GlDevice::GlDevice() : m_state(std::make_unique<State>()) {
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1, -2);
}

GlDevice::~GlDevice() = default;

void GlDevice::BeginFrame(glm::ivec2 size) {
  m_state->meshes.DropDead();
  m_state->textures.DropDead();
  // The heap is otherwise kept between frames, since the renderer's work lists are cheaper in memory that stays. What
  // a picture that went idle left free is handed back, and so is what the screen that was left held, in the first
  // frame of the next, and what that one's loading and first frames left, some frames later.
  const bool droppedIdle = m_state->textures.DropIdle(Clock::now(), kIdlePicture, kLargePicture);
  m_state->targets.DropDead();
  Sized(m_state->frame, size);
  // A screen that draws nothing smoothly, such as a menu after a match, does without the smoothed frame (29 MB at
  // 720x1280).
  if (!std::exchange(m_state->hasSmoothed, false)) m_state->frame->StopSmoothing();
  if (!std::exchange(m_state->hasReduced, false)) m_state->reduced.reset();
  const bool hasComeIn = m_state->framesUntilTrim == kSettlingFrames;
  // On a busy machine the renderer may still hold what the last screen let go of: before this one's pictures come,
  // more batches are sent.
  if (hasComeIn && m_state->stillLeaving > 0) {
    m_state->stillLeaving = m_state->CycleBatches(Heap::InUse(), m_state->stillLeaving);
  }
  const bool hasSettled = m_state->framesUntilTrim > 0 && --m_state->framesUntilTrim == 0;
  if (hasSettled) m_state->stillLeaving = 0;
  if (droppedIdle || hasComeIn || hasSettled) malloc_trim(0);
}

void GlDevice::BeginPass(const Pass& pass) {
  m_state->LandReduced();
  m_state->pass = pass;
  const bool isReduced = !pass.target && pass.clear && pass.scale < 1;
  if (isReduced) {
    const glm::ivec2 size = glm::round(Vec2(m_state->frame->Size()) * pass.scale);
    m_state->canvas = &Sized(m_state->reduced, size);
    m_state->isReducedPending = m_state->hasReduced = true;
  } else {
    m_state->canvas = pass.target ? &m_state->CanvasOf(*pass.target) : &m_state->frame.value();
  }
  m_state->canvas->Bind(pass.smoothsEdges, pass.clear, !pass.isFilled);
  m_state->hasSmoothed |= pass.smoothsEdges && !pass.target && !isReduced;
}

void GlDevice::Draw(const Call& call) {
  const Pass& pass = *m_state->pass;
  const Material& material = *call.material;
  const Shader& shader = *material.shader;
  const bool reflects = shader.reflects && material.reflection && material.reflection.get() != pass.target;
  const bool clipsSoftly = call.clip && call.clip->softness != Vec2(0);
  const bool blends = call.blends || shader.blend != Shader::Blend::Solid;

  if (reflects) m_state->Bind(*material.reflection, 1);
  if (material.texture) m_state->Bind(*material.texture, 0);

  std::string defines;
  if (shader.isLit) defines += "#define LIT\n";
  if (shader.isBehindAll) defines += "#define SKY\n";
  if (material.texture) defines += "#define TEXTURED\n";
  if (reflects) defines += "#define MIRROR\n";
  if (clipsSoftly) defines += "#define SOFT_CLIP\n";
  GlProgram& program = m_state->Use(defines, ShaderSources::kMeshVertex, ShaderSources::kMeshFragment);

  program.Set("uWorld", call.placement);
  program.Set("uViewProjection", pass.view.viewProjection);
  program.Set("uColor", material.color);
  program.Set("uTiling", Vec4(material.tiling.Size(), material.tiling.Min()));
  program.Set("uCover", shader.blend == Shader::Blend::Add ? 0.f : 1.f);
  if (shader.isLit) {
    SetLighting(program, pass.lighting);
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(call.placement))));
    program.Set("uEye", pass.view.eye);
    program.Set("uTime", pass.time);
    program.Set("uTwoSided", material.isTwoSided ? 1.f : 0.f);
  }
  if (reflects) {
    program.Set("uReflection", 1);
    program.Set("uReflectivity", material.reflectivity);
  }
  if (clipsSoftly) {
    program.Set("uClip", Vec4(call.clip->area.Min(), call.clip->area.Max()));
    program.Set("uSoftness", glm::max(call.clip->softness, call.clip->area.Size() * 1e-4f));
  }

  if (call.testsDepth) m_state->canvas->UseDepth();
  Switch(GL_SCISSOR_TEST, call.clip.has_value());
  if (call.clip) m_state->Scissor(call.clip->area);
  Switch(GL_BLEND, blends);
  Switch(GL_POLYGON_OFFSET_FILL, blends && call.testsDepth);  // shadows and decals lie on what they darken
  Switch(GL_DEPTH_TEST, call.testsDepth);
  glDepthMask(!blends && !shader.isBehindAll);
  Switch(GL_CULL_FACE, !material.isTwoSided);
  glFrontFace(pass.view.isMirrored == (glm::determinant(call.placement) < 0) ? GL_CW : GL_CCW);
  m_state->MeshOf(*call.mesh).Draw(*call.mesh, call.indices, m_state->pacer);
}

// The streaks are worked out at a third of the size, which costs a ninth and blurs them for nothing.
void GlDevice::BlurMotion() {
  const GLuint sharp = m_state->canvas->Resolve();
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  GlCanvas& streaks = Sized(m_state->streaks, m_state->canvas->Size() / 3);
  streaks.Bind(false, std::nullopt);
  m_state->FillWith(ShaderSources::kStreakFragment, sharp);

  m_state->canvas->Bind(false, std::nullopt);
  glEnable(GL_BLEND);
  m_state->FillWith(ShaderSources::kCopyFragment, streaks.Resolve());
}

void GlDevice::Lay(const Texture& picture) { m_state->canvas->Lay(m_state->CanvasOf(picture)); }

void GlDevice::Saw(const Texture& texture) {
  if (m_state->textures.Has(texture)) m_state->textures.Of(texture);
}

glm::ivec2 GlDevice::CanvasSize() const { return m_state->canvas->Size(); }

void GlDevice::Present(glm::ivec2 windowSize, const Color& bars) {
  m_state->LandReduced();
  GlCanvas& frame = m_state->frame.value();
  if (windowSize != frame.Size()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  frame.CopyTo(0, (windowSize - frame.Size()) / 2);
}

bool GlDevice::HasFrame() const { return m_state->frame.has_value(); }

size_t GlDevice::PictureBytes() const { return m_state->textures.Bytes(); }

void GlDevice::ForgetScreen(bool keepsShared) {
  m_state->LandReduced();
  m_state->reduced.reset();
  if (m_state->frame) m_state->frame->StopSmoothing();
  // The batches go one right after the other: the program they draw with is made first.
  m_state->Use("", ShaderSources::kFullScreenVertex, ShaderSources::kCopyFragment);
  const size_t heldBefore = Heap::InUse(), picturesBefore = m_state->textures.Bytes();
  m_state->stillLeaving = 0;
  if (m_state->textures.LeaveScreen(kLargePicture, keepsShared)) {
    m_state->stillLeaving = m_state->CycleBatches(heldBefore, picturesBefore - m_state->textures.Bytes());
    malloc_trim(0);
  }
  m_state->framesUntilTrim = kSettlingFrames;
}

Image GlDevice::ReadFrame() {
  m_state->LandReduced();
  return m_state->frame.value().Read();
}

void GlDevice::WaitUntilDrawn() {
  m_state->LandReduced();
  m_state->frame.value().Resolve();
  glFinish();
}
