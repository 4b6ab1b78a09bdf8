#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableType.h"

// A tuning value: see TableManager::GetConfigValue.
struct TableHeader_CommonConfig {
  static constexpr TableType kTable = TableType::CommonConfig;

  std::string ID;
  std::string Value1;

  FIELDS(ID, Value1);
};

// The value of a test for a player who is in none of its groups.
struct TableHeader_ABTest_DefaultDefine {
  static constexpr TableType kTable = TableType::ABTest_DefaultDefine;

  int ID = 0;
  std::string Trial_Name;
  int DefineValue = 0;

  FIELDS(ID, Trial_Name, DefineValue);
};

struct TableHeader_ABTest_GroupDefine {
  static constexpr TableType kTable = TableType::ABTest_GroupDefine;

  int ID = 0;
  std::string Trial_name;
  std::string Group_name;
  int Group_name_Value = 0;

  FIELDS(ID, Trial_name, Group_name, Group_name_Value);
};

struct TableHeader_SettingLocalPush {
  static constexpr TableType kTable = TableType::SettingLocalPush;

  std::string ID;
  int Value1 = 0;
  std::string Desc;

  FIELDS(ID, Value1, Desc);
};

// Declares that one table extends the rows of another.
struct TableHeader_Relationship {
  static constexpr TableType kTable = TableType::Relationship;

  std::string ID;
  std::string BaseClass;
  std::string DetailClass;

  FIELDS(ID, BaseClass, DetailClass);
};
