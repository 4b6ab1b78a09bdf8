/*
 * Lays out three gallery pages at three window sizes each and checks that the audit finds nothing
 * and that a page needs at most ten batches.
 */
#include <gmock/gmock.h>

#include "engine/archives/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScreenAudit.h"
#include "support/engine/WidgetDriver.h"

using GalleryTest = WidgetDriver;

TEST_F(GalleryTest, TheThemeFitsEveryScreenShapeInAHandfulOfDrawCalls) {
  for (const std::string page : {"GalleryWidgets", "GalleryPrize", "GalleryTitle"}) {
    Resources::Load<Template>("UI/" + page)->Instantiate(&Show("").Node());
    for (const glm::ivec2& window : {glm::ivec2(540, 1260), {960, 1280}, {720, 1280}}) {
      Screen::Resize(window.x, window.y);
      Run(1);
      EXPECT_THAT(ScreenAudit::Findings(), testing::IsEmpty()) << page << " " << window.x;
      EXPECT_LE(m_root->GetCamera().GetComponent<Overlay>()->Batches().size(), 10u) << page;
    }
    TakePicture(page);
    // Each page gets a root of its own, so one page's findings and batches do not count for the
    // next.
    m_root->Node().DestroyNow();
  }
}
