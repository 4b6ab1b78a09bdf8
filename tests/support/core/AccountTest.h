#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/AllRows.h"
#include "support/base/TemporaryHome.h"
#include "support/core/TestTables.h"

// A fresh device with a virtual clock and no tables, whose account back end only takes notes.
class AccountTest : public testing::Test {
 protected:
  AccountTest();

  static void SetConfig(std::initializer_list<TableHeader_CommonConfig> rows) { TestTables::Set(rows); }

  static Player& Local() { return *UserManager::LocalPlayer(); }
  static GlobalData& Session() { return GlobalData::Instance(); }

  // What the back end was asked since the last call, such as "buy 2 x9 later" or "clear 3".
  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  // As if the program had been started again, with the same back end; the tables are the test's to set again.
  void Restart();

  TemporaryHome home;
  std::vector<std::string> errors;  // logged so far

 private:
  void Prepare();

  std::vector<std::string> m_calls;
};
