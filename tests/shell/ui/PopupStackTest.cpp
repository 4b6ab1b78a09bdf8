/*
 * Checks how UIPopupPanelManager stacks, queues, hides and closes panels. JournalPanel writes the
 * hooks it receives into a journal that all panels of a run share, so one string shows the events
 * of several panels in their true order. The fixture registers small panels as in-memory
 * templates; the tests play them, press back and look at journal, depth, position and visibility.
 */
#include "engine/archives/Resources.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetPanel.h"
#include "online/session/MessageBindings.h"
#include "shell/ui/UIPopupPanelAttach.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

// Writes its hooks into a journal.
class JournalPanel final : public UIPopupPanelAttach {
 public:
  struct Journal {
    std::string text;
  };

  void BindMessages(MessageBindings& bind) const override {
    bind.On(42, eMethodSequence::Third, &JournalPanel::OnNews);
  }

 private:
  void Note(const std::string& what) { PerRun<Journal>().text += Node().name + "." + what + " "; }
  void OnIn(bool isFirstCall) override {
    Super::OnIn(isFirstCall);
    Note(isFirstCall ? "first" : "in");
  }
  void OnOut() override { Note("out"); }
  void OnFocus() override { Note("focus"); }
  // The back key closes the panel that receives it, which is how the tests unwind the stack.
  void OnEventEscape() override { Out(); }
  void OnNews() { Note("news"); }

  COMPONENT(JournalPanel, UIPopupPanelAttach);
};

namespace {

using Manager = UIPopupPanelManager;

class PopupStack : public GameDriver {
 protected:
  PopupStack() {
    StartEmpty();
    Resources::Add("UI/Bar.xml", "<Node/>");
    for (const std::string name : {"A", "B", "C"}) {
      // The height of 30 makes a wrongly restored position visible, and the inner depth of 7 shows
      // what the manager adds to it.
      Resources::Add("UI/" + name + ".xml", R"(
        <WidgetPanel component="JournalPanel" isLostFocusHide="true" at="0 30" currentAnimation="none">
          <attachedData transTarget="inner" objTemplate="UI/Bar"/>
          <WidgetPanel id="inner" depth="7"/>
        </WidgetPanel>)");
    }
    Resources::Add("UI/PanelLoading.xml", R"(<WidgetPanel component="LoadingUI" message="none"/>)");
    // Builds on A and adds a closing clip of 0.5, which leaves time to show the panel again while
    // it closes.
    Resources::Add("UI/Slow.xml", R"(<A currentAnimation="self"><Clip id="Close" length="0.5"/></A>)");
    m_a = Panel("A");
    m_b = Panel("B");
    m_c = Panel("C");
  }

  // Hands the text over and empties it, so each comparison covers only what happened since the
  // last one.
  static std::string Journal() { return std::exchange(PerRun<JournalPanel::Journal>().text, {}); }
  static int InnerDepth(UIPopupPanel* panel) {
    return panel->Node().FindChild("inner")->GetComponent<WidgetPanel>()->Depth();
  }

  void Back() {
    Input::PressBack();
    Step();
  }

  Ref<UIPopupPanel> m_a, m_b, m_c;
};

TEST_F(PopupStack, PopupsStackAndTheBackKeyUnwindsThem) {
  Manager::Play(m_a);
  // Opens B a level above A, with C as its sub-panel; a null entry in the list does no harm.
  Manager::PlayPopup(m_b, {nullptr, m_c});
  EXPECT_EQ(Journal(), "A.first B.first C.first ");
  EXPECT_EQ(InnerDepth(m_a), 7);
  // The second level adds 100 to the panel's own 7, and the sub-panel gets 10 more.
  EXPECT_EQ(InnerDepth(m_b), 107);
  EXPECT_EQ(InnerDepth(m_c), 117);
  EXPECT_TRUE(Panel<JournalPanel>("A").GetAttachedObject("Bar"));

  Back();
  EXPECT_EQ(Journal(), "B.out A.focus ");
  EXPECT_TRUE(m_c->IsIn()) << "a sub-panel does not close with its main panel";
  EXPECT_EQ(Manager::CurrentMainPopupPanel(), m_a.Get());
}

TEST_F(PopupStack, ASetWaitsUntilItsLevelIsFree) {
  Manager::Play(m_a);
  // Play does not open a further level as PlayPopup does: B waits until A has closed.
  Manager::Play(m_b);
  Step();
  EXPECT_EQ(Journal(), "A.first ");
  Back();
  EXPECT_EQ(Journal(), "A.out B.first ");
  Manager::CloseAll(false);
  EXPECT_TRUE(Manager::IsProcessed());
}

TEST_F(PopupStack, APanelHiddenBothWaysComesBackToItsPlace) {
  Manager::Play(m_a);
  // A is hidden twice over, by its own isLostFocusHide and by this call. If the second hiding
  // saved the position already moved aside, A would not return to 0 30.
  Manager::PlayPopup(m_b, true);
  EXPECT_LT(m_a->_localPosition().x, -1000);
  Back();
  EXPECT_EQ(m_a->_localPosition(), Vec3(0, 30, 0));
  // The position is back at once, but the restoration counts as complete only some steps later.
  EXPECT_FALSE(m_a->IsCompleteRestoration());
  Step(2);
  EXPECT_TRUE(m_a->IsCompleteRestoration());
}

// A popup that hides the screens below it stands on the game's backdrop, and so does the popup under it once it is
// back; the backdrop goes when the hidden screen comes back.
TEST_F(PopupStack, HiddenScreensLeaveTheBackdropBehindUntilTheyComeBack) {
  // Unlike A, B and C, the map does not hide when it loses focus, so the first popup leaves it
  // visible.
  Resources::Add("UI/Map.xml", R"(<WidgetPanel component="JournalPanel" currentAnimation="none"/>)");
  UIPopupPanel& map = Panel("Map");
  UIPopupPanel& backdrop = Panel("PanelHiddenBackdrop");
  const auto backdropDepth = [&] {
    return backdrop.IsIn() ? backdrop.Node().GetComponent<WidgetPanel>()->Depth() : -1;
  };
  Manager::Play(&map);
  Manager::PlayPopup(m_b);
  Step();
  EXPECT_EQ(backdropDepth(), -1) << "the map shows under the first popup";
  Manager::PlayPopup(m_c, true);
  Step();
  // C is on the third level at depth 200 and the backdrop goes one below it; later, under B at
  // 100, it is 99.
  EXPECT_EQ(backdropDepth(), 199) << "just under the popup that hides the rest";
  Back();
  Step();
  EXPECT_EQ(backdropDepth(), 99) << "the map stays hidden under the popup that is back";
  Back();
  Step();
  EXPECT_EQ(backdropDepth(), -1);
  EXPECT_EQ(map._localPosition(), Vec3(0));
}

// The backdrop comes dimmed: a popup right on it leaves its own dimmer off, so that the screen is no darker than a
// popup's over the screen it hides, and has it again once the screen is back.
TEST_F(PopupStack, APopupOnTheBackdropLeavesItsDimmerOffUntilTheScreenComesBack) {
  Resources::Add("UI/Dimmed.xml", R"(
    <WidgetPanel component="JournalPanel" currentAnimation="none"><Sprite id="dimmer" sprite="Fill"/></WidgetPanel>)");
  UIPopupPanel& over = Panel("Dimmed");
  const auto isDimmed = [&] { return over.Node().FindChild("dimmer")->IsActiveSelf(); };
  Manager::PlayPopup(m_b);
  Manager::PlayPopup(m_c);
  Step();
  // Third popup of the stack and the one that hides the rest, so the backdrop comes right under
  // it.
  Manager::PlayPopup(&over, true);
  Step();
  EXPECT_FALSE(isDimmed()) << "right on the backdrop";
  Manager::PlayPopup(m_a);
  Step();
  EXPECT_FALSE(isDimmed()) << "a popup over it dims it as usual";
  Back();
  Step();
  // C closes from under the dimmed popup, not from the top, and this must not bring back the
  // hidden screen.
  m_c->OutNow();
  Step();
  EXPECT_FALSE(isDimmed()) << "the popup that opened it has closed under it, and the screen stays hidden";
  Back();
  Step();
  EXPECT_TRUE(isDimmed()) << "closed, it has its dimmer for the next time";
  // B is the last popup, so with it the backdrop has to go as well.
  m_b->OutNow();
  Step();
  EXPECT_FALSE(Panel("PanelHiddenBackdrop").IsIn());
}

TEST_F(PopupStack, ShowingAgainCancelsACloseAndKeepsTheLevel) {
  UIPopupPanel& slow = Panel("Slow");
  Manager::PlayPopup(&slow);
  slow.Out(true);
  slow.In();
  // Longer than the closing clip of 0.5, so a close that was not cancelled would be finished by
  // now.
  Run(1);
  EXPECT_TRUE(slow.IsIn());
  EXPECT_EQ(Manager::CurrentLevel(), 1);
}

TEST_F(PopupStack, ARecycledPanelIsRefocusedAndNotShownAgain) {
  Manager::PlayPopup(m_a, Manager::Panels{m_b});
  // Closes A's level but spares B, which the next popup takes over: B gets a focus and neither an
  // "out" nor a second showing.
  Manager::CloseCurrLevel({m_b});
  Manager::PlayPopup(m_c, Manager::Panels{m_b});
  EXPECT_EQ(Journal(), "A.first B.first A.out C.first B.focus ");
}

// Two reasons hold the overlay. Stopping one leaves it up, so the first back key does not reach A;
// only after the second is stopped does A close.
TEST_F(PopupStack, TheOverlayStaysOnTopAndSwallowsBackUntilEveryReasonIsGone) {
  PopupUI& ui = PopupUI::Instance();
  ui.PlayTouchDefence(PopupUI::PACKET);
  ui.PlayTouchDefence(PopupUI::INAPP);
  Manager::PlayPopup(m_a);
  ui.StopTouchDefence(PopupUI::PACKET);
  EXPECT_EQ(Panel("PanelLoading").GetComponent<WidgetPanel>()->Depth(), 200);
  Back();
  EXPECT_TRUE(m_a->IsIn());
  ui.StopTouchDefence(PopupUI::INAPP);
  Back();
  EXPECT_FALSE(m_a->IsIn());
}

TEST_F(PopupStack, OnlyAShownPanelHearsMessages) {
  ScriptedPeer peer;
  Manager::Play(m_a);
  Manager::PlayPopup(m_b);
  m_b->Out();
  // Read only to empty it, so that the entries from opening and closing do not mix with the
  // message.
  Journal();
  peer.Send(42);
  Step();
  EXPECT_EQ(Journal(), "A.news A.focus ");
}

TEST_F(PopupStack, TheRegistryFollowsTheScene) {
  EXPECT_EQ(&Panel("A"), m_a.Get());
  // Bar has a template but is no panel, and Nothing has no template; both give an empty result.
  EXPECT_FALSE(PopupUI::Instance().GetPanel("Bar"));
  EXPECT_FALSE(PopupUI::Instance().GetPanel("Nothing"));
  Resources::Add("Scenes/Next.xml", R"(<Scene><UIRoot><A id="Placed" active="false"/></UIRoot></Scene>)");
  Scenes::Load("Next");
  Step();
  EXPECT_FALSE(m_a);
  // The panel placed in the new scene is found although it is inactive.
  EXPECT_EQ(&Panel("Placed").Node(), Scenes::Find("Placed", Include::Inactive));
}

}  // namespace
