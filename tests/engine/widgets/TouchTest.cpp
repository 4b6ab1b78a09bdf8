/*
 * Checks which widget hears a touch and what buttons, toggles, sliders, text fields and tweens
 * make of it. Most tests give their touch areas handlers that write to one list, then compare that
 * list with the expected order of events. Others read the widget's state after simulated taps,
 * drags or typing. Positions such as {360, 640} are window points, that one being the middle of
 * the screen.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "support/engine/WidgetDriver.h"

namespace {

using testing::ElementsAre;

// Notes who sent each OnOk, and how many of them the latest update could already see, which tells
// whether clicks or updates come first.
class TouchProbe final : public Component {
 public:
  void OnOk(SceneObject* sender) { heard.push_back(sender->name); }
  void OnUpdate() override { heardByUpdate = heard.size(); }

  std::vector<std::string> heard;
  size_t heardByUpdate = 0;

  COMPONENT(TouchProbe, Component);
  MESSAGES(OnOk);
};

class TouchTest : public WidgetDriver {
 protected:
  void Watch(std::string_view xml) {
    for (TouchArea* area : Show(xml).Node().GetComponentsInChildren<TouchArea>()) {
      // Builds a handler that keeps its own copy of the event's word, since the handlers run long
      // after Watch has returned.
      const auto note = [this](std::string what) {
        return [this, what](SceneObject& sender) { m_events.push_back(what + " " + sender.name); };
      };
      area->onClick = note("click");
      area->onDragOver = note("over");
      area->onDragOut = note("out");
    }
  }
  // Hands over the list and empties it, so each check sees only what happened since the one
  // before.
  std::vector<std::string> Events() { return std::exchange(m_events, {}); }

  std::vector<std::string> m_events;
};

TEST_F(TouchTest, TheTopmostAreaWinsAndEmptyPanelsLetTouchesThrough) {
  Watch(R"(<WidgetPanel depth="2"><Widget id="cover" size="200" component="TouchArea"/></WidgetPanel>
           <WidgetPanel depth="1">
             <Widget id="field" stretch="Both" component="TouchArea"/><Widget id="ok" size="100" component="Button"/>
           </WidgetPanel>)");
  EXPECT_FALSE(CanTap("ok"));
  EXPECT_THROW(Tap("ok"), std::runtime_error);
  // This corner is outside the 200 wide cover, so the touch goes on to the panel below although
  // the upper panel spans it.
  TapAt({10, 10});
  Get<TouchArea>("cover").SetEnabled(false);
  Tap("ok");
  EXPECT_THAT(Events(), ElementsAre("click field", "click ok"));
}

TEST_F(TouchTest, ASmallButtonIsGenerousButNotAtItsNeighboursCost) {
  Watch(R"(<Widget id="dim" stretch="Both" component="TouchArea"/>
           <Widget id="left" size="40" at="-40 0" component="Button"/><Widget id="small" size="40" component="Button"/>)");
  // The button reaches 20 from its middle. A tap at 40 still counts as its own, one at 50 falls
  // through to dim, and one at -25 belongs to left, which really covers that point.
  for (const float x : {40, 50, -25}) TapAt(PointOf("small") + Vec2(x, 0));
  EXPECT_THAT(Events(), ElementsAre("click small", "click dim", "click left"));
}

TEST_F(TouchTest, DragOverGoesToWhateverIsUnderTheFingerAndASecondFingerClicks) {
  Watch(R"(<Widget id="field" stretch="Both" component="TouchArea"/>
           <Widget id="zone" size="100" at="0 -400" component="TouchArea"/>)");
  PressAt(PointOf("field"));
  MoveTo(PointOf("zone"), 0.2f);
  EXPECT_THAT(Events(), ElementsAre("over field", "out field", "over zone"));
  TapAt(PointOf("zone"), /*finger=*/1);
  Release();
  // The first finger was pressed on field and lifted over zone, so it clicks neither; the one
  // click is the second finger's.
  EXPECT_THAT(Events(), ElementsAre("click zone"));
}

TEST_F(TouchTest, APressEndsEvenWhenItsObjectIsHiddenOrGone) {
  Watch(R"(<Widget id="ok" size="100" component="Button"/>)");
  std::vector<bool> presses;
  Get<TouchArea>("ok").onPress = [&](SceneObject&, bool isPressed) { presses.push_back(isPressed); };
  PressAt(PointOf("ok"));
  Object("ok").SetActive(false);
  Release();
  // Hiding the button ends the press with a false, so a handler that pairs presses with releases
  // is not left waiting, but no click follows.
  EXPECT_THAT(presses, ElementsAre(true, false));
  EXPECT_TRUE(Events().empty());

  Object("ok").SetActive(true);
  // A click handler may destroy the very object that is being clicked.
  Get<TouchArea>("ok").onClick = [](SceneObject& sender) { sender.DestroyNow(); };
  Tap("ok");
  EXPECT_FALSE(IsShown("ok"));
}

TEST_F(TouchTest, ClicksComeBeforeUpdatesAndWhileTimeStandsStill) {
  Show(R"(<TouchProbe id="probe">
            <Widget id="ok" size="100" component="Button Tween" click="OnOk" fromScale="0" delay="0.1"/>
          </TouchProbe>)");
  Time::SetScale(0);
  Tap("ok");
  EXPECT_THAT(Get<TouchProbe>("probe").heard, ElementsAre("ok"));
  // A count of 1 means that an update ran after the click had been heard and before Tap returned.
  EXPECT_EQ(Get<TouchProbe>("probe").heardByUpdate, 1u);
}

TEST_F(TouchTest, AGroupOfTogglesKeepsOneOn) {
  Show(R"(<Row>
            <Widget id="a" size="100" component="Toggle" group="1" isOn="true"><Node id="whenOn"/></Widget>
            <Widget id="b" size="100" component="Toggle" group="1" whenOn="none"/>
            <Widget id="box" size="100" component="Toggle" whenOn="none"/>
          </Row>)");
  // The second tap on b changes nothing, as its group would be left with none on; box has no group
  // and goes on and off again.
  for (const char* name : {"b", "b", "box", "box"}) Tap(name);
  EXPECT_TRUE(Get<Toggle>("b").IsOn());
  EXPECT_FALSE(Get<Toggle>("a").IsOn() || IsShown("whenOn") || Get<Toggle>("box").IsOn());

  // The group's rule holds for toggles that are not shown as well.
  m_root->Node().SetActive(false);
  Get<Toggle>("a").SetOn(true);
  EXPECT_FALSE(Get<Toggle>("b").IsOn());
}

TEST_F(TouchTest, ASliderFollowsTheFingerEvenInsideAList) {
  Show(R"(<ScrollView size="600 200">
            <Widget id="slider" size="440 900" padding="20 0" component="Slider">
              <Sprite id="bar" sprite="Fill" stretch="X" fill="Rightward"/><Widget id="thumb" size="40"/>
            </Widget>
          </ScrollView>)");
  const Rect before = RectOf("slider");
  PressAt({360, 640});
  MoveTo({460, 700}, 0.1f);
  // Padding leaves a track of 400 from -200 to 200. The finger is 100 right of the middle, so the
  // value is (100 + 200) / 400 = 0.75.
  EXPECT_NEAR(Get<Sprite>("bar").FillAmount(), 0.75f, 0.001f);
  EXPECT_EQ(RectOf("thumb").Center().x, 100);
  MoveTo({700, 700});
  EXPECT_EQ(Get<Slider>("slider").Value(), 1);
  // The finger also moved 60 vertically, and the slider is taller than the view, yet the list must
  // not scroll.
  EXPECT_EQ(RectOf("slider"), before);
}

TEST_F(TouchTest, TypingGoesByCharactersAndOnlyToATappedField) {
  Show(
      R"(<Widget id="name" size="400 90" component="TextInput" maxLength="3" placeholder="Name"><Label id="label"/></Widget>)");
  std::string submitted;
  Get<TextInput>("name").submitted += [&](const std::string& value) { submitted = value; };
  Input::Type("lost");
  Step();
  EXPECT_EQ(TextOf("name"), "Name");
  Tap("name");
  // The first \b finds an empty field, the second removes the whole é, and y is refused because
  // three characters are already there. The limit cannot count bytes: "Zoë" has four in UTF-8.
  Input::Type("\bZoé\bëy\nlate");
  Step();
  EXPECT_EQ(submitted, "Zoë");
  EXPECT_EQ(TextOf("name"), "Zoë");
}

TEST_F(TouchTest, AnInterruptedTweenStillEndsWhereItBelongs) {
  Show(R"(<Widget id="box" size="100" at="10 0" component="Tween" fromOffset="300 0" fromScale="0" fromAlpha="0"/>)");
  Step(3);
  Object("box").SetActive(false);
  Object("box").SetActive(true);
  Run(1);
  // The end is the widget's own place, 10 - 50 = -40, and not a point counted from where the
  // interruption caught it.
  EXPECT_EQ(RectOf("box"), (Rect{-40, -50, 100, 100}));
  EXPECT_EQ(Get<Widget>("box").Alpha(), 1);
}

}  // namespace
