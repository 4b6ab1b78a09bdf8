/*
 * Sets up a run with a fixed virtual time, a collector of error lines and back-end ports that note
 * each call in m_calls instead of sending it. Both the constructor and Restart go through Prepare,
 * since a restart forgets the per-run state that holds the ports.
 */
#include "support/core/AccountTest.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/ports/AccountPort.h"
#include "core/ports/SagaServerPort.h"

AccountTest::AccountTest() { Prepare(); }

void AccountTest::Restart() {
  // The reset has to come first, or it would drop what Prepare installs.
  home.Restart();
  Prepare();
}

void AccountTest::Prepare() {
  Clock::SetVirtual(DateTime(2024, 5, 15, 12, 0, 0, DateTimeKind::Utc));  // a Wednesday
  Clock::SetUtcOffset({});
  Log::Written() += [this](const Log::Entry& entry) {
    if (entry.level == Log::Level::Error) errors.push_back(entry.text);
  };

  AccountPort& account = PerRun<AccountPort>();
  account.TrySendBuyItem = [this](int id, int count, const AccountPort::Done& done, bool isDelay) {
    m_calls.push_back(Format("buy {0} x{1}{2}", id, count, isDelay ? " later" : ""));
    // Success is reported before the call returns, so a test sees the outcome without running on.
    done(true);
  };
  account.TrySendClearStage = [this](int stage, const AccountPort::Done& done) {
    m_calls.push_back(Format("clear {0}", stage));
    done(true);
  };
  account.RequestItemAutoRecover = [this](int id) { m_calls.push_back(Format("recover {0}", id)); };
  account.ProcessDelayItems = [this] { m_calls.push_back("flush"); };
  account.UpdateProfile = [this] { m_calls.push_back("profile"); };
  PerRun<SagaServerPort>().RequestUpdateSaga = [this](std::int64_t, const JSONSaga& record) {
    m_calls.push_back(Format("upload {0} hearts", record.stamina));
  };
}
