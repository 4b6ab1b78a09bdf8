/*
 * Tests when sequences and delayed invocations resume, counted in frames and read from the journal
 * of one probe. The sequences note "before", wait, and note "after"; nesting them shows how
 * control and exceptions come back to the caller. The fixture first steps past the probe's own
 * creation and start, so the journal begins empty.
 */
#include "Probe.h"
#include "engine/scene/Time.h"
#include "support/engine/Driver.h"

namespace {

class Timing : public Driver {
 protected:
  Timing() {
    Step();
    Probe::TakeJournal();
  }

  Sequence NoteAround(Wait wait) {
    m_probe.Note("before");
    co_await wait;
    m_probe.Note("after");
  }

  Sequence Nested(bool fails) {
    co_await NoteAround(NextFrame());
    if (fails) throw std::runtime_error("snapped");
  }

  Sequence Outer(bool fails) {
    co_await Nested(fails);
    m_probe.Note("outer");
  }

  Sequence StopsItself() {
    co_await NextFrame();
    m_probe.StopAllSequences();
    co_await NoteAround(NextFrame());
  }

  // Counts from 1 for the very next frame, and gives -1 if nothing is noted within 100. What was
  // noted earlier is thrown away first.
  int FramesUntilNoted() {
    Probe::TakeJournal();
    for (int frames = 1; frames <= 100; ++frames) {
      Step();
      if (!Probe::TakeJournal().empty()) return frames;
    }
    return -1;
  }

  Probe& m_probe = SceneObject::Create("p").AddComponent<Probe>();
};

TEST_F(Timing, WaitsTakeTheirFrames) {
  // A step is a sixtieth of a second: 0.5 s takes 30 frames, or 60 at half speed. The wait that
  // never ends at scale 0 must stay last, as its sequence is left waiting and would note into a
  // later case.
  const struct {
    Wait wait;
    float scale;
    int frames;
  } cases[] = {{NextFrame(), 0, 1},  {Seconds(0), 1, 1},         {Seconds(0.5f), 1, 30}, {Seconds(0.5f), 0.5f, 60},
               {EndOfFrame(), 0, 1}, {RealSeconds(0.5f), 0, 30}, {Seconds(0.5f), 0, -1}};
  for (const auto& [wait, scale, frames] : cases) {
    Time::SetScale(scale);
    m_probe.StartSequence(NoteAround(wait));
    EXPECT_EQ(Probe::TakeJournal(), "p.before ");
    EXPECT_EQ(FramesUntilNoted(), frames) << wait.seconds << " s at scale " << scale;
  }
}

TEST_F(Timing, AFrameRunsInOrder) {
  m_probe.updates = true;
  m_probe.StartSequence(NoteAround(EndOfFrame()));
  m_probe.Invoke(&Probe::Ping, 0);
  Probe::On("p.update", [this](Probe& self) { self.StartSequence(NoteAround(NextFrame())); });
  Step();
  // The sequence begun in the update waits for the next frame, so its "after" is not here.
  EXPECT_EQ(Probe::TakeJournal(), "p.before p.update p.before p.ping p.late p.after ");
}

TEST_F(Timing, NestedSequencesReturnAndThrowToTheirCaller) {
  m_probe.StartSequence(Outer(false));
  Step();
  // Both returns happen in the frame that ends the innermost wait.
  EXPECT_EQ(Probe::TakeJournal(), "p.before p.after p.outer ");

  ExpectError("snapped");
  const SequenceHandle failing = m_probe.StartSequence(Outer(true));
  Step();
  EXPECT_EQ(Probe::TakeJournal(), "p.before p.after ");
  EXPECT_FALSE(failing.IsRunning());
}

TEST_F(Timing, SequencesStopByNameHandleAndDeactivation) {
  m_probe.StartSequence("named", Outer(false));
  m_probe.StartSequence(NoteAround(NextFrame())).Stop();
  const SequenceHandle kept = m_probe.StartSequence(NoteAround(Seconds(1)));
  m_probe.StopSequence("named");
  m_probe.SetEnabled(false);
  Probe::TakeJournal();
  Step();
  EXPECT_EQ(Probe::TakeJournal(), "");
  EXPECT_TRUE(kept.IsRunning()) << "disabling a component stops no sequence";

  m_probe.Node().SetActive(false);
  // A sequence started on an inactive object doesn't even reach its "before".
  m_probe.StartSequence(NoteAround(NextFrame()));
  m_probe.Node().SetActive(true);
  Run(2);
  EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(Timing, ASequenceStoppedFromInsideFinishesItsStep) {
  m_probe.StartSequence(StopsItself());
  Step(3);
  // After the stop the step runs on to its next wait, so the inner "before" is noted but "after"
  // never is.
  EXPECT_EQ(Probe::TakeJournal(), "p.before ");
}

TEST_F(Timing, InvocationsRunOnInactiveObjectsAndAreCancelledByMethod) {
  m_probe.Node().SetActive(false);
  m_probe.Invoke(&Probe::Ping, 0.25f);
  m_probe.Invoke(&Probe::Pong, 0);
  m_probe.Invoke(&Probe::Pong, 0.1f);
  m_probe.CancelInvoke(&Probe::Pong);
  EXPECT_TRUE(m_probe.IsInvoking(&Probe::Ping));
  EXPECT_FALSE(m_probe.IsInvoking(&Probe::Pong));
  // 0.25 s is 15 frames of a sixtieth.
  EXPECT_EQ(FramesUntilNoted(), 15);
  EXPECT_FALSE(m_probe.IsInvoking(&Probe::Ping));
}

TEST_F(Timing, NothingIsInvokedTwiceInAFrame) {
  // The period would fit some 16 times into one frame, and Pong below asks for itself again with
  // no delay; each must still run once.
  m_probe.InvokeRepeating(&Probe::Ping, 0, 0.001f);
  Probe::On("p.pong", [](Probe& self) { self.Invoke(&Probe::Pong, 0); });
  m_probe.Invoke(&Probe::Pong, 0);
  Step();
  EXPECT_EQ(Probe::TakeJournal(), "p.ping p.pong ");
  m_probe.CancelInvoke(&Probe::Pong);
  Time::SetScale(0);
  EXPECT_EQ(FramesUntilNoted(), -1);
}

}  // namespace
