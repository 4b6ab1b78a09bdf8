/*
 * Checks the order in which an event calls its handlers, how they are taken off, and what becomes
 * of a delegate whose object or callable goes away. Bells append to one shared string, so a single
 * comparison shows who was called and when.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Event.h"

namespace {

struct Bell : Trackable {
  Bell(std::string name, std::string* heard) : name(std::move(name)), heard(heard) {}

  void Ring() { *heard += name; }
  void Knock() { *heard += "k"; }

  std::string name;
  std::string* heard;
};

class Events : public testing::Test {
 protected:
  std::string Raise() {
    m_heard.clear();
    m_event();
    return m_heard;
  }

  std::string m_heard;
  Bell m_a{"a", &m_heard};
  Bell m_b{"b", &m_heard};
  Event<void()> m_event;
};

TEST_F(Events, TheSameMethodOfTheSameObjectTakesOffTheLastOneAdded) {
  m_event += {&m_a, &Bell::Ring};
  m_event += {&m_b, &Bell::Ring};
  m_event += {&m_a, &Bell::Ring};
  m_event += {&m_a, &Bell::Knock};
  EXPECT_EQ(Raise(), "abak");
  // The calls a, b, a, k lose their third, not their first, which leaves "abk". Removing a handler
  // that was not added, as on the next line, changes nothing.
  m_event -= {&m_a, &Bell::Ring};
  m_event -= {&m_b, &Bell::Knock};
  EXPECT_EQ(Raise(), "abk");
}

TEST_F(Events, HandlersThatChangeTheEventDoNotChangeTheCallInProgress) {
  m_event += [this] {
    m_event.Clear();
    m_event += {&m_b, &Bell::Ring};
    m_event();
  };
  m_event += {&m_a, &Bell::Ring};
  EXPECT_EQ(Raise(), "ba");
  EXPECT_EQ(Raise(), "b");
}

TEST_F(Events, ADelegateIsInertOnceItsObjectIsGone) {
  std::optional<Bell> gone = m_a;
  const Ref<Bell> ref = *gone;
  const Delegate<int()> answer{&*gone, [] { return 7; }};
  m_event += {&*gone, &Bell::Ring};
  EXPECT_EQ(answer(), 7);
  // Assigning straight over a living Bell would copy into it and not end its lifetime.
  gone = std::nullopt;
  gone = m_b;  // another object at the same address
  EXPECT_FALSE(ref);
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(Raise(), "");
}

TEST_F(Events, ADelegateMayReplaceItselfWhileItRuns) {
  Delegate<void()> once;
  // The closure's own string is read after the assignment drops the closure, so the callable has
  // to outlive its call.
  once = [&, word = std::string(40, 'x')] {
    once = nullptr;
    m_heard = word;
  };
  once();
  EXPECT_EQ(m_heard.size(), 40u);
}

}  // namespace
