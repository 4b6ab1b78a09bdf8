/*
 * Draws small layouts and checks what reaches the screen, mostly by reading single pixels or
 * comparing whole captures. Much of the canvas's work is kept from frame to frame, so the usual
 * pattern is to show a layout, look, change one thing through a widget or its object, and look
 * again. Other tests inspect the batches, the meshes and the memory in use, because a needless
 * rebuild would leave the pixels right. The walk that places widgets is also compared with one
 * that starts from nothing.
 */
#include "engine/widgets/drawing/Canvas.h"

#include <functional>

#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetPanel.h"
#include "engine/widgets/drawing/Placement.h"
#include "engine/widgets/text/GlyphCache.h"
#include "support/engine/WidgetDriver.h"

namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class CanvasTest : public WidgetDriver {
 protected:
  // Asks the canvas anew at each call, so a test calls it again after a change and does not hold
  // on to an earlier span.
  std::span<const Overlay::Batch> Batches() { return m_root->GetCamera().GetComponent<Canvas>()->Batches(); }
  // Takes layout coordinates, with the origin at the middle of the screen and y upward, while the
  // capture counts its rows downward. So (0, -300) reads the capture at (360, 940). Each call
  // captures the screen afresh and therefore sees the latest change.
  static Color32 PixelAt(int x, int y) { return Graphics::Capture().At(360 + x, 640 - y); }
};

// Sums the areas of the quads from the cross product of their diagonals, which holds for convex
// quads in either winding. A 10 by 10 square has the diagonals (10, 10) and (-10, 10), whose
// product is 200, and half of that is 100. Overlaps count twice and gaps not at all, so both show
// up as a wrong total.
float AreaOf(const Quads& quads) {
  float twice = 0;
  for (const Quads::Quad& quad : quads.All()) {
    const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
    twice += std::abs(a.x * b.y - a.y * b.x);
  }
  return twice / 2;
}

TEST(SpriteShapeTest, EveryWayOfCoveringKeepsTheRightArea) {
  const SpriteShape shape{.size = {30, 30}, .border = Vec4(10)};
  const Rect area{-50, -50, 100, 100};
  EXPECT_FLOAT_EQ(AreaOf(shape.Sliced(area)), 10000);
  // The area is 8 wide, less than the two borders of 10 together, so the borders must shrink and
  // not overlap: 8 by 100 is 800.
  EXPECT_FLOAT_EQ(AreaOf(shape.Sliced({0, 0, 8, 100})), 800);
  EXPECT_FLOAT_EQ(AreaOf(shape.Tiled(area)), 10000);
  // The odd eighths put the edge of the pie exactly on a corner of the square, since 0.125 of a
  // turn is 45 degrees. Nothing and the whole are covered too.
  for (const float amount : {0.f, 0.125f, 0.5f, 0.625f, 0.875f, 1.f}) {
    Quads pie = shape.Sliced(area), bar = pie;
    SpriteShape::FillRadial(pie, {}, /*clockwise=*/true, amount);
    SpriteShape::FillStraight(bar, area, {0, -1}, amount);
    EXPECT_NEAR(AreaOf(pie), 10000 * amount, 1) << amount;
    EXPECT_NEAR(AreaOf(bar), 10000 * amount, 1) << amount;
    // The pie opens from the top to the right, so it reaches left of the middle only once more
    // than half is filled.
    EXPECT_EQ(pie.Extent().x<-1, amount> 0.5f) << amount;
  }
}

TEST_F(CanvasTest, ADamagedAtlasIsRefused) {
  // Among these are an entry with too few numbers, a page without width, and bytes after the blank
  // line that are no picture.
  for (const char* bytes : {"", "atlas 8 8 2\nA 0 0 4\n\n", "atlas 0 8 2\n\n", "atlas 8 8 2\n\nno picture"}) {
    EXPECT_THROW(Atlas({"Bad", "Bad.atlas", bytes}), std::runtime_error) << bytes;
  }
}

TEST_F(CanvasTest, PanelsComeByDepthAndAMovedWidgetJoinsItsNewPanel) {
  // The mover's depth of 50 counts only within its own panel, so the red sprite in the higher
  // panel covers it at the middle. At x = 75 the red one, which ends at 50, has stopped and the
  // blue one, which ends at 100, shows.
  Show(R"(<WidgetPanel id="high" depth="2"><Sprite sprite="Fill" size="100" color="#FF0000"/></WidgetPanel>
          <WidgetPanel id="low" depth="1">
            <Sprite id="mover" sprite="Fill" size="200" color="#0000FF" depth="50"/>
            <Sprite sprite="Fill" size="300" color="#00FF00"/>
          </WidgetPanel>)");
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(PixelAt(75, 0), kBlue);
  // In the new panel the mover is compared with the red sprite directly, and its depth now puts it
  // in front.
  Object("mover").SetParent(&Object("high"));
  EXPECT_EQ(PixelAt(0, 0), kBlue);
  // With a panel of its own at depth 3, the green sprite leaves the low panel's order and comes
  // above both others. Once that panel is gone it falls back into the low one.
  Object("low").FindChild("Sprite")->AddComponent<WidgetPanel>().SetDepth(3);
  EXPECT_EQ(PixelAt(0, 0), kGreen);
  Object("low").FindChild("Sprite")->GetComponent<WidgetPanel>()->DestroyComponent();
  Step();
  EXPECT_EQ(PixelAt(0, 0), kBlue);
}

TEST_F(CanvasTest, ClipsFadesAndMirrors) {
  // The clip panel reaches 100 from the middle each way. Its sides are sharp, while the top and
  // bottom fade over 40, so y = 55 is still full red and y = 80 is half-way through the fade, at
  // about 128.
  Show(R"(<Sprite sprite="Fill" stretch="Both" color="#0000FF"/>
          <WidgetPanel size="200" clip="true" clipSoftness="0 40"><Sprite sprite="Fill" size="600" color="#FF0000"/></WidgetPanel>
          <Sprite sprite="Fill" size="200 50" at="0 400" scale="-1 1 1" fill="Rightward" fillAmount="0.5" color="#00FF00"/>)");
  EXPECT_EQ(PixelAt(95, 55), kRed);
  EXPECT_EQ(PixelAt(105, 0), kBlue);
  EXPECT_NEAR(PixelAt(0, 80).r, 128, 8);
  // A rightward fill of one half covers the left half, and the scale of -1 turns that over to the
  // right.
  EXPECT_EQ(PixelAt(50, 400), kGreen);
  EXPECT_EQ(PixelAt(-50, 400), kBlue);
}

TEST_F(CanvasTest, TextSharesABatchUnlessASpriteCoversItAndUnchangedMeshesAreKept) {
  Show(
      R"(<Column><Repeat count="8"><Sprite sprite="Fill" size="200 100"><Label id="text" text="Row"/></Sprite></Repeat></Column>
          <Sprite id="cover" sprite="Fill" size="300" active="false"/>)");
  // Sprites and labels alternate in the tree, yet no later sprite covers an earlier label, so
  // eight rows fit into one batch of sprites and one of text.
  ASSERT_EQ(Batches().size(), 2u);
  // Holding both meshes keeps them alive, so a rebuilt mesh cannot turn up at the old address and
  // pass for the same one.
  const std::shared_ptr<Mesh> sprites = Batches()[0].mesh, texts = Batches()[1].mesh;
  Get<Label>("text").SetText("New");
  EXPECT_EQ(Batches()[0].mesh, sprites);
  EXPECT_NE(Batches()[1].mesh, texts);
  Object("cover").SetActive(true);
  // The cover lies over some of the labels and must be drawn after them, so it cannot join the
  // sprites drawn before the text.
  EXPECT_EQ(Batches().size(), 3u);
}

// A widget is painted again only when something that its painting comes from has changed: its own look, its size
// from the layout, where it stands, the alpha from above, its clip. Each change must show at once, and what it does
// not touch must stay as it was.
TEST_F(CanvasTest, AKeptPaintingFollowsAllThatItComesFrom) {
  Show(R"(<Sprite sprite="Fill" stretch="Both" color="#000000"/>
          <WidgetPanel id="panel"><Sprite id="frame" size="100"><Sprite id="box" sprite="Fill" stretch="Both" color="#FF0000"/></Sprite></WidgetPanel>
          <Sprite sprite="Fill" size="100" at="0 -300" color="#00FF00"/>
          <WidgetPanel id="clip" size="200" at="0 300" clip="true"><Sprite id="row" sprite="Fill" size="100" color="#0000FF"/></WidgetPanel>
          <Label id="text" text="" at="-200 -300" fontSize="80" color="#FFFFFF"/>)");
  const Color32 kBlack{0, 0, 0, 255};
  // Adds the channels and leaves alpha out, so opaque black counts as unlit.
  const auto isLit = [](Color32 pixel) { return pixel.r + pixel.g + pixel.b > 0; };
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_FALSE(isLit(PixelAt(-200, -300)));

  Get<Sprite>("box").SetColor({0, 0, 1, 1});
  EXPECT_EQ(PixelAt(0, 0), kBlue);
  Get<Sprite>("frame").SetSize({300, 100});  // the box is laid out anew, and its stamp stays
  EXPECT_EQ(PixelAt(120, 0), kBlue);
  // Only the panel moves and the box keeps its place within it, so a painting kept by local
  // position alone would stay behind.
  Object("panel").SetLocalPosition({100, 200, 0});
  EXPECT_EQ(PixelAt(100, 200), kBlue);
  EXPECT_EQ(PixelAt(0, 0), kBlack);
  Get<WidgetPanel>("panel").SetAlpha(0.5f);
  EXPECT_NEAR(PixelAt(100, 200).b, 128, 8);
  // Hiding the frame must hide the box below it, and showing it again must bring the box back with
  // the panel's alpha still applied.
  Object("frame").SetActive(false);
  EXPECT_EQ(PixelAt(100, 200), kBlack);
  Object("frame").SetActive(true);
  EXPECT_NEAR(PixelAt(100, 200).b, 128, 8);

  // The row now runs from x = 90 to 190 while its panel ends at 100, so 95 shows and 105 does not.
  // Widening the panel to 400 moves its edge to 200 and uncovers 105, though the row itself has
  // not changed.
  Object("row").SetLocalPosition({140, 0, 0});  // half of it out of its panel
  EXPECT_EQ(PixelAt(95, 300), kBlue);
  EXPECT_EQ(PixelAt(105, 300), kBlack);
  Get<WidgetPanel>("clip").SetSize({400, 200});
  EXPECT_EQ(PixelAt(105, 300), kBlue);

  Get<Label>("text").SetText("I");
  EXPECT_TRUE(isLit(PixelAt(-200, -300)));
  Get<Label>("text").SetText("");
  EXPECT_FALSE(isLit(PixelAt(-200, -300)));
  // The green sprite was never touched, so it must have come through all the changes above.
  EXPECT_EQ(PixelAt(0, -300), kGreen);
}

// What the canvas keeps of a page is dropped with its widgets: one made where another was takes nothing of it.
TEST_F(CanvasTest, AWidgetInThePlaceOfAnotherIsPaintedItself) {
  Show(R"(<Sprite id="first" sprite="Fill" size="100" color="#FF0000"/>)");
  EXPECT_EQ(PixelAt(0, 0), kRed);
  // The second round replaces a sprite that was itself made from code, so both kinds of
  // predecessor are covered.
  for (const Color32 color : {kGreen, kBlue}) {
    Object("first").Destroy();
    // The old widget has to be gone before one with the same name and parent is made.
    Step();
    SceneObject& next = SceneObject::Create("first", &m_root->Node());
    Sprite& sprite = next.AddComponent<Sprite>();
    sprite.SetSpriteName("Fill");
    sprite.SetSize({100, 100});
    sprite.SetColor(color.ToColor());
    EXPECT_EQ(PixelAt(0, 0), color);
  }
}

TEST_F(CanvasTest, TextOutlivesAFullGlyphPage) {
  Show(R"(<Label id="text" text="ABCDEFGH"/>)");
  // Holding the page keeps its address from being used again, which the comparison at the end
  // relies on.
  const std::shared_ptr<Texture> firstPage = GlyphCache::Current().Page();
  // Forty sizes of eight letters ask for up to 320 large glyphs, more than one page can take.
  for (int size = 100; size < 140; ++size) {
    Get<Label>("text").SetFontSize(size);
    // Eight letters at four vertices each: a glyph that found no room would leave the mesh short.
    ASSERT_EQ(Batches()[0].mesh->Data().vertices.size(), 8u * 4) << size;
  }
  // Shows that the page really was replaced; otherwise the loop would have proved nothing.
  EXPECT_NE(GlyphCache::Current().Page(), firstPage);
}

// A page with a white sprite and a sliced one whose middle is cream, under shipped names so that layouts take them,
// noted as the content tool would or not. Its picture is written in `folder` on the way.
std::shared_ptr<Atlas> TwoSprites(bool isNoted, const std::filesystem::path& folder) {
  Image page(64, 64);
  const auto fill = [&](int left, int top, int right, int bottom, Color32 color) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) page.At(x, y) = color;
    }
  };
  // The white block reaches 4 pixels beyond the sprite's rectangle on each side, so sampling at
  // its edge finds white as well.
  fill(0, 0, 16, 16, {255, 255, 255, 255});
  fill(20, 0, 60, 40, {200, 40, 40, 255});
  // The sliced sprite spans 24 to 56 across, and its borders of 10 leave a middle from 34 to 46.
  // The cream runs from 28 to 52, so that middle is one colour with 6 pixels to spare; downward it
  // is the same.
  fill(28, 8, 52, 32, {242, 228, 196, 255});
  const std::filesystem::path file = folder / "CanvasTestPage.png";
  page.SavePng(file);
  // The noted colours have to match the pixels painted above: F2E4C4 is 242, 228, 196. With a
  // different note the two captures could not be equal.
  const std::string index = isNoted
                                ? "Fill 4 4 8 8 2 2 2 2 flat FFFFFFFF\nRounded 24 4 32 32 10 10 10 10 middle F2E4C4FF"
                                : "Fill 4 4 8 8 2 2 2 2\nRounded 24 4 32 32 10 10 10 10";
  return std::make_shared<Atlas>(AssetFile{"Two", "Two.atlas", "atlas 64 64 1\n" + index + "\n\n" + Files::Read(file)});
}

TEST_F(CanvasTest, WhereASpriteIsOneColourItIsDrawnWithoutItsPictureAndLooksTheSame) {
  // The layout mixes the cases where drawing without the picture could differ: see-through
  // colours, a tint, a mirrored partial fill and a soft clip.
  Show(R"(<Sprite id="dim" sprite="Fill" stretch="Both"/>
          <Sprite id="face" sprite="Rounded" size="500 700"/>
          <Sprite id="faded" sprite="Rounded" size="300 200" at="0 450"/>
          <Sprite id="grey" sprite="Rounded" size="300 200" at="0 -450" color="#808080"/>
          <Sprite id="pie" sprite="Fill" size="200" at="-200 0" scale="-1 1 1" fill="Clockwise" fillAmount="0.6"
                  color="#00FF00"/>
          <WidgetPanel size="300" at="150 0" clip="true" clipSoftness="0 40"><Sprite sprite="Rounded" size="500"/></WidgetPanel>)");
  Get<Sprite>("dim").SetColor({0.1f, 0.2f, 0.3f, 0.72f});
  Get<Sprite>("faded").SetColor({1, 1, 1, 0.5f});
  std::vector<Image> pictures;
  for (const bool isNoted : {false, true}) {
    const std::shared_ptr<Atlas> atlas = TwoSprites(isNoted, m_home.Path());
    // The same widgets are given the other atlas, so the note is the only thing that differs
    // between the two captures.
    for (Sprite* sprite : m_root->Node().GetComponentsInChildren<Sprite>()) sprite->SetAtlas(atlas);
    pictures.push_back(Graphics::Capture());
    // A batch without a texture is one drawn in plain colour. There must be none for the atlas
    // without notes and some for the other, or the equal pictures would say nothing.
    const auto plain = std::ranges::count_if(Batches(), [](const Overlay::Batch& batch) { return !batch.texture; });
    EXPECT_EQ(plain > 0, isNoted);
  }
  EXPECT_EQ(PixelAt(0, 0), (Color32{242, 228, 196, 255}));
  EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
}

// Drawn at a sixteenth of its size, a picture of single-pixel checks reads as their mean grey, on both roads to its
// smaller levels: made by the game for a small picture, by the card for a large one; and with sides of odd length.
TEST_F(CanvasTest, APictureDrawnSmallShowsTheMeanOfItsFineDetail) {
  Show(R"(<Picture id="small" size="32 32"/>)");
  for (const glm::ivec2& size : {glm::ivec2(512, 512), glm::ivec2(511, 513), glm::ivec2(2048, 2048)}) {
    Image checks(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      // Neighbouring pixels are opposites, so a smaller level that picked single pixels and did
      // not average them would come out far from 128.
      for (int x = 0; x < size.x; ++x) checks.At(x, y) = (x + y) % 2 ? Color32{} : Color32{0, 0, 0, 255};
    }
    Get<Picture>("small").SetTexture(Texture::FromImage(std::move(checks)));
    const Color32 middle = PixelAt(0, 0);
    EXPECT_NEAR(middle.r, 128, 8) << size.x << "x" << size.y;
    // Equal channels show that the mean has taken on no tint.
    EXPECT_EQ(middle.r, middle.g);
    EXPECT_EQ(middle.g, middle.b);
  }
}

// A backdrop that covers the screen is sampled from its full level alone, so it does without the others; one drawn
// small keeps them.
TEST_F(CanvasTest, APictureThatGoesWithoutItsSmallerLevelsLooksTheSameWhereItIsDrawnLarge) {
  Show(R"(<Picture id="without" stretch="Both" fit="Cover" levels="false"/>
          <Picture id="with" stretch="Both" fit="Cover" active="false"/>
          <Picture id="small" size="100 100" levels="false" active="false"/>)");
  const auto striped = [] {
    Image image(900, 1600);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // The blue channel flips at every pixel, so sampling even partly from a smaller level
        // would blur it and show in the comparison.
        image.At(x, y) = {static_cast<uint8_t>(x * 7 % 256), static_cast<uint8_t>(y * 3 % 256),
                          static_cast<uint8_t>((x + y) % 2 * 255), 255};
      }
    }
    return Texture::FromImage(std::move(image));
  };
  // Four bytes for each pixel, 5,760,000 in all. The smaller levels add a quarter, a sixteenth and
  // so on, about a third more, hence the factor of 4/3 below.
  const size_t fullLevel = size_t{4} * 900 * 1600;
  std::vector<Image> pictures;
  for (const char* id : {"without", "with"}) {
    for (const char* other : {"without", "with"}) Object(other).SetActive(other == std::string(id));
    // Each picture gets a texture of its own, so the two cannot share one copy and the byte count
    // stays meaningful.
    Get<Picture>(id).SetTexture(striped());
    pictures.push_back(Graphics::Capture());
  }
  EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
  EXPECT_EQ(Graphics::PictureBytes(), fullLevel + fullLevel * 4 / 3) << "only the one drawn small keeps its levels";

  // All three at once: a picture left undrawn for a few seconds gives its copy up, which a slow build reaches here.
  Object("without").SetActive(true);
  Object("small").SetActive(true);
  // This one also asks to go without levels, but it is drawn at 100 by 100 and has to keep them.
  // Two pictures with levels make 8/3 of a full level, added to the one without.
  Get<Picture>("small").SetTexture(striped());
  Graphics::Capture();
  EXPECT_EQ(Graphics::PictureBytes(), fullLevel + fullLevel * 8 / 3);
}

// The back of a menu that stays the same is drawn once into a picture, and what changes over it: each frame must look
// as it does drawn whole, which it is when something is drawn on the screen before the menu.
TEST_F(CanvasTest, AMenuWhoseBackStaysTheSameIsLaidFromAPictureAndLooksTheSame) {
  // The changing parts lie between still ones: a see-through sprite partly covers the count, and
  // another lies over the spinner. Laying all that changes on top of one picture would therefore
  // get the order wrong.
  Show(R"(<Picture id="back" size="600 1000" color="#FFFFFFC0"/>
          <Sprite sprite="Fill" size="400 300" at="0 200" color="#3366CC80"/>
          <Label id="count" text="0" at="0 200" fontSize="80"/>
          <Sprite id="over" sprite="Fill" size="120" at="60 230"/>
          <Sprite sprite="Fill" size="300 100" at="0 -300" color="#00FF00"/>
          <Sprite id="spinner" sprite="Fill" size="150 40" at="0 -300" color="#0000FFC0"/>
          <Sprite sprite="Fill" size="100" at="0 -330" color="#FFFFFF90"/>)");
  Image stripes(90, 160);
  for (int y = 0; y < stripes.height; ++y) {
    for (int x = 0; x < stripes.width; ++x) stripes.At(x, y) = {uint8_t(x * 7), uint8_t(y * 3), uint8_t(x ^ y), 255};
  }
  Get<Picture>("back").SetTexture(Texture::FromImage(std::move(stripes)));
  Canvas& canvas = *m_root->GetCamera().GetComponent<Canvas>();
  const auto frames = [&] {
    std::vector<Image> pictures;
    // The sprite over the count changes at frame 9, which leaves five frames with the new colour
    // before the run ends and the kept picture is checked.
    for (int frame = 0; frame < 14; ++frame) {
      Get<Label>("count").SetText(std::to_string(frame * 7));
      // Text, angle and colour are set from the frame number and not added up, so both runs go
      // through exactly the same states.
      Object("spinner").SetLocalRotation(Math::AngleAxis(0.3f * static_cast<float>(frame), {0, 0, 1}));
      Get<Sprite>("over").SetColor(frame < 9 ? Color(1, 0, 0, 0.4f) : Color(1, 1, 0, 0.5f));  // the back changes once
      Step();
      pictures.push_back(Graphics::Capture());
    }
    return pictures;
  };

  // This camera draws first, clears only the depth and sees only the Preview layer. It leaves the
  // colours alone, yet its presence makes the canvas draw the menu whole, which gives the
  // reference pictures.
  Camera& before = SceneObject::Create("Before").AddComponent<Camera>();
  before.clear = Camera::Clear::Depth;
  before.layers = LayerMask::Only(Layer::Preview);
  before.depth = -1;
  const std::vector<Image> whole = frames();
  // Confirms that the first run really was drawn whole; otherwise the picture would be compared
  // with itself.
  EXPECT_FALSE(canvas.kept.picture);

  before.Node().Destroy();
  const std::vector<Image> laid = frames();
  ASSERT_TRUE(canvas.kept.picture);
  EXPECT_GE(canvas.kept.batches.size(), 2u);
  // Some batches are in the kept picture and some are still drawn each frame, so the second run
  // exercises both.
  EXPECT_LT(canvas.kept.batches.size(), Batches().size());
  for (size_t frame = 0; frame < whole.size(); ++frame) EXPECT_TRUE(whole[frame].pixels == laid[frame].pixels) << frame;
}

// The walk takes over whole the parts of the tree where nothing has changed, and finds what a walk afresh finds.
TEST_F(CanvasTest, AWalkTakesOverOnlyWhatNothingHasChangedIn) {
  Show(R"(<Widget id="page" size="600">
            <Sprite id="a" sprite="Fill" size="100" at="-200 0"><Label id="text" text="1"/>
              <Sprite id="deep" sprite="Fill" size="40" component="TouchArea"/></Sprite>
            <Sprite id="b" sprite="Fill" size="100"><Sprite id="b2" sprite="Fill" size="40"/></Sprite>
            <Sprite id="c" sprite="Fill" size="100" at="200 0"/>
          </Widget>)");
  // The changes add up: each one starts from the tree the one before it left, so their order
  // matters. The last, for example, destroys the c that was given a child earlier.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a label's text", [&] { Get<Label>("text").SetText("22"); }},
      {"an alpha deep down", [&] { Get<Sprite>("b2").SetAlpha(0.5f); }},
      {"a depth", [&] { Get<Sprite>("b2").SetDepth(4); }},
      {"an area switched off", [&] { Object("deep").GetComponent<TouchArea>()->SetEnabled(false); }},
      {"an object switched off", [&] { Object("b2").SetActive(false); }},
      {"a child added",
       [&] {
         SceneObject::Create("late", &Object("c")).AddComponent<Sprite>().SetSize({10, 10});
       }},
      {"the parent moved",
       [&] {
         Object("page").SetLocalPosition({0, 50, 0});
       }},
      {"one made where another was",
       [&] {
         Object("c").Destroy();
         Step();
         SceneObject::Create("c", &Object("page")).AddComponent<Sprite>().SetSize({100, 100});
       }},
  };
  Placement::Kept kept;
  // The first walk fills what is kept, so that even the case where nothing changes has something
  // to take over.
  Placement::Under(*m_root, Placement::Buttons::AsDrawn, kept);
  for (const auto& [name, change] : changes) {
    change();
    // Walks without anything kept and so serves as the reference for the walk below.
    const std::vector<Placement> afresh = Placement::Under(*m_root, Placement::Buttons::AsDrawn);
    const std::vector<Placement>& taken = Placement::Under(*m_root, Placement::Buttons::AsDrawn, kept);
    ASSERT_EQ(taken.size(), afresh.size()) << name;
    size_t takenOver = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
      const Placement &a = taken[i], &b = afresh[i];
      // Compares the objects by address and the placing by exact value, as anything taken over
      // must be identical and not merely close.
      EXPECT_TRUE(a.object == b.object && a.widget == b.widget && a.area == b.area && a.renderer == b.renderer &&
                  a.matrix == b.matrix && a.tint == b.tint && a.clip == b.clip && a.order == b.order)
          << name << ", " << b.object->name;
      takenOver += a.isAsBefore;
    }
    // A walk that took over nothing would still pass the comparison above, so this count shows
    // that it does. Only the label under a changed, which leaves the other two branches as they
    // were.
    if (name == std::string_view("a label's text")) {
      EXPECT_GE(takenOver, 3u);  // b, b2 and c
    }
  }
}

TEST_F(CanvasTest, ACellTakenOverWholeStillShowsAChangeDeepInItAndMovesWithItsParent) {
  Show(R"(<Widget id="page" size="600">
            <Sprite id="cell" sprite="Fill" size="100" at="-150 0" color="#FF0000">
              <Sprite id="inner" sprite="Fill" size="50" color="#00FF00"/></Sprite>
            <Sprite id="other" sprite="Fill" size="100" at="150 0" color="#0000FF"/>
          </Widget>)");
  Step(12);  // long enough to be kept
  EXPECT_EQ(PixelAt(-150, 0), kGreen);
  // Only the neighbour changes here, so the cell can be taken over whole and must still show both
  // its colours.
  Get<Sprite>("other").SetColor({1, 0, 0, 1});
  EXPECT_EQ(PixelAt(150, 0), kRed);
  EXPECT_EQ(PixelAt(-150, 0), kGreen);
  // The cell spans -200 to -100 and the inner sprite -175 to -125, so -190 shows the cell itself.
  EXPECT_EQ(PixelAt(-190, 0), kRed);
  Get<Sprite>("inner").SetColor({0, 0, 1, 1});
  EXPECT_EQ(PixelAt(-150, 0), kBlue);
  // Lets the changed state be kept again, so that the move of the page meets kept parts and not
  // fresh ones.
  Step(12);
  Object("page").SetLocalPosition({0, 200, 0});
  EXPECT_EQ(PixelAt(-150, 200), kBlue);
  EXPECT_EQ(PixelAt(-190, 200), kRed);
  EXPECT_EQ(PixelAt(150, 200), kRed);
}

}  // namespace
