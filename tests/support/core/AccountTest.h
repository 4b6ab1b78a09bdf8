#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableDataManager.h"
#include "support/base/TemporaryHome.h"

// A fresh device with a virtual clock and no tables, whose account back end only takes notes.
class AccountTest : public testing::Test {
 protected:
  AccountTest();

  template <class Row>
  static void SetRows(std::initializer_list<Row> rows) {
    auto table = std::make_unique<Table<Row>>();
    for (const Row& row : rows) table->Add(std::make_shared<const Row>(row));
    TableDataManager::Remove(Row::kTable);
    TableDataManager::AddData(std::move(table));
  }
  static void SetConfig(std::initializer_list<TableHeader_CommonConfig> rows) { SetRows(rows); }

  static Player& Local() { return *UserManager::LocalPlayer(); }
  static GlobalData& Session() { return GlobalData::Instance(); }

  // What the back end was asked since the last call, such as "buy 2 x9 later" or "clear 3".
  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  TemporaryHome home;
  std::vector<std::string> errors;  // logged so far

 private:
  std::vector<std::string> m_calls;
};
