/*
 * Checks small components that adjust a widget or a picture: its texture offset, crop, scale,
 * drawing order or size. Each test builds its widgets from markup, lets frames pass or changes a
 * size, a colour or the screen where it needs to, then reads the result back from the scene.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "support/engine/WidgetDriver.h"

using WidgetHelpersTest = WidgetDriver;

TEST_F(WidgetHelpersTest, AScrollingTextureStartsOverWhenShownAgain) {
  Show(R"(<Picture id="sky" size="100" component="AnimatedUV" dir="0 5"/>)");
  Step(29);
  EXPECT_NEAR(Get<Picture>("sky").UvRect().y, -0.5f, 0.001f);
  Object("sky").SetActive(false);
  Object("sky").SetActive(true);
  Step(6);
  // Six frames from zero give -0.1, a sixtieth each; had the offset gone on from -0.5, it would be
  // near -0.6.
  EXPECT_NEAR(Get<Picture>("sky").UvRect().y, -0.1f, 0.001f);
}

TEST_F(WidgetHelpersTest, ASquareTextureIsCroppedAroundItsMiddle) {
  Show(R"(<Picture id="wide" size="200 100" component="RenderTextureAspectCtrl"/>
          <Picture id="narrow" size="50 100" component="RenderTextureAspectCtrl"/>)");
  // The height is used in full and the width follows the shape: 200 by 100 takes 2 textures' width
  // from (1 - 2) / 2 = -0.5, and 50 by 100 takes 0.5 from 0.25.
  EXPECT_EQ(Get<Picture>("wide").UvRect(), (Rect{-0.5f, 0, 2, 1}));
  EXPECT_EQ(Get<Picture>("narrow").UvRect(), (Rect{0.25f, 0, 0.5f, 1}));

  Get<Picture>("narrow").SetSize({100, 100});  // as a layout that grows it
  Step();
  EXPECT_EQ(Get<Picture>("narrow").UvRect(), (Rect{0, 0, 1, 1})) << "the crop follows the picture's shape";
}

TEST_F(WidgetHelpersTest, TheFirstEntryOfTheScreensShapeScalesTheTargets) {
  Show(R"(<ResolutionScaleCtrl id="target" targetTrans="target">
            <data width="4" height="3" targetScale="2"/>
            <data width="16" height="9" targetScale="3"/>
            <data width="9" height="16" targetScale="4"/>
          </ResolutionScaleCtrl>)");
  // The scale comes from the second entry: the 4:3 one before it does not fit the screen, and the
  // 9:16 one after it does not replace it.
  EXPECT_EQ(Object("target").LocalScale(), Vec3(3));
}

TEST_F(WidgetHelpersTest, ParticlesAreDrawnAtTheirDepthAmongTheWidgets) {
  Show(R"(<Sprite id="above" sprite="Fill" size="100" depth="2"/>
          <ParticleSystem id="sparks" component="UIParticle" depth="1"/>
          <Sprite id="below" sprite="Fill" size="100"/>)");
  Overlay& overlay = *m_root->GetCamera().GetComponent<Overlay>();
  // Built again after a change that comes after the particles, or before them, they keep their turn.
  for (const char* changed : {"", "above", "below"}) {
    if (*changed) Get<Sprite>(changed).SetColor({0, 1, 0, 1});
    const auto batches = overlay.Batches();
    ASSERT_EQ(batches.size(), 3u) << changed;
    EXPECT_EQ(batches[1].renderer.Get(), &Get<Renderer>("sparks")) << changed;
    // The queue is the blended one plus the batch's place: below is 0, the particles 1, above 2.
    EXPECT_EQ(Get<Renderer>("sparks").SharedMaterial()->renderQueue, Material::kBlendedQueue + 1) << changed;
  }
}

// Only a screen taller than 9:16 grows a widget, by its share of the extra height, wider too where it asks, and a
// window that changes its shape is followed.
TEST_F(WidgetHelpersTest, ATallScreenGrowsAWidgetByItsShares) {
  Screen::Resize(720, 1280);
  Show(R"(<Widget id="card" component="TallScreenGrowth" width="300" widthShare="0.1" height="200" share="0.5"/>
          <Widget id="row" component="TallScreenGrowth" height="100" share="0.25"/>)");
  EXPECT_EQ(Get<Widget>("card").Size(), Vec2(300, 200));
  Screen::Resize(720, 1680);  // 400 units taller
  Step();
  // The extra 400 units are shared out on top of the given size: 300 + 0.1 * 400 wide and 200 +
  // 0.5 * 400 high.
  EXPECT_NEAR(Get<Widget>("card").Width(), 340, 1);
  EXPECT_NEAR(Get<Widget>("card").Height(), 400, 1);
  EXPECT_NEAR(Get<Widget>("row").Height(), 200, 1);
  Screen::Resize(960, 1280);
  Step();
  EXPECT_EQ(Get<Widget>("card").Size(), Vec2(300, 200)) << "a wider screen has nothing to share";
  Screen::Resize(720, 1280);
}
