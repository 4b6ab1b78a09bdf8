#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/Files.h"
#include "base/Heap.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBudget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Driver.h"
#include "support/engine/Pixels.h"

namespace {

class FixedOverlay final : public Overlay {
 public:
  std::span<const Batch> Batches() override { return batches; }

  std::vector<Batch> batches;
};

class GraphicsTest : public Driver {
 protected:
  GraphicsTest() { Screen::Resize(90, 160); }

  Camera& AddCamera(const std::string& attributes = "") {
    return *Spawn("<Camera " + attributes + "/>").GetComponent<Camera>();
  }

  MeshRenderer& AddSheet(const std::string& color, const std::string& attributes) {
    return *Spawn("<Node " + attributes + R"(><Mesh shader="Unlit" color=")" + color +
                  R"("><Quad size="2"/></Mesh></Node>)")
                .GetComponent<MeshRenderer>();
  }

  // The same scenery as parts on their own and merged, each drawn at the same moment, the merged one left showing.
  struct ApartAndMerged {
    Graphics::Cost apart, merged;
    bool isSamePicture;
  };
  ApartAndMerged DrawApartThenMerged(SceneObject& apart, SceneObject& merged) {
    Step();
    merged.SetActive(false);
    const Graphics::Cost drawnApart = Graphics::DrawFrame();
    const std::vector<Color32> picture = Graphics::Capture().pixels;
    apart.SetActive(false);
    merged.SetActive(true);
    const Graphics::Cost drawnMerged = Graphics::DrawFrame();
    return {drawnApart, drawnMerged, Graphics::Capture().pixels == picture};
  }
};

TEST_F(GraphicsTest, NearHidesFarAndBackFacesAreNotDrawn) {
  AddCamera();
  AddSheet("#FF0000", R"(at="0 0 5" scale="-1 1 1")");
  AddSheet("#00FF00", R"(at="0 0 9")");
  AddSheet("#0000FF", R"(at="0 0 2" rotation="0 180 0")");
  EXPECT_EQ(PixelAt(), "FF0000");
  AddSheet("#0000FF33", R"(at="0 0 3")");
  EXPECT_EQ(PixelAt(), "CC0033");
}

TEST_F(GraphicsTest, TheSkyFollowsTheViewAndItsColours) {
  Camera& camera = AddCamera(R"(rotation="-80 0 0")");
  Atmosphere& atmosphere = *Spawn(R"(<Atmosphere sky="#FF0000 #0000FF"/>)").GetComponent<Atmosphere>();
  EXPECT_EQ(PixelAt(), "1D00E2");
  EXPECT_EQ(PixelAt(), "1D00E2");
  camera.Node().SetLocalEulerAngles({80, 0, 0});
  EXPECT_EQ(PixelAt(), "FF0000");
  atmosphere.sky = Color::Rgb(0x00FF00);
  EXPECT_EQ(PixelAt(), "00FF00");
}

// The sky is drawn first over the whole picture, so its pass clears only depth: nothing of the frame before it may
// show at the edges, smoothed or not, while a camera without a sky still clears to its colour.
TEST_F(GraphicsTest, TheSkyCoversAllThatTheFrameBeforeShowed) {
  Camera& camera = AddCamera(R"(rotation="-20 30 10" clear="Color" background="#FF0000")");
  Spawn(R"(<Atmosphere sky="#00FF00"/>)");
  const auto isEverywhere = [](Color32 colour) {
    return std::ranges::all_of(Graphics::Capture().pixels, [&](Color32 pixel) { return pixel == colour; });
  };
  for (const bool smooths : {false, true}) {
    SCOPED_TRACE(smooths ? "smoothed" : "plain");
    Device::Current().isHighQuality = smooths;
    camera.clear = Camera::Clear::Color;
    EXPECT_TRUE(isEverywhere({255, 0, 0, 255}));
    camera.clear = Camera::Clear::Sky;
    EXPECT_TRUE(isEverywhere({0, 255, 0, 255}));
  }
  Device::Current().isHighQuality = false;
}

TEST_F(GraphicsTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  Camera& held = AddCamera(R"(depth="1" clear="Depth" layers="Held")");
  AddCamera(R"(layers="Default")");
  AddSheet("#FF0000", R"(at="0 0 1")");
  AddSheet("#00FF00", R"(at="0 0 9" layer="Held")");
  EXPECT_EQ(PixelAt(), "00FF00");
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  held.Node().SetActive(false);
  EXPECT_EQ(PixelAt(), "FF0000");
}

TEST_F(GraphicsTest, ScreenPointsAgreeWithThePicture) {
  const Camera& camera = AddCamera(R"(at="1 4 0" rotation="10 15 0" fieldOfView="38")");
  const Vec3 point(9, 3, 20);
  AddSheet("#FF0000", R"(at="9 3 20" scale="0.3")");
  const Vec3 onScreen = camera.WorldToScreen(point);
  EXPECT_EQ(PixelAt(onScreen.x / 720, onScreen.y / 1280), "FF0000");
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-3f);
}

TEST_F(GraphicsTest, AScreenTallerThanTheNarrowestAspectSeesAsFarToTheSides) {
  Camera& camera = AddCamera(R"(fieldOfView="50" narrowestAspect="0.5625")");
  const float edge = 10 * std::tan(glm::radians(25.f)) * 0.5625f;  // the right edge of a 9:16 screen, 10 ahead
  const Vec3 point(0.9f * edge, 0, 10);
  const auto fromMiddle = [&] { return std::abs(camera.WorldToScreen(point).x / Screen::Size().x - 0.5f); };
  Screen::Resize(720, 1280);
  const float onUsualScreen = fromMiddle();
  EXPECT_NEAR(onUsualScreen, 0.45f, 1e-3f);
  EXPECT_FLOAT_EQ(camera.ShownFieldOfView(), 50);

  Screen::Resize(720, 1680);
  EXPECT_NEAR(fromMiddle(), onUsualScreen, 1e-4f) << "what stands at the side stays in view";
  EXPECT_GT(camera.ShownFieldOfView(), 50) << "and more is seen above and below";
  const Vec3 onScreen = camera.WorldToScreen(point);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-3f) << "touches find what is drawn";
  camera.narrowestAspect = 0;
  EXPECT_GT(fromMiddle(), 0.5f) << "a plain camera keeps its height and cuts the sides";

  camera.narrowestAspect = 0.5625f;
  Screen::Resize(960, 1280);
  EXPECT_FLOAT_EQ(camera.ShownFieldOfView(), 50) << "a wider screen just sees more to the sides";
}

// A taller screen than 9:16 sees more above and below, not less to the sides; a wider one sees more to the sides.
TEST_F(GraphicsTest, AScreenOfAnyShapeSeesAtLeastTheUsualView) {
  const Camera& camera = AddCamera(R"(at="0 2 0" rotation="5 0 0" fieldOfView="50")");
  const Vec3 point(6, 7, 30);
  const auto seen = [&](int width, int height) {
    Screen::Resize(width, height);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen(point)), point), 1e-3f) << width << "x" << height;
    return (Vec2(camera.WorldToScreen(point)) / Screen::Size() - 0.5f) * 2.f;  // -1 to 1 from the middle
  };
  const Vec2 usual = seen(90, 160);
  const Vec2 tall = seen(90, 210);
  const Vec2 wide = seen(120, 160);
  EXPECT_NEAR(tall.x, usual.x, 1e-4f);
  EXPECT_LT(std::abs(tall.y), std::abs(usual.y) * 0.9f);
  EXPECT_NEAR(wide.y, usual.y, 1e-4f);
  EXPECT_LT(std::abs(wide.x), std::abs(usual.x) * 0.9f);
}

TEST_F(GraphicsTest, PicturesAndRenderTexturesShowUpright) {
  AddCamera(R"(orthographic="true")");
  Material& material = AddSheet("#FFFFFF", R"(at="0 0 5")").OwnMaterial();
  material.texture = Texture::Blank(8, 8);
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "000000");
  material.texture->Patch(0, 0, Image(8, 3, {255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "000000");

  material.texture = Texture::RenderTarget(16, 16);
  AddCamera(R"(depth="5" orthographic="true" layers="Preview")").target = material.texture;
  AddSheet("#00FF00", R"(at="0 1 5" layer="Preview")");
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "00FF00");

  Graphics::SavePng(m_home.Path() / "frame.png");
  material.texture = Texture::FromFile(Files::Read(m_home.Path() / "frame.png"));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "00FF00");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "000000");
  EXPECT_EQ(Texture::FromFile("not a picture"), nullptr);
}

// A picture from a file on disk keeps no copy of the file, and reads it again whenever it is decoded.
TEST_F(GraphicsTest, APictureReadAgainFromItsFileShowsTheSame) {
  AddCamera(R"(orthographic="true")");
  Material& material = AddSheet("#FFFFFF", R"(at="0 0 5")").OwnMaterial();
  material.texture = Texture::Blank(8, 8);
  material.texture->Patch(0, 0, Image(8, 3, {255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  const std::filesystem::path file = m_home.Path() / "frame.png";
  Graphics::SavePng(file);

  int reads = 0;
  const std::shared_ptr<Texture> kept = Texture::FromFile(Files::Read(file));
  material.texture = Texture::FromFile(Files::Read(file));
  material.texture->ReadAgainWhenNeeded([&] { return ++reads, Files::Read(file); });
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "000000");
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(material.texture->Pixels().pixels == kept->Pixels().pixels);
  EXPECT_EQ(reads, 2);

  // A file gone since is a damaged picture: a warning and one clear pixel.
  AllowError("cannot be read again");
  AllowError("is damaged");
  material.texture = Texture::FromFile(Files::Read(file));
  material.texture->ReadAgainWhenNeeded([]() -> std::string { throw std::runtime_error("gone"); });
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "000000");
  EXPECT_EQ(material.texture->Pixels().width, 1);
}

// Glyphs keep only their coverage, and draw as white of it, upright, with what is patched in later.
TEST_F(GraphicsTest, ACoverageTextureDrawsWhiteOfItsAlpha) {
  AddCamera(R"(orthographic="true")");
  Material& material = AddSheet("#FFFFFF", R"(at="0 0 5")").OwnMaterial();
  material.texture = Texture::Coverage(8, 8);
  material.texture->Patch(0, 0, Image(8, 3, {255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FFFFFF");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "000000");
  material.texture->Patch(0, 6, Image(8, 2, {0, 0, 0, 128}));
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "808080");
  EXPECT_EQ(material.texture->Pixels().At(3, 7), (Color32{255, 255, 255, 128}));
  EXPECT_THROW(material.texture->Patch(4, 4, Image(8, 1)), std::out_of_range);
}

// A large picture that has been off the screen for a while leaves the card, and comes back whole when shown again.
TEST_F(GraphicsTest, APictureLongOffTheScreenComesBackWithEveryChange) {
  AddCamera(R"(orthographic="true")");
  MeshRenderer& sheet = AddSheet("#FFFFFF", R"(at="0 0 5")");
  sheet.OwnMaterial().texture = Texture::Blank(1024, 1024);
  sheet.OwnMaterial().texture->Patch(0, 0, Image(1024, 300, {255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");

  sheet.Node().SetActive(false);
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "000000");
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "000000");
  sheet.OwnMaterial().texture->Patch(0, 800, Image(1024, 224, {0, 0, 255, 255}));

  sheet.Node().SetActive(true);
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  EXPECT_EQ(PixelAt(0.5f, 0.5f), "000000");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "0000FF");
}

// While the next screen is built, the last frame stays as it was; the large pictures that came with it leave the card
// meanwhile, and come back whole, with what changed in them, once frames are drawn again.
TEST_F(GraphicsTest, AHeldFrameStaysUntilReleasedOrForAtMostItsTime) {
  AddCamera(R"(orthographic="true")");
  MeshRenderer& sheet = AddSheet("#FFFFFF", R"(at="0 0 5")");
  sheet.OwnMaterial().texture = Texture::Blank(1024, 1024);
  sheet.OwnMaterial().texture->Patch(0, 0, Image(1024, 300, {255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");

  Graphics::HoldFrame(std::chrono::minutes(1));
  sheet.OwnMaterial().texture->Patch(0, 800, Image(1024, 224, {0, 0, 255, 255}));
  AddSheet("#00FF00", R"(at="0 0 4" scale="0.2")");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "000000");
  EXPECT_EQ(PixelAt(), "000000");
  Graphics::ReleaseFrame();
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  EXPECT_EQ(PixelAt(0.5f, 0.1f), "0000FF");
  EXPECT_EQ(PixelAt(), "00FF00");

  Graphics::HoldFrame(std::chrono::milliseconds(20));
  sheet.Node().SetActive(false);
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "000000");

  Graphics::HoldFrame(std::chrono::minutes(1));
  sheet.Node().SetActive(true);
  Screen::Resize(100, 160);  // a frame of another size is drawn anew
  EXPECT_EQ(PixelAt(0.5f, 0.9f), "FF0000");
  Graphics::ReleaseFrame();
}

// When the frame is held for the next screen, the large pictures that came with this one leave the card, and so do
// those that its last frame did not draw; one that the screen before showed as well and that is still shown stays,
// unless the next screen is one apart, such as a stage after the lobby.
TEST_F(GraphicsTest, AHeldFrameKeepsOnlyTheLargePicturesThatTwoScreensInARowShow) {
  constexpr size_t kSheet = size_t{4} * 1024 * 1024;
  AddCamera(R"(orthographic="true")");
  const auto addSheet = [&](const std::string& at) -> MeshRenderer& {
    MeshRenderer& sheet = AddSheet("#FFFFFF", R"(at=")" + at + R"(" scale="0.3")");
    sheet.OwnMaterial().texture = Texture::Blank(1024, 1024);
    return sheet;
  };
  addSheet("-0.5 0 5");
  PixelAt();
  Graphics::HoldFrame(std::chrono::minutes(1));
  EXPECT_EQ(Graphics::PictureBytes(), 0);
  Graphics::ReleaseFrame();

  MeshRenderer& popup = addSheet("0.5 0 5");
  addSheet("0 0.5 5");
  PixelAt();
  EXPECT_EQ(Graphics::PictureBytes(), 3 * kSheet);
  popup.Node().SetActive(false);
  PixelAt();
  Graphics::HoldFrame(std::chrono::minutes(1));
  EXPECT_EQ(Graphics::PictureBytes(), kSheet);
  Graphics::ReleaseFrame();

  PixelAt();
  Graphics::HoldFrame(std::chrono::minutes(1), Graphics::NextScreen::Apart);
  EXPECT_EQ(Graphics::PictureBytes(), 0);
  Graphics::ReleaseFrame();
  PixelAt();
  EXPECT_EQ(Graphics::PictureBytes(), 2 * kSheet);
}

// A large picture that no frame has drawn for three seconds leaves the card, but never one that the last frame drew,
// however long that frame took: a slow frame would otherwise upload again all that it shows, and be as slow again.
TEST_F(GraphicsTest, ALargePictureGoesIdleOnlyAfterAFrameThatDidNotDrawIt) {
  constexpr size_t kSheet = size_t{4} * 1024 * 1024;
  AddCamera(R"(orthographic="true")");
  MeshRenderer& sheet = AddSheet("#FFFFFF", R"(at="0 0 5" scale="0.3")");
  sheet.OwnMaterial().texture = Texture::Blank(1024, 1024);
  PixelAt();
  std::this_thread::sleep_for(std::chrono::milliseconds(3100));  // the frame that drew it takes that long
  sheet.Node().SetActive(false);
  PixelAt();
  EXPECT_EQ(Graphics::PictureBytes(), kSheet);
  PixelAt();
  EXPECT_EQ(Graphics::PictureBytes(), 0);
}

// The storage of the pictures that leave goes back to the system while the frame is held, not some frames into the
// next screen: the renderer keeps a deleted picture's storage for as long as a batch of its work names it, and the
// next screen's pictures and smoothed frame would otherwise come on top of the last one's.
TEST_F(GraphicsTest, AHeldFrameHandsThePicturesThatLeaveBackAtOnce) {
  constexpr int kSide = 1024;
  constexpr size_t kSheet = size_t{4} * kSide * kSide;
  AddCamera(R"(orthographic="true")");
  for (const char* at : {"-0.5 0 5", "0.5 0 5", "0 0.5 5"}) {
    MeshRenderer& sheet = AddSheet("#FFFFFF", R"(at=")" + std::string(at) + R"(" scale="0.3")");
    sheet.OwnMaterial().texture = Texture::FromImage(Image(kSide, kSide, {255, 255, 255, 255}));
    sheet.OwnMaterial().texture->mipmapLevels = 0;  // the renderer keeps a picture whose levels it made longer still
  }
  for (int frame = 0; frame < 3; ++frame) PixelAt();
  ASSERT_EQ(Graphics::PictureBytes(), 3 * kSheet);

  const size_t before = Heap::InUse();
  const auto givenBack = [&] { return before - std::min(before, Heap::InUse()); };
  Graphics::HoldFrame(std::chrono::minutes(1), Graphics::NextScreen::Apart);
  EXPECT_EQ(Graphics::PictureBytes(), 0);
  // The renderer's threads work through the batches in their own time, which a busy machine stretches; kept, the
  // storage would not come back however long the frame is held.
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       givenBack() < 3 * kSheet * 3 / 4 && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(givenBack(), 3 * kSheet * 3 / 4);  // half of it or less when kept
  Graphics::ReleaseFrame();
}

TEST_F(GraphicsTest, AnOverlayDrawsInItsOwnOrderWithinItsClips) {
  auto& overlay = AddCamera(R"(orthographic="true" at="0 0 -5")").Node().AddComponent<FixedOverlay>();
  MeshRenderer& red = AddSheet("#FF0000", R"(at="0 0 -1")");
  const MeshRenderer& green = AddSheet("#00FF00", R"(active="false")");
  overlay.batches = {{.clip = Rect{-1, 0, 2, 1}, .renderer = &red},
                     {.mesh = green.mesh, .clip = Rect{-1, 0.5f, 2, 1}, .clipSoftness = {0, 0.2f}}};
  EXPECT_EQ(PixelAt(0.5f, 0.25f), "000000");
  EXPECT_EQ(PixelAt(0.5f, 0.6f), "FF0000");
  EXPECT_LT(PixelAt(0.5f, 0.8f), "B0");
  EXPECT_GT(PixelAt(0.5f, 0.8f), "50");
  EXPECT_EQ(PixelAt(0.5f, 0.95f), "00FF00");
}

TEST_F(GraphicsTest, SceneryIsMergedAndWhatIsOutOfSightIsLeftOut) {
  AddCamera();
  Spawn(R"(<StaticScenery at="0 0 20"><Repeat count="40">
             <Node at="{i}0 0 0"><Mesh><Sphere sides="10" rings="6"/></Mesh></Node>
           </Repeat></StaticScenery>)");
  const std::vector<Color32> apart = Graphics::Capture().pixels;
  Step();
  const Graphics::Cost cost = Graphics::DrawFrame();
  EXPECT_EQ(cost.drawCalls, 1);
  EXPECT_LT(cost.triangles, 400);
  EXPECT_TRUE(Graphics::Capture().pixels == apart);

  // Once drawn, the merged mesh lives on the card alone, and is still culled and drawn as before.
  const SceneObject* object = Scenes::Find("Merged");
  const MeshRenderer* merged = object ? object->GetComponent<MeshRenderer>() : nullptr;
  ASSERT_TRUE(merged && merged->mesh->IsOnlyOnCard());
  EXPECT_TRUE(merged->mesh->Data().vertices.empty());
  EXPECT_GT(merged->mesh->IndexCount(), 0u);
  EXPECT_EQ(Graphics::DrawFrame().triangles, cost.triangles);
  EXPECT_TRUE(Graphics::Capture().pixels == apart);
  // The parts it was made of keep no triangles of their own.
  const std::vector<MeshRenderer*> all = object->Parent()->GetComponentsInChildren<MeshRenderer>(Include::Inactive);
  EXPECT_EQ(all.size(), 41u);
  for (const MeshRenderer* part : all) EXPECT_EQ(part->mesh == nullptr, part != merged);
}

// Merged scenery sends the driver only the triangles that face the eye and lie near the picture; from anywhere, and
// mirrored too, the picture is the one that the parts drew on their own.
TEST_F(GraphicsTest, MergedSceneryLeavesOutWhatFacesAwayAndShowsTheSame) {
  struct Case {
    const char* eye;
    const char* scenery;
  };
  for (const auto& [eye, scenery] :
       {Case{R"(at="0 0 0")", R"(at="0 0 20")"}, Case{R"(at="35 2 14" rotation="10 -40 0")", R"(at="0 0 20")"},
        Case{R"(at="0 3 0" rotation="0 -25 0")", R"(at="0 0 20" scale="-1 1 1")"}}) {
    SCOPED_TRACE(eye);
    const std::string parts = R"(<Repeat count="40"><Node at="{i}0 0 0" rotation="0 {i}7 0">
                                   <Mesh><Sphere sides="10" rings="6"/></Mesh></Node></Repeat>)";
    SceneObject& camera = Spawn(std::string("<Camera ") + eye + "/>");
    SceneObject& apart = Spawn(std::string("<Node ") + scenery + ">" + parts + "</Node>");
    Step();
    const Graphics::Cost drawnApart = Graphics::DrawFrame();
    const std::vector<Color32> picture = Graphics::Capture().pixels;
    apart.SetActive(false);

    SceneObject& merged = Spawn(std::string("<StaticScenery ") + scenery + ">" + parts + "</StaticScenery>");
    Step();
    const Graphics::Cost drawn = Graphics::DrawFrame();
    EXPECT_EQ(drawn.drawCalls, 1);
    EXPECT_LT(drawn.triangles * 10, drawnApart.triangles * 6);
    EXPECT_TRUE(Graphics::Capture().pixels == picture);
    merged.SetActive(false);
    camera.SetActive(false);
  }
}

// Swaying crowns move as they are drawn, so only what faces away however far they sway is left out: at the same moment,
// the picture is the one that the parts drew on their own. Near and small, the sway turns the triangles much, and where
// the scenery's own x lies along the world's, turned off it and mirrored.
TEST_F(GraphicsTest, SwayingSceneryLeavesOutOnlyWhatFacesAwayHoweverItSways) {
  struct Case {
    const char* eye;
    const char* scenery;
    bool isFarAndLarge;
  };
  for (const auto& [eye, scenery, isFarAndLarge] :
       {Case{R"(at="0 3 0" rotation="0 -25 0")", R"(at="0 0 20" scale="-1 1 1")", true},
        Case{R"(at="5 0 0")", R"(at="5 0 1.5" scale="0.2 0.2 0.2")", false},
        Case{R"(at="5 0.2 0" rotation="10 0 0")", R"(at="5 0 1.5" rotation="0 20 0" scale="0.2 0.2 0.2")", false},
        Case{R"(at="5 0.2 0")", R"(at="5 0 1.5" scale="-0.2 0.4 0.2")", false}}) {
    SCOPED_TRACE(scenery);
    const std::string parts = R"(<Repeat count="40"><Node at="{i}0 0 0" rotation="0 {i}7 0">
                                   <Mesh><Sphere sides="10" rings="6" sway="1"/></Mesh></Node></Repeat>)";
    SceneObject& camera = Spawn(std::string("<Camera ") + eye + "/>");
    SceneObject& apart = Spawn(std::string("<Node ") + scenery + ">" + parts + "</Node>");
    SceneObject& merged = Spawn(std::string("<StaticScenery ") + scenery + ">" + parts + "</StaticScenery>");
    const auto [drawnApart, drawn, isSamePicture] = DrawApartThenMerged(apart, merged);
    EXPECT_EQ(drawn.drawCalls, 1);
    EXPECT_GT(drawnApart.triangles, 0);
    EXPECT_LE(drawn.triangles * (isFarAndLarge ? 4 : 1), drawnApart.triangles * (isFarAndLarge ? 3 : 1));
    EXPECT_TRUE(isSamePicture);
    merged.SetActive(false);
    camera.SetActive(false);
  }
}

// A blade sways at its tip alone, along its own breadth where it stands across the view, so the back of a tuft seen
// from the front is left out however it sways, and the picture is the one that the tufts drew on their own.
TEST_F(GraphicsTest, SwayingBladesLeaveOutTheirBacksSeenFromTheFront) {
  const std::string tufts = R"(<Repeat count="50"><Node at="{i} 0 0" rotation="0 {i} 0"><Mesh sway="0.4">
                                 <Group copies="2" turn="0 180 0">
                                   <Polygon points="-0.1 0 0, 0.02 0.8 0, 0.1 0 0"/>
                                   <Polygon points="-0.26 0 0.06, -0.42 0.56 0.06, -0.08 0 0.06"/>
                                 </Group>
                               </Mesh></Node></Repeat>)";
  const std::string placing = R"(at="-6 0 3" scale="0.25 0.25 0.25")";
  SceneObject& camera = Spawn(R"(<Camera at="0 0.5 -22"/>)");
  SceneObject& apart = Spawn("<Node " + placing + ">" + tufts + "</Node>");
  SceneObject& merged = Spawn("<StaticScenery " + placing + ">" + tufts + "</StaticScenery>");
  const auto [drawnApart, drawn, isSamePicture] = DrawApartThenMerged(apart, merged);
  EXPECT_EQ(drawnApart.triangles, 200);
  EXPECT_LE(drawn.triangles * 10, drawnApart.triangles * 6);
  EXPECT_TRUE(isSamePicture);
  camera.SetActive(false);
}

// A lone model of a few hundred triangles, such as the bow in the archer's hand, is culled as merged scenery is: the
// same picture as from two halves too small to cull, with what faces away left out.
TEST_F(GraphicsTest, AModelOfAFewHundredTrianglesLeavesOutWhatFacesAway) {
  const std::string profile = "0 -1, 0.6 -0.8, 0.9 -0.4, 1 0, 0.9 0.4, 0.6 0.8, 0 1";
  const std::string lower = "0 -1, 0.6 -0.8, 0.9 -0.4, 1 0", upper = "1 0, 0.9 0.4, 0.6 0.8, 0 1";
  const auto lathe = [](const std::string& points) { return R"(<Lathe sides="24" profile=")" + points + R"("/>)"; };
  for (const char* placing : {R"(at="0 0 6")", R"(at="2.2 1 5" rotation="20 30 0")", R"(at="0 0 6" scale="-1 1 1")"}) {
    SCOPED_TRACE(placing);
    SceneObject& camera = Spawn("<Camera/>");
    SceneObject& halves = Spawn(std::string("<Node ") + placing + "><Node><Mesh>" + lathe(lower) +
                                "</Mesh></Node><Node><Mesh>" + lathe(upper) + "</Mesh></Node></Node>");
    Step();
    const Graphics::Cost apart = Graphics::DrawFrame();
    const std::vector<Color32> picture = Graphics::Capture().pixels;
    halves.SetActive(false);

    SceneObject& whole = Spawn(std::string("<Node ") + placing + "><Mesh>" + lathe(profile) + "</Mesh></Node>");
    Step();
    const Graphics::Cost drawn = Graphics::DrawFrame();
    EXPECT_EQ(apart.triangles, 240);
    EXPECT_LT(drawn.triangles * 10, apart.triangles * 6);
    EXPECT_TRUE(Graphics::Capture().pixels == picture);
    whole.SetActive(false);
    camera.SetActive(false);
  }
}

// While frames that draw the world miss their budget, the world is drawn smaller and stretched over the frame, and
// what a later camera draws over it stays at the frame's own size. A frame without a world of its own weighs nothing.
TEST_F(GraphicsTest, MissedFramesShrinkTheWorldAndNotWhatIsDrawnOverIt) {
  Screen::Resize(360, 640);
  Device::Current().isHighQuality = false;  // then the first step shrinks the world, and no edge is smoothed
  AddCamera(R"(clear="Color" background="#000000")");
  AddCamera(R"(depth="1" clear="Depth" layers="Held")");
  AddSheet("#FF0000", R"(at="0.5 0 5" rotation="0 0 20")");
  AddSheet("#00FF00", R"(at="-0.8 0.6 4" layer="Held" scale="0.4")");
  const std::vector<Color32> whole = Graphics::Capture().pixels;
  const auto missFrames = [](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Graphics::DrawFrame();
      Graphics::FrameTook(std::chrono::milliseconds(40));
    }
  };
  missFrames(2 * FrameBudget::kFramesPerLook);
  EXPECT_EQ(Graphics::WorldScale(), FrameBudget::kLeastScale);

  const Image reduced = Graphics::Capture();
  ASSERT_EQ(reduced.width, 360);
  EXPECT_EQ(PixelAt(0.62f, 0.5f), "FF0000");
  int differ = 0, heldDiffer = 0;
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) {
      const size_t at = static_cast<size_t>(y) * reduced.width + x;
      if (reduced.pixels[at] == whole[at]) continue;
      ++differ;
      heldDiffer += whole[at].g == 255 || reduced.pixels[at].g == 255;
    }
  }
  EXPECT_GT(differ, 0) << "the world's edges are softer";
  EXPECT_LT(differ, static_cast<int>(whole.size()) / 20) << "and only they";
  EXPECT_EQ(heldDiffer, 0) << "what is drawn over the world keeps its own edges";

  // A menu, drawn by a camera of the interface alone, neither steps down nor back.
  for (Camera* camera : Roster<Camera>::Members()) camera->Node().SetActive(false);
  missFrames(4 * FrameBudget::kFramesPerLook);
  EXPECT_EQ(Graphics::WorldScale(), FrameBudget::kLeastScale);
}

}  // namespace
