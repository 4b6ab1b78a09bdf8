/*
 * Exercises SessionManager in both directions: which states let messages out, and how incoming
 * ones reach the bound handlers. Listeners bind handlers to a message number with a sequence,
 * Initialize registers them, and Step delivers what the ScriptedPeer has sent. The handlers append
 * to one shared journal, so its text shows both what was heard and in which order.
 */
#include "online/session/SessionManager.h"

#include <gmock/gmock.h>

#include "online/session/Authenticator.h"
#include "online/session/MessageBindings.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using State = SessionManager::eSessionState;
using enum eMethodSequence;

constexpr RmiID kNews = 42;

struct Reader : IMessageListener {
  explicit Reader(std::string& journal) : journal(journal) {}
  virtual ~Reader() = default;

  void BindMessages(MessageBindings& bind) const override {
    bind.On(kNews, Third, &Reader::OnNews);
    bind.OnRelay(CommonDefines::RelayProtocol::OnPull, First, &Reader::OnPull);
  }
  void OnNews(int number, const std::string& word) { journal += word + std::to_string(number) + " "; }
  void OnPull(int64_t id) { journal += "pull" + std::to_string(id) + " "; }

  std::string& journal;
};

// Hears the same message twice, first without arguments and then through the inherited handler.
// The first one decodes the number itself and removes its own listener while the message is still
// being handed out.
struct EarlyReader : Reader {
  using Reader::Reader;

  void BindMessages(MessageBindings& bind) const override {
    Reader::BindMessages(bind);
    bind.On(kNews, sequence, &EarlyReader::OnRaw);
  }
  void OnRaw() {
    journal += "raw" + std::to_string(PacketConverter::ToPacket<int>(Listener().InvokeMessage)) + " ";
    Listener().RemoveListener();
  }

  // Read while binding, so a change only counts before Initialize.
  eMethodSequence sequence = First;
};

class Session : public GameDriver {
 protected:
  std::string m_journal;
  SessionManager& m_session = SessionManager::Instance();
};

TEST_F(Session, TheShippedTransportNeverConnectsNorCallsBack) {
  const auto fail = [](auto&&...) { ADD_FAILURE(); };
  // Either callback would fail the test, as the call has to report its failure by the return value
  // alone.
  EXPECT_FALSE(m_session.ConnectGameServer("10.0.0.1", 7, fail, fail, false));
  m_session.SendMessage(1);
  m_session.SendMessage(2);
  Step();
  EXPECT_EQ(CountLogged("Session Manager Update : "), 1) << "one message a frame";
  EXPECT_TRUE(m_session.CompareSessionState(State::Closed));
}

TEST_F(Session, OnlySomeStatesTakeMessages) {
  ScriptedPeer peer;
  peer.GoOnline();
  Step();
  for (const State state : EnumValues<State>()) {
    const int before = static_cast<int>(peer.Requests().size());
    m_session.SetSessionState(state);
    m_session.SendMessage(kNews);
    m_session.SendRelayMessage(CommonDefines::RelayProtocol::OnPull, 1);
    // Only one message leaves per frame, so two need two steps.
    Step(2);
    // A closed session lets one of the two through, the states from Offline upwards both, and the
    // rest neither.
    const int expected = state == State::Closed ? 1 : state >= State::Offline ? 2 : 0;
    EXPECT_EQ(std::ssize(peer.Requests()) - before, expected) << EnumName(state);
  }
}

TEST_F(Session, HandlersRunInSequenceOverASnapshotAndEachReadsTheWholeMessage) {
  ScriptedPeer peer;
  Reader reader(m_journal);
  EarlyReader early(m_journal);
  reader.Listener().Initialize(reader);
  // Initialize has already added this listener. Adding it again must not make it hear twice, which
  // the single pull9 shows.
  reader.Listener().AddListener();
  early.Listener().Initialize(early);

  peer.Send(kNews, 7, std::string("a"));
  peer.Send(GS2CProtocol::RelayResult, CommonDefines::RelayProtocol::OnPull, int64_t{9});
  Step();
  // The raw handler runs first although its listener came second, because the sequence decides.
  // One a7 comes from each listener: the early one has removed itself but still finishes this
  // message, and then misses the relay. Reading the number in the raw handler takes nothing from
  // those after it.
  EXPECT_EQ(m_journal, "raw7 a7 a7 pull9 ");

  // With this set, the next message is no longer handed out.
  Authenticator::Instance().DoNotReconnect = true;
  peer.Send(kNews, 8, std::string("b"));
  Step();
  EXPECT_THAT(m_journal, testing::EndsWith("pull9 "));
}

TEST_F(Session, AShortMessageCostsOnlyItself) {
  ExpectError("cmd :");
  ScriptedPeer peer;
  Reader reader(m_journal);
  reader.Listener().Initialize(reader);
  // The handler also needs a word, and the relay below lacks even its protocol. Both are logged,
  // and the third message still arrives in the same step.
  peer.Send(kNews, 7);
  peer.Send(GS2CProtocol::RelayResult);
  peer.Send(kNews, 8, std::string("b"));
  Step();
  EXPECT_EQ(m_journal, "b8 ");
}

// A handler that fails: one with an argument list is reported where its call fails and again by the guard around it,
// one without arguments once; the listeners after it still hear the message.
TEST_F(Session, AFailingHandlerIsLoggedAndTheNextOneStillRuns) {
  AllowError("cmd :42\nno more arrows");
  struct Failing : Reader {
    using Reader::Reader;
    void BindMessages(MessageBindings& bind) const override {
      bind.On(kNews, First, &Failing::OnArguments);
      bind.On(kNews, Second, &Failing::OnBuffer);
      bind.On(kNews, Third, &Failing::OnNews);
    }
    void OnArguments(int, const std::string&) { throw std::runtime_error("no more arrows"); }
    void OnBuffer() { throw std::runtime_error("no more arrows either"); }
  };
  ScriptedPeer peer;
  Failing failing(m_journal);
  failing.Listener().Initialize(failing);
  peer.Send(kNews, 7, std::string("a"));
  Step();
  // The shorter text is also the start of the longer one, so this counts two reports from
  // OnArguments and one from OnBuffer.
  EXPECT_EQ(CountLogged("cmd :42\nno more arrows"), 3);
  EXPECT_EQ(CountLogged("cmd :42\nno more arrows either"), 1);
  EXPECT_EQ(m_journal, "a7 ");
}

TEST_F(Session, TwoHandlersCannotShareASequence) {
  EarlyReader clash(m_journal);
  // The inherited OnNews already holds Third for this message, so binding fails during Initialize.
  clash.sequence = Third;
  EXPECT_THAT([&] { clash.Listener().Initialize(clash); },
              testing::ThrowsMessage<std::logic_error>("Duplicated Method Sequence : Third : 42"));
}

}  // namespace
